// The part records format 2.40 stores longer than 2.30, from its layout tables: the screen changes of
// modes 70 and 71 with the screen number's address after their block, the picture display's four pair
// addresses before its list, the bar graph of the later formats' blocks with a 24-byte caption block and
// the trend chart with its limit block, alarm address and two scale groups. A round of them takes the
// 2.30 round's place in a generated screen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ExpectedBytes.h"
#include "Goldens230.h"
#include "Goldens260.h"

namespace golden240
{
// A stored address: the device's word of the number, or none (device 0 and number 0, not in use).
struct StoredAddress
{
    uint8_t device = 0;
    uint32_t number = 0;
};
ExpectedBytes& Address(ExpectedBytes& bytes, const StoredAddress& address);

// A screen change of mode 50, 70 or 71 to the target, the comment; modes 70 and 71 end with the flag
// byte's address (flag 1: in use); mode 70 places its popup at (5, 6) unless told.
std::string ScreenAction(uint8_t mode, int16_t target, const std::string& comment, uint8_t flag = 0,
                         const StoredAddress& address = {}, int16_t popupX = 5, int16_t popupY = 6);
// The 2.30 picture display with the four pair addresses before its list.
std::string PictureDisplay(const std::string& comment, uint8_t pictures, const StoredAddress (&pairs)[4]);
std::string PictureDisplay(const std::string& comment, uint8_t pictures);
// A bar graph of the comment from its 2.40 table: head 12, the comment, the 76-byte fixed block (one bar,
// direction code 2, data type code 11, the range 1000, 0 and 100, the second limit 900), the option bit
// address, 4 bytes, a 60 by 20 design table with no entries, the bar's 4, 8 and 20 bytes, the 28-byte
// scale block, the 24-byte caption block and the caption "B".
std::string BarGraph(const std::string& comment);
// The 2.30 chart, then the limit block (flags 3, the items 40 and 90), the alarm address and two scale
// groups of 28 + 24 bytes with the captions "Up" and "Low".
std::string TrendChart(const std::string& comment, uint8_t pens = 1, const StoredAddress& alarm = {});

// The 2.30 round's buttons and commands and its displays and inputs with these kinds in 2.40's bytes;
// the popups of mode 70 at the place given.
std::vector<golden260::StoredPart> EveryOperation(const std::string& label, const golden230::ButtonHeadBytes& head,
                                                  int16_t popupX = 5, int16_t popupY = 6);
std::vector<golden260::StoredPart> EveryDisplayAndInput();
} // namespace golden240
