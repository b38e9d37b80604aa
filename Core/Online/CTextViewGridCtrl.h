// The table of the screen-object text view: a grid list that draws every row itself (colour boxes
// with their names, pattern swatches, device texts on one line, greyed rows and cells, the drop-target
// marker, grid lines) and, in the object-list mode (list mode 5), moves a cell cursor with the arrow
// keys. The owner view answers 6120 (refresh the selection after a cursor key) and 6121 (wParam 8: the
// column shown through FormatDeviceText).
#pragma once
#include <utility>
#include <vector>

#include "Controls/CListGridCtrl.h"
#include "FormatDeviceText.h"

class CTextViewGridCtrl : public CListGridCtrl
{
public:
    // Attributes
    int CursorRow() const { return m_editRow; }
    int CursorColumn() const { return m_editColumn; }
    // The row under a dragged item, -1 none.
    void SetDropIndex(int row) { m_dropIndex = row; }
    int DropIndex() const { return m_dropIndex; }
    // While the view runs a label edit of its own the cursor keys are left to it.
    void SetLabelEditing(BOOL editing) { m_labelEditing = editing; }
    void AddGreyCell(int row, int column) { m_greyCells.emplace_back(row, column); }
    void ClearGreyCells() { m_greyCells.clear(); }
    // A cell whose text is drawn in a font made from its row's item data, through FormatDeviceText.
    void AddContextFontCell(int row, int column) { m_contextFontCells.emplace_back(row, column); }
    void ClearContextFontCells() { m_contextFontCells.clear(); }

    // Operations
    // Scrolls the list horizontally so that the column's left edge (or its right edge, when it sticks
    // out on the right) is in view.
    void ScrollColumnIntoView(int column);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnItemChanged(NMHDR* pNotify, LRESULT* pResult);
    afx_msg LRESULT OnKeyUpMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    bool EditorVisible() const;
    bool MoveCursor(UINT key);
    bool StartLabelEdit();
    int FormattedColumn();
    bool IsGreyCell(int row, int column) const;
    bool IsContextFontCell(int row, int column) const;
    void DrawFirstColumn(CDC& dc, int row, const CRect& label, const CRect& cell);
    void DrawCell(CDC& dc, int row, int column, const CRect& cell, bool selected, int formattedColumn);
    void DrawFrames(CDC& dc, int row, const CRect& cell);

    int m_dropIndex = -1;
    BOOL m_labelEditing = FALSE;
    std::vector<std::pair<int, int>> m_greyCells;
    std::vector<std::pair<int, int>> m_contextFontCells;
};
