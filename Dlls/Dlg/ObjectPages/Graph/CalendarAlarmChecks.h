// The value checks of the calendar's alarm time: the six numbered components (year, month, day, hour,
// minute, second) of the start and of the end time, each in its range where it is chosen, and the end
// not before the start. Pure: the page hands in what its controls hold.
#pragma once
#include <array>

#include "CString.h"

class CalendarAlarmChecks
{
public:
    // The seven components in the record's order; the day of the week (3) has no value edit.
    enum Component { kYear, kMonth, kDay, kWeekday, kHour, kMinute, kSecond, kComponentCount };
    static constexpr int kValueCount = 6;
    // The value components in the order they are checked and compared.
    static constexpr std::array<int, kValueCount> kValueComponents = {kYear, kMonth, kDay, kHour, kMinute, kSecond};

    struct Input
    {
        std::array<bool, kComponentCount> used = {};
        bool endUsed = false;
        std::array<CString, kValueCount> start; // by value component, as kValueComponents orders them
        std::array<CString, kValueCount> end;
    };
    // The refused edit: which time (0 start, 1 end) and which value component (index into
    // kValueComponents); time -1 when the values pass.
    struct Refusal
    {
        int time = -1;
        int value = -1;
        bool Passed() const { return time < 0; }
    };

    static int Lowest(int component);
    static int Highest(int component);
    // The decimal number a text starts with (leading blanks and a sign allowed), 0 for none.
    static int ValueOf(const CString& text);
    static Refusal Check(const Input& input);
};
