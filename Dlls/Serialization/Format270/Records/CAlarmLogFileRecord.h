// The alarm log of format 2.70 (kind 514, stored part code 31): the 3.30 record, whose head carries the
// kind's revision 1 (the profile's row), with its display block stored as the 68-byte list block. 2.70
// stores no style flags, no fourth column colour, no options 2 to 7 or 10 to 14 (bit 0 of the second
// option byte is set on every store) and no level (the profile's securityLevels; a format whose parts
// keep groups stores it as the later formats do): a load leaves those editor fields as they were, and the stored design is applied without being kept as the part's own. A
// column's second setting is 0 (bit 1) or 2.
#pragma once
#include "Format330/Records/CAlarmLogFileRecord.h"

class AlarmLogRecord;
struct AlarmLogListBlock270;

namespace ser270
{
class CAlarmLogFileRecord : public ser330::CAlarmLogFileRecord
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

protected:
    void ExchangeDisplay(CArchive& ar) override;
    uint32_t DisplaySize() const override;

private:
    static AlarmLogListBlock270 ListBlockOf(const AlarmLogDisplayBlock& display, bool keepsGroup);
    static void TakeListBlock(const AlarmLogListBlock270& list, AlarmLogDisplayBlock& display);
    static void KeepUnstoredFields(AlarmLogRecord& held, AlarmLogRecord& log);
};
} // namespace ser270
