/*
 * Prints a print command, either as a part with its own frame or as one action inside another
 * part's frame, sharing the flag rows between both.
 */
#include "CPrintCommandReportWriter.h"

#include "Records/ScreenObjects/PrintCommandRecord.h"

void CPrintCommandReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 9202);
    PrintCommandRecord& command = Record<PrintCommandRecord>();
    PrintTextIdValue(1005, command.NameText(), 0);
    PrintFlagRows(*this, command.Flag3187(), command.Flag3002(), command.Flag3192(), 0);
    PrintTextIdLine(3149, 0);
    PrintOperationConditionRows(command);
    PrintCommentRow(command);
    EndTable();
}

// BeginPart is not called here, so the record comes from the parameter and must really be a
// PrintCommandRecord; Record would not refer to it.
void CPrintCommandReportWriter::WriteAction(PartsRecord& record)
{
    PrintCommandRecord& command = static_cast<PrintCommandRecord&>(record);
    PrintTextIdValue(7900, PrintText(3188), 1);
    PrintTextIdValue(1011, command.NameText(), 2);
    PrintFlagRows(*this, command.Flag3187(), command.Flag3002(), command.Flag3192(), 2);
}

// Takes the writer as an argument so that the print button's writer can use it too. The first two
// flags count when non-zero, the third only when exactly 1.
void CPrintCommandReportWriter::PrintFlagRows(CReportWriter& writer, uint32_t flag3187, uint32_t flag3002,
                                              uint32_t flag3192, int column)
{
    writer.PrintTextIdValue(3187, PrintText(flag3187 != 0 ? 3189 : 213), column);
    writer.PrintTextIdValue(3002, PrintText(flag3002 != 0 ? 3191 : 3190), column);
    writer.PrintTextIdValue(3192, PrintText(flag3192 == 1 ? 3044 : TEXT_NOT_SET), column);
}
