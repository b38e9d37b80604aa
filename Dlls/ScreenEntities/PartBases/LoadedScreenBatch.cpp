/*
 * Keeps a chain of open batches per thread: the constructor puts the new batch in front, the
 * destructor sends what was gathered and brings the outer one back. Batches must therefore close
 * in reverse order, on the thread that opened them.
 */
#include "PartBases/LoadedScreenBatch.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "SlotTable.h"

namespace
{
// A pointer only: a thread-local with a destructor would keep the process from exiting under Wine.
thread_local LoadedScreenBatch* t_current = nullptr;
} // namespace

LoadedScreenBatch::LoadedScreenBatch() : m_outer(t_current)
{
    t_current = this;
}

LoadedScreenBatch::~LoadedScreenBatch()
{
    SendAddressUses();
    t_current = m_outer;
}

LoadedScreenBatch* LoadedScreenBatch::Current()
{
    return t_current;
}

void LoadedScreenBatch::AddObjectAddressUse(uint32_t handle, const ScreenObjectRecord& record)
{
    ObjectAddressUse use;
    if (handle == 0 || !record.m_Objects.GetAt(0, use.m_Item))
        return;
    use.m_Handle = handle;
    use.m_OwnerKey = record.m_OwnerKey;
    m_uses.m_Uses.push_back(use);
}

void LoadedScreenBatch::SendAddressUses()
{
    if (m_uses.m_Uses.empty())
        return;
    // The receiver gets the address of this batch's own list, which is emptied right afterwards.
    // Emptying it keeps the destructor from sending the same uses twice.
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ADD_OBJECT_ADDRESS_USES, 0, reinterpret_cast<LPARAM>(&m_uses));
    m_uses.m_Uses.clear();
}
