// A use record as the owner it was sent to reads it: the device manager's ReferenceUse, the script
// manager's ScriptUse, the message manager's ScreenReference. As {first word, usage kind or
// reference, entry, index}; the last two are 0 for the owners whose record lacks them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/MessageManager/ScreenReference.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/ScriptManager/ScriptUse.h"

inline std::vector<uint32_t> ReceivedUse(UINT message, LPARAM lParam)
{
    switch (message)
    {
    case WM_SCRIPT_REGISTER_USE:
    case WM_SCRIPT_REMOVE_USE:
    {
        const auto* use = reinterpret_cast<const ScriptUse*>(lParam);
        return {use->m_Owner, use->m_ObjectReference, 0, 0};
    }
    case WM_MSGM_ADD_SCREEN_REFERENCE:
    case WM_MSGM_REMOVE_SCREEN_REFERENCE:
    {
        const auto* user = reinterpret_cast<const ScreenReference*>(lParam);
        return {user->m_Screen, user->m_Reference, 0, 0};
    }
    default:
        break;
    }
    const auto* use = reinterpret_cast<const ReferenceUse*>(lParam);
    return {use->m_UsageKind, use->m_SubKind, use->m_Number, use->m_Index};
}
