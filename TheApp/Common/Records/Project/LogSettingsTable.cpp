#include "Records/Project/LogSettingsTable.h"

#include "Records/RecordListCopy.h"

LogSettingsTable::LogSettingsTable(uint32_t entryCount) : m_EntryCount(entryCount)
{
    m_Entries.SetSize(static_cast<int>(entryCount));
}

LogSettingsTable::LogSettingsTable(const LogSettingsTable& source) : DataRecord(source), m_EntryCount(0)
{
    CopyFrom(source);
}

LogSettingsTable::~LogSettingsTable() = default;

// Leaves m_TextLists as they are; the entries copied are those the source holds.
LogSettingsTable& LogSettingsTable::CopyFrom(const LogSettingsTable& source)
{
    if (&source == this)
        return *this;
    m_EntryCount = source.m_EntryCount;
    m_Entries = source.m_Entries;
    m_AlarmLogEntryCount = source.m_AlarmLogEntryCount;
    m_ListFlag0 = source.m_ListFlag0;
    m_ListFlag1 = source.m_ListFlag1;
    m_ListFlag2 = source.m_ListFlag2;
    m_ListTag = source.m_ListTag;
    m_MemoryOption = source.m_MemoryOption;
    m_SelectedChannel = source.m_SelectedChannel;
    m_DetailMode = source.m_DetailMode;
    return *this;
}
