// The trend chart as the older formats (4.10, 4.50) store it: the 32-byte value block, no range sources,
// no scale font and whole-number values; format 4.50 keeps the frame font and the frame block after the
// scale groups.
#include <array>
#include <cmath>
#include <cstring>

#include "Records/ChartsAndGraphs/CTrendChartFileRecord.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

using namespace FixedBlockExchange;

namespace
{
constexpr uint8_t kDataTypeCodeBits = 0x07;
// Lengths before the text: with a text of four padded bytes the group length is 60 and the label
// length, from kLabelBlockLength, 32.
constexpr uint16_t kScaleBlocksLength = 56;
constexpr uint8_t kOptionFourBit = 0x08;
constexpr uint8_t kControlAddressesUsed = 0x01;
constexpr uint16_t kLabelBlockLength = 28;
// every block but the part header, the condition, the texts, the pens, the design lists and item 10
constexpr uint32_t kOlderFixedSize = 248;
// the frame font and the frame block, which format 4.50 keeps after the scale groups
constexpr uint32_t kFrameBlocksSize = sizeof(TrendFontBlock) + sizeof(TrendFrameBlock);
constexpr uint32_t kUnsignedType = 2;
constexpr uint32_t kSizeBlockBase = 96, kLimitBlockBase = 108;

// The editor's data types and the codes of the mode block's bits 0 to 2.
struct DataTypeRow
{
    uint32_t editorType;
    uint8_t code;
};
// Editor type 2 has no row: storing it adds no code, and a load meets it just when the chart
// already had that type and the stored code is unknown.
constexpr DataTypeRow kDataTypes[] = {{0, 2}, {1, 3}, {4, 1}};

// The chart's accessors hand out plain references, so the const is cast away even for reading. The
// record must really be a trend chart, as static_cast doesn't check it.
TrendChartRecord& AsTrendChart(const ScreenObjectRecord& editorRecord)
{
    return const_cast<TrendChartRecord&>(static_cast<const TrendChartRecord&>(editorRecord));
}

const DataTypeRow* RowOfEditorType(uint32_t editorType)
{
    for (const DataTypeRow& row : kDataTypes)
        if (row.editorType == editorType)
            return &row;
    return nullptr;
}

// Ignores the bits above the lowest three, so 0x0A is looked up as code 2 and gives editor type 0.
// Null when no row fits, which the caller has to test.
const DataTypeRow* RowOfCode(uint8_t code)
{
    for (const DataTypeRow& row : kDataTypes)
        if (row.code == (code & kDataTypeCodeBits))
            return &row;
    return nullptr;
}

// Truncated toward zero and kept within 32 signed bits; NaN gives 0.
int32_t TruncatedInt32(double value)
{
    // NaN compares false with both limits and would reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    // The limits are tested before the cast, which is undefined outside the range: 3e9 gives
    // 2147483647, while -2.7 passes both tests and gives -2.
    if (value >= 2147483647.0)
        return 2147483647;
    if (value <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Reads as many bytes as T has from the start of the item: two for a count, four for a range
// value.
template <typename T> T FirstHalf(const TrendValueItem& item)
{
    T number{};
    std::memcpy(&number, item.data(), sizeof number);
    return number;
}

// The number lies at byte 0 and the second half at byte 4, so T may have at most four bytes; a
// two-byte number leaves bytes 2 and 3 zero.
template <typename T> TrendValueItem Item(T number, uint32_t secondHalf)
{
    TrendValueItem item = {};
    std::memcpy(item.data(), &number, sizeof number);
    std::memcpy(item.data() + 4, &secondHalf, sizeof secondHalf);
    return item;
}

// The order shown, axis, tick, label must match the options and bits in OlderScalesToEditor, which
// pairs them by position.
CTrendChartFileRecord::ScaleFlagsBefore FlagsOf(DataLimitBlock& scale)
{
    return {{scale.ShownFlag(), scale.AxisFlag(), scale.TickFlag(), scale.LabelFlag()}};
}

double EditorMinimum(const TrendChartRecord& chart)
{
    double value = 0.0;
    std::memcpy(&value, chart.m_ScaleMinimum.data(), sizeof value);
    return value;
}
} // namespace

// Packs the range without changing the record. The second halves of the maximum and minimum travel
// in the reserved words, so SetValueBlock can restore them; those of the counts aren't carried.
OlderTrendValueBlock CTrendChartFileRecord::ValueBlock() const
{
    OlderTrendValueBlock block;
    block.m_Count2 = FirstHalf<uint16_t>(m_Range.m_CountB);
    block.m_Count1 = FirstHalf<uint16_t>(m_Range.m_CountA);
    block.m_Maximum = FirstHalf<int32_t>(m_Range.m_Maximum);
    std::memcpy(&block.m_Reserved1, m_Range.m_Maximum.data() + 4, 4);
    block.m_Minimum = FirstHalf<int32_t>(m_Range.m_Minimum);
    std::memcpy(&block.m_Reserved2, m_Range.m_Minimum.data() + 4, 4);
    for (size_t i = 0; i < 4; ++i)
        block.m_PlotArea[i] = m_Range.m_GraphArea[i];
    block.m_Reserved3 = m_Range.m_Reserved;
    block.m_Flags = m_Range.m_Flags;
    block.m_Reference = m_Range.m_SecurityGroup;
    return block;
}

// Undoes ValueBlock; the counts get zero second halves. m_Count1 belongs to m_CountA and m_Count2
// to m_CountB, although the block names the second one first.
void CTrendChartFileRecord::SetValueBlock(const OlderTrendValueBlock& block)
{
    m_Range.m_CountB = Item(block.m_Count2, 0);
    m_Range.m_CountA = Item(block.m_Count1, 0);
    m_Range.m_Maximum = Item(block.m_Maximum, block.m_Reserved1);
    m_Range.m_Minimum = Item(block.m_Minimum, block.m_Reserved2);
    for (size_t i = 0; i < 4; ++i)
        m_Range.m_GraphArea[i] = block.m_PlotArea[i];
    m_Range.m_Reserved = block.m_Reserved3;
    m_Range.m_Flags = block.m_Flags;
    m_Range.m_SecurityGroup = block.m_Reference;
}

// One routine serves loading and storing, so the order of the calls is the file layout; swapping
// two of them would misread files already stored.
void CTrendChartFileRecord::SerializeOlderLayout(CArchive& ar, bool withFrame)
{
    const bool storing = ar.IsStoring();
    SerializeHeadToSource(ar);
    // When storing, this holds the bytes to write; when loading, they are overwritten by the
    // archive and then spread into m_Range.
    OlderTrendValueBlock values = ValueBlock();
    Exchange(ar, &values, sizeof values);
    if (!storing)
        SetValueBlock(values);
    if (StoresLibraryBlock())
        Exchange(ar, m_LibraryGroup.data(), sizeof m_LibraryGroup);
    Exchange(ar, m_ChannelAddresses.data(), sizeof m_ChannelAddresses);
    SerializeChannels(ar);
    // The two counts in this block size the lists that follow, so it has to be loaded before them.
    Exchange(ar, &m_Design, sizeof m_Design);
    SerializeDesignLists(ar, m_Design.m_FirstCount, m_Design.m_SecondCount);
    Exchange(ar, &m_Alarm, sizeof m_Alarm);
    Exchange(ar, &m_AlarmAddress, sizeof m_AlarmAddress);
    SerializeScaleGroup(ar, m_ScaleGroups[0]);
    SerializeScaleGroup(ar, m_ScaleGroups[1]);
    // Without the frame, a load leaves the frame font and the frame block as they were.
    if (!withFrame)
        return;
    Exchange(ar, &m_FrameFont, sizeof m_FrameFont);
    Exchange(ar, &m_Frame, sizeof m_Frame);
}

// Has to count the same bytes that SerializeOlderLayout exchanges, including four for each design
// list entry and the library block where it is stored. A block added there must be added here too.
uint32_t CTrendChartFileRecord::OlderLayoutSize(bool withFrame) const
{
    const uint32_t texts = PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) +
                           PaddedSize(m_ScaleGroups[0].m_Text) + PaddedSize(m_ScaleGroups[1].m_Text);
    return CConditionPartFileRecord::GetRecordSize() + StoredDisplayConditionSize() + texts +
           kOlderFixedSize + (withFrame ? kFrameBlocksSize : 0) +
           StoredPenSize() * m_Settings.m_ChannelCount + 4u * (m_Design.m_FirstCount + m_Design.m_SecondCount) +
           (StoresLibraryBlock() ? sizeof m_LibraryGroup : 0);
}

// With 16 bytes of texts, no pens and 3 + 2 list entries, the design offset is 16 + 96 = 112 and
// the alarm offset 16 + 108 + 20 = 144.
void CTrendChartFileRecord::OlderOffsetsFromCounts()
{
    const uint32_t texts = PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment);
    const uint32_t pens = StoredPenSize() * m_Settings.m_ChannelCount;
    m_Offsets.m_DesignSize = texts + kSizeBlockBase + pens;
    m_Offsets.m_AlarmRange =
        texts + kLimitBlockBase + pens + 4u * (m_Design.m_FirstCount + m_Design.m_SecondCount);
}

void CTrendChartFileRecord::FromEditorOlder(const ScreenObjectRecord& editorRecord)
{
    TrendChartRecord& chart = AsTrendChart(editorRecord);
    // Taken before the shared step below and put back after it, since ScaleGroupFromEditor sets
    // m_One to 1.
    const uint8_t typeBitsBefore = m_Settings.m_DataTypeBits;
    const uint8_t scaleBytesBefore[2] = {m_ScaleGroups[0].m_Scale.m_One, m_ScaleGroups[1].m_Scale.m_One};
    CTrendChartFileRecord::FromEditorObject(editorRecord);
    // no range sources and no frame in this format: the counts, maximum and minimum are plain values,
    // and the control flag is the value block's one flag, so no frame address is kept or reported
    m_Settings.m_SourceFlags = 0;
    m_Range.m_Flags &= kControlAddressesUsed;
    m_Frame.m_Addresses = {};
    m_Settings.m_DataTypeBits = typeBitsBefore;
    if (const DataTypeRow* row = RowOfEditorType(chart.DataKind()))
        m_Settings.m_DataTypeBits = static_cast<uint8_t>(m_Settings.m_DataTypeBits | row->code);
    // Whole numbers are stored, so 99.9 becomes 99, in the range and in both scale groups alike.
    const int32_t maximum = TruncatedInt32(chart.m_ScaleMaximum),
                  minimum = TruncatedInt32(EditorMinimum(chart));
    m_Range.m_CountA = Item(chart.m_CountValues[0], 0);
    m_Range.m_CountB = Item(chart.m_CountValues[1], 0);
    m_Range.m_Maximum = Item(maximum, 0);
    m_Range.m_Minimum = Item(minimum, 0);
    for (size_t n = 0; n < 2; ++n)
    {
        ScaleGroup& group = m_ScaleGroups[n];
        group.m_Scale.m_One = scaleBytesBefore[n];
        group.m_Scale.m_Maximum = Item(maximum, 0);
        group.m_Scale.m_Minimum = Item(minimum, 0);
        // the text is empty unless the label shows a direct text; an empty text still takes four bytes
        group.m_Scale.m_GroupLength = static_cast<uint16_t>(kScaleBlocksLength + PaddedSize(group.m_Text));
        const uint16_t labelLength = static_cast<uint16_t>(kLabelBlockLength + PaddedSize(group.m_Text));
        // The length is the first two bytes of the label block; the rest of the block stays as it
        // is.
        std::memcpy(group.m_Label.m_Bytes.data(), &labelLength, sizeof labelLength);
    }
    // Comes last, since it needs the final names, channel count and list counts.
    OlderOffsetsFromCounts();
}

void CTrendChartFileRecord::ToEditorOlder(ScreenObjectRecord& editorRecord, bool unsignedType2)
{
    TrendChartRecord& chart = AsTrendChart(editorRecord);
    const uint32_t typeBefore = chart.DataKind();
    const DataTypeRow* row = RowOfCode(m_Settings.m_DataTypeBits);
    // A code without a row keeps the type the chart had.
    const uint32_t dataType = row ? row->editorType : typeBefore;
    // the 4.70 steps read the range and limits by the editor's data type: give them this format's
    const uint8_t storedBits = m_Settings.m_DataTypeBits;
    // Lent to the shared step and put back after it, so the record keeps its own stored bits.
    m_Settings.m_DataTypeBits = static_cast<uint8_t>(SubKindToBits(static_cast<int>(dataType)));
    const OlderTrendValueBlock values = ValueBlock();
    chart.DataKind() = dataType;
    // Must be read before the step below writes the flags; OlderScalesToEditor needs the earlier
    // ones.
    const std::array<ScaleFlagsBefore, 2> scalesBefore = {FlagsOf(chart.m_LimitA), FlagsOf(chart.m_LimitB)};
    CTrendChartFileRecord::ToEditorObject(editorRecord);
    OlderScalesToEditor(chart, scalesBefore);
    m_Settings.m_DataTypeBits = storedBits;
    chart.DataKind() = dataType;
    // both range values are signed 32-bit integers, or unsigned ones for data type 2 where so read
    const bool asUnsigned = unsignedType2 && dataType == kUnsignedType;
    chart.m_ScaleMaximum =
        asUnsigned ? static_cast<double>(static_cast<uint32_t>(values.m_Maximum)) : values.m_Maximum;
    const double minimum =
        asUnsigned ? static_cast<double>(static_cast<uint32_t>(values.m_Minimum)) : values.m_Minimum;
    std::memcpy(chart.m_ScaleMinimum.data(), &minimum, sizeof minimum);
    chart.m_CountValues[0] = values.m_Count1;
    chart.m_CountValues[1] = values.m_Count2;
    // pen values are signed 16-bit words
    for (INT_PTR i = 0; i < chart.m_Pens.GetSize() && static_cast<size_t>(i) < kMostChannels; ++i)
        chart.m_Pens[i].m_field1[4] = static_cast<uint32_t>(
            static_cast<int32_t>(static_cast<int16_t>(m_Channels[static_cast<size_t>(i)].m_Word)));
}

// A set bit leaves the flag as the shared step wrote it; a clear bit brings back the editor's
// earlier flag. With flags 0x05, axis and label return to their earlier values while shown and
// tick are left alone.
void CTrendChartFileRecord::OlderScalesToEditor(TrendChartRecord& chart,
                                                const std::array<ScaleFlagsBefore, 2>& before) const
{
    DataLimitBlock* scales[2] = {&chart.m_LimitA, &chart.m_LimitB};
    for (size_t n = 0; n < 2; ++n)
    {
        DataLimitBlock& scale = *scales[n];
        const uint8_t flags = m_ScaleGroups[n].m_Scale.m_Flags;
        uint32_t* options[] = {&scale.ShownFlag(), &scale.AxisFlag(), &scale.TickFlag(), &scale.LabelFlag()};
        const uint8_t bits[] = {0x01, 0x02, 0x04, 0x10};
        for (size_t i = 0; i < 4; ++i)
            if ((flags & bits[i]) == 0)
                *options[i] = before[n].options[i];
        // Unlike the four flags, the tick kind is written in both cases: it follows bit 3 and has
        // no earlier value to return to.
        scale.TickKind() = (flags & kOptionFourBit) != 0 ? 2 : 1;
    }
}
