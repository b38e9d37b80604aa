// The video display's general and texts rows; the design row is the part base's.
#include "CCsvFile.h"
#include "Records/InputsAndDisplays/CVideoDisplayFileRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"

BOOL CVideoDisplayFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    // The chain stops at the first step that fails, so a null record gives FALSE before anything
    // is written.
    return editorRecord != nullptr && WriteCsvRowNumber(csv, row) && WriteCsvBlock1(*editorRecord, csv) &&
           EndCsvRow(csv);
}

BOOL CVideoDisplayFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    int column = 1;
    // The order of the chain matters: column + 1 is worked out only after ReadCsvBlock1 has run
    // with column, and not at all when the row number fails its check.
    return editorRecord != nullptr && CheckCsvRowNumber(csv, row) && ReadCsvBlock1(*editorRecord, column, csv) &&
           EndCsvRowCheck(csv, column + 1, TRUE);
}

BOOL CVideoDisplayFileRecord::ExportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr && WriteCsvTextRow(*editorRecord, csv, row, false);
}

BOOL CVideoDisplayFileRecord::ImportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    // The null test must stand first, since the call dereferences the record.
    return editorRecord != nullptr && ReadCsvTextRow(*editorRecord, csv, row, false);
}
