// Toggles the grid-frame manager's snap word around bulk work when it is not as the work wants it, and
// toggles it back at the end, as the manager expects the toggle in pairs: records set by the serializers
// and figure copies are placed without the snapping a user's edit gets, and where a series snaps a
// composite's placement, it is placed with snapping on.
#pragma once

class GridSnapToggled
{
public:
    // construction
    explicit GridSnapToggled(bool snapWanted = false);
    ~GridSnapToggled();
    GridSnapToggled(const GridSnapToggled&) = delete;
    GridSnapToggled& operator=(const GridSnapToggled&) = delete;

private:
    bool m_toggled = false;
};
