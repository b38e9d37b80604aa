// The bit command's general row of the screen's object sheet.
#include "CCsvFile.h"
#include "Records/CBitCommandFileRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"

// Block 17 is written just for a word operation, so the row's length depends on the operation
// code. ImportCsvGeneral tests the same code to know whether to expect it.
BOOL CBitCommandFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& command = *static_cast<BitCommandRecord*>(editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(command, csv) ||
        !WriteCsvBlock7(csv, command.OperationAddress()) || !WriteCsvBlock8(command, csv))
        return FALSE;
    if (command.OperationCode() == BitOperationForm::kWordOperation &&
        !WriteCsvBlock17(csv, command.WordAddress()))
        return FALSE;
    return EndCsvRow(csv);
}

BOOL CBitCommandFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& command = *static_cast<BitCommandRecord*>(editorRecord);
    // All blocks go into this copy, and a failure returns before the copy is assigned, so the
    // editor never holds half a row.
    BitCommandRecord read(command);
    int column = 1;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) ||
        !ReadCsvBlock7(read.OperationAddress(), csv, ++column,
                       BitOperationForm::OperatedAddressFilter(read.OperationCode())) ||
        !ReadCsvBlock8(read, ++column, csv))
        return FALSE;
    // The operation code is tested on the copy after block 8, so the row decides whether a word
    // address follows.
    if (read.OperationCode() == BitOperationForm::kWordOperation &&
        !ReadCsvBlock17(read.WordAddress(), csv, ++column, BitOperationForm::kWordAddressFilter))
        return FALSE;
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    command = read;
    return TRUE;
}
