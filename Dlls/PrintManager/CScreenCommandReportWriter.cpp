/*
 * Prints a screen command either as a part of its own or as one action within another part's
 * table. Write frames its rows with BeginPart and EndTable, while WriteAction calls neither and
 * casts the record it is handed, which must therefore be a ScreenCommandRecord. Both print the
 * operation text before the rows of that operation kind.
 */
#include "CScreenCommandReportWriter.h"

#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "ScreenOperationRows.h"

void CScreenCommandReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 8401);
    ScreenCommandRecord& command = Record<ScreenCommandRecord>();
    PrintTextIdValue(1005, command.NameText(), 0);
    CString text;
    ScreenOperationText(static_cast<int32_t>(command.ScreenOperationKind()), text);
    PrintTextIdValue(3092, text, 0);
    ScreenOperationRows::PrintCommandKindRows(*this, ScreenOperationRows::Of(command));
    PrintTextIdLine(3149, 0);
    PrintOperationConditionRows(command);
    PrintCommentRow(command);
    EndTable();
}

void CScreenCommandReportWriter::WriteAction(PartsRecord& record)
{
    ScreenCommandRecord& command = static_cast<ScreenCommandRecord&>(record);
    PrintTextIdValue(7900, PrintText(4403), 1);
    PrintTextIdValue(1011, command.NameText(), 2);
    CString text;
    ScreenOperationText(static_cast<int32_t>(command.ScreenOperationKind()), text);
    PrintTextIdValue(3092, text, 2);
    ScreenOperationRows::PrintActionKindRows(*this, ScreenOperationRows::Of(command), command.OptionFlag());
}
