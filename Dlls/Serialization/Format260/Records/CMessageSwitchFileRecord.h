// The message switch of format 2.60 (kind code 28, editor type 512): the part header, the object block
// (its 32-bit value the notify flag), the comment, the count block (N, the switching mode), the switch
// address, the 40-byte switch block (colours, font and codes, the message flags, the text-source flag,
// the design block), the two design lists, N entries of 8 bytes (two colours, the entry flag) and N texts.
// These are the later switch's blocks without the name and the message numbers, so its conversion,
// checks and address collection run on them; 2.60 keeps no group and no design kinds. A count below 0 or
// above 64 refuses the record.
#pragma once
#include "Format260/Records/CPart260FileRecord.h"
#include "Format410/Records/CMessageSwitchFileRecord.h"

namespace ser260
{
class CMessageSwitchFileRecord : public CPart260FileRecord<ser410::CMessageSwitchFileRecord>
{
public:
    static constexpr int16_t kMostEntries = 64;

    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

protected:
    // The entries of the stored count, then their texts.
    void ReadEntriesAndTexts(CArchive& ar);
};
} // namespace ser260
