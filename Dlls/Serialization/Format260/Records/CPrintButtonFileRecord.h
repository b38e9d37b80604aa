// The print button of format 2.60 (kind code 72, editor type 526): the button head, then the 8-byte action
// block (its 32-bit value the notify flag), the button's comment and the 8-byte print block. The print
// block's conversion, the checks and the address collection are the later button's.
#pragma once
#include "Format260/Records/CButton260FileRecord.h"
#include "Records/ButtonsAndCommands/CPrintButtonFileRecord.h"

namespace ser260
{
class CPrintButtonFileRecord : public CButton260FileRecord<::CPrintButtonFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser260
