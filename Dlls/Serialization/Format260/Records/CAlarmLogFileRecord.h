// The alarm log of format 2.60 (kind code 31, editor type 514): the part header, the 8-byte part head (its
// 32-bit value the notify flag), the comment, 16 bytes kept, the 68-byte log block, six column blocks each
// followed by its column text, the design block and the two design lists. These are the later log's
// blocks without the name, so its conversion (the four text groups in their one form), checks and
// address collection run on them; 2.60 keeps no security number.
#pragma once
#include "Format260/Records/CPart260FileRecord.h"
#include "Format270/Records/CAlarmLogFileRecord.h"

namespace ser260
{
class CAlarmLogFileRecord : public CPart260FileRecord<ser270::CAlarmLogFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

protected:
    // The stored bytes of a column block; the others keep a new column's values.
    virtual uint32_t ColumnBlockSize() const { return sizeof(AlarmLogColumnBlock); }
};
} // namespace ser260
