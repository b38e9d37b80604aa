// The meter between its stored blocks and the editor's record: head, kind and data type, the range
// and zone limits (floats for real data, integers otherwise), level, value address, colours, the
// design with the part's size, the scale, gauge and label blocks and the zones.
#include <cstdlib>
#include <cstring>

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/ChartsAndGraphs/ChartDataCodes.h"
#include "Records/ChartsAndGraphs/CMeterFileRecord.h"
#include "Records/InputsAndDisplays/MessagePartSteps.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "SlotTable.h"

using namespace NumericEditorFields;

namespace
{
// These are values of the editor's DataKind, not the codes stored in m_DataType; ChartDataCodes
// converts between the two.
constexpr uint32_t kRealType = 6, kUnsignedType = 2;
constexpr uint8_t kPictureKind = 3;
constexpr uint8_t kScaleFlagABit = 0x01, kScaleFlagBBit = 0x02;
// The option the editor gets back when the stored option is 0, which stands for the option flag
// being off.
constexpr uint8_t kNoGaugeOption = 3;
constexpr uint32_t kScaleBlockOffset = 85; // head, body, value address, text area and design block


// The meter's fields beyond the data part's by their roles: the scale is the first limit block of
// the data part, its gauge words the same block's number format and the colour of the scale's numbers
// (the Scale page's label colour, which the dial draws them in).
struct MeterFields
{
    static uint32_t& ZonesEnabled(MeterRecord& r) { return r.BandFlag(); }
    static uint32_t& ZoneCount(MeterRecord& r) { return r.BandCount(); }
    // The index is zero-based and not checked, so callers must stay within 0 to 4. The pointer
    // leads to the meter's own field, so writing through it changes the meter.
    static uint32_t* ZoneColours(MeterRecord& r, int zone)
    {
        uint32_t* colours[] = {&r.m_ZoneColour1, &r.m_ZoneColour2, &r.m_ZoneColour3, &r.m_ZoneColour4, &r.m_ZoneColour5};
        return colours[zone];
    }
    // The text area's colour is the needle's, the part colour the View page edits beside the face.
    static uint32_t& AreaColour(MeterRecord& r) { return r.SecondPartColour(); }
    static uint32_t& ScaleFlagA(MeterRecord& r) { return r.ScaleBlockFlag(); }
    static uint32_t& ScaleFlagB(MeterRecord& r) { return r.ScaleBlockOptionFlag(); }
    // 0 picks the major divisions, any other value the minor ones.
    static uint16_t& ScaleCount(MeterRecord& r, int which) { return which == 0 ? r.m_LimitA.m_MajorDivisionCount : r.m_LimitA.m_MinorDivisionCount; }
    static uint32_t& ScaleColour(MeterRecord& r) { return r.ScaleBlockColour(); }
    static uint32_t& ScaleTextFlag(MeterRecord& r) { return r.m_LimitA.LabelFlag(); }
    static CString& ScaleText(MeterRecord& r) { return r.m_LimitA.LabelText(); }
    static uint32_t& GaugeColour(MeterRecord& r) { return r.m_Scale1LabelColor; }
    static uint8_t& GaugeByte(MeterRecord& r) { return r.m_LimitA.m_TotalDigits; }
    static uint8_t& GaugeOption(MeterRecord& r) { return r.m_LimitA.m_DecimalDigits; }
    static uint32_t& GaugeOptionFlag(MeterRecord& r) { return r.m_LimitA.m_FixedDecimalsFlag; }
};

// The field accessors need a non-const meter, so constness is cast away, and FromEditorObject does
// write through the result. The cast is unchecked: the record passed in must really be a
// MeterRecord.
MeterRecord& AsMeter(const ScreenObjectRecord& editorRecord)
{
    return const_cast<MeterRecord&>(static_cast<const MeterRecord&>(editorRecord));
}

// A value as its data type stores it: a float for real data, else the value truncated to 32 bits.
void StoreValue(double value, uint32_t dataType, uint8_t* bytes)
{
    if (dataType == kRealType)
    {
        const float real = static_cast<float>(value);
        std::memcpy(bytes, &real, sizeof real);
        return;
    }
    // The cast drops the fraction toward zero: 12.9 is stored as 12 and -12.9 as -12.
    const int32_t whole = static_cast<int32_t>(value);
    std::memcpy(bytes, &whole, sizeof whole);
}

// Reverses StoreValue, but needs the data type to tell the sign: four bytes of 0xFF read as
// 4294967295 for type 2 and as -1 for the other whole types.
double StoredValue(const uint8_t* bytes, uint32_t dataType)
{
    if (dataType == kRealType)
    {
        float real = 0;
        std::memcpy(&real, bytes, sizeof real);
        return real;
    }
    if (dataType == kUnsignedType)
    {
        uint32_t whole = 0;
        std::memcpy(&whole, bytes, sizeof whole);
        return whole;
    }
    int32_t whole = 0;
    std::memcpy(&whole, bytes, sizeof whole);
    return whole;
}

// Both kind bytes must say picture; one alone does not count as a picture design.
bool IsPictureDesign(const MeterDesignBlock& design)
{
    return design.m_DesignKind1 == kPictureKind && design.m_DesignKind2 == kPictureKind;
}

MessagePartSteps::DesignBytes DesignOf(MeterDesignBlock& design)
{
    return {design.m_DesignWord, design.m_DesignKind1, design.m_DesignKind2, design.m_CountB, design.m_CountA};
}

// Despite its name this returns the unrounded length, or 0 unless the text flag is 1.
// ScaleFromEditor does the rounding, and differently for the scale and label lengths.
uint32_t RoundedTextLength(MeterRecord& meter)
{
    return MeterFields::ScaleTextFlag(meter) == 1 ? static_cast<uint32_t>(MeterFields::ScaleText(meter).GetLength()) : 0;
}
} // namespace

// The order of steps matters: the comment comes before the head length, the corners before the
// layout and the design size, the design counts before the scale offset, and the range before the
// scale block that copies it.
void CMeterFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    MeterRecord& meter = AsMeter(editorRecord);
    CNoConditionPartFileRecord::FromEditorObject(editorRecord);
    m_ObjectComment = meter.m_Comment;
    m_Head.m_Length = StoredBlockLength(sizeof m_Head + NameSize(m_ObjectName) + PaddedSize(m_ObjectComment));
    const bool pictures = DesignType(meter) == 1;
    // A picture design has no plate colour of its own, so the no-colour mark is stored; the body
    // block repeats the head's value below.
    m_Head.m_PlateColour = pictures ? MessagePartSteps::kNoColour : ColourNumberOf(PlateColour(meter));
    m_Head.m_HeadFlag = HeadFlag(meter) == 1 ? 1 : 0;
    // Editor kinds 0 to 2 are stored as 1 to 3; a higher kind leaves the stored byte as it was.
    if (meter.MeterKind() <= 2)
        m_Body.m_MeterKind = static_cast<uint8_t>(meter.MeterKind() + 1);
    m_Body.m_DataType = ChartDataCodes::CodeOf(meter.DataKind(), m_Body.m_DataType);
    SetLevelPair(0, LevelB(meter));
    m_Body.m_PlateColour = m_Head.m_PlateColour;
    RangeFromEditor(meter);
    m_ValueAddress = TagRefFromAddress(meter.m_ReferenceHandle);
    // The converted corners are written back into the editor's meter, because the layout message
    // and the width and height below read them from there.
    for (CPoint* corner : {&meter.m_StartPoint, &meter.m_EndPoint})
    {
        std::array<int32_t, 2> pair = {corner->x, corner->y};
        ScaleWhileConverting(pair);
        corner->x = pair[0];
        corner->y = pair[1];
    }
    // The handler gets the address of this local array and its values are used right after, so it
    // must fill them before SendToSlot returns. If nothing fills them, zeros are stored.
    int32_t area[4] = {0, 0, 0, 0};
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN, reinterpret_cast<WPARAM>(&meter),
               reinterpret_cast<LPARAM>(area));
    for (int i = 0; i < 4; ++i)
        m_TextArea.m_Area[i] = static_cast<int16_t>(area[i]);
    m_TextArea.m_AreaColour = ColourNumberOf(MeterFields::AreaColour(meter));
    // A meter knows no plain design: anything but pictures takes the representation manager's design.
    MessagePartSteps::DesignFromEditor(*this, meter, DesignOf(m_Design), false);
    // One A entry and two B entries give 16 + 4 * 3 = 28. The field is a single byte, which has
    // room for 59 entries in all (252).
    m_Design.m_Length = static_cast<uint8_t>(16 + 4 * (m_Design.m_CountB + m_Design.m_CountA));
    // Both corners belong to the part, hence the + 1: x from 10 to 109 is a width of 100.
    // ToEditorObject takes the 1 off again.
    m_Design.m_Width = static_cast<int16_t>(meter.m_EndPoint.x - meter.m_StartPoint.x + 1);
    m_Design.m_Height = static_cast<int16_t>(meter.m_EndPoint.y - meter.m_StartPoint.y + 1);
    // The scale block starts after texts and lists of varying length, so the offset must be worked
    // out anew when the name, comment or design changes. A name "ABC" adds 7 bytes and three list
    // entries add 12.
    m_Body.m_ScaleOffset = kScaleBlockOffset + NameSize(m_ObjectName) + PaddedSize(m_ObjectComment) +
                           4u * (m_Design.m_CountB + m_Design.m_CountA);
    ScaleFromEditor(meter);
    ZonesFromEditor(meter);
}

// The arrays are cleared first because StoreValue writes just four bytes; anything past them would
// otherwise keep old contents.
void CMeterFileRecord::RangeFromEditor(MeterRecord& meter)
{
    m_Body.m_RangeMax.fill(0);
    m_Body.m_RangeMin.fill(0);
    StoreValue(meter.ScaleMaximum(), meter.DataKind(), m_Body.m_RangeMax.data());
    StoreValue(meter.ScaleMinimum(), meter.DataKind(), m_Body.m_RangeMin.data());
}

void CMeterFileRecord::ScaleFromEditor(MeterRecord& meter)
{
    const uint32_t text = RoundedTextLength(meter);
    // The text counts in whole words rounded down: 10 characters give 84 + 8 = 92.
    m_Scale.m_Length = static_cast<uint16_t>(84 + text / 4 * 4);
    if (MeterFields::ScaleFlagA(meter) == 1)
        m_Scale.m_Flags |= kScaleFlagABit;
    if (MeterFields::ScaleFlagB(meter) == 1)
        m_Scale.m_Flags |= kScaleFlagBBit;
    m_Scale.m_CountA = static_cast<uint8_t>(MeterFields::ScaleCount(meter, 0));
    m_Scale.m_CountB = static_cast<uint8_t>(MeterFields::ScaleCount(meter, 1));
    m_Scale.m_Colour = ColourNumberOf(MeterFields::ScaleColour(meter));
    // Copied from the body, so RangeFromEditor must have run before this.
    m_Scale.m_RangeMax = m_Body.m_RangeMax;
    m_Scale.m_RangeMin = m_Body.m_RangeMin;
    m_Gauge.m_Colour = ColourNumberOf(MeterFields::GaugeColour(meter));
    // A stored 0 stands for the flag being off, so an option of 0 with the flag on comes back from
    // ScaleToEditor as off.
    m_Gauge.m_Option = MeterFields::GaugeOptionFlag(meter) != 0 ? MeterFields::GaugeOption(meter) : 0;
    m_Gauge.m_GaugeByte = MeterFields::GaugeByte(meter);
    // The label length comes out as a multiple of four: 10 characters give 10 + 1 + 29 = 40, no
    // text gives 0 + 3 + 29 = 32. It fills only the first two bytes of the block.
    const uint16_t label = static_cast<uint16_t>(text + (3 - text % 4) + 29);
    std::memcpy(m_Label.m_Bytes.data(), &label, sizeof label);
}

// Zones 0 to n - 2 end at the editor's limits, the last zone at the range's maximum; more zones than
// the table holds refuse the record.
void CMeterFileRecord::ZonesFromEditor(MeterRecord& meter)
{
    const uint32_t count = StoredTableCount(MeterFields::ZoneCount(meter), kMostZones);
    // Twelve bytes a zone and 4 more: three zones give 40.
    m_ZoneHeader.m_Length = static_cast<uint16_t>(12 * count + 4);
    m_ZoneHeader.m_Enabled = MeterFields::ZonesEnabled(meter) == 1 ? 1 : 0;
    m_ZoneHeader.m_Count = static_cast<uint8_t>(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        MeterZone& zone = m_Zones[i];
        zone.m_Colour = ColourNumberOf(*MeterFields::ZoneColours(meter, static_cast<int>(i)));
        // BandUpperLimit counts from 1 while the zones count from 0. With three zones, zones 0 and
        // 1 take limits 1 and 2, and zone 2 takes the scale maximum.
        const double limit = i + 1 < count ? meter.BandUpperLimit(static_cast<int>(i) + 1) : meter.ScaleMaximum();
        StoreValue(limit, meter.DataKind(), zone.m_UpperLimit.data());
    }
}

// The data kind must be set before the range and the zones are converted, since StoredValue reads
// their bytes by it. The start point is not set here, so it has to be right before the end point
// is derived from it.
void CMeterFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    MeterRecord& meter = AsMeter(editorRecord);
    CNoConditionPartFileRecord::ToEditorObject(editorRecord);
    meter.m_TypeCode = kKindCode;
    meter.m_Comment = m_ObjectComment;
    const bool pictures = IsPictureDesign(m_Design);
    HeadFlag(meter) = m_Head.m_HeadFlag == 1 ? 1 : 0;
    // The reverse of the shift in FromEditorObject: 1 to 3 become 0 to 2, and any other byte
    // leaves the editor's kind alone.
    if (m_Body.m_MeterKind >= 1 && m_Body.m_MeterKind <= 3)
        meter.MeterKind() = m_Body.m_MeterKind - 1u;
    meter.DataKind() = ChartDataCodes::TypeOf(m_Body.m_DataType, meter.DataKind());
    GetLevelPair(editorRecord);
    PlateColour(meter) = pictures ? MessagePartSteps::kNoColour : ColourValueOf(m_Body.m_PlateColour, PlateColour(meter));
    meter.ScaleMaximum() = StoredValue(m_Body.m_RangeMax.data(), meter.DataKind());
    meter.SetScaleMinimum(StoredValue(m_Body.m_RangeMin.data(), meter.DataKind()));
    meter.m_ReferenceHandle = RegisterTagRef(m_ValueAddress);
    MeterFields::AreaColour(meter) = ColourValueOf(m_TextArea.m_AreaColour, MeterFields::AreaColour(meter));
    // With the start at 10 and a stored width of 100 the end is 109, the corner FromEditorObject
    // measured from.
    meter.m_EndPoint.x = meter.m_StartPoint.x + m_Design.m_Width - 1;
    meter.m_EndPoint.y = meter.m_StartPoint.y + m_Design.m_Height - 1;
    MessagePartSteps::DesignToEditor(*this, DesignOf(m_Design), meter, false);
    ScaleToEditor(meter);
    ZonesToEditor(meter);
}

void CMeterFileRecord::ScaleToEditor(MeterRecord& meter) const
{
    if (m_Scale.m_Flags & kScaleFlagABit)
        MeterFields::ScaleFlagA(meter) = 1;
    if (m_Scale.m_Flags & kScaleFlagBBit)
        MeterFields::ScaleFlagB(meter) = 1;
    MeterFields::ScaleCount(meter, 0) = m_Scale.m_CountA;
    MeterFields::ScaleCount(meter, 1) = m_Scale.m_CountB;
    MeterFields::ScaleColour(meter) = ColourValueOf(m_Scale.m_Colour, MeterFields::ScaleColour(meter));
    MeterFields::GaugeColour(meter) = ColourValueOf(m_Gauge.m_Colour, MeterFields::GaugeColour(meter));
    MeterFields::GaugeOptionFlag(meter) = m_Gauge.m_Option != 0 ? 1 : 0;
    // The option is never handed over as 0: when the flag is off the editor gets 3 instead.
    MeterFields::GaugeOption(meter) = m_Gauge.m_Option != 0 ? m_Gauge.m_Option : kNoGaugeOption;
    MeterFields::GaugeByte(meter) = m_Gauge.m_GaugeByte;
}

void CMeterFileRecord::ZonesToEditor(MeterRecord& meter) const
{
    MeterFields::ZonesEnabled(meter) = m_ZoneHeader.m_Enabled == 1 ? 1 : 0;
    MeterFields::ZoneCount(meter) = m_ZoneHeader.m_Count;
    // The second test keeps the index inside the five-entry tables even if the count is larger.
    for (uint32_t i = 0; i < m_ZoneHeader.m_Count && i < kMostZones; ++i)
        *MeterFields::ZoneColours(meter, static_cast<int>(i)) = ColourValueOf(m_Zones[i].m_Colour, 0);
    // Five zones have four inner limits, and all four are set whatever the count. With three zones
    // the third limit receives the range maximum stored for the last zone, and after a load the
    // fourth comes from a default zone.
    for (int i = 0; i < 4; ++i)
        meter.BandUpperLimit(i + 1) = StoredValue(m_Zones[i].m_UpperLimit.data(), meter.DataKind());
}
