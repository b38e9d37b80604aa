// One use of a registered address by a project setting or a screen, as the project manager and the
// dialog pages record and withdraw it (WM_DM_ADD_ADDRESS_USE, WM_DM_REMOVE_ADDRESS_USE).
#pragma once

#include <cstdint>

#pragma pack(push, 1)

struct ReferenceUse
{
    uint32_t m_UsageKind = 0; // 29 and above a screen key, below 29 a settings area
    uint32_t m_SubKind = 0;   // the item's object reference
    uint32_t m_Number = 0;
    uint32_t m_Index = 0;
};

#pragma pack(pop)

static_assert(sizeof(ReferenceUse) == 16, "ReferenceUse layout");
