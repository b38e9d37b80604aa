// The print command of format 2.60 (kind code 72, editor type 530): the command head, the 8-byte action
// block, the command's comment and the 8-byte print block. The conversion, checks and address collection
// are the later command's.
#pragma once
#include "Format260/Records/CCommand260FileRecord.h"
#include "Format410/Records/CPrintCommandFileRecord.h"

namespace ser260
{
class CPrintCommandFileRecord : public CCommand260FileRecord<ser410::CPrintCommandFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser260
