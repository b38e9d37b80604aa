#include "Records/Devices/DeviceListEntry.h"

DeviceListEntry::DeviceListEntry(const DeviceListEntry& source)
{
    CopyFrom(source);
}

DeviceListEntry::~DeviceListEntry() = default;

DeviceListEntry& DeviceListEntry::CopyFrom(const DeviceListEntry& source)
{
    if (&source == this)
        return *this;
    m_DisplayText = source.m_DisplayText;
    m_Symbol = source.m_Symbol;
    m_DeviceNumber = source.m_DeviceNumber;
    m_Unit = source.m_Unit;
    m_FirstRangeStart = source.m_FirstRangeStart;
    m_Step = source.m_Step;
    m_FormatNumber = source.m_FormatNumber;
    m_ExtraText = source.m_ExtraText;
    return *this;
}
