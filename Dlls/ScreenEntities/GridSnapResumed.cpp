/*
 * Asks the grid-frame manager whether snapping is suspended, resumes it only on an answer of
 * exactly 1, and on destruction suspends it again only if it was resumed here.
 */
#include "GridSnapResumed.h"

#include <cstdint>

#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "SlotTable.h"

GridSnapResumed::GridSnapResumed()
{
    int32_t suspended = 0;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_IS_SNAP_SUSPENDED, 0, reinterpret_cast<LPARAM>(&suspended));
    m_resumed = suspended == 1;
    if (m_resumed)
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_RESUME_SNAP, 0, 0);
}

GridSnapResumed::~GridSnapResumed()
{
    if (m_resumed)
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_SUSPEND_SNAP, 0, 0);
}
