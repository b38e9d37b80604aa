// Project folders, lock files, the open project file and the auto-save copy: two workspaces (or a
// workspace and a holder of the test's own) on one project folder of the test.
#include <gtest/gtest.h>

#include "CIniFile.h"
#include "CStringArray.h"
#include "CTime.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectSettings.h"
#include "UserSettings.h"
#include "WorkspaceFixture.h"
#include "Contracts/Core/WorkspaceValueId.h"

namespace
{
// Runs real workspaces against folders on disk and checks what they leave there: lock files,
// library folders, the held project file and the auto-save copy. A project is locked in two
// places, the folder of its project file and the project folder itself, and the workspace finds
// both through the record that SetUp fills. The database window supplies the model and the project
// extension, which becomes part of the lock's name. The auto-save tests build on the same folders
// and add a project manager and hub answers that note each folder they are given, so the order of
// the switches can be checked afterwards.
class ProjectLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        // The script runs when a message arrives, so a test that changes m_model gets the new
        // model from the next query on.
        m_database.SetScript([this](UINT m, WPARAM, LPARAM l) { return AnswerDatabase(m, l); });
        m_host.Register(SLOT_PROJECT_DB, m_database);
        m_projectFileFolder = m_host.Folder() + "Files\\";
        m_projectFolder = m_host.Folder() + "Line1\\";
        // Both folders must exist before a project is locked, or the workspace opens it without
        // locks.
        CreateDirectoryA(m_projectFileFolder.c_str(), nullptr);
        CreateDirectoryA(m_projectFolder.c_str(), nullptr);
        m_record.m_ProjectPath = m_projectFileFolder.c_str();
        m_record.m_ProjectFolder = m_projectFolder.c_str();
        m_record.m_ProjectName = "Line1";
    }

    LRESULT AnswerDatabase(UINT message, LPARAM lParam)
    {
        if (message == WM_PDB_GET_MODEL)
        {
            *reinterpret_cast<int32_t*>(lParam) = m_model;
            return 1;
        }
        if (message == WM_PDB_GET_PROJECT_EXTENSIONS)
        {
            // Given without a dot, and so it stands in the lock's name: "~" + "Line1" + "SVA" +
            // ".tmp".
            reinterpret_cast<CStringArray*>(lParam)->Add("SVA");
            return 1;
        }
        return 0;
    }

    std::string LockA() const { return m_projectFileFolder + "~Line1SVA.tmp"; }
    std::string LockB() const { return m_projectFolder + "~Line1SVA.tmp"; }
    static bool IsHidden(const std::string& path)
    {
        // A missing file gives INVALID_FILE_ATTRIBUTES, which has all bits set; without the first
        // comparison it would pass as hidden.
        DWORD attributes = GetFileAttributesA(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
    }
    static std::string ComputerNameBlock()
    {
        // 16 bytes hold the longest computer name and its terminator. The lock contains the whole
        // block, so the string is built with its length and keeps the zeros: a name of 3 letters
        // is followed by 13 of them.
        char name[16] = {};
        DWORD size = sizeof(name);
        GetComputerNameA(name, &size);
        return std::string(name, sizeof(name));
    }

    WorkspaceHost m_host;
    RecordingWindow m_database;
    int32_t m_model = 52;
    std::string m_projectFileFolder;
    std::string m_projectFolder;
    ProjectSettings m_record;
};

TEST_F(ProjectLockTest, SecondEditorIsRefusedUntilTheFirstReleases)
{
    // With this folder beside the project folder, the workspace puts a third file into it. Unlike
    // the two locks, that one outlives the release.
    CreateDirectoryA((m_host.Folder() + "Line1_ORG").c_str(), nullptr);
    TestWorkspace first;
    TestWorkspace second;
    ASSERT_EQ(first.LockProject(&m_record), 1);
    for (const std::string& path : {LockA(), LockB(), m_host.Folder() + "Line1_ORG\\~Line1SVA.tmp"})
    {
        EXPECT_TRUE(IsHidden(path)) << path;
        EXPECT_EQ(TempFolder::Read(path), ComputerNameBlock()) << path;
    }
    // Both workspaces live in this one process, so the refusal does not depend on the holder being
    // another process.
    EXPECT_EQ(second.LockProject(&m_record), 0);
    EXPECT_TRUE(PathExists(LockB())); // the holder's lock survives the refusal

    EXPECT_EQ(first.SendMessage(WM_CORE_RESET_PROJECT_FILES), 1);
    EXPECT_FALSE(PathExists(LockA()));
    EXPECT_FALSE(PathExists(LockB()));
    EXPECT_TRUE(PathExists(m_host.Folder() + "Line1_ORG\\~Line1SVA.tmp")); // the marker stays
    second.SendMessage(WM_CORE_RESET_PROJECT_FILES);
    EXPECT_EQ(second.LockProject(&m_record), 1);
}

TEST_F(ProjectLockTest, AnotherProcessHoldingEitherLockRefusesTheProject)
{
    // One lock held elsewhere is enough, so each is tried alone; the workspace is made anew in
    // every pass and carries nothing over.
    for (bool holdA : {true, false})
    {
        std::string held = holdA ? LockA() : LockB();
        // What another editor's process keeps: the lock open for writing, others may only read.
        HANDLE holder = CreateFileA(held.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
        ASSERT_NE(holder, INVALID_HANDLE_VALUE);
        TestWorkspace workspace;
        EXPECT_EQ(workspace.LockProject(&m_record), 0) << held;
        // Reset while the holder still has the file open: it was opened without sharing deletion,
        // so the lock has to survive.
        workspace.SendMessage(WM_CORE_RESET_PROJECT_FILES);
        CloseHandle(holder);
        EXPECT_TRUE(PathExists(held)) << held;
        // Clears away the first pass's lock, so that the second pass meets only the other one.
        SetFileAttributesA(held.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(held.c_str());
    }
}

TEST_F(ProjectLockTest, StaleLocksOfACrashedEditorAreTakenOver)
{
    for (const std::string& path : {LockA(), LockB()})
    {
        // The files exist but nobody has them open, and they name another computer. What blocks a
        // project is the open handle, not the file's presence or its content.
        WriteTextFile(path, "OTHER-PC");
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN);
    }
    TestWorkspace workspace;
    // Takes the locks through the reload message instead of LockProject; both are expected to
    // write this computer's name into them.
    ASSERT_EQ(workspace.SendMessage(WM_CORE_RELOAD_PROJECT_FILES, 0, reinterpret_cast<LPARAM>(&m_record)), 1);
    EXPECT_EQ(TempFolder::Read(LockA()), ComputerNameBlock());
    EXPECT_EQ(TempFolder::Read(LockB()), ComputerNameBlock());
    // A second workspace is refused, which shows that the old files are really held now and not
    // just rewritten.
    TestWorkspace second;
    EXPECT_EQ(second.LockProject(&m_record), 0);
}

TEST_F(ProjectLockTest, FoldersThatCannotTakeLocksOpenTheProjectWithoutThem)
{
    ProjectSettings record;
    record.m_ProjectName = "Line1";
    record.m_ProjectPath = (m_host.Folder() + "Missing\\").c_str();
    record.m_ProjectFolder = m_projectFolder.c_str();
    TestWorkspace workspace;
    // Without the project file's folder the project still opens, and the lock in the project
    // folder is left out as well.
    EXPECT_EQ(workspace.LockProject(&record), 1);
    EXPECT_FALSE(PathExists(LockB()));

    record.m_ProjectPath = m_projectFileFolder.c_str();
    record.m_ProjectFolder = (m_host.Folder() + "Missing\\").c_str();
    // The other way round, the lock beside the project file is still taken although the project
    // folder is missing.
    EXPECT_EQ(workspace.LockProject(&record), 1);
    EXPECT_TRUE(PathExists(LockA()));
    EXPECT_EQ(workspace.LockProject(nullptr), 0);
}

TEST_F(ProjectLockTest, LibraryFoldersFollowTheModel)
{
    const struct
    {
        int32_t model;
        const char* folder;
        bool sevaFolders;
    } cases[] = {{52, "Work\\Line1\\", true}, {36, "Other\\Deep\\Line2\\", false}, {48, "Seva\\", true}};
    TestWorkspace workspace;
    for (const auto& c : cases)
    {
        // Set before the call because the workspace asks the database for the model; 36 gets LIB
        // only, while 52 and 48 get SLIB and MLIB too.
        m_model = c.model;
        // Two of the paths have a parent that does not exist either, so the missing levels above
        // the project folder must be created as well.
        std::string folder = m_host.Folder() + c.folder;
        EXPECT_EQ(workspace.CreateProjectFolders(folder.c_str()), 1) << c.folder;
        EXPECT_TRUE(PathExists(folder + "LIB")) << c.folder;
        EXPECT_EQ(PathExists(folder + "SLIB"), c.sevaFolders) << c.folder;
        EXPECT_EQ(PathExists(folder + "MLIB"), c.sevaFolders) << c.folder;
    }
    // A folder that cannot be made answers 0 and makes nothing.
    EXPECT_EQ(workspace.CreateProjectFolders("Q:\\NoSuchDrive\\Line1\\"), 0);
}

TEST_F(ProjectLockTest, ProjectDatNeedsBothKeys)
{
    const struct
    {
        const char* oi;
        const char* mod;
        LRESULT answer;
        // What the record holds after a failed read differs by key. With OI alone the model is
        // still set to 52 and the variant is 0xFFFF; with MOD alone the model is -1 and the 3 is
        // not taken over.
        int32_t model;
        uint16_t variant;
    } cases[] = {{"52", "3", 1, 52, 3}, {"52", nullptr, 0, 52, 0xFFFF}, {nullptr, "3", 0, -1, 0}};
    for (const auto& c : cases)
    {
        std::string dat = m_projectFolder + "Project.dat";
        // Removes the previous row's file, whose keys would otherwise still be there.
        DeleteFileA(dat.c_str());
        {
            // The inner block ends the ini object before the workspace reads the same file.
            CIniFile file(dat.c_str(), "PRJ", 1);
            if (c.oi != nullptr)
                file.WriteString("OI", c.oi);
            if (c.mod != nullptr)
                file.WriteString("MOD", c.mod);
        }
        TestWorkspace workspace;
        ProjectSettings record;
        record.m_ProjectFolder = m_projectFolder.c_str();
        EXPECT_EQ(workspace.SendMessage(WM_CORE_READ_PROJECT_DAT, 0, reinterpret_cast<LPARAM>(&record)),
                  c.answer);
        EXPECT_EQ(record.m_ModelCode, c.model);
        EXPECT_EQ(record.m_ModelVariant, c.variant) << (c.oi ? c.oi : "no OI");
    }
}

TEST_F(ProjectLockTest, ProjectFileIsHeldForReadingUntilClosed)
{
    RecordingWindow projectManager(
        [this](UINT message, WPARAM, LPARAM lParam)
        {
            if (message != WM_PM_GET_PROJECT_SETTINGS)
                return LRESULT(0);
            // Copies the record as it is at the time of the request, so the model code set below
            // reaches the workspace.
            reinterpret_cast<ProjectSettings*>(lParam)->CopyFrom(m_record);
            return LRESULT(1);
        });
    m_host.Register(SLOT_PROJECT_MANAGER, projectManager);
    m_record.m_ModelCode = 52;
    TestWorkspace workspace;
    EXPECT_EQ(workspace.SendMessage(WM_CORE_OPEN_PROJECT_FILE), 0); // not there yet

    std::string projectFile = m_projectFileFolder + "Line1.SVA";
    WriteTextFile(projectFile, "packed");
    // A read-only project file must open too. The test never clears the attribute itself, so its
    // absence after closing is the workspace's work.
    SetFileAttributesA(projectFile.c_str(), FILE_ATTRIBUTE_READONLY);
    ASSERT_EQ(workspace.SendMessage(WM_CORE_OPEN_PROJECT_FILE), 1);
    EXPECT_EQ(TempFolder::Read(projectFile), "packed"); // others may still read it
    EXPECT_FALSE(DeleteFileA(projectFile.c_str()));
    EXPECT_EQ(workspace.SendMessage(WM_CORE_CLOSE_PROJECT_FILE), 1);
    EXPECT_EQ(GetFileAttributesA(projectFile.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    // Deleting succeeds only if the handle is closed and the read-only attribute gone, so this one
    // call covers both.
    EXPECT_TRUE(DeleteFileA(projectFile.c_str()));
}

// The auto-save copy with a project manager that records where it was pointed.
class AutoSaveTest : public ProjectLockTest
{
protected:
    void SetUp() override
    {
        // The base must run first: it makes the host's folders and paths that the answers below
        // hand out.
        ProjectLockTest::SetUp();
        m_projectManager.SetScript([this](UINT m, WPARAM w, LPARAM l)
                                   { return AnswerProjectManager(m, w, l); });
        m_host.Register(SLOT_PROJECT_MANAGER, m_projectManager);
        m_host.SetHubExtra([this](UINT m, WPARAM w, LPARAM l) { return AnswerHubFolders(m, w, l); });
        m_autoSaveFolder = m_host.Folder() + "AutoSave";
        CreateDirectoryA(m_autoSaveFolder.c_str(), nullptr);
    }

    // Questions are answered through lParam, while the new folders arrive in wParam and are noted
    // in order. Only the switch of the project folder can be refused, through m_setFolderAnswer.
    LRESULT AnswerProjectManager(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PM_GET_PROJECT_FOLDER:
            TextAt(lParam) = m_projectFolder.c_str();
            return 1;
        case WM_PM_GET_PROJECT_FILE_FOLDER:
            TextAt(lParam) = m_projectFileFolder.c_str();
            return 1;
        case WM_PM_GET_PROJECT_NAME:
            TextAt(lParam) = "Line1";
            return 1;
        case WM_PM_SET_PROJECT_FOLDER:
            m_folders.push_back(std::string(TextAt(wParam)));
            return m_setFolderAnswer;
        case WM_PM_SET_PARENT_FOLDER:
            m_fileFolders.push_back(std::string(TextAt(wParam)));
            return 1;
        case WM_PM_SAVE_PROJECT_AS:
            // The lock in the auto-save folder exists only while the copy is saved, so it has to
            // be looked for here, in the middle of the call.
            m_lockSeenDuringSave = PathExists(m_autoSaveFolder + "\\~Line1SVA.tmp");
            return 1;
        }
        return 0;
    }

    LRESULT AnswerHubFolders(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_HUB_COPY_FOLDER)
        {
            // lParam names the destination. Only an empty folder is made there, which is enough
            // for the tests.
            m_copyFolder = std::string(TextAt(lParam));
            CreateDirectoryA(m_copyFolder.c_str(), nullptr);
            return 1;
        }
        if (message == WM_HUB_DELETE_FOLDER)
        {
            m_deletedFolder = std::string(TextAt(lParam));
            // Removes empty folders only, which works because the copy above puts nothing inside.
            RemoveDirectoryA(m_deletedFolder.c_str());
            return 1;
        }
        return 0;
    }

    void SetAutoSavePath(CWorkspace& workspace, const std::string& path)
    {
        // Written into the settings of this one workspace, so each new workspace needs it again.
        // The path has no closing backslash; the workspace adds it.
        UserSettings::AutoSavePath(workspace.UserSettingsRecord()) = path.c_str();
    }

    RecordingWindow m_projectManager;
    std::string m_autoSaveFolder;
    std::vector<std::string> m_folders;
    std::vector<std::string> m_fileFolders;
    std::string m_copyFolder;
    std::string m_deletedFolder;
    LRESULT m_setFolderAnswer = 1;
    bool m_lockSeenDuringSave = false;
};

TEST_F(AutoSaveTest, CopyIsSavedUnderTheAutoSaveFolderAndTheProjectIsPointedBack)
{
    TestWorkspace workspace;
    SetAutoSavePath(workspace, m_autoSaveFolder);
    EXPECT_EQ(workspace.SendMessage(WM_CORE_BACKUP_PROJECT), 1);
    EXPECT_EQ(m_projectManager.Count(WM_PM_SAVE_PROJECT_AS), 1);
    EXPECT_TRUE(m_lockSeenDuringSave);
    EXPECT_FALSE(PathExists(m_autoSaveFolder + "\\~Line1SVA.tmp"));
    // Two switches: first to the copy, then back to the project. A missing second one would leave
    // the editor working in the temporary folder.
    ASSERT_EQ(m_folders.size(), 2u);
    EXPECT_EQ(m_folders[0], m_copyFolder);
    // rfind from position 0 can only match at the start, so this asks whether the path begins with
    // the temporary folder and "~".
    EXPECT_EQ(m_copyFolder.rfind(m_host.TempFolderPath() + "~", 0), 0u) << m_copyFolder;
    EXPECT_EQ(m_folders[1], m_projectFolder);
    ASSERT_EQ(m_fileFolders.size(), 2u);
    EXPECT_EQ(m_fileFolders[0], m_autoSaveFolder + "\\");
    EXPECT_EQ(m_fileFolders[1], m_projectFileFolder);
    EXPECT_EQ(m_deletedFolder, m_copyFolder);
    EXPECT_FALSE(PathExists(m_copyFolder));
}

// A fixed clock, so that the name of the copy's folder, which is made from the time, is known in
// advance.
__time64_t AutoSaveNoon()
{
    return CTime(2026, 12, 30, 12, 0, 0).GetTime();
}

TEST_F(AutoSaveTest, AnotherEditorsCopyOfTheSameSecondKeepsItsFolder)
{
    CTime::SetClock(&AutoSaveNoon);
    // The very name the workspace would choose at this time, already taken and with a file inside.
    const std::string others = m_host.TempFolderPath() + "~20261230120000\\";
    CreateDirectoryA(others.c_str(), nullptr);
    WriteTextFile(others + "Other.SVA", "another editor's copy");
    TestWorkspace workspace;
    SetAutoSavePath(workspace, m_autoSaveFolder);
    EXPECT_EQ(workspace.SendMessage(WM_CORE_BACKUP_PROJECT), 1);
    // The clock is shared by everything in the process, so it is put back before the checks and
    // later tests see the real time again.
    CTime::SetClock(nullptr);
    // The taken name is passed over by going one second on: the last digits change from 120000 to
    // 120001.
    EXPECT_EQ(m_copyFolder, m_host.TempFolderPath() + "~20261230120001\\");
    EXPECT_EQ(TempFolder::Read(others + "Other.SVA"), "another editor's copy");
}

TEST_F(AutoSaveTest, NoCopyWithoutAnExistingAutoSaveFolder)
{
    for (const std::string& path : {std::string(), m_host.Folder() + "NotThere"})
    {
        TestWorkspace workspace;
        SetAutoSavePath(workspace, path);
        EXPECT_EQ(workspace.SendMessage(WM_CORE_BACKUP_PROJECT), 0) << path;
        // The counts add up over both passes, so zero here also covers the pass before. The
        // workspace must turn back before it redirects the project manager or has the hub copy
        // anything.
        EXPECT_EQ(m_projectManager.Count(WM_PM_SAVE_PROJECT_AS), 0) << path;
        EXPECT_EQ(m_projectManager.Count(WM_PM_SET_PARENT_FOLDER), 0) << path;
        EXPECT_EQ(m_host.Hub().Count(WM_HUB_COPY_FOLDER), 0) << path;
    }
}

TEST_F(AutoSaveTest, RefusedFolderSwitchStillRestoresAndRemovesTheCopy)
{
    m_setFolderAnswer = 0;
    TestWorkspace workspace;
    SetAutoSavePath(workspace, m_autoSaveFolder);
    // The answer is not checked; what counts is the state left behind.
    workspace.SendMessage(WM_CORE_BACKUP_PROJECT);
    EXPECT_EQ(m_projectManager.Count(WM_PM_SAVE_PROJECT_AS), 0);
    // The project file's folder was switched and switched back although the project folder's
    // switch was refused, so the way back does not depend on the save having happened.
    ASSERT_EQ(m_fileFolders.size(), 2u);
    EXPECT_EQ(m_fileFolders.back(), m_projectFileFolder);
    EXPECT_FALSE(PathExists(m_copyFolder));

    // Without the hub's temporary folder nothing is copied at all.
    m_host.SetTempFolderAvailable(false);
    // Accepts the switch again, so that the missing temporary folder is the only reason left for
    // the 0 below.
    m_setFolderAnswer = 1;
    EXPECT_EQ(workspace.SendMessage(WM_CORE_BACKUP_PROJECT), 0);
    EXPECT_EQ(m_projectManager.Count(WM_PM_SAVE_PROJECT_AS), 0);
}
} // namespace
