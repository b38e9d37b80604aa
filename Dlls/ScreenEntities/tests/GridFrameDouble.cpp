#include "GridFrameDouble.h"

#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Records/Editor/GridFrameSettings.h"
#include "SlotTable.h"

GridFrameDouble::GridFrameDouble(ComponentSlotTable& table, int32_t pitchX, int32_t pitchY)
    : SlotDouble(table, SLOT_GRID_FRAME, [this](UINT m, WPARAM w, LPARAM l) { return Answer(m, w, l); }),
      m_pitchX(pitchX), m_pitchY(pitchY)
{
}

LONG GridFrameDouble::Nearest(LONG value, int32_t pitch)
{
    if (pitch <= 0)
        return value;
    LONG below = value >= 0 ? value / pitch * pitch : -((-value + pitch - 1) / pitch * pitch);
    return value - below >= pitch - (value - below) ? below + pitch : below;
}

LRESULT GridFrameDouble::Answer(UINT message, WPARAM, LPARAM lParam)
{
    // A drag's later elements follow the first between a suspend and a resume: no snapping there.
    if (message == WM_GRID_SUSPEND_SNAP || message == WM_GRID_RESUME_SNAP)
    {
        m_paused = message == WM_GRID_SUSPEND_SNAP;
        return 1;
    }
    if (message == WM_GRID_TOGGLE_SNAP && m_takesToggles)
    {
        m_snapOn = !m_snapOn;
        ++m_toggles;
        return 1;
    }
    if (lParam == 0)
        return 0;
    switch (message)
    {
    case WM_GRID_SNAP_POINT:
    {
        auto* point = reinterpret_cast<POINT*>(lParam);
        if (m_snapOn && !m_paused)
            *point = POINT{Nearest(point->x, m_pitchX), Nearest(point->y, m_pitchY)};
        return 1;
    }
    case WM_GRID_IS_SNAP_ON:
        *reinterpret_cast<int32_t*>(lParam) = m_snapOn ? 1 : 0;
        return 1;
    case WM_GRID_IS_SNAP_SUSPENDED:
        *reinterpret_cast<int32_t*>(lParam) = m_suspended ? 1 : 0;
        return 1;
    case WM_GRID_GET_UNIT_SIZE:
        reinterpret_cast<int32_t*>(lParam)[0] = m_pitchX;
        reinterpret_cast<int32_t*>(lParam)[1] = m_pitchY;
        return 0;
    case WM_GRID_LOAD_SETTINGS:
        reinterpret_cast<GridFrameSettings*>(lParam)->m_PitchX = m_pitchX;
        reinterpret_cast<GridFrameSettings*>(lParam)->m_PitchY = m_pitchY;
        return 1;
    case WM_GRID_STORE_SETTINGS:
        m_pitchX = reinterpret_cast<GridFrameSettings*>(lParam)->m_PitchX;
        m_pitchY = reinterpret_cast<GridFrameSettings*>(lParam)->m_PitchY;
        m_stored.emplace_back(m_pitchX, m_pitchY);
        return 1;
    default:
        return 0;
    }
}
