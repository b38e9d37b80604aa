/*
 * Compares the security groups of two copies of one file, the 4.10 project's and the converted
 * one's, and gives each disagreement as a line of text. GroupsOf parses a file into groups by
 * number through ValueOf, noting the heads it cannot parse. Differences then goes over the two
 * maps in both directions and lastly holds the 4.10 groups against the caller's list. ScreensOf
 * reduces members to the screens they name before they are compared.
 */
#include "ConvertedSecurityGroups.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "SectionFileImage.h"

namespace
{
constexpr const char kFileName[] = "PSec.dat";

struct StoredGroup
{
    std::string name;
    std::vector<std::string> members; // the member lines in order
};

// An absent section, an absent key and an empty value all give "", which atoi turns into 0, so a
// missing count reads as no groups or no members.
std::string ValueOf(const SectionFileImage& file, const std::string& section, const std::string& key)
{
    const auto found = file.m_sections.find(section);
    if (found == file.m_sections.end())
        return std::string();
    const auto value = found->second.find(key);
    return value == found->second.end() ? std::string() : value->second;
}

// The file's groups by number: "GD" is the number, the name, 0 and 0; "OC" the members' count.
std::map<int, StoredGroup> GroupsOf(const SectionFileImage& file, std::vector<std::string>& found,
                                    const std::string& which)
{
    std::map<int, StoredGroup> groups;
    const int count = atoi(ValueOf(file, "GRP", "GC").c_str());
    for (int g = 1; g <= count; ++g)
    {
        const std::string section = "G" + std::to_string(g);
        const std::string head = ValueOf(file, section, "GD");
        const size_t comma = head.find(',');
        // "3,Crew,0,0" gives number 3 and name "Crew"; a comma within the name survives, since the
        // end is sought as ",0,0". The search begins behind the first comma: for "3,0,0" it would
        // otherwise match at that comma and leave a name length of -1.
        const size_t nameEnd = head.find(",0,0", comma == std::string::npos ? 0 : comma + 1);
        if (comma == std::string::npos || nameEnd == std::string::npos)
        {
            found.push_back(std::string(kFileName) + ": " + which + " " + section + "/GD \"" + head + "\"");
            continue;
        }
        // A number that occurs twice lands in the same entry: the later name stands and the
        // members add up.
        StoredGroup& group = groups[atoi(head.substr(0, comma).c_str())];
        group.name = head.substr(comma + 1, nameEnd - comma - 1);
        const int members = atoi(ValueOf(file, section, "OC").c_str());
        for (int m = 1; m <= members; ++m)
            group.members.push_back(ValueOf(file, section, std::to_string(m)));
    }
    return groups;
}
// A member line by the screen it names: its screen-kind code and screen number, the text before its
// second comma.
std::vector<std::string> ScreensOf(const std::vector<std::string>& members)
{
    std::vector<std::string> screens;
    for (const std::string& line : members)
    {
        const size_t first = line.find(',');
        const size_t second = first == std::string::npos ? first : line.find(',', first + 1);
        // "0,12,5" becomes "0,12"; a line with no second comma is kept whole, as substr takes npos
        // for the rest.
        screens.push_back(line.substr(0, second));
    }
    // Sorted because the order of uses is not compared. Doubles stay, so a screen used twice must
    // be named twice on both sides.
    std::sort(screens.begin(), screens.end());
    return screens;
}
} // namespace

namespace ConvertedSecurityGroups
{
// Puts into words what ScreensOf and the name test in Differences do, so it has to change with
// them.
const char* UsesRule()
{
    return "each group's members are compared by the screens they name, one member a use: the rebuild "
           "names a use's object by its number in the screen file and its part name, the security component "
           "by the object's reference in the working session and no name; a group the 4.10 file did not "
           "hold is compared by its members, as the rebuild names it \" \" as the format stores such a "
           "group and the security component gives it its own list text";
}

std::vector<std::string> Differences(const std::string& opened410Folder, const std::string& convertedFolder,
                                     const std::vector<Group>& generated)
{
    std::vector<std::string> found;
    const SectionFileImage by410File(opened410Folder + kFileName);
    const SectionFileImage convertedFile(convertedFolder + kFileName);
    const std::map<int, StoredGroup> by410 = GroupsOf(by410File, found, "the 4.10 file's");
    const std::map<int, StoredGroup> converted = GroupsOf(convertedFile, found, "the converted file's");
    // Every group of the 4.10 file under its number, with its name and its members in order.
    for (const auto& [number, group] : by410)
    {
        const std::string place = std::string(kFileName) + ": group " + std::to_string(number) + " ";
        const auto other = converted.find(number);
        if (other == converted.end())
        {
            found.push_back(place + "missing");
            continue;
        }
        // Only a group in the caller's list has its name compared; members are compared either
        // way.
        const bool stored = std::any_of(generated.begin(), generated.end(),
                                        [number = number](const Group& held) { return held.number == number; });
        if (stored && group.name != other->second.name)
            found.push_back(place + "name \"" + group.name + "\" / \"" + other->second.name + "\"");
        // The message gives only the two counts, which can be equal when the screens differ.
        if (ScreensOf(group.members) != ScreensOf(other->second.members))
            found.push_back(place + "members " + std::to_string(group.members.size()) + " / " +
                            std::to_string(other->second.members.size()));
    }
    // The security component lists each group it keeps, named or not: one the 4.10 file did not hold
    // may stand there only without members.
    for (const auto& [number, group] : converted)
        if (by410.count(number) == 0 && !group.members.empty())
            found.push_back(std::string(kFileName) + ": group " + std::to_string(number) + " gained members");
    // The 4.10 file's groups are those the project file's user list names.
    for (const Group& group : generated)
    {
        // Number and name must both match; a group held under another name is reported as lacking.
        const auto held = by410.find(group.number);
        if (held == by410.end() || held->second.name != group.name)
            found.push_back(std::string(kFileName) + ": the 4.10 file lacks group " +
                            std::to_string(group.number) + " \"" + group.name + "\"");
    }
    return found;
}
} // namespace ConvertedSecurityGroups
