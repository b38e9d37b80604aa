// The key button's general row of the screen's object sheet.
#include "CCsvFile.h"
#include "Records/ButtonsAndCommands/CKeyCommandFileRecord.h"
#include "Records/ButtonsAndCommands/SubOperationRow.h"
#include "Records/ButtonsAndCommands/CKeyButtonFileRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"

namespace
{
constexpr int kButtonAddressKind = 5;
} // namespace

BOOL CKeyButtonFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& button = *static_cast<KeyButtonRecord*>(editorRecord);
    // The fields must be written in this order, and the first failure ends the row.
    // ImportCsvGeneral expects the same sequence.
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(button, csv) || !csv.WriteTwoFields("", "") ||
        !WriteCsvPairedConditions(button, csv))
        return FALSE;
    // The address field exists only with the own-address flag, so rows differ in length.
    if (DesignFlag(button) == kOwnAddressDesignFlag && !WriteCsvBlock10(csv, button.m_ReferenceHandle))
        return FALSE;
    return EndCsvRow(csv);
}

BOOL CKeyButtonFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& button = *static_cast<KeyButtonRecord*>(editorRecord);
    // Everything is read into a copy, and the editor's button is replaced only after the end of
    // the row has been accepted.
    KeyButtonRecord read(button);
    int column = 1;
    // The checks run from left to right and move the shared column counter, so they cannot be
    // reordered.
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) ||
        !ReadCsvEmptyFields(csv, column, 2) || !ReadCsvPairedConditions(read, ++column, csv))
        return FALSE;
    // The flag is tested on the copy, because the fields read so far may have changed it.
    if (DesignFlag(read) == kOwnAddressDesignFlag &&
        !ReadCsvBlock10(read.m_ReferenceHandle, csv, ++column, kButtonAddressKind))
        return FALSE;
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    button = read;
    return TRUE;
}

// In a group the row is the key command's, whatever place the button holds.
BOOL CKeyButtonFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    // The kind text is the key command's, so export and import must both use that same text, or a
    // written row would not be recognised.
    return editorRecord != nullptr && SubOperationRow::WriteEmptyRow(*this, csv, EditorName(*editorRecord),
                                                                     CKeyCommandFileRecord::kKindTextId);
}

BOOL CKeyButtonFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr && SubOperationRow::ReadEmptyRow(*this, csv, EditorName(*editorRecord),
                                                                    CKeyCommandFileRecord::kKindTextId);
}
