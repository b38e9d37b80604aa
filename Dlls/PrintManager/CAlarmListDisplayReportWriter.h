// The writer of an alarm list display: its modes and trigger, the alarm groups of device bits with
// their running message numbers, design, colours, text and line rows, the screen type, the address
// values, security and comment.
#pragma once

#include <cstdint>

#include "CPartReportWriter.h"

class AlarmListDisplayRecord;

class CAlarmListDisplayReportWriter : public CPartReportWriter
{
public:
    void Write(PartsRecord* record) override;
    static CString SourceModeText(uint32_t mode); // 1: text 6808, else 6804
    static CString Mode6805Text(uint32_t mode);   // 1: text 6806, else 6807
    static CString Mode6809Text(uint32_t mode);   // 2: 6811, 3: 7005, 4: 7006, else 6810

private:
    void PrintModeRows(AlarmListDisplayRecord& list);
    void PrintAlarmGroups(AlarmListDisplayRecord& list);
    void PrintAppearanceRows(AlarmListDisplayRecord& list);
    void PrintValueBlocks(AlarmListDisplayRecord& list);
};
