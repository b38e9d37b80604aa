/*
 * Each step of the start supplies the next: the launcher's "start" line, the window file, the
 * hub's handle, the process that owns it, its main window. StartLaunched goes on to the tag
 * editor's process. Request talks to the hub found there, so a start has to come first.
 */
#include "LaunchedProgramTest.h"

#include <cstdlib>

namespace
{
// The start-up parameters and WM_TCE_UPDATE.
const size_t kTagEditorStartMessages = 5;
const DWORD kRequestLimit = 40000;
} // namespace

// The header's declaration order matters: the folder exists before the paths built from it, and
// those before the launcher.
LaunchedProgramTest::LaunchedProgramTest()
    : m_exchange(m_folder.Path() + "MSGDATA"), m_programFile(m_folder.File("Line3.prg")),
      m_launcher(m_exchange, m_folder.File("Launcher.log"))
{
}

void LaunchedProgramTest::StartThroughLauncher()
{
    ASSERT_TRUE(m_launcher.StartProgram(m_programFile, {"waitexit", "60000"}));
    ASSERT_TRUE(
        ProgramUnderTest::WaitUntil([&] { return !m_launcher.FindLine("start").empty(); }, kStartLimit));
    m_windowFileText = TempFolder::Read(m_folder.File("Line3.hwnd"));
    // Text without a hexadecimal number gives 0, a null handle that the IsWindow check rejects;
    // "1a04c" gives 0x1a04c.
    m_hub = reinterpret_cast<HWND>(static_cast<uintptr_t>(strtoul(m_windowFileText.c_str(), nullptr, 16)));
    ASSERT_TRUE(IsWindow(m_hub)) << "\"" << m_windowFileText << "\" names no window";
    ASSERT_TRUE(m_program.Attach(ProgramUnderTest::OwnerProcess(m_hub)));
    m_mainWindow = m_program.WaitForMainWindow(kStartLimit);
    ASSERT_NE(nullptr, m_mainWindow);
}

void LaunchedProgramTest::StartLaunched()
{
    // A failed ASSERT leaves only its own function, so without this wrapper the wait below would
    // run after a failed start.
    ASSERT_NO_FATAL_FAILURE(StartThroughLauncher());
    HWND tagEditorWindow = m_program.WaitForSlot(SLOT_TAG_EDITOR, kStartLimit);
    ASSERT_NE(nullptr, tagEditorWindow) << "the tag editor was not registered";
    ASSERT_TRUE(m_tagEditor.Attach(ProgramUnderTest::OwnerProcess(tagEditorWindow)));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil(
        [] { return TagEditorMessages().size() >= kTagEditorStartMessages; }, kStartLimit))
        << "the tag editor's start-up messages did not all arrive";
}

std::vector<LauncherStandIn::LogLine> LaunchedProgramTest::Request(const std::vector<std::string>& verbs)
{
    // The counter names a log per run, Requests1.log, then Requests2.log, which keeps earlier
    // requests' lines out of the result.
    LauncherStandIn requester(m_exchange, m_folder.File("Requests" + std::to_string(++m_requests) + ".log"));
    DWORD exitCode = 1;
    EXPECT_TRUE(requester.TalkTo(m_hub, verbs));
    EXPECT_TRUE(requester.WaitForExit(kRequestLimit, exitCode));
    EXPECT_EQ(0u, exitCode) << "a verb the launcher does not know, or no hub";
    return requester.Log();
}

std::vector<HWND> LaunchedProgramTest::ProgramWindows() const
{
    // Call this while the program still runs, as the slots are looked up live.
    std::vector<HWND> windows = m_program.TopLevelWindows();
    for (int slot : {SLOT_CORE, SLOT_HUB, SLOT_PROJECT_DB, SLOT_STRING_RESOURCES, SLOT_DIALOG_LOADER})
        windows.push_back(m_program.SlotWindow(slot));
    return windows;
}

void LaunchedProgramTest::ExpectLauncherEnded()
{
    DWORD exitCode = 1;
    ASSERT_TRUE(m_launcher.WaitForExit(kExitLimit, exitCode));
    EXPECT_EQ(0u, exitCode);
    EXPECT_EQ((LauncherStandIn::LogLine{"waitexit", "1"}), m_launcher.FindLine("waitexit"));
}
