// A view over a larger logical area, scrolled by its window's scroll bars. The total, page and line
// sizes are set in device units of the MM_TEXT mapping; a bar shows only while the client area is
// smaller than the total in its direction, and the position stays between 0 and the total less the
// client size. OnPrepareDC moves a device context's viewport by the scroll position, so that drawing
// in logical coordinates lands where the user scrolled to. A scroll moves the window's picture and
// leaves the uncovered part to the next paint.
#pragma once
#include "CSize.h"
#include "CView.h"

class CDC;

class FRAMEWORK_API CScrollView : public CView
{
    DECLARE_DYNAMIC(CScrollView)
public:
    // A page or line size of sizeDefault takes a tenth of the total, or a tenth of the page.
    static const SIZE sizeDefault;

    // attributes
    CPoint GetScrollPosition() const;
    CSize GetTotalSize() const { return m_totalDev; }
    CSize GetPageSize() const { return m_pageDev; }
    CSize GetLineSize() const { return m_lineDev; }
    int GetMapMode() const { return m_nMapMode; }

    // operations
    void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = sizeDefault,
                        const SIZE& line = sizeDefault);
    // Scrolls to the position, clamped to the scrollable range.
    void ScrollToPosition(POINT position);

    // overridables
    // Sets the mapping mode and moves the viewport origin to the negated scroll position.
    virtual void OnPrepareDC(CDC* pDC);
    // scrollCode: the horizontal code in its low byte, the vertical in its high byte, 0xFF for none.
    // FALSE when nothing would move.
    virtual BOOL OnScroll(UINT scrollCode, UINT position, BOOL doScroll = TRUE);
    virtual BOOL OnScrollBy(CSize size, BOOL doScroll = TRUE);

protected:
    CScrollView() = default;

    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);
    // The bars' messages; a derived view overrides these two, virtual for that reason.
    virtual void OnHScroll(UINT code, UINT position, CWnd* scrollBar);
    virtual void OnVScroll(UINT code, UINT position, CWnd* scrollBar);
    afx_msg LRESULT OnHScrollMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnVScrollMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The bars, their ranges and pages for the current client size; the position is clamped.
    void UpdateBars();

private:
    // The new position on one axis for a scroll code (not yet clamped); false for a code that
    // does not scroll.
    bool ScrollTarget(int bar, UINT code, UINT thumb, int& target) const;
    int MaxPosition(int bar) const;
    // The client size the view would have without its bars.
    CSize ClientWithoutBars() const;
    // Whether the bar shows anything else than this range, page and position.
    bool BarDiffers(int bar, const SCROLLINFO& wanted) const;

    int m_nMapMode = MM_TEXT;
    CSize m_totalDev;
    CSize m_pageDev;
    CSize m_lineDev;
    BOOL m_insideUpdate = FALSE;
};
