/*
 * Checks the stored form of the used script numbers, its agreement with the reported size, and the
 * use counts after reading it back.
 */
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "Documents/CUsedScriptNumbers.h"
#include "ExpectedBytes.h"

TEST(UsedScriptNumbers, StoresTheNumbersAscendingAsSignedWithPaddingForAnOddCount)
{
    struct Case
    {
        std::vector<int16_t> added;
        std::string expected;
    };
    // The second 3 and the 0 are not stored. Three numbers take 6 bytes, 2 of padding and 4 of end
    // mark, 12 in all; two numbers need no padding.
    const Case cases[] = {
        {{9, 3, 5, 3}, ExpectedBytes().I16(3).I16(5).I16(9).U16(0xFFFF).U32(0xFFFFFFFF).Bytes()},
        {{7, -2, 0}, ExpectedBytes().I16(-2).I16(7).U32(0xFFFFFFFF).Bytes()},
        {{}, ExpectedBytes().U32(0xFFFFFFFF).Bytes()},
    };
    for (const Case& c : cases)
    {
        CUsedScriptNumbers numbers;
        for (int16_t number : c.added)
            numbers.AddScriptNumber(number);
        EXPECT_EQ(ArchiveImage::Store([&](CArchive& ar) { numbers.Serialize(ar); }), c.expected);
        EXPECT_EQ(numbers.GetStoredSize(), c.expected.size());
    }
}

TEST(UsedScriptNumbers, ReadsBackEveryStoredNumberAndCountsItsUses)
{
    CUsedScriptNumbers numbers;
    // The 77 lies behind the end mark, so a count of 3 shows that reading stops there.
    ArchiveImage::Load(ExpectedBytes().I16(3).I16(5).I16(9).U16(0xFFFF).U32(0xFFFFFFFF).U32(77).Bytes(),
                       [&](CArchive& ar) { numbers.Serialize(ar); });
    EXPECT_EQ(numbers.GetCount(), 3u);
    EXPECT_EQ(numbers.GetUseCount(9), 1);
    numbers.AddScriptNumber(9);
    EXPECT_EQ(numbers.GetUseCount(9), 2);
    EXPECT_EQ(numbers.GetUseCount(0), 0);
}
