// The device manager in its slot as a test names addresses: the handle it registers for an address
// text (0 when it refuses the text) and the text it gives a handle (empty for one it does not know).
#pragma once

#include <cstdint>
#include <string>

uint32_t RegisteredAddress(const char* text);
std::string AddressTextOf(uint32_t handle);
