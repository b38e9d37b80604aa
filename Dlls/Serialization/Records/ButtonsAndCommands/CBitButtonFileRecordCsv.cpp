// The bit button's general row of the screen's object sheet, and its item row as a group's member.
#include "CCsvFile.h"
#include "Records/ButtonsAndCommands/CBitButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CBitCommandFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"

namespace
{
constexpr int kAnyAddressFilter = 0;
} // namespace

BOOL CBitButtonFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr && WriteGeneralRow(*this, *static_cast<BitButtonRecord*>(editorRecord), csv, row);
}

BOOL CBitButtonFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr && ReadGeneralRow(*this, *static_cast<BitButtonRecord*>(editorRecord), csv, row);
}

BOOL CBitButtonFileRecord::WriteGeneralRow(CPartFileRecord& record, BitButtonRecord& button, CCsvFile& csv, int row)
{
    if (!record.WriteCsvRowNumber(csv, row) || !record.WriteCsvBlock1(button, csv) ||
        !record.WriteCsvBlock7(csv, button.OperationAddress()) || !record.WriteCsvBlock8(button, csv))
        return FALSE;
    if (button.ButtonAddressMode() == kReadButtonAddress && !record.WriteCsvBlock10(csv, button.m_ReferenceHandle))
        return FALSE;
    if (button.OperationCode() == BitOperationForm::kWordOperation &&
        !record.WriteCsvBlock17(csv, button.WordAddress()))
        return FALSE;
    return record.EndCsvRow(csv);
}

BOOL CBitButtonFileRecord::ReadGeneralRow(CPartFileRecord& record, BitButtonRecord& button, CCsvFile& csv, int row)
{
    BitButtonRecord read(button);
    int column = 1;
    if (!record.CheckCsvRowNumber(csv, row) || !record.ReadCsvBlock1(read, column, csv) ||
        !record.ReadCsvBlock7(read.OperationAddress(), csv, ++column,
                              BitOperationForm::OperatedAddressFilter(read.OperationCode())) ||
        !record.ReadCsvBlock8(read, ++column, csv))
        return FALSE;
    if (read.ButtonAddressMode() == kReadButtonAddress &&
        !record.ReadCsvBlock10(read.m_ReferenceHandle, csv, ++column, kAnyAddressFilter))
        return FALSE;
    if (read.OperationCode() == BitOperationForm::kWordOperation &&
        !record.ReadCsvBlock17(read.WordAddress(), csv, ++column, BitOperationForm::kWordAddressFilter))
        return FALSE;
    if (!record.EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    button = read;
    return TRUE;
}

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
