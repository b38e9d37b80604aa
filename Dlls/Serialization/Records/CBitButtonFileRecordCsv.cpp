// The bit button's general row of the screen's object sheet, and its item row as a group's member.
#include "CCsvFile.h"
#include "Records/CBitButtonFileRecord.h"
#include "Records/CBitCommandFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"

namespace
{
constexpr int kAnyAddressFilter = 0;
} // namespace

// The optional blocks 10 and 17 must follow in the order ImportCsvGeneral reads them. The calls
// are chained, so the first write that fails ends the export with FALSE.
BOOL CBitButtonFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& button = *static_cast<BitButtonRecord*>(editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(button, csv) ||
        !WriteCsvBlock7(csv, button.OperationAddress()) || !WriteCsvBlock8(button, csv))
        return FALSE;
    if (button.ButtonAddressMode() == kReadButtonAddress && !WriteCsvBlock10(csv, button.m_ReferenceHandle))
        return FALSE;
    if (button.OperationCode() == BitOperationForm::kWordOperation &&
        !WriteCsvBlock17(csv, button.WordAddress()))
        return FALSE;
    return EndCsvRow(csv);
}

BOOL CBitButtonFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& button = *static_cast<BitButtonRecord*>(editorRecord);
    // The row is read into a copy, so a bad field anywhere in it leaves the editor's record as it
    // was. The copy is assigned back only once the end of the row has been checked.
    BitButtonRecord read(button);
    int column = 1;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) ||
        !ReadCsvBlock7(read.OperationAddress(), csv, ++column,
                       BitOperationForm::OperatedAddressFilter(read.OperationCode())) ||
        !ReadCsvBlock8(read, ++column, csv))
        return FALSE;
    // The optional blocks are expected by what the copy holds after blocks 1, 7 and 8, not by the
    // editor's old state. Each block present moves column on, so the end check at column + 1 fits
    // rows of either length.
    if (read.ButtonAddressMode() == kReadButtonAddress &&
        !ReadCsvBlock10(read.m_ReferenceHandle, csv, ++column, kAnyAddressFilter))
        return FALSE;
    if (read.OperationCode() == BitOperationForm::kWordOperation &&
        !ReadCsvBlock17(read.WordAddress(), csv, ++column, BitOperationForm::kWordAddressFilter))
        return FALSE;
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    button = read;
    return TRUE;
}

// The group's entry is cast to a bit command record, not a bit button record, so the item row is
// shared with the bit command. The cast is unchecked, and the caller must pass that type.
BOOL CBitButtonFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr &&
           CBitCommandFileRecord::WriteItemRow(*this, *static_cast<BitCommandRecord*>(editorRecord), csv);
}

BOOL CBitButtonFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr &&
           CBitCommandFileRecord::ReadItemRow(*this, *static_cast<BitCommandRecord*>(editorRecord), csv);
}
