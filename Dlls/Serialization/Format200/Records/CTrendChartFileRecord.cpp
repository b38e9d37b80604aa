/*
 * Loads a 2.00 trend chart and converts it to the editor's chart, with its addresses, scale range,
 * pens and design. Serialize checks the channel count before using it, and the size and the pen
 * loop rely on that stored count afterwards. Display mode and address flag together choose which
 * addresses the editor gets, while the cross references take all four regardless. The design is
 * passed to the representation manager as a message.
 */
#include "Format200/Records/CTrendChartFileRecord.h"

#include "CArchiveException.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

namespace ser200
{
namespace
{
constexpr int32_t kDesignFromLibrary = 0;
constexpr uint8_t kHighestMode = 2;
} // namespace

void CTrendChartFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadKindLead(ar, m_Kind);
    ar.ReadExact(&m_Offsets, sizeof m_Offsets);
    ar.ReadExact(&m_Settings, sizeof m_Settings);
    // Checked before any channel is read, because the count sets how many bytes go into the fixed
    // array; a count of 21 would run past its 20 entries.
    if (m_Settings.m_ChannelCount > m_Channels200.size())
        AfxThrowArchiveException(CArchiveException::badIndex);
    ar.ReadExact(&m_SourceAddress, sizeof m_SourceAddress);
    ar.ReadExact(&m_Range200, sizeof m_Range200);
    ar.ReadExact(m_ChannelAddresses.data(), sizeof m_ChannelAddresses);
    // Resets all entries, so those beyond the stored count do not keep values from an earlier
    // read.
    m_Channels200.fill(TrendChannel200());
    ar.ReadExact(m_Channels200.data(), m_Settings.m_ChannelCount * sizeof(TrendChannel200));
    ar.ReadExact(&m_Design, sizeof m_Design);
    SerializeDesignLists(ar, m_Design.m_FirstCount, m_Design.m_SecondCount);
}

uint32_t CTrendChartFileRecord::GetRecordSize() const
{
    // Only the stored channels count, not the whole array, and each design list entry takes 4
    // bytes: counts of 2 and 3 add 20.
    return kHeaderSize + sizeof m_Kind + PaddedSize(m_ObjectComment) + sizeof m_Offsets + sizeof m_Settings +
           sizeof m_SourceAddress + sizeof m_Range200 + sizeof m_ChannelAddresses +
           sizeof(TrendChannel200) * m_Settings.m_ChannelCount + sizeof m_Design +
           4u * (m_Design.m_FirstCount + m_Design.m_SecondCount);
}

void CTrendChartFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& chart = static_cast<TrendChartRecord&>(editorRecord);
    DataPartToEditor(chart);
    chart.m_TypeCode = kKindCode;
    // The end point is inclusive: an anchor at 10 with width 100 ends at 109.
    chart.m_EndPoint = CPoint(m_Anchor[0] + m_Design.m_Width - 1, m_Anchor[1] + m_Design.m_Height - 1);
    if (m_Settings.m_Mode <= kHighestMode)
        chart.ChartKind() = m_Settings.m_Mode;
    // A negative answer means no matching style, and the editor's data kind stays.
    const int lineStyle = LineStyleToModel(m_Settings.m_DataTypeBits);
    if (lineStyle >= 0)
        chart.DataKind() = static_cast<uint32_t>(lineStyle);
    chart.PartColour() = ColourValueOf(m_Settings.m_FrameColour, chart.PartColour());
    AddressesToEditor(chart);
    RangeToEditor(chart);
    ChannelsToEditor(chart);
    // The table is a local handed over by address, valid only until this function returns.
    CByteTripleArrays design =
        DesignAttributesFromLists(m_Design.m_FirstCount, m_Design.m_SecondCount, m_Design.m_DesignWord);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DESIGN, reinterpret_cast<WPARAM>(&design),
               reinterpret_cast<LPARAM>(&chart));
    chart.DesignKind() = kDesignFromLibrary;
}

// Modes 0 and 1 take the three addresses when the range block says so, registered first, third, second;
// mode 2 takes the single address alone, whatever the flag.
void CTrendChartFileRecord::AddressesToEditor(TrendChartRecord& chart) const
{
    if (m_Settings.m_Mode == kSingleAddressMode)
    {
        chart.MainAddressHandle() = RegisterTagRef(m_SourceAddress);
        return;
    }
    // Modes above 2 register no address and leave the editor's address fields alone.
    if (m_Settings.m_Mode > kHighestMode || m_Range200.m_ThreeAddresses != 1)
        return;
    chart.ControlAddressesEnabled() = 1;
    // Only the order of registration is 0, 2, 1; each address still lands in the slot of its own
    // index.
    for (const int index : {0, 2, 1})
        chart.ControlAddress(index) = RegisterTagRef(m_ChannelAddresses[static_cast<size_t>(index)]);
}

void CTrendChartFileRecord::RangeToEditor(TrendChartRecord& chart) const
{
    chart.m_CountValues[0] = m_Range200.m_Value;
    chart.m_CountValues[1] = m_Range200.m_Byte;
    chart.SetScaleMinimum(static_cast<double>(m_Range200.m_Lower));
    chart.m_ScaleMaximum = static_cast<double>(m_Range200.m_Upper);
}

void CTrendChartFileRecord::ChannelsToEditor(TrendChartRecord& chart) const
{
    // Emptied first, so converting into a chart that already has pens replaces them instead of
    // adding to them.
    chart.m_Pens.RemoveAll();
    // The index stays inside the array because Serialize refused any larger count.
    for (uint32_t i = 0; i < m_Settings.m_ChannelCount; ++i)
    {
        const TrendChannel200& channel = m_Channels200[i];
        TrendPenEntry pen;
        pen.ChannelNumber() = channel.m_Number;
        pen.Color() = ColourValueOf(channel.m_Colour, 0);
        pen.LineStyle() = static_cast<uint32_t>(LineCodeToModel(channel.m_LineCode));
        pen.LineWidth() = static_cast<uint32_t>(MarkCodeToModel(channel.m_MarkCode));
        chart.m_Pens.Add(pen);
    }
}

BOOL CTrendChartFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    // Follows the same first, third, second order as AddressesToEditor.
    for (const UsedTagEntry* address :
         {&m_SourceAddress, &m_ChannelAddresses[0], &m_ChannelAddresses[2], &m_ChannelAddresses[1]})
        AddAddressUse(registry, *address);
    return TRUE;
}
} // namespace ser200
