// The alarm list display of format 2.70 (kind 513, stored part code 29): the 3.30 record, whose head
// holds the comment flag in 32 bits (the profile's revision 0), whose display block keeps no text flag
// (its last four bytes are zeros) and whose tail has no size code (the profile's alarmListSizeCode). No
// security level is stored (the profile's securityLevels).
#pragma once
#include "Format330/Records/CAlarmListDisplayFileRecord.h"

namespace ser270
{
class CAlarmListDisplayFileRecord : public ser330::CAlarmListDisplayFileRecord
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
};
} // namespace ser270
