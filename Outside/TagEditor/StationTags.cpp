/*
 * Reads host tag files back into rows by scanning their text for "<" instead of building an XML
 * tree. ReadFolder finds the files, takes the station from each name, sorts, and hands each file's
 * text to ReadDocument, which collects the Device elements under the Scope last seen. The helpers
 * keep no state between calls.
 */
#include "StationTags.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace
{
const std::string kHostPart = ".Host";
const std::string kEnding = ".tag";

// One pass from left to right, and replaced text is not looked at again: "&amp;lt;" becomes "&lt;"
// and not "<". An "&" that starts none of the five entities is copied as it is.
std::string Unescaped(const std::string& text)
{
    static const std::pair<const char*, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string plain;
    for (size_t at = 0; at < text.size();)
    {
        bool replaced = false;
        for (const auto& [entity, character] : kEntities)
            if (text.compare(at, std::char_traits<char>::length(entity), entity) == 0)
            {
                plain += character;
                at += std::char_traits<char>::length(entity);
                replaced = true;
                break;
            }
        if (!replaced)
            plain += text[at++];
    }
    return plain;
}

// The value of name="..." within the element's text; empty without it.
std::string Attribute(const std::string& element, const std::string& name)
{
    // The leading blank keeps a name from matching the end of a longer one: "tag" is not found in
    // hosttag="x".
    const std::string key = " " + name + "=\"";
    const size_t at = element.find(key);
    if (at == std::string::npos)
        return std::string();
    const size_t start = at + key.size();
    const size_t end = element.find('"', start);
    return end == std::string::npos ? std::string() : Unescaped(element.substr(start, end - start));
}

// Whether the element's text (from its "<", a blank added at its end) opens an element of the name.
bool IsElement(const std::string& element, const std::string& name)
{
    // The character after the name must end it, so "<DeviceList" does not count as a Device. A
    // closing "</Device" fails already at the slash.
    const std::string open = "<" + name;
    return element.compare(0, open.size(), open) == 0 &&
           (element[open.size()] == ' ' || element[open.size()] == '/' || element[open.size()] == '\t' ||
            element[open.size()] == '\r' || element[open.size()] == '\n');
}

std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The station of a host tag file's name ("Line5.Host3.tag" is station 3); -1 for another file.
int StationOf(const std::string& fileName)
{
    const size_t host = fileName.rfind(kHostPart);
    if (host == std::string::npos || fileName.size() < kEnding.size() ||
        _stricmp(fileName.substr(fileName.size() - kEnding.size()).c_str(), kEnding.c_str()) != 0)
        return -1;
    // For "Line5.Host3.tag" (15 characters, host at 5) the digits start at 10 and run for 15 - 4 -
    // 5 - 5 = 1 character: "3". "Line5.Host.tag" leaves nothing between the two parts and is
    // refused below.
    const std::string digits = fileName.substr(host + kHostPart.size(), fileName.size() - kEnding.size() - host - kHostPart.size());
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return atoi(digits.c_str());
}
} // namespace

namespace StationTags
{
std::vector<StationTag> ReadDocument(const std::string& text, int station)
{
    std::vector<StationTag> tags;
    // Carried from one element to the next: a Device belongs to the latest Scope before it, and
    // has an empty scope when none came first.
    std::string scope;
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1))
    {
        const size_t end = text.find('>', at);
        if (end == std::string::npos)
            break;
        // The ">" is cut off, so the added blank is what lets a bare "<Scope>" pass IsElement.
        const std::string element = text.substr(at, end - at) + " ";
        if (IsElement(element, "Scope"))
            scope = Attribute(element, "id");
        else if (IsElement(element, "Device"))
            tags.push_back({station, scope, Attribute(element, "tag"), Attribute(element, "datatype"),
                            Attribute(element, "comment")});
    }
    return tags;
}

std::vector<StationTag> ReadFolder(const std::string& folder)
{
    std::vector<std::pair<int, std::string>> files;
    WIN32_FIND_DATAA found = {};
    HANDLE search = FindFirstFileA((folder + "*" + kHostPart + "*" + kEnding).c_str(), &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
        {
            // The search pattern is wider than the rule for names: "Line5.Host3x.tag" matches it
            // too, and StationOf sorts it out with -1.
            const int station = StationOf(found.cFileName);
            if (station >= 0 && (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                files.emplace_back(station, found.cFileName);
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    // Pairs compare by number first, then by name, so station 10 follows station 2, which sorting
    // by file name alone would not give.
    std::sort(files.begin(), files.end());
    std::vector<StationTag> tags;
    for (const auto& [station, name] : files)
        for (StationTag& tag : ReadDocument(ReadText(folder + name), station))
            tags.push_back(std::move(tag));
    return tags;
}
} // namespace StationTags
