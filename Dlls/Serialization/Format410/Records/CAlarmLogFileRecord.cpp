/*
 * Corrects the alarm log's columns around the shared conversion: a store clears a mode bit
 * afterwards, and a load puts back the format choices that the stored codes cannot replace.
 */
#include "Format410/Records/CAlarmLogFileRecord.h"

#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"

namespace ser410
{
namespace
{
constexpr uint8_t kFormatBit = 0x01, kModeBit1 = 0x02, kModeBit2 = 0x04;
constexpr int kFormatShift = 3;
constexpr uint32_t kHighestFormat = 4;
constexpr int kColumnWithoutFormat = 2;
} // namespace

void CAlarmLogFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    // Must run first, as the loop below corrects the column flags it leaves. Flags 0x04 then
    // become 0x00, while 0x06 stays as it is.
    AlarmPartRecord::FromEditorObject(editorRecord);
    // the mode code 2 sets no mode bit
    for (AlarmLogColumnBlock& column : m_Columns)
        if ((column.m_Flags & kModeBit1) == 0)
            column.m_Flags = static_cast<uint8_t>(column.m_Flags & ~kModeBit2);
}

// A stored format code above 4 leaves the editor's format code as it was.
void CAlarmLogFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& log = static_cast<AlarmLogRecord&>(editorRecord);
    uint32_t formats[kEditorColumns];
    // The choices are copied before the shared conversion can overwrite them. Columns are numbered
    // from 1, the array from 0.
    for (int number = 1; number <= kEditorColumns; ++number)
        formats[number - 1] = AlarmLogFields::ColumnChoiceA(AlarmLogFields::Column(log, number));
    AlarmPartRecord::ToEditorObject(editorRecord);
    for (int number = 1; number <= kEditorColumns; ++number)
    {
        const uint8_t flags = m_Columns[number - 1].m_Flags;
        // The format code sits in bits 3 to 5 and counts only when bit 0 is set. Flags 0x29 give
        // code 5, so the earlier choice returns; 0x21 gives 4 and the converted choice stands.
        if (number != kColumnWithoutFormat && (flags & kFormatBit) != 0 &&
            static_cast<uint32_t>(flags >> kFormatShift & 0x07) > kHighestFormat)
            AlarmLogFields::ColumnChoiceA(AlarmLogFields::Column(log, number)) = formats[number - 1];
    }
}
} // namespace ser410
