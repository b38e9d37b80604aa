// The parts base through a test part: kind texts, default names and serials, the data-type word
// counts, the list-number filter and texts, and the reference bookkeeping of messages, scripts and
// list numbers with its swaps, including a swap whose add fails.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "PartBases/CPartsObject.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "MessageParam.h"
#include "Records/Editor/EditorViewOptions.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TestPart.h"

namespace PartsObjectTests
{
class PartsObjectTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_process.IsReady()); }

    // A message manager that knows the numbers in m_known and renumbers m_renumbered.
    LRESULT Messages(UINT message, WPARAM wParam, LPARAM lParam)
    {
        const int32_t number = static_cast<int32_t>(wParam);
        if (message == WM_MSGM_ADD_OBJECT_REFERENCE)
        {
            if (m_known.count(number) == 0)
                return 0;
            auto renumbered = m_renumbered.find(number);
            if (renumbered != m_renumbered.end())
                ParamAs<ScreenObjectRecord>(lParam)->m_ReturnedMessageNumber = renumbered->second;
            ++m_uses[number];
            return 1;
        }
        if (message == WM_MSGM_REMOVE_OBJECT_REFERENCE)
            return m_uses[number]-- > 0 ? 1 : 0;
        return 0;
    }

    SlotTableProcess m_process;
    std::map<int32_t, int> m_uses;
    std::map<int32_t, int32_t> m_renumbered;
    std::set<int32_t> m_known = {5, 7, 9};
    SlotDouble m_messages{m_process.Table(), SLOT_MESSAGE_MANAGER,
                          [this](UINT m, WPARAM w, LPARAM l) { return Messages(m, w, l); }};
};

BitButtonRecord MessagePart(int32_t on, int32_t off)
{
    BitButtonRecord record;
    PartFields::TextSource(record) = 1;
    PartStateTexts texts = PartStateTexts::Of(record);
    *texts.onMessage = on;
    *texts.offMessage = off;
    return record;
}

TEST_F(PartsObjectTest, FlipAndRotateLeaveThePart)
{
    CTestPart part;
    part.Record().m_StartPoint = CPoint(10, 20);
    part.Record().m_EndPoint = CPoint(60, 40);
    RECT centre = {0, 0, 100, 100};
    EXPECT_EQ(part.Flip(90, &centre), 1);
    EXPECT_EQ(part.Rotate(90, &centre), 1);
    EXPECT_EQ(part.Record().m_StartPoint, CPoint(10, 20));
    EXPECT_EQ(part.Record().m_EndPoint, CPoint(60, 40));
}

TEST_F(PartsObjectTest, KindTextsComeByNumberOrAsFixedWords)
{
    SlotDouble strings(m_process.Table(), SLOT_STRING_RESOURCES, [](UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_STR_GET_UI_TEXT)
            return LRESULT(0);
        ParamAs<CString>(lParam)->Format("text %d", static_cast<int>(wParam));
        return LRESULT(1);
    });
    const struct
    {
        int type;
        const char* text;
    } cases[] = {{501, "text 5217"}, {526, "text 5283"}, {534, "text 20273"}, {543, "text 40447"},
                 {529, "LISTDISPLAY"}, {533, "TOUCHSWITCH"}, {525, "as it was"}, {13, "as it was"}};
    for (const auto& entry : cases)
    {
        CString text("as it was");
        CPartsObject::GetKindDisplayText(entry.type, &text);
        EXPECT_STREQ(text, entry.text) << entry.type;
    }
    EXPECT_EQ(strings.Window().Count(WM_STR_GET_UI_TEXT), 4); // the fixed words ask nothing
}

TEST_F(PartsObjectTest, DataTypeWordCounts)
{
    const int expected[] = {1, 1, 2, 2, 1, 2, 2, 0, 0};
    for (int type = 0; type < 9; ++type)
        EXPECT_EQ(CPartsObject::GetDataTypeWordCount(type), expected[type]) << type;
    EXPECT_EQ(CPartsObject::GetDataTypeWordCount(-1), 0);
}

TEST_F(PartsObjectTest, DefaultNameIsTheKindTextAndTheScreensNextNumber)
{
    SlotDouble projects(m_process.Table(), SLOT_PROJECT_MANAGER, [](UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_PM_TAKE_SCREEN_OBJECT_NUMBER)
            *ParamAs<uint32_t>(lParam) = 4;
        if (message == WM_PM_TAKE_OBJECT_ID)
            *ParamAs<int32_t>(lParam) = 321;
        return LRESULT(1);
    });
    {
        SlotDouble hub(m_process.Table(), SLOT_HUB, [](UINT message, WPARAM, LPARAM lParam) {
            if (message == WM_HUB_GET_KIND_TEXT)
                *ParamAs<CString>(lParam) = "Bit button ";
            return LRESULT(1);
        });
        CTestPart part(CREATION_PLACED);
        EXPECT_STREQ(PartFields::Name(part.Record()), "Bit button 4");
        EXPECT_EQ(PartFields::ObjectSerial(part.Record()), 321);
        EXPECT_EQ(part.Record().m_OperationKind, BitButtonRecord().m_OperationKind) << "the serial has a word of its own";
        EXPECT_EQ(projects.Window().WParamsOf(WM_PM_TAKE_SCREEN_OBJECT_NUMBER), std::vector<WPARAM>{501});

        part.OnPropertiesCancelled(); // a first dialog cancelled gives both numbers back
        EXPECT_EQ(projects.Window().Count(WM_PM_RELEASE_SCREEN_OBJECT_NUMBER), 1);
        EXPECT_EQ(projects.Window().Count(WM_PM_RELEASE_OBJECT_ID), 1);
    }
    BitButtonRecord record;
    record.m_OwnerKey = 77;
    SlotDouble silentHub(m_process.Table(), SLOT_HUB, nullptr);
    CPartsObject::AssignDefaultName(record); // the hub does not name it: the number goes on the name as it was
    EXPECT_STREQ(PartFields::Name(record), "BitButton4");
}

TEST_F(PartsObjectTest, ListFilterAsksOnlyForARealFilterAndNeedsExactlyOne)
{
    LRESULT answer = 1;
    SlotDouble lists(m_process.Table(), SLOT_USER_MANAGER, [&](UINT, WPARAM, LPARAM) { return answer; });
    int16_t all = -1;
    EXPECT_EQ(CPartsObject::IsVisibleInListFilter(&all, 3), 1);
    EXPECT_EQ(lists.Window().Count(WM_UM_IS_LIST_VISIBLE), 0);
    int16_t filter = 2;
    EXPECT_EQ(CPartsObject::IsVisibleInListFilter(&filter, 3), 1);
    answer = 2;
    EXPECT_EQ(CPartsObject::IsVisibleInListFilter(&filter, 3), 0);

    // A hidden part is not drawn (but answers 1) and not hit.
    CTestPart part;
    part.Record().m_StartPoint = CPoint(0, 0);
    part.Record().m_EndPoint = CPoint(50, 50);
    EditorViewOptions view;
    view.m_AllLists = 0;
    view.m_ListFilter = 2;
    POINT inside = {10, 10};
    EXPECT_EQ(part.Draw(nullptr, &view), 1);
    EXPECT_EQ(part.HitTest(&inside, 0, &view), 0);
    answer = 1;
    EXPECT_EQ(part.Draw(nullptr, &view), 0); // visible: with no device context the drawing fails
    EXPECT_NE(part.HitTest(&inside, 0, &view), 0);
}

TEST_F(PartsObjectTest, ListNumberTextOnALibraryScreenPacksNumberAndScreenKey)
{
    bool library = true;
    SlotDouble projects(m_process.Table(), SLOT_PROJECT_MANAGER,
                        [&](UINT message, WPARAM, LPARAM) { return LRESULT(message == WM_PM_IS_LIBRARY_SCREEN && library); });
    SlotDouble lists(m_process.Table(), SLOT_USER_MANAGER, [](UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_UM_GET_LIST_TEXT)
            *ParamAs<CString>(lParam) = "Operators";
        return LRESULT(1);
    });
    CString text;
    CPartsObject::GetListNumberText(&text, 3, 0x12345);
    EXPECT_STREQ(text, "Operators");
    EXPECT_TRUE(ReceivedInOrder(lists.Window(), {WM_UM_BEGIN_LIBRARY_SCREEN, WM_UM_GET_LIST_TEXT, WM_UM_END_LIBRARY_SCREEN}));
    EXPECT_EQ(lists.Window().WParamsOf(WM_UM_GET_LIST_TEXT).front(), WPARAM((3 << 16) | 0x2345));

    library = false;
    lists.Window().Clear();
    CPartsObject::GetListNumberText(&text, 3, 0x12345);
    EXPECT_TRUE(ReceivedInOrder(lists.Window(), {WM_UM_GET_LIST_TEXT}));
    EXPECT_EQ(lists.Window().WParamsOf(WM_UM_GET_LIST_TEXT).front(), WPARAM(3));
}

TEST_F(PartsObjectTest, MessageSwapsSendOnlyWhatChangesAndStoreTheKeptNumber)
{
    BitButtonRecord record;
    int32_t same = 5;
    EXPECT_EQ(CPartsObject::SwapMessageReference(5, record, &same, record), 1);
    EXPECT_TRUE(m_messages.Window().Received().empty());

    int32_t added = 7;
    EXPECT_EQ(CPartsObject::SwapMessageReference(0, record, &added, record), 1);
    EXPECT_TRUE(ReceivedInOrder(m_messages.Window(), {WM_MSGM_ADD_OBJECT_REFERENCE}));

    m_renumbered[9] = 19;
    m_known.insert(19);
    int32_t renumbered = 9;
    EXPECT_EQ(CPartsObject::AddMessageReference(&renumbered, record), 1);
    EXPECT_EQ(renumbered, 19);
    EXPECT_EQ(record.m_ReturnedMessageNumber, 19);

    // State messages, on first; an off message of 0 stays 0 and sends nothing.
    m_messages.Window().Clear();
    BitButtonRecord part = MessagePart(5, 0);
    EXPECT_EQ(CPartsObject::AddStateMessages(part, PartStateTexts::Of(part)), 1);
    EXPECT_EQ(m_messages.Window().WParamsOf(WM_MSGM_ADD_OBJECT_REFERENCE), std::vector<WPARAM>{5});
    EXPECT_EQ(*PartStateTexts::Of(part).offMessage, 0);
    PartFields::TextSource(part) = 0; // own texts hold no message references
    m_messages.Window().Clear();
    EXPECT_EQ(CPartsObject::AddStateMessages(part, PartStateTexts::Of(part)), 1);
    EXPECT_TRUE(m_messages.Window().Received().empty());
}

TEST_F(PartsObjectTest, AFailedAddTakesTheOldNumberBackAndTheRecordStays)
{
    CTestPart part;
    BitButtonRecord first = MessagePart(5, 7);
    ASSERT_EQ(part.SetRecord(&first), 1);
    ASSERT_EQ(m_uses[5], 1);
    ASSERT_EQ(m_uses[7], 1);

    // Message 8 is unknown: the on swap 5 -> 8 fails after releasing 5, so 5 is added again.
    BitButtonRecord next = MessagePart(8, 9);
    EXPECT_EQ(part.SetRecord(&next), 0);
    EXPECT_EQ(*part.Texts().onMessage, 5);
    EXPECT_EQ(*part.Texts().offMessage, 7);
    EXPECT_EQ(m_uses[5], 1);
    EXPECT_EQ(m_uses[7], 1);
    EXPECT_EQ(m_uses[9], 0);

    // The off swap fails after the on swap succeeded: both go back.
    BitButtonRecord offFails = MessagePart(9, 8);
    EXPECT_EQ(part.SetRecord(&offFails), 0);
    EXPECT_EQ(m_uses[5], 1);
    EXPECT_EQ(m_uses[7], 1);
    EXPECT_EQ(m_uses[9], 0);

    BitButtonRecord good = MessagePart(9, 7);
    EXPECT_EQ(part.SetRecord(&good), 1);
    EXPECT_EQ(*part.Texts().onMessage, 9);
    EXPECT_EQ(m_uses[5], 0);
    EXPECT_EQ(m_uses[9], 1);
}

TEST_F(PartsObjectTest, ListNumberSwapsUndoTheFirstWhenTheSecondFails)
{
    std::map<WPARAM, int> uses;
    SlotDouble lists(m_process.Table(), SLOT_USER_MANAGER, [&](UINT message, WPARAM wParam, LPARAM) {
        if (message == WM_UM_ADD_LIST_USE)
            return wParam <= 4 ? LRESULT(++uses[wParam] > 0) : LRESULT(0);
        if (message == WM_UM_RELEASE_LIST_USE)
            return LRESULT(uses[wParam]-- > 0);
        return LRESULT(0);
    });
    BitButtonRecord current;
    PartFields::ListNumber1(current) = 1;
    PartFields::ListNumber2(current) = 2;
    ASSERT_EQ(CPartsObject::AddListNumberReferences(current), 1);
    BitButtonRecord next(current);
    PartFields::ListNumber1(next) = 3;
    PartFields::ListNumber2(next) = 6; // no such list
    EXPECT_EQ(CPartsObject::SwapListNumberReferences(current, next), 0);
    EXPECT_EQ(uses[1], 1);
    EXPECT_EQ(uses[2], 1);
    EXPECT_EQ(uses[3], 0);
    EXPECT_EQ(uses[6], 0);
}
} // namespace PartsObjectTests
