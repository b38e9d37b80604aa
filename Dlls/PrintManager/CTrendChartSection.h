// The detail table of a trend chart: the chart block of its kind, the design, the pens (several for
// logged data, one device word for kind 2), the range, the two scale groups, the action, the security
// row and the comment.
#pragma once

#include "CPartReportWriter.h"

class TrendChartRecord;
struct DataLimitBlock;

class CTrendChartSection : public CPartReportWriter
{
public:
    void Write(PartsRecord* record) override;

private:
    void PrintChartBlock(TrendChartRecord& chart);
    void PrintDesignBlock(TrendChartRecord& chart);
    void PrintPenBlock(TrendChartRecord& chart);
    // Line style, line width and colour of a pen.
    void PrintPenRows(const uint32_t* pen, int column);
    void PrintRangeBlock(TrendChartRecord& chart);
    void PrintScaleBlock(TrendChartRecord& chart);
    // One scale group; the grid rows only when asked, the label in the panel font's character set or
    // in none (-1).
    void PrintScaleGroup(TrendChartRecord& chart, DataLimitBlock& scale, bool withGrid, bool withCharset);
    void PrintScaleLabelRows(TrendChartRecord& chart, DataLimitBlock& scale, bool withCharset);
};
