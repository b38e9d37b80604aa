// The word command's general row and its sub-operation row.
#include "CCsvFile.h"
#include "Records/ButtonsAndCommands/CWordCommandFileRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Records/ButtonsAndCommands/WordEditorValues.h"
#include "Records/ButtonsAndCommands/WordOperationCsv.h"

// The && chain stops at the first write that fails, and the row is then not ended.
// ImportCsvGeneral reads the same cells in the same order. Unlike a word button's row, this one
// has no own-address cells after the operation's columns.
BOOL CWordCommandFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& command = *static_cast<WordCommandRecord*>(editorRecord);
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(command, csv) &&
           WriteCsvBlock7(csv, command.DestinationAddress()) && WriteCsvBlock8(command, csv) &&
           WordOperationCsv::WriteOperationColumns(*this, WordValuesOf(command), csv) && EndCsvRow(csv);
}

BOOL CWordCommandFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& command = *static_cast<WordCommandRecord*>(editorRecord);
    // Column 1 is the first cell after the row number. The blocks for the destination and the
    // trigger each step one column on before they read, and the closing check is given the column
    // after the last one used.
    int column = 1;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(command, column, csv) ||
        !ReadCsvBlock7(command.DestinationAddress(), csv, ++column, WordOperationCsv::kDestinationAddressKind) ||
        !ReadCsvBlock8(command, ++column, csv))
        return FALSE;
    // Reading works on a copy of the command's values, which goes back to the command even if a
    // column fails. The failure is still reported through read, and the end of the row is then not
    // checked.
    WordOperationValues values = WordValuesOf(command);
    const BOOL read = WordOperationCsv::ReadOperationColumns(*this, values, csv, column);
    ApplyWordValues(values, command);
    return read && EndCsvRowCheck(csv, column + 1, TRUE);
}

// Name and kind take the place of the row number and kind cells, and the trigger is left out. The
// operation's columns are the ones the general row uses, so a change to them affects both rows.
BOOL CWordCommandFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& command = *static_cast<WordCommandRecord*>(editorRecord);
    return WordOperationCsv::WriteSubOperationHead(*this, command, kKindTextId, command.DestinationAddress(), csv) &&
           WordOperationCsv::WriteOperationColumns(*this, WordValuesOf(command), csv) && EndCsvRow(csv);
}

BOOL CWordCommandFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& command = *static_cast<WordCommandRecord*>(editorRecord);
    // With no row number to skip, the count begins at 0. The head must match before the
    // operation's columns are read, so a row that fails there leaves the command's operation
    // values unchanged.
    int column = 0;
    if (!WordOperationCsv::ReadSubOperationHead(*this, command, kKindTextId, command.DestinationAddress(), csv,
                                                column))
        return FALSE;
    WordOperationValues values = WordValuesOf(command);
    const BOOL read = WordOperationCsv::ReadOperationColumns(*this, values, csv, column);
    ApplyWordValues(values, command);
    return read && EndCsvRowCheck(csv, column + 1, TRUE);
}
