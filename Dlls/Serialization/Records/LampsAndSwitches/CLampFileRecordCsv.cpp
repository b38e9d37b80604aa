// The lamp's general, text and design rows of the screen's object sheets.
#include "CCsvFile.h"
#include "Records/LampsAndSwitches/CLampFileRecord.h"
#include "Records/ScreenObjects/LampRecord.h"

namespace
{
constexpr int kBitAddresses = 5;
constexpr uint32_t kStateAddressMode = 2;
} // namespace

// The row ends at the first write that fails. The cast is unchecked, so the caller must pass a
// lamp's editor record.
BOOL CLampFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& lamp = *static_cast<LampRecord*>(editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(lamp, csv))
        return FALSE;
    // The state address takes a column only in this mode, so rows of the two modes differ in
    // length and the import has to make the same choice.
    if (lamp.LampKind() == kStateAddressMode && !WriteCsvBlock6(csv, lamp.m_ReferenceHandle, kStateAddressLabelId))
        return FALSE;
    return WriteCsvBlock9(lamp, csv) && EndCsvRow(csv);
}

// The state address column is read by the lamp mode the editor record holds.
BOOL CLampFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& lamp = *static_cast<LampRecord*>(editorRecord);
    // Cells are read into a copy, so a row that fails halfway leaves the editor's lamp as it was.
    LampRecord read(lamp);
    int column = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, ++column, csv))
        return FALSE;
    if (read.LampKind() == kStateAddressMode &&
        !ReadCsvBlock6(read.m_ReferenceHandle, csv, ++column, kBitAddresses, kStateAddressLabelId))
        return FALSE;
    // The column moves on before each block, so the closing check is given the place after the
    // last block whether or not a state address was read.
    if (!ReadCsvBlock9(read, ++column, csv) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    lamp = read;
    return TRUE;
}

BOOL CLampFileRecord::ExportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& lamp = *static_cast<LampRecord*>(editorRecord);
    // The order of the calls is the order of the columns, and ImportCsvTexts reads them back in
    // the same order.
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(lamp, csv) && WriteCsvBlock15(lamp, csv) &&
           WriteCsvBlock16(lamp, csv) && EndCsvRow(csv);
}

BOOL CLampFileRecord::ImportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& lamp = *static_cast<LampRecord*>(editorRecord);
    LampRecord read(lamp);
    int column = 0;
    // The || operators run strictly left to right and stop at the first failure, so each ++column
    // takes effect before the next block is read.
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, ++column, csv) || !ReadCsvBlock15(read, ++column, csv) ||
        !ReadCsvBlock16(read, ++column, csv) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    lamp = read;
    return TRUE;
}

BOOL CLampFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& lamp = *static_cast<LampRecord*>(editorRecord);
    // Position comes before the design block, and ImportCsvDesign depends on that order.
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(lamp, csv) && WriteCsvPosition(lamp, csv) &&
           WriteCsvBlock2(lamp, csv) && EndCsvRow(csv);
}

BOOL CLampFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& lamp = *static_cast<LampRecord*>(editorRecord);
    LampRecord read(lamp);
    int column = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, ++column, csv) || !ReadCsvPosition(read, ++column, csv) ||
        !ReadCsvBlock2(read, ++column, csv) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    // Reached only when the whole row, its end included, was accepted.
    lamp = read;
    return TRUE;
}
