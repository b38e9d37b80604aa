// Which record kind an object-table entry of format 2.30 names: its category (entry byte 1: 2 a part or
// command, 7 a button) and its kind code (entry byte 13). 2.30 knows fewer kinds than 2.60: no script
// command or button, no multi lamp (kind 13), no other category; an entry of another kind makes no
// record and adds nothing to the screen. The operation kinds are told apart as in 2.60: kind 51 by the
// key byte (buttons) and bit 4 of the mode byte; 52, 56 and 57 are word operations.
#pragma once
#include <cstdint>

namespace ser230
{
// The editor type code of the entry, or TYPE_NO_RECORD (-1); kindPart holds the body's bytes N, N + 1
// and N + 2, N being the first byte after the part head's comment.
int32_t PartTypeCode230(uint8_t category, uint8_t kindCode, const uint8_t kindPart[3]);
} // namespace ser230
