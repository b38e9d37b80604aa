// Which record kind an object-table entry of format 2.60 names: its category (entry byte 1: 2 a part or
// command, 7 a button), its kind code (entry byte 13) and the bytes read ahead in its body. The kinds are
// the later formats' but for those 2.60 does not store (the multi lamp, the video display, the script
// button); a command of kind 51 is a bit or a word command by bit 4 of its flag byte alone (2.60 has no
// key command), and the kinds 52, 56 and 57 are always word operations.
#pragma once
#include <cstdint>

#include "Records/ButtonsAndCommands/OperationClassLookAhead.h"

namespace ser260
{
constexpr OperationLookAheadForm kLookAhead260 = {false, false};

// The editor type code of the entry, or TYPE_NO_RECORD (-1); kindPart holds the body's bytes N, N + 1
// and N + 2, N being the body's first byte.
int32_t PartTypeCode260(uint8_t category, uint8_t kindCode, const uint8_t kindPart[3]);
} // namespace ser260
