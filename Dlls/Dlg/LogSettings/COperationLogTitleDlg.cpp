/*
 * Runs a dialog with two grids in which row 0 holds column titles, row 1 message numbers and
 * column 0 the row captions. Each grid has a check box, and its live state, read through
 * FromMessages, decides whether titles are typed or fetched from messages and which row a double
 * click may edit. Opening fills the cells from the record's m_Texts, and toggling a box refills
 * its grid. A double click posts a message that opens the cell editor, and a finished number edit
 * comes back through WindowProc to OnCellEdited. The record is written in OnOK alone, once the
 * numbers of both grids have passed.
 */
#include "LogSettings/COperationLogTitleDlg.h"

#include <commctrl.h>

#include <array>
#include <cstdlib>

#include "Contracts/Controls/ControlNotices.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaOperationLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Records/Project/LargeOptionsSetting.h"
#include "SlotTable.h"

using Steps = GeneralPageSteps;

namespace
{
// Indexed by column minus 1, because column 0 is taken by the row captions.
constexpr UINT kStandardHeaders[COperationLogTitleDlg::kStandardColumns] = {
    TXT_UI_OPLOG_COLUMN_1, TXT_UI_OPLOG_COLUMN_2, TXT_UI_OPLOG_COLUMN_3, TXT_UI_OPLOG_COLUMN_4,
    TXT_UI_OPLOG_COLUMN_5, TXT_UI_OPLOG_COLUMN_6, TXT_UI_OPLOG_COLUMN_7};
// The operation columns' order, and the header of each kind 1 to 6.
constexpr int kKindOrder[6] = {1, 3, 5, 2, 4, 6};
// Indexed by kind minus 1, not by place in kKindOrder: the second place there is kind 3, whose
// header is entry 2 here.
constexpr UINT kKindHeaders[6] = {TXT_UI_OPLOG_OPERATION_1, TXT_UI_OPLOG_OPERATION_2,
                                  TXT_UI_OPLOG_OPERATION_3, TXT_UI_OPLOG_OPERATION_4,
                                  TXT_UI_OPLOG_OPERATION_5, TXT_UI_OPLOG_OPERATION_6};
constexpr int kTitleRow = 0;
constexpr int kNumberRow = 1;
// The editor numbers handed to the grid's BeginEdit; WindowProc picks one by the row.
constexpr int kTextEditor = 2;
constexpr int kNumberEditor = 0;
constexpr int kCaptionWidth = 60;
// The column width used when no device context can be had to measure the header.
constexpr int kWidthWithoutDc = 30;
constexpr int kHeaderMargin = 16;
// The editor opens once the double click is handled, as the list takes the focus back on it.
constexpr UINT kBeginCellEdit = WM_APP + 41;

CString Number(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

// A stored number outside 1 to 32000 (a damaged record) opens as the nearer bound.
int HeldNumber(uint16_t stored)
{
    // The word is read as signed before it is bounded: 32500 stays positive and opens as 32000,
    // but 40000 becomes -25536 and opens as 1.
    const int number = static_cast<int16_t>(stored);
    return number < MessagePreview::kFirstNumber
               ? MessagePreview::kFirstNumber
               : (number > MessagePreview::kLastNumber ? MessagePreview::kLastNumber : number);
}

// The name comes back through the CString whose address travels in lParam; it stays empty if
// nothing writes to it.
CString DefaultFaceName()
{
    CString face;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LIST_FACE_NAME, 0, reinterpret_cast<LPARAM>(&face));
    return face;
}
} // namespace

// A null record leaves m_titles null. The handlers test for that: no grid is built, clicks and
// notifications go to the base class, and OK ends the dialog as a cancel.
COperationLogTitleDlg::COperationLogTitleDlg(LargeOptionsSetting* record, CWnd* pParentWnd)
    : CDialog(IDD_SEVA_OPLOG_TITLES, pParentWnd), m_record(record),
      m_titles(record != nullptr ? &record->m_Texts : nullptr)
{
}

COperationLogTitleDlg::~COperationLogTitleDlg() = default;

int COperationLogTitleDlg::BoxOf(const CListGridCtrl& list) const
{
    return IsStandard(list) ? IDC_OPTITLE_COLUMNS_FROM_MESSAGES : IDC_OPTITLE_OPERATIONS_FROM_MESSAGES;
}

// The box itself is the only store of this state, so it must be set before anything that fills or
// reads a grid.
bool COperationLogTitleDlg::FromMessages(const CListGridCtrl& list) const
{
    return ::IsDlgButtonChecked(m_hWnd, BoxOf(list)) == BST_CHECKED;
}

// The order matters: the boxes are set first because the fills ask them, and the columns are added
// before the fills because an empty title falls back to the header read from the grid.
BOOL COperationLogTitleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_titles == nullptr)
        return TRUE;
    // While this is set, the two box handlers show the stored titles; afterwards an unchecked grid
    // gets its headers instead.
    m_initializing = true;
    Steps::Check(*this, IDC_OPTITLE_OPERATIONS_FROM_MESSAGES, m_titles->m_OutputNamesNumeric == 1);
    Steps::Check(*this, IDC_OPTITLE_COLUMNS_FROM_MESSAGES, m_titles->m_OperationLogNamesNumeric == 1);
    BuildList(m_columns, IDC_OPTITLE_COLUMNS);
    for (int c = 1; c <= kStandardColumns; ++c)
        AddColumn(m_columns, c, kStandardHeaders[c - 1]);
    OnColumnsBox();
    BuildList(m_operations, IDC_OPTITLE_OPERATIONS);
    // Only logged kinds get a column, numbered without gaps. With kinds 1, 2 and 5 logged, m_kinds
    // becomes 1, 5, 2 and these fill columns 1, 2 and 3.
    for (int kind : kKindOrder)
        if (m_record->m_OutputNameEnabled[static_cast<size_t>(kind - 1)] != 0)
        {
            m_kinds.push_back(kind);
            AddColumn(m_operations, static_cast<int>(m_kinds.size()), kKindHeaders[kind - 1]);
        }
    OnOperationsBox();
    m_columns.SetNumberRange(MessagePreview::kFirstNumber, MessagePreview::kLastNumber, 10);
    m_operations.SetNumberRange(MessagePreview::kFirstNumber, MessagePreview::kLastNumber, 10);
    m_initializing = false;
    return TRUE;
}

// Prepares a grid with its caption column and two rows. It must run before AddColumn, whose
// columns start at 1, and before any cell text is set.
void COperationLogTitleDlg::BuildList(CListGridCtrl& list, int listId)
{
    list.SubclassWindow(::GetDlgItem(m_hWnd, listId));
    list.PreSubclassWindow(); // the template's list: its header joins the grid here
    list.SetDrawMode(3);
    // LVS_EDITLABELS makes the list ask to edit labels by itself; OnNotify refuses that request.
    list.ModifyStyle(0, LVS_SHOWSELALWAYS | LVS_EDITLABELS);
    list.SetOptionByte(1);
    list.CreateEditors(FALSE);
    list.SetEditTextLimit(kTitleLimit);
    list.InsertColumn(0, "", LVCFMT_LEFT, kCaptionWidth);
    list.InsertItem(kTitleRow, UiText(TXT_UI_OPLOG_TITLE_ROW));
    list.InsertItem(kNumberRow, UiText(TXT_UI_OPLOG_NUMBER_ROW));
}

void COperationLogTitleDlg::AddColumn(CListGridCtrl& list, int column, UINT header)
{
    const CString text = UiText(header);
    int width = kWidthWithoutDc;
    if (HDC dc = ::GetDC(list.GetSafeHwnd()))
    {
        // A fresh device context does not carry the list's font, so that font is selected for the
        // measurement and the old one put back before the context is released.
        HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(list.SendMessage(WM_GETFONT, 0, 0)));
        SIZE extent = {};
        ::GetTextExtentPoint32A(dc, text, text.GetLength(), &extent);
        ::SelectObject(dc, old);
        ::ReleaseDC(list.GetSafeHwnd(), dc);
        // A header measured at 50 pixels gives a column of 66.
        width = extent.cx + kHeaderMargin;
    }
    list.InsertColumn(column, text, LVCFMT_LEFT, width);
}

// Sets the title cell's text and font together, since a change of the box changes both. The number
// cell's text is left to the caller, and m_message is overwritten on each call.
void COperationLogTitleDlg::FillColumn(CListGridCtrl& list, int column, int number, const CString& title)
{
    const CString face = DefaultFaceName();
    MessagePreview::Fetch(number, m_message);
    CString shown;
    if (FromMessages(list))
    {
        shown = m_message.m_Text;
        list.SetCellFont(MessagePreview::FontOf(m_message), column, kTitleRow);
        list.SetCellFontName(face, column, kNumberRow);
    }
    else
    {
        shown = title;
        if (shown.IsEmpty())
        {
            // The grid's own header text serves as the default title; the buffer takes at most 127
            // characters and the closing zero.
            char header[128] = {};
            LVCOLUMNA item = {};
            item.mask = LVCF_TEXT;
            item.pszText = header;
            item.cchTextMax = sizeof(header);
            list.SendMessage(LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
            shown = header;
        }
        // Replaces the message font that the cell may still have from when the box was checked.
        list.SetCellFontName(face, column, kTitleRow);
    }
    list.SetItemText(kTitleRow, column, shown);
}

// Refills the standard columns from the record, both at the start and on a click. Numbers or
// titles edited since the dialog opened are therefore replaced when the box is toggled.
void COperationLogTitleDlg::OnColumnsBox()
{
    ManyTextSetting& t = *m_titles;
    const bool checked = FromMessages(m_columns);
    for (int c = 1; c <= kStandardColumns; ++c)
    {
        const size_t i = static_cast<size_t>(c - 1);
        const int number = HeldNumber(t.m_OperationLogNumbers[i]);
        // An unchecked grid has blank number cells, which NumberOfCell later takes as the sign to
        // keep the stored number.
        m_columns.SetItemText(kNumberRow, c, checked ? Number(number) : CString());
        // Unchecked after the start the headers show; the stored titles change only on OK.
        FillColumn(m_columns, c, number, checked || m_initializing ? t.m_OperationLogNames[i] : CString());
    }
}

void COperationLogTitleDlg::OnOperationsBox()
{
    ManyTextSetting& t = *m_titles;
    const bool checked = FromMessages(m_operations);
    for (size_t i = 0; i < m_kinds.size(); ++i)
    {
        const int column = static_cast<int>(i) + 1;
        // The column follows m_kinds but the record is indexed by kind: with m_kinds 1, 5, 2,
        // column 2 is kind 5 and uses entry 4.
        const size_t kind = static_cast<size_t>(m_kinds[i] - 1);
        const int number = HeldNumber(t.m_OutputNumbers[kind]);
        m_operations.SetItemText(kNumberRow, column, checked ? Number(number) : CString());
        // The title passed here matters only for an unchecked box, as FillColumn ignores it when
        // the titles come from messages.
        FillColumn(m_operations, column, number, m_initializing ? t.m_OutputNames[kind] : CString());
    }
}

// Opens the title cell only while titles are typed and the number cell only while they come from
// messages. The row captions in column 0 and clicks outside the rows are ignored.
void COperationLogTitleDlg::OnDoubleClick(CListGridCtrl& list)
{
    const int row = list.GetEditRow();
    const int column = list.GetEditColumn();
    if (column <= 0 || row < 0)
        return;
    const bool checked = FromMessages(list);
    if (row == kTitleRow && !checked)
        PostMessage(kBeginCellEdit, IsStandard(list) ? 1 : 0, MAKELPARAM(row, column));
    else if (row == kNumberRow && checked)
    {
        // The notice of a finished edit carries row and column but not the grid, so the grid is
        // remembered here. Title edits need no such note, as OnCellEdited ignores their row.
        m_editingStandard = IsStandard(list);
        PostMessage(kBeginCellEdit, m_editingStandard ? 1 : 0, MAKELPARAM(row, column));
    }
}

// A message number outside 1 to 32000 is refused and corrected to the nearer bound; the message's
// text then shows as the title while the list takes its titles from messages.
void COperationLogTitleDlg::OnCellEdited(int row, int column)
{
    CListGridCtrl& list = m_editingStandard ? m_columns : m_operations;
    if (row != kNumberRow)
        return;
    const CString text = list.GetItemText(row, column);
    // Text without a leading number converts to 0 and so counts as out of range.
    long number = std::atol(text);
    if (text.IsEmpty() || number < MessagePreview::kFirstNumber || number > MessagePreview::kLastNumber)
    {
        // An emptied cell is set to 1 without a message box; only a wrong entry is reported.
        if (!text.IsEmpty())
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_OPLOG_MESSAGE_NUMBER_RANGE), nullptr,
                              MB_OK | MB_ICONERROR, 0);
        // 40000 becomes 32000, while 0, a negative number or an empty cell becomes 1.
        number =
            number > MessagePreview::kLastNumber ? MessagePreview::kLastNumber : MessagePreview::kFirstNumber;
        list.SetItemText(row, column, Number(number));
    }
    MessagePreview::Fetch(static_cast<int>(number), m_message);
    if (FromMessages(list))
    {
        list.SetCellFont(MessagePreview::FontOf(m_message), column, kTitleRow);
        list.SetItemText(kTitleRow, column, m_message.m_Text);
    }
}

// Judges one cell without touching the record; the result goes to the caller's working copy.
bool COperationLogTitleDlg::NumberOfCell(CListGridCtrl& list, int column, uint16_t stored, uint16_t& number)
{
    const CString text = list.GetItemText(kNumberRow, column);
    if (text.IsEmpty())
    {
        if (FromMessages(list))
        {
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_OPLOG_MESSAGE_NUMBER_RANGE), nullptr,
                              MB_OK | MB_ICONERROR, 0);
            return false;
        }
        number = stored;
        return true;
    }
    const int value = std::atoi(text);
    // Here a number out of range on either side becomes 1, without a message box; OnCellEdited has
    // already bounded the numbers that were edited in the grid.
    number =
        static_cast<uint16_t>(value >= MessagePreview::kFirstNumber && value <= MessagePreview::kLastNumber
                                  ? value
                                  : MessagePreview::kFirstNumber);
    return true;
}

// Every cell is judged before anything is written, so a refused OK leaves the record as it was.
void COperationLogTitleDlg::OnOK()
{
    if (m_titles == nullptr)
    {
        EndDialog(IDCANCEL);
        return;
    }
    ManyTextSetting& t = *m_titles;
    std::array<uint16_t, 7> columnNumbers = t.m_OperationLogNumbers;
    for (int c = 1; c <= kStandardColumns; ++c)
        if (!NumberOfCell(m_columns, c, t.m_OperationLogNumbers[static_cast<size_t>(c - 1)],
                          columnNumbers[static_cast<size_t>(c - 1)]))
            return;
    // The copy starts from the stored numbers, so kinds that have no column keep theirs when the
    // whole array is written back.
    std::array<uint16_t, 6> kindNumbers = t.m_OutputNumbers;
    for (size_t i = 0; i < m_kinds.size(); ++i)
    {
        const size_t kind = static_cast<size_t>(m_kinds[i] - 1);
        if (!NumberOfCell(m_operations, static_cast<int>(i) + 1, t.m_OutputNumbers[kind], kindNumbers[kind]))
            return;
    }
    t.m_OutputNamesNumeric = FromMessages(m_operations) ? 1u : 0u;
    t.m_OperationLogNamesNumeric = FromMessages(m_columns) ? 1u : 0u;
    // What the cell shows is what is stored: the message's text in a checked grid, and in an
    // unchecked one the typed title or the header that stood in for an empty one.
    for (int c = 1; c <= kStandardColumns; ++c)
        t.m_OperationLogNames[static_cast<size_t>(c - 1)] = m_columns.GetItemText(kTitleRow, c);
    t.m_OperationLogNumbers = columnNumbers;
    // Titles of kinds without a column are not written and stay as they were.
    for (size_t i = 0; i < m_kinds.size(); ++i)
        t.m_OutputNames[static_cast<size_t>(m_kinds[i] - 1)] =
            m_operations.GetItemText(kTitleRow, static_cast<int>(i) + 1);
    t.m_OutputNumbers = kindNumbers;
    EndDialog(IDOK);
}

// Only the two boxes are handled here; other commands, OK among them, go on to the base class.
BOOL COperationLogTitleDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_titles != nullptr && HIWORD(wParam) == BN_CLICKED)
    {
        if (LOWORD(wParam) == IDC_OPTITLE_COLUMNS_FROM_MESSAGES)
        {
            OnColumnsBox();
            return TRUE;
        }
        if (LOWORD(wParam) == IDC_OPTITLE_OPERATIONS_FROM_MESSAGES)
        {
            OnOperationsBox();
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL COperationLogTitleDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_titles == nullptr || header == nullptr ||
        (header->idFrom != IDC_OPTITLE_COLUMNS && header->idFrom != IDC_OPTITLE_OPERATIONS))
        return CDialog::OnNotify(wParam, lParam, pResult);
    CListGridCtrl& list = header->idFrom == IDC_OPTITLE_COLUMNS ? m_columns : m_operations;
    switch (header->code)
    {
    case NM_DBLCLK:
        OnDoubleClick(list);
        *pResult = 0;
        return TRUE;
    // Which of the two codes arrives depends on whether the list reports in ANSI or Unicode, so
    // both are refused.
    case LVN_BEGINLABELEDITA:
    case LVN_BEGINLABELEDITW:
        *pResult = TRUE; // the cells are edited by the grid's own editors
        return TRUE;
    default:
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
}

// Receives the two messages of a cell edit: the grid's notice that an edit has ended and the
// dialog's own posted request to begin one.
LRESULT COperationLogTitleDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LISTGRID_CELL_EDITED && m_titles != nullptr)
    {
        OnCellEdited(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    }
    if (message == kBeginCellEdit && m_titles != nullptr)
    {
        // The request packs 1 for the standard columns or 0 for the operations in wParam, the row
        // in the low word of lParam and the column in the high word.
        CListGridCtrl& list = wParam != 0 ? m_columns : m_operations;
        const int row = LOWORD(lParam);
        list.BeginEdit(row, HIWORD(lParam), row == kNumberRow ? kNumberEditor : kTextEditor);
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}
