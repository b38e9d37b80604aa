// The ribbon's buttons that repeat a menu command carry ids of their own. A command target routes
// through its table of them, so that a ribbon id reaches the menu command's handler and update
// rule and one message-map entry answers both.
#pragma once
#include <cstddef>
#include <functional>
#include <windows.h>

struct RibbonCommand
{
    UINT ribbonId;
    UINT menuId; // the menu command the ribbon button repeats
};

class RibbonCommands
{
public:
    // construction
    template <size_t N>
    constexpr explicit RibbonCommands(const RibbonCommand (&table)[N]) : m_table(table), m_count(N)
    {
    }

    // operations
    // The menu command a ribbon id repeats; any other id as it is.
    UINT MenuCommandOf(UINT id) const;
    // Calls route with the menu command of nID. An update item (CN_UPDATE_COMMAND_UI, pExtra its
    // CCmdUI) carries the menu id meanwhile, since the update rules read the command from the item.
    BOOL RouteAsMenuCommand(UINT nID, int nCode, void* pExtra, const std::function<BOOL(UINT)>& route) const;

private:
    const RibbonCommand* m_table;
    size_t m_count;
};
