#include "Format260/Records/CTrendChartFileRecord.h"

#include <cstring>

#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/TrendChartRecord.h"

namespace ser260
{
namespace
{
// every block but the part header, the texts, the pens and the array entries
constexpr uint32_t kFixedSize = 248;
constexpr uint8_t kControlAddressesUsed = 1;
constexpr uint8_t kLimitsFromAddresses = 0x04;
static_assert(sizeof(UsedTagEntry) == sizeof(TrendValueItem), "a limit from an address is a device address");
} // namespace

void CTrendChartFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadPartHead(ar);
    ar.ReadExact(&m_Kind, sizeof m_Kind);
    ReadPaddedString(ar, m_ObjectComment);
    ar.ReadExact(&m_Offsets, sizeof m_Offsets);
    ar.ReadExact(&m_Settings, sizeof m_Settings);
    m_Settings.m_SourceFlags = 0; // kept bytes in 2.60, never a range source
    ar.ReadExact(&m_SourceAddress, sizeof m_SourceAddress);
    ClearUnusedBytes(m_SourceAddress);
    ReadRangeBlock(ar);
    ar.ReadExact(m_ChannelAddresses.data(), sizeof m_ChannelAddresses);
    for (UsedTagEntry& address : m_ChannelAddresses)
        ClearUnusedBytes(address);
    SerializeChannels(ar);
    ar.ReadExact(&m_Design, sizeof m_Design);
    SerializeDesignLists(ar, m_Design.m_FirstCount, m_Design.m_SecondCount);
    ReadLimitBlock(ar);
    ar.ReadExact(&m_AlarmAddress, sizeof m_AlarmAddress);
    ClearUnusedBytes(m_AlarmAddress);
    SerializeScaleGroup(ar, m_ScaleGroups[0]);
    SerializeScaleGroup(ar, m_ScaleGroups[1]);
}

// The control addresses are used at a flag of 1 alone; the block's last byte is no security group.
void CTrendChartFileRecord::ReadRangeBlock(CArchive& ar)
{
    OlderTrendValueBlock values;
    ar.ReadExact(&values, sizeof values);
    values.m_Flags = values.m_Flags == kControlAddressesUsed ? kControlAddressesUsed : 0;
    values.m_Reference = 0;
    SetValueBlock(values);
    m_LibraryGroup = {};
}

// Limits from addresses are 8-byte device addresses, whose station byte and byte 3 2.60 does not use.
void CTrendChartFileRecord::ReadLimitBlock(CArchive& ar)
{
    ar.ReadExact(&m_Alarm, sizeof m_Alarm);
    if ((m_Alarm.m_Flags & kLimitsFromAddresses) == 0)
        return;
    for (TrendValueItem* limit : {&m_Alarm.m_Alarm1, &m_Alarm.m_Alarm2})
    {
        UsedTagEntry address;
        std::memcpy(&address, limit->data(), sizeof address);
        ClearUnusedBytes(address);
        std::memcpy(limit->data(), &address, sizeof address);
    }
}

uint32_t CTrendChartFileRecord::GetRecordSize() const
{
    return kPartHeadSize + kFixedSize + PaddedSize(m_ObjectComment) + PaddedSize(m_ScaleGroups[0].m_Text) +
           PaddedSize(m_ScaleGroups[1].m_Text) + StoredPenSize() * m_Settings.m_ChannelCount +
           4u * (m_Design.m_FirstCount + m_Design.m_SecondCount);
}

void CTrendChartFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    PartToEditor260(static_cast<TrendChartRecord&>(editorRecord), [this](TrendChartRecord& chart)
                    { ser330::CTrendChartFileRecord::ToEditorObject(chart); });
}
} // namespace ser260
