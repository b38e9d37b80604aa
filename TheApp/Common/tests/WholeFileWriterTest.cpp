// A file written whole takes its target's place even while another program reads the target for a
// moment, and a target held longer leaves both files as they were.
#include <gtest/gtest.h>
#include <windows.h>

#include <thread>

#include "TempFolder.h"
#include "WholeFileWriter.h"

namespace
{
// The way a reader outside the program opens a file: reading shared, deleting not.
HANDLE OpenAsAReader(const std::string& path)
{
    return ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}
}

TEST(WholeFileWriterTest, AReaderThatLetsGoSoonDelaysTheReplacementButDoesNotFailIt)
{
    TempFolder folder;
    const std::string target = folder.Write("Project.SVA", "old");
    const std::string written = folder.Write("Project.SVA.partial", "new");
    HANDLE reader = OpenAsAReader(target);
    ASSERT_NE(INVALID_HANDLE_VALUE, reader);
    std::thread release([reader] {
        ::Sleep(300);
        ::CloseHandle(reader);
    });
    const bool replaced = WholeFileWriter::ReplaceTarget(written.c_str(), target.c_str());
    release.join();
    EXPECT_TRUE(replaced);
    EXPECT_EQ("new", TempFolder::Read(target));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(written.c_str()));
}

TEST(WholeFileWriterTest, ATargetHeldOpenIsNotReplacedAndBothFilesStay)
{
    TempFolder folder;
    const std::string target = folder.Write("Project.SVA", "old");
    const std::string written = folder.Write("Project.SVA.partial", "new");
    HANDLE reader = OpenAsAReader(target);
    ASSERT_NE(INVALID_HANDLE_VALUE, reader);
    EXPECT_FALSE(WholeFileWriter::ReplaceTarget(written.c_str(), target.c_str()));
    ::CloseHandle(reader);
    EXPECT_EQ("old", TempFolder::Read(target));
    EXPECT_EQ("new", TempFolder::Read(written));
}

TEST(WholeFileWriterTest, AWriteIntoAMissingFolderFailsAndLeavesNothing)
{
    TempFolder folder;
    const std::string target = folder.File("missing\\Project.SVA");
    EXPECT_FALSE(WholeFileWriter::Write(target.c_str(), "new", 3));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(target.c_str()));
}
