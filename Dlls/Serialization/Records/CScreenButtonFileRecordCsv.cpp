// The go-to-screen button's general row of the screen's object sheet.
#include "CCsvFile.h"
#include "Records/CScreenCommandFileRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/CScreenButtonFileRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"

namespace
{
constexpr int kButtonAddressKind = 5;
} // namespace

BOOL CScreenButtonFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& button = *static_cast<ScreenButtonRecord*>(editorRecord);
    const ScreenChangeFields fields = ScreenChangeFields::Of(button);
    // The blocks have to be written in the order in which ImportCsvGeneral reads them; a failed
    // write ends the export before the row is closed.
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(button, csv) ||
        !ScreenChangeForm::WriteCsvTarget(*this, csv, fields, false) || !WriteCsvBlock8(button, csv))
        return FALSE;
    // The address block is optional, so the position columns after it start further right when it
    // is present.
    if (DesignFlag(button) == kOwnAddressDesignFlag && !WriteCsvBlock10(csv, button.m_ReferenceHandle))
        return FALSE;
    return ScreenChangeForm::WriteCsvPosition(*this, csv, fields) && EndCsvRow(csv);
}

BOOL CScreenButtonFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& button = *static_cast<ScreenButtonRecord*>(editorRecord);
    // The row is read into a copy that replaces the button after the end-of-row check, so a
    // refused row changes nothing in it.
    ScreenButtonRecord read(button);
    // Taken from the copy and not from the button, so that the target and position columns are
    // read into the copy as well.
    const ScreenChangeFields fields = ScreenChangeFields::Of(read);
    int column = 1;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) ||
        !ScreenChangeForm::ReadCsvTarget(csv, ++column, fields, false) || !ReadCsvBlock8(read, ++column, csv))
        return FALSE;
    // Tested on the copy after the earlier blocks were read, so a design flag that came with the
    // row counts. Without the flag the column is not advanced, and the position is expected
    // directly after block 8.
    if (DesignFlag(read) == kOwnAddressDesignFlag &&
        !ReadCsvBlock10(read.m_ReferenceHandle, csv, ++column, kButtonAddressKind))
        return FALSE;
    if (!ScreenChangeForm::ReadCsvPosition(csv, ++column, fields) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    button = read;
    return TRUE;
}

// In a group the entry is a go-to-screen command record, whatever place the button holds.
BOOL CScreenButtonFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    // The null test has to come first, as the cast result is dereferenced. The cast is unchecked,
    // so the caller must pass a command record here, not a button record.
    return editorRecord != nullptr &&
           CScreenCommandFileRecord::WriteItemRow(*this, *static_cast<ScreenCommandRecord*>(editorRecord), csv);
}

BOOL CScreenButtonFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr &&
           CScreenCommandFileRecord::ReadItemRow(*this, *static_cast<ScreenCommandRecord*>(editorRecord), csv);
}
