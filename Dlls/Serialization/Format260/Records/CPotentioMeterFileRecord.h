// The potentiometer of format 2.60 (kind code 23, editor type 506): the part header, the value block, the
// comment, the range block (flag, input-condition code, colour, two limits), the value address, 8 kept
// bytes, the first layout block and its two lists, the second colour, then the second and third layouts,
// each a 32-byte block, its two lists and 24 kept bytes, and a kept word. These fill the later
// potentiometer's blocks, so its conversion, design requests, rectangle hand-over, checks and address
// collection run on them; 2.60 keeps no condition and no security groups, its range flag is one value,
// and the check tests the first layout's size from the anchor. A design list above 20 items refuses the
// record.
#pragma once
#include <array>

#include "Format260/Records/CPart260FileRecord.h"
#include "Format330/Records/CPotentioMeterFileRecord.h"

namespace ser260
{
class CPotentioMeterFileRecord : public CPart260FileRecord<ser330::CPotentioMeterFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

    PotentioRect m_KeptBlock; // the 8 bytes after the value address
    uint32_t m_KeptWord = 0;
};
} // namespace ser260
