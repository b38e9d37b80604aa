#include "ProfileSection.h"

#include <cstdio>
#include <cstring>

void ProfileSection::SetInt(LPCSTR key, long value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%ld", value);
    m_entries.emplace_back(key, text);
}

BOOL ProfileSection::Write(const CString& file, const CString& section) const
{
    std::string block; // "key=value\0" a key, and one more '\0' at the end
    for (const auto& entry : m_entries)
    {
        block += entry.first + "=" + entry.second;
        block += '\0';
    }
    block += '\0';
    return ::WritePrivateProfileSectionA(section, block.data(), file);
}

ProfileSection ProfileSection::Read(const CString& file, const CString& section)
{
    std::vector<char> buffer(4096);
    DWORD length = 0;
    // A section larger than the buffer comes back cut, with two characters less than its size.
    while ((length = ::GetPrivateProfileSectionA(section, buffer.data(), static_cast<DWORD>(buffer.size()), file)) ==
               buffer.size() - 2 &&
           buffer.size() < (1u << 24))
        buffer.resize(buffer.size() * 2);
    ProfileSection read;
    for (const char* line = buffer.data(); line < buffer.data() + length && *line != '\0'; line += std::strlen(line) + 1)
    {
        const char* equals = std::strchr(line, '=');
        if (equals != nullptr)
            read.m_entries.emplace_back(std::string(line, equals), std::string(equals + 1));
    }
    return read;
}

namespace
{
// A number as the platform's profile reads a value: blanks, a sign, then decimal digits, or binary,
// octal or hexadecimal ones after "0b", "0o" or "0x"; it ends at the first character that is none.
long ReadNumber(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    int base = 10;
    if (text[0] == '0' && (text[1] == 'b' || text[1] == 'o' || text[1] == 'x'))
    {
        base = text[1] == 'b' ? 2 : text[1] == 'o' ? 8 : 16;
        text += 2;
    }
    unsigned long value = 0;
    for (;; ++text)
    {
        const char c = *text;
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                        : c >= 'A' && c <= 'F' ? c - 'A' + 10 : base;
        if (digit >= base)
            break;
        value = value * static_cast<unsigned long>(base) + static_cast<unsigned long>(digit);
    }
    return static_cast<long>(negative ? 0 - value : value);
}
} // namespace

long ProfileSection::Int(LPCSTR key, long defaultValue) const
{
    for (const auto& entry : m_entries)
        if (_stricmp(entry.first.c_str(), key) == 0)
            return entry.second.empty() ? defaultValue : ReadNumber(entry.second.c_str());
    return defaultValue;
}
