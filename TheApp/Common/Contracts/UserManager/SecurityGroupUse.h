// The record with which the screen list tells the security component that one more screen uses a
// security group, or one fewer (WM_UM_ADD_LIST_USE, WM_UM_RELEASE_LIST_USE): a use of kind 5 that
// holds one item of kind 5, the screen.
#pragma once

#include <cstdint>

#pragma pack(push, 1)

struct SecurityGroupUse
{
    uint32_t m_Kind = 5;
    uint32_t m_ItemKind = 5;
    uint32_t m_ScreenKey = 0;
};

#pragma pack(pop)

static_assert(sizeof(SecurityGroupUse) == 12, "SecurityGroupUse layout");
