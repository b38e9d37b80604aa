// The recent-file list of the program's File menu as a user meets it after a project file was removed:
// its entry chosen says that the file no longer exists and leaves the list, so that the entry below it
// moves up and opens its project; a row for a Seva and an older series.
#include "SevaProjectTest.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"

namespace RecentFileProgramTests
{
const SeriesProject kSeries[] = {{"Seva 54", ".SVA"}, {"Brax 14", ".BRX"}};
} // namespace RecentFileProgramTests

class RecentFileProgramTest : public SevaProjectTest
{
protected:
    // A new project of the model saved into the folder and the program ended: the project file, which
    // the close put first on the recent-file list.
    std::string SavedProject(const TempFolder& folder, const SeriesProject& series)
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        StartWithNewProject(program, folder.Path(), series.model, frame);
        const std::string projectFile = folder.File(std::string(kProjectName) + series.fileEnding);
        if (frame == nullptr || !SaveUntilWritten(program, frame, projectFile))
            return std::string();
        ExitCleanly(program, frame);
        return projectFile;
    }

    // The File menu of the frame's menu bar opened with a real click on its title, and the recent
    // entry of that number chosen by its access key, as a user chooses it.
    static void ChooseRecentEntry(const ProgramUnderTest& program, HWND frame, char number)
    {
        const POINT onFileTitle = {16, -GetSystemMetrics(SM_CYMENU) / 2};
        RealClick(frame, onFileTitle);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !ShownWindowsOfClass(program, kMenuClass).empty(); },
                                                kDialogLimit))
            << "the File menu";
        RealKey(ShownWindowsOfClass(program, kMenuClass).front(), static_cast<WORD>(number));
    }
};

TEST_F(RecentFileProgramTest, ARemovedProjectsEntryIsNamedAsMissingAndLeavesTheList)
{
    using namespace RecentFileProgramTests;
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    for (const SeriesProject& series : kSeries)
    {
        SCOPED_TRACE(series.model);
        TempFolder kept;
        TempFolder removed;
        const std::string keptProject = SavedProject(kept, series);
        ASSERT_FALSE(keptProject.empty()) << "the project that stays";
        const std::string removedProject = SavedProject(removed, series);
        ASSERT_FALSE(removedProject.empty()) << "the project that is removed";
        ASSERT_TRUE(DeleteFileA(removedProject.c_str()));

        ProgramUnderTest program;
        HWND mainWindow = Start(program);
        ASSERT_NE(nullptr, mainWindow);
        ASSERT_NO_FATAL_FAILURE(ChooseRecentEntry(program, mainWindow, '1'));
        EXPECT_EQ(InstalledTexts::Formatted(texts.MessageText(TXT_MSG_RECENT_FILE_MISSING), {removedProject}),
                  AnswerBox(program, IDOK, kDialogLimit))
            << "the first entry, the removed project's, named as missing";
        EXPECT_EQ(mainWindow, program.WaitForSettledMainWindow(kDialogLimit)) << "no project opened";
        // The entry went: the first one is now the kept project's, which opens.
        ASSERT_NO_FATAL_FAILURE(ChooseRecentEntry(program, mainWindow, '1'));
        HWND frame = NextMainWindow(program, mainWindow);
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_NE(std::string::npos, WindowTitle(frame).find(kProjectName)) << WindowTitle(frame);
        ExitCleanly(program, frame);
    }
}
