#include "CDockBar.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

CDockBar::CDockBar(BOOL floating) : m_bFloating(floating) {}

CDockBar::~CDockBar()
{
    for (CControlBar* bar : m_arrBars)
        if (bar != nullptr && bar->GetDockBar() == this)
            bar->SetDockBar(nullptr);
}

BOOL CDockBar::Create(CWnd* parent, DWORD style, UINT id)
{
    m_dwStyle = style & (CBRS_ALIGN_ANY | 0x0F00);
    CRect empty;
    return CWnd::Create(nullptr, nullptr, (style & ~0xFFFFu) | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                        empty, parent, id);
}

void CDockBar::DockControlBar(CControlBar* bar, LPCRECT rect)
{
    if (bar == nullptr)
        return;
    if (bar->GetDockBar() != nullptr && bar->GetDockBar() != this)
        bar->GetDockBar()->RemoveControlBar(bar);
    RemoveControlBar(bar);
    size_t position = m_arrBars.size();
    if (rect != nullptr)
    {
        CRect wanted(*rect);
        for (size_t index = 0; index < m_arrBars.size(); ++index)
        {
            CControlBar* other = m_arrBars[index];
            if (other == nullptr || other->GetSafeHwnd() == nullptr)
                continue;
            CRect place;
            other->GetWindowRect(&place);
            if (IsHorizontal() ? place.left >= wanted.left : place.top >= wanted.top)
            {
                position = index;
                break;
            }
        }
    }
    m_arrBars.insert(m_arrBars.begin() + static_cast<std::ptrdiff_t>(position), bar);
    bar->SetDockBar(this);
    bar->SetDockingFrame(m_pDockSite);
    if (bar->GetSafeHwnd() != nullptr && m_hWnd != nullptr)
        ::SetParent(bar->GetSafeHwnd(), m_hWnd);
}

BOOL CDockBar::RemoveControlBar(CControlBar* bar)
{
    auto found = std::find(m_arrBars.begin(), m_arrBars.end(), bar);
    if (found == m_arrBars.end())
        return FALSE;
    m_arrBars.erase(found);
    if (bar->GetDockBar() == this)
        bar->SetDockBar(nullptr);
    return TRUE;
}

int CDockBar::GetDockedCount() const
{
    return static_cast<int>(
        std::count_if(m_arrBars.begin(), m_arrBars.end(), [](CControlBar* bar) { return bar != nullptr; }));
}

int CDockBar::GetDockedVisibleCount() const
{
    return static_cast<int>(std::count_if(m_arrBars.begin(), m_arrBars.end(),
                                          [](CControlBar* bar)
                                          { return bar != nullptr && bar->IsVisible(); }));
}

CControlBar* CDockBar::GetDockedControlBar(int index) const
{
    int seen = 0;
    for (CControlBar* bar : m_arrBars)
        if (bar != nullptr && seen++ == index)
            return bar;
    return nullptr;
}
