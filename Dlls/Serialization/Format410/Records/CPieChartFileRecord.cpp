/*
 * Adapts the inherited pie chart conversion to a data type code held in the low four bits of one
 * byte. Saving, loading and the collection of addresses all read that code, which also settles how
 * many words a channel spans.
 */
#include "Format410/Records/CPieChartFileRecord.h"

#include "Records/ScreenObjects/PieChartRecord.h"

namespace ser410
{
namespace
{
constexpr uint8_t kDataTypeBits = 0x0F;

PieChartRecord& AsPieChart(const ScreenObjectRecord& editorRecord)
{
    return const_cast<PieChartRecord&>(static_cast<const PieChartRecord&>(editorRecord));
}
} // namespace

void CPieChartFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    const uint8_t code = FourDataTypeCode(AsPieChart(editorRecord).DataKind());
    // Taken before the inherited call, which may rewrite the byte. With 0x31 held and code 2, the
    // result is 0x32: the high half survives.
    const uint8_t bitsBefore = m_Chart.m_DataTypeBits;
    ::CPieChartFileRecord::FromEditorObject(editorRecord);
    // a data type without a code (the signed ones among them) leaves the bits as they were
    m_Chart.m_DataTypeBits = code == 0 ? bitsBefore : static_cast<uint8_t>((bitsBefore & ~kDataTypeBits) | code);
}

void CPieChartFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    PieChartRecord& chart = AsPieChart(editorRecord);
    const uint32_t dataType = chart.DataKind();
    ::CPieChartFileRecord::ToEditorObject(editorRecord);
    // Undoes what the inherited conversion made of the type; a recognised code then replaces it.
    chart.DataKind() = dataType;
    const int stored = FourDataTypeOf(m_Chart.m_DataTypeBits & kDataTypeBits);
    if (stored >= 0)
        chart.DataKind() = static_cast<uint32_t>(stored);
}

int CPieChartFileRecord::ChannelAddressWords() const
{
    const uint8_t code = m_Chart.m_DataTypeBits & kDataTypeBits;
    // Codes outside the four, 0 among them, also count as two words.
    return code == 1 || code == 2 ? 1 : 2;
}

void CPieChartFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    for (uint32_t i = 0; i < m_Chart.m_SectorCount; ++i)
        AddUsedTagRef(m_SectorAddresses[i], usedTags, 1, ChannelAddressWords());
}
} // namespace ser410
