// The writer of a meter: its kind, data kind, range and monitor address, the design and colours, the
// scale block, the band block, the security row and the comment.
#pragma once

#include <cstdint>

#include "CPartReportWriter.h"

class MeterRecord;

class CMeterReportWriter : public CPartReportWriter
{
public:
    void Write(PartsRecord* record) override;
    // Text 7804 for 1, 7805 for 2, 7803 for any other kind.
    void MeterKindText(uint32_t kind, CString& text);

private:
    void PrintScaleBlock(MeterRecord& meter);
    void PrintBandBlock(MeterRecord& meter);
    void PrintBand(int band, uint32_t colour, double upperLimit);
};
