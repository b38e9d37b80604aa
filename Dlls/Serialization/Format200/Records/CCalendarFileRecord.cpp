#include "Format200/Records/CCalendarFileRecord.h"

#include "Records/InputsAndDisplays/CalendarComponents.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/SideFileRecords/PaddedText.h"

namespace ser200
{
namespace
{
constexpr uint8_t kWithoutDesign = 2; // the display kind byte of a calendar without a design
constexpr uint32_t kNoDesignMode = 1, kFixedValuesMode = 2;
constexpr int32_t kNoDesign = 2, kLibraryDesign = 0;
constexpr uint8_t kOptionBit = 0x01, kStyleBit = 0x10, kLayoutBits = 0xE0;
constexpr uint8_t kUnusedSecondBit = 0x20; // 2.00 stores no fixed second
constexpr uint32_t kLastWeekday = 6;
// The layout codes 0 to 4 as bits 5 to 7 of the style flags; any other pattern leaves the editor's.
constexpr uint8_t kLayouts[] = {0x00, 0x20, 0x40, 0x60, 0x80};

uint32_t FromPackedDecimal(uint8_t stored)
{
    return (stored & 0x0Fu) + 10u * (stored >> 4);
}
} // namespace

void CCalendarFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadHeader(ar);
    ar.ReadExact(&m_StoredKind, sizeof m_StoredKind);
    m_ObjectName.Empty();
    PaddedText::LoadJoint(ar, m_LeadText, m_ObjectComment);
    ar.ReadExact(&m_Calendar, sizeof m_Calendar);
    ar.ReadExact(&m_ClockAddress, sizeof m_ClockAddress);
    ar.ReadExact(&m_Size, sizeof m_Size);
    SerializeDesignLists(ar, m_Size.m_FirstCount, m_Size.m_SecondCount);
}

uint32_t CCalendarFileRecord::GetRecordSize() const
{
    return kHeaderSize + sizeof m_StoredKind + PaddedText::JointStoredSize(m_LeadText, m_ObjectComment) +
           sizeof m_Calendar + sizeof m_ClockAddress + sizeof m_Size +
           4u * (m_Size.m_FirstCount + m_Size.m_SecondCount);
}

void CCalendarFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& calendar = static_cast<CalendarRecord&>(editorRecord);
    DataPartToEditor(calendar);
    calendar.m_EndPoint = CPoint(m_Anchor[0] + m_Size.m_Width - 1, m_Anchor[1] + m_Size.m_Height - 1);
    calendar.m_TypeCode = kKindCode;
    NumericEditorFields::HeadFlag(calendar) = m_StoredKind.m_Kind.m_FlagValue == 1 ? 1 : 0;
    NumericEditorFields::ValueAlign(calendar) = static_cast<uint32_t>(TextPositionCode(m_StoredKind.m_TextPosition));
    uint32_t& textColour = NumericEditorFields::TextColour(calendar);
    textColour = ColourValueOf(m_StoredKind.m_FirstColour, textColour);
    DisplayModeToEditor(calendar);
    StyleFlagsToEditor(calendar);
    uint32_t& plateColour = NumericEditorFields::PlateColour(calendar);
    plateColour = ColourValueOf(m_Calendar.m_SecondColour, plateColour);
    FontToEditor(calendar, m_Calendar.m_FontType, m_Calendar.m_FontCode, m_Calendar.m_TextStyle,
                 m_Calendar.m_HorizontalScale, m_Calendar.m_VerticalScale);
    FixedValuesToEditor(calendar);
    calendar.ClockAddress() = RegisterTagRef(m_ClockAddress);
    DesignToEditor(calendar, m_Size.m_DesignNumber, m_Size.m_FirstCount, m_Size.m_SecondCount);
    // The design leaves the kind the display mode gives: none for a calendar without a design.
    NumericEditorFields::DesignType(calendar) = calendar.AddressMode() == kNoDesignMode ? kNoDesign : kLibraryDesign;
}

// Without a design the display mode says so and the style stays; else fixed values choose their mode,
// and the display kind byte with style bit 4 gives the style (0 to 3).
void CCalendarFileRecord::DisplayModeToEditor(CalendarRecord& calendar) const
{
    if (m_Calendar.m_DisplayKind == kWithoutDesign)
    {
        calendar.AddressMode() = kNoDesignMode;
        return;
    }
    if (m_Calendar.m_FixedFlags != 0)
        calendar.AddressMode() = kFixedValuesMode;
    const uint32_t styleBit = (m_Calendar.m_StyleFlags & kStyleBit) != 0 ? 1 : 0;
    calendar.Content() = (m_Calendar.m_DisplayKind == 0 ? 0 : 2) + styleBit;
}

void CCalendarFileRecord::StyleFlagsToEditor(CalendarRecord& calendar) const
{
    for (uint32_t layout = 0; layout < sizeof kLayouts; ++layout)
        if ((m_Calendar.m_StyleFlags & kLayoutBits) == kLayouts[layout])
            calendar.DateOrder() = layout;
    if (m_Calendar.m_Switch <= 1)
        calendar.FourDigitYearFlag() = m_Calendar.m_Switch;
    calendar.MonthNameFlag() = (m_Calendar.m_StyleFlags & kOptionBit) != 0 ? 1 : 0;
}

// Each set flag turns its item's switch on with the stored value; a weekday above 6 keeps the editor's.
void CCalendarFileRecord::FixedValuesToEditor(CalendarRecord& calendar) const
{
    for (const CalendarComponentRow& row : kCalendarComponents)
    {
        if (row.useBit == kUnusedSecondBit || (m_Calendar.m_FixedFlags & row.useBit) == 0)
            continue;
        const int item = row.editorItem;
        const uint8_t stored = m_Calendar.m_FixedValues[static_cast<size_t>(row.slot)];
        uint32_t value = calendar.FirstSetValue(item);
        if (item != kCalendarWeekdayItem)
            value = FromPackedDecimal(stored);
        else if (stored <= kLastWeekday)
            value = stored;
        calendar.SetItem(item, 1, value, calendar.SecondSetValue(item));
    }
}

BOOL CCalendarFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    AddAddressUse(registry, m_ClockAddress);
    return TRUE;
}
} // namespace ser200
