// The text codes of format 2.60 as the editor takes them.
#pragma once
#include <cstdint>

namespace ser260
{
// A size (magnification) code: 0, 2, 3, 4 and 8 stay, every other is 1.
int32_t SizeCodeToModel(uint8_t stored);
} // namespace ser260
