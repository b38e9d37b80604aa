// The writer of a lamp: its kind and address, the designs or pictures of its two states, then the
// button block's font and state rows, the condition, security and comment.
#pragma once

#include <cstdint>

#include "CButtonReportWriter.h"

class LampRecord;

class CLampReportWriter : public CButtonReportWriter
{
public:
    void Write(PartsRecord* record) override;
    // Text 3014 for 1, 3127 for 2, 3126 for any other kind.
    void LampKindText(uint32_t kind, CString& text);

private:
    void PrintStateDesignRows(LampRecord& lamp);
};
