#include "PartBases/LoadedScreenBatch.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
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

LRESULT LoadedScreenBatch::ScreenDimensions(uint32_t screenKey, int32_t extent[2])
{
    auto known = m_dimensions.find(screenKey);
    if (known == m_dimensions.end())
    {
        Dimensions asked;
        asked.answer = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_DIMENSIONS, screenKey,
                                  reinterpret_cast<LPARAM>(asked.extent));
        known = m_dimensions.emplace(screenKey, asked).first;
    }
    extent[0] = known->second.extent[0];
    extent[1] = known->second.extent[1];
    return known->second.answer;
}

void LoadedScreenBatch::SendAddressUses()
{
    if (m_uses.m_Uses.empty())
        return;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ADD_OBJECT_ADDRESS_USES, 0, reinterpret_cast<LPARAM>(&m_uses));
    m_uses.m_Uses.clear();
}

LRESULT AskScreenDimensions(uint32_t screenKey, int32_t extent[2])
{
    if (LoadedScreenBatch* batch = LoadedScreenBatch::Current())
        return batch->ScreenDimensions(screenKey, extent);
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_DIMENSIONS, screenKey, reinterpret_cast<LPARAM>(extent));
}
