// A set of side files takes the targets' places together or not at all: a replacement that fails in
// the middle of the set puts back what the set had already replaced, and no side file stays behind.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SideFiles/ReplacementFileSet.h"
#include "TempFolder.h"

namespace
{
void WriteSide(const CString& side, const std::string& bytes)
{
    HANDLE file = ::CreateFileA(side, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

std::vector<std::string> SortedFilesIn(const TempFolder& folder)
{
    std::vector<std::string> names = TempFolder::FilesIn(folder.Path());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

TEST(ReplacementFileSet, EveryTargetTakesItsSideFileAndNothingIsLeftBeside)
{
    TempFolder folder;
    folder.Write("A.dat", "old A");
    {
        ReplacementFileSet files;
        WriteSide(files.Add(folder.File("A.dat").c_str()), "new A");
        WriteSide(files.Add(folder.File("B.dat").c_str()), "new B");
        ASSERT_TRUE(files.Commit());
    }
    EXPECT_EQ(TempFolder::Read(folder.File("A.dat")), "new A");
    EXPECT_EQ(TempFolder::Read(folder.File("B.dat")), "new B");
    EXPECT_EQ(SortedFilesIn(folder), (std::vector<std::string>{"A.dat", "B.dat"}));
}

// The third target is held open by another program that lets others read it but not replace it.
TEST(ReplacementFileSet, AReplacementThatFailsInTheMiddleLeavesTheOldSetWhole)
{
    TempFolder folder;
    folder.Write("A.dat", "old A");
    folder.Write("C.dat", "old C");
    HANDLE held = ::CreateFileA(folder.File("C.dat").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    {
        ReplacementFileSet files;
        WriteSide(files.Add(folder.File("A.dat").c_str()), "new A");
        WriteSide(files.Add(folder.File("B.dat").c_str()), "new B"); // no old B: the set adds it
        WriteSide(files.Add(folder.File("C.dat").c_str()), "new C");
        EXPECT_FALSE(files.Commit());
    }
    ::CloseHandle(held);
    EXPECT_EQ(TempFolder::Read(folder.File("A.dat")), "old A");
    EXPECT_EQ(TempFolder::Read(folder.File("C.dat")), "old C");
    EXPECT_EQ(SortedFilesIn(folder), (std::vector<std::string>{"A.dat", "C.dat"}))
        << "the added file went again, and no side file stays";
}

// A folder where the copy of an old target would go makes that copy fail: only a target that a later
// replacement of the set may still have to put back needs one, so the last target (and a set of one
// file) is replaced without it, and an earlier one refuses the set.
TEST(ReplacementFileSet, OnlyATargetThatALaterReplacementMayPutBackIsCopiedAside)
{
    struct Case
    {
        std::vector<std::string> targets;
        std::string blocked; // the target whose copy cannot be made
        bool committed;
    };
    const Case cases[] = {{{"A.dat"}, "A.dat", true},
                          {{"A.dat", "B.dat"}, "B.dat", true},
                          {{"A.dat", "B.dat"}, "A.dat", false}};
    for (const Case& test : cases)
    {
        TempFolder folder;
        for (const std::string& target : test.targets)
            folder.Write(target, "old " + target);
        ASSERT_TRUE(::CreateDirectoryA(folder.File(test.blocked + ".replaced").c_str(), nullptr));
        {
            ReplacementFileSet files;
            for (const std::string& target : test.targets)
                WriteSide(files.Add(folder.File(target).c_str()), "new " + target);
            EXPECT_EQ(files.Commit(), test.committed) << test.blocked;
        }
        for (const std::string& target : test.targets)
            EXPECT_EQ(TempFolder::Read(folder.File(target)), (test.committed ? "new " : "old ") + target)
                << test.blocked;
        ::RemoveDirectoryA(folder.File(test.blocked + ".replaced").c_str());
    }
}
