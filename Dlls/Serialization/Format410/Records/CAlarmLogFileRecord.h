// The alarm log of format 4.10 (kind 514, stored part code 31): the display block, the library
// screen's security block, the six columns with their titles, the design lists and the rows of the
// format-4.70 record, on the 24-byte head both formats share, with the listed text scales and the
// offset check of the 4.10 alarm parts. A 4.10 column stores its mode code 2 without a mode bit, and a
// stored format code above 4 leaves the editor's format code.
#pragma once
#include "Format410/Records/AlarmPartRecord.h"
#include "Records/Alarms/CAlarmLogFileRecord.h"

namespace ser410
{
class CAlarmLogFileRecord : public AlarmPartRecord<::CAlarmLogFileRecord>
{
public:
    // overridables
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser410
