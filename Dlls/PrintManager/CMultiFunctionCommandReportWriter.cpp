/*
 * Prints the report table of a multi-function command: its name, the rows of its sub-operations,
 * its operation condition and its comment, all between BeginPart and EndTable.
 */
#include "CMultiFunctionCommandReportWriter.h"

#include "ActionListRows.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"

namespace
{
// The multi-function command's comment row has a label of its own.
constexpr int kCommentLabel = 10;
} // namespace

void CMultiFunctionCommandReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 4301);
    // Record takes no argument, so BeginPart must have received the record first.
    MultiFunctionCommandRecord& command = Record<MultiFunctionCommandRecord>();
    PrintTextIdValue(1005, command.NameText(), 0);
    PrintTextIdLine(4302, 0);
    ActionListRows::Print(command.m_SubOperations);
    PrintTextIdLine(3049, 0);
    PrintOperationConditionRows(command);
    PrintTextIdValue(kCommentLabel, command.m_Comment, 0);
    EndTable();
}
