// The detail table of a timer: its number, unit, time source and either the fixed time or the time
// address, then the operation condition and the comment.
#pragma once

#include "CPartReportWriter.h"

class TimerRecord;

class CTimerSection : public CPartReportWriter
{
public:
    void Write(PartsRecord* record) override;

private:
    void PrintTimeRows(TimerRecord& timer);
};
