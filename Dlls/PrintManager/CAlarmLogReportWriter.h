// The writer of an alarm log: its options, the texts and fonts of its columns, the design, colour and
// line rows, the screen type, the set of alarm numbers it shows, security and comment.
#pragma once

#include <cstdint>

#include "CPartReportWriter.h"

class AlarmLogRecord;
struct AlarmLogColumn;

class CAlarmLogReportWriter : public CPartReportWriter
{
public:
    void Write(PartsRecord* record) override;
    static CString LogMode7004Text(uint32_t mode); // 4: text 7006, else 7005
    static CString Style7012Text(uint32_t style);  // 1: 7016, 2: 7017, 3: 7019, 4: 7018, 5: 7025, else 7015
    static CString Style7013Text(uint32_t style);  // 1: 7035, 2: 7025, else 7014
    // The numbers (bit i is number i + 1) of the set bits, runs shortened to "first-last", items
    // separated by ","; empty for no set bit.
    static CString BitSetText(uint32_t low, uint32_t high);

private:
    void PrintOptionRows(AlarmLogRecord& log);
    void PrintColumnRows(AlarmLogRecord& log);
    void PrintColumnBlock(AlarmLogRecord& log, AlarmLogColumn& column, const CString& face, bool withStyles);
    void PrintAppearanceRows(AlarmLogRecord& log);
    void PrintColourRows(AlarmLogRecord& log);
    static CString FontNameOfLog(uint32_t fontNumber);
};
