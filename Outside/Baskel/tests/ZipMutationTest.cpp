// Mutated copies of one small valid archive, made from a fixed seed so that every run feeds the same
// inputs: flipped bits, boundary bytes, huge lengths, truncations, repeated and cut chunks. Whatever
// the damage, the reader answers without crashing or hanging, and an archive it refuses leaves the
// target folder and the folder beside it exactly as they were.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>

#include "ArchivePath.h"
#include "ByteMutator.h"
#include "FolderSnapshot.h"
#include "TempFolder.h"
#include "ZipReader.h"
#include "ZipWriter.h"

namespace
{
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

    ByteMutator mutator(20240917u);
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
