// Recipe Data Settings > Export… in a new project, as a user does it: a channel put in use, Export,
// a new folder typed in the drive and folder dialog; the channel's CSV file in that folder's RECIPE.
#include <windows.h>

#include <string>
#include <vector>

#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "RecipeChannelSteps.h"
#include "TempFolder.h"

// One row of the test: the model to start a project with, and the file name that the export has to
// leave in RECIPE.
struct RecipeExportCase
{
    const char* model;
    const char* file; // the channel's file: the name typed, or the numbered name where the series has no names
};

// Both ways to the file name are covered: with Seva 54 the typed MIXA becomes MIXA.CSV, while Mivo
// 19 has to come out as RCP0001.CSV.
static const RecipeExportCase kRecipeExportCases[] = {{"Seva 54", "MIXA.CSV"}, {"Mivo 19", "RCP0001.CSV"}};

class RecipeExportProgramTest : public SevaProjectTest, public ::testing::WithParamInterface<RecipeExportCase>
{
};

TEST_P(RecipeExportProgramTest, ANewProjectExportsIntoANewFolder)
{
    const RecipeExportCase& c = GetParam();
    TempFolder folder;
    // The process id keeps the folders of test processes running at the same time apart: process
    // 1234 exports into C:\VQRCP1234.
    const std::string name = "VQRCP" + std::to_string(GetCurrentProcessId());
    const std::string chosen = "C:\\" + name;
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), c.model, frame));
    HWND dialog = nullptr;
    HWND sheet = RecipeChannelSteps::OpenFirstChannel(program, dialog);
    ASSERT_NE(nullptr, sheet) << "the recipe control sheet";
    HWND channel = nullptr;
    ASSERT_NO_FATAL_FAILURE(RecipeChannelSteps::SetNamedFilesChannel(sheet, "Mix", "D100", channel));
    // SetNamedFilesChannel leaves the sheet on the channel page, so the block page has to be
    // brought up again before its file name field is used.
    HWND block = RemoteControls::ShowPageWith(sheet, IDC_RCPBLOCK_FIRST_ADDRESS);
    ASSERT_NE(nullptr, block);
    if (IsWindowEnabled(GetDlgItem(block, IDC_RCPBLOCK_FILE_NAME)))
    {
        EXPECT_TRUE(DialogDriver::SetControlText(block, IDC_RCPBLOCK_FILE_NAME, "MIXA"));
    }
    ASSERT_NO_FATAL_FAILURE(ClickEnabled(sheet, IDOK));
    // The sheet has to be gone before Export is clicked in the dialog below it. If it stays, the
    // text of the box that is up becomes the failure message.
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDC_RECIPE_DATA_EXPORT));
    HWND folderDialog = NextDialog(program, IDC_DRIVE_FOLDER);
    ASSERT_NE(nullptr, folderDialog) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_TRUE(DialogDriver::ChooseListItem(folderDialog, IDC_DRIVE_COMBO, "C:\\"));
    EXPECT_TRUE(DialogDriver::SetControlText(folderDialog, IDC_DRIVE_FOLDER, name));
    ASSERT_NO_FATAL_FAILURE(ClickEnabled(folderDialog, IDOK));
    const std::string written = chosen + "\\RECIPE\\" + c.file;
    const bool came = ProgramUnderTest::WaitUntil(
        [&] { return GetFileAttributesA(written.c_str()) != INVALID_FILE_ATTRIBUTES; }, kDialogLimit);
    // The box and the folder's files are read before anything is closed, so that a failed wait can
    // report both. The same file list drives the removal at the end.
    const std::string box = MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    const std::vector<std::string> files = TempFolder::FilesIn(chosen + "\\RECIPE\\");
    std::string listed;
    for (const std::string& file : files)
        listed += "[" + file + "]";
    EXPECT_TRUE(came) << written << " box: " << box << " files: " << listed;
    ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDCANCEL));
    ExitCleanly(program, frame, IDNO);
    // RemoveDirectoryA takes only an empty folder, so the files go first, then RECIPE, then the
    // folder around it.
    for (const std::string& file : files)
        DeleteFileA((chosen + "\\RECIPE\\" + file).c_str());
    RemoveDirectoryA((chosen + "\\RECIPE").c_str());
    RemoveDirectoryA(chosen.c_str());
}

INSTANTIATE_TEST_SUITE_P(NewProjects, RecipeExportProgramTest, ::testing::ValuesIn(kRecipeExportCases),
                         [](const ::testing::TestParamInfo<RecipeExportCase>& info)
                         {
                             // GoogleTest accepts no space in a parameter name, so "Seva 54"
                             // becomes "Seva54". Only the first space is taken out, and a model
                             // without one would make erase throw.
                             std::string name = info.param.model;
                             name.erase(name.find(' '), 1);
                             return name;
                         });
