// The tags the tag editor holds for a project: each station's host tag document in the project folder
// ("<project>.Host<n>.tag", as the import writes it), read back into rows a user can read. Kept apart
// from the application's classes on purpose: the two sides of the link are written independently.
#pragma once

#include <string>
#include <vector>

struct StationTag
{
    int station = 0;
    std::string scope;
    std::string name;
    std::string dataType;
    std::string comment;
};

namespace StationTags
{
// The tags of one host tag document, in its order, each of the station.
std::vector<StationTag> ReadDocument(const std::string& text, int station);
// Every station's tags in the folder (with its backslash), by ascending station; none without files.
std::vector<StationTag> ReadFolder(const std::string& folder);
} // namespace StationTags
