#include "Choosers/PatternTable.h"

#include "Contracts/ResourceLibrary/FillPatternIconIds.h"
#include "Contracts/ResourceLibrary/SevaChooserIds.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Module.h"
#include "SlotTable.h"

// clang-format off
const PatternRow kPatternRows[11] = {
    {IDC_PATTERN_NONE,           1,  165, IDI_FILL_PATTERN_NONE,           TXT_UI_PATTERN_NONE},
    {IDC_PATTERN_SOLID,          2,  154, IDI_FILL_PATTERN_SOLID,          TXT_UI_PATTERN_SOLID},
    {IDC_PATTERN_HORIZONTAL,     3,  159, IDI_FILL_PATTERN_HORIZONTAL,     TXT_UI_PATTERN_HORIZONTAL},
    {IDC_PATTERN_VERTICAL,       4,  160, IDI_FILL_PATTERN_VERTICAL,       TXT_UI_PATTERN_VERTICAL},
    {IDC_PATTERN_GRID,           5,  161, IDI_FILL_PATTERN_GRID,           TXT_UI_PATTERN_GRID},
    {IDC_PATTERN_RISING,         6,  163, IDI_FILL_PATTERN_RISING,         TXT_UI_PATTERN_RISING},
    {IDC_PATTERN_FALLING,        7,  170, IDI_FILL_PATTERN_FALLING,        TXT_UI_PATTERN_FALLING},
    {IDC_PATTERN_DIAGONAL_CROSS, 8,  168, IDI_FILL_PATTERN_DIAGONAL_CROSS, TXT_UI_PATTERN_DIAGONAL_CROSS},
    {IDC_PATTERN_SPARSE,         9,  167, IDI_FILL_PATTERN_SPARSE,         TXT_UI_PATTERN_SPARSE},
    {IDC_PATTERN_HALF_TONE,      10, 157, IDI_FILL_PATTERN_HALF_TONE,      TXT_UI_PATTERN_HALF_TONE},
    {IDC_PATTERN_DENSE,          11, 169, IDI_FILL_PATTERN_DENSE,          TXT_UI_PATTERN_DENSE},
};
// clang-format on

const PatternRow* PatternRowOfNumber(int32_t number)
{
    for (const PatternRow& row : kPatternRows)
        if (row.number == number)
            return &row;
    return nullptr;
}

const PatternRow* PatternRowOfControl(int control)
{
    for (const PatternRow& row : kPatternRows)
        if (row.control == control)
            return &row;
    return nullptr;
}

HICON PatternIcon(uint32_t pattern)
{
    auto number = static_cast<int32_t>(pattern);
    int32_t icon = 0;
    if (SendToSlot(SLOT_CORE, WM_CORE_GET_PATTERN_ICON_ID, reinterpret_cast<WPARAM>(&number),
                   reinterpret_cast<LPARAM>(&icon)) == 0 ||
        icon == 0)
    {
        const PatternRow* row = PatternRowOfNumber(number);
        icon = row != nullptr ? row->icon : 0;
    }
    if ((icon & 0xFFFF) == 0)
        return nullptr;
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(icon & 0xFFFF), RT_GROUP_ICON);
    return module != nullptr ? ::LoadIconA(module, MAKEINTRESOURCEA(icon & 0xFFFF)) : nullptr;
}
