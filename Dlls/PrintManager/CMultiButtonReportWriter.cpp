/*
 * Prints a multi-function button: Write puts out its name and operation mode, then hands its
 * action list to ActionListRows and the rest to the shared appearance block.
 */
#include "CMultiButtonReportWriter.h"

#include "ActionListRows.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"

void CMultiButtonReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 4300);
    MultiButtonRecord& button = Record<MultiButtonRecord>();
    PrintTextIdValue(1005, button.NameText(), 0);
    CString text;
    DataFormatText(static_cast<int32_t>(button.OperationMode()), text);
    PrintTextIdValue(3002, text, 0);
    PrintTextIdLine(4302, 0);
    ActionListRows::Print(button.m_SubOperations);
    PrintButtonAppearanceBlock(button, 3007, KIND1_POSITION_ROWS);
}
