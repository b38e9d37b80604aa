// The screens an alarm list or an alarm log opens for its alarms: the alarm list's own table when it
// keeps its own alarms, else the project's alarm-log settings from the project manager.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "Records/ScreenObjects/ScreenObjectRecord.h"

// The screen mode (0 none, 1 base screens, 2 popup screens) and one number per alarm that opens one.
struct AlarmScreens
{
    uint32_t screenMode = 0;
    std::vector<uint16_t> numbers;
};

class AlarmScreenSource
{
public:
    // False for a record that is neither an alarm list nor an alarm log. answer: the project
    // manager's answer when it was asked (left as it is otherwise); without its settings there are
    // no screens.
    static bool Read(const ScreenObjectRecord& record, AlarmScreens& screens, LRESULT& answer);

private:
    static LRESULT ReadSettings(AlarmScreens& screens);
};
