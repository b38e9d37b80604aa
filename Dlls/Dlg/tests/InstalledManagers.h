// The installed managers a dialog test runs against, each loaded into its slot as the program loads
// it: through the program's own hub, with which a manager registers its window, the test's hub put
// back after. Freed in reverse order through the program's hub, which empties their slots, each slot
// given back the window it held before.
#pragma once
#include <windows.h>

#include <vector>

class SlotTableProcess;

class InstalledManagers
{
public:
    explicit InstalledManagers(SlotTableProcess& process) : m_process(process) {}
    ~InstalledManagers() { FreeAll(); }
    InstalledManagers(const InstalledManagers&) = delete;
    InstalledManagers& operator=(const InstalledManagers&) = delete;

    // Loads the library ("Seva\\SevaDeviceManager.dll") and returns the window it put in the slot; null
    // (with a test failure) when it does not load or takes no slot.
    HWND Use(int slot, const char* library, HWND testHub);
    // The installed device manager with the definition file opened (the installation's "ModbusRtu.def"
    // when none is named); false (with a test failure) when it does not load or open it.
    bool UseDeviceManager(const char* library, HWND testHub, const char* definitions = nullptr);
    // Leaves the test's hub in the hub's slot, as it found it.
    void FreeAll();

private:
    struct Loaded
    {
        int slot;
        HWND before;
        HINSTANCE library;
    };
    SlotTableProcess& m_process;
    std::vector<Loaded> m_loaded;
};
