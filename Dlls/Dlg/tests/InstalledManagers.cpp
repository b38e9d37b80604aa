/*
 * Brings installed manager libraries into the test process's slot table and takes them out again.
 * Use swaps the process's own hub into the hub slot just for the load and notes the slot, its
 * former window and the library in m_loaded. FreeAll walks that list backwards under the same hub,
 * so loads made later are undone first.
 */
#include "InstalledManagers.h"

#include <gtest/gtest.h>

#include "CString.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

HWND InstalledManagers::Use(int slot, const char* library, HWND testHub)
{
    const HWND before = GetSlotWindow(slot);
    m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow());
    const HINSTANCE loaded = AfxLoadLibrary(InstalledFile(library).c_str());
    // The test's hub goes back before the load is checked, so a failed load leaves the hub slot as
    // a good one does.
    m_process.Table().RegisterSlot(SLOT_HUB, testHub);
    EXPECT_NE(loaded, nullptr) << library;
    if (loaded == nullptr)
        return nullptr;
    // Noted before the window is checked, so a library that loaded without taking its slot is
    // still freed.
    m_loaded.push_back({slot, before, loaded});
    const HWND window = GetSlotWindow(slot);
    EXPECT_TRUE(window != nullptr && window != before) << library << " takes its slot";
    return window != before ? window : nullptr;
}

bool InstalledManagers::UseDeviceManager(const char* library, HWND testHub, const char* definitions)
{
    if (Use(SLOT_DEVICE_MANAGER, library, testHub) == nullptr)
        return false;
    CString file = definitions != nullptr
                       ? CString(definitions)
                       : CString(InstalledFile("CONFIGURATIONDATA\\Devices\\ModbusRtu.def").c_str());
    const LRESULT opened = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&file));
    EXPECT_EQ(opened, 1) << library << " opens " << static_cast<LPCSTR>(file);
    return opened == 1;
}

void InstalledManagers::FreeAll()
{
    if (m_loaded.empty())
        return;
    const HWND testHub = GetSlotWindow(SLOT_HUB);
    m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow());
    for (auto loaded = m_loaded.rbegin(); loaded != m_loaded.rend(); ++loaded)
    {
        AfxFreeLibrary(loaded->library);
        // A slot that was empty before the load has nothing to be given back.
        if (loaded->before != nullptr)
            m_process.Table().RegisterSlot(loaded->slot, loaded->before);
    }
    m_loaded.clear();
    m_process.Table().RegisterSlot(SLOT_HUB, testHub);
}
