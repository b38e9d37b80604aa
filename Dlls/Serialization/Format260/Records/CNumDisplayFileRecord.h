// The numeric display of format 2.60 (kind code 18, editor type 515): the part header, the object block
// (its 32-bit value the notify flag), the comment, the shown address, two addresses kept with the record,
// the 24-byte format block (data type, flags, digits, colour, font and codes, the format code and the
// limit flags), the second and first limits (a value, or an address when the limits come from
// addresses), the third address, the design block, the two design lists, the second address and the
// colours. These are the later display's blocks without the name, the decimal-point block and the
// later blocks, so its conversion (limits as float, unsigned or signed by the data type), checks and
// address collection run on them.
#pragma once
#include <array>

#include "Format260/Records/CPart260FileRecord.h"
#include "Format270/Records/CNumDisplayFileRecord.h"
#include "Records/Devices/UsedTagEntry.h"

namespace ser260
{
class CNumDisplayFileRecord : public CPart260FileRecord<ser270::CNumDisplayFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

    // blocks 4 and 5, two addresses 2.60 keeps without a use
    std::array<UsedTagEntry, 2> m_KeptAddresses = {};

protected:
    // 2.60 counts the shown address by its data type, two words for a 32-bit one, where 2.70 counts one.
    int ValueAddressWords() const override { return ::CNumDisplayFileRecord::ValueAddressWords(); }
};
} // namespace ser260
