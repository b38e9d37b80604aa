#include "Frame/CDialogLibraryWnd.h"

#include "Contracts/DialogLibrary/DialogLibraryMessages.h"
#include "SlotTable.h"

// clang-format off
BEGIN_MESSAGE_MAP(CDialogLibraryWnd, CComponentWnd)
    ON_MESSAGE(WM_DLG_REFRESH_DEVICE_BROWSER, OnRefreshDeviceBrowser)
END_MESSAGE_MAP()
// clang-format on

int CDialogLibraryWnd::Initialize()
{
    return 1;
}

int CDialogLibraryWnd::RegisterWithPartner(HWND partner)
{
    if (partner == nullptr)
        return 0;
    m_partner = partner;
    if (GetSafeHwnd() != nullptr)
        return 1;
    return Create(SLOT_DIALOG_LIBRARY) ? 1 : 0;
}

LRESULT CDialogLibraryWnd::Unregister()
{
    LRESULT result = TRUE;
    if (GetSafeHwnd() != nullptr && GetSlotWindow(SLOT_DIALOG_LIBRARY) == GetSafeHwnd())
        result = CComponentWnd::Unregister();
    m_partner = nullptr;
    return result;
}

// lParam the refresh kind: the whole project (172) or the active screen (173) reach the browser;
// every other kind is dropped. Senders do not read the answer.
LRESULT CDialogLibraryWnd::OnRefreshDeviceBrowser(WPARAM, LPARAM lParam)
{
    if ((lParam == DLG_REFRESH_WHOLE_PROJECT || lParam == DLG_REFRESH_ACTIVE_SCREEN) && m_partner != nullptr &&
        ::IsWindow(m_partner))
        ::SendMessageA(m_partner, WM_DEVICE_BROWSER_REFRESH, 0, lParam);
    return 0;
}
