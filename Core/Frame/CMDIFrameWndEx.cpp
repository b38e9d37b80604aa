#include "Frame/CMDIFrameWndEx.h"

#include <algorithm>

#include "CControlBar.h"
#include "CDockContext.h"
#include "CDockState.h"
#include "CMiniDockFrameWnd.h"
#include "Frame/CControlBarEx.h"
#include "Frame/CDockBarEx.h"
#include "Frame/CMiniDockFrameWndEx.h"
#include "Frame/CSizeDockBarEx.h"

IMPLEMENT_DYNCREATE(CMDIFrameWndEx, CMDIFrameWnd)

// clang-format off
BEGIN_MESSAGE_MAP(CMDIFrameWndEx, CMDIFrameWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()
// clang-format on

const CMDIFrameWndEx::SideRow CMDIFrameWndEx::kSides[4] = {
    {AFX_IDW_DOCKBAR_TOP, CSizeDockBarEx::kTopId, CBRS_TOP},
    {AFX_IDW_DOCKBAR_BOTTOM, CSizeDockBarEx::kBottomId, CBRS_BOTTOM},
    {AFX_IDW_DOCKBAR_LEFT, CSizeDockBarEx::kLeftId, CBRS_LEFT},
    {AFX_IDW_DOCKBAR_RIGHT, CSizeDockBarEx::kRightId, CBRS_RIGHT},
};

namespace
{
constexpr DWORD kDockBarWindowStyle = 0x56000000; // child, visible, clip siblings, clip children
constexpr int kAfxPaneFirst = 0xE900;
} // namespace

CMDIFrameWndEx::CMDIFrameWndEx() : m_pFloatingFrameClass(RUNTIME_CLASS(CMiniDockFrameWnd)) {}

CMDIFrameWndEx::~CMDIFrameWndEx() = default;

BOOL CMDIFrameWndEx::EnableDockingEx(DWORD dockStyle)
{
    EnableDocking(dockStyle);
    for (const SideRow& row : kSides)
    {
        if ((row.barStyle & dockStyle & CBRS_ALIGN_ANY) == 0)
            continue;
        CControlBar* existing = GetControlBar(row.dockBarId);
        if (dynamic_cast<CDockBarEx*>(existing) != nullptr)
            continue;
        if (existing != nullptr)
        {
            existing->DestroyWindow();
            if (!existing->m_bAutoDelete)
                delete existing;
        }
        auto* dockBar = new CDockBarEx;
        dockBar->m_bAutoDelete = TRUE;
        dockBar->SetDockingFrame(this);
        if (!dockBar->Create(this, row.barStyle | kDockBarWindowStyle, row.dockBarId))
        {
            delete dockBar;
            return FALSE;
        }
    }
    return TRUE;
}

void CMDIFrameWndEx::DockControlBarLeftOf(CControlBar* bar, CControlBar* leftOf)
{
    if (bar == nullptr || leftOf == nullptr || leftOf->GetSafeHwnd() == nullptr)
        return;
    RecalcLayout(TRUE);
    CRect place;
    leftOf->GetWindowRect(&place);
    place.OffsetRect(1, 0);
    const DWORD style = leftOf->GetBarStyle();
    UINT id = 0;
    if (style & CBRS_ALIGN_TOP)
        id = AFX_IDW_DOCKBAR_TOP;
    else if (style & CBRS_ALIGN_BOTTOM)
        id = AFX_IDW_DOCKBAR_BOTTOM;
    else if (style & CBRS_ALIGN_LEFT)
        id = AFX_IDW_DOCKBAR_LEFT;
    else if (style & CBRS_ALIGN_RIGHT)
        id = AFX_IDW_DOCKBAR_RIGHT;
    auto* dockBar = dynamic_cast<CDockBar*>(GetControlBar(id));
    if (dockBar == nullptr)
        return;
    bar->SetDockingFrame(this);
    dockBar->DockControlBar(bar, &place);
    bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) | (dockBar->GetBarStyle() & CBRS_ALIGN_ANY));
    RecalcLayout();
}

void CMDIFrameWndEx::PlaceDockBars(CRect& area)
{
    for (const SideRow& row : kSides)
    {
        auto* dockBar =
            m_hWnd != nullptr
                ? dynamic_cast<CDockBarEx*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, row.dockBarId)))
                : nullptr;
        if (dockBar == nullptr)
            continue;
        const BOOL horizontal = (row.barStyle & CBRS_ORIENT_HORZ) != 0;
        dockBar->SetLayoutRect(area);
        const CSize size = dockBar->CalcFixedLayout(TRUE, horizontal);
        CRect place = area;
        if (row.barStyle & CBRS_ALIGN_TOP)
            area.top = place.bottom = std::min(area.bottom, area.top + size.cy);
        else if (row.barStyle & CBRS_ALIGN_BOTTOM)
            area.bottom = place.top = std::max(area.top, area.bottom - size.cy);
        else if (row.barStyle & CBRS_ALIGN_LEFT)
            area.left = place.right = std::min(area.right, area.left + size.cx);
        else
            area.right = place.left = std::max(area.left, area.right - size.cx);
        dockBar->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                              SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

BOOL CMDIFrameWndEx::EnableSizingDocking(DWORD dockStyle)
{
    EnableDocking(dockStyle);
    m_pFloatingFrameClass = RUNTIME_CLASS(CMiniDockFrameWndEx);
    for (int side = 0; side < 4; ++side)
    {
        const SideRow& row = kSides[side];
        if ((row.barStyle & dockStyle & CBRS_ALIGN_ANY) == 0 || GetControlBar(row.sizingBarId) != nullptr)
            continue;
        auto* dockBar = new CSizeDockBarEx;
        if (m_sizingSideSize[side] != 0)
            dockBar->SetThickness(m_sizingSideSize[side]);
        dockBar->SetDockingFrame(this);
        if (!dockBar->Create(this, row.barStyle | kDockBarWindowStyle, row.sizingBarId))
        {
            delete dockBar;
            return FALSE;
        }
    }
    return TRUE;
}

void CMDIFrameWndEx::DockSizingBar(CControlBar* bar, CDockBar* dockBar, RECT* rect)
{
    if (bar == nullptr)
        return;
    if (dockBar == nullptr)
        for (const SideRow& row : kSides)
        {
            CSizeDockBarEx* sizing = GetSizingDockBar(row.sizingBarId);
            if (sizing != nullptr &&
                (sizing->GetBarStyle() & CBRS_ALIGN_ANY) == (bar->GetBarStyle() & CBRS_ALIGN_ANY))
            {
                dockBar = sizing;
                break;
            }
        }
    if (dockBar == nullptr)
        return;
    bar->SetDockingFrame(this);
    if (auto* sizingBar = dynamic_cast<CControlBarEx*>(bar))
        sizingBar->Restore();
    dockBar->DockControlBar(bar, rect);
    bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) | (dockBar->GetBarStyle() & CBRS_ALIGN_ANY));
    RecalcLayout();
    RememberDockPlace(bar);
}

// The bar's place in its dock bar, where docking it back after it floated puts it.
void CMDIFrameWndEx::RememberDockPlace(CControlBar* bar)
{
    CDockContext* context = bar->GetDockContext();
    CDockBar* dockBar = bar->GetDockBar();
    if (context == nullptr || dockBar == nullptr || dockBar->IsFloatingDockBar() ||
        bar->GetSafeHwnd() == nullptr)
        return;
    context->m_uMRUDockID = static_cast<UINT>(dockBar->GetDlgCtrlID()) & 0xFFFF;
    bar->GetWindowRect(&context->m_rectMRUDockPos);
    ::MapWindowPoints(nullptr, dockBar->GetSafeHwnd(), reinterpret_cast<POINT*>(&context->m_rectMRUDockPos),
                      2);
}

void CMDIFrameWndEx::SetSizingSideSizes(int top, int bottom, int left, int right)
{
    m_sizingSideSize[0] = top;
    m_sizingSideSize[1] = bottom;
    m_sizingSideSize[2] = left;
    m_sizingSideSize[3] = right;
}

void CMDIFrameWndEx::GetSizingSideSizes(int* top, int* bottom, int* left, int* right)
{
    for (int side = 0; side < 4; ++side)
        if (CSizeDockBarEx* dockBar = GetSizingDockBar(kSides[side].sizingBarId))
            m_sizingSideSize[side] = dockBar->GetThickness();
    int* out[4] = {top, bottom, left, right};
    for (int side = 0; side < 4; ++side)
        if (out[side] != nullptr)
            *out[side] = m_sizingSideSize[side];
}

CControlBar* CMDIFrameWndEx::GetControlBar(UINT id) const
{
    std::vector<CControlBar*> bars;
    CollectBars(bars);
    for (CControlBar* bar : bars)
        if (bar->GetSafeHwnd() != nullptr && static_cast<UINT>(::GetDlgCtrlID(bar->GetSafeHwnd())) == id)
            return bar;
    return nullptr;
}

CSizeDockBarEx* CMDIFrameWndEx::GetSizingDockBar(UINT id) const
{
    return m_hWnd != nullptr
               ? dynamic_cast<CSizeDockBarEx*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, id)))
               : nullptr;
}

// Every control bar that is the frame's child, the bars those dock bars hold, and the bars of the
// floating frames.
void CMDIFrameWndEx::CollectBars(std::vector<CControlBar*>& bars) const
{
    if (m_hWnd == nullptr)
        return;
    auto addDockBar = [&bars](CDockBar* dockBar)
    {
        for (int index = 0; index < dockBar->GetDockedCount(); ++index)
            bars.push_back(dockBar->GetDockedControlBar(index));
    };
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
        if (auto* bar = dynamic_cast<CControlBar*>(CWnd::FromHandlePermanent(child)))
        {
            bars.push_back(bar);
            if (auto* dockBar = dynamic_cast<CDockBar*>(bar))
                addDockBar(dockBar);
        }
    for (CMiniDockFrameWnd* frame : m_floatingFrames)
        addDockBar(&frame->GetDockBar());
}

void CMDIFrameWndEx::ShowControlBar(CControlBar* bar, BOOL show, BOOL)
{
    if (bar == nullptr || bar->GetSafeHwnd() == nullptr)
        return;
    bar->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    if (bar->IsFloating())
        if (HWND frame = ::GetParent(bar->GetDockBar()->GetSafeHwnd()))
            ::ShowWindow(frame, show ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

CMiniDockFrameWnd* CMDIFrameWndEx::NewFloatingFrame(DWORD style)
{
    auto* frame = static_cast<CMiniDockFrameWnd*>(m_pFloatingFrameClass->CreateObject());
    if (frame == nullptr)
        return nullptr;
    if (!frame->Create(this, style))
    {
        delete frame;
        return nullptr;
    }
    m_floatingFrames.push_back(frame);
    return frame;
}

void CMDIFrameWndEx::FloatControlBar(CControlBar* bar, CPoint point, DWORD style)
{
    if (bar == nullptr)
        return;
    CMiniDockFrameWnd* frame = nullptr;
    for (CMiniDockFrameWnd* existing : m_floatingFrames)
        if (existing->GetDockBar().GetDockedCount() == 0)
            frame = existing;
    if (frame == nullptr && (frame = NewFloatingFrame(style)) == nullptr)
        return;
    RememberDockPlace(bar);
    bar->SetDockingFrame(this);
    frame->GetDockBar().DockControlBar(bar, nullptr);
    bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) |
                     (style & CBRS_ALIGN_TOP ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT));
    frame->RecalcLayout();
    frame->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    frame->ShowWindow(bar->IsVisible() ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

void CMDIFrameWndEx::OnSize(UINT, int, int)
{
    RecalcLayout();
}

// The framework's layout puts the tool bars along the top and the MDI client below them; the
// sizing dock bars then take the top, bottom, left and right of what is left, and the client the rest.
void CMDIFrameWndEx::RecalcLayout(BOOL notify)
{
    CMDIFrameWnd::RecalcLayout(notify);
    if (m_hWnd == nullptr)
        return;
    CRect area;
    GetClientRect(&area);
    area.top += DockedBarsHeight();
    PlaceDockBars(area);
    for (const SideRow& row : kSides)
    {
        CSizeDockBarEx* dockBar = GetSizingDockBar(row.sizingBarId);
        if (dockBar == nullptr)
            continue;
        const BOOL horizontal = (row.barStyle & CBRS_ORIENT_HORZ) != 0;
        CSize size = dockBar->CalcDynamicLayout(-1, horizontal ? LM_HORZ | LM_HORZDOCK : LM_VERTDOCK);
        CRect place = area;
        if (row.barStyle & CBRS_ALIGN_TOP)
            area.top = place.bottom = std::min(area.bottom, area.top + size.cy);
        else if (row.barStyle & CBRS_ALIGN_BOTTOM)
            area.bottom = place.top = std::max(area.top, area.bottom - size.cy);
        else if (row.barStyle & CBRS_ALIGN_LEFT)
            area.left = place.right = std::min(area.right, area.left + size.cx);
        else
            area.right = place.left = std::max(area.left, area.right - size.cx);
        dockBar->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                              SWP_NOZORDER | SWP_NOACTIVATE);
        dockBar->LayoutBars();
    }
    if (HWND pane = ::GetDlgItem(m_hWnd, kAfxPaneFirst))
        ::MoveWindow(pane, area.left, area.top, area.Width(), area.Height(), TRUE);
    UpdateSizingDockBars(nullptr);
}

void CMDIFrameWndEx::UpdateSizingDockBars(CControlBar* except)
{
    for (const SideRow& row : kSides)
        if (CSizeDockBarEx* dockBar = GetSizingDockBar(row.sizingBarId))
            if (dockBar != except)
                dockBar->LayoutBars();
}

void CMDIFrameWndEx::GetDockState(CDockState& state) const
{
    state.Clear();
    auto describeDockBar = [&state](CDockBar* dockBar, UINT id, BOOL floating, CPoint position)
    {
        auto* info = new CControlBarInfo;
        info->m_nBarID = id;
        info->m_bDockBar = TRUE;
        info->m_bFloating = floating;
        info->m_bVisible =
            dockBar->GetSafeHwnd() != nullptr && ::IsWindowVisible(::GetParent(dockBar->GetSafeHwnd()));
        info->m_pointPos = position;
        for (int index = 0; index < dockBar->GetEntryCount(); ++index)
        {
            CControlBar* bar = dockBar->GetEntry(index);
            UINT barId =
                bar != nullptr && bar->GetSafeHwnd() != nullptr ? static_cast<UINT>(bar->GetDlgCtrlID()) : 0;
            if (bar != nullptr && !bar->IsVisible())
                barId |= CDockState::kHiddenBarFlag;
            info->m_arrBarID.push_back(barId);
        }
        state.Add(info);
    };
    std::vector<CControlBar*> bars;
    CollectBars(bars);
    for (CControlBar* bar : bars)
    {
        if (bar->IsDockBar() || dynamic_cast<CSizeDockBarEx*>(bar) != nullptr)
        {
            describeDockBar(static_cast<CDockBar*>(bar), static_cast<UINT>(bar->GetDlgCtrlID()), FALSE,
                            CPoint(0, 0));
            continue;
        }
        auto* info = new CControlBarInfo;
        info->m_nBarID = static_cast<UINT>(bar->GetDlgCtrlID());
        info->m_bVisible = bar->IsVisible();
        info->m_bFloating = bar->IsFloating();
        info->m_size = bar->GetPlacementSize();
        if (CDockContext* context = bar->GetDockContext())
        {
            info->m_uMRUDockID = context->m_uMRUDockID;
            info->m_rectMRUDockPos = context->m_rectMRUDockPos;
        }
        state.Add(info);
    }
    for (CMiniDockFrameWnd* frame : m_floatingFrames)
    {
        if (frame->GetDockBar().GetDockedCount() == 0)
            continue;
        CRect place;
        frame->GetWindowRect(&place);
        describeDockBar(&frame->GetDockBar(), AFX_IDW_DOCKBAR_FLOAT, TRUE, CPoint(place.left, place.top));
    }
}

void CMDIFrameWndEx::SetDockState(const CDockState& state)
{
    for (int index = 0; index < state.GetCount(); ++index)
    {
        const CControlBarInfo& info = *state.GetInfo(index);
        if (info.m_bDockBar)
            continue;
        CControlBar* bar = GetControlBar(info.m_nBarID);
        if (bar == nullptr)
            continue;
        if (info.m_size.cx > 0 && info.m_size.cy > 0)
            bar->SetPlacementSize(info.m_size);
        if (CDockContext* context = bar->GetDockContext())
        {
            context->m_uMRUDockID = info.m_uMRUDockID;
            context->m_rectMRUDockPos = info.m_rectMRUDockPos;
        }
    }
    for (int index = 0; index < state.GetCount(); ++index)
    {
        const CControlBarInfo& info = *state.GetInfo(index);
        if (!info.m_bDockBar)
            continue;
        CDockBar* dockBar =
            info.m_bFloating ? nullptr : dynamic_cast<CDockBar*>(GetControlBar(info.m_nBarID));
        for (UINT storedId : info.m_arrBarID)
        {
            CControlBar* bar = storedId != 0 ? GetControlBar(storedId & 0xFFFF) : nullptr;
            if (bar == nullptr)
                continue;
            bar->ShowWindow((storedId & CDockState::kHiddenBarFlag) != 0 ? SW_HIDE : SW_SHOWNA);
            if (info.m_bFloating)
                FloatControlBar(bar, info.m_pointPos, CBRS_ALIGN_TOP);
            else if (dockBar != nullptr)
            {
                dockBar->DockControlBar(bar, nullptr);
                bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) |
                                 (dockBar->GetBarStyle() & CBRS_ALIGN_ANY));
            }
        }
    }
    RecalcLayout();
}

void CMDIFrameWndEx::SaveBarState(LPCSTR name) const
{
    CDockState state;
    GetDockState(state);
    state.SaveState(name);
}

void CMDIFrameWndEx::LoadBarState(LPCSTR name)
{
    CDockState state;
    if (state.LoadState(name))
        SetDockState(state);
}
