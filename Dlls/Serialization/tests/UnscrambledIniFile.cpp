/*
 * Reads a whole scrambled file in the constructor and fills maps with the unscrambled section
 * names, keys and values; Has and Value then only query those maps.
 */
#include "UnscrambledIniFile.h"

#include <sstream>

#include "CIniFile.h"
#include "TempFolder.h"

UnscrambledIniFile::UnscrambledIniFile(const std::string& path)
{
    const std::string bytes = TempFolder::Read(path);
    read = !bytes.empty();
    CIniFile key(1);
    std::istringstream lines(bytes);
    Keys* current = nullptr;
    for (std::string line; std::getline(lines, line);)
    {
        // getline splits at the line feed only; a carriage return left behind would hide the
        // closing bracket or end up in the value.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > 2 && line.front() == '[' && line.back() == ']')
        {
            const std::string name(key.UnscrambleValue(line.substr(1, line.size() - 2).c_str()));
            ++headers[name];
            // A repeated header finds the existing entry, so its keys join the earlier ones, and a
            // repeated key takes the later value.
            current = &sections[name];
            continue;
        }
        // The split is at the first '=' of the still scrambled line. Lines ahead of the first
        // header are skipped.
        const size_t equals = line.find('=');
        if (current != nullptr && equals != std::string::npos)
            (*current)[std::string(key.UnscrambleValue(line.substr(0, equals).c_str()))] =
                std::string(key.UnscrambleValue(line.substr(equals + 1).c_str()));
    }
}

bool UnscrambledIniFile::Has(const std::string& section, const std::string& key) const
{
    const auto found = sections.find(section);
    return found != sections.end() && found->second.count(key) != 0;
}

std::string UnscrambledIniFile::Value(const std::string& section, const std::string& key) const
{
    return Has(section, key) ? sections.at(section).at(key) : std::string();
}
