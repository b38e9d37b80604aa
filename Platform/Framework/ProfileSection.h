// One section of a settings file, written and read whole. The platform's profile functions rewrite the
// whole file for every key written, so a section of many keys costs one rewrite this way, not one a key.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "CString.h"

class ProfileSection
{
public:
    void SetInt(LPCSTR key, long value);
    // Replaces the section's keys in the file with these; false when the file cannot be written.
    BOOL Write(const CString& file, const CString& section) const;
    // The section as the file holds it; a missing file or section gives an empty one.
    static ProfileSection Read(const CString& file, const CString& section);
    // The key's value as a number, as the platform's profile reads one (decimal, or after a prefix
    // "0b", "0o" or "0x"): defaultValue for a missing key or an empty value, 0 for a value that does not
    // start with a number.
    long Int(LPCSTR key, long defaultValue = 0) const;

private:
    std::vector<std::pair<std::string, std::string>> m_entries;
};
