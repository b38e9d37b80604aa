// The alarm-log block of the system settings: the log's addresses and options, then every alarm
// block with its sixteen channels.
#pragma once

#include "CSettingsBlockWriter.h"

class CellTableSetting;
class DeviceAddressRef;

class CAlarmLogSection : public CSettingsBlockWriter
{
public:
    void PrintAlarmLogBlock(CellTableSetting& log);

    static constexpr int kChannelsPerBlock = 16;

private:
    void PrintAddressRows(CellTableSetting& log);
    void PrintGroupRows(CellTableSetting& log);
    void PrintAlarmBlock(CellTableSetting& log, int block);
    void PrintChannel(const DeviceAddressRef& channel, int block, int index, bool perBlockAddress);
};
