/*
 * Lets the user pick a zoom from a fixed list and stores the position in that list, not the
 * percentage; OnInitDialog fills and selects, OnOK reads the selection back.
 */
#include "Workspace/CWorkspaceSettingsScreenPPage.h"

#include "Contracts/ResourceLibrary/SevaSettingsDialogIds.h"
#include "Records/Project/ProjectFlagsSetting.h"

IMPLEMENT_DYNCREATE(CWorkspaceSettingsScreenPPage, CPropertyPage)

namespace
{
// Records hold positions in this table: 4 means 200. Inserting or reordering entries would change
// the meaning of stored values; appending doesn't.
const char* const kZooms[] = {"100", "125", "150", "175", "200", "250", "300", "350", "400"};
}

CWorkspaceSettingsScreenPPage::CWorkspaceSettingsScreenPPage() : CWorkspaceSettingsScreenPPage(nullptr) {}

CWorkspaceSettingsScreenPPage::CWorkspaceSettingsScreenPPage(OrderedIndexSetting* record)
    : CPropertyPage(IDD_SEVA_WORKSPACE_SCREEN), m_record(record)
{
}

// An index past the list selects nothing; OK then keeps the record's index.
BOOL CWorkspaceSettingsScreenPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    for (const char* zoom : kZooms)
        ::SendDlgItemMessageA(m_hWnd, IDC_WORKSPACE_ZOOM, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(zoom));
    if (m_record != nullptr)
        ::SendDlgItemMessageA(m_hWnd, IDC_WORKSPACE_ZOOM, CB_SETCURSEL, m_record->m_ThumbNailZoomFactor, 0);
    return TRUE;
}

void CWorkspaceSettingsScreenPPage::OnOK()
{
    if (m_record == nullptr || m_hWnd == nullptr)
        return;
    const LRESULT index = ::SendDlgItemMessageA(m_hWnd, IDC_WORKSPACE_ZOOM, CB_GETCURSEL, 0, 0);
    // CB_ERR means no selection; cast to uint32_t it would be stored as 4294967295.
    if (index != CB_ERR)
        m_record->m_ThumbNailZoomFactor = static_cast<uint32_t>(index);
}

CPropertyPage* __cdecl CreateWorkspaceSetupScreenPPage(void* record)
{
    return new CWorkspaceSettingsScreenPPage(static_cast<OrderedIndexSetting*>(record));
}
