// The alarm-log block of the system settings: the log's addresses and options, then every alarm
// block with its sixteen channels.
#pragma once

#include "CSettingsBlockWriter.h"

class CellTableSetting;
class DeviceAddressRef;
struct PrintManagerSeries;

class CAlarmLogSection : public CSettingsBlockWriter
{
public:
    // The series whose sheet's pages the rows follow; null: the older list's, a Printing page with its
    // four options.
    explicit CAlarmLogSection(const PrintManagerSeries* series = nullptr) : m_series(series) {}

    void PrintAlarmLogBlock(CellTableSetting& log);

    static constexpr int kChannelsPerBlock = 16;

private:
    void PrintAddressRows(CellTableSetting& log);
    void PrintGroupRows(CellTableSetting& log);
    void PrintPrintingRows(CellTableSetting& log);
    void PrintBeepRows(CellTableSetting& log);
    void PrintMemoryCardRows(CellTableSetting& log);
    void PrintAlarmBlock(CellTableSetting& log, int block);
    void PrintChannel(const DeviceAddressRef& channel, int block, int index, bool perBlockAddress);

    const PrintManagerSeries* m_series;
};
