// A section/key file as sets: every section with its keys and values, unscrambled when the file is
// scrambled, so a test compares what a file holds without depending on the order it was written in.
#pragma once
#include <map>
#include <string>

using SectionKeys = std::map<std::string, std::map<std::string, std::string>>;

// Fails the calling test's expectations only through what it returns: an empty map for a missing file.
SectionKeys ReadSectionKeys(const std::string& path, bool scrambled);

// Writes the sections through the section/key file class, scrambled when asked; false when the file
// cannot be written.
bool WriteSectionKeys(const std::string& path, const SectionKeys& sections, bool scrambled);
