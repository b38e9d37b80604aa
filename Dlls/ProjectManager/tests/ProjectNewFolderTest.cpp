// Renaming a project (1160), applying edited settings and "save as" with notice to the tag editor
// (1040): the project copied into its new folder under the new name, what is refused before anything is
// copied, and that only the editor's own working copies are emptied.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CScreenListWnd.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "ProjectMoveFixture.h"
#include "Records/Project/UserSettingsRecord.h"

namespace ProjectNewFolderTests
{
// Sends rename, apply-settings and save-as requests to the project manager window, then compares
// the answer, the files on disk, the window's settings and the requests its partners received.
// Both fixture classes start from a project called Plant, with a packed Plant.vqz beside its
// folder, and steer the outcome through shared members such as m_copyAnswer. A request either goes
// through as a whole, with files, settings and screen list all on the new name, or is refused with
// the old project in place. The recorded requests add up over a test, so tests that send several
// compare against a count taken before or expect the total.
class ProjectNewFolder : public ProjectMoveFixture
{
protected:
    // The request carries the address of this local string, so it has to be answered before the
    // method returns. The answer is 1 for a rename that is done or not needed and 0 for one that
    // is refused or fails.
    LRESULT Rename(const char* name)
    {
        CString text = name;
        return Send(WM_PM_RENAME_PROJECT, reinterpret_cast<WPARAM>(&text));
    }
};

TEST_F(ProjectNewFolder, RenamingMovesTheProjectIntoASiblingFolderWithItsProjectFile)
{
    EXPECT_EQ(Rename("Line2"), 1);
    EXPECT_TRUE(Exists(Sibling() + "Line2.x1028"));
    EXPECT_TRUE(Exists(Sibling() + "Line2.Host0.tag"));
    // The packed file is moved rather than copied: the same bytes are found under the new name and
    // the old name is gone. The project folder is treated the other way round, and the old one
    // keeps its files.
    EXPECT_EQ(TempFolder::Read(m_parent.File("Line2.vqz")), "packed");
    EXPECT_FALSE(Exists(m_parent.File("Plant.vqz")));
    EXPECT_EQ(m_window.Settings().m_ProjectName, CString("Line2"));
    EXPECT_EQ(m_window.Settings().m_ProjectFolder, CString(Sibling().c_str()));
    // Asked separately, because the settings alone would not show that the screen list followed to
    // the new folder.
    EXPECT_EQ(m_window.ScreenList()->GetProjectFolder(), CString(Sibling().c_str()));
    // The save that follows the move ends with the structure diagram's step.
    EXPECT_TRUE(ReceivedInOrder(m_core, {WM_CORE_RESET_PROJECT_FILES, WM_CORE_CLOSE_PROJECT_FILE,
                                         WM_CORE_RELOAD_PROJECT_FILES, WM_CORE_UPDATE_TITLE, WM_CORE_OPEN_PROJECT_FILE,
                                         WM_CORE_DIAGRAM_SCREEN_TO_PROJECT}));
    EXPECT_TRUE(m_deleted.empty()) << "the user's project folder is not the editor's working copy";
    EXPECT_TRUE(Exists(m_projectFolder + "Plant.x1028"));
    // The project still counts as modified after the rename, although a save is part of it.
    EXPECT_EQ(m_window.IsProjectModified(), 1);
}

TEST_F(ProjectNewFolder, RenamingToTheSameNameInAnotherCaseDoesNothing)
{
    // Windows file names ignore case, so "plant" would name the files that are already there. The
    // answer is 1 without any copy request, and the stored name keeps its old spelling.
    EXPECT_EQ(Rename("plant"), 1);
    EXPECT_EQ(m_hub.Count(WM_HUB_COPY_FOLDER), 0);
    EXPECT_EQ(m_window.Settings().m_ProjectName, CString("Plant"));
}

// The obstacles pile up, as nothing is removed between the cases. The occupied file name comes
// before the occupied folder, because with the folder already there the first case could be
// refused for the wrong reason and show another text.
TEST_F(ProjectNewFolder, ARenameThatWouldOverwriteOrCannotNameAFileIsRefusedBeforeCopying)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        // Text the message box has to contain. With null only the appearance of a box is checked.
        const char* shown;
    };
    // A project file name that is taken, a target folder that exists, and a backslash, which no
    // Windows file name can hold. The second case shows that the new folder is not named after the
    // project: Line3 collides with the same folder Line2 would have used.
    const Case cases[] = {
        {"Line2", [this] { m_parent.Write("Line2.vqz", "another project"); }, "Line2.vqz"},
        {"Line3", [this] { ::CreateDirectoryA(Sibling().c_str(), nullptr); }, "~20261220063000"},
        {"a\\b", [] {}, nullptr},
    };
    for (const Case& test : cases)
    {
        test.arrange();
        // Counted after the arranging and before the request, so that exactly one box has to come
        // from this refusal.
        size_t boxes = m_boxes.Count();
        EXPECT_EQ(Rename(test.name), 0) << test.name;
        EXPECT_EQ(m_boxes.Count(), boxes + 1) << test.name;
        if (test.shown != nullptr)
        {
            EXPECT_NE(m_boxes.Last().text.find(test.shown), std::string::npos) << m_boxes.Last().text;
        }
        EXPECT_EQ(m_hub.Count(WM_HUB_COPY_FOLDER), 0) << test.name;
        EXPECT_EQ(m_window.Settings().m_ProjectName, CString("Plant"));
    }
    EXPECT_EQ(TempFolder::Read(m_parent.File("Line2.vqz")), "another project");
    EXPECT_EQ(TempFolder::Read(m_parent.File("Plant.vqz")), "packed");
}

TEST_F(ProjectNewFolder, AFailedCopyLeavesTheProjectWhereItWas)
{
    // Makes the hub's copy request fail. The rename has by then passed its own checks, so this
    // covers the way back rather than a refusal in advance.
    m_copyAnswer = 0;
    EXPECT_EQ(Rename("Line2"), 0);
    EXPECT_EQ(m_window.Settings().m_ProjectName, CString("Plant"));
    EXPECT_EQ(m_window.Settings().m_ProjectFolder, CString(m_projectFolder.c_str()));
    EXPECT_TRUE(Exists(m_parent.File("Plant.vqz")));
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
    // recorded.
    ASSERT_FALSE(m_core.Requests().empty());
    EXPECT_EQ(m_core.Requests().back(), WM_CORE_OPEN_PROJECT_FILE) << "the core reopens the old project file";
}

// Counterpart of the first rename test, where the project folder lies elsewhere and m_deleted
// stays empty.
TEST_F(ProjectNewFolder, OnlyAWorkingCopyInTheHubsTemporaryFolderIsEmptiedAfterTheMove)
{
    const std::string unpacked = m_temp.Path() + "Plant\\";
    ::CreateDirectoryA(unpacked.c_str(), nullptr);
    m_temp.Write("Plant\\Plant.x1028", "data");
    UseProjectFolder(unpacked);
    EXPECT_EQ(Rename("Line2"), 1);
    // One deletion is expected, and its path has no trailing backslash, unlike the project
    // folder's path set above.
    EXPECT_EQ(m_deleted, std::vector<std::string>{m_temp.Path() + "Plant"});
    // The new folder is made beside the old one, so here it lies in the temporary folder too.
    EXPECT_TRUE(Exists(m_temp.Path() + "~20261220063000\\Line2.x1028"));
}

TEST_F(ProjectNewFolder, AppliedSettingsClearSwitchedOffAddressesAndMoveTheScriptUse)
{
    m_window.Settings().m_SettingsScriptNumber = 3;
    // Copied after the script number is set to 3, so the two objects differ only in the fields
    // edited below.
    ProjectSettings edited(m_window.Settings());
    // The flag decides, not the address: 77 with its flag at 0 ends as 0, while 5 with its flag at
    // 1 stays 5.
    edited.m_Addr56Set = 0;
    edited.m_Addr56 = 77;
    edited.m_SystemAddress6Used = 1;
    edited.m_SystemAddress6 = 5;
    // The fourth group has no flags and the fifth group's come from no page: their addresses stay.
    edited.SettingsAddress(7) = 9;
    edited.m_FifthGroupEnabled[1] = 0;
    edited.m_FifthGroupAddresses[1] = 8;
    edited.m_SettingsScriptNumber = 4;
    edited.m_ProtocolName = "Edited";
    EXPECT_EQ(m_window.ApplyEditedProjectSettings(m_window.Settings(), edited), 1);
    EXPECT_EQ(m_window.Settings().m_Addr56, 0u);
    EXPECT_EQ(m_window.Settings().m_SystemAddress6, 5u);
    EXPECT_EQ(m_window.Settings().SettingsAddress(7), 9u) << "a group address is kept";
    EXPECT_EQ(m_window.Settings().m_FifthGroupAddresses[1], 8u);
    EXPECT_EQ(m_window.Settings().m_ProtocolName, CString("Edited"));
    // The use goes from script 3 to script 4 with one request each. Whole vectors are compared, so
    // a repeated request would fail as well.
    EXPECT_EQ(m_scripts.WParamsOf(WM_SCRIPT_REMOVE_USE), std::vector<WPARAM>{3});
    EXPECT_EQ(m_scripts.WParamsOf(WM_SCRIPT_REGISTER_USE), std::vector<WPARAM>{4});
    EXPECT_EQ(m_hub.Count(WM_HUB_COPY_FOLDER), 0) << "the name did not change";
}

// The settings as a project file's load leaves them: byte 34 holding 64 switches the address at 36 on,
// byte 76 the one at 80; the bytes between them (35, 77) keep their defaults.
TEST_F(ProjectNewFolder, AppliedSettingsKeepTheSystemAddressesTheirUseFlagsSwitchOn)
{
    struct Case
    {
        const char* name;
        // Pointers to members let each row name its flag and its address field, and the loop
        // applies them to the settings with the same code.
        uint32_t ProjectSettings::*flag;
        uint32_t flagValue;
        uint32_t ProjectSettings::*address;
        bool kept;
    };
    const Case cases[] = {
        {"address 36 on (byte 34 = 64)", &ProjectSettings::m_Opt34b6, 1, &ProjectSettings::m_Addr36, true},
        {"address 36 off (byte 34 = 1)", &ProjectSettings::m_Opt34b6, 0, &ProjectSettings::m_Addr36, false},
        {"address 80 on (byte 76 = 1)", &ProjectSettings::m_Opt76, 1, &ProjectSettings::m_Addr80, true},
        {"address 80 off (byte 76 = 0)", &ProjectSettings::m_Opt76, 0, &ProjectSettings::m_Addr80, false},
    };
    constexpr uint32_t kHandle = 41;
    for (const Case& c : cases)
    {
        // This is the window's own object, which the row before may have changed: an "off" row
        // leaves its address at 0. The flag and the address are therefore written afresh in each
        // pass.
        ProjectSettings& loaded = m_window.Settings();
        // These options have the same values in every row, so an address kept in one row and
        // cleared in the next depends on the row's flag alone.
        loaded.m_Opt34 = 1;
        loaded.m_Opt35 = 0;
        loaded.m_Opt77 = 0;
        loaded.*c.flag = c.flagValue;
        loaded.*c.address = kHandle;
        // Copied after the flag and the address are set, so old and edited settings agree.
        // Whatever happens to the address is done by applying them, not by an edit: 41 stays 41
        // with the flag at 1 and becomes 0 with the flag at 0.
        ProjectSettings edited(loaded);
        EXPECT_EQ(m_window.ApplyEditedProjectSettings(m_window.Settings(), edited), 1) << c.name;
        EXPECT_EQ(m_window.Settings().*c.address, c.kept ? kHandle : 0u) << c.name;
    }
}

TEST_F(ProjectNewFolder, AppliedSettingsWithANewNameMoveTheProjectFirst)
{
    ProjectSettings edited(m_window.Settings());
    edited.m_ProjectName = "Line2";
    EXPECT_EQ(m_window.ApplyEditedProjectSettings(m_window.Settings(), edited), 1);
    EXPECT_EQ(m_window.Settings().m_ProjectName, CString("Line2"));
    EXPECT_EQ(m_window.Settings().m_ProjectFolder, CString(Sibling().c_str()));
    EXPECT_TRUE(Exists(Sibling() + "Line2.x1028"));
    EXPECT_EQ(PanesRefreshedForChanges(), 2) << "once here and once by the moved project's application";

    // Line2 is the current name by now, so this is a change of name again. A slash cannot stand in
    // a file name, and the refusal leaves the project as the first move left it.
    edited.m_ProjectName = "Line/3";
    EXPECT_EQ(m_window.ApplyEditedProjectSettings(m_window.Settings(), edited), 0);
    EXPECT_EQ(m_window.Settings().m_ProjectName, CString("Line2"));
}

// Plays the user in the project chooser. The dialog hook notes what the record offers, writes a
// fixed choice into it and returns m_chooserAnswer; the tests then compare the offer, the choice
// as it arrives in the settings, and the notice to the tag editor.
class SaveAsTagProject : public ProjectMoveFixture
{
protected:
    void SetUp() override
    {
        ProjectMoveFixture::SetUp();
        m_dialogs = [this](WPARAM code, LPARAM record) -> LRESULT
        {
            if (code != DLG_PROJECT_CHOOSER)
                return 0;
            auto& chooser = *reinterpret_cast<UserSettingsRecord*>(record);
            // The same record carries the offer in and the choice out, so the offer has to be read
            // before the lines below overwrite it.
            m_offeredName = chooser.m_ProjectName;
            m_offeredPurpose = chooser.m_PurposeCode;
            chooser.m_WorkingFolder = m_chosen.Path().c_str();
            chooser.m_ProjectName = "Line3";
            chooser.m_FormatWord = 137;
            // The choice is filled in whatever the answer is. A cancelled chooser thus hands back
            // Line3 too, and the test can show that the name is not taken over.
            return m_chooserAnswer;
        };
    }
    TempFolder m_chosen;
    // The hook reads this when the dialog is requested, so a test can change it between two
    // requests.
    LRESULT m_chooserAnswer = 1;
    CString m_offeredName;
    uint32_t m_offeredPurpose = 0;
};

TEST_F(SaveAsTagProject, TheParameterFileNamesTheNewFolderTheNewAndTheOldNameBeforeTheNotice)
{
    m_window.Settings().m_OpenCode = 154;
    EXPECT_EQ(Send(WM_PM_SAVE_AS_TAG_PROJECT), 1);
    EXPECT_EQ(m_offeredName, CString("Plant.vqz"));
    EXPECT_EQ(m_offeredPurpose, 45u);
    // The fields are the new folder, the new name, the old name and TCE, in that order. The old
    // name has to be taken before the settings change to Line3.
    EXPECT_EQ(m_parameterFile, "WM_SAVEAS_ABTAGPROJECT.LParam.xml=" + WorkingCopy() + "|Line3|Plant|TCE");
    EXPECT_EQ(m_tagEditorNoticesBeforeParameterFile, 0);
    EXPECT_EQ(m_tagEditor.Count(WM_TCE_SAVED_AS_TAG_PROJECT), 1);
    EXPECT_TRUE(Exists(WorkingCopy() + "Line3.x1028"));
    EXPECT_EQ(m_window.Settings().m_ProjectName, CString("Line3"));
    // The two places differ: the files lie in the working copy, while the chosen folder becomes
    // m_ProjectPath.
    EXPECT_EQ(m_window.Settings().m_ProjectPath, CString(m_chosen.Path().c_str()));
    EXPECT_EQ(m_window.Settings().SaveMode(), 137u);
    EXPECT_EQ(m_window.Settings().m_OpenCode, 26u);
    EXPECT_TRUE(Exists(m_projectFolder + "Plant.x1028")) << "the project saved from keeps its files";
    EXPECT_EQ(PanesRefreshedForChanges(), 2) << "once here and once by the moved project's application";
}

TEST_F(SaveAsTagProject, ACancelledOrFailedSaveAsIsTheAnswerAndTellsTheTagEditorNothing)
{
    struct Case
    {
        LRESULT chooser, copy, expected;
    };
    // A chooser answer of 2 is passed on as it is, without a successful copy being of any use.
    // With the chooser at 1 and the copy at 0 the answer is the copy's 0.
    for (const Case& test : {Case{2, 1, 2}, Case{1, 0, 0}})
    {
        m_chooserAnswer = test.chooser;
        m_copyAnswer = test.copy;
        // Clears the place of the new folder, so that something left by an earlier pass cannot
        // decide the case before the copy is tried.
        TempFolder::RemoveTree(WorkingCopy());
        const int refreshed = m_main.Count(WM_CORE_MAIN_REFRESH_PANES);
        EXPECT_EQ(Send(WM_PM_SAVE_AS_TAG_PROJECT), test.expected) << "chooser " << test.chooser;
        EXPECT_GT(m_main.Count(WM_CORE_MAIN_REFRESH_PANES), refreshed) << "the panes are refreshed in every case";
        EXPECT_TRUE(m_parameterFile.empty());
        EXPECT_EQ(m_tagEditor.Count(WM_TCE_SAVED_AS_TAG_PROJECT), 0);
        EXPECT_EQ(m_window.Settings().m_ProjectName, CString("Plant"));
    }
    EXPECT_EQ(PanesRefreshedForChanges(), 3) << "in every case, and once by the application of a made copy";
}

TEST_F(ProjectNewFolder, AFolderProjectsFileComesWithTheFolderAndTakesTheNewName)
{
    // With this save mode the project file belongs inside the project folder. Plant.vqz therefore
    // exists twice here, with different contents, and the text read back tells which of the two
    // was taken.
    m_window.Settings().SaveMode() = 40;
    m_parent.Write("Plant\\Plant.vqz", "the folder's own");
    EXPECT_EQ(Rename("Line2"), 1);
    EXPECT_EQ(TempFolder::Read(Sibling() + "Line2.vqz"), "the folder's own");
    EXPECT_FALSE(Exists(Sibling() + "Plant.vqz"));
    EXPECT_EQ(TempFolder::Read(m_parent.File("Plant.vqz")), "packed") << "a file beside the folder is not this project's";
}
} // namespace ProjectNewFolderTests
