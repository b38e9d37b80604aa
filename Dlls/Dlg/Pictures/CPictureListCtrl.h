// The report list of the picture browser: a tool tip per cell, rows sorted by a click on a column
// header (columns 1 and 3 by their numbers, the others by text), and a value and a text per row that
// the sort keeps in step with the rows for the owner.
#pragma once
#include <windows.h>

#include "CDWordArray.h"
#include "CListCtrl.h"
#include "CMapStringToString.h"
#include "CStringArray.h"
#include "CToolTipCtrl.h"

// What the list asks of the window that owns it.
class PictureListOwner
{
public:
    virtual ~PictureListOwner() = default;
    virtual void CopyRowValues(CDWordArray& values) const = 0;
    virtual void CopyRowTexts(CStringArray& texts) const = 0;
    // The rows were sorted: the owner follows the new order.
    virtual void OnRowsSorted() = 0;
};

class CPictureListCtrl : public CListCtrl
{
public:
    ~CPictureListCtrl() override;

    void SetOwner(PictureListOwner* owner) { m_owner = owner; }

    // operations
    virtual BOOL DeleteAllRows();
    virtual BOOL DeleteRow(int row);
    virtual void RemoveAllCellTips();
    virtual BOOL SetCellTip(int row, int column, LPCSTR text);
    virtual CString GetCellTip(int row, int column) const;
    WORD SetHitMask(WORD mask);
    void GetRowValues(CDWordArray& values) const;
    void GetRowTexts(CStringArray& texts) const;
    BOOL IsSorting() const { return m_Sorting; }
    // Sorts the rows lo to hi (hi -1: the last row) by the column; 0 for a column the header lacks.
    BOOL SortRows(int column, int lo, int hi);
    // The numeric key of a cell text of a numeric column (1: the size, 3: the dimensions).
    static double NumericKey(int column, const CString& text);

    // The cell under the point (client coordinates): its tool id row * 100 + column, or -1 when the
    // hit flags miss the mask. The info gets the list's window, the id and the text callback.
    int CellToolHitTest(POINT point, TOOLINFOA* info) const;
    // Makes the tip window that shows the cells' tips (once the list has its window).
    void EnableCellTips();

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // attributes
    CDWordArray m_RowValues;
    CStringArray m_RowTexts;
    CMapStringToString m_CellTips{10};
    int m_SortColumn = -1;
    int m_Ascending = 1;
    int m_Sorting = 0;
    WORD m_HitMask = LVHT_ONITEMLABEL;

protected:
    virtual BOOL OnTipText(NMHDR* header, LRESULT* pResult);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    void OnHeaderClick(const NMHEADERA* header, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    static CString CellKey(int row, int column);
    bool Less(int column, int row, const CString& text) const;
    bool Greater(int column, int row, const CString& text) const;
    void SwapRows(int i, int j);
    int ColumnCount() const;

    PictureListOwner* m_owner = nullptr;
    CToolTipCtrl m_tips;
    int m_tipCell = -1;
};
