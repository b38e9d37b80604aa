// The trend chart of format 2.40: the 2.30 chart, then the 2.60 chart's tail: the 20-byte limit block,
// the alarm address and the two scale groups (a 28-byte scale block, a label block of 24 bytes, the
// later formats' 28 cut short, and a padded caption each). Its conversion is 2.60's. Only read.
#pragma once
#include "Format230/Records/CTrendChartFileRecord.h"

namespace ser240
{
class CTrendChartFileRecord : public ser230::CTrendChartFileRecord
{
public:
    static constexpr uint32_t kLabelBlockBytes = 24;

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;

private:
    void ReadScaleGroup(CArchive& ar, ScaleGroup& group);
};
} // namespace ser240
