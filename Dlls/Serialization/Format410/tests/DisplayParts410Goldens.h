// The display and input parts of format 4.10 as their layout tables give them, field by field, each
// the record its kind's test fixture makes: addresses on the given device (the fixtures' device 1
// unless told) in the number form it keeps, colours and font codes as stored,
// designs laid out by the design double (design 77 with two first items and one second item; the
// potentiometer's by its layer double). A base or popup screen stores the security group in the
// record; a library screen (library true) stores it in its own block.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Parts410Goldens.h"

namespace golden410
{
// "BG": two bars D100 and D110, direction 1, signed 32 bits, range 0 to 1000 from constants, upper
// limit 900, option bit 3 of D200, scale text "Level", security group 4.
std::string BarGraphGolden(bool library, uint8_t device = 1);
// "Cal": date, four-digit year and month name, clock address D500, security group 9; its font number 12
// unless told (the fixtures' font manager gives it for values 1 and 2); the clock address the whole word
// (bit 255) or the bit given.
std::string CalendarGolden(bool library, uint8_t device = 1, uint8_t fontNumber = 12, uint8_t clockBit = 255);
// "C1" ("batch name"): 16 characters of D300, second address D310, third D400, security group 7; its
// font number as the calendar's.
std::string ChrInputGolden(bool library, uint8_t device = 1, uint8_t fontNumber = 12);
// "M1": meter of D300 from -2 to 100 with three zones, security group 5; the zones' bounds 10, -20 and
// 100 unless told.
std::string MeterGolden(bool library, uint8_t device = 1, const std::array<int32_t, 3>& zoneBounds = {10, -20, 100});
// "N1" ("tank level"): numeric display of D300 on station 2, limits -2 to 4000, security group 6; its
// option block's word -5, its lower limit -2 and its data-over address the whole word D400 unless told
// (a bit of it given).
std::string NumDisplayGolden(bool library, uint8_t device = 1, int16_t optionWord = -5, int32_t lowerLimit = -2,
                             uint8_t dataOverBit = 255);
// "I1" ("set point"): numeric input of D300, second address D310, third D400, limits -20 to 300; six
// digits, the option block's word -7, the third address the whole word and the lower limit -20 unless
// told.
std::string NumInputGolden(bool library, uint8_t device = 1, uint8_t digits = 6, int16_t optionWord = -7,
                           uint8_t dataOverBit = 255, int32_t lowerLimit = -20);
// "V1": picture display of D200 with the list mode and pictures of the given file numbers.
std::string PictureDisplayGolden(bool library, uint8_t listMode, const std::vector<int16_t>& pictureNumbers,
                                 uint8_t device = 1);
// "P1": pie chart of D100 and D102, security group 6.
std::string PieChartGolden(bool library, uint8_t device = 1);
// "Tr01" on a base screen: mode 1, three pens (the second of value 0xFFF0), range -100 to 99, control
// addresses D100 to D102, scale 1 labelled "Temp"; the pens' values 700, 0xFFF0 and 702 unless told.
std::string TrendChartGolden(uint8_t device = 1, const std::array<uint16_t, 3>& penValues = {700, 0xFFF0, 702});
// "Flow": potentiometer of D300 between -5 and 100, its layer design 7 and items of designs 8 and 9;
// the head's revision and the stored data-type code given (13 floating; a format of the same layout
// carries its own revision, and one without a floating code another type).
std::string PotentioMeterGolden(bool library, uint8_t device = 1, uint16_t revision = 10, uint8_t dataType = 13);
// "Sel" ("pump") of type code 1: states "On" and "Off" on D100 and D101, no middle state; the head's
// revision given.
std::string SelectorSwitchGolden(uint8_t device = 1, uint16_t revision = 10);

// Every display and input kind as the first part of a base screen holds it, its words on the word
// device of the generated project's controller (device 16; its device 1 counts in bits), the calendar
// and the character input in the installation's panel font 1, the picture display without pictures (a
// generated project holds no picture file).
std::vector<PartGolden> DisplayPartGoldens();
} // namespace golden410
