// The go-to-screen command's general row of the screen's object sheet.
#include "CCsvFile.h"
#include "Records/ButtonsAndCommands/SubOperationRow.h"
#include "Records/ButtonsAndCommands/CScreenCommandFileRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"

// Writes the row from left to right: row number, block 1, target, block 8, position, row end. The
// && chain fixes the column order, so it must stay in step with ImportCsvGeneral; the first write
// that fails stops the rest and the answer is FALSE.
BOOL CScreenCommandFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& command = *static_cast<ScreenCommandRecord*>(editorRecord);
    const ScreenChangeFields fields = ScreenChangeFields::Of(command);
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(command, csv) &&
           ScreenChangeForm::WriteCsvTarget(*this, csv, fields, true) && WriteCsvBlock8(command, csv) &&
           ScreenChangeForm::WriteCsvPosition(*this, csv, fields) && EndCsvRow(csv);
}

BOOL CScreenCommandFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& command = *static_cast<ScreenCommandRecord*>(editorRecord);
    // The cells are read into a copy, so a row refused halfway leaves the editor's command as it
    // was. The fields are made from this copy, not from the command, because they are the way the
    // target and position cells reach it.
    ScreenCommandRecord read(command);
    const ScreenChangeFields fields = ScreenChangeFields::Of(read);
    int column = 1;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) ||
        !ScreenChangeForm::ReadCsvTarget(csv, ++column, fields, true) ||
        !ReadCsvBlock8(read, ++column, csv) || !ScreenChangeForm::ReadCsvPosition(csv, ++column, fields) ||
        !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    command = read;
    return TRUE;
}

BOOL CScreenCommandFileRecord::WriteItemRow(CPartFileRecord& record, ScreenCommandRecord& item, CCsvFile& csv)
{
    const ScreenChangeFields fields = ScreenChangeFields::Of(item);
    return SubOperationRow::WriteHead(csv, item.NameText(), kKindTextId) &&
           ScreenChangeForm::WriteCsvTarget(record, csv, fields, true) &&
           ScreenChangeForm::WriteCsvPosition(record, csv, fields) && record.EndCsvRow(csv);
}

BOOL CScreenCommandFileRecord::ReadItemRow(CPartFileRecord& record, ScreenCommandRecord& item, CCsvFile& csv)
{
    ScreenCommandRecord read(item);
    const ScreenChangeFields fields = ScreenChangeFields::Of(read);
    // Columns up to 3 belong to the head, so the target starts at column 4. Each later part starts
    // one past the column the part before it left, and the row must end at column + 1.
    int column = 3;
    if (!SubOperationRow::ReadHead(csv, item.NameText(), kKindTextId) ||
        !ScreenChangeForm::ReadCsvTarget(csv, ++column, fields, true) ||
        !ScreenChangeForm::ReadCsvPosition(csv, ++column, fields) ||
        !record.EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    item = read;
    return TRUE;
}

BOOL CScreenCommandFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    // The null test must stand first: && then keeps the dereference from being reached and the
    // answer is FALSE.
    return editorRecord != nullptr && WriteItemRow(*this, *static_cast<ScreenCommandRecord*>(editorRecord), csv);
}

BOOL CScreenCommandFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr && ReadItemRow(*this, *static_cast<ScreenCommandRecord*>(editorRecord), csv);
}
