// A ribbon button reaches its menu command's handler; an update item carries the menu id only while
// it is routed, so the caller's later questions ask about the button again.
#include "RibbonCommands.h"

#include <gtest/gtest.h>

#include <vector>

#include "CCmdUI.h"
#include "MessageMap.h"

namespace
{
constexpr RibbonCommand kTable[] = {{59001, 25001}, {59002, 25002}};
constexpr RibbonCommands kCommands(kTable);

TEST(RibbonCommands, ARibbonIdBecomesItsMenuCommandAndEveryOtherIdStays)
{
    const struct
    {
        UINT id;
        UINT routed;
    } cases[] = {{59001, 25001}, {59002, 25002}, {25001, 25001}, {59003, 59003}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(kCommands.MenuCommandOf(c.id), c.routed) << c.id;
}

TEST(RibbonCommands, AnUpdateItemCarriesTheMenuIdOnlyWhileItIsRouted)
{
    CCmdUI item;
    item.m_nID = 59002;
    std::vector<UINT> seen;
    BOOL handled = kCommands.RouteAsMenuCommand(59002, CN_UPDATE_COMMAND_UI, &item,
                                                [&](UINT id)
                                                {
                                                    seen = {id, item.m_nID};
                                                    return TRUE;
                                                });
    EXPECT_TRUE(handled);
    EXPECT_EQ(seen, (std::vector<UINT>{25002, 25002}));
    EXPECT_EQ(item.m_nID, 59002u);
}

TEST(RibbonCommands, ACommandIsRoutedAsItsMenuCommandAndTheAnswerPassedOn)
{
    CCmdUI item; // the handler lookup of an update passes its item with CN_COMMAND
    item.m_nID = 59001;
    UINT routed = 0;
    BOOL handled = kCommands.RouteAsMenuCommand(59001, CN_COMMAND, &item,
                                                [&](UINT id)
                                                {
                                                    routed = id;
                                                    return FALSE;
                                                });
    EXPECT_FALSE(handled);
    EXPECT_EQ(routed, 25001u);
    EXPECT_EQ(item.m_nID, 59001u);
}
} // namespace
