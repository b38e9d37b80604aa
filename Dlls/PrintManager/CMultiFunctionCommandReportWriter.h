// The writer of a multi-function command: the rows of each of its actions, its operation condition and
// its comment.
#pragma once

#include "CPartReportWriter.h"

class CMultiFunctionCommandReportWriter : public CPartReportWriter
{
public:
    void Write(PartsRecord* record) override;
};
