/*
 * Carries a trend chart between the binary stream and the editor's TrendChartRecord, using the
 * stored blocks as the state in between. Serialize moves the blocks in file order, and
 * GetRecordSize and SectionOffsetsFromCounts have to follow that layout. FromEditorObject fills
 * the blocks in an order that matters, since lengths and offsets are computed from counts and
 * texts set earlier; ToEditorObject likewise sets the data type before it decodes the values.
 * Charts for which IsOneWordChart holds use the single source address and one stored channel, the
 * others three channel addresses and a channel list. Flag bits in two blocks tell which addresses
 * are in use.
 */
#include "Records/ChartsAndGraphs/CTrendChartFileRecord.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "FormatProfile.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/RecordCodes.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ChartsAndGraphs/TrendValueItems.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

using namespace FixedBlockExchange;

// Shared by all trend chart records: AssignObjectNumber advances it and ResetObjectNumbers sets it
// back to 0.
int32_t CTrendChartFileRecord::s_KindCounter = 0;

namespace
{
// A trend chart is drawn from a design of the design libraries; the file stores only its number.
constexpr int32_t kDesignFromLibrary = 0;

// The editor record's words as the screen-object library reads them.
namespace Editor
{
inline uint32_t& Mode(TrendChartRecord& r) { return r.m_ChartKind; }
inline double& Maximum(TrendChartRecord& r) { return r.m_ScaleMaximum; }
inline double Minimum(const TrendChartRecord& r)
{
    // The record keeps the minimum as raw bytes; copying them avoids reading a double through a
    // pointer of another type. SetMinimum writes the same bytes back.
    double value = 0.0;
    std::memcpy(&value, r.m_ScaleMinimum.data(), sizeof value);
    return value;
}
inline void SetMinimum(TrendChartRecord& r, double value) { std::memcpy(r.m_ScaleMinimum.data(), &value, sizeof value); }
inline uint16_t& Count(TrendChartRecord& r, int n) { return r.m_CountValues[static_cast<size_t>(n)]; } // 0 count A, 1 B
// Word 1 between the switch and the addresses is the General page's log source flag: not stored here.
inline uint32_t& ChannelAddressFlag(TrendChartRecord& r) { return r.ControlAddressesEnabled(); }
// Counted from 1 here but from 0 in the record, unlike FrameAddress, whose index starts at 0.
// Callers that loop from 0 have to add one.
inline uint32_t& ChannelAddress(TrendChartRecord& r, int n) { return r.ControlAddress(n - 1); } // 1 to 3
inline uint32_t& FrameAddress(TrendChartRecord& r, int n) { return r.m_field12[static_cast<size_t>(n)]; } // 0 to 2
inline uint32_t& MinimumFromAddress(TrendChartRecord& r) { return r.m_RangeWords[2]; }
inline uint32_t& MinimumAddress(TrendChartRecord& r) { return r.m_RangeWords[3]; }
inline uint32_t& MaximumFromAddress(TrendChartRecord& r) { return r.m_RangeWords[4]; }
inline uint32_t& MaximumAddress(TrendChartRecord& r) { return r.m_RangeWords[5]; }
// Each count has a pair of words, first the switch, then the address: words 6 and 7 for count A, 8
// and 9 for count B.
inline uint32_t& CountFromAddress(TrendChartRecord& r, int n) { return r.m_RangeWords[static_cast<size_t>(6 + 2 * n)]; }
inline uint32_t& CountAddress(TrendChartRecord& r, int n) { return r.m_RangeWords[static_cast<size_t>(7 + 2 * n)]; }
inline uint32_t& SourceAddress(TrendChartRecord& r) { return r.m_ReferenceHandle; }
// The cursor's switch: its address is in use while the cursor page belongs to the sheet.
inline uint32_t& SecondSwitch(TrendChartRecord& r) { return r.DateTimeCursorPageShown(); }
inline uint32_t& DataType(TrendChartRecord& r) { return r.DataPartsRecord::m_DataType; }
inline uint32_t& ChannelNumber(TrendPenEntry& c) { return c.m_field1[0]; }
inline uint32_t& PenColour(TrendPenEntry& c) { return c.m_field1[1]; }
// A signed view of an unsigned word, which the language allows for the two forms of the same
// integer type.
inline int32_t& PenStyle(TrendPenEntry& c) { return reinterpret_cast<int32_t&>(c.m_field1[2]); }
inline int32_t& PenWidth(TrendPenEntry& c) { return reinterpret_cast<int32_t&>(c.m_field1[3]); }
inline uint32_t& ChannelWord(TrendPenEntry& c) { return c.m_field1[4]; }
} // namespace Editor

constexpr uint8_t kDataTypeBits = 0x0F;
// This bit and the three after it belong to the settings block's source flags. They say whether a
// range item holds an address or a plain value.
constexpr uint8_t kMinimumFromAddress = 0x01;
constexpr uint8_t kMaximumFromAddress = 0x02;
constexpr uint8_t kCountAFromAddress = 0x08;
constexpr uint8_t kCountBFromAddress = 0x10;
// These two bits are in the range block's flags, not in the source flags, although the values 0x01
// and 0x02 occur in both.
constexpr uint8_t kChannelAddressesUsed = 0x01;
constexpr uint8_t kFrameAddressesUsed = 0x02; // the cursor's switch
constexpr size_t kFrameAddressFlags = 25; // frame block byte 27
constexpr uint16_t kFrameBlockLength = 56;
constexpr int kReadAccess = 1;
constexpr int kWriteAccess = 2;
// every block but the part header, the condition, the texts, the channels and the design lists
constexpr uint32_t kFixedBlocksSize = 364;

TrendChartRecord& AsTrendChart(const ScreenObjectRecord& editorRecord)
{
    // Besides the accessors, DesignFromEditor needs the writable record, because it puts the
    // scaled corners into it. The cast is unchecked and expects a trend chart.
    return const_cast<TrendChartRecord&>(static_cast<const TrendChartRecord&>(editorRecord));
}

int DataTypeOf(const TrendChartSettings& settings)
{
    // The upper bits of the byte are masked off before the lookup. ToEditorObject takes a negative
    // result to mean that there is no such type.
    return CPartFileRecord::BitsToSubKind(settings.m_DataTypeBits & kDataTypeBits);
}
} // namespace

CTrendChartFileRecord::CTrendChartFileRecord(const CTrendChartFileRecord& source)
    : CConditionPartFileRecord(source), m_Kind(source.m_Kind), m_Offsets(source.m_Offsets), m_Settings(source.m_Settings),
      m_SourceAddress(source.m_SourceAddress), m_Range(source.m_Range),
      m_ChannelAddresses(source.m_ChannelAddresses), m_Channels(source.m_Channels), m_Design(source.m_Design),
      m_Frame(source.m_Frame)
{
    SetScreenKind(source.GetScreenKind());
    m_Anchor = source.m_Anchor;
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
    m_DesignListA = source.m_DesignListA;
    m_DesignListB = source.m_DesignListB;
}

// Counts come from the blocks just read: a count beyond its table fails the record before anything
// is read into the table.
void CTrendChartFileRecord::Serialize(CArchive& ar)
{
    const bool storing = ar.IsStoring();
    SerializeHeadToSource(ar);
    Exchange(ar, &m_Range, sizeof m_Range);
    // The library block stands between the range and the channel addresses, and just in records
    // for which StoresLibraryBlock holds. The size and the offsets use the same test.
    if (StoresLibraryBlock())
        Exchange(ar, m_LibraryGroup.data(), sizeof m_LibraryGroup);
    // The whole table is exchanged whether or not the chart uses it, which keeps this part of the
    // layout at a fixed size.
    Exchange(ar, m_ChannelAddresses.data(), sizeof m_ChannelAddresses);
    SerializeChannels(ar);
    Exchange(ar, &m_Design, sizeof m_Design);
    // The counts are in the design block, so that block must be exchanged first.
    SerializeDesignLists(ar, m_Design.m_FirstCount, m_Design.m_SecondCount);
    Exchange(ar, &m_Alarm, sizeof m_Alarm);
    Exchange(ar, &m_AlarmAddress, sizeof m_AlarmAddress);
    if (storing)
        m_ScaleFont = m_FrameFont;
    SerializeScaleGroup(ar, m_ScaleGroups[0]);
    Exchange(ar, &m_ScaleFont, sizeof m_ScaleFont);
    SerializeScaleGroup(ar, m_ScaleGroups[1]);
    Exchange(ar, &m_FrameFont, sizeof m_FrameFont);
    Exchange(ar, &m_Frame, sizeof m_Frame);
}

void CTrendChartFileRecord::SerializeHeadToSource(CArchive& ar)
{
    const bool storing = ar.IsStoring();
    if (storing)
        m_Kind.m_Head.m_Length = StoredBlockLength(sizeof m_Kind + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment));
    CConditionPartFileRecord::Serialize(ar);
    // The condition lies between the part header and the kind block; FillIndexEntry has to allow
    // for its size.
    SerializeDisplayCondition(ar);
    Exchange(ar, &m_Kind, sizeof m_Kind);
    if (!storing)
    {
        m_ObjectName.Empty();
        m_ObjectComment.Empty();
    }
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_Offsets, sizeof m_Offsets);
    Exchange(ar, &m_Settings, sizeof m_Settings);
    Exchange(ar, &m_SourceAddress, sizeof m_SourceAddress);
}

void CTrendChartFileRecord::SerializeChannels(CArchive& ar)
{
    if (ar.IsStoring())
        m_Settings.m_ChannelCount = StoredTableCount(m_Settings.m_ChannelCount, kMostChannels);
    else if (m_Settings.m_ChannelCount > kMostChannels)
        AfxThrowArchiveException(CArchiveException::badIndex);
    else
        m_Channels.fill(TrendChannelEntry());
    ExchangeChannelEntries(ar);
}

void CTrendChartFileRecord::ExchangeChannelEntries(CArchive& ar)
{
    // The entries lie next to each other and move as one run; a count of 0 moves nothing.
    // SectionOffsetsFromCounts reckons with eight bytes per entry, so a change of the entry's size
    // must be made there as well.
    Exchange(ar, m_Channels.data(), m_Settings.m_ChannelCount * sizeof(TrendChannelEntry));
}

void CTrendChartFileRecord::SerializeScaleGroup(CArchive& ar, ScaleGroup& group)
{
    if (!ar.IsStoring())
        group.m_Text.Empty();
    // Scale and label come ahead of the text. Serialize calls this for both groups, with the scale
    // font stored between them.
    Exchange(ar, &group.m_Scale, sizeof group.m_Scale);
    Exchange(ar, &group.m_Label, sizeof group.m_Label);
    ExchangePaddedString(ar, group.m_Text);
}

uint32_t CTrendChartFileRecord::TextsSize() const
{
    // The padded sizes are used because the padding is stored too. These are the four texts that
    // kFixedBlocksSize leaves out.
    return PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) + PaddedSize(m_ScaleGroups[0].m_Text) +
           PaddedSize(m_ScaleGroups[1].m_Text);
}

uint32_t CTrendChartFileRecord::GetRecordSize() const
{
    // Adds the variable parts to the fixed sum, so the channel and design counts must be final.
    // Design counts of 3 and 2 add 20 bytes.
    return CConditionPartFileRecord::GetRecordSize() + StoredDisplayConditionSize() + TextsSize() +
           kFixedBlocksSize + static_cast<uint32_t>(sizeof(TrendChannelEntry)) * m_Settings.m_ChannelCount +
           4u * (m_Design.m_FirstCount + m_Design.m_SecondCount) + (StoresLibraryBlock() ? sizeof m_LibraryGroup : 0);
}

void CTrendChartFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    TrendChartRecord& chart = AsTrendChart(editorRecord);
    m_ObjectComment = chart.m_Comment;
    m_Kind.m_CommentFlag = NumericEditorFields::HeadFlag(chart) == 1 ? 1 : 0;
    // Comes after the comment is taken over, since the padded texts are part of the length.
    m_Kind.m_Head.m_Length = StoredBlockLength(sizeof m_Kind + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment));
    m_Settings.m_Mode = static_cast<uint8_t>(Editor::Mode(chart));
    m_Settings.m_DataTypeBits = static_cast<uint8_t>(SubKindToBits(static_cast<int>(Editor::DataType(chart))));
    m_Settings.m_FrameColour = ColourNumberOf(chart.PartColour());
    // A switch counts as on just when it is 1; any other value stores a cleared bit.
    m_Range.m_Flags = static_cast<uint8_t>((Editor::ChannelAddressFlag(chart) == 1 ? kChannelAddressesUsed : 0) |
                                           (Editor::SecondSwitch(chart) == 1 ? kFrameAddressesUsed : 0));
    // A one-word chart takes its source address alone. The others take the three channel addresses
    // if their switch is on, and otherwise leave the stored ones as they are.
    if (IsOneWordChart())
        m_SourceAddress = TagRefFromAddress(Editor::SourceAddress(chart));
    else if (Editor::ChannelAddressFlag(chart) == 1)
        for (int n = 0; n < 3; ++n)
            m_ChannelAddresses[static_cast<size_t>(n)] = TagRefFromAddress(Editor::ChannelAddress(chart, n + 1));
    // The three frame addresses are taken even with the cursor's switch off; the flag set above
    // records whether they are in use.
    for (int n = 0; n < 3; ++n)
        m_Frame.m_Addresses[static_cast<size_t>(n)] = TagRefFromAddress(Editor::FrameAddress(chart, n));
    m_Frame.m_Length = kFrameBlockLength;
    RangeFromEditor(chart);
    SetSecurityNumbers(chart.m_FirstUserGroup, 0);
    ChannelsFromEditor(chart);
    DesignFromEditor(chart);
    // Has to follow ChannelsFromEditor and DesignFromEditor, because the offsets are computed from
    // the channel count and the design counts.
    SectionOffsetsFromCounts();
    FontFromEditor(chart);
    AlarmFromEditor(chart);
    ScaleGroupsFromEditor(chart);
    DisplayConditionFromEditor(chart.m_Trigger);
    FrameFromEditor(chart);
}

void CTrendChartFileRecord::RangeFromEditor(TrendChartRecord& chart)
{
    using namespace TrendValueItems;
    const int dataType = static_cast<int>(Editor::DataType(chart));
    // An item holds either an address or a value, and nothing in this choice is kept but the
    // source flag. RangeToEditor must therefore decode each item by the same flag. A limit is
    // encoded by the chart's data type.
    const auto item = [this, dataType](uint32_t fromAddress, uint32_t handle, double value)
    { return fromAddress == 1 ? FromAddress(TagRefFromAddress(handle)) : FromValue(value, dataType); };
    // Counts are encoded as plain counts, independent of the data type.
    const auto count = [this](uint32_t fromAddress, uint32_t handle, uint16_t value)
    { return fromAddress == 1 ? FromAddress(TagRefFromAddress(handle)) : FromCount(value); };
    // Both the flags and the items test the switches for exactly 1, so a flag agrees with what its
    // item holds.
    m_Settings.m_SourceFlags = static_cast<uint8_t>((Editor::MinimumFromAddress(chart) == 1 ? kMinimumFromAddress : 0) |
                                                    (Editor::MaximumFromAddress(chart) == 1 ? kMaximumFromAddress : 0) |
                                                    (Editor::CountFromAddress(chart, 0) == 1 ? kCountAFromAddress : 0) |
                                                    (Editor::CountFromAddress(chart, 1) == 1 ? kCountBFromAddress : 0));
    m_Range.m_CountB = count(Editor::CountFromAddress(chart, 1), Editor::CountAddress(chart, 1), Editor::Count(chart, 1));
    m_Range.m_CountA = count(Editor::CountFromAddress(chart, 0), Editor::CountAddress(chart, 0), Editor::Count(chart, 0));
    m_Range.m_Maximum = item(Editor::MaximumFromAddress(chart), Editor::MaximumAddress(chart), Editor::Maximum(chart));
    m_Range.m_Minimum = item(Editor::MinimumFromAddress(chart), Editor::MinimumAddress(chart), Editor::Minimum(chart));
}

void CTrendChartFileRecord::ChannelsFromEditor(TrendChartRecord& chart)
{
    const uint32_t items = static_cast<uint32_t>(chart.m_Pens.GetSize());
    // a one-word chart stores its first channel only, so a longer list refuses nothing there
    const uint8_t taken = IsOneWordChart() ? static_cast<uint8_t>(std::min<uint32_t>(items, kMostChannels))
                                           : StoredTableCount(items, kMostChannels);
    // A one-word chart stores one channel whatever its list holds. With three pens, three entries
    // are converted and the first is stored; with none, the cleared entry is stored.
    m_Settings.m_ChannelCount = IsOneWordChart() ? 1 : taken;
    // Clears the entries beyond the list, so pens of an earlier conversion do not remain in the
    // table.
    m_Channels.fill(TrendChannelEntry());
    for (uint32_t i = 0; i < taken; ++i)
    {
        TrendPenEntry& pen = chart.m_Pens[static_cast<INT_PTR>(i)];
        TrendChannelEntry& entry = m_Channels[i];
        entry.m_Number = static_cast<uint8_t>(Editor::ChannelNumber(pen));
        entry.m_Word = static_cast<uint16_t>(Editor::ChannelWord(pen));
        entry.m_Colour = ColourNumberOf(Editor::PenColour(pen));
        // Style and width are translated into the file's codes by the base class helpers;
        // ChannelsToEditor uses their counterparts.
        entry.m_PenKind = LineStyleToRecord(Editor::PenStyle(pen));
        entry.m_PenCode = LineWidthToRecord(Editor::PenWidth(pen));
    }
}

// The graph area as the representation manager lays the design out in the (scaled) rectangle; the
// first design list from its attributes. The second list's count is kept, its entries are not.
void CTrendChartFileRecord::DesignFromEditor(TrendChartRecord& chart)
{
    std::array<int32_t, 2> topLeft = {chart.m_StartPoint.x, chart.m_StartPoint.y};
    std::array<int32_t, 2> bottomRight = {chart.m_EndPoint.x, chart.m_EndPoint.y};
    ScaleWhileConverting(topLeft);
    ScaleWhileConverting(bottomRight);
    // The layout message below receives the chart itself, so the scaled corners have to be in the
    // record before it is sent. They stay there for the rest of the conversion.
    chart.m_StartPoint = {topLeft[0], topLeft[1]};
    chart.m_EndPoint = {bottomRight[0], bottomRight[1]};
    // Starts at zero, so an area that is not filled in is stored as zeros.
    int32_t area[4] = {};
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN, reinterpret_cast<WPARAM>(&chart),
               reinterpret_cast<LPARAM>(area));
    for (size_t i = 0; i < 4; ++i)
        m_Range.m_GraphArea[i] = static_cast<int16_t>(area[i]);
    CByteTripleArrays design;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ATTRIBUTES, reinterpret_cast<WPARAM>(&chart),
               reinterpret_cast<LPARAM>(&design));
    // The results are dropped on purpose: the calls refuse a design with too many items before the
    // lists are filled.
    StoredTableCount(design.m_FirstCount, kDesignListEntries);
    StoredTableCount(design.m_SecondCount, kDesignListEntries);
    DesignListsFromAttributes(design, m_Design.m_FirstCount, m_Design.m_SecondCount);
    // The second list goes out as zeros, but its count still makes room for them in the stream,
    // the record size and the alarm offset.
    m_DesignListA.fill(0);
    m_Design.m_DesignWord = design.m_FirstValue;
    // Both edges count, so corners at 20 and 219 give a width of 200; the order of the corners
    // does not matter.
    m_Design.m_Width = static_cast<uint16_t>(std::abs(bottomRight[0] - topLeft[0]) + 1);
    m_Design.m_Height = static_cast<uint16_t>(std::abs(bottomRight[1] - topLeft[1]) + 1);
}

void CTrendChartFileRecord::SectionOffsetsFromCounts()
{
    const uint32_t texts = PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment);
    const uint32_t library = StoresLibraryBlock() ? sizeof m_LibraryGroup : 0;
    // With 24 bytes of texts, no library block and four channels this is 24 + 108 + 32 = 164.
    // Design counts of 3 and 2 then put the alarm range at 24 + 120 + 32 + 20 = 196.
    m_Offsets.m_DesignSize = texts + 108 + library + 8u * m_Settings.m_ChannelCount;
    m_Offsets.m_AlarmRange = texts + 120 + library + 8u * m_Settings.m_ChannelCount +
                             4u * (m_Design.m_FirstCount + m_Design.m_SecondCount);
}

void CTrendChartFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    TrendChartRecord& chart = AsTrendChart(editorRecord);
    chart.m_TypeCode = kKindCode;
    chart.m_Comment = m_ObjectComment;
    NumericEditorFields::HeadFlag(chart) = m_Kind.m_CommentFlag == 1 ? 1 : 0;
    // Takes back the one added for the inclusive width: an anchor at 20 and a width of 200 end at
    // 219.
    chart.m_EndPoint.x = m_Anchor[0] + m_Design.m_Width - 1;
    chart.m_EndPoint.y = m_Anchor[1] + m_Design.m_Height - 1;
    Editor::Mode(chart) = m_Settings.m_Mode;
    // The type has to be in the editor record before RangeToEditor runs, which reads it from there
    // to decode the limits. An unknown code leaves the record's own type in force.
    const int dataType = DataTypeOf(m_Settings);
    if (dataType >= 0)
        Editor::DataType(chart) = static_cast<uint32_t>(dataType);
    chart.PartColour() = ColourValueOf(m_Settings.m_FrameColour, chart.PartColour());
    // Set ahead of the addresses because the branch below tests it.
    Editor::ChannelAddressFlag(chart) = (m_Range.m_Flags & kChannelAddressesUsed) != 0 ? 1 : 0;
    if (IsOneWordChart())
        Editor::SourceAddress(chart) = RegisterTagRef(m_SourceAddress);
    else if (Editor::ChannelAddressFlag(chart) == 1)
        for (int n = 0; n < 3; ++n)
            Editor::ChannelAddress(chart, n + 1) = RegisterTagRef(m_ChannelAddresses[static_cast<size_t>(n)]);
    // Registered whatever the cursor's switch says, just as FromEditorObject takes them over.
    for (int n = 0; n < 3; ++n)
        Editor::FrameAddress(chart, n) = RegisterTagRef(m_Frame.m_Addresses[static_cast<size_t>(n)]);
    RangeToEditor(chart);
    uint32_t group = 0, unused = 0;
    GetSecurityNumbers(group, unused);
    chart.m_FirstUserGroup = group;
    ChannelsToEditor(chart);
    // The second count is passed as 0, since the second list's entries were stored as zeros and
    // carry no attributes.
    CByteTripleArrays design = DesignAttributesFromLists(m_Design.m_FirstCount, 0, m_Design.m_DesignWord);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DESIGN, reinterpret_cast<WPARAM>(&design),
               reinterpret_cast<LPARAM>(&chart));
    // A fresh record names no design source, and a part without one cannot be drawn.
    chart.DesignKind() = kDesignFromLibrary;
    AlarmToEditor(chart);
    ScaleGroupsToEditor(chart);
    FontToEditor(chart);
    FrameToEditor(chart);
    Editor::SecondSwitch(chart) = (m_Range.m_Flags & kFrameAddressesUsed) != 0 ? 1 : 0;
    DisplayConditionToEditor(chart.m_Trigger);
}

void CTrendChartFileRecord::RangeToEditor(TrendChartRecord& chart) const
{
    using namespace TrendValueItems;
    const int dataType = static_cast<int>(Editor::DataType(chart));
    const uint8_t flags = m_Settings.m_SourceFlags;
    // The switches are set first, as the branches below read them back from the editor record to
    // choose how each item is decoded.
    Editor::MinimumFromAddress(chart) = (flags & kMinimumFromAddress) != 0 ? 1 : 0;
    Editor::MaximumFromAddress(chart) = (flags & kMaximumFromAddress) != 0 ? 1 : 0;
    Editor::CountFromAddress(chart, 0) = (flags & kCountAFromAddress) != 0 ? 1 : 0;
    Editor::CountFromAddress(chart, 1) = (flags & kCountBFromAddress) != 0 ? 1 : 0;
    // Either the address or the value is written; the other one keeps what the editor record had.
    if (Editor::MinimumFromAddress(chart) == 1)
        Editor::MinimumAddress(chart) = RegisterTagRef(ToAddress(m_Range.m_Minimum));
    else
        Editor::SetMinimum(chart, ToValue(m_Range.m_Minimum, dataType));
    if (Editor::MaximumFromAddress(chart) == 1)
        Editor::MaximumAddress(chart) = RegisterTagRef(ToAddress(m_Range.m_Maximum));
    else
        Editor::Maximum(chart) = ToValue(m_Range.m_Maximum, dataType);
    // The order matches the editor's index, 0 for count A and 1 for count B.
    const TrendValueItem* counts[2] = {&m_Range.m_CountA, &m_Range.m_CountB};
    for (int n = 0; n < 2; ++n)
    {
        if (Editor::CountFromAddress(chart, n) == 1)
            Editor::CountAddress(chart, n) = RegisterTagRef(ToAddress(*counts[n]));
        else
            Editor::Count(chart, n) = static_cast<uint16_t>(ToCount(*counts[n]));
    }
}

void CTrendChartFileRecord::ChannelsToEditor(TrendChartRecord& chart) const
{
    // The second bound keeps the loop inside the table even if the count in the settings block is
    // larger.
    for (uint32_t i = 0; i < m_Settings.m_ChannelCount && i < kMostChannels; ++i)
    {
        const TrendChannelEntry& entry = m_Channels[i];
        TrendPenEntry pen;
        Editor::ChannelNumber(pen) = entry.m_Number;
        Editor::ChannelWord(pen) = entry.m_Word;
        Editor::PenColour(pen) = ColourValueOf(entry.m_Colour, 0);
        Editor::PenStyle(pen) = LineStyleToModel(entry.m_PenKind);
        Editor::PenWidth(pen) = LineWidthToModel(entry.m_PenCode);
        // Pens are added behind those already in the list, so the editor record should come with
        // an empty one.
        chart.m_Pens.Add(pen);
    }
}

BOOL CTrendChartFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    // All seven addresses are forwarded regardless of the flags, which matter for the collecting
    // below. The third channel address goes before the second.
    for (const UsedTagEntry* address : {&m_SourceAddress, &m_ChannelAddresses[0], &m_ChannelAddresses[2],
                                        &m_ChannelAddresses[1], &m_Frame.m_Addresses[0], &m_Frame.m_Addresses[1],
                                        &m_Frame.m_Addresses[2]})
        ForwardAddress(registry, *address);
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    CheckTagRefLimits({m_Anchor[0] + m_Design.m_Width - 1, m_Anchor[1] + m_Design.m_Height - 1}, summary);
    if (IsOneWordChart())
    {
        // Just the one-word charts are counted in the summary, and their source address is
        // collected with write access, while the other addresses are collected for reading.
        ++summary.TrendChartCount();
        CollectAddressRange(m_SourceAddress, kWriteAccess, registry, 1);
    }
    // a one-word chart stores no channel addresses, so they are not reported missing
    else if ((m_Range.m_Flags & kChannelAddressesUsed) != 0)
        for (const UsedTagEntry& address : m_ChannelAddresses)
            CollectAddressRange(address, kReadAccess, registry, 1);
    if ((m_Range.m_Flags & kFrameAddressesUsed) != 0)
    {
        // The first frame address needs the cursor's switch alone; the second and third also need
        // a bit of this byte. A value of 0x02 collects the first and the third.
        const uint8_t frameFlags = m_Frame.m_Bytes[kFrameAddressFlags];
        CollectAddressRange(m_Frame.m_Addresses[0], kReadAccess, registry, 1);
        if ((frameFlags & 0x01) != 0)
            CollectAddressRange(m_Frame.m_Addresses[1], kReadAccess, registry, 1);
        if ((frameFlags & 0x02) != 0)
            CollectAddressRange(m_Frame.m_Addresses[2], kReadAccess, registry, 1);
    }
    AddDisplayConditionCrossRefs(registry);
    AddDisplayConditionReference(registry);
    // Group 0 means that no reference is needed.
    if (m_Range.m_SecurityGroup != 0)
        registry.ForwardSecurityReference({static_cast<int16_t>(m_Range.m_SecurityGroup), CString(), m_ObjectName});
    return TRUE;
}

void CTrendChartFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    if (IsOneWordChart())
        AddUsedTagRef(m_SourceAddress, usedTags, 1, 2);
    else if ((m_Range.m_Flags & kChannelAddressesUsed) != 0)
        for (const UsedTagEntry& address : m_ChannelAddresses)
            AddUsedTagRef(address, usedTags, 1, 1);
    for (const UsedTagEntry& address : m_Frame.m_Addresses)
        AddUsedTagRef(address, usedTags, 1, 1);
    const uint8_t code = m_Settings.m_DataTypeBits & kDataTypeBits;
    // Codes 1 to 3 make a range address one word long, any other code two words.
    const int words = code >= 1 && code <= 3 ? 1 : 2;
    // Pairs each source flag with its item, so that the loop treats limits and counts alike.
    const std::pair<uint8_t, const TrendValueItem*> ranges[] = {{kMinimumFromAddress, &m_Range.m_Minimum},
                                                                {kMaximumFromAddress, &m_Range.m_Maximum},
                                                                {kCountAFromAddress, &m_Range.m_CountA},
                                                                {kCountBFromAddress, &m_Range.m_CountB}};
    for (const auto& [flag, item] : ranges)
    {
        // The item is read as an address before its flag is known; the result is used just if the
        // flag says that it is one.
        const UsedTagEntry address = TrendValueItems::ToAddress(*item);
        const uint8_t device = address.m_DeviceNumber;
        // Device numbers 1 to 111 and 128 to 239 are accepted. With 0, 112 or 127, for instance,
        // the address is left out even if its flag is set.
        if ((m_Settings.m_SourceFlags & flag) != 0 && ((device >= 1 && device <= 111) || (device >= 128 && device <= 239)))
            AddUsedTagRef(address, usedTags, 1, words);
    }
    CollectDisplayConditionTags(usedTags);
}

int32_t CTrendChartFileRecord::AssignObjectNumber()
{
    // The base gives the part its general number; the second number counts the trend charts alone.
    // It is returned as read from the 16-bit field.
    CConditionPartFileRecord::AssignObjectNumber();
    m_Kind.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Kind.m_Head.m_Number;
}

void CTrendChartFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CTrendChartFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    // The display condition is stored ahead of the kind block, so its size is handed over along
    // with the position.
    FillKindIndexEntry(entry, position, m_Kind.m_Head.m_Code, m_Kind.m_Head.m_Number, GetDisplayConditionSize());
}

BOOL CTrendChartFileRecord::GetSecurityNumbers(uint32_t& first, uint32_t& second) const
{
    // Must choose between the two places as SetSecurityNumbers does. There is no second number, so
    // 0 is reported.
    first = KeepsLibraryGroupNumbers() ? m_LibraryGroup[0] : m_Range.m_SecurityGroup;
    second = 0;
    return TRUE;
}

bool CTrendChartFileRecord::StoresLibraryBlock() const
{
    // Stream, record size and section offsets all depend on this answer, so it must not change
    // between converting and storing a record.
    return KeepsLibraryGroupNumbers() && Profile().recordFields.securityLevels;
}

void CTrendChartFileRecord::SetSecurityNumbers(uint32_t first, uint32_t)
{
    // Without security levels in the format, the number passed in is ignored and the stored one
    // stays.
    if (!Profile().recordFields.securityLevels)
        return;
    // The library block has a full word for the number, while the range block keeps its low byte.
    if (KeepsLibraryGroupNumbers())
        m_LibraryGroup[0] = first;
    else
        m_Range.m_SecurityGroup = static_cast<uint8_t>(first & 0xFF);
}

void CTrendChartFileRecord::TakeProfileDefaults()
{
    // Elsewhere the fonts keep the defaults their class gave them.
    if (!TakesLaterFreshDefaults() || !Series().freshTrendFontsZeroThreeSix)
        return;
    // Both fonts get the same three bytes, in line with Serialize, which stores the frame's font
    // in both places.
    for (TrendFontBlock* font : {&m_ScaleFont, &m_FrameFont})
    {
        font->m_Bytes[10] = 0;
        font->m_Bytes[16] = 3;
        font->m_Bytes[17] = 6;
    }
}
