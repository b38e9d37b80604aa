#include "CWordButtonSection.h"

#include "Records/ScreenObjects/WordButtonRecord.h"
#include "WordOperationRows.h"

void CWordButtonSection::Write(PartsRecord* record)
{
    BeginPart(record, 4202);
    WordButtonRecord& button = Record<WordButtonRecord>();
    PrintTextIdValue(1005, button.NameText(), 0);
    WordOperationRows::PrintPartRows(*this, WordOperationRows::Of(button), WordOperationRows::kWordButton);
    PrintButtonAppearanceBlock(button, 3182, KIND1_POSITION_ROWS);
}
