// The format-2.70 lamp, message display and message switch, laid out field by field from their layout tables.
#pragma once
#include <cstdint>
#include <string>

namespace golden270
{
// A lamp of design 77 in its 2.70 layout, its labels of their own texts.
std::string LampGolden(uint16_t number = 1, uint16_t lampNumber = 1);
// A message display and a message switch of design 77 on the generated controller's word device, in
// their 2.70 layout; the switch's message texts in the font attribute given, which a panel's model gives
// its message texts (2 a plain panel's, 1 a colour one's). The byte 2.70 leaves zero before the
// alignment flags holds the vertical text given, which format 2.80 stores there.
std::string MessageDisplayGolden(uint16_t number = 2, uint16_t displayNumber = 1, uint8_t verticalText = 0);
std::string MessageSwitchGolden(uint16_t number = 3, uint16_t switchNumber = 1, uint8_t messageFontKind = 2,
                                uint8_t verticalText = 0);
} // namespace golden270
