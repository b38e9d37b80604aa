/*
 * Empties a channel's device lists and searches or compares their entries by number and by text.
 * Clearing leaves the inherited channel setting and the two texts as they were.
 */
#include "Contracts/DeviceManager/ChannelListRecord.h"

#include "Records/RecordListCopy.h"

ChannelDeviceEntry::~ChannelDeviceEntry() = default;

ChannelListRecord::~ChannelListRecord() = default;

void ChannelListRecord::Clear()
{
    m_Devices.DeleteAll();
    m_Entries.DeleteAll();
    m_Numbers.RemoveAll();
}

ChannelDeviceEntry* ChannelListRecord::FindEntry(uint32_t number) const
{
    for (int i = 0; i < m_Entries.GetSize(); ++i)
    {
        auto* entry = static_cast<ChannelDeviceEntry*>(m_Entries[i]);
        // A null slot in the list is skipped.
        if (entry && entry->m_Number == number)
            return entry;
    }
    return nullptr;
}

int ChannelListRecord::HaveCommonText(const ChannelDeviceEntry& first, const ChannelDeviceEntry& second)
{
    // Checked first so that the loop can index both lists by the first's length: texts A, B
    // against A alone give 0, although A matches.
    if (second.m_Texts.GetSize() < first.m_Texts.GetSize())
        return 0;
    for (int i = 0; i < first.m_Texts.GetSize(); ++i)
    {
        if (first.m_Texts[i] == second.m_Texts[i])
            return 1;
    }
    return 0;
}
