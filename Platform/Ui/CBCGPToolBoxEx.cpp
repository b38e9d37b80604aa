#include "CBCGPToolBoxEx.h"

#include "CRuntimeClass.h"

IMPLEMENT_DYNAMIC(CBCGPToolBoxEx, CBCGPTasksPane)

CBCGPToolBoxEx::~CBCGPToolBoxEx()
{
    // The pages go before the pane's window, so that none outlives its object.
    for (auto& page : m_toolPages)
        page->DestroyWindow();
}

namespace
{
std::vector<CString> SplitLabels(LPCSTR lpszLabels)
{
    std::vector<CString> labels;
    const char* start = lpszLabels;
    for (const char* at = lpszLabels;; ++at)
        if (*at == '\n' || *at == '\0')
        {
            labels.push_back(CString(start, static_cast<int>(at - start)));
            if (*at == '\0')
                break;
            start = at + 1;
        }
    return labels;
}
} // namespace

BOOL CBCGPToolBoxEx::AddToolsPage(LPCSTR lpszTitle, UINT nBitmapId, int nImageWidth, LPCSTR lpszLabels,
                                  CRuntimeClass* pPageClass, CRuntimeClass* pButtonClass)
{
    if (GetSafeHwnd() == nullptr || lpszLabels == nullptr || pPageClass == nullptr ||
        !pPageClass->IsDerivedFrom(RUNTIME_CLASS(CBCGPToolBoxPage)))
        return FALSE;
    CObject* object = pPageClass->CreateObject();
    if (object == nullptr)
        return FALSE;
    std::unique_ptr<CBCGPToolBoxPage> page(static_cast<CBCGPToolBoxPage*>(object));
    if (!page->CreatePage(this, GetPageCount(), nBitmapId, nImageWidth, SplitLabels(lpszLabels), pButtonClass))
        return FALSE;
    AddPageWindow(page.get(), lpszTitle);
    m_toolPages.push_back(std::move(page));
    return TRUE;
}

CBCGPToolBoxPage* CBCGPToolBoxEx::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < static_cast<int>(m_toolPages.size()) ? m_toolPages[nPage].get() : nullptr;
}

BOOL CBCGPToolBoxEx::GetLastClickedTool(int& nPage, int& nTool) const
{
    nPage = m_nLastPage;
    nTool = m_nLastTool;
    return m_nLastPage >= 0;
}

void CBCGPToolBoxEx::OnClickTool(int nPage, int nTool)
{
    CBCGPToolBoxPage* page = GetPage(nPage);
    if (page == nullptr || page->GetButton(nTool) == nullptr)
        return;
    CBCGPToolBoxPage* lastPage = GetPage(m_nLastPage);
    if (lastPage != nullptr && lastPage->GetButton(m_nLastTool) != nullptr)
    {
        lastPage->GetButton(m_nLastTool)->SetCheck(0);
        lastPage->Invalidate(FALSE);
    }
    m_nLastPage = nPage;
    m_nLastTool = nTool;
    page->GetButton(nTool)->SetCheck(1);
    page->Invalidate(FALSE);
    HWND parent = ::GetParent(m_hWnd);
    if (parent != nullptr)
        ::SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), reinterpret_cast<LPARAM>(m_hWnd));
}
