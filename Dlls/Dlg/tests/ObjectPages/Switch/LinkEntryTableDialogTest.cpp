// The link entry table dialog (code 131) of the installed "Seva\SevaDlg.dll" on the potentiometer link
// settings: the count edit and its spin within 0 to 256, the constants edited in place with their
// checks, the entry detail dialog on a copy, and OK with the device limit and the empty rows dropped.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <cstdio>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaSmallDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/OptionsSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

namespace LinkEntryTableDialogTests
{
// Each test prepares a RecordArraySetting, runs the dialog on it through Run with an action that
// plays the user, and then checks both what the dialog showed and what the record holds. The
// device manager and the dialog loader are scripted windows, so address texts and the detail
// dialog's answers are the test's own.
class LinkEntryTableDialogTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // Handle n reads "PLC<n / 10>-D<n>"; 0 reads nothing.
        m_devices.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_DM_GET_ADDRESS_TEXT || wParam == 0)
                return 0;
            char text[32];
            // The number before the "-" is the handle divided by ten, so 12 gives "PLC1-D12" and
            // 99 gives "PLC9-D99". Handles ten apart therefore lie on different devices, which the
            // device limit test relies on.
            std::snprintf(text, sizeof(text), "PLC%u-D%u", static_cast<unsigned>(wParam / 10), static_cast<unsigned>(wParam));
            *reinterpret_cast<CString*>(lParam) = text;
            return 1;
        });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        // Refusal boxes are answered with OK by default, so a test need not queue an answer for
        // each one.
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // Builds one row for each address, in the order given; everything else in a row stays at its
    // default. An address of 0 makes a row without an entry address.
    static RecordArraySetting Table(std::initializer_list<uint32_t> entryAddresses, uint32_t mode = 0)
    {
        RecordArraySetting table;
        table.TableMode() = mode;
        for (uint32_t address : entryAddresses)
        {
            OptionsSetting entry;
            entry.m_FirstAddress = address;
            table.m_Options.Add(entry);
        }
        return table;
    }
    // The action is queued before the dialog is created, because the creating call returns only
    // when the dialog has closed. The action has to close the dialog itself. Its captured
    // references stay valid, since the caller waits in Run all that time.
    int Run(RecordArraySetting& table, const std::function<void(HWND dialog)>& action)
    {
        m_driver.Queue([action](CDialog& dialog) { action(dialog.GetSafeHwnd()); });
        return m_createDialog(DLG_LINK_ENTRY_TABLE, &table);
    }
    // Setting the text moves no focus, so the focus loss that makes the dialog take the count is
    // sent by hand, with the edit's handle in lParam as the control would send it.
    static void TypeCount(HWND dialog, const char* count)
    {
        DialogDriver::SetControlText(dialog, IDC_LINKTABLE_COUNT, count);
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_LINKTABLE_COUNT, EN_KILLFOCUS),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDC_LINKTABLE_COUNT)));
    }
    // An up-down control steps on the arrow keys. The messages go straight to it, so it needs no
    // focus, and one key down with its key up makes one step.
    static void Spin(HWND dialog, int key)
    {
        HWND spin = ::GetDlgItem(dialog, IDC_LINKTABLE_COUNT_SPIN);
        ::SendMessageA(spin, WM_KEYDOWN, key, 0);
        ::SendMessageA(spin, WM_KEYUP, key, 0);
    }
    // Counts the rows of the list control, which is what the user sees, rather than the entries of
    // the record.
    static int Rows(HWND dialog)
    {
        return static_cast<int>(::SendDlgItemMessageA(dialog, IDC_LINKTABLE_LIST, LVM_GETITEMCOUNT, 0, 0));
    }
    static void SelectRow(HWND dialog, int row)
    {
        LVITEMA item = {};
        // The mask names the bits to change; without it the state below would have no effect.
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendDlgItemMessageA(dialog, IDC_LINKTABLE_LIST, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    }
    // A double click on the cell as the user makes it, then the typed text, ended by moving the focus.
    static void EditCell(HWND dialog, int row, int column, const char* text)
    {
        DoubleClickCell(dialog, row, column);
        HWND list = ::GetDlgItem(dialog, IDC_LINKTABLE_LIST);
        // The list's in-place editor is a child window of the list, so it is searched for there
        // and not in the dialog.
        HWND editor = ::FindWindowExA(list, nullptr, "Edit", nullptr);
        // A failed ASSERT leaves this helper only. The calling test goes on with its next step.
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(::IsWindowVisible(editor)) << "the constant is edited in place";
        ::SetWindowTextA(editor, text);
        ::SetFocus(::GetDlgItem(dialog, IDC_LINKTABLE_NOTE));
        // Works off the messages raised by the focus change, so that the edit is finished before
        // the caller reads the cell.
        Pump();
    }
    // The dialog is shown and its messages are pumped first, so the cell has its final place. Then
    // come the four mouse messages Windows produces for a double click: down, up, double click,
    // up.
    static void DoubleClickCell(HWND dialog, int row, int column)
    {
        ::ShowWindow(dialog, SW_SHOW);
        Pump();
        HWND list = ::GetDlgItem(dialog, IDC_LINKTABLE_LIST);
        RECT cell = {};
        // LVM_GETSUBITEMRECT reads its input from the rectangle it fills: top holds the column and
        // left the part wanted. Both must be set before the message is sent.
        cell.top = column;
        cell.left = LVIR_BOUNDS;
        ::SendMessageA(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        // The middle of the cell in the list's client coordinates. A cell from 40 to 100 across
        // and 18 to 34 down is clicked at 70, 26.
        const LPARAM point = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
        ::SendMessageA(list, WM_LBUTTONUP, 0, point);
        ::SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
        ::SendMessageA(list, WM_LBUTTONUP, 0, point);
        Pump();
    }

    RecordingWindow m_loader;
};

// A typed count of 1 to 256 sizes the table with copies of its last entry; 300 changes nothing; 0
// empties it.
TEST_F(LinkEntryTableDialogTest, TheTypedCountSizesTheTable)
{
    RecordArraySetting table = Table({11, 12, 13});
    std::vector<int> rows;
    // The closing command is posted, not sent, so the action returns before the dialog begins to
    // end.
    EXPECT_EQ(Run(table,
                  [&](HWND dialog) {
                      rows.push_back(Rows(dialog));
                      TypeCount(dialog, "5");
                      rows.push_back(Rows(dialog));
                      TypeCount(dialog, "300");
                      rows.push_back(Rows(dialog));
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_EQ(rows, (std::vector<int>{3, 5, 5}));
    ASSERT_EQ(table.m_Options.GetSize(), 5);
    // Growing from 3 to 5 rows repeats the last entry, so indexes 3 and 4 both hold 13.
    EXPECT_EQ(table.m_Options[3].m_FirstAddress, 13u);
    EXPECT_EQ(table.m_Options[4].m_FirstAddress, 13u);

    EXPECT_EQ(Run(table,
                  [&](HWND dialog) {
                      TypeCount(dialog, "0");
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_EQ(table.m_Options.GetSize(), 0);
}

// The spin steps the table by one entry and never past 256 or below 0.
TEST_F(LinkEntryTableDialogTest, TheSpinHoldsTheCountWithinItsRange)
{
    RecordArraySetting full;
    for (int i = 0; i < 256; ++i)
        full.m_Options.Add(OptionsSetting());
    // Marks the last but one entry. The step up at 256 does nothing, the step down removes index
    // 255, and the next step up copies index 254 into its place, which brings 24 to index 255.
    full.m_Options[254].m_FirstAddress = 24;
    std::vector<std::string> counts;
    Run(full, [&](HWND dialog) {
        Spin(dialog, VK_UP);
        counts.push_back(ControlText(dialog, IDC_LINKTABLE_COUNT));
        Spin(dialog, VK_DOWN);
        counts.push_back(ControlText(dialog, IDC_LINKTABLE_COUNT));
        Spin(dialog, VK_UP);
        counts.push_back(ControlText(dialog, IDC_LINKTABLE_COUNT));
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(counts, (std::vector<std::string>{"256", "255", "256"}));
    EXPECT_EQ(full.m_Options.GetSize(), 256);
    // The dialog was cancelled, yet the copied entry is in the caller's table: steps of the count
    // work on that table directly.
    EXPECT_EQ(full.m_Options[255].m_FirstAddress, 24u) << "the step up copied the last entry";

    RecordArraySetting empty;
    // Starts at a value no list can report, so an action that never ran would fail the check.
    int rows = -1;
    Run(empty, [&](HWND dialog) {
        Spin(dialog, VK_DOWN);
        counts.push_back(ControlText(dialog, IDC_LINKTABLE_COUNT));
        Spin(dialog, VK_UP);
        rows = Rows(dialog);
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(counts.back(), "0");
    EXPECT_EQ(rows, 1) << "a step up from nothing adds one fresh entry";

    RecordArraySetting damaged;
    for (int i = 0; i < 300; ++i)
        damaged.m_Options.Add(OptionsSetting());
    Run(damaged, [&](HWND dialog) {
        rows = Rows(dialog);
        ::PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(rows, 256) << "a damaged table shows its first 256 entries";
}

// A filled constant is edited in place and checked against its channel's data type and the order of
// the values; a refused value leaves the cell and the entry as they were.
TEST_F(LinkEntryTableDialogTest, ConstantsAreCheckedByTypeAndOrder)
{
    struct Case
    {
        uint32_t dataType;
        uint32_t values[3];
        // Whether values 2 and 3 are in use; the order check passes over a value that is not.
        uint32_t used2, used3;
        int column; // 4 to 6: values 1 to 3
        const char* typed;
        // The number of the message expected, or 0 when the value is accepted.
        int refusal;
    };
    // Type 0 ends at 65535 and type 2 goes beyond it. With value 2 unused, value 3 is compared
    // with value 1, so 5 fails against 10. With value 2 in use, 15 passes 10 but fails against 20.
    // Typing 3 as value 1 is refused because of value 2, which is in use but 0. In the last case
    // 25 fits between 10 and 30.
    const Case cases[] = {
        {0, {10, 0, 0}, 0, 0, 4, "65536", TXT_MSG_LINKTABLE_VALUE1_INVALID},
        {2, {10, 0, 0}, 0, 0, 4, "70000", 0},
        {0, {10, 7, 0}, 1, 0, 5, "5", TXT_MSG_LINKTABLE_VALUE2_NOT_ABOVE_1},
        {0, {10, 0, 7}, 0, 1, 6, "5", TXT_MSG_LINKTABLE_VALUE3_NOT_ABOVE_1},
        {0, {10, 20, 17}, 1, 1, 6, "15", TXT_MSG_LINKTABLE_VALUE3_NOT_ABOVE_2},
        {0, {10, 0, 0}, 1, 0, 4, "3", TXT_MSG_LINKTABLE_VALUE2_INVALID},
        {0, {10, 20, 30}, 1, 1, 5, "25", 0},
    };
    for (const Case& c : cases)
    {
        RecordArraySetting table = Table({11});
        OptionsSetting& entry = table.m_Options[0];
        entry.LinkDataType(0) = c.dataType;
        for (int number = 1; number <= 3; ++number)
            entry.LinkConstant(0, number) = c.values[number - 1];
        entry.LinkValueUsed(0, 2) = c.used2;
        entry.LinkValueUsed(0, 3) = c.used3;
        // The boxes add up over all cases, so each case compares with the count at its own start.
        const size_t before = m_boxes.Count();
        std::string cell;
        Run(table, [&](HWND dialog) {
            SelectRow(dialog, 0);
            EditCell(dialog, 0, c.column, c.typed);
            cell = ListCellText(dialog, IDC_LINKTABLE_LIST, 0, c.column);
            ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
        // Columns 4 to 6 hold the constants numbered 1 to 3, hence the 3 taken off. The array of
        // starting values counts from 0, so it takes off 4.
        const uint32_t stored = table.m_Options[0].LinkConstant(0, c.column - 3);
        const std::string what = std::string(c.typed) + " in column " + std::to_string(c.column);
        if (c.refusal == 0)
        {
            EXPECT_EQ(m_boxes.Count(), before) << what;
            EXPECT_EQ(std::to_string(stored), c.typed) << what;
            EXPECT_EQ(cell, c.typed) << what;
        }
        else
        {
            // Must hold before Last is used, as there has to be a box to read.
            ASSERT_EQ(m_boxes.Count(), before + 1) << what;
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(static_cast<UINT>(c.refusal))) << what;
            EXPECT_EQ(stored, c.values[c.column - 4]) << what;
            // A constant of 0 is shown as an empty cell, not as "0".
            EXPECT_EQ(cell, c.values[c.column - 4] != 0 ? std::to_string(c.values[c.column - 4]) : "") << what;
        }
    }
}

// The in-place editor's Up key steps a constant within its data type: a Bin32 channel up to
// 4294967295 and no further, and that value is stored; a Bin16 channel stops at 65535.
TEST_F(LinkEntryTableDialogTest, TheEditorsArrowsReachTheHighestValueOfTheDataType)
{
    const struct
    {
        uint32_t dataType;
        const char* typed;
        const char* afterOneStep;
        uint32_t stored;
    } cases[] = {
        {2, "4294967294", "4294967295", 4294967295u},
        {0, "65534", "65535", 65535u},
    };
    for (const auto& c : cases)
    {
        RecordArraySetting table = Table({11});
        table.m_Options[0].LinkDataType(0) = c.dataType;
        // The constant must not be 0: an empty cell would open the detail dialog instead of the
        // in-place editor.
        table.m_Options[0].LinkConstant(0, 1) = 10;
        std::vector<std::string> shown;
        Run(table, [&](HWND dialog) {
            SelectRow(dialog, 0);
            DoubleClickCell(dialog, 0, 4);
            HWND list = ::GetDlgItem(dialog, IDC_LINKTABLE_LIST);
            HWND editor = ::FindWindowExA(list, nullptr, "Edit", nullptr);
            ASSERT_NE(editor, nullptr);
            ::SetWindowTextA(editor, c.typed);
            ASSERT_TRUE(::IsWindowVisible(editor));
            // The first press goes from one below the limit to the limit, the second has to stay
            // there. Without the stop, 4294967295 would wrap to 0 in 32 bits. The key-up's lParam
            // carries a repeat count of 1 and the two bits that mark a release.
            for (int press = 0; press < 2; ++press)
            {
                ::SendMessageA(editor, WM_KEYDOWN, VK_UP, 1);
                ::SendMessageA(editor, WM_KEYUP, VK_UP, 0xC0000001);
                char text[32] = {};
                ::GetWindowTextA(editor, text, sizeof text);
                shown.emplace_back(text);
            }
            ::SetFocus(::GetDlgItem(dialog, IDC_LINKTABLE_NOTE));
            Pump();
            ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(shown, (std::vector<std::string>{c.afterOneStep, c.afterOneStep})) << "type " << c.dataType;
        EXPECT_EQ(table.m_Options[0].LinkConstant(0, 1), c.stored) << "type " << c.dataType;
    }
}

// The detail dialog edits a copy naming the selected row, taken only when it answers 1; OK refuses
// more than 16 devices (the text before the first "-" names one) and drops rows without an entry
// address.
TEST_F(LinkEntryTableDialogTest, TheDetailDialogEditsACopyAndOkKeepsAddressedRowsOnSixteenDevices)
{
    int32_t handedRow = -1;
    // The script holds this by reference, so the action can change the answer from 2 to 1 while
    // the dialog is open.
    LRESULT answer = 2;
    m_loader.SetScript([&](UINT message, WPARAM code, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_LINK_ENTRY_DETAIL)
            return 0;
        auto* copy = reinterpret_cast<RecordArraySetting*>(lParam);
        handedRow = static_cast<int32_t>(copy->SelectedEntryIndex());
        // The address is written whatever the answer will be. With answer 2 the row must still
        // show 12, which proves that the dialog handed out a copy.
        copy->m_Options[handedRow].m_FirstAddress = 99;
        return answer;
    });
    RecordArraySetting table = Table({11, 0, 12});
    std::vector<std::string> entryTexts;
    EXPECT_EQ(Run(table,
                  [&](HWND dialog) {
                      SelectRow(dialog, 2);
                      ::SendMessageA(dialog, WM_COMMAND, IDC_LINKTABLE_DETAIL, 0);
                      entryTexts.push_back(ListCellText(dialog, IDC_LINKTABLE_LIST, 2, 1));
                      answer = 1;
                      SelectRow(dialog, 2);
                      ::SendMessageA(dialog, WM_COMMAND, IDC_LINKTABLE_DETAIL, 0);
                      entryTexts.push_back(ListCellText(dialog, IDC_LINKTABLE_LIST, 2, 1));
                      entryTexts.push_back(ListCellText(dialog, IDC_LINKTABLE_LIST, 1, 1));
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_EQ(handedRow, 2);
    // Handle 12 is still shown after the answer 2, 99 after the answer 1, and the row without an
    // address reads as empty.
    EXPECT_EQ(entryTexts, (std::vector<std::string>{"PLC1-D12", "PLC9-D99", ""}));
    ASSERT_EQ(table.m_Options.GetSize(), 2) << "the row without an entry address is dropped";
    // The former row 2 has moved up to index 1, since the row before it was dropped.
    EXPECT_EQ(table.m_Options[1].m_FirstAddress, 99u);

    RecordArraySetting many;
    for (uint32_t device = 1; device <= 17; ++device)
    {
        OptionsSetting entry;
        // Handles 10 to 170 read "PLC1-D10" to "PLC17-D170": seventeen devices, one more than OK
        // accepts.
        entry.m_FirstAddress = device * 10;
        many.m_Options.Add(entry);
    }
    std::vector<std::string> refusals;
    EXPECT_EQ(Run(many,
                  [&](HWND dialog) {
                      // OK is sent here, so the refusal is over when the call returns. The dialog
                      // is still open, and the action can delete the seventeenth row, index 16,
                      // and press OK again.
                      const size_t before = m_boxes.Count();
                      ::SendMessageA(dialog, WM_COMMAND, IDOK, 0);
                      refusals.push_back(m_boxes.Count() > before ? m_boxes.Last().text : "");
                      SelectRow(dialog, 16);
                      ::SendMessageA(dialog, WM_COMMAND, IDC_LINKTABLE_DELETE, 0);
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_EQ(refusals, std::vector<std::string>{MessageTextOf(TXT_MSG_LINKTABLE_TOO_MANY_DEVICES)});
    EXPECT_EQ(many.m_Options.GetSize(), 16);
}

// A double click on a filled address cell runs the address help with the column's address kind and
// stores what it chose; a data type, or an empty cell, opens the entry detail dialog instead.
TEST_F(LinkEntryTableDialogTest, ADoubleClickEditsACellByItsColumn)
{
    struct Help
    {
        int kind;
        std::string text;
    };
    std::vector<Help> helps;
    int details = 0;
    // This replaces the fixture's script as a whole, so the address texts have to be answered here
    // again.
    m_devices.SetScript([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_DM_GET_ADDRESS_TEXT && wParam != 0)
        {
            char text[32];
            std::snprintf(text, sizeof(text), "PLC%u-D%u", static_cast<unsigned>(wParam / 10), static_cast<unsigned>(wParam));
            *reinterpret_cast<CString*>(lParam) = text;
            return 1;
        }
        if (message == WM_DM_SHOW_ADDRESS_HELP && wParam == 35)
        {
            // The request works both ways: it brings the address kind and the cell's present text,
            // and takes back the chosen text. The old text is recorded before it is overwritten.
            auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
            helps.push_back({static_cast<int>(request->m_Usage), static_cast<LPCSTR>(request->m_AddressText)});
            request->m_AddressText = "PLC4-D44";
            return 1;
        }
        // Resolves any text to handle 44, the one that "PLC4-D44" stands for in this script.
        if (message == WM_DM_FIND_TAG)
        {
            *reinterpret_cast<uint32_t*>(lParam) = 44;
            return 1;
        }
        return 0;
    });
    m_loader.SetScript([&](UINT message, WPARAM code, LPARAM) -> LRESULT {
        details += message == WM_DLGLOADER_RUN_DIALOG && code == DLG_LINK_ENTRY_DETAIL ? 1 : 0;
        return 0;
    });
    RecordArraySetting table = Table({11, 12});
    table.m_Options[0].LinkChannelAddress(0) = 21;
    // With source 1 the first value comes from an address, so column 4 shows handle 31 and a
    // double click runs the address help. Otherwise the cell would hold a constant.
    table.m_Options[0].LinkValueSource(0) = 1;
    table.m_Options[0].LinkValueAddress(0, 1) = 31;
    table.m_Options[0].LinkFurtherAddress(0, 1) = 41;
    EXPECT_EQ(Run(table,
                  [&](HWND dialog) {
                      DoubleClickCell(dialog, 0, 1); // entry address
                      DoubleClickCell(dialog, 0, 2); // first channel's address
                      DoubleClickCell(dialog, 0, 4); // its first value, read from an address
                      DoubleClickCell(dialog, 0, 7); // its first level address
                      DoubleClickCell(dialog, 1, 2); // empty: the detail dialog
                      DoubleClickCell(dialog, 0, 3); // data type: the detail dialog
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    ASSERT_EQ(helps.size(), 4u);
    EXPECT_EQ(helps[0].kind, 5);
    EXPECT_EQ(helps[0].text, "PLC1-D11");
    EXPECT_EQ(helps[1].kind, 11);
    EXPECT_EQ(helps[1].text, "PLC2-D21");
    EXPECT_EQ(helps[2].kind, 7) << "a value is read from a word address";
    EXPECT_EQ(helps[2].text, "PLC3-D31");
    EXPECT_EQ(helps[3].kind, 10);
    EXPECT_EQ(helps[3].text, "PLC4-D41");
    // One from the empty channel address in row 1 and one from the data type in row 0. The loader
    // answers 0, so neither changes the table.
    EXPECT_EQ(details, 2);
    EXPECT_EQ(table.m_Options[0].m_FirstAddress, 44u);
    EXPECT_EQ(table.m_Options[0].LinkChannelAddress(0), 44u);
    EXPECT_EQ(table.m_Options[0].LinkValueAddress(0, 1), 44u);
    EXPECT_EQ(table.m_Options[0].LinkFurtherAddress(0, 1), 44u);
}

// In a tag-name project an entry the detail dialog names by tag shows its tag and is kept on OK, its
// tag resolved into the entry address (kind 5) and then emptied.
TEST_F(LinkEntryTableDialogTest, ATagNamedEntryIsKeptAndResolvedOnOk)
{
    RecordingWindow projectManager([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_PROJECT_SETTINGS)
            return 0;
        // The project settings and the device manager both report kind 2 here, which makes this a
        // tag-name project for the dialog.
        reinterpret_cast<ProjectSettings*>(lParam)->m_TagProtocolKind = 2;
        return 1;
    });
    RegisterSlot(SLOT_PROJECT_MANAGER, projectManager.Handle());
    std::vector<int> foundKinds;
    m_devices.SetScript([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_DM_GET_TAG_PROTOCOL_KIND)
        {
            *reinterpret_cast<int32_t*>(wParam) = 2;
            return 1;
        }
        if (message != WM_DM_FIND_TAG)
            return 0;
        // The request comes in wParam and the handle found goes out through lParam. A tag other
        // than "Motor.Speed" would give handle 0.
        const auto* request = reinterpret_cast<const AddressTextRequest*>(wParam);
        foundKinds.push_back(request->m_Usage);
        *reinterpret_cast<uint32_t*>(lParam) = request->m_AddressText == "Motor.Speed" ? 77 : 0;
        return 1;
    });
    m_loader.SetScript([](UINT message, WPARAM code, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_LINK_ENTRY_DETAIL)
            return 0;
        // The tag is the one thing set. The entry address stays 0, so the row would be dropped on
        // OK if the tag did not keep it.
        reinterpret_cast<RecordArraySetting*>(lParam)->m_Options[0].m_TagName = "Motor.Speed";
        return 1;
    });
    RecordArraySetting table = Table({0});
    std::string shown;
    EXPECT_EQ(Run(table,
                  [&](HWND dialog) {
                      SelectRow(dialog, 0);
                      ::SendMessageA(dialog, WM_COMMAND, IDC_LINKTABLE_DETAIL, 0);
                      shown = ListCellText(dialog, IDC_LINKTABLE_LIST, 0, 1);
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    // Read before OK, while the address is still 0, so the cell's text can come from the tag
    // alone.
    EXPECT_EQ(shown, "Motor.Speed");
    ASSERT_EQ(table.m_Options.GetSize(), 1);
    EXPECT_EQ(table.m_Options[0].m_FirstAddress, 77u);
    EXPECT_TRUE(table.m_Options[0].m_TagName.IsEmpty());
    // Exactly one lookup in the whole run.
    EXPECT_EQ(foundKinds, std::vector<int>{5});
}
} // namespace LinkEntryTableDialogTests
