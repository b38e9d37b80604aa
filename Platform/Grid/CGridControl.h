// A grid of texts in rows and columns, the first rows and columns fixed as headers, drawn as a plain
// table with grid lines. Rows are added (AddItem, tab-separated texts for the cells) and removed by
// index; every cell's text is read and written through TextMatrix. The model stands without a window.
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

    // operations
    // A new row at the index (at the end for -1 or past the last row); tabs part the item's texts
    // into the row's cells from the first column on.
    void AddItem(LPCSTR item, long index = -1);
    // FALSE for an index outside the grid.
    BOOL RemoveItem(long index);

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void Redraw();

    std::vector<std::vector<std::string>> m_cells;
    long m_cols = 2;
    long m_fixedRows = 1;
    long m_fixedCols = 1;
    int m_rowHeight = 18;
    int m_colWidth = 64;
};
