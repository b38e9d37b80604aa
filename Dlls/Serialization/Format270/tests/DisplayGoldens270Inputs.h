// The alarm log, bar graph, calendar, input and numeric display parts of format 2.70 as their layout
// tables give them, field by field, as the first part of a screen at (10, 20), 200 x 120, laid out by the
// layer-design double. No 2.70 part stores a security level, so the bytes are the same on every screen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Parts410Goldens.h"

namespace golden270
{
// "Log" ("Shift", comment flag set) with rows of 16 dots under a title of 2 x 16 dots, colours 7, 21, 25,
// 29, part colour 246 and 5, font code 1, the pair 100 to 200, columns titled T1 to T6 with their
// numbers, modes and second settings.
std::string AlarmLogGolden();
// Where it stores its list area, a rectangle in screen points.
constexpr uint32_t kAlarmLogAreaAt = 24 + 20 + 16 + 16;
// "BG", 100 x 50, laid out by the design double: two bars at D100 and D110 of the device given, upward,
// signed 32 bits, the range 1000, 0 and 100, the upper limit 900, the third address D200.3, the scale of
// group 1 with its text "Level"; without its bars when told.
std::string BarGraphGolden(uint8_t device = 1, bool bars = true);
// "Cal", 100 x 30, laid out by the design double: a date of format 3 with the separator 2, both flags, the
// year 59, the month 12 and the weekday 7 switched on, colours 5 and 3, the font code given (12 unless
// told, the font double's code of the fonts 1 and 2), the clock address D500 of the device given (the
// whole word unless a bit of it is given).
std::string CalendarGolden(uint8_t device = 1, uint8_t fontCode = 12, uint8_t clockBit = 255);
// "C1" ("batch name"), 100 x 20, laid out by the design double: 16 characters of D300 shown as 12, right
// aligned, the second address D310 and the third D400 of the device given, options 1 and the option byte;
// no level, no input order and no options 4 and 5; its font code as the calendar's.
// The first two bytes of an input's option block: its option bits and its input order byte (2.70 stores
// no order; a later older format stores the order and option 4 there).
struct InputOptionBytes
{
    uint8_t options;
    uint8_t order;
};
std::string ChrInputGolden(uint8_t device = 1, uint8_t fontCode = 12, InputOptionBytes options = {0x09, 0});
// "I1" ("set point"), 50 x 20, laid out by the design double: a 16-bit signed value of D300 with two of
// six digits, the second address D310 of the device given, colours 5, 3 and 7, the keypad mode 1 with its
// words 3005, 30 and 40, options A and the counted option, the limits -20 to 300; no level, no input order,
// no options D and E, no third address and no extra block (partfills::NumInput); the font code given
// (21 unless told, the font double's code of the fonts 2 and 1).
// Its digits 6 and its lower limit -20 unless told.
std::string NumInputGolden(uint8_t device = 1, uint8_t fontCode = 21, InputOptionBytes options = {0x01, 0},
                           uint8_t digits = 6, int32_t lowerLimit = -20);
// "N1" ("tank level"), 50 x 20, laid out by the design double: an unsigned 16-bit value of D300 with two
// of six digits, the last address D310 and the third D400 of the device given, colours 5 and 3, the
// limits -2 to 4000; the reserved blocks zero, no level, no extra block and no expression
// (partfills::NumDisplay); the font code given (34 unless told, the font double's code of the fonts 3
// and 4).
// Its lower limit -2 and its data-over address the whole word D400 unless told (a bit of it given).
std::string NumDisplayGolden(uint8_t device = 1, uint8_t fontCode = 34, int32_t lowerLimit = -2,
                             uint8_t dataOverBit = 255);
// The alarm log, bar graph, calendar, input and numeric display parts of a 2.70 base screen of the
// generated project, each indexed at its head and at its kind header item after the 24-byte prefix; with
// editorValues, the numeric input and display hold values the older pages take instead of the layout
// table's edge values, and the calendar's alarm output is the bit D500.0 of the word device.
std::vector<golden410::PartGolden> InputAndLogPartGoldens(bool editorValues = false);
} // namespace golden270
