#include "IniSectionTable.h"

#include <functional>

namespace
{
// A section is walked until it holds this many keys; from then on it keeps an index.
constexpr size_t kWalkedKeys = 8;
constexpr size_t kFirstIndexSize = 16;
// Room a section takes with its first key: most sections of a data file hold a handful of keys, each
// growth step of the entries being one more block made and the texts moved.
constexpr size_t kFirstEntries = 4;

size_t HashOfName(const std::string& name)
{
    return std::hash<std::string>()(name);
}

// The position under which name is held in an index of positions + 1 (a power of two in size, at
// most half full), or -1; nameAt gives the name held at a position.
template <class NameAt>
ptrdiff_t FindInIndex(const std::vector<uint32_t>& index, const std::string& name, NameAt nameAt)
{
    if (index.empty())
        return -1;
    const size_t mask = index.size() - 1;
    for (size_t slot = HashOfName(name) & mask;; slot = (slot + 1) & mask)
    {
        const uint32_t held = index[slot];
        if (held == 0)
            return -1;
        if (nameAt(held - 1) == name)
            return static_cast<ptrdiff_t>(held - 1);
    }
}

void PutInIndex(std::vector<uint32_t>& index, const std::string& name, size_t position)
{
    const size_t mask = index.size() - 1;
    size_t slot = HashOfName(name) & mask;
    while (index[slot] != 0)
        slot = (slot + 1) & mask;
    index[slot] = static_cast<uint32_t>(position + 1);
}

// Makes room for one more name: the index doubles, and every name is entered again, once it would
// be more than half full.
template <class NameAt> void ReserveInIndex(std::vector<uint32_t>& index, size_t count, NameAt nameAt)
{
    if ((count + 1) * 2 <= index.size())
        return;
    index.assign(index.empty() ? kFirstIndexSize : index.size() * 2, 0);
    for (size_t position = 0; position < count; ++position)
        PutInIndex(index, nameAt(position), position);
}
} // namespace

ptrdiff_t IniSectionTable::Section::Position(const std::string& key) const
{
    if (m_index.empty())
    {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].first == key)
                return static_cast<ptrdiff_t>(i);
        return -1;
    }
    return FindInIndex(m_index, key, [this](size_t i) -> const std::string& { return m_entries[i].first; });
}

void IniSectionTable::Section::Add(std::string&& key, std::string&& value)
{
    const auto keyAt = [this](size_t i) -> const std::string& { return m_entries[i].first; };
    if (m_entries.size() + 1 > kWalkedKeys)
        ReserveInIndex(m_index, m_entries.size(), keyAt);
    if (m_entries.capacity() == 0)
        m_entries.reserve(kFirstEntries);
    m_entries.emplace_back(std::move(key), std::move(value));
    if (!m_index.empty())
        PutInIndex(m_index, m_entries.back().first, m_entries.size() - 1);
}

void IniSectionTable::Section::Clear()
{
    m_entries.clear();
    m_index.clear();
}

const std::string* IniSectionTable::Section::FindValue(const std::string& key) const
{
    const ptrdiff_t position = Position(key);
    return position < 0 ? nullptr : &m_entries[position].second;
}

void IniSectionTable::Section::SetValue(const std::string& key, const std::string& value)
{
    if (key.empty())
        return;
    const ptrdiff_t position = Position(key);
    if (position >= 0)
        m_entries[position].second = value;
    else
        Add(std::string(key), std::string(value));
}

void IniSectionTable::Section::SetValue(std::string&& key, std::string&& value)
{
    if (key.empty())
        return;
    const ptrdiff_t position = Position(key);
    if (position >= 0)
        m_entries[position].second = std::move(value);
    else
        Add(std::move(key), std::move(value));
}

ptrdiff_t IniSectionTable::Slot(const std::string& name) const
{
    return FindInIndex(m_index, name, [this](size_t i) -> const std::string& { return m_order[i]->m_name; });
}

IniSectionTable::Section* IniSectionTable::Find(const std::string& name) const
{
    const ptrdiff_t position = Slot(name);
    return position < 0 ? nullptr : m_order[position];
}

IniSectionTable::Section& IniSectionTable::GetOrCreate(const std::string& name)
{
    if (Section* found = Find(name))
        return *found;
    GrowIndex();
    m_sections.emplace_back(name);
    m_order.push_back(&m_sections.back());
    PutInIndex(m_index, name, m_order.size() - 1);
    return m_sections.back();
}

void IniSectionTable::GrowIndex()
{
    ReserveInIndex(m_index, m_order.size(),
                   [this](size_t i) -> const std::string& { return m_order[i]->m_name; });
}

IniSectionTable::Section& IniSectionTable::Replace(const std::string& name)
{
    Section& section = GetOrCreate(name);
    section.Clear();
    return section;
}

void IniSectionTable::Clear()
{
    m_order.clear();
    m_index.clear();
    m_sections.clear();
    ++m_generation;
}
