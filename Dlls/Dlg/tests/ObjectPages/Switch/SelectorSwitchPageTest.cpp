// The selector switch's General page in the part sheet (code 22) and its notch dialog (code 80), both
// of the installed "Seva\SevaDlg.dll": the notch types and positions, the notch list with the row
// rule, edit, insert and delete through the real notch dialog, the message mode, the checks of OK and
// the notches kept in place; the dialog's own checks and what it writes into its request.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLibrary/NotchRequestRecord.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/Values/TextItemRecord.h"
#include "SlotTable.h"

namespace SelectorSwitchPageTests
{
constexpr uint32_t kFirstHandle = 0x100;
constexpr WPARAM kOtherColourChooser = 63;
constexpr uint32_t kChosenNotchColour = 0x00AA00;

class SelectorSwitchPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerDevices(message, wParam, lParam); });
        // the library's own dialogs run; the colour chooser (another component's) answers 0x00AA00
        m_loader.SetScript([this](UINT message, WPARAM code, LPARAM record) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG)
                return 0;
            if (code == kOtherColourChooser)
            {
                reinterpret_cast<StyledTextItemRecord*>(record)->m_TextItem.m_ColourValue = kChosenNotchColour;
                return IDOK;
            }
            return m_createDialog(static_cast<int>(code), reinterpret_cast<void*>(record));
        });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        RegisterSlot(SLOT_REPRESENTATION, m_representation.Handle());
        m_project.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_PM_GET_PROJECT_SETTINGS)
                return 0;
            reinterpret_cast<ProjectSettings*>(lParam)->m_TagProtocolKind = m_tagKind;
            return 1;
        });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // "BAD" is refused; "LOST" is valid but never registered; every other text gets the next handle,
    // whose text is "H" and the handle.
    LRESULT AnswerDevices(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_DM_VALIDATE_ADDRESS)
            return reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText == "BAD" ? 0 : 1;
        if (message == WM_DM_FIND_TAG)
        {
            const std::string text(reinterpret_cast<AddressTextRequest*>(wParam)->m_AddressText);
            if (text == "LOST")
                return 0;
            m_found.push_back(text);
            *reinterpret_cast<uint32_t*>(lParam) = kFirstHandle + static_cast<uint32_t>(m_found.size());
            return 1;
        }
        if (message == WM_DM_GET_ADDRESS_TEXT && wParam != 0)
        {
            reinterpret_cast<CString*>(lParam)->Format("H%u", static_cast<unsigned>(wParam));
            return 1;
        }
        if (message == WM_DM_SHOW_ADDRESS_HELP)
        {
            auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
            m_browsed.push_back(std::to_string(request->m_Usage) + ":" + std::to_string(request->m_TextKind));
            request->m_AddressText = "D77";
            return 1;
        }
        return 0;
    }

    // A double click on the notch list's cell as the user makes it.
    static void DoubleClickCell(HWND page, int row, int column)
    {
        HWND list = ::GetDlgItem(page, IDC_SELSW_NOTCHES);
        RECT cell = {};
        cell.top = column;
        cell.left = LVIR_BOUNDS;
        ::SendMessageA(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        const LPARAM point = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
        ::SendMessageA(list, WM_LBUTTONUP, 0, point);
        ::SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
        ::SendMessageA(list, WM_LBUTTONUP, 0, point);
    }

    // A click on the notch list's cell as the user makes it: the button pressed and let go in the
    // middle of the cell (the first column's is its label, the bounds of sub-item 0 being the row's).
    static void ClickCell(HWND page, int row, int column)
    {
        HWND list = ::GetDlgItem(page, IDC_SELSW_NOTCHES);
        RECT cell = {};
        cell.top = column;
        cell.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
        ::SendMessageA(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        const LPARAM point = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        ::SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
        ::SendMessageA(list, WM_LBUTTONUP, 0, point);
    }
    static int SelectedRow(HWND page)
    {
        return static_cast<int>(::SendDlgItemMessageA(page, IDC_SELSW_NOTCHES, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    }

    int RunGeneral(PartsRecord& record, const PageAction& action, int button = IDOK)
    {
        return RunOnFirstPage(record, action, button);
    }

    // The next notch dialog types the address and presses OK.
    void QueueNotch(const std::string& address)
    {
        m_driver.Queue(DialogDriver::FillAndPress({{IDC_NOTCHDLG_ADDRESS, address}}, IDOK));
    }

    static void SelectRow(HWND page, int row)
    {
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendDlgItemMessageA(page, IDC_SELSW_NOTCHES, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    }
    static std::string Cell(HWND page, int row, int column) { return ListCellText(page, IDC_SELSW_NOTCHES, row, column); }
    static int Rows(HWND page) { return static_cast<int>(::SendDlgItemMessageA(page, IDC_SELSW_NOTCHES, LVM_GETITEMCOUNT, 0, 0)); }
    static int Items(HWND page, int combo) { return static_cast<int>(::SendDlgItemMessageA(page, combo, CB_GETCOUNT, 0, 0)); }
    static void Choose(HWND page, int combo, int position)
    {
        ::SendDlgItemMessageA(page, combo, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(page, combo)));
    }
    static StateTextRecord Notch(uint32_t handle, uint32_t colour = 0)
    {
        StateTextRecord notch;
        notch.m_Address = handle;
        notch.m_Colour = colour;
        return notch;
    }
    static void SetNotches(SelectorSwitchRecord& record, std::initializer_list<StateTextRecord> notches)
    {
        record.m_Positions.RemoveAll();
        for (const StateTextRecord& notch : notches)
            record.m_Positions.Add(notch);
    }
    static std::vector<uint32_t> Handles(const SelectorSwitchRecord& record)
    {
        std::vector<uint32_t> handles;
        for (int i = 0; i < record.m_Positions.GetSize(); ++i)
            handles.push_back(record.m_Positions[i].m_Address);
        return handles;
    }

    RecordingWindow m_loader;
    RecordingWindow m_representation;
    RecordingWindow m_project;
    uint32_t m_tagKind = 1;
    std::vector<std::string> m_found;
    std::vector<std::string> m_browsed;
};

// Three-notch types offer a fourth position; a two-notch type takes it away and falls back to the
// first. The type's design names go to the representation manager at opening.
TEST_F(SelectorSwitchPageTest, TheNotchTypeSetsTheRowsAndThePositions)
{
    SelectorSwitchRecord selector;
    selector.m_PositionMode = 4;
    selector.m_SelectionByte = 3;
    SetNotches(selector, {Notch(1), Notch(2), Notch(3)});
    int itemsAtOpening = 0, rowsAtOpening = 0, itemsAfter = 0, rowsAfter = 0;
    std::string position;
    EXPECT_EQ(RunGeneral(selector,
                         [&](CPropertySheet&, HWND page) {
                             itemsAtOpening = Items(page, IDC_SELSW_POSITION);
                             rowsAtOpening = Rows(page);
                             Choose(page, IDC_SELSW_TYPE, 1);
                             itemsAfter = Items(page, IDC_SELSW_POSITION);
                             rowsAfter = Rows(page);
                             position = SelectedText(page, IDC_SELSW_POSITION);
                         }),
              IDOK);
    EXPECT_EQ(itemsAtOpening, 4);
    EXPECT_EQ(rowsAtOpening, 3);
    EXPECT_EQ(itemsAfter, 3);
    EXPECT_EQ(rowsAfter, 2);
    EXPECT_EQ(position, UiTextOf(TXT_UI_SELSW_POSITION_1));
    EXPECT_EQ(selector.m_PositionMode, 1u);
    EXPECT_EQ(selector.m_SelectionByte, 0);
    EXPECT_EQ(Handles(selector), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(m_representation.WParamsOf(WM_REP_SELECT_DESIGN_GROUP), (std::vector<WPARAM>{0, 1}))
        << "the filter at opening, and once more after the type changed";
}

// Every shown notch needs an address: OK is refused until the second notch has one through the notch
// dialog; the notches are written in their order.
TEST_F(SelectorSwitchPageTest, NotchesGetTheirAddressesThroughTheNotchDialog)
{
    SelectorSwitchRecord selector;
    EXPECT_EQ(RunGeneral(selector,
                         [&](CPropertySheet&, HWND page) {
                             QueueNotch("D1");
                             Click(page, IDC_SELSW_EDIT);
                         }),
              IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_SELSW_NOTCH_ADDRESS_MISSING));
    EXPECT_EQ(Handles(selector), (std::vector<uint32_t>{0, 0})) << "a refused OK writes no notch";

    m_found.clear();
    std::string secondRow;
    bool editEnabled = false;
    EXPECT_EQ(RunGeneral(selector,
                         [&](CPropertySheet&, HWND page) {
                             editEnabled = Enabled(page, IDC_SELSW_EDIT);
                             QueueNotch("D1");
                             Click(page, IDC_SELSW_EDIT);
                             QueueNotch("D2");
                             Click(page, IDC_SELSW_EDIT);
                             secondRow = Cell(page, 1, 1);
                         }),
              IDOK);
    EXPECT_TRUE(editEnabled);
    EXPECT_EQ(m_found, (std::vector<std::string>{"D1", "D2"}));
    EXPECT_EQ(secondRow, "H258");
    EXPECT_EQ(Handles(selector), (std::vector<uint32_t>{kFirstHandle + 1, kFirstHandle + 2}));
}

// With notches A, B and an empty third, Insert on B gives A, new, B and is then disabled; deleting the
// only notch with an address leaves every notch empty with Delete and Insert disabled.
TEST_F(SelectorSwitchPageTest, InsertMovesTheNotchesDownAndDeleteMovesThemUp)
{
    SelectorSwitchRecord selector;
    selector.m_PositionMode = 3;
    SetNotches(selector, {Notch(11), Notch(12), Notch(0)});
    std::vector<std::string> addresses;
    bool insertEnabled = true;
    EXPECT_EQ(RunGeneral(selector,
                         [&](CPropertySheet&, HWND page) {
                             SelectRow(page, 1);
                             QueueNotch("NEW");
                             Click(page, IDC_SELSW_INSERT);
                             for (int row = 0; row < 3; ++row)
                                 addresses.push_back(Cell(page, row, 1));
                             insertEnabled = Enabled(page, IDC_SELSW_INSERT);
                         }),
              IDOK);
    EXPECT_EQ(addresses, (std::vector<std::string>{"H11", "H257", "H12"}));
    EXPECT_FALSE(insertEnabled);
    EXPECT_EQ(Handles(selector), (std::vector<uint32_t>{11, kFirstHandle + 1, 12}));

    SelectorSwitchRecord single;
    SetNotches(single, {Notch(11), Notch(0)});
    bool deleteEnabled = true;
    std::string first;
    EXPECT_EQ(RunGeneral(single,
                         [&](CPropertySheet&, HWND page) {
                             SelectRow(page, 0);
                             Click(page, IDC_SELSW_DELETE);
                             first = Cell(page, 0, 1);
                             deleteEnabled = Enabled(page, IDC_SELSW_DELETE);
                             insertEnabled = Enabled(page, IDC_SELSW_INSERT);
                         },
                         IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(first, UiTextOf(TXT_UI_LAMP_STATE));
    EXPECT_FALSE(deleteEnabled);
    EXPECT_FALSE(insertEnabled);
}

// In the Seva build and in an older one, deleting the first of three notches moves the other two up
// with their labels and colours and leaves the last row without an address and with an empty label;
// OK then refuses the empty notch with its message and the record keeps its three notches.
TEST_F(SelectorSwitchPageTest, EachBuildsDeleteMovesTheNotchesUpWithTheirLabels)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        SelectorSwitchRecord selector;
        selector.m_PositionMode = 3;
        StateTextRecord one = Notch(11, 5), two = Notch(12, 6), three = Notch(13, 7);
        one.m_Text = "one";
        two.m_Text = "two";
        three.m_Text = "three";
        SetNotches(selector, {one, two, three});
        std::vector<std::string> rows;
        bool insertEnabled = false;
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(RunGeneral(selector,
                             [&](CPropertySheet&, HWND page) {
                                 SelectRow(page, 0);
                                 Click(page, IDC_SELSW_DELETE);
                                 for (int row = 0; row < Rows(page); ++row)
                                     rows.push_back(Cell(page, row, 1) + "|" + Cell(page, row, 2) + "|" +
                                                    Cell(page, row, 3));
                                 insertEnabled = Enabled(page, IDC_SELSW_INSERT);
                             }),
                  IDCANCEL)
            << library;
        EXPECT_EQ(rows, (std::vector<std::string>{"H12|two|6", "H13|three|7", UiTextOf(TXT_UI_LAMP_STATE) + "||0"}))
            << library;
        EXPECT_TRUE(insertEnabled) << library;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << library;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_SELSW_NOTCH_ADDRESS_MISSING)) << library;
        EXPECT_EQ(Handles(selector), (std::vector<uint32_t>{11, 12, 13})) << library;
    }
}

// The Rask build, in a project of tag protocol kind 2 too, edits a notch through dialog 80 without the
// tag-name mode: an insertion shifts the rows below it down, a cancelled one changes no row.
TEST_F(SelectorSwitchPageTest, TheRaskBuildInsertsNotchesWithoutTagNames)
{
    UseSeriesLibrary("Rask\\RaskDlg.dll");
    m_tagKind = 2;
    SelectorSwitchRecord selector;
    selector.m_PositionMode = 3;
    SetNotches(selector, {Notch(11), Notch(12), Notch(0)});
    std::vector<std::string> cancelled;
    std::vector<std::string> inserted;
    EXPECT_EQ(RunGeneral(selector,
                         [&](CPropertySheet&, HWND page) {
                             SelectRow(page, 1);
                             m_driver.Queue(DialogDriver::FillAndPress({{IDC_NOTCHDLG_ADDRESS, "GONE"}}, IDCANCEL));
                             Click(page, IDC_SELSW_INSERT);
                             for (int row = 0; row < 3; ++row)
                                 cancelled.push_back(Cell(page, row, 1));
                             SelectRow(page, 1);
                             QueueNotch("NEW");
                             Click(page, IDC_SELSW_INSERT);
                             for (int row = 0; row < 3; ++row)
                                 inserted.push_back(Cell(page, row, 1));
                         }),
              IDOK);
    EXPECT_EQ(cancelled, (std::vector<std::string>{"H11", "H12", UiTextOf(TXT_UI_LAMP_STATE)}));
    EXPECT_EQ(inserted[0], "H11");
    EXPECT_EQ(inserted[2], "H12");
    EXPECT_EQ(Handles(selector)[2], 12u);
    EXPECT_EQ(m_devices.Count(WM_DM_TAG_ADDRESS_MODE), 0);
}

// Message mode gives every notch message number 1 and is kept in the record; back in text mode every
// label is empty and the button-face colour is stored as 0. A notch without a colour is refused.
TEST_F(SelectorSwitchPageTest, TheMessageModeResetsTheLabels)
{
    SelectorSwitchRecord selector;
    StateTextRecord first = Notch(1, 0xC8D0D4);
    first.m_Text = "Run";
    SetNotches(selector, {first, Notch(2, 5)});
    std::string numberShown, labelShown;
    EXPECT_EQ(RunGeneral(selector,
                         [&](CPropertySheet&, HWND page) {
                             Click(page, IDC_SELSW_MESSAGE_MODE);
                             numberShown = Cell(page, 0, 2);
                         }),
              IDOK);
    EXPECT_EQ(numberShown, "1");
    EXPECT_EQ(selector.m_TextSource, 1u);
    EXPECT_EQ(selector.m_Positions[0].m_MessageNumber, 1u);

    EXPECT_EQ(RunGeneral(selector,
                         [&](CPropertySheet&, HWND page) {
                             Click(page, IDC_SELSW_MESSAGE_MODE);
                             labelShown = Cell(page, 0, 2);
                         }),
              IDOK);
    EXPECT_EQ(labelShown, "");
    EXPECT_EQ(selector.m_TextSource, 0u);
    EXPECT_EQ(selector.m_Positions[0].m_Colour, 0u);
    EXPECT_EQ(selector.m_Positions[0].m_MessageNumber, 0u) << "text mode stores no message number";

    SelectorSwitchRecord uncoloured;
    SetNotches(uncoloured, {Notch(1), Notch(2, 0xFF000000)});
    EXPECT_EQ(RunGeneral(uncoloured, [](CPropertySheet&, HWND) {}), IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_SELSW_NOTCH_COLOUR_MISSING));
}

// In a tag-name project a notch whose text the device manager no longer registers is refused rather
// than saved with its stale handle; a record holding fewer notches than its type shows opens padded.
TEST_F(SelectorSwitchPageTest, AnUnresolvedTagIsRefusedAndShortRecordsArePadded)
{
    m_tagKind = 2;
    SelectorSwitchRecord selector;
    SetNotches(selector, {Notch(1), Notch(2)});
    m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_DM_GET_ADDRESS_TEXT && wParam != 0)
        {
            *reinterpret_cast<CString*>(lParam) = wParam == 1 ? "Tank" : "LOST";
            return 1;
        }
        return AnswerDevices(message, wParam, lParam);
    });
    EXPECT_EQ(RunGeneral(selector, [](CPropertySheet&, HWND) {}), IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_SELSW_NOTCH_ADDRESS_MISSING));
    EXPECT_EQ(Handles(selector), (std::vector<uint32_t>{1, 2}));

    // a damaged type counts as three notches and shows the first type
    m_tagKind = 1;
    SelectorSwitchRecord shortRecord;
    shortRecord.m_PositionMode = 9;
    SetNotches(shortRecord, {Notch(7)});
    int rows = 0;
    std::string padded, type;
    EXPECT_EQ(RunGeneral(shortRecord,
                         [&](CPropertySheet&, HWND page) {
                             rows = Rows(page);
                             padded = Cell(page, 2, 1);
                             type = SelectedText(page, IDC_SELSW_TYPE);
                         },
                         IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(padded, UiTextOf(TXT_UI_LAMP_STATE));
    EXPECT_EQ(type, UiTextOf(TXT_UI_SELSW_TYPE_0));
}

// The notch dialog on its own (code 80): an empty address is refused before the message number, the
// number must lie from 1 to 32000, and OK writes the request.
TEST_F(SelectorSwitchPageTest, TheNotchDialogChecksAddressAndMessageNumber)
{
    NotchRequestRecord request;
    request.m_MessageMode = 1;
    request.m_MessageNumber = 0;
    std::vector<std::string> messages;
    std::string shownNumber;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        shownNumber = DialogDriver::WindowText(::GetDlgItem(window, IDC_STATEDLG_MESSAGE));
        for (const char* number : {"0", "32001"})
        {
            DialogDriver::SetControlText(window, IDC_NOTCHDLG_ADDRESS, std::string(number) == "0" ? "" : "D5");
            DialogDriver::SetControlText(window, IDC_STATEDLG_MESSAGE, number);
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            messages.push_back(m_boxes.Last().text);
        }
        DialogDriver::SetControlText(window, IDC_STATEDLG_MESSAGE, "32000");
        ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(m_createDialog(DLG_SELECTOR_SWITCH_NOTCH, &request), IDOK);
    EXPECT_EQ(shownNumber, "0");
    EXPECT_EQ(messages, (std::vector<std::string>{MessageTextOf(TXT_MSG_ADDRESS_EMPTY), MessageTextOf(TXT_MSG_MESSAGE_NUMBER_RANGE)}));
    EXPECT_EQ(request.m_MessageNumber, 32000u);
    EXPECT_EQ(request.m_AddressHandle, kFirstHandle + 1);
    EXPECT_EQ(std::string(request.m_AddressText), "D5");
}

// A valid address the device manager does not register is refused like an invalid one: the dialog
// stays open and the request keeps its handle and text; so does a text-input answer that no launch
// of the dialog asked for.
TEST_F(SelectorSwitchPageTest, TheNotchDialogRefusesAnUnregisteredAddressAndForeignAnswers)
{
    NotchRequestRecord request;
    request.m_AddressHandle = 9;
    request.m_AddressText = "OLD";
    request.m_LabelText = "Label";
    std::string message;
    bool stillOpen = false;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        const char text[] = "foreign";
        COPYDATASTRUCT data = {1, sizeof text, const_cast<char*>(text)};
        ::SendMessageA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
        DialogDriver::SetControlText(window, IDC_NOTCHDLG_ADDRESS, "LOST");
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        message = m_boxes.Last().text;
        stillOpen = ::IsWindow(window) != FALSE;
        ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(m_createDialog(DLG_SELECTOR_SWITCH_NOTCH, &request), IDCANCEL);
    EXPECT_EQ(message, MessageTextOf(TXT_MSG_ADDRESS_INVALID));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(request.m_AddressHandle, 9u);
    EXPECT_EQ(std::string(request.m_AddressText), "OLD");
    EXPECT_EQ(std::string(request.m_LabelText), "Label");
}

TEST_F(SelectorSwitchPageTest, TheNotchDialogShowsTheTagNameInATagProject)
{
    for (uint32_t kind : {1u, 2u})
    {
        m_tagKind = kind;
        NotchRequestRecord request;
        request.m_AddressHandle = 4;
        request.m_AddressText = "Motor.Run";
        std::string shown;
        m_driver.Queue([&](CDialog& dialog) {
            shown = DialogDriver::WindowText(::GetDlgItem(dialog.GetSafeHwnd(), IDC_NOTCHDLG_ADDRESS));
            dialog.PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        EXPECT_EQ(m_createDialog(DLG_SELECTOR_SWITCH_NOTCH, &request), IDCANCEL);
        EXPECT_EQ(shown, kind == 2 ? "Motor.Run" : "H4") << kind;
    }
}

// Editing by column: the address cell opens the device browser (kind 4, flag 1) and registers the
// chosen text; the colour cell takes the colour chooser's colour.
TEST_F(SelectorSwitchPageTest, TheCellsAreEditedByTheirColumn)
{
    SelectorSwitchRecord selector;
    SetNotches(selector, {Notch(1), Notch(2)});
    std::string address;
    EXPECT_EQ(RunGeneral(selector,
                         [&](CPropertySheet&, HWND page) {
                             SelectRow(page, 1);
                             DoubleClickCell(page, 1, 1);
                             address = Cell(page, 1, 1);
                             DoubleClickCell(page, 1, 3);
                         }),
              IDOK);
    EXPECT_EQ(m_browsed, std::vector<std::string>{"4:1"});
    EXPECT_EQ(address, "H257");
    EXPECT_EQ(m_found, std::vector<std::string>{"D77"});
    EXPECT_EQ(Handles(selector), (std::vector<uint32_t>{1, kFirstHandle + 1}));
    EXPECT_EQ(selector.m_Positions[1].m_Colour, kChosenNotchColour);
    EXPECT_EQ(selector.m_Positions[0].m_Colour, 0u);
}

// A click on any cell of a row selects that row, the first click on the opened page too, and the
// double click on a cell afterwards edits by that cell's column; the row rule takes a click on a row
// below the first notch without an address back to that notch.
TEST_F(SelectorSwitchPageTest, AClickOnACellSelectsItsRow)
{
    m_listRowHeight = 20;
    SelectorSwitchRecord selector;
    selector.m_PositionMode = 4;
    SetNotches(selector, {Notch(1), Notch(0), Notch(0)});
    std::vector<std::string> selected;
    RunGeneral(selector,
               [&](CPropertySheet&, HWND page) {
                   for (const auto& [row, column] : std::vector<std::pair<int, int>>{{1, 2}, {0, 1}, {2, 3}, {1, 0}, {0, 3}})
                   {
                       ClickCell(page, row, column);
                       selected.push_back(std::to_string(row) + "," + std::to_string(column) + "->" +
                                          std::to_string(SelectedRow(page)));
                   }
                   DoubleClickCell(page, 1, 1);
               },
               IDCANCEL);
    EXPECT_EQ(selected, (std::vector<std::string>{"1,2->1", "0,1->0", "2,3->1", "1,0->1", "0,3->0"}));
    EXPECT_EQ(m_browsed, std::vector<std::string>{"4:1"}) << "the double click on row 1's address browses";
}

// The notch grid's rows take the workspace's row height of dialog lists, given once the grid exists.
TEST_F(SelectorSwitchPageTest, TheNotchRowsTakeTheWorkspacesRowHeight)
{
    m_listRowHeight = 27;
    SelectorSwitchRecord selector;
    SetNotches(selector, {Notch(1), Notch(2)});
    int height = 0;
    EXPECT_EQ(RunGeneral(selector, [&](CPropertySheet&, HWND page) {
                  height = DialogDriver::RowHeightOf(::GetDlgItem(page, IDC_SELSW_NOTCHES));
              }),
              IDOK);
    EXPECT_EQ(height, 27);
}
} // namespace SelectorSwitchPageTests
