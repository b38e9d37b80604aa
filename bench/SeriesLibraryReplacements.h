// The libraries of an older series that a host in that series' core's place loads in place of the Seva
// builds (Seva file -> series file), until the series' core loads its own series' list.
#pragma once
#include <map>
#include <string>

// Every series that builds the components below: the project, device, grid-frame, script, protocol and
// representation managers, the current-format serializer and the screen-object library.
std::map<std::string, std::string> SeriesLibraryReplacements(const std::string& series);
