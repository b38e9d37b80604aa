// The pie chart of format 2.60 (kind code 20, editor type 518): the part header, the object block, the
// comment, the chart block (sector count, chart kind, data type), the design block, the two design lists
// and a device address and an 8-byte sector block a sector (two colours, the pattern code at byte 2).
// These fill the later chart's blocks, so its conversion (the four data types 1, 2, 9 and 10), checks and
// address collection run on them; 2.60 keeps no security groups. A sector count above the chart's table
// refuses the record.
#pragma once
#include "Format260/Records/CPart260FileRecord.h"
#include "Format410/Records/CPieChartFileRecord.h"

namespace ser260
{
class CPieChartFileRecord : public CPart260FileRecord<ser410::CPieChartFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser260
