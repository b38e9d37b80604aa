// The installed program started as a user starts it: its main window, its slot table as another
// process reads it, the tag editor it starts, and a clean exit.
#include "InstalledProgramTest.h"

#include <psapi.h>

#include <algorithm>

class StartAndExitTest : public InstalledProgramTest
{
};

TEST_F(StartAndExitTest, ShowsItsMainWindowSharesItsSlotTableAndExitsCleanly)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Start(""));
    HWND mainWindow = program.WaitForMainWindow(kStartLimit);
    ASSERT_NE(nullptr, mainWindow) << "no visible main window";
    EXPECT_TRUE(Exists(Installation() + std::to_string(program.ProcessId()) + ".IPC"));

    SlotTableLayout table = {};
    ASSERT_TRUE(program.ReadSlotTable(table)) << "the table is not readable by the process id";
    std::vector<HWND> windows = program.TopLevelWindows();
    for (int slot : {SLOT_CORE, SLOT_HUB, SLOT_PROJECT_DB, SLOT_STRING_RESOURCES, SLOT_DIALOG_LOADER})
    {
        HWND window = SlotEntryToWindow(table.windows[slot]);
        EXPECT_TRUE(IsWindow(window)) << "slot " << slot;
        EXPECT_EQ(program.ProcessId(), ProgramUnderTest::OwnerProcess(window)) << "slot " << slot;
        windows.push_back(window);
    }
    EXPECT_EQ(0u, table.windows[SLOT_LAUNCHER]) << "no launching program started it";
    // Files dropped on the frame reach it from its first show on.
    EXPECT_NE(0, GetWindowLongA(mainWindow, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);

    // The tag editor, started beside the rest of the start-up, takes its slot and has its start-up
    // parameters, read from the exchange folder of the project database (the installation's own here).
    HWND tagEditorWindow = program.WaitForSlot(SLOT_TAG_EDITOR, kStartLimit);
    ASSERT_TRUE(IsWindow(tagEditorWindow));
    ProgramUnderTest tagEditor;
    ASSERT_NE(program.ProcessId(), ProgramUnderTest::OwnerProcess(tagEditorWindow));
    ASSERT_TRUE(tagEditor.Attach(ProgramUnderTest::OwnerProcess(tagEditorWindow)));
    ProgramUnderTest::WaitUntil([] { return TagEditorLog().size() >= 4; }, kStartLimit);
    std::vector<LauncherStandIn::LogLine> log = TagEditorLog();
    ASSERT_EQ(4u, log.size()) << "four start-up parameters, no WM_TCE_UPDATE without a launcher";
    struct Expected
    {
        const char* number;
        const char* name;
        std::string key;
        std::string value; // empty: any non-empty value
    } expected[] = {
        {"6032", "WM_SET_PATH", "Key=ConfigPath", "Value=" + Installation() + "CONFIGURATIONDATA\\"},
        {"6043", "WM_SET_LANGUAGE", "Key=Language", ""},
        {"6039", "WM_CAPTION", "Key=Caption", ""},
        {"6035", "WM_PARENT_HWND", "Key=Parent",
         "Value=" + Decimal(SlotEntryToWindow(table.windows[SLOT_HUB]))},
    };
    for (size_t i = 0; i < log.size(); ++i)
    {
        ASSERT_EQ(4u, log[i].size()) << "line " << i;
        EXPECT_EQ(expected[i].number, log[i][0]);
        EXPECT_EQ(expected[i].name, log[i][1]);
        EXPECT_EQ(expected[i].key, log[i][2]);
        if (expected[i].value.empty())
            EXPECT_GT(log[i][3].size(), 6u) << log[i][3];
        else
            EXPECT_EQ(expected[i].value, log[i][3]);
    }

    EXPECT_TRUE(ProgramUnderTest::Answers(mainWindow));
    PostMessageA(mainWindow, WM_CLOSE, 0, 0);
    ExpectCleanExit(program, windows, tagEditor);
}

namespace
{
// The lower-case file names of the libraries a process has loaded.
std::vector<std::string> LoadedLibraries(DWORD processId)
{
    std::vector<std::string> names;
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    if (process == nullptr)
        return names;
    HMODULE modules[512];
    DWORD size = 0;
    if (EnumProcessModules(process, modules, sizeof modules, &size))
    {
        for (DWORD i = 0; i < size / sizeof(HMODULE) && i < 512; ++i)
        {
            char name[MAX_PATH] = "";
            if (GetModuleBaseNameA(process, modules[i], name, sizeof name) > 0)
                names.push_back(CharLowerA(name));
        }
    }
    CloseHandle(process);
    return names;
}
} // namespace

// The common controls, the common dialogs, the print spooler and the rich-edit library wait for their
// first use: no step of the start, on any of its threads, loads them.
TEST_F(StartAndExitTest, TheStartLeavesTheControlsTheDialogsThePrintSpoolerAndRichEditForTheirFirstUse)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Start(""));
    HWND mainWindow = program.WaitForMainWindow(kStartLimit);
    ASSERT_NE(nullptr, mainWindow) << "no visible main window";
    std::vector<std::string> loaded = LoadedLibraries(program.ProcessId());
    ASSERT_NE(loaded.end(), std::find(loaded.begin(), loaded.end(), "framework.dll")) << "the list was read";
    for (const char* library : {"comctl32.dll", "comdlg32.dll", "winspool.drv", "riched20.dll"})
        EXPECT_EQ(loaded.end(), std::find(loaded.begin(), loaded.end(), library)) << library;

    std::vector<HWND> windows = program.TopLevelWindows();
    HWND tagEditorWindow = program.WaitForSlot(SLOT_TAG_EDITOR, kStartLimit);
    ASSERT_TRUE(IsWindow(tagEditorWindow));
    ProgramUnderTest tagEditor;
    ASSERT_TRUE(tagEditor.Attach(ProgramUnderTest::OwnerProcess(tagEditorWindow)));
    PostMessageA(mainWindow, WM_CLOSE, 0, 0);
    ExpectCleanExit(program, windows, tagEditor);
}
