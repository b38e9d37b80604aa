/*
 * Keeps the texts as a vector of rows, each exactly m_cols strings long, and maps them to pixels
 * and back. ColumnLeft adds up the column widths; painting and hit testing both go through it, so
 * a click finds the cell that was drawn there. Changes to the texts, the widths or the font end in
 * Redraw, which only marks the window for a later OnPaint. Mouse and key handlers move the current
 * cell, and the mouse ones also notify the parent.
 */
#include "CGridControl.h"

#include <commctrl.h>

#include "CDC.h"

// clang-format off
BEGIN_MESSAGE_MAP(CGridControl, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_GETDLGCODE, OnGetDlgCode)
END_MESSAGE_MAP()
// clang-format on

CGridControl::CGridControl() : m_cells(1, std::vector<std::string>(2)) {}

CGridControl::~CGridControl()
{
    // The grid owns this font. The stock font used in its absence is not kept here, so it is not
    // deleted.
    if (m_font != nullptr)
        ::DeleteObject(m_font);
}

int CGridControl::GetColWidth(long col) const
{
    // m_colWidths may be shorter than the column count, since it grows only when a width is set. A
    // missing entry and a stored 0 both mean the common width.
    if (col < 0 || col >= static_cast<long>(m_colWidths.size()) || m_colWidths[col] <= 0)
        return m_colWidth;
    return m_colWidths[col];
}

void CGridControl::SetColWidth(long col, int width)
{
    if (col < 0 || col >= m_cols)
        return;
    if (static_cast<long>(m_colWidths.size()) < m_cols)
        m_colWidths.resize(static_cast<size_t>(m_cols), 0);
    // A negative width is stored as 0, which gives the column the common width again rather than
    // hiding it.
    m_colWidths[col] = width < 0 ? 0 : width;
    Redraw();
}

void CGridControl::SetFontName(LPCSTR name)
{
    m_fontName = name != nullptr ? name : "";
    if (m_font != nullptr)
        ::DeleteObject(m_font);
    // Cleared at once, because an empty name creates no new font and the deleted handle would
    // otherwise be used by OnPaint and the destructor.
    m_font = nullptr;
    if (!m_fontName.empty())
    {
        LOGFONTA font = {};
        // A negative height asks for the character height, without the internal leading.
        font.lfHeight = -12;
        font.lfCharSet = DEFAULT_CHARSET;
        // Copies at most LF_FACESIZE - 1 characters and the terminator; m_fontName keeps the full
        // name.
        lstrcpynA(font.lfFaceName, m_fontName.c_str(), LF_FACESIZE);
        m_font = ::CreateFontIndirectA(&font);
    }
    Redraw();
}

int CGridControl::ColumnLeft(long col) const
{
    int left = 0;
    for (long c = 0; c < col; ++c)
        left += GetColWidth(c);
    return left;
}

BOOL CGridControl::CellAt(POINT point, long& row, long& col) const
{
    // Negative points are refused first: integer division rounds towards zero, so y = -5 would
    // otherwise count as row 0.
    if (point.x < 0 || point.y < 0 || m_rowHeight <= 0)
        return FALSE;
    const long hitRow = point.y / m_rowHeight;
    if (hitRow >= GetRows())
        return FALSE;
    // The first column whose right edge lies beyond x wins. With widths 10, 40 and 64 the edges
    // are 10, 50 and 114, so x = 49 hits column 1 and x = 50 column 2.
    for (long c = 0; c < m_cols; ++c)
        if (point.x < ColumnLeft(c + 1))
        {
            row = hitRow;
            col = c;
            return TRUE;
        }
    return FALSE;
}

void CGridControl::OnLButtonDown(UINT, CPoint point)
{
    long row = 0;
    long col = 0;
    if (!CellAt(point, row, col))
        return;
    // Set before the notice goes out, so a parent that asks for the row and column while handling
    // it gets the clicked cell.
    m_row = row;
    m_col = col;
    NMHDR notice = {m_hWnd, static_cast<UINT_PTR>(::GetDlgCtrlID(m_hWnd)), static_cast<UINT>(NM_CLICK)};
    ::SendMessageA(::GetParent(m_hWnd), WM_NOTIFY, notice.idFrom, reinterpret_cast<LPARAM>(&notice));
}

// A double click makes its cell current as a click does and tells the parent with NM_DBLCLK.
void CGridControl::OnLButtonDblClk(UINT, CPoint point)
{
    long row = 0;
    long col = 0;
    if (!CellAt(point, row, col))
        return;
    m_row = row;
    m_col = col;
    NMHDR notice = {m_hWnd, static_cast<UINT_PTR>(::GetDlgCtrlID(m_hWnd)), static_cast<UINT>(NM_DBLCLK)};
    ::SendMessageA(::GetParent(m_hWnd), WM_NOTIFY, notice.idFrom, reinterpret_cast<LPARAM>(&notice));
}

BOOL CGridControl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

void CGridControl::SetRows(long rows)
{
    // The row of empty strings fills only added rows; those that stay keep their texts.
    m_cells.resize(rows < 0 ? 0 : static_cast<size_t>(rows), std::vector<std::string>(m_cols));
    Redraw();
}

void CGridControl::SetCols(long cols)
{
    m_cols = cols < 0 ? 0 : cols;
    // Every row is resized along with m_cols, since OnPaint and the text accessors check a column
    // against m_cols alone.
    for (auto& row : m_cells)
        row.resize(static_cast<size_t>(m_cols));
    Redraw();
}

CString CGridControl::GetTextMatrix(long row, long col) const
{
    if (row < 0 || row >= GetRows() || col < 0 || col >= m_cols)
        return CString();
    return CString(m_cells[row][col].c_str());
}

void CGridControl::SetTextMatrix(long row, long col, LPCSTR text)
{
    if (row < 0 || row >= GetRows() || col < 0 || col >= m_cols)
        return;
    m_cells[row][col] = text != nullptr ? text : "";
    Redraw();
}

void CGridControl::AddItem(LPCSTR item, long index)
{
    std::vector<std::string> row(static_cast<size_t>(m_cols));
    std::string texts = item != nullptr ? item : "";
    size_t start = 0;
    // With three columns "a\tb" fills a and b and leaves the third empty. In "tail\t" start
    // reaches 5, the length of the text, which still gives a valid empty substring.
    for (long col = 0; col < m_cols && start <= texts.size(); ++col)
    {
        size_t tab = texts.find('\t', start);
        row[col] = texts.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    if (index < 0 || index > GetRows())
        index = GetRows();
    m_cells.insert(m_cells.begin() + index, row);
    Redraw();
}

BOOL CGridControl::RemoveItem(long index)
{
    if (index < 0 || index >= GetRows())
        return FALSE;
    m_cells.erase(m_cells.begin() + index);
    Redraw();
    return TRUE;
}

void CGridControl::Redraw()
{
    // Without a window there is nothing to repaint, so the model can be filled before Create.
    if (m_hWnd != nullptr)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

// Fixed cells on the button face, the others on the window colour, each framed by the grid lines.
void CGridControl::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    // The previous font is put back before EndPaint, so m_font is not selected in any context when
    // SetFontName deletes it.
    HGDIOBJ oldFont = ::SelectObject(dc, m_font != nullptr ? static_cast<HGDIOBJ>(m_font) : ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(dc, TRANSPARENT);
    for (long row = 0; row < GetRows(); ++row)
        for (long col = 0; col < m_cols; ++col)
        {
            RECT cell = {ColumnLeft(col), row * m_rowHeight, ColumnLeft(col + 1), (row + 1) * m_rowHeight};
            bool fixed = row < m_fixedRows || col < m_fixedCols;
            ::FillRect(dc, &cell, ::GetSysColorBrush(fixed ? COLOR_BTNFACE : COLOR_WINDOW));
            ::FrameRect(dc, &cell, ::GetSysColorBrush(COLOR_BTNSHADOW));
            RECT text = {cell.left + 2, cell.top, cell.right - 2, cell.bottom};
            ::DrawTextA(dc, m_cells[row][col].c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
    ::SelectObject(dc, oldFont);
    ::EndPaint(m_hWnd, &paint);
}

// The arrow keys move the current cell by one within the grid, never onto the fixed rows; the dialog
// leaves them to the grid.
LRESULT CGridControl::OnGetDlgCode(WPARAM, LPARAM)
{
    return DLGC_WANTARROWS;
}

void CGridControl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // A current row of -1 or on a header counts as the first row below the headers, and the step
    // starts from there.
    long row = m_row < m_fixedRows ? m_fixedRows : m_row;
    long col = m_col < 0 ? 0 : m_col;
    if (nChar == VK_LEFT && col > 0)
        --col;
    else if (nChar == VK_RIGHT && col < m_cols - 1)
        ++col;
    else if (nChar == VK_UP && row > m_fixedRows)
        --row;
    else if (nChar == VK_DOWN && row < GetRows() - 1)
        ++row;
    else if (nChar != VK_LEFT && nChar != VK_RIGHT && nChar != VK_UP && nChar != VK_DOWN)
    {
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // A grid with nothing but header rows has no row to land on: with one row, fixed, row is 1
    // here and the current cell stays as it was.
    if (row >= GetRows())
        return;
    m_row = row;
    m_col = col;
    Redraw();
}
