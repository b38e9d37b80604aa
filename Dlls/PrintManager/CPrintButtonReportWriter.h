// The writer of a print button: its three print flags, then the button appearance block.
#pragma once

#include "CButtonReportWriter.h"

class CPrintButtonReportWriter : public CButtonReportWriter
{
public:
    void Write(PartsRecord* record) override;
};
