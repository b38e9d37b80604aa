/*
 * Brackets a test on the installed program with two looks at its folder: the constructor clears
 * the old log and takes the snapshot, and the exit checks compare against it.
 * CloseAndExpectCleanExit collects the process and window handles while the program still runs,
 * posts the close and hands them to ExpectCleanExit. That waits for both processes before it
 * trusts the log, and ends in ExpectNoLeftovers. The file helpers read the disk afresh at each
 * call, so their results hold for that moment only.
 */
#include "InstalledProgramTest.h"

#include "CXml.h"

namespace
{
std::string TagEditorLogPath()
{
    return ProgramUnderTest::InstallationFolder() + "PLUGINS\\TagEditor.log";
}

// The log is the stand-in's, appended by every start: each test reads only its own lines.
std::string ForgetTagEditorLog()
{
    DeleteFileA(TagEditorLogPath().c_str());
    return ProgramUnderTest::InstallationFolder();
}

// Opening a file without sharing it succeeds only while no other handle of it is open: a writer's,
// or a rename's that has just put the file in place.
bool OpensUnshared(const std::string& path)
{
    // Share mode 0 asks for sole use. OPEN_EXISTING makes a missing file fail just like one still
    // held, so a waiter can simply try again in both cases.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // Closed at once, or this probe would itself keep the file from other programs.
    CloseHandle(file);
    return true;
}
} // namespace

// The log goes before the snapshot lists the folder, so the log this test makes counts as new and
// is removed with the fixture.
InstalledProgramTest::InstalledProgramTest() : m_installation(ForgetTagEditorLog()) {}

bool InstalledProgramTest::Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool InstalledProgramTest::WaitUntilWritten(const std::string& path, DWORD limitMilliseconds)
{
    return ProgramUnderTest::WaitUntil([&] { return OpensUnshared(path); }, limitMilliseconds);
}

std::vector<std::string> InstalledProgramTest::SlotTableFiles()
{
    std::vector<std::string> files;
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((Installation() + "*.IPC").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return files;
    // Only real "*.IPC" files count: Wine's pattern match also returns folders that other test
    // programs create and remove in the installation folder meanwhile.
    do
    {
        std::string name = found.cFileName;
        bool isFile = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
        // The size test keeps the offset inside the name and rules out a bare ".IPC"; for "A.IPC"
        // the comparison starts at 5 - 4 = 1.
        if (isFile && name.size() > 4 && lstrcmpiA(name.c_str() + name.size() - 4, ".IPC") == 0)
            files.push_back(name);
    } while (FindNextFileA(find, &found));
    FindClose(find);
    return files;
}

std::vector<LauncherStandIn::LogLine> InstalledProgramTest::TagEditorLog()
{
    return LauncherStandIn::ReadLog(TagEditorLogPath());
}

std::vector<std::string> InstalledProgramTest::TagEditorMessages()
{
    std::vector<std::string> numbers;
    for (const LauncherStandIn::LogLine& line : TagEditorLog())
    {
        // A line without fields has no line[0] to read.
        if (!line.empty())
            numbers.push_back(line[0]);
    }
    return numbers;
}

InstalledProgramTest::ParameterFileContents InstalledProgramTest::ReadParameterFile(const std::string& path)
{
    ParameterFileContents contents;
    CXml document;
    if (!document.Open(path.c_str()))
        return contents;
    CXmlNodePtr root = document.GetRoot();
    contents.root = static_cast<LPCSTR>(root->GetName());
    if (contents.root == "IComData")
    {
        // An answer nests its texts below items, and only the first item is read; without items
        // key and value stay empty.
        CXmlNodesPtr items = document.SelectNodes("AssociatedData/item");
        if (items->GetCount() > 0)
        {
            contents.key =
                static_cast<LPCSTR>(items->GetItem(0)->SelectSingleNode("key/string")->GetValue(""));
            contents.value =
                static_cast<LPCSTR>(items->GetItem(0)->SelectSingleNode("value/string")->GetValue(""));
        }
        return contents;
    }
    // Other roots hold the texts as direct children in any order; of several with the same name
    // the last one wins.
    CXmlNodesPtr children = root->GetChildren();
    for (int i = 0; i < children->GetCount(); ++i)
    {
        CXmlNodePtr child = children->GetItem(i);
        CString text;
        child->_GetValue(text);
        if (child->GetName() == "Key")
            contents.key = static_cast<LPCSTR>(text);
        else if (child->GetName() == "Value")
            contents.value = static_cast<LPCSTR>(text);
    }
    return contents;
}

std::string InstalledProgramTest::Decimal(HWND window)
{
    // Window handles carry 32 significant bits, so the narrowing loses nothing: 0x100A2 gives
    // "65698".
    return std::to_string(static_cast<unsigned long>(reinterpret_cast<uintptr_t>(window)));
}

void InstalledProgramTest::ExpectCleanExit(ProgramUnderTest& program, const std::vector<HWND>& windows,
                                           ProgramUnderTest& tagEditor, bool startMayBeCancelled)
{
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(kExitLimit, exitCode)) << "the program did not end in time";
    EXPECT_EQ(0u, exitCode);
    EXPECT_EQ(std::vector<std::string>{}, SlotTableFiles());
    for (HWND window : windows)
        EXPECT_FALSE(IsWindow(window)) << "window " << Decimal(window) << " survived the program";
    EXPECT_TRUE(program.TopLevelWindows().empty());

    // The log is read only after the tag editor has ended, when it can add no more lines. Its exit
    // code is not compared.
    ASSERT_TRUE(tagEditor.WaitForExit(kExitLimit, exitCode)) << "the tag editor was left running";
    std::vector<std::string> messages = TagEditorMessages();
    if (startMayBeCancelled && messages.empty())
        return ExpectNoLeftovers();
    // Must stop here on a shorter log, since end() - 2 below needs two entries.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ((std::vector<std::string>{"6029", "6038"}),
              std::vector<std::string>(messages.end() - 2, messages.end()))
        << "WM_EXT_CLOSE and WM_SHUTDOWN end the tag editor's log";
    ExpectNoLeftovers();
}

void InstalledProgramTest::CloseAndExpectCleanExit(ProgramUnderTest& program, HWND mainWindow)
{
    // The tag editor is found through its slot window, so it must be attached before the close
    // takes that window away.
    HWND tagEditorWindow = program.WaitForSlot(SLOT_TAG_EDITOR, kStartLimit);
    ProgramUnderTest tagEditor;
    ASSERT_TRUE(tagEditor.Attach(ProgramUnderTest::OwnerProcess(tagEditorWindow)));
    std::vector<HWND> windows = program.TopLevelWindows();
    windows.push_back(program.SlotWindow(SLOT_HUB));
    // Posted, not sent: the test goes on to its timed waits without waiting for the program to
    // handle the close.
    PostMessageA(mainWindow, WM_CLOSE, 0, 0);
    ExpectCleanExit(program, windows, tagEditor);
}

void InstalledProgramTest::ExpectNoLeftovers()
{
    EXPECT_EQ(std::vector<std::string>{}, m_installation.Leftovers());
}
