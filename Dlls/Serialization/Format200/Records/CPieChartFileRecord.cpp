/*
 * Reads a pie chart with its segments and builds the editor's chart from them. The stored segment
 * count drives the reading, the size, the conversion and the cross references, so Serialize checks
 * it once, before it is used as an index. Segment i has its address and its style at the same
 * index of two parallel arrays.
 */
#include "Format200/Records/CPieChartFileRecord.h"

#include "CArchiveException.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/PieChartRecord.h"

namespace ser200
{
namespace
{
constexpr uint8_t kHighestMode = 3;
constexpr uint8_t kDataTypeBits = 0x0F;

// A segment of the editor's list: its address handle, two colours and pattern.
enum SegmentValue
{
    kHandle = 0,
    kColour1 = 1,
    kColour2 = 2,
    kPattern = 3,
};
} // namespace

void CPieChartFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadHeader(ar);
    ar.ReadExact(&m_Kind, sizeof m_Kind);
    ReadComment(ar);
    ar.ReadExact(&m_Chart, sizeof m_Chart);
    // This has to come before ReadSegments, which writes to the segment arrays by index up to this
    // count.
    if (m_Chart.m_SectorCount > kMostSectors)
        throw new CArchiveException(CArchiveException::badIndex);
    ar.ReadExact(&m_Design, sizeof m_Design);
    SerializeDesignLists(ar, m_Design.m_CountA, m_Design.m_CountB);
    ReadSegments(ar);
}

// The segments' styles go to the later chart's attributes, which keep their pattern at another byte.
void CPieChartFileRecord::ReadSegments(CArchive& ar)
{
    // Resets the styles first, so that slots past the count and attribute fields with no 2.00
    // counterpart hold defaults and nothing from an earlier load.
    m_SectorAttributes.fill(PieSectorAttributes());
    for (uint32_t i = 0; i < m_Chart.m_SectorCount; ++i)
    {
        ar.ReadExact(&m_SectorAddresses[i], sizeof m_SectorAddresses[i]);
        PieSegmentStyle200 style;
        ar.ReadExact(&style, sizeof style);
        m_SectorAttributes[i].m_Colour1 = style.m_Colour1;
        m_SectorAttributes[i].m_Colour2 = style.m_Colour2;
        m_SectorAttributes[i].m_Pattern = style.m_Pattern;
    }
}

uint32_t CPieChartFileRecord::GetRecordSize() const
{
    // A design item takes four bytes: counts of 2 and 1 add 12.
    return kHeaderSize + sizeof m_Kind + PaddedSize(m_ObjectComment) + sizeof m_Chart + sizeof m_Design +
           4u * (m_Design.m_CountA + m_Design.m_CountB) + kSegmentSize * m_Chart.m_SectorCount;
}

void CPieChartFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& chart = static_cast<PieChartRecord&>(editorRecord);
    DataPartToEditor(chart);
    chart.m_TypeCode = kKindCode;
    // The end point is the last dot inside the chart: an anchor x of 20 and a width of 100 give
    // 119.
    chart.m_EndPoint = CPoint(m_Anchor[0] + m_Design.m_Width - 1, m_Anchor[1] + m_Design.m_Height - 1);
    // The loop below appends, so segments already in the record would otherwise stay in front of
    // the loaded ones.
    chart.m_Sectors.RemoveAll();
    // Stored modes 1 to 3 become 0 to 2; 0 or 4 leaves the editor's kind, and the lower bound also
    // keeps the subtraction from wrapping.
    if (m_Chart.m_ChartMode >= 1 && m_Chart.m_ChartMode <= kHighestMode)
        chart.PieKind() = m_Chart.m_ChartMode - 1u;
    const int dataType = FourDataTypeOf(m_Chart.m_DataTypeBits & kDataTypeBits);
    // A type with no match comes back negative and leaves the editor's data kind.
    if (dataType >= 0)
        chart.DataKind() = static_cast<uint32_t>(dataType);
    DesignToEditor(chart, m_Design.m_DesignValue, m_Design.m_CountA, m_Design.m_CountB);
    for (uint32_t i = 0; i < m_Chart.m_SectorCount; ++i)
    {
        const PieSectorAttributes& style = m_SectorAttributes[i];
        PieSectorEntry segment;
        segment.m_Values[kColour1] = ColourValueOf(style.m_Colour1, 0);
        segment.m_Values[kColour2] = ColourValueOf(style.m_Colour2, 0);
        segment.m_Values[kPattern] = static_cast<uint32_t>(StyleCodeToModel(style.m_Pattern));
        segment.m_Values[kHandle] = RegisterTagRef(m_SectorAddresses[i]);
        chart.m_Sectors.Add(segment);
    }
}

BOOL CPieChartFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    for (uint32_t i = 0; i < m_Chart.m_SectorCount; ++i)
        AddAddressUse(registry, m_SectorAddresses[i]);
    return TRUE;
}
} // namespace ser200
