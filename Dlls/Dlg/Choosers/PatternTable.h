// The eleven fill patterns of the pattern chooser: the button, the pattern number, the pattern's
// second number (its code), its icon and its tooltip text.
#pragma once
#include <windows.h>

#include <cstdint>

struct PatternRow
{
    int control;
    int32_t number;
    uint32_t code;
    int icon;
    unsigned tooltip;
};

extern const PatternRow kPatternRows[11];
// The row of a pattern number or of a button; null for any other.
const PatternRow* PatternRowOfNumber(int32_t number);
const PatternRow* PatternRowOfControl(int control);
// The icon of a pattern: the core names it; without a core this table does. A pattern outside the
// table has no icon.
HICON PatternIcon(uint32_t pattern);
