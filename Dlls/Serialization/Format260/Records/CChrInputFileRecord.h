// The character input of format 2.60 (kind code 27, editor type 508): the part header, the object block
// (its 32-bit value the notify flag), the comment, 16 bytes kept, the 20-byte input block (extents,
// character counts, colours, flag, mode, value), the 4-byte value, the font block, the input address,
// the colour block, the design block, the two design lists, the option bytes and the second address,
// the record base's word and the condition block. These are the later input's blocks without the name,
// the third address and the kept bytes after it, so its conversion, checks and address collection run on
// them; the condition becomes the input's display condition, as in the later formats.
#pragma once
#include "Format260/Records/CConditionInput260FileRecord.h"
#include "Format270/Records/CChrInputFileRecord.h"

namespace ser260
{
class CChrInputFileRecord : public CConditionInput260FileRecord<ser270::CChrInputFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser260
