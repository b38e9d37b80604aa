// The alarm list display of format 4.10 (kind 513, stored part code 29): the bytes, the 64 alarm words
// with their masks, addresses and sixteen message numbers, the design lists, the tail and the rows of
// the format-4.70 record, on the 24-byte head both formats share, with the listed text scales and the
// offset check of the 4.10 alarm parts; the message numbers go back to the editor sign-extended.
#pragma once
#include "Format410/Records/AlarmPartRecord.h"
#include "Records/Alarms/CAlarmListDisplayFileRecord.h"

namespace ser410
{
class CAlarmListDisplayFileRecord : public AlarmPartRecord<::CAlarmListDisplayFileRecord>
{
public:
    // overridables
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser410
