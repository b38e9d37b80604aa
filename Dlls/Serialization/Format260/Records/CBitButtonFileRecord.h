// The bit button of format 2.60 (kind code 51 with the bit-operation flag, editor type 501): the button
// head, then the bit command's body: the action head (its 32-bit value the notify flag), the action text
// (the button's comment), the 12-byte action block, the operated bit's device address and a word kept
// with the record. Operation 2 with bit 2 of block A's flag byte is the editor's 3, as in the later
// formats; 2.60 knows the operations 0 to 3 alone. The checks (the button counted on its screen, the
// operated bit's range, the own address's range with its flag) and the address collection (both
// addresses, the button's own one whatever its flag) are format 2.70's.
#pragma once
#include "Format260/Records/CButton260FileRecord.h"
#include "Format410/Records/CBitButtonFileRecord.h"

namespace ser260
{
class CBitButtonFileRecord : public CButton260FileRecord<ser410::CBitButtonFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

    uint32_t m_ActionWord = 0; // kept after the operated bit

protected:
    // Format 2.70's checks, and with the own-address flag the operation's address as the key button checks
    // it (of device 0 the button counts as one without an address).
    BOOL ButtonCrossReferences(int unused, CCrossRefRegistry& registry) override;
};
} // namespace ser260
