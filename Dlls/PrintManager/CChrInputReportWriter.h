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
    // Text 3232 for 0, 3124 for 1, 3011 for any other kind.
    void InputKindText(uint32_t kind, CString& text);

private:
    void PrintInputKindRows(ChrInputRecord& input);
    void PrintAddressRows(ChrInputRecord& input);
    void PrintFontRows(ChrInputRecord& input);
    void PrintBlockRows(ChrInputRecord& input);
};
