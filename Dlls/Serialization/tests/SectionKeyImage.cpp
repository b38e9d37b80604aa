/*
 * Reads a section/key file with a line parser of its own and writes one through CIniFile, so a
 * test can check what that class wrote without its reading side. Both directions meet in the
 * SectionKeys map, and the reader borrows only UnscrambleValue from the class.
 */
#include "SectionKeyImage.h"

#include <fstream>

#include "CIniFile.h"

namespace
{
std::string Plain(const CIniFile& key, const std::string& text, bool scrambled)
{
    return scrambled ? std::string(key.UnscrambleValue(text.c_str())) : text;
}
} // namespace

SectionKeys ReadSectionKeys(const std::string& path, bool scrambled)
{
    const CIniFile key(1);
    SectionKeys sections;
    std::ifstream file(path);
    std::string line;
    std::string section;
    while (std::getline(file, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
        {
            section = Plain(key, line.substr(1, line.size() - 2), scrambled);
            // Indexing alone creates the entry, so a section without keys still appears in the
            // result.
            sections[section];
            continue;
        }
        // The first equals sign splits the line, so a=b=c gives key a and value b=c; a line
        // without one is skipped.
        const size_t equals = line.find('=');
        if (equals != std::string::npos)
            sections[section][Plain(key, line.substr(0, equals), scrambled)] =
                Plain(key, line.substr(equals + 1), scrambled);
    }
    return sections;
}

bool WriteSectionKeys(const std::string& path, const SectionKeys& sections, bool scrambled)
{
    CIniFile file(path.c_str(), scrambled ? 1 : 0);
    file.SetWholeFileMode(TRUE);
    if (!file.Open(TRUE))
        return false;
    for (const auto& [section, keys] : sections)
        for (const auto& [key, value] : keys)
            file.WriteString(key.c_str(), value.c_str(), section.c_str());
    return file.Save() != FALSE;
}
