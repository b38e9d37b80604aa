// The item data of the navigation panes: every node of the project tree and the compare tree and
// every item of the screen list carries one, owned by its pane. The size is the screen list's.
#pragma once
#include <cstdint>

#pragma pack(push, 1)

struct PaneItemRecord
{
    PaneItemRecord(int32_t kind, uint32_t screenKey, int16_t number)
        : m_ItemKind(kind), m_ScreenKey(screenKey), m_ScreenNumber(number)
    {
    }
    PaneItemRecord(const PaneItemRecord& source) = default;
    PaneItemRecord& operator=(const PaneItemRecord& source) = default;

    int32_t m_ItemKind = 0;   // the node kind; in the screen list 3 base screen, 4 popup screen
    uint32_t m_ScreenKey = 0; // 0 for a node that is no screen
    int16_t m_ScreenNumber = 0;
    int32_t m_Width = 0; // set by the screen list
    int32_t m_Height = 0;
};

#pragma pack(pop)

static_assert(sizeof(PaneItemRecord) == 18, "PaneItemRecord: kind, key, 16-bit number, width and height");
