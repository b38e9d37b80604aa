// The sections of a settings file held in memory by CIniFile's whole-file mode: each section maps key
// names to values, so that reading or writing n keys costs time linear in n. Sections and keys
// enumerate in the order they were first stored; names match byte for byte.
//
// A project file holds tens of thousands of small sections: the entries of a section lie in one
// vector and are found by a walk while the section is small, through an index of positions once it
// grows; the sections lie in blocks that never move. No key or section costs an allocation of its own
// beyond its texts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

class IniSectionTable
{
public:
    class Section
    {
    public:
        using Entry = std::pair<std::string, std::string>;

        explicit Section(const std::string& name) : m_name(name) {}

        const std::string& GetName() const { return m_name; }
        // The value stored under the key, or null.
        const std::string* FindValue(const std::string& key) const;
        // Stores or overwrites a value; an empty key stores nothing.
        void SetValue(const std::string& key, const std::string& value);
        void SetValue(std::string&& key, std::string&& value);
        size_t GetKeyCount() const { return m_entries.size(); }
        // The entries in the order their keys were first stored.
        const std::vector<Entry>& GetEntries() const { return m_entries; }

    private:
        friend class IniSectionTable;
        // The position of the key's entry, or -1.
        ptrdiff_t Position(const std::string& key) const;
        void Add(std::string&& key, std::string&& value);
        void Clear();

        std::string m_name;
        std::vector<Entry> m_entries;
        // Positions + 1 of the entries by hash, open addressing; empty while the section is small.
        std::vector<uint32_t> m_index;
    };

    // The section of that name, or null.
    Section* Find(const std::string& name) const;
    // The section of that name, entered empty when missing.
    Section& GetOrCreate(const std::string& name);
    // Enters an empty section under that name, dropping the keys of one already held.
    Section& Replace(const std::string& name);
    size_t GetCount() const { return m_order.size(); }
    // The sections in the order they were first entered.
    const std::vector<Section*>& GetSections() const { return m_order; }
    void Clear();
    // Counts the clears: a section found before the count last changed may be gone.
    uint32_t GetGeneration() const { return m_generation; }

private:
    ptrdiff_t Slot(const std::string& name) const;
    void GrowIndex();

    std::deque<Section> m_sections; // blocks of sections: a section keeps its address
    std::vector<Section*> m_order;
    std::vector<uint32_t> m_index; // positions + 1 in m_order by hash of the name, open addressing
    uint32_t m_generation = 1;
};
