// The writer of a character input: its input rows (left out for a part without input), its
// character counts and addresses, the design, font and block rows, the conditions, security and comment.
#pragma once

#include <cstdint>

#include "CPartReportWriter.h"

class ChrInputRecord;

class CChrInputReportWriter : public CPartReportWriter
{
public:
    void Write(PartsRecord* record) override;

private:
    void PrintInputKindRows(ChrInputRecord& input);
    void PrintAddressRows(ChrInputRecord& input);
    void PrintFontRows(ChrInputRecord& input);
    void PrintBlockRows(ChrInputRecord& input);
};
