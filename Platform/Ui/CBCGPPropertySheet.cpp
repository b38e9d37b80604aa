/*
 * Runs the modal sheet: DoModal refuses an empty one, and OnInitDialog then adds the tabs, creates
 * and measures the pages, and shows one. A page's position in m_pages is also its tab index, so
 * the two have to stay in step. A page whose window could not be created keeps its place, and
 * later loops pass over it by testing its handle.
 */
#include "CBCGPPropertySheet.h"

#include <commctrl.h>

#include <algorithm>

#include "CBCGPPropertyPage.h"
#include "UiResourceIds.h"
#include "UiResources.h"

IMPLEMENT_DYNAMIC(CBCGPPropertySheet, CDialog)

// clang-format off
BEGIN_MESSAGE_MAP(CBCGPPropertySheet, CDialog)
    ON_COMMAND(IDC_UI_SHEET_APPLY, OnApply)
END_MESSAGE_MAP()
// clang-format on

CBCGPPropertySheet::CBCGPPropertySheet(LPCSTR caption, CWnd* parent, UINT selectPage)
    : CDialog(IDD_UI_PROPERTY_SHEET, parent), m_caption(caption != nullptr ? caption : ""),
      m_active(static_cast<int>(selectPage))
{
    m_psh.dwSize = sizeof m_psh;
}

CBCGPPropertyPage* CBCGPPropertySheet::GetActivePage() const
{
    // The constructor's index is unchecked until OnInitDialog: page 5 of a three-page sheet gives
    // null here before the sheet opens.
    if (m_active < 0 || m_active >= GetPageCount())
        return nullptr;
    return m_pages[static_cast<size_t>(m_active)];
}

void CBCGPPropertySheet::SetLook(int look, int navigationWidth)
{
    m_look = look;
    m_navigationWidth = navigationWidth;
}

INT_PTR CBCGPPropertySheet::DoModal()
{
    if (m_pages.empty())
        return -1;
    SetTemplateInstance(UiGetResourceHandle());
    return CDialog::DoModal();
}

BOOL CBCGPPropertySheet::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_caption);
    if ((m_psh.dwFlags & PSH_NOAPPLYNOW) != 0)
        if (HWND apply = ::GetDlgItem(m_hWnd, IDC_UI_SHEET_APPLY))
            ::DestroyWindow(apply);
    // The tabs come first because PlacePages writes titles into existing items and measures the
    // area left beside the tab row.
    AddTabs();
    PlacePages();
    if (m_active < 0 || m_active >= GetPageCount())
        m_active = 0;
    ShowPage(m_active);
    return TRUE;
}

void CBCGPPropertySheet::AddTabs()
{
    HWND tabs = ::GetDlgItem(m_hWnd, IDC_UI_SHEET_TABS);
    for (size_t index = 0; index < m_pages.size(); ++index)
    {
        // The title stays blank for now: it is the caption of the page's window, which PlacePages
        // has yet to create.
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<LPSTR>("");
        ::SendMessageA(tabs, TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item));
    }
}

void CBCGPPropertySheet::PlacePages()
{
    HWND tabs = ::GetDlgItem(m_hWnd, IDC_UI_SHEET_TABS);
    CRect area;
    ::GetWindowRect(tabs, &area);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&area), 2);
    CRect display = area;
    ::SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    // The largest excess over the display area each way; starting at 0, the sheet can grow but not
    // shrink. With a 300 by 200 area, pages of 340 by 180 and 320 by 230 give 40 and 30.
    int wider = 0;
    int taller = 0;
    for (size_t index = 0; index < m_pages.size(); ++index)
    {
        CBCGPPropertyPage* page = m_pages[index];
        if (!page->CreatePage(this))
            continue;
        CRect size;
        page->GetWindowRect(&size);
        wider = std::max(wider, size.Width() - display.Width());
        taller = std::max(taller, size.Height() - display.Height());
        CString title;
        page->GetWindowText(title);
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(title));
        ::SendMessageA(tabs, TCM_SETITEMA, index, reinterpret_cast<LPARAM>(&item));
    }
    if (wider > 0 || taller > 0)
    {
        // The buttons below and right of the tab row move with the sheet's new edge.
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr;
             child = ::GetWindow(child, GW_HWNDNEXT))
        {
            // Page windows are children too, but have permanent CWnd objects; the last loop places
            // them, and the tab control is resized below.
            if (child == tabs || CWnd::FromHandlePermanent(child) != nullptr)
                continue;
            CRect rect;
            ::GetWindowRect(child, &rect);
            ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
            ::SetWindowPos(child, nullptr, rect.left + std::max(wider, 0), rect.top + std::max(taller, 0), 0,
                           0, SWP_NOZORDER | SWP_NOSIZE);
        }
        area.right += std::max(wider, 0);
        area.bottom += std::max(taller, 0);
        ::MoveWindow(tabs, area.left, area.top, area.Width(), area.Height(), FALSE);
        CRect window;
        GetWindowRect(&window);
        MoveWindow(window.left, window.top, window.Width() + std::max(wider, 0),
                   window.Height() + std::max(taller, 0));
        display = area;
        ::SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    }
    // Placing takes a second pass because the display area is final only once every page has been
    // measured.
    for (CBCGPPropertyPage* page : m_pages)
        if (page->GetSafeHwnd() != nullptr)
            page->SetWindowPos(nullptr, display.left, display.top, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
}

void CBCGPPropertySheet::ShowPage(int index)
{
    for (int page = 0; page < GetPageCount(); ++page)
        if (m_pages[static_cast<size_t>(page)]->GetSafeHwnd() != nullptr)
            m_pages[static_cast<size_t>(page)]->ShowWindow(page == index ? SW_SHOW : SW_HIDE);
    // TCM_SETCURSEL sends no TCN_SELCHANGE, so this does not lead back into OnNotify.
    m_active = index;
    ::SendMessageA(::GetDlgItem(m_hWnd, IDC_UI_SHEET_TABS), TCM_SETCURSEL, index, 0);
}

BOOL CBCGPPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == IDC_UI_SHEET_TABS && header->code == TCN_SELCHANGE)
    {
        // The control has already moved its selection when this notification arrives.
        ShowPage(static_cast<int>(::SendMessageA(header->hwndFrom, TCM_GETCURSEL, 0, 0)));
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

void CBCGPPropertySheet::OnApply()
{
    // Every page is asked before the first is applied, so a refusal on page three leaves pages one
    // and two unapplied, though their OnKillActive has run.
    for (CBCGPPropertyPage* page : m_pages)
        if (page->GetSafeHwnd() != nullptr && !page->OnKillActive())
            return;
    for (CBCGPPropertyPage* page : m_pages)
        if (page->GetSafeHwnd() != nullptr)
            page->ApplyFromSheet();
}

void CBCGPPropertySheet::OnOK()
{
    for (CBCGPPropertyPage* page : m_pages)
        if (page->GetSafeHwnd() != nullptr && !page->OnKillActive())
            return;
    for (CBCGPPropertyPage* page : m_pages)
        if (page->GetSafeHwnd() != nullptr)
            page->ApplyFromSheet();
    // The pages have applied while their windows still exist; a refusal above returns earlier and
    // the sheet stays open.
    EndDialog(IDOK);
}
