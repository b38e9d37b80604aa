// A grid of texts in rows and columns, the first rows and columns fixed as headers, drawn as a plain
// table with grid lines. Rows are added (AddItem, tab-separated texts for the cells) and removed by
// index; every cell's text is read and written through TextMatrix. The model stands without a window.
// A click on a cell makes it the current cell (Row, Col) and tells the parent with WM_NOTIFY NM_CLICK
// (a double click with NM_DBLCLK);
// the cells are drawn in the grid's font name and each column in its own width.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "CString.h"
#include "CWnd.h"

class CGridControl : public CWnd
{
public:
    // construction: one row, two columns, the first row and column fixed
    CGridControl();
    ~CGridControl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // attributes
    long GetRows() const { return static_cast<long>(m_cells.size()); }
    void SetRows(long rows);
    long GetCols() const { return m_cols; }
    void SetCols(long cols);
    long GetFixedRows() const { return m_fixedRows; }
    void SetFixedRows(long rows) { m_fixedRows = rows < 0 ? 0 : rows; }
    long GetFixedCols() const { return m_fixedCols; }
    void SetFixedCols(long cols) { m_fixedCols = cols < 0 ? 0 : cols; }
    // Empty outside the grid.
    CString GetTextMatrix(long row, long col) const;
    // Nothing outside the grid.
    void SetTextMatrix(long row, long col, LPCSTR text);
    int GetRowHeight() const { return m_rowHeight; }
    int GetColWidth() const { return m_colWidth; }
    // A column's width in pixels; the common width for a column without its own.
    int GetColWidth(long col) const;
    void SetColWidth(long col, int width);
    // The face name the cells are drawn in; empty: the dialog font.
    CString GetFontName() const { return CString(m_fontName.c_str()); }
    void SetFontName(LPCSTR name);
    // The current cell, set by a click; -1 before the first.
    long GetRow() const { return m_row; }
    void SetRow(long row) { m_row = row; }
    long GetCol() const { return m_col; }
    void SetCol(long col) { m_col = col; }
    // The cell under a point of the window: FALSE outside every cell.
    BOOL CellAt(POINT point, long& row, long& col) const;

    // operations
    // A new row at the index (at the end for -1 or past the last row); tabs part the item's texts
    // into the row's cells from the first column on.
    void AddItem(LPCSTR item, long index = -1);
    // FALSE for an index outside the grid.
    BOOL RemoveItem(long index);

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void Redraw();
    int ColumnLeft(long col) const;

    std::vector<std::vector<std::string>> m_cells;
    long m_cols = 2;
    long m_fixedRows = 1;
    long m_fixedCols = 1;
    int m_rowHeight = 18;
    int m_colWidth = 64;
    std::vector<int> m_colWidths; // by column; 0: the common width
    std::string m_fontName;
    HFONT m_font = nullptr;
    long m_row = -1;
    long m_col = -1;
};
