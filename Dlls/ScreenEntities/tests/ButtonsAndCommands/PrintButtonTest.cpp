// The print button: the common address is its only registered address, moved by every edit, cancel
// and undo; the check reads it only in common-address mode 2; the information query keeps the
// caller's address texts; every editor state but 0 draws the on state; the library makes it by type.
#include <gtest/gtest.h>

#include "ButtonsAndCommands/CPrintButton.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Canvas.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "PartOwnersTest.h"
#include "ProjectManagerDouble.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "SevaScreenEntitiesSeries.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
using namespace PrintButtonFields;

// Builds a button that ends at (40, 30), inside both the 640 by 480 screen of the check and the 60
// by 60 canvas of the drawing test. The common address and its mode are set independently, since
// the address is registered in either mode while the check looks at the mode.
PrintButtonRecord PrintButton(uint32_t common, uint32_t commonMode)
{
    PrintButtonRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    CommonAddress(record) = common;
    CommonAddressMode(record) = commonMode;
    record.m_StartPoint = CPoint(2, 2);
    record.m_EndPoint = CPoint(40, 30);
    return record;
}

class PrintButtonTest : public PartOwnersTest
{
};

TEST_F(PrintButtonTest, TheCommonAddressFollowsEveryEditAndUndo)
{
    CPrintButton part(CREATION_LOADED, PrintButton(12, 0));
    EXPECT_EQ(Holdings({12}, {}), "a12=1 ") << "the common address is registered in any mode";
    part.SaveState();
    PrintButtonRecord edited = PrintButton(22, 2);
    PrintVariant(edited) = 2;
    ASSERT_EQ(part.SetRecord(&edited), 1);
    EXPECT_EQ(Holdings({12, 22}, {}), "a12=0 a22=1 ");
    EXPECT_EQ(PrintVariant(part.Record()), 2u) << "the print options travel with the record";
    ASSERT_EQ(part.RestoreState(), 1);
    EXPECT_EQ(Holdings({12, 22}, {}), "a12=1 a22=0 ") << "undo";
    part.ReleaseReferences();
    EXPECT_EQ(Holdings({12}, {}), "a12=0 ") << "deleted";
}

TEST_F(PrintButtonTest, ACancelledSheetPutsTheCommonAddressBackAndPrintOptionsMoveNothing)
{
    struct Case
    {
        const char* what;
        uint32_t pageCommon;
    };
    const Case cases[] = {{"only the print options changed", 12}, {"the common address changed", 32}};
    for (const Case& c : cases)
    {
        // Each case starts from no uses, so that whatever the button of the previous case held
        // cannot enter the expected a12=1.
        m_addresses.uses.clear();
        CPrintButton part(CREATION_LOADED, PrintButton(12, 2));
        // Plays the property sheet: it edits the copied record in place, moves the address use as
        // it goes, and then answers IDCANCEL. Any other message or dialog code gets 0. In the
        // second case 12 is released and 32 taken before the cancel, so EditProperties has to turn
        // both moves back to reach a12=1 a32=0.
        SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER, [this, &c](UINT m, WPARAM code, LPARAM l) {
            if (m != WM_DLGLOADER_RUN_DIALOG || code != DLG_PARTS_OBJECT_PSHEET)
                return LRESULT(0);
            auto& copy = *reinterpret_cast<PrintButtonRecord*>(l);
            PrintMode(copy) = 1;
            OptionFlag(copy) = 1;
            if (c.pageCommon != CommonAddress(copy))
            {
                // The old use goes before the field is overwritten, since the field is where the
                // old address is read from. The last two arguments of Count name the adding and
                // the removing message; 0 stands for the one not concerned.
                m_addresses.Count(WM_DM_REMOVE_OBJECT_ADDRESS_USE, CommonAddress(copy), 0,
                                  WM_DM_REMOVE_OBJECT_ADDRESS_USE);
                CommonAddress(copy) = c.pageCommon;
                m_addresses.Count(WM_DM_ADD_OBJECT_ADDRESS_USE, c.pageCommon, WM_DM_ADD_OBJECT_ADDRESS_USE, 0);
            }
            return LRESULT(IDCANCEL);
        });
        EXPECT_EQ(part.EditProperties(), 0) << c.what;
        EXPECT_EQ(Holdings({12, 32}, {}), "a12=1 a32=0 ") << c.what;
        EXPECT_EQ(PrintMode(part.Record()), 0u) << c.what;
    }
}

TEST_F(PrintButtonTest, CheckReadsTheCommonAddressOnlyInMode2)
{
    struct Case
    {
        const char* what;
        uint32_t common;
        uint32_t mode;
        uint32_t condition1Kind;
        uint32_t addressProblems;
        uint32_t conditionProblems;
    };
    // The rows pair a missing (0) and a foreign (99) address with modes 0 and 2: mode 0 reports
    // neither, mode 2 reports each as one address problem. The last row counts as a condition
    // problem instead, because a kind is set for condition 1 and no number.
    const Case cases[] = {
        {"mode 0 without an address", 0, 0, 0, 0, 0},
        {"mode 0 with a foreign address", 99, 0, 0, 0, 0},
        {"mode 2 without an address", 0, 2, 0, 1, 0},
        {"mode 2 with a foreign address", 99, 2, 0, 1, 0},
        {"mode 2 with a usable address", 12, 2, 0, 0, 0},
        {"a condition kind without a number", 0, 0, 1, 0, 1},
    };
    m_foreign[99] = true;
    for (const Case& c : cases)
    {
        PrintButtonRecord record = PrintButton(c.common, c.mode);
        PartFields::TriggerKind(record, 1) = c.condition1Kind;
        PartFields::Name(record) = c.what;
        CPrintButton part(CREATION_SERIALIZER_COPY, record);
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        ASSERT_EQ(part.Notify(NOTIFY_CHECK_OBJECT, &check), 1);
        EXPECT_EQ(check.ObjectCount(), 1u) << c.what;
        EXPECT_EQ(check.ButtonCount(), 1u) << c.what;
        EXPECT_EQ(check.AddressProblemCount(), c.addressProblems) << c.what;
        EXPECT_EQ(check.ConditionProblemCount(), c.conditionProblems) << c.what;
        EXPECT_EQ(part.HasProblem(), c.addressProblems + c.conditionProblems > 0) << c.what;
    }
}

TEST_F(PrintButtonTest, InformationKeepsTheCallersAddressTextsAndStartPagesFollowTheExtendedFlag)
{
    CPrintButton part;
    PartFields::Name(part.Record()) = "Print";
    CommonAddress(part.Record()) = 12;
    ObjectTextRecord info;
    // The record holds common address 12, yet these texts must survive the query; the name, by
    // contrast, is written.
    info.m_AddressText = "given";
    info.m_AddressTip = "tip";
    ASSERT_EQ(part.Query(kQueryObjectInfo, &info), 1);
    EXPECT_EQ(info.m_Name, CString("Print"));
    EXPECT_EQ(info.m_AddressText, CString("given"));
    EXPECT_EQ(info.m_AddressTip, CString("tip"));
    EXPECT_EQ(info.m_TypeCode, PART_PRINT_BUTTON);

    // Each row is item, extended flag and expected page. Item 8 gives page 0 without the flag and
    // 3 with it. All rows run on one button, so the zero for item 8 follows a 2 and the zero for
    // item 4 follows a 5: page 0 has to be written, not just left standing.
    const int pages[][3] = {{1, 0, 1}, {2, 0, 2}, {8, 0, 0}, {8, 1, 3}, {9, 1, 4}, {10, 0, 5}, {4, 1, 0}};
    for (const auto& page : pages)
    {
        ExtendedSettings(part.Record()) = static_cast<uint32_t>(page[1]);
        part.SelectStartPage(page[0]);
        EXPECT_EQ(StartPage(part.Record()), page[2]) << "item " << page[0] << " extended " << page[1];
    }
}

TEST_F(PrintButtonTest, EditorState2DrawsTheOnState)
{
    // Returns how many of the 3600 pixels are not white after drawing the button in the given
    // state. The text "ON" belongs to the on state, which gives the two states different counts.
    auto drawn = [](int32_t state) {
        PrintButtonRecord record = PrintButton(0, 0);
        record.m_OnStateText = "ON";
        CPrintButton part(CREATION_SERIALIZER_COPY, record);
        EditorState(part.Record()) = state;
        EditorViewOptions view;
        Canvas canvas{60};
        part.Draw(&canvas.dc, &view);
        int inked = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                inked += canvas.At(x, y) != RGB(255, 255, 255) ? 1 : 0;
        return inked;
    };
    const int off = drawn(0);
    EXPECT_NE(drawn(1), off) << "the on state's text is drawn";
    EXPECT_EQ(drawn(2), drawn(1)) << "state 2 is not the view's state for a print button";
}

TEST_F(PrintButtonTest, TheServiceWindowMakesAPrintButtonFromItsRecord)
{
    ProjectManagerDouble projects{m_process.Table()};
    projects.AddScreen(3, {640, 480, 1.0f});
    SlotDouble core{m_process.Table(), SLOT_CORE, nullptr};
    CScreenEntitiesWnd window{SevaScreenEntitiesSeries()};
    PrintButtonRecord record = PrintButton(12, 2);
    // Names screen 3, the one the project double was given above.
    record.m_OwnerKey = 3;
    PartFields::Name(record) = "Report";
    CObjectGroupItem item;
    ObjectPacket packet(&record, &item);
    uint32_t reference = 0;
    // The new part's reference comes back through the last argument and is the key for reading the
    // record again; the fresh record passed there can get its name from the created part alone.
    ASSERT_EQ(1, window.SendMessage(WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                                    reinterpret_cast<LPARAM>(&reference)));
    EXPECT_EQ(m_addresses.Of(12), 1);
    PrintButtonRecord back;
    EXPECT_EQ(1, window.SendMessage(WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&back)));
    EXPECT_EQ(PartFields::Name(back), CString("Report"));
}
} // namespace
