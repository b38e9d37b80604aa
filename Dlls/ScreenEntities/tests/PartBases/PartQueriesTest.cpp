// The parts base's common query and update codes, the design requests bracketed by the view exchange,
// the design's inner area at the view's zoom, and picking a state message.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "PartBases/CPartsObject.h"
#include "DialogDriver.h"
#include "Canvas.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "MessageParam.h"
#include "PartBases/PartObjectInfo.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TestPart.h"

namespace PartQueriesTests
{
// Drives CPartsObject directly, without a service window, and puts slot doubles with scripted
// answers in place of the managers it asks. A double is set up in the table of m_process before
// the call that needs it, and handlers that capture locals by reference let a test change the
// answer between two calls or catch what was sent. Requests are checked through those caught
// values or the order of messages received, results through the record, rectangle or number passed
// in. The numeric codes given to Query and UpdateFromRecord choose which request is served.
class PartQueriesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_process.IsReady()); }

    SlotTableProcess m_process;
};

TEST_F(PartQueriesTest, ObjectInformationCarriesTheCommonFields)
{
    // Answers each request with its own number in brackets, so the expected texts prove which
    // string was asked for: a request for 5217 comes back as "<5217>".
    SlotDouble strings(m_process.Table(), SLOT_STRING_RESOURCES, [](UINT, WPARAM wParam, LPARAM lParam) {
        ParamAs<CString>(lParam)->Format("<%d>", static_cast<int>(wParam));
        return LRESULT(1);
    });
    CTestPart part;
    BitButtonRecord& record = part.Record();
    record.m_OwnerKey = 12;
    PartFields::Name(record) = "Start";
    PartFields::InfoText(record) = "opens the valve";
    // The two trigger sets get different values so that a mix-up shows: set 1 has to arrive in the
    // plain trigger fields, set 2 in the visible trigger fields.
    PartFields::TriggerKind(record, 1) = 4;
    PartFields::ConditionNumber(record, 1) = 8;
    PartFields::TriggerKind(record, 2) = 65;
    ObjectTextRecord info;
    ASSERT_EQ(part.Query(5, &info), 1);
    EXPECT_STREQ(info.m_Name, "Start");
    EXPECT_STREQ(info.m_KindName, "<5217>");
    EXPECT_STREQ(info.m_Tip, "opens the valve");
    EXPECT_TRUE(info.m_AddressText.IsEmpty()) << "the info text is no address";
    EXPECT_EQ(info.m_TypeCode, 501);
    EXPECT_EQ(info.m_TriggerKind, 4);
    EXPECT_EQ(info.m_ScreenKey, 12u) << "the owner screen key";
    EXPECT_EQ(info.m_TriggerId, 8u);
    EXPECT_EQ(info.m_VisibleTriggerKind, 65);
    EXPECT_STREQ(info.m_TriggerTypeText, "0: <5180>") << "the trigger's kind text";
    EXPECT_STREQ(info.m_VisibleTriggerTypeText, "3: <40484>");
    // Code 5 needs a target to fill and answers 0 without one, while code 95 accepts null.
    EXPECT_EQ(part.Query(5, nullptr), 0);
    EXPECT_EQ(part.Query(95, nullptr), 1);
}

TEST_F(PartQueriesTest, UpdateCodesMovePositionsAndSetTheObjectSerial)
{
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, [](UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_REP_GET_DESIGN_MIN_SIZE)
        {
            // The answer is a pair of integers, width first and then height.
            ParamAs<int32_t>(lParam)[0] = 40;
            ParamAs<int32_t>(lParam)[1] = 30;
        }
        return LRESULT(1);
    });
    CTestPart part;
    PartFields::DesignSource(part.Record()) = DESIGN_FROM_LIBRARY;
    FigureRecord position;
    position.m_StartPoint = CPoint(10, 10);
    position.m_EndPoint = CPoint(20, 20); // smaller than the design needs
    EXPECT_EQ(part.UpdateFromRecord(93, &position), 1);
    EXPECT_EQ(part.Record().m_StartPoint, CPoint(10, 10));
    // The start point stays and the end point moves out. A width of 40 that counts both edge
    // pixels is a difference of 39, so from 10 the end must reach at least 49; likewise 29 for the
    // height of 30.
    EXPECT_GE(part.Record().m_EndPoint.x - part.Record().m_StartPoint.x, 39);
    EXPECT_GE(part.Record().m_EndPoint.y - part.Record().m_StartPoint.y, 29);

    // Kept to show that code 20 writes the serial and leaves the operation kind as it was.
    const int32_t operationKind = part.Record().m_OperationKind;
    int32_t serial = 0xABCD;
    EXPECT_EQ(part.UpdateFromRecord(20, &serial), 1);
    EXPECT_EQ(part.Record().m_ObjectSerial, 0xABCDu);
    EXPECT_EQ(part.Record().m_OperationKind, operationKind);
    // As with the queries, the code that reads a value refuses null, while code 95 does not need
    // one.
    EXPECT_EQ(part.UpdateFromRecord(20, nullptr), 0);
    EXPECT_EQ(part.UpdateFromRecord(95, nullptr), 1);
}

TEST_F(PartQueriesTest, DesignRequestsGoOnlyBetweenTwoExchangesOfTheView)
{
    // Captured by reference: the first draw meets a refusal, and setting this to 1 later lets the
    // second one through the same double.
    LRESULT exchangeAnswer = 0;
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, [&](UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_REP_EXCHANGE_DRAW_SETTINGS)
            return exchangeAnswer;
        if (message == WM_REP_DRAW_PART_DESIGN)
        {
            const auto* scaled = ParamAs<PartsRecord>(lParam);
            // The end point 60 at zoom 2.5 becomes 150. The answer 7 is given only for that value,
            // so getting 7 back from the draw proves both the scaling and that the manager's
            // answer is passed on.
            return LRESULT(scaled->m_EndPoint.x == 150 ? 7 : 1); // the rectangle arrives zoomed
        }
        if (message == WM_REP_LAYOUT_DESIGN)
        {
            int32_t* offsets = ParamAs<int32_t>(lParam);
            // These four are unzoomed distances from the part's start point, right and bottom
            // included, not a width and a height.
            offsets[0] = 2;
            offsets[1] = 3;
            offsets[2] = 20;
            offsets[3] = 10;
        }
        return LRESULT(1);
    });
    CTestPart part;
    part.Record().m_StartPoint = CPoint(10, 10);
    part.Record().m_EndPoint = CPoint(60, 40);
    part.Record().m_OwnerKey = 44;
    PartFields::DesignSource(part.Record()) = DESIGN_FROM_LIBRARY;
    EditorViewOptions view;
    view.m_Zoom = 2.5f;
    Canvas canvas(50);
    EXPECT_EQ(part.DrawPartDesign(&canvas.dc, view, part.Record()), 0); // the manager refused the view
    // After a refusal there is neither a drawing request nor a second exchange.
    EXPECT_TRUE(ReceivedInOrder(designs.Window(), {WM_REP_EXCHANGE_DRAW_SETTINGS}));
    // The part takes over the record's owner key even when the draw is refused.
    EXPECT_EQ(part.m_OwnerScreenKey, 44u);

    exchangeAnswer = 1;
    // Forgets the refused attempt, so the order checked below holds only the messages of the
    // second draw.
    designs.Window().Clear();
    EXPECT_EQ(part.DrawPartDesign(&canvas.dc, view, part.Record()), 7);
    EXPECT_TRUE(ReceivedInOrder(designs.Window(),
                                {WM_REP_EXCHANGE_DRAW_SETTINGS, WM_REP_DRAW_PART_DESIGN, WM_REP_EXCHANGE_DRAW_SETTINGS}));

    RECT inner = {};
    EXPECT_EQ(CPartsObject::LayoutDesignRect(view, part.Record(), &inner), 1);
    EXPECT_EQ(inner.left, 30);   // (10 + 2) * 2.5
    EXPECT_EQ(inner.top, 32);    // (10 + 3) * 2.5, truncated
    EXPECT_EQ(inner.right, 75);  // (10 + 20) * 2.5
    EXPECT_EQ(inner.bottom, 50); // (10 + 10) * 2.5

    // With this source the answer is 0 although the double would still accept the exchange.
    PartFields::DesignSource(part.Record()) = 9;
    EXPECT_EQ(part.DrawPartDesign(&canvas.dc, view, part.Record()), 0);
}

TEST_F(PartQueriesTest, PickingAStateMessageStoresTheChosenNumber)
{
    LRESULT answer = MSGM_BROWSER_CHOSEN;
    // Starts at a value that neither call is expected to send, so a request that never arrived
    // cannot pass for one.
    int32_t sent = -1;
    SlotDouble messages(m_process.Table(), SLOT_MESSAGE_MANAGER, [&](UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_MSGM_EDIT_MESSAGE)
        {
            auto* request = ParamAs<ConditionTextRecord>(lParam);
            sent = request->m_MessageNumber;
            // Written on a cancel as well, so the number 7 below survives only if the caller looks
            // at the answer before it takes the number over.
            request->m_MessageNumber = 42;
            return answer;
        }
        if (message == WM_MSGM_GET_MESSAGE)
        {
            // Reports an own font for whatever number is asked, so a result of 0 further down
            // cannot come from this double.
            ParamAs<TextFontRecord>(lParam)->m_OwnFontFlag = 1;
            return LRESULT(1);
        }
        return LRESULT(0);
    });
    BitButtonRecord record;
    int32_t number = 0;
    EXPECT_EQ(CPartsObject::ChooseStateMessage(&number, record), 1);
    EXPECT_EQ(sent, 1); // no message yet: the browser starts at 1
    EXPECT_EQ(number, 42);
    answer = 0; // cancelled: the number stays
    int32_t kept = 7;
    EXPECT_EQ(CPartsObject::ChooseStateMessage(&kept, record), 0);
    EXPECT_EQ(sent, 7);
    EXPECT_EQ(kept, 7);

    EXPECT_EQ(CPartsObject::MessageHasOwnFont(5, record), 0); // own texts ask nothing
    // The number and the double stay the same; with this text source the flag reported by the
    // message manager decides.
    PartFields::TextSource(record) = 1;
    EXPECT_EQ(CPartsObject::MessageHasOwnFont(5, record), 1);
}

TEST_F(PartQueriesTest, TheFontDialogOfAStateMessageSendsTheChosenFontBack)
{
    int32_t setNumber = 0;
    LONG setHeight = 0;
    SlotDouble messages(m_process.Table(), SLOT_MESSAGE_MANAGER, [&](UINT message, WPARAM wParam, LPARAM lParam) {
        auto* record = ParamAs<TextFontRecord>(lParam);
        if (message == WM_MSGM_GET_MESSAGE)
        {
            // Three numbers stand for three cases: 5 is a message with its own font, 6 has a text
            // but no own font, and 9 is not found.
            if (wParam == 9)
                return LRESULT(0);
            record->m_Text = "Pump";
            if (wParam == 5)
            {
                record->m_OwnFontFlag = 1;
                record->m_OwnFont = new MessageFont;
                // A negative lfHeight asks for a character height, here 13, rather than a cell
                // height.
                record->m_OwnFont->m_LogFont.lfHeight = -13;
                record->m_OwnFont->m_LogFont.lfWeight = FW_NORMAL;
                std::strcpy(record->m_OwnFont->m_LogFont.lfFaceName, "Arial");
            }
            return LRESULT(1);
        }
        if (message == WM_MSGM_SET_MESSAGE)
        {
            setNumber = static_cast<int32_t>(wParam);
            // Copies the height while the message is being handled, because the record belongs to
            // the sender. 0 stands for no own font, which is why the test asks for a value other
            // than 0.
            setHeight = record->m_OwnFont != nullptr ? record->m_OwnFont->m_LogFont.lfHeight : 0;
            return LRESULT(1);
        }
        return LRESULT(0);
    });
    DialogDriver dialogs;
    // Queued ahead of the call, which returns only once the dialog it opens has been answered.
    dialogs.Queue(DialogDriver::Press(IDOK));
    EXPECT_EQ(CPartsObject::EditStateMessageFont(5, nullptr), 1);
    EXPECT_EQ(setNumber, 5);
    EXPECT_NE(setHeight, 0);
    EXPECT_EQ(dialogs.Opened().size(), 1u);

    // Reset so that a set message sent in spite of the cancel would show up as 5.
    setNumber = 0;
    dialogs.Queue(DialogDriver::Press(IDCANCEL));
    EXPECT_EQ(CPartsObject::EditStateMessageFont(5, nullptr), 1); // the message manager's answer
    EXPECT_EQ(setNumber, 0);
    EXPECT_EQ(CPartsObject::EditStateMessageFont(6, nullptr), 1); // a panel font: no dialog
    EXPECT_EQ(CPartsObject::EditStateMessageFont(9, nullptr), 0);
    // Only the OK and the Cancel run opened a dialog; no answer was queued for messages 6 and 9.
    EXPECT_EQ(dialogs.Opened().size(), 2u);
}
} // namespace PartQueriesTests
