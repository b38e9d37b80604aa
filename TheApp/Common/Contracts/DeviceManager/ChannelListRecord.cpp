#include "Contracts/DeviceManager/ChannelListRecord.h"

#include "Records/RecordListCopy.h"

ChannelDeviceEntry::ChannelDeviceEntry(const ChannelDeviceEntry& source) : m_Number(source.m_Number)
{
    m_Texts.Copy(source.m_Texts);
}

ChannelDeviceEntry::~ChannelDeviceEntry() = default;

ChannelListRecord::ChannelListRecord(const ChannelListRecord& source) : ChannelSetting(source)
{
    CopyOwnedRecords<ChannelDeviceEntry>(m_Devices, source.m_Devices);
    CopyOwnedRecords<ChannelDeviceEntry>(m_Entries, source.m_Entries);
    m_Texts = source.m_Texts;
    m_Numbers.Copy(source.m_Numbers);
    for (POSITION at = source.m_field5.GetHeadPosition(); at;)
        m_field5.AddTail(source.m_field5.GetNext(at));
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
}

ChannelListRecord::~ChannelListRecord()
{
    Clear();
}

void ChannelListRecord::Clear()
{
    DeleteOwnedRecords<ChannelDeviceEntry>(m_Devices);
    DeleteOwnedRecords<ChannelDeviceEntry>(m_Entries);
    m_Numbers.RemoveAll();
}

ChannelDeviceEntry* ChannelListRecord::FindEntry(uint32_t number) const
{
    for (int i = 0; i < m_Entries.GetSize(); ++i)
    {
        auto* entry = static_cast<ChannelDeviceEntry*>(m_Entries[i]);
        if (entry && entry->m_Number == number)
            return entry;
    }
    return nullptr;
}

int ChannelListRecord::HaveCommonText(const ChannelDeviceEntry& first, const ChannelDeviceEntry& second)
{
    if (second.m_Texts.GetSize() < first.m_Texts.GetSize())
        return 0;
    for (int i = 0; i < first.m_Texts.GetSize(); ++i)
    {
        if (first.m_Texts[i] == second.m_Texts[i])
            return 1;
    }
    return 0;
}
