// The script command of format 2.60 (kind code 54, editor type 531): the command head, the 8-byte action
// block, the command's comment and the 32-bit script number. The conversion, checks and address
// collection are the later command's.
#pragma once
#include "Format260/Records/CCommand260FileRecord.h"
#include "Format410/Records/CScriptCommandFileRecord.h"

namespace ser260
{
class CScriptCommandFileRecord : public CCommand260FileRecord<ser410::CScriptCommandFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser260
