// The trend chart of format 2.60 (kind code 26, editor type 517): the part header, the object block, the
// comment, the length block, the mode block, the source address, the 32-byte range block, the three
// control addresses, 4-byte pens, the array block and its two lists, the limit block, the data address
// and the two scale groups with their caption texts. These are the later chart's blocks without its
// condition and second text, so its conversion, checks and address collection run on them; 2.60 takes
// no range from addresses and keeps no security group. A pen count or list count above 20 refuses the
// record.
#pragma once
#include "Format260/Records/CPart260FileRecord.h"
#include "Format330/Records/CTrendChartFileRecord.h"

namespace ser260
{
class CTrendChartFileRecord : public CPart260FileRecord<ser330::CTrendChartFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

protected:
    void ReadRangeBlock(CArchive& ar);
    void ReadLimitBlock(CArchive& ar);
};
} // namespace ser260
