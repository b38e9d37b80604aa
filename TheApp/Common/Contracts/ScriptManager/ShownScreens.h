// The screens a panel shows, asked with WM_SCRIPT_COUNT_SCREEN_USES: the base screen and up to three
// popup screens (0: none).
#pragma once

#include <array>
#include <cstdint>

#pragma pack(push, 1)

struct ShownScreens
{
    uint16_t m_BaseScreen = 0;
    std::array<uint16_t, 3> m_PopupScreens = {};
};

#pragma pack(pop)

static_assert(sizeof(ShownScreens) == 8, "ShownScreens layout");
