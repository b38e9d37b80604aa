// The writer of a pie chart: its kind and data kind, one group of rows per segment, the design, position,
// security and comment.
#pragma once

#include <cstdint>

#include "CPartReportWriter.h"

class CPieChartReportWriter : public CPartReportWriter
{
public:
    void Write(PartsRecord* record) override;
    // Text 3184 for kind 0, 3185 for 1, 7604 for 2, text number 0 for any other kind.
    void PieKindText(uint32_t kind, CString& text);
};
