/*
 * Prints a script command as a table of its own or as a short entry in another part's table.
 * PrintScriptCommandEntry calls neither BeginPart nor EndTable, so the caller's table must be open
 * before the call and stays open after it.
 */
#include "CScriptCommandSection.h"

#include "Records/ScreenObjects/PrintCommandRecord.h"

void CScriptCommandSection::Write(PartsRecord* record)
{
    BeginPart(record, 9204);
    ScriptCommandRecord& command = Record<ScriptCommandRecord>();
    PrintTextIdValue(1005, command.NameText(), 0);
    PrintTextIdValue(11000, FormatNumber(command.m_ScriptNumber), 0);
    PrintTextIdLine(3149, 0);
    PrintOperationConditionRows(command);
    PrintCommentRow(command);
    EndTable();
}

void CScriptCommandSection::PrintScriptCommandEntry(PartsRecord& record)
{
    PrintTextIdValue(7900, PrintText(9203), 1);
    PrintTextIdValue(1011, record.NameText(), 2);
    PrintTextIdValue(11000, FormatNumber(record.m_ScriptNumber), 2);
}
