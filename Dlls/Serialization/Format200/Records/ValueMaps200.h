// The value maps the format-2.00 records pass their stored codes through on the way to the editor.
#pragma once
#include <cstdint>

namespace ser200
{
// 0, 1 and 2 kept, anything else 0.
int MapCode012(int value);
// Of the low byte: 1 and 2 kept, anything else 0 (a data part's text position).
int NormalizeCode12(int value);
// 0 gives 2, 1 gives 1, 2 gives 0, anything else 2 (the inputs' text position).
int ReverseCode012(int value);
// 2, 3, 4 and 8 kept, anything else 1.
int ScaleCodeToModel(int value);
// The horizontal scale of a font of type 3, which is drawn at half width: 1 gives 0, 4 gives 2, 8 gives 4,
// anything else 1.
int HalfWidthScaleCodeToModel(int value);
// A text style code: 0, 1, 2 give 1, 2, 3; anything else 1.
int TextStyleCodeToModel(int value);
// 2 to 6 give 1 to 5, anything else 0.
int LineCodeToModel(int value);
// 1, 2, 3 and 5 kept, anything else -1.
int MarkCodeToModel(int value);
// 2, 3, 4 give 3, 4, 5; 8 to 13 give 6 to 11; anything else 1.
int StyleCodeToModel(int value);
// A trend chart's line style (bits 0 to 2): 1 gives 4, 2 gives 0, 3 gives 1; -1 for any other, which
// leaves the editor's value.
int LineStyleToModel(uint8_t stored);
} // namespace ser200
