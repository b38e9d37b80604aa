// The table of a panel's data logs: one LogSettings per entry, with seven text lists that a
// copy leaves as they are.
#pragma once

#include <array>
#include <cstdint>

#include "CArray.h"
#include "CStringArray.h"
#include "Records/DataRecord.h"
#include "Records/Project/LogSettings.h"

#pragma pack(push, 1)

class LogSettingsTable : public DataRecord
{
public:
    // construction: entryCount default LogSettings
    explicit LogSettingsTable(uint32_t entryCount = 0);
    LogSettingsTable(const LogSettingsTable& source);
    LogSettingsTable& operator=(const LogSettingsTable& source) { return LogSettingsTable::CopyFrom(source); }
    ~LogSettingsTable() override;

    // operations
    // Copies the entries and the words after the text lists; the seven text lists stay.
    virtual LogSettingsTable& CopyFrom(const LogSettingsTable& source);

    // attributes
    uint32_t m_EntryCount;
    CArray<LogSettings, const LogSettings&> m_Entries;
    CStringArray m_TextLists[7];
    // The alarm log's size in entries, the copy of the alarm-log settings' that the trend-chart channels
    // keep: the project manager fills it, the memory allocation writes both, and an open takes the
    // alarm-log settings' from it.
    uint16_t m_AlarmLogEntryCount = 0;
    // As the logging list: flags count as on only when 1, the tag is a device-manager handle. The tag
    // is the channels' shared bit address, which the channel settings dialog edits, and m_ListFlag1 its
    // enable flag (the logging settings file's option bit 1, by which its address is listed as used);
    // m_ListFlag2, the file's logging-list flag byte, is the report's second-group switch.
    uint32_t m_ListFlag0 = 0;
    uint32_t m_ListFlag1 = 0;
    uint32_t m_ListFlag2 = 0;
    uint32_t m_ListTag = 0;
    // The older series' memory option of the channel window's estimate (1: worked out from the
    // memory allocation).
    uint32_t m_MemoryOption = 0;
    // As the channel settings dialog leaves them: the channel chosen when it closed, and its copy of
    // the project's detail mode.
    int32_t m_SelectedChannel = 0;
    uint32_t m_DetailMode = 0;
};

#pragma pack(pop)

static_assert(sizeof(LogSettingsTable) == 166, "LogSettingsTable layout");
