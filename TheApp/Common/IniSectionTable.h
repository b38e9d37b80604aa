// The sections of a settings file held in memory by CIniFile's whole-file mode: each section maps key
// names to values, both found through hash indexes, so that reading or writing n keys costs time linear
// in n. Sections and keys enumerate in the order they were first stored; names match byte for byte.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class IniSectionTable
{
public:
    class Section
    {
    public:
        using Entry = std::pair<const std::string, std::string>;

        const std::string& GetName() const { return m_name; }
        // The value stored under the key, or null.
        const std::string* FindValue(const std::string& key) const;
        // Stores or overwrites a value; an empty key stores nothing.
        void SetValue(const std::string& key, const std::string& value);
        void SetValue(std::string&& key, std::string&& value);
        size_t GetKeyCount() const { return m_order.size(); }
        // The entries in the order their keys were first stored.
        const std::vector<Entry*>& GetEntries() const { return m_order; }

    private:
        friend class IniSectionTable;
        explicit Section(const std::string& name) : m_name(name) {}

        std::string m_name;
        std::unordered_map<std::string, std::string> m_values;
        std::vector<Entry*> m_order; // nodes of m_values, which keep their addresses on rehash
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
    std::unordered_map<std::string, std::unique_ptr<Section>> m_sections;
    std::vector<Section*> m_order;
    uint32_t m_generation = 1;
};
