// The older series' data memory as the memory allocation dialog (code 121) and the trend chart
// channels' estimate both count it: 9280 words shared by the alarm records (eight words each) and the
// link areas "LK" (bits, sixteen to a word) and "LKR" (words); a sample of the logs in use takes two
// bytes per word and six more per log.
#pragma once

#include <cstdint>

class LogSettingsTable;

namespace LogMemoryRules
{
constexpr int32_t kWords = 9280;

// The free bytes of the numbers: 2 x (9280 - 8 x records - (LK + 15) / 16 - LKR).
int32_t FreeBytes(int32_t records, int32_t lk, int32_t lkr);

// The words and the number of the logs in use (a log is in use while its code is 0); a count past the
// table's list reads the list.
struct LogsInUse
{
    int64_t words = 0;
    int64_t logs = 0;
};
LogsInUse InUse(const LogSettingsTable& logs);

// The bytes one sample of the logs takes: 2 x (words + 3 x logs); 0 or less while no log takes words.
int64_t SampleBytes(const LogsInUse& inUse);

// The samples that fit into the free bytes of the numbers; -1 while no log takes words.
int64_t SamplesInFree(const LogsInUse& inUse, int32_t records, int32_t lk, int32_t lkr);
} // namespace LogMemoryRules
