/*
 * Loads a trend chart into the 2.60 record in stored order, up to the two design lists, and resets
 * the alarm range, alarm address and scale groups. Order matters because the settings give the
 * channel count and the design block gives the list lengths. GetRecordSize adds up the same
 * pieces.
 */
#include "Format230/Records/CTrendChartFileRecord.h"

#include "Format260/Records/ActionBodies260.h"

namespace ser230
{
namespace
{
// Must equal what ReadRangeBlock takes from the archive, as GetRecordSize counts the block by this
// number.
constexpr uint32_t kRangeBlockSize = 32;
} // namespace

void CTrendChartFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.30 screen is never written
    ReadPartHead(ar);
    ar.ReadExact(&m_Kind, sizeof m_Kind);
    ReadPaddedString(ar, m_ObjectComment);
    ar.ReadExact(&m_Offsets, sizeof m_Offsets);
    ar.ReadExact(&m_Settings, sizeof m_Settings);
    m_Settings.m_SourceFlags = 0; // kept bytes, never a range source
    ar.ReadExact(&m_SourceAddress, sizeof m_SourceAddress);
    ser260::ClearUnusedBytes(m_SourceAddress);
    ReadRangeBlock(ar);
    ar.ReadExact(m_ChannelAddresses.data(), sizeof m_ChannelAddresses);
    for (UsedTagEntry& address : m_ChannelAddresses)
        ser260::ClearUnusedBytes(address);
    // The pens follow the addresses, and GetRecordSize counts one for each of
    // m_Settings.m_ChannelCount.
    SerializeChannels(ar);
    ar.ReadExact(&m_Design, sizeof m_Design);
    SerializeDesignLists(ar, m_Design.m_FirstCount, m_Design.m_SecondCount);
    // Reset rather than left alone, so a record that is read again keeps no old values.
    m_Alarm = TrendAlarmRange();
    m_AlarmAddress = UsedTagEntry();
    for (ScaleGroup& group : m_ScaleGroups)
        group = ScaleGroup();
}

uint32_t CTrendChartFileRecord::GetRecordSize() const
{
    return kPartHeadSize + sizeof m_Kind + PaddedSize(m_ObjectComment) + sizeof m_Offsets +
           sizeof m_Settings + sizeof m_SourceAddress + kRangeBlockSize + sizeof m_ChannelAddresses +
           StoredPenSize() * m_Settings.m_ChannelCount + sizeof m_Design +
           4u * (m_Design.m_FirstCount + m_Design.m_SecondCount);
}
} // namespace ser230
