#include "SettingsAddressPairs.h"

namespace
{
// Visits each pair in the list's order, as references into the settings (const or not).
template <class Settings, class Visit> void ForEachPair(Settings& s, Visit visit)
{
    for (size_t i = 0; i < s.m_FirstGroupEnabled.size(); ++i)
        visit(s.m_FirstGroupEnabled[i], s.m_SettingsAddresses[SettingsAddressPairs::kFirstGroup + i]);
    visit(s.m_SecondGroupEnabled, s.m_SettingsAddresses[SettingsAddressPairs::kSecondGroup]);
    for (size_t i = 0; i < s.m_FifthGroupEnabled.size(); ++i)
        visit(s.m_FifthGroupEnabled[i], s.m_FifthGroupAddresses[i]);
    visit(s.m_Addr56Set, s.m_Addr56);
    visit(s.m_Opt35, s.m_Addr36);
    visit(s.m_Opt77, s.m_Addr80);
    visit(s.m_Opt98, s.m_Addr100);
    visit(s.m_Opt112b0, s.m_Addr116);
    visit(s.m_SystemAddress6Used, s.m_SystemAddress6);
    visit(s.m_SystemAddress7Used, s.m_SystemAddress7);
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
