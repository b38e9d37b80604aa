// The writer of a numeric input: its input rows (left out for a part without numeric input), digits
// and addresses, design, font, block and option rows, the limits, conditions, security and comment.
#pragma once

#include "CNumericReportWriter.h"

class NumInputRecord;

class CNumInputReportWriter : public CNumericReportWriter
{
public:
    void Write(PartsRecord* record) override;

private:
    void PrintInputKindRows(NumInputRecord& input);
    void PrintDataRows(NumInputRecord& input, bool withInput);
    void PrintAddressRows(NumInputRecord& input);
    void PrintBlockRows(NumInputRecord& input);
    void PrintInputLimitRows(NumInputRecord& input);
};
