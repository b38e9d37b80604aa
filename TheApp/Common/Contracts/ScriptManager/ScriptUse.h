// A use of a script by a project-level owner or a screen, as WM_SCRIPT_REGISTER_USE,
// WM_SCRIPT_REMOVE_USE and WM_SCRIPT_RELEASE_USE carry it. Sender and script manager both read this
// one declaration; it holds no pointer, so every library lays it out alike.
#pragma once

#include <cstdint>

#pragma pack(push, 1)

struct ScriptUse
{
    uint32_t m_Owner = 0;           // 1 to 28 a project-level owner, 29 and up a screen key
    uint32_t m_ObjectReference = 0; // the using object, or the settings area of a project-level owner
};

#pragma pack(pop)

static_assert(sizeof(ScriptUse) == 8, "ScriptUse layout");
