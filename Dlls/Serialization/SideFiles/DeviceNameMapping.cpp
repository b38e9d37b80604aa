/*
 * Holds pairs of device-name ranges and their replacements, read from a definition file or added
 * singly, and looks up the replacement for a name and number. Matches and replacements lie in two
 * vectors that only Add extends, so the same index always belongs to the same pair.
 */
#include "SideFiles/DeviceNameMapping.h"

#include <windows.h>

#include <cstdlib>

#include "CStringArray.h"
#include "TextSplitter.h"

namespace
{
constexpr int kValuesPerItem = 6;

CString ProfileText(const CString& file, const CString& section, const CString& key, LPCSTR fallback)
{
    // A longer value is cut to 1023 characters and the closing null.
    char buffer[1024];
    GetPrivateProfileStringA(section, key, fallback, buffer, sizeof buffer, file);
    return buffer;
}
} // namespace

bool DeviceNameMapping::Load(const CString& definitionFile, const CString& section)
{
    if (definitionFile.IsEmpty())
        return false;
    const int items = std::atoi(ProfileText(definitionFile, section, "Items", "0"));
    for (int item = 1; item <= items; ++item)
    {
        CString key;
        key.Format("%d", item);
        CStringArray values;
        TextSplitter::Split(ProfileText(definitionFile, section, key, ""), ",", FALSE, FALSE, values);
        // An item that is missing or has fewer than six values is passed over, and the items after
        // it are still read.
        if (values.GetSize() < kValuesPerItem)
            continue;
        Add({values[0], std::atoi(values[1]), std::atoi(values[2])},
            {values[3], std::atoi(values[4]), std::atoi(values[5])});
    }
    return true;
}

void DeviceNameMapping::Add(const DeviceNameTriple& match, const DeviceNameTriple& replacement)
{
    m_matches.push_back(match);
    m_replacements.push_back(replacement);
}

const DeviceNameTriple* DeviceNameMapping::Find(const CString& name, int number) const
{
    // The first match wins, so where ranges overlap the order of the items decides. Both ends
    // belong to the range: 0 to 99 holds 99 but not 100.
    for (size_t i = 0; i < m_matches.size(); ++i)
    {
        const DeviceNameTriple& match = m_matches[i];
        if (match.name.CompareNoCase(name) == 0 && match.lowest <= number && number <= match.highest)
            return &m_replacements[i];
    }
    return nullptr;
}

CString DeviceNameMapping::Mapped(const CString& name, int number) const
{
    const DeviceNameTriple* replacement = Find(name, number);
    return replacement == nullptr ? name : replacement->name;
}
