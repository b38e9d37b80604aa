// The timer of format 2.60 (kind code 58, editor type 524): the command head, then the object block
// (length, 58, the object number, four zero bytes), the comment, the interval block (timer value,
// interval source, second flag, constant interval, two kept bytes) and the interval's device address.
// These are the later formats' blocks without the name text, so the conversion, checks and address
// collection are the later timer's.
#pragma once
#include "Format260/Records/CCommand260FileRecord.h"
#include "Format410/Records/CTimerFileRecord.h"

namespace ser260
{
class CTimerFileRecord : public CCommand260FileRecord<ser410::CTimerFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser260
