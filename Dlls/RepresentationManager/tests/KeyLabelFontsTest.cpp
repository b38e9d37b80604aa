#include <gtest/gtest.h>

#include <cstring>

#include "KeyLabelFonts.h"

namespace
{
LOGFONTA Description(const char* face, LONG height)
{
    LOGFONTA description = {};
    description.lfHeight = height;
    lstrcpynA(description.lfFaceName, face, LF_FACESIZE);
    return description;
}

LOGFONTA DescriptionOf(HFONT font)
{
    LOGFONTA description = {};
    GetObjectA(font, sizeof(description), &description);
    return description;
}
} // namespace

// One font for one description, whatever lies past the face's end; another face or height gets a
// font of its own, made from its own description.
TEST(KeyLabelFonts, ADescriptionAskedAgainGetsItsFontAndAnotherGetsANewOne)
{
    KeyLabelFonts fonts;
    const LOGFONTA arial = Description("Arial", -16);
    HFONT first = fonts.Font(arial);
    ASSERT_NE(first, nullptr);
    LOGFONTA sameWithLeftovers = arial;
    memset(sameWithLeftovers.lfFaceName + 6, 'x', LF_FACESIZE - 7);
    EXPECT_EQ(fonts.Font(sameWithLeftovers), first);

    for (const LOGFONTA& other : {Description("Courier New", -16), Description("Arial", -20)})
    {
        HFONT font = fonts.Font(other);
        ASSERT_NE(font, nullptr);
        EXPECT_NE(font, first);
        EXPECT_STREQ(DescriptionOf(font).lfFaceName, other.lfFaceName);
        EXPECT_EQ(DescriptionOf(font).lfHeight, other.lfHeight);
    }
    EXPECT_EQ(fonts.Size(), 3u);
    EXPECT_EQ(fonts.Font(arial), first);
}

// Past its bound the cache starts again: the fonts it held are deleted and new ones are made.
TEST(KeyLabelFonts, PastItsBoundTheCacheStartsAgainWithLiveFonts)
{
    KeyLabelFonts fonts;
    ASSERT_NE(fonts.Font(Description("Arial", -1)), nullptr);
    for (LONG height = 2; height <= 40; ++height)
        ASSERT_NE(fonts.Font(Description("Arial", -height)), nullptr);
    EXPECT_LT(fonts.Size(), 40u);
    HFONT again = fonts.Font(Description("Arial", -1));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(DescriptionOf(again).lfHeight, -1);
}
