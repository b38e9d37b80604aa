/*
 * Fills the calendar through the 2.70 conversion, then restores the earlier weekday byte if the
 * editor's value is out of range.
 */
#include "Format310/Records/CCalendarFileRecord.h"

#include "Records/InputsAndDisplays/CalendarComponents.h"
#include "Records/ScreenObjects/CalendarRecord.h"

namespace ser310
{
namespace
{
constexpr uint32_t kLastWeekday = 6;
constexpr int kWeekdaySlot = 6;
} // namespace

void CCalendarFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    auto& calendar = const_cast<CalendarRecord&>(static_cast<const CalendarRecord&>(editorRecord));
    // Must be read before the base call, which can overwrite it.
    const uint8_t weekday = m_Display.m_First[kWeekdaySlot][0];
    ser270::CCalendarFileRecord::FromEditorObject(editorRecord);
    // For an item in use, 6 stays as converted and 7 restores the old byte.
    if (calendar.ItemUseFlag(kCalendarWeekdayItem) == 1 && calendar.FirstSetValue(kCalendarWeekdayItem) > kLastWeekday)
        m_Display.m_First[kWeekdaySlot][0] = weekday;
}
} // namespace ser310
