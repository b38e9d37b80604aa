// The go-to-screen button's general row of the screen's object sheet.
#include "CCsvFile.h"
#include "Records/ButtonsAndCommands/CScreenCommandFileRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ButtonsAndCommands/CScreenButtonFileRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"

namespace
{
constexpr int kButtonAddressKind = 5;
} // namespace

BOOL CScreenButtonFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    // Null is refused before the pointer is dereferenced, so the shared row functions can take a
    // reference.
    return editorRecord != nullptr &&
           WriteGeneralRow(*this, *static_cast<ScreenButtonRecord*>(editorRecord), csv, row);
}

BOOL CScreenButtonFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr &&
           ReadGeneralRow(*this, *static_cast<ScreenButtonRecord*>(editorRecord), csv, row);
}

// Works through the record passed in and touches no member, so a button record of either format
// can use it. ReadGeneralRow must take the cells in the same order.
BOOL CScreenButtonFileRecord::WriteGeneralRow(CPartFileRecord& record, ScreenButtonRecord& button, CCsvFile& csv,
                                              int row)
{
    const ScreenChangeFields fields = ScreenChangeFields::Of(button);
    if (!record.WriteCsvRowNumber(csv, row) || !record.WriteCsvBlock1(button, csv) ||
        !ScreenChangeForm::WriteCsvTarget(record, csv, fields, false) || !record.WriteCsvBlock8(button, csv))
        return FALSE;
    // An optional cell in the middle of the row: when it is absent, the position follows the
    // display condition directly.
    if (DesignFlag(button) == kOwnAddressDesignFlag && !record.WriteCsvBlock10(csv, button.m_ReferenceHandle))
        return FALSE;
    return ScreenChangeForm::WriteCsvPosition(record, csv, fields) && record.EndCsvRow(csv);
}

BOOL CScreenButtonFileRecord::ReadGeneralRow(CPartFileRecord& record, ScreenButtonRecord& button, CCsvFile& csv,
                                             int row)
{
    ScreenButtonRecord read(button);
    // The fields are bound to the copy, not to the editor's button. Otherwise the target and
    // position readers would change the button before the row is accepted.
    const ScreenChangeFields fields = ScreenChangeFields::Of(read);
    int column = 1;
    if (!record.CheckCsvRowNumber(csv, row) || !record.ReadCsvBlock1(read, column, csv) ||
        !ScreenChangeForm::ReadCsvTarget(csv, ++column, fields, false) || !record.ReadCsvBlock8(read, ++column, csv))
        return FALSE;
    // If the display condition leaves the column at 9, the address is asked for at 10; without an
    // address, the increment is skipped and the position is asked for at 10 instead.
    if (DesignFlag(read) == kOwnAddressDesignFlag &&
        !record.ReadCsvBlock10(read.m_ReferenceHandle, csv, ++column, kButtonAddressKind))
        return FALSE;
    if (!ScreenChangeForm::ReadCsvPosition(csv, ++column, fields) || !record.EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    // Reached only when the position and the row end have passed too, so this is the single place
    // where the editor's button changes.
    button = read;
    return TRUE;
}

// In a group the entry is a go-to-screen command record, whatever place the button holds.
BOOL CScreenButtonFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    // The caller must pass a ScreenCommandRecord here, not a ScreenButtonRecord; the cast does not
    // check it. This button record only lends its cell writers, while the values come from the
    // command.
    return editorRecord != nullptr &&
           CScreenCommandFileRecord::WriteItemRow(*this, *static_cast<ScreenCommandRecord*>(editorRecord), csv);
}

BOOL CScreenButtonFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr &&
           CScreenCommandFileRecord::ReadItemRow(*this, *static_cast<ScreenCommandRecord*>(editorRecord), csv);
}
