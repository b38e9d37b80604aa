// The project folder clean-up, the compare-folder check, the free-space check and the project file's
// recorded size, through slot 2 with the hub, the project database and the serializer as doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "MessageBoxAnswerer.h"
#include "NumberedTexts.h"
#include "ProjectManagerFixture.h"
#include "SevaProjectManagerSeries.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "TempFolder.h"

namespace ProjectFoldersTests
{
bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class ProjectFoldersTest : public ProjectManagerFixture
{
protected:
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        m_strings.SetScript(NumberedTexts());
        m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_PROJECT_EXTENSIONS)
                {
                    reinterpret_cast<CStringArray*>(lParam)->Add("vqp");
                    reinterpret_cast<CStringArray*>(lParam)->Add("tgz");
                    return 1;
                }
                if (message != WM_PDB_GET_PACKED_CONTAINER_EXTENSION)
                    return 0;
                *reinterpret_cast<CString*>(lParam) = "pcx";
                return 1;
            });
        m_hub.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return Hub(message, wParam, lParam); });
        PutDouble(SLOT_STRING_RESOURCES, m_strings);
        PutDouble(SLOT_PROJECT_DB, m_database);
        PutDouble(SLOT_HUB, m_hub);
        ProjectSettings& settings = m_window.Settings();
        settings.m_ProjectName = "Line1";
        settings.m_ModelCode = 52;
    }
    LRESULT Hub(UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* text = reinterpret_cast<CString*>(lParam);
        switch (message)
        {
        case WM_HUB_GET_TEMP_FOLDER:
            *text = m_hubTemporary.Path().c_str();
            return 1;
        case WM_HUB_GET_COMPARE_FOLDER:
            *text = m_compareFolder;
            return m_compareFolder.IsEmpty() ? 0 : 1;
        case WM_HUB_IS_LAUNCHED:
            *reinterpret_cast<int32_t*>(lParam) = m_launched;
            return m_launched;
        case WM_HUB_GET_LAUNCH_FOLDER:
            *text = m_launch.Path().c_str();
            return 1;
        case WM_HUB_GET_TAG_FILE_NAME:
            *reinterpret_cast<CString*>(wParam) = ".host2.tag";
            return 1;
        case WM_HUB_GET_FILE_SIZE:
        {
            auto size = m_fileSizes.find(std::string(static_cast<const char*>(*reinterpret_cast<CString*>(wParam))));
            if (size == m_fileSizes.end())
                return 0;
            *reinterpret_cast<uint32_t*>(lParam) = size->second;
            return 1;
        }
        default:
            return 0;
        }
    }
    // A project folder holding its data files, settings files and library folders (nested ones in SLIB).
    std::string MakeProject(const TempFolder& parent)
    {
        const std::string folder = parent.File("Line1\\");
        ::CreateDirectoryA(folder.c_str(), nullptr);
        for (const char* sub : {"SLIB", "SLIB\\Bells", "SLIB\\Bells\\Old", "MLIB", "LIB"})
            ::CreateDirectoryA((folder + sub).c_str(), nullptr);
        for (const char* file : {"Line1.vqp", "Device.DAT", "SLIB\\Bells\\Old\\ring.wav", "LIB\\Pump.bmp"})
            parent.Write(std::string("Line1\\") + file, "data");
        ::CreateDirectoryA(parent.File("Line1_ORG").c_str(), nullptr);
        parent.Write("Line1_ORG\\Line1.vqp", "copy");
        m_window.Settings().m_ProjectFolder = folder.c_str();
        return folder;
    }

    RecordingWindow m_strings, m_database, m_hub;
    MessageBoxAnswerer m_boxes;
    TempFolder m_hubTemporary, m_user, m_launch;
    CString m_compareFolder;
    int32_t m_launched = 0;
    std::map<std::string, uint32_t> m_fileSizes;
};

// The working copy goes with the files no project file list names (the tag files, the security and
// extra settings, the language folders), whether or not the project has library folders.
TEST_F(ProjectFoldersTest, ClosingRemovesAnUnpackedWorkingCopyAndTheCopiesFolder)
{
    struct
    {
        const char* kind;
        std::vector<const char*> libraries;
    } cases[] = {{"with every library", {"SLIB", "MLIB", "LIB"}},
                 {"with sounds only", {"SLIB"}},
                 {"without libraries", {}}};
    for (const auto& c : cases)
    {
        const std::string folder = MakeProject(m_hubTemporary);
        for (const char* library : {"LIB", "MLIB", "SLIB"})
        {
            if (std::find(c.libraries.begin(), c.libraries.end(), std::string(library)) == c.libraries.end())
                TempFolder::RemoveTree(folder + library);
        }
        for (const char* file : {"Line1", "Line1.Qen.tag", "PSec.dat", "ProjectExtra.dat", "CHS"})
            m_hubTemporary.Write(std::string("Line1\\") + file, "data");
        m_window.Settings().SaveMode() = 137;
        EXPECT_EQ(Send(WM_PM_REMOVE_PROJECT_FILES), 1);
        EXPECT_FALSE(Exists(folder)) << c.kind << ": nested library folders are emptied before the folder goes";
        EXPECT_FALSE(Exists(m_hubTemporary.File("Line1_ORG"))) << c.kind;
    }
}

TEST_F(ProjectFoldersTest, ClosingKeepsTheFilesOfTheUsersOwnFolders)
{
    struct
    {
        uint32_t saveMode;
        const char* kind;
    } cases[] = {{40, "a project kept as a folder"}, {137, "a packed project unpacked outside the hub's folder"}};
    for (const auto& c : cases)
    {
        TempFolder parent;
        const std::string folder = MakeProject(parent);
        m_window.Settings().SaveMode() = c.saveMode;
        EXPECT_EQ(Send(WM_PM_REMOVE_PROJECT_FILES), 1);
        for (const char* file : {"Line1.vqp", "Device.DAT", "SLIB\\Bells\\Old\\ring.wav", "LIB\\Pump.bmp"})
            EXPECT_TRUE(Exists(folder + file)) << c.kind << ": " << file;
        EXPECT_FALSE(Exists(parent.File("Line1_ORG"))) << c.kind << ": the editor's copies folder goes";
    }
}

TEST_F(ProjectFoldersTest, ALaunchedEditorCopiesTheTagFilesIntoTheLaunchFolderFirst)
{
    const std::string folder = MakeProject(m_hubTemporary);
    m_hubTemporary.Write("Line1\\Line1.Qen.tag", "qen");
    m_hubTemporary.Write("Line1\\Line1.host2.tag", "host");
    m_launch.Write("Line1.Qen.tag", "old");
    m_window.Settings().SaveMode() = 137;
    CString projectFolder = folder.c_str();
    Send(WM_PM_SET_PROJECT_FOLDER, reinterpret_cast<WPARAM>(&projectFolder));
    m_launched = 1;
    EXPECT_EQ(Send(WM_PM_REMOVE_PROJECT_FILES), 1);
    EXPECT_EQ(TempFolder::Read(m_launch.File("Line1.Qen.tag")), "qen") << "an older copy is overwritten";
    EXPECT_EQ(TempFolder::Read(m_launch.File("Line1.host2.tag")), "host") << "the hub's current suffix";
    EXPECT_FALSE(Exists(folder));
}

TEST_F(ProjectFoldersTest, TheCompareFolderIsEmptiedButStays)
{
    EXPECT_EQ(Send(WM_PM_CLEAR_COMPARE_FOLDER), 0) << "no compare folder from the hub";
    TempFolder compare;
    for (const char* sub : {"SLIB", "LIB", "LIB\\Deep", "MLIB", "Other"})
        ::CreateDirectoryA(compare.File(sub).c_str(), nullptr);
    for (const char* file : {"Line1.vqp", "Project.DAT", "LIB\\Deep\\a.bmp", "Other\\b.txt", "loose.txt"})
        compare.Write(file, "x");
    m_compareFolder = compare.Path().c_str();
    EXPECT_EQ(Send(WM_PM_CLEAR_COMPARE_FOLDER), 1);
    EXPECT_TRUE(Exists(compare.Path()));
    for (const char* gone : {"Line1.vqp", "Project.DAT", "LIB", "SLIB", "MLIB", "Other", "loose.txt"})
        EXPECT_FALSE(Exists(compare.File(gone))) << gone;
}

TEST_F(ProjectFoldersTest, AnUploadedCopyOfAnotherProjectIsReportedAndTheCompareFolderCleared)
{
    RecordingWindow serializer;
    ProjectSettings read;
    serializer.SetScript(
        [&read](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            auto* bundle = reinterpret_cast<ProjectSettingsBundle*>(lParam);
            // The header, not the settings file, holds the format version, as the installed serializer's.
            if (message == SevaProjectManagerSeries().serializerRequests.projectHeader)
            {
                bundle->m_Settings.m_FormatVersionText = read.m_FormatVersionText;
                return 1;
            }
            if (message != WM_SER_LOAD_PROJECT_FILE || wParam != 196)
                return 0;
            const CString folder = bundle->m_Settings.m_ProjectFolder;
            if (folder.IsEmpty())
                return 0; // the uploaded copy's folder is where the file is read
            const CString version = bundle->m_Settings.m_FormatVersionText;
            bundle->m_Settings.CopyFrom(read);
            bundle->m_Settings.m_ProjectFolder = folder;
            bundle->m_Settings.m_FormatVersionText = version;
            return 7;
        });
    PutDouble(SLOT_CURRENT_SERIALIZER, serializer);
    TempFolder compare;
    m_compareFolder = compare.Path().c_str();
    m_window.Settings().m_FormatVersionText = "4.7000";
    struct
    {
        std::function<void(ProjectSettings&)> change;
        LRESULT answer;
        const char* text;
    } cases[] = {{[](ProjectSettings&) {}, 7, nullptr},
                 {[](ProjectSettings& s) { s.m_FormatVersionText = "4.7000"; }, 7, nullptr},
                 {[](ProjectSettings& s) { s.m_ModelCode = 53; }, 0, "U40471"},
                 {[](ProjectSettings& s) { s.m_ModelVariant = 2; }, 0, "U40471"},
                 {[](ProjectSettings& s) { s.m_Opt19 = 1; }, 0, "U40448"},
                 {[](ProjectSettings& s) { s.m_FormatVersionText = "4.5000"; }, 0, "U40449"}};
    for (const auto& c : cases)
    {
        read.CopyFrom(m_window.Settings());
        c.change(read);
        compare.Write("Project.DAT", "uploaded");
        ProjectSettings copy;
        copy.m_ProjectFolder = compare.Path().c_str();
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Send(WM_PM_CHECK_COMPARE_PROJECT, 0, reinterpret_cast<LPARAM>(&copy)), c.answer);
        EXPECT_EQ(Exists(compare.File("Project.DAT")), c.text == nullptr) << "cleared only on a mismatch";
        if (c.text == nullptr)
            EXPECT_EQ(m_boxes.Count(), boxes);
        else
            EXPECT_EQ(m_boxes.Last().text, c.text);
    }
}

TEST_F(ProjectFoldersTest, TheFreeSpaceMustHoldTheWholeProjectFolder)
{
    TempFolder project;
    project.Write("a.bin", std::string(1000, 'a'));
    ::CreateDirectoryA(project.File("LIB").c_str(), nullptr);
    project.Write("LIB\\b.bin", std::string(24, 'b'));
    CString volumeAsked;
    uint64_t freeBytes = 1024;
    m_window.SetFreeSpaceQuery(
        [&](const CString& volume, uint64_t& answer)
        {
            volumeAsked = volume;
            answer = freeBytes;
            return true;
        });
    m_window.Settings().m_ProjectPath = "D:\\Plants\\";
    EXPECT_EQ(m_window.CheckFreeSpaceForProject(project.Path().c_str()), 1) << "a size equal to the free space";
    EXPECT_EQ(volumeAsked, "D:\\");
    EXPECT_EQ(m_boxes.Count(), 0u);
    freeBytes = 1023;
    m_window.Settings().m_ProjectPath = "\\Plants\\";
    EXPECT_EQ(m_window.CheckFreeSpaceForProject(project.Path().c_str()), 0);
    EXPECT_EQ(volumeAsked, "\\Plants\\") << "without a drive the folder itself is asked";
    EXPECT_EQ(m_boxes.Last().text, "M264");
    m_window.Settings().m_ProjectPath.Empty();
    freeBytes = 1024;
    EXPECT_EQ(m_window.CheckFreeSpaceForProject(project.Path().c_str()), 1);
    EXPECT_EQ(volumeAsked, CString(project.Path().substr(0, 2).c_str()) + "\\")
        << "a folder project's packed file goes onto the folder's own drive";
}

TEST_F(ProjectFoldersTest, TheProjectFileSizeIsRecordedInWholeBlocks)
{
    m_window.Settings().m_ProjectFolder = "C:\\P\\";
    const std::string path = "C:\\P\\Line1.pcx";
    for (const auto& c : {std::make_pair(1u, 131072u), std::make_pair(131072u, 131072u),
                          std::make_pair(131073u, 262144u), std::make_pair(0u, 0u)})
    {
        m_fileSizes[path] = c.first;
        m_window.UpdateProjectFileSize();
        EXPECT_EQ(m_window.Settings().m_ProjectFileSize, c.second) << c.first;
    }
    m_window.Settings().m_ProjectFileSize = 393216;
    m_fileSizes.clear();
    m_window.UpdateProjectFileSize();
    EXPECT_EQ(m_window.Settings().m_ProjectFileSize, 393216u) << "a missing file leaves the old value";
}

// The picture container the sizes measure is the picture manager's picture data, where the open project's
// pictures are: the project size counts it in whole blocks, beside the files of the other extensions.
TEST_F(ProjectFoldersTest, TheProjectSizeCountsThePictureDataInWholeBlocks)
{
    m_window.Settings().m_ProjectFolder = "C:\\P\\";
    EXPECT_EQ(m_window.ComputeProjectSize(), 0u) << "no file";
    m_fileSizes["C:\\P\\Line1.pcx"] = 131073;
    EXPECT_EQ(m_window.ComputeProjectSize(), 262144u);
}
} // namespace ProjectFoldersTests
