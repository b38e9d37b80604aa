/*
 * Answers screen-size questions from a map while a run is held, filling it on first asking, and by
 * a message to the project manager otherwise. Hold and Release nest through a count, and the map
 * lasts until the outermost Release.
 */
#include "Figures/HeldScreenSizes.h"

#include <windows.h>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SlotTable.h"

int HeldScreenSizes::s_holds = 0;
unsigned long HeldScreenSizes::s_holder = 0;
std::map<uint32_t, HeldScreenSizes::Answer> HeldScreenSizes::s_answers;

int HeldScreenSizes::Ask(uint32_t screenKey, int32_t extent[2])
{
    const bool held = HeldHere();
    if (held)
    {
        const auto known = s_answers.find(screenKey);
        if (known != s_answers.end())
        {
            extent[0] = known->second.width;
            extent[1] = known->second.height;
            return known->second.result;
        }
    }
    const int result = static_cast<int>(
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_DIMENSIONS, screenKey, reinterpret_cast<LPARAM>(extent)));
    // The result is stored with the extent, whatever its value, so a repeated question gets
    // exactly the first answer.
    if (held)
        s_answers[screenKey] = Answer{result, extent[0], extent[1]};
    return result;
}

bool HeldScreenSizes::HeldHere()
{
    return s_holds > 0 && s_holder == GetCurrentThreadId();
}

// A run asked for on another thread while one is held there is no run: that thread keeps asking.
void HeldScreenSizes::Hold()
{
    if (s_holds == 0)
        s_holder = GetCurrentThreadId();
    else if (s_holder != GetCurrentThreadId())
        return;
    ++s_holds;
}

void HeldScreenSizes::Release()
{
    // Matches Hold, which counts nothing on a thread that does not own the run.
    if (!HeldHere())
        return;
    if (--s_holds == 0)
        s_answers.clear();
}

void HeldScreenSizes::Forget(uint32_t screenKey)
{
    s_answers.erase(screenKey);
}
