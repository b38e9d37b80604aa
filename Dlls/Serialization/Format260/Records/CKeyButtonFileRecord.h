// The key button of format 2.60 (kind code 51 with the key mark, editor type 504): the button head, the
// action head (its 32-bit value the notify flag), the action text (the button's comment), the 12-byte
// action block (flag byte, key mark, key code, the key's value), the action address and a word whose
// byte 1 is the key's data type. 2.60's special keys (127 to 136, 242 and 243) are the editor's codes
// 0xFF00 above them; its data types are 2 and 6, every other 1. The address collection is the later
// button's; its checks run the head's first.
#pragma once
#include "Format260/Records/CButton260FileRecord.h"
#include "Records/ButtonsAndCommands/CKeyButtonFileRecord.h"

namespace ser260
{
class CKeyButtonFileRecord : public CButton260FileRecord<::CKeyButtonFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

    static int32_t KeyCodeToModel(int32_t stored);
    static uint8_t DataTypeToModel(uint8_t stored);

protected:
    // The head's checks first (the operation's address whatever the flag, the pictures, block A's value),
    // then the later key button's, whose operation address is checked only with the own-address flag.
    BOOL ButtonCrossReferences(int unused, CCrossRefRegistry& registry) override;
};
} // namespace ser260
