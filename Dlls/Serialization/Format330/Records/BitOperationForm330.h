// The bit operation of format 3.30: the 4.10 form, whose block copy (type byte 52) starts the word
// after its 16-bit flag as 1 where format 4.10 writes 10; a loaded word is kept.
#pragma once
#include <cstdint>

namespace ser330
{
constexpr int16_t kNewBlockCopyWord = 1;
} // namespace ser330
