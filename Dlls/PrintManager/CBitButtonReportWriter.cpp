/*
 * Prints a bit button's name and bit operation rows, then the shared appearance block, which also
 * closes the table that BeginPart opened.
 */
#include "CBitButtonReportWriter.h"

#include "BitOperationRows.h"
#include "Records/ScreenObjects/BitButtonRecord.h"

void CBitButtonReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 4001);
    BitButtonRecord& button = Record<BitButtonRecord>();
    PrintTextIdValue(1005, button.NameText(), 0);
    BitOperationRows::Print(*this, BitOperationRows::Of(button), BitOperationRows::KIND_TEXT_OF_PART, 0);
    PrintButtonAppearanceBlock(button, 3007, KIND1_POSITION_ROWS);
}
