// What the monitor tests share: the installed texts, project database and resource library (the
// monitors' templates) loaded once, recording windows put into slots for one test, and a frame window
// that owns the monitor as the main frame does.
#pragma once
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "HostWindow.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

class MonitorFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_process = new SlotTableProcess;
        s_texts = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
        s_database = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
        s_resources = ::LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        for (HINSTANCE library : {s_texts, s_database})
            if (library != nullptr)
                AfxFreeLibrary(library);
        if (s_resources != nullptr)
            ::FreeLibrary(s_resources);
        delete s_process;
    }

    // The recording windows go into their slots for this test; the frame is created.
    void Occupy(std::vector<std::pair<int, RecordingWindow*>> slots)
    {
        ASSERT_NE(s_texts, nullptr);
        ASSERT_NE(s_database, nullptr);
        ASSERT_NE(s_resources, nullptr);
        m_previousResources = AfxGetResourceHandle();
        AfxSetResourceHandle(s_resources);
        m_slots = std::move(slots);
        for (auto [slot, window] : m_slots)
            ASSERT_TRUE(s_process->Table().RegisterSlot(slot, window->Handle()));
        ASSERT_TRUE(m_frame.CreateHost(900, 700));
    }
    // The slots empty again (the hub's back to the process's own).
    void Vacate()
    {
        for (auto [slot, window] : m_slots)
            s_process->Table().RegisterSlot(slot, slot == SLOT_HUB ? s_process->HubWindow() : nullptr);
        m_slots.clear();
        AfxSetResourceHandle(m_previousResources);
    }

    // A built monitor created, started and shown, as the online window opens it.
    template <class Monitor> static void ShowMonitor(Monitor* monitor)
    {
        ASSERT_TRUE(monitor->CreateMonitor());
        ASSERT_TRUE(monitor->Start());
        monitor->ShowWindow(SW_SHOWNORMAL);
        PumpMessages();
    }
    // Closes a monitor still open (through its OnCancel, the one way) and deletes it.
    template <class Monitor> static void CloseMonitor(Monitor*& monitor)
    {
        if (monitor != nullptr && monitor->GetSafeHwnd() != nullptr)
            monitor->OnCancel();
        delete monitor;
        monitor = nullptr;
    }

    static inline SlotTableProcess* s_process = nullptr;
    static inline HINSTANCE s_texts = nullptr;
    static inline HINSTANCE s_database = nullptr;
    static inline HINSTANCE s_resources = nullptr;
    HINSTANCE m_previousResources = nullptr;
    std::vector<std::pair<int, RecordingWindow*>> m_slots;
    HostWindow m_frame;
};
