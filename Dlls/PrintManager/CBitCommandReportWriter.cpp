/*
 * Prints a bit command either as a part with its own table or as one action inside a table already
 * open. Both paths share the bit operation rows and differ in kind text and indent.
 */
#include "CBitCommandReportWriter.h"

#include "BitOperationRows.h"
#include "Records/ScreenObjects/BitCommandRecord.h"

void CBitCommandReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 8001);
    BitCommandRecord& command = Record<BitCommandRecord>();
    PrintTextIdValue(1005, command.NameText(), 0);
    BitOperationRows::Print(*this, BitOperationRows::Of(command), BitOperationRows::KIND_TEXT_OF_PART, 0);
    PrintTextIdLine(3149, 0);
    PrintOperationConditionRows(command);
    PrintCommentRow(command);
    EndTable();
}

void CBitCommandReportWriter::WriteAction(PartsRecord& record)
{
    // The cast is unchecked, so the caller must pass a record that really is a bit command.
    BitCommandRecord& command = static_cast<BitCommandRecord&>(record);
    PrintTextIdValue(7900, PrintText(8003), 1);
    PrintTextIdValue(1011, command.NameText(), 2);
    BitOperationRows::Print(*this, BitOperationRows::Of(command), BitOperationRows::KIND_TEXT_OF_ACTION, 2);
}
