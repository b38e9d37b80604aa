// The logging settings the logging-file tests of format 3.30, and of the formats that share its
// layout, design on a bundle: two entries in use (one sampled by an event with its extra addresses and
// two items, one of a fixed period of 250), the list's own address and flags, and an alarm log of the
// given groups whose first group's address and sixteen values are set; over the device-1 addresses of
// the numbers 100 to 104, 300, 400 and 500.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "DeviceManagerDouble.h"
#include "Records/Project/ProjectSettingsBundle.h"

namespace LoggingDesign330
{
// The addresses' handles by number, registered with the device manager double as "D<number>".
inline std::map<uint32_t, uint32_t> RegisterAddresses(DeviceManagerDouble& devices)
{
    std::map<uint32_t, uint32_t> handles;
    for (uint32_t number : {100u, 101u, 102u, 103u, 104u, 300u, 400u, 500u})
        handles[number] = devices.Add(1, 0, number, 255, "D" + std::to_string(number));
    return handles;
}

inline void Design(ProjectSettingsBundle& bundle, const std::map<uint32_t, uint32_t>& handles, uint8_t groups)
{
    LogSettingsTable& logs = bundle.m_LoggingSettings;
    logs.m_Entries.SetSize(20);
    logs.m_ListTag = handles.at(300);
    logs.m_ListFlag0 = 1;
    logs.m_ListFlag1 = 1;
    logs.m_ListFlag2 = 1;
    LogSettings& first = logs.m_Entries[0];
    first.m_LoggingCode = 0;
    first.m_SamplingMethod = 1;
    first.m_EventTag = handles.at(100);
    first.m_SourceTag = handles.at(101);
    first.m_Control1Enabled = 1;
    first.m_Control1Tag = handles.at(102);
    first.m_Control3Enabled = 1;
    first.m_Control3Tag = handles.at(103);
    first.m_Control2Tag = handles.at(104);
    first.m_Control4Enabled = 1;
    first.m_SourceOption = 1;
    first.m_NumericColumnNames = 1;
    first.m_LogItems.SetSize(2);
    first.m_LogItems[0].m_ItemNumber = 5;
    first.m_LogItems[1].m_ItemDataType = 4;
    first.m_LogItems[1].m_ItemDisplayFlag = 1;
    first.m_LogItems[1].m_ItemNumber = 6;
    LogSettings& second = logs.m_Entries[1];
    second.m_LoggingCode = 0;
    second.m_SamplingPeriod = 250;
    second.m_SourceTag = handles.at(101);
    CellTableSetting& alarms = bundle.m_CellTable;
    alarms.m_ChannelCount = groups;
    alarms.m_AlarmTag1Enabled = 1;
    alarms.m_AlarmTag1 = handles.at(400);
    alarms.m_AlarmValueA = 1;
    alarms.m_AlarmValueB = 2;
    alarms.m_AlarmValueC = 3;
    alarms.m_AlarmValueD = 20;
    alarms.m_Cells[0].BitTag() = handles.at(500);
    for (int j = 0; j < 16; ++j)
        alarms.m_Cells[j].BitValueA() = static_cast<uint16_t>(100 + j);
}
} // namespace LoggingDesign330
