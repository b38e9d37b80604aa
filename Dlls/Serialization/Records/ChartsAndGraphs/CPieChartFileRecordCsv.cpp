// The pie chart's general and design rows of the screen's object sheets.
#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "Records/ChartsAndGraphs/CPieChartFileRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"

namespace
{
constexpr int kSectorAddressKind = 6;
// Second colour and pattern for sectors that an imported row adds; their first colour is 0.
constexpr uint32_t kNewSectorColour2 = 0xFFFFFF;
constexpr uint32_t kNewSectorPattern = 3;
} // namespace

BOOL CPieChartFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& chart = *static_cast<PieChartRecord*>(editorRecord);
    // The row is written field by field and stops at the first failure. Its length varies with the
    // number of sectors, as no empty fields are written for the unused ones.
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(chart, csv) ||
        !csv.WriteTextIdField(TXT_UI_SER_LABEL_SECTOR_ADDRESSES))
        return FALSE;
    for (int i = 0; i < chart.m_Sectors.GetSize(); ++i)
        if (!csv.WriteField(GetAddressText(chart.m_Sectors[i].m_Values[0])))
            return FALSE;
    return EndCsvRow(csv);
}

// Up to ten addresses replace those of the sectors in order, keeping their colours and pattern; new
// sectors get the default ones, and sectors beyond the addresses read go. A text that is no address
// ends the list and is left over for the end-of-row check.
BOOL CPieChartFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& chart = *static_cast<PieChartRecord*>(editorRecord);
    // The row is read into a copy, so a row that fails anywhere leaves the editor's chart
    // unchanged.
    PieChartRecord read(chart);
    int column = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, ++column, csv) ||
        !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_SECTOR_ADDRESSES))
        return FALSE;
    int sectors = 0;
    CString text;
    // Looks at the next field without taking it; the column moves on once the text has proved to
    // be an address. The bound comes first, so an eleventh field is not read as a sector.
    while (sectors < static_cast<int>(kMostSectors) && csv.GetFieldText(column + 1, text, 0))
    {
        // An empty field counts as no address and ends the list as well.
        const uint32_t handle = text.IsEmpty() ? 0 : RegisterTagName(text, kSectorAddressKind);
        if (handle == 0)
            break;
        ++column;
        // With four sectors in the chart, six addresses replace four handles and add two new
        // sectors.
        if (sectors < read.m_Sectors.GetSize())
            read.m_Sectors[sectors].m_Values[0] = handle;
        else
        {
            PieSectorEntry sector;
            sector.m_Values = {handle, 0, kNewSectorColour2, kNewSectorPattern};
            read.m_Sectors.Add(sector);
        }
        ++sectors;
    }
    // Cuts the surplus: two addresses read for a chart of four sectors leave the first two.
    read.m_Sectors.SetSize(sectors);
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    chart = read;
    return TRUE;
}

BOOL CPieChartFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    // The order of these blocks is the one ImportCsvDesign reads, so both must change together.
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(*editorRecord, csv) &&
           WriteCsvPosition(static_cast<FigureRecord&>(*editorRecord), csv) &&
           WriteCsvBlock3(*editorRecord, csv) && EndCsvRow(csv);
}

BOOL CPieChartFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& chart = *static_cast<PieChartRecord*>(editorRecord);
    // As in the general row, the copy replaces the chart after the whole row, its end included,
    // has been accepted.
    PieChartRecord read(chart);
    int column = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, ++column, csv) ||
        !ReadCsvPosition(read, ++column, csv) || !ReadCsvBlock3(read, ++column, csv) ||
        !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    chart = read;
    return TRUE;
}
