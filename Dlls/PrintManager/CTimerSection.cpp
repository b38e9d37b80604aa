/*
 * Prints the detail table of one timer record as rows that pair a text number with a value. Write
 * opens the table, prints the rows in a fixed order and closes it after the comment row. The time
 * itself goes through PrintTimeRows, which picks its rows by the same unit and source codes.
 */
#include "CTimerSection.h"

#include "Records/ScreenObjects/TimerRecord.h"

namespace
{
constexpr uint32_t kUnitMinutes = 0;
constexpr uint32_t kUnitSeconds = 1;
constexpr uint32_t kFixedTime = 0;
constexpr uint32_t kTimeFromAddress = 1;
} // namespace

void CTimerSection::Write(PartsRecord* record)
{
    BeginPart(record, 8604);
    TimerRecord& timer = Record<TimerRecord>();
    PrintTextIdValue(1005, timer.NameText(), 0);
    PrintTextIdValue(8602, FormatNumber(timer.SettingA()), 0);
    PrintTextIdValue(8605, PrintText(timer.TimerOption() == kUnitSeconds ? 8607 : 8606), 0);
    PrintTextIdValue(8608, PrintText(timer.TimeSource() == kTimeFromAddress ? 8610 : 8609), 0);
    PrintTimeRows(timer);
    PrintTextIdLine(3149, 0);
    PrintOperationConditionRows(timer);
    PrintCommentRow(timer);
    EndTable();
}

void CTimerSection::PrintTimeRows(TimerRecord& timer)
{
    const int32_t time = timer.ConstantTime(); // unsigned 16-bit: 65535 is 1092 minutes 15 seconds
    if (timer.TimeSource() == kFixedTime)
    {
        // Minutes mode splits a time held in seconds: 135 prints 2 under 8611 and 15 under 8612. A
        // unit code above 1 gets no time row.
        if (timer.TimerOption() == kUnitMinutes)
        {
            PrintTextIdValue(8611, FormatNumber(time / 60), 1);
            PrintTextIdValue(8612, FormatNumber(time % 60), 1);
        }
        else if (timer.TimerOption() == kUnitSeconds)
            PrintTextIdValue(8613, FormatNumber(time), 1);
    }
    else if (timer.TimeSource() == kTimeFromAddress)
        PrintTextIdValue(8614, AddressText(timer.TimeAddressHandle()), 1);
}
