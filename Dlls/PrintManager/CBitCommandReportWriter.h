// The writer of a bit command: its bit operation rows, its operation condition and its comment; and the
// rows of a bit command that is one action of a multi-function part.
#pragma once

#include "CPartReportWriter.h"

class CBitCommandReportWriter : public CPartReportWriter
{
public:
    void Write(PartsRecord* record) override;
    // The rows of the command as an action, into the caller's open frame.
    void WriteAction(PartsRecord& record);
};
