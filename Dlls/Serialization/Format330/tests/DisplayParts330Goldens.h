// Whole format-3.30 display and input parts as their layout tables give them (each record header with
// its kind's type byte and 3.30 revision), for the record tests and the screens of a generated project.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Parts410Goldens.h"

namespace golden330
{
// Parts as the format's layout tables give them, with the kind's type byte and 3.30 revision in each
// record header: an alarm log "Log" of part and kind number 1 (design value given), a bar graph "BG" of
// two bars, a meter "M1" of three scale entries (of the object flag 1) and a pie chart "P1" of two slices (their words on the
// device given), a lamp "Pilot", a message display "Msg" and a message switch "Mode" of two messages
// in the font kind given, on the generated controller's word device. A library screen's record holds
// the library block.
std::string AlarmLogGolden(int screenKind, uint16_t designValue = 9);
std::string BarGraphGolden(bool library, uint8_t device = 1);
// The meter's stored data-type code 13 and its zones' bounds 10, -20 and 100 unless told.
std::string MeterGolden(bool library, uint8_t device = 1, uint8_t dataType = 13,
                        const std::array<int32_t, 3>& zoneBounds = {10, -20, 100});
std::string PieChartGolden(bool library, uint8_t device = 1);
std::string LampGolden();
std::string MessageDisplayGolden();
std::string MessageSwitchGolden(uint8_t messageFontKind = 2);

// A calendar "Cal" on the clock words from D500 and a character input "C1" of 16 characters on D300
// in the font given, a numeric display "N1" on D300 of station 2 and a numeric input "I1" on D300 (the
// last three of the object flag 1; their further words on the device given), a picture display "V1" on D200 of the list mode and pictures given, and a multi
// lamp "Multi" watching word 200 of the device given in two states without a design showing messages 1
// and 2 in colours 4 and 5, in no panel font.
// The calendar's clock address the whole word (bit 255) or the bit given.
std::string CalendarGolden(bool library, uint8_t device = 1, uint8_t fontNumber = 12, uint8_t clockBit = 255);
std::string ChrInputGolden(bool library, uint8_t device = 1, uint8_t fontNumber = 12);
// The numeric display's expression block, and the numeric input's second, are empty unless given.
// The numeric display's option word -5 and lower limit -2, the numeric input's six digits, option word -7
// and lower limit -20, and both parts' D400 the whole word, unless told (a bit of it given).
std::string NumDisplayGolden(bool library, uint8_t device = 1, const std::string& expression = std::string(),
                             int16_t optionWord = -5, int32_t lowerLimit = -2, uint8_t dataOverBit = 255);
std::string NumInputGolden(bool library, uint8_t device = 1, const std::string& secondExpression = std::string(),
                           uint8_t digits = 6, int16_t optionWord = -7, uint8_t dataOverBit = 255,
                           int32_t lowerLimit = -20);
// An expression block: the block length (the text's padded size, the trailer's 4, the code's padded size
// and 16), 0, the expression header (the code's padded size, 0, 2, 0, the value's stored data-type
// code), the code padded to a multiple of 4, the text's padded size, the trailer size 4, the text and
// four zero bytes.
std::string ExpressionBlock(const std::string& code, const std::string& text, uint16_t dataTypeCode);
std::string PictureDisplayGolden(bool library, uint8_t listMode = 0, const std::vector<int16_t>& pictureNumbers = {},
                                 uint8_t device = 1);
std::string MultiLampGolden(uint8_t device = 1);
// "Tr01": the 4.10 golden's trend chart in the 3.30 layout, its three pens of 4 bytes each (number,
// colour, line kind and width), so both section offsets count 12 bytes of pens; its range 99 down to
// the minimum given, stored as 32 bits and read back unsigned.
std::string TrendChartGolden(uint8_t device, int32_t minimum);
// The alarm log, bar graph, meter, pie chart, picture display, numeric display and input, calendar and
// character input above, the trend chart of 3.30 pens (of the minimum 0), the multi lamp, then the
// lamp, the message display and the message switch, each once, on the generated controller's word
// device; the message switch's texts in the font kind of a panel of the project database's text kind
// given.
std::vector<golden410::PartGolden> DisplayPartGoldens(int32_t panelTextKind);
// A 3.30 numeric input in the layout of the older formats that keep no decimal-point character (3.10 and
// 2.90): the header's reserved word 2, the offset block's three offsets 4 less (from the header length +
// 76), the input setting block of 24 bytes without the character and the three bytes after it (its
// offsets 16 to 19).
std::string NumInputWithoutDecimalPoint(std::string bytes330);
} // namespace golden330
