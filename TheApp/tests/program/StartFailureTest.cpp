// Starts that cannot go on: in a copy of the installation that lacks one library everything depends
// on, the program ends by itself, without a main window or a message, and leaves no slot-table file.
#include "InstalledProgramTest.h"

#include "InstallationFolder.h"
#include "TempFolder.h"

namespace
{
// Copies the installation without what its programs made there while running.
void CopyInstallation(const std::string& from, const std::string& to)
{
    CreateDirectoryA(to.c_str(), nullptr);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((from + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
    {
        std::string name = found.cFileName;
        if (name == "." || name == ".." || name == "MSGDATA" || name == "Temp" || name.find(".IPC") != std::string::npos ||
            name.find(".log") != std::string::npos)
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            CopyInstallation(from + name + "\\", to + name + "\\");
        else
            CopyFileA((from + name).c_str(), (to + name).c_str(), FALSE);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

// A shown window with a caption: a main window or a message box (the splash has none).
bool ShowsCaptionedWindow(const ProgramUnderTest& program)
{
    for (HWND window : program.TopLevelWindows())
    {
        if (IsWindowVisible(window) && (GetWindowLongA(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION)
            return true;
    }
    return false;
}

// Once the program has ended, every tag editor it started ends too: the program's own, found by its
// process, so that a stand-in of another program on the display does not count.
void ExpectItsTagEditorsEnd(const ProgramUnderTest& program, DWORD limitMilliseconds, const std::string& context)
{
    for (DWORD child : program.ChildProcesses("TagEditor.exe"))
    {
        ProgramUnderTest tagEditor;
        DWORD exitCode = 0;
        // One that cannot be opened has ended already.
        if (tagEditor.Attach(child))
        {
            EXPECT_TRUE(tagEditor.WaitForExit(limitMilliseconds, exitCode)) << context << ": the tag editor it started";
        }
    }
}

bool AnyFile(const std::string& pattern)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return true;
}
} // namespace

class StartFailureTest : public InstalledProgramTest
{
protected:
    TempFolder m_folder;
};

// Each library missing, or in its place one whose window never reports ready (a test library of the
// build folder, copied in under the library's name).
TEST_F(StartFailureTest, WithoutADatabaseStringsOrCoreTheProgramEndsQuietly)
{
    std::string copy = m_folder.Path() + "Installation\\";
    CopyInstallation(Installation(), copy);
    ASSERT_TRUE(Exists(copy + "Vistrel-VQ2.exe"));
    const struct
    {
        const char* missing;
        const char* replacement;
    } cases[] = {{"PLUGINS\\Ambrel.dll", nullptr},
                 {"PLUGINS\\Velmora.dll", nullptr},
                 {"PLUGINS\\Osmarin.dll", nullptr},
                 {"PLUGINS\\Velmora.dll", "UnreadyStrings.dll"}};
    for (const auto& entry : cases)
    {
        const char* missing = entry.missing;
        std::string library = copy + missing;
        std::string aside = library + ".aside";
        ASSERT_TRUE(MoveFileA(library.c_str(), aside.c_str())) << missing;
        if (entry.replacement != nullptr)
        {
            ASSERT_TRUE(CopyFileA((TestProgramFolder() + entry.replacement).c_str(), library.c_str(), FALSE))
                << entry.replacement;
        }

        ProgramUnderTest program;
        ASSERT_TRUE(program.StartFrom(copy, "")) << missing;
        bool sawWindow = false;
        DWORD exitCode = 0;
        bool ended = ProgramUnderTest::WaitUntil(
            [&] {
                sawWindow = sawWindow || ShowsCaptionedWindow(program);
                return !program.IsRunning();
            },
            kExitLimit);
        EXPECT_TRUE(ended) << missing << ": the program did not end by itself";
        if (!ended)
            program.WaitForExit(0, exitCode);
        EXPECT_FALSE(sawWindow) << missing << ": no main window and no message";
        EXPECT_FALSE(AnyFile(copy + "*.IPC")) << missing;
        // A tag editor the start began is ended with it.
        ExpectItsTagEditorsEnd(program, kExitLimit, missing);
        if (entry.replacement != nullptr)
            DeleteFileA(library.c_str());
        ASSERT_TRUE(MoveFileA(aside.c_str(), library.c_str())) << missing;
    }
}

// A project package that an editor which ended early left in the program's temporary folder: the start
// offers it for recovery, listed; declined, the program goes on with its main window and the package
// stays where it was.
TEST_F(StartFailureTest, ALeftOverProjectPackageIsOfferedForRecovery)
{
    std::string copy = m_folder.Path() + "Installation\\";
    CopyInstallation(Installation(), copy);
    std::string work = copy + "Temp\\~Line1\\";
    CreateDirectoryA((copy + "Temp").c_str(), nullptr);
    ASSERT_TRUE(CreateDirectoryA(work.c_str(), nullptr));
    for (const char* name : {"Line1.tmp", "Line1.t2f"})
    {
        HANDLE file = CreateFileA((work + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, file) << name;
        CloseHandle(file);
    }

    ProgramUnderTest program;
    ASSERT_TRUE(program.StartFrom(copy, ""));
    HWND dialog = program.WaitForDialog(kStartLimit);
    ASSERT_NE(nullptr, dialog) << "no recovery offer";
    HWND list = GetDlgItem(dialog, 1061); // the recovery dialog's list of working folders
    ASSERT_NE(nullptr, list) << "the dialog shown is not the recovery offer";
    EXPECT_EQ(1, SendMessageA(list, LB_GETCOUNT, 0, 0));
    ASSERT_TRUE(ProgramUnderTest::PressButton(dialog, IDCANCEL));

    HWND mainWindow = program.WaitForSettledMainWindow(kStartLimit);
    ASSERT_NE(nullptr, mainWindow) << "the program did not go on after the offer was declined";
    EXPECT_TRUE(Exists(work + "Line1.t2f"));
    PostMessageA(mainWindow, WM_CLOSE, 0, 0);
    DWORD exitCode = 1;
    EXPECT_TRUE(program.WaitForExit(kExitLimit, exitCode));
    ExpectItsTagEditorsEnd(program, kExitLimit, "after the declined offer");
}
