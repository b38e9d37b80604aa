/*
 * Narrows the 3.30 bar graph to what 2.70 can hold. The written head, the record size and the
 * index entry all rest on the extended head's tail, so the three must change together. Both editor
 * conversions let the inherited code run in the middle: values that must survive are noted before
 * it, then put back or cut down after it.
 */
#include "Format270/Records/CBarGraphFileRecord.h"

#include "Format410/Records/TextPartSteps.h"
#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/ScreenObjects/BarGraphRecord.h"

using namespace BarGraphEditorFields;

namespace ser270
{
namespace
{
// The option bits 2.70 stores: the limits, their source, the third address and the fourth flag.
constexpr uint8_t kStoredOptions = 0x1F;
constexpr uint8_t kLowerLimitBit = 0x01, kUpperLimitBit = 0x02;
} // namespace

void CBarGraphFileRecord::SerializeHead(CArchive& ar)
{
    ser410::TextPartSteps::ExchangeExtendedHead(ar, m_PartHeader);
}

uint32_t CBarGraphFileRecord::GetRecordSize() const
{
    // The inherited size counts a display condition that this head does not write, so it is taken
    // out and the tail is added in its place.
    return ser330::CBarGraphFileRecord::GetRecordSize() - StoredDisplayConditionSize() +
           ser410::TextPartSteps::kExtendedHeadTail;
}

void CBarGraphFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, kKindTag, m_Class.m_Head.m_Number,
                       ser410::TextPartSteps::kExtendedHeadTail);
}

void CBarGraphFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    auto& bar = const_cast<BarGraphRecord&>(static_cast<const BarGraphRecord&>(editorRecord));
    // Noted before the inherited conversion, which may overwrite it, so that the word stays as the
    // record held it.
    const int16_t extraValue = m_Extra.m_Value;
    ser330::CBarGraphFileRecord::FromEditorObject(editorRecord);
    m_Extra.m_Value = extraValue;
    // Bits 5 to 7 are dropped: 0xE5 becomes 0x05.
    m_Values.m_Options &= kStoredOptions;
    const struct
    {
        RangeValue which;
        std::array<uint8_t, 8>& stored;
    } range[] = {{kMaximum, m_Values.m_Maximum}, {kMinimum, m_Values.m_Minimum}, {kBase, m_Values.m_Base}};
    for (const auto& value : range)
        NumericPartSteps::LimitFromEditor(true, false, RangeConstant(bar, value.which), 0, 0, value.stored,
                                          Series());
    // A limit counts only while its bit is set: options 0x01 keep the lower limit and zero the
    // upper.
    if ((m_Values.m_Options & kUpperLimitBit) == 0)
        m_Values.m_UpperLimit = {};
    if ((m_Values.m_Options & kLowerLimitBit) == 0)
        m_Values.m_LowerLimit = {};
}

void CBarGraphFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& bar = static_cast<BarGraphRecord&>(editorRecord);
    const uint32_t partsOption = PartsOption(bar),
                   rangeSource = BarGraphEditorFields::RangeFromAddresses(bar),
                   security = SecurityNumber(bar);
    const uint16_t extraValue = ExtraValue(bar);
    ser330::CBarGraphFileRecord::ToEditorObject(editorRecord);
    PartsOption(bar) = partsOption;
    BarGraphEditorFields::RangeFromAddresses(bar) = rangeSource;
    SecurityNumber(bar) = security;
    ExtraValue(bar) = extraValue;
}
} // namespace ser270
