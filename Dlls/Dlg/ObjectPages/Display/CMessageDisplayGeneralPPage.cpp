/*
 * Edits a message display's text source, either typed text or the number of a stored message,
 * together with the variables its markers stand for. OnInitDialog copies the record's variables
 * into m_rows and fills the list; Set, Insert and Delete change both. CheckMessageText, run from
 * OnApply, counts the markers into m_markers, and CommitToRecord writes at most that many rows, so
 * the check has to come before the commit. Typed text also travels through the record when the
 * page loses and regains activation, and through the sheet when a text conversion is started.
 */
#include "ObjectPages/Display/CMessageDisplayGeneralPPage.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "Frame/AddressCheck.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "TextInput/CTextInputReceiver.h"
#include "TextInput/CodexaLaunch.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "MessageMarkers.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNCREATE(CMessageDisplayGeneralPPage, CPartGeneralPage)

namespace
{
// page list 3001 (places from 0): the Trigger condition (5) and Options (4) pages come back in that
// order before the Comment page (3)
const std::vector<int> kDetailOnlyPlaces = {5, 4};
constexpr int kCommentPlace = 3;
constexpr int kNameLength = 20;
// Two digits still allow 65 to 99 to be typed, so WordCountAccepted tests the range again.
constexpr int kWordDigits = 2;
constexpr int kNumberDigits = 5;
constexpr int kLargestWordCount = 64;
// The usage passed wherever a variable's address is checked, browsed, stored or looked up by tag
// name; these calls have to agree on it.
constexpr int32_t kVariableKind = 6;
// The project's tag kind under which a row is kept by its tag name instead of its address handle.
constexpr int32_t kTagNameKind = 2;
constexpr int kColumnCount = 3;
constexpr int kSmallestStoredWidth = 10;
constexpr uint8_t kDefaultOptionValue = 3;
using Steps = GeneralPageSteps;

// Answers 2 to 4 count as old, both ends included; OnInitDialog then hides the text input button.
bool OldWindows(int version)
{
    return version >= 2 && version <= 4;
}

// Asks the project manager at each call. m_tagKind is only a copy, so filling the list, checking
// an address and committing refresh it first.
int32_t ProjectTagKind()
{
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    return static_cast<int32_t>(settings.m_TagProtocolKind);
}

CString Decimal(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// Moves the top edge up by top pixels and the bottom edge up by bottom pixels. Equal values move
// the control, unequal ones change its height: a control from 100 to 140 with top 20 and bottom 10
// ends up from 80 to 130, 50 high instead of 40.
void MoveBy(HWND page, int id, int top, int bottom)
{
    HWND control = ::GetDlgItem(page, id);
    if (control == nullptr)
        return;
    // The rectangle comes in screen coordinates, while MoveWindow on a child wants the page's
    // client coordinates.
    RECT rect;
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&rect), 2);
    ::MoveWindow(control, rect.left, rect.top - top, rect.right - rect.left, rect.bottom - bottom - (rect.top - top),
                 TRUE);
}
} // namespace

// Without a record OnInitDialog stops after the base step, and the notice, activation, apply and
// commit handlers test Record() before they touch the display.
CMessageDisplayGeneralPPage::CMessageDisplayGeneralPPage()
    : CPartGeneralPage(IDD_SEVA_MESSAGE_DISPLAY_GENERAL, nullptr, kDetailOnlyPlaces, kCommentPlace)
{
}

// m_rows starts with kRowCount free rows and the record's entries are put in front of them later,
// so the rows the list shows exist even for an empty record.
CMessageDisplayGeneralPPage::CMessageDisplayGeneralPPage(MessageDisplayRecord* record)
    : CPartGeneralPage(IDD_SEVA_MESSAGE_DISPLAY_GENERAL, record, kDetailOnlyPlaces, kCommentPlace),
      m_rows(kRowCount), m_rowPrefix(UiText(TXT_UI_MSGDISP_ROW_PREFIX)), m_noAddress(UiText(TXT_UI_MSGDISP_NO_ADDRESS))
{
}

CMessageDisplayGeneralPPage::~CMessageDisplayGeneralPPage()
{
    // m_message holds what the last Fetch put in, and m_font is the last font SetFont returned;
    // the page gives up both here.
    CPartsObjectPSheet::ResetTextFontRecord(m_message);
    if (m_font != nullptr)
        ::DeleteObject(m_font);
}

// Dereferences the record without a test, so a caller has to know there is one.
MessageDisplayRecord& CMessageDisplayGeneralPPage::Display() const
{
    return *static_cast<MessageDisplayRecord*>(Record());
}

// While there is a sheet its m_MessageSource decides, because this page brings the record's flag
// up to date only when it is left or committed. The record answers for a page without a sheet.
bool CMessageDisplayGeneralPPage::MessageMode() const
{
    return m_sheet != nullptr ? m_sheet->m_MessageSource == 1 : Display().MessageTextFlag() == 1;
}

// A series without tag-name addresses keeps no entry's text, whatever the project's kind.
bool CMessageDisplayGeneralPPage::IsTagProject() const
{
    return DialogLibraryState::Series().addressTags && m_tagKind == kTagNameKind;
}

// Counts bytes without the marker signs: "ab@cd" has 5 bytes and one marker, which gives 4. A
// double-byte character counts 2.
int CMessageDisplayGeneralPPage::TypedLength(const CString& text)
{
    int markers = 0;
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i)
    {
        // The trail byte of a double-byte character can have the value of '@', so it is skipped
        // with its lead byte. A lead byte at the very end has no partner to skip.
        if (::IsDBCSLeadByte(static_cast<BYTE>(text[i])) && i + 1 < length)
            ++i;
        else if (text[i] == '@')
            ++markers;
    }
    return length - markers;
}

BOOL CMessageDisplayGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    MessageDisplayRecord& display = Display();
    SendToSlot(SLOT_HUB, WM_HUB_GET_OS_VERSION, 0, reinterpret_cast<LPARAM>(&m_osVersion));
    if (OldWindows(m_osVersion))
        Steps::Show(*this, {IDC_MSGDISP_TEXT_INPUT}, false);
    // Both controls must be subclassed before the column, list and input method steps below use
    // their member objects.
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_MSGDISP_VARIABLES));
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_MSGDISP_ADDRESS));
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_MESSAGE_DISPLAY);
    ShowInitialView(static_cast<int>(display.m_CommentFlag));
    AdjustLayout();
    ::SendDlgItemMessageA(m_hWnd, IDC_MSGDISP_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_MSGDISP_WORDS, EM_LIMITTEXT, kWordDigits, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_MSGDISP_NUMBER, EM_LIMITTEXT, kNumberDigits, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_MSGDISP_NAME, display.m_KindName);
    // Inserting at position i pushes the free rows back: with 3 entries, rows 0 to 2 are filled
    // and m_rows is 3 longer than kRowCount. The list shows the first kRowCount rows.
    for (int i = 0; i < display.m_Variables.GetSize(); ++i)
    {
        VariableEntry row;
        row.address = display.m_Variables[i].m_AddressHandle;
        row.wordCount = display.m_Variables[i].m_WordCount;
        m_rows.insert(m_rows.begin() + i, row);
    }
    // The columns must exist before FillVariableList writes texts into them.
    SetupVariableColumns();
    FillVariableList();
    Steps::ApplyImeSetting({&m_addressEdit});
    UDACCEL step = {1, 1};
    ::SendDlgItemMessageA(m_hWnd, IDC_MSGDISP_WORDS_SPIN, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    Steps::SetSpinRange(*this, IDC_MSGDISP_WORDS_SPIN, 1, kLargestWordCount);
    // The sheet's copy of the source has to be set before ApplySourceMode and the font and text
    // steps below, since they all ask MessageMode.
    if (m_sheet != nullptr)
        m_sheet->m_MessageSource = display.MessageTextFlag() == 1 ? 1 : 0;
    Steps::Check(*this, IDC_MSGDISP_NUMBER_MODE, display.MessageTextFlag() == 1);
    ApplySourceMode();
    // the stored text is shown as it is; the typing limit applies to what the engineer types
    m_inTextChange = true;
    if (!MessageMode())
    {
        // The argument does not matter here: outside message mode PreviewLogFont goes straight to
        // the panel font.
        m_textFont = PreviewLogFont(0);
        m_font = MessagePreview::SetFont(::GetDlgItem(m_hWnd, IDC_MSGDISP_TEXT), m_font, m_textFont);
        ::SetDlgItemTextA(m_hWnd, IDC_MSGDISP_TEXT, display.m_FixedText);
    }
    else
    {
        m_textFont = PreviewLogFont(static_cast<int>(display.m_MessageNumber));
        m_font = MessagePreview::SetFont(::GetDlgItem(m_hWnd, IDC_MSGDISP_TEXT), m_font, m_textFont);
        Steps::SetNumber(*this, IDC_MSGDISP_NUMBER, static_cast<int>(display.m_MessageNumber));
        MessagePreview::Fetch(static_cast<int>(display.m_MessageNumber), m_message);
        ::SetDlgItemTextA(m_hWnd, IDC_MSGDISP_TEXT, MessagePreview::Clip(m_message.m_Text, kLongestMessage));
    }
    m_inTextChange = false;
    display.m_PlateLock = display.m_WordAddressUsed;
    Steps::SetSpinRange(*this, IDC_MSGDISP_NUMBER_SPIN, MessagePreview::kFirstNumber, MessagePreview::kLastNumber);
    Steps::FocusAndSelect(*this, IDC_MSGDISP_TEXT);
    // FALSE keeps the focus set just above; with TRUE the dialog manager would give it to its own
    // default control.
    return FALSE;
}

// The list takes the room of the hidden mark under the number row: the text moves up, the list grows
// by a quarter and the controls under it follow.
void CMessageDisplayGeneralPPage::AdjustLayout()
{
    HWND mark = ::GetDlgItem(m_hWnd, IDC_MSGDISP_LAYOUT_MARK);
    HWND number = ::GetDlgItem(m_hWnd, IDC_MSGDISP_NUMBER);
    HWND list = ::GetDlgItem(m_hWnd, IDC_MSGDISP_VARIABLES);
    if (mark == nullptr || number == nullptr || list == nullptr)
        return;
    RECT markRect, numberRect, listRect;
    ::GetWindowRect(mark, &markRect);
    ::GetWindowRect(number, &numberRect);
    ::GetWindowRect(list, &listRect);
    // d is the distance between the bottom edges of the mark and the number field, q a quarter of
    // the list's height. With d = 20 and q = 10 the text moves up 20, the list's top edge moves up
    // 20 and its bottom edge 10, so the list gains 10.
    const int d = markRect.bottom - numberRect.bottom;
    const int q = (listRect.bottom - listRect.top) / 4;
    ::ShowWindow(mark, SW_HIDE);
    for (int id : {IDC_MSGDISP_TEXT_CAPTION, IDC_MSGDISP_TEXT, IDC_MSGDISP_TEXT_INPUT})
        MoveBy(m_hWnd, id, d, d);
    for (int id : {IDC_MSGDISP_VARIABLES, IDC_MSGDISP_LIST_FRAME})
        MoveBy(m_hWnd, id, d, d - q);
    // These follow the list's bottom edge, so they move by the same d - q and keep their distance
    // to it.
    for (int id : {IDC_MSGDISP_SET, IDC_MSGDISP_INSERT, IDC_MSGDISP_DELETE, IDC_MSGDISP_ADDRESS_CAPTION,
                   IDC_MSGDISP_ADDRESS, IDC_MSGDISP_BROWSE, IDC_MSGDISP_WORDS_CAPTION, IDC_MSGDISP_WORDS,
                   IDC_MSGDISP_WORDS_SPIN})
        MoveBy(m_hWnd, id, d - q, d - q);
}

void CMessageDisplayGeneralPPage::SetupVariableColumns()
{
    static const int headings[kColumnCount] = {TXT_UI_MSGDISP_COLUMN_ROW, TXT_UI_MSGDISP_COLUMN_ADDRESS,
                                               TXT_UI_MSGDISP_COLUMN_WORDS};
    // Read under the key OnOK saves the widths under.
    const std::vector<int> widths = ColumnWidths::Load(kWidthsKey, kColumnCount, kSmallestStoredWidth);
    for (int column = 0; column < kColumnCount; ++column)
        m_list.InsertColumn(column, UiText(headings[column]), LVCFMT_LEFT, widths[static_cast<size_t>(column)]);
    m_list.SetDrawMode(2);
    m_list.EnableHeaderDrag(1);
}

// In a tag-name project the row's own text is shown, as its handle is looked up only on commit;
// otherwise the device manager turns the handle into text. A row without the one that applies gets
// the placeholder, which ShowsPlaceholder reads as free.
CString CMessageDisplayGeneralPPage::AddressColumnText(const VariableEntry& row) const
{
    if (IsTagProject())
        return row.tagText.IsEmpty() ? m_noAddress : row.tagText;
    if (row.address == 0)
        return m_noAddress;
    CString text;
    SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, row.address, reinterpret_cast<LPARAM>(&text));
    return text;
}

// Runs once at opening: the stored handles are turned into text, then the first free row is
// selected for a new entry, or row 0 if all are filled.
void CMessageDisplayGeneralPPage::FillVariableList()
{
    m_tagKind = ProjectTagKind();
    m_list.DeleteAllItems();
    for (int i = 0; i < kRowCount; ++i)
    {
        VariableEntry& row = m_rows[static_cast<size_t>(i)];
        CString address = m_noAddress;
        if (row.address != 0)
        {
            address.Empty();
            SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, row.address, reinterpret_cast<LPARAM>(&address));
            // The record supplies only a handle, while RebuildList and the commit work from
            // tagText in such a project, so the name is kept here.
            if (IsTagProject())
                row.tagText = address;
        }
        m_list.InsertItem(i, m_rowPrefix + Decimal(i + 1));
        m_list.SetItemText(i, 1, address);
        m_list.SetItemText(i, 2, Decimal(row.wordCount));
    }
    for (int i = 0; i < kRowCount; ++i)
        if (m_rows[static_cast<size_t>(i)].address == 0)
        {
            SelectRow(i);
            Steps::Enable(*this, {IDC_MSGDISP_SET, IDC_MSGDISP_INSERT, IDC_MSGDISP_DELETE}, false);
            ::SetDlgItemTextA(m_hWnd, IDC_MSGDISP_ADDRESS, "");
            ::SetDlgItemTextA(m_hWnd, IDC_MSGDISP_WORDS, "1");
            // Setting the address text above can raise EN_CHANGE, whose handler in OnControl
            // decides on Set and Insert itself, so they are set again after it.
            Steps::Enable(*this, {IDC_MSGDISP_SET, IDC_MSGDISP_INSERT}, false);
            return;
        }
    SelectRow(0);
    CString text = m_list.GetItemText(0, 1);
    ApplyUpperCaseRule(text);
    ::SetDlgItemTextA(m_hWnd, IDC_MSGDISP_ADDRESS, text);
    ::SetDlgItemTextA(m_hWnd, IDC_MSGDISP_WORDS, Decimal(m_rows[0].wordCount));
    // With no free row left, a further entry would push the last one out of the list. Set can
    // still replace the selected row.
    Steps::Enable(*this, {IDC_MSGDISP_INSERT}, false);
    Steps::Enable(*this, {IDC_MSGDISP_SET}, true);
}

// Redraws from m_rows after rows have shifted. The selection is lost with the deleted items, so a
// caller has to select a row again.
void CMessageDisplayGeneralPPage::RebuildList()
{
    m_list.DeleteAllItems();
    for (int i = 0; i < kRowCount; ++i)
    {
        const VariableEntry& row = m_rows[static_cast<size_t>(i)];
        m_list.InsertItem(i, m_rowPrefix + Decimal(i + 1));
        m_list.SetItemText(i, 1, AddressColumnText(row));
        m_list.SetItemText(i, 2, Decimal(row.wordCount));
    }
}

// The upper-case style only for a text that names no tag; the tag test's answer starts at 1, so a
// device manager that does not answer leaves the case as typed.
void CMessageDisplayGeneralPPage::ApplyUpperCaseRule(CString& text)
{
    int32_t namesTag = 1;
    SendToDeviceManager(WM_DM_TAG_NAME_EXISTS, reinterpret_cast<WPARAM>(&namesTag),
               reinterpret_cast<LPARAM>(&text));
    if (namesTag != 0)
        return;
    HWND edit = m_addressEdit.GetSafeHwnd();
    ::SetWindowLongA(edit, GWL_STYLE, ::GetWindowLongA(edit, GWL_STYLE) | ES_UPPERCASE);
}

// Gives -1 when nothing is selected.
int CMessageDisplayGeneralPPage::SelectedRow() const
{
    return const_cast<CListGridCtrl&>(m_list).GetNextItem(-1, LVNI_SELECTED);
}

// Rows outside the list are ignored, which leaves the present selection as it is.
void CMessageDisplayGeneralPPage::SelectRow(int row)
{
    if (row < 0 || row >= m_list.GetItemCount())
        return;
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(row, FALSE);
}

// Whether a row is free is read from the list's text, not from m_rows, so the address column has
// to be written before this is asked.
bool CMessageDisplayGeneralPPage::ShowsPlaceholder(int row) const
{
    return const_cast<CListGridCtrl&>(m_list).GetItemText(row, 1) == m_noAddress;
}

// The selection never lies below the first free row after the filled ones; the row selected when
// the notice came decides the entry fields and buttons.
void CMessageDisplayGeneralPPage::SyncVariableSelection()
{
    const int selected = SelectedRow();
    if (selected < 0)
        return;
    // Looks upward for the nearest filled row. With rows 0 and 1 filled and row 4 clicked, rows 3
    // and 2 are passed over, row 1 stops the loop and row 2 is selected. With nothing filled the
    // loop reaches row 0 and selects that.
    for (int row = selected - 1; row >= 0; --row)
    {
        if (!ShowsPlaceholder(row))
        {
            SelectRow(row + 1);
            break;
        }
        if (row == 0)
            SelectRow(0);
    }
    // A free row offers an empty address and a count of 1. Set and Insert come back through
    // OnControl once an address is typed; Delete does not.
    if (ShowsPlaceholder(selected))
    {
        ::SetDlgItemTextA(m_hWnd, IDC_MSGDISP_ADDRESS, "");
        ::SetDlgItemTextA(m_hWnd, IDC_MSGDISP_WORDS, "1");
        Steps::Enable(*this, {IDC_MSGDISP_INSERT, IDC_MSGDISP_DELETE, IDC_MSGDISP_SET}, false);
        return;
    }
    ::SetDlgItemTextA(m_hWnd, IDC_MSGDISP_ADDRESS, m_list.GetItemText(selected, 1));
    ::SetDlgItemTextA(m_hWnd, IDC_MSGDISP_WORDS, m_list.GetItemText(selected, 2));
    Steps::Enable(*this, {IDC_MSGDISP_INSERT, IDC_MSGDISP_DELETE, IDC_MSGDISP_SET}, true);
    if (!ShowsPlaceholder(kRowCount - 1))
        Steps::Enable(*this, {IDC_MSGDISP_INSERT}, false);
}

// Brings this page, the sheet's page 0, to the front, so that a message and focus change that
// follow concern a visible field.
void CMessageDisplayGeneralPPage::ActivateThisPage()
{
    if (m_sheet != nullptr && m_sheet->GetActivePage() != this)
        m_sheet->SetActivePage(0);
}

// Run by Set and Insert before they change anything. A disabled address field passes untested; an
// empty text is refused without asking Validate, and any other text passes when its answer maps to
// no message.
BOOL CMessageDisplayGeneralPPage::CheckVariableAddress()
{
    if (!Steps::IsEnabled(*this, IDC_MSGDISP_ADDRESS))
        return TRUE;
    AddressTextRequest request;
    request.m_Usage = kVariableKind;
    request.m_AddressText = Steps::TextOf(*this, IDC_MSGDISP_ADDRESS);
    // Refreshed here so that IsTagProject gives the caller the project's present kind afterwards.
    m_tagKind = ProjectTagKind();
    request.m_TextKind = m_tagKind;
    const LRESULT answer = request.m_AddressText.IsEmpty() ? 0 : AddressCheck::Validate(request);
    if (!request.m_AddressText.IsEmpty() && AddressCheck::MessageOfAnswer(answer) == 0)
        return TRUE;
    ActivateThisPage();
    if (request.m_AddressText.IsEmpty())
        return AddressCheck::CheckEdit(*this, IDC_MSGDISP_ADDRESS, request);
    return AddressCheck::CheckAnswer(*this, IDC_MSGDISP_ADDRESS, answer);
}

// Set tests the count as a decimal integer with the hub; Insert takes its leading digits.
bool CMessageDisplayGeneralPPage::WordCountAccepted(bool integerTest, int& value)
{
    CString text = Steps::TextOf(*this, IDC_MSGDISP_WORDS);
    // atoi stops at the first character that is no digit and gives 0 for an empty text: "12x"
    // reads as 12, while an empty field falls outside 1 to 64.
    value = std::atoi(text);
    bool accepted = value >= 1 && value <= kLargestWordCount;
    if (integerTest)
    {
        // Starts at 0, so a hub that does not answer leads to a refusal.
        int32_t integer = 0;
        SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&integer));
        accepted = accepted && integer == 1;
    }
    if (accepted)
        return true;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_WORD_COUNT_RANGE), nullptr, MB_OK | MB_ICONSTOP, 0);
    Steps::FocusAndSelect(*this, IDC_MSGDISP_WORDS);
    return false;
}

// Replaces the selected row with the typed address and count, then moves on to the next row, where
// the next variable can be entered.
void CMessageDisplayGeneralPPage::OnSetVariable()
{
    const int row = SelectedRow();
    if (row < 0 || row >= kRowCount || !CheckVariableAddress())
        return;
    int words = 0;
    if (!WordCountAccepted(true, words))
        return;
    m_list.SetItemText(row, 2, Steps::TextOf(*this, IDC_MSGDISP_WORDS));
    VariableEntry entry;
    entry.wordCount = static_cast<uint8_t>(words);
    const CString text = Steps::TextOf(*this, IDC_MSGDISP_ADDRESS);
    AddressTextRequest request;
    request.m_Usage = kVariableKind;
    request.m_TextKind = m_tagKind;
    request.m_AddressText = text;
    const LRESULT answer = AddressCheck::Validate(request);
    // An answer of 0 is refused here whatever MessageOfAnswer would say of it; other answers are
    // refused only if they map to a message.
    const int refusal = answer == 0 ? TXT_MSG_VARIABLE_ADDRESS_INVALID : AddressCheck::MessageOfAnswer(answer);
    if (refusal != 0)
    {
        AfxShowMessageBox(m_hWnd, AddressCheck::MessageTextOf(refusal), nullptr, MB_OK | MB_ICONSTOP, 0);
        return;
    }
    // A tag row keeps its name and gets its handle in CommitToRecord; any other row stores its
    // address now and keeps the handle.
    if (IsTagProject())
        entry.tagText = text;
    else
        entry.address = Steps::StoreAddress(*this, m_sheet, {IDC_MSGDISP_ADDRESS, IDC_MSGDISP_BROWSE, kVariableKind, 0});
    m_list.SetItemText(row, 1, text);
    m_rows[static_cast<size_t>(row)] = entry;
    Steps::Enable(*this, {IDC_MSGDISP_INSERT, IDC_MSGDISP_DELETE}, true);
    if (row < kRowCount - 1)
        SelectRow(row + 1);
    // SelectRow raises none of the notices OnNotify syncs on, so the fields and buttons are
    // brought in line by this call.
    SyncVariableSelection();
}

// Puts the typed entry in front of the selected row and shifts that row and those below down by
// one: with A and B listed, C typed and row 0 selected, the list becomes C, A, B.
void CMessageDisplayGeneralPPage::OnInsertVariable()
{
    const int row = SelectedRow();
    if (row < 0 || row >= kRowCount || !CheckVariableAddress())
        return;
    int words = 0;
    if (!WordCountAccepted(false, words))
        return;
    VariableEntry entry = m_rows[static_cast<size_t>(row)];
    const CString text = Steps::TextOf(*this, IDC_MSGDISP_ADDRESS);
    if (IsTagProject())
        entry.tagText = text;
    else
        entry.address = Steps::StoreAddress(*this, m_sheet, {IDC_MSGDISP_ADDRESS, IDC_MSGDISP_BROWSE, kVariableKind, 0});
    entry.wordCount = static_cast<uint8_t>(words);
    // m_rows grows by one with each insert; RebuildList shows the first kRowCount, and Delete cuts
    // the vector back to that size.
    m_rows.insert(m_rows.begin() + row, entry);
    RebuildList();
    SelectRow(row);
    SyncVariableSelection();
    // The Insert button just clicked is disabled once the list is full, so the focus goes to Set
    // instead of staying on a disabled control.
    if (!ShowsPlaceholder(kRowCount - 1))
    {
        Steps::Enable(*this, {IDC_MSGDISP_INSERT}, false);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_MSGDISP_SET));
    }
}

void CMessageDisplayGeneralPPage::OnDeleteVariable()
{
    const int row = SelectedRow();
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    // Erasing closes the gap, so the rows below move up. The resize drops spare rows left by
    // loading and inserting, or adds one if the erase made the vector too short, and the last
    // visible row is then free.
    m_rows.erase(m_rows.begin() + row);
    m_rows.resize(kRowCount);
    m_rows[kRowCount - 1] = VariableEntry();
    RebuildList();
    SelectRow(row);
    // After the shift the same row number holds the entry that was below it; if that is free,
    // there is nothing here to set or delete.
    const bool free = ShowsPlaceholder(row);
    ::SetDlgItemTextA(m_hWnd, IDC_MSGDISP_ADDRESS, free ? CString() : m_list.GetItemText(row, 1));
    ::SetDlgItemTextA(m_hWnd, IDC_MSGDISP_WORDS, m_list.GetItemText(row, 2));
    if (free)
        Steps::Enable(*this, {IDC_MSGDISP_INSERT, IDC_MSGDISP_DELETE, IDC_MSGDISP_SET}, false);
    else
    {
        Steps::Enable(*this, {IDC_MSGDISP_SET, IDC_MSGDISP_INSERT}, true);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_MSGDISP_SET));
    }
}

void CMessageDisplayGeneralPPage::OnBrowseVariableAddress()
{
    Browse({IDC_MSGDISP_ADDRESS, IDC_MSGDISP_BROWSE, kVariableKind, 0});
    // The tag kind and the edit's letter case are brought up to date after browsing, since the
    // field may now hold another address.
    m_tagKind = TagProtocolKind();
    CString text = Steps::TextOf(*this, IDC_MSGDISP_ADDRESS);
    ApplyUpperCaseRule(text);
}

void CMessageDisplayGeneralPPage::OnMessageNumberMode()
{
    // The sheet's source must change before ApplySourceMode and the preview, which both ask
    // MessageMode.
    if (m_sheet != nullptr)
        m_sheet->m_MessageSource = Steps::IsChecked(*this, IDC_MSGDISP_NUMBER_MODE) ? 1 : 0;
    ApplySourceMode();
    ::SetDlgItemTextA(m_hWnd, IDC_MSGDISP_NUMBER, "1");
    // Called directly because the number field refreshes the preview only on losing the focus.
    // After a switch to typed text this changes just the font, so the message text last shown
    // stays in the field as a starting text.
    RefreshMessagePreview();
}

// The text field only previews in message mode, so it is disabled there, while the number controls
// are hidden and disabled for typed text.
void CMessageDisplayGeneralPPage::ApplySourceMode()
{
    const bool numbers = MessageMode();
    const std::initializer_list<int> numberControls = {IDC_MSGDISP_NUMBER_CAPTION, IDC_MSGDISP_NUMBER,
                                                       IDC_MSGDISP_NUMBER_SPIN, IDC_MSGDISP_CHOOSE};
    Steps::Show(*this, numberControls, numbers);
    Steps::Enable(*this, numberControls, numbers);
    Steps::Enable(*this, {IDC_MSGDISP_TEXT, IDC_MSGDISP_TEXT_CAPTION}, !numbers);
    EnableTextInput();
}

// The converter is offered for a typed text within the limit, while no conversion runs.
void CMessageDisplayGeneralPPage::EnableTextInput()
{
    const bool offered = !MessageMode() && TypedLength(Steps::TextOf(*this, IDC_MSGDISP_TEXT)) <= kLongestMessage &&
                         !CTextInputReceiver::IsAnyRunning();
    Steps::Enable(*this, {IDC_MSGDISP_TEXT_INPUT}, offered);
}

// In message mode a number other than 0 also has a side effect: the message is fetched into
// m_message. Number 0 uses the font number m_message already holds.
LOGFONTA CMessageDisplayGeneralPPage::PreviewLogFont(int number)
{
    if (!MessageMode())
        return MessagePreview::PanelFont(m_panelFontNumber);
    if (number != 0)
    {
        MessagePreview::Fetch(number, m_message);
        return MessagePreview::FontOf(m_message);
    }
    return MessagePreview::PanelFont(m_message.m_FontNumber);
}

void CMessageDisplayGeneralPPage::RefreshMessagePreview()
{
    if (MessageMode())
    {
        const int number = Steps::NumberOf(*this, IDC_MSGDISP_NUMBER);
        // Number 0 leaves the former preview standing.
        if (number == 0)
            return;
        MessagePreview::Fetch(number, m_message);
        m_textFont = MessagePreview::FontOf(m_message);
        m_font = MessagePreview::SetFont(::GetDlgItem(m_hWnd, IDC_MSGDISP_TEXT), m_font, m_textFont);
        // While the flag is set OnMessageTextChange returns at once, so a preview is not tested or
        // undone as if it had been typed.
        m_inTextChange = true;
        ::SetDlgItemTextA(m_hWnd, IDC_MSGDISP_TEXT, MessagePreview::Clip(m_message.m_Text, kLongestMessage));
        m_inTextChange = false;
        Steps::SetNumber(*this, IDC_MSGDISP_NUMBER, number);
        return;
    }
    m_textFont = MessagePreview::PanelFont(m_panelFontNumber);
    m_font = MessagePreview::SetFont(::GetDlgItem(m_hWnd, IDC_MSGDISP_TEXT), m_font, m_textFont);
}

void CMessageDisplayGeneralPPage::OnSelectMessage()
{
    int number = Steps::NumberOf(*this, IDC_MSGDISP_NUMBER);
    // A false answer leaves the number and the preview untouched.
    if (!MessagePreview::Choose(number))
        return;
    Steps::SetNumber(*this, IDC_MSGDISP_NUMBER, number);
    RefreshMessagePreview();
}

void CMessageDisplayGeneralPPage::OnCodexaInput()
{
    if (m_sheet == nullptr)
        return;
    // The sheet carries the text and font to the conversion, so they must be in place before the
    // start. The button goes off only if the start succeeded, and WM_LAUNCH_ENDED later has
    // EnableTextInput decide on it again.
    m_sheet->m_ExchangeText = Steps::TextOf(*this, IDC_MSGDISP_TEXT);
    m_sheet->m_ExchangeFont = m_textFont;
    m_sheet->m_WindowsFontFlag = 0;
    if (StartCodexaInput(*m_sheet) != nullptr)
        Steps::Enable(*this, {IDC_MSGDISP_TEXT_INPUT}, false);
}

// Only the answer of this page's own conversion is taken, and no more of it than was sent.
LRESULT CMessageDisplayGeneralPPage::OnCopyData(const COPYDATASTRUCT* data)
{
    CString text;
    if (CTextInputReceiver::Take(m_hWnd, data, text))
        ::SetDlgItemTextA(m_hWnd, IDC_MSGDISP_TEXT, text);
    return 1;
}

LRESULT CMessageDisplayGeneralPPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Both messages are taken only with a record; otherwise they go to the base page.
    if (message == WM_COPYDATA && Record() != nullptr)
        return OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    if (message == CTextInputReceiver::WM_LAUNCH_ENDED && Record() != nullptr)
    {
        EnableTextInput();
        return 0;
    }
    return CPartGeneralPage::WindowProc(message, wParam, lParam);
}

void CMessageDisplayGeneralPPage::OnMessageTextChange()
{
    // The undo below and the texts the page sets itself can come back here as changes; the flag
    // keeps them from being handled again.
    if (m_inTextChange)
        return;
    m_inTextChange = true;
    HWND edit = ::GetDlgItem(m_hWnd, IDC_MSGDISP_TEXT);
    // A text that is too long is taken back by EM_UNDO. The undo buffer is emptied after each
    // change, so the next undo covers just one change and not the typing accepted before it.
    const bool tooLong = TypedLength(Steps::TextOf(*this, IDC_MSGDISP_TEXT)) > kLongestMessage;
    EnableTextInput();
    if (tooLong && !MessageMode())
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_DISPLAY_TEXT_TOO_LONG) + Decimal(kLongestMessage), nullptr,
                          MB_OK | MB_ICONSTOP, 0);
        ::SendMessageA(edit, EM_UNDO, 0, 0);
        ::SetFocus(edit);
        // The first call judged the text that was too long and switched the button off; this one
        // judges the text after the undo.
        EnableTextInput();
    }
    ::SendMessageA(edit, EM_EMPTYUNDOBUFFER, 0, 0);
    m_inTextChange = false;
}

// Refuses bad marker syntax first, then too long a text, then a marker count that differs from the
// filled rows: three markers need exactly three filled rows. On success m_markers holds the number
// of rows CommitToRecord may write.
BOOL CMessageDisplayGeneralPPage::CheckMessageText()
{
    // A syntax error thus leaves 0 here and not the count of an earlier check.
    m_markers = 0;
    const CString text = Steps::TextOf(*this, IDC_MSGDISP_TEXT);
    // The scan needs the code page of the text's font: the display's own font for typed text, the
    // message's font for a number.
    int fontNumber = static_cast<int>(Display().m_FontNumber);
    if (MessageMode())
    {
        // A local record, so the preview in m_message stays as it is; it is reset once its font
        // number has been read.
        TextFontRecord message;
        MessagePreview::Fetch(Steps::NumberOf(*this, IDC_MSGDISP_NUMBER), message);
        fontNumber = message.m_FontNumber;
        CPartsObjectPSheet::ResetTextFontRecord(message);
    }
    const int codePage = MessagePreview::CodePageOf(fontNumber);
    int markers = 0;
    if (!MessageMarkers::Scan(text, codePage, &markers))
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_DISPLAY_TEXT_MARKER_SYNTAX), nullptr, MB_OK | MB_ICONSTOP, 0);
        Steps::FocusAndSelect(*this, IDC_MSGDISP_TEXT);
        return FALSE;
    }
    m_markers = markers;
    if (text.GetLength() - markers > kLongestMessage)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_DISPLAY_TEXT_TOO_LONG) + Decimal(kLongestMessage), nullptr,
                          MB_OK | MB_ICONSTOP, 0);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_MSGDISP_TEXT));
        return FALSE;
    }
    m_filledRows = 0;
    for (int row = 0; row < kRowCount && row < m_list.GetItemCount(); ++row)
        if (!ShowsPlaceholder(row))
            ++m_filledRows;
    if (m_filledRows == markers)
        return TRUE;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_DISPLAY_TEXT_MARKER_COUNT), nullptr, MB_OK | MB_ICONSTOP, 0);
    // the text, where the markers are set
    Steps::FocusAndSelect(*this, IDC_MSGDISP_TEXT);
    return FALSE;
}

// Applies only in message mode. An empty field is refused, as is a number outside the range that
// the spin control also gets.
BOOL CMessageDisplayGeneralPPage::CheckMessageNumber()
{
    if (!MessageMode())
        return TRUE;
    const CString text = Steps::TextOf(*this, IDC_MSGDISP_NUMBER);
    const int number = std::atoi(text);
    if (!text.IsEmpty() && number >= MessagePreview::kFirstNumber && number <= MessagePreview::kLastNumber)
        return TRUE;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_MESSAGE_NUMBER_RANGE), nullptr, MB_OK, 0);
    Steps::FocusAndSelect(*this, IDC_MSGDISP_NUMBER);
    return FALSE;
}

// What only the detail pages edit: the Options page's addresses and colours, the display page's
// extra setting, the display option, the trigger condition and the security group.
void CMessageDisplayGeneralPPage::ResetDetailSettings()
{
    // OnApply hands this method to ConfirmSimpleView. It changes the record directly, without
    // waiting for the commit.
    MessageDisplayRecord& display = Display();
    display.m_WordAddressUsed = 0;
    display.m_BitAddressUsed = 0;
    display.m_OptionColor1 = 0xFFFFFF;
    display.m_OptionColor2 = 0;
    display.m_WordAddress = 0;
    display.m_BitAddress = 0;
    display.m_ExtraDisplayOption = 0;
    display.m_MessageOption = 0;
    display.m_MessageOptionValue = kDefaultOptionValue;
    Steps::ResetDetailTrigger(display.m_Trigger);
    display.m_FirstUserGroup = 0;
}

// Ties each control to the one notice it reacts to; the number field, for one, refreshes the
// preview on losing the focus and not at every digit. The extra button writes the new view to the
// record at once. False means the page has no handler for the notice.
bool CMessageDisplayGeneralPPage::OnControl(int id, int code)
{
    if (id == static_cast<int>(CPartsObjectPSheet::ID_EXTRA_BUTTON))
        Display().m_CommentFlag = static_cast<uint32_t>(ToggleView());
    else if (id == IDC_MSGDISP_NUMBER_MODE && code == BN_CLICKED)
        OnMessageNumberMode();
    else if (id == IDC_MSGDISP_CHOOSE && code == BN_CLICKED)
        OnSelectMessage();
    else if (id == IDC_MSGDISP_NUMBER && code == EN_KILLFOCUS)
        RefreshMessagePreview();
    else if (id == IDC_MSGDISP_TEXT && code == EN_CHANGE)
        OnMessageTextChange();
    else if (id == IDC_MSGDISP_TEXT_INPUT && code == BN_CLICKED)
        OnCodexaInput();
    else if (id == IDC_MSGDISP_ADDRESS && code == EN_CHANGE)
        Steps::Enable(*this, {IDC_MSGDISP_SET, IDC_MSGDISP_INSERT}, !Steps::TextOf(*this, IDC_MSGDISP_ADDRESS).IsEmpty());
    else if (id == IDC_MSGDISP_BROWSE && code == BN_CLICKED)
        OnBrowseVariableAddress();
    else if (id == IDC_MSGDISP_SET && code == BN_CLICKED)
        OnSetVariable();
    else if (id == IDC_MSGDISP_INSERT && code == BN_CLICKED)
        OnInsertVariable();
    else if (id == IDC_MSGDISP_DELETE && code == BN_CLICKED)
        OnDeleteVariable();
    else
        return false;
    return true;
}

BOOL CMessageDisplayGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() == nullptr || header == nullptr)
        return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
    if (header->idFrom == IDC_MSGDISP_VARIABLES)
    {
        const UINT code = header->code;
        if (code == LVN_KEYDOWN)
        {
            // The selection is moved first so that SyncVariableSelection below works from the row
            // the key leads to; at the first and last row it stays.
            const WORD key = reinterpret_cast<const NMLVKEYDOWN*>(header)->wVKey;
            const int row = SelectedRow();
            if (key == VK_UP && row > 0)
                SelectRow(row - 1);
            else if (key == VK_DOWN && row >= 0 && row + 1 < kRowCount)
                SelectRow(row + 1);
        }
        if (code == NM_CLICK || code == NM_DBLCLK || code == NM_RCLICK || code == NM_RDBLCLK ||
            code == LVN_BEGINDRAG || code == LVN_BEGINRDRAG || code == LVN_KEYDOWN)
        {
            SyncVariableSelection();
            if (pResult != nullptr)
                *pResult = 1;
            return TRUE;
        }
    }
    else if (header->code == UDN_DELTAPOS && header->idFrom == IDC_MSGDISP_WORDS_SPIN)
    {
        const int delta = reinterpret_cast<const NMUPDOWN*>(header)->iDelta;
        // At 64 a step up stays 64, at 1 a step down stays 1. The page writes the field itself,
        // and the result 1 keeps the control from moving as well.
        const int value = std::clamp(Steps::NumberOf(*this, IDC_MSGDISP_WORDS) + delta, 1, kLargestWordCount);
        Steps::SetNumber(*this, IDC_MSGDISP_WORDS, value);
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    else if (header->code == UDN_DELTAPOS && header->idFrom == IDC_MSGDISP_NUMBER_SPIN)
    {
        const auto* spin = reinterpret_cast<const NMUPDOWN*>(header);
        // iPos is the position before the step. Position 0 is skipped, as the preview shows
        // nothing new for it; the result 0 lets the control take the step itself.
        const int position = spin->iPos + spin->iDelta;
        if (position != 0)
        {
            Steps::SetNumber(*this, IDC_MSGDISP_NUMBER, position);
            RefreshMessagePreview();
        }
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

BOOL CMessageDisplayGeneralPPage::OnSetActive()
{
    if (Record() != nullptr)
    {
        RefreshExtraButton();
        // Typed text is reloaded from the record, where OnKillActive left it, and the font number
        // is read again in case it has changed meanwhile. In message mode the preview stays as it
        // is.
        if (!MessageMode())
        {
            m_panelFontNumber = static_cast<int>(Display().m_FontNumber);
            m_textFont = MessagePreview::PanelFont(m_panelFontNumber);
            m_font = MessagePreview::SetFont(::GetDlgItem(m_hWnd, IDC_MSGDISP_TEXT), m_font, m_textFont);
            m_inTextChange = true;
            ::SetDlgItemTextA(m_hWnd, IDC_MSGDISP_TEXT, Display().m_FixedText);
            m_inTextChange = false;
        }
    }
    return CPartGeneralPage::OnSetActive();
}

BOOL CMessageDisplayGeneralPPage::OnKillActive()
{
    if (Record() == nullptr)
        return TRUE;
    RefreshExtraButton();
    // The source and typed text are saved on leaving because OnSetActive reads the text back from
    // the record; without this, new typing would be replaced by the old text.
    Display().MessageTextFlag() = MessageMode() ? 1 : 0;
    if (!MessageMode())
        Display().m_FixedText = Steps::TextOf(*this, IDC_MSGDISP_TEXT);
    return TRUE;
}

// CheckMessageText runs before the question about the detail settings and again at the end, so
// after a success m_markers matches the final text and list.
BOOL CMessageDisplayGeneralPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    if (!CheckMessageText())
        return FALSE;
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    return CheckMessageNumber() && CheckMessageText();
}

void CMessageDisplayGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    MessageDisplayRecord& display = Display();
    display.m_KindName = Steps::TextOf(*this, IDC_MSGDISP_NAME);
    display.MessageTextFlag() = MessageMode() ? 1 : 0;
    // Only the chosen source is kept: the text is emptied in message mode, and the number becomes
    // 0 for typed text.
    if (MessageMode())
    {
        display.m_MessageNumber = static_cast<uint32_t>(Steps::NumberOf(*this, IDC_MSGDISP_NUMBER));
        display.m_FixedText.Empty();
    }
    else
    {
        display.m_FixedText = Steps::TextOf(*this, IDC_MSGDISP_TEXT);
        display.m_MessageNumber = 0;
    }
    // The record's list is built anew, so a repeated commit does not add entries twice.
    display.m_Variables.RemoveAll();
    m_tagKind = ProjectTagKind();
    // The marker count of the last CheckMessageText limits the rows: with 2 markers only rows 0
    // and 1 are considered, however long m_rows is.
    const int written = std::min({m_markers, kRowCount, static_cast<int>(m_rows.size())});
    for (int i = 0; i < written; ++i)
    {
        const VariableEntry& row = m_rows[static_cast<size_t>(i)];
        MessageItem item;
        item.m_WordCount = row.wordCount;
        if (IsTagProject())
        {
            // A tag row's handle is looked up now, by name, and that takes the sheet; without a
            // name or a sheet the row is left out.
            if (row.tagText.IsEmpty() || m_sheet == nullptr)
                continue;
            m_sheet->FindTagByName(kVariableKind, row.tagText, &item.m_AddressHandle);
        }
        else if (row.address == 0)
            continue;
        else
            item.m_AddressHandle = row.address;
        display.m_Variables.Add(item);
    }
    display.m_CommentFlag = IsDetail() ? 1 : 0;
}

void CMessageDisplayGeneralPPage::OnOK()
{
    // Nothing is checked here, so the entries must have passed OnApply. The column widths are read
    // from the list control before the base page's own OK step.
    CommitToRecord();
    if (Record() != nullptr)
        ColumnWidths::SaveFrom(kWidthsKey, m_list, kColumnCount);
    CPartGeneralPage::OnOK();
}

CPropertyPage* __cdecl CreateMessageDisplayGeneralPage(void* record)
{
    // The cast tests nothing, so the pointer must really lead to a MessageDisplayRecord. The
    // caller receives a page made with new.
    return new CMessageDisplayGeneralPPage(static_cast<MessageDisplayRecord*>(record));
}
