// The dock bar the classic frame base puts at the four standard dock positions: it holds tool bars
// and other fixed bars in rows (top and bottom) or columns (left and right), keeps each bar where
// the user left it along its row, pulls a bar that runs past the end back into the row, and wraps a
// bar that would start beyond the end into a new row, marking the row's end in its bar array.
#pragma once
#include "CDockBar.h"

class CDockBarEx : public CDockBar
{
    DECLARE_DYNAMIC(CDockBarEx)
public:
    CDockBarEx();

    // Places the bars and answers the dock bar's size; the 2-pixel border overlaps neighbours.
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    // The rectangle the frame lays the dock bar out in (empty: the frame's client area).
    void SetLayoutRect(const CRect& rect) { m_rectLayout = rect; }

protected:
    CRect m_rectLayout;
};
