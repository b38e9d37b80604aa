#include "ScreenNumberIndex.h"

#include <algorithm>

void ScreenNumberIndex::StartBuilding()
{
    Drop();
    m_built = true;
}

void ScreenNumberIndex::Drop()
{
    m_keys.clear();
    m_places.clear();
    m_built = false;
}

uint64_t ScreenNumberIndex::Place(int32_t kind, int32_t number)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(kind)) << 32) | static_cast<uint32_t>(number);
}

void ScreenNumberIndex::Enter(uint32_t key, int32_t kind, int32_t number)
{
    if (!m_built)
        return;
    Remove(key);
    const uint64_t place = Place(kind, number);
    m_keys[place].push_back(key);
    m_places[key] = place;
}

void ScreenNumberIndex::Remove(uint32_t key)
{
    const auto entry = m_places.find(key);
    if (entry == m_places.end())
        return;
    const auto keys = m_keys.find(entry->second);
    if (keys != m_keys.end())
    {
        keys->second.erase(std::remove(keys->second.begin(), keys->second.end(), key), keys->second.end());
        if (keys->second.empty())
            m_keys.erase(keys);
    }
    m_places.erase(entry);
}

const std::vector<uint32_t>& ScreenNumberIndex::KeysOf(int32_t kind, int32_t number) const
{
    static const std::vector<uint32_t> kNone;
    const auto keys = m_keys.find(Place(kind, number));
    return keys != m_keys.end() ? keys->second : kNone;
}
