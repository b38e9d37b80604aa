/*
 * Builds file contents in memory for the project generators, leaving the scrambling to CIniFile
 * and the packing to the picture codec, which works from file to file.
 */
#include "GeneratedFileBytes.h"

#include <windows.h>

#include <fstream>
#include <sstream>

#include "CIniFile.h"
#include "SideFiles/CPictureLibraryCodec.h"

namespace GeneratedFileBytes
{
std::string SectionFile(const SectionLines& sections)
{
    const CIniFile scrambler(1);
    std::string bytes;
    for (const auto& [section, keys] : sections)
    {
        bytes += "[" + std::string(static_cast<LPCSTR>(scrambler.ScrambleValue(section.c_str()))) + "]\r\n";
        // Key and value are scrambled separately; the brackets, the equals sign and the line ends
        // are written plain.
        for (const auto& [key, value] : keys)
            bytes += std::string(static_cast<LPCSTR>(scrambler.ScrambleValue(key.c_str()))) + "=" +
                     static_cast<LPCSTR>(scrambler.ScrambleValue(value.c_str())) + "\r\n";
    }
    return bytes;
}

std::string Packed(const std::string& bytes)
{
    char folder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, folder);
    const std::string plain = std::string(folder) + "package.plain",
                      packed = std::string(folder) + "package.packed";
    {
        // The inner block closes the stream, so all bytes are on disk before the codec opens the
        // file.
        std::ofstream out(plain, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    CPictureLibraryCodec().CompressFile(plain.c_str(), packed.c_str());
    std::ifstream in(packed, std::ios::binary);
    std::ostringstream result;
    result << in.rdbuf();
    // Closed before the deletion, since Windows does not delete a file that this stream still
    // holds open.
    in.close();
    ::DeleteFileA(plain.c_str());
    ::DeleteFileA(packed.c_str());
    return result.str();
}
} // namespace GeneratedFileBytes
