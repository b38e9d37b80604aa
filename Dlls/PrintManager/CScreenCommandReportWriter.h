// The writer of a screen command: its screen operation rows, its operation condition and its comment;
// and the rows of a screen command that is one action of a multi-function part.
#pragma once

#include "CPartReportWriter.h"

class CScreenCommandReportWriter : public CPartReportWriter
{
public:
    void Write(PartsRecord* record) override;
    // The rows of the part as one action of a multi-function part, into the caller's open frame.
    void WriteAction(PartsRecord& record);
};
