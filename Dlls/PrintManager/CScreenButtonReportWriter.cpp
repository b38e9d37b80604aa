/*
 * Prints a screen button in a fixed order. BeginPart comes first because Record reads the part it
 * was given; the rows chosen by the operation kind follow, and the appearance block comes last.
 */
#include "CScreenButtonReportWriter.h"

#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "ScreenOperationRows.h"

void CScreenButtonReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 4401);
    ScreenButtonRecord& button = Record<ScreenButtonRecord>();
    PrintTextIdValue(1005, button.NameText(), 0);
    CString text;
    ScreenOperationText(static_cast<int32_t>(button.ScreenOperationKind()), text);
    PrintTextIdValue(3092, text, 0);
    ScreenOperationRows::PrintButtonKindRows(*this, ScreenOperationRows::Of(button));
    PrintButtonAppearanceBlock(button, 3175, KIND1_POSITION_ROWS);
}
