// The sections of a settings file held in memory by CIniFile's whole-file mode: each section maps key
// names to values, so that reading or writing n keys costs time linear in n. Sections and keys
// enumerate in the order they were first stored; names match byte for byte.
//
// A project file holds tens of thousands of small sections: the entries of a section lie in one
// vector and are found by a walk while the section is small, through an index of positions once it
// grows; the sections lie in blocks that never move, and every name and value is copied into the
// table's own text blocks. No key or section costs an allocation of its own, and a table filled again
// after its clear reuses its sections and blocks.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "TextArena.h"

class IniSectionTable
{
public:
    class Section
    {
    public:
        struct Entry
        {
            std::string_view key;
            std::string_view value;
        };

        Section(std::string_view name, TextArena& texts) : m_name(name), m_texts(&texts) {}

        std::string_view GetName() const { return m_name; }
        // The value stored under the key, or null; it stays until the section or the table changes.
        const std::string_view* FindValue(std::string_view key) const;
        // The same, the entry at next tried first; next becomes the position after the entry found.
        const std::string_view* FindValue(std::string_view key, size_t& next) const;
        // Stores or overwrites a value (both copied); an empty key stores nothing.
        void SetValue(std::string_view key, std::string_view value);
        size_t GetKeyCount() const { return m_entries.size(); }
        // The entries in the order their keys were first stored.
        const std::vector<Entry>& GetEntries() const { return m_entries; }

    private:
        friend class IniSectionTable;
        // The position of the key's entry, or -1.
        ptrdiff_t Position(std::string_view key) const;
        // The same with the key's hash given (any value while the section is walked, not indexed).
        ptrdiff_t Position(std::string_view key, size_t hash) const;
        void Add(std::string_view key, std::string_view value, size_t hash);
        void Clear();

        std::string_view m_name;
        TextArena* m_texts;
        std::vector<Entry> m_entries;
        // Positions + 1 of the entries by hash, open addressing; empty while the section is small.
        std::vector<uint32_t> m_index;
    };

    IniSectionTable() = default;
    IniSectionTable(const IniSectionTable&) = delete;
    IniSectionTable& operator=(const IniSectionTable&) = delete;

    // The section of that name, or null.
    Section* Find(std::string_view name) const;
    // The section of that name, entered empty when missing.
    Section& GetOrCreate(std::string_view name);
    // Enters an empty section under that name, dropping the keys of one already held.
    Section& Replace(std::string_view name);
    size_t GetCount() const { return m_order.size(); }
    // The sections in the order they were first entered.
    const std::vector<Section*>& GetSections() const { return m_order; }
    void Clear();
    // Counts the clears: a section found before the count last changed may be gone.
    uint32_t GetGeneration() const { return m_generation; }

private:
    ptrdiff_t Slot(std::string_view name, size_t hash) const;
    void GrowIndex();

    TextArena m_texts;
    std::deque<Section> m_sections; // blocks of sections: a section keeps its address; the first
                                    // GetCount() are in use, the rest wait to be reused
    std::vector<Section*> m_order;
    std::vector<uint32_t> m_index; // positions + 1 in m_order by hash of the name, open addressing
    uint32_t m_generation = 1;
};
