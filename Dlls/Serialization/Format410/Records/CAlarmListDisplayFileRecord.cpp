/*
 * Lets the shared alarm part fill the editor record, then widens the low 16 bits of each list
 * value with their sign: 0x0000FFFF becomes 0xFFFFFFFF, that is -1, while 5 stays 5.
 */
#include "Format410/Records/CAlarmListDisplayFileRecord.h"

#include "Records/ScreenObjects/AlarmListDisplayRecord.h"

namespace ser410
{
void CAlarmListDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    AlarmPartRecord::ToEditorObject(editorRecord);
    auto& list = static_cast<AlarmListDisplayRecord&>(editorRecord);
    for (int i = 0; i < list.m_Values.GetSize(); ++i)
        list.m_Values[i] = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(list.m_Values[i])));
}
} // namespace ser410
