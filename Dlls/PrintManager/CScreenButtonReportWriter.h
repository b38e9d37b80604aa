// The writer of a screen button: its screen operation rows, then the button appearance block.
#pragma once

#include "CButtonReportWriter.h"

class CScreenButtonReportWriter : public CButtonReportWriter
{
public:
    void Write(PartsRecord* record) override;
};
