// Switches the grid-frame manager's suspended flag to 0 for the lifetime of the object, when it is 1,
// and back afterwards, so that objects moved or registered meanwhile are not snapped.
#pragma once
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "SlotTable.h"

class GridFrameSuspension
{
public:
    GridFrameSuspension()
    {
        int32_t suspended = 0;
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_IS_SNAP_ON, 0, reinterpret_cast<LPARAM>(&suspended));
        m_toggled = suspended == 1;
        if (m_toggled)
            SendToSlot(SLOT_GRID_FRAME, WM_GRID_TOGGLE_SNAP, 0, 0);
    }
    ~GridFrameSuspension()
    {
        if (m_toggled)
            SendToSlot(SLOT_GRID_FRAME, WM_GRID_TOGGLE_SNAP, 0, 0);
    }
    GridFrameSuspension(const GridFrameSuspension&) = delete;
    GridFrameSuspension& operator=(const GridFrameSuspension&) = delete;

private:
    bool m_toggled = false;
};
