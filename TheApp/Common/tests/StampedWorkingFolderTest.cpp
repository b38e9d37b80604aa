// Working folders are claimed by making them: a name another claimant (a folder or a file) holds is
// passed over for the next second, never shared.
#include <gtest/gtest.h>
#include <windows.h>

#include "StampedWorkingFolder.h"
#include "TempFolder.h"

namespace
{
// Two seconds before the minute turns, so the search for a free name has to carry over: the name
// after 120059 is 120100, not 120060.
const CTime kNoon(2026, 12, 30, 12, 0, 58);

bool IsFolder(const CString& path)
{
    // A missing path gives INVALID_FILE_ATTRIBUTES, which has every bit set, the folder bit
    // included. Without the first comparison a missing path would pass for a folder.
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
}

TEST(StampedWorkingFolderTest, ClaimsInOneSecondTakeTheNextFreeSecondsAndMakeEachFolder)
{
    TempFolder temp;
    const CString parent = temp.Path().c_str();
    temp.Write("~20261230120059", "a file holds this name");

    const CString first = StampedWorkingFolder::Claim(parent, kNoon);
    const CString second = StampedWorkingFolder::Claim(parent, kNoon);
    const CString third = StampedWorkingFolder::Claim(parent, kNoon);

    EXPECT_STREQ(parent + "~20261230120058\\", first);
    EXPECT_STREQ(parent + "~20261230120100\\", second); // 12:00:59 is the file's
    EXPECT_STREQ(parent + "~20261230120101\\", third);
    EXPECT_TRUE(IsFolder(first) && IsFolder(second) && IsFolder(third));
    // NameAt only forms the name for a time: the folder of that name exists by now, and the same
    // name still comes back.
    EXPECT_STREQ(first, StampedWorkingFolder::NameAt(parent, kNoon));
}

TEST(StampedWorkingFolderTest, AParentThatCannotHoldTheFolderClaimsNothing)
{
    TempFolder temp;
    const CString missing = CString(temp.Path().c_str()) + "missing\\";
    EXPECT_TRUE(StampedWorkingFolder::Claim(missing, kNoon).IsEmpty());
    // The last error tells the two empty answers apart: path not found for a missing parent,
    // already exists when the names ran out.
    EXPECT_EQ(static_cast<DWORD>(ERROR_PATH_NOT_FOUND), ::GetLastError());
    EXPECT_FALSE(IsFolder(missing));
}

TEST(StampedWorkingFolderTest, EveryNameTakenClaimsNothing)
{
    TempFolder temp;
    const CString parent = temp.Path().c_str();
    // Offsets 0 to kMaxTries - 1 from kNoon, so that no name within the reach of Claim stays free.
    for (int second = 0; second < StampedWorkingFolder::kMaxTries; ++second)
        ::CreateDirectoryA(StampedWorkingFolder::NameAt(parent, CTime(kNoon.GetTime() + second)), nullptr);
    EXPECT_TRUE(StampedWorkingFolder::Claim(parent, kNoon).IsEmpty());
    EXPECT_EQ(static_cast<DWORD>(ERROR_ALREADY_EXISTS), ::GetLastError());
}
