// The rebuild's snapshot of the files it may change: a restore gives back every matching file as it
// was and removes the matching files made since, leaves the other files alone, and leaves no copy; a
// snapshot an interrupted rebuild left behind does not come back.
#include <gtest/gtest.h>

#include <windows.h>

#include "Service/RebuildFileSnapshot.h"
#include "TempFolder.h"

namespace
{
bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(RebuildFileSnapshot, ARestoreGivesBackTheMatchingFilesAsTheyWereAndRemovesTheNewOnes)
{
    TempFolder folder;
    folder.Write("Screens.dat", "screens before");
    folder.Write("Line.host1.tag", "tags before");
    folder.Write("Notes.txt", "notes before");
    // A copy an interrupted rebuild left behind.
    ASSERT_TRUE(::CreateDirectoryA(folder.File("~Rebuild").c_str(), nullptr));
    folder.Write("~Rebuild\\Stale.tag", "stale");

    RebuildFileSnapshot snapshot;
    ASSERT_TRUE(snapshot.Take(folder.Path().c_str(), {"Screens.dat", "*.tag"}));
    EXPECT_FALSE(Exists(folder.File("~Rebuild\\Stale.tag")));
    EXPECT_EQ(TempFolder::Read(folder.File("~Rebuild\\Screens.dat")), "screens before");

    folder.Write("Screens.dat", "screens after");
    ASSERT_TRUE(::MoveFileA(folder.File("Line.host1.tag").c_str(), folder.File("New.host1.tag").c_str()));
    folder.Write("Notes.txt", "notes after");
    EXPECT_TRUE(snapshot.Restore());

    EXPECT_EQ(TempFolder::Read(folder.File("Screens.dat")), "screens before");
    EXPECT_EQ(TempFolder::Read(folder.File("Line.host1.tag")), "tags before");
    EXPECT_FALSE(Exists(folder.File("New.host1.tag"))) << "made since the snapshot";
    EXPECT_FALSE(Exists(folder.File("Stale.tag"))) << "the stale copy never comes back";
    EXPECT_EQ(TempFolder::Read(folder.File("Notes.txt")), "notes after") << "no pattern names it";
    EXPECT_FALSE(Exists(folder.File("~Rebuild")));
}

TEST(RebuildFileSnapshot, WithoutARestoreTheFilesStayAsWrittenAndTheCopiesGo)
{
    TempFolder folder;
    folder.Write("PSec.dat", "groups before");
    {
        RebuildFileSnapshot snapshot;
        ASSERT_TRUE(snapshot.Take(folder.Path().c_str(), {"PSec.dat"}));
        folder.Write("PSec.dat", "groups after");
    }
    EXPECT_EQ(TempFolder::Read(folder.File("PSec.dat")), "groups after");
    EXPECT_FALSE(Exists(folder.File("~Rebuild")));
}

// A folder where the copies cannot be kept refuses the snapshot, and a restore then changes nothing.
TEST(RebuildFileSnapshot, AFolderThatCannotHoldTheCopiesRefusesTheSnapshot)
{
    TempFolder folder;
    folder.Write("Screens.dat", "screens before");
    folder.Write("~Rebuild", "a file where the copies' folder would go");
    RebuildFileSnapshot snapshot;
    EXPECT_FALSE(snapshot.Take(folder.Path().c_str(), {"Screens.dat"}));
    folder.Write("Screens.dat", "screens after");
    EXPECT_FALSE(snapshot.Restore());
    EXPECT_EQ(TempFolder::Read(folder.File("Screens.dat")), "screens after");
}
} // namespace
