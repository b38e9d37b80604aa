// The close, delete and duplicate screens dialogs (codes 3, 4, 7) and the station choice (99) through
// the library's dispatcher, on screen lists laid out as the project manager's screen list offers them;
// those, the small questions (8, 110, 135), the register monitor's list name (81), the address import
// (55) and the address change (56) also through an older series' installed library.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Contracts/DeviceManager/AddressChangeRequest.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/StationChoiceRecord.h"
#include "Contracts/ResourceLibrary/SevaAddressChangeIds.h"
#include "Contracts/ResourceLibrary/SevaDownloadDialogIds.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Controls/CListGridCtrl.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Monitor/MonitorListRecord.h"
#include "Records/Monitor/MonitorTextListRecord.h"
#include "Records/Screens/ScreenListRecord.h"
#include "ScreenDialogsFixture.h"
#include "UiText.h"

namespace
{
using ScreenChoiceDialogsTest = ScreenDialogsFixture;

// A row of the test project, copied field by field into a ScreenViewInfo by OfferedScreens. The
// key is what the tests compare afterwards, since numbers can repeat between kinds while the keys
// in the table below are distinct.
struct Screen
{
    uint32_t key;
    const char* title;
    // 0 is shown as "Base Screen" and 1 as "Popup Screen", the texts the hub's double answers.
    uint32_t kind;
    int32_t number;
    // Non-zero keeps the screen out of the close, delete and duplicate lists alike; screen 4 tests
    // this.
    int32_t provisional;
    // 0 keeps the screen out of the duplicate list only: screen 5 still appears when closing or
    // deleting.
    uint32_t listed;
};

// The screens of a project as the screen list offers them: base screens first, by number. Screen 4
// is a provisional copy, screen 5 new and never stored.
const Screen kProject[] = {
    {11, "Main", 0, 1, 0, 1}, {12, "setup", 0, 2, 0, 1}, {14, "Copy", 0, 4, 1, 1},
    {15, "New", 0, 5, 0, 0},  {13, "Trend", 0, 6, 0, 1}, {16, "Report", 0, 10, 0, 1}, {77, "Keypad", 1, 3, 0, 1}, {78, "Alarm", 1, 8, 0, 1},
};

// Builds a screen list record from the table and owns the entries it points to. The record holds
// bare addresses, so this object has to outlive the run of the dialog and the reading of the
// chosen keys. The addresses travel as DWORD values, which requires pointers that fit in 32 bits.
class OfferedScreens
{
public:
    explicit OfferedScreens(int32_t code)
    {
        // The request code decides which kinds the close and delete dialogs list at the start: 66
        // both kinds, 108 base screens, 109 popup screens.
        m_record.m_TypeCode = code;
        for (const Screen& screen : kProject)
        {
            auto entry = std::make_unique<ScreenViewInfo>();
            entry->m_ScreenKey = screen.key;
            entry->m_Title = screen.title;
            entry->m_ScreenKind = screen.kind;
            entry->m_ScreenNumber = screen.number;
            entry->m_Offered = 1;
            entry->m_Provisional = screen.provisional;
            entry->m_Listed = screen.listed;
            // The address is taken before the entry is moved into the vector, because the move
            // empties this pointer. The entry itself stays where it is on the heap, so the stored
            // address remains valid while the vector grows.
            m_record.m_Screens.Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(entry.get())));
            m_entries.push_back(std::move(entry));
        }
    }
    ScreenListRecord& Record() { return m_record; }
    // The keys of the chosen entries, in their order.
    std::vector<uint32_t> ChosenKeys() const
    {
        // The chosen array holds entry addresses in the same DWORD form as the offered one, so
        // each is widened back to a pointer and its key read from the entry still owned here.
        std::vector<uint32_t> keys;
        for (int i = 0; i < m_record.m_ChosenScreens.GetSize(); ++i)
            keys.push_back(reinterpret_cast<ScreenViewInfo*>(static_cast<uintptr_t>(m_record.m_ChosenScreens[i]))->m_ScreenKey);
        return keys;
    }

private:
    ScreenListRecord m_record;
    std::vector<std::unique_ptr<ScreenViewInfo>> m_entries;
};

// Reads the list as the user sees it, one string per row with the cells joined by a bar, such as
// "2|setup|Base Screen". The order of the strings is the order on screen, which lets the tests
// check sorting and filtering in one comparison.
std::vector<std::string> Rows(HWND list)
{
    std::vector<std::string> rows;
    const int count = ListView_GetItemCount(list);
    for (int row = 0; row < count; ++row)
    {
        std::string line;
        for (int column = 0; column < 3; ++column)
        {
            // Zeroed for each cell, so a cell that yields no text reads as empty instead of
            // repeating its neighbour. Texts beyond 63 characters would be cut.
            char text[64] = {};
            ListView_GetItemText(list, row, column, text, sizeof text);
            line += (column > 0 ? "|" : "") + std::string(text);
        }
        rows.push_back(line);
    }
    return rows;
}

// Adds the rows, counted from 0, to the selection without clearing what is already selected. The
// list control notifies its parent during the call, so the state of OK can be read straight
// afterwards.
void SelectRows(HWND list, std::initializer_list<int> rows)
{
    for (int row : rows)
        ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
}

// CB_SETCURSEL changes the combo without sending CBN_SELCHANGE, so the notification is sent by
// hand; without it the dialog would not learn of the new kind. Both messages are sent, not posted,
// so the list is already refilled when this returns.
void ChooseKind(HWND dialog, int combo, int item)
{
    ::SendDlgItemMessageA(dialog, combo, CB_SETCURSEL, item, 0);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, combo)));
}

// What differs between the close and the delete dialog, so that one test body can run over both.
struct ChoiceDialog
{
    int code;
    UINT templateId;
    int list;
    int kind;
    int selectAll;
    // The key under which the core's double keeps this dialog's column widths in m_storedWidths.
    const char* widthKey;
};
const ChoiceDialog kCloseAndDelete[] = {
    {DLG_CLOSE_SCREENS, IDD_SEVA_CLOSE_SCREENS, IDC_CLOSE_SCREENS_LIST, IDC_CLOSE_SCREENS_KIND, IDC_CLOSE_SCREENS_ALL,
     "CLOSE_SCREENS"},
    {DLG_DELETE_SCREENS, IDD_SEVA_DELETE_SCREENS, IDC_DELETE_SCREENS_LIST, IDC_DELETE_SCREENS_KIND,
     IDC_DELETE_SCREENS_ALL, "DELETE_SCREENS"},
};
} // namespace

// The request code preselects the kind; a provisional copy is never listed; a changed kind refills the
// list without the old selection and disables OK.
TEST_F(ScreenChoiceDialogsTest, CloseAndDeleteListTheOfferedScreensOfTheChosenKind)
{
    const struct
    {
        int32_t code;
        // The expected index in the kind combo, which is one above the screen kind: 0 both kinds,
        // 1 base screens, 2 popup screens.
        int item;
        std::vector<std::string> rows;
    } cases[] = {
        {66, 0, {"1|Main|Base Screen", "2|setup|Base Screen", "5|New|Base Screen", "6|Trend|Base Screen",
                 "10|Report|Base Screen", "3|Keypad|Popup Screen", "8|Alarm|Popup Screen"}},
        {108, 1, {"1|Main|Base Screen", "2|setup|Base Screen", "5|New|Base Screen", "6|Trend|Base Screen",
                  "10|Report|Base Screen"}},
        {109, 2, {"3|Keypad|Popup Screen", "8|Alarm|Popup Screen"}},
    };
    for (const ChoiceDialog& d : kCloseAndDelete)
        for (const auto& c : cases)
        {
            OfferedScreens offered(c.code);
            int item = -1;
            // Each flag starts as the opposite of what is expected, so an action that never runs
            // fails the checks below instead of passing unnoticed.
            bool okAtStart = true, okSelected = false, okAfterKind = true;
            std::vector<std::string> rows, rowsAfterKind;
            // The action is queued before Run, which does not return until the dialog is closed.
            // It only records what it sees in the captured locals; the comparisons follow once the
            // dialog is gone.
            m_driver.Queue([&](CDialog& dialog) {
                HWND window = dialog.GetSafeHwnd();
                HWND list = ::GetDlgItem(window, d.list);
                item = static_cast<int>(::SendDlgItemMessageA(window, d.kind, CB_GETCURSEL, 0, 0));
                rows = Rows(list);
                okAtStart = IsEnabled(window, IDOK);
                SelectRows(list, {0});
                okSelected = IsEnabled(window, IDOK);
                // Picks a kind that differs from the current one: from popup screens to base
                // screens, which leaves five rows, otherwise to popup screens, which leaves two.
                ChooseKind(window, d.kind, c.item == 2 ? 1 : 2);
                rowsAfterKind = Rows(list);
                // True if either OK is still enabled or a row is still selected, so the one check
                // below covers both effects of the refill.
                okAfterKind = IsEnabled(window, IDOK) || ListView_GetSelectedCount(list) != 0;
                Click(window, IDCANCEL);
            });
            EXPECT_EQ(Run(d.code, &offered.Record()), IDCANCEL);
            EXPECT_EQ(m_driver.Opened().back(), d.templateId);
            EXPECT_EQ(item, c.item) << "code " << d.code << " request " << c.code;
            EXPECT_EQ(rows, c.rows) << "code " << d.code << " request " << c.code;
            EXPECT_FALSE(okAtStart);
            EXPECT_TRUE(okSelected);
            EXPECT_FALSE(okAfterKind);
            EXPECT_EQ(rowsAfterKind.size(), c.item == 2 ? 5u : 2u);
            EXPECT_TRUE(offered.ChosenKeys().empty());
        }
    EXPECT_EQ(m_widthSaves, 0) << "Cancel keeps the stored widths";
}

// The lists of the close, delete and duplicate dialogs show their cells' tips: each grid has its tip
// control.
TEST_F(ScreenChoiceDialogsTest, TheScreenListsHaveTheirTips)
{
    const struct
    {
        int code;
        int list;
    } dialogs[] = {{DLG_CLOSE_SCREENS, IDC_CLOSE_SCREENS_LIST},
                   {DLG_DELETE_SCREENS, IDC_DELETE_SCREENS_LIST},
                   {DLG_DUPLICATE_SCREENS, IDC_DUPLICATE_LIST}};
    for (const auto& d : dialogs)
    {
        OfferedScreens offered(66);
        offered.Record().m_DialogParams = {7, 9, 2, 0};
        HWND tips = nullptr;
        m_driver.Queue([&](CDialog& dialog) {
            // FromHandlePermanent returns null for a window without an attached object, and the
            // tip handle then stays null and fails the check. The cast itself is unchecked and
            // relies on these lists being CListGridCtrl objects.
            auto* grid = static_cast<CListGridCtrl*>(CWnd::FromHandlePermanent(::GetDlgItem(dialog.GetSafeHwnd(), d.list)));
            tips = grid != nullptr ? grid->ToolTip().GetSafeHwnd() : nullptr;
            Click(dialog.GetSafeHwnd(), IDCANCEL);
        });
        EXPECT_EQ(Run(d.code, &offered.Record()), IDCANCEL);
        EXPECT_NE(tips, nullptr) << "dialog " << d.code;
    }
}

// OK appends the selected rows' entries in list order and saves the widths under the dialog's own key;
// stored widths below 10 come back as 60.
TEST_F(ScreenChoiceDialogsTest, OkChoosesTheSelectedScreensAndKeepsTheWidthsPerDialog)
{
    for (const ChoiceDialog& d : kCloseAndDelete)
    {
        // Widths left by the previous dialog would upset the count of keys at the end of the loop.
        m_storedWidths.clear();
        // Two widths for three columns: 9 is below 10 and becomes 60, 120 is kept, and the missing
        // third also becomes 60.
        m_storedWidths[d.widthKey] = {9, 120};
        OfferedScreens offered(66);
        std::vector<int> shownWidths;
        m_driver.Queue([&](CDialog& dialog) {
            HWND list = ::GetDlgItem(dialog.GetSafeHwnd(), d.list);
            for (int column = 0; column < 3; ++column)
                shownWidths.push_back(ListView_GetColumnWidth(list, column));
            // With both kinds listed the rows are screens 1, 2, 5, 6, 10, 3 and 8, so rows 1 and 5
            // are setup (key 12) and Keypad (key 77).
            SelectRows(list, {1, 5});
            // Changed while the dialog is open, to show that OK saves the widths as they stand
            // then, 60, 140, 60, and not the ones loaded at the start.
            ListView_SetColumnWidth(list, 1, 140);
            Click(dialog.GetSafeHwnd(), IDOK);
        });
        EXPECT_EQ(Run(d.code, &offered.Record()), IDOK);
        EXPECT_EQ(shownWidths, (std::vector<int>{60, 120, 60})) << d.widthKey;
        EXPECT_EQ(offered.ChosenKeys(), (std::vector<uint32_t>{12, 77})) << d.widthKey;
        EXPECT_EQ(m_storedWidths[d.widthKey], (std::vector<int>{60, 140, 60})) << d.widthKey;
        EXPECT_EQ(m_storedWidths.size(), 1u) << "only the dialog's own key is written";
    }
}

// A header click sorts: names without regard to case, numbers as numbers.
TEST_F(ScreenChoiceDialogsTest, HeaderClicksSortByNameIgnoringCaseAndByNumber)
{
    OfferedScreens offered(108);
    std::vector<std::string> byName, byNumber;
    m_driver.Queue([&](CDialog& dialog) {
        HWND list = ::GetDlgItem(dialog.GetSafeHwnd(), IDC_CLOSE_SCREENS_LIST);
        // Imitates the notification a header control sends to its parent, here the list itself,
        // when a heading is clicked. The item is the index of the column to sort by.
        NMHEADERA click = {};
        click.hdr.hwndFrom = ListView_GetHeader(list);
        click.hdr.code = HDN_ITEMCLICKA;
        click.iItem = 1;
        ::SendMessageA(list, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
        byName = Rows(list);
        // The number column comes second on purpose: the list starts in number order, so only
        // after the sort by name does this click have something to change.
        click.iItem = 0;
        ::SendMessageA(list, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
        byNumber = Rows(list);
        Click(dialog.GetSafeHwnd(), IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_CLOSE_SCREENS, &offered.Record()), IDCANCEL);
    // A comparison that respects case would put "setup" last, after "Trend", because capitals come
    // before small letters.
    EXPECT_EQ(byName, (std::vector<std::string>{"1|Main|Base Screen", "5|New|Base Screen", "10|Report|Base Screen",
                                                "2|setup|Base Screen", "6|Trend|Base Screen"}));
    // Compared as text, 10 would come directly after 1; as a number it comes last.
    EXPECT_EQ(byNumber, (std::vector<std::string>{"1|Main|Base Screen", "2|setup|Base Screen", "5|New|Base Screen",
                                                  "6|Trend|Base Screen", "10|Report|Base Screen"}));
}

// Both clicks are posted and handled in that order after the action returns, so OK finds the rows
// already selected. The request lists popup screens only, so the base screens must be missing from
// the result.
TEST_F(ScreenChoiceDialogsTest, SelectAllChoosesEveryListedScreen)
{
    OfferedScreens offered(109);
    m_driver.Queue([](CDialog& dialog) {
        Click(dialog.GetSafeHwnd(), IDC_CLOSE_SCREENS_ALL);
        Click(dialog.GetSafeHwnd(), IDOK);
    });
    EXPECT_EQ(Run(DLG_CLOSE_SCREENS, &offered.Record()), IDOK);
    EXPECT_EQ(offered.ChosenKeys(), (std::vector<uint32_t>{77, 78}));
}

// The duplicate dialog offers only listed screens that are not provisional, starts with 1 in both
// edits whatever the request holds, and selects the request's current screen.
TEST_F(ScreenChoiceDialogsTest, DuplicateOffersStoredScreensAndStartsWithOneCopy)
{
    OfferedScreens offered(66);
    // The third value is the current screen's number. The first two are where OK writes the first
    // number and the count; 7 and 9 differ from 1, so a dialog that filled its edits from the
    // record would be noticed.
    offered.Record().m_DialogParams = {7, 9, 2, 0};
    std::vector<std::string> rows, popupRows;
    std::string first, copies;
    int selected = -1;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        HWND list = ::GetDlgItem(window, IDC_DUPLICATE_LIST);
        rows = Rows(list);
        first = Text(window, IDC_DUPLICATE_FIRST);
        copies = Text(window, IDC_DUPLICATE_COUNT);
        selected = ListView_GetNextItem(list, -1, LVNI_SELECTED);
        // This combo has no entry for both kinds, so item 1 is the popup screens here, whereas in
        // the close and delete dialogs it is the base screens.
        ChooseKind(window, IDC_DUPLICATE_KIND, 1);
        popupRows = Rows(list);
        Click(window, IDCANCEL);
    });
    EXPECT_EQ(Run(DLG_DUPLICATE_SCREENS, &offered.Record()), IDCANCEL);
    EXPECT_EQ(m_driver.Opened().back(), static_cast<UINT>(IDD_SEVA_DUPLICATE_SCREENS));
    EXPECT_EQ(rows, (std::vector<std::string>{"1|Main|Base Screen", "2|setup|Base Screen", "6|Trend|Base Screen",
                                              "10|Report|Base Screen"}));
    EXPECT_EQ(popupRows, (std::vector<std::string>{"3|Keypad|Popup Screen", "8|Alarm|Popup Screen"}));
    EXPECT_EQ(first, "1");
    EXPECT_EQ(copies, "1");
    EXPECT_EQ(selected, 1) << "screen 2 is the current one";
    EXPECT_EQ(offered.Record().m_DialogParams[0], 7) << "Cancel keeps the request";
    EXPECT_TRUE(offered.ChosenKeys().empty());
    EXPECT_EQ(m_widthSaves, 0);
}

// The new numbers must lie in 1 to H: each refusal names its message, leaves the dialog open and
// writes nothing. A negative first number or count is refused like 0.
TEST_F(ScreenChoiceDialogsTest, DuplicateRefusesNumbersOutsideTheHighestScreenNumber)
{
    // The expected texts come from the installed string resources, so the test does not depend on
    // their wording. They are fetched before the table because its rows hold pointers to these
    // strings.
    CString firstZero, countZero, range;
    FetchMessageText(TXT_MSG_DUPLICATE_FIRST_ZERO, firstZero);
    FetchMessageText(TXT_MSG_DUPLICATE_COUNT_ZERO, countZero);
    FetchMessageText(TXT_MSG_DUPLICATE_NUMBER_RANGE, range);
    // Apart from the last row, the range rule is that the first number plus screens times copies,
    // less 1, must not exceed the highest number: 10 + 3 * 2 - 1 = 15 passes at 15 and is refused
    // at 14.
    const struct
    {
        int32_t highest;
        const char* first;
        const char* copies;
        std::initializer_list<int> rows;
        const CString* message; // null: accepted
        // The edit expected to hold the focus after a refusal; not checked for accepted rows.
        int focus;
    } cases[] = {
        {15, "10", "2", {0, 1, 2}, nullptr, 0},               // three screens twice: 10 to 15
        {14, "10", "2", {0, 1, 2}, &range, IDC_DUPLICATE_FIRST},
        {13, "10", "2", {0, 1}, nullptr, 0},                  // two screens twice: 10 to 13
        {12, "10", "2", {0, 1}, &range, IDC_DUPLICATE_FIRST},
        {20, "0", "1", {0}, &firstZero, IDC_DUPLICATE_FIRST},
        {20, "-3", "1", {0}, &firstZero, IDC_DUPLICATE_FIRST},
        {20, "1", "0", {0}, &countZero, IDC_DUPLICATE_COUNT},
        {20, "1", "-2", {0}, &countZero, IDC_DUPLICATE_COUNT},
        {20, "21", "1", {0}, &range, IDC_DUPLICATE_FIRST},
        {20, "1", "20", {0}, &range, IDC_DUPLICATE_COUNT}, // a count of H is refused even from 1
    };
    for (const auto& c : cases)
    {
        // Index 0 is the limit for base screens, the only kind these cases select.
        m_highestNumber[0] = c.highest;
        // The record's parameters are deliberately not set here, so the 0 checked after a refusal
        // shows that the count was not written.
        OfferedScreens offered(108);
        const size_t boxesBefore = m_boxes.Count();
        int focused = 0;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            HWND list = ::GetDlgItem(window, IDC_DUPLICATE_LIST);
            // Index -1 addresses every row. This clears any selection the dialog made at the
            // start, which would otherwise add screens to the calculation.
            ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
            SelectRows(list, c.rows);
            ::SetDlgItemTextA(window, IDC_DUPLICATE_FIRST, c.first);
            ::SetDlgItemTextA(window, IDC_DUPLICATE_COUNT, c.copies);
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            // The OK command above is sent, not posted, so a refusal has already been shown and
            // answered when the focus is read.
            focused = ::GetDlgCtrlID(::GetFocus());
            // A refused dialog is still open and would keep Run from returning; an accepted one is
            // already closing.
            if (c.message != nullptr)
                Click(window, IDCANCEL);
        });
        const int result = Run(DLG_DUPLICATE_SCREENS, &offered.Record());
        const std::string label = std::string("first ") + c.first + ", copies " + c.copies + ", H " + std::to_string(c.highest);
        if (c.message == nullptr)
        {
            EXPECT_EQ(result, IDOK) << label;
            EXPECT_EQ(offered.Record().m_DialogParams[0], std::atoi(c.first)) << label;
            EXPECT_EQ(offered.Record().m_DialogParams[1], std::atoi(c.copies)) << label;
            // The third row is Trend with key 13, because screens 4 and 5 are not offered for
            // duplication. Accepted cases select either the first three rows or the first two, so
            // the number of rows is enough to choose the expected keys.
            const std::vector<uint32_t> expected = c.rows.size() == 3 ? std::vector<uint32_t>{11, 12, 13}
                                                                      : std::vector<uint32_t>{11, 12};
            EXPECT_EQ(offered.ChosenKeys(), expected) << label;
            EXPECT_EQ(m_boxes.Count(), boxesBefore) << label;
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << label;
        // Asserted, not just expected, because the text of the last box is meaningful only if this
        // case raised one.
        ASSERT_EQ(m_boxes.Count(), boxesBefore + 1) << label;
        EXPECT_EQ(m_boxes.Last().text, static_cast<LPCSTR>(*c.message)) << label;
        EXPECT_EQ(focused, c.focus) << label;
        EXPECT_TRUE(offered.ChosenKeys().empty()) << label;
        EXPECT_EQ(offered.Record().m_DialogParams[1], 0) << label;
    }
}

// Without a change the first radio answers STATION_CHOICE_EXCLUDE, the second gives
// STATION_CHOICE_PAUSE and the third 2. Cancel leaves -1 even though the third radio is set.
TEST_F(ScreenChoiceDialogsTest, TheStationChoiceShowsTheStationAndAnswersTheChosenRadio)
{
    CString format;
    FetchMessageText(TXT_MSG_STATION_NOT_ANSWERING, format);
    const struct
    {
        int radio; // 0: leave the default
        int press;
        int32_t expected;
    } cases[] = {{0, IDOK, STATION_CHOICE_EXCLUDE},
                 {IDC_STATION_CHOICE_SECOND, IDOK, STATION_CHOICE_PAUSE},
                 {IDC_STATION_CHOICE_THIRD, IDOK, 2},
                 {IDC_STATION_CHOICE_THIRD, IDCANCEL, -1}};
    for (const auto& c : cases)
    {
        StationChoiceRecord station;
        // Cut to 8 bits, 300 would become 44, and the message and caption checks below would both
        // fail.
        station.m_Station = 300; // beyond 8 bits
        std::string message, caption;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            message = Text(window, IDC_STATION_MESSAGE);
            caption = Text(window, IDC_STATION_CHOICE_FIRST);
            if (c.radio != 0)
                ::CheckRadioButton(window, IDC_STATION_CHOICE_FIRST, IDC_STATION_CHOICE_THIRD, c.radio);
            Click(window, c.press);
        });
        EXPECT_EQ(Run(DLG_STATION_CHOICE, &station), c.press);
        EXPECT_EQ(station.m_Choice, c.expected) << "radio " << c.radio;
        CString expected;
        // The message is compared whole against the resource's own format filled with 300; the
        // caption is only searched for the number.
        expected.Format(format, 300);
        EXPECT_EQ(message, static_cast<LPCSTR>(expected));
        EXPECT_NE(caption.find("300"), std::string::npos) << caption;
    }
}

// The small dialogs of the older builds run through "Lobi\\LobiDlg.dll" on "Lobi\\LexiroEn.dll": each
// opens on its template, shows what its record asks and answers with the button pressed, the record
// taking the answer where the dialog writes one.
TEST_F(ScreenChoiceDialogsTest, TheSmallDialogsRunThroughAnOlderLibraryOnItsTemplates)
{
    m_series = "Lobi\\LobiDlg.dll";
    // The table below keeps plain pointers to these records and some are read again after the
    // loop, so they are declared outside both.
    OfferedScreens deleted(66);
    OfferedScreens duplicated(66);
    duplicated.Record().m_DialogParams = {7, 9, 2, 0};
    StationChoiceRecord station;
    station.m_Station = 12;
    CString exclamation = "The file is read-only.";
    CString conversion = "Convert the project?";
    MonitorItemRecord question;
    question.m_Texts[CONFIRM_TEXT_MESSAGE] = "Replace the devices?";
    MonitorTextListRecord listName;
    listName.m_Name = "Pumps";
    listName.m_Texts.Add("D1");
    MonitorListRecord imported;
    AddressChangeRequest change;
    const struct
    {
        const char* name;
        int code;
        // The type is lost here, so each row must pair its code with the kind of record that
        // dialog expects; the compiler cannot catch a mismatch.
        void* record;
        UINT templateId;
        // 0 means no text is read. The string then stays empty, and searching it for the row's
        // empty text succeeds at position 0.
        int shownControl;
        std::string shown; // a part of the control's text
        // A null entry makes an empty function, which the loop skips before pressing the button.
        std::function<void(HWND)> act;
        int press;
        // In each row this equals the pressed button; the conversion's 1 is the value of IDOK.
        int result;
    } cases[] = {
        {"station", DLG_STATION_CHOICE, &station, IDD_SEVA_STATION_CHOICE, IDC_STATION_CHOICE_FIRST, "12",
         [](HWND window) { ::CheckRadioButton(window, IDC_STATION_CHOICE_FIRST, IDC_STATION_CHOICE_THIRD,
                                              IDC_STATION_CHOICE_SECOND); },
         IDOK, IDOK},
        {"exclamation", DLG_EXCLAMATION_MESSAGE, &exclamation, IDD_SEVA_EXCLAMATION_MESSAGE, IDC_EXCLAMATION_TEXT,
         "read-only", nullptr, IDC_CONFIRM_NO, IDC_CONFIRM_NO},
        {"conversion", DLG_CONVERT_PROJECT_CONFIRM, &conversion, IDD_SEVA_CONVERT_PROJECT_CONFIRM, IDC_CONVERT_QUESTION,
         "Convert", nullptr, IDOK, 1},
        {"confirmation", DLG_CONFIRMATION2, &question, IDD_SEVA_CONFIRMATION2, IDC_CONFIRM_MESSAGE, "Replace",
         nullptr, IDC_CONFIRM_YES_TO_ALL, IDC_CONFIRM_YES_TO_ALL},
        {"delete", DLG_DELETE_SCREENS, &deleted.Record(), IDD_SEVA_DELETE_SCREENS, 0, "",
         [](HWND window) { SelectRows(::GetDlgItem(window, IDC_DELETE_SCREENS_LIST), {1}); }, IDOK, IDOK},
        {"duplicate", DLG_DUPLICATE_SCREENS, &duplicated.Record(), IDD_SEVA_DUPLICATE_SCREENS, IDC_DUPLICATE_COUNT,
         "1", nullptr, IDCANCEL, IDCANCEL},
        {"list name", DLG_REG_MONITOR_FILES, &listName, IDD_SEVA_USER_PROTOCOL_NAME, IDC_UPN_NAME, "Pumps", nullptr,
         IDCANCEL, IDCANCEL},
        {"address import", DLG_MONITOR_DEVICE_LIST, &imported, IDD_SEVA_ADDRESS_IMPORT, 0, "", nullptr, IDCANCEL,
         IDCANCEL},
        {"address change", DLG_ADDRESS_CHANGE, &change, IDD_SEVA_ADDRESS_CHANGE, IDC_ACH_COUNT, "1", nullptr,
         IDCANCEL, IDCANCEL},
    };
    for (const auto& c : cases)
    {
        std::string shown;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            if (c.shownControl != 0)
                shown = Text(window, c.shownControl);
            if (c.act)
                c.act(window);
            Click(window, c.press);
        });
        EXPECT_EQ(Run(c.code, c.record), c.result) << c.name;
        ASSERT_FALSE(m_driver.Opened().empty()) << c.name;
        EXPECT_EQ(m_driver.Opened().back(), c.templateId) << c.name;
        EXPECT_NE(shown.find(c.shown), std::string::npos) << c.name << ": " << shown;
    }
    EXPECT_EQ(station.m_Choice, STATION_CHOICE_PAUSE);
    // Row 1 of the list for both kinds, counted from 0.
    EXPECT_EQ(deleted.ChosenKeys(), (std::vector<uint32_t>{12})) << "the second listed screen, setup";
    EXPECT_TRUE(duplicated.ChosenKeys().empty());
    EXPECT_EQ(duplicated.Record().m_DialogParams[0], 7) << "Cancel keeps the request";
    EXPECT_EQ(std::string(listName.m_Name), "Pumps") << "Cancel keeps the list's name";
    EXPECT_EQ(imported.m_Items.GetSize(), 0) << "Cancel adds no address";
    m_series = nullptr;
}
