// The meter of format 2.60 (kind code 21, editor type 519): the part header, the 9-byte object block,
// the comment, the meter block (kind, data type, colour, the minimum at 24 and the maximum at 28 as
// 32-bit values), the value address, the block whose corner the check tests, the design block and its
// two lists, the scale block, 24 kept bytes, a text of no meaning (up to its zero and 3 bytes more),
// the range header and up to five 8-byte ranges. These fill the later meter's blocks, so its
// conversion, checks and address collection run on them; 2.60 keeps no level, no name and no pictures.
// A range count above five refuses the record.
#pragma once
#include "Format260/Records/CPart260FileRecord.h"
#include "Format330/Records/CMeterFileRecord.h"

namespace ser260
{
class CMeterFileRecord : public CPart260FileRecord<ser330::CMeterFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

private:
    static uint32_t SkipText(CArchive& ar);
    void ReadRanges(CArchive& ar);
    uint32_t m_TextBytes = 4; // the text after the kept bytes, its zero and the 3 bytes after it
};
} // namespace ser260
