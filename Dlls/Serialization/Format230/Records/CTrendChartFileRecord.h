// The trend chart of format 2.30 (kind code 26, editor type 517): the 2.60 chart up to its array block's
// two lists: the part header, the object block, the comment, the length block, the mode block, the data
// address, the 32-byte range block, the three extra addresses, 4-byte pens, the array block and its two
// lists. 2.30 has no limit block, alarm address or scale groups: they keep a new chart's values.
#pragma once
#include "Format260/Records/CTrendChartFileRecord.h"

namespace ser230
{
class CTrendChartFileRecord : public ser260::CTrendChartFileRecord
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
};
} // namespace ser230
