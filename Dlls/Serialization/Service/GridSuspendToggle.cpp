/*
 * Asks the grid-frame slot for its flag and flips it only on a reading of 1; m_toggled remembers
 * that flip, so destruction sends the second toggle only after a first.
 */
#include "Service/GridSuspendToggle.h"

#include <cstdint>

#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "SlotTable.h"

GridSuspendToggle::GridSuspendToggle()
{
    int32_t suspended = 0;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_IS_SNAP_ON, 0, reinterpret_cast<LPARAM>(&suspended));
    if (suspended == 1)
    {
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_TOGGLE_SNAP, 0, 0);
        m_toggled = true;
    }
}

GridSuspendToggle::~GridSuspendToggle()
{
    if (m_toggled)
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_TOGGLE_SNAP, 0, 0);
}
