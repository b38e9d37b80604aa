// Palette numbers and pattern indices against a record's colour values and pattern codes, asked of the
// project database and the core. A conversion nobody answers leaves its target as it was.
#pragma once
#include <cstdint>

void ToColour(int32_t paletteNumber, uint32_t* word);
void ToPattern(int32_t patternIndex, uint32_t* word);
// The low 8 bits of the answer; 0 when nobody answers.
uint8_t PaletteIndexOf(uint32_t colour);
uint8_t PatternIndexOf(uint32_t code);
