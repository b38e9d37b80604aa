/*
 * Packs real files from temporary folders with ArchivePacker and checks the outcome from outside:
 * the stored names through ZipReader, the contents by unpacking, and side effects by comparing
 * folder snapshots. The tests cover how names are derived from the base folder, what happens to
 * missing, locked and self-referring files, and that a failed pack leaves the folder unchanged.
 * Each test works on its own set of folders.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "ArchivePacker.h"
#include "ArchivePath.h"
#include "FolderSnapshot.h"
#include "TempFolder.h"
#include "ZipReader.h"

namespace
{
// An archive that does not open gives an empty list, the same as an archive without entries. A
// test that expects no names therefore needs a second check that the archive is readable.
std::vector<std::string> StoredNames(const std::string& archive)
{
    ZipReader reader;
    std::vector<std::string> names;
    if (reader.Open(ArchivePath::FromAnsi(archive.c_str())))
        for (const ZipReader::Entry& entry : reader.Entries())
            names.push_back(entry.name);
    return names;
}
} // namespace

class ArchivePackerTest : public ::testing::Test
{
protected:
    // Sources go into m_project and unpacked files into m_target. m_elsewhere lies outside the
    // base folder and holds outsiders, or archives that must not change the project folder.
    TempFolder m_project;
    TempFolder m_elsewhere;
    TempFolder m_target;
};

TEST_F(ArchivePackerTest, NamesAreRelativeToTheBaseFolderAndOutsidersKeepTheirNameAlone)
{
    std::vector<std::string> files = {
        WriteNestedFile(m_project.Path(), "Project.dat", "PN=demo"),
        WriteNestedFile(m_project.Path(), "LIB\\screen0001.dat", "lib screen"),
        WriteNestedFile(m_project.Path(), "MLIB\\deep\\m.dat", "deep"),
        WriteNestedFile(m_elsewhere.Path(), "recipe.csv", "1,2,3"),
    };
    std::string archive = m_elsewhere.File("demo.pj");
    // The base folder as the project manager passes it, with its closing backslash and a doubled one.
    std::string base = m_project.Path().substr(0, m_project.Path().size() - 1) + "\\\\";

    ASSERT_TRUE(ArchivePacker::Pack(files, archive, base, ArchivePacker::MissingFile::Fails));
    // The comparison includes the order, so entries must follow the list. Folders are kept with
    // forward slashes, while recipe.csv, which is not below the base, loses its path.
    EXPECT_EQ(
        (std::vector<std::string>{"Project.dat", "LIB/screen0001.dat", "MLIB/deep/m.dat", "recipe.csv"}),
        StoredNames(archive));
    ASSERT_TRUE(ArchivePacker::Unpack(archive, m_target.Path()));
    EXPECT_EQ("deep", TempFolder::Read(m_target.File("MLIB\\deep\\m.dat")));
}

TEST_F(ArchivePackerTest, WithoutBaseFolderNamesAreRelativeToTheArchivesFolder)
{
    std::vector<std::string> files = {
        WriteNestedFile(m_project.Path(), "demo.host1.tag", "host"),
        m_project.File("demo.Host7.tag"), // a station that has no file: skipped
        WriteNestedFile(m_project.Path(), "demo.Qen.tag", "internal"),
    };
    std::string archive = m_project.File("demo.tgz");

    // The empty base makes the archive's own folder the base, here m_project, so the tag files get
    // bare names. IsSkipped lets the pack succeed without the missing station.
    ASSERT_TRUE(ArchivePacker::Pack(files, archive, "", ArchivePacker::MissingFile::IsSkipped));
    EXPECT_EQ((std::vector<std::string>{"demo.host1.tag", "demo.Qen.tag"}), StoredNames(archive));
}

TEST_F(ArchivePackerTest, PacksAFileThatAnotherHandleKeepsOpenForWriting)
{
    // The editor's lock file in the project folder: open for reading and writing, shared for reading only.
    std::string lockFile = WriteNestedFile(m_project.Path(), "~demopj.tmp", "COMPUTER");
    // The lock handle has write access, so a reader can open the file only if it shares writing
    // itself; asking for read sharing alone would end in a sharing violation.
    HANDLE lock = CreateFileA(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, lock);
    std::string archive = m_elsewhere.File("demo.pj");
    bool packed =
        ArchivePacker::Pack({lockFile}, archive, m_project.Path(), ArchivePacker::MissingFile::Fails);
    // Closed before the assertions, because a failing ASSERT leaves the test at once and would
    // keep the file locked.
    CloseHandle(lock);

    ASSERT_TRUE(packed);
    EXPECT_EQ(std::vector<std::string>{"~demopj.tmp"}, StoredNames(archive));
}

TEST_F(ArchivePackerTest, TheArchiveIsNotPackedIntoItself)
{
    std::string archive = m_project.File("demo.pj");
    std::vector<std::string> files = {WriteNestedFile(m_project.Path(), "Project.dat", "v1")};
    ASSERT_TRUE(ArchivePacker::Pack(files, archive, m_project.Path(), ArchivePacker::MissingFile::Fails));

    // The next save lists the folder again, the previous archive included.
    files.push_back(archive);
    // MissingFile::Fails is used although the archive is in the list: leaving it out must not
    // count as a missing file.
    ASSERT_TRUE(ArchivePacker::Pack(files, archive, m_project.Path(), ArchivePacker::MissingFile::Fails));
    EXPECT_EQ(std::vector<std::string>{"Project.dat"}, StoredNames(archive));
}

TEST_F(ArchivePackerTest, AFailedPackLeavesThePreviousArchiveAndNoTemporaryFile)
{
    std::string archive = m_project.File("demo.pj");
    std::vector<std::string> files = {WriteNestedFile(m_project.Path(), "Project.dat", "v1")};
    ASSERT_TRUE(ArchivePacker::Pack(files, archive, m_project.Path(), ArchivePacker::MissingFile::Fails));
    // Taken after the first pack, so it includes the good archive. Equality later shows both that
    // its bytes are unchanged and that no extra file remains.
    const FolderSnapshot before = FolderSnapshot::Of(m_project.Path());

    files.push_back(m_project.File("vanished.dat"));
    EXPECT_FALSE(ArchivePacker::Pack(files, archive, m_project.Path(), ArchivePacker::MissingFile::Fails));
    EXPECT_EQ(before, FolderSnapshot::Of(m_project.Path()));

    // IsSkipped is used from here on so that vanished.dat, still in the list, cannot be the cause
    // of the failure; what is left is the archive path itself.
    EXPECT_FALSE(ArchivePacker::Pack(files, m_project.File("no folder\\demo.pj"), m_project.Path(),
                                     ArchivePacker::MissingFile::IsSkipped));
    EXPECT_FALSE(ArchivePacker::Pack(files, "", m_project.Path(), ArchivePacker::MissingFile::IsSkipped));
    // A folder too long for the temporary name's buffer.
    std::string longFolder = m_project.File(std::string(250 - m_project.Path().size(), 'f'));
    // The row of "f" makes up the difference to 250: a project path of 60 characters gets 190 of
    // them, so the length does not depend on where the temporary folder lies.
    ASSERT_TRUE(CreateDirectoryA(longFolder.c_str(), nullptr));
    EXPECT_FALSE(ArchivePacker::Pack(files, longFolder + "\\a.pj", m_project.Path(),
                                     ArchivePacker::MissingFile::IsSkipped));
    // The folder has to go before the comparison, being absent from the first snapshot.
    // RemoveDirectoryA refuses a folder that is not empty, so a temporary file left inside would
    // show up as a difference.
    RemoveDirectoryA(longFolder.c_str());
    EXPECT_EQ(before, FolderSnapshot::Of(m_project.Path()));
}

TEST_F(ArchivePackerTest, AnEmptyListMakesAnEmptyArchiveThatUnpacksToNothing)
{
    std::string archive = m_elsewhere.File("empty.pj");
    ASSERT_TRUE(ArchivePacker::Pack({}, archive, m_project.Path(), ArchivePacker::MissingFile::Fails));
    EXPECT_TRUE(StoredNames(archive).empty());
    // Proves that the archive is readable, which the empty name list above cannot do.
    ASSERT_TRUE(ArchivePacker::Unpack(archive, m_target.Path()));
    EXPECT_EQ(FolderSnapshot(), FolderSnapshot::Of(m_target.Path()));
}
