// A process that hosts the built "Seva\SevaDeviceManager.dll" in its slot table, with small stand-ins
// for the slots the device manager asks: the project manager (slot 2) answers the project settings and
// the station settings the test sets, the screen-object library (slot 1) answers handle releases and
// the names of its objects, and
// the core (slot 0) answers the user settings, and the dialog library (slot 27) counts the refresh notices
// posted to it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CString.h"
#include "Module.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

// A window in a slot that answers messages from a table and counts what it received.
class SlotDouble
{
public:
    SlotDouble(ComponentSlotTable& table, int slot);
    ~SlotDouble();

    void Answer(UINT message, LRESULT answer) { m_answers[message] = answer; }
    int Count(UINT message) const;
    // Project settings the project manager copies out (WM_PM_GET_PROJECT_SETTINGS).
    CString m_ProtocolName;
    uint8_t m_CommInterfaceCode = 2;
    int32_t m_StationMode = 0;
    int32_t m_StationRadix = 10;
    uint16_t m_StationMin = 0;
    uint16_t m_StationMax = 31;
    bool m_AnswersStations = false;
    // The open project's folder (with a trailing backslash) and name, and its tag protocol kind.
    CString m_ProjectFolder;
    CString m_AltProjectFolder;
    uint32_t m_FolderSelector = 0;
    CString m_ProjectName;
    uint32_t m_TagProtocolKind = 1;
    int32_t m_HostProtocolCode = -1;
    // Sees every request before it is answered; answers it when it sets the answer and returns true.
    std::function<bool(UINT, WPARAM, LPARAM, LRESULT&)> m_script;
    // The core's user settings (WM_CORE_GET_VALUE with the whole record).
    uint32_t m_SpaceAfterSymbol = 1;
    uint32_t m_BitSeparatorMode = 0;
    // The screen-object library's objects by reference with their names (WM_SE_QUERY_OBJECT), and
    // the references it was asked for, in order.
    std::map<uint32_t, std::string> m_ObjectNames;
    std::vector<uint32_t> m_QueriedObjects;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    ComponentSlotTable& m_table;
    int m_slot;
    HWND m_window = nullptr;
    std::map<UINT, LRESULT> m_answers;
    std::map<UINT, int> m_counts;
};

class DeviceManagerTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static std::string FixturePath(const char* name);
    // Loads the series' installed build in place of the one loaded (Seva's at the start).
    void LoadSeries(const char* series);
    // Opens the fixture definition file; the station settings of the project manager apply.
    LRESULT Open(const char* fixture = "TestDevices.def");
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    template <class T> LRESULT SendWith(UINT message, WPARAM wParam, T& record)
    {
        return Send(message, wParam, reinterpret_cast<LPARAM>(&record));
    }
    LRESULT Validate(const char* text, AddressTextRequest& request, int32_t usage = 0);
    // Registers inside a reading scope; answers the handle (0 when refused).
    AddressHandle Register(const char* text);
    // The handle of a registered address (outside a scope nothing new is registered); 0 for none.
    AddressHandle Find(const char* text);
    CString Format(const DeviceAddress& address, UINT message = WM_DM_FORMAT_ADDRESS_TEXT);
    // Pumps the posted messages of this thread.
    static void Pump();

    SlotTableProcess m_process;
    HINSTANCE m_library = nullptr;
    std::unique_ptr<SlotDouble> m_projectManager;
    std::unique_ptr<SlotDouble> m_screenObjects;
    std::unique_ptr<SlotDouble> m_dialogLibrary;
    std::unique_ptr<SlotDouble> m_core;
};
