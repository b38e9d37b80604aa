/*
 * Leaves the reading to the 2.60 display and then derives the list switch from the entry count;
 * with no entries the switch stays as read.
 */
#include "Format230/Records/CAlarmListDisplayFileRecord.h"

namespace ser230
{
void CAlarmListDisplayFileRecord::Serialize(CArchive& ar)
{
    ser260::CAlarmListDisplayFileRecord::Serialize(ar);
    if (!ar.IsStoring() && m_Display.m_EntryCount != 0)
        m_List.m_ListEnabled = 1;
}
} // namespace ser230
