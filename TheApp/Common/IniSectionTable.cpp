#include "IniSectionTable.h"

#include <algorithm>

namespace
{
// A section is walked until it holds this many keys; from then on it keeps an index.
constexpr size_t kWalkedKeys = 8;
// A section that outgrows its walk holds a few dozen keys (a screen of the screen list has 36): its
// index takes room for 31 at once, not a new block at 8, 16 and 32 keys.
constexpr size_t kFirstIndexSize = 64;
// Room a section takes with its first key: most sections of a data file hold a handful of keys, each
// growth step of the entries being one more block made and the entries moved, so a section that
// outgrows it grows fourfold while it holds a few dozen keys, and doubles beyond.
constexpr size_t kFirstEntries = 4;
constexpr size_t kFourfoldEntries = 64;
// The section index a clear keeps (zeroed) for the next filling; a larger one goes back to the heap.
constexpr size_t kKeptIndexSize = 1024;

// Byte for byte, in line: the names are a few letters each, and the library's comparison is a call
// into another module for every key a section is searched past.
bool SameName(std::string_view held, std::string_view name)
{
    if (held.size() != name.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (held[i] != name[i])
            return false;
    return true;
}

// FNV-1a, in line: the names are a few letters each, and a table of ten thousand sections hashes
// each of them at every look-up.
size_t HashOfName(std::string_view name)
{
    uint32_t hash = 2166136261u;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

// The position under which name (of that hash) is held in an index of positions + 1 (a power of two
// in size, at most half full), or -1; nameAt gives the name held at a position. A key is hashed once
// for its search and its entry.
template <class NameAt>
ptrdiff_t FindInIndex(const std::vector<uint32_t>& index, std::string_view name, size_t hash, NameAt nameAt)
{
    if (index.empty())
        return -1;
    const size_t mask = index.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask)
    {
        const uint32_t held = index[slot];
        if (held == 0)
            return -1;
        if (SameName(nameAt(held - 1), name))
            return static_cast<ptrdiff_t>(held - 1);
    }
}

void PutInIndex(std::vector<uint32_t>& index, size_t hash, size_t position)
{
    const size_t mask = index.size() - 1;
    size_t slot = hash & mask;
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
        PutInIndex(index, HashOfName(nameAt(position)), position);
}
} // namespace

ptrdiff_t IniSectionTable::Section::Position(std::string_view key) const
{
    return Position(key, m_index.empty() ? 0 : HashOfName(key));
}

ptrdiff_t IniSectionTable::Section::Position(std::string_view key, size_t hash) const
{
    if (m_index.empty())
    {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (SameName(m_entries[i].key, key))
                return static_cast<ptrdiff_t>(i);
        return -1;
    }
    return FindInIndex(m_index, key, hash, [this](size_t i) { return m_entries[i].key; });
}

void IniSectionTable::Section::Add(std::string_view key, std::string_view value, size_t hash)
{
    const bool hashed = !m_index.empty();
    if (m_entries.size() + 1 > kWalkedKeys)
        ReserveInIndex(m_index, m_entries.size(), [this](size_t i) { return m_entries[i].key; });
    if (m_entries.size() == m_entries.capacity())
    {
        const size_t room = m_entries.capacity();
        m_entries.reserve(room == 0 ? kFirstEntries : room < kFourfoldEntries ? room * 4 : room * 2);
    }
    m_entries.push_back({m_texts->Copy(key), m_texts->Copy(value)});
    if (!m_index.empty())
        PutInIndex(m_index, hashed ? hash : HashOfName(key), m_entries.size() - 1);
}

// The entries' and index's room stays for the keys of the section's next use.
void IniSectionTable::Section::Clear()
{
    m_entries.clear();
    m_index.clear();
}

const std::string_view* IniSectionTable::Section::FindValue(std::string_view key) const
{
    const ptrdiff_t position = Position(key);
    return position < 0 ? nullptr : &m_entries[position].value;
}

// Readers take a section's keys in the order they were written: the entry after the last one found
// is tried before the walk or the index.
const std::string_view* IniSectionTable::Section::FindValue(std::string_view key, size_t& next) const
{
    if (next < m_entries.size() && SameName(m_entries[next].key, key))
        return &m_entries[next++].value;
    const ptrdiff_t position = Position(key);
    if (position < 0)
        return nullptr;
    next = static_cast<size_t>(position) + 1;
    return &m_entries[position].value;
}

void IniSectionTable::Section::SetValue(std::string_view key, std::string_view value)
{
    if (key.empty())
        return;
    const size_t hash = m_index.empty() ? 0 : HashOfName(key);
    const ptrdiff_t position = Position(key, hash);
    if (position >= 0)
        m_entries[position].value = m_texts->Copy(value);
    else
        Add(key, value, hash);
}

ptrdiff_t IniSectionTable::Slot(std::string_view name, size_t hash) const
{
    return FindInIndex(m_index, name, hash, [this](size_t i) { return m_order[i]->m_name; });
}

IniSectionTable::Section* IniSectionTable::Find(std::string_view name) const
{
    const ptrdiff_t position = Slot(name, HashOfName(name));
    return position < 0 ? nullptr : m_order[position];
}

IniSectionTable::Section& IniSectionTable::GetOrCreate(std::string_view name)
{
    const size_t hash = HashOfName(name);
    const ptrdiff_t found = Slot(name, hash);
    if (found >= 0)
        return *m_order[found];
    GrowIndex();
    const std::string_view held = m_texts.Copy(name);
    if (m_order.size() < m_sections.size())
    {
        Section& reused = m_sections[m_order.size()];
        reused.Clear();
        reused.m_name = held;
    }
    else
        m_sections.emplace_back(held, m_texts);
    Section& section = m_sections[m_order.size()];
    m_order.push_back(&section);
    PutInIndex(m_index, hash, m_order.size() - 1);
    return section;
}

void IniSectionTable::GrowIndex()
{
    ReserveInIndex(m_index, m_order.size(), [this](size_t i) { return m_order[i]->m_name; });
}

IniSectionTable::Section& IniSectionTable::Replace(std::string_view name)
{
    Section& section = GetOrCreate(name);
    section.Clear();
    return section;
}

void IniSectionTable::Clear()
{
    m_order.clear();
    if (m_index.size() > kKeptIndexSize)
        m_index.clear();
    else
        std::fill(m_index.begin(), m_index.end(), 0);
    m_texts.Clear();
    ++m_generation;
}
