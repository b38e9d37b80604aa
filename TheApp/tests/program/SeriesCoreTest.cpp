// A project of the Seva series opened from the command line: the program loads the series' core by the
// project's model code and its frame becomes the main window; the series' component libraries are not
// installed, so the core refuses the project, the program reports it, takes the model-independent core
// back and goes on with a usable main window.
#include "InstalledProgramTest.h"

#include "InstalledTexts.h"
#include "PackedProjectFile.h"
#include "TempFolder.h"
#include "Contracts/StringResources/TextNumbers.h"

class SeriesCoreTest : public InstalledProgramTest
{
protected:
    TempFolder m_folder;
};

TEST_F(SeriesCoreTest, AProjectWhoseSeriesLacksItsLibrariesIsRefusedAndTheProgramGoesOn)
{
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    std::string project = PackedProjectFile::Make(m_folder.Path(), "Line5", 52);
    ASSERT_FALSE(project.empty());
    std::string expected = texts.MessageText(TXT_MSG_PROJECT_OPEN_FAILED);
    ASSERT_NE(std::string::npos, expected.find("%s"));
    expected.replace(expected.find("%s"), 2, project);

    ProgramUnderTest program;
    ASSERT_TRUE(program.Start("\"" + project + "\""));
    HWND box = program.WaitForDialog(kStartLimit);
    ASSERT_NE(nullptr, box) << "no message box";
    ProgramUnderTest::WaitUntil([&] { return !ProgramUnderTest::DialogStaticText(box).empty(); },
                                kDialogLimit);
    EXPECT_EQ(expected, ProgramUnderTest::DialogStaticText(box));
    ASSERT_TRUE(ProgramUnderTest::PressButton(box, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(box); }, kDialogLimit));

    HWND mainWindow = program.WaitForMainWindow(kStartLimit);
    ASSERT_NE(nullptr, mainWindow);
    EXPECT_TRUE(ProgramUnderTest::Answers(mainWindow));
    EXPECT_EQ(nullptr, program.FindDialog()) << "one message";
    EXPECT_NE(nullptr, program.SlotWindow(SLOT_CORE)) << "a core answers again";
    CloseAndExpectCleanExit(program, mainWindow);
    DeleteFileA((Installation() + "PLUGINS\\TagEditor.log").c_str());
}
