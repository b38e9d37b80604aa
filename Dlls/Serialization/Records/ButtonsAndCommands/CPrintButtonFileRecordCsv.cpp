// The print button's general row and its row inside a multi-function button.
#include "CCsvFile.h"
#include "Records/ButtonsAndCommands/CPrintButtonFileRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ButtonsAndCommands/SubOperationRow.h"

namespace
{
constexpr int kButtonAddressKind = 5;
constexpr int kEmptyFields = 2;
} // namespace

BOOL CPrintButtonFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& button = *static_cast<PrintButtonRecord*>(editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(button, csv) || !csv.WriteField("") ||
        !csv.WriteField("") || !WriteCsvBlock8(button, csv))
        return FALSE;
    // This cell exists only while the design flag equals kOwnAddressDesignFlag, so the length of
    // the row varies; ImportCsvGeneral tests the same flag to know whether to expect the cell.
    if (DesignFlag(button) == kOwnAddressDesignFlag && !WriteCsvBlock10(csv, button.m_ReferenceHandle))
        return FALSE;
    return EndCsvRow(csv);
}

BOOL CPrintButtonFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& button = *static_cast<PrintButtonRecord*>(editorRecord);
    // Cells are read into this copy and assigned back only after the row-end check, so a failure
    // in a late cell cannot leave the editor's button half changed.
    PrintButtonRecord read(button);
    int column = 1;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) ||
        !ReadCsvEmptyFields(csv, column, kEmptyFields) || !ReadCsvBlock8(read, ++column, csv))
        return FALSE;
    // The flag is taken from the copy, so whatever the earlier cells set decides. The column
    // advances inside the second operand, hence only when an address is really read.
    if (DesignFlag(read) == kOwnAddressDesignFlag &&
        !ReadCsvBlock10(read.m_ReferenceHandle, csv, ++column, kButtonAddressKind))
        return FALSE;
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    button = read;
    return TRUE;
}

BOOL CPrintButtonFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    // The object may be a print command record here, so only its PartsRecord part is used. Text
    // 20038 is also the print command's kind text, which gives both kinds the same row.
    return editorRecord != nullptr && SubOperationRow::WriteEmptyRow(*this, csv, static_cast<PartsRecord*>(editorRecord)->m_Comment,
                                                                     kCommandKindTextId);
}

BOOL CPrintButtonFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr && SubOperationRow::ReadEmptyRow(*this, csv, static_cast<PartsRecord*>(editorRecord)->m_Comment,
                                                                    kCommandKindTextId);
}
