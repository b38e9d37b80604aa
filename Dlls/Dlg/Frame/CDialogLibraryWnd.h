// The service window of SLOT_DIALOG_LIBRARY, the device browser's partner: the project manager and the
// device manager ask it to refresh the open browser (WM_DLG_REFRESH_DEVICE_BROWSER), which it relays to
// the browser window. The object lives from the library's load (or the browser's reopening after a
// close) to the browser's close; its window exists only while the browser window does.
#pragma once
#include "CComponentWnd.h"
#include "Contracts/DialogLibrary/DeviceBrowserMessages.h"

class CDialogLibraryWnd : public CComponentWnd
{
public:
    // construction: no window, no partner
    CDialogLibraryWnd() = default;

    // attributes
    HWND Partner() const { return m_partner; }

    // operations
    // Keeps the browser window as the partner and creates the window in slot 27; 0 for a null
    // partner (nothing changes) or when the window cannot be made (the partner stays).
    int RegisterWithPartner(HWND partner);

    // overridables
    // Ready without a window: RegisterWithPartner makes it.
    int Initialize() override;
    // Leaves the slot (only while the window holds it) and forgets the partner.
    LRESULT Unregister() override;

protected:
    LRESULT OnRefreshDeviceBrowser(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    HWND m_partner = nullptr;
};
