// The message display of format 2.60 (kind code 30, editor type 511): the part header, the object block
// (its 32-bit value the notify flag), the comment, the 44-byte display block (the source count C,
// colours, font and codes, the message flags, the second display flag and value, the design block), the
// two design lists, C message sources of 12 bytes, the second text, the address block and the two device
// addresses. These are the later display's blocks without the name, so its conversion, checks and
// address collection run on them; 2.60 keeps no group and no design kinds. More than 16 sources refuse the
// record.
#pragma once
#include "Format260/Records/CPart260FileRecord.h"
#include "Format270/Records/CMessageDisplayFileRecord.h"

namespace ser260
{
class CMessageDisplayFileRecord : public CPart260FileRecord<ser270::CMessageDisplayFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser260
