#include "Format450/Records/CBarGraphFileRecord.h"

#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "Records/ChartsAndGraphs/MeterBlocks.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/PartBases/NumericPartSteps.h"

using namespace BarGraphEditorFields;

namespace ser450
{
namespace
{
constexpr uint8_t kRangeFromAddressesBit = 0x20;
constexpr uint8_t kDataCodeBits = 0x0F;
constexpr uint8_t kFloatDataCode = 13; // format 4.70's, which format 4.50 does not know
constexpr uint32_t kHighestDataType = 5;
constexpr uint32_t kUnsignedDataType = 2, kFloatDataType = 6;
constexpr int kSignedWhole = 0;
constexpr uint16_t kScaleBlocksLength = 56;
// The range values as stored: maximum, minimum, base.
constexpr RangeValue kStoredRange[] = {kMaximum, kMinimum, kBase};

BarGraphRecord& AsBar(const ScreenObjectRecord& editorRecord)
{
    return const_cast<BarGraphRecord&>(static_cast<const BarGraphRecord&>(editorRecord));
}

// The data type a whole number of the editor's type is read and written as: unsigned for type 2,
// signed for every other.
int WholeNumberType(uint32_t dataType)
{
    return dataType == kUnsignedDataType ? static_cast<int>(kUnsignedDataType) : kSignedWhole;
}

std::array<uint8_t, 8> WholeNumber(double value, const SerializerSeries& series)
{
    std::array<uint8_t, 8> stored = {};
    NumericPartSteps::LimitFromEditor(true, false, value, 0, kSignedWhole, stored, series);
    return stored;
}

std::array<uint32_t, 3> RangeSwitches(BarGraphRecord& bar)
{
    return {FromAddress(bar, kMaximum), FromAddress(bar, kMinimum), FromAddress(bar, kBase)};
}

void RestoreRangeSwitches(BarGraphRecord& bar, const std::array<uint32_t, 3>& switches)
{
    for (size_t i = 0; i < 3; ++i)
        FromAddress(bar, kStoredRange[i]) = switches[i];
}
} // namespace

CBarGraphFileRecord::CBarGraphFileRecord()
{
    m_Scale.m_Constant2 = 0;
}

bool CBarGraphFileRecord::RangeFromAddresses() const
{
    return (m_Values.m_Options & kRangeFromAddressesBit) != 0;
}

uint32_t CBarGraphFileRecord::GetRecordSize() const
{
    return ::CBarGraphFileRecord::GetRecordSize() - static_cast<uint32_t>(sizeof(MeterGaugeBlock));
}

// Format 4.70's conversion, then what format 4.50 stores its own way. The editor record keeps its range
// source and its three per-value switches, which format 4.70 changes.
void CBarGraphFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    BarGraphRecord& bar = AsBar(editorRecord);
    const uint32_t rangeSource = BarGraphEditorFields::RangeFromAddresses(bar);
    const std::array<uint32_t, 3> switchesBefore = RangeSwitches(bar);
    const auto rangeBefore = StoredRange();
    const uint32_t barListOffset = m_Values.m_BarListOffset;
    const uint8_t dataTypeBefore = m_Values.m_DataType;
    ::CBarGraphFileRecord::FromEditorObject(editorRecord);
    BarGraphEditorFields::RangeFromAddresses(bar) = rangeSource;
    RestoreRangeSwitches(bar, switchesBefore);

    m_Values.m_BarListOffset = barListOffset;
    m_Values.m_RangeSources = 0;
    if (DataType(bar) > kHighestDataType)
        m_Values.m_DataType = dataTypeBefore;
    RangeFromOneSource(bar, rangeBefore);
    LimitsAsWholeNumbers(bar);
    ScaleFromEditor(bar);
}

// Format 4.70 stores the limits of the floating-point type as floats; format 4.50 as whole numbers.
void CBarGraphFileRecord::LimitsAsWholeNumbers(BarGraphRecord& bar)
{
    if (DataType(bar) != kFloatDataType)
        return;
    const bool fromAddresses = LimitsFromAddresses(bar) == 1;
    if (UpperLimitEnabled(bar) <= 1)
        NumericPartSteps::LimitFromEditor(UpperLimitEnabled(bar) == 1, fromAddresses, UpperLimit(bar),
                                          UpperLimitAddress(bar), kSignedWhole, m_Values.m_UpperLimit,
                                          Series());
    if (LowerLimitEnabled(bar) <= 1)
        NumericPartSteps::LimitFromEditor(LowerLimitEnabled(bar) == 1, fromAddresses, LowerLimit(bar),
                                          LowerLimitAddress(bar), kSignedWhole, m_Values.m_LowerLimit,
                                          Series());
}

// Both range numbers as whole numbers whatever their source, and the section's length without the
// closing block. Byte 7 carries nothing of the editor's: it is the series' default.
void CBarGraphFileRecord::ScaleFromEditor(BarGraphRecord& bar)
{
    m_Scale.m_Constant2 = Series().barGraphScaleByte7In450;
    m_Scale.m_Maximum = WholeNumber(RangeConstant(bar, kMaximum), Series());
    m_Scale.m_Minimum = WholeNumber(RangeConstant(bar, kMinimum), Series());
    m_Scale.m_SectionLength = static_cast<uint16_t>(kScaleBlocksLength + PaddedSize(m_Caption));
}

void CBarGraphFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    BarGraphRecord& bar = AsBar(editorRecord);
    const uint32_t dataType = DataType(bar);
    const std::array<uint32_t, 3> switchesBefore = RangeSwitches(bar);
    const std::array<double, 3> constantsBefore = {RangeConstant(bar, kMaximum), RangeConstant(bar, kMinimum),
                                                   RangeConstant(bar, kBase)};
    // the fields of format 4.70's closing block are not stored here and stay as they are
    const ScaleTailFields tailBefore = TakeScaleTailFields(bar);
    // byte 19 of the value block means nothing here: format 4.70 reads its per-value sources from it
    const uint8_t rangeSources = m_Values.m_RangeSources;
    m_Values.m_RangeSources = 0;
    ::CBarGraphFileRecord::ToEditorObject(editorRecord);
    m_Values.m_RangeSources = rangeSources;
    const bool limitsReadAsFloats = DataType(bar) == kFloatDataType;
    if ((m_Values.m_DataType & kDataCodeBits) == kFloatDataCode)
        DataType(bar) = dataType;
    RestoreRangeSwitches(bar, switchesBefore);
    RangeToEditor(bar, constantsBefore);
    if (limitsReadAsFloats)
        LimitsToEditor(bar);
    RestoreScaleTailFields(bar, tailBefore);
}

void CBarGraphFileRecord::RangeToEditor(BarGraphRecord& bar, const std::array<double, 3>& constantsBefore)
{
    const auto stored = StoredRange();
    const bool fromAddresses = RangeFromAddresses();
    for (size_t i = 0; i < 3; ++i)
    {
        if (fromAddresses)
        {
            SetRangeConstant(bar, kStoredRange[i], constantsBefore[i]);
            RangeAddress(bar, kStoredRange[i]) = RegisterTagRef(FixedBlockExchange::AsAddress(stored[i]));
            continue;
        }
        double value = 0;
        uint32_t unusedHandle = 0;
        NumericPartSteps::LimitToEditor(stored[i], false, WholeNumberType(DataType(bar)), value, unusedHandle,
                                        Series());
        SetRangeConstant(bar, kStoredRange[i], value);
    }
}

// Format 4.70 has read the constant limits as floats: they are whole numbers of the data type's sign.
void CBarGraphFileRecord::LimitsToEditor(BarGraphRecord& bar)
{
    if (LimitsFromAddresses(bar) == 1)
        return;
    const int type = WholeNumberType(DataType(bar));
    uint32_t unusedHandle = 0;
    double value = 0;
    if (LowerLimitEnabled(bar) == 1)
    {
        NumericPartSteps::LimitToEditor(m_Values.m_LowerLimit, false, type, value, unusedHandle, Series());
        SetLowerLimit(bar, value);
    }
    if (UpperLimitEnabled(bar) == 1)
    {
        NumericPartSteps::LimitToEditor(m_Values.m_UpperLimit, false, type, value, unusedHandle, Series());
        SetUpperLimit(bar, value);
    }
}
} // namespace ser450
