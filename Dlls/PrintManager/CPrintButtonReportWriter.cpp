/*
 * Prints a print button by having CPrintCommandReportWriter write the flag rows into this writer's
 * open table, then ends with PrintButtonAppearanceBlock, making no EndTable call here.
 */
#include "CPrintButtonReportWriter.h"

#include "CPrintCommandReportWriter.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"

void CPrintButtonReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 9002);
    PrintButtonRecord& button = Record<PrintButtonRecord>();
    PrintTextIdValue(1005, button.NameText(), 0);
    CPrintCommandReportWriter::PrintFlagRows(*this, button.Flag3187(), button.Flag3002(), button.Flag3192(),
                                             0);
    PrintButtonAppearanceBlock(button, 3007, KIND1_POSITION_ROWS);
}
