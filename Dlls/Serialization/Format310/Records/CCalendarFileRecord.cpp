#include "Format310/Records/CCalendarFileRecord.h"

#include "Records/InputsAndDisplays/CalendarComponents.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/CalendarRecord.h"

namespace ser310
{
namespace
{
constexpr uint32_t kLastWeekday = 6;
constexpr int kWeekdaySlot = 6;
constexpr uint8_t kNoColour = 248;
} // namespace

void CCalendarFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    auto& calendar = const_cast<CalendarRecord&>(static_cast<const CalendarRecord&>(editorRecord));
    const uint8_t weekday = m_Display.m_First[kWeekdaySlot][0];
    ser270::CCalendarFileRecord::FromEditorObject(editorRecord);
    // the later formats mark a calendar of a picture or of no design by a colour number of its own
    if (m_Display.m_PlateColour == kNoColour)
        m_Display.m_PlateColour = ColourNumberOf(NumericEditorFields::PlateColour(calendar));
    if (calendar.ItemUseFlag(kCalendarWeekdayItem) == 1 && calendar.FirstSetValue(kCalendarWeekdayItem) > kLastWeekday)
        m_Display.m_First[kWeekdaySlot][0] = weekday;
}

void CCalendarFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& calendar = static_cast<CalendarRecord&>(editorRecord);
    const uint32_t plateColour = NumericEditorFields::PlateColour(calendar);
    ser270::CCalendarFileRecord::ToEditorObject(editorRecord);
    NumericEditorFields::PlateColour(calendar) = plateColour;
}
} // namespace ser310
