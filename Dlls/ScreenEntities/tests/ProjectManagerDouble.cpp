#include "ProjectManagerDouble.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SlotTable.h"

ProjectManagerDouble::ProjectManagerDouble(ComponentSlotTable& table)
    : SlotDouble(table, SLOT_PROJECT_MANAGER, [this](UINT m, WPARAM w, LPARAM l) { return Answer(m, w, l); })
{
}

LRESULT ProjectManagerDouble::Answer(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto screen = m_screens.find(static_cast<uint32_t>(wParam));
    bool known = screen != m_screens.end();
    if (message == WM_PM_GET_SCREEN_DIMENSIONS && lParam != 0)
    {
        auto* extent = reinterpret_cast<int32_t*>(lParam);
        extent[0] = known ? screen->second.width : 0;
        extent[1] = known ? screen->second.height : 0;
        return known ? 1 : 0;
    }
    if (message == WM_PM_GET_SCREEN_ATTRIBUTE && lParam != 0 && known)
    {
        *reinterpret_cast<float*>(lParam) = screen->second.zoom;
        return 1;
    }
    return 0;
}
