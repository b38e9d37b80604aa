// The logging-settings file of format 4.10 as its layout table gives it, field by field, never by the
// code under test, with the address, value and text item steps of its layout.
#pragma once
#include <cstdint>
#include <string>

#include "ExpectedBytes.h"

namespace golden410
{
// An address reference out of use, and one in use at device 1 of the number.
ExpectedBytes& Empty(ExpectedBytes& bytes);
ExpectedBytes& Ref(ExpectedBytes& bytes, uint32_t number);
// A 16-bit constant in its 8-byte value.
ExpectedBytes& Value16(ExpectedBytes& bytes, uint16_t value);
// The bytes of a text item: its 4-byte head and the text padded to four.
uint32_t ItemSize(const std::string& text);
// Entry 2 in use: fixed period 3600 s, source D100, first optional address D101, title "Log", items
// "A" (type 0) and "Temp" (type 4, shown); every other entry out of use; operation log off; an alarm
// log of `groups` groups with one address each (D102 for all), or with one a channel; no channels
// of the channel block. The headers name the project.
std::string LoggingSettingsFile(uint8_t groups = 0, bool perChannel = false,
                                const std::string& project = "PRJ");
} // namespace golden410
