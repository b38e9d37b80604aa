// The alarm list display of format 2.60 (kind code 29, editor type 513): the part header, the 8-byte part
// head (its 32-bit value the notify flag), the comment, 16 bytes kept, the 36-byte list block (the value
// V, the entry count n, flag, colours, codes and line spacing), the address, the option block, n alarm
// words of two bit masks and an address, the design block, the two design lists, the tail block and 16
// words an entry. These are the later display's blocks without the name, so its conversion, checks and
// address collection run on them; 2.60 keeps no text flag and no security number. More than 64 entries
// refuse the record.
#pragma once
#include "Format260/Records/CPart260FileRecord.h"
#include "Format270/Records/CAlarmListDisplayFileRecord.h"

namespace ser260
{
class CAlarmListDisplayFileRecord : public CPart260FileRecord<ser270::CAlarmListDisplayFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser260
