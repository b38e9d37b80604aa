// The trend chart's design row of the screen's object sheet.
#include "CCsvFile.h"
#include "Records/CTrendChartFileRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

BOOL CTrendChartFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& chart = *static_cast<TrendChartRecord*>(editorRecord);
    // The && chain fixes the column order and stops at the first failed write, so the row is
    // closed when all blocks before it were written.
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(chart, csv) && WriteCsvPosition(chart, csv) &&
           WriteCsvBlock3(chart, csv) && WriteCsvBlock5(csv, chart.PartColour()) && EndCsvRow(csv);
}

// A refused row leaves the chart as it was.
BOOL CTrendChartFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& chart = *static_cast<TrendChartRecord*>(editorRecord);
    // Reading goes to a copy, which is assigned to the chart after the last check has passed.
    TrendChartRecord read(chart);
    int column = 1;
    // Each ++column runs only if the read before it succeeded, and the blocks follow the order of
    // the export. The closing check gets the column after the last one read.
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) || !ReadCsvPosition(read, ++column, csv) ||
        !ReadCsvBlock3(read, ++column, csv) || !ReadCsvBlock5(csv, read.PartColour(), ++column) ||
        !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    chart = read;
    return TRUE;
}
