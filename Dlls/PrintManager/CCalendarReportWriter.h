// The writer of a calendar: its display kind, the date block, the time block with its items, the
// condition, design, font rows, security and comment.
#pragma once

#include "CPartReportWriter.h"

class CalendarRecord;

class CCalendarReportWriter : public CPartReportWriter
{
public:
    void Write(PartsRecord* record) override;

private:
    void PrintDateBlock(CalendarRecord& calendar);
    void PrintTimeBlock(CalendarRecord& calendar);
    void PrintItemRows(CalendarRecord& calendar, int item);
    void PrintDesignRows(CalendarRecord& calendar);
    void PrintFontRows(CalendarRecord& calendar);
};
