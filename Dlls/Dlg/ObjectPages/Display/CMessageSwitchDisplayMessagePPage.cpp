/*
 * Edits the message table of a message switching part, whose rows are either typed texts or
 * numbers of registered messages. The working copy is m_rows, which may be longer than the table;
 * m_rowCount says how many rows are in use. OnInitDialog loads the record's entries into it, the
 * Set, Insert and Delete steps change it and redraw the list, and CommitToRecord writes the
 * leading filled rows back. Which of the two kinds applies is asked through Registered(), whose
 * answer lives in the sheet while the page is open. FollowSelection keeps the filled rows free of
 * gaps by steering the selection.
 */
#include "ObjectPages/Display/CMessageSwitchDisplayMessagePPage.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "TextInput/CTextInputReceiver.h"
#include "TextInput/CodexaLaunch.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CMessageSwitchDisplayMessagePPage, CPartPropertyPage)

namespace
{
constexpr DWORD kHelpContext = 0x300B8;
constexpr int kSmallTable = 16;
constexpr int kLargeTable = 1000;
constexpr int kColumnCount = 5;
constexpr int kSmallestStoredWidth = 10;
constexpr int kBackColumnWidth = 60;
constexpr int kNumberLength = 5;
constexpr int kMessagePageIndex = 1;
constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;
constexpr uint32_t kEmptyBack = 0xFFFFFF;
// Shown and enabled for registered messages, hidden and disabled for typed texts.
const std::initializer_list<int> kNumberControls = {IDC_MSGSWITCH_NUMBER_SPIN, IDC_MSGSWITCH_BROWSE, IDC_MSGSWITCH_NUMBER,
                                                    IDC_MSGSWITCH_NUMBER_LABEL};
// These stay visible for registered messages and are merely disabled.
const std::initializer_list<int> kTypedControls = {IDC_MSGSWITCH_TEXT, IDC_MSGSWITCH_CONVERT,
                                                   IDC_MSGSWITCH_TEXT_COLOUR_LABEL, IDC_MSGSWITCH_TEXT_COLOUR};

// Fills the spare rows and the row that DeleteRow adds at the end of the table.
TextBlockRecord EmptyItem()
{
    TextBlockRecord item;
    item.m_BackgroundColour = kEmptyBack;
    return item;
}

// Characters, not bytes: a lead byte and its trail count once.
int CharacterCount(const CString& text)
{
    int count = 0;
    // One single-byte character followed by one double-byte character is three bytes and counts as
    // 2. A lead byte at the very end, without its trail, still counts as one.
    for (int i = 0; i < text.GetLength(); ++i, ++count)
        if (::IsDBCSLeadByte(static_cast<BYTE>(text[i])) && i + 1 < text.GetLength())
            ++i;
    return count;
}
} // namespace

CMessageSwitchDisplayMessagePPage::CMessageSwitchDisplayMessagePPage() : CMessageSwitchDisplayMessagePPage(nullptr) {}

// Starts with spare empty rows only; the record's entries are put in front of them in
// OnInitDialog. The texts are loaded once here because WriteRow needs them again for each row of a
// table of up to 1000.
CMessageSwitchDisplayMessagePPage::CMessageSwitchDisplayMessagePPage(MessageSwitchRecord* record)
    : CPartPropertyPage(IDD_SEVA_MSGSWITCH_MESSAGE, record), m_rows(kSpareRows, EmptyItem())
{
    if (record == nullptr)
        return;
    m_rowCount = record->m_EntryMode == 1 ? kLargeTable : kSmallTable;
    m_partColoursText = UiText(TXT_UI_MSGSWITCH_PART_COLOURS);
    m_ownColoursText = UiText(TXT_UI_MSGSWITCH_OWN_COLOURS);
    m_labelPrefix = UiText(TXT_UI_MSGSWITCH_ROW_PREFIX);
}

// The page owns the font last returned by MessagePreview::SetFont and the two colour buttons made
// in OnInitDialog.
CMessageSwitchDisplayMessagePPage::~CMessageSwitchDisplayMessagePPage()
{
    CPartsObjectPSheet::ResetTextFontRecord(m_message);
    if (m_font != nullptr)
        ::DeleteObject(m_font);
    delete m_textButton;
    delete m_backButton;
}

// A list cell shows one line, so a line break becomes a visible backslash and "n": "AB", CR LF,
// "CD" turns into AB\nCD. A CR or LF standing alone is copied unchanged.
CString CMessageSwitchDisplayMessagePPage::OneLine(const CString& text)
{
    CString line;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (text[i] == '\r' && i + 1 < text.GetLength() && text[i + 1] == '\n')
        {
            line += "\\n";
            ++i;
        }
        else
            line += text[i];
    }
    return line;
}

// What makes a row count as used depends on the kind: a non-zero number for registered messages, a
// non-empty text for typed ones.
bool CMessageSwitchDisplayMessagePPage::IsFilled(const TextBlockRecord& row, bool registered)
{
    return registered ? row.m_MessageNumber != 0 : !row.m_Text.IsEmpty();
}

// Counts up to the first empty row, so with rows 0, 1 and 3 filled the answer is 2. CommitToRecord
// stores just that many, which is why the page avoids gaps.
int CMessageSwitchDisplayMessagePPage::StoredCount(const std::vector<TextBlockRecord>& rows, int rowCount, bool registered)
{
    int count = 0;
    while (count < rowCount && count < static_cast<int>(rows.size()) && IsFilled(rows[count], registered))
        ++count;
    return count;
}

// The sheet's value comes first because it changes as soon as the box is clicked, while the
// record's flag follows when the page is left or committed. Without a sheet the record must exist.
bool CMessageSwitchDisplayMessagePPage::Registered() const
{
    CPartsObjectPSheet* sheet = PartSheet();
    return sheet != nullptr ? sheet->m_MessageSource == 1 : Switch()->MessageTextFlag() == 1;
}

// The cap by the array size keeps row indexes below m_rowCount valid for m_rows.
int CMessageSwitchDisplayMessagePPage::RowCountOf() const
{
    const int count = Switch()->m_EntryMode == 1 ? kLargeTable : kSmallTable;
    return std::min(count, static_cast<int>(m_rows.size()));
}

// Gives -1 when no row is selected; callers test for it before indexing m_rows.
int CMessageSwitchDisplayMessagePPage::Selected() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

// The clamp lets callers pass one row too far: SetRow on row 15 of a 16-row table asks for 16 and
// stays on 15. The table must have at least one row, as clamping needs an upper bound not below 0.
void CMessageSwitchDisplayMessagePPage::Select(int row)
{
    row = std::clamp(row, 0, m_rowCount - 1);
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(row, FALSE);
}

BOOL CMessageSwitchDisplayMessagePPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    MessageSwitchRecord* part = Switch();
    if (part == nullptr)
        return TRUE;
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // The answer starts at 0, so the convert button stays visible when the hub sets nothing; it is
    // hidden for the answers 2 to 4.
    int32_t system = 0;
    SendToSlot(SLOT_HUB, WM_HUB_GET_OS_VERSION, 0, reinterpret_cast<LPARAM>(&system));
    if (system >= 2 && system <= 4)
        GeneralPageSteps::Show(*this, {IDC_MSGSWITCH_CONVERT}, false);
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_MSGSWITCH_LIST));
    m_list.PreSubclassWindow(); // its header, which drags its columns and locks column 4
    m_textButton = new CColorButton(m_textColour, 0);
    m_textButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_MSGSWITCH_TEXT_COLOUR));
    m_backButton = new CColorButton(m_backColour, 0);
    m_backButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_MSGSWITCH_BACK_COLOUR));
    // Must come before the first call of Registered(), which reads this value instead of the
    // record's flag.
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->m_MessageSource = part->MessageTextFlag() == 1 ? 1 : 0;
    GeneralPageSteps::Check(*this, IDC_MSGSWITCH_REGISTERED, Registered());
    // a damaged record's messages beyond the large table are not taken
    const int stored = std::min(static_cast<int>(part->m_Entries.GetSize()), kLargeTable);
    // Entry i lands at index i and pushes the spare rows back, so the array grows by the number of
    // stored entries. The row count is taken afterwards because its cap depends on that size.
    for (int i = 0; i < stored; ++i)
        m_rows.insert(m_rows.begin() + i, part->m_Entries[i]);
    m_rowCount = RowCountOf();
    if (Registered())
        ApplyModeControls();
    else
        ApplyPartFont();
    // Done before the list is filled, so that the colour cells already show the part's colours.
    PartColoursToPlainRows();
    SetupColumns();
    FillList();
    ::SendDlgItemMessageA(m_hWnd, IDC_MSGSWITCH_TEXT, EM_LIMITTEXT, kLongestText, 0);
    GeneralPageSteps::SetSpinRange(*this, IDC_MSGSWITCH_NUMBER_SPIN, MessagePreview::kFirstNumber, MessagePreview::kLastNumber);
    ::SendDlgItemMessageA(m_hWnd, IDC_MSGSWITCH_NUMBER, EM_LIMITTEXT, kNumberLength, 0);
    int firstEmpty = -1;
    for (int row = 0; row < m_rowCount && firstEmpty < 0; ++row)
        if (m_rows[row].m_Text.IsEmpty())
            firstEmpty = row;
    // With a free row the page opens ready for a new entry; Set, Insert and Delete stay off
    // because that row holds nothing yet. A full table opens on row 0 with its content instead,
    // and Insert is off for want of room.
    if (firstEmpty >= 0)
    {
        Select(firstEmpty);
        GeneralPageSteps::Enable(*this, {IDC_MSGSWITCH_SET, IDC_MSGSWITCH_INSERT, IDC_MSGSWITCH_DELETE}, false);
        ClearEditor();
    }
    else
    {
        Select(0);
        GeneralPageSteps::Enable(*this, {IDC_MSGSWITCH_SET, IDC_MSGSWITCH_DELETE}, true);
        GeneralPageSteps::Enable(*this, {IDC_MSGSWITCH_INSERT}, false);
        ShowRow(0);
    }
    // The list has just been filled and a row selected, and OnSetActive would otherwise fill it
    // again and jump to row 0. In mode 1 that refresh is not skipped.
    m_skipNextRefresh = part->m_EntryMode != 1;
    return TRUE;
}

// Rows without own colours carry a copy of the part's, so the copies are renewed at each
// activation to follow a change made to the part meanwhile. Rows with own colours are left alone.
void CMessageSwitchDisplayMessagePPage::PartColoursToPlainRows()
{
    MessageSwitchRecord* part = Switch();
    for (TextBlockRecord& row : m_rows)
        if (row.m_OwnColours == 0)
        {
            row.m_TextColour = part->TextColour();
            row.m_BackgroundColour = part->m_Colour3;
        }
}

void CMessageSwitchDisplayMessagePPage::SetupColumns()
{
    static const int titles[kColumnCount] = {TXT_UI_MSGDISP_COLUMN_ROW, TXT_UI_COLUMN_MESSAGE,
                                             TXT_UI_MSGSWITCH_COLUMN_COLOURS, TXT_UI_MSGSWITCH_COLUMN_TEXT_COLOUR,
                                             TXT_UI_MSGSWITCH_COLUMN_BACK_COLOUR};
    const std::vector<int> widths = ColumnWidths::Load(kWidthsKey, kColumnCount, kSmallestStoredWidth);
    for (int column = 0; column < kColumnCount; ++column)
        m_list.InsertColumn(column, UiText(titles[column]), LVCFMT_LEFT, widths[static_cast<size_t>(column)]);
    // Column 1 is the message text; columns 3 and 4 get their colour from WriteRow as a decimal
    // number in the cell text.
    m_list.AddRecordColumn(1);
    m_list.AddColourColumn(3);
    m_list.AddColourColumn(4);
    m_list.SetRowHeight(CListGridCtrl::WorkspaceRowHeight());
    m_list.SetDrawMode(2);
    m_list.EnableHeaderDrag(1);
}

// Rebuilds the whole list from m_rows, which also loses the selection, so callers select a row
// afterwards. Row labels count from 0.
void CMessageSwitchDisplayMessagePPage::FillList()
{
    m_list.DeleteAllItems();
    for (int row = 0; row < m_rowCount; ++row)
    {
        CString label;
        label.Format("%s%d", static_cast<LPCSTR>(m_labelPrefix), row);
        m_list.InsertItem(row, label);
        WriteRow(row);
    }
}

// The row's shown text and the font it is shown in: the registered message's own, or the part's
// panel font for a typed text.
LOGFONTA CMessageSwitchDisplayMessagePPage::RowFont(const TextBlockRecord& row, CString& shown)
{
    if (Registered())
    {
        // Overwrites m_message, the one buffer that ShowNumberedMessage fills for the editor too;
        // its content is therefore whichever message was fetched last.
        MessagePreview::Fetch(static_cast<int>(row.m_MessageNumber), m_message);
        shown = OneLine(m_message.m_Text);
        return MessagePreview::FontOf(m_message);
    }
    shown = OneLine(row.m_Text);
    return MessagePreview::PanelFont(static_cast<int>(Switch()->m_FontNumber));
}

void CMessageSwitchDisplayMessagePPage::WriteRow(int row)
{
    const TextBlockRecord& item = m_rows[row];
    // A registered row without a number has no message to fetch. Returning here leaves its colour
    // cells as they were, blank in a freshly filled list.
    if (Registered() && item.m_MessageNumber == 0)
    {
        m_list.SetRowRecordText(row, "");
        m_list.SetItemText(row, 1, "");
        return;
    }
    CString shown;
    const LOGFONTA font = RowFont(item, shown);
    m_list.SetCellFont(font, 1, row);
    m_list.SetRowRecordText(row, shown);
    m_list.SetItemText(row, 1, shown);
    CString colour;
    colour.Format("%u", item.m_OwnColours == 1 ? item.m_TextColour : 0u);
    m_list.SetItemText(row, 3, colour);
    colour.Format("%u", item.m_BackgroundColour);
    // Appearance 1 has no background colour, so its cell stays empty instead of showing a number.
    m_list.SetItemText(row, 4, Switch()->m_AppearanceMode == 1 ? CString() : colour);
    m_list.SetItemText(row, 2, item.m_OwnColours == 1 ? m_ownColoursText : m_partColoursText);
}

// Loads a row into the editor. m_textColour and m_backColour are the editor's pending colours, not
// the row's: a change to them reaches the row through ReadEditor when Set or Insert is pressed.
void CMessageSwitchDisplayMessagePPage::ShowRow(int row)
{
    const TextBlockRecord& item = m_rows[row];
    if (Registered())
    {
        GeneralPageSteps::SetNumber(*this, IDC_MSGSWITCH_NUMBER, static_cast<int>(item.m_MessageNumber));
        ShowNumberedMessage();
    }
    else
    {
        m_logFont = MessagePreview::PanelFont(m_panelFontNumber);
        m_font = MessagePreview::SetFont(::GetDlgItem(m_hWnd, IDC_MSGSWITCH_TEXT), m_font, m_logFont);
        ::SetDlgItemTextA(m_hWnd, IDC_MSGSWITCH_TEXT, item.m_Text);
    }
    GeneralPageSteps::Check(*this, IDC_MSGSWITCH_OWN_COLOURS, item.m_OwnColours == 1);
    // Reads the check box, so it has to follow the line that sets it.
    OwnColoursRule();
    m_textColour = item.m_TextColour;
    m_backColour = item.m_BackgroundColour;
    m_textButton->Refresh(m_textColour, TRUE);
    m_backButton->Refresh(m_backColour, TRUE);
}

// Puts the editor in the state for a new entry: message 1 or an empty text, the own-colours box
// off and the part's colours on the buttons.
void CMessageSwitchDisplayMessagePPage::ClearEditor()
{
    if (Registered())
    {
        ::SetDlgItemTextA(m_hWnd, IDC_MSGSWITCH_NUMBER, "1");
        ShowNumberedMessage();
    }
    else
        ::SetDlgItemTextA(m_hWnd, IDC_MSGSWITCH_TEXT, "");
    m_textColour = Switch()->TextColour();
    GeneralPageSteps::Check(*this, IDC_MSGSWITCH_OWN_COLOURS, false);
    OwnColoursRule();
    m_backColour = Switch()->m_Colour3;
    m_textButton->Refresh(m_textColour, TRUE);
    m_backButton->Refresh(m_backColour, TRUE);
}

// Builds a row from the controls without storing it. With the own-colours box off it takes the
// part's colours, as PartColoursToPlainRows does, and ignores the pending ones.
TextBlockRecord CMessageSwitchDisplayMessagePPage::ReadEditor() const
{
    CWnd& page = *const_cast<CMessageSwitchDisplayMessagePPage*>(this);
    TextBlockRecord item;
    const bool own = GeneralPageSteps::IsChecked(page, IDC_MSGSWITCH_OWN_COLOURS);
    item.m_OwnColours = own ? 1 : 0;
    item.m_BackgroundColour = own ? m_backColour : Switch()->m_Colour3;
    item.m_TextColour = own ? m_textColour : Switch()->TextColour();
    item.m_Text = GeneralPageSteps::TextOf(page, IDC_MSGSWITCH_TEXT);
    // The number is kept at 0 or above before the cast; otherwise -1 would become a huge unsigned
    // number and the row would count as filled.
    item.m_MessageNumber = Registered() ? static_cast<uint32_t>(std::max(0, GeneralPageSteps::NumberOf(page, IDC_MSGSWITCH_NUMBER))) : 0;
    return item;
}

// Allows no row beyond the first empty one. With rows 0 to 2 filled, a click on row 7 walks back
// to row 2 and selects row 3; a click on row 1 stops at row 0 and selects row 1 again. With
// nothing filled above, row 0 is selected. The editor and the buttons then follow whether the
// clicked row is filled.
void CMessageSwitchDisplayMessagePPage::FollowSelection()
{
    const int selected = Selected();
    if (selected < 0 || selected >= m_rowCount)
        return;
    m_textColour = m_rows[selected].m_TextColour;
    m_backColour = m_rows[selected].m_BackgroundColour;
    m_textButton->Refresh(m_textColour, TRUE);
    m_backButton->Refresh(m_backColour, TRUE);
    const bool registered = Registered();
    int walk = selected - 1;
    while (walk >= 0 && !IsFilled(m_rows[walk], registered))
        --walk;
    Select(walk >= 0 ? walk + 1 : 0);
    if (IsFilled(m_rows[selected], registered))
    {
        GeneralPageSteps::Enable(*this, {IDC_MSGSWITCH_SET, IDC_MSGSWITCH_INSERT, IDC_MSGSWITCH_DELETE}, true);
        ShowRow(selected);
        // Inserting pushes the last row out of the table, so it is not offered while that row
        // holds something.
        if (IsFilled(m_rows[m_rowCount - 1], registered))
            GeneralPageSteps::Enable(*this, {IDC_MSGSWITCH_INSERT}, false);
    }
    else
    {
        GeneralPageSteps::Enable(*this, {IDC_MSGSWITCH_SET, IDC_MSGSWITCH_INSERT, IDC_MSGSWITCH_DELETE}, false);
        ClearEditor();
    }
}

// The flag stops a second run while the warning box or the focus change is in progress.
// ShowNumberedMessage sets it as well, so that loading a registered message is not treated as
// typing.
void CMessageSwitchDisplayMessagePPage::TextChanged()
{
    if (m_inTextChange)
        return;
    m_inTextChange = true;
    HWND edit = ::GetDlgItem(m_hWnd, IDC_MSGSWITCH_TEXT);
    const CString text = GeneralPageSteps::TextOf(*this, IDC_MSGSWITCH_TEXT);
    // The warning comes on reaching the limit, not just on passing it, and conversion stays off
    // until the text is shorter again.
    const bool full = CharacterCount(text) >= kLongestText;
    GeneralPageSteps::Enable(*this, {IDC_MSGSWITCH_CONVERT}, !full);
    if (full)
    {
        CString message;
        message.Format(MessageText(TXT_MSG_MSGSWITCH_TEXT_TOO_LONG), kLongestText);
        AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONSTOP, 0);
        ::SendMessageA(edit, EM_EMPTYUNDOBUFFER, 0, 0);
        ::SetFocus(edit);
    }
    EnableEntryButtons(!text.IsEmpty());
    ::SendMessageA(edit, EM_EMPTYUNDOBUFFER, 0, 0);
    m_inTextChange = false;
}

// For typed texts only the editor's font is renewed. For registered ones the number fetches the
// message, and its text and font are shown; number 0 leaves the present text in place.
void CMessageSwitchDisplayMessagePPage::ShowNumberedMessage()
{
    if (!Registered())
    {
        m_logFont = MessagePreview::PanelFont(m_panelFontNumber);
        m_font = MessagePreview::SetFont(::GetDlgItem(m_hWnd, IDC_MSGSWITCH_TEXT), m_font, m_logFont);
        return;
    }
    const int number = GeneralPageSteps::NumberOf(*this, IDC_MSGSWITCH_NUMBER);
    if (number == 0)
        return;
    MessagePreview::Fetch(number, m_message);
    m_logFont = MessagePreview::FontOf(m_message);
    m_font = MessagePreview::SetFont(::GetDlgItem(m_hWnd, IDC_MSGSWITCH_TEXT), m_font, m_logFont);
    m_inTextChange = true;
    ::SetDlgItemTextA(m_hWnd, IDC_MSGSWITCH_TEXT, m_message.m_Text);
    m_inTextChange = false;
}

// Asks the record's flag rather than Registered(). The font number is kept in m_panelFontNumber,
// which ShowRow uses later, and is read again at each activation since the part's font may have
// changed.
void CMessageSwitchDisplayMessagePPage::ApplyPartFont()
{
    if (Switch()->MessageTextFlag() != 0)
        return;
    m_panelFontNumber = static_cast<int>(Switch()->m_FontNumber);
    m_logFont = MessagePreview::PanelFont(m_panelFontNumber);
    m_font = MessagePreview::SetFont(::GetDlgItem(m_hWnd, IDC_MSGSWITCH_TEXT), m_font, m_logFont);
}

void CMessageSwitchDisplayMessagePPage::ApplyModeControls()
{
    const bool registered = Registered();
    GeneralPageSteps::Enable(*this, kNumberControls, registered);
    GeneralPageSteps::Show(*this, kNumberControls, registered);
    GeneralPageSteps::Enable(*this, kTypedControls, !registered);
}

// Changing between typed and registered messages discards all rows, as a row of one kind does not
// count as filled in the other. The sheet's value is set first because the steps below ask
// Registered().
void CMessageSwitchDisplayMessagePPage::SwitchMode()
{
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->m_MessageSource = GeneralPageSteps::IsChecked(*this, IDC_MSGSWITCH_REGISTERED) ? 1 : 0;
    ApplyModeControls();
    ::SetDlgItemTextA(m_hWnd, IDC_MSGSWITCH_NUMBER, "1");
    m_rows.assign(kSpareRows, EmptyItem());
    m_rowCount = RowCountOf();
    FillList();
    ShowNumberedMessage();
    Select(0);
    FollowSelection();
}

void CMessageSwitchDisplayMessagePPage::OwnColoursRule()
{
    const bool own = GeneralPageSteps::IsChecked(*this, IDC_MSGSWITCH_OWN_COLOURS);
    const int32_t appearance = Switch()->m_AppearanceMode;
    GeneralPageSteps::Enable(*this, {IDC_MSGSWITCH_TEXT_COLOUR, IDC_MSGSWITCH_TEXT_COLOUR_LABEL}, own);
    // The background can be chosen only with own colours on and an appearance other than 1 or 2;
    // the text colour depends on the box alone.
    GeneralPageSteps::Enable(*this, {IDC_MSGSWITCH_BACK_COLOUR, IDC_MSGSWITCH_BACK_COLOUR_LABEL},
                             own && appearance != 1 && appearance != 2);
}

void CMessageSwitchDisplayMessagePPage::Refuse(int focusId, int messageNumber, UINT icon)
{
    AfxShowMessageBox(m_hWnd, MessageText(messageNumber), nullptr, MB_OK | icon, 0);
    GeneralPageSteps::FocusAndSelect(*this, focusId);
}

bool CMessageSwitchDisplayMessagePPage::CheckNumber()
{
    const int number = GeneralPageSteps::NumberOf(*this, IDC_MSGSWITCH_NUMBER);
    if (number >= MessagePreview::kFirstNumber && number <= MessagePreview::kLastNumber)
        return true;
    Refuse(IDC_MSGSWITCH_NUMBER, TXT_MSG_MESSAGE_NUMBER_RANGE, 0);
    return false;
}

// Stores the editor in the selected row and moves on: after setting row 3 the editor shows row 4,
// or is cleared when that row is empty. On the last row the selection stays where it is.
void CMessageSwitchDisplayMessagePPage::SetRow()
{
    const int selected = Selected();
    if (selected < 0 || (Registered() && !CheckNumber()))
        return;
    m_rows[selected] = ReadEditor();
    WriteRow(selected);
    GeneralPageSteps::Enable(*this, {IDC_MSGSWITCH_INSERT}, RoomToInsert());
    GeneralPageSteps::Enable(*this, {IDC_MSGSWITCH_DELETE}, true);
    Select(selected + 1);
    ClearEditor();
    FollowSelection();
}

// The size is compared before the last row is read, so the index is valid.
bool CMessageSwitchDisplayMessagePPage::RoomToInsert() const
{
    return m_rowCount > 0 && m_rowCount <= static_cast<int>(m_rows.size()) && !IsFilled(m_rows[m_rowCount - 1], Registered());
}

// Insert needs room in the table as well as an entry, while Set overwrites the selected row and
// needs only the entry.
void CMessageSwitchDisplayMessagePPage::EnableEntryButtons(bool typed)
{
    GeneralPageSteps::Enable(*this, {IDC_MSGSWITCH_SET}, typed);
    GeneralPageSteps::Enable(*this, {IDC_MSGSWITCH_INSERT}, typed && RoomToInsert());
}

void CMessageSwitchDisplayMessagePPage::InsertRow()
{
    const int selected = Selected();
    if (selected < 0 || !RoomToInsert())
        return;
    if (Registered() && !CheckNumber())
        return;
    if (!Registered() && GeneralPageSteps::TextOf(*this, IDC_MSGSWITCH_TEXT).IsEmpty())
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_MSGSWITCH_TEXT_EMPTY), nullptr, MB_OK | MB_ICONSTOP, 0);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_MSGSWITCH_TEXT));
        return;
    }
    // In a 16-row table an insertion at row 2 moves old row 15 to index 16, the one erased next.
    // RoomToInsert has made sure it is empty, and rows beyond the table keep their index.
    m_rows.insert(m_rows.begin() + selected, ReadEditor());
    // the row pushed out of the table goes, so that the array keeps its size
    m_rows.erase(m_rows.begin() + m_rowCount);
    FillList();
    Select(selected);
    ClearEditor();
    if (IsFilled(m_rows[m_rowCount - 1], Registered()))
    {
        GeneralPageSteps::Enable(*this, {IDC_MSGSWITCH_INSERT}, false);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_MSGSWITCH_SET));
    }
    // Loads the inserted row into the editor and sets the buttons for it. On the last row this is
    // left out and the editor stays cleared.
    if (selected + 1 < m_list.GetItemCount())
    {
        Select(selected);
        FollowSelection();
    }
}

// Rows below move up and an empty one closes the table: deleting row 2 of 16 moves rows 3 to 15 to
// 2 to 14 and puts the new row at 15. Adding it there, not at the array's end, keeps rows beyond
// the table in place.
void CMessageSwitchDisplayMessagePPage::DeleteRow()
{
    const int selected = Selected();
    if (selected < 0)
        return;
    m_rows.erase(m_rows.begin() + selected);
    m_rows.insert(m_rows.begin() + (m_rowCount - 1), EmptyItem());
    FillList();
    Select(selected);
    ShowRow(selected);
    GeneralPageSteps::Enable(*this, {IDC_MSGSWITCH_INSERT}, true);
    // The deleted row was the last filled one, so nothing is left here to insert before or delete.
    if (!IsFilled(m_rows[selected], Registered()))
    {
        GeneralPageSteps::Enable(*this, {IDC_MSGSWITCH_INSERT, IDC_MSGSWITCH_DELETE}, false);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_MSGSWITCH_SET));
        FollowSelection();
    }
}

// Changes the pending colour and the button only; the row and the list get it with the next Set or
// Insert.
void CMessageSwitchDisplayMessagePPage::ChooseColour(bool text)
{
    CColorButton* button = text ? m_textButton : m_backButton;
    button->ChooseColor(0, 0, text && Registered() ? 1 : 0, 0);
    (text ? m_textColour : m_backColour) = button->GetColor();
    button->Refresh(button->GetColor(), TRUE);
}

// Leaves the text and its font on the sheet for the outside input program. The call does not bring
// back a result: the converted text arrives later as WM_COPYDATA in WindowProc.
void CMessageSwitchDisplayMessagePPage::StartConversion()
{
    CPartsObjectPSheet* sheet = PartSheet();
    if (sheet == nullptr)
        return;
    sheet->m_ExchangeText = GeneralPageSteps::TextOf(*this, IDC_MSGSWITCH_TEXT);
    sheet->m_ExchangeFont = m_logFont;
    sheet->m_WindowsFontFlag = 0;
    StartCodexaInput(*sheet);
}

BOOL CMessageSwitchDisplayMessagePPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (Switch() == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    // The order of the tests matters: edit notifications are matched first, then all other codes
    // go to the base class, so the ids tested after that are clicks.
    if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (id == IDC_MSGSWITCH_TEXT && code == EN_CHANGE)
        TextChanged();
    else if (id == IDC_MSGSWITCH_NUMBER && code == EN_CHANGE)
        EnableEntryButtons(!GeneralPageSteps::TextOf(*this, IDC_MSGSWITCH_NUMBER).IsEmpty());
    else if (id == IDC_MSGSWITCH_NUMBER && code == EN_KILLFOCUS)
        ShowNumberedMessage();
    else if (code != BN_CLICKED)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    else if (id == IDC_MSGSWITCH_SET)
        SetRow();
    else if (id == IDC_MSGSWITCH_INSERT)
        InsertRow();
    else if (id == IDC_MSGSWITCH_DELETE)
        DeleteRow();
    else if (id == IDC_MSGSWITCH_CONVERT)
        StartConversion();
    else if (id == IDC_MSGSWITCH_OWN_COLOURS)
        OwnColoursRule();
    else if (id == IDC_MSGSWITCH_TEXT_COLOUR || id == IDC_MSGSWITCH_BACK_COLOUR)
        ChooseColour(id == IDC_MSGSWITCH_TEXT_COLOUR);
    else if (id == IDC_MSGSWITCH_REGISTERED)
        SwitchMode();
    else if (id == IDC_MSGSWITCH_BROWSE)
    {
        // An empty number field opens the chooser at message 1.
        int number = GeneralPageSteps::TextOf(*this, IDC_MSGSWITCH_NUMBER).IsEmpty() ? 1 : GeneralPageSteps::NumberOf(*this, IDC_MSGSWITCH_NUMBER);
        if (MessagePreview::Choose(number))
        {
            GeneralPageSteps::SetNumber(*this, IDC_MSGSWITCH_NUMBER, number);
            ShowNumberedMessage();
        }
    }
    else
        return CPartPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CMessageSwitchDisplayMessagePPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr || Switch() == nullptr)
        return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
    if (header->idFrom == IDC_MSGSWITCH_LIST)
    {
        if (header->code == NM_CLICK || header->code == NM_RCLICK || header->code == LVN_BEGINDRAG ||
            header->code == LVN_BEGINRDRAG)
        {
            FollowSelection();
            *pResult = 1;
            return TRUE;
        }
        if (header->code == LVN_KEYDOWN)
        {
            // The selection is moved first and then corrected by FollowSelection: with rows 0 to 2
            // filled, Down on row 3 goes to row 4 and is brought back to 3.
            const WORD key = reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey;
            const int selected = Selected();
            if (selected >= 0 && key == kKeyUp && selected > 0)
                Select(selected - 1);
            else if (selected >= 0 && key == kKeyDown && selected + 1 < m_rowCount)
                Select(selected + 1);
            FollowSelection();
            *pResult = 1;
            return TRUE;
        }
    }
    if (header->idFrom == IDC_MSGSWITCH_NUMBER_SPIN && header->code == UDN_DELTAPOS)
    {
        const auto* step = reinterpret_cast<const NMUPDOWN*>(lParam);
        // This notification arrives before the spin control moves, so the new number is the old
        // position plus the step: 7 and 1 give 8. The result 0 set below lets the control make the
        // move.
        const int number = step->iPos + step->iDelta;
        if (number != 0)
        {
            GeneralPageSteps::SetNumber(*this, IDC_MSGSWITCH_NUMBER, number);
            ShowNumberedMessage();
        }
        *pResult = 0;
        return TRUE;
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

// The converted text comes only through the receiver of this page's own launch, which holds the
// length limit and reads no more than was sent.
LRESULT CMessageSwitchDisplayMessagePPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA && Switch() != nullptr)
    {
        CString text;
        if (CTextInputReceiver::Take(m_hWnd, reinterpret_cast<const COPYDATASTRUCT*>(lParam), text))
        {
            ::SetDlgItemTextA(m_hWnd, IDC_MSGSWITCH_TEXT, text);
            // Puts the received text through the same length check and button update as a typed
            // one.
            TextChanged();
        }
        return TRUE;
    }
    return CPartPropertyPage::WindowProc(message, wParam, lParam);
}

BOOL CMessageSwitchDisplayMessagePPage::OnSetActive()
{
    MessageSwitchRecord* part = Switch();
    if (part == nullptr)
        return CPartPropertyPage::OnSetActive();
    // Appearance 1 has no background colour: its column is hidden and cannot be widened.
    const bool noBackground = part->m_AppearanceMode == 1;
    m_list.SetTrackLock(noBackground ? 1 : 0);
    m_list.SetColumnWidth(4, noBackground ? 0 : kBackColumnWidth);
    // The entry mode may have been changed on the General page, so the size is taken again. Going
    // from 1000 to 16 rows leaves the further rows in m_rows, but they are no longer shown or
    // committed.
    m_rowCount = RowCountOf();
    PartColoursToPlainRows();
    if (m_skipNextRefresh)
        m_skipNextRefresh = false;
    else
    {
        FillList();
        Select(0);
        FollowSelection();
    }
    ApplyPartFont();
    return CPartPropertyPage::OnSetActive();
}

// Passes the kind of message on to the record, so that it holds the current choice as soon as the
// page is left.
BOOL CMessageSwitchDisplayMessagePPage::OnKillActive()
{
    if (Switch() != nullptr)
        Switch()->MessageTextFlag() = Registered() ? 1 : 0;
    return CPartPropertyPage::OnKillActive();
}

BOOL CMessageSwitchDisplayMessagePPage::OnApply()
{
    if (Switch() == nullptr)
        return TRUE;
    const bool registered = Registered();
    CPartsObjectPSheet* sheet = PartSheet();
    const auto showPage = [sheet] {
        if (sheet != nullptr)
            sheet->SetActivePage(kMessagePageIndex);
    };
    // Storing ends at the first empty row, so with row 0 empty nothing would be stored at all.
    if (!IsFilled(m_rows[0], registered))
    {
        showPage();
        Refuse(IDC_MSGSWITCH_TEXT, TXT_MSG_MSGSWITCH_FIRST_ROW_EMPTY, MB_ICONSTOP);
        return FALSE;
    }
    for (int row = 0; row < m_rowCount; ++row)
    {
        const TextBlockRecord& item = m_rows[row];
        // A registered row that has text but number 0 names no message; the refused text colour is
        // tested for typed texts only. The first such row is selected and ends the check.
        const bool missingNumber = registered && !item.m_Text.IsEmpty() && item.m_MessageNumber == 0;
        const bool refusedColour = !registered && item.m_TextColour == kRefusedTextColour;
        if (!missingNumber && !refusedColour)
            continue;
        AfxShowMessageBox(m_hWnd, MessageText(missingNumber ? TXT_MSG_MESSAGE_NUMBER_RANGE : TXT_MSG_SELSW_NOTCH_COLOUR_MISSING),
                          nullptr, MB_OK, 0);
        showPage();
        Select(row);
        return FALSE;
    }
    return TRUE;
}

void CMessageSwitchDisplayMessagePPage::CommitToRecord()
{
    MessageSwitchRecord* part = Switch();
    // A page that was never opened has only its spare rows, and writing those would empty the
    // record's entries.
    if (part == nullptr || m_hWnd == nullptr)
        return;
    const bool registered = Registered();
    m_rowCount = std::min(m_rowCount, static_cast<int>(m_rows.size()));
    part->m_Entries.RemoveAll();
    const int stored = StoredCount(m_rows, m_rowCount, registered);
    for (int row = 0; row < stored; ++row)
    {
        // A copy, so that clearing the number for typed texts leaves the page's own row unchanged.
        TextBlockRecord item = m_rows[row];
        if (!registered)
            item.m_MessageNumber = 0;
        part->m_Entries.Add(item);
    }
    part->MessageTextFlag() = registered ? 1 : 0;
}

void CMessageSwitchDisplayMessagePPage::OnOK()
{
    CommitToRecord();
    // The widths are read from the list control, which exists only once the page has been opened.
    if (Switch() != nullptr && m_hWnd != nullptr)
        ColumnWidths::SaveFrom(kWidthsKey, m_list, kColumnCount);
    CPartPropertyPage::OnOK();
}

// The pointer is cast without a test, so it has to be a MessageSwitchRecord or null. The page is
// made with new and handed to the caller.
CPropertyPage* __cdecl CreateMessageSwitchingDisplayMessagePage(void* record)
{
    return new CMessageSwitchDisplayMessagePPage(static_cast<MessageSwitchRecord*>(record));
}
