// The key command's general row of the screen's object sheet.
#include "CCsvFile.h"
#include "Records/ButtonsAndCommands/SubOperationRow.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ButtonsAndCommands/CKeyCommandFileRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"

namespace
{
constexpr int kSecondAddressKind = 5;
constexpr int32_t kCarriesSecondAddress = 2;

// The editor's second address mode (2: the part carries the address in its main handle).
int32_t& SecondAddressMode(PartsRecord& r)
{
    // The field is named through its base class and returned by reference, so both the writer and
    // the reader test the same member.
    return r.PartAppearanceRecord::m_CommonAddressMode;
}

} // namespace

BOOL CKeyCommandFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr && WriteGeneralRow(*this, *static_cast<PartsRecord*>(editorRecord), csv, row);
}

BOOL CKeyCommandFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    // The cast names the concrete type because ReadGeneralRowOf makes a whole copy, reads into
    // that and assigns it back only on success.
    return editorRecord != nullptr &&
           ReadGeneralRowOf(*this, *static_cast<KeyCommandRecord*>(editorRecord), csv, row);
}

BOOL CKeyCommandFileRecord::WriteGeneralRow(CPartFileRecord& record, PartsRecord& part, CCsvFile& csv, int row)
{
    if (!record.WriteCsvRowNumber(csv, row) || !record.WriteCsvBlock1(part, csv) || !csv.WriteTwoFields("", "") ||
        !record.WriteCsvBlock8(part, csv))
        return FALSE;
    // The optional block comes last before the row end, and the reader decides by the same mode
    // whether to expect it.
    if (SecondAddressMode(part) == kCarriesSecondAddress && !record.WriteCsvBlock10(csv, part.m_ReferenceHandle))
        return FALSE;
    return record.EndCsvRow(csv);
}

BOOL CKeyCommandFileRecord::ReadGeneralRowInto(CPartFileRecord& record, PartsRecord& read, CCsvFile& csv, int row)
{
    // Counting starts at 1, behind the row number. Later blocks are entered at ++column and the
    // end check at column + 1, so between steps column stands on the last cell taken.
    int column = 1;
    if (!record.CheckCsvRowNumber(csv, row) || !record.ReadCsvBlock1(read, column, csv) ||
        !CPartFileRecord::ReadCsvEmptyFields(csv, column, 2) || !record.ReadCsvBlock8(read, ++column, csv))
        return FALSE;
    // With a mode other than 2 the && stops before ++column, so the end check then looks directly
    // behind the condition block.
    if (SecondAddressMode(read) == kCarriesSecondAddress &&
        !record.ReadCsvBlock10(read.m_ReferenceHandle, csv, ++column, kSecondAddressKind))
        return FALSE;
    return record.EndCsvRowCheck(csv, column + 1, TRUE);
}

// In a group the entry is a key button record; the row names it and its kind and changes nothing.
BOOL CKeyCommandFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr &&
           SubOperationRow::WriteEmptyRow(*this, csv, EditorName(*editorRecord), kKindTextId);
}

BOOL CKeyCommandFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    // Reads with the same name and kind text that the export wrote.
    return editorRecord != nullptr &&
           SubOperationRow::ReadEmptyRow(*this, csv, EditorName(*editorRecord), kKindTextId);
}
