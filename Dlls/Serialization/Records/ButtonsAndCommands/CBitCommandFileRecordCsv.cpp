// The bit command's general row of the screen's object sheet, and its item row as a group's member.
#include "CCsvFile.h"
#include "Records/ButtonsAndCommands/CBitCommandFileRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ButtonsAndCommands/SubOperationRow.h"

BOOL CBitCommandFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& command = *static_cast<BitCommandRecord*>(editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(command, csv) ||
        !WriteCsvBlock7(csv, command.OperationAddress()) || !WriteCsvBlock8(command, csv))
        return FALSE;
    if (command.OperationCode() == BitOperationForm::kWordOperation &&
        !WriteCsvBlock17(csv, command.WordAddress()))
        return FALSE;
    return EndCsvRow(csv);
}

BOOL CBitCommandFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& command = *static_cast<BitCommandRecord*>(editorRecord);
    BitCommandRecord read(command);
    int column = 1;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, column, csv) ||
        !ReadCsvBlock7(read.OperationAddress(), csv, ++column,
                       BitOperationForm::OperatedAddressFilter(read.OperationCode())) ||
        !ReadCsvBlock8(read, ++column, csv))
        return FALSE;
    if (read.OperationCode() == BitOperationForm::kWordOperation &&
        !ReadCsvBlock17(read.WordAddress(), csv, ++column, BitOperationForm::kWordAddressFilter))
        return FALSE;
    if (!EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    command = read;
    return TRUE;
}

BOOL CBitCommandFileRecord::WriteItemRow(CPartFileRecord& record, BitCommandRecord& item, CCsvFile& csv)
{
    if (!SubOperationRow::WriteHead(csv, item.NameText(), kKindTextId) ||
        !record.WriteCsvBlock7(csv, item.OperationAddress()))
        return FALSE;
    if (item.OperationCode() == BitOperationForm::kWordOperation && !record.WriteCsvBlock17(csv, item.WordAddress()))
        return FALSE;
    return record.EndCsvRow(csv);
}

BOOL CBitCommandFileRecord::ReadItemRow(CPartFileRecord& record, BitCommandRecord& item, CCsvFile& csv)
{
    BitCommandRecord read(item);
    int column = 3;
    if (!SubOperationRow::ReadHead(csv, item.NameText(), kKindTextId) ||
        !record.ReadCsvBlock7(read.OperationAddress(), csv, ++column,
                              BitOperationForm::OperatedAddressFilter(read.OperationCode())))
        return FALSE;
    if (read.OperationCode() == BitOperationForm::kWordOperation &&
        !record.ReadCsvBlock17(read.WordAddress(), csv, ++column, BitOperationForm::kWordAddressFilter))
        return FALSE;
    if (!record.EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    item = read;
    return TRUE;
}

BOOL CBitCommandFileRecord::ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr && WriteItemRow(*this, *static_cast<BitCommandRecord*>(editorRecord), csv);
}

BOOL CBitCommandFileRecord::ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int)
{
    return editorRecord != nullptr && ReadItemRow(*this, *static_cast<BitCommandRecord*>(editorRecord), csv);
}
