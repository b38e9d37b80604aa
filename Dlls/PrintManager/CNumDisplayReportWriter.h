// The writer of a numeric display: its number base and digits, its addresses, design, font and option
// rows, the limits with their alarm, the condition, security and comment.
#pragma once

#include "CNumericReportWriter.h"

class NumDisplayRecord;

class CNumDisplayReportWriter : public CNumericReportWriter
{
public:
    void Write(PartsRecord* record) override;

private:
    void PrintDataRows(NumDisplayRecord& display);
    void PrintLimitBlock(NumDisplayRecord& display);
};
