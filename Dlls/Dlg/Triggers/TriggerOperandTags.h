// The device operands of a checked condition get their tag handles before the condition is committed:
// each operand marked as an address, in order, up to the first text the device manager does not know;
// false when there was one.
// The part sheet's trigger-condition page and the project script's share it.
#pragma once
#include "CArray.h"

class TextValuesEntry;

class TriggerOperandTags
{
public:
    static bool Resolve(CArray<TextValuesEntry, const TextValuesEntry&>& operands);
};
