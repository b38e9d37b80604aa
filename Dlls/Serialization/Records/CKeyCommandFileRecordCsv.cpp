// The key command's general row of the screen's object sheet.
#include "CCsvFile.h"
#include "Records/SubOperationRow.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/CKeyCommandFileRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"

namespace
{
constexpr int kSecondAddressKind = 5;
constexpr int32_t kCarriesSecondAddress = 2;

// The editor's second address: its mode (2: the command carries it) and handle.
int32_t& SecondAddressMode(KeyCommandRecord& r)
{
    // The qualified name picks this base's member even if a class derived from it declares the
    // same name.
    return r.PartAppearanceRecord::m_CommonAddressMode;
}
uint32_t& SecondAddressHandle(KeyCommandRecord& r)
{
    return r.m_ReferenceHandle;
}

} // namespace

BOOL CKeyCommandFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& command = *static_cast<KeyCommandRecord*>(editorRecord);
    // Two empty fields stand between blocks 1 and 8. The import checks for them at the same place,
    // so dropping them would shift block 8 and make exported rows unreadable.
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(command, csv) || !csv.WriteTwoFields("", "") ||
        !WriteCsvBlock8(command, csv))
        return FALSE;
    if (SecondAddressMode(command) == kCarriesSecondAddress &&
        !WriteCsvBlock10(csv, SecondAddressHandle(command)))
        return FALSE;
    return EndCsvRow(csv);
}

BOOL CKeyCommandFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& command = *static_cast<KeyCommandRecord*>(editorRecord);
    // Reading into a copy keeps the editor's record whole when a later field is refused.
    KeyCommandRecord read(command);
    int column = 1;
    // The empty-field check is given column itself, while the block readers get ++column. Keep
    // this difference when adding a block.
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) ||
        !ReadCsvEmptyFields(csv, column, 2) || !ReadCsvBlock8(read, ++column, csv))
        return FALSE;
    // The mode is tested on the copy after block 8 has been read, so block 10 is expected exactly
    // when the copy's mode is 2.
    if (SecondAddressMode(read) == kCarriesSecondAddress &&
        !ReadCsvBlock10(SecondAddressHandle(read), csv, ++column, kSecondAddressKind))
        return FALSE;
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    command = read;
    return TRUE;
}

// In a group the entry is a key button record; the row names it and its kind and changes nothing.
BOOL CKeyCommandFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    // The entry is used through its PartsRecord base, which is enough for the object name.
    return editorRecord != nullptr &&
           SubOperationRow::WriteEmptyRow(*this, csv, static_cast<PartsRecord*>(editorRecord)->m_ObjectName,
                                          kKindTextId);
}

// The reader gets the entry's own name and the kind text to compare with, so the row has to be
// imported against the entry it was exported from.
BOOL CKeyCommandFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr &&
           SubOperationRow::ReadEmptyRow(*this, csv, static_cast<PartsRecord*>(editorRecord)->m_ObjectName,
                                         kKindTextId);
}
