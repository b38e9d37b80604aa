#include "CBCGPMDIFrameWnd.h"

#include <algorithm>

#include "CBCGPDockingControlBar.h"
#include "CBCGPRibbonBar.h"
#include "CBCGPRibbonStatusBar.h"
#include "CBCGPVisualManager.h"
#include "ChildWindowPlacement.h"
#include "CMDIChildWnd.h"
#include "CView.h"
#include "CWinApp.h"
#include "CWinThread.h"
#include "CDC.h"

IMPLEMENT_DYNAMIC(CBCGPMDIFrameWnd, CMDIFrameWnd)

namespace
{
// Posted to itself when the document windows changed.
constexpr UINT kMDITabsChanged = WM_APP + 0x163;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CBCGPMDIFrameWnd, CMDIFrameWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_NCPAINT, OnNcPaint)
    ON_MESSAGE(kMDITabsChanged, OnMDITabsChanged)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr DWORD kSides[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM};
constexpr int kMaxTabWidth = 160;

template <class T> T* ChildOfKind(HWND parent)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        if (auto* object = dynamic_cast<T*>(CWnd::FromHandlePermanent(child)))
            return object;
    return nullptr;
}

// Takes the side's part of the inner rectangle: a column (left, right) or a row (top, bottom).
CRect CutSide(CRect& inner, DWORD side, int extent)
{
    CRect part = inner;
    switch (side)
    {
    case CBRS_ALIGN_LEFT:
        extent = std::min<int>(extent, inner.Width());
        part.right = part.left + extent;
        inner.left += extent;
        break;
    case CBRS_ALIGN_RIGHT:
        extent = std::min<int>(extent, inner.Width());
        part.left = part.right - extent;
        inner.right -= extent;
        break;
    case CBRS_ALIGN_TOP:
        extent = std::min<int>(extent, inner.Height());
        part.bottom = part.top + extent;
        inner.top += extent;
        break;
    default:
        extent = std::min<int>(extent, inner.Height());
        part.top = part.bottom - extent;
        inner.bottom -= extent;
        break;
    }
    return part;
}
} // namespace

CBCGPMDIFrameWnd::CBCGPMDIFrameWnd() : m_dockManager(*this) {}
CBCGPMDIFrameWnd::~CBCGPMDIFrameWnd() = default;

BOOL CBCGPMDIFrameWnd::EnableDocking(DWORD alignment)
{
    m_dwDockAlignment = alignment & CBRS_ALIGN_ANY;
    return TRUE;
}

BOOL CBCGPMDIFrameWnd::EnableAutoHideBars(DWORD alignment, BOOL)
{
    m_dwAutoHideAlignment = alignment & CBRS_ALIGN_ANY;
    return TRUE;
}

void CBCGPMDIFrameWnd::DockControlBar(CBCGPDockingControlBar* bar, LPCRECT)
{
    if (bar == nullptr)
        return;
    DWORD side = bar->GetCurrentAlignment();
    if (!bar->CanDockTo(side) || (m_dwDockAlignment & side) == 0)
        for (DWORD candidate : kSides)
            if (bar->CanDockTo(candidate) && (m_dwDockAlignment & candidate) != 0)
            {
                side = candidate;
                break;
            }
    bar->SetCurrentAlignment(side);
    bar->SetDocked(TRUE);
    if (std::find(m_dockOrder.begin(), m_dockOrder.end(), bar) == m_dockOrder.end())
        m_dockOrder.push_back(bar);
    bar->ShowControlBar(TRUE, FALSE, FALSE);
    RecalcLayout();
}

void CBCGPMDIFrameWnd::ShowControlBar(CBCGPDockingControlBar* bar, BOOL show, BOOL delay, BOOL activate)
{
    if (bar != nullptr)
        bar->ShowControlBar(show, delay, activate);
}

void CBCGPMDIFrameWnd::AddTopBar(CWnd* bar)
{
    if (bar != nullptr && std::find(m_topBars.begin(), m_topBars.end(), bar) == m_topBars.end())
        m_topBars.push_back(bar);
    RecalcLayout();
}

void CBCGPMDIFrameWnd::RemoveTopBar(CWnd* bar)
{
    m_topBars.erase(std::remove(m_topBars.begin(), m_topBars.end(), bar), m_topBars.end());
    RecalcLayout();
}

void CBCGPMDIFrameWnd::EnableMDITabbedGroups(BOOL enable, const CBCGPMDITabParams& params)
{
    m_bMDITabs = enable;
    m_mdiTabParams = params;
    RecalcLayout();
}

CBCGPRibbonBar* CBCGPMDIFrameWnd::GetRibbonBar() const
{
    return m_hWnd != nullptr ? ChildOfKind<CBCGPRibbonBar>(m_hWnd) : nullptr;
}

CBCGPRibbonStatusBar* CBCGPMDIFrameWnd::GetRibbonStatusBar() const
{
    return m_hWnd != nullptr ? ChildOfKind<CBCGPRibbonStatusBar>(m_hWnd) : nullptr;
}

// Leaders in the order they were docked; a group whose leader changed keeps its old leader's place.
void CBCGPMDIFrameWnd::GetDockedGroups(std::vector<CBCGPDockingControlBar*>& leaders) const
{
    for (CBCGPDockingControlBar* bar : m_dockOrder)
    {
        if (bar->GetSafeHwnd() == nullptr)
            continue;
        CBCGPDockingControlBar* leader = bar->GetTabGroupLeader();
        if (leader->IsDocked() && std::find(leaders.begin(), leaders.end(), leader) == leaders.end())
            leaders.push_back(leader);
    }
}

void CBCGPMDIFrameWnd::GetAutoHideButtons(std::vector<CBCGPDockingControlBar*>& bars, std::vector<CRect>& buttons) const
{
    bars = m_autoHideBars;
    buttons = m_autoHideButtons;
}

void CBCGPMDIFrameWnd::CollectMDIChildren(std::vector<HWND>& children) const
{
    if (m_hWndMDIClient == nullptr)
        return;
    for (HWND child = ::GetWindow(m_hWndMDIClient, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
        if (::GetWindow(child, GW_OWNER) == nullptr && dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(child)))
            children.push_back(child);
    // Tabs keep the order in which the windows were opened, not the z-order.
    std::sort(children.begin(), children.end(),
              [](HWND a, HWND b) { return ::GetDlgCtrlID(a) < ::GetDlgCtrlID(b); });
}

void CBCGPMDIFrameWnd::GetMDITabs(std::vector<HWND>& children, std::vector<CRect>& tabs) const
{
    children.clear();
    tabs.clear();
    if (!m_bMDITabs || m_mdiTabStrip.IsRectEmpty())
        return;
    CollectMDIChildren(children);
    HDC screen = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(screen, CBCGPVisualManager::Font());
    int x = m_mdiTabStrip.left + 2;
    for (HWND child : children)
    {
        char title[256] = "";
        ::GetWindowTextA(child, title, sizeof(title));
        SIZE size = {0, 0};
        ::GetTextExtentPoint32A(screen, title, static_cast<int>(strlen(title)), &size);
        const int width = std::min<int>(size.cx + 20, kMaxTabWidth);
        tabs.emplace_back(x, m_mdiTabStrip.top + 2, x + width, m_mdiTabStrip.bottom);
        x += width + 1;
    }
    ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
}

void CBCGPMDIFrameWnd::LayoutAutoHideStrips(CRect& inner)
{
    m_autoHideBars.clear();
    m_autoHideButtons.clear();
    for (DWORD side : kSides)
    {
        std::vector<CBCGPDockingControlBar*> onSide;
        for (CBCGPDockingControlBar* bar : m_dockOrder)
            for (CBCGPDockingControlBar* member : bar->GetTabGroup())
                if (member->GetSafeHwnd() != nullptr && member->IsAutoHideMode() && member->IsShown() &&
                    member->GetCurrentAlignment() == side &&
                    std::find(onSide.begin(), onSide.end(), member) == onSide.end())
                    onSide.push_back(member);
        if (onSide.empty() || (m_dwAutoHideAlignment & side) == 0)
            continue;
        CRect strip = CutSide(inner, side, kAutoHideStripSize);
        const bool vertical = (side & CBRS_ORIENT_VERT) != 0;
        int offset = 4;
        for (CBCGPDockingControlBar* bar : onSide)
        {
            CString caption;
            bar->GetWindowText(caption);
            const int length = std::max(40, caption.GetLength() * 7 + 12);
            CRect button = vertical ? CRect(strip.left + 1, strip.top + offset, strip.right - 1, strip.top + offset + length)
                                    : CRect(strip.left + offset, strip.top + 1, strip.left + offset + length, strip.bottom - 1);
            m_autoHideBars.push_back(bar);
            m_autoHideButtons.push_back(button);
            offset += length + 4;
        }
    }
}

bool CBCGPMDIFrameWnd::LayoutDockedGroups(CRect& inner)
{
    bool changed = false;
    std::vector<CBCGPDockingControlBar*> leaders;
    GetDockedGroups(leaders);
    for (CBCGPDockingControlBar* leader : leaders)
    {
        if (!leader->IsGroupVisible())
        {
            for (CBCGPDockingControlBar* member : leader->GetTabGroup())
                if (member->GetSafeHwnd() != nullptr && ::ShowWindow(member->GetSafeHwnd(), SW_HIDE))
                    changed = true;
            continue;
        }
        CRect place = CutSide(inner, leader->GetCurrentAlignment(), leader->GetDockedExtent());
        changed = leader->PlaceTabGroup(place) || changed;
    }
    return changed;
}

// Only what moved is placed again. The frame repaints whole when anything moved; otherwise only its
// tab strip and auto-hide buttons, whose titles may have changed.
void CBCGPMDIFrameWnd::RecalcLayout(BOOL)
{
    if (m_hWnd == nullptr)
        return;
    bool changed = false;
    CRect inner;
    GetClientRect(&inner);
    if (CBCGPRibbonBar* ribbon = GetRibbonBar(); ribbon != nullptr && ribbon->IsWindowVisible())
    {
        const CRect part = CutSide(inner, CBRS_ALIGN_TOP, ribbon->CalcFixedHeight());
        changed = PlaceChildWindow(ribbon->m_hWnd, part) || changed;
    }
    for (CWnd* bar : m_topBars)
    {
        if (bar->GetSafeHwnd() == nullptr || !bar->IsWindowVisible())
            continue;
        CRect window;
        bar->GetWindowRect(&window);
        changed = PlaceChildWindow(bar->m_hWnd, CutSide(inner, CBRS_ALIGN_TOP, window.Height())) || changed;
    }
    if (CBCGPRibbonStatusBar* status = GetRibbonStatusBar(); status != nullptr && status->IsWindowVisible())
    {
        const CRect part = CutSide(inner, CBRS_ALIGN_BOTTOM, status->CalcFixedHeight());
        changed = PlaceChildWindow(status->m_hWnd, part) || changed;
    }
    const std::vector<CRect> buttonsBefore = m_autoHideButtons;
    LayoutAutoHideStrips(inner);
    changed = LayoutDockedGroups(inner) || changed;
    std::vector<HWND> children;
    CollectMDIChildren(children);
    const CRect stripBefore = m_mdiTabStrip;
    m_mdiTabStrip = CRect();
    if (m_bMDITabs && !children.empty())
        m_mdiTabStrip = CutSide(inner, CBRS_ALIGN_TOP, kMDITabHeight);
    if (m_hWndMDIClient != nullptr)
    {
        const CRect client(inner.left, inner.top, inner.left + std::max<int>(0, inner.Width()),
                           inner.top + std::max<int>(0, inner.Height()));
        changed = PlaceChildWindow(m_hWndMDIClient, client) || changed;
    }
    if (changed || stripBefore != m_mdiTabStrip || buttonsBefore != m_autoHideButtons)
    {
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
        return;
    }
    ::InvalidateRect(m_hWnd, &m_mdiTabStrip, FALSE);
    for (const CRect& button : m_autoHideButtons)
        ::InvalidateRect(m_hWnd, &button, FALSE);
}

// The active view and its frame first, then this frame, then the application.
BOOL CBCGPMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CMDIChildWnd* child = MDIGetActive())
    {
        if (CView* view = child->GetActiveView(); view != nullptr && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        if (child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    if (CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CBCGPMDIFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if (CBCGPRibbonBar* ribbon = GetRibbonBar())
        ribbon->UpdateElementStates(this, TRUE);
    if (CBCGPRibbonStatusBar* status = GetRibbonStatusBar())
        status->UpdateElementStates(this, TRUE);
    return 0;
}

void CBCGPMDIFrameWnd::OnMDIChildrenChanged()
{
    if (!m_bMDITabs || m_bTabsChangePosted || m_hWnd == nullptr)
        return;
    m_bTabsChangePosted = ::PostMessageA(m_hWnd, kMDITabsChanged, 0, 0);
}

LRESULT CBCGPMDIFrameWnd::OnMDITabsChanged(WPARAM, LPARAM)
{
    m_bTabsChangePosted = FALSE;
    RecalcLayout();
    return 0;
}

LRESULT CBCGPMDIFrameWnd::OnNcPaint(WPARAM, LPARAM)
{
    return Default();
}

void CBCGPMDIFrameWnd::OnPaint()
{
    PAINTSTRUCT paint;
    HDC hdc = ::BeginPaint(m_hWnd, &paint);
    CDC dc;
    dc.Attach(hdc);
    HGDIOBJ oldFont = ::SelectObject(hdc, CBCGPVisualManager::Font());
    ::SetBkMode(hdc, TRANSPARENT);
    CRect client;
    GetClientRect(&client);
    CBCGPVisualManager::Fill(&dc, client, CBCGPVisualManager::BarFace());
    for (size_t index = 0; index < m_autoHideBars.size(); ++index)
    {
        CString caption;
        m_autoHideBars[index]->GetWindowText(caption);
        CBCGPVisualManager::FillFramed(&dc, m_autoHideButtons[index], CBCGPVisualManager::PanelFace());
        CRect text = m_autoHideButtons[index];
        ::SetTextColor(hdc, CBCGPVisualManager::Text());
        ::DrawTextA(hdc, caption, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    std::vector<HWND> children;
    std::vector<CRect> tabs;
    GetMDITabs(children, tabs);
    CMDIChildWnd* active = MDIGetActive();
    for (size_t index = 0; index < tabs.size(); ++index)
    {
        const bool isActive = active != nullptr && active->GetSafeHwnd() == children[index];
        CBCGPVisualManager::FillFramed(&dc, tabs[index],
                                       isActive ? CBCGPVisualManager::ActiveTab() : CBCGPVisualManager::PanelFace());
        char title[256] = "";
        ::GetWindowTextA(children[index], title, sizeof(title));
        CRect text = tabs[index];
        ::SetTextColor(hdc, CBCGPVisualManager::Text());
        ::DrawTextA(hdc, title, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    ::SelectObject(hdc, oldFont);
    dc.Detach();
    ::EndPaint(m_hWnd, &paint);
}

// A tab activates its window and brings it to the front, showing it when its program hid it (the
// structure diagram hides while a screen is edited); an auto-hide button brings its pane back into its
// place.
void CBCGPMDIFrameWnd::OnLButtonDown(UINT, CPoint point)
{
    std::vector<HWND> children;
    std::vector<CRect> tabs;
    GetMDITabs(children, tabs);
    for (size_t index = 0; index < tabs.size(); ++index)
        if (tabs[index].PtInRect(point))
        {
            const HWND child = children[index];
            if (!::IsWindowVisible(child))
                ::ShowWindow(child, SW_SHOW);
            ::SendMessageA(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
            ::BringWindowToTop(child);
            RecalcLayout();
            return;
        }
    for (size_t index = 0; index < m_autoHideButtons.size(); ++index)
        if (m_autoHideButtons[index].PtInRect(point))
        {
            CBCGPDockingControlBar* bar = m_autoHideBars[index];
            bar->SetAutoHideMode(FALSE, bar->GetCurrentAlignment());
            bar->ShowControlBar(TRUE, FALSE, TRUE);
            RecalcLayout();
            return;
        }
}
