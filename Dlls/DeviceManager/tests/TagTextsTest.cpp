/*
 * Checks how TagTexts reads numbers out of tag texts: the bit after the last dot and the
 * dimensions in brackets, including malformed and overlong ones.
 */
#include <gtest/gtest.h>

#include "TagTexts.h"

// Reading stops at the first character that does not fit, so "7]" gives 7.
TEST(TagTextsTest, BitSuffixIsTheDecimalAfterTheLastDot)
{
    const std::pair<const char*, int32_t> cases[] = {
        {"Speed.31", 31},
        {"Counts[3].7]", 7},
        {"Speed", -1},
        {"Speed.TEMP", -1},
        {"Speed.", -1},
        {"Speed.-", 0},
        {"A.B.-4", -4},
        {"Speed.12345678901", -1},
        {"Speed.999999999", 999999999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TagTexts::BitSuffix(c.first), c.second) << c.first;
}

// A fourth dimension is ignored and a missing closing bracket means no array. An overlong number
// still counts as a dimension, with value -1.
TEST(TagTextsTest, ArrayDimensionsAreReadUpToThree)
{
    struct Case
    {
        const char* text;
        int count;
        std::array<int32_t, 3> dimensions;
    };
    const Case cases[] = {
        {"DINT[10]", 1, {10, 0, 0}},    {"DINT[2,3]", 2, {2, 3, 0}}, {"DINT[2,3,4,5]", 3, {2, 3, 4}},
        {"DINT", 0, {0, 0, 0}},         {"DINT[3", 0, {0, 0, 0}},    {"DINT[4x,5]", 2, {4, 5, 0}},
        {"DINT[99999999999]", 1, {-1}}, // an overlong number passes no bound
    };
    for (const Case& c : cases)
    {
        std::array<int32_t, 3> dimensions{};
        EXPECT_EQ(TagTexts::ArrayDimensions(c.text, dimensions), c.count) << c.text;
        EXPECT_EQ(dimensions, c.dimensions) << c.text;
    }
}
