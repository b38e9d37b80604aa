// Which record kind an entry of a format-2.00 part index names: its category (entry byte 1: 2 a data
// part or command, 7 a button) and its stored part type (entry byte 13). Format 2.00 knows the kinds of
// 2.30 but for the print operations (72); any other category or type makes no record. The operation
// types are told apart as in 2.30: type 51 by the byte three places into the body (the key button) and
// bit 4 of the byte it starts with (the bit operations); 52, 56 and 57 are word operations.
#pragma once
#include <cstdint>

namespace ser200
{
// The editor type code of the entry, or TYPE_NO_RECORD (-1); kindPart holds the body's bytes n, n + 1
// and n + 2, n being the body's first byte.
int32_t PartTypeCode200(uint8_t category, uint8_t partType, const uint8_t kindPart[3]);
} // namespace ser200
