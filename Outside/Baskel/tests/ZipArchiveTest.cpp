/*
 * Drives the ZIP writer and reader through real files in temporary folders. Most tests write a
 * source tree, pack it or build archive bytes by hand, unpack into a target and compare folder
 * snapshots taken before and after. The hand-made bytes come from fixtures, from patched copies of
 * a good archive and from StoredArchive, which covers input the writer does not produce. Refusal
 * tests compare the folder that contains the target, so leftovers beside it count as failures too.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ArchivePath.h"
#include "FolderSnapshot.h"
#include "StoredArchive.h"
#include "TempFolder.h"
#include "ZipReader.h"
#include "ZipWriter.h"

namespace
{
// The test helpers use narrow ANSI paths while the reader and writer take wide ones, so paths pass
// through here.
std::wstring Wide(const std::string& path)
{
    return ArchivePath::FromAnsi(path.c_str());
}

// Packs every file of the snapshot from the source folder under its relative name.
bool PackSnapshot(const std::string& sourceFolder, const FolderSnapshot& snapshot, const std::string& archive)
{
    ZipWriter writer;
    // A failure in Open, AddFile or Commit ends the packing with false; the archive counts as made
    // only once Commit succeeds.
    if (!writer.Open(Wide(archive)))
        return false;
    // The map is sorted by name, which fixes the order of the entries; tests that speak of a
    // second or last entry rely on it. Folders of the snapshot are not added, so an empty folder
    // would not survive a round trip. The source folder must end in a separator, since the name is
    // appended directly.
    for (const auto& file : snapshot.files)
        if (!writer.AddFile(Wide(sourceFolder + file.first), Wide(file.first)))
            return false;
    return writer.Commit();
}

bool Unpack(const std::string& archive, const std::string& folder)
{
    ZipReader reader;
    // When Open fails, ExtractAll is not called. Both failures look the same to the tests, which
    // ask only whether the archive was accepted.
    return reader.Open(Wide(archive)) && reader.ExtractAll(Wide(folder));
}

// Makes at least 6 MiB of lines whose number starts again after 976, so the text is long but
// highly repetitive and must shrink well.
std::string LargeCompressibleText()
{
    std::string text;
    for (int line = 0; text.size() < 6 * 1024 * 1024; ++line)
        text += "Screen " + std::to_string(line % 977) + ": lamp, switch, numeric display, message\r\n";
    return text;
}

// A stored archive of a folder entry and one file, byte by byte as the ZIP format lays it out.
const char kStoredFixture[] =
    // local header of "docs/": signature, version 1.0, flags 0, stored, time 0, date 1980-01-01,
    // CRC 0, sizes 0 and 0, name length 5, extra length 0
    "PK\x03\x04"
    "\x0a\x00"
    "\x00\x00"
    "\x00\x00"
    "\x00\x00"
    "\x21\x00"
    "\x00\x00\x00\x00"
    "\x00\x00\x00\x00"
    "\x00\x00\x00\x00"
    "\x05\x00"
    "\x00\x00"
    "docs/"
    // local header of "docs/readme.txt": CRC 0x68a78e9f, sizes 16 and 16, name length 15
    "PK\x03\x04"
    "\x0a\x00"
    "\x00\x00"
    "\x00\x00"
    "\x00\x00"
    "\x21\x00"
    "\x9f\x8e\xa7\x68"
    "\x10\x00\x00\x00"
    "\x10\x00\x00\x00"
    "\x0f\x00"
    "\x00\x00"
    "docs/readme.txt"
    "Hello, archive!\n"
    // central directory entry of "docs/" (folder attribute 0x10, local header at 0)
    "PK\x01\x02"
    "\x14\x00\x0a\x00\x00\x00\x00\x00\x00\x00\x21\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x10\x00\x00\x00"
    "\x00\x00\x00\x00"
    "docs/"
    // central directory entry of "docs/readme.txt" (local header at 0x23)
    "PK\x01\x02"
    "\x14\x00\x0a\x00\x00\x00\x00\x00\x00\x00\x21\x00"
    "\x9f\x8e\xa7\x68\x10\x00\x00\x00\x10\x00\x00\x00"
    "\x0f\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x20\x00\x00\x00"
    "\x23\x00\x00\x00"
    "docs/readme.txt"
    // end record: 2 entries, directory of 0x70 bytes at 0x60, no comment
    "PK\x05\x06"
    "\x00\x00\x00\x00"
    "\x02\x00\x02\x00"
    "\x70\x00\x00\x00"
    "\x60\x00\x00\x00"
    "\x00\x00";

// A deflated entry written by another archiver to a stream it could not seek back in: the local
// header holds zero sizes (flag 0x0008) and a data descriptor follows the data.
const char kDeflatedFixture[] = "\x50\x4b\x03\x04\x14\x00\x08\x00\x08\x00\x05\x39\xa6\x58\x00\x00"
                                "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x0e\x00\x00\x00\x6e\x6f"
                                "\x74\x65\x73\x2f\x74\x6f\x64\x6f\x2e\x74\x78\x74\x2b\x48\x4c\xce"
                                "\xd6\x51\x28\x40\x22\x4b\xf3\x40\x34\x57\x01\xf5\x24\x00\x50\x4b"
                                "\x07\x08\xd5\xf4\x50\x3c\x12\x00\x00\x00\x64\x00\x00\x00\x50\x4b"
                                "\x01\x02\x14\x03\x14\x00\x08\x00\x08\x00\x05\x39\xa6\x58\xd5\xf4"
                                "\x50\x3c\x12\x00\x00\x00\x64\x00\x00\x00\x0e\x00\x00\x00\x00\x00"
                                "\x00\x00\x00\x00\x00\x00\x80\x01\x00\x00\x00\x00\x6e\x6f\x74\x65"
                                "\x73\x2f\x74\x6f\x64\x6f\x2e\x74\x78\x74\x50\x4b\x05\x06\x00\x00"
                                "\x00\x00\x01\x00\x01\x00\x3c\x00\x00\x00\x4e\x00\x00\x00\x00\x00";

// Overwrites four bytes, low byte first, in its own copy of the archive, so the caller's good
// bytes can serve for the next case. For example, 0x00100000 is written as 00 00 10 00. All four
// bytes from the given position must lie inside the string.
std::string Patched32(std::string bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i, value >>= 8)
        bytes[at + i] = static_cast<char>(value & 0xFF);
    return bytes;
}

// The fixtures contain zero bytes, so their length cannot be found by looking for a terminator.
// The caller passes sizeof, and the one is taken off for the NUL the compiler adds to the literal.
std::string Fixture(const char* bytes, size_t sizeWithNul)
{
    return std::string(bytes, sizeWithNul - 1);
}

} // namespace

// Gives each test its own source, archive and target folder. Keeping them apart lets a snapshot of
// one show leftovers without the files of the others getting in the way.
class ZipArchiveTest : public ::testing::Test
{
protected:
    TempFolder m_source;
    TempFolder m_archives;
    TempFolder m_target;
};

TEST_F(ZipArchiveTest, NestedEmptyAndLargeFilesComeBackByteForByte)
{
    WriteNestedFile(m_source.Path(), "Project.dat", "PN=demo\r\nCT=3\r\n");
    WriteNestedFile(m_source.Path(), "empty.txt", "");
    // The explicit length of 5 keeps the leading zero byte; without it the string would end there
    // and the file would be empty.
    WriteNestedFile(m_source.Path(), "LIB\\SLIB\\screen0001.dat", std::string("\x00\x01\xff\xfe\x80", 5));
    WriteNestedFile(m_source.Path(), "LIB\\large.txt", LargeCompressibleText());
    // Taken before packing, this snapshot is both the list of files to pack and the expected
    // result.
    FolderSnapshot packed = FolderSnapshot::Of(m_source.Path());
    std::string archive = m_archives.File("project.zip");

    ASSERT_TRUE(PackSnapshot(m_source.Path(), packed, archive));
    // With 6 MiB of text the whole archive has to stay under roughly 629,000 bytes, which storing
    // the file uncompressed could not meet.
    EXPECT_LT(TempFolder::Read(archive).size(), packed.files["LIB\\large.txt"].size() / 10)
        << "the large file is deflated";
    ASSERT_TRUE(Unpack(archive, m_target.Path()));

    // Folders are compared as well, so LIB and LIB\\SLIB must have been made again from the names
    // of the files inside them.
    EXPECT_EQ(packed, FolderSnapshot::Of(m_target.Path()));
    EXPECT_EQ(1u, FolderSnapshot::Of(m_archives.Path()).files.size()) << "no temporary file stays beside it";
}

TEST_F(ZipArchiveTest, WriterStoresSlashNamesAndUtf8NamesOtherArchiversShow)
{
    std::string file = WriteNestedFile(m_source.Path(), "x.bin", "x");
    std::string archive = m_archives.File("names.zip");
    ZipWriter writer;
    ASSERT_TRUE(writer.Open(Wide(archive)));
    // One source file is added under two names, which shows that the stored name comes from the
    // second argument and not from the path on disk.
    ASSERT_TRUE(writer.AddFile(Wide(file), L"LIB\\x.bin"));
    ASSERT_TRUE(writer.AddFile(Wide(file), L"\u753b\u9762\\x.bin"));
    ASSERT_TRUE(writer.Commit());

    ZipReader reader;
    ASSERT_TRUE(reader.Open(Wide(archive)));
    ASSERT_EQ(2u, reader.Entries().size());
    EXPECT_EQ("LIB/x.bin", reader.Entries()[0].name);
    // A plain ASCII name must leave the flags at zero; the next entry, with two characters outside
    // ASCII, must carry the UTF-8 flag and three bytes for each of them.
    EXPECT_EQ(0, reader.Entries()[0].flags);
    EXPECT_EQ("\xe7\x94\xbb\xe9\x9d\xa2/x.bin", reader.Entries()[1].name);
    EXPECT_EQ(ZipFormat::kFlagUtf8Name, reader.Entries()[1].flags);

    ASSERT_TRUE(reader.ExtractAll(Wide(m_target.Path())));
    // Checks the way back as well: the UTF-8 name must become the same wide file name on disk.
    EXPECT_TRUE(ArchivePath::IsFile(Wide(m_target.Path()) + L"\u753b\u9762\\x.bin"));
}

TEST_F(ZipArchiveTest, ReadsArchivesOfOtherArchivers)
{
    std::string stored = m_archives.Write("stored.zip", Fixture(kStoredFixture, sizeof kStoredFixture));
    // Both archives go into the same target, so the final snapshot also proves that the second
    // unpacking left the files of the first alone.
    ASSERT_TRUE(Unpack(stored, m_target.Path()));
    std::string deflated =
        m_archives.Write("deflated.zip", Fixture(kDeflatedFixture, sizeof kDeflatedFixture));
    ASSERT_TRUE(Unpack(deflated, m_target.Path()));

    FolderSnapshot expected;
    expected.folders = {"docs", "notes"};
    expected.files["docs\\readme.txt"] = "Hello, archive!\n";
    expected.files["notes\\todo.txt"] = Repeat("pack, pack, pack, unpack\n", 4);
    EXPECT_EQ(expected, FolderSnapshot::Of(m_target.Path()));
}

TEST_F(ZipArchiveTest, UnpackingReplacesFilesAndCreatesMissingTargetFolders)
{
    WriteNestedFile(m_source.Path(), "a.txt", "new a");
    std::string archive = m_archives.File("a.zip");
    ASSERT_TRUE(PackSnapshot(m_source.Path(), FolderSnapshot::Of(m_source.Path()), archive));
    // This target already exists and holds an older a.txt, so the first unpacking has to replace a
    // file.
    std::string target = m_target.File("Temp\\Temp\\");
    WriteNestedFile(m_target.Path(), "Temp\\Temp\\a.txt", "old a");

    ASSERT_TRUE(Unpack(archive, target));
    EXPECT_EQ("new a", TempFolder::Read(target + "a.txt"));
    // Here neither folder level exists yet and the name has no trailing separator; the reader must
    // create both levels and still put a.txt inside "deeper".
    ASSERT_TRUE(Unpack(archive, m_target.File("fresh\\deeper")));
    EXPECT_EQ("new a", TempFolder::Read(m_target.File("fresh\\deeper\\a.txt")));
}

TEST_F(ZipArchiveTest, DamagedArchivesAnswerFalseAndLeaveTheTargetAsItWas)
{
    WriteNestedFile(m_source.Path(), "a.txt", "first entry, good");
    // The name order makes this the second entry. Most of the damage below hits it while a.txt
    // stays intact, so a reader that wrote files as it went would already have replaced a.txt
    // before finding the fault.
    WriteNestedFile(m_source.Path(), "sub\\b.txt", Repeat("second entry ", 500));
    std::string archive = m_archives.File("good.zip");
    ASSERT_TRUE(PackSnapshot(m_source.Path(), FolderSnapshot::Of(m_source.Path()), archive));
    const std::string good = TempFolder::Read(archive);
    ZipReader probe;
    ASSERT_TRUE(probe.Open(Wide(archive)));
    // The data starts after the 30 fixed bytes of the local header and the 9 bytes of the name,
    // which holds as long as the writer stores no extra field there.
    const uint32_t secondData = probe.Entries()[1].localHeaderOffset + 30 + 9; // "sub/b.txt"

    struct Damage
    {
        const char* what;
        std::string bytes;
    };
    std::string flippedData = good;
    // An exclusive or with a nonzero value is certain to change the byte, whatever the compressor
    // put there.
    flippedData[secondData + 3] ^= 0x5A;
    std::string badCrc = good;
    // In a central record the CRC lies 16 bytes in, after the signature and six 16-bit fields.
    badCrc[good.rfind("PK\x01\x02") + 16] ^= 1; // the second entry's CRC in the central directory
    std::string badSignature = good;
    badSignature[probe.Entries()[1].localHeaderOffset] = 'X';
    // The archive has two entries, so the last central signature belongs to the second. From there
    // the compressed size is at 20, the uncompressed size at 24 and the local header offset at 42.
    const size_t second = good.rfind("PK\x01\x02");
    // From the end record's signature, the two 16-bit entry counts are at 8, the directory size at
    // 12 and the directory offset at 16.
    const size_t end = good.rfind("PK\x05\x06");
    // Each case starts from the good bytes or replaces them whole, so damage does not add up. One
    // 32-bit patch at offset 8 of the end record sets both entry counts to 65535.
    const Damage damages[] = {
        {"empty file", ""},
        {"cut in the end record", good.substr(0, good.size() - 5)},
        {"cut in the directory", good.substr(0, good.size() - 30)},
        {"cut in the data", good.substr(0, secondData + 10)},
        {"flipped byte in the deflated data", flippedData},
        {"wrong CRC in the directory", badCrc},
        {"local header signature overwritten", badSignature},
        {"not an archive at all", "This is a text file, not an archive.\r\n"},
        {"a size deflate cannot make of the data", Patched32(good, second + 24, 0x7FFFFFF0u)},
        {"a compressed size past the directory", Patched32(good, second + 20, 0x00100000u)},
        {"a compressed size of 4 GiB", Patched32(good, second + 20, 0xFFFFFFFEu)},
        {"two entries reading the same data", Patched32(good, second + 42, 0)},
        {"a local header past the directory", Patched32(good, second + 42, static_cast<uint32_t>(end))},
        {"more entries than the directory holds", Patched32(good, end + 8, 0xFFFFFFFFu)},
        {"a directory past the end of the file", Patched32(good, end + 16, 0x7FFFFFFFu)},
        {"a directory size past the end of the file", Patched32(good, end + 12, 0xFFFFFF00u)},
    };

    // The folder beside the target is looked at too: nothing is left there either.
    const std::string target = m_target.File("project\\");
    // This text differs from the packed a.txt, so replacing the file by mistake would show in the
    // snapshot.
    WriteNestedFile(m_target.Path(), "project\\a.txt", "the good copy");
    const FolderSnapshot before = FolderSnapshot::Of(m_target.Path());
    for (const Damage& damage : damages)
    {
        // Each case overwrites the same archive file, so the reader must have let go of it after
        // the refusal before.
        std::string path = m_archives.Write("damaged.zip", damage.bytes);
        EXPECT_FALSE(Unpack(path, target)) << damage.what;
        EXPECT_EQ(before, FolderSnapshot::Of(m_target.Path())) << damage.what;
    }
}

TEST_F(ZipArchiveTest, MissingArchiveAnswersFalse)
{
    // Nothing was written under this name, so the refusal has to come from opening the archive.
    EXPECT_FALSE(Unpack(m_archives.File("none.zip"), m_target.Path()));
}

TEST_F(ZipArchiveTest, ArchivesWithNamesOutsideTheTargetOrBeyondThePlatformAreRefusedWhole)
{
    // The long names fail on different limits. Four folders of 60 letters and "long.txt" make 252
    // characters before the target's path is added. In the last case the folder reaches 246
    // characters with "inner\\" in front, and "\\a.txt" brings it to 252, still below the 260 of
    // MAX_PATH.
    const std::string evilNames[] = {
        "../evil.txt",
        "sub/../../evil.txt",
        "C:/evil.txt",
        "/evil.txt",
        "\\evil.txt",
        "..\\evil.txt",
        "LPT1",
        "sub/con.txt",
        Repeat("d/", 3000) + "deep.txt",
        Repeat(std::string(60, 'f') + "/", 4) + "long.txt",
        // A folder too long for a temporary name in a MAX_PATH buffer, though the file's path fits.
        std::string(240 - m_target.Path().size(), 'f') + "/a.txt",
    };
    for (const std::string& evil : evilNames)
    {
        // A harmless entry comes first, so a reader that checked names one at a time while writing
        // would leave innocent.txt behind.
        std::string archive =
            m_archives.Write("slip.zip", StoredArchive({{"innocent.txt", "fine"}, {evil, "escaped"}}));
        std::string target = m_target.File("inner\\");
        DWORD started = GetTickCount();
        EXPECT_FALSE(Unpack(archive, target)) << evil.substr(0, 60);
        // The unsigned difference stays right when the tick counter wraps. The limit of two
        // seconds catches a reader that works its way through thousands of folder levels before
        // refusing.
        EXPECT_LT(GetTickCount() - started, 2000u) << evil.substr(0, 60);
        // The target "inner" was not made beforehand, so even creating that empty folder would
        // break the comparison.
        EXPECT_EQ(FolderSnapshot(), FolderSnapshot::Of(m_target.Path()))
            << evil.substr(0, 60) << ": nothing at all is written";
    }
    // A snapshot covers only the target's parent, so the absolute drive path is looked up
    // separately.
    EXPECT_FALSE(ArchivePath::IsFile(L"C:\\evil.txt"));
}

TEST_F(ZipArchiveTest, LongNamesThatFitThePlatformUnpack)
{
    // The name has four folders of 30 letters with their slashes, 124 characters, and a file name
    // of 34, so 158 in total. That leaves room for the target's path below MAX_PATH.
    std::string name = Repeat(std::string(30, 'n') + "/", 4) + std::string(30, 'f') + ".txt";
    std::string archive = m_archives.Write("long.zip", StoredArchive({{name, "deep and long"}}));
    std::string target = m_target.File("t\\");
    ASSERT_TRUE(Unpack(archive, target));
    std::string path = name;
    for (char& ch : path)
        if (ch == '/')
            ch = '\\';
    EXPECT_EQ("deep and long", TempFolder::Read(target + path));
}

// A file of the target that cannot be replaced (held open by another program, or read-only) refuses
// the whole archive: the files replaced before it are put back and nothing new stays.
TEST_F(ZipArchiveTest, APlacementThatFailsPartWayPutsEveryFileBack)
{
    // These names sort as a.txt, new\\c.txt, sub\\b.txt: one file to replace and one new folder
    // come before the entry that will be blocked.
    WriteNestedFile(m_source.Path(), "a.txt", "new a");
    WriteNestedFile(m_source.Path(), "new\\c.txt", "new c");
    WriteNestedFile(m_source.Path(), "sub\\b.txt", "new b");
    std::string archive = m_archives.File("update.zip");
    ASSERT_TRUE(PackSnapshot(m_source.Path(), FolderSnapshot::Of(m_source.Path()), archive));
    ZipReader probe;
    ASSERT_TRUE(probe.Open(Wide(archive)));
    // The test proves a rollback only if other files are placed before the failure, so it stops
    // here should the entry order change.
    ASSERT_EQ("sub/b.txt", probe.Entries().back().name) << "the blocked file comes last";

    const std::string target = m_target.File("project\\");
    WriteNestedFile(m_target.Path(), "project\\a.txt", "old a");
    std::string blocked = WriteNestedFile(m_target.Path(), "project\\sub\\b.txt", "old b");
    const FolderSnapshot before = FolderSnapshot::Of(m_target.Path());

    // A share mode of zero keeps others from opening, replacing or deleting the file while this
    // handle is open.
    HANDLE held = CreateFileA(blocked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    EXPECT_FALSE(Unpack(archive, target)) << "held open";
    // Closed before the snapshot, because the snapshot has to open the same file to read it.
    CloseHandle(held);
    EXPECT_EQ(before, FolderSnapshot::Of(m_target.Path())) << "held open";

    SetFileAttributesA(blocked.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(Unpack(archive, target)) << "read-only";
    // Made writable again for the last unpacking, which must be able to replace the file.
    SetFileAttributesA(blocked.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(before, FolderSnapshot::Of(m_target.Path())) << "read-only";

    // The same archive succeeds once the block is gone, so the two refusals came from the blocked
    // file and not from the archive.
    ASSERT_TRUE(Unpack(archive, target));
    EXPECT_EQ("new b", TempFolder::Read(blocked));
}

// A writer killed before it committed leaves its unfinished archive beside the target; the next writer
// in that folder removes such files of its own kind, but not one another writer still holds, nor any
// other file.
TEST_F(ZipArchiveTest, AWriterRemovesTheUnfinishedArchivesOfKilledWritersInItsFolder)
{
    // Near misses that must stay: letters that are not hexadecimal, another extension, five
    // digits, another prefix and no digits at all. The names to be removed have "bsk", one to four
    // hexadecimal digits and ".tmp".
    const std::vector<std::string> kept = {"bskother.tmp", "bsk12.txt", "bsk12345.tmp", "Project.tmp", "bsk.tmp"};
    for (const std::string& name : kept)
        m_archives.Write(name, "keep");
    m_archives.Write("bsk1A2F.tmp", "unfinished");
    m_archives.Write("bsk7.tmp", "unfinished");
    const std::string busy = m_archives.Write("bsk3C.tmp", "another writer's");
    // This name fits the pattern, but the handle shares nothing, so deleting it fails just as it
    // would while another writer is at work. It stays open until after Commit.
    HANDLE held = ::CreateFileA(busy.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    std::string file = WriteNestedFile(m_source.Path(), "x.bin", "x");
    ZipWriter writer;
    ASSERT_TRUE(writer.Open(Wide(m_archives.File("project.zip"))));
    ASSERT_TRUE(writer.AddFile(Wide(file), L"x.bin"));
    ASSERT_TRUE(writer.Commit());
    ::CloseHandle(held);

    std::vector<std::string> names = TempFolder::FilesIn(m_archives.Path());
    // Both lists are sorted, so the comparison does not depend on the order in which the folder is
    // listed.
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = kept;
    expected.push_back("bsk3C.tmp");
    expected.push_back("project.zip");
    std::sort(expected.begin(), expected.end());
    // An exact comparison also shows that the writer's own temporary file is gone after Commit.
    EXPECT_EQ(names, expected);
}
