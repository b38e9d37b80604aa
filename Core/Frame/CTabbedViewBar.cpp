/*
 * Hosts several child views in one docking bar and shows one at a time. AddView makes a view from
 * its runtime class and adds an entry to m_tabs and a tab to the strip, so a list position and a
 * strip index mean the same tab. A choice in the strip comes back through OnNotify to
 * SetActiveView, which hides the old view and shows the new one. PlaceViews lays out the views
 * after a size or frame change, and PreTranslateMessage hands chosen keys straight to the active
 * view.
 */
#include "Frame/CTabbedViewBar.h"

#include <commctrl.h>

#include "CCreateContext.h"
#include "CFrameWnd.h"
#include "Frame/CTreeViewEx.h"
#include "Panes/CWindowTabCtrl.h"

// clang-format off
BEGIN_MESSAGE_MAP(CTabbedViewBar, CControlBarEx)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_MESSAGE(WM_WINDOWPOSCHANGED, OnWindowPosChanged)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr DWORD kViewStyle = 0x50800000; // child, visible, border
constexpr int kViewInset = 3;
// Height left free under the views for the strip: AddView lays out with 24, and the later size and
// position changes use 22, so a view gains two pixels at the first of those.
constexpr int kTabRowAllowance = 24;
constexpr int kSizedTabRowAllowance = 22;
} // namespace

// The 10 is the list's allocation block, not a limit on the number of tabs.
CTabbedViewBar::CTabbedViewBar() : m_tabs(10) {}

CTabbedViewBar::~CTabbedViewBar()
{
    while (!m_tabs.IsEmpty())
    {
        ViewTab* tab = m_tabs.RemoveHead();
        // The view windows may already be gone with the bar's own window, so each handle is
        // tested. Only the ViewTab is deleted here, because a view deletes itself when its window
        // is destroyed.
        if (::IsWindow(tab->m_hView))
            ::DestroyWindow(tab->m_hView);
        delete tab;
    }
    delete m_pTabCtrl;
}

int CTabbedViewBar::OnCreate(LPCREATESTRUCTA createStruct)
{
    if (CControlBarEx::OnCreate(createStruct) == -1)
        return -1;
    m_pTabCtrl = new CWindowTabCtrl;
    CRect empty;
    if (!m_pTabCtrl->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | TCS_TOOLTIPS | TCS_BOTTOM, empty, this,
                            kTabCtrlId))
        return -1;
    m_hTabToolTip = reinterpret_cast<HWND>(m_pTabCtrl->SendMessage(TCM_GETTOOLTIPS, 0, 0));
    if (m_hTabToolTip != nullptr)
        m_pTabCtrl->SendMessage(TCM_SETTOOLTIPS, reinterpret_cast<WPARAM>(m_hTabToolTip), 0);
    SetContentWindow(m_pTabCtrl);
    return 0;
}

void CTabbedViewBar::AddToolTipTool(int id, const CString& text)
{
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.hwnd = m_pTabCtrl->GetSafeHwnd();
    tool.uId = static_cast<UINT_PTR>(id);
    // The pointer into the string need only last for the send, as the tool-tip control copies the
    // text.
    tool.lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(text));
    ::SendMessageA(m_hTabToolTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void CTabbedViewBar::SetToolTipToolText(int id, const CString& text)
{
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.hwnd = m_pTabCtrl->GetSafeHwnd();
    tool.uId = static_cast<UINT_PTR>(id);
    tool.lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(text));
    ::SendMessageA(m_hTabToolTip, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
}

// Makes each id equal to the tab's position again and rewrites the texts to match. When the middle
// one of three tabs goes, the former tab 2 takes id 1, and tool 1 gets its text.
void CTabbedViewBar::RenumberToolTipTools()
{
    int id = 0;
    for (POSITION position = m_tabs.GetHeadPosition(); position != nullptr; ++id)
    {
        ViewTab* tab = m_tabs.GetNext(position);
        tab->m_toolTipId = id;
        if (m_hTabToolTip != nullptr)
            SetToolTipToolText(id, tab->m_toolTipText);
    }
}

// Gives null for an index outside 0 to count - 1. The lookups by class rely on this: IndexOfClass
// answers -1 for a class without a view, and the call made with it then finds nothing.
ViewTab* CTabbedViewBar::TabAt(int index) const
{
    if (index < 0 || index >= GetTabCount())
        return nullptr;
    POSITION position = m_tabs.FindIndex(index);
    return position != nullptr ? m_tabs.GetAt(position) : nullptr;
}

CWnd* CTabbedViewBar::GetView(int index) const
{
    ViewTab* tab = TabAt(index);
    return tab != nullptr ? tab->m_pView : nullptr;
}

int CTabbedViewBar::IndexOfClass(CRuntimeClass* viewClass) const
{
    for (int index = 0; index < GetTabCount(); ++index)
        if (CWnd* view = GetView(index))
            if (view->IsKindOf(viewClass))
                return index;
    return -1;
}

CWnd* CTabbedViewBar::GetViewByClass(CRuntimeClass* viewClass) const
{
    return GetView(IndexOfClass(viewClass));
}

CString CTabbedViewBar::GetLabel(int index) const
{
    ViewTab* tab = TabAt(index);
    return tab != nullptr ? tab->m_label : CString();
}

CString CTabbedViewBar::GetLabelByClass(CRuntimeClass* viewClass) const
{
    return GetLabel(IndexOfClass(viewClass));
}

BOOL CTabbedViewBar::RemoveViewByClass(CRuntimeClass* viewClass)
{
    return RemoveView(IndexOfClass(viewClass));
}

BOOL CTabbedViewBar::RemoveTabEntry(int index)
{
    ViewTab* tab = TabAt(index);
    if (tab == nullptr)
        return FALSE;
    m_tabs.RemoveAt(m_tabs.FindIndex(index));
    delete tab;
    return TRUE;
}

void CTabbedViewBar::SetToolTipTextByClass(CRuntimeClass* viewClass, LPCSTR text)
{
    SetToolTipText(IndexOfClass(viewClass), text);
}

HIMAGELIST CTabbedViewBar::SetImageList(HIMAGELIST images)
{
    if (m_pTabCtrl == nullptr || m_pTabCtrl->GetSafeHwnd() == nullptr)
        return nullptr;
    return reinterpret_cast<HIMAGELIST>(
        m_pTabCtrl->SendMessage(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images)));
}

// FALSE also when the strip does not exist yet or the style bits already were as asked.
BOOL CTabbedViewBar::ModifyTabStyle(DWORD remove, DWORD add, UINT flags)
{
    return m_pTabCtrl != nullptr && m_pTabCtrl->GetSafeHwnd() != nullptr && m_pTabCtrl->ModifyStyle(remove, add, flags);
}

BOOL CTabbedViewBar::AddView(LPCSTR label, CRuntimeClass* viewClass, int image, CCreateContext* context)
{
    if (viewClass == nullptr || m_pTabCtrl == nullptr)
        return FALSE;
    CCreateContext own;
    if (context == nullptr)
    {
        // Without a caller's context the view gets one naming its class and the frame around the
        // bar; the frame is null when the bar's parent is not a CFrameWnd.
        own.m_pNewViewClass = viewClass;
        own.m_pCurrentFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
        context = &own;
    }
    auto* view = dynamic_cast<CWnd*>(viewClass->CreateObject());
    if (view == nullptr)
        return FALSE;
    CRect empty;
    if (!view->Create(nullptr, nullptr, kViewStyle, empty, this,
                      static_cast<UINT>(AFX_IDW_DOCKBAR_FLOAT + 1 + GetTabCount()), context))
    {
        delete view;
        return FALSE;
    }
    m_pActiveView = view;
    auto* tab = new ViewTab;
    tab->m_pView = view;
    tab->m_hView = view->GetSafeHwnd();
    tab->m_label = label;
    tab->m_toolTipText = label;
    tab->m_toolTipId = m_toolTipCount++;
    m_tabs.AddTail(tab);
    if (m_hTabToolTip != nullptr)
    {
        AddToolTipTool(tab->m_toolTipId, label);
        RenumberToolTipTools();
        m_toolTipCount = GetTabCount();
    }
    // A further view stays hidden and disabled until SetActiveView below switches to it. The first
    // one is left visible: m_currentIndex starts at 0, so SetActiveView(0) returns at once for it.
    if (GetTabCount() > 1)
    {
        view->EnableWindow(FALSE);
        view->ShowWindow(SW_HIDE);
    }
    m_pTabCtrl->AddTab(view, label, nullptr, static_cast<uint32_t>(image));
    PlaceViews(kTabRowAllowance);
    SetActiveView(GetTabCount() - 1);
    return TRUE;
}

// Gives every view, hidden ones too, the same rectangle, so switching tabs needs no layout. An
// inside area of 200 by 150 at the origin becomes 3,3 to 197,147, and an allowance of 24 then
// moves the bottom up to 123.
void CTabbedViewBar::PlaceViews(int bottomAllowance)
{
    CRect inside;
    GetInsideRect(inside);
    inside.InflateRect(-kViewInset, -kViewInset);
    inside.bottom -= bottomAllowance;
    for (int index = 0; index < GetTabCount(); ++index)
        if (CWnd* view = GetView(index))
            view->MoveWindow(inside);
}

void CTabbedViewBar::SetActiveView(int index)
{
    if (index == -1 || index == m_currentIndex || TabAt(index) == nullptr)
        return;
    if (m_currentIndex != -1)
        if (CWnd* current = GetView(m_currentIndex))
        {
            current->EnableWindow(FALSE);
            current->ShowWindow(SW_HIDE);
        }
    CWnd* view = GetView(index);
    view->EnableWindow(TRUE);
    view->ShowWindow(SW_SHOW);
    view->SetFocus();
    m_pActiveView = view;
    // Set before the strip is told, so a call that comes back with the same index returns at the
    // top.
    m_currentIndex = index;
    m_pTabCtrl->SelectTab(index);
}

void CTabbedViewBar::SetActiveViewByClass(CRuntimeClass* viewClass)
{
    const int index = IndexOfClass(viewClass);
    if (index < 0)
        return;
    m_currentIndex = -1;
    SetActiveView(index);
}

BOOL CTabbedViewBar::RemoveView(int index)
{
    ViewTab* tab = TabAt(index);
    if (tab == nullptr)
        return FALSE;
    m_tabs.RemoveAt(m_tabs.FindIndex(index));
    // Cleared before the window goes, because the view object dies with it and PreTranslateMessage
    // reads this pointer for each message.
    if (tab->m_pView == m_pActiveView)
        m_pActiveView = nullptr;
    if (::IsWindow(tab->m_hView))
        ::DestroyWindow(tab->m_hView);
    delete tab;
    // The strip drops its tab before a new one is selected, so that index 0 means the same tab in
    // the list and in the strip.
    m_pTabCtrl->RemoveTab(index);
    if (index == m_currentIndex || m_pActiveView == nullptr)
    {
        // With -1 here SetActiveView(0) does not take tab 0 for the one already shown. When no tab
        // is left the call does nothing and the index stays -1.
        m_currentIndex = -1;
        SetActiveView(0);
    }
    else if (index < m_currentIndex)
        --m_currentIndex; // the shown view keeps its tab, one place further up
    RenumberToolTipTools();
    m_toolTipCount = GetTabCount() > 0 ? GetTabCount() : 1;
    return TRUE;
}

void CTabbedViewBar::SetToolTipText(int index, LPCSTR text)
{
    ViewTab* tab = TabAt(index);
    if (tab == nullptr)
        return;
    // Kept in the entry even without a tool-tip control, since RenumberToolTipTools sends the
    // stored text again.
    tab->m_toolTipText = text;
    if (m_hTabToolTip != nullptr)
        SetToolTipToolText(tab->m_toolTipId, tab->m_toolTipText);
}

void CTabbedViewBar::SetSettingsText(LPCSTR text)
{
    if (m_pTabCtrl != nullptr)
        m_pTabCtrl->SetSettingsText(text);
}

void CTabbedViewBar::GetInsideRect(CRect& rect)
{
    CControlBarEx::GetInsideRect(rect);
    if (IsFloating())
        rect.InflateRect(-2, -2);
}

void CTabbedViewBar::OnSize(UINT type, int cx, int cy)
{
    CControlBarEx::OnSize(type, cx, cy);
    m_clientSize = CSize(cx, cy);
    PlaceViews(kSizedTabRowAllowance);
}

// A move that changes the frame but not the size (docked to floating) changes the inside rectangle.
LRESULT CTabbedViewBar::OnWindowPosChanged(WPARAM, LPARAM)
{
    // The default handling comes first: it is what sends WM_SIZE for a changed size, and the
    // layout must use the bar's final rectangle.
    const LRESULT result = Default();
    PlaceViews(kSizedTabRowAllowance);
    return result;
}

// Shifts the point by the docking side before passing it on: with a tab height of 20, a click at y
// 300 in a vertically docked bar arrives as 280. A floating bar passes the point unchanged.
void CTabbedViewBar::PassToTabCtrl(UINT message, UINT flags, CPoint point)
{
    if (m_pTabCtrl == nullptr || m_pTabCtrl->GetSafeHwnd() == nullptr)
        return;
    if (IsVertDocked())
        point.y -= m_pTabCtrl->GetTabHeight();
    else if (IsHorzDocked())
        point.x -= m_pTabCtrl->GetSettingsItem().m_nWidth / 2;
    m_pTabCtrl->SendMessage(message, flags, MAKELPARAM(point.x, point.y));
}

void CTabbedViewBar::OnLButtonDown(UINT flags, CPoint point)
{
    CControlBarEx::OnLButtonDown(flags, point);
    // Tested after the base class has seen the press, so a press that starts a resize drag is not
    // also a click on a tab.
    if (!m_bTracking)
        PassToTabCtrl(WM_LBUTTONDOWN, flags, point);
}

// The end of a resize drag stays the bar's own.
void CTabbedViewBar::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_bTracking)
        CControlBarEx::OnLButtonUp(flags, point);
    else
        PassToTabCtrl(WM_LBUTTONUP, flags, point);
}

BOOL CTabbedViewBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == kTabCtrlId && header->code == TCN_SELCHANGE &&
        m_pTabCtrl != nullptr)
    {
        // GetCurSel may give -1 when nothing is selected; SetActiveView ignores that.
        SetActiveView(m_pTabCtrl->GetCurSel());
        return TRUE;
    }
    return CControlBarEx::OnNotify(wParam, lParam, result);
}

BOOL CTabbedViewBar::TakesEveryKey(CWnd* view) const
{
    if (view == nullptr)
        return FALSE;
    if (dynamic_cast<CTreeViewEx*>(view) != nullptr)
        return TRUE;
    CRuntimeClass* viewClass = view->GetRuntimeClass();
    // Compared by the exact class name, so a class derived from it does not match, whereas the
    // cast above accepts classes derived from CTreeViewEx.
    return viewClass != nullptr && lstrcmpA(viewClass->m_lpszClassName, "CScreenEntitiesTextView") == 0;
}

// Only key messages go to the view: another message whose wParam happens to be 13 is no Enter.
BOOL CTabbedViewBar::PreTranslateMessage(MSG* msg)
{
    if (m_pActiveView == nullptr || m_pActiveView->GetSafeHwnd() == nullptr)
        return CControlBarEx::PreTranslateMessage(msg);
    const BOOL keyMessage = msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST;
    BOOL straight = FALSE;
    // Such a view gets each WM_KEYDOWN and also the other key messages that carry Enter's code,
    // such as its WM_CHAR. For other views only the press of Enter goes straight.
    if (keyMessage && TakesEveryKey(m_pActiveView))
        straight = msg->message == WM_KEYDOWN || msg->wParam == VK_RETURN;
    else if (keyMessage)
        straight = msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN;
    if (!straight)
        return CControlBarEx::PreTranslateMessage(msg);
    ::SendMessageA(m_pActiveView->GetSafeHwnd(), msg->message, msg->wParam, msg->lParam);
    // TRUE ends the handling of the message: it is neither translated nor dispatched again, so no
    // WM_CHAR follows from a key press passed on here.
    return TRUE;
}
