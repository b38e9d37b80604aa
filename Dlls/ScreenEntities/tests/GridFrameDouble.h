// The grid-frame manager in SLOT_GRID_FRAME: a grid of the test's pitch that snaps points to the
// nearest grid point while snapping is on, and reports its snap and suspension words.
#pragma once
#include <cstdint>

#include "SlotDouble.h"

class GridFrameDouble : public SlotDouble
{
public:
    GridFrameDouble(ComponentSlotTable& table, int32_t pitchX, int32_t pitchY);

    void SetSnapOn(bool on) { m_snapOn = on; }
    void SetSuspended(bool suspended) { m_suspended = suspended; }

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);
    static LONG Nearest(LONG value, int32_t pitch);

    int32_t m_pitchX;
    int32_t m_pitchY;
    bool m_snapOn = true;
    bool m_suspended = false;
    bool m_paused = false; // between WM_GRID_SUSPEND_SNAP and WM_GRID_RESUME_SNAP
};
