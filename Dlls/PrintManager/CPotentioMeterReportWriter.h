// The writer of a potentiometer: its data kind, range and address, the design and colours, position,
// condition, the two security rows and the comment.
#pragma once

#include "CPartReportWriter.h"

class CPotentioMeterReportWriter : public CPartReportWriter
{
public:
    void Write(PartsRecord* record) override;
};
