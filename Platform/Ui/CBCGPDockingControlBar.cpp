#include "CBCGPDockingControlBar.h"

#include <algorithm>

#include "CFrameWnd.h"
#include "ChildWindowPlacement.h"

namespace
{
// Posted to the pane itself: the layout a delayed ShowControlBar asked for.
constexpr UINT kDelayedLayoutMessage = WM_APP + 0x3A1;
constexpr int kButtonSize = 14;
constexpr DWORD kCaptionColour = RGB(214, 225, 240);
constexpr DWORD kCaptionTextColour = RGB(21, 66, 139);
constexpr DWORD kTabStripColour = RGB(191, 208, 230);
constexpr DWORD kActiveTabColour = RGB(255, 255, 255);

void FillSolid(HDC hDC, const RECT& rect, COLORREF colour)
{
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(hDC, &rect, brush);
    ::DeleteObject(brush);
}

void DrawLine(HDC hDC, int x1, int y1, int x2, int y2)
{
    ::MoveToEx(hDC, x1, y1, nullptr);
    ::LineTo(hDC, x2, y2);
}
} // namespace

IMPLEMENT_DYNAMIC(CBCGPDockingControlBar, CWnd)

BEGIN_MESSAGE_MAP(CBCGPDockingControlBar, CWnd)
    ON_MESSAGE(WM_NCCALCSIZE, OnNcCalcSize)
    ON_MESSAGE(WM_NCPAINT, OnNcPaint)
    ON_MESSAGE(WM_NCHITTEST, OnNcHitTest)
    ON_MESSAGE(WM_NCLBUTTONDOWN, OnNcLButtonDown)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(kDelayedLayoutMessage, OnDelayedLayout)
END_MESSAGE_MAP()

CBCGPDockingControlBar::CBCGPDockingControlBar() : m_group(std::make_shared<Group>())
{
    m_group->members.push_back(this);
    m_group->active = this;
}

CBCGPDockingControlBar::~CBCGPDockingControlBar()
{
    DetachFromTabGroup();
}

BOOL CBCGPDockingControlBar::Create(LPCSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper,
                                    UINT nID, DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwBarStyle,
                                    CCreateContext* pContext)
{
    if (pParentWnd == nullptr || pParentWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    m_bHasGripper = bHasGripper;
    m_dwTabbedStyle = dwTabbedStyle;
    m_dwBarStyle = dwBarStyle;
    m_defaultSize = CSize(rect.right - rect.left, rect.bottom - rect.top);
    SetCurrentAlignment(dwStyle & CBRS_ALIGN_ANY);
    SetDockedExtent(IsHorizontal() ? m_defaultSize.cy : m_defaultSize.cx);
    m_bShown = (dwStyle & WS_VISIBLE) != 0;
    // The low word and the gripper bit are the bar's own style, not the window's.
    DWORD windowStyle = (dwStyle & 0xFFFF0000u & ~(CBRS_GRIPPER | WS_VISIBLE)) | WS_CHILD | WS_CLIPCHILDREN;
    if (!CWnd::Create(nullptr, lpszCaption, windowStyle, rect, pParentWnd, nID, pContext))
        return FALSE;
    UpdateGroupWindows();
    return TRUE;
}

void CBCGPDockingControlBar::SetCurrentAlignment(DWORD dwAlignment)
{
    static const DWORD sides[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_TOP, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM};
    for (DWORD side : sides)
        if (dwAlignment & side)
        {
            m_dwCurrentAlignment = side;
            return;
        }
}

void CBCGPDockingControlBar::SetDockedExtent(int nExtent)
{
    m_nDockedExtent = std::max(nExtent, kMinimumExtent);
}

BOOL CBCGPDockingControlBar::IsVisible() const
{
    return m_bShown && !m_bAutoHide;
}

void CBCGPDockingControlBar::ShowControlBar(BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    m_bShown = bShow;
    if (bShow && (bActivate || m_group->active == nullptr || !m_group->active->IsVisible()))
        m_group->active = this;
    UpdateGroupWindows();
    RequestLayout(bDelay);
}

BOOL CBCGPDockingControlBar::SetAutoHideMode(BOOL bMode, DWORD dwAlignment)
{
    if (bMode && !CanAutoHide())
        return FALSE;
    m_bAutoHide = bMode;
    SetCurrentAlignment(dwAlignment);
    UpdateGroupWindows();
    RequestLayout(FALSE);
    return TRUE;
}

CBCGPDockingControlBar* CBCGPDockingControlBar::AttachToTabWnd(CBCGPDockingControlBar* pTabControlBarAttachTo,
                                                               int nDockMethod, BOOL bSetActive)
{
    if (pTabControlBarAttachTo == nullptr || pTabControlBarAttachTo == this)
        return nullptr;
    DetachFromTabGroup();
    m_group = pTabControlBarAttachTo->m_group;
    m_group->members.push_back(this);
    CBCGPDockingControlBar* leader = GetTabGroupLeader();
    m_dwCurrentAlignment = leader->m_dwCurrentAlignment;
    m_nDockedExtent = leader->m_nDockedExtent;
    m_bDocked = leader->m_bDocked;
    m_nDockMethod = nDockMethod;
    if (bSetActive)
        m_group->active = this;
    RecalcGroupFrames();
    if (leader->GetSafeHwnd() != nullptr && GetSafeHwnd() != nullptr)
    {
        CRect place;
        leader->GetWindowRect(&place);
        ::MapWindowPoints(nullptr, ::GetParent(leader->m_hWnd), reinterpret_cast<POINT*>(&place), 2);
        PlaceTabGroup(place);
    }
    RequestLayout(FALSE);
    return this;
}

void CBCGPDockingControlBar::DetachFromTabGroup()
{
    if (m_group->members.size() == 1)
        return;
    auto& members = m_group->members;
    members.erase(std::remove(members.begin(), members.end(), this), members.end());
    if (m_group->active == this)
        m_group->active = members.front();
    std::shared_ptr<Group> left = m_group;
    m_group = std::make_shared<Group>();
    m_group->members.push_back(this);
    m_group->active = this;
    for (CBCGPDockingControlBar* member : left->members)
        if (member->GetSafeHwnd() != nullptr)
            ::SetWindowPos(member->m_hWnd, nullptr, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (!left->members.empty())
        left->members.front()->UpdateGroupWindows();
    RecalcGroupFrames();
}

CBCGPDockingControlBar* CBCGPDockingControlBar::GetActiveTab() const
{
    if (m_group->active != nullptr && m_group->active->IsVisible())
        return m_group->active;
    std::vector<CBCGPDockingControlBar*> shown = ShownMembers();
    return shown.empty() ? nullptr : shown.front();
}

void CBCGPDockingControlBar::SetActiveTab(CBCGPDockingControlBar* pTab)
{
    const auto& members = m_group->members;
    if (std::find(members.begin(), members.end(), pTab) == members.end())
        return;
    m_group->active = pTab;
    UpdateGroupWindows();
}

BOOL CBCGPDockingControlBar::IsGroupVisible() const
{
    return !ShownMembers().empty();
}

bool CBCGPDockingControlBar::PlaceTabGroup(const RECT& rect)
{
    bool changed = false;
    for (CBCGPDockingControlBar* member : m_group->members)
        if (member->GetSafeHwnd() != nullptr)
            changed = PlaceChildWindow(member->m_hWnd, rect) || changed;
    CBCGPDockingControlBar* active = GetActiveTab();
    if (active != nullptr && active->GetSafeHwnd() != nullptr &&
        (::GetWindowLongA(active->m_hWnd, GWL_STYLE) & WS_VISIBLE) == 0)
        changed = true;
    if (changed)
        UpdateGroupWindows();
    return changed;
}

std::vector<CBCGPDockingControlBar*> CBCGPDockingControlBar::ShownMembers() const
{
    std::vector<CBCGPDockingControlBar*> shown;
    for (CBCGPDockingControlBar* member : m_group->members)
        if (member->IsVisible())
            shown.push_back(member);
    return shown;
}

void CBCGPDockingControlBar::UpdateGroupWindows()
{
    CBCGPDockingControlBar* active = GetActiveTab();
    for (CBCGPDockingControlBar* member : m_group->members)
    {
        if (member->GetSafeHwnd() == nullptr)
            continue;
        ::ShowWindow(member->m_hWnd, member == active ? SW_SHOWNA : SW_HIDE);
        if (member == active)
            ::RedrawWindow(member->m_hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    }
}

void CBCGPDockingControlBar::RecalcGroupFrames()
{
    for (CBCGPDockingControlBar* member : m_group->members)
        if (member->GetSafeHwnd() != nullptr)
            ::SetWindowPos(member->m_hWnd, nullptr, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    UpdateGroupWindows();
}

void CBCGPDockingControlBar::RequestLayout(BOOL bDelay)
{
    if (GetSafeHwnd() == nullptr)
        return;
    if (bDelay)
    {
        PostMessage(kDelayedLayoutMessage);
        return;
    }
    CWnd* parent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
    if (parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        static_cast<CFrameWnd*>(parent)->RecalcLayout();
}

LRESULT CBCGPDockingControlBar::OnDelayedLayout(WPARAM, LPARAM)
{
    RequestLayout(FALSE);
    return 0;
}

CRect CBCGPDockingControlBar::GetCloseButtonRect() const
{
    CRect window;
    GetWindowRect(&window);
    int top = (kCaptionHeight - kButtonSize) / 2;
    int right = window.Width() - 3;
    return CRect(right - kButtonSize, top, right, top + kButtonSize);
}

CRect CBCGPDockingControlBar::GetPinButtonRect() const
{
    CRect close = GetCloseButtonRect();
    return CRect(close.left - kButtonSize - 2, close.top, close.left - 2, close.bottom);
}

// Each tab is as wide as its title; when the strip is too narrow for them all, the active tab keeps
// its width where it can and the others share what is left, so the shown pane is always named whole.
CRect CBCGPDockingControlBar::GetTabRect(int nIndex) const
{
    std::vector<CBCGPDockingControlBar*> shown = ShownMembers();
    if (!IsTabbed() || nIndex < 0 || nIndex >= static_cast<int>(m_group->members.size()))
        return CRect();
    auto place = std::find(shown.begin(), shown.end(), m_group->members[nIndex]);
    if (place == shown.end())
        return CRect();
    CRect window;
    GetWindowRect(&window);
    std::vector<int> widths = TabWidths(shown, window.Width());
    const int position = static_cast<int>(place - shown.begin());
    int left = 0;
    for (int index = 0; index < position; ++index)
        left += widths[index];
    const int top = window.Height() - kTabStripHeight;
    return CRect(left, top, left + widths[position], window.Height());
}

std::vector<int> CBCGPDockingControlBar::TabWidths(const std::vector<CBCGPDockingControlBar*>& shown,
                                                   int stripWidth) const
{
    std::vector<int> widths;
    HDC screen = ::GetDC(nullptr);
    HGDIOBJ oldFont = ::SelectObject(screen, ::GetStockObject(DEFAULT_GUI_FONT));
    int total = 0;
    for (CBCGPDockingControlBar* member : shown)
    {
        char text[256] = {};
        if (member->GetSafeHwnd() != nullptr)
            ::GetWindowTextA(member->m_hWnd, text, sizeof(text));
        SIZE extent = {0, 0};
        ::GetTextExtentPoint32A(screen, text, lstrlenA(text), &extent);
        widths.push_back(extent.cx + 2 * kTabTextMargin);
        total += widths.back();
    }
    ::SelectObject(screen, oldFont);
    ::ReleaseDC(nullptr, screen);
    if (total <= stripWidth || widths.empty())
        return widths;
    const auto active = std::find(shown.begin(), shown.end(), GetActiveTab());
    const int count = static_cast<int>(widths.size());
    const int activeIndex = active != shown.end() ? static_cast<int>(active - shown.begin()) : -1;
    const int others = activeIndex >= 0 ? count - 1 : count;
    int activeWidth = activeIndex >= 0 ? std::min(widths[activeIndex], stripWidth) : 0;
    if (others > 0 && activeWidth > stripWidth - others * kTabTextMargin)
        activeWidth = std::max(0, stripWidth - others * kTabTextMargin);
    const int share = others > 0 ? (stripWidth - activeWidth) / others : 0;
    for (int index = 0; index < count; ++index)
        widths[index] = index == activeIndex ? activeWidth : std::min(widths[index], share);
    return widths;
}

int CBCGPDockingControlBar::TabIndexAt(CPoint windowPoint) const
{
    for (int index = 0; index < static_cast<int>(m_group->members.size()); ++index)
        if (GetTabRect(index).PtInRect(windowPoint))
            return index;
    return -1;
}

LRESULT CBCGPDockingControlBar::OnNcCalcSize(WPARAM, LPARAM lParam)
{
    RECT* client = reinterpret_cast<RECT*>(lParam); // the first rectangle in both forms
    client->top = std::min<LONG>(client->top + kCaptionHeight, client->bottom);
    if (IsTabbed())
        client->bottom = std::max<LONG>(client->bottom - kTabStripHeight, client->top);
    return 0;
}

LRESULT CBCGPDockingControlBar::OnNcPaint(WPARAM, LPARAM)
{
    HDC hDC = ::GetWindowDC(m_hWnd);
    CRect window;
    GetWindowRect(&window);
    window.OffsetRect(-window.left, -window.top);
    DrawCaption(hDC, window);
    if (IsTabbed())
        DrawTabStrip(hDC, window);
    ::ReleaseDC(m_hWnd, hDC);
    return 0;
}

void CBCGPDockingControlBar::DrawCaption(HDC hDC, const CRect& windowRect) const
{
    CRect caption(0, 0, windowRect.Width(), std::min<int>(kCaptionHeight, windowRect.Height()));
    FillSolid(hDC, caption, kCaptionColour);
    char text[256] = {};
    ::GetWindowTextA(m_hWnd, text, sizeof(text));
    HGDIOBJ oldFont = ::SelectObject(hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(hDC, TRANSPARENT);
    ::SetTextColor(hDC, kCaptionTextColour);
    CRect textRect(caption.left + 4, caption.top, GetPinButtonRect().left - 2, caption.bottom);
    ::DrawTextA(hDC, text, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    ::SelectObject(hDC, oldFont);

    HPEN pen = ::CreatePen(PS_SOLID, 1, kCaptionTextColour);
    HGDIOBJ oldPen = ::SelectObject(hDC, pen);
    CRect close = GetCloseButtonRect();
    close.InflateRect(-3, -3);
    DrawLine(hDC, close.left, close.top, close.right, close.bottom);
    DrawLine(hDC, close.right - 1, close.top, close.left - 1, close.bottom);
    CRect pin = GetPinButtonRect();
    pin.InflateRect(-4, -3);
    ::Rectangle(hDC, pin.left, pin.top, pin.right, pin.bottom - 3);
    DrawLine(hDC, pin.left + pin.Width() / 2, pin.bottom - 3, pin.left + pin.Width() / 2, pin.bottom);
    ::SelectObject(hDC, oldPen);
    ::DeleteObject(pen);
}

void CBCGPDockingControlBar::DrawTabStrip(HDC hDC, const CRect& windowRect) const
{
    CRect strip(0, windowRect.Height() - kTabStripHeight, windowRect.Width(), windowRect.Height());
    FillSolid(hDC, strip, kTabStripColour);
    HGDIOBJ oldFont = ::SelectObject(hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(hDC, TRANSPARENT);
    ::SetTextColor(hDC, kCaptionTextColour);
    for (int index = 0; index < static_cast<int>(m_group->members.size()); ++index)
    {
        CRect tab = GetTabRect(index);
        if (tab.IsRectEmpty())
            continue;
        CBCGPDockingControlBar* member = m_group->members[index];
        if (member == this)
            FillSolid(hDC, CRect(tab.left + 1, tab.top, tab.right - 1, tab.bottom - 2), kActiveTabColour);
        char text[256] = {};
        if (member->GetSafeHwnd() != nullptr)
            ::GetWindowTextA(member->m_hWnd, text, sizeof(text));
        tab.InflateRect(-kTabTextMargin, 0);
        ::DrawTextA(hDC, text, -1, &tab, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    ::SelectObject(hDC, oldFont);
}

LRESULT CBCGPDockingControlBar::OnNcHitTest(WPARAM, LPARAM lParam)
{
    CRect client;
    GetClientRect(&client);
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    CRect window;
    GetWindowRect(&window);
    if (!window.PtInRect(point))
        return HTNOWHERE;
    // The caption and the tab strip take no default action: their clicks are the pane's own.
    return client.PtInRect(point) ? HTCLIENT : HTBORDER;
}

LRESULT CBCGPDockingControlBar::OnNcLButtonDown(WPARAM, LPARAM lParam)
{
    CRect window;
    GetWindowRect(&window);
    CPoint point(static_cast<short>(LOWORD(lParam)) - window.left, static_cast<short>(HIWORD(lParam)) - window.top);
    if (GetCloseButtonRect().PtInRect(point))
    {
        if (CanBeClosed())
            ShowControlBar(FALSE, FALSE, FALSE);
        return 0;
    }
    if (GetPinButtonRect().PtInRect(point))
    {
        SetAutoHideMode(!m_bAutoHide, m_dwCurrentAlignment);
        return 0;
    }
    int tab = TabIndexAt(point);
    if (tab >= 0)
        SetActiveTab(m_group->members[tab]);
    return 0;
}

LRESULT CBCGPDockingControlBar::OnSetText(WPARAM, LPARAM)
{
    LRESULT result = Default();
    for (CBCGPDockingControlBar* member : m_group->members)
        if (member->GetSafeHwnd() != nullptr && member->IsWindowVisible())
            ::RedrawWindow(member->m_hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    return result;
}
