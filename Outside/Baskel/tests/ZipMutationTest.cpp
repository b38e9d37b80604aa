// Mutated copies of one small valid archive, made from a fixed seed so that every run feeds the same
// inputs: flipped bits, boundary bytes, huge lengths, truncations, repeated and cut chunks. Whatever
// the damage, the reader answers without crashing or hanging, and an archive it refuses leaves the
// target folder and the folder beside it exactly as they were.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>

#include "ArchivePath.h"
#include "FolderSnapshot.h"
#include "TempFolder.h"
#include "ZipReader.h"
#include "ZipWriter.h"

namespace
{
// A small generator of our own, so that the cases do not depend on a library's distributions.
class Mutator
{
public:
    explicit Mutator(uint32_t seed) : m_state(seed) {}

    std::string Mutate(const std::string& good)
    {
        std::string bytes = good;
        int changes = 1 + static_cast<int>(Next(3));
        for (int change = 0; change < changes && !bytes.empty(); ++change)
            Apply(bytes);
        return bytes;
    }

private:
    uint32_t Next(uint32_t bound)
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state % bound;
    }

    void Apply(std::string& bytes)
    {
        static const uint32_t kBoundaries[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
        static const uint32_t kLengths[] = {0xFFFFFFFFu, 0xFFFFFFFEu, 0x7FFFFFFFu,
                                            0x80000000u, 0x0000FFFFu, 0x00010000u};
        auto size = static_cast<uint32_t>(bytes.size());
        uint32_t at = Next(size);
        switch (Next(6))
        {
        case 0:
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << Next(8)));
            break;
        case 1:
            bytes[at] = static_cast<char>(kBoundaries[Next(6)]);
            break;
        case 2: // a huge little-endian length or offset
            for (uint32_t i = 0, value = kLengths[Next(6)]; i < 4 && at + i < size; ++i, value >>= 8)
                bytes[at + i] = static_cast<char>(value & 0xFF);
            break;
        case 3:
            bytes.resize(at);
            break;
        case 4:
            bytes.insert(at, bytes.substr(at, 1 + Next(64)));
            break;
        default:
            bytes.erase(at, 1 + Next(64));
            break;
        }
    }

    uint32_t m_state;
};

std::wstring Wide(const std::string& path)
{
    return ArchivePath::FromAnsi(path.c_str());
}

std::string PackedProject(const TempFolder& source, const std::string& archive)
{
    WriteNestedFile(source.Path(), "Project.dat", "PN=demo\r\nCT=3\r\nPN=demo\r\nCT=3\r\n");
    WriteNestedFile(source.Path(), "empty.txt", "");
    WriteNestedFile(source.Path(), "LIB\\SLIB\\screen0001.dat", std::string(300, 'S') + "\x01\x02\x80");
    ZipWriter writer;
    if (!writer.Open(Wide(archive)))
        return std::string();
    for (const char* name : {"Project.dat", "empty.txt", "LIB\\SLIB\\screen0001.dat"})
        if (!writer.AddFile(Wide(source.File(name)), Wide(name)))
            return std::string();
    return writer.Commit() ? TempFolder::Read(archive) : std::string();
}
} // namespace

TEST(ZipMutationTest, MutatedArchivesAreReadInFullOrRefusedWithNothingChanged)
{
    TempFolder source;
    TempFolder archives;
    TempFolder root; // holds only the target, so that anything left beside the target shows
    const std::string good = PackedProject(source, archives.File("good.zip"));
    ASSERT_FALSE(good.empty());
    const std::string target = root.File("target\\");
    WriteNestedFile(root.Path(), "target\\Project.dat", "the user's own copy");
    const FolderSnapshot before = FolderSnapshot::Of(root.Path());

    Mutator mutator(20240917u);
    int refused = 0;
    const int kCases = 400;
    for (int index = 0; index < kCases; ++index)
    {
        std::string archive = archives.Write("damaged.zip", mutator.Mutate(good));
        ZipReader reader;
        bool unpacked = reader.Open(Wide(archive)) && reader.ExtractAll(Wide(target));
        FolderSnapshot after = FolderSnapshot::Of(root.Path());
        if (!unpacked)
        {
            ++refused;
            ASSERT_EQ(before, after) << "case " << index << " was refused but changed the folders";
            continue;
        }
        // Damage where the reader does not look (a time, a local header's name) may unpack; what it
        // wrote is below the target all the same.
        for (const auto& file : after.files)
            ASSERT_EQ(0u, file.first.rfind("target\\", 0)) << "case " << index << ": " << file.first;
        for (const std::string& folder : after.folders)
            ASSERT_EQ(0u, folder.rfind("target", 0)) << "case " << index << ": " << folder;
        TempFolder::RemoveTree(target);
        WriteNestedFile(root.Path(), "target\\Project.dat", "the user's own copy");
        ASSERT_EQ(before, FolderSnapshot::Of(root.Path())) << "case " << index;
    }
    EXPECT_GT(refused, kCases / 2) << "most damage is found";
}
