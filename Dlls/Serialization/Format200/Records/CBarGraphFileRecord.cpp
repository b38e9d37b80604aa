/*
 * Reads the 2.00 bar graph from the archive and converts it to the editor's bar graph record. The
 * stored scale block is moved at once into the later graph's value block, m_Values, and the size,
 * conversion and cross-reference steps all work from that. Its bar count governs how many bars are
 * read, sized, converted and registered, so it is checked before anything uses it. In the
 * conversion the data type must be set before the scale values, which are interpreted by it.
 */
#include "Format200/Records/CBarGraphFileRecord.h"

#include "CArchiveException.h"
#include "Records/ChartsAndGraphs/BarGraphEditorFields.h"
#include "Records/ChartsAndGraphs/ChartDataCodes.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/StoredValueRule.h"

namespace ser200
{
namespace
{
constexpr uint8_t kHighestDirection = 4;
constexpr uint8_t kExtraAddressBit = 0x08, kGraphOptionBit = 0x10;
} // namespace

using namespace BarGraphEditorFields;

void CBarGraphFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadHeader(ar);
    ar.ReadExact(&m_Kind200, sizeof m_Kind200);
    ReadComment(ar);
    ReadScaleBlock(ar);
    ar.ReadExact(&m_Extra, sizeof m_Extra);
    ar.ReadExact(&m_Design, sizeof m_Design);
    SerializeDesignLists(ar, m_Design.m_Count1, m_Design.m_Count2);
    // Bars beyond the stored count keep their defaults. ReadScaleBlock has already limited the
    // count to kMostBars, which bounds this read; a count of 0 reads no bytes.
    m_Bars.fill(BarGraphBar());
    ar.ReadExact(m_Bars.data(), static_cast<UINT>(m_Values.m_BarCount * sizeof(BarGraphBar)));
}

// The scale block's fields go to their places in the later graph's value block. The first limit field
// (the one bit 0 turns on) is the later of the two, as the later graph keeps its lower limit behind its
// upper one.
void CBarGraphFileRecord::ReadScaleBlock(CArchive& ar)
{
    GraphScaleBlock200 scale;
    ar.ReadExact(&scale, sizeof scale);
    // Refused before m_Values is touched, so a failed read leaves the earlier value block in
    // place. The exception is thrown by pointer, as MFC handlers expect.
    if (scale.m_BarCount > kMostBars)
        throw new CArchiveException(CArchiveException::badIndex);
    // The stored order runs base, minimum, maximum, so the first value is the base and the third
    // the maximum. Starting from a fresh block gives fields that 2.00 does not store their
    // defaults.
    m_Values = BarGraphValueBlock();
    m_Values.m_BarCount = scale.m_BarCount;
    m_Values.m_Direction = scale.m_Direction;
    m_Values.m_DataType = scale.m_DataType;
    m_Values.m_Maximum = scale.m_ThirdValue;
    m_Values.m_Minimum = scale.m_SecondValue;
    m_Values.m_Base = scale.m_FirstValue;
    m_Values.m_Options = scale.m_Flags;
    m_Values.m_UpperLimit = scale.m_SecondLimit;
    m_Values.m_LowerLimit = scale.m_FirstLimit;
}

uint32_t CBarGraphFileRecord::GetRecordSize() const
{
    // Counts the scale block in its stored 2.00 form, not as the value block it was moved into,
    // since the size must match the bytes Serialize consumed.
    return kHeaderSize + sizeof m_Kind200 + PaddedSize(m_ObjectComment) + sizeof(GraphScaleBlock200) +
           sizeof m_Extra + sizeof m_Design + 4u * (m_Design.m_Count1 + m_Design.m_Count2) +
           static_cast<uint32_t>(sizeof(BarGraphBar)) * m_Values.m_BarCount;
}

void CBarGraphFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& bar = static_cast<BarGraphRecord&>(editorRecord);
    DataPartToEditor(bar);
    bar.m_TypeCode = kKindCode;
    CommentCheck(bar) = m_Kind200.m_Kind.m_FlagValue == 1 ? 1 : 0;
    // The end point is the last dot inside the graph: an anchor of 10 and a width of 100 end at
    // 109.
    bar.m_EndPoint = CPoint(m_Anchor[0] + m_Design.m_Width - 1, m_Anchor[1] + m_Design.m_Height - 1);
    Colour1(bar) = ColourValueOf(m_Kind200.m_FirstColour, Colour1(bar));
    // Stored directions 1 to 4 become the editor's 0 to 3. Any other value, 0 included, leaves the
    // editor's direction alone, so the subtraction cannot wrap.
    if (m_Values.m_Direction >= 1 && m_Values.m_Direction <= kHighestDirection)
        Direction(bar) = m_Values.m_Direction - 1u;
    DataType(bar) = ChartDataCodes::WholeTypeOf(m_Values.m_DataType, DataType(bar));
    ScaleToEditor(bar);
    ExtraAddress(bar) = RegisterTagRef(m_Extra.m_Address);
    DesignToEditor(bar, static_cast<uint16_t>(m_Design.m_DesignValue), m_Design.m_Count1, m_Design.m_Count2);
    BarsToEditor(bar);
}

// The three scale values, the five switches of the scale flags and the limits they turn on.
void CBarGraphFileRecord::ScaleToEditor(BarGraphRecord& bar) const
{
    // Taken from the editor record, not the stored code, so ToEditorObject has to convert the type
    // first; the three scale values and both limits follow it.
    const int dataType = static_cast<int>(DataType(bar));
    SetRangeConstant(bar, kBase, StoredValueRule::ToEditor(m_Values.m_Base, dataType));
    SetRangeConstant(bar, kMinimum, StoredValueRule::ToEditor(m_Values.m_Minimum, dataType));
    SetRangeConstant(bar, kMaximum, StoredValueRule::ToEditor(m_Values.m_Maximum, dataType));
    const uint8_t flags = m_Values.m_Options;
    ExtraAddressEnabled(bar) = NumericPartSteps::BitFlag(flags, kExtraAddressBit);
    GraphOptionA(bar) = NumericPartSteps::BitFlag(flags, kGraphOptionBit);
    NumericPartSteps::EditorLimits limits = {
        LowerLimitEnabled(bar), UpperLimitEnabled(bar), LimitsFromAddresses(bar), LowerLimitAddress(bar),
        UpperLimitAddress(bar), LowerLimit(bar),        UpperLimit(bar),          dataType};
    NumericPartSteps::LimitsToEditor(limits, flags, m_Values.m_LowerLimit, m_Values.m_UpperLimit, Series());
    // The limits come back in the struct's lower and upper members and reach the record only
    // through these two setters.
    SetLowerLimit(bar, limits.lower);
    SetUpperLimit(bar, limits.upper);
}

void CBarGraphFileRecord::BarsToEditor(BarGraphRecord& bar) const
{
    // Emptied first, so converting into a record that already holds bars replaces them instead of
    // appending.
    bar.m_Bars.RemoveAll();
    for (uint32_t i = 0; i < m_Values.m_BarCount; ++i)
    {
        const BarGraphBar& stored = m_Bars[i];
        BarGraphBarEntry item;
        BarAddress(item) = RegisterTagRef(stored.m_Address);
        const uint8_t colours[] = {stored.m_Colour1, stored.m_Colour2, stored.m_Colour3, stored.m_Colour4};
        // The entry is new and has no earlier colour to keep, so 0 is passed where other
        // conversions pass the current value.
        for (int colour = 1; colour <= 4; ++colour)
            BarColour(item, colour) = ColourValueOf(colours[colour - 1], 0);
        BarPattern(item) = static_cast<uint32_t>(StyleCodeToModel(stored.m_Pattern1));
        bar.m_Bars.Add(item);
    }
    // the editor draws and stores as many bars as it counts in use
    bar.BarCount() = m_Values.m_BarCount;
}

BOOL CBarGraphFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    // Registered whether or not the flag bit that enables the extra address is set.
    AddAddressUse(registry, m_Extra.m_Address);
    for (uint32_t i = 0; i < m_Values.m_BarCount; ++i)
        AddAddressUse(registry, m_Bars[i].m_Address);
    return TRUE;
}
} // namespace ser200
