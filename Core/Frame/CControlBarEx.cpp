/*
 * Runs a bar that lives in a sizing dock bar or floats, with m_dockedSize as the size that layout,
 * expanding and edge dragging share. The whole window reports itself as client area, so
 * OnMouseMove finds the sizing edge and sets m_bEdgeHover. OnLButtonDown relies on that flag to
 * choose between a sizing drag and a docking drag, and OnLButtonUp turns the pointer's travel into
 * a new size and has the dock bar lay out again. Idle updates keep the expand button's image in
 * step with the bar's state, while OnWindowPosChanged places the buttons and content.
 */
#include "Frame/CControlBarEx.h"

#include <algorithm>
#include <commctrl.h>

#include "CFrameWnd.h"
#include "CommonControls.h"
#include "Frame/CBarDockContext.h"
#include "Frame/CMDIFrameWndEx.h"
#include "Frame/CSizeDockBarEx.h"
#include "Frame/DrawingHelpers.h"
#include "Module.h"

IMPLEMENT_DYNAMIC(CControlBarEx, CControlBar)

// clang-format off
BEGIN_MESSAGE_MAP(CControlBarEx, CControlBar)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_NCHITTEST, OnNcHitTest)
    ON_MESSAGE(WM_SETCURSOR, OnSetCursor)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_WINDOWPOSCHANGED, OnWindowPosChanged)
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_SYSCOLORCHANGE, OnSysColorChange)
    ON_COMMAND(CControlBarEx::kCloseButtonId, OnClose)
    ON_COMMAND(CControlBarEx::kExpandButtonId, OnExpand)
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr int kButtonImageSize = 10;

// The images of the expand button, by the bar's orientation and state.
struct ExpandImages
{
    // The fields are indices into m_images, where image 0 belongs to the close button.
    int onlyBar;
    int expanded;
    int normal;
};
constexpr ExpandImages kHorzImages = {1, 6, 2};
constexpr ExpandImages kVertImages = {3, 8, 4};

// Prefers the program's own cursor and falls back to the system one when the resource cannot be
// loaded.
HCURSOR SizingCursor(UINT id, LPCSTR fallback)
{
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(1) /* RT_CURSOR */);
    HCURSOR cursor = ::LoadCursorA(module, MAKEINTRESOURCEA(id));
    return cursor != nullptr ? cursor : ::LoadCursorA(nullptr, fallback);
}
} // namespace

CControlBarEx::CControlBarEx()
{
    ReadColours();
    HINSTANCE module =
        AfxFindResourceHandle(MAKEINTRESOURCEA(kCaptionImages), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
    HBITMAP strip = ::LoadBitmapA(module, MAKEINTRESOURCEA(kCaptionImages));
    // Starts empty and grows as the strip is added. If the strip is missing the list stays empty,
    // so its users compare with the image count before taking an icon.
    m_images.Create(kButtonImageSize, kButtonImageSize, ILC_COLOR24 | ILC_MASK, 0, 1);
    if (strip != nullptr)
    {
        // White pixels become the transparent mask. The list copies the bitmap, which is why the
        // strip can be deleted straight afterwards.
        m_images.Add(strip, RGB(255, 255, 255));
        ::DeleteObject(strip);
    }
}

CControlBarEx::~CControlBarEx()
{
    m_images.DeleteImageList();
}

void CControlBarEx::ReadColours()
{
    m_highlightColour = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    m_shadowColour = ::GetSysColor(COLOR_BTNSHADOW);
    m_faceColour = ::GetSysColor(COLOR_BTNFACE);
}

LRESULT CControlBarEx::OnSysColorChange(WPARAM, LPARAM)
{
    ReadColours();
    return Default();
}

BOOL CControlBarEx::Create(CWnd* parent, UINT id, LPCSTR title, int cx, int cy, DWORD style)
{
    // The style is split: the low 16 bits and the gripper flag describe the bar and stay in
    // m_dwStyle, and the remaining bits go to the window below.
    m_dwStyle =
        (style & 0xFFFFu) | (style & CBRS_GRIPPER) | CBRS_SIZE_DYNAMIC | CBRS_HIDE_INPLACE | CBRS_FLOAT_MULTI;
    m_savedSize = m_dockedSize = CSize(cx, cy);
    static const char kClassName[] = "ControlBarEx";
    WNDCLASSA existing = {};
    if (!::GetClassInfoA(AfxGetInstanceHandle(), kClassName, &existing))
    {
        WNDCLASSA windowClass = {};
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = ::DefWindowProcA;
        windowClass.hInstance = AfxGetInstanceHandle();
        windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = kClassName;
        ::RegisterClassA(&windowClass);
    }
    const DWORD windowStyle = (style & ~0xFFFFu & ~CBRS_GRIPPER) | WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    // The window starts with no area; its size comes from the layout through m_dockedSize.
    CRect empty;
    return CWnd::Create(kClassName, title, windowStyle, empty, parent, id);
}

void CControlBarEx::EnableDocking(DWORD dockStyle)
{
    m_dwDockStyle = dockStyle;
    // A second call changes the dock style but keeps the existing context.
    if (m_pDockContext == nullptr)
        SetDockContext(new CBarDockContext(this));
    // The permanent lookup makes no temporary wrapper, so a parent that is not a known frame
    // window leaves m_pDockSite null.
    if (m_pDockSite == nullptr && m_hWnd != nullptr)
        m_pDockSite = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

// Call this before Create: OnCreate makes the buttons and the tool tip only if the caption buttons
// are wanted by then.
void CControlBarEx::SetDecorations(BOOL showGripper, BOOL showCaptionButtons)
{
    m_bShowGripper = showGripper;
    m_bShowCaptionButtons = showCaptionButtons;
}

CSizeDockBarEx* CControlBarEx::GetSizeDockBar() const
{
    return dynamic_cast<CSizeDockBarEx*>(m_pDockBar);
}

// The side follows from the control id of the sizing dock bar; a floating bar or one in an
// ordinary dock bar gives None.
CControlBarEx::Side CControlBarEx::DockSide() const
{
    const CSizeDockBarEx* dockBar = GetSizeDockBar();
    if (dockBar == nullptr || dockBar->GetSafeHwnd() == nullptr)
        return Side::None;
    switch (::GetDlgCtrlID(dockBar->GetSafeHwnd()))
    {
    case CSizeDockBarEx::kLeftId:
        return Side::Left;
    case CSizeDockBarEx::kTopId:
        return Side::Top;
    case CSizeDockBarEx::kRightId:
        return Side::Right;
    case CSizeDockBarEx::kBottomId:
        return Side::Bottom;
    default:
        return Side::None;
    }
}

BOOL CControlBarEx::IsVertDocked() const
{
    const Side side = DockSide();
    return side == Side::Left || side == Side::Right;
}

BOOL CControlBarEx::IsHorzDocked() const
{
    const Side side = DockSide();
    return side == Side::Top || side == Side::Bottom;
}

// Also the smallest length a sizing drag allows and the length Shrink leaves. With m_edgeWidth at
// 6 it is 25 if either decoration is shown and 8 if neither is.
int CControlBarEx::CaptionHeight() const
{
    return m_edgeWidth + (m_bShowGripper || m_bShowCaptionButtons ? 19 : 2);
}

void CControlBarEx::SetSize(CSize size)
{
    m_savedSize = m_dockedSize = size;
}

// Changes only the dimension along the dock bar: the width when docked top or bottom, otherwise
// the height. The whole size is saved first, and since Shrink saves as well, m_savedSize holds the
// size before the latest of the two calls.
void CControlBarEx::Expand(int length)
{
    m_savedSize = m_dockedSize;
    if (IsHorzDocked())
        m_dockedSize.cx = length;
    else
        m_dockedSize.cy = length;
    m_bExpanded = TRUE;
}

void CControlBarEx::Shrink()
{
    m_savedSize = m_dockedSize;
    if (IsHorzDocked())
        m_dockedSize.cx = CaptionHeight();
    else
        m_dockedSize.cy = CaptionHeight();
    m_bExpanded = FALSE;
}

// Takes back the saved length along the dock bar and leaves the thickness alone, so a thickness
// changed in the meantime survives.
void CControlBarEx::Restore()
{
    if (IsHorzDocked())
        m_dockedSize.cx = m_savedSize.cx;
    else
        m_dockedSize.cy = m_savedSize.cy;
    m_bExpanded = FALSE;
}

CSize CControlBarEx::CalcDynamicLayout(int length, DWORD mode)
{
    // A docked bar ignores the requested length and mode, because its size is set by dragging or
    // by the dock bar.
    if (!IsFloating())
        return m_dockedSize;
    // These are exact comparisons, not mask tests, so a mode with further flags returns the stored
    // size unchanged.
    if (mode == LM_HORZ)
        m_dockedSize.cx = std::max(length, kSmallestFloatingLength);
    else if (mode == (LM_HORZ | LM_LENGTHY))
        m_dockedSize.cy = std::max(length, kSmallestFloatingLength);
    return m_dockedSize;
}

void CControlBarEx::GetInsideRect(CRect& rect)
{
    GetClientRect(&rect);
    if (IsFloating())
        return;
    if (IsVertDocked())
    {
        rect.left += m_sideInsetVert;
        rect.right -= m_sideInsetVert;
        // With m_edgeWidth at 6 and a gripper shown, 25 - 5 = 20 pixels go at the top and 10 at
        // the bottom.
        rect.top += CaptionHeight() - 5;
        rect.bottom -= m_edgeWidth + 4;
    }
    else if (IsHorzDocked())
    {
        rect.left += CaptionHeight() - 5;
        rect.right -= m_edgeWidth + 4;
        rect.top += m_sideInsetHorz;
        rect.bottom -= m_sideInsetHorz;
    }
    // A bar shrunk to its caption has no room inside: a client 25 high gives top 20 and bottom 15.
    // The reversed rectangle is replaced by an empty one.
    if (rect.right < rect.left || rect.bottom < rect.top)
        rect = CRect(0, 0, 0, 0);
}

CRect CControlBarEx::CloseButtonRect() const
{
    if (IsHorzDocked())
        return CRect(2, 3, 14, 15);
    CRect client;
    GetClientRect(&client);
    return CRect(client.right - 17, 3, client.right - 5, 15);
}

// Sits 14 pixels from the close button, which leaves a gap of 2 between the 12 pixel boxes; it is
// below that button when docked top or bottom and to its left otherwise.
CRect CControlBarEx::ExpandButtonRect() const
{
    if (IsHorzDocked())
        return CRect(2, 17, 14, 29);
    CRect client;
    GetClientRect(&client);
    return CRect(client.right - 31, 3, client.right - 19, 15);
}

CRect CControlBarEx::GripperRect() const
{
    CRect client;
    GetClientRect(&client);
    if (IsHorzDocked())
    {
        client.InflateRect(-3, -3);
        return CRect(client.left + 1, client.top + (m_bShowCaptionButtons ? 30 : 1), client.left + 4,
                     client.bottom - 1);
    }
    client.InflateRect(-4, -4);
    return CRect(client.left, client.top + 2, client.right - (m_bShowCaptionButtons ? 30 : 2),
                 client.top + 5);
}

// An empty result turns sizing off, since OnMouseMove then never sets the hover flag. That is the
// case for a bar that fills its dock bar and for one not docked at a side.
CRect CControlBarEx::SizingEdgeRect() const
{
    CRect client;
    GetClientRect(&client);
    if (m_bFillsDockBar)
        return CRect();
    if (IsVertDocked())
        return CRect(client.left, client.bottom - m_edgeWidth, client.right, client.bottom);
    if (IsHorzDocked())
        return CRect(client.right - m_edgeWidth, client.top, client.right, client.bottom);
    return CRect();
}

int CControlBarEx::ExpandImageOfState() const
{
    if (DockSide() == Side::None)
        return 0;
    const ExpandImages& images = IsHorzDocked() ? kHorzImages : kVertImages;
    // Being the only bar outranks being expanded, as there is no neighbour to take room from.
    if (m_bOnlyBar)
        return images.onlyBar;
    return m_bExpanded ? images.expanded : images.normal;
}

void CControlBarEx::DrawFrame(HDC dc, const CRect& client)
{
    if (GetSizeDockBar() != nullptr && !m_bFillsDockBar)
    {
        CRect edge;
        if (IsVertDocked())
            edge = CRect(client.left, client.bottom - m_edgeWidth - 2, client.right, client.bottom - 1);
        else
            edge = CRect(client.right - m_edgeWidth - 2, client.top, client.right - 1, client.bottom);
        HBRUSH face = ::CreateSolidBrush(m_faceColour);
        ::FillRect(dc, &edge, face);
        ::DeleteObject(face);
        Draw3dRect(dc, edge, m_highlightColour, m_shadowColour);
    }
    if (IsFloating() || !m_bShowGripper || DockSide() == Side::None)
        return;
    CRect line = GripperRect();
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    Draw3dRect(dc, line, highlight, shadow);
    // The second gripper line lies 4 pixels on: the 3 of the first plus a gap of 1.
    if (IsHorzDocked())
        line.OffsetRect(4, 0);
    else
        line.OffsetRect(0, 4);
    Draw3dRect(dc, line, highlight, shadow);
}

int CControlBarEx::OnCreate(LPCREATESTRUCTA createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1)
        return -1;
    if (!m_bShowCaptionButtons)
        return 0;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_NOTIFY | BS_ICON | BS_OWNERDRAW;
    CRect empty;
    if (!m_closeButton.Create("", style, empty, this, kCloseButtonId) ||
        !m_expandButton.Create("", style, empty, this, kExpandButtonId))
        return -1;
    m_closeButton.SetFlat(FALSE);
    m_expandButton.SetFlat(FALSE);
    // The list makes a new icon on each request, and the button takes ownership of it. The expand
    // button gets its icon later, from OnUpdateCmdUI.
    m_closeButton.SetIcon(
        m_images.GetImageCount() > 0 ? ImageList_GetIcon(m_images.GetSafeHandle(), 0, ILD_NORMAL) : nullptr,
        kButtonImageSize, kButtonImageSize);
    // The tool tip class must be registered before a window of it can be created.
    AfxEnsureCommonControls();
    m_toolTip = ::CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, 0, 0, 0, 0, m_hWnd, nullptr,
                                  AfxGetInstanceHandle(), nullptr);
    if (m_toolTip != nullptr)
        ::SendMessageA(m_toolTip, TTM_ACTIVATE, TRUE, 0);
    return 0;
}

BOOL CControlBarEx::PreTranslateMessage(MSG* msg)
{
    // The tool tip learns of mouse movement over the buttons only through the messages relayed
    // here.
    if (m_bShowCaptionButtons && m_toolTip != nullptr)
        ::SendMessageA(m_toolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
    return CControlBar::PreTranslateMessage(msg);
}

void CControlBarEx::OnPaint()
{
    // No image has index -1, so the next idle update sets the expand button's icon again.
    m_expandImage = -1;
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    CRect client;
    GetClientRect(&client);
    CRect inside;
    // The inside is cut out of the clipping region so that drawing the frame cannot paint over the
    // content.
    GetInsideRect(inside);
    ::ExcludeClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
    DrawFrame(dc, client);
    ::EndPaint(m_hWnd, &paint);
}

BOOL CControlBarEx::OnEraseBkgnd(CDC* dc)
{
    BOOL erased = static_cast<BOOL>(Default());
    CRect inside;
    GetInsideRect(inside);
    if (dc != nullptr && !inside.IsRectEmpty())
    {
        inside.InflateRect(-1, -1);
        Draw3dRect(dc->GetSafeHdc(), inside, m_shadowColour, m_highlightColour);
    }
    return erased;
}

// Without this the mouse over the caption or edge could arrive as non-client messages, which the
// client mouse handlers here would not see.
LRESULT CControlBarEx::OnNcHitTest(WPARAM, LPARAM)
{
    return HTCLIENT;
}

LRESULT CControlBarEx::OnSetCursor(WPARAM, LPARAM)
{
    // Skipping the default handling keeps the sizing cursor that OnMouseMove has set; otherwise
    // the class or parent would replace it.
    if (m_bEdgeHover || m_bTracking)
        return 0;
    return Default();
}

// Falls back to the grandparent, as the bar's parent is the dock bar. FrameDC and DrawTracker
// choose the same window, and they must agree for the tracker to land in the right place.
CPoint CControlBarEx::ToFrame(CPoint point) const
{
    HWND frame = m_pDockSite != nullptr ? m_pDockSite->GetSafeHwnd() : ::GetParent(::GetParent(m_hWnd));
    ::MapWindowPoints(m_hWnd, frame, &point, 1);
    return point;
}

HDC CControlBarEx::FrameDC() const
{
    HWND frame = m_pDockSite != nullptr ? m_pDockSite->GetSafeHwnd() : ::GetParent(::GetParent(m_hWnd));
    // DCX_LOCKWINDOWUPDATE allows drawing even while the window is locked against updates.
    return ::GetDCEx(frame, nullptr, DCX_CACHE | DCX_LOCKWINDOWUPDATE);
}

// Drawn a second time at the same rectangle, the tracker disappears; callers therefore draw before
// and after moving m_trackRect.
void CControlBarEx::DrawTracker()
{
    HWND frame = m_pDockSite != nullptr ? m_pDockSite->GetSafeHwnd() : ::GetParent(::GetParent(m_hWnd));
    HDC dc = FrameDC();
    if (dc == nullptr)
        return;
    DrawHalftoneTracker(dc, m_trackRect);
    ::ReleaseDC(frame, dc);
}

void CControlBarEx::OnMouseMove(UINT, CPoint point)
{
    if (m_bTracking)
    {
        CSizeDockBarEx* dockBar = GetSizeDockBar();
        CPoint framePoint = ToFrame(point);
        if (dockBar != nullptr)
        {
            CRect dockClient;
            dockBar->GetClientRect(&dockClient);
            const CPoint origin = ToFrame(CPoint(0, 0));
            // The pointer is held between the bar's own origin and that origin plus the dock bar's
            // extent. With the origin at 40 and a dock bar 500 wide, x stays within 40 to 540.
            framePoint.x = std::min(std::max(framePoint.x, origin.x), origin.x + dockClient.Width());
            framePoint.y = std::min(std::max(framePoint.y, origin.y), origin.y + dockClient.Height());
        }
        DrawTracker();
        // The tracker moves along the dock bar only, by the step since the last clamped point.
        if (IsVertDocked())
            m_trackRect.OffsetRect(0, framePoint.y - m_lastPoint.y);
        else
            m_trackRect.OffsetRect(framePoint.x - m_lastPoint.x, 0);
        DrawTracker();
        m_lastPoint = framePoint;
        return;
    }
    const CRect edge = SizingEdgeRect();
    m_bEdgeHover = !edge.IsRectEmpty() && edge.PtInRect(point);
    if (m_bEdgeHover)
        ::SetCursor(IsVertDocked()
                        ? SizingCursor(kCursorSizeHeight, MAKEINTRESOURCEA(32645) /* IDC_SIZENS */)
                        : SizingCursor(kCursorSizeWidth, MAKEINTRESOURCEA(32644) /* IDC_SIZEWE */));
    else
        ::SetCursor(::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512) /* IDC_ARROW */));
}

void CControlBarEx::OnLButtonDown(UINT flags, CPoint point)
{
    // The flag comes from the latest mouse move, so the press is judged by where that move found
    // the pointer.
    if (m_bEdgeHover)
    {
        CRect client;
        GetClientRect(&client);
        if (IsVertDocked())
            m_trackRect =
                CRect(client.left, client.bottom - m_edgeWidth - 2, client.right, client.bottom - 2);
        else
            m_trackRect = CRect(client.right - m_edgeWidth - 2, client.top, client.right - 2, client.bottom);
        // The rectangle is shifted as a whole into frame coordinates, where DrawTracker expects
        // it.
        const CPoint topLeft = ToFrame(CPoint(m_trackRect.left, m_trackRect.top));
        m_trackRect.OffsetRect(topLeft.x - m_trackRect.left, topLeft.y - m_trackRect.top);
        m_trackStart = m_lastPoint = ToFrame(point);
        ::SetCapture(m_hWnd);
        m_bTracking = TRUE;
        DrawTracker();
        return;
    }
    // A bar that cannot be dragged to dock leaves the press to the default handling.
    if (m_pDockBar == nullptr || m_pDockContext == nullptr)
    {
        Default();
        (void)flags;
        return;
    }
    // The dock context takes the starting point in screen coordinates.
    CPoint screen = point;
    ::ClientToScreen(m_hWnd, &screen);
    m_pDockContext->StartDrag(screen);
}

void CControlBarEx::OnLButtonUp(UINT, CPoint)
{
    if (!m_bTracking)
    {
        Default();
        return;
    }
    ::ReleaseCapture();
    // Removes the tracker while m_trackRect still holds the place where it was last drawn.
    DrawTracker();
    m_bTracking = FALSE;
    CSizeDockBarEx* dockBar = GetSizeDockBar();
    CRect dockClient;
    if (dockBar != nullptr)
        dockBar->GetClientRect(&dockClient);
    // The bar grows by the pointer's travel; the tracker starts a few pixels above the pointer,
    // so its own position would cut that much off every drag.
    if (IsVertDocked())
    {
        // A bar 150 high, pressed at y 300 and released at 340, becomes 190. The result is kept
        // between the caption height and the dock bar's height, the latter applied last.
        const int grown = m_dockedSize.cy + (m_lastPoint.y - m_trackStart.y);
        m_dockedSize.cy = std::min(std::max(grown, CaptionHeight()), dockClient.Height());
    }
    else
    {
        const int grown = m_dockedSize.cx + (m_lastPoint.x - m_trackStart.x);
        m_dockedSize.cx = std::min(std::max(grown, CaptionHeight()), dockClient.Width());
    }
    if (dockBar != nullptr)
        dockBar->LayoutBars();
}

LRESULT CControlBarEx::OnWindowPosChanged(WPARAM, LPARAM)
{
    LRESULT result = Default();
    if (m_bShowCaptionButtons && m_closeButton.GetSafeHwnd() != nullptr)
    {
        // The buttons belong to the docked look, so a floating bar hides them and lets the
        // floating frame's caption serve.
        const int show = IsFloating() ? SW_HIDE : SW_SHOW;
        m_closeButton.ShowWindow(show);
        m_expandButton.ShowWindow(show);
        if (!IsFloating())
        {
            m_closeButton.MoveWindow(CloseButtonRect());
            m_expandButton.MoveWindow(ExpandButtonRect());
            Invalidate();
        }
    }
    if (m_pContentWindow != nullptr && m_pContentWindow->GetSafeHwnd() != nullptr)
    {
        CRect inside;
        GetInsideRect(inside);
        // One pixel less on each side than the inside rectangle; this runs after Default, so it
        // overrides the full-client placement that OnSize may have given the same window.
        inside.InflateRect(-1, -1);
        m_pContentWindow->MoveWindow(inside);
    }
    return result;
}

void CControlBarEx::OnSize(UINT, int cx, int cy)
{
    // The first child fills the client unless it is one of the bar's own buttons or the tool tip.
    if (HWND first = ::GetWindow(m_hWnd, GW_CHILD))
        if (first != m_closeButton.GetSafeHwnd() && first != m_expandButton.GetSafeHwnd() &&
            first != m_toolTip)
            ::MoveWindow(first, 0, 0, cx, cy, TRUE);
    CRect window;
    GetWindowRect(&window);
    // The stored size follows the real window, so the next drag or Expand starts from what is on
    // the screen, even if the layout gave the bar another size than it asked for.
    m_dockedSize = CSize(window.Width(), window.Height());
}

void CControlBarEx::OnClose()
{
    if (auto* frame = dynamic_cast<CMDIFrameWndEx*>(m_pDockSite))
        frame->ShowControlBar(this, FALSE, FALSE);
    else
        ShowWindow(SW_HIDE);
}

// Toggles between expanded and restored. The dock bar does the work because expanding one bar
// affects the others beside it, and the flag is set afterwards to match.
void CControlBarEx::OnExpand()
{
    CSizeDockBarEx* dockBar = GetSizeDockBar();
    if (dockBar == nullptr)
        return;
    if (m_bExpanded)
    {
        dockBar->RestoreBars();
        m_bExpanded = FALSE;
        return;
    }
    dockBar->ExpandBar(this);
    m_bExpanded = TRUE;
}

void CControlBarEx::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    if (!m_bShowCaptionButtons || m_expandButton.GetSafeHwnd() == nullptr)
        return;
    const int image = ExpandImageOfState();
    const BOOL enabled = !m_bOnlyBar && DockSide() != Side::None;
    // Comparing the image is enough to catch a change of the enabled state too: the disabled
    // states have images 0, 1 and 3, which no enabled state uses. It also avoids making a new icon
    // on each idle pass.
    if (image == m_expandImage)
        return;
    m_expandImage = image;
    HICON icon = image < m_images.GetImageCount()
                     ? ImageList_GetIcon(m_images.GetSafeHandle(), image, ILD_NORMAL)
                     : nullptr;
    m_expandButton.SetIcon(icon, kButtonImageSize, kButtonImageSize);
    m_expandButton.EnableWindow(enabled);
}

// A request from a window inside the bar is the bar's own: its default handling would send it back
// to the bar, so it is never forwarded there.
void CControlBarEx::OnContextMenu(CWnd* window, CPoint point)
{
    HWND clicked = window != nullptr ? window->GetSafeHwnd() : nullptr;
    if (clicked == m_hWnd)
        return;
    // A request with no usable window, or from a child of the bar, opens the bar's own menu.
    if (clicked == nullptr || !::IsWindow(clicked) || ::IsChild(m_hWnd, clicked))
    {
        ShowContextMenu(point);
        return;
    }
    // A window outside the bar gets the request back, except another control bar, which could pass
    // it on again.
    if (dynamic_cast<CControlBar*>(CWnd::FromHandlePermanent(clicked)) == nullptr)
        ::SendMessageA(clicked, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(clicked),
                       MAKELPARAM(point.x, point.y));
}

void CControlBarEx::ShowContextMenu(CPoint point)
{
    if (m_contextMenuId == -1)
        return;
    HINSTANCE module =
        AfxFindResourceHandle(MAKEINTRESOURCEA(m_contextMenuId), MAKEINTRESOURCEA(4) /* RT_MENU */);
    HMENU menu = ::LoadMenuA(module, MAKEINTRESOURCEA(m_contextMenuId));
    HMENU popup = menu != nullptr ? ::GetSubMenu(menu, 0) : nullptr;
    if (popup != nullptr)
    {
        // Both coordinates are -1 when the menu is asked for by keyboard; it then opens near the
        // bar's upper left corner.
        if (point.x == -1 && point.y == -1)
        {
            point = CPoint(5, 5);
            ::ClientToScreen(m_hWnd, &point);
        }
        HWND owner = m_hWnd;
        // Climbs to the first window that is not a child, so the menu's commands go to the frame
        // holding the bar and not to the bar itself.
        while ((::GetWindowLongA(owner, GWL_STYLE) & WS_CHILD) != 0 && ::GetParent(owner) != nullptr)
            owner = ::GetParent(owner);
        ::TrackPopupMenu(popup, TPM_RIGHTBUTTON, point.x, point.y, 0, owner, nullptr);
    }
    // Destroying the loaded menu also destroys its popup, which needs no call of its own.
    if (menu != nullptr)
        ::DestroyMenu(menu);
}
