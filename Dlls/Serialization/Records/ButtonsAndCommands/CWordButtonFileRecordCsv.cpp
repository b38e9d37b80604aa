// The word button's general row, and its sub-operation row as a group's first member, which the
// group writes from its word command entry.
#include "CCsvFile.h"
#include "Records/ButtonsAndCommands/CWordButtonFileRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "Records/ButtonsAndCommands/WordEditorValues.h"
#include "Records/ButtonsAndCommands/WordOperationCsv.h"

namespace
{
// Handed to block 10 when the button's own address is read back; the write side passes the address
// without a kind.
constexpr int kOwnAddressKind = 5;
} // namespace

// A null editor record fails the row before anything is written. The cast does not check the type,
// so the caller must pass a word button's record.
BOOL CWordButtonFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr &&
           WriteGeneralRow(*this, *static_cast<WordButtonRecord*>(editorRecord), csv, row);
}

BOOL CWordButtonFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr &&
           ReadGeneralRow(*this, *static_cast<WordButtonRecord*>(editorRecord), csv, row);
}

// The record here is a WordCommandRecord, not the button's own type, because a group keeps its
// first member's operation in a command entry. Passing the button's record would make the
// unchecked cast wrong.
BOOL CWordButtonFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr &&
           WriteSubOperationRow(*this, *static_cast<WordCommandRecord*>(editorRecord), csv);
}

BOOL CWordButtonFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr &&
           ReadSubOperationRow(*this, *static_cast<WordCommandRecord*>(editorRecord), csv);
}

// Takes the record as a parameter instead of using this, so that word buttons of either format can
// share it. The cells must stay in the order ReadGeneralRow expects. A failed step returns at once
// and leaves the row without its end.
BOOL CWordButtonFileRecord::WriteGeneralRow(CPartFileRecord& record, WordButtonRecord& button, CCsvFile& csv,
                                            int row)
{
    if (!record.WriteCsvRowNumber(csv, row) || !record.WriteCsvBlock1(button, csv) ||
        !record.WriteCsvBlock7(csv, button.DestinationAddress()) || !record.WriteCsvBlock8(button, csv) ||
        !WordOperationCsv::WriteOperationColumns(record, WordValuesOf(button), csv))
        return FALSE;
    // These cells exist only for a button with the own-address design flag. ReadGeneralRow tests
    // the same flag on the editor's record, so the record needs its design before the row is read,
    // or the column count will not match.
    if (DesignFlag(button) == kOwnAddressDesignFlag && !record.WriteCsvBlock10(csv, button.m_ReferenceHandle))
        return FALSE;
    return record.EndCsvRow(csv);
}

BOOL CWordButtonFileRecord::ReadGeneralRow(CPartFileRecord& record, WordButtonRecord& button, CCsvFile& csv,
                                           int row)
{
    // Counting starts at 1, past the row number, which is checked without a column. Each further
    // block starts one past the current column: if column stands at 4, the next block is given 5.
    // The || operators fix the order of these increments.
    int column = 1;
    if (!record.CheckCsvRowNumber(csv, row) || !record.ReadCsvBlock1(button, column, csv) ||
        !record.ReadCsvBlock7(button.DestinationAddress(), csv, ++column, WordOperationCsv::kDestinationAddressKind) ||
        !record.ReadCsvBlock8(button, ++column, csv))
        return FALSE;
    // The working values start as the button's present ones, so whatever the columns do not set
    // keeps its value. They are applied before the result is tested, so cells taken in ahead of a
    // failure still reach the button.
    WordOperationValues values = WordValuesOf(button);
    const BOOL read = WordOperationCsv::ReadOperationColumns(record, values, csv, column);
    ApplyWordValues(values, button);
    if (!read)
        return FALSE;
    if (DesignFlag(button) == kOwnAddressDesignFlag &&
        !record.ReadCsvBlock10(button.m_ReferenceHandle, csv, ++column, kOwnAddressKind))
        return FALSE;
    return record.EndCsvRowCheck(csv, column + 1, TRUE);
}

// The head carries the word command's kind text even though the member is a button, and
// ReadSubOperationRow passes the same text id. No row number and no first condition are written
// here.
BOOL CWordButtonFileRecord::WriteSubOperationRow(CPartFileRecord& record, WordCommandRecord& command, CCsvFile& csv)
{
    return WordOperationCsv::WriteSubOperationHead(record, command, kSubOperationKindTextId,
                                                   command.DestinationAddress(), csv) &&
           WordOperationCsv::WriteOperationColumns(record, WordValuesOf(command), csv) && record.EndCsvRow(csv);
}

BOOL CWordButtonFileRecord::ReadSubOperationRow(CPartFileRecord& record, WordCommandRecord& command, CCsvFile& csv)
{
    // Starts at 0 and not at 1 as in the general row, since no row number is checked first. A head
    // that fails returns before the operation's values are touched.
    int column = 0;
    if (!WordOperationCsv::ReadSubOperationHead(record, command, kSubOperationKindTextId,
                                                command.DestinationAddress(), csv, column))
        return FALSE;
    WordOperationValues values = WordValuesOf(command);
    const BOOL read = WordOperationCsv::ReadOperationColumns(record, values, csv, column);
    ApplyWordValues(values, command);
    return read && record.EndCsvRowCheck(csv, column + 1, TRUE);
}
