/*
 * Edits the display's own list of alarm words in a grid with one row per word: its number, its
 * device address and how many of its bits are in use. The grid row r belongs to entry r - 1 of the
 * record's m_FlagTables, and inserting or deleting shifts both sides alike to keep that pairing.
 * Bit settings, the word count and a valid first message number reach the record while the user
 * edits. Addresses stay as text in the grid until CommitToRecord turns them into handles. OnApply
 * checks the count, then the addresses, then the message range, and stops at the first refusal.
 */
#include "ObjectPages/Alarm/CAlarmListDisplayListPPage.h"

#include <commctrl.h>

#include <algorithm>

#include "Frame/AddressCheck.h"
#include "ObjectPages/Alarm/AlarmListPageSteps.h"
#include "Frame/CBasePSheet.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/ChannelIndividualRecord.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "SlotTable.h"
#include "Frame/TagNameMode.h"
#include "Frame/SeriesRequests.h"
#include "Frame/DialogLibraryState.h"

IMPLEMENT_DYNAMIC(CAlarmListDisplayListPPage, CPartPropertyPage)

using Steps = GeneralPageSteps;

namespace
{
constexpr int kBrowseFromDialog = 35;
constexpr int kHeadings[3] = {TXT_UI_ALARM_LIST_COLUMN_WORD, TXT_UI_ALARM_LIST_COLUMN_ADDRESS,
                              TXT_UI_ALARM_LIST_COLUMN_BITS};
// the settings file keeps the widths in twips, the grid draws in pixels
constexpr int kTwipsPerPixel = 15;

CString Decimal(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// Counts only entries equal to 1, so whoever fills m_BitInUse has to store 1 and not just a
// non-zero value, as EditRow does.
int BitsInUse(const FlagTable& word)
{
    return static_cast<int>(std::count(word.m_BitInUse.begin(), word.m_BitInUse.end(), 1));
}

// The limit comes from the current series settings and is read anew on each call, so it is not a
// fixed number.
int MostWords()
{
    return DialogLibraryState::Series().alarmListWordLimit;
}
} // namespace

CAlarmListDisplayListPPage::CAlarmListDisplayListPPage(AlarmListDisplayRecord* record)
    : CPartPropertyPage(IDD_SEVA_ALARM_LIST_LIST, record)
{
}

// There is no null test here; OnCommand, OnNotify and the other entry points turn away a null
// record before this is reached.
AlarmListDisplayRecord& CAlarmListDisplayListPPage::Alarms() const
{
    return *static_cast<AlarmListDisplayRecord*>(Record());
}

// Makes room for an empty word at a row counted from 1 while the first count entries keep their
// number. With count 3 and row 2, A B C becomes A, empty, B, and C is lost. Entries beyond count
// end up where they were. A row outside 1..count changes nothing.
void CAlarmListDisplayListPPage::InsertWord(FlagTables& words, int row, int count)
{
    if (row < 1 || row > count)
        return;
    // A record may hold fewer entries than rows are shown; without this padding the insertion and
    // removal below could use an index past the end.
    while (words.GetSize() < count)
        words.Add(FlagTable());
    words.InsertAt(row - 1, FlagTable());
    words.RemoveAt(count); // the last row's word, pushed out
}

// The counterpart of InsertWord: with count 3 and row 2, A B C becomes A, C, empty. The empty word
// goes in at count - 1, so entries beyond count return to their old places.
void CAlarmListDisplayListPPage::DeleteWord(FlagTables& words, int row, int count)
{
    if (row < 1 || row > count)
        return;
    while (words.GetSize() < count)
        words.Add(FlagTable());
    words.RemoveAt(row - 1);
    FlagTable empty;
    // Address 0 is what FillRows takes as "no address", so the freed last row is shown blank.
    empty.m_WordAddress = 0;
    words.InsertAt(count - 1, empty);
}

// The whole run of messages has to fit, not just the first. If a word holds 16 alarms, first
// message 101 with 3 words ends at 101 + 48 - 1 = 148, and that number is compared with the
// highest. With count 0 the end works out as first - 1.
bool CAlarmListDisplayListPPage::FirstMessageFits(int first, int count)
{
    return first >= 1 && first + kAlarmsPerWord * count - 1 <= kHighestMessage;
}

// Reads the count field as typed, which can differ from the number of grid rows, for instance
// after a count above the limit. Callers that walk the rows therefore test against the grid as
// well.
int CAlarmListDisplayListPPage::WordCountShown()
{
    return Steps::NumberOf(*this, IDC_ALLIST_COUNT);
}

BOOL CAlarmListDisplayListPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    AlarmListDisplayRecord& alarms = Alarms();
    Steps::SetSpinRange(*this, IDC_ALLIST_MESSAGE_SPIN, 1, kHighestMessage);
    Steps::SetSpinRange(*this, IDC_ALLIST_COUNT_SPIN, 0, MostWords());
    ::SendDlgItemMessageA(m_hWnd, IDC_ALLIST_COUNT, EM_LIMITTEXT, 2, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_ALLIST_FIRST_MESSAGE, EM_LIMITTEXT, 5, 0);
    m_firstMessage = alarms.FirstMessageNumber();
    Steps::SetNumber(*this, IDC_ALLIST_FIRST_MESSAGE, m_firstMessage);
    m_entryMode = alarms.m_AddressEntryMode == 1 ? 1 : 0;
    Steps::Check(*this, m_entryMode == 1 ? IDC_ALLIST_ONE_ROW : IDC_ALLIST_FILL_FOLLOWING, true);
    // The grid has to exist before the count is written below: changing an edit control's text
    // raises EN_CHANGE, which leads to OnWordCount and its work on the rows.
    CreateGrid();
    if (alarms.m_AlarmWordCount > MostWords())
    {
        // a damaged record: the grid stays empty and the count shows 0
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ALARM_LIST_WORD_COUNT_RANGE), nullptr,
                          MB_OK | MB_ICONHAND, 0);
        Steps::SetNumber(*this, IDC_ALLIST_COUNT, 0);
        return FALSE;
    }
    FillRows();
    // A stored count of 0 opens as one row, matching the row that FillRows adds for it.
    Steps::SetNumber(*this, IDC_ALLIST_COUNT, alarms.m_AlarmWordCount == 0 ? 1 : alarms.m_AlarmWordCount);
    return TRUE;
}

void CAlarmListDisplayListPPage::CreateGrid()
{
    // The dialog template's placeholder only supplies the position. It is destroyed first so that
    // the grid can take over its control ID, and the fixed rectangle serves if there is no
    // placeholder.
    HWND placeholder = ::GetDlgItem(m_hWnd, IDC_ALLIST_GRID);
    RECT place = {0, 0, 200, 100};
    if (placeholder != nullptr)
    {
        ::GetWindowRect(placeholder, &place);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&place), 2);
        ::DestroyWindow(placeholder);
    }
    m_grid.SetCols(kColumns);
    m_grid.SetFixedRows(1);
    m_grid.SetFixedCols(0);
    m_grid.SetRows(1);
    m_grid.Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP, place, this, IDC_ALLIST_GRID);
    const std::vector<int> widths = ColumnWidths::Load(kWidthsKey, kColumns, kLeastWidth, kReplacementWidth);
    for (int col = 0; col < kColumns; ++col)
    {
        SetCell(0, col, UiText(kHeadings[col]));
        // The division drops any remainder: 1510 twips give 100 pixels, which OnOK would save as
        // 1500.
        m_grid.SetColWidth(col, widths[static_cast<size_t>(col)] / kTwipsPerPixel);
    }
    CString face;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LIST_FACE_NAME, 0, reinterpret_cast<LPARAM>(&face)) != 0)
        m_grid.SetFontName(face);
    // Set only once the grid is complete. OnWordCount leaves the rows alone until then, and OnOK
    // saves no column widths without it.
    m_gridReady = true;
}

// One row a word from the record: its number, its address and how many of its bits are in use.
void CAlarmListDisplayListPPage::FillRows()
{
    const AlarmListDisplayRecord& alarms = Alarms();
    const int count = alarms.m_AlarmWordCount == 0 ? 1 : alarms.m_AlarmWordCount;
    // Cuts the grid back to its heading row, so the rows added below start at 1.
    m_grid.SetRows(1);
    bool full = true;
    for (int i = 1; i <= count; ++i)
    {
        m_grid.AddItem(Decimal(i));
        CString address;
        // The device manager is asked only for a word that exists and has an address; any other
        // row keeps an empty text.
        if (i - 1 < alarms.m_FlagTables.GetSize() && alarms.m_FlagTables[i - 1].m_WordAddress != 0)
            SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, alarms.m_FlagTables[i - 1].m_WordAddress,
                       reinterpret_cast<LPARAM>(&address));
        SetCell(i, 1, address);
        full = full && !address.IsEmpty();
        ShowBitCount(i);
    }
    // Inserting pushes the last word out, so it is disabled when every row already has an address.
    // One blank address is enough to leave the button alone.
    if (full)
        Steps::Enable(*this, {IDC_ALLIST_INSERT}, false);
}

void CAlarmListDisplayListPPage::ShowBitCount(long row)
{
    const AlarmListDisplayRecord& alarms = Alarms();
    const int index = static_cast<int>(row) - 1;
    // A row with no entry in the record yet counts as having all its alarms in use, the same
    // figure OnWordCount gives to a new row.
    SetCell(row, 2,
            Decimal(index < alarms.m_FlagTables.GetSize() ? BitsInUse(alarms.m_FlagTables[index])
                                                          : kAlarmsPerWord));
}

// Runs on each change of the count field, so it also sees half-typed numbers. The grid follows by
// losing or gaining rows at its end, while entries of m_FlagTables are not removed here.
void CAlarmListDisplayListPPage::OnWordCount()
{
    const int n = WordCountShown();
    Steps::Enable(*this, {IDC_ALLIST_INSERT, IDC_ALLIST_DELETE, IDC_ALLIST_EDIT_ROW}, n != 0);
    // A count above the limit is reported and selected for retyping; the rows and the record's
    // count keep their last accepted values.
    if (n > MostWords())
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ALARM_LIST_WORD_COUNT_RANGE), nullptr,
                          MB_OK | MB_ICONHAND, 0);
        ::SendDlgItemMessageA(m_hWnd, IDC_ALLIST_COUNT, EM_SETSEL, 0, -1);
        return;
    }
    if (!m_gridReady)
        return;
    // Rows go from the bottom up, and the second condition keeps the heading row. Going from 5
    // words to 3 removes row 5 and then row 4.
    while (m_grid.GetRows() - 1 > n && m_grid.GetRows() > 1)
        m_grid.RemoveItem(m_grid.GetRows() - 1);
    for (long row = m_grid.GetRows(); row <= n; ++row)
    {
        m_grid.AddItem(Decimal(static_cast<int>(row)));
        SetCell(row, 2, Decimal(kAlarmsPerWord));
        // A new row has no address yet, so Delete is switched off until a row with an address is
        // clicked or browsed.
        if (Cell(row, 1).IsEmpty())
            Steps::Enable(*this, {IDC_ALLIST_DELETE}, false);
    }
    Alarms().m_AlarmWordCount = static_cast<uint8_t>(n);
}

void CAlarmListDisplayListPPage::OnCountSpin(int delta)
{
    // An empty field has no number to step from, so the spin only moves the focus there.
    if (Steps::TextOf(*this, IDC_ALLIST_COUNT).IsEmpty())
    {
        Steps::FocusAndSelect(*this, IDC_ALLIST_COUNT);
        return;
    }
    const int n = WordCountShown();
    // Only the sign of the delta matters: each notification moves by one, held within 0 and the
    // limit. At 0 a step down stays at 0.
    const int next = delta < 0 ? std::max(n - 1, 0) : std::min(n + 1, MostWords());
    Steps::SetNumber(*this, IDC_ALLIST_COUNT, next);
    Alarms().m_AlarmWordCount = static_cast<uint8_t>(next);
}

void CAlarmListDisplayListPPage::OnChooseMessage()
{
    const CString typed = Steps::TextOf(*this, IDC_ALLIST_FIRST_MESSAGE);
    // An empty field starts the chooser at 0. The number is passed by reference and holds the
    // chosen message afterwards; if the choice is given up, the field, the member and the record
    // stay as they are.
    int number = typed.IsEmpty() ? 0 : Steps::NumberOf(*this, IDC_ALLIST_FIRST_MESSAGE);
    if (!MessagePreview::Choose(number))
        return;
    m_firstMessage = static_cast<uint16_t>(number);
    Alarms().m_FirstMessageNumber = static_cast<uint16_t>(m_firstMessage);
    Steps::SetNumber(*this, IDC_ALLIST_FIRST_MESSAGE, m_firstMessage);
}

// The channel dialog on the current row's word: its address and, per bit, in use and the option.
void CAlarmListDisplayListPPage::EditRow()
{
    const long row = m_grid.GetRow();
    if (row < 1 || row >= m_grid.GetRows())
        return;
    AlarmListDisplayRecord& alarms = Alarms();
    // The word's number is taken from the first column and leads to entry word - 1 of the record.
    const int word = std::atoi(Cell(row, 0));
    if (word < 1)
        return;
    // A copy, so the record's entry stays untouched until the dialog answers 1. A word without an
    // entry starts from a default FlagTable.
    const FlagTable start =
        word - 1 < alarms.m_FlagTables.GetSize() ? alarms.m_FlagTables[word - 1] : FlagTable();
    ChannelIndividualRecord request;
    for (int bit = 0; bit < kAlarmsPerWord; ++bit)
    {
        request.m_Entries[static_cast<size_t>(bit)].m_Used =
            start.m_BitInUse[static_cast<size_t>(bit)] != 0 ? 1 : 0;
        request.m_Entries[static_cast<size_t>(bit)].m_State =
            start.m_BitOptionB[static_cast<size_t>(bit)] != 0 ? 1 : 0;
    }
    request.m_BaseMessageNumber = m_firstMessage;
    request.m_ChannelNumber = word;
    request.m_AddressText = Cell(row, 1);
    // This object lives to the end of the function and so spans the dialog call below.
    TagNameMode mode(AddressCheck::IsTagNameProject());
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_CHANNEL_INDIVIDUAL_SETTING,
                   reinterpret_cast<LPARAM>(&request)) == 1)
    {
        SetCell(row, 1, request.m_AddressText);
        // The radio button is asked directly here, not m_entryMode. The new address must already
        // be in the cell, since FillFollowing starts from it.
        if (Steps::IsChecked(*this, IDC_ALLIST_FILL_FOLLOWING))
            FillFollowing(row);
        while (alarms.m_FlagTables.GetSize() < word)
            alarms.m_FlagTables.Add(FlagTable());
        // The reference is taken only after the padding, because Add may move the array's
        // contents. Only the bits are stored here; the address text becomes a handle in
        // CommitToRecord.
        FlagTable& entry = alarms.m_FlagTables[word - 1];
        for (int bit = 0; bit < kAlarmsPerWord; ++bit)
        {
            entry.m_BitInUse[static_cast<size_t>(bit)] =
                request.m_Entries[static_cast<size_t>(bit)].m_Used != 0 ? 1 : 0;
            entry.m_BitOptionB[static_cast<size_t>(bit)] =
                request.m_Entries[static_cast<size_t>(bit)].m_State != 0 ? 1 : 0;
        }
    }
    // Counted from the request whatever the dialog answered. OnInsert depends on this: it blanks
    // the cell before calling EditRow, which puts the number back.
    int used = 0;
    for (int bit = 0; bit < kAlarmsPerWord; ++bit)
        used += request.m_Entries[static_cast<size_t>(bit)].m_Used != 0 ? 1 : 0;
    SetCell(row, 2, Decimal(used));
}

// The rows after a new address take the addresses that follow it, one each.
void CAlarmListDisplayListPPage::FillFollowing(long row)
{
    CString address = Cell(row, 1);
    if (address.IsEmpty())
        return;
    // Bounded by both the grid and the count field, since the two can differ while the count is
    // being edited.
    for (long next = row + 1; next < m_grid.GetRows() && next <= WordCountShown(); ++next)
    {
        // The same string goes in and comes out, so each answer is the starting point for the next
        // row. When there is no following address, the remaining rows keep what they had.
        if (SendToDeviceManager(WM_DM_NEXT_ADDRESS_TEXT, 0, reinterpret_cast<LPARAM>(&address)) ==
            0)
            return;
        SetCell(next, 1, address);
    }
}

void CAlarmListDisplayListPPage::BrowseRow(long row)
{
    TagNameMode mode(AddressCheck::IsTagNameProject());
    AddressTextRequest request;
    request.m_Usage = kWordAddress;
    request.m_AddressText = Cell(row, 1);
    // Any answer but 1 leaves the row unchanged. An accepted address goes into the grid only; the
    // record gets it in CommitToRecord.
    if (SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kBrowseFromDialog,
                   reinterpret_cast<LPARAM>(&request)) != 1)
        return;
    SetCell(row, 1, request.m_AddressText);
    if (Steps::IsChecked(*this, IDC_ALLIST_FILL_FOLLOWING))
        FillFollowing(row);
    if (!request.m_AddressText.IsEmpty())
        Steps::Enable(*this, {IDC_ALLIST_INSERT, IDC_ALLIST_DELETE}, true);
}

void CAlarmListDisplayListPPage::OnGridClick()
{
    const long row = m_grid.GetRow();
    if (row < 1)
        return;
    const bool hasAddress = !Cell(row, 1).IsEmpty();
    Steps::Enable(*this, {IDC_ALLIST_INSERT, IDC_ALLIST_DELETE}, hasAddress);
    // This test comes after the general one and overrides it: a filled last row would be pushed
    // out by an insertion, so Insert goes off even if the clicked row has an address.
    if (!Cell(m_grid.GetRows() - 1, 1).IsEmpty())
        Steps::Enable(*this, {IDC_ALLIST_INSERT}, false);
}

void CAlarmListDisplayListPPage::OnInsert()
{
    const long row = m_grid.GetRow();
    const int n = WordCountShown();
    if (row < 1 || row > n || row >= m_grid.GetRows())
        return;
    // Works upward from the last row so that each row is copied before it is overwritten. With 4
    // rows and an insertion at 2, row 3 goes to 4 and then row 2 to 3. Column 0 is left out
    // because the row numbers stay in place.
    for (long at = n; at > row; --at)
        for (long col = 1; col <= 2; ++col)
            SetCell(at, col, Cell(at - 1, col));
    SetCell(row, 1, "");
    SetCell(row, 2, "");
    // The record is shifted the same way before EditRow runs, which would otherwise open with the
    // bits of the word that just moved down.
    InsertWord(Alarms().m_FlagTables, static_cast<int>(row), n);
    EditRow();
}

void CAlarmListDisplayListPPage::OnDelete()
{
    const long row = m_grid.GetRow();
    const int n = WordCountShown();
    if (row < 1 || row > n || row >= m_grid.GetRows())
        return;
    // Works downward, the reverse of OnInsert, so each row takes its successor before that one is
    // overwritten. The last row is then blanked and shows all alarms in use.
    for (long at = row; at < n; ++at)
        for (long col = 1; col <= 2; ++col)
            SetCell(at, col, Cell(at + 1, col));
    SetCell(n, 1, "");
    SetCell(n, 2, Decimal(kAlarmsPerWord));
    DeleteWord(Alarms().m_FlagTables, static_cast<int>(row), n);
    // The selected row now shows the word that moved up, so Delete stays enabled only if that word
    // has an address.
    Steps::Enable(*this, {IDC_ALLIST_DELETE}, !Cell(row, 1).IsEmpty());
    m_grid.SetCol(0);
}

BOOL CAlarmListDisplayListPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Notifications can arrive before the page has its window or without a record, and the
    // handlers below need both.
    if (Record() == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == EN_CHANGE && id == IDC_ALLIST_COUNT)
    {
        OnWordCount();
        return TRUE;
    }
    if (code == EN_CHANGE && id == IDC_ALLIST_FIRST_MESSAGE)
    {
        m_firstMessage = Steps::NumberOf(*this, IDC_ALLIST_FIRST_MESSAGE);
        // An out-of-range number is kept in m_firstMessage but does not reach the record here;
        // OnApply reads the field again and refuses it if the messages do not fit.
        if (m_firstMessage >= 1 && m_firstMessage <= kHighestMessage)
            Alarms().m_FirstMessageNumber = static_cast<uint16_t>(m_firstMessage);
        return TRUE;
    }
    if (code != BN_CLICKED)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDC_ALLIST_CHOOSE_MESSAGE:
        OnChooseMessage();
        return TRUE;
    case IDC_ALLIST_FILL_FOLLOWING:
        // Only remembered for CommitToRecord; whether the following rows are filled is decided by
        // the radio button's own state.
        m_entryMode = 0;
        return TRUE;
    case IDC_ALLIST_ONE_ROW:
        m_entryMode = 1;
        return TRUE;
    case IDC_ALLIST_EDIT_ROW:
        EditRow();
        return TRUE;
    case IDC_ALLIST_INSERT:
        OnInsert();
        return TRUE;
    case IDC_ALLIST_DELETE:
        OnDelete();
        return TRUE;
    default:
        return CPartPropertyPage::OnCommand(wParam, lParam);
    }
}

BOOL CAlarmListDisplayListPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() == nullptr || header == nullptr)
        return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
    if (header->idFrom == IDC_ALLIST_COUNT_SPIN && header->code == UDN_DELTAPOS)
    {
        OnCountSpin(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
        // A non-zero result tells the up-down control not to change its position itself, since
        // OnCountSpin has already set the new number.
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    if (header->idFrom == IDC_ALLIST_GRID && header->code == NM_CLICK)
    {
        OnGridClick();
        return TRUE;
    }
    if (header->idFrom == IDC_ALLIST_GRID && header->code == NM_DBLCLK)
    {
        const long row = m_grid.GetRow();
        if (row >= 1 && row < m_grid.GetRows())
        {
            // A double click in the address column browses for an address, and one in the other
            // columns opens the word's channel dialog. The heading row is excluded by the test
            // above.
            if (m_grid.GetCol() == 1)
                BrowseRow(row);
            else
                EditRow();
        }
        return TRUE;
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

// Lets the user leave the page without any check, even with unfinished rows; the checks wait for
// OnApply.
BOOL CAlarmListDisplayListPPage::OnKillActive()
{
    return TRUE;
}

// A refused row's address: its message, the cell current, the page active and the grid focused.
bool CAlarmListDisplayListPPage::RefuseRow(long row, int message)
{
    // The grid takes the focus last, after the page has been made active. The constant false lets
    // CheckRows return this call directly.
    AfxShowMessageBox(m_hWnd, AddressCheck::MessageTextOf(message), nullptr, MB_OK | MB_ICONHAND, 0);
    m_grid.SetRow(row);
    m_grid.SetCol(1);
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetActivePage(this);
    m_grid.SetFocus();
    return false;
}

// Stops at the first row that is empty or refused, so the user sees one message at a time. A
// message number of 0 means that the address was accepted.
bool CAlarmListDisplayListPPage::CheckRows()
{
    const int n = WordCountShown();
    for (long row = 1; row <= n && row < m_grid.GetRows(); ++row)
    {
        const CString text = Cell(row, 1);
        if (text.IsEmpty())
            return RefuseRow(row, TXT_MSG_ADDRESS_EMPTY);
        AddressTextRequest request;
        request.m_Usage = kWordAddress;
        request.m_AddressText = text;
        const int message = AddressCheck::MessageOfAnswer(AddressCheck::Validate(request));
        if (message != 0)
            return RefuseRow(row, message);
    }
    return true;
}

BOOL CAlarmListDisplayListPPage::OnApply()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return TRUE;
    // Tested on the text and not the number, so that an empty field is told apart from a typed 0,
    // which is allowed.
    if (Steps::TextOf(*this, IDC_ALLIST_COUNT).IsEmpty())
    {
        AlarmListPageSteps::Refuse(*this, MessageText(TXT_MSG_ALARM_LIST_WORD_COUNT_RANGE), MB_ICONHAND,
                                   IDC_ALLIST_COUNT);
        return FALSE;
    }
    const int n = WordCountShown();
    if (n > MostWords())
    {
        AlarmListPageSteps::Refuse(*this, MessageText(TXT_MSG_ALARM_LIST_WORD_COUNT_RANGE), MB_ICONHAND,
                                   IDC_ALLIST_COUNT);
        return FALSE;
    }
    // With 0 words there are no addresses to check, but the first message number is still tested
    // below.
    if (n > 0 && !CheckRows())
        return FALSE;
    if (!FirstMessageFits(Steps::NumberOf(*this, IDC_ALLIST_FIRST_MESSAGE), n))
    {
        AlarmListPageSteps::Refuse(*this, MessageText(TXT_MSG_ALARM_LIST_FIRST_MESSAGE_RANGE), MB_ICONHAND,
                                   IDC_ALLIST_FIRST_MESSAGE);
        return FALSE;
    }
    return TRUE;
}

void CAlarmListDisplayListPPage::CommitToRecord()
{
    if (Record() == nullptr || m_hWnd == nullptr)
        return;
    AlarmListDisplayRecord& alarms = Alarms();
    const int n = WordCountShown();
    alarms.m_AlarmWordCount = static_cast<uint8_t>(n);
    alarms.m_FirstMessageNumber = static_cast<uint16_t>(Steps::NumberOf(*this, IDC_ALLIST_FIRST_MESSAGE));
    alarms.m_AddressEntryMode = static_cast<uint32_t>(m_entryMode == 1 ? 1 : 0);
    // Addresses are stored by row position, so this relies on the grid and m_FlagTables having
    // been shifted together. Rows beyond the count are not written.
    for (long row = 1; row <= n && row < m_grid.GetRows(); ++row)
    {
        const CString text = Cell(row, 1);
        const int index = static_cast<int>(row) - 1;
        if (text.IsEmpty())
        {
            // an emptied row keeps no address of the word it showed before
            if (index < alarms.m_FlagTables.GetSize())
                alarms.m_FlagTables[index].m_WordAddress = 0;
            continue;
        }
        AddressHandle handle = 0;
        CBasePSheet::FindTagByName(kWordAddress, text, &handle);
        // Adds entries until the index exists: with 1 entry and index 2, two are added. The bits
        // of entries already there are left alone, as EditRow has stored them.
        while (alarms.m_FlagTables.GetSize() <= index)
            alarms.m_FlagTables.Add(FlagTable());
        alarms.m_FlagTables[index].m_WordAddress = handle;
    }
}

void CAlarmListDisplayListPPage::OnOK()
{
    CommitToRecord();
    // The widths are read back from the grid, so they are saved only if it was created. They go
    // out in twips, the unit in which CreateGrid loads them.
    if (m_gridReady)
    {
        std::vector<int> widths;
        for (int col = 0; col < kColumns; ++col)
            widths.push_back(m_grid.GetColWidth(col) * kTwipsPerPixel);
        ColumnWidths::Save(kWidthsKey, widths);
    }
    CPartPropertyPage::OnOK();
}

WPARAM CAlarmListDisplayListPPage::ApplyUpdateCode() const
{
    // Passes the pointer on directly and does not use Alarms(), so a null record is handed over as
    // null and not dereferenced here.
    return AlarmListPageSteps::UpdateCodeOf(static_cast<const AlarmListDisplayRecord*>(Record()));
}

// The cast is unchecked, so the pointer must be an AlarmListDisplayRecord or null, and the caller
// receives the new page.
CPropertyPage* __cdecl CreateAlarmListDisplayListPage(void* record)
{
    return new CAlarmListDisplayListPPage(static_cast<AlarmListDisplayRecord*>(record));
}
