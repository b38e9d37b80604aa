/*
 * Asks the project manager for both protocol names in a single message, whose two parameters point
 * at the strings to fill.
 */
#include "Window/ProtocolNames.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "ScreenObjectSeries.h"
#include "SlotTable.h"

ProtocolNames ProtocolNames::Read()
{
    ProtocolNames names;
    if (!ScreenObjectSeries().projectPaths)
        return names;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROTOCOL_NAMES, reinterpret_cast<WPARAM>(&names.project),
               reinterpret_cast<LPARAM>(&names.library));
    return names;
}
