// The trend chart's alarm range, its two scale groups and its frame with the frame font, between the
// stored blocks and the editor's record.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/ChartsAndGraphs/CTrendChartFileRecord.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ChartsAndGraphs/TrendValueItems.h"
#include "SlotTable.h"

namespace
{
// The editor's words of the alarm, scale and frame groups. The alarm group is what the Data over page
// edits: its two limits' switches, constants, source and addresses, and its option words; each scale
// group is one of the data level's limit blocks; the frame group holds the words of the chart's time
// labels and cursor.
namespace Fields
{
// Limit 1 is the lower one and any other number the upper one. AlarmValue, SetAlarmValue and
// AlarmHandle share this numbering, and the alarm steps pass 1 or 2.
inline uint32_t& AlarmSwitch(TrendChartRecord& r, int n) { return n == 1 ? r.LowerLimitOn() : r.UpperLimitOn(); }
inline double AlarmValue(const TrendChartRecord& r, int n)
{
    return n == 1 ? r.LowerLimitConstant() : r.UpperLimitConstant();
}
inline void SetAlarmValue(TrendChartRecord& r, int n, double value)
{
    n == 1 ? r.SetLowerLimitConstant(value) : r.SetUpperLimitConstant(value);
}
// Here the index picks between two different switches instead of the two limits: 1 is the Data
// over option, 2 tells whether its address is on.
inline uint32_t& FurtherAlarmSwitch(TrendChartRecord& r, int n)
{
    return n == 1 ? r.DataOverOption() : r.DataOverAddressOn();
}
inline uint32_t& AlarmSourceHandle(TrendChartRecord& r) { return r.DataOverAddress(); }
inline uint32_t& AlarmsFromAddresses(TrendChartRecord& r) { return r.LimitSource(); }
inline uint32_t& AlarmHandle(TrendChartRecord& r, int n) { return n == 1 ? r.LowerLimitHandle() : r.UpperLimitHandle(); }
inline uint32_t& AlarmOption(TrendChartRecord& r) { return r.DataPartsRecord::m_field2[10]; }
// The cursor is on while its page belongs to the sheet; the screen file keeps that switch beside the
// alarm group too.
inline uint32_t& SecondSwitch(TrendChartRecord& r) { return r.DateTimeCursorPageShown(); }
// Alarm and scale values are converted by this type, so the chart must already hold the right one
// when the alarm and scale steps run.
inline uint32_t& DataType(TrendChartRecord& r) { return r.DataPartsRecord::m_DataType; }
inline double& Maximum(TrendChartRecord& r) { return r.m_ScaleMaximum; }
inline uint32_t& MaximumFromAddress(TrendChartRecord& r) { return r.m_RangeWords[4]; }
inline uint32_t& MinimumFromAddress(TrendChartRecord& r) { return r.m_RangeWords[2]; }

// Group 0 is the first limit block and any other number the second; the same index picks the
// stored group in m_ScaleGroups.
inline DataLimitBlock& Scale(TrendChartRecord& r, int group) { return group == 0 ? r.m_LimitA : r.m_LimitB; }
inline uint32_t& RegisteredTexts(TrendChartRecord& r) { return r.PartsRecord::m_TextSource; }

inline uint8_t& FontKind(TrendChartRecord& r) { return r.m_FontKind; }
inline uint32_t& FontOption(TrendChartRecord& r) { return r.m_field8[2]; }
inline uint32_t& WidthMagnification(TrendChartRecord& r) { return r.m_field8[3]; }
inline uint32_t& HeightMagnification(TrendChartRecord& r) { return r.m_field8[4]; }
inline uint8_t& CharacterSize(TrendChartRecord& r) { return r.m_FontSize; }
// the scale labels' font: its point size, kept while it is sized in points, and its kind
inline uint32_t& FontSettingSwitch(TrendChartRecord& r) { return r.m_ScaleFontSizedInPoints; }
// Setting 0 is the point size, which counts while FontSettingSwitch is 1; setting 1 is the kind,
// stored whatever that switch says.
inline uint8_t& FontSetting(TrendChartRecord& r, int n) { return n == 0 ? r.m_ScaleFontPointSize : r.m_ScaleFontKind; }
inline uint32_t& FontColour(TrendChartRecord& r) { return r.m_field12[3]; }
// The index goes straight into the array; the frame steps pass 0 and 1.
inline uint32_t& FrameSwitch(TrendChartRecord& r, int n) { return r.m_field6[static_cast<size_t>(n)]; }
inline uint32_t& FrameStyle(TrendChartRecord& r) { return r.m_field10[0]; }
inline uint32_t& FramePattern(TrendChartRecord& r) { return r.m_field10[1]; }
inline uint32_t& FrameOption(TrendChartRecord& r) { return r.m_field10[2]; }
inline uint32_t& FrameCode(TrendChartRecord& r) { return r.m_field10[4]; }
inline uint32_t& DisplayCode(TrendChartRecord& r, int n) { return r.m_field11[static_cast<size_t>(n)]; }
inline uint32_t& FirstFrameColour(TrendChartRecord& r) { return r.m_Scale2LabelColor; }
inline uint32_t& SecondFrameColour(TrendChartRecord& r) { return r.m_CursorColor; }
// The two pen blocks' switches, in the order of their addresses after the cursor's.
inline uint32_t& AddressFlag(TrendChartRecord& r, int n)
{
    return n == 0 ? r.m_PenBlockAddress1Used : r.PenBlockAddress2Used();
}
} // namespace Fields

// Bits of m_Alarm.m_Flags. They are part of the stored format, so AlarmFromEditor and
// AlarmToEditor must go on using the same ones.
constexpr uint8_t kAlarm1Used = 0x01, kAlarm2Used = 0x02, kAlarmsFromAddresses = 0x04;
constexpr uint8_t kFurtherAlarm1 = 0x08, kFurtherAlarm2 = 0x10;
constexpr uint8_t kSecondSwitch = 0x02;
// The Scale page's line modes: grid lines at the divisions, or the two limit lines.
constexpr uint32_t kGridLineMode = 1, kLimitLineMode = 2;
// Length of a scale group before its text. The padded text length is added to this and to the
// label's own length, so a text padded to 8 bytes gives 88 and 36.
constexpr uint16_t kScaleGroupFixedLength = 80;
constexpr uint16_t kLabelFixedLength = 28;
constexpr uint8_t kPanelFontKind = 1;
// Kinds passed to ScaleReal: they tell the project manager whether the pair holds two
// magnifications or one character size.
constexpr WPARAM kScaleMagnification = 0;
constexpr WPARAM kScaleCharacterSize = 1;
constexpr int kLargestMagnification = 8;
constexpr int kSmallestSize = 8;
constexpr int kLargestSize = 128;

// Label block offsets.
constexpr size_t kLabelGroupFlag = 2, kLabelColour = 12, kLabelFont = 16, kLabelGroupMarker = 22;
constexpr size_t kLabelRegistered = 24, kLabelNumber = 26;
// Font block offsets.
constexpr size_t kFontColour = 4, kFontKind = 8, kFontOption = 9, kFontWidth = 10, kFontHeight = 11;
constexpr size_t kFontSetting1 = 16, kFontSetting2 = 17;
// Frame block offsets within its bytes after the 16-bit length.
constexpr size_t kFrameSwitches = 1, kFrameCode = 2, kFrameOption = 3, kFrameColour1 = 10, kChartColour = 11;
constexpr size_t kFrameFontKind = 14, kFrameFontOption = 15, kFrameWidth = 16, kFrameHeight = 17;
constexpr size_t kDisplayCode1 = 22, kDisplayCode2 = 23, kFrameColour2 = 24, kAddressFlags = 25;

// The frame pattern codes as bits 2 to 4 of the frame switches.
constexpr uint8_t kPatternBits[] = {0x04, 0x08, 0x0C, 0x10, 0x14};
// Bits 2 to 4 together. Clearing them all before a new code is set keeps an old pattern from
// mixing into it: 0x04 left beside 0x08 would read as 0x0C.
constexpr uint8_t kPatternMask = 0x1C;

// Low byte first, whatever the machine's own order: the bytes 0x34, 0x12 give 0x1234.
uint16_t Word(const uint8_t* bytes)
{
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

// Counterpart of Word, low byte first; bits of the value above the sixteenth are dropped.
void SetWord(uint8_t* bytes, uint32_t value)
{
    bytes[0] = static_cast<uint8_t>(value);
    bytes[1] = static_cast<uint8_t>(value >> 8);
}

// Changes just the given bit, so stored bits that the editor has no word for live through a load
// and a store.
void SetBit(uint8_t& flags, uint8_t bit, bool set)
{
    flags = static_cast<uint8_t>(set ? flags | bit : flags & ~bit);
}

// Gives 0 or 1 wherever the bit lies. The editor's switches are compared with 1, so bit 0x10 must
// not come out as 16.
uint32_t Flag(uint8_t flags, uint8_t bit)
{
    return (flags & bit) != 0 ? 1 : 0;
}

// The receiver works on the caller's own pair through the pointer. The reply isn't looked at, so a
// pair left unchanged goes on with the values it came with.
void ScaleReal(WPARAM kind, float pair[2])
{
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCALE_REAL_FOR_CONVERSION, kind, reinterpret_cast<LPARAM>(pair));
}

// These two kinds have one character size; the others take a width and a height magnification.
// FontSizeBytes and FontSizeToEditor both split the kinds here, so the bytes are read back as they
// were written.
bool IsScalableFont(uint8_t kind)
{
    return kind == 34 || kind == 66;
}

// The width and height bytes of a font: two magnifications (a zero one counting as a half) for a
// panel font, or no width and the character size for a scalable one; both follow a model conversion.
std::array<uint8_t, 2> FontSizeBytes(TrendChartRecord& chart)
{
    if (IsScalableFont(Fields::FontKind(chart)))
    {
        // The second place is a filler, as this kind has a single size. The result goes into the
        // height byte, where FontSizeToEditor looks for it.
        float size[2] = {static_cast<float>(Fields::CharacterSize(chart)), 0.0f};
        ScaleReal(kScaleCharacterSize, size);
        // The fraction is cut before the clamp, so 12.9 gives 12, 5 gives 8 and 200 gives 128.
        return {0, static_cast<uint8_t>(std::clamp(static_cast<int>(size[0]), kSmallestSize, kLargestSize))};
    }
    // Code 0 goes out as 0.5 so that a conversion can scale it: left alone it is cut back to 0,
    // doubled it becomes 1, while a plain 0 would stay 0 under any factor.
    const auto factor = [](uint32_t code) { return code == 0 ? 0.5f : static_cast<float>(code); };
    float codes[2] = {factor(Fields::WidthMagnification(chart)), factor(Fields::HeightMagnification(chart))};
    ScaleReal(kScaleMagnification, codes);
    // The lower bound is 0, not 1, so a half magnification keeps its code 0; 9.6 is cut to 9 and
    // held at 8.
    return {static_cast<uint8_t>(std::clamp(static_cast<int>(codes[0]), 0, kLargestMagnification)),
            static_cast<uint8_t>(std::clamp(static_cast<int>(codes[1]), 0, kLargestMagnification))};
}

// Fills the size words the kind uses and leaves the rest: a scalable font ignores the width, and a
// panel font keeps the editor's old character size. No model conversion takes place in this
// direction.
void FontSizeToEditor(uint8_t kind, uint8_t width, uint8_t height, TrendChartRecord& chart)
{
    Fields::FontKind(chart) = kind;
    if (IsScalableFont(kind))
        Fields::CharacterSize(chart) = height;
    else
    {
        Fields::WidthMagnification(chart) = width;
        Fields::HeightMagnification(chart) = height;
    }
}

// The font type the font manager stores for a font identifier; 255 while it does not know the font.
uint8_t FontTypeOf(uint32_t fontIdentifier)
{
    // The font manager puts its answer into the request itself, so the type is read from there,
    // and just after a reply of 1.
    ScreenRecord request =
        PanelFontRequest::Make(PanelFontRequest::kOwnTexts, static_cast<int32_t>(fontIdentifier), 0);
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_DESCRIBE_FONT_TYPE, 0, reinterpret_cast<LPARAM>(&request)) != 1)
        return PanelFontRequest::kUnknownFontType;
    return PanelFontRequest::ReadFontType(request);
}

// Turns the project's text kind into a font byte: nonzero gives 1, zero gives 2. Without a reply
// of 1 from the database the byte passed in comes back, so the stored font survives.
uint8_t RegisteredTextFont(uint8_t unchanged)
{
    int32_t value = 0;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&value)) != 1)
        return unchanged;
    return value != 0 ? 1 : 2;
}

// Shifts the codes 1 to 5 up by one, so 3 becomes 4; 0 and anything above 5 are stored as 1.
uint8_t GridCodeToRecord(uint32_t code)
{
    return code >= 1 && code <= 5 ? static_cast<uint8_t>(code + 1) : 1;
}

// Undoes GridCodeToRecord: 4 gives 3, while 1 and bytes outside the table give 0. An editor code
// of 9 therefore returns as 0 after a store and a load.
uint32_t GridCodeToEditor(uint8_t stored)
{
    return stored >= 2 && stored <= 6 ? stored - 1u : 0u;
}

// Editor code 0 is stored as 2, 1 as 1 and 3 as 3. Any other code gives back the stored byte
// passed as unchanged. FrameToEditor holds the reverse table, so the two must be changed together.
uint8_t FrameCodeToRecord(uint32_t code, uint8_t unchanged)
{
    switch (code)
    {
    case 0: return 2;
    case 1: return 1;
    case 3: return 3;
    default: return unchanged;
    }
}
} // namespace

// The alarm values are constants or addresses by one source switch; an alarm not in use stores none.
void CTrendChartFileRecord::AlarmFromEditor(TrendChartRecord& chart)
{
    using namespace TrendValueItems;
    // A reference, not a copy: the five bits are changed in the stored byte itself and its other
    // bits stay.
    uint8_t& flags = m_Alarm.m_Flags;
    SetBit(flags, kAlarm1Used, Fields::AlarmSwitch(chart, 1) == 1);
    SetBit(flags, kAlarm2Used, Fields::AlarmSwitch(chart, 2) == 1);
    SetBit(flags, kAlarmsFromAddresses, Fields::AlarmsFromAddresses(chart) == 1);
    SetBit(flags, kFurtherAlarm1, Fields::FurtherAlarmSwitch(chart, 1) == 1);
    SetBit(flags, kFurtherAlarm2, Fields::FurtherAlarmSwitch(chart, 2) == 1);
    m_Alarm.m_Option = Fields::AlarmOption(chart) == 1 ? 1 : 0;
    m_Alarm.m_SecondSwitch = Fields::SecondSwitch(chart) == 1 ? 1 : 0;
    const int dataType = static_cast<int>(Fields::DataType(chart));
    const bool fromAddresses = Fields::AlarmsFromAddresses(chart) == 1;
    // An alarm in use becomes either a tag reference made from its handle or a number written in
    // the chart's data type. The empty item of an unused alarm overwrites what was stored before.
    const auto item = [&](int n) -> TrendValueItem
    {
        if (Fields::AlarmSwitch(chart, n) != 1)
            return {};
        return fromAddresses ? FromAddress(TagRefFromAddress(Fields::AlarmHandle(chart, n)))
                             : FromValue(Fields::AlarmValue(chart, n), dataType);
    };
    m_Alarm.m_Alarm2 = item(2);
    m_Alarm.m_Alarm1 = item(1);
    // Stored whatever the switches say, unlike the values of the two limits.
    m_AlarmAddress = TagRefFromAddress(Fields::AlarmSourceHandle(chart));
}

void CTrendChartFileRecord::AlarmToEditor(TrendChartRecord& chart) const
{
    using namespace TrendValueItems;
    const uint8_t flags = m_Alarm.m_Flags;
    // The switches go into the chart before the loop below, which reads them back from there to
    // choose between address and constant.
    Fields::AlarmSwitch(chart, 1) = Flag(flags, kAlarm1Used);
    Fields::AlarmSwitch(chart, 2) = Flag(flags, kAlarm2Used);
    Fields::AlarmsFromAddresses(chart) = Flag(flags, kAlarmsFromAddresses);
    Fields::FurtherAlarmSwitch(chart, 1) = Flag(flags, kFurtherAlarm1);
    Fields::FurtherAlarmSwitch(chart, 2) = Flag(flags, kFurtherAlarm2);
    Fields::AlarmOption(chart) = m_Alarm.m_Option == 1 ? 1 : 0;
    Fields::SecondSwitch(chart) = m_Alarm.m_SecondSwitch == 1 ? 1 : 0;
    // The type decides how an item's bytes are turned into a number, so it must be the one they
    // were stored with.
    const int dataType = static_cast<int>(Fields::DataType(chart));
    // The empty first place lets the limit's number, 1 or 2, index the table directly.
    const TrendValueItem* items[3] = {nullptr, &m_Alarm.m_Alarm1, &m_Alarm.m_Alarm2};
    for (int n = 1; n <= 2; ++n)
    {
        // An unused limit keeps the constant and the handle the editor already has; its stored
        // item may be empty and would wipe them.
        if (Fields::AlarmSwitch(chart, n) != 1)
            continue;
        // Writes the handle or the constant, not both; the other one keeps the editor's value.
        if (Fields::AlarmsFromAddresses(chart) == 1)
            Fields::AlarmHandle(chart, n) = RegisterTagRef(ToAddress(*items[n]));
        else
            Fields::SetAlarmValue(chart, n, ToValue(*items[n], dataType));
    }
    Fields::AlarmSourceHandle(chart) = RegisterTagRef(m_AlarmAddress);
}

void CTrendChartFileRecord::ScaleGroupsFromEditor(TrendChartRecord& chart)
{
    for (int group = 0; group < 2; ++group)
        ScaleGroupFromEditor(chart, group);
}

// Fills a group's scale block, label block and text together, since both blocks count the text in
// their lengths. A group whose label is off keeps most of its old label bytes.
void CTrendChartFileRecord::ScaleGroupFromEditor(TrendChartRecord& chart, int group)
{
    using namespace TrendValueItems;
    DataLimitBlock& editor = Fields::Scale(chart, group);
    ScaleGroup& stored = m_ScaleGroups[static_cast<size_t>(group)];
    const bool showsText = editor.LabelFlag() == 1;
    const bool registered = Fields::RegisteredTexts(chart) == 1;
    // A registered text is referred to by its number, so the group carries characters of its own
    // just while the label is shown and the chart doesn't use registered texts.
    const bool ownText = showsText && !registered;
    stored.m_Text = ownText ? editor.LabelText() : CString();
    // the group's length counts no text where the group shows none of its own
    const auto textLength = static_cast<uint16_t>(ownText ? PaddedSize(stored.m_Text) : 0);

    TrendScaleBlock& scale = stored.m_Scale;
    // An own text that is empty still takes four padded bytes and gives 84; a group without an own
    // text gives 80.
    scale.m_GroupLength = static_cast<uint16_t>(kScaleGroupFixedLength + textLength);
    // Bit 3 is set for any tick kind but 1, so a kind of 0 comes back as kLimitLineMode after a
    // load.
    scale.m_Flags = static_cast<uint8_t>((editor.ShownFlag() == 1 ? 0x01 : 0) | (editor.AxisFlag() == 1 ? 0x02 : 0) |
                                         (editor.TickFlag() == 1 ? 0x04 : 0) | (editor.TickKind() != 1 ? 0x08 : 0) |
                                         (showsText ? 0x10 : 0));
    scale.m_Setting1 = static_cast<uint8_t>(editor.m_MajorDivisionCount);
    scale.m_Setting2 = static_cast<uint8_t>(editor.m_MinorDivisionCount);
    scale.m_Colour = ColourNumberOf(editor.AxisColour());
    scale.m_One = 1;
    const int dataType = static_cast<int>(Fields::DataType(chart));
    // A maximum that comes from an address leaves an empty item here, so the constant still held
    // by the editor isn't stored; the minimum below follows the same rule.
    scale.m_Maximum = Fields::MaximumFromAddress(chart) == 1 ? TrendValueItem{} : FromValue(Fields::Maximum(chart), dataType);
    double minimum = 0.0;
    // The chart keeps the minimum as raw bytes; copying them into a double avoids reading through
    // a pointer that may not be aligned for one.
    std::memcpy(&minimum, chart.m_ScaleMinimum.data(), sizeof minimum);
    scale.m_Minimum = Fields::MinimumFromAddress(chart) == 1 ? TrendValueItem{} : FromValue(minimum, dataType);
    scale.m_Code = GridCodeToRecord(editor.TickSize());
    scale.m_SecondColour = ColourNumberOf(editor.TickColour());

    auto& label = stored.m_Label.m_Bytes;
    SetWord(&label[0], kLabelFixedLength + textLength);
    // Bit 0 carries the group number, 0 or 1; the other bits of the byte are kept.
    label[kLabelGroupFlag] = static_cast<uint8_t>((label[kLabelGroupFlag] & ~1) | group);
    // The length and the group bit are up to date by now. Colour, font, marker and number keep
    // their stored bytes while no label is shown.
    if (!showsText)
        return;
    label[kLabelColour] = ColourNumberOf(editor.LabelColour());
    // For registered texts the font follows the project's text kind. For an own text it is the
    // type of the label's font, or 255 while the font manager doesn't know that font.
    label[kLabelFont] = registered ? RegisteredTextFont(label[kLabelFont]) : FontTypeOf(editor.LabelFontIndex());
    label[kLabelGroupMarker] = static_cast<uint8_t>(group);
    label[kLabelRegistered] = registered ? 1 : 0;
    SetWord(&label[kLabelNumber], editor.LabelMessageNumber());
}

// Undoes ScaleGroupFromEditor for both groups, except that the maximum and minimum in the scale
// blocks are not read here.
void CTrendChartFileRecord::ScaleGroupsToEditor(TrendChartRecord& chart) const
{
    for (int group = 0; group < 2; ++group)
    {
        DataLimitBlock& editor = Fields::Scale(chart, group);
        const ScaleGroup& stored = m_ScaleGroups[static_cast<size_t>(group)];
        const TrendScaleBlock& scale = stored.m_Scale;
        editor.ShownFlag() = Flag(scale.m_Flags, 0x01);
        editor.AxisFlag() = Flag(scale.m_Flags, 0x02);
        editor.TickFlag() = Flag(scale.m_Flags, 0x04);
        editor.TickKind() = (scale.m_Flags & 0x08) != 0 ? kLimitLineMode : kGridLineMode;
        editor.LabelFlag() = Flag(scale.m_Flags, 0x10);
        editor.m_MajorDivisionCount = scale.m_Setting1;
        editor.m_MinorDivisionCount = scale.m_Setting2;
        editor.AxisColour() = ColourValueOf(scale.m_Colour, editor.AxisColour());
        editor.TickSize() = GridCodeToEditor(scale.m_Code);
        editor.TickColour() = ColourValueOf(scale.m_SecondColour, editor.TickColour());
        // With the label off its block may hold old bytes, so the editor's label colour, number,
        // text and font stay as they are.
        if (editor.LabelFlag() != 1)
            continue;
        const auto& label = stored.m_Label.m_Bytes;
        // One switch serves both groups: with both labels shown, group 1 is handled last and its
        // byte stands.
        Fields::RegisteredTexts(chart) = label[kLabelRegistered] == 1 ? 1 : 0;
        editor.LabelColour() = ColourValueOf(label[kLabelColour], editor.LabelColour());
        editor.LabelMessageNumber() = Word(&label[kLabelNumber]);
        editor.LabelText() = stored.m_Text;
        int32_t font = 0;
        // The block holds a font type while the editor needs a font number, so the font manager
        // looks one up. A registered text skips the lookup, and a failed lookup leaves the
        // editor's font as it was.
        if (label[kLabelRegistered] != 1 &&
            SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, label[kLabelFont],
                       reinterpret_cast<LPARAM>(&font)) == 1)
            editor.LabelFontIndex() = static_cast<uint32_t>(font);
    }
}

// The frame font and the first scale group's font are one: both blocks take the same bytes.
void CTrendChartFileRecord::FontFromEditor(TrendChartRecord& chart)
{
    auto& font = m_FrameFont.m_Bytes;
    // A zero byte means that the labels aren't sized in points, so the switch needs no place of
    // its own; FontToEditor reads it back from this byte.
    font[kFontSetting1] = Fields::FontSettingSwitch(chart) == 1 ? Fields::FontSetting(chart, 0) : 0;
    font[kFontSetting2] = Fields::FontSetting(chart, 1);
    font[kFontColour] = ColourNumberOf(Fields::FontColour(chart));
    font[kFontKind] = Fields::FontKind(chart);
    const std::array<uint8_t, 2> size = FontSizeBytes(chart);
    font[kFontWidth] = size[0];
    font[kFontHeight] = size[1];
    // The editor's option 2 is stored as 1 and any other value as 0, which comes back as option 1.
    font[kFontOption] = Fields::FontOption(chart) == 2 ? 1 : 0;
    // Copies the whole block, bytes not set above included, so it has to follow the last change to
    // the frame font.
    m_ScaleFont = m_FrameFont;
}

void CTrendChartFileRecord::FontToEditor(TrendChartRecord& chart) const
{
    const auto& font = m_FrameFont.m_Bytes;
    // A stored 0 turns point sizing off but leaves the editor's last point size in place.
    Fields::FontSettingSwitch(chart) = font[kFontSetting1] != 0 ? 1 : 0;
    if (font[kFontSetting1] != 0)
        Fields::FontSetting(chart, 0) = font[kFontSetting1];
    Fields::FontSetting(chart, 1) = font[kFontSetting2];
    Fields::FontColour(chart) = ColourValueOf(font[kFontColour], Fields::FontColour(chart));
    // The kind goes in with the sizes because it decides whether the height byte is a character
    // size or a magnification.
    FontSizeToEditor(font[kFontKind], font[kFontWidth], font[kFontHeight], chart);
    Fields::FontOption(chart) = font[kFontOption] == 1 ? 2 : 1;
}

void CTrendChartFileRecord::FrameFromEditor(TrendChartRecord& chart)
{
    auto& frame = m_Frame.m_Bytes;
    // A working copy: bits outside the two switches and the pattern pass through to the stored
    // byte.
    uint8_t switches = frame[kFrameSwitches];
    SetBit(switches, 0x01, Fields::FrameSwitch(chart, 0) == 1);
    SetBit(switches, 0x02, Fields::FrameSwitch(chart, 1) == 1);
    const uint32_t style = Fields::FrameStyle(chart);
    const uint32_t pattern = Fields::FramePattern(chart);
    // Style 0 clears the pattern bits, which is how FrameToEditor recognises it. Otherwise pattern
    // 3, for example, sets 0x10, and a pattern of 5 or more leaves the stored bits alone.
    if (style == 0)
        switches = static_cast<uint8_t>(switches & ~kPatternMask);
    else if (pattern < std::size(kPatternBits))
        switches = static_cast<uint8_t>((switches & ~kPatternMask) | kPatternBits[pattern]);
    frame[kFrameSwitches] = switches;
    // Code 0 marks style 1, and FrameToEditor tells it from style 2 by that. The other styles
    // store the translated code, or keep the old byte when the code is unknown.
    frame[kFrameCode] = style == 1 ? 0 : FrameCodeToRecord(Fields::FrameCode(chart), frame[kFrameCode]);
    frame[kFrameOption] = Fields::FrameOption(chart) == 1 ? 1 : 0;
    frame[kFrameColour1] = ColourNumberOf(Fields::FirstFrameColour(chart));
    frame[kChartColour] = ColourNumberOf(chart.PartColour());
    // The frame block repeats the font's kind, option and size. FontToEditor takes them from the
    // font block, so both have to be filled from the same chart to agree.
    frame[kFrameFontKind] = Fields::FontKind(chart);
    frame[kFrameFontOption] = Fields::FontOption(chart) == 2 ? 1 : 0;
    const std::array<uint8_t, 2> size = FontSizeBytes(chart);
    frame[kFrameWidth] = size[0];
    frame[kFrameHeight] = size[1];
    // Codes 0 to 5 are stored as 1 to 6; a larger one leaves the stored byte.
    const uint32_t display1 = Fields::DisplayCode(chart, 0);
    if (display1 <= 5)
        frame[kDisplayCode1] = static_cast<uint8_t>(display1 + 1);
    // Stored without a shift. 4 isn't among the accepted codes, so like 0 or 6 it leaves the
    // stored byte as it was.
    const uint32_t display2 = Fields::DisplayCode(chart, 1);
    if (display2 == 1 || display2 == 2 || display2 == 3 || display2 == 5)
        frame[kDisplayCode2] = static_cast<uint8_t>(display2);
    frame[kFrameColour2] = ColourNumberOf(Fields::SecondFrameColour(chart));
    uint8_t addressFlags = frame[kAddressFlags];
    SetBit(addressFlags, 0x01, Fields::AddressFlag(chart, 0) == 1);
    SetBit(addressFlags, 0x02, Fields::AddressFlag(chart, 1) == 1);
    frame[kAddressFlags] = addressFlags;
}

// Not const, unlike the other steps to the editor: a first display code outside 1 to 6 is
// rewritten in the stored block.
void CTrendChartFileRecord::FrameToEditor(TrendChartRecord& chart)
{
    auto& frame = m_Frame.m_Bytes;
    const uint8_t switches = frame[kFrameSwitches];
    Fields::FrameSwitch(chart, 0) = Flag(switches, 0x01);
    Fields::FrameSwitch(chart, 1) = Flag(switches, 0x02);
    // The style has no byte of its own: no pattern bits mean style 0, and with a pattern the frame
    // code decides, 0 giving style 1 and anything else style 2.
    const uint8_t patternBits = switches & kPatternMask;
    if (patternBits == 0)
        Fields::FrameStyle(chart) = 0;
    else
    {
        Fields::FrameStyle(chart) = frame[kFrameCode] != 0 ? 2 : 1;
        // Bits 0x10 are found at index 3, so the pattern becomes 3. The values 0x18 and 0x1C are
        // in no row and leave the editor's pattern as it was.
        for (uint32_t code = 0; code < std::size(kPatternBits); ++code)
            if (kPatternBits[code] == patternBits)
                Fields::FramePattern(chart) = code;
    }
    // Reverse of FrameCodeToRecord. A stored 0, as written for style 1, leaves the editor's code
    // alone.
    switch (frame[kFrameCode])
    {
    case 1: Fields::FrameCode(chart) = 1; break;
    case 2: Fields::FrameCode(chart) = 0; break;
    case 3: Fields::FrameCode(chart) = 3; break;
    default: break;
    }
    Fields::FrameOption(chart) = frame[kFrameOption] == 1 ? 1 : 0;
    Fields::FirstFrameColour(chart) = ColourValueOf(frame[kFrameColour1], Fields::FirstFrameColour(chart));
    // a display code outside the table comes back as the last one, and so it is stored from now on
    const uint8_t display1 = frame[kDisplayCode1];
    // A stored 6 takes the other branch as well: it gives code 5, and the same 6 is written back.
    if (display1 >= 1 && display1 <= 5)
        Fields::DisplayCode(chart, 0) = display1 - 1u;
    else
    {
        Fields::DisplayCode(chart, 0) = 5;
        frame[kDisplayCode1] = 6;
    }
    const uint8_t display2 = frame[kDisplayCode2];
    // A byte outside this list leaves the editor's code alone and, unlike the first display code,
    // isn't corrected in the block.
    if (display2 == 1 || display2 == 2 || display2 == 3 || display2 == 5)
        Fields::DisplayCode(chart, 1) = display2;
    Fields::SecondFrameColour(chart) = ColourValueOf(frame[kFrameColour2], Fields::SecondFrameColour(chart));
    Fields::AddressFlag(chart, 0) = Flag(frame[kAddressFlags], 0x01);
    Fields::AddressFlag(chart, 1) = Flag(frame[kAddressFlags], 0x02);
}
