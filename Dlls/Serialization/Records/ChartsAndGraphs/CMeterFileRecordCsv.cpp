// The meter's general and design rows of the screen's object sheets.
#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "Records/ChartsAndGraphs/CMeterFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/MeterRecord.h"

namespace
{
// Needed by the import alone; the export's WriteCsvBlock11 takes no kind.
constexpr int kValueAddressKind = 6;

// The area colour of the design rows is the needle's colour.
uint32_t& AreaColour(MeterRecord& meter)
{
    return meter.SecondPartColour();
}
} // namespace

BOOL CMeterFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& meter = *static_cast<MeterRecord*>(editorRecord);
    // The && chain stops at the first cell that fails, so the row is ended only after its cells
    // were written. ImportCsvGeneral reads the cells in this same order.
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(meter, csv) && WriteCsvBlock11(csv, meter.m_ReferenceHandle) &&
           EndCsvRow(csv);
}

BOOL CMeterFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& meter = *static_cast<MeterRecord*>(editorRecord);
    // Cells are read into a copy, so a row that fails halfway leaves the editor's meter untouched.
    MeterRecord read(meter);
    int column = 0;
    // Each ++column steps on before its read, and || keeps the reads in that order; a cell put in
    // the middle shifts those after it.
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, ++column, csv) ||
        !ReadCsvBlock11(read.m_ReferenceHandle, csv, ++column, kValueAddressKind) ||
        !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    meter = read;
    return TRUE;
}

BOOL CMeterFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& meter = *static_cast<MeterRecord*>(editorRecord);
    // The area colour goes out as a colour number, which ImportCsvDesign turns back into a colour
    // value. Cells added here need a matching read there, at the same place.
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(meter, csv) && WriteCsvPosition(meter, csv) &&
           WriteCsvBlock3(meter, csv) &&
           WriteCsvColour(csv, ColourNumberOf(AreaColour(meter)), TXT_UI_SER_LABEL_AREA_COLOUR) &&
           WriteCsvBlock5(csv, NumericEditorFields::PlateColour(meter)) && EndCsvRow(csv);
}

BOOL CMeterFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& meter = *static_cast<MeterRecord*>(editorRecord);
    // As in the general row, the copy replaces the meter only when the whole row has been
    // accepted.
    MeterRecord read(meter);
    int column = 0;
    int area = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, ++column, csv) || !ReadCsvPosition(read, ++column, csv) ||
        !ReadCsvBlock3(read, ++column, csv) || !ReadCsvColour(csv, area, ++column, TXT_UI_SER_LABEL_AREA_COLOUR) ||
        !ReadCsvBlock5(csv, NumericEditorFields::PlateColour(read), ++column) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    // The cell held a colour number, so it is converted here, after the row check, with the copy's
    // present colour as the second argument.
    AreaColour(read) = ColourValueOf(area, AreaColour(read));
    meter = read;
    return TRUE;
}
