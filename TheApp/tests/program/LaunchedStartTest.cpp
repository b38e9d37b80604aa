// The installed program started by the launching program stand-in: the ".hwnd" file that names the
// hub, the launcher's requests with their parameter files and answers, what the tag editor it starts
// receives, and the end of the program by the launcher's close request or after a one-shot answer.
#include "LaunchedProgramTest.h"

#include <cctype>
#include <cstdlib>

#include "InstalledTexts.h"
#include "PackedProjectFile.h"
#include "TempFolder.h"
#include "Contracts/StringResources/TextNumbers.h"

class LaunchedStartTest : public LaunchedProgramTest
{
};

TEST_F(LaunchedStartTest, NamesItsHubInTheWindowFileAndTakesTheLauncherIntoItsSlot)
{
    ASSERT_NO_FATAL_FAILURE(StartLaunched());
    ASSERT_FALSE(m_windowFileText.empty());
    for (char digit : m_windowFileText)
        EXPECT_TRUE(isdigit(static_cast<unsigned char>(digit)) || (digit >= 'a' && digit <= 'f'))
            << "\"" << m_windowFileText << "\" is not lower-case hexadecimal without prefix or terminator";
    EXPECT_EQ(m_hub, m_program.SlotWindow(SLOT_HUB));
    EXPECT_EQ((LauncherStandIn::LogLine{"start", Decimal(m_hub)}), m_launcher.FindLine("start"));
    HWND launcherWindow = m_program.SlotWindow(SLOT_LAUNCHER);
    EXPECT_EQ(m_launcher.ProcessId(), ProgramUnderTest::OwnerProcess(launcherWindow));

    // The start-up parameters, then the launched start's WM_TCE_UPDATE. Their files lie in the project
    // database's parameter-file folder, which here is not the launcher's exchange folder.
    EXPECT_EQ((std::vector<std::string>{"6032", "6043", "6039", "6035", "6066"}), TagEditorMessages());
    ParameterFileContents parent = ReadParameterFile(Installation() + "MSGDATA\\WM_PARENT_HWND.LParam.xml");
    EXPECT_EQ("IComString", parent.root);
    EXPECT_EQ("Parent", parent.key);
    EXPECT_EQ(Decimal(m_hub), parent.value);

    std::vector<HWND> windows = ProgramWindows();
    std::vector<LauncherStandIn::LogLine> closing = Request({"close"});
    EXPECT_EQ((std::vector<LauncherStandIn::LogLine>{{"close", "0"}}), closing);
    ExpectCleanExit(m_program, windows, m_tagEditor);
    ExpectLauncherEnded();
    EXPECT_EQ(2u, m_launcher.Log().size()) << "the program sent the launcher nothing";
}

// Closed at once after it starts the tag editor: the tag editor never outlives the program. Told to
// close when its start had finished, or ended unasked when the exit cancelled the start.
TEST_F(LaunchedStartTest, ClosedAtOnceItStillEndsTheTagEditorItStarted)
{
    ASSERT_NO_FATAL_FAILURE(StartThroughLauncher());
    DWORD tagEditorProcess = m_program.WaitForChildProcess("TagEditor.exe", kStartLimit);
    ASSERT_NE(0u, tagEditorProcess);
    ASSERT_TRUE(m_tagEditor.Attach(tagEditorProcess));
    std::vector<HWND> windows = ProgramWindows();

    Request({"close"});
    ExpectCleanExit(m_program, windows, m_tagEditor, true);
    ExpectLauncherEnded();
}

// Requests whose work needs a project or a component that no project-less program has: each is
// answered with 0 and leaves the program as it was.
TEST_F(LaunchedStartTest, AnswersTheLaunchersRequestsWithTheirFiles)
{
    ASSERT_NO_FATAL_FAILURE(StartLaunched());
    std::string descriptor =
        m_folder.Write("Line9.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?><Project><FileName>" +
                                        m_folder.Path() + "Line9.prj</FileName></Project>");
    std::vector<LauncherStandIn::LogLine> log = Request({"modified", "refresh",
                                                         "WCF",      m_folder.File("Cross.xml"),
                                                         "autosave", m_folder.File("Backup\\x.bak"),
                                                         "update",   descriptor,
                                                         "send",     "6027",
                                                         "send",     "6028",
                                                         "send",     "6034",
                                                         "send",     "6055",
                                                         "send",     "6061",
                                                         "send",     "6048"});
    std::vector<LauncherStandIn::LogLine> expected = {
        {"answer", "Value=False"}, // WM_VQ_PROGRAM_FILE_MODIFIED: no project holds changes
        {"modified", "0"},
        {"refresh", "0"},
        {"autosave", "0"},
        {"update", "0"},
        {"send", "0"},
        {"send", "0"},
        {"send", "0"},
        {"send", "0"},
        {"send", "0"},
        {"send", "0"},
    };
    EXPECT_EQ(expected, log);
    EXPECT_EQ("StringCDC", ReadParameterFile(ExchangeFile("WM_VQ_PROGRAM_FILE_MODIFIED.LParam.xml")).root);

    EXPECT_TRUE(ProgramUnderTest::Answers(m_mainWindow));
    EXPECT_EQ(nullptr, m_program.FindDialog());
    EXPECT_EQ(1u, m_launcher.Log().size()) << "without a device manager no refresh is relayed";
    EXPECT_EQ(5u, TagEditorMessages().size()) << "nor sent to the tag editor";

    // WM_OPEN_PROJECT of a packed project of a model that no series has: it cannot be opened.
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const int kModelOfNoSeries = 17;
    std::string project = PackedProjectFile::Make(m_folder.Path(), "Line5", kModelOfNoSeries);
    ASSERT_FALSE(project.empty());
    EXPECT_EQ((std::vector<LauncherStandIn::LogLine>{{"open", "0"}}), Request({"open", project}));
    HWND box = m_program.WaitForDialog(kDialogLimit);
    ASSERT_NE(nullptr, box) << "no message that the project could not be opened";
    std::string text = texts.MessageText(TXT_MSG_PROJECT_OPEN_FAILED);
    ASSERT_NE(std::string::npos, text.find("%s"));
    EXPECT_EQ(text.replace(text.find("%s"), 2, project), ProgramUnderTest::DialogStaticText(box));
    ASSERT_TRUE(ProgramUnderTest::PressButton(box, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(box); }, kDialogLimit));

    // WM_CREATE_PROJECT: the new-project dialog starts with the descriptor's name and folder.
    EXPECT_EQ((std::vector<LauncherStandIn::LogLine>{{"create", "0"}}), Request({"create", descriptor}));
    HWND dialog = m_program.WaitForDialog(kDialogLimit);
    ASSERT_NE(nullptr, dialog) << "no new-project dialog";
    const int kNameField = 7722;
    const int kFolderField = 7723;
    EXPECT_EQ("Line9", ProgramUnderTest::ControlText(dialog, kNameField));
    EXPECT_EQ(m_folder.Path(), ProgramUnderTest::ControlText(dialog, kFolderField));
    ASSERT_TRUE(ProgramUnderTest::PressButton(dialog, IDCANCEL));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit));

    // Both fell back to the model-independent core, which made a new main window.
    m_mainWindow = m_program.WaitForSettledMainWindow(kStartLimit);
    ASSERT_NE(nullptr, m_mainWindow);
    EXPECT_TRUE(ProgramUnderTest::Answers(m_mainWindow));
    std::vector<HWND> windows = ProgramWindows();
    Request({"close"});
    ExpectCleanExit(m_program, windows, m_tagEditor);
    ExpectLauncherEnded();
}

TEST_F(LaunchedStartTest, AnswersTheModelTypeOfAPackedProjectAndEnds)
{
    std::string project = PackedProjectFile::Make(m_folder.Path(), "Line6", 52);
    ASSERT_FALSE(project.empty());
    ASSERT_NO_FATAL_FAILURE(StartLaunched());
    std::vector<HWND> windows = ProgramWindows();

    std::vector<LauncherStandIn::LogLine> log = Request({"modeltype", project});
    ASSERT_EQ(2u, log.size());
    EXPECT_EQ((LauncherStandIn::LogLine{"answer", "ModelType=SEVA52"}), log[0]);
    EXPECT_EQ((LauncherStandIn::LogLine{"modeltype", "0"}), log[1]);
    // The answer replaced the request: UTF-16 with its byte-order mark.
    std::string answer = TempFolder::Read(ExchangeFile("WM_GET_MODEL_TYPE.LParam.xml"));
    ASSERT_GE(answer.size(), 2u);
    EXPECT_EQ("\xFF\xFE", answer.substr(0, 2));

    ExpectCleanExit(m_program, windows, m_tagEditor);
    ExpectLauncherEnded();
}

TEST_F(LaunchedStartTest, CopiesTheTagFilesOfAPackedProjectAndEnds)
{
    std::string project = PackedProjectFile::Make(
        m_folder.Path(), "Line7", 52, {{"Line7.Qen.tag", "internal tags"}, {"Line7.host3.tag", "host tags"}});
    ASSERT_FALSE(project.empty());
    std::string receiving = m_folder.Path() + "Received";
    ASSERT_TRUE(CreateDirectoryA(receiving.c_str(), nullptr));
    ASSERT_NO_FATAL_FAILURE(StartLaunched());
    std::vector<HWND> windows = ProgramWindows();

    std::vector<LauncherStandIn::LogLine> log = Request({"tagfiles", project, receiving});
    ASSERT_EQ(2u, log.size());
    EXPECT_EQ((LauncherStandIn::LogLine{"answer", "File0=Line7.Qen.tag", "File1=Line7.host3.tag"}), log[0]);
    EXPECT_EQ("tagfiles", log[1][0]);
    EXPECT_EQ("internal tags", TempFolder::Read(receiving + "\\Line7.Qen.tag"));
    EXPECT_EQ("host tags", TempFolder::Read(receiving + "\\Line7.host3.tag"));

    // The unpacked copy in the installation's temp folder is gone with the program (the leftover check).
    ExpectCleanExit(m_program, windows, m_tagEditor);
    ExpectLauncherEnded();
}
