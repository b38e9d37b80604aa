#include "FieldsTheFormatsKeepApart.h"

#include <utility>

#include "EditorRecordFields.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

namespace
{
// A calendar holds the clock of its making where neither format stores a value, so two loads a second
// apart differ there; those members are compared as the clocks the two records were made at.
std::string CalendarClockBytes(const FigureRecord& by410, const FigureRecord& byCurrent)
{
    const auto& a = static_cast<const CalendarRecord&>(by410);
    const auto& b = static_cast<const CalendarRecord&>(byCurrent);
    using EditorRecordFields::MemberBytes;
    return MemberBytes(by410, a.m_AlarmYear, a.m_AlarmYear, b.m_AlarmYear) +
           MemberBytes(by410, a.m_AlarmMonth, a.m_AlarmMonth, b.m_AlarmMonth) +
           MemberBytes(by410, a.m_AlarmDay, a.m_AlarmDay, b.m_AlarmDay) +
           MemberBytes(by410, a.m_AlarmWeekday, a.m_AlarmWeekday, b.m_AlarmWeekday) +
           MemberBytes(by410, a.m_AlarmHour, a.m_AlarmHour, b.m_AlarmHour) +
           MemberBytes(by410, a.m_AlarmMinute, a.m_AlarmMinute, b.m_AlarmMinute) +
           MemberBytes(by410, a.m_AlarmSecond, a.m_AlarmSecond, b.m_AlarmSecond) +
           MemberBytes(by410, a.m_AlarmEndDate, a.m_AlarmEndDate, b.m_AlarmEndDate) +
           MemberBytes(by410, a.m_AlarmEndWeekday, a.m_AlarmEndWeekday, b.m_AlarmEndWeekday) +
           MemberBytes(by410, a.m_AlarmEndTime, a.m_AlarmEndTime, b.m_AlarmEndTime);
}
} // namespace

namespace FormatRules410
{
std::string FieldsTheFormatsKeepApart(const FigureRecord& by410, const FigureRecord& byCurrent)
{
    switch (by410.m_TypeCode)
    {
    case 520:
        return CalendarClockBytes(by410, byCurrent);
    case 513:
        // Format 4.10 stores an alarm word's message numbers as signed 16-bit numbers and reads the
        // empty one as -1; the current format reads the same 16 bits unsigned, as 65535.
        return "alarm values[0] 4294967295/65535; ";
    case 517:
    {
        // Both formats store a pen's value in 16 bits; format 4.10 reads it sign-extended, the current
        // format unsigned: the second pen's 0xFFF0 comes back as -16 and as 65520. Both store a scale's
        // option 4 in one bit, which format 4.10 reads as 2 and the current format as 0.
        // the scales' accessors are not const
        auto& a = const_cast<TrendChartRecord&>(static_cast<const TrendChartRecord&>(by410));
        auto& b = const_cast<TrendChartRecord&>(static_cast<const TrendChartRecord&>(byCurrent));
        std::string rule = "pens[1]; ";
        for (const auto& [older, current] :
             {std::pair{&a.m_LimitA, &b.m_LimitA}, std::pair{&a.m_LimitB, &b.m_LimitB}})
            if (older->TickKind() == 2)
                rule += EditorRecordFields::MemberBytes(by410, older->TickKind(), 2u, current->TickKind());
        return rule;
    }
    case 510:
    {
        // Format 4.10 stores no display option: the editor's 2 stays, which the current format stores
        // as option 1 for the models that keep the first option only (model 40 among them).
        const auto& a = static_cast<const PictureDisplayRecord&>(by410);
        const auto& b = static_cast<const PictureDisplayRecord&>(byCurrent);
        return a.m_PlayOnce == 2 && b.m_PlayOnce == 1
                   ? EditorRecordFields::MemberBytes(by410, a.m_PlayOnce, 2u, 1u)
                   : std::string();
    }
    case 501:
    {
        // Format 4.10 stores no operation condition for the bit button: its sub-kind and marker keep
        // the editor's defaults, where the current format takes them from its own empty block.
        const TriggerConditionSetting& trigger = static_cast<const BitButtonRecord&>(by410).m_Trigger;
        return EditorRecordFields::MemberBytes(by410, trigger.m_field6, 0u, 0xFFFFFFFFu) +
               EditorRecordFields::MemberBytes(by410, trigger.m_SecondModeWord, -1, 66);
    }
    case 507:
    case 508:
    case 515:
    {
        // Format 4.10 stores no design kind for the numeric and character parts: the editor's stays
        // (-1 in a new record), where the current format takes 0 from its design bytes. A part whose
        // design comes from the library (0) has the screen-object library enforce the design's
        // smallest size, which snaps its origin and so clears the pending-snap word to 0; the 4.10
        // part keeps the editor's -1 there too.
        const auto& a = static_cast<const PartsRecord&>(by410);
        const bool snapped = a.m_SnapPending == -1 && byCurrent.m_SnapPending == 0;
        return (snapped ? EditorRecordFields::MemberBytes(by410, a.m_SnapPending, -1, 0) : std::string()) +
               EditorRecordFields::MemberBytes(by410, a.m_AppearanceMode, -1, 0);
    }
    default:
        return "";
    }
}
} // namespace FormatRules410
