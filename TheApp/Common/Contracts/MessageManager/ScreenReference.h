// A use of a message text by a screen-level user, as WM_MSGM_ADD_SCREEN_REFERENCE and
// WM_MSGM_REMOVE_SCREEN_REFERENCE carry it. Sender and message manager both read this one
// declaration; it holds no pointer, so every library lays it out alike.
#pragma once

#include <cstdint>

#pragma pack(push, 1)

struct ScreenReference
{
    uint32_t m_Screen = 0;    // below 29 a project-level user, 29 and up a screen key
    uint32_t m_Reference = 0; // the user's own reference: a settings area, or what on the screen uses it
};

#pragma pack(pop)

static_assert(sizeof(ScreenReference) == 8, "ScreenReference layout");
