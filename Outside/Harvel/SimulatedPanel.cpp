/*
 * Holds the state of a panel that exists only in memory: connection, screens, stations, met
 * conditions and word values. Changes are kept as due flags, which the Take methods return and
 * clear, so each change is handed out once to the cycle that asks. Reads and writes pass through
 * the connection and station checks before they count as valid, and multi-word writes follow the
 * word order given at connect.
 */
#include "SimulatedPanel.h"

#include "PanelValueCodec.h"
#include "Records/Monitor/AddressNode.h"

namespace
{
// The largest number the 16-bit screen member can hold.
constexpr LPARAM kHighestPanelScreen = 65535;
// In the bit number of an address, this means the whole word and not a single bit.
constexpr int kWholeWord = 255;

void TakeAddress(MonitorValueRecord& value, const AddressNode& key)
{
    value.m_DeviceNumber = key.m_DeviceNumber;
    value.m_AddressNumber = key.m_AddressNumber;
    value.m_BitNumber = key.m_BitNumber;
    value.m_StationNumber = key.m_StationNumber;
}
} // namespace

SimulatedPanel::SimulatedPanel()
{
    m_Screens.m_ScreenNumber = 1;
}

bool SimulatedPanel::Connect(bool paused, int wordOrder)
{
    if (m_RefuseConnect)
        return false;
    m_Connected = true;
    m_WordOrder = wordOrder;
    m_Paused = paused;
    m_Suspended = false;
    m_LostReportDue = false;
    m_FailingReconnections = 0;
    m_ReportedStations.clear();
    // Lets ShowFirstScreen set the screen once for the new connection.
    m_ScreenChosen = false;
    return true;
}

void SimulatedPanel::Disconnect()
{
    m_Connected = false;
    m_LostReportDue = false;
    m_ScreenReportDue = false;
    m_PopupReportDue = false;
}

void SimulatedPanel::LoseConnection(int failingReconnections)
{
    if (!m_Connected)
        return;
    m_Connected = false;
    m_LostReportDue = true;
    m_FailingReconnections = failingReconnections < 0 ? 0 : failingReconnections;
}

bool SimulatedPanel::Reconnect(bool paused)
{
    if (m_Connected)
        return true;
    // With two failing reconnections, the first two calls fail and the third connects. Each
    // failure makes a loss due again, so the next cycle reports it like the first one.
    if (m_FailingReconnections > 0)
    {
        --m_FailingReconnections;
        m_LostReportDue = true;
        return false;
    }
    m_Connected = true;
    m_Paused = paused;
    m_LostReportDue = false;
    return true;
}

bool SimulatedPanel::TakeLostReport()
{
    const bool due = m_LostReportDue;
    m_LostReportDue = false;
    return due;
}

bool SimulatedPanel::ChangeScreen(LPARAM screenNumber)
{
    if (!m_Connected || screenNumber <= 0 || screenNumber > kHighestPanelScreen || m_RefuseEveryScreen ||
        m_RefusedScreens.count(screenNumber) != 0)
        return false;
    m_Screens.m_ScreenNumber = static_cast<uint16_t>(screenNumber);
    m_ScreenChosen = true;
    m_ScreenReportDue = true;
    // A new base screen closes the popups shown over the old one.
    if (m_Screens.m_PopupScreenNumbers != std::array<uint16_t, 3>{})
    {
        m_Screens.m_PopupScreenNumbers = {};
        m_PopupReportDue = true;
    }
    return true;
}

void SimulatedPanel::ShowFirstScreen(LPARAM screenNumber)
{
    // A screen set by ChangeScreen also counts as chosen, so a monitor that starts later does not
    // override it.
    if (m_ScreenChosen || screenNumber <= 0 || screenNumber > kHighestPanelScreen)
        return;
    m_Screens.m_ScreenNumber = static_cast<uint16_t>(screenNumber);
    m_ScreenChosen = true;
}

void SimulatedPanel::RefuseScreen(bool refuse, LPARAM screenNumber)
{
    if (screenNumber == 0)
    {
        m_RefuseEveryScreen = refuse;
        // Allowing screen 0 also forgets the screens refused one by one.
        if (!refuse)
            m_RefusedScreens.clear();
    }
    else if (refuse)
        m_RefusedScreens.insert(screenNumber);
    else
        m_RefusedScreens.erase(screenNumber);
}

void SimulatedPanel::ShowPopups(const std::array<uint16_t, 3>& popups)
{
    m_Screens.m_PopupScreenNumbers = popups;
    m_PopupReportDue = true;
}

bool SimulatedPanel::TakeScreenReport()
{
    const bool due = m_ScreenReportDue;
    m_ScreenReportDue = false;
    return due;
}

bool SimulatedPanel::TakePopupReport()
{
    const bool due = m_PopupReportDue;
    m_PopupReportDue = false;
    return due;
}

void SimulatedPanel::ReadValue(const AddressNode& key, MonitorValueRecord& value) const
{
    TakeAddress(value, key);
    PanelMemory::Word first;
    // A bit has no second word, so that one stays 0 and its validity depends on the station alone.
    PanelMemory::Word second{0, true};
    if (key.m_BitNumber != kWholeWord)
        first = m_Memory.ReadBit(key.m_DeviceNumber, key.m_StationNumber, key.m_AddressNumber, key.m_BitNumber);
    else
    {
        first = m_Memory.ReadWord(key.m_DeviceNumber, key.m_StationNumber, key.m_AddressNumber);
        second = m_Memory.ReadWord(key.m_DeviceNumber, key.m_StationNumber, key.m_AddressNumber + 1);
    }
    const bool answering = m_Connected && IsAnswering(key.m_StationNumber);
    value.m_FirstWordValue = first.m_Value;
    value.m_SecondWordValue = second.m_Value;
    // The value is filled in even when the station does not answer; only the -1 marks it as
    // unavailable.
    value.m_FirstWordValid = answering && first.m_Valid ? 1 : -1;
    value.m_SecondWordValid = answering && second.m_Valid ? 1 : -1;
}

bool SimulatedPanel::WriteValue(const AddressNode& key, const MonitorValueRecord& value, int dataType)
{
    if (!m_Connected || !IsAnswering(key.m_StationNumber))
        return false;
    if (key.m_BitNumber != kWholeWord)
    {
        if (value.m_FirstWordValue != 0 && value.m_FirstWordValue != 1)
            return false;
        m_Memory.WriteBit(key.m_DeviceNumber, key.m_StationNumber, key.m_AddressNumber, key.m_BitNumber,
                          value.m_FirstWordValue == 1);
        return true;
    }
    PanelWords words;
    if (!PanelValueCodec::Encode(dataType, value.m_FirstWordValue, words))
        return false;
    // Type 2 with 70000 gives a low word of 4464 and a high word of 1. Swapped, the address holds
    // 1 and the next one 4464; one-word types are never swapped.
    const bool swapped = words.m_Count == 2 && FirstWordIsHigh(key.m_DeviceNumber);
    m_Memory.SetWord(key.m_DeviceNumber, key.m_StationNumber, key.m_AddressNumber,
                     swapped ? words.m_Second : words.m_First);
    if (words.m_Count == 2)
        m_Memory.SetWord(key.m_DeviceNumber, key.m_StationNumber, key.m_AddressNumber + 1,
                         swapped ? words.m_First : words.m_Second);
    return true;
}

bool SimulatedPanel::FirstWordIsHigh(uint8_t device) const
{
    if (m_WordOrder == 1)
        return true;
    if (m_WordOrder != 2)
        return false;
    // Under order 2 the device decides: 133 keeps the low word first, 140 the high word.
    return !(device <= 133 || device == 145 || device == 154);
}

void SimulatedPanel::SetStationTable(const StationTable& table)
{
    m_Stations = table;
    if (m_Stations.m_Stations.GetSize() > StationTable::STATION_COUNT)
        m_Stations.m_Stations.SetSize(StationTable::STATION_COUNT);
}

void SimulatedPanel::SetSilent(int station, bool silent)
{
    if (silent)
        m_SilentStations.insert(station);
    else
    {
        m_SilentStations.erase(station);
        // Forgotten here, so that a station falling silent again is reported again.
        m_ReportedStations.erase(station);
    }
}

int SimulatedPanel::TakeSilentStationReport()
{
    for (int station : m_SilentStations)
        if (!m_Stations.IsExcluded(station) && m_ReportedStations.insert(station).second)
            return station;
    return -1;
}

bool SimulatedPanel::IsAnswering(uint8_t station) const
{
    return m_SilentStations.count(station) == 0 && !m_Stations.IsExcluded(station);
}

void SimulatedPanel::SetConditionMet(int32_t screenNumber, uint32_t reference, bool visible, bool met)
{
    // Only met conditions are stored, so one that was never set reads as not met.
    const auto condition = std::make_tuple(screenNumber, reference, visible);
    if (met)
        m_MetConditions.insert(condition);
    else
        m_MetConditions.erase(condition);
}

bool SimulatedPanel::IsConditionMet(int32_t screenNumber, uint32_t reference, bool visible) const
{
    return m_MetConditions.count(std::make_tuple(screenNumber, reference, visible)) != 0;
}
