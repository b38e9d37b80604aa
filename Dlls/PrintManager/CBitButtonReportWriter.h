// The writer of a bit button: its bit operation rows, then the button appearance block.
#pragma once

#include "CButtonReportWriter.h"

class CBitButtonReportWriter : public CButtonReportWriter
{
public:
    void Write(PartsRecord* record) override;
};
