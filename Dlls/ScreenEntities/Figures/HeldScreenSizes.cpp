#include "Figures/HeldScreenSizes.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SlotTable.h"

int HeldScreenSizes::s_holds = 0;
std::map<uint32_t, HeldScreenSizes::Answer> HeldScreenSizes::s_answers;

int HeldScreenSizes::Ask(uint32_t screenKey, int32_t extent[2])
{
    if (s_holds > 0)
    {
        const auto held = s_answers.find(screenKey);
        if (held != s_answers.end())
        {
            extent[0] = held->second.width;
            extent[1] = held->second.height;
            return held->second.result;
        }
    }
    const int result = static_cast<int>(
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_DIMENSIONS, screenKey, reinterpret_cast<LPARAM>(extent)));
    if (s_holds > 0)
        s_answers[screenKey] = Answer{result, extent[0], extent[1]};
    return result;
}

void HeldScreenSizes::Hold()
{
    ++s_holds;
}

void HeldScreenSizes::Release()
{
    if (s_holds > 0 && --s_holds == 0)
        s_answers.clear();
}

void HeldScreenSizes::Forget(uint32_t screenKey)
{
    s_answers.erase(screenKey);
}
