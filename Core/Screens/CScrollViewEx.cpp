/*
 * Handles the coordinates, scroll ranges, tooltip and activation of a screen view. ToLogical turns
 * client points into scrolled ones, the system in which GetVisibleRect and GetDrawArea answer and
 * ClampToDrawArea works. The scroll handlers and WM_CORE_VIEW_SET_REDRAW share m_redraw: the
 * handlers clear it around a scroll step, and the document clears it by message around an object
 * edit. m_mouseMode is brought in line with the frame's tool state when the view is activated.
 */
#include "Screens/CScrollViewEx.h"

#include <cmath>

#include "CDC.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "MessageParam.h"
#include "Screens/CChildFrame.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/SystemCursors.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CScrollViewEx, CScrollView)

BEGIN_MESSAGE_MAP(CScrollViewEx, CScrollView)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_CORE_VIEW_SET_REDRAW, OnSetRedraw)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYUP()
// drag and drop
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
// The tool states of the main frame that arm a tool for placing.
constexpr int kToolArmedOnce = 1;
constexpr int kToolArmedRepeated = 3;
// The placing modes an armed tool leaves as they are.
constexpr int kFirstPlacingMode = 11;
constexpr int kLastPlacingMode = 13;

constexpr DWORD kToolTipStyle = 4;
constexpr int kToolTipWidth = 800;
constexpr int kToolTipDelay = 1000;

int Truncated(float value)
{
    return static_cast<int>(value);
}
} // namespace

// The undo stack is named by the screen key, which is read from the document; without a screen
// document there is no key and nothing is sent.
CScrollViewEx::~CScrollViewEx()
{
    if (CScreenDocBase* document = GetScreenDocument())
        SendToSlot(SLOT_UNDO_REDO, WM_UNDO_DELETE_STACK, 0, static_cast<LPARAM>(document->GetScreenKey()));
}

CScreenDocBase* CScrollViewEx::GetScreenDocument() const
{
    return dynamic_cast<CScreenDocBase*>(GetDocument());
}

// Zero, negative, infinite and NaN zooms become 1, so the result can be used as a divisor.
// CScreenDocBase itself answers 0, which ends up as 1 here.
float CScrollViewEx::GetViewZoom() const
{
    CScreenDocBase* document = GetScreenDocument();
    const float zoom = document != nullptr ? document->GetZoom() : 1.0f;
    return std::isfinite(zoom) && zoom > 0.0f ? zoom : 1.0f;
}

void CScrollViewEx::SetTrackPoint(const CPoint& point)
{
    m_tracking.m_EndPoint = point;
}

void CScrollViewEx::SetToolCursor(int) {}

void CScrollViewEx::EditSelection() {}

BOOL CScrollViewEx::IsInDrawArea(const CPoint& point)
{
    const CRect area = GetDrawArea();
    return ::PtInRect(&area, point);
}

// PtInRect leaves out the right and bottom edges. In an area 800 wide, x = 900 becomes 800, while
// x = 800 counts as outside but stays.
void CScrollViewEx::ClampToDrawArea(CPoint& point)
{
    if (IsInDrawArea(point))
        return;
    const CRect area = GetDrawArea();
    if (point.x < area.left)
        point.x = area.left;
    else if (point.x > area.right)
        point.x = area.right;
    if (point.y < area.top)
        point.y = area.top;
    else if (point.y > area.bottom)
        point.y = area.bottom;
}

void CScrollViewEx::UpdateScrollSizes()
{
    CSize extent;
    GetScreenExtent(extent, FALSE);
    const float zoom = GetViewZoom();
    // The page step shrinks with the zoom and the line step is a hundredth: an extent of 1600 x
    // 1200 at zoom 2 gives pages of 800 x 600 and lines of 16 x 12.
    SetScrollSizes(MM_TEXT, extent, CSize(Truncated(extent.cx / zoom), Truncated(extent.cy / zoom)),
                   CSize(extent.cx / 100, extent.cy / 100));
}

// In text mapping the prepared context is only moved by the scroll position: the point is found
// without a client context, which every mouse move would otherwise ask of the display server.
void CScrollViewEx::ToLogical(CPoint& point)
{
    if (GetMapMode() == MM_TEXT)
    {
        const CPoint scroll = GetScrollPosition();
        point.x += scroll.x;
        point.y += scroll.y;
        return;
    }
    HDC client = ::GetDC(m_hWnd);
    CDC dc;
    dc.Attach(client);
    OnPrepareDC(&dc);
    ::DPtoLP(client, &point, 1);
    // Detached because the CDC destructor would otherwise delete a context that has to go back
    // through ReleaseDC.
    dc.Detach();
    ::ReleaseDC(m_hWnd, client);
}

CRect CScrollViewEx::GetVisibleRect()
{
    CRect visible;
    GetClientRect(&visible);
    const CPoint scroll = GetScrollPosition();
    ::OffsetRect(&visible, scroll.x, scroll.y);
    return visible;
}

// Takes the larger extent on each axis: a client of 1000 x 500 over a total of 800 x 900 gives
// 1000 x 900.
CRect CScrollViewEx::GetDrawArea()
{
    CRect client;
    GetClientRect(&client);
    const CSize total = GetTotalSize();
    return CRect(0, 0, client.right > total.cx ? client.right : total.cx,
                 client.bottom > total.cy ? client.bottom : total.cy);
}

void CScrollViewEx::SetStdCursor(LPCSTR cursorId)
{
    SystemCursors::Show(cursorId);
}

void CScrollViewEx::OnInitialUpdate()
{
    // OnInitialUpdate may run more than once, so the tooltip is created only when it has no window
    // yet.
    if (m_toolTip.GetSafeHwnd() == nullptr && m_toolTip.Create(this, kToolTipStyle))
    {
        m_toolTip.Activate(TRUE);
        m_toolTip.SetMaxTipWidth(kToolTipWidth);
    }
    if (m_toolTip.GetSafeHwnd() != nullptr)
        m_toolTip.SetDelayTime(TTDT_AUTOMATIC, kToolTipDelay);
    CScrollView::OnInitialUpdate();
}

void CScrollViewEx::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (bActivate)
    {
        if (CScreenDocBase* document = GetScreenDocument())
            SendToSlot(SLOT_UNDO_REDO, WM_UNDO_REFRESH_CAPTIONS, document->GetScreenKey(), 0);
        auto* frame = dynamic_cast<CChildFrame*>(GetParentFrame());
        const int toolState = frame != nullptr ? frame->GetCurrentTool() : 0;
        const bool placing = m_mouseMode >= kFirstPlacingMode && m_mouseMode <= kLastPlacingMode;
        // An armed tool puts the view into kModeToolArmed unless it is placing already: mode 12
        // stays 12. Once no tool is armed, kModeToolArmed falls back to idle.
        if (toolState == kToolArmedOnce || toolState == kToolArmedRepeated)
        {
            if (!placing)
                m_mouseMode = kModeToolArmed;
        }
        else if (m_mouseMode == kModeToolArmed)
            m_mouseMode = kModeIdle;
        else
            Invalidate(TRUE);
        CSize extent;
        GetScreenExtent(extent, FALSE);
        SetScrollSizes(MM_TEXT, extent);
    }
    else
        Invalidate(TRUE);
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

BOOL CScrollViewEx::PreTranslateMessage(MSG* pMsg)
{
    m_toolTip.RelayEvent(pMsg);
    return CScrollView::PreTranslateMessage(pMsg);
}

void CScrollViewEx::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(FALSE);
}

// The frame is composed from the cached content while the flag is 0, so that a scroll step copies
// bitmaps and draws no object.
BOOL CScrollViewEx::OnScroll(UINT scrollCode, UINT position, BOOL doScroll)
{
    m_redraw = FALSE;
    CScrollView::OnScroll(scrollCode, position, doScroll);
    Invalidate(FALSE);
    // Paints now, while m_redraw is still 0; a paint left to the message queue would come after
    // the flag is set again.
    UpdateWindow();
    m_redraw = TRUE;
    return TRUE;
}

void CScrollViewEx::OnHScroll(UINT code, UINT position, CWnd* scrollBar)
{
    m_redraw = FALSE;
    CScrollView::OnHScroll(code, position, scrollBar);
    m_redraw = TRUE;
}

void CScrollViewEx::OnVScroll(UINT code, UINT position, CWnd* scrollBar)
{
    m_redraw = FALSE;
    CScrollView::OnVScroll(code, position, scrollBar);
    m_redraw = TRUE;
}

BOOL CScrollViewEx::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, so Windows does not clear it before the paint, not even
    // after Invalidate(TRUE).
    return TRUE;
}

LRESULT CScrollViewEx::OnSetRedraw(WPARAM wParam, LPARAM)
{
    // Changes only the flag; no repaint is asked for here.
    m_redraw = static_cast<BOOL>(wParam);
    return 1;
}
