// The device-name table of the address comment files: the tools and the panel name devices
// differently, so a definition-file section lists items of a match triple (name, lowest, highest
// number) and the replacement triple at the same position.
#pragma once

#include <vector>

#include "CString.h"

struct DeviceNameTriple
{
    CString name;
    int lowest = 0;
    int highest = 0;
};

class DeviceNameMapping
{
public:
    // Reads the section's "Items" count and its items "1", "2" ...; false for an empty path.
    bool Load(const CString& definitionFile, const CString& section);
    void Add(const DeviceNameTriple& match, const DeviceNameTriple& replacement);
    // The replacement of the first match whose name equals (ignoring case) and whose range holds the
    // number; null without one.
    const DeviceNameTriple* Find(const CString& name, int number) const;
    // The name to use: the replacement's, or the name itself.
    CString Mapped(const CString& name, int number) const;

private:
    std::vector<DeviceNameTriple> m_matches;
    std::vector<DeviceNameTriple> m_replacements;
};
