#include "CComponentWnd.h"

#include "Contracts/Hub/HubMessages.h"
#include "SlotTable.h"

BEGIN_MESSAGE_MAP(CComponentWnd, CWnd)
ON_MESSAGE(WM_COMPONENT_CLAIM_CURRENT_SLOT, OnClaimSlot)
END_MESSAGE_MAP()

CString CComponentWnd::FormatWindowName(int slot, DWORD tickCount)
{
    CString name;
    name.Format("VQ%03d%ldID%04d", slot, static_cast<long>(tickCount), slot);
    return name;
}

BOOL CComponentWnd::Create(int slot)
{
    const RECT noArea = {0, 0, 0, 0};
    BOOL created = CWnd::Create(nullptr, FormatWindowName(slot, GetTickCount()), WS_CHILD, noArea,
                                CWnd::GetDesktopWindow(), 1, nullptr);
    // The hub cannot reach its own still empty slot; it registers itself.
    if (created && slot != SLOT_HUB)
        RegisterWithHub(slot);
    return created;
}

LRESULT CComponentWnd::Unregister()
{
    return SendToSlot(SLOT_HUB, WM_HUB_UNREGISTER_SLOT, 0, reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

LRESULT CComponentWnd::OnClaimSlot(WPARAM, LPARAM lParam)
{
    if (lParam != SLOT_CURRENT_OWNER)
        return 0;
    return RegisterWithHub(SLOT_CURRENT_OWNER);
}

LRESULT CComponentWnd::RegisterWithHub(int slot)
{
    return SendToSlot(SLOT_HUB, WM_HUB_REGISTER_SLOT, slot, reinterpret_cast<LPARAM>(GetSafeHwnd()));
}
