// The trend chart's general and design rows of the screen's object sheet.
#include "CCsvFile.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/ChartsAndGraphs/CTrendChartFileRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

namespace
{
// Writes a trend chart's general and design rows to a CSV sheet and reads them back. Each row is a
// chain of block calls that stops at the first failure, and import must read the blocks in the
// order export writes them. The chart's mode and channel-address switch decide which optional
// cells a general row has, so both directions test the same conditions. Imports work on a copy of
// the editor record and assign it back once the end-of-row check has passed.
const UINT kChannelLabels[3] = {TXT_UI_SER_LABEL_CHANNEL_ADDRESS_1, TXT_UI_SER_LABEL_CHANNEL_ADDRESS_2,
                                TXT_UI_SER_LABEL_CHANNEL_ADDRESS_3};

// The editor's words the row reads and writes: the mode, the channel-address switch and its addresses.
uint32_t Mode(TrendChartRecord& chart) { return chart.m_ChartKind; }
bool ReadsChannelAddresses(TrendChartRecord& chart)
{
    // Mode 2 rules out the channel addresses even when the switch is 1, so a general row carries
    // the source cell, the three channel cells or neither, but not both.
    return chart.ControlAddressesEnabled() == 1 && Mode(chart) != CTrendChartFileRecord::kOneWordMode;
}
// Returned by reference so that import can read a cell straight into the record.
uint32_t& ChannelAddress(TrendChartRecord& chart, int n) { return chart.ControlAddress(n); }

const CTrendChartFileRecord::CsvForm kCurrentForm = {CTrendChartFileRecord::kAddressKind,
                                                     CTrendChartFileRecord::kAddressKind,
                                                     CTrendChartFileRecord::kAddressKind};
} // namespace

// Import asks for the form through this virtual, so a derived format can have its addresses
// checked as other kinds without replacing the row code.
const CTrendChartFileRecord::CsvForm& CTrendChartFileRecord::GetCsvForm() const
{
    return kCurrentForm;
}

BOOL CTrendChartFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& chart = *static_cast<TrendChartRecord*>(editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(chart, csv))
        return FALSE;
    if (Mode(chart) == kOneWordMode && !WriteCsvBlock11(csv, chart.m_ReferenceHandle))
        return FALSE;
    if (!WriteCsvBlock8(chart, csv))
        return FALSE;
    if (ReadsChannelAddresses(chart))
        for (int n = 0; n < 3; ++n)
            if (!WriteCsvBlock6(csv, ChannelAddress(chart, n), kChannelLabels[n]))
                return FALSE;
    return WriteCsvBlock14(chart, csv) && EndCsvRow(csv);
}

// The mode and the channel-address switch are those the chart holds before the row.
BOOL CTrendChartFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& chart = *static_cast<TrendChartRecord*>(editorRecord);
    // The copy starts with the chart's present values, so whatever the row doesn't carry survives
    // the final assignment.
    TrendChartRecord read(chart);
    const CsvForm& form = GetCsvForm();
    int column = 1;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv))
        return FALSE;
    if (Mode(read) == kOneWordMode &&
        !ReadCsvBlock11(read.m_ReferenceHandle, csv, ++column, form.sourceAddressKind))
        return FALSE;
    if (!ReadCsvBlock8(read, ++column, csv))
        return FALSE;
    // With the switch at 1 and a mode other than 2, three more blocks are read here; otherwise the
    // limits block follows the condition directly.
    if (ReadsChannelAddresses(read))
        for (int n = 0; n < 3; ++n)
            if (!ReadCsvBlock6(ChannelAddress(read, n), csv, ++column, form.channelAddressKind,
                               kChannelLabels[n]))
                return FALSE;
    // The row end is checked one column past the last block, before anything reaches the chart.
    if (!ReadCsvBlock14(read, ++column, csv, form.limitAddressKind) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    chart = read;
    return TRUE;
}

BOOL CTrendChartFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& chart = *static_cast<TrendChartRecord*>(editorRecord);
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(chart, csv) && WriteCsvPosition(chart, csv) &&
           WriteCsvBlock3(chart, csv) && WriteCsvBlock5(csv, chart.PartColour()) && EndCsvRow(csv);
}

// A refused row leaves the chart as it was.
BOOL CTrendChartFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& chart = *static_cast<TrendChartRecord*>(editorRecord);
    TrendChartRecord read(chart);
    int column = 1;
    // The && chain fixes the reading order and matches the export: row number, block 1, position,
    // block 3, colour.
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) || !ReadCsvPosition(read, ++column, csv) ||
        !ReadCsvBlock3(read, ++column, csv) || !ReadCsvBlock5(csv, read.PartColour(), ++column) ||
        !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    chart = read;
    return TRUE;
}
