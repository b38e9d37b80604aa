// The format-3.10 goldens several tests share, field by field from the layout tables, never from the
// code under test: the binary project file of the settings the project-file tests design, and the
// calendar of the editor's record the record tests fill.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Goldens330.h"
#include "Parts410Goldens.h"

namespace golden310
{
using golden330::Script;
using golden330::Station;

// Project "Line" of version 3.10 with a value in every field whose conversion the tables give (the
// settings of the 3.30 image, header flag 22 set), the stations given, the model byte given.
std::string ExpectedImage310(const std::vector<Station>& stations, Script script, uint8_t model = 23);

// The calendar "Cal" of part and kind number 1 (partfills::Calendar): a date of format 3, month name
// and four-digit year, date order 2, colours 5 and 3, the panel font given, the alarm at year 59, month
// 12 and a weekday 7 that keeps its byte 0, the alarm address D500 of the device given, design 77 of
// two and one entries, security group 9 in a byte or, on a library screen (kind 2), in 32 bits.
// Its clock address the whole word (bit 255) or the bit given.
std::string CalendarGolden(int screenKind = 0, uint8_t device = 1, uint8_t fontNumber = 12, uint8_t clockBit = 255);

// The parts of a generated 3.10 screen, each once: the 3.30 display and operation goldens of the kinds
// whose 3.10 bytes are their 3.30 bytes, the 3.30 numeric input in the 3.10 layout (its setting block of
// 24 bytes) and the 3.10 calendar of the generated controller's word device; the message switch's texts in the font kind of a panel of the text kind given.
std::vector<golden410::PartGolden> PartGoldens310(int32_t panelTextKind = 0);
} // namespace golden310
