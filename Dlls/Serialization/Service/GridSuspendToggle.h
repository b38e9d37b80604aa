// The grid-frame manager's suspended flag around a screen load: when the manager reads 1, the flag is
// toggled for the load and toggled back when the toggle goes, whatever happened in between.
#pragma once

class GridSuspendToggle
{
public:
    GridSuspendToggle();
    ~GridSuspendToggle();
    GridSuspendToggle(const GridSuspendToggle&) = delete;
    GridSuspendToggle& operator=(const GridSuspendToggle&) = delete;

private:
    bool m_toggled = false;
};
