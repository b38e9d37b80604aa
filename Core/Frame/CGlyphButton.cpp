#include "Frame/CGlyphButton.h"

#include <algorithm>

#include "CDC.h"
#include "CWnd.h"
#include "Frame/CBrushSelector.h"
#include "Frame/CPenSelector.h"
#include "Frame/ColourTransforms.h"
#include "Frame/DrawingHelpers.h"

namespace
{
constexpr int kGlyphArrowLines = 4;
constexpr int kGlyphSpinLines = 3;
constexpr UINT kGlyphEllipsisFormat = DT_SINGLELINE | DT_BOTTOM; // 0x28 with DT_CENTER
} // namespace

void CGlyphButton::Draw(CDC& dc, uint16_t flags) const
{
    if (flags == 0)
        flags = m_flags;
    DrawFace(dc, flags);
    DrawGlyph(dc, flags);
}

void CGlyphButton::DrawFace(CDC& dc, uint16_t flags) const
{
    const bool highlight = (flags & kHighlightLook) != 0;
    const bool pressed = (flags & kPressedMask) != 0;
    if (!highlight)
    {
        if ((flags & kBorder) != 0)
        {
            CPenSelector pen(dc, ::GetSysColor(COLOR_BTNFACE));
            dc.MoveTo(m_rect.left, m_rect.bottom - 1);
            dc.LineTo(m_rect.left, m_rect.top);
            dc.LineTo(m_rect.right, m_rect.top);
            dc.SetPixel(m_rect.left, m_rect.top, ::GetSysColor(COLOR_3DDKSHADOW));
        }
        RECT face = m_rect;
        ::DrawFrameControl(dc.GetSafeHdc(), &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
        return;
    }
    if ((flags & kHovered) != 0 && (flags & kDisabled) == 0)
    {
        CPenSelector frame(dc, ::GetSysColor(COLOR_HIGHLIGHT));
        CBrushSelector fill(dc, HighlightShade(pressed));
        dc.Rectangle(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
        return;
    }
    const COLORREF colour = ::GetSysColor((flags & kBorder) != 0 ? COLOR_BTNSHADOW : COLOR_WINDOW);
    CPenSelector frame(dc, colour);
    CBrushSelector fill(dc, colour);
    dc.Rectangle(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
}

void CGlyphButton::DrawGlyph(CDC& dc, uint16_t flags) const
{
    const COLORREF colour = ::GetSysColor((flags & kDisabled) != 0 ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    CPenSelector pen(dc, colour);
    const CPoint centre = m_rect.CenterPoint();
    switch (flags & kKindMask)
    {
    case kTriangleUp:
    case kTriangleDown:
    {
        const bool up = (flags & kKindMask) == kTriangleUp;
        DrawTriangle(dc, centre.x, up ? centre.y + kGlyphArrowLines / 2 : centre.y - kGlyphArrowLines / 2, kGlyphArrowLines, up);
        break;
    }
    case kSpin:
    {
        const int quarter = m_rect.Height() / 4;
        DrawTriangle(dc, centre.x, m_rect.top + quarter + 1, kGlyphSpinLines, true);
        DrawTriangle(dc, centre.x, m_rect.bottom - quarter - 2, kGlyphSpinLines, false);
        break;
    }
    case kEllipsis:
    {
        RECT text = m_rect;
        const int mode = dc.SetBkMode(TRANSPARENT);
        const COLORREF previous = dc.SetTextColor(colour);
        dc.DrawText("...", 3, &text, kGlyphEllipsisFormat | DT_CENTER);
        dc.SetTextColor(previous);
        dc.SetBkMode(mode);
        break;
    }
    case kCross:
    {
        const int reach = std::min(m_rect.Width(), m_rect.Height()) / 2 - 3;
        for (int offset = 0; offset < 2; ++offset)
        {
            dc.MoveTo(centre.x - reach + offset, centre.y - reach);
            dc.LineTo(centre.x + reach + offset, centre.y + reach);
            dc.MoveTo(centre.x + reach - 1 + offset, centre.y - reach);
            dc.LineTo(centre.x - reach - 1 + offset, centre.y + reach);
        }
        break;
    }
    }
}

uint16_t CGlyphButton::PressedHalfAt(const CPoint& point) const
{
    if ((m_flags & kKindMask) != kSpin)
        return kUpperPressed;
    return point.y < m_rect.CenterPoint().y ? kUpperPressed : kLowerPressed;
}

void CGlyphButton::Redraw(CWnd& window) const
{
    const bool nonClient = (m_flags & kNonClient) != 0;
    HDC handle = nonClient ? ::GetWindowDC(window.GetSafeHwnd()) : ::GetDC(window.GetSafeHwnd());
    if (handle == nullptr)
        return;
    CDC dc;
    dc.Attach(handle);
    Draw(dc);
    dc.Detach();
    ::ReleaseDC(window.GetSafeHwnd(), handle);
}

int CGlyphButton::TrackClick(CWnd& window, const CPoint& point, UINT notifyCode)
{
    HWND host = window.GetSafeHwnd();
    const HWND captured = ::GetCapture();
    if ((captured != nullptr && captured != host) || (m_flags & kDisabled) != 0 || !m_rect.PtInRect(point))
        return 0;
    const uint16_t half = PressedHalfAt(point);
    const bool repeats = (m_flags & kKindMask) == kSpin && notifyCode != 0;
    const auto command = MAKEWPARAM(static_cast<WORD>(::GetDlgCtrlID(host)), static_cast<WORD>(notifyCode));
    ::SetCapture(host);
    m_flags |= half;
    Redraw(window);
    if (repeats)
        ::SetTimer(host, kRepeatTimer, kRepeatInterval, nullptr);
    bool inside = true;
    int answer = 0;
    // A capture taken away by another window ends the loop as a cancel does.
    for (bool tracking = true; tracking && ::GetCapture() == host;)
    {
        MSG message;
        if (!::GetMessageA(&message, nullptr, 0, 0))
        {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        switch (message.message)
        {
        case WM_MOUSEMOVE:
        {
            const bool now = m_rect.PtInRect(CPoint(static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))));
            if (now != inside)
            {
                inside = now;
                m_flags = static_cast<uint16_t>(inside ? m_flags | half : m_flags & ~kPressedMask);
                Redraw(window);
            }
            break;
        }
        case WM_LBUTTONUP:
            answer = m_rect.PtInRect(CPoint(static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))))
                         ? (m_flags & kKindMask) | half
                         : 0;
            tracking = false;
            break;
        case WM_KEYDOWN:
            if (message.wParam == VK_ESCAPE)
                tracking = false;
            break;
        case WM_RBUTTONDOWN:
        case WM_CANCELMODE:
            tracking = false;
            break;
        case WM_TIMER:
            if (message.hwnd == host && message.wParam == kRepeatTimer)
            {
                if (inside)
                    ::SendMessageA(::GetParent(host), WM_COMMAND, command, reinterpret_cast<LPARAM>(host));
                break;
            }
            ::DispatchMessageA(&message);
            break;
        default:
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
    }
    if (repeats)
        ::KillTimer(host, kRepeatTimer);
    if (::GetCapture() == host)
        ::ReleaseCapture();
    m_flags &= static_cast<uint16_t>(~kPressedMask);
    Redraw(window);
    return answer;
}

void CGlyphButton::TrackHover(CWnd& window, const CPoint& point)
{
    if ((m_flags & kHighlightLook) == 0)
        return;
    const bool inside = m_rect.PtInRect(point) != FALSE;
    const bool hovered = (m_flags & kHovered) != 0;
    if (inside && !hovered)
    {
        ::SetTimer(window.GetSafeHwnd(), kHoverTimer, kHoverInterval, nullptr);
        m_flags |= kHovered;
        Redraw(window);
    }
    else if (!inside && hovered)
    {
        ::KillTimer(window.GetSafeHwnd(), kHoverTimer);
        m_flags &= static_cast<uint16_t>(~kHovered);
        RECT area = m_rect;
        ::InvalidateRect(window.GetSafeHwnd(), &area, TRUE);
    }
}

void CGlyphButton::OnHoverTimer(CWnd& window) const
{
    POINT cursor = {};
    ::GetCursorPos(&cursor);
    RECT bounds = {};
    ::GetWindowRect(window.GetSafeHwnd(), &bounds);
    if (::PtInRect(&bounds, cursor))
        return;
    ::ScreenToClient(window.GetSafeHwnd(), &cursor);
    ::PostMessageA(window.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(cursor.x, cursor.y));
}
