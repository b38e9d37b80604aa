// Colours between the editor's RGB values and the project database's colour numbers that the records
// store.
#pragma once
#include <cstdint>

// The low byte of the colour number the project database gives an RGB value (0 when it does not
// answer).
uint8_t ColourNumberOf(uint32_t colourValue);
// The RGB value of a colour number; unchanged when the project database does not answer.
uint32_t ColourValueOf(int colourNumber, uint32_t unchanged);
