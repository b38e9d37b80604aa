/*
 * Converts a bar graph between the editor record and its stored blocks. The format-4.70 base class
 * does the main conversion, and the steps here then correct what this format keeps differently.
 * Both directions follow one pattern: copy the values that the base call may overwrite, make the
 * call, then put back the copies that apply. A copy taken after the call would be too late.
 */
#include "Format410/Records/CBarGraphFileRecord.h"

#include <algorithm>
#include <cstring>

#include "FormatProfile.h"
#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ChartsAndGraphs/MeterBlocks.h"
#include "SerializerSeries.h"

using namespace BarGraphEditorFields;

namespace ser410
{
namespace
{
constexpr uint8_t kRangeFromAddressesBit = 0x20;
constexpr uint8_t kSetOnlyScaleFlags = 0x07;
constexpr uint8_t kDataCodeBits = 0x0F;
constexpr uint32_t kHighestDataType = 5;
constexpr uint8_t kUnknownDataCode = 13;
constexpr uint16_t kScaleBlocksLength = 56;
// The range values as stored: the third (maximum), the second (minimum), the first (base).
constexpr RangeValue kStoredRange[] = {kMaximum, kMinimum, kBase};

BarGraphRecord& AsBar(const ScreenObjectRecord& editorRecord)
{
    // The const is cast away so that the field accessors can also write. FromEditorObject does
    // write the range source through this reference, so the object behind it must not itself be
    // declared const.
    return const_cast<BarGraphRecord&>(static_cast<const BarGraphRecord&>(editorRecord));
}

// A constant truncated toward zero to 32 bits, then four zero bytes.
std::array<uint8_t, 8> TruncatedConstant(double value)
{
    // The fraction is dropped, not rounded: 12.9 gives 12 and -12.9 gives -12. The value must fit
    // 32 bits, since the cast has no defined result beyond them. On Windows the low byte comes
    // first, so 300 is stored as 2C 01 and six zero bytes.
    const int32_t whole = static_cast<int32_t>(value);
    std::array<uint8_t, 8> stored = {};
    std::memcpy(stored.data(), &whole, sizeof whole);
    return stored;
}
} // namespace

CBarGraphFileRecord::CBarGraphFileRecord()
{
    m_Scale.m_Constant2 = 0;
    m_CaptionBlock.m_Constant1 = 0;
}

// A save keeps byte 7 of the first scale block as made: the format-4.20 builds start it by their series.
void CBarGraphFileRecord::TakeProfileDefaults()
{
    // With another version number the byte keeps the 0 set by the constructor.
    if (Profile().versionNumber == 420)
        m_Scale.m_Constant2 = Series().barGraphScaleByte7In420;
}

bool CBarGraphFileRecord::RangeFromAddresses() const
{
    return (m_Values.m_Options & kRangeFromAddressesBit) != 0;
}

// The base size includes a MeterGaugeBlock that this format does not store, so its size is taken
// off.
uint32_t CBarGraphFileRecord::GetRecordSize() const
{
    return ::CBarGraphFileRecord::GetRecordSize() - static_cast<uint32_t>(sizeof(MeterGaugeBlock));
}

void CBarGraphFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    BarGraphRecord& bar = AsBar(editorRecord);
    // format 4.70 clears the editor's range source and every disabled limit; format 4.10 keeps both
    const uint32_t rangeSource = BarGraphEditorFields::RangeFromAddresses(bar);
    // These are copies by value, taken from the record as it stood before the base conversion.
    // They let a disabled limit keep its earlier bytes below.
    const auto rangeBefore = StoredRange();
    const auto upperBefore = m_Values.m_UpperLimit, lowerBefore = m_Values.m_LowerLimit;
    const uint8_t scaleFlagsBefore = m_Scale.m_Flags;
    ::CBarGraphFileRecord::FromEditorObject(editorRecord);
    BarGraphEditorFields::RangeFromAddresses(bar) = rangeSource;

    m_Values.m_BarListOffset = 0;
    m_Values.m_Reserved3 = {};
    m_Values.m_RangeSources = 0;
    // A data type above 5 clears only the four code bits and leaves the upper half of the byte:
    // 0x1D would become 0x10.
    if (DataType(bar) > kHighestDataType)
        m_Values.m_DataType = static_cast<uint8_t>(m_Values.m_DataType & ~kDataCodeBits);
    RangeFromOneSource(bar, rangeBefore);
    if (UpperLimitEnabled(bar) != 1)
        m_Values.m_UpperLimit = upperBefore;
    if (LowerLimitEnabled(bar) != 1)
        m_Values.m_LowerLimit = lowerBefore;
    ScaleFromEditor(bar, scaleFlagsBefore);
}

void CBarGraphFileRecord::ScaleFromEditor(BarGraphRecord& bar, uint8_t flagsBefore)
{
    m_Scale.m_Maximum = TruncatedConstant(RangeConstant(bar, kMaximum));
    m_Scale.m_Minimum = TruncatedConstant(RangeConstant(bar, kMinimum));
    m_CaptionBlock.m_TextNumbers = UseTextNumbers(bar) == 1 ? 1 : 0;
    // Without a scale group for the bar's direction there is no caption to store. The caption must
    // be emptied before the section length is computed, because the length is 56 plus the
    // caption's padded size.
    if (ScaleGroup(bar, Direction(bar)) == nullptr)
    {
        m_Caption.Empty();
        m_Scale.m_SectionLength = static_cast<uint16_t>(kScaleBlocksLength + PaddedSize(m_Caption));
        return;
    }
    // The three lowest flag bits are only added, never cleared: 0x05 before the base call and 0x02
    // after it give 0x07.
    m_Scale.m_Flags = static_cast<uint8_t>(m_Scale.m_Flags | (flagsBefore & kSetOnlyScaleFlags));
    m_Scale.m_SectionLength = static_cast<uint16_t>(kScaleBlocksLength + PaddedSize(m_Caption));
}

void CBarGraphFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    BarGraphRecord& bar = AsBar(editorRecord);
    const uint32_t dataType = DataType(bar);
    const std::array<double, 3> constantsBefore = {RangeConstant(bar, kMaximum), RangeConstant(bar, kMinimum),
                                                   RangeConstant(bar, kBase)};
    // the fields of format 4.70's third scale block are not stored here and stay as they are
    const ScaleTailFields tailBefore = TakeScaleTailFields(bar);
    ::CBarGraphFileRecord::ToEditorObject(editorRecord);
    // The low four bits hold the code. Code 13 names no data type for the editor, so the type read
    // before the base call returns; 0x2D, for example, has code 13.
    if ((m_Values.m_DataType & kDataCodeBits) == kUnknownDataCode)
        DataType(bar) = dataType;
    RangeToEditor(bar, constantsBefore);
    RestoreScaleTailFields(bar, tailBefore);
}

void CBarGraphFileRecord::RangeToEditor(BarGraphRecord& bar, const std::array<double, 3>& constantsBefore)
{
    // The order must match kStoredRange and constantsBefore (maximum, minimum, base), as the loop
    // pairs the three by index alone.
    const std::array<uint8_t, 8>* stored[] = {&m_Values.m_Maximum, &m_Values.m_Minimum, &m_Values.m_Base};
    const bool fromAddresses = RangeFromAddresses();
    for (size_t i = 0; i < 3; ++i)
    {
        FromAddress(bar, kStoredRange[i]) = fromAddresses ? 1 : 0;
        // For a constant range the values from the base conversion stand. For an address range the
        // eight bytes hold an address and not a number, so the editor's earlier constant is put
        // back and the address is registered to give the handle.
        if (!fromAddresses)
            continue;
        SetRangeConstant(bar, kStoredRange[i], constantsBefore[i]);
        RangeAddress(bar, kStoredRange[i]) = RegisterTagRef(FixedBlockExchange::AsAddress(*stored[i]));
    }
}

} // namespace ser410
