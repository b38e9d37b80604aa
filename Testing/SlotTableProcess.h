// Makes the test process a host of components: owns the component slot table (in a folder of its own)
// and puts a stand-in hub into SLOT_HUB that answers WM_HUB_REGISTER_SLOT and WM_HUB_UNREGISTER_SLOT as
// the real hub does, so component windows and libraries register as in the program; it splits texts
// (WM_HUB_SPLIT_TEXT) by the program hub's rule too. The table is named
// by the process id, so one instance at a time per process; closed with the object.
#pragma once
#include <windows.h>
#include <string>

#include "ComponentSlotTable.h"
#include "TempFolder.h"

class SlotTableProcess
{
public:
    // Construction
    SlotTableProcess();
    ~SlotTableProcess();
    SlotTableProcess(const SlotTableProcess&) = delete;
    SlotTableProcess& operator=(const SlotTableProcess&) = delete;

    // Attributes
    // True when the table was created and the stand-in hub holds SLOT_HUB.
    bool IsReady() const { return m_hub != nullptr; }
    ComponentSlotTable& Table() { return m_table; }
    HWND HubWindow() const { return m_hub; }
    // The folder that holds the backing file, with a trailing backslash.
    const std::string& Folder() const { return m_folder.Path(); }
    // How many WM_HUB_REGISTER_SLOT requests the stand-in hub answered.
    int RegisterRequestCount() const { return m_registerRequests; }

private:
    static LRESULT CALLBACK HubProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT SplitText(LPARAM lParam);

    TempFolder m_folder;
    ComponentSlotTable m_table;
    HWND m_hub = nullptr;
    int m_registerRequests = 0;
};
