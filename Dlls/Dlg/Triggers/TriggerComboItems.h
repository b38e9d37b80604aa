// The drop lists of the trigger-condition pages: items of a UI text with a number as their data, the
// item of a number selected, the selected item's number, and the texts of the seven data types.
#pragma once
#include <windows.h>

#include "Contracts/StringResources/TextNumbers.h"

namespace TriggerComboItems
{
// By data-type code 0 to 6.
constexpr int kDataTypeTexts[] = {TXT_UI_DATA_TYPE_BIN16,  TXT_UI_DATA_TYPE_SIGNED16, TXT_UI_DATA_TYPE_BIN32,
                                  TXT_UI_DATA_TYPE_SIGNED32, TXT_UI_DATA_TYPE_BCD4,   TXT_UI_DATA_TYPE_BCD8,
                                  TXT_UI_DATA_TYPE_FLOAT32};
constexpr int kDataTypes = static_cast<int>(sizeof kDataTypeTexts / sizeof kDataTypeTexts[0]);

void AddItem(HWND page, int comboId, int text, int data);
// The item whose data is the value, else the first item; answers the index (-1 for an empty list).
int SelectData(HWND page, int comboId, int value);
// The selected item's data; -1 without a selection.
int SelectedData(HWND page, int comboId);
} // namespace TriggerComboItems
