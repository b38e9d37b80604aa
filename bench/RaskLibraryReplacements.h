// The Rask libraries that a host in the Rask core's place loads in place of the Seva builds (Seva file ->
// Rask file), until the Rask core loads its own series' list.
#pragma once
#include <map>
#include <string>

const std::map<std::string, std::string>& RaskLibraryReplacements();
