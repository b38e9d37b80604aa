/*
 * Keeps a list of created child pages and swaps which one is shown. AddPage creates and places a
 * page without marking it visible, ShowPage hides the visible page if it agrees and shows the
 * wanted one, and OnDestroy takes all pages down. A template must have gone through AddPage before
 * ShowPage can show it.
 */
#include "ObjectPages/Key/CKeyCodePageHost.h"

#include "ObjectPages/Key/CKeyCodePage.h"

BEGIN_MESSAGE_MAP(CKeyCodePageHost, CBaseDlg)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CKeyCodePageHost::CKeyCodePageHost(UINT templateId, int placeholderId, CWnd* pParentWnd)
    : CBaseDlg(templateId, pParentWnd), m_placeholderId(placeholderId)
{
}

// Defaulted here because destroying the page pointers needs the complete CKeyCodePage type, which
// the header only declares.
CKeyCodePageHost::~CKeyCodePageHost() = default;

BOOL CKeyCodePageHost::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    return TRUE;
}

CKeyCodePageHost::PageEntry* CKeyCodePageHost::EntryOf(UINT templateId)
{
    for (PageEntry& entry : m_pages)
        if (entry.templateId == templateId)
            return &entry;
    return nullptr;
}

CKeyCodePageHost::PageEntry* CKeyCodePageHost::VisibleEntry()
{
    for (PageEntry& entry : m_pages)
        if (entry.visible)
            return &entry;
    return nullptr;
}

CKeyCodePage* CKeyCodePageHost::VisiblePage() const
{
    for (const PageEntry& entry : m_pages)
        if (entry.visible)
            return entry.page.get();
    return nullptr;
}

bool CKeyCodePageHost::AddPage(UINT templateId)
{
    std::unique_ptr<CKeyCodePage> page(CreatePage(templateId));
    // On failure the page object is freed with its pointer and the list is left unchanged.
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
    page->OnPageAdded();
    PageEntry entry;
    entry.templateId = templateId;
    entry.page = std::move(page);
    entry.created = true;
    m_pages.push_back(std::move(entry));
    return true;
}

int CKeyCodePageHost::ShowPage(UINT templateId)
{
    PageEntry* wanted = EntryOf(templateId);
    PageEntry* visible = VisibleEntry();
    // Starts true so that the first page, or the page already visible, is shown without asking
    // anyone.
    bool hidden = true;
    if (wanted != nullptr && visible != nullptr && visible != wanted)
    {
        hidden = visible->page->MayHide();
        if (hidden)
        {
            ::ShowWindow(visible->page->m_hWnd, SW_HIDE);
            visible->visible = false;
        }
    }
    // After a refusal or for an unknown template, the page still visible supplies the radio value,
    // so the caller learns which page is really shown.
    UINT shownTemplate = templateId;
    if (wanted != nullptr && hidden)
    {
        ::ShowWindow(wanted->page->m_hWnd, SW_SHOW);
        ::InvalidateRect(wanted->page->m_hWnd, nullptr, TRUE);
        ::UpdateWindow(wanted->page->m_hWnd);
        wanted->page->OnPageShown();
        wanted->visible = true;
    }
    else if (PageEntry* staying = VisibleEntry())
        shownTemplate = staying->templateId;
    ::SetWindowContextHelpId(m_hWnd, CKeyCodePage::kHelpContext);
    return RadioValueOf(shownTemplate);
}

void CKeyCodePageHost::RemoveAllPages()
{
    for (PageEntry& entry : m_pages)
    {
        if (!entry.created)
            continue;
        entry.created = false;
        entry.page->OnPageRemoved();
        // The window goes before the object that handles its messages.
        entry.page->DestroyWindow();
        entry.page.reset();
    }
    m_pages.clear();
}

void CKeyCodePageHost::OnDestroy()
{
    // WM_DESTROY reaches the parent before its children are destroyed, so the pages' windows still
    // exist for their hooks.
    RemoveAllPages();
    CBaseDlg::OnDestroy();
}
