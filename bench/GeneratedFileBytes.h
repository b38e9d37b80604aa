// The bytes of the generated projects' section/key files and packed picture files, as the file class
// and the picture codec leave them, for the generators of every format.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace GeneratedFileBytes
{
// A section/key file's sections in their order, each with its keys in theirs.
using SectionLines = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;
// Each section, key and value scrambled by the file class, one section after another.
std::string SectionFile(const SectionLines& sections);
// The bytes packed as the picture packages are, through two scratch files of the temporary folder.
std::string Packed(const std::string& bytes);
} // namespace GeneratedFileBytes
