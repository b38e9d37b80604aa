#include "CWordCommandSection.h"

#include "Records/ScreenObjects/WordCommandRecord.h"
#include "WordOperationRows.h"

void CWordCommandSection::Write(PartsRecord* record)
{
    BeginPart(record, 8201);
    WordCommandRecord& command = Record<WordCommandRecord>();
    PrintTextIdValue(1005, command.NameText(), 0);
    WordOperationRows::PrintPartRows(*this, WordOperationRows::Of(command), WordOperationRows::kWordCommand);
    PrintTextIdLine(3149, 0);
    PrintOperationConditionRows(command);
    PrintCommentRow(command);
    EndTable();
}

void CWordCommandSection::PrintWordCommandEntry(PartsRecord& record)
{
    WordOperationRows::PrintEntryRows(*this, WordOperationRows::Of(static_cast<WordCommandRecord&>(record)));
}
