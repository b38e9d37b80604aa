/*
 * Lets the 3.30 conversion fill the record first, then clears the display's text flags.
 */
#include "Format270/Records/CAlarmListDisplayFileRecord.h"

namespace ser270
{
void CAlarmListDisplayFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ser330::CAlarmListDisplayFileRecord::FromEditorObject(editorRecord);
    m_Display.m_TextFlags = 0;
}
} // namespace ser270
