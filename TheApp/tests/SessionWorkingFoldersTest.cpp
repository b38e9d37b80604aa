// The working folders a run of the editor made go at its exit: those there at its start, and those a
// running editor locks, stay.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>
#include <vector>

#include "FolderServices.h"
#include "SessionWorkingFolders.h"
#include "TempFolder.h"

class SessionWorkingFoldersTest : public testing::Test
{
protected:
    void Make(const std::string& name, const std::vector<std::string>& files = {})
    {
        ASSERT_TRUE(CreateDirectoryA((m_temp.Path() + name).c_str(), nullptr)) << name;
        for (const std::string& file : files)
            m_temp.Write(name + "\\" + file, "x");
    }
    // Held as a running editor holds its lock file: for writing, sharing only reading.
    HANDLE Hold(const std::string& path)
    {
        return CreateFileA((m_temp.Path() + path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    bool IsThere(const std::string& name) { return FolderServices::IsFolder((m_temp.Path() + name).c_str()) != FALSE; }

    TempFolder m_temp;
    SessionWorkingFolders m_session;
};

TEST_F(SessionWorkingFoldersTest, WhatTheRunMadeGoesAndWhatWasThereOrIsLockedStays)
{
    Make("~20270104100000", {"~LineSVA.tmp", "B0001.SCS"});
    Make("~20270104100000_ORG", {"Line.SVA"});
    m_session.NoteStart(m_temp.Path().c_str());

    Make("~20270104110000");                                      // Save As's folder, left empty
    Make("~20270104110001", {"~LineSVA.tmp", "B0001.SCS"});      // a closed project's, left full
    Make("~20270104110001_ORG", {"Line.SVA"});
    Make("~20270104110002", {"~OtherSVA.tmp", "B0001.SCS"});     // another editor's, locked
    Make("~20270104110002_ORG", {"Other.SVA"});
    Make("~20270104110003", {"~Conversion.tmp", "~LineSVA.tmp"}); // a conversion that still runs
    Make("Kept", {"a.tmp"});                                      // no working folder
    HANDLE editor = Hold("~20270104110002\\~OtherSVA.tmp");
    ASSERT_NE(INVALID_HANDLE_VALUE, editor);
    HANDLE conversion = Hold("~20270104110003\\~Conversion.tmp");
    ASSERT_NE(INVALID_HANDLE_VALUE, conversion);

    m_session.RemoveMade();
    CloseHandle(editor);
    CloseHandle(conversion);
    for (const char* gone : {"~20270104110000", "~20270104110001", "~20270104110001_ORG"})
        EXPECT_FALSE(IsThere(gone)) << gone;
    for (const char* kept : {"~20270104100000", "~20270104100000_ORG", "~20270104110002", "~20270104110002_ORG",
                             "~20270104110003", "Kept"})
        EXPECT_TRUE(IsThere(kept)) << kept;
}

// A file another program reads at the exit (sharing no deletion) lets go a moment later: the folder
// still goes; one held for good keeps its "*.tmp" for the next start.
TEST_F(SessionWorkingFoldersTest, AFolderGoesOnceAFileReadAtTheExitLetsGo)
{
    m_session.NoteStart(m_temp.Path().c_str());
    Make("~20270104120000", {"~LineSVA.tmp", "Line.Host1.tag"});
    HANDLE read = CreateFileA((m_temp.Path() + "~20270104120000\\Line.Host1.tag").c_str(), GENERIC_READ,
                              FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, read);
    std::thread reader([read] {
        Sleep(300);
        CloseHandle(read);
    });
    m_session.RemoveMade();
    reader.join();
    EXPECT_FALSE(IsThere("~20270104120000"));

    Make("~20270104120001", {"~LineSVA.tmp", "Line.Host1.tag"});
    HANDLE held = CreateFileA((m_temp.Path() + "~20270104120001\\Line.Host1.tag").c_str(), GENERIC_READ,
                              FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    EXPECT_FALSE(SessionWorkingFolders::RemoveFolder((m_temp.Path() + "~20270104120001").c_str()));
    CloseHandle(held);
    EXPECT_TRUE(FolderServices::PathExists((m_temp.Path() + "~20270104120001\\~LineSVA.tmp").c_str()));
}
