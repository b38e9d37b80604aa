// The bar graph between its stored blocks and the editor's record: the header and texts, direction,
// data type and colour, the range values and limits as constants or addresses, the options, the
// extra address, the design with its layout, the bars, the scale section with its caption and the
// display condition.
#include <cstdlib>
#include <cstring>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/Alarms/AlarmPartSteps.h"
#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "Records/ChartsAndGraphs/CBarGraphFileRecord.h"
#include "Records/ChartsAndGraphs/ChartDataCodes.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/Values/CByteTripleArrays.h"
#include "FetchedProjectSettings.h"
#include "SlotTable.h"

using namespace BarGraphEditorFields;

namespace
{
// Bit positions in m_RangeSources; shifted they give the masks 0x01, 0x02 and 0x04 that
// RangeValueFromAddress takes.
constexpr uint8_t kMinimumBit = 0, kMaximumBit = 1, kBaseBit = 2;
// Bit positions in m_Options, written by LimitsFromEditor and read by RangeToEditor; moving one
// changes the stored format.
constexpr int kLowerLimitBit = 0, kUpperLimitBit = 1, kLimitsFromAddressesBit = 2, kExtraAddressBit = 3,
              kGraphOptionBit = 4, kRangeFromAddressesBit = 5, kPartsOptionBit = 6;
// Bit positions in the flags of the scale block, a different byte from the options above.
constexpr int kScaleFlag1Bit = 0, kScaleFlag2Bit = 1, kScaleFlag3Bit = 2, kScaleModeBit = 3,
              kScaleTextBit = 4;
// One bit holds the mode, so any editor mode other than 1 is stored as set and comes back as 2.
constexpr uint32_t kPlainScaleMode = 1, kOtherScaleMode = 2;
// What the editor's option gets when the stored one is 0, that is, switched off.
constexpr uint8_t kNoScaleOption = 3;
constexpr uint8_t kBarHeaderLength = 32;
// The panel models that take every range value from an address once the range does.
constexpr int32_t kAddressRangeModels[] = {13, 14, 15, 16, 17, 19, 21, 23};

// The const is cast away because the conversion also writes to the editor's record: it sets range
// flags, scales the corners and clears the range source. Callers must expect their record to
// change.
BarGraphRecord& AsBar(const ScreenObjectRecord& editorRecord)
{
    return const_cast<BarGraphRecord&>(static_cast<const BarGraphRecord&>(editorRecord));
}

// 0 clears the bit and 1 sets it; other values leave it.
void TakeFlag(uint8_t& byte, int bit, uint32_t value)
{
    // With the byte 0x05, value 1 for bit 1 gives 0x07 and value 0 for bit 0 gives 0x04, while
    // value 2 leaves 0x05.
    if (value == 0)
        byte = static_cast<uint8_t>(byte & ~(1u << bit));
    else if (value == 1)
        byte = static_cast<uint8_t>(byte | 1u << bit);
}

bool TestBit(uint8_t byte, int bit)
{
    return (byte >> bit & 1u) != 0;
}

// A set bit gives 1; a clear bit leaves the member.
void GiveFlag(uint32_t& member, uint8_t byte, int bit)
{
    if (TestBit(byte, bit))
        member = 1;
}

// A listed model is enough by itself; for the others the project's range address mode must be 1.
bool TakesAddressRange(const ProjectSettings& settings)
{
    for (const int32_t model : kAddressRangeModels)
        if (settings.m_ModelCode == model)
            return true;
    return settings.m_RangeAddressMode == 1;
}

// The result goes into the caption block both as its flag and as its orientation.
bool IsGroupB(uint32_t direction)
{
    return direction == 1 || direction == 3;
}
} // namespace

// The order of the steps matters. The range comes before the scale section, which copies the
// stored minimum and maximum, and the design before the offsets, which need its list counts. The
// bar count must be set before the bars are filled.
void CBarGraphFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    BarGraphRecord& bar = AsBar(editorRecord);
    const FetchedProjectSettings settings;
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    m_ObjectComment = bar.m_Comment;
    m_Class.m_Head.m_Length = StoredBlockLength(ClassLength());
    m_Class.m_CommentFlag = CommentCheck(bar) == 1 ? 1 : 0;
    m_Values.m_BarCount = StoredTableCount(static_cast<uint32_t>(bar.m_Bars.GetSize()), kMostBars);
    // Directions 0 to 3 are stored as 1 to 4; a larger one leaves the stored direction as it was.
    if (Direction(bar) <= 3)
        m_Values.m_Direction = static_cast<uint8_t>(Direction(bar) + 1);
    m_Values.m_DataType = ChartDataCodes::CodeOf(DataType(bar), m_Values.m_DataType);
    m_Values.m_Colour = ColourNumberOf(Colour1(bar));
    RangeFromEditor(bar, *settings);
    LimitsFromEditor(bar);
    SetLevelPair(0, static_cast<int32_t>(SecurityNumber(bar)));
    m_Extra.m_Address = TagRefFromAddress(ExtraAddress(bar));
    m_Extra.m_Value = static_cast<int16_t>(ExtraValue(bar));
    DesignFromEditor(bar);
    BarsFromEditor(bar);
    // The bars start after the header, the fixed blocks and both attribute lists at 4 bytes an
    // entry: counts of 2 and 3 add 20 bytes. The scale section follows the last used bar, so its
    // offset grows with the bar count.
    m_Values.m_BarListOffset = m_Class.m_Head.m_Length + sizeof m_Values + sizeof m_Extra + sizeof m_Design +
                               4u * (m_Design.m_Count1 + m_Design.m_Count2);
    m_Values.m_ScaleOffset = m_Values.m_BarListOffset + sizeof(BarGraphBar) * m_Values.m_BarCount;
    ScaleFromEditor(bar);
    DisplayConditionFromEditor(bar.m_Trigger);
    // This has to stay behind the range and limit steps: both read the range source, and clearing
    // it earlier would also clear its option bit.
    RangeFromAddresses(bar) = 0;
}

void CBarGraphFileRecord::RangeFromEditor(BarGraphRecord& bar, const ProjectSettings& settings)
{
    // In these projects the common source overrules the separate flags. They are changed in the
    // editor's record itself, so the bits below, the stored values and later ScaleFromEditor all
    // see the same choice.
    if (RangeFromAddresses(bar) == 1 && TakesAddressRange(settings))
        FromAddress(bar, kMinimum) = FromAddress(bar, kMaximum) = FromAddress(bar, kBase) = 1;
    TakeFlag(m_Values.m_RangeSources, kMinimumBit, FromAddress(bar, kMinimum));
    TakeFlag(m_Values.m_RangeSources, kMaximumBit, FromAddress(bar, kMaximum));
    TakeFlag(m_Values.m_RangeSources, kBaseBit, FromAddress(bar, kBase));
    // Each entry refers to the member of m_Values, so the loop writes straight into the stored
    // block.
    const struct
    {
        RangeValue which;
        std::array<uint8_t, 8>& stored;
    } values[] = {{kBase, m_Values.m_Base}, {kMinimum, m_Values.m_Minimum}, {kMaximum, m_Values.m_Maximum}};
    for (const auto& value : values)
    {
        const uint32_t fromAddress = FromAddress(bar, value.which);
        // A flag above 1 leaves both the source bit and the stored bytes of that value untouched.
        if (fromAddress <= 1)
            NumericPartSteps::LimitFromEditor(true, fromAddress == 1, RangeConstant(bar, value.which),
                                              RangeAddress(bar, value.which), static_cast<int>(DataType(bar)),
                                              value.stored, Series());
    }
}

// The arrays and the kept bytes share the order maximum, minimum, base, the one StoredRange gives;
// a different order in any of them would swap the values.
void CBarGraphFileRecord::RangeFromOneSource(BarGraphRecord& bar, const std::array<std::array<uint8_t, 8>, 3>& before)
{
    const uint32_t source = RangeFromAddresses(bar);
    const RangeValue which[] = {kMaximum, kMinimum, kBase};
    std::array<uint8_t, 8>* stored[] = {&m_Values.m_Maximum, &m_Values.m_Minimum, &m_Values.m_Base};
    for (size_t i = 0; i < 3; ++i)
        if (source == 1)
        {
            const UsedTagEntry address = TagRefFromAddress(RangeAddress(bar, which[i]));
            // The reference need not fill the eight bytes, so they are cleared first and nothing
            // of an earlier number stays behind it.
            stored[i]->fill(0);
            std::memcpy(stored[i]->data(), &address, sizeof address);
        }
        else if (source == 0)
            NumericPartSteps::LimitFromEditor(true, false, RangeConstant(bar, which[i]), 0, 0, *stored[i], Series());
        else
            *stored[i] = before[i];
}

// Flags that are 0 or 1 replace their bits and the rest of the byte stays. From an empty byte,
// both limits and the extra address on, with constant limits, give 0x01, 0x02 and 0x08, together
// 0x0B.
void CBarGraphFileRecord::LimitsFromEditor(BarGraphRecord& bar)
{
    uint8_t& options = m_Values.m_Options;
    TakeFlag(options, kUpperLimitBit, UpperLimitEnabled(bar));
    TakeFlag(options, kLowerLimitBit, LowerLimitEnabled(bar));
    TakeFlag(options, kExtraAddressBit, ExtraAddressEnabled(bar));
    TakeFlag(options, kGraphOptionBit, GraphOptionA(bar));
    TakeFlag(options, kLimitsFromAddressesBit, LimitsFromAddresses(bar));
    // One source serves both limits, whereas each range value has its own.
    const bool fromAddresses = LimitsFromAddresses(bar) == 1;
    const int dataType = static_cast<int>(DataType(bar));
    // An enable flag of 0 still passes through the conversion, marked as off; only a flag above 1
    // keeps the stored bytes.
    if (UpperLimitEnabled(bar) <= 1)
        NumericPartSteps::LimitFromEditor(UpperLimitEnabled(bar) == 1, fromAddresses, UpperLimit(bar),
                                          UpperLimitAddress(bar), dataType, m_Values.m_UpperLimit, Series());
    if (LowerLimitEnabled(bar) <= 1)
        NumericPartSteps::LimitFromEditor(LowerLimitEnabled(bar) == 1, fromAddresses, LowerLimit(bar),
                                          LowerLimitAddress(bar), dataType, m_Values.m_LowerLimit, Series());
    TakeFlag(options, kRangeFromAddressesBit, RangeFromAddresses(bar));
    TakeFlag(options, kPartsOptionBit, PartsOption(bar));
}

// The design's attributes, the size scaled as the project is converted, the corners written back
// converted, and the layout of the design at them; more attributes than a list holds refuse the part.
void CBarGraphFileRecord::DesignFromEditor(BarGraphRecord& bar)
{
    CByteTripleArrays design;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ATTRIBUTES, reinterpret_cast<WPARAM>(&bar),
               reinterpret_cast<LPARAM>(&design));
    // The results are not needed: the two calls are there for their check, which has to come
    // before the attributes are copied into the lists.
    StoredTableCount(design.m_FirstCount, kDesignListEntries);
    StoredTableCount(design.m_SecondCount, kDesignListEntries);
    m_Design.m_DesignValue = static_cast<int16_t>(design.m_FirstValue);
    DesignListsFromAttributes(design, m_Design.m_Count1, m_Design.m_Count2);
    // The length counts the list entries behind the block, 4 bytes each, so the counts must have
    // been set by the line above.
    m_Design.m_Length = static_cast<uint8_t>(sizeof m_Design + 4u * (m_Design.m_Count1 + m_Design.m_Count2));
    // The corners may lie in either order, hence the absolute difference. The size includes both
    // edges: x from 10 to 109 differs by 99 and, if not scaled, is stored as width 100.
    std::array<int32_t, 2> size = {std::abs(bar.m_EndPoint.x - bar.m_StartPoint.x),
                                   std::abs(bar.m_EndPoint.y - bar.m_StartPoint.y)};
    ScaleWhileConverting(size);
    m_Design.m_Width = static_cast<int16_t>(size[0] + 1);
    m_Design.m_Height = static_cast<int16_t>(size[1] + 1);
    // The corners are scaled only after the size was taken from them, otherwise the size would be
    // scaled twice. The layout is asked for afterwards, so it is that of the converted corners.
    AlarmPartSteps::ScalePoint(bar.m_StartPoint);
    AlarmPartSteps::ScalePoint(bar.m_EndPoint);
    // The zeros are what gets stored if the message is not answered.
    int32_t layout[4] = {0, 0, 0, 0};
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN, reinterpret_cast<WPARAM>(&bar),
               reinterpret_cast<LPARAM>(layout));
    for (int i = 0; i < 4; ++i)
        m_Values.m_Layout[i] = static_cast<int16_t>(layout[i]);
}

// Runs over the checked bar count; entries of the stored array behind it keep their contents.
void CBarGraphFileRecord::BarsFromEditor(BarGraphRecord& bar)
{
    for (uint32_t i = 0; i < m_Values.m_BarCount; ++i)
    {
        BarGraphBarEntry& block = bar.m_Bars[static_cast<int>(i)];
        BarGraphBar& stored = m_Bars[i];
        stored.m_HeaderLength = kBarHeaderLength;
        stored.m_Colour1 = ColourNumberOf(BarColour(block, 1));
        stored.m_Colour3 = ColourNumberOf(BarColour(block, 3));
        stored.m_Colour2 = ColourNumberOf(BarColour(block, 2));
        stored.m_Colour4 = ColourNumberOf(BarColour(block, 4));
        // The editor has one pattern for a bar, so both stored ones take it; BarsToEditor reads
        // back the first.
        stored.m_Pattern1 = stored.m_Pattern2 = PatternCode(BarPattern(block));
        const UsedTagEntry address = TagRefFromAddress(BarAddress(block));
        // The assignment replaces the whole reference, so the reserved part is saved before and
        // put back after it.
        const uint8_t reserved = stored.m_Address.m_Reserved;
        stored.m_Address = address;
        stored.m_Address.m_Reserved = reserved;
    }
}

// Without a scale group for the direction, the stored scale section and caption stay as they are.
void CBarGraphFileRecord::ScaleFromEditor(BarGraphRecord& bar)
{
    DataLimitBlock* group = ScaleGroup(bar, Direction(bar));
    if (group == nullptr)
        return;
    const bool groupB = IsGroupB(Direction(bar));
    const bool byNumbers = UseTextNumbers(bar) == 1;
    const bool withCaption = ScaleTextEnabled(*group) == 1;
    // The scale repeats the range bytes only for constants; a value taken from an address leaves
    // zeros here. This needs the result of RangeFromEditor, both the bytes and the flags.
    m_Scale.m_Maximum = FromAddress(bar, kMaximum) == 0 ? m_Values.m_Maximum : std::array<uint8_t, 8>{};
    m_Scale.m_Minimum = FromAddress(bar, kMinimum) == 0 ? m_Values.m_Minimum : std::array<uint8_t, 8>{};
    // The byte is built anew, so no earlier bit survives. Flags 1 and 3 with the plain mode and a
    // caption give 0x01, 0x04 and 0x10, together 0x15.
    m_Scale.m_Flags = static_cast<uint8_t>(
        (ScaleFlag1(*group) == 1) << kScaleFlag1Bit | (ScaleFlag2(*group) == 1) << kScaleFlag2Bit |
        (ScaleFlag3(*group) == 1) << kScaleFlag3Bit |
        (ScaleMode(*group) != kPlainScaleMode) << kScaleModeBit | withCaption << kScaleTextBit);
    m_Scale.m_ValueA = static_cast<uint8_t>(ScaleValueA(*group));
    m_Scale.m_ValueB = static_cast<uint8_t>(ScaleValueB(*group));
    m_Scale.m_Colour = ColourNumberOf(ScaleColour(*group));
    m_Scale.m_Colour2 = ColourNumberOf(ScaleColour2(*group));
    m_ScaleTail.m_Colour = ColourNumberOf(ScaleColour3(bar, *group));
    // Codes 1 to 5 are stored as 2 to 6 and anything else as 1; ScaleToEditor turns 1 back into 0.
    m_Scale.m_ScaleCode =
        ScaleCode(*group) >= 1 && ScaleCode(*group) <= 5 ? static_cast<uint8_t>(ScaleCode(*group) + 1) : 1;
    m_ScaleTail.m_Option = ScaleOptionOn(*group) != 0 ? ScaleOption(*group) : 0;
    m_ScaleTail.m_GaugeByte = ScaleValueC(*group);
    // Only a caption with its own text takes room in the section; one given by number adds
    // nothing.
    const uint32_t caption =
        withCaption && !byNumbers ? static_cast<uint32_t>(ScaleText(*group).GetLength()) : 0;
    // Without a caption the lengths are 84 and 32. A caption of 10 characters adds 10 - 2 = 8 to
    // both, giving 92 and 40.
    m_Scale.m_SectionLength = static_cast<uint16_t>(84 + caption - caption % 4);
    m_CaptionBlock.m_Length = static_cast<uint16_t>(32 + caption - caption % 4);
    m_CaptionBlock.m_Flags = groupB ? 1 : 0;
    m_CaptionBlock.m_TextNumbers = byNumbers ? 1 : 0;
    // The text is emptied together with its length, so no old caption is kept beside lengths that
    // do not count it.
    m_Caption = caption != 0 ? ScaleText(*group) : CString();
    // With the caption off, the colour, font, orientation and text number keep their stored
    // values.
    if (!withCaption)
        return;
    m_CaptionBlock.m_Colour = ColourNumberOf(ScaleTextColour(*group));
    m_CaptionBlock.m_FontCode =
        AlarmPartSteps::FontCodeFromEditor(ScaleFont(*group), false, m_CaptionBlock.m_FontCode);
    m_CaptionBlock.m_Orientation = groupB ? 1 : 0;
    m_CaptionBlock.m_TextNumber = static_cast<int16_t>(ScaleTextNumber(*group));
    int32_t textKind = 0;
    // For a numbered text the kind of the project's texts decides the font code, 2 for kind 0 and
    // 1 for the others. It replaces the editor's font set above and so must come after it; if the
    // request does not return 1, the editor's font stands.
    if (byNumbers &&
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&textKind)) == 1)
        m_CaptionBlock.m_FontCode = textKind == 0 ? 2 : 1;
}

// The data type has to be set before the range and limits are converted with it, and the direction
// before ScaleToEditor picks the group by it.
void CBarGraphFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    BarGraphRecord& bar = AsBar(editorRecord);
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    bar.m_TypeCode = kKindCode;
    bar.m_Comment = m_ObjectComment;
    CommentCheck(bar) = m_Class.m_CommentFlag == 1 ? 1 : 0;
    // The stored size includes both edges, so one is taken off: an anchor at 10 with width 100
    // ends at 109.
    bar.m_EndPoint.x = m_Anchor[0] + m_Design.m_Width - 1;
    bar.m_EndPoint.y = m_Anchor[1] + m_Design.m_Height - 1;
    // A stored direction outside 1 to 4 leaves the editor's own.
    if (m_Values.m_Direction >= 1 && m_Values.m_Direction <= 4)
        Direction(bar) = m_Values.m_Direction - 1u;
    DataType(bar) = ChartDataCodes::TypeOf(m_Values.m_DataType, DataType(bar));
    Colour1(bar) = ColourValueOf(m_Values.m_Colour, Colour1(bar));
    RangeToEditor(bar);
    GetLevelPair(editorRecord);
    ExtraAddress(bar) = RegisterTagRef(m_Extra.m_Address);
    // The value goes through the unsigned 16-bit type to avoid a sign extension: 40000 is stored
    // as -25536 and comes back as 40000.
    ExtraValue(bar) = static_cast<uint16_t>(m_Extra.m_Value);
    CByteTripleArrays design = DesignAttributesFromLists(m_Design.m_Count1, m_Design.m_Count2,
                                                         static_cast<uint16_t>(m_Design.m_DesignValue));
    // Here the attributes are the first parameter and the object the second, the reverse of the
    // request in DesignFromEditor.
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DESIGN, reinterpret_cast<WPARAM>(&design),
               reinterpret_cast<LPARAM>(&bar));
    bar.m_AppearanceMode = 0;
    BarsToEditor(bar);
    ScaleToEditor(bar);
    DisplayConditionToEditor(bar.m_Trigger);
}

void CBarGraphFileRecord::RangeToEditor(BarGraphRecord& bar) const
{
    const int dataType = static_cast<int>(DataType(bar));
    const struct
    {
        RangeValue which;
        uint8_t bit;
        const std::array<uint8_t, 8>& stored;
    } values[] = {{kMinimum, kMinimumBit, m_Values.m_Minimum},
                  {kMaximum, kMaximumBit, m_Values.m_Maximum},
                  {kBase, kBaseBit, m_Values.m_Base}};
    for (const auto& value : values)
    {
        const bool fromAddress = TestBit(m_Values.m_RangeSources, value.bit);
        FromAddress(bar, value.which) = fromAddress ? 1 : 0;
        // The local starts with the editor's constant, so that number is written back unchanged if
        // the conversion does not set it.
        double constant = RangeConstant(bar, value.which);
        NumericPartSteps::LimitToEditor(value.stored, fromAddress, dataType, constant,
                                        RangeAddress(bar, value.which), Series());
        SetRangeConstant(bar, value.which, constant);
    }
    const uint8_t options = m_Values.m_Options;
    PartsOption(bar) = TestBit(options, kPartsOptionBit) ? 1 : 0;
    LowerLimitEnabled(bar) = TestBit(options, kLowerLimitBit) ? 1 : 0;
    UpperLimitEnabled(bar) = TestBit(options, kUpperLimitBit) ? 1 : 0;
    ExtraAddressEnabled(bar) = TestBit(options, kExtraAddressBit) ? 1 : 0;
    GraphOptionA(bar) = TestBit(options, kGraphOptionBit) ? 1 : 0;
    LimitsFromAddresses(bar) = TestBit(options, kLimitsFromAddressesBit) ? 1 : 0;
    // Reads the flag set just above, so the options have to be unpacked before the limits.
    const bool fromAddresses = LimitsFromAddresses(bar) == 1;
    // A limit that is off is not converted, and the editor keeps the number or address it had.
    if (LowerLimitEnabled(bar) == 1)
    {
        double lower = LowerLimit(bar);
        NumericPartSteps::LimitToEditor(m_Values.m_LowerLimit, fromAddresses, dataType, lower,
                                        LowerLimitAddress(bar), Series());
        SetLowerLimit(bar, lower);
    }
    if (UpperLimitEnabled(bar) == 1)
    {
        double upper = UpperLimit(bar);
        NumericPartSteps::LimitToEditor(m_Values.m_UpperLimit, fromAddresses, dataType, upper,
                                        UpperLimitAddress(bar), Series());
        SetUpperLimit(bar, upper);
    }
    // The common source comes from its option bit alone and may differ from the three separate
    // flags set above.
    RangeFromAddresses(bar) = TestBit(options, kRangeFromAddressesBit) ? 1 : 0;
}

void CBarGraphFileRecord::BarsToEditor(BarGraphRecord& bar) const
{
    // The bars are appended below, so old ones would otherwise stay in front of the stored ones.
    bar.m_Bars.RemoveAll();
    // The count comes from the record, and the stored array has ten entries; the smaller number
    // bounds the loop and is also the count given to the editor.
    const uint32_t count = std::min<uint32_t>(m_Values.m_BarCount, kMostBars);
    for (uint32_t i = 0; i < count; ++i)
    {
        const BarGraphBar& stored = m_Bars[i];
        BarGraphBarEntry block;
        BarColour(block, 1) = ColourValueOf(stored.m_Colour1, BarColour(block, 1));
        BarColour(block, 3) = ColourValueOf(stored.m_Colour3, BarColour(block, 3));
        BarColour(block, 2) = ColourValueOf(stored.m_Colour2, BarColour(block, 2));
        BarColour(block, 4) = ColourValueOf(stored.m_Colour4, BarColour(block, 4));
        BarPattern(block) = PatternOf(stored.m_Pattern1);
        BarAddress(block) = RegisterTagRef(stored.m_Address);
        bar.m_Bars.Add(block);
    }
    bar.BarCount() = count;
}

void CBarGraphFileRecord::ScaleToEditor(BarGraphRecord& bar) const
{
    // Set before the group is looked up, so the text source arrives even when there is no scale
    // group.
    UseTextNumbers(bar) = m_CaptionBlock.m_TextNumbers == 1 ? 1 : 0;
    DataLimitBlock* group = ScaleGroup(bar, Direction(bar));
    if (group == nullptr)
        return;
    // These four can only be switched on here: a flag already 1 in the group stays 1 when its bit
    // is clear. The mode below is written either way.
    GiveFlag(ScaleFlag1(*group), m_Scale.m_Flags, kScaleFlag1Bit);
    GiveFlag(ScaleFlag2(*group), m_Scale.m_Flags, kScaleFlag2Bit);
    GiveFlag(ScaleFlag3(*group), m_Scale.m_Flags, kScaleFlag3Bit);
    GiveFlag(ScaleTextEnabled(*group), m_Scale.m_Flags, kScaleTextBit);
    ScaleMode(*group) = TestBit(m_Scale.m_Flags, kScaleModeBit) ? kOtherScaleMode : kPlainScaleMode;
    ScaleValueA(*group) = m_Scale.m_ValueA;
    ScaleValueB(*group) = m_Scale.m_ValueB;
    ScaleColour(*group) = ColourValueOf(m_Scale.m_Colour, ScaleColour(*group));
    ScaleColour2(*group) = ColourValueOf(m_Scale.m_Colour2, ScaleColour2(*group));
    ScaleColour3(bar, *group) = ColourValueOf(m_ScaleTail.m_Colour, ScaleColour3(bar, *group));
    // Codes 2 to 6 become 1 to 5, and 1 or any other code becomes 0.
    ScaleCode(*group) = m_Scale.m_ScaleCode >= 2 && m_Scale.m_ScaleCode <= 6 ? m_Scale.m_ScaleCode - 1u : 0u;
    // The stored option 0 doubles as the off state, so an option switched on with the value 0
    // comes back switched off.
    ScaleOptionOn(*group) = m_ScaleTail.m_Option != 0 ? 1 : 0;
    ScaleOption(*group) = m_ScaleTail.m_Option != 0 ? m_ScaleTail.m_Option : kNoScaleOption;
    ScaleValueC(*group) = m_ScaleTail.m_GaugeByte;
    ScaleTextColour(*group) = ColourValueOf(m_CaptionBlock.m_Colour, ScaleTextColour(*group));
    ScaleFont(*group) = AlarmPartSteps::FontNumberOfCode(m_CaptionBlock.m_FontCode, ScaleFont(*group));
    ScaleText(*group) = m_Caption;
    // The number is widened with its sign, unlike the extra value: -1 becomes 0xFFFFFFFF, not
    // 65535.
    ScaleTextNumber(*group) = static_cast<uint32_t>(static_cast<int32_t>(m_CaptionBlock.m_TextNumber));
}
