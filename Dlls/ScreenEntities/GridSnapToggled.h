// Toggles the grid-frame manager's snap word around bulk work when it is set, and toggles it back at
// the end, as the manager expects the toggle in pairs: records set by the serializers and figure copies
// are placed without the snapping a user's edit gets.
#pragma once

class GridSnapToggled
{
public:
    // construction
    GridSnapToggled();
    ~GridSnapToggled();
    GridSnapToggled(const GridSnapToggled&) = delete;
    GridSnapToggled& operator=(const GridSnapToggled&) = delete;

private:
    bool m_toggled = false;
};
