#include "IniSectionTable.h"

const std::string* IniSectionTable::Section::FindValue(const std::string& key) const
{
    auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

void IniSectionTable::Section::SetValue(const std::string& key, const std::string& value)
{
    if (key.empty())
        return;
    auto inserted = m_values.emplace(key, value);
    if (inserted.second)
        m_order.push_back(&*inserted.first);
    else
        inserted.first->second = value;
}

void IniSectionTable::Section::SetValue(std::string&& key, std::string&& value)
{
    if (key.empty())
        return;
    auto found = m_values.find(key);
    if (found != m_values.end())
    {
        found->second = std::move(value);
        return;
    }
    auto inserted = m_values.emplace(std::move(key), std::move(value));
    m_order.push_back(&*inserted.first);
}

IniSectionTable::Section* IniSectionTable::Find(const std::string& name) const
{
    auto found = m_sections.find(name);
    return found == m_sections.end() ? nullptr : found->second.get();
}

IniSectionTable::Section& IniSectionTable::GetOrCreate(const std::string& name)
{
    std::unique_ptr<Section>& slot = m_sections[name];
    if (!slot)
    {
        slot.reset(new Section(name));
        m_order.push_back(slot.get());
    }
    return *slot;
}

IniSectionTable::Section& IniSectionTable::Replace(const std::string& name)
{
    Section& section = GetOrCreate(name);
    section.m_values.clear();
    section.m_order.clear();
    return section;
}

void IniSectionTable::Clear()
{
    m_order.clear();
    m_sections.clear();
    ++m_generation;
}
