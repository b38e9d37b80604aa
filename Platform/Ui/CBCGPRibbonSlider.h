// A slider element with optional zoom buttons (- at the left, + at the right): a range, a position
// and a page step. A click on a button steps by the page, a click on the track moves the thumb
// there; both notify the command.
#pragma once
#include "CBCGPBaseRibbonElement.h"

class CBCGPRibbonSlider : public CBCGPBaseRibbonElement
{
    DECLARE_DYNCREATE(CBCGPRibbonSlider)
public:
    // Hit codes of the slider's parts.
    enum HitCode
    {
        nhNone = -1,
        nhThumb = 1,
        nhZoomIn = 2,
        nhZoomOut = 3,
        nhTrack = 4
    };

    CBCGPRibbonSlider() { CommonInit(); }
    CBCGPRibbonSlider(UINT id, int width = 100, DWORD style = 0);

    void SetRange(int minimum, int maximum);
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    void SetPos(int position, BOOL redraw = TRUE);
    int GetPos() const { return m_nPos; }
    void SetPageSize(int page) { m_nPageSize = page; }
    int GetPageSize() const { return m_nPageSize; }
    void SetZoomButtons(BOOL set = TRUE) { m_bZoomButtons = set; }
    BOOL HasZoomButtons() const { return m_bZoomButtons; }
    // The part under a point of the host.
    int HitTestPart(CPoint point) const;
    // The position the track gives a point (clamped to the range).
    int GetPosFromPoint(int x) const;

    BOOL CanBeAddedToQAT() const override { return FALSE; }
    CSize GetRegularSize(CDC* dc) override;
    void OnDraw(CDC* dc) override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;

protected:
    void CommonInit();
    CRect TrackRect() const;
    CRect ZoomOutRect() const;
    CRect ZoomInRect() const;

    int m_nWidth = 100;
    DWORD m_dwStyle = 0;
    int m_nMin = 0;
    int m_nMax = 100;
    int m_nPos = 0;
    int m_nPageSize = 10;
    BOOL m_bZoomButtons = FALSE;
    int m_nPressed = nhNone;
    int m_nHighlighted = nhNone;
};
