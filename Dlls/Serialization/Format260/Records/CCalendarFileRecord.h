// The calendar of format 2.60 (kind code 17, editor type 520): the part header, the 10-byte head (its
// 32-bit value the notify flag, byte 9 the plate colour, which the later formats do not read back), the format text and the comment back to back
// with one joint padding, the 28-byte calendar block (display kind, layout flags, colour, font and
// codes, the fixed-part switches and their packed-decimal values), the address, the design block and the
// two design lists. These are the later calendar's blocks with the format text as its leading text and
// the comment where it keeps the name, so its conversion, checks and address collection run on them.
#pragma once
#include "Format260/Records/CPart260FileRecord.h"
#include "Format270/Records/CCalendarFileRecord.h"

namespace ser260
{
class CCalendarFileRecord : public CPart260FileRecord<ser270::CCalendarFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser260
