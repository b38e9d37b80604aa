/*
 * Converts trend charts between the editor's object and the stored record, on top of the 4.10
 * conversion. Filling a record first refuses data types without a code, then runs the base
 * conversion, and last reorders the scale groups if the profile asks for it. Going back, the base
 * conversion runs first and the scale limits are then set from the value block. Channels pass
 * through a shorter pen entry in both directions.
 */
#include "Format330/Records/CTrendChartFileRecord.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

namespace ser330
{
namespace
{
// The editor's data types the format has a code for: Bin16(+), Bin16(+/-) and BCD4.
constexpr uint32_t kStoredDataTypes[] = {0, 1, 4};
constexpr uint32_t kHighestDataType = 6;

// An editor's data type the stored bits lose: one of the editor's types without a code.
bool LosesDataType(uint32_t dataType)
{
    const auto* found = std::find(std::begin(kStoredDataTypes), std::end(kStoredDataTypes), dataType);
    // Types 2, 3, 5 and 6 give true; a value above 6, such as 7, gives false and is not refused.
    return dataType <= kHighestDataType && found == std::end(kStoredDataTypes);
}
} // namespace

void CTrendChartFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    auto& chart = const_cast<TrendChartRecord&>(static_cast<const TrendChartRecord&>(editorRecord));
    if (LosesDataType(chart.DataKind()))
    {
        m_ObjectName = EditorName(editorRecord);
        RefuseRecord(TXT_MSG_SER_DATA_TYPE_NOT_STORED);
    }
    RevisedKind330<ser410::CTrendChartFileRecord>::FromEditorObject(editorRecord);
    // Must follow the base conversion, because it swaps values already in the groups; a second
    // call would swap them back.
    if (Profile().recordFields.trendScaleMinimumFirst)
        OrderScaleGroupsMinimumFirst();
}

void CTrendChartFileRecord::OrderScaleGroupsMinimumFirst()
{
    constexpr size_t kCaptionGroupFlag = 2, kCaptionGroupMarker = 22;
    for (ScaleGroup& group : m_ScaleGroups)
    {
        // A group holding maximum 100 and minimum 0 leaves with 0 in m_Maximum and 100 in
        // m_Minimum.
        std::swap(group.m_Scale.m_Maximum, group.m_Scale.m_Minimum);
        group.m_Label.m_Bytes[kCaptionGroupFlag] &= static_cast<uint8_t>(~1u);
        group.m_Label.m_Bytes[kCaptionGroupMarker] = 0;
    }
}

void CTrendChartFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    ser410::CTrendChartFileRecord::ToEditorObject(editorRecord);
    auto& chart = static_cast<TrendChartRecord&>(editorRecord);
    const OlderTrendValueBlock values = ValueBlock();
    chart.m_ScaleMaximum = static_cast<uint32_t>(values.m_Maximum);
    // The cast makes the limit unsigned before it widens: 32 set bits become 4294967295.0, not
    // -1.0.
    const double minimum = static_cast<uint32_t>(values.m_Minimum);
    std::memcpy(chart.m_ScaleMinimum.data(), &minimum, sizeof minimum);
}

void CTrendChartFileRecord::ExchangeChannelEntries(CArchive& ar)
{
    // The count in m_Settings must be known before this runs, as it alone sets how many entries
    // are exchanged.
    for (size_t i = 0; i < m_Settings.m_ChannelCount; ++i)
    {
        TrendChannelEntry& channel = m_Channels[i];
        PenEntry330 pen = {channel.m_Number, channel.m_Colour, channel.m_PenKind, channel.m_PenCode};
        FixedBlockExchange::Exchange(ar, &pen, sizeof pen);
        if (!ar.IsStoring())
        {
            // Reset first, so channel fields that the pen entry lacks take their defaults on a
            // load.
            channel = TrendChannelEntry();
            channel.m_Number = pen.m_Number;
            channel.m_Colour = pen.m_Colour;
            channel.m_PenKind = pen.m_PenKind;
            channel.m_PenCode = pen.m_PenCode;
        }
    }
}
} // namespace ser330
