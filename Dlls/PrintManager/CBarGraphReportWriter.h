// The writer of a bar graph: its head rows, the bars, the design, the limits with their alarm and the
// scale of its direction, then the condition, security and comment.
#pragma once

#include <cstdint>

#include "CPartReportWriter.h"

class BarGraphRecord;
struct DataLimitBlock;

class CBarGraphReportWriter : public CPartReportWriter
{
public:
    void Write(PartsRecord* record) override;
    // Text 3143 for 0, 3144 for 1, 7204 for 2, 7205 for 3, text number 0 for any other direction.
    static CString BarDirectionText(uint32_t direction);

private:
    void PrintHeadRows(BarGraphRecord& graph);
    void PrintBars(BarGraphRecord& graph);
    void PrintDesignRows(BarGraphRecord& graph);
    void PrintLimitRows(BarGraphRecord& graph);
    void PrintScaleRows(BarGraphRecord& graph);
    void PrintScaleBlock(BarGraphRecord& graph, DataLimitBlock& scale);
    void PrintScaleLabelRows(BarGraphRecord& graph, DataLimitBlock& scale);
};
