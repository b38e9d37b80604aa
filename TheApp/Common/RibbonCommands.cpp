#include "RibbonCommands.h"

#include "CCmdUI.h"
#include "MessageMap.h"

UINT RibbonCommands::MenuCommandOf(UINT id) const
{
    for (size_t i = 0; i < m_count; ++i)
    {
        if (m_table[i].ribbonId == id)
            return m_table[i].menuId;
    }
    return id;
}

BOOL RibbonCommands::RouteAsMenuCommand(UINT nID, int nCode, void* pExtra,
                                        const std::function<BOOL(UINT)>& route) const
{
    UINT menuId = MenuCommandOf(nID);
    CCmdUI* item = nCode == CN_UPDATE_COMMAND_UI ? static_cast<CCmdUI*>(pExtra) : nullptr;
    if (menuId == nID || item == nullptr)
        return route(menuId);
    item->m_nID = menuId;
    BOOL handled = route(menuId);
    item->m_nID = nID;
    return handled;
}
