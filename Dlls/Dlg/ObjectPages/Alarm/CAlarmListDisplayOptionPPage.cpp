/*
 * Lets the user set, for an alarm list display, which screen belongs to each alarm, where a popup
 * screen appears, and which two user groups apply. The record's screen numbers are copied into
 * m_table when the dialog opens; the grid is rebuilt from that table at every activation, and
 * leaving the page reads the grid back into it. With alarm source 1 the numbers are the display's
 * own and can be edited; with other sources they come from the project's settings and are only
 * shown. Mode and group choices reach the record at once, while the numbers and the popup position
 * wait for OnOK.
 */
#include "ObjectPages/Alarm/CAlarmListDisplayOptionPPage.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "ObjectPages/Alarm/AlarmListPageSteps.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Values/TextEntryRecord.h"
#include "SlotTable.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNAMIC(CAlarmListDisplayOptionPPage, CPartPropertyPage)

using Steps = GeneralPageSteps;

namespace
{
// The index is the stored screen mode (0 none, 1 base, 2 popup), because the combo box selection
// is saved as the mode. Changing the order would change the meaning of existing records.
constexpr int kModeTexts[3] = {TXT_UI_ALOG_SCREEN_MODE_NONE, TXT_UI_KIND_BASE_SCREEN,
                               TXT_UI_KIND_POPUP_SCREEN};
// Column order of the grid: alarm label, screen number, screen name. The editing code addresses
// columns 1 and 2 by number, so the order here must match.
constexpr int kHeadings[3] = {TXT_UI_ALARM_LIST_COLUMN_ALARM, TXT_UI_ALARM_LIST_COLUMN_SCREEN,
                              TXT_UI_SCREEN_COLUMN_NAME};
constexpr int kPopupMode = 2;
// The screen list's creation modes for a screen a page refers to: a base or a popup screen of a number.
constexpr WPARAM kCreateReferencedBase = 5;
constexpr WPARAM kCreateReferencedPopup = 4;
// The only answer of the entry dialog that lets a typed value through; after any other answer the
// cells stay as they were.
constexpr LRESULT kValueTaken = 1;
// 1440 twips an inch at 96 pixels an inch. Widths are stored in twips but the grid takes pixels,
// so a stored 1500 becomes 100 pixels.
constexpr int kTwipsPerPixel = 15;
constexpr uint32_t kSettingsChannels = 128;

CString Decimal(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

int MostWords()
{
    return DialogLibraryState::Series().alarmListWordLimit;
}

// The screens of the alarms, one entry an alarm; the rows use the first 16 a word.
int TableSize()
{
    return DialogLibraryState::Series().alarmScreenTableEntries;
}
} // namespace

// The table gets its size once, from the series, and starts with zeros, which stand for no screen.
// A null record is accepted: the page then stays without content, and the handlers test Record()
// before they use it.
CAlarmListDisplayOptionPPage::CAlarmListDisplayOptionPPage(AlarmListDisplayRecord* record)
    : CPartPropertyPage(IDD_SEVA_ALARM_LIST_OPTIONS, record), m_table(static_cast<size_t>(TableSize()), 0)
{
    if (record == nullptr)
        return;
    m_libraryScreen = SecurityGroupLists::IsLibraryScreen(record->m_OwnerKey);
    m_firstGroup = static_cast<int32_t>(record->m_FirstUserGroup);
    m_secondGroup = static_cast<int32_t>(record->m_SecondUserGroup);
}

// Dereferences the record without a test, so callers must have ruled out a null record first.
AlarmListDisplayRecord& CAlarmListDisplayOptionPPage::Alarms() const
{
    return *static_cast<AlarmListDisplayRecord*>(Record());
}

SecurityGroupLists CAlarmListDisplayOptionPPage::Groups() const
{
    return SecurityGroupLists(Alarms().m_OwnerKey, m_libraryScreen, SecurityGroupLists::kAlarmPages);
}

// Words count from 1 and bits from 0, so the eighteenth alarm (index 17) is labelled 2-1.
CString CAlarmListDisplayOptionPPage::RowLabel(int word, int bit)
{
    CString label;
    label.Format("%d-%d", word, bit);
    return label;
}

// Counts up from first and then repeats the highest number, so the result has exactly count
// entries. First 1022, count 4 and highest 1024 give 1022, 1023, 1024, 1024; a first number
// already above highest is repeated unchanged.
std::vector<int> CAlarmListDisplayOptionPPage::ConsecutiveNumbers(int first, int count, int highest)
{
    std::vector<int> numbers;
    int number = first;
    for (int i = 0; i < count; ++i)
    {
        numbers.push_back(number);
        if (number < highest)
            ++number;
    }
    return numbers;
}

// The own list keeps its mode; with the alarm-log settings their word count and mode hold. Without
// alarms set up (no settings to read, or settings of no alarm word) there are no words, and the mode
// the part was given stays: setting it to none lost the user's choice at the next opening, with
// nothing to say so.
int CAlarmListDisplayOptionPPage::WorkingMode()
{
    AlarmListDisplayRecord& alarms = Alarms();
    // The display's own list returns here, before the settings are requested, so its word count is
    // left alone.
    if (alarms.m_AlarmSource == 1)
        return static_cast<int>(alarms.m_ScreenMode);
    CellTableSetting settings(kSettingsChannels, kAlarmsPerWord);
    const bool read =
        SendToProjectManager(WM_PM_GET_DEVICE_RECORD, 0, reinterpret_cast<LPARAM>(&settings)) == 1;
    // The count is capped at the series' word limit before it is narrowed to eight bits. This
    // writes to the record itself, so FillGrid and MoveGridCell, which read the count there, must
    // run after this method.
    alarms.m_AlarmWordCount =
        read ? static_cast<uint8_t>(std::min<uint32_t>(settings.m_ChannelCount, static_cast<uint32_t>(MostWords())))
             : 0;
    if (alarms.m_AlarmWordCount != 0)
        alarms.m_ScreenMode = settings.m_AlarmCode; // the settings' screen mode, 0 to 2
    return static_cast<int>(alarms.m_ScreenMode);
}

// Rebuilds the combo box and sets m_mode, on which the screen lookups depend. CB_SETCURSEL sends
// no CBN_SELCHANGE, so calling this from OnCommand does not loop.
void CAlarmListDisplayOptionPPage::FillModes(int mode)
{
    ::SendDlgItemMessageA(m_hWnd, IDC_ALOPT_SCREEN_MODE, CB_RESETCONTENT, 0, 0);
    for (int text : kModeTexts)
        ::SendDlgItemMessageA(m_hWnd, IDC_ALOPT_SCREEN_MODE, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
    // A value outside 0 to 2, such as the -1 of a combo box without a selection, is treated as
    // mode none.
    m_mode = mode >= 0 && mode <= kPopupMode ? mode : 0;
    ::SendDlgItemMessageA(m_hWnd, IDC_ALOPT_SCREEN_MODE, CB_SETCURSEL, static_cast<WPARAM>(m_mode), 0);
    // Only a popup screen has a position, so the coordinate controls are disabled for the other
    // two modes.
    Steps::Enable(
        *this,
        {IDC_ALOPT_X, IDC_ALOPT_Y, IDC_ALOPT_X_SPIN, IDC_ALOPT_Y_SPIN, IDC_ALOPT_X_LABEL, IDC_ALOPT_Y_LABEL},
        m_mode == kPopupMode);
}

BOOL CAlarmListDisplayOptionPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    AlarmListDisplayRecord& alarms = Alarms();
    // Called before the grid and the number limit are set up, since both FillModes and the later
    // requests work with the mode it returns.
    const int mode = WorkingMode();
    // a screen list shorter than the alarms leaves the rest at 0
    for (int k = 0; k < TableSize() && k < alarms.m_Values.GetSize(); ++k)
        m_table[static_cast<size_t>(k)] = static_cast<uint16_t>(alarms.m_Values.GetAt(k));
    FillModes(mode);
    // These sizes hold if the project database writes none.
    int32_t limits[2] = {320, 240};
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, 1, reinterpret_cast<LPARAM>(limits));
    // Positions count from 0, so a width of 320 gives a range of 0 to 319. CheckPosition later
    // reads the range back from the spin control, which makes this the one place where it is set.
    Steps::SetSpinRange(*this, IDC_ALOPT_X_SPIN, 0, limits[0] - 1);
    Steps::SetSpinRange(*this, IDC_ALOPT_Y_SPIN, 0, limits[1] - 1);
    Steps::SetNumber(*this, IDC_ALOPT_X, static_cast<int>(alarms.m_PopupX));
    Steps::SetNumber(*this, IDC_ALOPT_Y, static_cast<int>(alarms.m_PopupY));
    ::SendDlgItemMessageA(m_hWnd, IDC_ALOPT_X, EM_LIMITTEXT, 3, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_ALOPT_Y, EM_LIMITTEXT, 3, 0);
    Steps::Check(*this, alarms.m_ScreenNoEntryMode == 1 ? IDC_ALOPT_ONE_ROW : IDC_ALOPT_CONSECUTIVE, true);
    CreateGrid();
    // The default stays in force if the request writes nothing. FillModes must have run by now,
    // because m_mode decides whether the limit for popup or for base screens is requested.
    int32_t highest = kDefaultHighestScreen;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, m_mode == kPopupMode ? 1 : 0,
               reinterpret_cast<LPARAM>(&highest));
    m_highestScreen = highest;
    // Both combo boxes must be attached to their members before FillGroups, which fills the lists
    // through those members.
    m_firstList.SubclassWindow(::GetDlgItem(m_hWnd, IDC_ALOPT_FIRST_GROUP));
    m_secondList.SubclassWindow(::GetDlgItem(m_hWnd, IDC_ALOPT_SECOND_GROUP));
    FillGroups();
    Steps::Enable(*this,
                  {IDC_ALOPT_GROUPS_FRAME, IDC_ALOPT_FIRST_GROUP_LABEL, IDC_ALOPT_FIRST_GROUP,
                   IDC_ALOPT_FIRST_GROUP_EDIT, IDC_ALOPT_SECOND_GROUP_LABEL, IDC_ALOPT_SECOND_GROUP,
                   IDC_ALOPT_SECOND_GROUP_EDIT},
                  SecurityGroupLists::AreAvailable());
    return TRUE;
}

// Puts the grid where the dialog template has a placeholder. The placeholder's rectangle is
// converted from screen to client coordinates, and the window is destroyed so that the grid can
// take over its control id, by which OnNotify recognises it.
void CAlarmListDisplayOptionPPage::CreateGrid()
{
    HWND placeholder = ::GetDlgItem(m_hWnd, IDC_ALOPT_GRID);
    // Used when the template has no placeholder.
    RECT place = {0, 0, 200, 100};
    if (placeholder != nullptr)
    {
        ::GetWindowRect(placeholder, &place);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&place), 2);
        ::DestroyWindow(placeholder);
    }
    m_grid.SetCols(3);
    // Row 0 holds the headings, so alarm k stands in row k + 1 throughout the page.
    m_grid.SetFixedRows(1);
    m_grid.SetFixedCols(0);
    m_grid.SetRows(1);
    m_grid.Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL, place, this, IDC_ALOPT_GRID);
    const std::vector<int> widths = ColumnWidths::Load(kWidthsKey, 3, 25, 1500);
    for (int col = 0; col < 3; ++col)
    {
        m_grid.SetTextMatrix(0, col, UiText(kHeadings[col]));
        m_grid.SetColWidth(col, widths[static_cast<size_t>(col)] / kTwipsPerPixel);
    }
    CString face;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LIST_FACE_NAME, 0, reinterpret_cast<LPARAM>(&face)) != 0)
        m_grid.SetFontName(face);
    // Tells OnOK that the grid has rows and column widths worth saving.
    m_gridReady = true;
}

// Returns an empty text for a number of 0 or less, for mode none, for a screen that is not found
// and for a record that cannot be read. The mode matters because base and popup screens are looked
// up separately: the same number can belong to one of each.
CString CAlarmListDisplayOptionPPage::ScreenName(int number) const
{
    if (number <= 0 || (m_mode != 1 && m_mode != kPopupMode))
        return "";
    const LRESULT screen = SendToProjectManager(WM_PM_FIND_SCREEN, static_cast<WPARAM>(number),
                                      m_mode == kPopupMode ? 1 : 0);
    if (screen == 0)
        return "";
    ScreenFileRequest request;
    if (SendToProjectManager(WM_PM_GET_SCREEN_RECORD, static_cast<WPARAM>(screen),
                   reinterpret_cast<LPARAM>(&request)) == 0)
        return "";
    return request.ScreenName();
}

// 16 rows a word: the label, the screen number (empty for none) and the screen's name.
void CAlarmListDisplayOptionPPage::FillGrid()
{
    AlarmListDisplayRecord& alarms = Alarms();
    // Two words give 32 rows; a count above the series' limit is cut to the limit.
    const int rows = std::min<int>(alarms.m_AlarmWordCount, MostWords()) * kAlarmsPerWord;
    // Drops the rows of the previous activation but keeps the headings; AddItem below would
    // otherwise append to the old rows.
    m_grid.SetRows(1);
    CellTableSetting settings(kSettingsChannels, kAlarmsPerWord);
    const bool fromSettings =
        alarms.m_AlarmSource != 1 && SendToProjectManager(WM_PM_GET_DEVICE_RECORD, 0,
                                                reinterpret_cast<LPARAM>(&settings)) == 1;
    for (int k = 0; k < rows; ++k)
    {
        m_grid.AddItem(RowLabel(k / kAlarmsPerWord + 1, k % kAlarmsPerWord));
        // k is used without a bounds test, so the series' table must have at least 16 entries for
        // each word it allows.
        int number = m_table[static_cast<size_t>(k)];
        // For other sources the table's number is replaced by that of the settings, or by 0 if the
        // settings could not be read or have fewer cells than there are rows.
        if (alarms.m_AlarmSource != 1)
            number = fromSettings && k < settings.m_Cells.GetSize()
                         ? static_cast<int16_t>(settings.m_Cells[k].m_ScreenNo)
                         : 0;
        // 0 means no screen and leaves both cells blank, which TakeTable reads back as 0.
        if (number != 0)
        {
            m_grid.SetTextMatrix(k + 1, 1, Decimal(number));
            m_grid.SetTextMatrix(k + 1, 2, ScreenName(number));
        }
    }
}

BOOL CAlarmListDisplayOptionPPage::OnSetActive()
{
    // Source, word count and mode are worked out anew at each activation, so changes made to the
    // record while another page was active show up here. FillModes comes before FillGrid because
    // the screen names depend on m_mode.
    if (Record() != nullptr && m_hWnd != nullptr)
    {
        FillModes(WorkingMode());
        if (CPartsObjectPSheet* sheet = PartSheet())
            sheet->SetExtraButtonText("");
        const bool own = Alarms().m_AlarmSource == 1;
        // The choice between one row and consecutive numbers only affects editing, which EditCell
        // allows for the display's own list alone.
        Steps::Enable(*this, {IDC_ALOPT_CONSECUTIVE, IDC_ALOPT_ONE_ROW}, own);
        FillGrid();
    }
    return CPartPropertyPage::OnSetActive();
}

// A number's screen of the working mode, its name in name; a missing one is offered for creation (base
// or popup screen of that number). False when the user declines or the screen cannot be made.
bool CAlarmListDisplayOptionPPage::ResolveScreen(int number, CString& name)
{
    // Emptied first, so a caller that goes on after a refusal writes a blank name and not a
    // leftover one.
    name.Empty();
    // Without a screen mode there is nothing to look up or create, so any number passes with an
    // empty name.
    if (m_mode != 1 && m_mode != kPopupMode)
        return true;
    const int kind = m_mode == kPopupMode ? 1 : 0;
    if (SendToProjectManager(WM_PM_FIND_SCREEN, static_cast<WPARAM>(number), kind) != 0)
    {
        name = ScreenName(number);
        return true;
    }
    const CString question = m_mode == kPopupMode ? UiText(TXT_UI_ALARM_LIST_CREATE_POPUP)
                                                  : MessageText(TXT_MSG_ALARM_LIST_CREATE_BASE_SCREEN);
    if (AfxShowMessageBox(m_hWnd, question, nullptr, MB_YESNO | MB_ICONEXCLAMATION, 0) != IDYES)
        return false;
    const LRESULT created =
        SendToProjectManager(WM_PM_NEW_SCREEN,
                   m_mode == kPopupMode ? kCreateReferencedPopup : kCreateReferencedBase, number);
    ::SetFocus(m_hWnd);
    if (created != 1)
        return false;
    name = ScreenName(number);
    return true;
}

// The number cell through the input dialog (code 51): the one row, or consecutive numbers from it up
// to the first screen that is not there and not made.
void CAlarmListDisplayOptionPPage::EditNumberCell(long row)
{
    TextEntryRecord entry;
    entry.m_Value = m_grid.GetTextMatrix(row, 1);
    entry.m_Title = UiText(TXT_UI_VALUE_ENTRY_NUMBER_LABEL);
    entry.m_Label = entry.m_Title;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_VALUE_ENTRY,
                   reinterpret_cast<LPARAM>(&entry)) != kValueTaken)
        return;
    // Clearing the entry clears this row only, even when consecutive numbering is chosen.
    if (entry.m_Value.IsEmpty())
    {
        m_grid.SetTextMatrix(row, 1, "");
        m_grid.SetTextMatrix(row, 2, "");
        return;
    }
    // Text that does not start with a number becomes 0. The range is not tested here; TakeTable
    // reports such values when the page is left.
    const int number = std::atoi(entry.m_Value);
    const bool oneRow = Steps::IsChecked(*this, IDC_ALOPT_ONE_ROW);
    // Consecutive numbering runs from this row to the last one. With 33 rows including the
    // headings, starting at row 30 fills the three rows 30, 31 and 32.
    const int count = oneRow ? 1 : static_cast<int>(m_grid.GetRows() - row);
    const std::vector<int> numbers = ConsecutiveNumbers(number, count, m_highestScreen);
    for (int i = 0; i < count; ++i)
    {
        CString name;
        const bool found = ResolveScreen(numbers[static_cast<size_t>(i)], name);
        // A refused screen ends consecutive filling, and the rows already written keep their
        // numbers. For a single row the number is entered all the same, with an empty name.
        if (!found && !oneRow)
            return;
        m_grid.SetTextMatrix(row + i, 1, Decimal(numbers[static_cast<size_t>(i)]));
        m_grid.SetTextMatrix(row + i, 2, name);
    }
}

// The name cell of a row with a number: the screen of that number takes the typed name.
void CAlarmListDisplayOptionPPage::EditNameCell(long row)
{
    const CString number = m_grid.GetTextMatrix(row, 1);
    // A row without a number has no screen that could take a name.
    if (number.IsEmpty())
        return;
    TextEntryRecord entry;
    entry.m_Value = m_grid.GetTextMatrix(row, 2);
    entry.m_Title = UiText(TXT_UI_ALARM_LIST_NAME_CAPTION);
    entry.m_Label = UiText(TXT_UI_ALARM_LIST_NAME_PROMPT);
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_VALUE_ENTRY,
                   reinterpret_cast<LPARAM>(&entry)) != kValueTaken)
        return;
    m_grid.SetTextMatrix(row, 2, entry.m_Value);
    // The screen is renamed in the project at once, without waiting for OnOK. If no screen has
    // this number, only the cell changes, and the next FillGrid shows it blank again.
    const LRESULT screen = SendToProjectManager(WM_PM_FIND_SCREEN,
                                      static_cast<WPARAM>(std::atoi(number)), m_mode == kPopupMode ? 1 : 0);
    if (screen != 0)
        SendToProjectManager(WM_PM_SET_SCREEN_NAME, static_cast<WPARAM>(screen),
                   reinterpret_cast<LPARAM>(&entry.m_Value));
}

void CAlarmListDisplayOptionPPage::EditCell()
{
    const long row = m_grid.GetRow();
    // Editing needs the display's own list, a mode other than none and a row below the headings.
    // Column 0 is matched by neither branch below, so the labels stay fixed.
    if (Alarms().m_AlarmSource != 1 || m_mode == 0 || row < 1 || row >= m_grid.GetRows())
        return;
    if (m_grid.GetCol() == 1)
        EditNumberCell(row);
    else if (m_grid.GetCol() == 2)
        EditNameCell(row);
}

void CAlarmListDisplayOptionPPage::FillGroups()
{
    Groups().Fill(m_firstList, m_firstGroup);
    // With the flag at 1 the second group does not apply: its controls are hidden here, and
    // OnApply leaves its record field alone.
    const bool second = Alarms().m_MultiObjectFlag != 1;
    Steps::Show(*this, {IDC_ALOPT_SECOND_GROUP, IDC_ALOPT_SECOND_GROUP_LABEL, IDC_ALOPT_SECOND_GROUP_EDIT},
                second);
    if (second)
        Groups().Fill(m_secondList, m_secondGroup);
    if (m_libraryScreen)
    {
        // The scope object lives to the end of this block, so both library names are shown while
        // it is in force.
        SecurityGroupLists::LibraryScope scope(true);
        Groups().ShowLibraryName(m_firstList, m_firstGroup);
        if (second)
            Groups().ShowLibraryName(m_secondList, m_secondGroup);
    }
}

// The chosen item's group number, not its place in the list.
void CAlarmListDisplayOptionPPage::OnGroupChosen(CDisabledItemComboBox& list, int32_t& number,
                                                 uint32_t& recordGroup)
{
    SecurityGroupLists::LibraryScope scope(m_libraryScreen);
    uint32_t group = 0;
    // If the list yields no group, both the page's number and the record's field keep their
    // values. Otherwise the two change together, since FillGroups selects by the page's number.
    if (!Groups().AppliedGroup(list, group))
        return;
    number = static_cast<int32_t>(group);
    recordGroup = group;
}

void CAlarmListDisplayOptionPPage::OnEditGroups(CDisabledItemComboBox& list, int32_t& number)
{
    SecurityGroupLists::LibraryScope scope(m_libraryScreen);
    // A successful edit refills both lists, not just the one whose button was pressed.
    if (Groups().EditGroups(list, number))
        FillGroups();
}

BOOL CAlarmListDisplayOptionPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == CBN_SELCHANGE)
    {
        if (id == IDC_ALOPT_SCREEN_MODE)
        {
            const int mode =
                static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_ALOPT_SCREEN_MODE, CB_GETCURSEL, 0, 0));
            // The mode goes into the record immediately because OnSetActive takes it from there.
            // If it were kept only in m_mode, the choice would be lost on switching pages and
            // coming back.
            Alarms().m_ScreenMode = static_cast<uint32_t>(mode);
            FillModes(mode);
            return TRUE;
        }
        if (id == IDC_ALOPT_FIRST_GROUP)
        {
            OnGroupChosen(m_firstList, m_firstGroup, Alarms().m_FirstUserGroup);
            return TRUE;
        }
        if (id == IDC_ALOPT_SECOND_GROUP)
        {
            OnGroupChosen(m_secondList, m_secondGroup, Alarms().m_SecondUserGroup);
            return TRUE;
        }
    }
    if (code == BN_CLICKED && id == IDC_ALOPT_FIRST_GROUP_EDIT)
    {
        OnEditGroups(m_firstList, m_firstGroup);
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_ALOPT_SECOND_GROUP_EDIT)
    {
        OnEditGroups(m_secondList, m_secondGroup);
        return TRUE;
    }
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

// The arrow keys on the focused grid move its current cell within the three columns and the alarms'
// rows, and go no further.
BOOL CAlarmListDisplayOptionPPage::PreTranslateMessage(MSG* pMsg)
{
    // The keys have to be caught here, since the dialog's own keyboard handling would otherwise
    // use the arrows to move between controls. Keys that MoveGridCell does not know return false
    // and take the normal route.
    if (pMsg->message == WM_KEYDOWN && m_grid.GetSafeHwnd() != nullptr && ::GetFocus() == m_grid.GetSafeHwnd() &&
        MoveGridCell(static_cast<UINT>(pMsg->wParam)))
        return TRUE;
    return CPartPropertyPage::PreTranslateMessage(pMsg);
}

// Returns true for any arrow key, even at an edge where the cell stays put, so the key does not
// move the focus out of the grid.
bool CAlarmListDisplayOptionPPage::MoveGridCell(UINT key)
{
    long row = m_grid.GetRow();
    long col = m_grid.GetCol();
    // The last alarm's row, counted below the headings: 32 for two words. Without words it is 0,
    // and the down key leaves the row unchanged.
    const long lastRow = static_cast<long>(std::min<int>(Alarms().m_AlarmWordCount, MostWords()) * kAlarmsPerWord);
    switch (key)
    {
    case VK_LEFT:
        col = col > 0 ? col - 1 : col;
        break;
    case VK_RIGHT:
        col = col < 2 ? col + 1 : col;
        break;
    case VK_UP:
        row = row > 1 ? row - 1 : row;
        break;
    case VK_DOWN:
        row = row < lastRow ? row + 1 : row;
        break;
    default:
        return false;
    }
    m_grid.SetRow(row);
    m_grid.SetCol(col);
    m_grid.Invalidate();
    return true;
}

BOOL CAlarmListDisplayOptionPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() != nullptr && header != nullptr && header->idFrom == IDC_ALOPT_GRID &&
        header->code == NM_DBLCLK)
    {
        EditCell();
        return TRUE;
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

// Each row's number into the table; one outside 1..highest is reported (message 150) but kept.
void CAlarmListDisplayOptionPPage::TakeTable()
{
    // For other sources the grid shows the settings' numbers, which must not overwrite the
    // display's own table.
    if (Alarms().m_AlarmSource != 1)
        return;
    // Stops at the shorter of grid and table. Row 17 goes to entry 16, the first alarm of the
    // second word; entries beyond the grid's rows keep their values.
    for (long row = 1; row < m_grid.GetRows() && row <= TableSize(); ++row)
    {
        const CString text = m_grid.GetTextMatrix(row, 1);
        const int number = text.IsEmpty() ? 0 : std::atoi(text);
        if (!text.IsEmpty() && (number <= 0 || number > m_highestScreen))
        {
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ENTERED_VALUE_INVALID), nullptr,
                              MB_OK | MB_ICONHAND, 0);
            // Makes the row in question the current one, so the user can find it after the
            // message.
            m_grid.SetRow(row);
        }
        m_table[static_cast<size_t>(row - 1)] = static_cast<uint16_t>(number);
    }
}

BOOL CAlarmListDisplayOptionPPage::OnKillActive()
{
    // The edits must be saved before the page is left, because the next OnSetActive rebuilds the
    // grid from the table. A number out of range does not keep the user here.
    if (Record() != nullptr && m_hWnd != nullptr)
        TakeTable();
    return CPartPropertyPage::OnKillActive();
}

// Accepts the range ends themselves. An empty field is refused on its own account, although 0 lies
// within the range. The message text must have places for two integers, the lowest and the highest
// value.
bool CAlarmListDisplayOptionPPage::CheckPosition(int edit, int spin, int message)
{
    int low = 0;
    int high = 0;
    ::SendDlgItemMessageA(m_hWnd, spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                          reinterpret_cast<LPARAM>(&high));
    const CString text = Steps::TextOf(*this, edit);
    const int value = Steps::NumberOf(*this, edit);
    if (!text.IsEmpty() && value >= low && value <= high)
        return true;
    CString shown;
    shown.Format(MessageText(message), low, high);
    AlarmListPageSteps::Refuse(*this, shown, MB_ICONHAND, edit);
    return false;
}

BOOL CAlarmListDisplayOptionPPage::OnApply()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return TRUE;
    {
        SecurityGroupLists::LibraryScope scope(m_libraryScreen);
        // Reads the groups from the lists once more, so the record matches what is selected even
        // if no selection message came.
        Groups().AppliedGroup(m_firstList, Alarms().m_FirstUserGroup);
        if (Alarms().m_MultiObjectFlag != 1)
            Groups().AppliedGroup(m_secondList, Alarms().m_SecondUserGroup);
    }
    // The position is tested for popup screens only. X comes first, and if it fails Y is not
    // tested, so one message appears at a time.
    if (m_mode != kPopupMode)
        return TRUE;
    return CheckPosition(IDC_ALOPT_X, IDC_ALOPT_X_SPIN, TXT_MSG_ALARM_LIST_POPUP_X_RANGE) &&
                   CheckPosition(IDC_ALOPT_Y, IDC_ALOPT_Y_SPIN, TXT_MSG_ALARM_LIST_POPUP_Y_RANGE)
               ? TRUE
               : FALSE;
}

// Writes the mode, the entry mode and the position. A mode other than popup stores 0 for both
// coordinates, so an earlier position is not kept. The screen numbers are left to OnOK.
void CAlarmListDisplayOptionPPage::CommitToRecord()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return;
    AlarmListDisplayRecord& alarms = Alarms();
    alarms.m_ScreenMode = static_cast<uint32_t>(m_mode);
    alarms.m_ScreenNoEntryMode = Steps::IsChecked(*this, IDC_ALOPT_ONE_ROW) ? 1 : 0;
    alarms.m_PopupX = m_mode == kPopupMode ? static_cast<uint32_t>(Steps::NumberOf(*this, IDC_ALOPT_X)) : 0;
    alarms.m_PopupY = m_mode == kPopupMode ? static_cast<uint32_t>(Steps::NumberOf(*this, IDC_ALOPT_Y)) : 0;
}

void CAlarmListDisplayOptionPPage::OnOK()
{
    CommitToRecord();
    if (Record() != nullptr && m_hWnd != nullptr && m_gridReady)
    {
        AlarmListDisplayRecord& alarms = Alarms();
        if (alarms.m_AlarmSource == 1)
        {
            // Picks up edits made since the page was last left, before the list is rebuilt from
            // the table.
            TakeTable();
            // The list is rewritten to the length of the grid, so with two words the record ends
            // up with 32 entries, including the zeros of alarms without a screen.
            alarms.m_Values.RemoveAll();
            for (long row = 1; row < m_grid.GetRows() && row <= TableSize(); ++row)
                alarms.m_Values.Add(m_table[static_cast<size_t>(row - 1)]);
        }
        // The widths are saved whatever the alarm source, converted back to twips: 100 pixels are
        // stored as 1500.
        std::vector<int> widths;
        for (int col = 0; col < 3; ++col)
            widths.push_back(m_grid.GetColWidth(col) * kTwipsPerPixel);
        ColumnWidths::Save(kWidthsKey, widths);
    }
    CPartPropertyPage::OnOK();
}

WPARAM CAlarmListDisplayOptionPPage::ApplyUpdateCode() const
{
    return AlarmListPageSteps::UpdateCodeOf(static_cast<const AlarmListDisplayRecord*>(Record()));
}

// The pointer is cast without a check and must point to an AlarmListDisplayRecord or be null. The
// page comes from new, and nothing here keeps hold of it.
CPropertyPage* __cdecl CreateAlarmListDisplayOptionsPage(void* record)
{
    return new CAlarmListDisplayOptionPPage(static_cast<AlarmListDisplayRecord*>(record));
}
