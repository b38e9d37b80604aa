#include "MonitorPlacements.h"

#include <cctype>

std::string MonitorPlacements::KeyOf(const MonitorPlacementRecord& record)
{
    std::string key(static_cast<LPCSTR>(record.m_Key));
    for (char& ch : key)
        ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    return key;
}

LRESULT MonitorPlacements::Load(MonitorPlacementRecord* record) const
{
    if (record == nullptr)
        return 0;
    const auto found = m_placements.find(KeyOf(*record));
    if (found == m_placements.end())
        return 0;
    const CString name = record->m_Key;
    *record = found->second;
    record->m_Key = name;
    return 1;
}

LRESULT MonitorPlacements::Store(const MonitorPlacementRecord* record)
{
    if (record == nullptr || record->m_Key.IsEmpty())
        return 0;
    m_placements[KeyOf(*record)] = *record;
    return 1;
}
