/*
 * Reads files in binary mode, so that line ends arrive unchanged, and locates the first difference
 * between two byte strings.
 */
#include "FileBytes.h"

#include <fstream>
#include <sstream>

namespace FileBytes
{
std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::string();
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Difference(const std::string& expected, const std::string& found)
{
    if (expected == found)
        return std::string();
    size_t at = 0;
    // When one string is the start of the other, the loop stops at the shorter size: "ab" against
    // "abc" differs from byte 2.
    while (at < expected.size() && at < found.size() && expected[at] == found[at])
        ++at;
    return "differs from byte " + std::to_string(at) + " (" + std::to_string(expected.size()) + " / " +
           std::to_string(found.size()) + " bytes)";
}
} // namespace FileBytes
