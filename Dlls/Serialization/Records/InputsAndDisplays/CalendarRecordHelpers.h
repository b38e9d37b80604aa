// The text anchor of a part's value from its alignment codes, and the packed decimal form in which
// the calendar keeps its fixed date and time values. Shared by the input and display records.
#pragma once
#include <windows.h>

#include <cstdint>

// The x of the text by the horizontal code (0 left, 1 centre, 2 right), 0 for any other code.
int16_t AlignTextX(int horizontalCode, const RECT& area);
// The y of the text by the vertical code (1 centre, 3 top, 4 bottom), 0 for any other code.
int16_t AlignTextY(int verticalCode, const RECT& area);
// In place; a group above 9 counts with its own value.
void BcdToBinary(uint32_t* value);
// In place; a value above 99999999 becomes 0.
void BinaryToBcd(uint32_t* value);
