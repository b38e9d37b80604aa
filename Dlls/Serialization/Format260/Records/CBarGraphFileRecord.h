// The bar graph of format 2.60 (kind code 14, editor type 516): the part header, the 12-byte part head
// (its 32-bit value the notify flag), the comment, the 76-byte graph block (bar count, direction, data
// type, the three range values, the limit flags and the two limits, a value or an address each), the
// address and its value, the design block, the two design lists, a 32-byte block a bar (a value, its
// address and its colours and pattern), the two scale blocks and the second text. These are the later
// graph's blocks without the name, so its conversion, checks and address collection run on them; 2.60
// keeps no range source and no security number. More than 10 bars refuse the record.
#pragma once
#include "Format260/Records/CPart260FileRecord.h"
#include "Format270/Records/CBarGraphFileRecord.h"

namespace ser260
{
class CBarGraphFileRecord : public CPart260FileRecord<ser270::CBarGraphFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

protected:
    // The bytes of the caption block the file stores, the rest keeping a new graph's values (format
    // 2.40 stores its first 24).
    virtual uint32_t CaptionBlockBytes() const { return sizeof m_CaptionBlock; }
};
} // namespace ser260
