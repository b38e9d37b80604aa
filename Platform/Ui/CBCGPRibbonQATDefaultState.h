// The quick-access toolbar's default commands: ids in order, each shown or not.
#pragma once
#include <vector>

#include <windows.h>

class CBCGPRibbonQATDefaultState
{
public:
    void AddCommand(UINT id, BOOL visible = TRUE) { m_commands.push_back({id, visible}); }
    void RemoveAll() { m_commands.clear(); }
    int GetCount() const { return static_cast<int>(m_commands.size()); }
    UINT GetCommand(int index) const { return m_commands[static_cast<size_t>(index)].id; }
    BOOL IsVisible(int index) const { return m_commands[static_cast<size_t>(index)].visible; }

private:
    struct Command
    {
        UINT id;
        BOOL visible;
    };
    std::vector<Command> m_commands;
};
