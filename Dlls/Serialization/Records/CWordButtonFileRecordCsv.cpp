// The word button's general row, and its sub-operation row as a group's first member, which the
// group writes from its word command entry.
#include "CCsvFile.h"
#include "Records/CWordButtonFileRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Records/WordEditorValues.h"
#include "Records/WordOperationCsv.h"

namespace
{
constexpr int kOwnAddressKind = 5;
} // namespace

BOOL CWordButtonFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& button = *static_cast<WordButtonRecord*>(editorRecord);
    // The operation columns are written from a WordOperationValues made from the button, the form
    // the sub-operation row uses too, so both rows share one writer.
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(button, csv) ||
        !WriteCsvBlock7(csv, button.DestinationAddress()) || !WriteCsvBlock8(button, csv) ||
        !WordOperationCsv::WriteOperationColumns(*this, WordValuesOf(button), csv))
        return FALSE;
    // The own address comes last and is written for one design flag value only; the import applies
    // the same test to know whether to expect it.
    if (DesignFlag(button) == kOwnAddressDesignFlag && !WriteCsvBlock10(csv, button.m_ReferenceHandle))
        return FALSE;
    return EndCsvRow(csv);
}

BOOL CWordButtonFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& button = *static_cast<WordButtonRecord*>(editorRecord);
    int column = 1;
    // The order follows the export, and && makes sure that the column advances once for each block
    // before the next one is read.
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(button, column, csv) ||
        !ReadCsvBlock7(button.DestinationAddress(), csv, ++column, WordOperationCsv::kDestinationAddressKind) ||
        !ReadCsvBlock8(button, ++column, csv))
        return FALSE;
    // The values start from the button's present state, are changed by the reader and are then
    // carried back by ApplyWordValues.
    WordOperationValues values = WordValuesOf(button);
    // The column is passed as it stands, not advanced first as for the blocks above; the reader
    // moves it on itself, and the later ++column relies on that.
    const BOOL read = WordOperationCsv::ReadOperationColumns(*this, values, csv, column);
    ApplyWordValues(values, button);
    if (!read)
        return FALSE;
    // Evaluated after the earlier blocks have been read into the button, so the design flag it now
    // holds decides whether the address column is read.
    if (DesignFlag(button) == kOwnAddressDesignFlag &&
        !ReadCsvBlock10(button.m_ReferenceHandle, csv, ++column, kOwnAddressKind))
        return FALSE;
    return EndCsvRowCheck(csv, column + 1, TRUE);
}

BOOL CWordButtonFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    if (editorRecord == nullptr)
        return FALSE;
    // The record is a group's command entry, so the unchecked cast is to WordCommandRecord and not
    // to the button's own type.
    auto& command = *static_cast<WordCommandRecord*>(editorRecord);
    return WordOperationCsv::WriteSubOperationHead(*this, command, kSubOperationKindTextId,
                                                   command.DestinationAddress(), csv) &&
           WordOperationCsv::WriteOperationColumns(*this, WordValuesOf(command), csv) && EndCsvRow(csv);
}

BOOL CWordButtonFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& command = *static_cast<WordCommandRecord*>(editorRecord);
    // Starts at 0, not 1 as in the general row, because this row has no row number ahead of its
    // head columns.
    int column = 0;
    if (!WordOperationCsv::ReadSubOperationHead(*this, command, kSubOperationKindTextId, command.DestinationAddress(),
                                                csv, column))
        return FALSE;
    WordOperationValues values = WordValuesOf(command);
    const BOOL read = WordOperationCsv::ReadOperationColumns(*this, values, csv, column);
    ApplyWordValues(values, command);
    return read && EndCsvRowCheck(csv, column + 1, TRUE);
}
