// The seven components of a calendar's date-time settings and where each lives: the editor's item
// (year, month, day, weekday, hour, minute, second), the stored use bit and the stored slot (month,
// year, hour, day, second, minute, weekday).
#pragma once
#include <cstdint>

struct CalendarComponentRow
{
    int editorItem;
    uint8_t useBit;
    int slot;
};

constexpr int kCalendarWeekdayItem = 3;

// In the order of the use bits.
constexpr CalendarComponentRow kCalendarComponents[] = {
    {0, 0x01, 1}, {1, 0x02, 0}, {2, 0x04, 3}, {4, 0x08, 2}, {5, 0x10, 5}, {6, 0x20, 4}, {3, 0x40, 6},
};

// The row of an editor item, or null.
inline const CalendarComponentRow* CalendarComponentOfItem(int item)
{
    for (const CalendarComponentRow& row : kCalendarComponents)
        if (row.editorItem == item)
            return &row;
    return nullptr;
}

// The row stored in a slot, or null.
inline const CalendarComponentRow* CalendarComponentInSlot(int slot)
{
    for (const CalendarComponentRow& row : kCalendarComponents)
        if (row.slot == slot)
            return &row;
    return nullptr;
}
