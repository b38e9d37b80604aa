#include "Records/ConversionScaleMode.h"

#include <atomic>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

namespace
{
uint32_t FetchInto(ProjectSettings& settings)
{
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    return settings.m_ConversionScaleMode;
}
} // namespace

uint32_t ConversionScaleMode::Fetch()
{
    static ProjectSettings s_kept;
    static const uint32_t s_constructedMode = s_kept.m_ConversionScaleMode;
    static std::atomic<bool> s_inUse{false};
    // Another thread's fetch, or one made while the manager answers this one, takes a record of its own.
    if (s_inUse.exchange(true))
    {
        ProjectSettings own;
        return FetchInto(own);
    }
    s_kept.m_ConversionScaleMode = s_constructedMode;
    const uint32_t mode = FetchInto(s_kept);
    s_inUse = false;
    return mode;
}
