#include "UserComm/CSubPageHostDlg.h"

#include "UserComm/CSubCommandPage.h"

BEGIN_MESSAGE_MAP(CSubPageHostDlg, CBaseDlg)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CSubPageHostDlg::CSubPageHostDlg(UINT templateId, int placeholderId, CWnd* pParentWnd)
    : CBaseDlg(templateId, pParentWnd), m_placeholderId(placeholderId)
{
}

CSubPageHostDlg::~CSubPageHostDlg() = default;

BOOL CSubPageHostDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    return TRUE;
}

CSubPageHostDlg::PageEntry* CSubPageHostDlg::EntryOf(UINT templateId)
{
    for (PageEntry& entry : m_pages)
        if (entry.templateId == templateId)
            return &entry;
    return nullptr;
}

CSubPageHostDlg::PageEntry* CSubPageHostDlg::ShownEntry() const
{
    for (const PageEntry& entry : m_pages)
        if (entry.shown)
            return const_cast<PageEntry*>(&entry);
    return nullptr;
}

CSubCommandPage* CSubPageHostDlg::GetActivePage() const
{
    PageEntry* shown = ShownEntry();
    return shown != nullptr ? shown->page.get() : nullptr;
}

bool CSubPageHostDlg::AddPage(UINT templateId)
{
    std::unique_ptr<CSubCommandPage> page(CreatePage(templateId));
    if (page == nullptr || !page->Create(templateId, this))
        return false;
    POINT corner = {0, 0};
    if (HWND placeholder = ::GetDlgItem(m_hWnd, m_placeholderId))
    {
        RECT place;
        ::GetWindowRect(placeholder, &place);
        corner = {place.left, place.top};
        ::ScreenToClient(m_hWnd, &corner);
    }
    ::SetWindowPos(page->m_hWnd, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::EnableWindow(page->m_hWnd, TRUE);
    page->OnPageCreated();
    PageEntry entry;
    entry.templateId = templateId;
    entry.page = std::move(page);
    entry.created = true;
    m_pages.push_back(std::move(entry));
    return true;
}

int CSubPageHostDlg::SelectPage(UINT templateId, SubCommand* record)
{
    PageEntry* target = EntryOf(templateId);
    PageEntry* shown = ShownEntry();
    bool left = true;
    if (shown != nullptr)
    {
        left = shown->page->CanLeave() != 0;
        if (left)
        {
            ::ShowWindow(shown->page->m_hWnd, SW_HIDE);
            shown->shown = false;
        }
    }
    UINT result = templateId;
    if (target != nullptr && left)
    {
        ::ShowWindow(target->page->m_hWnd, SW_SHOW);
        ::InvalidateRect(target->page->m_hWnd, nullptr, TRUE);
        ::UpdateWindow(target->page->m_hWnd);
        target->page->LoadRecord(record);
        target->shown = true;
        ::SetWindowContextHelpId(m_hWnd, HelpIdOfTemplate(templateId));
    }
    else
        result = shown != nullptr ? shown->templateId : 0;
    return KindOfTemplate(result);
}

void CSubPageHostDlg::HidePage()
{
    if (PageEntry* shown = ShownEntry())
    {
        ::ShowWindow(shown->page->m_hWnd, SW_HIDE);
        shown->shown = false;
    }
}

void CSubPageHostDlg::DestroyPages()
{
    for (PageEntry& entry : m_pages)
    {
        if (!entry.created)
            continue;
        entry.created = false;
        entry.page->OnPageDestroying();
        entry.page->DestroyWindow();
        entry.page.reset();
    }
    m_pages.clear();
}

void CSubPageHostDlg::OnDestroy()
{
    DestroyPages();
    CBaseDlg::OnDestroy();
}

void CSubPageHostDlg::FocusFromPage(int forward)
{
    if (forward != 0)
    {
        HWND ok = ::GetDlgItem(m_hWnd, IDOK);
        CSubCommandPage::FocusControl(m_hWnd, ::IsWindowEnabled(ok) ? ok : ::GetDlgItem(m_hWnd, IDCANCEL));
        return;
    }
    CSubCommandPage::FocusControl(m_hWnd, ::GetDlgItem(m_hWnd, SelectedKindControl()));
}

void CSubPageHostDlg::ForwardMnemonic(LPCSTR keyName)
{
    CSubCommandPage::ProcessMnemonic(m_hWnd, keyName);
}

void CSubPageHostDlg::EnableOk(bool enable)
{
    if (HWND ok = ::GetDlgItem(m_hWnd, IDOK))
        ::EnableWindow(ok, enable ? TRUE : FALSE);
}
