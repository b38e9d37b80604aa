// The writer of a print command: its three print flags, its operation condition and its comment; and the
// rows of a print command that is one action of a multi-function part.
#pragma once

#include <cstdint>

#include "CPartReportWriter.h"

class CPrintCommandReportWriter : public CPartReportWriter
{
public:
    void Write(PartsRecord* record) override;
    // The rows of the part as one action of a multi-function part, into the caller's open frame.
    void WriteAction(PartsRecord& record);

    // The rows of the three print flags, as the button, the command and the action print them.
    static void PrintFlagRows(CReportWriter& writer, uint32_t flag3187, uint32_t flag3002, uint32_t flag3192,
                              int column);
};
