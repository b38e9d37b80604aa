// What the logging-settings file of one serializer build holds, over two axes: the file's format (4.50
// or 4.70) decides which blocks the file has, the series whether the output names and the later
// panels' output and option bits are stored (the Seva panels keep them, the Rask panels never do).
// A codec takes its build's row; what the row does not store is written cleared and, when a file is
// read, left in the settings as it was.
#pragma once
#include <cstdint>

#include "Records/Settings/LoggingHeaderTexts.h"

enum class LoggingFileFormat
{
    Format450,
    Format470,
};

enum class LoggingSeries
{
    Seva,
    Rask,
};

struct LoggingBuildRow
{
    LoggingFileFormat format = LoggingFileFormat::Format470;
    LoggingSeries series = LoggingSeries::Seva;
    // the header lines: the version field, the empty third line, the number of an entry numbered 0
    LogHeaderLayout header = LoggingHeaderTexts::kLayout470;
    // an output record's size before its names
    uint32_t recordSizeBase = 68;
    // the output names of the entries, the operation log and the alarm log, with the suffix and defaults
    bool outputNames = true;
    // a data column without a name is stored as "Data00" and its position
    bool namesUnnamedColumns = true;
    // an entry's extra address and its bit in the 32-bit mask of the general block
    bool extraTag = true;
    // value-or-tag slot 2 keeps constant 2 while value switch 2 and flag F are both set
    bool slot2ConstantWithSwitch = true;
    // the two extension groups and the third extension flag with its address
    bool extensionGroups = true;
    // the operation log's output flags and its three output addresses
    bool operationLogOutput = true;
    // bit 3 of the source and trigger option words
    bool addressOptionFlags = true;
    // bit 0 of the first alarm-log output's last byte: which of the two exclusive choices is set
    bool exclusiveChoice = true;

    // The row of a format and a series.
    static constexpr LoggingBuildRow Of(LoggingFileFormat format, LoggingSeries series)
    {
        const bool seva = series == LoggingSeries::Seva;
        const bool later = format == LoggingFileFormat::Format470;
        LoggingBuildRow row;
        row.format = format;
        row.series = series;
        row.header = seva ? LoggingHeaderTexts::kLayout470 : LoggingHeaderTexts::kLayout450;
        row.header.slotNumberForZero = later;
        row.recordSizeBase = later ? 68 : 36;
        row.outputNames = seva;
        row.namesUnnamedColumns = seva;
        row.extraTag = later;
        row.slot2ConstantWithSwitch = later;
        row.extensionGroups = seva && later;
        row.operationLogOutput = seva;
        row.addressOptionFlags = seva;
        row.exclusiveChoice = seva;
        return row;
    }
};

namespace LoggingBuildRows
{
inline constexpr LoggingBuildRow kSeva470 = LoggingBuildRow::Of(LoggingFileFormat::Format470, LoggingSeries::Seva);
inline constexpr LoggingBuildRow kRask470 = LoggingBuildRow::Of(LoggingFileFormat::Format470, LoggingSeries::Rask);
inline constexpr LoggingBuildRow kSeva450 = LoggingBuildRow::Of(LoggingFileFormat::Format450, LoggingSeries::Seva);
inline constexpr LoggingBuildRow kRask450 = LoggingBuildRow::Of(LoggingFileFormat::Format450, LoggingSeries::Rask);
} // namespace LoggingBuildRows
