// The project-file renames on real files: which files follow the new name, how tag files of the old
// name are matched, the clash rules, the model change of a renamed project and the project file list.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "CFileException.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "MessageBoxAnswerer.h"
#include "ProjectManagerFixture.h"
#include "ProjectManagerSeries.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "TempFolder.h"

namespace ProjectFileRenamesTests
{
bool PathExists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Every extension request answers "x" and its number; 1035's file takes the name "Lang.x1035".
LRESULT AnswerExtensions(UINT message, WPARAM, LPARAM lParam, const CString& modelText, LRESULT languageAnswer)
{
    static const UINT kExtensionRequests[] = {1028, 1030, 1031, 1032, 1035, 1036, 1118, 1127, 1142,
                                              1145, 1165, 1166, 1433, 1434, 1437, WM_PDB_GET_SCREEN_EXTENSION};
    if (lParam == 0)
        return 0;
    auto& text = *reinterpret_cast<CString*>(lParam);
    if (message == WM_PDB_GET_LANGUAGE_TEXT)
    {
        text = "Lang.x1035";
        return languageAnswer;
    }
    if (std::find(std::begin(kExtensionRequests), std::end(kExtensionRequests), message) == std::end(kExtensionRequests))
        return 0;
    text.Format("x%u", message);
    // Under the model "B" the screen files and the picture container are named otherwise.
    if (modelText == "B" && (message == WM_PDB_GET_SCREEN_EXTENSION || message == WM_PDB_GET_PICTURE_CONTAINER_EXTENSION))
        text += "b";
    return 1;
}

class ProjectFileRenames : public ProjectManagerFixture
{
protected:
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        m_database.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_SET_MODEL_TEXTS)
                {
                    m_selectedModel = *reinterpret_cast<const CString*>(wParam);
                    return 1;
                }
                return AnswerExtensions(message, wParam, lParam, m_selectedModel, m_languageAnswer);
            });
        m_messages.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_MSGM_GET_LANGUAGE_TITLES)
                    reinterpret_cast<CStringArray*>(lParam)->Add("Lang1.txt");
                return 1;
            });
        PutDouble(SLOT_PROJECT_DB, m_database);
        PutDouble(SLOT_MESSAGE_MANAGER, m_messages);
        m_old.m_ProjectName = "Old";
        m_new.m_ProjectName = "New";
        m_old.m_ProjectFolder = m_new.m_ProjectFolder = m_folder.Path().c_str();
    }
    std::string Touch(const std::string& name, const std::string& bytes = "x") const
    {
        return m_folder.Write(name, bytes);
    }
    // The folder's file names, as spelled on disk, sorted.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        WIN32_FIND_DATAA found = {};
        HANDLE search = ::FindFirstFileA((m_folder.Path() + "*").c_str(), &found);
        do
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                names.emplace_back(found.cFileName);
        while (::FindNextFileA(search, &found));
        ::FindClose(search);
        std::sort(names.begin(), names.end());
        return names;
    }

    RecordingWindow m_database, m_messages;
    TempFolder m_folder;
    ProjectOpenRecord m_old, m_new;
    CString m_selectedModel;
    LRESULT m_languageAnswer = 1;
    MessageBoxAnswerer m_boxes;
};

TEST_F(ProjectFileRenames, BetweenProjectsRenamesDataFilesHostFilesAndTagFilesOfTheOldName)
{
    for (const char* name : {"Old.x1028", "Old.x1145", "Old.x1437", "Old.Qen.tag", "Old.ABTag.DAT", "Old.Host0.tag",
                             "Old.Host15.tag", "Old.Host16.tag", "Old.a.b.tag", "OldX.tag", "Other.x1028"})
        Touch(name);
    EXPECT_EQ(m_window.RenameProjectFilesBetweenProjects(m_old, m_new), 1);
    EXPECT_EQ(Files(), (std::vector<std::string>{"New.ABTag.DAT", "New.Host0.tag", "New.Host15.tag", "New.Host16.tag",
                                                 "New.Qen.tag", "New.b.tag", "New.x1028", "New.x1145", "New.x1437",
                                                 "OldX.tag", "Other.x1028"}))
        << "OldX.tag never matches the name Old; Old.a.b.tag keeps its last two parts";
}

TEST_F(ProjectFileRenames, ANameThatDiffersOnlyInCaseRenamesTheNamedFilesButNotTheTagWalk)
{
    Touch("Old.x1028");
    Touch("Old.Host0.tag");
    Touch("Old.x.tag");
    m_new.m_ProjectName = "OLD";
    m_window.RenameProjectFilesBetweenProjects(m_old, m_new);
    EXPECT_EQ(Files(), (std::vector<std::string>{"OLD.Host0.tag", "OLD.x1028", "Old.x.tag"}));
}

TEST_F(ProjectFileRenames, TheSoundLibraryOfTheNewNameIsReplacedExceptForTheChooser)
{
    Touch("Old.x1433", "mine");
    Touch("New.x1433", "stale");
    m_window.RenameProjectFilesBetweenProjects(m_old, m_new);
    EXPECT_EQ(TempFolder::Read(m_folder.File("New.x1433")), "mine");

    Touch("Old.x1433", "mine again");
    m_new.m_OperationCode = 43;
    bool fileError = false;
    try
    {
        m_window.RenameProjectFilesBetweenProjects(m_old, m_new);
    }
    catch (CFileException* error)
    {
        error->Delete();
        fileError = true;
    }
    EXPECT_TRUE(fileError) << "with the chooser's operation the target is kept and the file error reaches the caller";
    EXPECT_EQ(TempFolder::Read(m_folder.File("New.x1433")), "mine");
}

TEST_F(ProjectFileRenames, ToNameKeepsTheTagTailsRenamesTheLanguageFileAndDropsTheStateFiles)
{
    m_window.Settings().m_ProjectName = "New";
    Send(WM_PM_SET_PROJECT_FOLDER, reinterpret_cast<WPARAM>(&m_new.m_ProjectFolder));
    for (const char* name : {"Old.x1032", "Old.x1434", "Old.x.y.tag", "Old.x1035", "project.qenw", "ProjectState.tmp"})
        Touch(name);
    m_languageAnswer = 7;
    EXPECT_EQ(m_window.RenameProjectFilesToName("Old"), 7) << "the project database's answer for the file name";
    EXPECT_EQ(Files(), (std::vector<std::string>{"Lang.x1035", "New.x.y.tag", "New.x1032", "New.x1434"}));
}

// The older series rename their own file kinds and two tag files only: the newer kinds and any other
// tag file keep the old name.
TEST_F(ProjectFileRenames, ToNameInAnOlderSeriesKeepsToItsFileKindsAndTwoTagFiles)
{
    CProjectManagerWnd mivo{MivoProjectManagerSeries()}; // no window handle: its map answers directly
    mivo.Settings().m_ProjectName = "New";
    mivo.SendMessage(WM_PM_SET_PROJECT_FOLDER, reinterpret_cast<WPARAM>(&m_new.m_ProjectFolder));
    for (const char* name : {"Old.x1032", "Old.x1166", "Old.x1433", "Old.x1434", "Old.host1.tag", "Old.Qen.tag",
                             "Old.Host2.tag", "project.qenw"})
        Touch(name);
    EXPECT_EQ(mivo.RenameProjectFilesToName("Old"), 1);
    EXPECT_EQ(Files(), (std::vector<std::string>{"New.Qen.tag", "New.host1.tag", "New.x1032", "New.x1166",
                                                 "Old.Host2.tag", "Old.x1433", "Old.x1434"}));
}

TEST_F(ProjectFileRenames, ToNameAnswersZeroOnAFileErrorAndStillDropsTheStateFiles)
{
    m_window.Settings().m_ProjectName = "New";
    Send(WM_PM_SET_PROJECT_FOLDER, reinterpret_cast<WPARAM>(&m_new.m_ProjectFolder));
    Touch("Old.x1032");
    Touch("New.x1032", "kept");
    Touch("project.qenw");
    EXPECT_EQ(m_window.RenameProjectFilesToName("Old"), 0);
    EXPECT_EQ(TempFolder::Read(m_folder.File("New.x1032")), "kept");
    EXPECT_FALSE(PathExists(m_folder.File("project.qenw")));
}

TEST_F(ProjectFileRenames, AModelChangeRenamesTheSoundLibraryOnlyBetweenTwoSevaModels)
{
    struct Case
    {
        int32_t from, to;
        bool renamed;
    };
    for (const Case& test : {Case{52, 48, true}, Case{48, 54, true}, Case{52, 52, false}, Case{52, 30, false}})
    {
        TempFolder::RemoveTree(m_folder.Path());
        ::CreateDirectoryA(m_folder.Path().c_str(), nullptr);
        Touch("Old.x1433");
        m_old.m_ModelCode = test.from;
        m_new.m_ModelCode = test.to;
        m_window.RenameArchiveProjectFiles(m_old, m_new);
        EXPECT_EQ(PathExists(m_folder.File("New.x1433")), test.renamed) << test.from << " to " << test.to;
    }
}

TEST_F(ProjectFileRenames, AModelChangeGivesTheFilesAndScreensTheNewModelsExtensions)
{
    Send(WM_PM_APPLY_PROJECT_SETTINGS); // the screen list
    m_old.m_ModelTypeText = "A";
    m_new.m_ModelTypeText = "B";
    for (const char* name : {"Old.x1031", "Old.x1028", "Notes.x1035", "Old.7.ABTag.DAT", "Old.Host2.tag"})
        Touch(name);
    EXPECT_EQ(m_window.RenameArchiveProjectFiles(m_old, m_new), 1) << "the screen list's answer";
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << box.text;
    EXPECT_EQ(Files(), (std::vector<std::string>{"New.7.ABTag.DAT", "New.Host2.tag", "New.x1028", "New.x1031b",
                                                 "Notes.x1035"}));
    EXPECT_EQ(m_database.WParamsOf(WM_PDB_SET_MODEL_TEXTS).size(), 4u) << "old and new model, here and for the screens";
}

TEST_F(ProjectFileRenames, TheProjectFileListFollowsTheModeTheModelAndTheTagSource)
{
    m_window.Settings().m_ProjectName = "P";
    CStringArray names;
    names.Add("left over");
    m_window.ListProjectFiles(names, 0);
    std::vector<std::string> listed;
    for (int i = 0; i < names.GetSize(); ++i)
        listed.emplace_back(names[i]);
    EXPECT_EQ(listed, (std::vector<std::string>{"P.x1028", "P.x1032", "Lang1.txt", "P.x1030", "P.x1036", "P.x1118",
                                                "P.x1127", "P.x1142", "P.x1145", "P.x1433"}));

    struct Case
    {
        int mode;
        uint32_t folderCode;
        int32_t model;
        uint32_t tagSource;
        const char* expected;
    };
    for (const Case& test : {Case{3, 0, 52, 1, "P.x1031"}, Case{0, 155, 52, 1, "P.x1031"},
                             Case{0, 0, 54, 1, "P.x1437"}, Case{0, 0, 52, 2, "P.x1434"}})
    {
        m_window.Settings().m_ModelCode = test.model;
        m_window.Settings().m_TagSourceKind = test.tagSource;
        m_window.ListProjectFiles(names, test.mode, test.folderCode);
        bool found = false;
        for (int i = 0; i < names.GetSize(); ++i)
            found = found || names[i] == test.expected;
        EXPECT_TRUE(found) << test.expected << " for mode " << test.mode << ", model " << test.model;
    }
}
} // namespace ProjectFileRenamesTests
