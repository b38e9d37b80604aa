// The grid-frame manager in SLOT_GRID_FRAME: a grid of the test's pitch that snaps points to the
// nearest grid point while snapping is on, and reports its snap and suspension words; its settings
// give the pitch, and stored settings change it (each stored pitch is listed).
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "SlotDouble.h"

class GridFrameDouble : public SlotDouble
{
public:
    GridFrameDouble(ComponentSlotTable& table, int32_t pitchX, int32_t pitchY);

    void SetSnapOn(bool on) { m_snapOn = on; }
    void SetSuspended(bool suspended) { m_suspended = suspended; }
    // WM_GRID_TOGGLE_SNAP switches snapping, as the real manager does, once the test asks for it.
    void TakeToggles() { m_takesToggles = true; }
    int Toggles() const { return m_toggles; }
    bool SnapOn() const { return m_snapOn; }
    SIZE Pitch() const { return {m_pitchX, m_pitchY}; }
    const std::vector<std::pair<int32_t, int32_t>>& StoredPitches() const { return m_stored; }

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);
    static LONG Nearest(LONG value, int32_t pitch);

    int32_t m_pitchX;
    int32_t m_pitchY;
    bool m_snapOn = true;
    bool m_suspended = false;
    std::vector<std::pair<int32_t, int32_t>> m_stored;
    bool m_paused = false; // between WM_GRID_SUSPEND_SNAP and WM_GRID_RESUME_SNAP
    bool m_takesToggles = false;
    int m_toggles = 0;
};
