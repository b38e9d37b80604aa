/*
 * The constructor reads the snap state through the slot, where an unwritten answer counts as off,
 * and toggles on a mismatch; the destructor toggles only if the constructor did.
 */
#include "Window/GridSnapToggled.h"

#include <cstdint>

#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "SlotTable.h"

GridSnapToggled::GridSnapToggled(bool snapWanted)
{
    int32_t set = 0;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_IS_SNAP_ON, 0, reinterpret_cast<LPARAM>(&set));
    m_toggled = (set == 1) != snapWanted;
    if (m_toggled)
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_TOGGLE_SNAP, 0, 0);
}

GridSnapToggled::~GridSnapToggled()
{
    if (m_toggled)
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_TOGGLE_SNAP, 0, 0);
}
