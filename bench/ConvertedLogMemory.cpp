/*
 * Adds up the bytes that a project's log settings allocate and compares them with a fixed limit.
 * It first counts the channels in use and their words, then reports a sample count of zero and a
 * total above the limit. Without a channel in use it reports nothing.
 */
#include "ConvertedLogMemory.h"

#include <algorithm>
#include <cstdint>

#include "Records/Project/ProjectSettingsBundle.h"

namespace
{
constexpr int64_t kLogMemory = 235520;
} // namespace

namespace ConvertedLogMemory
{
std::vector<std::string> Differences(const ProjectSettingsBundle& bundle)
{
    const LogSettingsTable& channels = bundle.m_LoggingSettings;
    // The stored count can differ from the array's size, and the smaller one keeps the index
    // within the array.
    const int count = std::min<int>(static_cast<int>(channels.m_EntryCount), channels.m_Entries.GetSize());
    int64_t inUse = 0, words = 0;
    for (int i = 0; i < count; ++i)
    {
        const LogSettings& channel = channels.m_Entries[i];
        // Code 0 marks a channel that counts as in use.
        if (channel.m_LoggingCode != 0)
            continue;
        ++inUse;
        words += static_cast<int64_t>(channel.m_ItemCount) * (channel.m_SourceOption == 1 ? 2 : 1);
    }
    if (inUse == 0)
        return {};
    const ProjectSettings& settings = bundle.m_Settings;
    std::vector<std::string> found;
    if (settings.m_LogSampleCount == 0)
        found.push_back("no log samples are allocated; logging channels in use: " + std::to_string(inUse));
    // With 100 samples, 2 channels and 5 words the sample part is 100 * (12 + 10) = 2200 bytes.
    // The division by 16 drops the remainder, so a size of 40 gives 2 * 2 = 4 bytes. The LL
    // factors keep the sum in 64 bits.
    const int64_t used = 20LL * bundle.m_CellTable.m_AlarmLogEntryCount + 28LL * settings.m_OperationLogEntryCount +
                         static_cast<int64_t>(settings.m_LogSampleCount) * (6 * inUse + 2 * words) +
                         2LL * settings.m_LinkAreaSizes[1] + (settings.m_LinkAreaSizes[0] / 16) * 2LL;
    if (used > kLogMemory)
        found.push_back("the log memory allocated takes " + std::to_string(used) + " bytes of " +
                        std::to_string(kLogMemory) + " (" + std::to_string(settings.m_LogSampleCount) +
                        " samples of " + std::to_string(inUse) + " channels, " + std::to_string(words) + " words)");
    return found;
}
} // namespace ConvertedLogMemory
