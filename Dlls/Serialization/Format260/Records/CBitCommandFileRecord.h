// The bit command of format 2.60 (kind code 51 with the bit-operation flag, editor type 521): the
// command head, the 8-byte action head (its 32-bit value the notify flag), the action text (the
// command's comment), the 12-byte action block (its flag byte and operation code), the operated bit's
// device address and a word kept with the record. The conversion, checks and address collection are
// the later command's over the bit operation; 2.60 knows the operations 0, 1 and 2 alone.
#pragma once
#include "Format260/Records/CCommand260FileRecord.h"
#include "Records/ButtonsAndCommands/CBitCommandFileRecord.h"

namespace ser260
{
class CBitCommandFileRecord : public CCommand260FileRecord<::CBitCommandFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

    uint32_t m_KeptWord = 0;
};
} // namespace ser260
