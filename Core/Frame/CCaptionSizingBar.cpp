/*
 * Hosts a content window and gives it a non-client frame that depends on the dock bar the bar sits
 * in. CurrentDockBarId yields the side, and InsetsFor, EdgeFor and CaptionParts turn it into
 * geometry that the size calculation, hit test and painting share, so what is drawn is also what
 * can be clicked. The codes returned by OnNcHitTest come back in OnNcLButtonDown, which closes,
 * toggles docking or starts a sizing drag. OnWindowPosChanged has the frame recalculated when the
 * side or size changes and then refits the content.
 */
#include "Frame/CCaptionSizingBar.h"

#include <algorithm>

#include "CFrameWnd.h"
#include "Frame/CMDIFrameWndEx.h"
#include "Frame/DrawingHelpers.h"
#include "Module.h"

// clang-format off
BEGIN_MESSAGE_MAP(CCaptionSizingBar, CControlBar)
    ON_MESSAGE(WM_NCCALCSIZE, OnNcCalcSize)
    ON_MESSAGE(WM_NCHITTEST, OnNcHitTest)
    ON_MESSAGE(WM_NCPAINT, OnNcPaint)
    ON_MESSAGE(WM_NCLBUTTONDOWN, OnNcLButtonDown)
    ON_MESSAGE(WM_WINDOWPOSCHANGED, OnWindowPosChanged)
    ON_MESSAGE(WM_SETCURSOR, OnSetCursor)
    ON_MESSAGE(WM_MOUSEMOVE, OnMouseMove)
    ON_MESSAGE(WM_LBUTTONUP, OnLButtonUp)
    ON_MESSAGE(WM_CAPTURECHANGED, OnCaptureChanged)
END_MESSAGE_MAP()
// clang-format on

CCaptionSizingBar::CCaptionSizingBar()
    : m_highlightColour(::GetSysColor(COLOR_BTNHIGHLIGHT)), m_shadowColour(::GetSysColor(COLOR_BTNSHADOW)),
      m_minTrackWidth(::GetSystemMetrics(SM_CXMIN)), m_minTrackHeight(::GetSystemMetrics(SM_CYMIN)),
      m_smallCaptionHeight(::GetSystemMetrics(SM_CYSMCAPTION)),
      m_background(::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE)))
{
}

CCaptionSizingBar::~CCaptionSizingBar()
{
    ::DeleteObject(m_background);
}

BOOL CCaptionSizingBar::Create(CWnd* parent, CRuntimeClass* contentClass, LPCSTR title, UINT contentId,
                               const RECT& rect, DWORD style, UINT id)
{
    // The bar styles are kept here because the window creation below strips the low 16 bits and
    // the gripper flag from the style.
    m_dwStyle = style & 0x0040FFFF;
    static const char kClassName[] = "CaptionSizingBar";
    WNDCLASSA existing = {};
    if (!::GetClassInfoA(AfxGetInstanceHandle(), kClassName, &existing))
    {
        WNDCLASSA windowClass = {};
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = ::DefWindowProcA;
        windowClass.hInstance = AfxGetInstanceHandle();
        windowClass.hCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512) /* IDC_ARROW */);
        windowClass.hbrBackground = m_background;
        windowClass.lpszClassName = kClassName;
        ::RegisterClassA(&windowClass);
    }
    if (!CWnd::Create(kClassName, title, (style & ~0xFFFFu & ~CBRS_GRIPPER) | WS_CHILD, rect, parent, id))
        return FALSE;
    // A bar without content is valid; the handlers that use m_pContentWindow test it for null.
    if (contentClass == nullptr)
        return TRUE;
    auto* content = dynamic_cast<CWnd*>(contentClass->CreateObject());
    if (content == nullptr)
        return FALSE;
    if (!content->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, rect, this, contentId))
    {
        delete content;
        return FALSE;
    }
    m_pContentWindow = content;
    content->SetWindowText(title);
    CRect window;
    content->GetWindowRect(&window);
    // The three sizes start from the content window, and the docked thickness gains 6 + 3 = 9 for
    // the sizing edge and the border opposite. Content of 200 x 100 gives 200 x 109 for top or
    // bottom and 209 x 100 for left or right.
    m_floatSize = m_vertSize = m_horzSize = CSize(window.Width(), window.Height());
    m_horzSize.cy += kEdgeWidth + kBorderSize;
    m_vertSize.cx += kEdgeWidth + kBorderSize;
    return TRUE;
}

// Gives 0 while the bar is undocked or floating, which the other methods take to mean no caption,
// insets or sizing edge of its own.
UINT CCaptionSizingBar::CurrentDockBarId() const
{
    return m_pDockBar != nullptr && !m_pDockBar->IsFloatingDockBar()
               ? static_cast<UINT>(m_pDockBar->GetDlgCtrlID())
               : 0;
}

// The stored size supplies only the thickness of a docked bar. Its length is 32767 when
// stretching, otherwise the dock bar's length plus 4, so 600 gives 604. The top dock bar is
// measured for the bottom side too, and the left one for the right.
CSize CCaptionSizingBar::CalcFixedLayout(BOOL stretch, BOOL horz)
{
    if (IsFloating())
        return m_floatSize;
    HWND frame = m_pDockSite != nullptr ? m_pDockSite->GetSafeHwnd() : nullptr;
    CRect dockBar;
    if (horz)
    {
        if (HWND top = frame != nullptr ? ::GetDlgItem(frame, AFX_IDW_DOCKBAR_TOP) : nullptr)
            ::GetWindowRect(top, &dockBar);
        return CSize(stretch ? 32767 : dockBar.Width() + 4, m_horzSize.cy);
    }
    if (HWND left = frame != nullptr ? ::GetDlgItem(frame, AFX_IDW_DOCKBAR_LEFT) : nullptr)
        ::GetWindowRect(left, &dockBar);
    return CSize(m_vertSize.cx, stretch ? 32767 : dockBar.Height() + 4);
}

// The tests run in order of precedence, docked modes first. Committing stores the length as the
// floating width, and a lengthy request stores it as the height, at least m_minSize.cy. The last
// return only proposes a width, again with the minimum applied, and stores nothing.
CSize CCaptionSizingBar::CalcDynamicLayout(int length, DWORD mode)
{
    if ((mode & (LM_HORZDOCK | LM_VERTDOCK)) != 0)
        return CalcFixedLayout((mode & LM_STRETCH) != 0, (mode & LM_HORZDOCK) != 0);
    if ((mode & LM_MRUWIDTH) != 0)
        return m_floatSize;
    if ((mode & LM_COMMIT) != 0)
    {
        m_floatSize.cx = length;
        return m_floatSize;
    }
    if ((mode & LM_LENGTHY) != 0)
    {
        m_floatSize.cy = std::max(length, static_cast<int>(m_minSize.cy));
        return m_floatSize;
    }
    return CSize(std::max(length, static_cast<int>(m_minSize.cx)), m_floatSize.cy);
}

void CCaptionSizingBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    if (m_pContentWindow != nullptr)
        ::SendMessageA(m_pContentWindow->GetSafeHwnd(), WM_IDLEUPDATECMDUI, disableIfNoHandler, 0);
    (void)target;
}

// The rectangle carries four separate insets, not corners. A 200 x 100 window docked left gets 3,
// 20, 6 and 3, which leaves a client area from (3, 20) to (194, 97).
CRect CCaptionSizingBar::InsetsFor(UINT dockBarId)
{
    switch (dockBarId)
    {
    case AFX_IDW_DOCKBAR_TOP:
        return CRect(kCaptionSize, kBorderSize, kBorderSize, kEdgeWidth);
    case AFX_IDW_DOCKBAR_LEFT:
        return CRect(kBorderSize, kCaptionSize, kEdgeWidth, kBorderSize);
    case AFX_IDW_DOCKBAR_RIGHT:
        return CRect(kEdgeWidth, kCaptionSize, kBorderSize, kBorderSize);
    case AFX_IDW_DOCKBAR_BOTTOM:
        return CRect(kCaptionSize, kEdgeWidth, kBorderSize, kBorderSize);
    default:
        return CRect(0, 0, 0, 0);
    }
}

CRect CCaptionSizingBar::EdgeFor(UINT dockBarId, CSize window)
{
    switch (dockBarId)
    {
    case AFX_IDW_DOCKBAR_TOP:
        return CRect(0, window.cy - kEdgeWidth, window.cx, window.cy);
    case AFX_IDW_DOCKBAR_LEFT:
        return CRect(window.cx - kEdgeWidth, 0, window.cx, window.cy);
    case AFX_IDW_DOCKBAR_RIGHT:
        return CRect(0, 0, kEdgeWidth, window.cy);
    case AFX_IDW_DOCKBAR_BOTTOM:
        return CRect(0, 0, window.cx, kEdgeWidth);
    default:
        return CRect();
    }
}

// The caption leaves room for the two boxes. Docked left or right at 200 wide, it spans x 0 to
// 160, the close box 179 to 190 and the other box, moved 13 to the left, 166 to 177. Docked top or
// bottom, the boxes stack at the upper end and the caption starts at y 40.
void CCaptionSizingBar::CaptionParts(UINT dockBarId, CSize window, CRect& caption, CRect& closeBox,
                                     CRect& hideBox)
{
    if (dockBarId == AFX_IDW_DOCKBAR_TOP || dockBarId == AFX_IDW_DOCKBAR_BOTTOM)
    {
        caption = CRect(0, 40, 20, window.cy);
        closeBox = CRect(7, 10, 19, 22);
        hideBox = closeBox;
        hideBox.OffsetRect(0, 13);
        return;
    }
    caption = CRect(0, 0, window.cx - 40, 20);
    closeBox = CRect(window.cx - 21, 7, window.cx - 10, 18);
    hideBox = closeBox;
    hideBox.OffsetRect(-13, 0);
}

// The side opposite the dragged corner stays put, and the minimum applies to the size and the drag
// corner alike. With a frame from x 100 to 300 and a minimum width of 136, a cursor at 80 on a
// left corner gives width 220 - 3 = 217 and drag left 79; at 250 they stop at 133 and 163.
CSize CCaptionSizingBar::CornerResize(int hitCode, CPoint p, const CRect& r, CPoint& dragCorner) const
{
    const int leftWidth = std::max(static_cast<int>(r.right - p.x), m_minTrackWidth) - kBorderSize;
    const int rightWidth = std::max(static_cast<int>(p.x - r.left), m_minTrackWidth);
    const int topHeight =
        std::max(static_cast<int>(r.bottom - m_smallCaptionHeight - p.y), m_minTrackHeight) - 1;
    const int bottomHeight = std::max(static_cast<int>(p.y - r.top - m_smallCaptionHeight), m_minTrackHeight);
    const int dragTop = std::min(static_cast<int>(p.y),
                                 static_cast<int>(r.bottom) - m_smallCaptionHeight - m_minTrackHeight) -
                        m_floatBorder;
    const int dragLeft = std::min(static_cast<int>(p.x), static_cast<int>(r.right) - m_minTrackWidth) - 1;
    CSize size = m_floatSize;
    dragCorner = CPoint(r.left, r.top);
    switch (hitCode)
    {
    case HTTOPLEFT:
        size = CSize(leftWidth, topHeight);
        dragCorner = CPoint(dragLeft, dragTop);
        break;
    case HTTOPRIGHT:
        size = CSize(rightWidth, topHeight);
        dragCorner.y = dragTop;
        break;
    case HTBOTTOMLEFT:
        size = CSize(leftWidth, bottomHeight);
        dragCorner.x = dragLeft;
        break;
    case HTBOTTOMRIGHT:
        size = CSize(rightWidth, bottomHeight);
        break;
    default:
        return m_floatSize;
    }
    return size;
}

// With a minimum of 32, a length of 200 and travel of -190 gives 10, raised to 32. With a site
// extent of 500, travel of 900 gives 1100, cut to 700.
int CCaptionSizingBar::LengthAfterDrag(int length, int travel, int siteExtent, BOOL horizontalSide) const
{
    const int smallest = horizontalSide ? m_minSize.cy : m_minSize.cx;
    return std::min(std::max(length + travel, smallest), siteExtent + length);
}

LRESULT CCaptionSizingBar::OnNcCalcSize(WPARAM wParam, LPARAM lParam)
{
    // Both message forms hand over the proposed window rectangle, which is shrunk in place to the
    // client area.
    auto* rect = wParam != 0 ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                             : reinterpret_cast<RECT*>(lParam);
    const UINT id = CurrentDockBarId();
    const CRect insets = InsetsFor(id);
    rect->left += insets.left;
    rect->top += insets.top;
    rect->right -= insets.right;
    rect->bottom -= insets.bottom;
    // The side that carries the sizing edge loses its border flag. The flags are rebuilt on each
    // calculation because the bar may have moved to another side.
    DWORD borders = CBRS_BORDER_LEFT | CBRS_BORDER_TOP | CBRS_BORDER_RIGHT | CBRS_BORDER_BOTTOM;
    if (id == AFX_IDW_DOCKBAR_TOP)
        borders &= ~CBRS_BORDER_BOTTOM;
    else if (id == AFX_IDW_DOCKBAR_LEFT)
        borders &= ~CBRS_BORDER_RIGHT;
    else if (id == AFX_IDW_DOCKBAR_RIGHT)
        borders &= ~CBRS_BORDER_LEFT;
    else if (id == AFX_IDW_DOCKBAR_BOTTOM)
        borders &= ~CBRS_BORDER_TOP;
    m_dwStyle = (m_dwStyle & ~(CBRS_BORDER_LEFT | CBRS_BORDER_TOP | CBRS_BORDER_RIGHT | CBRS_BORDER_BOTTOM)) |
                borders;
    return 0;
}

LRESULT CCaptionSizingBar::OnNcHitTest(WPARAM, LPARAM lParam)
{
    const UINT id = CurrentDockBarId();
    if (id == 0)
        return Default();
    CRect window;
    GetWindowRect(&window);
    // The cursor comes in screen coordinates, negative on a monitor left of or above the primary
    // one, hence the signed casts; subtracting the window origin gives the coordinates
    // CaptionParts uses.
    const CPoint point(static_cast<short>(LOWORD(lParam)) - window.left,
                       static_cast<short>(HIWORD(lParam)) - window.top);
    CRect caption, closeBox, hideBox;
    CaptionParts(id, window.Size(), caption, closeBox, hideBox);
    if (closeBox.PtInRect(point))
        return HTSYSMENU;
    if (hideBox.PtInRect(point))
        return HTMINBUTTON;
    // Tested before the edge, so the caption wins where the two overlap, as in the lower left
    // corner of a bar docked at the top.
    if (caption.PtInRect(point))
        return HTCAPTION;
    if (EdgeFor(id, window.Size()).PtInRect(point))
        return HTSIZE;
    return Default();
}

LRESULT CCaptionSizingBar::OnNcPaint(WPARAM, LPARAM)
{
    Default();
    const UINT id = CurrentDockBarId();
    CRect window;
    GetWindowRect(&window);
    // A window DC has its origin at the window's corner, so the geometry applies without
    // conversion.
    HDC dc = ::GetWindowDC(m_hWnd);
    const CRect edge = EdgeFor(id, window.Size());
    if (!edge.IsRectEmpty())
        Draw3dRect(dc, edge, m_highlightColour, m_shadowColour);
    if (id != 0)
    {
        CRect caption, closeBox, hideBox;
        CaptionParts(id, window.Size(), caption, closeBox, hideBox);
        ::DrawFrameControl(dc, &closeBox, DFC_CAPTION, DFCS_CAPTIONCLOSE);
        ::DrawFrameControl(dc, &hideBox, DFC_CAPTION, DFCS_CAPTIONMAX);
    }
    ::ReleaseDC(m_hWnd, dc);
    if (m_pContentWindow != nullptr)
        Invalidate();
    return 0;
}

// Acts on the codes from OnNcHitTest. Handled presses return without Default, so the system does
// not start its own menu or sizing loop.
LRESULT CCaptionSizingBar::OnNcLButtonDown(WPARAM hitTest, LPARAM)
{
    if (hitTest == HTSYSMENU)
    {
        if (auto* frame = dynamic_cast<CMDIFrameWndEx*>(m_pDockSite))
            frame->ShowControlBar(this, FALSE, FALSE);
        else
            ShowWindow(SW_HIDE);
        return 0;
    }
    if (hitTest == HTSIZE && !m_bTracking && CurrentDockBarId() != 0)
    {
        StartTracking();
        return 0;
    }
    if (hitTest == HTMINBUTTON && m_pDockContext != nullptr)
    {
        m_pDockContext->ToggleDocking();
        return 0;
    }
    return Default();
}

LRESULT CCaptionSizingBar::OnWindowPosChanged(WPARAM, LPARAM lParam)
{
    LRESULT result = Default();
    if (m_pContentWindow == nullptr)
        return result;
    if (m_bInFrameRecalc)
    {
        CRect client;
        GetClientRect(&client);
        m_pContentWindow->MoveWindow(client);
        return result;
    }
    const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
    const int parentId = ::GetDlgCtrlID(::GetParent(m_hWnd));
    if (parentId != m_dockBarId || (position != nullptr && (position->flags & SWP_NOSIZE) == 0))
    {
        m_dockBarId = parentId;
        m_bInFrameRecalc = TRUE;
        // Nothing moves here; the flag makes the system send WM_NCCALCSIZE again for the new side.
        // The position message this raises re-enters the handler with m_bInFrameRecalc set, and
        // that nested call fits the content to the new client area instead of recalculating once
        // more.
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        m_bInFrameRecalc = FALSE;
    }
    return result;
}
