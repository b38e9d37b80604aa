// A saved project renamed and saved into another folder as the core sends it, through the installed
// project manager, serializer and the managers beside it; the hub that copies folders is the test's.
// The project the user had stays on disk as it was, and a project file of the new name that is already
// there is never replaced. A save as a tag project goes through the hub's working folder, the dialog
// library's chooser and the tag editor, which are the test's too.
#include <gtest/gtest.h>

#include <string>

#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/UserSettingsRecord.h"
#include "SevaProjectSequenceFixture.h"

namespace SevaProjectRenameTests
{
using namespace SevaProjectTest;

// Given to the project record as its save mode and, in the tag project test, to the chooser's
// format word; both tests then expect the .vqz outside the project's own folder.
constexpr uint32_t kPackedSaveMode = 137;

// The folders a rename made beside the project's folder ("~" and a time stamp).
int SiblingCopies(const std::string& parent)
{
    // The pattern is appended straight to the parent, so the parent must end in a backslash. Files
    // whose names start with "~" count as well as folders.
    int count = 0;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((parent + "~*").c_str(), &found);
    // Without a match there is no search handle to close, and the answer is 0.
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    // FindFirstFileA has already delivered the first match, so it is counted before the next is
    // asked for: with two matches the count goes to 1, then 2, and the third lookup ends the loop.
    do
        ++count;
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return count;
}

class SevaProjectRename : public SevaProjectSequence
{
protected:
    LRESULT Rename(const char* name)
    {
        // The message carries the address of a CString, not of its characters, so the text needs a
        // named object that lives until Send returns.
        CString newName = name;
        return Send(WM_PM_RENAME_PROJECT, reinterpret_cast<WPARAM>(&newName));
    }
    // Asks the project manager for its current settings each time, so the answer follows a rename,
    // while m_old keeps the folder the project was created in.
    std::string ProjectFolder() { return WithSlash(Settings().m_ProjectFolder); }
};

TEST_F(SevaProjectRename, ARenamedFolderProjectIsSavedUnderItsNewNameBesideTheOldOneAndOpensFromThere)
{
    SaveNewProject();
    // A fatal assertion inside SaveNewProject leaves only that helper; without this check the test
    // would go on with a project that was never saved.
    ASSERT_FALSE(HasFatalFailure());
    const std::string oldFolder = WithSlash(m_old.m_ProjectFolder);
    // Taken after the first save and before the rename, so any later difference comes from the
    // rename.
    const auto oldFiles = FolderContents(oldFolder);

    ASSERT_EQ(Rename("Line2"), 1);

    const std::string folder = ProjectFolder();
    // rfind with position 0 can match only at the start, so the result 0 means the folder begins
    // with the parent path and "~"; the time stamp after it is not checked.
    EXPECT_EQ(folder.rfind(m_root.Path() + "~", 0), 0u) << folder << ": a sibling of the old folder";
    EXPECT_EQ(Settings().m_ProjectName, "Line2");
    EXPECT_TRUE(Exists(folder + "Line2.t2f"));
    EXPECT_TRUE(Exists(folder + "Line2.vqz")) << "the folder project's packed file follows the name";
    EXPECT_FALSE(Exists(folder + "Line.t2f"));
    EXPECT_FALSE(Exists(folder + "Line.vqz"));
    EXPECT_EQ(Modified(), 0) << "saved under the new name";
    EXPECT_EQ(FolderContents(oldFolder), oldFiles) << "the folder the user kept the project in";

    ASSERT_EQ(Send(WM_PM_CLOSE_PROJECT), 1);
    // Only the folder and the name differ from the record the project was created with. Code 26
    // opens a project from its files, where 25 starts a new one.
    ProjectOpenRecord renamed = m_old;
    renamed.m_ProjectFolder = folder.c_str();
    renamed.m_ProjectName = "Line2";
    ASSERT_EQ(ApplyAndShow(26, renamed), 1) << "the renamed files are read";
    EXPECT_EQ(Settings().m_ProtocolName, "Modbus TCP");
    EXPECT_EQ(Settings().m_ValueAT, static_cast<uint32_t>(kSaveTime));
    ExpectNoMessageBox();
}

TEST_F(SevaProjectRename, ARenameOverAnotherProjectsFileIsRefusedBeforeAnythingIsCopied)
{
    // Must be set before SaveNewProject, because the first save already decides where the packed
    // file goes.
    m_old.SaveMode() = kPackedSaveMode; // the project file lies beside the project's folder
    SaveNewProject();
    ASSERT_FALSE(HasFatalFailure());
    // Shows that the packed file really lies in the parent folder; otherwise the Line2.vqz written
    // next would not stand in the way of the rename.
    ASSERT_TRUE(Exists(m_root.File("Line.vqz")));
    const std::string others = m_root.Write("Line2.vqz", "another project's packed file");
    const std::string oldFolder = WithSlash(m_old.m_ProjectFolder);
    const auto oldFiles = FolderContents(oldFolder);
    // This file is outside the project's folder, so the folder snapshot does not cover it and it
    // is compared separately.
    const std::string oldPacked = TempFolder::Read(m_root.File("Line.vqz"));

    EXPECT_EQ(Rename("Line2"), 0);

    // Fatal, since the next line reads the last box and needs one to exist.
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "message 25901");
    EXPECT_EQ(TempFolder::Read(others), "another project's packed file");
    EXPECT_EQ(SiblingCopies(m_root.Path()), 0) << "nothing copied";
    EXPECT_EQ(Settings().m_ProjectName, "Line");
    EXPECT_EQ(ProjectFolder(), oldFolder);
    EXPECT_EQ(FolderContents(oldFolder), oldFiles);
    EXPECT_EQ(TempFolder::Read(m_root.File("Line.vqz")), oldPacked);
}

TEST_F(SevaProjectRename, ASaveAsWritesEveryComponentsDataIntoTheNewFolderAndLeavesTheOldOne)
{
    SaveNewProject();
    ASSERT_FALSE(HasFatalFailure());
    const std::string oldFolder = WithSlash(m_old.m_ProjectFolder);
    const auto oldFiles = FolderContents(oldFolder);
    // The core's save into another folder: the folder copied, the project manager pointed at it, the
    // save, and the project manager pointed back.
    const std::string copy = m_root.File("Copy\\");
    ASSERT_TRUE(CopyFolderTree(oldFolder, copy));
    // Both files came along with the folder copy. They are deleted so that finding them afterwards
    // proves the save as wrote them.
    ASSERT_TRUE(::DeleteFileA((copy + "Line.x1127").c_str())) << "the script data, which the save as writes again";
    ASSERT_TRUE(::DeleteFileA((copy + "Line.vqz").c_str()));
    CString folder = copy.c_str(), parent = m_root.Path().c_str();
    ASSERT_EQ(Send(WM_PM_SET_PROJECT_FOLDER, reinterpret_cast<WPARAM>(&folder)), 1);
    Send(WM_PM_SET_PARENT_FOLDER, reinterpret_cast<WPARAM>(&parent));

    EXPECT_EQ(Send(WM_PM_SAVE_PROJECT_AS), 1);

    EXPECT_TRUE(Exists(copy + "Line.x1127"));
    EXPECT_TRUE(Exists(copy + "Line.vqz")) << "the new folder packed";
    EXPECT_EQ(FolderContents(oldFolder), oldFiles);
    // Pointing the manager back is a separate step after the save as; until then its settings name
    // the copy.
    CString back = oldFolder.c_str();
    EXPECT_EQ(Send(WM_PM_SET_PROJECT_FOLDER, reinterpret_cast<WPARAM>(&back)), 1);
    EXPECT_EQ(ProjectFolder(), oldFolder);
    ExpectNoMessageBox();
}

TEST_F(SevaProjectRename, AProjectSavedAsATagProjectIsWrittenInAWorkingFolderAndPackedInTheChosenOne)
{
    SaveNewProject();
    ASSERT_FALSE(HasFatalFailure());
    const std::string oldFolder = WithSlash(m_old.m_ProjectFolder);
    const auto oldFiles = FolderContents(oldFolder);
    // A folder apart from the project's parent, so a packed file found here can only have followed
    // the chooser's answer.
    TempFolder chosen;
    std::string parameterFile, parameterText;
    m_hub.SetScript(
        [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // Only the parameter file message is captured; the others still get the fixture's
            // usual hub answers.
            if (message != WM_HUB_WRITE_PARAMETER_FILE)
                return AnswerHub(message, wParam, lParam);
            parameterFile = static_cast<LPCSTR>(TextAt(static_cast<LPARAM>(wParam)));
            parameterText = static_cast<LPCSTR>(TextAt(lParam));
            return 1;
        });
    RecordingWindow chooser{[&](UINT, WPARAM code, LPARAM record) -> LRESULT
                            {
                                if (code != DLG_PROJECT_CHOOSER)
                                    return 0;
                                // The chooser answers by filling the caller's record in place and
                                // returning 1; other dialog codes get 0 and leave their record
                                // alone.
                                auto& saveAs = *reinterpret_cast<UserSettingsRecord*>(record);
                                saveAs.m_WorkingFolder = chosen.Path().c_str();
                                saveAs.m_ProjectName = "Line3";
                                saveAs.m_FormatWord = kPackedSaveMode;
                                return 1;
                            }};
    RecordingWindow tagEditor;
    // Both windows must be in their slots before the save as is sent, since it reaches them
    // through the table.
    m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, chooser.Handle());
    m_process.Table().RegisterSlot(SLOT_TAG_EDITOR, tagEditor.Handle());

    EXPECT_EQ(Send(WM_PM_SAVE_AS_TAG_PROJECT), 1);

    const std::string working = ProjectFolder();
    EXPECT_EQ(working.rfind(m_hubTemp.Path() + "~", 0), 0u) << working << ": in the hub's temporary folder";
    EXPECT_EQ(Settings().m_ProjectName, "Line3");
    EXPECT_TRUE(Exists(working + "Line3.t2f"));
    EXPECT_FALSE(Exists(working + "Line.t2f"));
    EXPECT_TRUE(Exists(chosen.File("Line3.vqz"))) << "the save packs the project into the chosen folder";
    EXPECT_EQ(parameterFile, "WM_SAVEAS_ABTAGPROJECT.LParam.xml");
    // The text joins the working folder, the new name, the old name and a fixed ending with bars,
    // so Line3 comes before Line.
    EXPECT_EQ(parameterText, working + "|Line3|Line|TCE");
    EXPECT_EQ(tagEditor.Count(WM_TCE_SAVED_AS_TAG_PROJECT), 1);
    EXPECT_EQ(FolderContents(oldFolder), oldFiles) << "the project saved from";
    ExpectNoMessageBox();
}
} // namespace SevaProjectRenameTests
