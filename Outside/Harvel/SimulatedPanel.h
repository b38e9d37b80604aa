// The panel the data-acquisition library plays while no real panel can be reached: its connection,
// the screens it shows, its word memory, its host stations, the part conditions it finds met, and what a test made it do (refuse a
// screen or a connection, lose the connection, leave a station silent).
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <set>
#include <tuple>

#include "PanelMemory.h"
#include "Records/Monitor/MonitorValueRecord.h"
#include "Records/Monitor/OnlineScreenData.h"
#include "Contracts/Online/StationTable.h"

class AddressNode;

class SimulatedPanel
{
public:
    SimulatedPanel();

    // Connection
    // The word order is the editor's (the project's model byte): 0 the first word of a 32-bit value
    // is its low word, 1 its high word, 2 by device.
    bool Connect(bool paused, int wordOrder = 0);
    void Disconnect();
    // Loses the connection; the given number of reconnections fail afterwards.
    void LoseConnection(int failingReconnections);
    bool Reconnect(bool paused);
    bool IsConnected() const { return m_Connected; }
    // Whether a lost connection is still to be reported (once per loss and per failed reconnection).
    bool TakeLostReport();
    void SetRefuseConnect(bool refuse) { m_RefuseConnect = refuse; }
    bool m_Paused = false;
    bool m_Suspended = false;

    // Screens
    bool ChangeScreen(LPARAM screenNumber);
    // A panel just connected starts on the first screen the editor names (1 until then).
    void ShowFirstScreen(LPARAM screenNumber);
    void RefuseScreen(bool refuse, LPARAM screenNumber);
    void ShowPopups(const std::array<uint16_t, 3>& popups);
    const OnlineScreenData& Screens() const { return m_Screens; }
    bool TakeScreenReport();
    bool TakePopupReport();
    void ReportScreenSoon() { m_ScreenReportDue = true; }

    // Values
    PanelMemory& Memory() { return m_Memory; }
    // Fills the record's words from the panel's memory as the key names them.
    void ReadValue(const AddressNode& key, MonitorValueRecord& value) const;
    // Writes the record's first word value as the data type (-1 a bit: 0 or 1); false when refused.
    bool WriteValue(const AddressNode& key, const MonitorValueRecord& value, int dataType);

    // Host stations
    void SetStationTable(const StationTable& table);
    const StationTable& Stations() const { return m_Stations; }
    void SetSilent(int station, bool silent);
    // The next silent, not excluded station not yet reported, or -1.
    int TakeSilentStationReport();
    bool IsAnswering(uint8_t station) const;

    // Conditions: the trigger (or visible) condition of a part on a screen, as the panel evaluates it.
    void SetConditionMet(int32_t screenNumber, uint32_t reference, bool visible, bool met);
    bool IsConditionMet(int32_t screenNumber, uint32_t reference, bool visible) const;

private:
    bool FirstWordIsHigh(uint8_t device) const;

    bool m_Connected = false;
    int m_WordOrder = 0;
    bool m_RefuseConnect = false;
    bool m_LostReportDue = false;
    int m_FailingReconnections = 0;
    bool m_ScreenChosen = false;
    bool m_RefuseEveryScreen = false;
    std::set<LPARAM> m_RefusedScreens;
    OnlineScreenData m_Screens;
    bool m_ScreenReportDue = false;
    bool m_PopupReportDue = false;
    PanelMemory m_Memory;
    StationTable m_Stations;
    std::set<int> m_SilentStations;
    std::set<int> m_ReportedStations;
    std::set<std::tuple<int32_t, uint32_t, bool>> m_MetConditions;
};
