// The fixture of the tests that drive the installed program on Seva projects as a user does: the
// commands chosen from the Seva frame's menu (the window messages a menu choice sends), the program's
// dialogs filled through their controls and its message boxes answered through their buttons; projects
// made through File > New or by the build's sample generator, and the installation's settings file put
// back after each test.
#pragma once
#include "InstalledProgramTest.h"

#include <commctrl.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ArchivePacker.h"
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "RemoteBlock.h"
#include "RemoteControls.h"
#include "SeriesTable.h"
#include "SevaSeries.h"
#include "TempFolder.h"

// A new project's model and the ending of its project file, for the rows a test repeats by series.
struct SeriesProject
{
    const char* model;
    const char* fileEnding;
};

class SevaProjectTest : public InstalledProgramTest
{
protected:
    // The application menu's commands: the ids the ribbon's application button carries.
    static constexpr WPARAM kNewProject = 25001;
    static constexpr WPARAM kOpenProject = 25002;
    static constexpr WPARAM kFirstRecentFile = 57616;
    static constexpr WPARAM kSaveProject = 25313;
    static constexpr WPARAM kExit = 57665;
    // The controls of the new-project and open-project dialogs of the model-independent core.
    static constexpr int kNewModel = 7721;
    static constexpr int kNewName = 7722;
    static constexpr int kNewFolder = 7723;
    static constexpr int kNewProtocol = 7724;
    static constexpr int kOpenPath = 7711;

    // The ribbon's screen preview button, the preview window's class and its save button.
    static constexpr WPARAM kScreenPreview = 35128;
    static constexpr char kPreviewWindowClass[] = "PreviewScreenFrame";
    static constexpr int kPreviewViewId = 0xE900;
    static constexpr int kPreviewSaveButton = 32872;
    // The file-name field of the system's save dialog (a combo box, or an edit in older templates).
    static constexpr int kFileNameCombo = 0x47C;
    static constexpr int kFileNameEdit = 0x480;
    // Its list of file types.
    static constexpr int kFileTypeList = 0x470;

    static constexpr char kProjectName[] = "Line5";
    // The Seva models' project files: the packed project folder.
    static constexpr char kProjectFileEnding[] = ".SVA";
    // The file of base screen 1 of the sample project, as the project database names screen files.
    static constexpr char kFirstScreenFile[] = "B0001.SCS";
    static constexpr char kModel48[] = "Seva 48";

    static std::string WindowTitle(HWND window)
    {
        return DialogDriver::WindowText(window);
    }

    // The working folders ("~<time>", and their "_ORG" copies) of the installation's temp folder.
    static std::vector<std::string> WorkingFolders()
    {
        std::vector<std::string> names;
        WIN32_FIND_DATAA found;
        HANDLE find = FindFirstFileA((Installation() + "Temp\\~*").c_str(), &found);
        if (find == INVALID_HANDLE_VALUE)
            return names;
        do
            names.push_back(found.cFileName);
        while (FindNextFileA(find, &found));
        FindClose(find);
        std::sort(names.begin(), names.end());
        return names;
    }

    // The program ended by its process id, as a user ends a program from outside, then the tag editor it
    // started; each awaited. A settings file being saved when the program ended keeps its last whole
    // version: the save writes a temporary beside it first, which holds nothing of anyone's and may stay,
    // and goes here.
    static void EndByProcessId(const ProgramUnderTest& program)
    {
        std::vector<DWORD> ended = {program.ProcessId()};
        for (DWORD child : program.ChildProcesses("TagEditor.exe"))
            ended.push_back(child);
        for (DWORD id : ended)
        {
            HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
            ASSERT_NE(nullptr, process) << id;
            EXPECT_TRUE(TerminateProcess(process, 9));
            WaitForSingleObject(process, kExitLimit);
            CloseHandle(process);
        }
        const std::string messages = Installation() + "MSGDATA\\";
        WIN32_FIND_DATAA found;
        HANDLE find = FindFirstFileA((messages + "xml*.tmp").c_str(), &found);
        if (find == INVALID_HANDLE_VALUE)
            return;
        do
            DeleteFileA((messages + found.cFileName).c_str());
        while (FindNextFileA(find, &found));
        FindClose(find);
    }

    // The paths of the modules the process holds, in upper case.
    static std::vector<std::string> LoadedModules(DWORD processId)
    {
        std::vector<std::string> modules;
        HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
        if (snapshot == INVALID_HANDLE_VALUE)
            return modules;
        MODULEENTRY32 entry = {};
        entry.dwSize = sizeof entry;
        for (BOOL more = Module32First(snapshot, &entry); more; more = Module32Next(snapshot, &entry))
        {
            std::string path = entry.szExePath;
            std::transform(path.begin(), path.end(), path.begin(), ::toupper);
            modules.push_back(path);
        }
        CloseHandle(snapshot);
        return modules;
    }

    static bool HoldsModule(const std::vector<std::string>& modules, const std::string& path)
    {
        std::string wanted = path;
        std::transform(wanted.begin(), wanted.end(), wanted.begin(), ::toupper);
        return std::find(modules.begin(), modules.end(), wanted) != modules.end();
    }

    // The files below a folder (relative names, sub-folders with their backslash), with their bytes.
    static void ReadTree(const std::string& root, const std::string& relative,
                  std::vector<std::pair<std::string, std::string>>& files)
    {
        WIN32_FIND_DATAA found;
        HANDLE find = FindFirstFileA((root + relative + "*").c_str(), &found);
        if (find == INVALID_HANDLE_VALUE)
            return;
        do
        {
            std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
                ReadTree(root, relative + name + "\\", files);
            else
                files.emplace_back(relative + name, TempFolder::Read(root + relative + name));
        } while (FindNextFileA(find, &found));
        FindClose(find);
        std::sort(files.begin(), files.end());
    }

    static std::vector<std::pair<std::string, std::string>> TreeOf(const std::string& root)
    {
        std::vector<std::pair<std::string, std::string>> files;
        ReadTree(root, "", files);
        return files;
    }

    static constexpr DWORD kGeneratorLimit = 60000;
    // How long a further message of the same step may take to show.
    static constexpr DWORD kSettleLimit = 2000;

    // The program writes its recent-file list into the installation's settings file: it is put back.
    SevaProjectTest() : m_settingsFile(Installation() + "CONFIGURATIONDATA\\VQ.INI")
    {
        m_settingsBefore = TempFolder::Read(m_settingsFile);
    }
    ~SevaProjectTest() override
    {
        std::ofstream(m_settingsFile, std::ios::binary | std::ios::trunc) << m_settingsBefore;
    }

    // Starts the program and waits for its main window to settle.
    HWND Start(ProgramUnderTest& program, const std::string& arguments = "")
    {
        if (!program.Start(arguments))
            return nullptr;
        return program.WaitForSettledMainWindow(kStartLimit);
    }

    // A menu choice of the main window: the command a menu sends.
    static void Choose(HWND mainWindow, WPARAM command) { PostMessageA(mainWindow, WM_COMMAND, command, 0); }

    // The next dialog of the program once its controls are there; null when none came.
    static HWND NextDialog(ProgramUnderTest& program, int controlId)
    {
        HWND dialog = nullptr;
        ProgramUnderTest::WaitUntil(
            [&] {
                return (dialog = program.FindDialog()) != nullptr && GetDlgItem(dialog, controlId) != nullptr;
            },
            kDialogLimit);
        return dialog;
    }

    // A visible window of the program that was not open before, holding the control; null when none came.
    static HWND NewWindowWith(ProgramUnderTest& program, const std::vector<HWND>& before, int controlId)
    {
        HWND found = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                    if (IsWindowVisible(window) && std::find(before.begin(), before.end(), window) == before.end() &&
                        RemoteControls::FindDescendant(window, controlId) != nullptr)
                        found = window;
                return found != nullptr;
            },
            kDialogLimit);
        return found;
    }

    // The system's file dialog that shows beside the owner, given the path (and the file type of that
    // place in its list, unless negative) and ended with OK; false when none came in time.
    static bool AnswerFileDialog(ProgramUnderTest& program, HWND owner, const std::string& path,
                                 int fileType = -1)
    {
        HWND dialog = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                    if (window != owner && IsWindowVisible(window) &&
                        (GetDlgItem(window, kFileNameCombo) != nullptr || GetDlgItem(window, kFileNameEdit) != nullptr))
                        dialog = window;
                return dialog != nullptr;
            },
            kDialogLimit);
        if (dialog == nullptr)
            return false;
        const int field = GetDlgItem(dialog, kFileNameCombo) != nullptr ? kFileNameCombo : kFileNameEdit;
        if (fileType >= 0)
        {
            SendMessageA(GetDlgItem(dialog, kFileTypeList), CB_SETCURSEL, static_cast<WPARAM>(fileType), 0);
            // the dialog takes a type when the list's choice ends
            RemoteControls::Notify(dialog, kFileTypeList, CBN_SELENDOK);
            Settle(dialog);
        }
        return DialogDriver::SetControlText(dialog, field, path) && DialogDriver::PressButton(dialog, IDOK);
    }

    // The next message box: its text once it shows, and the answer pressed; empty when none came.
    static std::string AnswerBox(ProgramUnderTest& program, int answer, DWORD limit = kStartLimit)
    {
        return AnswerFirstBox([&] { return program.FindDialog(); }, answer, limit);
    }

    // The message box that shows over the dialogs given: its text, once answered; empty when none came.
    static std::string AnswerBoxOver(ProgramUnderTest& program, std::vector<HWND> open, int answer)
    {
        const auto over = [&]() -> HWND
        {
            for (HWND window : program.TopLevelWindows())
                if (IsWindowVisible(window) && std::find(open.begin(), open.end(), window) == open.end() &&
                    !MessageBoxAnswerer::TextOfWindow(window).empty())
                    return window;
            return nullptr;
        };
        return AnswerFirstBox(over, answer, kDialogLimit);
    }

    // The window the finder gives, answered once it shows a text; a window that goes while it is read (a
    // dialog closing on its OK) is passed over for the next one found.
    static std::string AnswerFirstBox(const std::function<HWND()>& find, int answer, DWORD limit)
    {
        HWND box = nullptr;
        std::string text;
        bool pressed = false;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                box = find();
                text = box != nullptr ? MessageBoxAnswerer::TextOfWindow(box) : std::string();
                if (text.empty())
                    return false;
                pressed = MessageBoxAnswerer::AnswerWindow(box, answer);
                return pressed || IsWindow(box);
            },
            limit);
        if (text.empty())
            return std::string();
        EXPECT_TRUE(pressed) << text;
        ProgramUnderTest::WaitUntil([&] { return !IsWindow(box); }, kDialogLimit);
        return text;
    }

    // The main window that replaced the one given, once it settled.
    static HWND NextMainWindow(ProgramUnderTest& program, HWND previous)
    {
        HWND next = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                next = program.WaitForSettledMainWindow(kDialogLimit);
                return next != nullptr && next != previous;
            },
            kStartLimit);
        return next != previous ? next : nullptr;
    }

    // File > New with the model, the name, the folder and, when one is named, the host protocol; the main
    // window afterwards.
    HWND NewProject(ProgramUnderTest& program, HWND mainWindow, const std::string& folder,
                    const char* model = kModel48, const char* protocol = nullptr)
    {
        Choose(mainWindow, kNewProject);
        HWND dialog = NextDialog(program, kNewModel);
        if (dialog == nullptr)
            return nullptr;
        EXPECT_TRUE(DialogDriver::ChooseListItem(dialog, kNewModel, model));
        if (protocol != nullptr)
        {
            EXPECT_TRUE(DialogDriver::ChooseListItem(dialog, kNewProtocol, protocol)) << protocol;
        }
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, kNewName, kProjectName));
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, kNewFolder, folder));
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
        return NextMainWindow(program, mainWindow);
    }

    // File > Open with the path typed into the dialog.
    static void OpenProject(ProgramUnderTest& program, HWND mainWindow, const std::string& path)
    {
        Choose(mainWindow, kOpenProject);
        HWND dialog = NextDialog(program, kOpenPath);
        ASSERT_NE(nullptr, dialog) << "no open dialog";
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, kOpenPath, path));
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
    }

    // The program started without a project and the project opened through File > Open: frame is the
    // project's main window once it shows.
    void StartAndOpenFromMenu(ProgramUnderTest& program, const std::string& path, HWND& frame)
    {
        HWND mainWindow = Start(program);
        ASSERT_NE(nullptr, mainWindow);
        ASSERT_NO_FATAL_FAILURE(OpenProject(program, mainWindow, path));
        frame = NextMainWindow(program, mainWindow);
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // Ends the program from its menu, answering the save question when one is given (0: none is
    // asked), and checks that it ended cleanly.
    void ExitCleanly(ProgramUnderTest& program, HWND mainWindow, int saveAnswer = 0)
    {
        HWND tagEditorWindow = program.WaitForSlot(SLOT_TAG_EDITOR, kStartLimit);
        ProgramUnderTest tagEditor;
        ASSERT_TRUE(tagEditor.Attach(ProgramUnderTest::OwnerProcess(tagEditorWindow)));
        std::vector<HWND> windows = program.TopLevelWindows();
        windows.push_back(program.SlotWindow(SLOT_HUB));
        Choose(mainWindow, kExit);
        if (saveAnswer != 0)
        {
            EXPECT_FALSE(AnswerBox(program, saveAnswer).empty()) << "the save question";
        }
        ExpectCleanExit(program, windows, tagEditor);
    }

    // Every library of the series' load list (of that many libraries) is held by the program, and each
    // slot they register holds a window of the program that answers.
    static void ExpectSeriesLibrariesLoaded(ProgramUnderTest& program, const SeriesTable& series = SevaSeries(),
                                            int32_t libraryCount = 16)
    {
        std::vector<std::string> modules = LoadedModules(program.ProcessId());
        ASSERT_FALSE(modules.empty());
        EXPECT_EQ(libraryCount, series.libraryCount) << series.name;
        for (int32_t i = 0; i < series.libraryCount; ++i)
        {
            const SeriesLibrary& library = series.libraries[i];
            EXPECT_TRUE(HoldsModule(modules, Installation() + library.file)) << library.file;
            if (library.slot < 0)
                continue;
            HWND window = program.SlotWindow(library.slot);
            EXPECT_EQ(program.ProcessId(), ProgramUnderTest::OwnerProcess(window)) << library.file;
            EXPECT_TRUE(ProgramUnderTest::Answers(window)) << library.file << " in slot " << library.slot;
        }
    }

    // File > New of a Seva 48 project into the test's folder, checked as the user sees it, then Exit
    // with the save question answered "Yes": the saved project file, or empty when a step failed.
    std::string MakeSavedProject()
    {
        ProgramUnderTest program;
        HWND mainWindow = Start(program);
        EXPECT_NE(nullptr, mainWindow);
        HWND sevaFrame = mainWindow != nullptr ? NewProject(program, mainWindow, m_folder.Path()) : nullptr;
        EXPECT_NE(nullptr, sevaFrame)
            << "no Seva frame: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        if (sevaFrame == nullptr)
            return std::string();
        EXPECT_NE(std::string::npos, WindowTitle(sevaFrame).find(kProjectName)) << WindowTitle(sevaFrame);
        EXPECT_EQ(nullptr, program.FindDialog()) << "no error box";
        ExpectSeriesLibrariesLoaded(program);

        ExitCleanly(program, sevaFrame, IDYES);
        const std::string projectFile = m_folder.File(std::string(kProjectName) + kProjectFileEnding);
        EXPECT_TRUE(Exists(projectFile)) << projectFile;
        return Exists(projectFile) ? projectFile : std::string();
    }

    // The build's sample project (base screens 1 and 2, popup screen 3) made into the test's folder by
    // the build's generator; its project file, or empty when the generator failed.
    std::string MakeSampleProject()
    {
        const std::string folder = m_folder.Path() + "sample";
        if (RunBuildProgram("SampleProjectGenerator.exe", "\"" + folder + "\"") != 0)
            return std::string();
        const std::string projectFile = folder + "\\Sample\\Sample" + kProjectFileEnding;
        return Exists(projectFile) ? projectFile : std::string();
    }

    // Runs a program of the build's sample tools to its end; its exit code, -1 when it did not run.
    static int RunBuildProgram(const std::string& name, const std::string& arguments)
    {
        std::string command = "\"" + TestProgramFolder() + "..\\sample-tools\\" + name + "\" " + arguments;
        std::vector<char> line(command.begin(), command.end());
        line.push_back('\0');
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process = {};
        if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process))
            return -1;
        CloseHandle(process.hThread);
        DWORD code = static_cast<DWORD>(-1);
        if (WaitForSingleObject(process.hProcess, kGeneratorLimit) == WAIT_OBJECT_0)
            GetExitCodeProcess(process.hProcess, &code);
        else
            TerminateProcess(process.hProcess, 99);
        CloseHandle(process.hProcess);
        return static_cast<int>(code);
    }

    // Runs a program of the build's sample tools to its end and gives what it printed.
    static std::string OutputOfBuildProgram(const std::string& name, const std::string& arguments,
                                            int* exitCode = nullptr)
    {
        SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
        HANDLE reader = nullptr, writer = nullptr;
        if (!CreatePipe(&reader, &writer, &inherit, 0))
            return std::string();
        SetHandleInformation(reader, HANDLE_FLAG_INHERIT, 0);
        std::string command = "\"" + TestProgramFolder() + "..\\sample-tools\\" + name + "\" " + arguments;
        std::vector<char> line(command.begin(), command.end());
        line.push_back('\0');
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = writer;
        startup.hStdError = writer;
        PROCESS_INFORMATION process = {};
        const BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                            &startup, &process);
        CloseHandle(writer);
        std::string output;
        char chunk[512];
        DWORD read = 0;
        while (started && ReadFile(reader, chunk, sizeof chunk, &read, nullptr) && read > 0)
            output.append(chunk, read);
        CloseHandle(reader);
        if (started)
        {
            DWORD code = static_cast<DWORD>(-1);
            if (WaitForSingleObject(process.hProcess, kGeneratorLimit) == WAIT_OBJECT_0)
                GetExitCodeProcess(process.hProcess, &code);
            if (exitCode != nullptr)
                *exitCode = static_cast<int>(code);
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
        return output;
    }

    // Starts the program on the project file; the Seva frame, or null when the open failed.
    HWND OpenFromCommandLine(ProgramUnderTest& program, const std::string& projectFile)
    {
        return Start(program, "\"" + projectFile + "\"");
    }

    // Opens a damaged project: the program says so in a message (the same damage may be met by the
    // short-lived load and by the open, each telling it), every box is answered, and the program goes on
    // with a usable main window.
    void ExpectReportedWithAMessage(const std::string& projectFile)
    {
        ProgramUnderTest program;
        ASSERT_TRUE(program.Start("\"" + projectFile + "\""));
        std::vector<std::string> messages;
        for (std::string text = AnswerBox(program, IDOK, kStartLimit); !text.empty();
             text = AnswerBox(program, IDOK, kSettleLimit))
            messages.push_back(text);
        EXPECT_FALSE(messages.empty()) << "a message says why";
        HWND mainWindow = program.WaitForSettledMainWindow(kStartLimit);
        ASSERT_NE(nullptr, mainWindow);
        EXPECT_TRUE(ProgramUnderTest::Answers(mainWindow));
        EXPECT_EQ(nullptr, program.FindDialog());
        ExitCleanly(program, mainWindow);
    }

    // The build's driver that opens screens of the running program by kind and number with double
    // clicks on their project tree nodes, as the user does.
    static bool OpenScreensWithDriver(const std::string& screens)
    {
        return RunBuildProgram("TreeScreensDriver.exe", screens) == 0;
    }

    // The MDI children of the frame: the open screens' windows.
    static std::vector<HWND> ChildFrames(HWND frame)
    {
        HWND client = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
        return client != nullptr ? DirectChildren(client) : std::vector<HWND>();
    }

    // The parent's own children, top first, taken as one list: stepping from one child to the next
    // races the program, which reorders its screen windows as it activates one, so a step can miss a
    // window or meet one twice.
    static std::vector<HWND> DirectChildren(HWND parent)
    {
        ChildrenOf collected = {parent, {}};
        EnumChildWindows(parent, CollectDirectChild, reinterpret_cast<LPARAM>(&collected));
        return collected.children;
    }

    struct ChildrenOf
    {
        HWND parent;
        std::vector<HWND> children;
    };

    static BOOL CALLBACK CollectDirectChild(HWND child, LPARAM param)
    {
        auto* into = reinterpret_cast<ChildrenOf*>(param);
        if (GetParent(child) == into->parent)
            into->children.push_back(child);
        return TRUE;
    }

    // A saved project file read back by the build's reader through the installed libraries: what it
    // printed (a line a screen, a line an object), its exit code, and with a screen ("base:1") that
    // screen drawn by the screen-object library into the picture file.
    struct SavedProject
    {
        int exitCode = -1;
        std::string output;
        std::string picture;
    };

    SavedProject ReadSavedProject(const std::string& projectFile, const std::string& drawnScreen = "")
    {
        SavedProject read;
        const size_t nameStart = projectFile.find_last_of('\\') + 1;
        const std::string name = projectFile.substr(nameStart, projectFile.rfind('.') - nameStart);
        const std::string folder = m_folder.Path() + "read-" + std::to_string(++m_reads) + "\\";
        if (!ArchivePacker::Unpack(projectFile, folder))
            return read;
        // Without its last backslash, which would take the closing quote for a character.
        std::string arguments = "\"" + folder.substr(0, folder.size() - 1) + "\" " + name;
        if (!drawnScreen.empty())
        {
            read.picture = folder + "drawn.bmp";
            arguments += " " + drawnScreen + " \"" + read.picture + "\"";
        }
        read.output = OutputOfBuildProgram("SavedProjectReader.exe", arguments, &read.exitCode);
        return read;
    }

    // The objects the reader listed for the screen ("base 1"), one "<type> (l,t)-(r,b)" each.
    static std::vector<std::string> ObjectsRead(const SavedProject& read, const std::string& screen)
    {
        std::vector<std::string> objects;
        const std::string head = "screen " + screen + " ";
        size_t at = read.output.find(head);
        if (at == std::string::npos)
            return objects;
        at = read.output.find('\n', at);
        const std::string prefix = "  object ";
        while (at != std::string::npos && read.output.compare(at + 1, prefix.size(), prefix) == 0)
        {
            const size_t end = read.output.find('\n', at + 1);
            std::string line = read.output.substr(at + 1 + prefix.size(), end - at - 1 - prefix.size());
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            objects.push_back(line);
            at = end;
        }
        return objects;
    }

    // The pixels of a window's client area as the display shows them, and of a bitmap file, as 0x00RRGGBB
    // rows of a width and height.
    struct Pixels
    {
        int width = 0;
        int height = 0;
        std::vector<uint32_t> rgb;
        uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
    };

    static Pixels PixelsOf(HDC dc, HBITMAP bitmap, int width, int height)
    {
        Pixels pixels;
        BITMAPINFOHEADER header = {sizeof header, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        pixels.rgb.resize(static_cast<size_t>(width) * height);
        if (GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), pixels.rgb.data(),
                      reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS) == height)
        {
            pixels.width = width;
            pixels.height = height;
        }
        for (uint32_t& pixel : pixels.rgb)
            pixel &= 0x00FFFFFF;
        return pixels;
    }

    static Pixels ShownPixels(HWND window)
    {
        RECT client;
        GetClientRect(window, &client);
        POINT origin = {0, 0};
        ClientToScreen(window, &origin);
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
        SelectObject(memory, old);
        Pixels pixels = PixelsOf(memory, bitmap, client.right, client.bottom);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        return pixels;
    }

    // The ribbon's tab row lies below its top row, right of the application button; a tab's title is set
    // off from the next by its padding. Buttons of the row's right end follow the tabs.
    static constexpr int kTabRowLeft = 52;
    static constexpr int kTabRowTop = 26;
    static constexpr int kTabRowHeight = 24;
    static constexpr int kTabGap = 12;

    // The middles of the tabs' titles in the ribbon's tab row, left to right, found by their drawn text.
    static std::vector<POINT> TabTitles(HWND ribbon)
    {
        const Pixels shown = ShownPixels(ribbon);
        std::vector<POINT> titles;
        if (shown.width == 0)
            return titles;
        const uint32_t background = shown.At(shown.width - 1, kTabRowTop + kTabRowHeight / 2);
        int start = -1;
        int last = -kTabGap - 1;
        for (int x = kTabRowLeft; x < shown.width; ++x)
        {
            bool ink = false;
            for (int y = kTabRowTop + 4; y < kTabRowTop + kTabRowHeight - 4 && !ink; ++y)
                ink = (shown.At(x, y) & 0xFF) < 0x80 && shown.At(x, y) != background;
            if (!ink)
                continue;
            if (x - last > kTabGap)
            {
                if (start >= 0)
                    titles.push_back({(start + last) / 2, kTabRowTop + kTabRowHeight / 2});
                start = x;
            }
            last = x;
        }
        if (start >= 0)
            titles.push_back({(start + last) / 2, kTabRowTop + kTabRowHeight / 2});
        return titles;
    }

    static Pixels FilePixels(const std::string& path)
    {
        auto bitmap = static_cast<HBITMAP>(
            LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        if (bitmap == nullptr)
            return Pixels();
        BITMAP info = {};
        GetObjectA(bitmap, sizeof info, &info);
        HDC screen = GetDC(nullptr);
        Pixels pixels = PixelsOf(screen, bitmap, info.bmWidth, info.bmHeight);
        ReleaseDC(nullptr, screen);
        DeleteObject(bitmap);
        return pixels;
    }

    // The pixels of the view's area over the screen that differ from the library's drawing of the
    // saved screen (the view at zoom 1, unscrolled); a text naming the first few, empty when none.
    // Waits a while for the paint to come.
    std::string DifferencesFromTheLibrarysDrawing(HWND childFrame, const std::string& projectFile,
                                                  const std::string& screen)
    {
        HWND view = GetDlgItem(childFrame, kScreenViewId);
        const SavedProject read = ReadSavedProject(projectFile, screen);
        const Pixels drawn = FilePixels(read.picture);
        if (view == nullptr || read.exitCode != 0 || drawn.width == 0)
            return "no view or no drawing of " + screen + ": " + read.output;
        std::string differences;
        for (DWORD waited = 0; waited <= kSettleLimit; waited += kPollStep)
        {
            const Pixels shown = ShownPixels(view);
            differences = Differences(shown, drawn);
            if (differences.empty())
                break;
            Sleep(kPollStep);
        }
        return differences;
    }

    static std::string Differences(const Pixels& shown, const Pixels& drawn)
    {
        const int width = std::min(shown.width, drawn.width);
        const int height = std::min(shown.height, drawn.height);
        if (width <= 0 || height <= 0)
            return "nothing shown";
        std::string text;
        int count = 0;
        char one[64];
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (shown.At(x, y) != drawn.At(x, y) && ++count <= 5)
                {
                    snprintf(one, sizeof one, " (%d,%d) shows %06X, drawn %06X", x, y,
                             static_cast<unsigned>(shown.At(x, y)), static_cast<unsigned>(drawn.At(x, y)));
                    text += one;
                }
        if (count == 0)
            return std::string();
        return std::to_string(count) + " of " + std::to_string(width * height) + " pixels differ:" + text;
    }

    static constexpr DWORD kPollStep = 100;

    static constexpr int kScreenViewId = 0xE900; // a screen frame's first pane

    // A click as the window receives it, in its client coordinates; answered before the next step.
    static void Click(HWND window, int x, int y)
    {
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }

    // A double click as the window receives it: a click, then the second press as a double click and
    // its release, posted, so that they come while what the double click opens may already show.
    static void DoubleClick(HWND window, POINT point)
    {
        Click(window, point.x, point.y);
        PostMessageA(window, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }

    // How a property sheet is closed: its OK or Cancel button, or Escape on the keyboard.
    enum class SheetAnswer
    {
        Ok,
        Cancel,
        Escape,
    };
    struct SheetAt
    {
        POINT point;
        const char* title;
        SheetAnswer answer;
    };

    // The window that a double click on the view at the point opens (a part's sheet); null when none
    // shows.
    static HWND SheetOpenedAt(ProgramUnderTest& program, HWND view, POINT point)
    {
        const std::vector<HWND> open = program.TopLevelWindows();
        DoubleClick(view, point);
        return WindowShownBesides(program, open);
    }

    // A shown top-level window of the program that is not among those that were open; null when none
    // comes.
    static HWND WindowShownBesides(ProgramUnderTest& program, const std::vector<HWND>& open)
    {
        HWND shown = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                    if (IsWindowVisible(window) && std::find(open.begin(), open.end(), window) == open.end())
                        shown = window;
                return shown != nullptr;
            },
            kDialogLimit);
        return shown;
    }

    // The sheet that a double click at the point opens, in its detail view: its button that switches
    // that view on (100) pressed when no page of the sheet has the control yet.
    static HWND DetailSheetAt(ProgramUnderTest& program, HWND view, POINT point, int control)
    {
        HWND sheet = SheetOpenedAt(program, view, point);
        if (sheet == nullptr || RemoteControls::ShowPageWith(sheet, control) != nullptr)
            return sheet;
        constexpr int kDetailViewButton = 100;
        EXPECT_TRUE(DialogDriver::PressButton(sheet, kDetailViewButton));
        Settle(sheet);
        return sheet;
    }
    // What a part's sheet (opened at the point, in its detail view) shows, read by the caller's reader,
    // the sheet then left with Cancel: the values a sheet kept, without touching them.
    template <class Values, class Reader>
    static Values ShownAndCancelled(ProgramUnderTest& program, HWND view, POINT point, int control,
                                    const char* part, Reader read)
    {
        HWND sheet = DetailSheetAt(program, view, point, control);
        if (sheet == nullptr)
        {
            ADD_FAILURE() << part << "'s sheet";
            return {};
        }
        const Values shown = read(sheet);
        CloseSheet(program, sheet, IDCANCEL);
        return shown;
    }

    // The sheet closed with the button, a question OK asks (a missing keypad screen) answered No.
    static void CloseSheet(ProgramUnderTest& program, HWND sheet, int button)
    {
        EXPECT_TRUE(DialogDriver::PressButton(sheet, button));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil(
            [&]
            {
                HWND box = program.FindDialog();
                if (box != nullptr && box != sheet && IsWindow(sheet))
                    MessageBoxAnswerer::AnswerWindow(box, IDNO);
                return !IsWindow(sheet);
            },
            kDialogLimit))
            << button << ": " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // File > Save, its questions answered OK, until the project file is written; false when it is not.
    // A save that writes the same bytes again (a project saved as it was opened) is known by the file's
    // time of writing.
    static bool SaveUntilWritten(ProgramUnderTest& program, HWND frame, const std::string& projectFile)
    {
        const std::string before = TempFolder::Read(projectFile);
        const ULONGLONG writtenBefore = LastWritten(projectFile);
        Choose(frame, kSaveProject);
        return ProgramUnderTest::WaitUntil(
            [&]
            {
                if (HWND box = program.FindDialog())
                    MessageBoxAnswerer::AnswerWindow(box, IDOK);
                return LastWritten(projectFile) != writtenBefore || TempFolder::Read(projectFile) != before;
            },
            kStartLimit);
    }

    // The file's time of last writing; 0 when there is no such file.
    static ULONGLONG LastWritten(const std::string& path)
    {
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
            return 0;
        const FILETIME& time = data.ftLastWriteTime;
        return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    }

    // The sheet that a double click on the view at the row's point opens, known by its title and
    // closed as the row says.
    static void AnswerSheetAt(ProgramUnderTest& program, HWND view, const SheetAt& sheet)
    {
        HWND shown = SheetOpenedAt(program, view, sheet.point);
        ASSERT_NE(nullptr, shown) << sheet.title;
        EXPECT_EQ(sheet.title, WindowTitle(shown));
        if (sheet.answer == SheetAnswer::Escape)
            RealKey(shown, VK_ESCAPE);
        else
            EXPECT_TRUE(DialogDriver::PressButton(shown, sheet.answer == SheetAnswer::Ok ? IDOK : IDCANCEL));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(shown); }, kDialogLimit))
            << sheet.title << ": " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The tool box pane's control id, its pages' title height and its buttons' row height; the
    // figures page and its rectangle tool.
    static constexpr int kToolBoxId = 35149;
    static constexpr int kToolBoxTitleHeight = 20;
    static constexpr int kToolBoxRowHeight = 22;
    static constexpr int kFiguresPage = 1;
    static constexpr int kRectangleRow = 3;

    // The first window below parent, at any depth, with the control id.
    static HWND ChildWithId(HWND parent, int id)
    {
        for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        {
            if (GetDlgCtrlID(child) == id)
                return child;
            if (HWND found = ChildWithId(child, id))
                return found;
        }
        return nullptr;
    }

    // The tool box's page of that index opened by a click on its title, then a click on the row's tool
    // (sent: the tool box may stand behind another pane's tab); false when the tool box or its page is
    // not there.
    static bool ArmTool(HWND frame, int pageIndex, int row)
    {
        HWND toolBox = ChildWithId(frame, kToolBoxId);
        const std::vector<HWND> pages = toolBox != nullptr ? DirectChildren(toolBox) : std::vector<HWND>();
        if (pages.size() <= static_cast<size_t>(pageIndex))
            return false;
        RECT box;
        GetClientRect(toolBox, &box);
        Click(toolBox, 20,
              box.bottom - static_cast<int>(pages.size() - pageIndex) * kToolBoxTitleHeight +
                  kToolBoxTitleHeight / 2);
        RECT page;
        GetClientRect(pages[pageIndex], &page);
        if (page.bottom <= row * kToolBoxRowHeight)
            return false;
        Click(pages[pageIndex], 30, row * kToolBoxRowHeight + kToolBoxRowHeight / 2);
        return true;
    }

    // A press, moves in steps and a release.
    static void Drag(HWND window, POINT from, POINT to)
    {
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        for (int step = 1; step <= 4; ++step)
            SendMessageA(window, WM_MOUSEMOVE, MK_LBUTTON,
                         MAKELPARAM(from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4));
        SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    }

    // The real mouse at a point of the window's client area.
    static INPUT RealMouse(HWND window, POINT point, DWORD buttonFlags)
    {
        ClientToScreen(window, &point);
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dx = point.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = point.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttonFlags;
        return input;
    }

    // The real right button pressed and released at a point of the window's client area.
    static void RealRightClick(HWND window, POINT point)
    {
        SetForegroundWindow(GetAncestor(window, GA_ROOT));
        INPUT input[] = {RealMouse(window, point, 0), RealMouse(window, point, MOUSEEVENTF_RIGHTDOWN),
                         RealMouse(window, point, MOUSEEVENTF_RIGHTUP)};
        for (INPUT& one : input)
        {
            SendInput(1, &one, sizeof one);
            Sleep(20);
        }
        Settle(window);
    }

    // The selection grouped as a user groups it: a right click on a selected object of the view and the
    // menu's "&Group"; false when no menu came.
    static bool GroupFromTheContextMenu(const ProgramUnderTest& program, HWND view, POINT onSelected)
    {
        RealRightClick(view, onSelected);
        if (!ProgramUnderTest::WaitUntil([&] { return !ShownWindowsOfClass(program, kMenuClass).empty(); },
                                         kDialogLimit))
            return false;
        RealKey(ShownWindowsOfClass(program, kMenuClass).front(), 'G');
        Settle(view);
        return true;
    }

    // A click of the real mouse at a point of the window's client area: the program's window comes to
    // the front and the window under the point takes the focus, as when the user clicks there.
    static void RealClick(HWND window, POINT point)
    {
        RealDrag(window, point, point);
    }

    // The real mouse pressed at one point, moved in steps and released at another.
    static void RealDrag(HWND window, POINT from, POINT to)
    {
        SetForegroundWindow(GetAncestor(window, GA_ROOT));
        std::vector<INPUT> input = {RealMouse(window, from, 0), RealMouse(window, from, MOUSEEVENTF_LEFTDOWN)};
        for (int step = 1; step <= 4 && (from.x != to.x || from.y != to.y); ++step)
            input.push_back(RealMouse(
                window, {from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4}, 0));
        input.push_back(RealMouse(window, to, MOUSEEVENTF_LEFTUP));
        for (INPUT& one : input)
        {
            SendInput(1, &one, sizeof one);
            Sleep(20);
        }
        Settle(window);
    }

    // A key of the real keyboard, with Ctrl held when asked: the focused window of the program gets
    // it with the keyboard state a user's press gives (a posted key message carries no Ctrl state).
    static void RealKey(HWND window, WORD key, bool withCtrl = false)
    {
        std::vector<INPUT> input;
        auto add = [&input](WORD code, DWORD flags)
        {
            INPUT one = {};
            one.type = INPUT_KEYBOARD;
            one.ki.wVk = code;
            one.ki.dwFlags = flags;
            input.push_back(one);
        };
        if (withCtrl)
            add(VK_CONTROL, 0);
        add(key, 0);
        add(key, KEYEVENTF_KEYUP);
        if (withCtrl)
            add(VK_CONTROL, KEYEVENTF_KEYUP);
        SendInput(static_cast<UINT>(input.size()), input.data(), sizeof input[0]);
        Settle(window);
    }

    // Real input reaches the program's queue a little later: a while, then a sent message, which is
    // handled once the window's thread has taken what came before it.
    static void Settle(HWND window)
    {
        Sleep(150);
        SendMessageA(window, WM_NULL, 0, 0);
    }

    // Whether a page shows the control: a page of another series' build may lack it.
    static bool Offered(HWND page, int control)
    {
        HWND window = GetDlgItem(page, control);
        return window != nullptr && (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0;
    }

    static bool Checked(HWND page, int box)
    {
        return SendDlgItemMessageA(page, box, BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    // A check box clicked as a user clicks it, until it shows the tick; one ticked already is left.
    static void Tick(HWND page, int box)
    {
        EXPECT_TRUE(Checked(page, box) || RemoteControls::Tick(GetDlgItem(page, box), kDialogLimit)) << box;
        Settle(page);
    }

    // A control of the window clicked with the real mouse in its middle, once it is shown and enabled (a
    // posted click would reach a disabled one too).
    static void ClickEnabled(HWND window, int id)
    {
        HWND control = GetDlgItem(window, id);
        ASSERT_NE(nullptr, control) << id;
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return IsWindowVisible(control) != FALSE && IsWindowEnabled(control) != FALSE; },
            kDialogLimit))
            << id << " is shown and enabled";
        RECT area = {};
        GetClientRect(control, &area);
        RealClick(control, {area.right / 2, area.bottom / 2});
    }

    // The dialog left with its OK button, clicked as a user clicks it.
    static void ConfirmWithOk(ProgramUnderTest& program, HWND dialog)
    {
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDOK));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The object list pane's table: the list control of the view inside the docking pane of that id.
    static constexpr int kObjectListPaneId = 35146;
    static constexpr int kObjectListId = 1000;

    static HWND ObjectListOf(HWND frame)
    {
        HWND found = nullptr;
        EnumChildWindows(frame, TakeObjectList, reinterpret_cast<LPARAM>(&found));
        return found;
    }

    static BOOL CALLBACK TakeObjectList(HWND window, LPARAM found)
    {
        if (GetDlgCtrlID(window) != kObjectListId ||
            GetDlgCtrlID(GetParent(GetParent(window))) != kObjectListPaneId)
            return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }

    // The object list's first columns, which a row is read by.
    static constexpr int kObjectColumns = 4;

    // The object list's rows, every column's text of each.
    static std::vector<std::string> ObjectRows(HWND list)
    {
        std::vector<std::string> rows;
        RemoteBlock block(list);
        const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        for (int row = 0; row < count && block.IsReady(); ++row)
        {
            std::string text;
            for (int column = 0; column < kObjectColumns; ++column)
            {
                LVITEMA item = {};
                item.iSubItem = column;
                item.pszText = block.Text();
                item.cchTextMax = RemoteBlock::kTextSize;
                block.Write(item);
                SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), block.Record());
                text += "[" + block.ReadText() + "]";
            }
            rows.push_back(text);
        }
        return rows;
    }

    // The object list's rows once there are that many.
    static std::vector<std::string> ObjectRowsOnceThereAre(HWND frame, size_t count)
    {
        ProgramUnderTest::WaitUntil(
            [&]
            {
                HWND list = ObjectListOf(frame);
                return list != nullptr &&
                       SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) == static_cast<LRESULT>(count);
            },
            kStartLimit);
        HWND list = ObjectListOf(frame);
        return list != nullptr ? ObjectRows(list) : std::vector<std::string>();
    }

    // The object list's selected rows.
    static std::vector<std::string> SelectedRows(HWND frame)
    {
        HWND list = ObjectListOf(frame);
        std::vector<std::string> selected;
        const std::vector<std::string> rows = list != nullptr ? ObjectRows(list) : std::vector<std::string>();
        for (size_t row = 0; row < rows.size(); ++row)
            if (SendMessageA(list, LVM_GETITEMSTATE, row, LVIS_SELECTED) != 0)
                selected.push_back(rows[row]);
        return selected;
    }

    // The object list's selected rows once they are the ones expected (the list follows the view a
    // little later), or as they are at the time limit.
    static std::vector<std::string> SelectedOnceTheyAre(HWND frame, const std::vector<std::string>& expected)
    {
        std::vector<std::string> selected;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                selected = SelectedRows(frame);
                return selected == expected;
            },
            kSettleLimit);
        return selected;
    }

    // The view of the one screen frame open.
    static HWND OnlyScreenView(HWND frame)
    {
        const std::vector<HWND> frames = ChildFrames(frame);
        return frames.size() == 1 ? GetDlgItem(frames.front(), kScreenViewId) : nullptr;
    }

    // The list view's selected row; -1 when none.
    static int SelectedRowOf(HWND list)
    {
        return static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    }

    static constexpr int kRibbonBarId = 59398;
    static constexpr char kTipClass[] = "tooltips_class32";
    static constexpr char kMenuClass[] = "#32768";
    static constexpr char kNewScreenTip[] = "New Screen";

    struct WindowSearch
    {
        DWORD process;
        const char* className;
        std::vector<HWND> found;
    };

    static BOOL CALLBACK CollectShown(HWND window, LPARAM data)
    {
        auto* search = reinterpret_cast<WindowSearch*>(data);
        char name[64] = "";
        GetClassNameA(window, name, sizeof name);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == search->process && IsWindowVisible(window) && lstrcmpiA(name, search->className) == 0)
            search->found.push_back(window);
        return TRUE;
    }

    // The program's shown top-level windows of a class: its tips, its open menus.
    static std::vector<HWND> ShownWindowsOfClass(const ProgramUnderTest& program, const char* className)
    {
        WindowSearch search = {program.ProcessId(), className, {}};
        EnumWindows(CollectShown, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    static std::string ShownTips(const ProgramUnderTest& program)
    {
        std::string texts;
        for (HWND tip : ShownWindowsOfClass(program, kTipClass))
            texts += "[" + DialogDriver::WindowText(tip) + "]";
        return texts;
    }

    // The tip that shows while the real mouse rests on a point of the window's client area; empty when
    // none shows. The mouse first rests on the top-level window's middle until no tip shows, so that a
    // tip left from where an earlier step put the mouse (the ribbon's New Screen) is not taken for it.
    static std::string TipAt(const ProgramUnderTest& program, HWND window, POINT point)
    {
        HWND top = GetAncestor(window, GA_ROOT);
        SetForegroundWindow(top);
        RECT frame;
        GetClientRect(top, &frame);
        INPUT away = RealMouse(top, {frame.right / 2, frame.bottom / 2}, 0);
        SendInput(1, &away, sizeof away);
        ProgramUnderTest::WaitUntil([&] { return ShownTips(program).empty(); }, kDialogLimit);
        INPUT move = RealMouse(window, point, 0);
        SendInput(1, &move, sizeof move);
        std::string tip;
        ProgramUnderTest::WaitUntil([&] { return !(tip = ShownTips(program)).empty(); }, kDialogLimit);
        return tip;
    }

    // The real mouse moved over the ribbon's panels until the tip names the button; the point in the
    // ribbon's client area, or (-1, -1) when no element shows that tip.
    static POINT PointWithTip(const ProgramUnderTest& program, HWND ribbon, const std::string& tip)
    {
        RECT client;
        GetClientRect(ribbon, &client);
        SetForegroundWindow(GetAncestor(ribbon, GA_ROOT));
        for (int y = 40; y < client.bottom - 10; y += 20)
            for (int x = 10; x < client.right - 10; x += 12)
            {
                INPUT move = RealMouse(ribbon, {x, y}, 0);
                SendInput(1, &move, sizeof move);
                Sleep(30);
                SendMessageA(ribbon, WM_NULL, 0, 0);
                if (ShownTips(program) == "[" + tip + "]")
                    return {x, y};
            }
        return {-1, -1};
    }

    // A base screen added as the user adds it: the ribbon's New Screen button clicked with the real
    // mouse, its menu's first entry chosen with the keys and the screen's properties confirmed; false
    // when a step's window did not come. With screens open already, the new one is among those open.
    // The ribbon's New Screen button clicked and its menu's first entry chosen with the keyboard, as a
    // user does: the new screen's sheet. On a busy machine the menu can come after its keys were typed,
    // or close under them; the user then sees no sheet and tries again, once the menu is gone.
    static HWND ChooseNewBaseScreen(const ProgramUnderTest& program, HWND frame)
    {
        HWND ribbon = GetDlgItem(frame, kRibbonBarId);
        const POINT onButton = ribbon != nullptr ? PointWithTip(program, ribbon, kNewScreenTip) : POINT{-1, -1};
        if (onButton.x == -1)
            return nullptr;
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            if (HWND sheet = program.FindDialog())
                return sheet;
            RealClick(ribbon, onButton);
            if (!ProgramUnderTest::WaitUntil([&] { return !ShownWindowsOfClass(program, kMenuClass).empty(); },
                                             kDialogLimit))
                continue;
            const HWND menu = ShownWindowsOfClass(program, kMenuClass).front();
            RealKey(menu, VK_DOWN);
            RealKey(menu, VK_RETURN);
            if (HWND sheet = program.WaitForDialog(kDialogLimit))
                return sheet;
            for (HWND open : ShownWindowsOfClass(program, kMenuClass))
                RealKey(open, VK_ESCAPE);
        }
        return program.FindDialog();
    }

    static bool NewBaseScreen(const ProgramUnderTest& program, HWND frame, size_t openAfter = 1)
    {
        HWND sheet = ChooseNewBaseScreen(program, frame);
        return sheet != nullptr && DialogDriver::PressButton(sheet, IDOK) &&
               ProgramUnderTest::WaitUntil(
                   [&]
                   {
                       return openAfter == 1 ? OnlyScreenTakesInput(frame)
                                             : ChildFrames(frame).size() == openAfter;
                   },
                   kStartLimit);
    }

    // A part or figure drawn from its tool as a user drags it, from one corner to the other.
    static void DrawWithTool(HWND frame, HWND view, WPARAM tool, POINT from, POINT to)
    {
        Choose(frame, tool);
        Settle(view);
        Drag(view, from, to);
        Settle(view);
    }

    // The middle of the rectangle the two corners span.
    static POINT Between(POINT from, POINT to) { return {(from.x + to.x) / 2, (from.y + to.y) / 2}; }

    // The program started and a new project of the model made in the folder: the main window. Call it
    // inside ASSERT_NO_FATAL_FAILURE.
    void StartWithNewProject(ProgramUnderTest& program, const std::string& folder, const char* model,
                             HWND& frame, const char* protocol = nullptr)
    {
        HWND mainWindow = Start(program);
        ASSERT_NE(nullptr, mainWindow);
        frame = NewProject(program, mainWindow, folder, model, protocol);
        ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The program started, a new project of the model made in the folder and its first base screen
    // added: the main window and the screen's view. Call it inside ASSERT_NO_FATAL_FAILURE.
    void StartWithNewScreen(ProgramUnderTest& program, const std::string& folder, const char* model, HWND& frame,
                            HWND& view, const char* protocol = nullptr)
    {
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder, model, frame, protocol));
        ASSERT_TRUE(NewBaseScreen(program, frame))
            << "the new screen's window; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        view = OnlyScreenView(frame);
        ASSERT_NE(nullptr, view);
    }

    // The saved project opened from the menu of a new start, and the view of its first base screen. Call
    // it inside ASSERT_NO_FATAL_FAILURE.
    void ReopenedScreen(ProgramUnderTest& program, const std::string& projectFile, HWND& frame, HWND& view)
    {
        ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
        ASSERT_TRUE(OpenScreensWithDriver("base:1"));
        view = OnlyScreenView(frame);
        ASSERT_NE(nullptr, view);
    }

    // Online mode started from the ribbon: the screen monitor it opens, titled with the screen's
    // number; null when no window came or a message box came instead.
    static HWND StartOnline(ProgramUnderTest& program, HWND frame, const std::string& screenNumber)
    {
        Choose(frame, kOnlineStartStop);
        HWND monitor = nullptr;
        if (!ProgramUnderTest::WaitUntil([&] { return (monitor = program.FindDialog()) != nullptr; }, kDialogLimit))
            return nullptr;
        const std::string message = MessageBoxAnswerer::TextOfWindow(monitor);
        if (!message.empty())
        {
            ADD_FAILURE() << "a message instead of the monitor: " << message;
            return nullptr;
        }
        EXPECT_NE(std::string::npos, WindowTitle(monitor).find(" " + screenNumber + " ")) << WindowTitle(monitor);
        return monitor;
    }
    static constexpr WPARAM kOnlineStartStop = 32888;

    // The one screen frame's view has the focus: the frame has made it the active view, so the tool
    // box sends its tools there. A screen frame shows before its view is activated, and a tool armed
    // in between is dropped.
    static bool OnlyScreenTakesInput(HWND frame)
    {
        const std::vector<HWND> frames = ChildFrames(frame);
        HWND view = frames.size() == 1 ? GetDlgItem(frames.front(), kScreenViewId) : nullptr;
        return view != nullptr && ProgramUnderTest::FocusOf(frame) == view;
    }

    std::string m_settingsFile;
    std::string m_settingsBefore;
    TempFolder m_folder;
    int m_reads = 0;
};
