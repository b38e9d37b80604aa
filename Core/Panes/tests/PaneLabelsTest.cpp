// The first line of a popup title: cut at the line feed, a carriage return dropped only right before it.
#include <gtest/gtest.h>

#include "Panes/PaneLabels.h"

TEST(PaneLabels, FirstTitleLineCutsAtTheLineFeed)
{
    const struct
    {
        const char* title;
        const char* shown;
    } cases[] = {
        {"Main", "Main"},
        {"Top\r\nBottom", "Top"},
        {"Top\nBottom", "Top"},
        {"\nBottom", ""},
        {"\r\nBottom", ""},
        {"A\rB\nC", "A\rB"},
        {"One\n\nTwo", "One"},
        {"", ""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(FirstTitleLine(each.title), each.shown) << each.title;
}
