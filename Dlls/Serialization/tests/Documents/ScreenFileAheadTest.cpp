// The file of a screen save made ahead on a pool thread: taken, it replaces the old file as one made
// where the write comes would; not taken, it goes and the old file stays; taken for another path (the
// save's path changed meanwhile) that path's file is made then, and the one made ahead goes. In place,
// the old file is written over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CFileException.h"
#include "Documents/CScreenFileAhead.h"
#include "TempFolder.h"

namespace
{
bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void WriteAndCommit(CScreenFileReplacement& file, const char* bytes)
{
    file.File().Write(bytes, static_cast<UINT>(strlen(bytes)));
    file.Commit();
}
} // namespace

TEST(ScreenFileAhead, ATakenFileReplacesTheOldOneAndOneNotTakenGoes)
{
    TempFolder folder;
    const std::string taken = folder.Write("B0001.scr", "old");
    const std::string left = folder.Write("B0002.scr", "old");
    {
        CScreenFileAhead ahead(taken.c_str());
        EXPECT_GT(ahead.FreeBytes(), 0u) << "the temporary folder's volume has room";
        std::unique_ptr<CScreenFileReplacement> file = ahead.TakeReplacement(taken.c_str());
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(Exists(taken + ".new")) << "made before it was taken";
        WriteAndCommit(*file, "new");
    }
    EXPECT_EQ(TempFolder::Read(taken), "new");
    EXPECT_FALSE(Exists(taken + ".new"));
    {
        CScreenFileAhead ahead(left.c_str());
        EXPECT_GT(ahead.FreeBytes(), 0u);
    }
    EXPECT_EQ(TempFolder::Read(left), "old");
    EXPECT_FALSE(Exists(left + ".new")) << "a file not taken is removed";
}

TEST(ScreenFileAhead, AnotherPathOrASecondTakeMakesItsFileThenAndAFileThatCannotBeMadeThrowsWhereItIsTaken)
{
    TempFolder folder;
    const std::string first = folder.Write("B0001.scr", "old");
    const std::string other = folder.Write("P0002.scr", "old");
    {
        CScreenFileAhead ahead(first.c_str());
        std::unique_ptr<CScreenFileReplacement> file = ahead.TakeReplacement(other.c_str());
        WriteAndCommit(*file, "other");
        std::unique_ptr<CScreenFileReplacement> again = ahead.TakeReplacement(first.c_str());
        ASSERT_NE(again, nullptr);
        again.reset(); // not committed: removed
        EXPECT_FALSE(Exists(first + ".new"));
        std::unique_ptr<CScreenFileReplacement> twice = ahead.TakeReplacement(first.c_str());
        ASSERT_NE(twice, nullptr);
        EXPECT_TRUE(Exists(first + ".new")) << "a second take makes the file again";
    }
    EXPECT_EQ(TempFolder::Read(other), "other");
    EXPECT_EQ(TempFolder::Read(first), "old");
    EXPECT_FALSE(Exists(first + ".new"));
    EXPECT_FALSE(Exists(other + ".new"));

    // A folder where the file beside would be made: the error of the open, with the screen's path.
    ASSERT_TRUE(CreateDirectoryA((first + ".new").c_str(), nullptr));
    CScreenFileAhead blocked(first.c_str());
    LONG thrown = 0;
    CString named;
    try
    {
        blocked.TakeReplacement(first.c_str());
    }
    catch (CFileException* error)
    {
        thrown = error->m_lOsError;
        named = error->m_strFileName;
        error->Delete();
    }
    EXPECT_NE(thrown, 0);
    EXPECT_EQ(std::string(named), first);
    EXPECT_EQ(TempFolder::Read(first), "old");
    RemoveDirectoryA((first + ".new").c_str());
}

// In place the file is the old one written over: a commit cuts it to what was written; one not taken
// stays as it was, one whose write began and did not end goes, and one made for a new path goes too.
TEST(ScreenFileAhead, InPlaceTheOldFileIsWrittenOverAndKeptUntilItsWriteBegins)
{
    constexpr auto kInPlace = CScreenFileReplacement::Placement::InPlace;
    TempFolder folder;
    const std::string written = folder.Write("B0001.scr", "older and longer");
    const std::string left = folder.Write("B0002.scr", "old");
    const std::string broken = folder.Write("B0003.scr", "old");
    const std::string fresh = folder.File("B0004.scr");
    {
        CScreenFileAhead ahead(written.c_str(), kInPlace);
        WriteAndCommit(*ahead.TakeReplacement(written.c_str()), "new");
    }
    {
        CScreenFileAhead ahead(left.c_str(), kInPlace);
        EXPECT_GT(ahead.FreeBytes(), 0u);
    }
    {
        CScreenFileAhead ahead(broken.c_str(), kInPlace);
        std::unique_ptr<CScreenFileReplacement> file = ahead.TakeReplacement(broken.c_str());
        file->File().Write("ne", 2); // a write that ends without its commit
    }
    {
        CScreenFileAhead ahead(fresh.c_str(), kInPlace);
    }
    EXPECT_EQ(TempFolder::Read(written), "new");
    EXPECT_EQ(TempFolder::Read(left), "old");
    EXPECT_FALSE(Exists(broken));
    EXPECT_FALSE(Exists(fresh));
    std::vector<std::string> files = TempFolder::FilesIn(folder.Path());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"B0001.scr", "B0002.scr"})) << "and nothing beside them";
}
