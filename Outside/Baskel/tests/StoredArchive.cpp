/*
 * Builds a ZIP archive in memory without compressing or checking anything. Each entry adds a local
 * header with its data to one string and a central record to another; the result is the first
 * string, the second, then an end record that locates the directory. The Append helpers fix the
 * byte order, so the layout is simply the order of the calls.
 */
#include "StoredArchive.h"

#include <zlib.h>
#include <cstdint>

namespace
{
// Writes the low byte first, as ZIP requires, and drops bits above the sixteenth.
void Append16(std::string& out, uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// Low half first: 0x04034B50 becomes the bytes 50 4B 03 04, which begin with "PK".
void Append32(std::string& out, uint32_t value)
{
    Append16(out, value & 0xFFFF);
    Append16(out, value >> 16);
}

// The fields from the version needed to the name length, alike in the local and the central header.
void AppendCommonFields(std::string& out, const std::string& name, const std::string& bytes)
{
    // Stored data has equal compressed and uncompressed sizes, so this one value is written twice.
    auto size = static_cast<uint32_t>(bytes.size());
    Append16(out, 10);         // version needed
    Append16(out, 0);          // flags
    Append16(out, 0);          // stored
    Append32(out, 0x00210000); // 1980-01-01 00:00
    Append32(out, static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), size)));
    Append32(out, size);
    Append32(out, size);
    Append16(out, static_cast<uint32_t>(name.size()));
    Append16(out, 0); // extra length
}
} // namespace

std::string StoredArchive(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string data;
    std::string directory;
    for (const auto& [name, bytes] : entries)
    {
        // Taken before the local header is appended, since the central record must point at that
        // header's first byte.
        auto offset = static_cast<uint32_t>(data.size());
        Append32(data, 0x04034B50);
        AppendCommonFields(data, name, bytes);
        data += name + bytes;

        Append32(directory, 0x02014B50);
        Append16(directory, 20); // version made by
        AppendCommonFields(directory, name, bytes);
        Append16(directory, 0);    // comment length
        Append16(directory, 0);    // disk
        Append16(directory, 0);    // internal attributes
        Append32(directory, 0x20); // archive attribute
        Append32(directory, offset);
        directory += name;
    }
    std::string end;
    Append32(end, 0x06054B50);
    Append32(end, 0); // disk numbers
    Append16(end, static_cast<uint32_t>(entries.size()));
    Append16(end, static_cast<uint32_t>(entries.size()));
    Append32(end, static_cast<uint32_t>(directory.size()));
    // The directory follows the data directly, so the length of the data is also the directory's
    // offset.
    Append32(end, static_cast<uint32_t>(data.size()));
    Append16(end, 0);
    return data + directory + end;
}

// A count of zero or less gives an empty string.
std::string Repeat(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}
