// The grid of the log pages: the list grid drawn cell by cell without its in-place editors (the pages
// place their own), with label rows, whose cells show their column's label text, and the greyed
// title row and columns 1, 3 and 4 of a log's column layout. A greyed cell is painted in the window
// colour with grey text and is never highlighted as the current cell.
#pragma once
#include "Controls/CListGridCtrl.h"

#include <vector>

class CLogGridCtrl : public CListGridCtrl
{
public:
    CLogGridCtrl();
    ~CLogGridCtrl() override;

    // Modes above 3 change nothing; answers the previous mode.
    int SetDrawMode(int mode) { return CListGridCtrl::SetDrawMode(mode); }
    void SetGridLines(BOOL on) { m_gridLines = on ? 1 : 0; }
    void SetEditColumn(int column) { m_editColumn = column; }
    void SetEditRow(int row) { m_editRow = row; }

    void AddLabelRow(int row) { AddUnique(m_labelRows, row); }
    bool IsLabelRow(int row) const { return Contains(m_labelRows, row) != FALSE; }
    // The label texts grow as needed; a column without one answers the empty text.
    void SetLabelText(int column, LPCSTR text);
    CString GetLabelText(int column) const;

    void SetGreyRow0(BOOL grey) { m_greyRow0 = grey ? 1 : 0; }
    void SetGreyColumn1(BOOL grey) { m_greyColumn1 = grey ? 1 : 0; }
    void SetGreyColumn3(BOOL grey) { m_greyColumn3 = grey ? 1 : 0; }
    void SetGreyColumn4(BOOL grey) { m_greyColumn4 = grey ? 1 : 0; }
    bool IsGreyCell(int row, int column) const;

    // The text a cell shows: the row record's in a record column, the label text in a label row,
    // else the cell's own.
    CString ShownText(int row, int column) const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Paints a greyed cell and answers false; true for any other cell.
    bool PaintCellState(CDC& dc, const CRect& rect, int row, int column) const;
    void PaintCell(CDC& dc, const CRect& rect, bool current) const;
    void DrawCellText(CDC& dc, const CRect& rect, int row, int column, UINT alignment, int margin,
                      COLORREF textColour);

    std::vector<int> m_labelRows;
    std::vector<CString> m_labelTexts;
    int m_greyRow0 = 0;
    int m_greyColumn1 = 0;
    int m_greyColumn3 = 0;
    int m_greyColumn4 = 0;
};
