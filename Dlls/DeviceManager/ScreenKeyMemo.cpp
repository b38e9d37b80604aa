/*
 * Answers from a map and asks the project manager only on a miss; an answer of 0 is stored as
 * well, so an absent screen is not asked for again.
 */
#include "ScreenKeyMemo.h"

#include <windows.h>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SlotTable.h"

uint32_t ScreenKeyMemo::KeyOf(int32_t screenNumber, int32_t screenKind)
{
    // The cast to unsigned keeps a negative number from spreading its sign bits over the kind in
    // the upper half.
    const uint64_t screen =
        static_cast<uint64_t>(static_cast<uint32_t>(screenKind)) << 32 | static_cast<uint32_t>(screenNumber);
    const auto found = m_keys.find(screen);
    if (found != m_keys.end())
        return found->second;
    const auto key =
        static_cast<uint32_t>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN,
                                         static_cast<WPARAM>(screenNumber), static_cast<LPARAM>(screenKind)));
    m_keys.emplace(screen, key);
    return key;
}
