// The numeric input of format 2.60 (kind code 19, editor type 507): the part header, the object block
// (its 32-bit value the notify flag), the comment, 16 bytes kept, the 24-byte input block (extents,
// digits, value code, flags, colours and codes), the keypad position, the font block, the data and write
// addresses, the design block, the two design lists, the option block (limit flags), the second and
// first limits (a value, or an address when the limits come from addresses), the record base's word and
// the condition block. These are the later input's blocks without the name and the decimal-point bytes,
// so its conversion, checks and address collection run on them; the condition becomes the input's
// display condition, as in the later formats, where it stands last too.
#pragma once
#include "Format260/Records/CConditionInput260FileRecord.h"
#include "Format270/Records/CNumInputFileRecord.h"

namespace ser260
{
class CNumInputFileRecord : public CConditionInput260FileRecord<ser270::CNumInputFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser260
