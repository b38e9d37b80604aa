// The calendar of format 2.00 (stored type 17, editor kind 520): the part header, the kind block (flag
// value, text position, first colour), the first text and the comment padded together, the calendar
// block (display kind, style, switch, second colour, font, fixed values), the calendar address, the
// size block and the two design lists. The first text is kept and not converted.
#pragma once
#include "Format200/Records/CDataPartFileRecord.h"
#include "Format200/Records/CalendarBlocks200.h"
#include "Records/InputsAndDisplays/CCalendarFileRecord.h"

namespace ser200
{
class CCalendarFileRecord : public CDataPartFileRecord<::CCalendarFileRecord>
{
public:
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    // The 16-bit value at offset 2 of its kind block.
    uint16_t GetCount() const override { return m_StoredKind.m_Kind.m_Count; }
    // The calendar address. Answers 1.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;

    CalendarKind200 m_StoredKind;
    CalendarBlock200 m_Calendar;
    CalendarSize200 m_Size;

private:
    void DisplayModeToEditor(CalendarRecord& calendar) const;
    void StyleFlagsToEditor(CalendarRecord& calendar) const;
    void FixedValuesToEditor(CalendarRecord& calendar) const;
};
} // namespace ser200
