#include "CBCGPRibbonSlider.h"

#include <algorithm>

#include "CBCGPVisualManager.h"
#include "CDC.h"

IMPLEMENT_DYNCREATE(CBCGPRibbonSlider, CBCGPBaseRibbonElement)

namespace
{
constexpr int kButtonWidth = 16;
constexpr int kThumbWidth = 8;
} // namespace

CBCGPRibbonSlider::CBCGPRibbonSlider(UINT id, int width, DWORD style) : m_nWidth(width), m_dwStyle(style)
{
    m_nID = id;
    CommonInit();
}

void CBCGPRibbonSlider::CommonInit()
{
    m_nPressed = nhNone;
    m_nHighlighted = nhNone;
}

void CBCGPRibbonSlider::SetRange(int minimum, int maximum)
{
    m_nMin = std::min(minimum, maximum);
    m_nMax = std::max(minimum, maximum);
    m_nPos = std::clamp(m_nPos, m_nMin, m_nMax);
}

void CBCGPRibbonSlider::SetPos(int position, BOOL redraw)
{
    m_nPos = std::clamp(position, m_nMin, m_nMax);
    if (redraw)
        Redraw();
}

CSize CBCGPRibbonSlider::GetRegularSize(CDC*)
{
    return CSize(m_nWidth + (m_bZoomButtons ? 2 * kButtonWidth : 0), 22);
}

CRect CBCGPRibbonSlider::ZoomOutRect() const
{
    return m_bZoomButtons ? CRect(m_rect.left, m_rect.top, m_rect.left + kButtonWidth, m_rect.bottom) : CRect();
}

CRect CBCGPRibbonSlider::ZoomInRect() const
{
    return m_bZoomButtons ? CRect(m_rect.right - kButtonWidth, m_rect.top, m_rect.right, m_rect.bottom) : CRect();
}

CRect CBCGPRibbonSlider::TrackRect() const
{
    CRect track = m_rect;
    if (m_bZoomButtons)
        track.InflateRect(-kButtonWidth, 0);
    track.InflateRect(-kThumbWidth / 2, 0);
    return track;
}

int CBCGPRibbonSlider::HitTestPart(CPoint point) const
{
    if (!m_rect.PtInRect(point))
        return nhNone;
    if (ZoomOutRect().PtInRect(point))
        return nhZoomOut;
    if (ZoomInRect().PtInRect(point))
        return nhZoomIn;
    return nhTrack;
}

int CBCGPRibbonSlider::GetPosFromPoint(int x) const
{
    CRect track = TrackRect();
    if (track.Width() <= 0)
        return m_nMin;
    const int offset = std::clamp(x - static_cast<int>(track.left), 0, track.Width());
    return m_nMin + static_cast<int>(static_cast<long long>(m_nMax - m_nMin) * offset / track.Width());
}

void CBCGPRibbonSlider::OnDraw(CDC* dc)
{
    HDC hdc = dc->GetSafeHdc();
    CRect track = TrackRect();
    const int middle = m_rect.top + m_rect.Height() / 2;
    CBCGPVisualManager::Fill(dc, CRect(track.left, middle - 1, track.right, middle + 1), CBCGPVisualManager::Frame());
    for (const CRect& button : {ZoomOutRect(), ZoomInRect()})
    {
        if (button.IsRectEmpty())
            continue;
        const int centre = button.left + button.Width() / 2;
        ::MoveToEx(hdc, centre - 4, middle, nullptr);
        ::LineTo(hdc, centre + 5, middle);
        if (button == ZoomInRect())
        {
            ::MoveToEx(hdc, centre, middle - 4, nullptr);
            ::LineTo(hdc, centre, middle + 5);
        }
    }
    const int span = std::max(1, m_nMax - m_nMin);
    const int x = track.left + static_cast<int>(static_cast<long long>(track.Width()) * (m_nPos - m_nMin) / span);
    CBCGPVisualManager::FillFramed(dc, CRect(x - kThumbWidth / 2, middle - 6, x + kThumbWidth / 2, middle + 6),
                                   m_nPressed == nhThumb ? CBCGPVisualManager::Checked()
                                                         : CBCGPVisualManager::ActiveTab());
}

void CBCGPRibbonSlider::OnLButtonDown(CPoint point)
{
    CBCGPBaseRibbonElement::OnLButtonDown(point);
    m_nPressed = HitTestPart(point);
}

void CBCGPRibbonSlider::OnLButtonUp(CPoint point)
{
    m_bIsPressed = FALSE;
    const int pressed = m_nPressed;
    m_nPressed = nhNone;
    if (m_bIsDisabled || pressed != HitTestPart(point))
        return;
    if (pressed == nhZoomIn)
        SetPos(m_nPos + m_nPageSize);
    else if (pressed == nhZoomOut)
        SetPos(m_nPos - m_nPageSize);
    else
        SetPos(GetPosFromPoint(point.x));
    NotifyCommand();
}
