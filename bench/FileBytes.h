// A file's bytes read whole, and where two files' bytes part, for the host's comparisons of written
// files.
#pragma once
#include <string>

namespace FileBytes
{
// The file's bytes; empty when it cannot be read.
std::string Read(const std::string& path);
// "" when equal, else the first byte that differs and both sizes.
std::string Difference(const std::string& expected, const std::string& found);
} // namespace FileBytes
