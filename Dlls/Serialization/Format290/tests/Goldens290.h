// The 2.90 screen documents the tests compare with, each built field by field from the layout tables of
// the 2.90 documents, never by the code under test.
#pragma once
#include <cstdint>
#include <string>

namespace golden290
{
// An empty base screen "MAIN" number 3, 320 x 240, colour 5, of the input order.
std::string BaseScreen(int16_t inputOrder = 2);
// An empty popup "AB" number 2, 200 x 100, colour 9, title font code 4, of the option bits (byte 9).
std::string PopupScreen(uint8_t optionBits);
} // namespace golden290
