/*
 * Edits the four columns of an alarm log in a grid whose rows are title, width, date format and
 * time format. The grid cells are the working copy: LoadFromRecord fills them, in-place editors
 * change them, and WriteRecord parses them back into the record. Titles are either typed or taken
 * from the message manager by number, and MessageMode decides this for loading, fonts, editing and
 * writing alike. One text box and one list are moved over the cell being edited; m_editRow and
 * m_editColumn remember that cell, and an open editor has to be committed before the cells are
 * checked or written.
 */
#include "ObjectPages/Alarm/CAlarmLogDisplayLogPPage.h"

#include "ObjectPages/Alarm/AlarmLogColumnTexts.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "TextInput/CTextInputReceiver.h"
#include "TextInput/CodexaLaunch.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Records/Messages/MessageFont.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "SlotTable.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CAlarmLogDisplayLogPPage, CPartPropertyPage)

namespace
{
constexpr int kRows = 4;
constexpr int kTitleRow = 0;
constexpr int kWidthRow = 1;
constexpr int kDateRow = 2;
constexpr int kTimeRow = 3;
// Limits typing only: EM_LIMITTEXT does not cut text the program puts into the box, so a longer
// stored title still shows in full.
constexpr int kEditLimit = 40;
// Five digits are needed for 32000 but also admit 99999, which is why ValidateMessageNumbers
// checks the range again.
constexpr int kNumberLimit = 5;
constexpr int kLowestMessage = 1;
constexpr int kHighestMessage = 32000;
// the panel fonts of the part's texts, and of messages without their own font
constexpr int kPartFontKind = 2;
constexpr int kMessageFontKind = 0;
// Column 0 holds the row labels and gets an empty header; its 0 is not used as a text number.
constexpr int kHeaders[AlarmLogColumnTexts::kGridColumns] = {0, TXT_UI_ALOG_HEADER_ALARM_TIME, TXT_UI_COLUMN_MESSAGE,
                                                             TXT_UI_ALOG_HEADER_RECOVERY_TIME,
                                                             TXT_UI_ALOG_HEADER_CHECK_TIME};
constexpr int kRowLabels[kRows] = {TXT_UI_ALOG_ROW_TITLE, TXT_UI_ALOG_ROW_WIDTH, TXT_UI_ALOG_ROW_DATE,
                                   TXT_UI_ALOG_ROW_TIME};
// the show boxes: title row, grid columns 1, 3 and 4
constexpr int kShowBoxes[4] = {IDC_ALOG_SHOW_TITLES, IDC_ALOG_SHOW_COLUMN_1, IDC_ALOG_SHOW_COLUMN_3,
                               IDC_ALOG_SHOW_COLUMN_4};
// the message group of grid column c lies five numbers after that of column c - 1
constexpr int kMessageStep = 5;

int NumberEdit(int gridColumn) { return IDC_ALOG_MESSAGE_NUMBER_1 + kMessageStep * (gridColumn - 1); }
int NumberSpin(int gridColumn) { return IDC_ALOG_MESSAGE_SPIN_1 + kMessageStep * (gridColumn - 1); }
int BrowseButton(int gridColumn) { return IDC_ALOG_MESSAGE_BROWSE_1 + kMessageStep * (gridColumn - 1); }
int MessageLabel(int gridColumn) { return IDC_ALOG_MESSAGE_LABEL_1 + kMessageStep * (gridColumn - 1); }

// The grid column of a message control, 0 for none.
int GridColumnOfControl(int id, int first)
{
    // The inverse of the four functions above: with first as the number edit of column 1, first +
    // 10 gives column 3.
    for (int column = 1; column <= 4; ++column)
        if (id == first + kMessageStep * (column - 1))
            return column;
    return 0;
}

LOGFONTA PanelLogFont(int kind, int number)
{
    // The fallback when the font manager returns 0. A negative lfHeight is the character height
    // without internal leading: 11 pixels are about 8 points at 96 dpi.
    LOGFONTA font = {};
    ::lstrcpyA(font.lfFaceName, "MS Shell Dlg");
    font.lfHeight = -11;
    ScreenRecord request = PanelFontRequest::Make(static_cast<uint32_t>(kind), number, 0);
    // The request record serves both ways: it carries the kind and number out and the font back.
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, reinterpret_cast<LPARAM>(&request)) != 0)
        font = PanelFontRequest::ReadLogFont(request);
    return font;
}

// Has the same fallback as PanelLogFont but sends a different request, for the width, date and
// time cells.
LOGFONTA PlainCellFont()
{
    LOGFONTA font = {};
    ::lstrcpyA(font.lfFaceName, "MS Shell Dlg");
    font.lfHeight = -11;
    ScreenRecord request = PanelFontRequest::Make(kPartFontKind, 0, 0);
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_PLAIN_CELL_FONT, 0, reinterpret_cast<LPARAM>(&request)) != 0)
        font = PanelFontRequest::ReadLogFont(request);
    return font;
}
} // namespace

CAlarmLogDisplayLogPPage::CAlarmLogDisplayLogPPage(AlarmLogRecord* record)
    : CPartPropertyPage(IDD_SEVA_ALARM_LOG_LOG, record)
{
}

AlarmLogRecord& CAlarmLogDisplayLogPPage::Log() const
{
    // Precondition: Record() is not null; no test is made here.
    return *static_cast<AlarmLogRecord*>(Record());
}

// The title mode lives in the sheet while it is open; a page outside a part sheet keeps the record's.
bool CAlarmLogDisplayLogPPage::MessageMode() const
{
    const CPartsObjectPSheet* sheet = PartSheet();
    return sheet != nullptr ? sheet->m_MessageSource == 1 : Log().m_TextSource == 1;
}

void CAlarmLogDisplayLogPPage::SetMessageMode(bool on)
{
    // Writes to the same place MessageMode reads. With a part sheet the record learns the mode
    // only in OnKillActive and WriteRecord.
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->m_MessageSource = on ? 1 : 0;
    else
        Log().m_TextSource = on ? 1 : 0;
}

bool CAlarmLogDisplayLogPPage::ColumnShown(int gridColumn) const
{
    // Index 0 of m_show belongs to the title row, so columns 3 and 4 sit at indexes 2 and 3.
    // Column 2 has no box and is always shown.
    switch (gridColumn)
    {
    case 1:
        return m_show[1] != 0;
    case 2:
        return true;
    case 3:
        return m_show[2] != 0;
    case 4:
        return m_show[3] != 0;
    default:
        return false;
    }
}

BOOL CAlarmLogDisplayLogPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (Record() == nullptr)
        return TRUE;
    m_grid.SubclassWindow(::GetDlgItem(m_hWnd, IDC_ALOG_GRID));
    m_grid.PreSubclassWindow();
    // the list editor covers exactly one row
    RECT list = {};
    ::GetWindowRect(::GetDlgItem(m_hWnd, IDC_ALOG_CELL_LIST), &list);
    // Takes the height of the closed list, so that the list laid over a date or time cell fits the
    // row.
    m_grid.SetRowHeight(list.bottom - list.top);
    // Comes before the loading steps, because the message controls and LoadTitles both branch on
    // the mode. SetupGrid must likewise precede LoadFromRecord, which writes into cells that have
    // to exist.
    SetMessageMode(Log().m_TextSource == 1);
    GeneralPageSteps::Check(*this, IDC_ALOG_TITLE_MESSAGES, MessageMode());
    UpdateMessageControls();
    SetupGrid();
    LoadFromRecord();
    ApplyCellFonts();
    ::SendDlgItemMessageA(m_hWnd, IDC_ALOG_CELL_EDIT, EM_LIMITTEXT, kEditLimit, 0);
    for (int column = 1; column <= 4; ++column)
    {
        ::SendDlgItemMessageA(m_hWnd, NumberEdit(column), EM_LIMITTEXT, kNumberLimit, 0);
        GeneralPageSteps::SetSpinRange(*this, NumberSpin(column), kLowestMessage, kHighestMessage);
    }
    return TRUE;
}

void CAlarmLogDisplayLogPPage::SetupGrid()
{
    // The user's column widths from an earlier session, stored by OnOK under the same key.
    const std::vector<int> widths =
        ColumnWidths::Load(kWidthsKey, AlarmLogColumnTexts::kGridColumns, kMinimumWidth);
    m_grid.ModifyStyle(0, LVS_SINGLESEL | LVS_OWNERDRAWFIXED);
    m_grid.SetDrawMode(3);
    m_grid.SetGridLines(TRUE);
    for (int column = 0; column < AlarmLogColumnTexts::kGridColumns; ++column)
        m_grid.InsertColumn(column, column == 0 ? CString() : UiText(kHeaders[column]), LVCFMT_LEFT,
                            widths[static_cast<size_t>(column)]);
    for (int row = 0; row < kRows; ++row)
        m_grid.InsertItem(row, UiText(kRowLabels[row]));
    m_grid.AddLabelRow(kTitleRow);
    // Grows the grid by one pixel on each side: 1 to the left and up, and 2 in width and height.
    // MoveWindow expects the parent's client coordinates, hence the mapping of both corners from
    // the screen.
    RECT rect = {};
    ::GetWindowRect(m_grid.m_hWnd, &rect);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
    ::MoveWindow(m_grid.m_hWnd, rect.left - 1, rect.top - 1, rect.right - rect.left + 2, rect.bottom - rect.top + 2,
                 TRUE);
}

void CAlarmLogDisplayLogPPage::SetTitle(int gridColumn, const CString& title)
{
    // A title is stored twice, as label text and as item text. BeginTextEdit and WriteRecord read
    // the label while CancelTextEdit reads the item, so the two must be changed together.
    m_grid.SetLabelText(gridColumn, title);
    m_grid.SetItemText(kTitleRow, gridColumn, title);
}

void CAlarmLogDisplayLogPPage::LoadTitles()
{
    for (int column = 1; column <= 4; ++column)
    {
        // The record keeps its columns in an order of its own; every access goes through
        // EntryOfGridColumn instead of using the grid column as index.
        const AlarmLogColumn& entry = Log().m_Columns[static_cast<size_t>(AlarmLogColumnTexts::EntryOfGridColumn(column))];
        if (!MessageMode())
        {
            SetTitle(column, entry.m_Title);
            continue;
        }
        // The number goes into the edit as well, because WriteRecord and ReloadTitles later take
        // it from there.
        GeneralPageSteps::SetNumber(*this, NumberEdit(column), static_cast<int>(entry.m_TitleMessageNumber));
        TakeMessageTitle(column, static_cast<int>(entry.m_TitleMessageNumber));
    }
}

void CAlarmLogDisplayLogPPage::LoadFromRecord()
{
    LoadTitles();
    for (int column = 1; column <= 4; ++column)
    {
        const AlarmLogColumn& entry = Log().m_Columns[static_cast<size_t>(AlarmLogColumnTexts::EntryOfGridColumn(column))];
        // The fields do not carry what their names suggest: m_Kind holds the column width and
        // m_Width the index of the date format. WriteRecord stores them the same way.
        m_grid.SetItemText(kWidthRow, column, AlarmLogColumnTexts::WidthText(entry.m_Kind));
        if (!AlarmLogColumnTexts::HasFormats(column))
            continue;
        m_grid.SetItemText(kDateRow, column, AlarmLogColumnTexts::DateText(entry.m_Width));
        m_grid.SetItemText(kTimeRow, column, AlarmLogColumnTexts::TimeText(entry.m_TimeFormatCode));
    }
    const AlarmLogRecord& log = Log();
    // Brought to 0 or 1, whatever nonzero value the record holds.
    m_show = {log.m_ShowTitleRow != 0 ? 1 : 0, log.m_ShowColumn1 != 0 ? 1 : 0, log.m_ShowColumn3 != 0 ? 1 : 0,
              log.m_ShowColumn4 != 0 ? 1 : 0};
    for (int box = 0; box < 4; ++box)
    {
        GeneralPageSteps::Check(*this, kShowBoxes[box], m_show[static_cast<size_t>(box)] != 0);
        // Setting a check mark from code sends no BN_CLICKED, so the handler is called directly to
        // grey the row or column.
        OnShowBox(box);
    }
}

// The typed titles are drawn in the part's panel font, message titles in their messages' fonts.
void CAlarmLogDisplayLogPPage::ApplyCellFonts()
{
    const LOGFONTA titleFont = TitleFont();
    const LOGFONTA plainFont = PlainCellFont();
    for (int column = 1; column <= 4; ++column)
    {
        // In message mode the title cells are left alone, since TakeMessageTitle has given each
        // one the font of its message.
        if (!MessageMode())
            m_grid.SetCellFont(titleFont, column, kTitleRow);
        for (int row = kWidthRow; row < kRows; ++row)
            m_grid.SetCellFont(plainFont, column, row);
    }
    ::RedrawWindow(m_grid.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LOGFONTA CAlarmLogDisplayLogPPage::TitleFont() const
{
    return PanelLogFont(kPartFontKind, static_cast<int>(Log().m_FontNumber));
}

CString CAlarmLogDisplayLogPPage::MessageTitle(int number, LOGFONTA& font)
{
    // m_message is reused for every lookup. Without the reset, text or font of the previous
    // message could remain if the request fills nothing in.
    CPartsObjectPSheet::ResetTextFontRecord(m_message);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(number),
               reinterpret_cast<LPARAM>(&m_message));
    // A message's own font counts only if both the flag and the pointer are set; otherwise its
    // font number selects a panel font. Only the first line of the text becomes the title.
    font = m_message.m_OwnFontFlag != 0 && m_message.m_OwnFont != nullptr
               ? m_message.m_OwnFont->m_LogFont
               : PanelLogFont(kMessageFontKind, m_message.m_FontNumber);
    return CPartsObjectPSheet::FirstLineOf(m_message.m_Text);
}

void CAlarmLogDisplayLogPPage::TakeMessageTitle(int gridColumn, int number)
{
    LOGFONTA font = {};
    SetTitle(gridColumn, MessageTitle(number, font));
    m_grid.SetCellFont(font, gridColumn, kTitleRow);
    m_grid.Invalidate();
}

BOOL CAlarmLogDisplayLogPPage::OnSetActive()
{
    // The title font is looked up again from the record's font number, so a font changed there
    // while another page was active shows on return.
    if (Record() != nullptr && m_grid.m_hWnd != nullptr)
        ApplyCellFonts();
    return CPartPropertyPage::OnSetActive();
}

BOOL CAlarmLogDisplayLogPPage::OnKillActive()
{
    if (Record() != nullptr)
        Log().m_TextSource = MessageMode() ? 1 : 0;
    return TRUE;
}

// ---- the in-place editors

int CAlarmLogDisplayLogPPage::OpenEditor() const
{
    if (m_textEditing != 0)
        return kTextEditor;
    if (m_listEditing != 0)
        return kListEditor;
    return kNoEditor;
}

// Decides whether and how a cell can be edited. Column 0 and columns switched off are refused, and
// so are titles while they come from messages or while the title row is off. Widths are typed;
// dates and times are picked from a list, and only in columns that have formats.
int CAlarmLogDisplayLogPPage::ChooseCellEditor(int row, int column) const
{
    if (column < 1 || column > 4 || !ColumnShown(column))
        return kNoEditor;
    if (row == kTitleRow)
    {
        if (MessageMode() || m_show[0] == 0)
            return kNoEditor;
        // Versions 2 to 4 use the page's own text box. Any other value goes to the converter,
        // including the 0 that remains if the hub writes nothing.
        int32_t version = 0;
        SendToSlot(SLOT_HUB, WM_HUB_GET_OS_VERSION, 0, reinterpret_cast<LPARAM>(&version));
        return version >= 2 && version <= 4 ? kTextEditor : kConverter;
    }
    if (row == kWidthRow)
        return kTextEditor;
    if ((row == kDateRow || row == kTimeRow) && AlarmLogColumnTexts::HasFormats(column))
        return kListEditor;
    return kNoEditor;
}

void CAlarmLogDisplayLogPPage::OnCellDoubleClick()
{
    const int row = m_grid.GetEditRow();
    const int column = m_grid.GetEditColumn();
    switch (ChooseCellEditor(row, column))
    {
    case kTextEditor:
        // The other kind of editor is closed first, so that at most one is open. This has to
        // happen while m_editRow and m_editColumn still name the old cell, because CancelTextEdit
        // restores its text from there.
        CancelComboEdit();
        BeginTextEdit(row, column);
        break;
    case kListEditor:
        CancelTextEdit();
        BeginComboEdit(row, column);
        break;
    case kConverter:
        CancelTextEdit();
        CancelComboEdit();
        BeginCodexaEdit(column);
        break;
    default:
        break;
    }
    // Recorded even if no editor opens. The commit functions, MoveToNextCell and the converter's
    // answer all rely on this position.
    m_editRow = row;
    m_editColumn = column;
}

// The cell in page coordinates after the grid scrolled it into view.
CRect CAlarmLogDisplayLogPPage::CellRectInPage(int row, int column)
{
    CRect cell;
    m_grid.GetSubItemRect(row, column, LVIR_BOUNDS, cell);
    // For column 0 LVIR_BOUNDS returns the whole row, so the right edge is set from the column
    // width.
    if (column == 0)
        cell.right = cell.left + m_grid.GetColumnWidth(0);
    CRect client;
    m_grid.GetClientRect(&client);
    // Scrolls just far enough to show the cell: in a client area 200 wide, a cell from 180 to 260
    // scrolls by 60 and ends up at 120 to 200.
    if (cell.left < client.left)
        m_grid.Scroll(CSize(cell.left - client.left, 0));
    else if (cell.right > client.right)
        m_grid.Scroll(CSize(cell.right - client.right, 0));
    // Read again because scrolling has moved the cell; the first rectangle is out of date by now.
    m_grid.GetSubItemRect(row, column, LVIR_BOUNDS, cell);
    ::MapWindowPoints(m_grid.m_hWnd, m_hWnd, reinterpret_cast<POINT*>(&cell), 2);
    return cell;
}

void CAlarmLogDisplayLogPPage::BeginTextEdit(int row, int column)
{
    CRect cell = CellRectInPage(row, column);
    CWnd* edit = GetDlgItem(IDC_ALOG_CELL_EDIT);
    CString text;
    if (row == kTitleRow)
    {
        m_editLogFont = TitleFont();
        // The font object has to be empty before CreateFontIndirect can attach a new handle. It is
        // a member because WM_SETFONT makes no copy: the font must outlive this call.
        m_editFont.DeleteObject();
        m_editFont.CreateFontIndirect(&m_editLogFont);
        ::SendMessageA(edit->m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(m_editFont.GetSafeHandle()), TRUE);
        text = m_grid.GetLabelText(column);
    }
    else
        text = m_grid.GetItemText(row, column);
    ::SetWindowPos(edit->m_hWnd, HWND_TOP, cell.left, cell.top, cell.Width() - 2, cell.Height() - 1, SWP_SHOWWINDOW);
    edit->SetWindowText(text);
    edit->SetFocus();
    ::SendMessageA(edit->m_hWnd, EM_SETSEL, 0, -1);
    // Set last: CellRectInPage may scroll the grid, and a scroll notice cancels an edit whose flag
    // is already set.
    m_textEditing = 1;
}

void CAlarmLogDisplayLogPPage::BeginComboEdit(int row, int column)
{
    CRect cell = CellRectInPage(row, column);
    HWND list = ::GetDlgItem(m_hWnd, IDC_ALOG_CELL_LIST);
    ::SendMessageA(list, CB_RESETCONTENT, 0, 0);
    const CString current = m_grid.GetItemText(row, column);
    // Stays -1 if the cell's text is not among the choices, and CB_SETCURSEL with -1 leaves the
    // list without a selection. Of equal entries the first is taken.
    int selected = -1;
    const std::vector<CString> choices = AlarmLogColumnTexts::Choices(row, column);
    for (size_t i = 0; i < choices.size(); ++i)
    {
        ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(choices[i])));
        if (selected < 0 && choices[i] == current)
            selected = static_cast<int>(i);
    }
    ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    ::SetWindowPos(list, HWND_TOP, cell.left, cell.top, cell.Width() - 2, 120, SWP_SHOWWINDOW);
    ::SetFocus(list);
    ::SendMessageA(list, CB_SHOWDROPDOWN, TRUE, 0);
    m_listEditing = 1;
}

void CAlarmLogDisplayLogPPage::BeginCodexaEdit(int column)
{
    CPartsObjectPSheet* sheet = PartSheet();
    // Text and font are handed over in the sheet, so without a part sheet nothing is started.
    if (sheet == nullptr)
        return;
    m_editLogFont = TitleFont();
    sheet->m_ExchangeText = m_grid.GetLabelText(column);
    sheet->m_ExchangeFont = m_editLogFont;
    StartCodexaInput(*sheet);
}

// Only the answer to this page's own launch is taken; it becomes the title of the cell being edited.
LRESULT CAlarmLogDisplayLogPPage::OnCopyData(const COPYDATASTRUCT* data)
{
    CString text;
    // The input runs on its own and its answer comes later. If another row has become the current
    // cell by then, the text is dropped.
    if (CTextInputReceiver::Take(m_hWnd, data, text) && m_editRow == kTitleRow && m_editColumn >= 1 &&
        m_editColumn <= 4)
    {
        SetTitle(m_editColumn, text);
        m_grid.Invalidate();
    }
    return 1;
}

bool CAlarmLogDisplayLogPPage::CommitTextEdit()
{
    if (m_textEditing == 0)
        return false;
    // Cleared before the box is hidden, so that a nested call finds no open editor. The text
    // itself is not checked here; bad widths are caught by ValidateWidths.
    m_textEditing = 0;
    GetDlgItem(IDC_ALOG_CELL_EDIT)->ShowWindow(SW_HIDE);
    const CString text = GeneralPageSteps::TextOf(*this, IDC_ALOG_CELL_EDIT);
    if (m_editRow >= 0 && m_editColumn >= 1)
    {
        m_grid.SetItemText(m_editRow, m_editColumn, text);
        if (m_editRow == kTitleRow)
            m_grid.SetLabelText(m_editColumn, text);
    }
    return true;
}

bool CAlarmLogDisplayLogPPage::CommitComboEdit()
{
    if (m_listEditing == 0)
        return false;
    m_listEditing = 0;
    HWND list = ::GetDlgItem(m_hWnd, IDC_ALOG_CELL_LIST);
    const int selected = static_cast<int>(::SendMessageA(list, CB_GETCURSEL, 0, 0));
    ::ShowWindow(list, SW_HIDE);
    // Lists belong to the date and time rows only; for another position the list is closed and
    // nothing is written.
    if (m_editRow < kDateRow || m_editColumn < 1)
        return true;
    // The same call that filled the list, for the same cell, so the selected index still fits. No
    // selection (CB_ERR) fails the range test and empties the cell, and WriteRecord keeps the
    // stored format for a cell that names none.
    const std::vector<CString> choices = AlarmLogColumnTexts::Choices(m_editRow, m_editColumn);
    const CString text =
        selected >= 0 && selected < static_cast<int>(choices.size()) ? choices[static_cast<size_t>(selected)] : CString();
    m_grid.SetItemText(m_editRow, m_editColumn, text);
    // A newly chosen format replaces the width, even one the user typed.
    RecomputeWidth(m_editColumn);
    return true;
}

void CAlarmLogDisplayLogPPage::CancelTextEdit()
{
    if (m_textEditing == 0)
        return;
    m_textEditing = 0;
    GetDlgItem(IDC_ALOG_CELL_EDIT)->ShowWindow(SW_HIDE);
    // The box gets the cell's text back, so the abandoned input does not stay in the hidden
    // control.
    const CString cell = m_editRow >= 0 && m_editColumn >= 0 ? m_grid.GetItemText(m_editRow, m_editColumn) : CString();
    ::SetDlgItemTextA(m_hWnd, IDC_ALOG_CELL_EDIT, cell);
    m_grid.SetFocus();
}

void CAlarmLogDisplayLogPPage::CancelComboEdit()
{
    if (m_listEditing == 0)
        return;
    m_listEditing = 0;
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_ALOG_CELL_LIST), SW_HIDE);
    m_grid.SetFocus();
}

bool CAlarmLogDisplayLogPPage::CommitOpenEditor()
{
    // The list is tried only if no text edit was open. This is enough because OnCellDoubleClick
    // lets just one editor be open.
    return CommitTextEdit() || CommitComboEdit();
}

void CAlarmLogDisplayLogPPage::RecomputeWidth(int column)
{
    if (column < 1 || column > 4)
        return;
    // Works from the texts in both cells, so it must run after the changed format has been written
    // to the grid.
    const int width = AlarmLogColumnTexts::WidthOfFormats(column, m_grid.GetItemText(kDateRow, column),
                                                          m_grid.GetItemText(kTimeRow, column));
    m_grid.SetItemText(kWidthRow, column, AlarmLogColumnTexts::WidthText(width));
}

void CAlarmLogDisplayLogPPage::MoveToNextCell()
{
    int row = m_editRow;
    int column = m_editColumn;
    // Enter walks down a column and then to the top of the next: from the time row of column 1 to
    // the title of column 2. Column 2 ends at its width, so from there it goes to the title of
    // column 3. After the last cell of column 4 the focus moves to the OK button.
    if (row == kTimeRow || (column == 2 && row == kWidthRow))
    {
        if (column >= 4)
        {
            if (CWnd* sheet = GetParent())
                ::SetFocus(::GetDlgItem(sheet->m_hWnd, IDOK));
            return;
        }
        row = kTitleRow;
        ++column;
    }
    else
        ++row;
    m_grid.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // OnCellDoubleClick asks the grid for the cell, so the new position is set there first. A cell
    // that cannot be edited is selected but not skipped.
    m_grid.SetEditRow(row);
    m_grid.SetEditColumn(column);
    m_grid.Invalidate();
    OnCellDoubleClick();
}

BOOL CAlarmLogDisplayLogPPage::PreTranslateMessage(MSG* pMsg)
{
    if (Record() != nullptr && m_hWnd != nullptr)
    {
        const HWND edit = ::GetDlgItem(m_hWnd, IDC_ALOG_CELL_EDIT);
        const HWND list = ::GetDlgItem(m_hWnd, IDC_ALOG_CELL_LIST);
        const bool inList = pMsg->hwnd == list || ::IsChild(list, pMsg->hwnd);
        // Caught before the dialog handling, which would take Enter for the default button. A list
        // can have the focus in a child window, hence the IsChild test. A mouse click on the grid
        // commits the open editor, so the edit is in its cell before a double click opens the next
        // one.
        if (pMsg->message == WM_KEYDOWN && (pMsg->hwnd == edit || inList))
        {
            if (pMsg->wParam == VK_RETURN)
            {
                CommitOpenEditor();
                MoveToNextCell();
                return TRUE;
            }
            if (pMsg->wParam == VK_ESCAPE && pMsg->hwnd == edit)
            {
                CancelTextEdit();
                return TRUE;
            }
            if (pMsg->wParam == VK_ESCAPE)
                CancelComboEdit();
        }
        else if (pMsg->message == WM_LBUTTONDOWN && pMsg->hwnd == m_grid.m_hWnd)
            CommitOpenEditor();
    }
    return CPartPropertyPage::PreTranslateMessage(pMsg);
}

// ---- check boxes and message titles

void CAlarmLogDisplayLogPPage::OnShowBox(int box)
{
    // The box index is also the m_show index. A row or column switched off is only greyed: its
    // cells keep their contents and are still written to the record.
    const int shown = GeneralPageSteps::IsChecked(*this, kShowBoxes[box]) ? 1 : 0;
    m_show[static_cast<size_t>(box)] = shown;
    const BOOL grey = shown == 0 ? TRUE : FALSE;
    switch (box)
    {
    case 0:
        m_grid.SetGreyRow0(grey);
        break;
    case 1:
        m_grid.SetGreyColumn1(grey);
        break;
    case 2:
        m_grid.SetGreyColumn3(grey);
        break;
    default:
        m_grid.SetGreyColumn4(grey);
        break;
    }
    m_grid.Invalidate();
}

void CAlarmLogDisplayLogPPage::UpdateMessageControls()
{
    const bool on = MessageMode();
    for (int column = 1; column <= 4; ++column)
    {
        GeneralPageSteps::Show(*this, {MessageLabel(column), NumberEdit(column), NumberSpin(column), BrowseButton(column)},
                               on);
        // Hidden controls are disabled as well, since a hidden but enabled control can still react
        // to its mnemonic key.
        GeneralPageSteps::Enable(*this,
                                 {MessageLabel(column), NumberEdit(column), NumberSpin(column), BrowseButton(column)}, on);
    }
}

void CAlarmLogDisplayLogPPage::OnTitleMode()
{
    const bool on = GeneralPageSteps::IsChecked(*this, IDC_ALOG_TITLE_MESSAGES);
    SetMessageMode(on);
    UpdateMessageControls();
    // Switching on starts all four columns at message 1, the lowest valid number, whatever numbers
    // the record holds. Setting the text raises no EN_KILLFOCUS, so ReloadTitles has to fetch the
    // titles.
    if (on)
        for (int column = 1; column <= 4; ++column)
            ::SetDlgItemTextA(m_hWnd, NumberEdit(column), "1");
    ReloadTitles();
}

void CAlarmLogDisplayLogPPage::ReloadTitles()
{
    if (MessageMode())
    {
        for (int column = 1; column <= 4; ++column)
            TakeMessageTitle(column, GeneralPageSteps::NumberOf(*this, NumberEdit(column)));
        return;
    }
    // Typed titles come from the record, because the cells hold message text at this point. The
    // fonts follow, as the title cells still have those of the messages.
    LoadTitles();
    ApplyCellFonts();
}

void CAlarmLogDisplayLogPPage::OnBrowseMessage(int gridColumn)
{
    const CString text = GeneralPageSteps::TextOf(*this, NumberEdit(gridColumn));
    // Passed in as the starting choice and changed by the dialog; an empty field starts at 0. If
    // nothing is chosen, number and title stay as they were.
    int number = text.IsEmpty() ? 0 : GeneralPageSteps::NumberOf(*this, NumberEdit(gridColumn));
    if (!MessagePreview::Choose(number))
        return;
    GeneralPageSteps::SetNumber(*this, NumberEdit(gridColumn), number);
    TakeMessageTitle(gridColumn, number);
}

BOOL CAlarmLogDisplayLogPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (Record() == nullptr || m_hWnd == nullptr || id == ID_APPLY_NOW)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    for (int box = 0; box < 4; ++box)
        if (id == kShowBoxes[box] && code == BN_CLICKED)
        {
            OnShowBox(box);
            return TRUE;
        }
    if (id == IDC_ALOG_TITLE_MESSAGES && code == BN_CLICKED)
    {
        OnTitleMode();
        return TRUE;
    }
    // The message is fetched when the field is left, not at each keystroke, so a half-typed number
    // is not looked up.
    if (const int column = GridColumnOfControl(id, IDC_ALOG_MESSAGE_NUMBER_1); column != 0 && code == EN_KILLFOCUS)
    {
        if (MessageMode())
            TakeMessageTitle(column, GeneralPageSteps::NumberOf(*this, id));
        return TRUE;
    }
    if (const int column = GridColumnOfControl(id, IDC_ALOG_MESSAGE_BROWSE_1); column != 0 && code == BN_CLICKED)
    {
        OnBrowseMessage(column);
        return TRUE;
    }
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

BOOL CAlarmLogDisplayLogPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() != nullptr && header != nullptr)
    {
        if (header->idFrom == IDC_ALOG_GRID && header->code == NM_DBLCLK)
        {
            OnCellDoubleClick();
            return TRUE;
        }
        const int column = GridColumnOfControl(static_cast<int>(header->idFrom), IDC_ALOG_MESSAGE_SPIN_1);
        if (column != 0 && header->code == UDN_DELTAPOS)
        {
            const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
            // iPos is the position before the step: 7 with a delta of -1 shows message 6. At 32000
            // a step up gives 32001, which is out of range, and the title stays. The zero result
            // lets the spin control carry out its own change.
            const int value = change->iPos + change->iDelta;
            if (value != 0 && value >= kLowestMessage && value <= kHighestMessage)
                TakeMessageTitle(column, value);
            if (pResult != nullptr)
                *pResult = 0;
            return TRUE;
        }
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

LRESULT CAlarmLogDisplayLogPPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Record() != nullptr && message == WM_COPYDATA)
        return OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    if (Record() != nullptr && message == WM_LISTCTRL_HSCROLLED)
    {
        // horizontal scrolling cancels the text edit and commits the list
        CancelTextEdit();
        CommitComboEdit();
        return 1;
    }
    return CPartPropertyPage::WindowProc(message, wParam, lParam);
}

// ---- checks and writing

bool CAlarmLogDisplayLogPPage::ValidateMessageNumbers()
{
    if (!MessageMode())
        return true;
    for (int column = 1; column <= 4; ++column)
    {
        // Stops at the first bad column and puts the focus there, so the user gets one message at
        // a time.
        const int number = GeneralPageSteps::NumberOf(*this, NumberEdit(column));
        if (number >= kLowestMessage && number <= kHighestMessage)
            continue;
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_MESSAGE_NUMBER_RANGE), nullptr, MB_OK, 0);
        GeneralPageSteps::FocusAndSelect(*this, NumberEdit(column));
        return false;
    }
    return true;
}

// A width is kept in 8 bits: a larger one would wrap, so it is refused with the bounds and its cell
// opened again for the correction.
bool CAlarmLogDisplayLogPPage::ValidateWidths()
{
    // Columns switched off are checked too, because WriteRecord stores their widths as well.
    for (int column = 1; column <= 4; ++column)
    {
        int width = 0;
        AlarmLogColumnTexts::ParseWidth(m_grid.GetItemText(kWidthRow, column), width);
        if (width >= AlarmLogColumnTexts::kLowestWidth && width <= AlarmLogColumnTexts::kHighestWidth)
            continue;
        CString message;
        message.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), AlarmLogColumnTexts::kLowestWidth,
                       AlarmLogColumnTexts::kHighestWidth);
        AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONHAND, 0);
        // The editor is opened without going through OnCellDoubleClick, so both the grid's cell
        // and the page's own position are set by hand; CommitTextEdit writes the correction to the
        // latter.
        m_grid.SetEditRow(kWidthRow);
        m_grid.SetEditColumn(column);
        m_editRow = kWidthRow;
        m_editColumn = column;
        BeginTextEdit(kWidthRow, column);
        return false;
    }
    return true;
}

// An editor still open holds the user's last edit: it reaches the cell before anything is checked.
BOOL CAlarmLogDisplayLogPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    CommitOpenEditor();
    // The widths are checked only once the message numbers are in order, so at most one message
    // box appears.
    return ValidateMessageNumbers() && ValidateWidths() ? TRUE : FALSE;
}

void CAlarmLogDisplayLogPPage::WriteRecord()
{
    AlarmLogRecord& log = Log();
    log.m_TextSource = MessageMode() ? 1 : 0;
    for (int column = 1; column <= 4; ++column)
    {
        AlarmLogColumn& entry = log.m_Columns[static_cast<size_t>(AlarmLogColumnTexts::EntryOfGridColumn(column))];
        // Only the active kind of title is written; the other one keeps its stored value for a
        // later change of mode.
        if (MessageMode())
            entry.m_TitleMessageNumber = static_cast<uint32_t>(GeneralPageSteps::NumberOf(*this, NumberEdit(column)));
        else
            entry.m_Title = m_grid.GetLabelText(column);
        int width = 0;
        AlarmLogColumnTexts::ParseWidth(m_grid.GetItemText(kWidthRow, column), width);
        // Keeps the low 8 bits: 300 would be stored as 44, which is what ValidateWidths prevents
        // on applying.
        entry.m_Kind = static_cast<uint8_t>(width);
        if (!AlarmLogColumnTexts::HasFormats(column))
            continue;
        // a cell that names no format keeps the stored one
        const int date = AlarmLogColumnTexts::DateIndexOf(m_grid.GetItemText(kDateRow, column));
        const int time = AlarmLogColumnTexts::TimeIndexOf(m_grid.GetItemText(kTimeRow, column));
        if (date >= 0)
            entry.m_Width = static_cast<uint32_t>(date);
        if (time >= 0)
            entry.m_TimeFormatCode = static_cast<uint32_t>(time);
    }
    log.m_ShowTitleRow = static_cast<uint32_t>(m_show[0]);
    log.m_ShowColumn1 = static_cast<uint32_t>(m_show[1]);
    log.m_ShowColumn3 = static_cast<uint32_t>(m_show[2]);
    log.m_ShowColumn4 = static_cast<uint32_t>(m_show[3]);
}

void CAlarmLogDisplayLogPPage::CommitToRecord()
{
    // A page that was never opened has no window and leaves the record untouched. An open editor
    // is not read here; OnApply and OnOK commit it beforehand.
    if (Record() != nullptr && m_hWnd != nullptr)
        WriteRecord();
}

void CAlarmLogDisplayLogPPage::OnOK()
{
    if (Record() != nullptr && m_hWnd != nullptr)
    {
        CommitOpenEditor();
        WriteRecord();
        // The column widths are the user's view setting and not part of the record; they are saved
        // on OK only.
        ColumnWidths::SaveFrom(kWidthsKey, m_grid, AlarmLogColumnTexts::kGridColumns);
    }
    CPartPropertyPage::OnOK();
}

WPARAM CAlarmLogDisplayLogPPage::ApplyUpdateCode() const
{
    // Gives 0 for a record flagged as part of a multiple selection, and 169 otherwise or without a
    // record.
    return Record() != nullptr && Log().m_MultiObjectFlag == 1 ? 0 : kSingleObjectUpdate;
}

CPropertyPage* __cdecl CreateAlarmLogDisplayLogPage(void* record)
{
    // The pointer must be an AlarmLogRecord or null; the new page is handed to the caller.
    return new CAlarmLogDisplayLogPPage(static_cast<AlarmLogRecord*>(record));
}
