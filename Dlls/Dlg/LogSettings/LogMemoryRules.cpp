/*
 * Keeps the memory sums in words and answers in bytes, two to a word. SamplesInFree joins the
 * other steps: the free bytes divided by the bytes that the logs in use take per sample.
 */
#include "LogSettings/LogMemoryRules.h"

#include <algorithm>

#include "Records/Project/LogSettingsTable.h"

namespace LogMemoryRules
{
int32_t FreeBytes(int32_t records, int32_t lk, int32_t lkr)
{
    // Adding 15 counts a started word as a whole one: 17 bits take 2 words. For 100 records, LK 17
    // and LKR 50 this gives 2 x (9280 - 800 - 2 - 50) = 16856.
    return 2 * (kWords - 8 * records - (lk + 15) / 16 - lkr);
}

LogsInUse InUse(const LogSettingsTable& logs)
{
    LogsInUse inUse;
    const int count = static_cast<int>(std::min<int64_t>(logs.m_EntryCount, logs.m_Entries.GetSize()));
    for (int i = 0; i < count; ++i)
    {
        const LogSettings& entry = logs.m_Entries[i];
        if (entry.m_LoggingCode != 0)
            continue;
        inUse.words += static_cast<int32_t>(entry.m_ItemCount);
        ++inUse.logs;
    }
    return inUse;
}

int64_t SampleBytes(const LogsInUse& inUse)
{
    return inUse.words <= 0 ? 0 : 2 * (inUse.words + 3 * inUse.logs);
}

int64_t SamplesInFree(const LogsInUse& inUse, int32_t records, int32_t lk, int32_t lkr)
{
    const int64_t bytes = SampleBytes(inUse);
    return bytes <= 0 ? -1 : FreeBytes(records, lk, lkr) / bytes;
}
} // namespace LogMemoryRules
