// Whole format-3.30 display and input parts as their layout tables give them, for the screens of a
// generated project: the 4.10 goldens of the kinds whose 3.30 bytes are the 4.10 bytes, each with its
// kind's 3.30 revision in the head of its kind section where format 4.10 writes 10.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Parts410Goldens.h"

namespace golden330
{
// The kind's 3.30 revision, or the later formats' 10 for a kind that keeps it.
uint16_t DisplayRevision330(int32_t typeCode);
// The 4.10 bytes of a part of the kind with the kind's 3.30 revision: the word follows the 24 bytes of
// the part's head and the first 6 of its kind section.
std::string WithRevision330(int32_t typeCode, std::string bytes410);
// The multi lamp of the 4.10 goldens in its 4.10 bytes: word 200 of the device given, its two states
// without a design showing messages 1 and 2 in colours 4 and 5, in no panel font.
std::string MultiLamp410Bytes(uint8_t device);
// "Tr01": the 4.10 golden's trend chart in the 3.30 layout, its three pens of 4 bytes each (number,
// colour, line kind and width), so both section offsets count 12 bytes of pens; its range 99 down to
// the minimum given, stored as 32 bits and read back unsigned.
std::string TrendChartGolden(uint8_t device, int32_t minimum);
// The alarm log, bar graph, meter, pie chart, picture display, numeric display and input, calendar and
// character input of the 4.10 display goldens, the trend chart of 3.30 pens (of the minimum 0), the
// multi lamp, then the lamp, the message display and the message
// switch, each once, on the generated controller's word device; the message switch's texts in the font
// kind of a panel of the project database's text kind given.
std::vector<golden410::PartGolden> DisplayPartGoldens(int32_t panelTextKind);
// A 3.30 numeric input in the layout of the older formats that keep no decimal-point character (3.10 and
// 2.90): the header's reserved word 2, the offset block's three offsets 4 less (from the header length +
// 76), the input setting block of 24 bytes without the character and the three bytes after it (its
// offsets 16 to 19).
std::string NumInputWithoutDecimalPoint(std::string bytes330);
} // namespace golden330
