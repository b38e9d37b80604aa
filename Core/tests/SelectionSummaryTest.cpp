// The main frame's position and size fields from a selection's common rectangle: a rectangle's size
// is its extent, a two-point figure's counts both end points, and a differing coordinate or a size
// below 1 leaves its field empty.
#include <gtest/gtest.h>

#include "Frame/SelectionSummary.h"

namespace
{
CommonRectAnswer Answer(int32_t onlyLine, int32_t lineListed, RECT rect)
{
    CommonRectAnswer answer;
    answer.m_OnlyLine = onlyLine;
    answer.m_LineListed = lineListed;
    answer.m_Rect = rect;
    return answer;
}
} // namespace

TEST(SelectionSummaryTest, TheFieldsFollowTheCommonRectangle)
{
    const struct
    {
        const char* what;
        CommonRectAnswer answer;
        const char* fields[4];
    } cases[] = {
        {"a rectangle", Answer(0, 0, {10, 20, 110, 70}), {"10", "20", "100", "50"}},
        {"one line drawn right to left", Answer(1, 1, {110, 70, 10, 20}), {"110", "70", "101", "51"}},
        {"a line among others", Answer(0, 1, {10, 20, 10, 60}), {"10", "20", "1", "41"}},
        {"objects differing in left and top", Answer(0, 0, {-1, -1, 50, 40}), {"", "", "51", "41"}},
        {"differing sizes", Answer(0, 0, {5, 5, -1, -1}), {"5", "5", "", ""}},
    };
    for (const auto& c : cases)
    {
        SelectionSummary summary;
        summary.Take(c.answer);
        for (int i = 0; i < 4; ++i)
            EXPECT_STREQ(summary.FieldText(SelectionSummary::kFirstField + i), c.fields[i]) << c.what << ", field " << i;
        EXPECT_EQ(summary.SingleFigure(), c.answer.m_OnlyLine) << c.what;
        EXPECT_EQ(summary.TwoPoint(), c.answer.m_LineListed) << c.what;
    }
    SelectionSummary summary;
    summary.Take(Answer(0, 0, {1, 2, 3, 4}));
    EXPECT_STREQ(summary.FieldText(59399), "") << "not a layout field";
}
