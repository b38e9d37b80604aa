// The installed program given what it cannot use: a command-line file it cannot open, answered with a
// message box the test reads and closes, and damaged parameter files of the launcher's requests.
// Each time the program goes on running and then exits cleanly.
#include "LaunchedProgramTest.h"

#include "InstalledTexts.h"
#include "TempFolder.h"
#include "Contracts/StringResources/TextNumbers.h"

class BadInputTest : public InstalledProgramTest
{
protected:
    TempFolder m_folder;
};

TEST_F(BadInputTest, ACommandLineFileThatCannotBeOpenedIsReportedAndTheProgramGoesOn)
{
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    std::string missingProject = m_folder.File("Nowhere.SVA");
    std::string notAProject = m_folder.Write("Notes.txt", "not a project");
    std::string projectText = texts.MessageText(TXT_MSG_PROJECT_OPEN_FAILED);
    ASSERT_NE(std::string::npos, projectText.find("%s"));
    struct Case
    {
        const char* name;
        std::string file;
        std::string expectedText;
    } cases[] = {
        {"a project file that is not there", missingProject,
         projectText.replace(projectText.find("%s"), 2, missingProject)},
        {"a file of no project type", notAProject,
         notAProject + "\n" + texts.MessageText(TXT_MSG_UNKNOWN_FILE_TYPE)},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        ProgramUnderTest program;
        ASSERT_TRUE(program.Start("\"" + test.file + "\""));
        HWND box = program.WaitForDialog(kStartLimit);
        ASSERT_NE(nullptr, box) << "no message box";
        // The box's window can be found before its text is in it.
        ProgramUnderTest::WaitUntil([&] { return !ProgramUnderTest::DialogStaticText(box).empty(); }, kDialogLimit);
        EXPECT_EQ(test.expectedText, ProgramUnderTest::DialogStaticText(box));
        ASSERT_TRUE(ProgramUnderTest::PressButton(box, IDOK));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(box); }, kDialogLimit));

        HWND mainWindow = program.WaitForMainWindow(kStartLimit);
        ASSERT_NE(nullptr, mainWindow);
        EXPECT_TRUE(ProgramUnderTest::Answers(mainWindow));
        EXPECT_EQ(nullptr, program.FindDialog()) << "one message, and no recovery offer";
        CloseAndExpectCleanExit(program, mainWindow);
        DeleteFileA((Installation() + "PLUGINS\\TagEditor.log").c_str());
    }
}

class DamagedRequestFileTest : public LaunchedProgramTest
{
};

// Request files cut off in the middle of writing, or holding no XML at all: the request is ignored. A
// damaged one-shot request is still answered, with an empty model type, and the program then ends.
TEST_F(DamagedRequestFileTest, IsIgnoredAndTheProgramGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(StartLaunched());
    const std::string cutOff =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><IComString><Key></Key><Value>C:\\Pro";
    const std::string noXml = std::string("\x00\xff PK\x03\x04", 8);
    struct Case
    {
        const char* request;
        const char* number;
        std::string contents;
    } cases[] = {
        {"WM_OPEN_PROJECT", "6025", cutOff},
        {"WM_CREATE_PROJECT", "6026", "<?xml version=\"1.0\"?><Project><FileName>C:\\Line"},
        {"WM_SET_AUTOSAVE_BACKUP_PATH", "6049", noXml},
        {"WM_UPDATE_PROGRAM_FILE", "6054", ""},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.request);
        m_folder.Write("MSGDATA\\" + std::string(test.request) + ".LParam.xml", test.contents);
        EXPECT_EQ((std::vector<LauncherStandIn::LogLine>{{"send", "0"}}), Request({"send", test.number}));
        EXPECT_TRUE(ProgramUnderTest::Answers(m_mainWindow));
        EXPECT_EQ(nullptr, m_program.FindDialog());
        EXPECT_EQ(m_mainWindow, m_program.WaitForMainWindow(kStartLimit)) << "nothing was opened or created";
    }

    std::vector<HWND> windows = ProgramWindows();
    std::string modelTypeRequest = m_folder.Write("MSGDATA\\WM_GET_MODEL_TYPE.LParam.xml", cutOff);
    Request({"send", "6051"});
    ExpectCleanExit(m_program, windows, m_tagEditor);
    ParameterFileContents answer = ReadParameterFile(modelTypeRequest);
    EXPECT_EQ("IComData", answer.root);
    EXPECT_EQ("ModelType", answer.key);
    EXPECT_EQ("", answer.value);
    ExpectLauncherEnded();
}
