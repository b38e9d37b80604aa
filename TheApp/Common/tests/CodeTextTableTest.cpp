// The code-to-text lookup: a listed code gives its row's text, any other code the table's other text,
// the first of two rows of one code wins.
#include <gtest/gtest.h>

#include "CodeTextTable.h"

namespace
{
constexpr CodeTextEntry kRows[] = {{0, 100}, {7, 107}, {-1, 199}, {7, 108}};
constexpr CodeTextTable kWithOther = MakeCodeTextTable(kRows, 500);
constexpr CodeTextTable kWithoutOther = MakeCodeTextTable(kRows, 0);
} // namespace

TEST(CodeTextTable, ListedCodesGiveTheirRowsTextAndOthersTheOtherText)
{
    const struct
    {
        int32_t code;
        int withOther;
        int withoutOther;
    } cases[] = {
        {0, 100, 100}, {7, 107, 107}, {-1, 199, 199}, {1, 500, 0}, {8, 500, 0}, {INT32_MIN, 500, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.withOther, kWithOther.TextIdOf(c.code)) << "code " << c.code;
        EXPECT_EQ(c.withoutOther, kWithoutOther.TextIdOf(c.code)) << "code " << c.code;
    }
    EXPECT_EQ(4u, kWithOther.count);
    const CodeTextTable empty = {nullptr, 0, 42};
    EXPECT_EQ(42, empty.TextIdOf(0));
}
