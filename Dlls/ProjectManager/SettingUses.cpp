#include "SettingUses.h"

#include <algorithm>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/MessageManager/ScreenReference.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/ScriptManager/ScriptUse.h"
#include "SlotTable.h"

namespace
{
// Script uses name their owner kind 1; address and text uses repeat the usage kind.
constexpr uint32_t kScriptOwnerKind = 1;

struct OwnerRequests
{
    int slot;
    UINT take;
    UINT release;
};

OwnerRequests RequestsOf(UseOwner owner)
{
    switch (owner)
    {
    case UseOwner::MessageTexts:
        return {SLOT_MESSAGE_MANAGER, WM_MSGM_ADD_SCREEN_REFERENCE, WM_MSGM_REMOVE_SCREEN_REFERENCE};
    case UseOwner::Scripts:
        return {SLOT_SCRIPT_MANAGER, WM_SCRIPT_REGISTER_USE, WM_SCRIPT_REMOVE_USE};
    case UseOwner::DeviceAddresses:
        break;
    }
    return {SLOT_DEVICE_MANAGER, WM_DM_ADD_ADDRESS_USE, WM_DM_REMOVE_ADDRESS_USE};
}
} // namespace

// Each owner reads the record its own contract declares for these requests.
LRESULT SettingUses::Send(UseOwner owner, bool take, uint32_t reference, uint32_t kind, uint32_t entry,
                          uint32_t index)
{
    if (reference == 0)
        return 1;
    const OwnerRequests requests = RequestsOf(owner);
    const UINT message = take ? requests.take : requests.release;
    switch (owner)
    {
    case UseOwner::MessageTexts:
    {
        ScreenReference user;
        user.m_Screen = kind;
        user.m_Reference = kind;
        return SendToSlot(requests.slot, message, reference, reinterpret_cast<LPARAM>(&user));
    }
    case UseOwner::Scripts:
    {
        ScriptUse use;
        use.m_Owner = kScriptOwnerKind;
        use.m_ObjectReference = kind;
        return SendToSlot(requests.slot, message, reference, reinterpret_cast<LPARAM>(&use));
    }
    case UseOwner::DeviceAddresses:
        break;
    }
    ReferenceUse use;
    use.m_UsageKind = kind;
    use.m_SubKind = kind;
    use.m_Number = entry;
    use.m_Index = index;
    return SendToSlot(requests.slot, message, reference, reinterpret_cast<LPARAM>(&use));
}

LRESULT SettingUses::Take(UseOwner owner, uint32_t reference, uint32_t kind, uint32_t entry, uint32_t index)
{
    return Send(owner, true, reference, kind, entry, index);
}

LRESULT SettingUses::Release(UseOwner owner, uint32_t reference, uint32_t kind)
{
    return Send(owner, false, reference, kind);
}

LRESULT SettingUses::Move(UseOwner owner, uint32_t oldReference, uint32_t newReference, uint32_t kind,
                          uint32_t entry, uint32_t index)
{
    if (oldReference == newReference)
        return 1;
    LRESULT released = Release(owner, oldReference, kind);
    LRESULT taken = Take(owner, newReference, kind, entry, index);
    return released != 0 && taken != 0 ? 1 : 0;
}

void SettingUses::MoveEach(UseOwner owner, const std::vector<uint32_t>& old, const std::vector<uint32_t>& updated,
                           uint32_t kind, uint32_t entry)
{
    for (size_t i = 0; i < std::max(old.size(), updated.size()); ++i)
        Move(owner, i < old.size() ? old[i] : 0, i < updated.size() ? updated[i] : 0, kind, entry);
}
