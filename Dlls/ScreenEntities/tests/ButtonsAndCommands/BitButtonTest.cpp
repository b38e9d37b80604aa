// The bit button: every owner's registrations come back to where they were after each edit, cancel
// and undo; a loaded part with an unknown state picture keeps its settings; the check tallies; the
// queries and the start pages.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ButtonsAndCommands/CBitButton.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Canvas.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "ProjectManagerDouble.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "SevaScreenEntitiesSeries.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/WindowsFontEntry.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "PartOwnersTest.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace BitButtonTests
{
using namespace BitButtonFields;

// Builds a small button in the plain design with the given references; an argument of 0 leaves
// that reference out. The other fields keep the record's defaults, which the check cases rely on
// to start without a problem.
BitButtonRecord Button(uint32_t target, uint32_t common, uint32_t source, int32_t list1)
{
    BitButtonRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    TargetAddress(record) = target;
    CommonAddress(record) = common;
    SourceAddress(record) = source;
    PartFields::ListNumber1(record) = list1;
    record.m_EndPoint = CPoint(40, 30);
    return record;
}

// PartOwnersTest brings the counting doubles, and nothing is added here. Holdings lists the uses
// of the given numbers in the order asked, a for addresses and l for list numbers, so "a11=1 l4=0
// " means that address 11 is held once and list 4 not at all.
class BitButtonTest : public PartOwnersTest
{
};

TEST_F(BitButtonTest, RegistrationsFollowEveryEditCancelAndUndo)
{
    CBitButton part(CREATION_LOADED, Button(11, 12, 13, 4));
    EXPECT_EQ(Holdings({11, 12, 13}, {4}), "a11=1 a12=1 a13=1 l4=1 ") << "loading registers every reference once";

    part.SaveState();
    BitButtonRecord edited = Button(21, 12, 23, 5);
    ASSERT_EQ(part.SetRecord(&edited), 1);
    EXPECT_EQ(Holdings({11, 12, 13, 21, 23}, {4, 5}), "a11=0 a12=1 a13=0 a21=1 a23=1 l4=0 l5=1 ")
        << "an edit moves only what changed";

    ASSERT_EQ(part.RestoreState(), 1);
    EXPECT_EQ(Holdings({11, 12, 13, 21, 23}, {4, 5}), "a11=1 a12=1 a13=1 a21=0 a23=0 l4=1 l5=0 ") << "undo";

    part.ReleaseReferences();
    EXPECT_EQ(Holdings({11, 12, 13}, {4}), "a11=0 a12=0 a13=0 l4=0 ") << "deleted";
    part.RegisterReferences();
    EXPECT_EQ(Holdings({11, 12, 13}, {4}), "a11=1 a12=1 a13=1 l4=1 ") << "delete undone";

    // The refresh of every use (a screen open in the editor is not loaded again): each address is
    // released and registered again, the list numbers are left alone.
    const int moves = m_addresses.moves;
    // The counts come out at 1 again whether or not anything happened, so the moves are compared
    // as well: 3 addresses, each with one release and one registration, give 6.
    ASSERT_EQ(part.Recalculate(0, 0), 1);
    EXPECT_EQ(m_addresses.moves - moves, 6) << "three addresses released and registered";
    EXPECT_EQ(Holdings({11, 12, 13}, {4}), "a11=1 a12=1 a13=1 l4=1 ");
}

// The group sheet's record and the part each keep objects of their own: a query fills the sheet with
// copies, an apply leaves the part's objects as they were, and either record can go first.
TEST_F(BitButtonTest, TheGroupSheetCopiesTheObjectListsInsteadOfSharingTheirItems)
{
    BitButtonRecord record = Button(11, 12, 13, 4);
    record.m_Objects.InsertAt(new CObjectGroupItem(301, 0, CString()), 0, -1);
    record.m_Objects.InsertAt(new CObjectGroupItem(302, 0, CString()), 0, -1);
    CBitButton part(CREATION_LOADED, record);
    {
        BitButtonRecord sheet;
        // The sheet begins with an item of its own, 401, to show that the query replaces the list:
        // afterwards there are 2 items, not 3.
        sheet.m_Objects.InsertAt(new CObjectGroupItem(401, 0, CString()), 0, -1);
        ASSERT_NE(part.Query(95, &sheet), 0);
        ASSERT_EQ(sheet.m_Objects.GetItemCount(), 2);
        EXPECT_EQ(sheet.m_Objects.GetObjectReference(1), 302u);
        // Equal references would also be found in a shared item, so the raw pointers are compared
        // through the CPtrArray base. A shared item would belong to two lists, and whichever went
        // first would leave the other with a dangling pointer.
        EXPECT_NE(static_cast<CPtrArray&>(sheet.m_Objects).GetAt(0),
                  static_cast<CPtrArray&>(part.Record().m_Objects).GetAt(0))
            << "an item of its own";
        // The sheet is applied and then destroyed at the end of this block; the list is read again
        // only after that, when an item taken over by pointer would already be gone.
        part.UpdateFromRecord(95, &sheet);
    }
    ASSERT_EQ(part.Record().m_Objects.GetItemCount(), 2) << "the sheet is gone, the part's objects stay";
    EXPECT_EQ(part.Record().m_Objects.GetObjectReference(0), 301u);
    EXPECT_EQ(part.Record().m_Objects.GetObjectReference(1), 302u);
}

// A group sheet's record gives the part its group fields, with their registrations, and never an
// address: the sheet's view holds none, and the part keeps its own registered.
TEST_F(BitButtonTest, TheGroupUpdateMovesTheListNumbersAndLeavesTheAddresses)
{
    CBitButton part(CREATION_LOADED, Button(11, 12, 13, 4));
    BitButtonRecord view;
    ASSERT_EQ(part.Query(95, &view), 1);
    EXPECT_EQ(TargetAddress(view), 0u) << "no address in the view";
    EXPECT_EQ(PartFields::ListNumber1(view), 4);
    PartFields::ListNumber1(view) = 5;
    // The update has to ignore this address. Had it been taken over, 21 would be held and 11
    // released, and the part's record would show 21.
    TargetAddress(view) = 21;
    ASSERT_EQ(part.UpdateFromRecord(95, &view), 1);
    EXPECT_EQ(Holdings({11, 12, 13, 21}, {4, 5}), "a11=1 a12=1 a13=1 a21=0 l4=0 l5=1 ");
    EXPECT_EQ(TargetAddress(part.Record()), 11u);
    EXPECT_EQ(PartFields::ListNumber1(part.Record()), 5);
}

TEST_F(BitButtonTest, ACancelledSheetPutsEveryAddressBackTheCommonOneIncluded)
{
    CBitButton part(CREATION_LOADED, Button(11, 12, 13, 0));
    // The pages register what they change while the user edits, then the user cancels.
    SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER, [this](UINT m, WPARAM code, LPARAM l) {
        if (m != WM_DLGLOADER_RUN_DIALOG || code != DLG_PARTS_OBJECT_PSHEET)
            return LRESULT(0);
        auto& copy = *reinterpret_cast<BitButtonRecord*>(l);
        // Count takes the message, the number, the add message and the remove message. Passing 0
        // for the one not meant makes this a plain release of 12 and the call below a plain
        // registration of 32, the same moves a page would cause by sending these messages.
        m_addresses.Count(WM_DM_REMOVE_OBJECT_ADDRESS_USE, CommonAddress(copy), 0, WM_DM_REMOVE_OBJECT_ADDRESS_USE);
        CommonAddress(copy) = 32;
        m_addresses.Count(WM_DM_ADD_OBJECT_ADDRESS_USE, 32, WM_DM_ADD_OBJECT_ADDRESS_USE, 0);
        return LRESULT(IDCANCEL);
    });
    // The cancel has to undo what the script did to the counts: release 32 and register 12 again.
    // The script wrote 32 only into the record handed to the dialog, so the part's own must still
    // show 12.
    EXPECT_EQ(part.EditProperties(), 0);
    EXPECT_EQ(Holdings({11, 12, 13, 32}, {}), "a11=1 a12=1 a13=1 a32=0 ");
    EXPECT_EQ(CommonAddress(part.Record()), 12u) << "the record is the unedited one";
}

TEST_F(BitButtonTest, AcceptedSheetTakesTheCopyAndListNumberDialogOnlyTheLists)
{
    CBitButton part(CREATION_LOADED, Button(11, 0, 0, 0));
    SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER, [](UINT m, WPARAM code, LPARAM l) {
        if (m != WM_DLGLOADER_RUN_DIALOG)
            return LRESULT(0);
        auto& copy = *reinterpret_cast<BitButtonRecord*>(l);
        TargetAddress(copy) = 41;
        PartFields::ListNumber1(copy) = 7;
        return LRESULT(code == DLG_PARTS_OBJECT_PSHEET || code == DLG_SOUND_SELECT ? IDOK : IDCANCEL);
    });
    ASSERT_EQ(part.EditListNumbers(), 1);
    EXPECT_EQ(Holdings({11, 41}, {7}), "a11=1 a41=0 l7=1 ") << "the list dialog changes only the lists";
    // The same script as for the list dialog, now with the target taken over too. List 7 is
    // already held, so its count stays at 1, while the target moves from 11 to 41. The script
    // registers nothing itself, so these moves are the part's.
    ASSERT_EQ(part.EditProperties(), 1);
    EXPECT_EQ(Holdings({11, 41}, {7}), "a11=0 a41=1 l7=1 ");
}

// An accepted sheet of a button in Windows fonts gives the font manager each state font the pages
// marked as changed, the on-state font first, and clears the marks; unmarked fonts are not given.
TEST_F(BitButtonTest, AnAcceptedSheetKeepsTheMarkedWindowsFontsWithTheFontManager)
{
    // Face names are recorded in the order of the calls, so the comparison checks the order as
    // well as the choice of fonts.
    std::vector<std::string> kept;
    SlotDouble fonts(m_process.Table(), SLOT_FONT_MANAGER, [&kept](UINT m, WPARAM, LPARAM l) {
        if (m == WM_FONT_TAKE_WINDOWS_FONT)
            kept.push_back(static_cast<LPCSTR>(reinterpret_cast<WindowsFontEntry*>(l)->m_FaceName));
        return LRESULT(m == WM_FONT_TAKE_WINDOWS_FONT ? 1 : 0);
    });
    const struct
    {
        // The marks stand off first, though the on font is handed over first: both marks give "On
        // face", "Off face"; the off mark alone gives "Off face"; and without Windows fonts the
        // marks count for nothing.
        uint32_t windowsFonts;
        uint32_t offMark, onMark;
        std::vector<std::string> kept;
    } cases[] = {{1, 1, 1, {"On face", "Off face"}}, {1, 1, 0, {"Off face"}}, {0, 1, 1, {}}};
    for (const auto& c : cases)
    {
        CBitButton part(CREATION_LOADED, Button(11, 0, 0, 0));
        SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER, [&c](UINT m, WPARAM code, LPARAM l) {
            if (m != WM_DLGLOADER_RUN_DIALOG || code != DLG_PARTS_OBJECT_PSHEET)
                return LRESULT(0);
            auto& copy = *reinterpret_cast<BitButtonRecord*>(l);
            PartFields::WindowsFontFlag(copy) = c.windowsFonts;
            std::strcpy(PartFields::OffFont(copy).m_LogFont.lfFaceName, "Off face");
            std::strcpy(PartFields::OnFont(copy).m_LogFont.lfFaceName, "On face");
            PartFields::OffFont(copy).m_RegisterPending = c.offMark;
            PartFields::OnFont(copy).m_RegisterPending = c.onMark;
            return LRESULT(IDOK);
        });
        // The font double lives through all cases, so the list is emptied for each, and only after
        // the part is built: what counts is what the accepted sheet hands over.
        kept.clear();
        ASSERT_EQ(part.EditProperties(), 1);
        EXPECT_EQ(c.kept, kept) << "Windows fonts " << c.windowsFonts << ", marks " << c.offMark << c.onMark;
        if (c.windowsFonts == 1)
        {
            EXPECT_EQ(0, PartFields::OffFont(part.Record()).m_RegisterPending);
            EXPECT_EQ(0, PartFields::OnFont(part.Record()).m_RegisterPending);
        }
    }
}

TEST_F(BitButtonTest, ALoadedPartWithAnUnknownStatePictureKeepsItsSettings)
{
    SlotDouble pictures(m_process.Table(), SLOT_PICTURE_MANAGER, [](UINT, WPARAM, LPARAM) { return LRESULT(0); });
    BitButtonRecord stored = Button(11, 0, 0, 0);
    PartFields::DesignSource(stored) = DESIGN_FROM_PICTURES;
    PartFields::DesignA(stored) = 77;
    PartFields::DesignB(stored) = 78;
    PartFields::Name(stored) = "Pump";
    CBitButton part(CREATION_LOADED, stored);
    EXPECT_EQ(PartFields::Name(part.Record()), CString("Pump"));
    EXPECT_EQ(TargetAddress(part.Record()), 11u);
    // The change to another design must not stop the loading halfway: the name, the target and the
    // target's registration are all expected, and the part reports a problem besides.
    EXPECT_EQ(m_addresses.Of(11), 1);
    EXPECT_NE(PartFields::DesignSource(part.Record()), DESIGN_FROM_PICTURES) << "only the design falls back";
    EXPECT_TRUE(part.HasProblem());
}

TEST_F(BitButtonTest, CheckCountsEachProblemAndNamesTheFirst)
{
    struct Case
    {
        // Also used as the name of the part, so the check's first problem name must be this text
        // when the case has a problem and empty when it has none.
        const char* what;
        uint32_t target;
        int32_t operation;
        uint32_t source;
        uint32_t commonMode;
        uint32_t condition1Kind;
        uint32_t addressProblems;
        uint32_t conditionProblems;
    };
    const Case cases[] = {
        {"a usable target", 11, 0, 0, 0, 0, 0, 0},
        {"no target", 0, 0, 0, 0, 0, 1, 0},
        {"a foreign target", 99, 0, 0, 0, 0, 1, 0},
        {"kind 5 without a source", 11, 5, 0, 0, 0, 1, 0},
        {"kind 4 needs no source", 11, 4, 0, 0, 0, 0, 0},
        {"common mode 2 without an address", 11, 0, 0, 2, 0, 1, 0},
        {"a condition kind without a number", 11, 0, 0, 0, 1, 0, 1},
    };
    // Address 99 becomes one that counts as foreign, so a target can be filled in and still be a
    // problem.
    m_foreign[99] = true;
    for (const Case& c : cases)
    {
        BitButtonRecord record = Button(c.target, 0, c.source, 0);
        OperationKind(record) = c.operation;
        CommonAddressMode(record) = c.commonMode;
        PartFields::TriggerKind(record, 1) = c.condition1Kind;
        PartFields::Name(record) = c.what;
        CBitButton part(CREATION_SERIALIZER_COPY, record);
        // A new tally for each case, so the expected counts are those of a single part.
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        ASSERT_EQ(part.Notify(NOTIFY_CHECK_OBJECT, &check), 1);
        EXPECT_EQ(check.ObjectCount(), 1u) << c.what;
        EXPECT_EQ(check.ButtonCount(), 1u) << c.what;
        EXPECT_EQ(check.AddressProblemCount(), c.addressProblems) << c.what;
        EXPECT_EQ(check.ConditionProblemCount(), c.conditionProblems) << c.what;
        const bool problem = c.addressProblems + c.conditionProblems > 0;
        EXPECT_EQ(part.HasProblem(), problem) << c.what;
        EXPECT_EQ(check.FirstProblemName(), CString(problem ? c.what : "")) << c.what;
    }
}

TEST_F(BitButtonTest, StartPagesQueriesAndTheShownState)
{
    CBitButton part;
    // Item, extended setting, expected page. Items 8 and 9 reach pages 3 and 4 only with the
    // extended setting on and fall to page 0 without it; item 3 gives page 0 even with it.
    const int pages[][3] = {{1, 0, 1}, {2, 0, 2}, {8, 0, 0}, {9, 0, 0}, {8, 1, 3}, {9, 1, 4}, {10, 0, 5}, {3, 1, 0}};
    for (const auto& page : pages)
    {
        ExtendedSettings(part.Record()) = static_cast<uint32_t>(page[1]);
        part.SelectStartPage(page[0]);
        EXPECT_EQ(StartPage(part.Record()), page[2]) << "item " << page[0] << " extended " << page[1];
    }

    // The shown state is set to 1 here and left at it: the value 2 below does not change it, and
    // the object info at the end depends on it to give the text of the on state.
    EditorState(part.Record()) = 1;
    part.SetValueAndTarget(2, 9);
    EXPECT_EQ(EditorState(part.Record()), 1) << "state 2 keeps the shown state";
    EXPECT_EQ(SecondPreviewWord(part.Record()), 9);

    BitButtonRecord other;
    // The query compares the part with the record it is given: list numbers 4 and 3 differ and
    // become -1, while the second list number is equal in both and stays 0.
    PartFields::ListNumber1(other) = 3;
    PartFields::ListNumber1(part.Record()) = 4;
    ASSERT_EQ(part.Query(167, &other), 1);
    EXPECT_EQ(PartFields::ListNumber1(other), -1) << "different groups are mixed";
    EXPECT_EQ(PartFields::ListNumber2(other), 0);

    PartFields::Name(part.Record()) = "Start";
    TargetAddress(part.Record()) = 0;
    part.Record().m_OnStateText = "Run";
    ObjectTextRecord info;
    ASSERT_EQ(part.Query(5, &info), 1);
    EXPECT_EQ(info.m_Name, CString("Start"));
    EXPECT_EQ(info.m_DisplayText, CString("Run")) << "the on state's text while shown on";
    EXPECT_EQ(info.m_TypeCode, PART_BIT_BUTTON);
}
TEST_F(BitButtonTest, TheServiceWindowLoadsDrawsAndAnswersForABitButton)
{
    ProjectManagerDouble projects{m_process.Table()};
    projects.AddScreen(3, {640, 480, 1.0f});
    SlotDouble core{m_process.Table(), SLOT_CORE, nullptr};
    CScreenEntitiesWnd window{SevaScreenEntitiesSeries()};
    BitButtonRecord record = Button(11, 0, 0, 0);
    record.m_OwnerKey = 3;
    record.m_StartPoint = CPoint(5, 6);
    record.m_EndPoint = CPoint(30, 25);
    PartFields::Name(record) = "Valve";
    CObjectGroupItem item;
    // The packet points to the record and the item on the stack, which is enough because
    // SendMessage returns only after the window has handled the message. The new part's reference
    // comes back through the LPARAM and is the key for the draw, the query and the record request
    // below.
    ObjectPacket packet(&record, &item);
    uint32_t reference = 0;
    ASSERT_EQ(1, window.SendMessage(WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                                    reinterpret_cast<LPARAM>(&reference)));
    EXPECT_EQ(m_addresses.Of(11), 1) << "loading registers the target address";

    FigureRecord list;
    list.m_OwnerKey = 3;
    list.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    list.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
    Canvas canvas{60};
    EXPECT_EQ(1, window.SendMessage(WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(&canvas.dc),
                                    reinterpret_cast<LPARAM>(&list)));
    // The part covers 5 to 30 across and 6 to 25 down. A rectangle's right and bottom lie one past
    // the last pixel, so 31 and 26 are the largest allowed.
    CRect ink = canvas.Ink();
    EXPECT_FALSE(ink.IsRectEmpty()) << "the plain frame is drawn";
    EXPECT_TRUE(ink.left >= 5 && ink.top >= 6 && ink.right <= 31 && ink.bottom <= 26)
        << ink.left << "," << ink.top << "," << ink.right << "," << ink.bottom;
    EXPECT_TRUE(canvas.Restored());

    ObjectTextRecord info;
    ASSERT_EQ(1, window.SendMessage(WM_SE_QUERY_OBJECT, reference, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(info.m_Name, CString("Valve"));
    EXPECT_EQ(info.m_TypeCode, PART_BIT_BUTTON);

    BitButtonRecord back;
    EXPECT_EQ(1, window.SendMessage(WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&back)));
    EXPECT_EQ(TargetAddress(back), 11u);
}
} // namespace BitButtonTests
