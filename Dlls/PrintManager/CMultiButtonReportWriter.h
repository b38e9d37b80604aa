// The writer of a multi-function button: its operation mode, the rows of each of its actions, then the
// button appearance block.
#pragma once

#include "CButtonReportWriter.h"

class CMultiButtonReportWriter : public CButtonReportWriter
{
public:
    void Write(PartsRecord* record) override;
};
