#include "CBCGPTasksPane.h"

#include <algorithm>

namespace
{
constexpr COLORREF kTitleColour = RGB(191, 208, 230);
constexpr COLORREF kActiveTitleColour = RGB(255, 213, 140);
constexpr COLORREF kTitleTextColour = RGB(21, 66, 139);
} // namespace

IMPLEMENT_DYNAMIC(CBCGPTasksPane, CBCGPDockingControlBar)

BEGIN_MESSAGE_MAP(CBCGPTasksPane, CBCGPDockingControlBar)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CWnd* CBCGPTasksPane::GetPageWindow(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[nPage].window : nullptr;
}

CString CBCGPTasksPane::GetPageTitle(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[nPage].title : CString();
}

int CBCGPTasksPane::AddPageWindow(CWnd* pPage, LPCSTR lpszTitle)
{
    m_pages.push_back({pPage, lpszTitle});
    if (m_nActivePage < 0)
        m_nActivePage = 0;
    LayoutPages();
    return GetPageCount() - 1;
}

void CBCGPTasksPane::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount() || nPage == m_nActivePage)
        return;
    m_nActivePage = nPage;
    LayoutPages();
}

CRect CBCGPTasksPane::GetPageTitleRect(int nPage) const
{
    if (nPage < 0 || nPage >= GetPageCount() || GetSafeHwnd() == nullptr)
        return CRect();
    CRect client;
    GetClientRect(&client);
    if (nPage <= m_nActivePage)
        return CRect(0, nPage * kTitleHeight, client.right, (nPage + 1) * kTitleHeight);
    int fromBottom = GetPageCount() - nPage;
    return CRect(0, client.bottom - fromBottom * kTitleHeight, client.right,
                 client.bottom - (fromBottom - 1) * kTitleHeight);
}

void CBCGPTasksPane::LayoutPages()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    int top = (m_nActivePage + 1) * kTitleHeight;
    int bottom = std::max(top, static_cast<int>(client.bottom) - (GetPageCount() - 1 - m_nActivePage) * kTitleHeight);
    for (int page = 0; page < GetPageCount(); ++page)
    {
        CWnd* window = m_pages[page].window;
        if (window->GetSafeHwnd() == nullptr)
            continue;
        if (page == m_nActivePage)
            window->SetWindowPos(nullptr, 0, top, client.right, bottom - top,
                                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        else
            window->ShowWindow(SW_HIDE);
    }
    Invalidate();
}

void CBCGPTasksPane::OnSize(UINT nType, int cx, int cy)
{
    CBCGPDockingControlBar::OnSize(nType, cx, cy);
    LayoutPages();
}

void CBCGPTasksPane::OnPaint()
{
    PAINTSTRUCT paint;
    HDC hDC = ::BeginPaint(m_hWnd, &paint);
    HGDIOBJ oldFont = ::SelectObject(hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(hDC, TRANSPARENT);
    ::SetTextColor(hDC, kTitleTextColour);
    for (int page = 0; page < GetPageCount(); ++page)
    {
        CRect title = GetPageTitleRect(page);
        HBRUSH fill = ::CreateSolidBrush(page == m_nActivePage ? kActiveTitleColour : kTitleColour);
        ::FillRect(hDC, &title, fill);
        ::DeleteObject(fill);
        title.InflateRect(-6, 0);
        ::DrawTextA(hDC, m_pages[page].title, -1, &title, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    ::SelectObject(hDC, oldFont);
    ::EndPaint(m_hWnd, &paint);
}

void CBCGPTasksPane::OnLButtonDown(UINT, CPoint point)
{
    for (int page = 0; page < GetPageCount(); ++page)
        if (GetPageTitleRect(page).PtInRect(point))
        {
            SetActivePage(page);
            return;
        }
}

BOOL CBCGPTasksPane::PreTranslateMessage(MSG* pMsg)
{
    return CBCGPDockingControlBar::PreTranslateMessage(pMsg);
}
