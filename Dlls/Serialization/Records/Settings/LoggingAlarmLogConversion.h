// The alarm log of the logging-settings file and the project's alarm-log settings: its options and
// addresses, its two output records, the channels of sixteen alarm bits each (masks, one or sixteen
// addresses, two values per bit), the ten fixed texts and the two log-file headers.
#pragma once
#include <cstdint>

class CellTableSetting;
class LoggingHeaderTexts;
struct AlarmLogImage;

class LoggingAlarmLogConversion
{
public:
    static constexpr int kBitsPerChannel = 16;

    // An empty file name is given its default name in the settings as well. 0 when the settings
    // hold more channels than the file can.
    static int Export(CellTableSetting& alarms, const LoggingHeaderTexts& texts, AlarmLogImage& image);
    static void Import(const AlarmLogImage& image, const LoggingHeaderTexts& texts, CellTableSetting& alarms);
    static uint32_t StoredSize(const AlarmLogImage& image);
    // The two text offsets, counted from the block's start: the first caption, the batch header.
    static void FillItemOffsets(AlarmLogImage& image);

private:
    static void ExportHead(const CellTableSetting& alarms, AlarmLogImage& image);
    static void ExportOutputs(CellTableSetting& alarms, const LoggingHeaderTexts& texts, AlarmLogImage& image);
    static void ExportChannels(CellTableSetting& alarms, AlarmLogImage& image);
    static void ExportTexts(const LoggingHeaderTexts& texts, AlarmLogImage& image);
    static void ImportHead(const AlarmLogImage& image, CellTableSetting& alarms);
    static void ImportOutputs(const AlarmLogImage& image, const LoggingHeaderTexts& texts, CellTableSetting& alarms);
    static void ImportChannels(const AlarmLogImage& image, CellTableSetting& alarms);
    static uint32_t BareSize(const AlarmLogImage& image);
};
