// The converted project's security groups file against the format-4.10 one. "PSec.dat" is derived:
// the open's rebuild writes it into the working copy from the uses the screens make, each group
// keeping the number and name the file held, and the names are those of the project file's user
// list. Each group of the working copy's file must stand in the converted file under its number,
// with its members (and its name, where the generated folder held the group); each group the
// generated folder held must be among them.
#pragma once
#include <string>
#include <vector>

namespace ConvertedSecurityGroups
{
struct Group
{
    int number;
    std::string name;
};

// How the members of the two files are compared, and why.
const char* UsesRule();

// The differences, each naming the section and key; empty when none. The folders end in a backslash.
std::vector<std::string> Differences(const std::string& opened410Folder, const std::string& convertedFolder,
                                     const std::vector<Group>& generated);
} // namespace ConvertedSecurityGroups
