/*
 * Prunes the SLIB folder of a temporary project on disk, first with the list of known names marked
 * as unanswered, then as answered, and last in a project that has no such folder. The found array
 * is emptied between the calls, so each count belongs to one call.
 */
#include <gtest/gtest.h>

#include "SoundLibraryFolder.h"
#include "TempFolder.h"

namespace
{
bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
} // namespace

TEST(SoundLibraryFolderTest, FilesTheSoundDataNoLongerNameGoOnlyWhenItsListWasAnswered)
{
    TempFolder project;
    ::CreateDirectoryA(project.File("SLIB").c_str(), nullptr);
    for (const char* name : {"1_Alarm.wav", "2_Bell.WAV", "3_Old.wav"})
        project.Write(std::string("SLIB\\") + name, "RIFF");
    CStringArray known;
    known.Add("1_alarm.wav"); // another case is the same file
    known.Add("2_Bell.WAV");

    CStringArray found;
    EXPECT_EQ(SoundLibraryFolder::Prune(project.Path().c_str(), known, false, found), 1);
    EXPECT_EQ(found.GetSize(), 3);
    EXPECT_TRUE(Exists(project.File("SLIB\\3_Old.wav"))) << "no answer from the sound component: nothing is known";

    found.RemoveAll();
    SoundLibraryFolder::Prune(project.Path().c_str(), known, true, found);
    // Still three although one file is deleted: the list also names 3_Old.wav, the file this call
    // removes.
    EXPECT_EQ(found.GetSize(), 3);
    EXPECT_TRUE(Exists(project.File("SLIB\\1_Alarm.wav")));
    EXPECT_TRUE(Exists(project.File("SLIB\\2_Bell.WAV")));
    EXPECT_FALSE(Exists(project.File("SLIB\\3_Old.wav")));

    // A project without the folder counts as success with nothing found.
    TempFolder without;
    found.RemoveAll();
    EXPECT_EQ(SoundLibraryFolder::Prune(without.Path().c_str(), known, true, found), 1);
    EXPECT_EQ(found.GetSize(), 0);
}
