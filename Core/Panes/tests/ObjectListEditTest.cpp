// Editing the object list's cells: the label editor over a cell, the grid's own editors (6110), the
// checks of a typed text and what reaches the object.
#include <algorithm>

#include "Contracts/Controls/ControlNotices.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "ObjectListFixture.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/ChildObjectRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Contracts/DialogLibrary/NotchRequestRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace
{
// The order here fixes the column numbers below: column 0 is the row number, so each constant is
// the entry's position plus one. OBJCOL_TEXT, for example, is the third entry and therefore column
// 3. Change the list and the constants together.
const std::vector<DWORD> kEditColumns = {OBJCOL_NAME, OBJCOL_ADDRESS, OBJCOL_TEXT, OBJCOL_SECURITY_1};
constexpr int kNameColumn = 1;
constexpr int kAddressColumn = 2;
constexpr int kTextColumn = 3;
constexpr int kSecurityColumn = 4;

// Returns a copy of the lamp's record as the screen entities hold it now. It shows what an edit
// stored, while Cell() shows what the list displays; the tests check the two separately. The
// reference must be a lamp's.
LampRecord LampOf(uint32_t reference)
{
    LampRecord lamp;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&lamp));
    return lamp;
}
} // namespace

// Most tests open a small drawing, clear the modified flag, edit a cell and then look at three
// things: the record stored for the part, the message boxes shown and the modified flag. Edits
// arrive by the label editor through TypeIntoCell, by a WM_LISTGRID_CELL_EDITED notice after the
// cell's text was set, by a double click answered by a scripted dialog, or directly through
// ApplyCellText.
class ObjectListEditTest : public ObjectListFixture
{
protected:
    // Row 0 is the rectangle and rows 1 and 2 are the lamps, in the order they are passed to Open;
    // the tests use these row numbers directly.
    void OpenLamps()
    {
        ASSERT_NE(Open({RectangleAt({10, 10, 50, 40}), PartAt<LampRecord>(TYPE_LAMP, {200, 20, 240, 60}),
                        PartAt<LampRecord>(TYPE_LAMP, {260, 20, 300, 60})}),
                  nullptr);
        ShowColumns(kEditColumns);
        ASSERT_EQ(Rows(), 3);
        // Has to come after opening and choosing columns, so that a set flag afterwards can be put
        // down to the edit.
        Document().SetModifiedFlag(FALSE);
    }
    // A label edit of a cell as the user makes it: the cell made current by a click, the list's editor
    // opened on its row, the text typed and Enter pressed.
    void TypeIntoCell(int row, int column, const char* text)
    {
        // LVM_EDITLABEL names a row but no column, so the column to edit must already be known
        // from the click. Without it the text would go to whichever cell was current before.
        ClickCell(row, column);
        // The list returns the edit control's window, or null when the edit is turned down.
        HWND editor = reinterpret_cast<HWND>(List().SendMessage(LVM_EDITLABELA, static_cast<WPARAM>(row), 0));
        ASSERT_NE(editor, nullptr) << "the cell takes an edit";
        ::SetWindowTextA(editor, text);
        ::SendMessageA(editor, WM_KEYDOWN, VK_RETURN, 0);
        ::SendMessageA(editor, WM_CHAR, VK_RETURN, 0);
        Pump();
    }
    // The list answers with the window of the edit control in use, or 0 when no label is being
    // edited.
    bool LabelEditorOpen() const { return List().SendMessage(LVM_GETEDITCONTROL, 0, 0) != 0; }
};

TEST_F(ObjectListEditTest, ANameTypedIntoTheCellRenamesThePart)
{
    OpenLamps();
    TypeIntoCell(1, kNameColumn, "Pump lamp");
    EXPECT_STREQ(LampOf(ReferenceOfRow(1)).m_KindName, "Pump lamp");
    // The record and the displayed cell are checked apart, because an edit could reach one of them
    // without the other.
    EXPECT_EQ(Cell(1, kNameColumn), "Pump lamp");
    EXPECT_TRUE(Document().IsModified());
    EXPECT_FALSE(LabelEditorOpen()) << "an applied edit does not open the editor again";
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1}));
}

TEST_F(ObjectListEditTest, ANameOfMoreThanTwentyBytesIsRefusedAndTheEditorOpensAgain)
{
    OpenLamps();
    const CString before = LampOf(ReferenceOfRow(1)).m_KindName;
    // One byte over the limit; the 20 letters further down are the longest name that is accepted.
    TypeIntoCell(1, kNameColumn, "ABCDEFGHIJKLMNOPQRSTU"); // 21 bytes
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "message 5102");
    EXPECT_EQ(LampOf(ReferenceOfRow(1)).m_KindName, before);
    EXPECT_FALSE(Document().IsModified());
    EXPECT_TRUE(LabelEditorOpen()) << "the refused text can be corrected";
    // The refused edit left its editor open. It is cancelled here so that the next TypeIntoCell
    // starts with a fresh one.
    List().SendMessage(LVM_CANCELEDITLABEL, 0, 0);

    TypeIntoCell(1, kNameColumn, "ABCDEFGHIJKLMNOPQRST"); // 20 bytes
    EXPECT_STREQ(LampOf(ReferenceOfRow(1)).m_KindName, "ABCDEFGHIJKLMNOPQRST");
}

// A popup-screen marker has no row, yet it is an entry of the document's list: the group row's name must
// reach the markers of its own group, not the entries the row number would give.
TEST_F(ObjectListEditTest, AGroupRowsNameRenamesItsOwnGroupPastAnEntryWithoutARow)
{
    // The marker is passed first and takes entry 0, so the lamps are entries 1 to 3 but rows 0 to
    // 2. Row and entry numbers differ by one from the start, which is what this test depends on.
    auto marker = std::make_shared<ChildObjectRecord>();
    marker->m_TypeCode = TYPE_POPUP_MARKER;
    marker->m_StartPoint = CPoint(300, 200);
    marker->m_EndPoint = CPoint(340, 240);
    ASSERT_NE(Open({marker, PartAt<LampRecord>(TYPE_LAMP, {10, 10, 50, 40}),
                    PartAt<LampRecord>(TYPE_LAMP, {60, 10, 90, 40}), PartAt<LampRecord>(TYPE_LAMP, {100, 10, 150, 40})}),
              nullptr);
    ShowColumns(kEditColumns);
    ASSERT_EQ(Rows(), 3) << "the marker has no row";
    CObjectGroupList members;
    Document().GetObjectList()->CopyLayout(members);
    // Entries 2 and 3 are the second and third lamps. The first lamp stays outside the group and
    // keeps row 0 above it.
    for (int index : {2, 3})
    {
        CObjectGroupItem item;
        Document().GetObjectList()->GetAt(index, item);
        members.InsertAt(new CObjectGroupItem(item), 1, -1);
    }
    ASSERT_GT(Document().GroupObjects(members), 0);
    // The group was made directly on the document, so the pane is told to build its rows again
    // before they are counted.
    m_list->SendMessage(WM_PANE_REFRESH, 0, 0);
    // Three lamp rows and two rows that the group adds; the row that begins the group comes right
    // after the first lamp.
    ASSERT_EQ(Rows(), 5);
    ASSERT_EQ(m_list->RowRecord(1)->typeCode, kGroupBeginRow);
    Document().SetModifiedFlag(FALSE);

    TypeIntoCell(1, kNameColumn, "Tank group");
    // The group's beginning is found by its kind and not taken from row 1, since the marker shifts
    // the entries against the rows. If there is none, begin stays -1 and the assertion after the
    // loop stops the test.
    int begin = -1;
    for (int index = 0; index < Document().GetObjectList()->GetItemCount() && begin < 0; ++index)
    {
        CObjectGroupItem item;
        int kind = ITEM_OBJECT;
        Document().GetObjectList()->GetItemKind(index, item, kind);
        if (kind == ITEM_GROUP_BEGIN)
            begin = index;
    }
    ASSERT_GE(begin, 0);
    EXPECT_EQ(Document().GetGroupName(begin), "Tank group");
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(m_boxes.Count(), 0u);

    // A group name has the same limit of 20 bytes as a part's name, but its refusal shows message
    // 5116 where a part's shows 5102.
    TypeIntoCell(1, kNameColumn, "ABCDEFGHIJKLMNOPQRSTU"); // 21 bytes
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "message 5116");
    // Still the name from the first edit: a refused text does not clear or shorten the one before
    // it.
    EXPECT_EQ(Document().GetGroupName(begin), "Tank group");
    List().SendMessage(LVM_CANCELEDITLABEL, 0, 0);
}

// A double click on a cell without an editor of its own opens the part's property sheet (code 22 through
// the dialog loader); what the sheet confirmed is the part's and the list shows it, a cancelled sheet
// changes nothing.
TEST_F(ObjectListEditTest, ADoubleClickedNameOpensThePartsPropertySheet)
{
    OpenLamps();
    // The script captures this by reference, so setting it between two double clicks changes how
    // the next sheet ends.
    LRESULT sheetAnswer = IDOK;
    int sheets = 0;
    m_views.DialogLoader().SetScript(
        [&](UINT message, WPARAM code, LPARAM record) -> LRESULT
        {
            // Anything but a request for the property sheet is answered 0 and not counted, so
            // sheets holds exactly the number of sheets opened.
            if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_PARTS_OBJECT_PSHEET)
                return 0;
            ++sheets;
            // The message carries a DataRecord pointer, so it is cast back to that type first and
            // dynamic_cast then finds out whether it is a lamp. The name is written before the
            // answer is known, even when the sheet is cancelled; the cancelled case thus shows
            // that the change is dropped and not merely absent.
            if (auto* lamp = dynamic_cast<LampRecord*>(reinterpret_cast<DataRecord*>(record)))
                lamp->m_KindName = "From the sheet";
            return sheetAnswer;
        });
    const CString before = LampOf(ReferenceOfRow(1)).m_KindName;
    // The cancelled sheet comes first, while the name and the modified flag are still untouched
    // and can be checked as such.
    sheetAnswer = IDCANCEL;
    DoubleClickCell(1, kNameColumn);
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(LampOf(ReferenceOfRow(1)).m_KindName, before) << "a cancelled sheet";
    EXPECT_FALSE(Document().IsModified());

    sheetAnswer = IDOK;
    DoubleClickCell(1, kNameColumn);
    EXPECT_EQ(sheets, 2);
    EXPECT_STREQ(LampOf(ReferenceOfRow(1)).m_KindName, "From the sheet");
    EXPECT_EQ(Cell(1, kNameColumn), "From the sheet");
    EXPECT_TRUE(Document().IsModified());
}

// The message-number cell is edited in the grid's number editor (6110): a number from 1 to 32000 becomes
// the message display's message; 0, a number above 32000 or no number shows message 25044 and
// changes nothing.
TEST_F(ObjectListEditTest, AMessageNumberTypedIntoItsCellBecomesTheDisplaysMessage)
{
    auto display = PartAt<MessageDisplayRecord>(TYPE_MESSAGE_DISPLAY, {10, 10, 120, 40});
    // The accessor returns a reference, so the assignment goes into the record. With the flag at 1
    // and the number 3, the cell shows "3".
    static_cast<MessageDisplayRecord&>(*display).MessageTextFlag() = 1;
    static_cast<MessageDisplayRecord&>(*display).MessageNumber() = 3;
    ASSERT_NE(Open({display}), nullptr);
    ShowColumns({OBJCOL_NAME, OBJCOL_MESSAGE_NUMBER});
    constexpr int kMessageColumn = 2;
    ASSERT_EQ(Cell(0, kMessageColumn), "3");
    Document().SetModifiedFlag(FALSE);
    // Reads the stored record anew at each call, so the number compared is the part's and not the
    // text of the cell.
    auto messageOf = [this]
    {
        MessageDisplayRecord record;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, ReferenceOfRow(0), reinterpret_cast<LPARAM>(&record));
        return record.MessageNumber();
    };
    // Does what the grid's editor leaves behind: the typed text already in the cell, then the
    // notice with the row as its first parameter and the column as its second.
    auto typeNumber = [this](const char* text)
    {
        List().SetItemText(0, kMessageColumn, text);
        m_list->SendMessage(WM_LISTGRID_CELL_EDITED, 0, kMessageColumn);
        Pump();
    };
    // The values next to both ends of the range, 0 below 1 and 32001 above 32000, and a text that
    // is no number.
    for (const char* refused : {"0", "32001", "x"})
    {
        typeNumber(refused);
        EXPECT_EQ(messageOf(), 3u) << refused;
        EXPECT_EQ(m_boxes.Last().text, "message 25044") << refused;
        // typeNumber had overwritten the cell with the refused text, so "3" can only be there
        // because the view put it back.
        EXPECT_EQ(Cell(0, kMessageColumn), "3") << "the list shows the part's number again";
    }
    EXPECT_FALSE(Document().IsModified());
    // The refusals have already shown boxes, so the accepted number is checked against this count
    // and not against 0.
    const size_t boxes = m_boxes.Count();
    typeNumber("32000");
    EXPECT_EQ(messageOf(), 32000u);
    EXPECT_EQ(Cell(0, kMessageColumn), "32000");
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(m_boxes.Count(), boxes);
}

TEST_F(ObjectListEditTest, FigureCellsAndTheRowNumbersTakeNoLabelEdit)
{
    OpenLamps();
    // Row 0 is the rectangle, whose row number, name and address are each tried. The same name and
    // address columns do take an edit on a lamp's row.
    for (int column : {0, kNameColumn, kAddressColumn})
    {
        ClickCell(0, column);
        List().SendMessage(LVM_EDITLABELA, 0, 0);
        EXPECT_FALSE(LabelEditorOpen()) << column;
    }
    // On a lamp's row the column decides: its name can be edited, its row number cannot.
    ClickCell(1, 0);
    List().SendMessage(LVM_EDITLABELA, 1, 0);
    EXPECT_FALSE(LabelEditorOpen()) << "the row number of a part";
}

TEST_F(ObjectListEditTest, ABackslashAndNInALampsTextBecomeALineBreakOfItsLabel)
{
    OpenLamps();
    // The literal holds a backslash followed by the letter n, as a user would type them, and not a
    // line feed. They are stored as a carriage return and a line feed.
    TypeIntoCell(1, kTextColumn, "ON\\nRUN");
    const LampRecord lamp = LampOf(ReferenceOfRow(1));
    // One cell serves both states of the lamp, so the text must reach the off label and the on
    // label.
    EXPECT_STREQ(lamp.m_OffStateText, "ON\r\nRUN");
    EXPECT_STREQ(lamp.m_OnStateText, "ON\r\nRUN");
}

// The device manager's answers to an address typed into a lamp's address cell, by a stand-in in its
// slot: the handle it registers, or its refusal.
class ObjectListAddressTest : public ObjectListEditTest
{
protected:
    // The base class sets up first, then the script takes the device manager's slot. A test opens
    // its drawing afterwards, so the script is in place before any address is applied.
    void SetUp() override
    {
        ObjectListEditTest::SetUp();
        m_devices.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_DM_VALIDATE_ADDRESS)
                {
                    // The usage is noted before the answer, so addresses that are then refused are
                    // counted as well.
                    usages.push_back(reinterpret_cast<AddressTextRequest*>(lParam)->m_Usage);
                    return validation;
                }
                // The handle is written for the caller and the result says whether there is one.
                // With handle at 0 the address is valid but not registered.
                if (message == WM_DM_FIND_TAG)
                {
                    *reinterpret_cast<uint32_t*>(lParam) = handle;
                    found.push_back(static_cast<LPCSTR>(reinterpret_cast<AddressTextRequest*>(wParam)->m_AddressText));
                    return handle != 0;
                }
                return 0;
            });
        Register(SLOT_DEVICE_MANAGER, m_devices.Handle());
    }
    RecordingWindow m_devices;
    // 1 accepts the typed address; the tests use 0 and negative numbers as refusals.
    LRESULT validation = 1;
    uint32_t handle = 0x10203;
    std::vector<std::string> found;
    std::vector<int32_t> usages;
};

TEST_F(ObjectListAddressTest, ARegisteredAddressBecomesTheLampsAddress)
{
    OpenLamps();
    // Called directly, without an editor, to get the result itself: 1 for an applied text, 0 for a
    // refused one.
    EXPECT_EQ(m_list->ApplyCellText("D100", 2, kAddressColumn), 1);
    EXPECT_EQ(LampOf(ReferenceOfRow(2)).MainAddressHandle(), 0x10203u);
    EXPECT_EQ(found, (std::vector<std::string>{"D100"}));
    EXPECT_TRUE(Document().IsModified());
}

TEST_F(ObjectListAddressTest, ARefusedAddressShowsItsMessageChangesNothingAndSelectsOnlyItsRow)
{
    OpenLamps();
    // A negative answer names its own message, so -5208 shows message 5208 and -133 shows message
    // 133. An answer of 0 has no number to give and shows message 47, as does a valid address for
    // which no handle is registered.
    const struct
    {
        LRESULT validation;
        uint32_t handle;
        const char* message;
    } cases[] = {
        {-5208, 0, "message 5208"}, {0, 0, "message 47"}, {-133, 0, "message 133"},
        {1, 0, "message 47"}, // valid, but the device manager registers no handle for it
    };
    for (const auto& each : cases)
    {
        validation = each.validation;
        handle = each.handle;
        // Item -1 stands for every item of the list, so all three rows are selected beforehand.
        // The check for row 1 alone then shows that the refusal narrowed the selection.
        List().SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(m_list->ApplyCellText("X9", 1, kAddressColumn), 0) << each.message;
        ASSERT_EQ(m_boxes.Count(), boxes + 1);
        EXPECT_EQ(m_boxes.Last().text, each.message);
        EXPECT_EQ(LampOf(ReferenceOfRow(1)).MainAddressHandle(), 0u);
        EXPECT_FALSE(Document().IsModified()) << each.message;
        EXPECT_EQ(SelectedRows(), (std::vector<int>{1})) << each.message;
    }
    // The last case left validation at 1 and handle at 0, which would give message 47 for an
    // ordinary address. Message 122 shows that an empty text is told apart from that.
    EXPECT_EQ(m_list->ApplyCellText("", 1, kAddressColumn), 0);
    EXPECT_EQ(m_boxes.Last().text, "message 122");
}

// A multi-operation part addresses as its first sub-operation; the device manager is told that kind.
TEST_F(ObjectListAddressTest, AMultiOperationPartsAddressKindIsThatOfItsFirstSubOperation)
{
    // Each of these lambdas builds one sub-operation and returns it as a PartsRecord pointer, the
    // common type that lets different commands stand in one list.
    auto screenCommand = [](uint32_t mode, uint32_t flag)
    {
        auto* command = new ScreenCommandRecord;
        command->m_TypeCode = TYPE_SCREEN_COMMAND;
        command->ScreenOperationKind() = mode;
        command->ScreenNumberAddressFlag() = flag;
        return static_cast<PartsRecord*>(command);
    };
    auto bitCommand = [] { auto* command = new BitCommandRecord; command->m_TypeCode = TYPE_BIT_COMMAND; return static_cast<PartsRecord*>(command); };
    auto wordCommand = [] { auto* command = new WordCommandRecord; command->m_TypeCode = TYPE_WORD_COMMAND; return static_cast<PartsRecord*>(command); };
    // The first operation alone decides: bit then word gives 4, word then bit gives 2, and an
    // empty list gives 0. A screen command gives 6 for the operation kinds 2 and 3 when its
    // address flag is 1; with kind 1, or with the flag at 0, it gives 0.
    const struct
    {
        std::vector<PartsRecord*> operations;
        int32_t kind;
    } cases[] = {
        {{}, 0},
        {{bitCommand(), wordCommand()}, 4},
        {{wordCommand(), bitCommand()}, 2},
        {{screenCommand(2, 1)}, 6},
        {{screenCommand(3, 1)}, 6},
        {{screenCommand(1, 1)}, 0},
        {{screenCommand(2, 0)}, 0},
    };
    ScreenViewHost::Records records;
    // Filled in step with records, so the entry at an index belongs to the row with that number.
    std::vector<int32_t> expected;
    for (const auto& each : cases)
    {
        auto command = PartAt<MultiFunctionCommandRecord>(TYPE_MULTI_FUNCTION_COMMAND, {10, 10, 40, 40});
        for (PartsRecord* operation : each.operations)
            static_cast<MultiFunctionCommandRecord&>(*command).m_SubOperations.Add(operation);
        records.push_back(command);
        expected.push_back(each.kind);
    }
    // A multi-button holds its operations in a list of the same name and follows the same rule:
    // its single word command gives 2.
    auto button = PartAt<MultiButtonRecord>(TYPE_MULTI_BUTTON, {50, 10, 90, 40});
    static_cast<MultiButtonRecord&>(*button).m_SubOperations.Add(wordCommand());
    records.push_back(button);
    expected.push_back(2);
    ASSERT_NE(Open(records), nullptr);
    ShowColumns(kEditColumns);
    // One row for each part is what allows the usages, collected row by row, to be compared with
    // expected as a whole.
    ASSERT_EQ(Rows(), static_cast<int>(expected.size()));
    for (int row = 0; row < Rows(); ++row)
        m_list->ApplyCellText("D100", row, kAddressColumn);
    // The lists have equal length, so the device manager is asked once for each row, including
    // those whose kind is 0.
    EXPECT_EQ(usages, expected);
}

// The security cells against the installed user manager's group names.
TEST_F(ObjectListEditTest, AKnownSecurityNameSetsThePartsGroupAndAnUnknownOneChangesNothing)
{
    // Loaded before the drawing opens and freed as the last step, so the group names are at hand
    // during both edits.
    HINSTANCE users = AfxLoadLibrary(InstalledFile("PLUGINS\\Custel.dll").c_str());
    ASSERT_NE(users, nullptr);
    OpenLamps();
    // As with the message number, the text is put into the cell first and the notice follows; the
    // view then looks the name up. "Group 3" is stored in the part as the number 3.
    List().SetItemText(1, kSecurityColumn, "Group 3");
    EXPECT_EQ(m_list->SendMessage(WM_LISTGRID_CELL_EDITED, 1, kSecurityColumn), 1);
    EXPECT_EQ(LampOf(ReferenceOfRow(1)).m_FirstUserGroup, 3u);
    EXPECT_TRUE(Document().IsModified());

    // The accepted name has set the flag. It is cleared here, or the check after the unknown name
    // would prove nothing.
    Document().SetModifiedFlag(FALSE);
    List().SetItemText(1, kSecurityColumn, "Nobody");
    m_list->SendMessage(WM_LISTGRID_CELL_EDITED, 1, kSecurityColumn);
    // The group is still the one from the accepted name: an unknown name neither changes it nor
    // resets it to none.
    EXPECT_EQ(LampOf(ReferenceOfRow(1)).m_FirstUserGroup, 3u);
    EXPECT_FALSE(Document().IsModified());
    AfxFreeLibrary(users);
}

// A double click on a lamp's address cell opens the device browser (the device manager's stand-in
// answers as the browser does); the address chosen there becomes the lamp's, a cancelled browser
// changes nothing.
TEST_F(ObjectListAddressTest, ADoubleClickOnAnAddressOpensTheDeviceBrowserAndTakesItsChoice)
{
    int browserAnswer = 1;
    // Takes the place of the script from SetUp, so this test's answers come from its own variables
    // and not from validation and handle.
    m_devices.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DM_SHOW_ADDRESS_HELP && wParam == 35)
            {
                // The address is written whatever the answer, so the cancelled browser also leaves
                // "D200" in the request. The lamp's handle staying 0 shows that the text is
                // ignored then.
                reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText = "D200";
                return browserAnswer;
            }
            if (message == WM_DM_FIND_TAG)
            {
                *reinterpret_cast<uint32_t*>(lParam) = 0x4242;
                return 1;
            }
            return message == WM_DM_VALIDATE_ADDRESS ? 1 : 0;
        });
    OpenLamps();
    // Sends the messages in the order Windows gives them for a double click: a first click, then
    // the double-click message in place of a second press, then the release. The point is four
    // pixels inside the cell, in the list's client coordinates.
    auto doubleClick = [&](int row, int column)
    {
        ClickCell(row, column);
        CRect cell;
        List().GetSubItemRect(row, column, LVIR_BOUNDS, cell);
        List().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(cell.left + 4, cell.CenterPoint().y));
        List().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(cell.left + 4, cell.CenterPoint().y));
        Pump();
    };
    browserAnswer = 0;
    doubleClick(1, kAddressColumn);
    EXPECT_EQ(m_devices.Count(WM_DM_SHOW_ADDRESS_HELP), 1);
    EXPECT_EQ(LampOf(ReferenceOfRow(1)).MainAddressHandle(), 0u);
    EXPECT_FALSE(Document().IsModified());

    browserAnswer = 1;
    doubleClick(1, kAddressColumn);
    // The count runs on over the whole test: one from the cancelled browser and one from this
    // double click.
    EXPECT_EQ(m_devices.Count(WM_DM_SHOW_ADDRESS_HELP), 2);
    EXPECT_EQ(LampOf(ReferenceOfRow(1)).MainAddressHandle(), 0x4242u);
    EXPECT_TRUE(Document().IsModified());
}

// The text cell of a selector switch opens the notch dialog (80) on its first position, that of a
// multi-state lamp the state dialog (79) on the state to edit; what the dialog confirmed is the
// part's at once, a cancelled dialog changes nothing.
TEST_F(ObjectListEditTest, TheTextCellOfASwitchOrAMultiLampOpensItsStateDialog)
{
    auto selector = PartAt<SelectorSwitchRecord>(TYPE_SELECTOR_SWITCH, {10, 10, 60, 60});
    auto& positions = static_cast<SelectorSwitchRecord&>(*selector).m_Positions;
    // The label has a typed text and a message number as well. The dialog is expected to receive
    // "Off", address 0x12 as the decimal 18, and message number 0 in place of 7.
    positions[0].m_Text = "Off";
    positions[0].m_Address = 0x12;
    positions[0].m_MessageNumber = 7;
    auto lamp = PartAt<MultiLampRecord>(TYPE_MULTI_LAMP, {100, 10, 150, 60});
    auto& lampRecord = static_cast<MultiLampRecord&>(*lamp);
    LampStateRecord state;
    state.m_Text = "Cold";
    // The list is emptied first so that it holds exactly the one state that m_StateCount
    // announces.
    lampRecord.m_StateTexts.RemoveAll();
    lampRecord.m_StateTexts.Add(state);
    lampRecord.m_StateCount = 1;
    // Counted from 1: state 1 is the entry m_StateTexts[0], which the script reads below.
    lampRecord.m_EditStateIndex = 1;
    ASSERT_NE(Open({selector, lamp}), nullptr);
    ShowColumns(kEditColumns);
    ASSERT_EQ(Rows(), 2);
    Document().SetModifiedFlag(FALSE);

    LRESULT answer = IDCANCEL;
    std::vector<std::string> seen;
    m_views.DialogLoader().SetScript(
        [&](UINT message, WPARAM code, LPARAM record) -> LRESULT
        {
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            if (code == DLG_SELECTOR_SWITCH_NOTCH)
            {
                auto* notch = reinterpret_cast<NotchRequestRecord*>(record);
                // Noted before the label is overwritten, so seen holds what the dialog was given
                // and not what it gave back.
                seen.push_back(std::string(notch->m_LabelText) + "@" + std::to_string(notch->m_AddressHandle) + "#" +
                               std::to_string(notch->m_MessageNumber));
                notch->m_LabelText = "Stop";
            }
            else if (code == DLG_MULTI_STATE_LAMP_STATE)
            {
                auto* edited = reinterpret_cast<MultiLampRecord*>(record);
                seen.push_back(std::string(edited->m_StateTexts[0].m_Text) + "/" +
                               std::to_string(edited->m_EditStateIndex));
                edited->m_StateTexts[0].m_Text = "Hot";
            }
            else
                seen.push_back("code " + std::to_string(code));
            // Both dialogs have changed their record by now, whatever the answer, so a cancelled
            // run checks that these changes are thrown away.
            return answer;
        });
    auto selectorOf = [this]
    {
        SelectorSwitchRecord record;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, ReferenceOfRow(0), reinterpret_cast<LPARAM>(&record));
        return record;
    };
    auto lampOf = [this]
    {
        MultiLampRecord record;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, ReferenceOfRow(1), reinterpret_cast<LPARAM>(&record));
        return record;
    };
    DoubleClickCell(0, kTextColumn);
    DoubleClickCell(1, kTextColumn);
    // One entry for each cell, in the order of the double clicks, and none starting with "code":
    // neither cell led to another dialog.
    EXPECT_EQ(seen, (std::vector<std::string>{"Off@18#0", "Cold/1"})) << "a typed label shows its text, not its message";
    EXPECT_STREQ(selectorOf().m_Positions[0].m_Text, "Off");
    EXPECT_STREQ(lampOf().m_StateTexts[0].m_Text, "Cold");
    EXPECT_FALSE(Document().IsModified());

    answer = IDOK;
    DoubleClickCell(0, kTextColumn);
    EXPECT_STREQ(selectorOf().m_Positions[0].m_Text, "Stop");
    // The script changes nothing but the label, so the address must come through the confirmed
    // dialog as it was.
    EXPECT_EQ(selectorOf().m_Positions[0].m_Address, 0x12u);
    EXPECT_TRUE(Document().IsModified());
    DoubleClickCell(1, kTextColumn);
    EXPECT_STREQ(lampOf().m_StateTexts[0].m_Text, "Hot");

    // A lamp whose state to edit is not in its list gets its property sheet instead.
    MultiLampRecord past = lampOf();
    // The lamp has a single state, so 5 points past the end of its list.
    past.m_EditStateIndex = 5;
    // Stored directly with the screen entities; the double click below must work from this record.
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_RECORD, ReferenceOfRow(1), reinterpret_cast<LPARAM>(&past));
    // Emptied so that the comparison covers the last double click alone; the cancelled answer
    // keeps the lamp unchanged by the sheet.
    seen.clear();
    answer = IDCANCEL;
    DoubleClickCell(1, kTextColumn);
    EXPECT_EQ(seen, std::vector<std::string>{"code " + std::to_string(DLG_PARTS_OBJECT_PSHEET)});
}
