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

// The entries copied are those the source holds, whatever its entry count says.
LogSettingsTable& LogSettingsTable::CopyFrom(const LogSettingsTable& source)
{
    if (&source == this)
        return *this;
    m_EntryCount = source.m_EntryCount;
    m_Entries = source.m_Entries;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_CommonAddressEnable = source.m_CommonAddressEnable;
    m_CommonAddress = source.m_CommonAddress;
    m_AlarmLogEntryCount = source.m_AlarmLogEntryCount;
    return *this;
}
