// The calendar between its stored blocks and the editor's record: name, comment and size, the display
// mode, format flags and options, alignment and text anchor, colours, font and text size, the two
// date-time settings (packed-decimal constants or addresses), the clock address, the design, the
// security number and the display condition.
#include <cstdlib>
#include <cstring>

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "FormatProfile.h"
#include "Records/InputsAndDisplays/CCalendarFileRecord.h"
#include "Records/InputsAndDisplays/CalendarComponents.h"
#include "Records/InputsAndDisplays/CalendarRecordHelpers.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/FixedDesigns.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "SlotTable.h"

using namespace NumericEditorFields;
using namespace NumericPartSteps;

namespace
{
constexpr uint8_t kNoColour = 248;
// The colour number of the older calendar's fixed design (design kind 1).
constexpr uint8_t kFixedDesignColour = 247;
constexpr uint8_t kCodeScaledFont = 1;
constexpr uint8_t kAlignmentBase = 16;
constexpr uint8_t kNoDesignMode = 2, kDateMode = 1, kTimeMode = 0;
constexpr uint8_t kOption2Bit = 0x01, kOption3Bit = 0x08, kFormatBit = 0x10, kStyleBits = 0xE0;
constexpr uint8_t kFromAddresses = 255;
constexpr int32_t kPictureDesign = 1, kNoDesign = 2;
constexpr uint32_t kLastWeekday = 6;
// The date orders 0 to 4 as bits 5 to 7 of the format flags.
constexpr uint8_t kStyleCodes[] = {0x00, 0x20, 0x40, 0x60, 0x80};

// The part word the calendar keeps its parts option (0 or 2) in: the one after the vertical alignment.
uint32_t& PartsOption(PartsRecord& part)
{
    return part.m_HorizontalAlignment;
}

CalendarRecord& AsCalendar(const ScreenObjectRecord& editorRecord)
{
    return const_cast<CalendarRecord&>(static_cast<const CalendarRecord&>(editorRecord));
}

CalendarComponent PackedComponent(uint32_t value)
{
    BinaryToBcd(&value);
    CalendarComponent component = {};
    std::memcpy(component.data(), &value, sizeof value);
    return component;
}

uint32_t UnpackedComponent(const CalendarComponent& component)
{
    uint32_t value = 0;
    std::memcpy(&value, component.data(), sizeof value);
    BcdToBinary(&value);
    return value & 0xFF;
}

CalendarComponent AddressComponent(uint32_t handle, const SerializerSeries& series)
{
    const UsedTagEntry address = CPartFileRecord::TagRefFromAddress(handle, series);
    CalendarComponent component = {};
    std::memcpy(component.data(), &address, sizeof address);
    return component;
}

uint32_t ComponentHandle(const CalendarComponent& component, const SerializerSeries& series)
{
    UsedTagEntry address;
    std::memcpy(&address, component.data(), sizeof address);
    return CPartFileRecord::RegisterTagRef(address, series);
}

bool IsWeekdayOutOfRange(int item, uint32_t value)
{
    return item == kCalendarWeekdayItem && value > kLastWeekday;
}
} // namespace

void CCalendarFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CalendarRecord& calendar = AsCalendar(editorRecord);
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    m_ObjectComment = calendar.m_Comment;
    m_Head.m_Head.m_Length = StoredBlockLength(HeadLength());
    m_Head.m_CommentFlag = HeadFlag(calendar) == 1 ? 1 : 0;
    DisplayFromEditor(calendar);
    ComponentsFromEditor(calendar);
    m_Display.m_TextColour = ColourNumberOf(TextColour(calendar));
    const int32_t design = DesignType(calendar);
    if (OlderCalendar())
        m_Display.m_PlateColour =
            design == kPictureDesign ? kFixedDesignColour : ColourNumberOf(PlateColour(calendar));
    else
        m_Display.m_PlateColour = design == kPictureDesign || design == kNoDesign
                                      ? kNoColour
                                      : ColourNumberOf(PlateColour(calendar));
    FontFromEditor(calendar);
    for (CPoint* corner : {&calendar.m_StartPoint, &calendar.m_EndPoint})
    {
        std::array<int32_t, 2> pair = {corner->x, corner->y};
        ScaleWhileConverting(pair);
        corner->x = pair[0];
        corner->y = pair[1];
    }
    int32_t area[4] = {0, 0, 0, 0};
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN, reinterpret_cast<WPARAM>(&calendar),
               reinterpret_cast<LPARAM>(area));
    const RECT text = {area[0], area[1], area[2], area[3]};
    m_Display.m_TextX = AlignTextX(static_cast<int>(ValueAlign(calendar)), text);
    m_Display.m_TextY = AlignTextY(static_cast<int>(VerticalAlign(calendar)), text);
    m_ClockAddress = TagRefFromAddress(calendar.ClockAddress());
    m_Design.m_Width = static_cast<uint16_t>(std::abs(calendar.m_EndPoint.x - calendar.m_StartPoint.x) + 1);
    m_Design.m_Height = static_cast<uint16_t>(std::abs(calendar.m_EndPoint.y - calendar.m_StartPoint.y) + 1);
    if (OlderCalendar())
        FixedDesigns::StoreFixedOrReported(*this, calendar, m_Design, FixedDesigns::kCalendar);
    else
        NumericPartSteps::DesignFromEditor(*this, calendar, m_Design, true, true);
    SetLevelPair(0, LevelB(calendar));
    DisplayConditionFromEditor(calendar.m_Trigger);
}

void CCalendarFileRecord::DisplayFromEditor(CalendarRecord& calendar)
{
    const uint32_t align = ValueAlign(calendar);
    m_Display.m_AlignmentByte = static_cast<uint8_t>(kAlignmentBase + (align <= 1 ? align : 2));
    const uint32_t format = calendar.Content();
    if (calendar.AddressMode() == 1)
        m_Display.m_DisplayMode = kNoDesignMode;
    else if (format <= 3)
        m_Display.m_DisplayMode = format >= 2 ? kDateMode : kTimeMode;
    m_Display.m_FromAddresses = calendar.FieldAddressFlag() != 0 ? kFromAddresses : 0;
    if (calendar.SecondSetFlag() <= 1)
        m_Display.m_SecondSet = static_cast<uint8_t>(calendar.SecondSetFlag());
    if (PartsOption(calendar) == 0 || PartsOption(calendar) == 2)
        m_Display.m_PartsOption = static_cast<uint8_t>(PartsOption(calendar));
    uint8_t& flags = m_Display.m_FormatFlags;
    SetFlagBit(flags, kOption2Bit, calendar.MonthNameFlag() == 1);
    SetFlagBit(flags, kFormatBit, format == 1 || format == 3);
    if (calendar.SecondsFlag() <= 1)
        SetFlagBit(flags, kOption3Bit, calendar.SecondsFlag());
    if (calendar.DateOrder() < sizeof kStyleCodes)
        flags = static_cast<uint8_t>((flags & ~kStyleBits) | kStyleCodes[calendar.DateOrder()]);
    if (calendar.FourDigitYearFlag() <= 1)
        m_Display.m_Option1 = static_cast<uint8_t>(calendar.FourDigitYearFlag());
}

// Constants are stored as packed decimals, addresses as stored addresses; a weekday outside 0 to 6
// leaves its entry as it was.
void CCalendarFileRecord::ComponentsFromEditor(CalendarRecord& calendar)
{
    const uint32_t fromAddresses = calendar.FieldAddressFlag();
    const bool second = calendar.SecondSetFlag() == 1;
    m_Display.m_UseBits = 0;
    for (const CalendarComponentRow& row : kCalendarComponents)
    {
        if (calendar.ItemUseFlag(row.editorItem) != 1 || fromAddresses > 1)
            continue;
        m_Display.m_UseBits |= row.useBit;
        CalendarComponent& first = m_Display.m_First[row.slot];
        CalendarComponent& other = m_Display.m_Second[row.slot];
        if (fromAddresses == 1)
        {
            first = AddressComponent(calendar.FieldAddress(row.editorItem), Series());
            if (second)
                other = AddressComponent(calendar.FieldAddress(7 + row.editorItem), Series());
            continue;
        }
        const uint32_t value = calendar.FirstSetValue(row.editorItem);
        if (!IsWeekdayOutOfRange(row.editorItem, value))
            first = PackedComponent(value);
        const uint32_t secondValue = calendar.SecondSetValue(row.editorItem);
        if (second && !IsWeekdayOutOfRange(row.editorItem, secondValue))
            other = PackedComponent(secondValue);
    }
}

void CCalendarFileRecord::FontFromEditor(CalendarRecord& calendar)
{
    FontNumberFromEditor(calendar, m_Display.m_FontNumber);
    // The older calendar's font byte is its font number, always the magnified font 1.
    m_Display.m_FontCode = OlderCalendar() ? kCodeScaledFont : static_cast<uint8_t>(PartFontCode(calendar));
    m_Display.m_StyleCode = StyleToFile(StyleCode(calendar));
    MagnificationFromEditor(m_Display.m_FontCode == kCodeScaledFont, MagnifyX(calendar), MagnifyY(calendar),
                            OutlineFontSize(calendar), m_Display.m_VerticalScale, m_Display.m_HorizontalScale);
}

void CCalendarFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CalendarRecord& calendar = AsCalendar(editorRecord);
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    calendar.m_TypeCode = kKindCode;
    calendar.m_EndPoint.x = m_Anchor[0] + m_Design.m_Width - 1;
    calendar.m_EndPoint.y = m_Anchor[1] + m_Design.m_Height - 1;
    HeadFlag(calendar) = m_Head.m_CommentFlag == 1 ? 1 : 0;
    calendar.m_Comment = m_ObjectComment;
    DisplayToEditor(calendar);
    TextColour(calendar) = ColourValueOf(m_Display.m_TextColour, TextColour(calendar));
    // The plate colour comes back from its number; 248 (pictures or no design) leaves the editor's.
    if (m_Display.m_PlateColour != kNoColour)
        PlateColour(calendar) = ColourValueOf(m_Display.m_PlateColour, PlateColour(calendar));
    StyleCode(calendar) = StyleToEditor(m_Display.m_StyleCode);
    if (!OlderCalendar())
        PartFontCode(calendar) = m_Display.m_FontCode;
    FontValuesToEditor(m_Display.m_FontCode, m_Display.m_FontNumber, calendar);
    if (OlderCalendar() || m_Display.m_FontCode == kCodeScaledFont)
    {
        MagnifyY(calendar) = MagnificationToEditor(m_Display.m_VerticalScale);
        MagnifyX(calendar) = MagnificationToEditor(m_Display.m_HorizontalScale);
    }
    else
        OutlineFontSize(calendar) = m_Display.m_HorizontalScale;
    ComponentsToEditor(calendar);
    calendar.ClockAddress() = RegisterTagRef(m_ClockAddress);
    const int32_t displayModeDesign = DesignType(calendar);
    NumericPartSteps::DesignToEditor(*this, m_Design, calendar);
    // A library design keeps the design type the display mode gave: none for a calendar without a design;
    // the older calendar keeps that type whatever its state bytes say.
    if (OlderCalendar())
        DesignType(calendar) = displayModeDesign;
    else if (DesignType(calendar) == 0 && calendar.AddressMode() == 1)
        DesignType(calendar) = kNoDesign;
    GetLevelPair(editorRecord);
    DisplayConditionToEditor(calendar.m_Trigger);
}

void CCalendarFileRecord::DisplayToEditor(CalendarRecord& calendar) const
{
    const uint8_t align = m_Display.m_AlignmentByte & 0x0F;
    ValueAlign(calendar) = align <= 1 ? align : 2;
    const uint8_t flags = m_Display.m_FormatFlags;
    if (m_Display.m_DisplayMode == kNoDesignMode)
        calendar.AddressMode() = 1;
    else if (m_Display.m_UseBits != 0)
        calendar.AddressMode() = 2;
    calendar.Content() = 2u * (m_Display.m_DisplayMode != 0 ? 1 : 0) + ((flags & kFormatBit) != 0 ? 1 : 0);
    DesignType(calendar) = calendar.AddressMode() == 1 ? kNoDesign : 0;
    for (uint32_t order = 0; order < sizeof kStyleCodes; ++order)
        if ((flags & kStyleBits) == kStyleCodes[order])
            calendar.DateOrder() = order;
    if (m_Display.m_Option1 <= 1)
        calendar.FourDigitYearFlag() = m_Display.m_Option1;
    calendar.MonthNameFlag() = BitFlag(flags, kOption2Bit);
    calendar.SecondsFlag() = BitFlag(flags, kOption3Bit);
    calendar.FieldAddressFlag() = m_Display.m_FromAddresses != 0 ? 1 : 0;
    if (m_Display.m_SecondSet <= 1)
        calendar.SecondSetFlag() = m_Display.m_SecondSet;
    if (m_Display.m_PartsOption == 0 || m_Display.m_PartsOption == 2)
        PartsOption(calendar) = m_Display.m_PartsOption;
}

void CCalendarFileRecord::ComponentsToEditor(CalendarRecord& calendar) const
{
    const bool second = m_Display.m_SecondSet == 1;
    for (const CalendarComponentRow& row : kCalendarComponents)
    {
        const int item = row.editorItem;
        const bool used = (m_Display.m_UseBits & row.useBit) != 0;
        if (FromAddresses())
        {
            if (!used)
                continue;
            calendar.SetItem(item, 1, calendar.FirstSetValue(item), calendar.SecondSetValue(item));
            calendar.FieldAddress(item) = ComponentHandle(m_Display.m_First[row.slot], Series());
            if (second)
                calendar.FieldAddress(7 + item) = ComponentHandle(m_Display.m_Second[row.slot], Series());
            continue;
        }
        uint32_t first = calendar.FirstSetValue(item);
        uint32_t other = calendar.SecondSetValue(item);
        if (used)
        {
            const uint32_t stored = UnpackedComponent(m_Display.m_First[row.slot]);
            if (!IsWeekdayOutOfRange(item, stored))
                first = stored;
            const uint32_t storedSecond = UnpackedComponent(m_Display.m_Second[row.slot]);
            if (second && !IsWeekdayOutOfRange(item, storedSecond))
                other = storedSecond;
        }
        calendar.SetItem(item, used ? 1 : 0, first, other);
    }
}

bool CCalendarFileRecord::OlderCalendar() const
{
    return Profile().recordFields.olderCalendarAndChrInput;
}

void CCalendarFileRecord::TakeProfileDefaults()
{
    if (!OlderCalendar())
        return;
    m_Display.m_VerticalScale = 1;
    m_Display.m_HorizontalScale = 1;
}
