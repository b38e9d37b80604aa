// The text anchor by alignment code and the packed decimal conversions, as tables.
#include "Records/InputsAndDisplays/CalendarRecordHelpers.h"

#include <gtest/gtest.h>

TEST(CalendarRecordHelpers, TextAnchorsFollowTheAlignmentCodes)
{
    // Left plus right is odd here, so code 1 shows the rounding of the halved sum: (-11 + 100) / 2
    // gives 44 across, and (10 + 41) / 2 gives 25 down. The edge codes stay one dot inside the
    // area, such as 99 for a right edge of 100.
    const RECT area = {-11, 10, 100, 41};
    const struct
    {
        int code;
        int16_t x;
        int16_t y;
    } cases[] = {{0, -10, 0}, {1, 44, 25}, {2, 99, 0}, {3, 0, 11}, {4, 0, 40}, {5, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.x, AlignTextX(c.code, area)) << c.code;
        EXPECT_EQ(c.y, AlignTextY(c.code, area)) << c.code;
    }
    EXPECT_EQ(-1, AlignTextX(1, RECT{-3, 0, 0, 0})) << "the division rounds toward zero";
}

TEST(CalendarRecordHelpers, PackedDecimalsConvertBothWays)
{
    const struct
    {
        uint32_t binary;
        uint32_t bcd;
    } cases[] = {{0, 0}, {1234, 0x1234}, {99999999, 0x99999999u}, {20261219, 0x20261219}, {7, 7}};
    for (const auto& c : cases)
    {
        uint32_t value = c.binary;
        BinaryToBcd(&value);
        EXPECT_EQ(c.bcd, value) << c.binary;
        BcdToBinary(&value);
        EXPECT_EQ(c.binary, value) << c.binary;
    }
    // Eight decimal digits fill the 32 bits, so 99999999 is the last number that converts and one
    // more becomes 0.
    uint32_t tooLarge = 100000000;
    BinaryToBcd(&tooLarge);
    EXPECT_EQ(0u, tooLarge);
    uint32_t group = 0xA;
    BcdToBinary(&group);
    EXPECT_EQ(10u, group) << "a group above 9 counts with its own value";
}
