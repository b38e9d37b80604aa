/*
 * Composes a text from characters clicked in a grid and hands it to the caller's record on OK. The
 * edit control holds the current text, since the user can type there too; m_text is a working copy
 * that each insertion, deletion or caret move refreshes with UpdateData before using it. The edit
 * reports its selection in bytes while the editing methods count characters, so Selection and
 * SetCaret convert at that border. After a change the text is shown first and the caret set
 * second, because setting the text of an edit resets its caret.
 */
#include "Choosers/CCharacterTableDlg.h"

#include <commctrl.h>

#include <cstdlib>
#include <cstring>

#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"

namespace
{
constexpr DWORD kCharacterTableHelp = 196764;
constexpr long kDefaultTableSide = 16;

// Characters before a byte offset of the text.
int CharactersBefore(const CMbcsString& text, int byteOffset)
{
    // The cast picks the byte-based Left of CString, and the result is then counted in characters.
    // For a double-byte character followed by "A", byte offset 3 becomes position 2.
    CMbcsString head;
    head = static_cast<const CString&>(text).Left(byteOffset);
    return head.GetLength();
}

// Byte offset of a character position of the text.
int ByteOffsetOf(const CMbcsString& text, int characters)
{
    // The reverse way: Left counts characters here, so position 2 of the same text gives byte
    // offset 3.
    return text.Left(characters).GetByteLength();
}

// The grid's size as the template lays it out: the placeholder's caption holds "rows columns".
void TableSize(HWND placeholder, long& rows, long& cols)
{
    char caption[32] = {};
    ::GetWindowTextA(placeholder, caption, sizeof caption);
    char* end = nullptr;
    // strtol leaves end behind the first number, where the second call continues. "12 20" gives 12
    // rows and 20 columns; an empty caption gives 0 twice, and both become 16.
    rows = std::strtol(caption, &end, 10);
    cols = std::strtol(end, nullptr, 10);
    if (rows <= 0)
        rows = kDefaultTableSide;
    if (cols <= 0)
        cols = kDefaultTableSide;
}
} // namespace

CCharacterTableDlg::CCharacterTableDlg(CharacterTableRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_CHARACTER_TABLE, pParentWnd), m_record(record)
{
    // Height, weight and the other fields that OnInitDialog does not set stay 0, which asks GDI
    // for its defaults.
    std::memset(&m_logFont, 0, sizeof m_logFont);
}

CCharacterTableDlg::~CCharacterTableDlg()
{
    // WM_SETFONT does not hand the font over to the control, so the dialog deletes it.
    if (m_font != nullptr)
        ::DeleteObject(m_font);
}

void CCharacterTableDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CHARTABLE_TEXT, m_text);
}

BOOL CCharacterTableDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kCharacterTableHelp);
    // The grid has to exist before it gets its font and its characters.
    CreateGrid();
    // A record without a face name supplies its text as the face name instead.
    const CString& face = m_record->m_FaceName.IsEmpty() ? m_record->m_Text : m_record->m_FaceName;
    m_grid.SetFontName(face);
    // Copies at most 31 characters and a terminator, so a longer name is cut to what the structure
    // can hold.
    lstrcpynA(m_logFont.lfFaceName, face, LF_FACESIZE);
    m_logFont.lfCharSet = DEFAULT_CHARSET;
    m_logFont.lfOutPrecision = OUT_STRING_PRECIS;
    m_logFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    m_logFont.lfQuality = DRAFT_QUALITY;
    m_logFont.lfPitchAndFamily = FIXED_PITCH;
    m_font = ::CreateFontIndirectA(&m_logFont);
    ::SendDlgItemMessageA(m_hWnd, IDC_CHARTABLE_TEXT, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), TRUE);
    FillGrid();
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_CHARTABLE_TEXT));
    // The composed text starts empty, so there is nothing to clear or to confirm yet.
    Enable(IDC_CHARTABLE_CLEAR, false);
    Enable(IDOK, false);
    return TRUE;
}

// The grid takes the place and number of the template's placeholder.
void CCharacterTableDlg::CreateGrid()
{
    HWND placeholder = ::GetDlgItem(m_hWnd, IDC_CHARTABLE_GRID);
    long rows = kDefaultTableSide;
    long cols = kDefaultTableSide;
    RECT place = {0, 0, 200, 200};
    if (placeholder != nullptr)
    {
        // Caption and rectangle must be read before the placeholder is destroyed. Destroying it
        // also frees the control id that the grid is created with. The rectangle is mapped from
        // screen to client coordinates because a child window is placed in those.
        TableSize(placeholder, rows, cols);
        ::GetWindowRect(placeholder, &place);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&place), 2);
        ::DestroyWindow(placeholder);
    }
    // Without header rows and columns each cell can hold a character, and cell indices start at 0.
    m_grid.SetFixedRows(0);
    m_grid.SetFixedCols(0);
    m_grid.SetCols(cols);
    m_grid.SetRows(rows);
    m_grid.Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP, place, this, IDC_CHARTABLE_GRID);
}

void CCharacterTableDlg::FillGrid()
{
    const long rows = m_grid.GetRows();
    const long cols = m_grid.GetCols();
    // The width is taken once before the loop; reading it inside would shrink the columns further
    // after column 1 had been set.
    const int width = static_cast<int>(m_grid.GetColWidth(1) / 2.5);
    for (long col = 0; col < cols; ++col)
        m_grid.SetColWidth(col, width);
    for (long j = 1; j <= rows; ++j)
        for (long k = 1; k <= cols; ++k)
        {
            CString cell;
            // Codes run row by row and start at 1, not 0. With 16 columns, j = 3 and k = 2 give 2
            // * 16 + 2 = 34, the double quote, in cell (2, 1).
            cell.Format("%c", static_cast<int>((j - 1) * cols + k));
            m_grid.SetTextMatrix(j - 1, k - 1, cell);
        }
}

void CCharacterTableDlg::Enable(int control, bool enabled)
{
    ::EnableWindow(::GetDlgItem(m_hWnd, control), enabled);
}

void CCharacterTableDlg::Selection(int& start, int& end) const
{
    DWORD first = 0;
    DWORD last = 0;
    ::SendDlgItemMessageA(m_hWnd, IDC_CHARTABLE_TEXT, EM_GETSEL, reinterpret_cast<WPARAM>(&first),
                          reinterpret_cast<LPARAM>(&last));
    CMbcsString shown;
    CString text;
    // The text is read from the control, not from m_text, because the byte offsets belong to what
    // the edit shows now and m_text may be behind. The cast is needed only to call GetDlgItemText
    // from a const method.
    const_cast<CCharacterTableDlg*>(this)->GetDlgItemText(IDC_CHARTABLE_TEXT, text);
    shown = text;
    start = CharactersBefore(shown, static_cast<int>(first));
    end = CharactersBefore(shown, static_cast<int>(last));
}

void CCharacterTableDlg::SetCaret(int position)
{
    // Measures m_text, so m_text must already equal the text shown in the edit.
    const int offset = ByteOffsetOf(m_text, position);
    ::SendDlgItemMessageA(m_hWnd, IDC_CHARTABLE_TEXT, EM_SETSEL, offset, offset);
}

void CCharacterTableDlg::ShowText()
{
    SetDlgItemText(IDC_CHARTABLE_TEXT, m_text);
}

BOOL CCharacterTableDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom == IDC_CHARTABLE_GRID && header->code == static_cast<UINT>(NM_CLICK))
    {
        InsertClickedCharacter();
        *pResult = 0;
        return TRUE;
    }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}

void CCharacterTableDlg::InsertClickedCharacter()
{
    CMbcsString character;
    character = m_grid.GetTextMatrix(m_grid.GetRow(), m_grid.GetCol());
    int start = 0;
    int end = 0;
    // The positions fit the text that UpdateData fetches next, as nothing changes the edit in
    // between.
    Selection(start, end);
    UpdateData(TRUE);
    CMbcsString composed;
    // Left and Mid drop what lies between start and end. With "ABCD", selection 1 to 3 and a click
    // on X the result is "AXD"; with start equal to end nothing is dropped.
    composed = static_cast<const CString&>(m_text.Left(start)) + character + m_text.Mid(end);
    m_text = composed;
    Enable(IDOK, !m_text.IsEmpty());
    Enable(IDC_CHARTABLE_CLEAR, !m_text.IsEmpty());
    ShowText();
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_CHARTABLE_TEXT));
    // The caret lands behind the inserted character, so repeated clicks append in order.
    SetCaret(start + character.GetLength());
}

void CCharacterTableDlg::DeleteAtCaret()
{
    int start = 0;
    int end = 0;
    Selection(start, end);
    UpdateData(TRUE);
    // Without a selection the character after the caret goes: "ABC" with the caret at 1 becomes
    // "AC". A double-byte character is removed whole because positions count characters.
    if (end == start)
        end = start + 1;
    CMbcsString rest;
    rest = static_cast<const CString&>(m_text.Left(start)) + m_text.Mid(end);
    m_text = rest;
    ShowText();
    SetCaret(start);
    Enable(IDC_CHARTABLE_CLEAR, !m_text.IsEmpty());
}

void CCharacterTableDlg::Clear()
{
    m_text.Empty();
    Enable(IDOK, false);
    ShowText();
    SetCaret(0);
    Enable(IDC_CHARTABLE_CLEAR, false);
}

void CCharacterTableDlg::MoveCaret(int step)
{
    int start = 0;
    int end = 0;
    Selection(start, end);
    UpdateData(TRUE);
    // Moves from the end of a selection, whichever the direction, and stays within 0 and the text
    // length: from 3 in "ABC" a step of 1 gives 4, which is cut back to 3.
    int position = end + step;
    if (position < 0)
        position = 0;
    if (position > m_text.GetLength())
        position = m_text.GetLength();
    SetCaret(position);
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_CHARTABLE_TEXT));
}

BOOL CCharacterTableDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != BN_CLICKED)
        return CBaseDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam))
    {
    case IDC_CHARTABLE_LEFT:
        MoveCaret(-1);
        return TRUE;
    case IDC_CHARTABLE_RIGHT:
        MoveCaret(1);
        return TRUE;
    case IDC_CHARTABLE_DELETE:
        DeleteAtCaret();
        return TRUE;
    case IDC_CHARTABLE_CLEAR:
        Clear();
        return TRUE;
    default:
        return CBaseDlg::OnCommand(wParam, lParam);
    }
}

// The caret buttons and delete follow the edit's caret before each of its messages.
BOOL CCharacterTableDlg::PreTranslateMessage(MSG* pMsg)
{
    // An edit control sends no notice when only its caret moves, so its messages serve as the
    // trigger.
    if (pMsg->hwnd == ::GetDlgItem(m_hWnd, IDC_CHARTABLE_TEXT))
        UpdateButtons();
    return CBaseDlg::PreTranslateMessage(pMsg);
}

void CCharacterTableDlg::UpdateButtons()
{
    int start = 0;
    int end = 0;
    Selection(start, end);
    CString text;
    GetDlgItemText(IDC_CHARTABLE_TEXT, text);
    CMbcsString shown;
    shown = text;
    CMbcsString trimmed = shown;
    trimmed.Trim();
    Enable(IDC_CHARTABLE_RIGHT, end != shown.GetLength());
    Enable(IDC_CHARTABLE_LEFT, start != 0);
    // Text of nothing but blanks counts as empty for delete, and so does a caret that stands at
    // the trimmed length.
    Enable(IDC_CHARTABLE_DELETE, !trimmed.IsEmpty() && trimmed.GetLength() != start);
}

void CCharacterTableDlg::OnOK()
{
    // Reads the edit itself, so characters typed by hand are stored as well as clicked ones.
    GetDlgItemText(IDC_CHARTABLE_TEXT, m_record->m_Text);
    EndDialog(IDOK);
}
