#include "SettingsAddressPairs.h"

#include "Records/Project/SystemAddressPairs.h"

namespace
{
// Visits each pair in the list's order, as references into the settings (const or not).
template <class Settings, class Visit> void ForEachPair(Settings& s, Visit visit)
{
    for (const SystemAddressPair& pair : kSystemAddressPairs)
        visit(s.*pair.flag, s.*pair.address);
    for (size_t i = 0; i < s.m_FifthGroupEnabled.size(); ++i)
        visit(s.m_FifthGroupEnabled[i], s.m_FifthGroupAddresses[i]);
}
} // namespace

std::vector<SettingsAddressPair> SettingsAddressPairs::Of(ProjectSettings& settings)
{
    std::vector<SettingsAddressPair> pairs;
    ForEachPair(settings, [&pairs](uint32_t& flag, uint32_t& address) { pairs.push_back({&flag, &address}); });
    return pairs;
}

std::vector<std::pair<uint32_t, uint32_t>> SettingsAddressPairs::ValuesOf(const ProjectSettings& settings)
{
    std::vector<std::pair<uint32_t, uint32_t>> values;
    ForEachPair(settings, [&values](const uint32_t& flag, const uint32_t& address) { values.emplace_back(flag, address); });
    return values;
}
