#include "Format240/Records/CTrendChartFileRecord.h"

#include "Format260/Records/ActionBodies260.h"

namespace ser240
{
void CTrendChartFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.40 screen is never written
    ser230::CTrendChartFileRecord::Serialize(ar);
    ReadLimitBlock(ar);
    ar.ReadExact(&m_AlarmAddress, sizeof m_AlarmAddress);
    ser260::ClearUnusedBytes(m_AlarmAddress);
    for (ScaleGroup& group : m_ScaleGroups)
        ReadScaleGroup(ar, group);
}

void CTrendChartFileRecord::ReadScaleGroup(CArchive& ar, ScaleGroup& group)
{
    group = ScaleGroup();
    ar.ReadExact(&group.m_Scale, sizeof group.m_Scale);
    ar.ReadExact(&group.m_Label, kLabelBlockBytes);
    ReadPaddedString(ar, group.m_Text);
}

uint32_t CTrendChartFileRecord::GetRecordSize() const
{
    uint32_t size = ser230::CTrendChartFileRecord::GetRecordSize() + sizeof m_Alarm + sizeof m_AlarmAddress;
    for (const ScaleGroup& group : m_ScaleGroups)
        size += sizeof group.m_Scale + kLabelBlockBytes + PaddedSize(group.m_Text);
    return size;
}
} // namespace ser240
