// The device-1 word numbers the logging goldens of the formats 3.30 and 2.90 name, at the places the
// logging tests' design gives them. The tests register the design's numbers with the device manager
// double; a project folder opened beside a real device manager takes numbers its controller has (the
// input relays take only octal digits, so 104, 300, 400 and 500 are no address of theirs).
#pragma once
#include <cstdint>

struct LoggingDesignNumbers
{
    uint32_t trigger = 100;
    uint32_t source = 101;
    // the first entry's control addresses, by the controls of the settings (the 3.30 file keeps the
    // third control's as its second extra address and the second's as its third)
    uint32_t firstControl = 102;
    uint32_t thirdControl = 103;
    uint32_t secondControl = 104;
    uint32_t list = 300;
    uint32_t alarm = 400;
    uint32_t firstGroup = 500;
};
