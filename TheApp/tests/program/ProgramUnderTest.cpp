/*
 * Watches one process from outside through its handle and its id, which StartFrom and Attach set
 * as a pair and Release clears. The id serves to find windows, child processes and the slot table;
 * the handle serves to wait for idleness or the end and to terminate. The WaitFor methods for
 * windows, slots and children repeat a plain lookup inside WaitUntil and give null or 0 at the
 * limit. Start or Attach comes first: without a process the window and child lookups find nothing.
 */
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "ProgramUnderTest.h"

#include <tlhelp32.h>

#include <cstring>

namespace
{
const char kDialogClass[] = "#32770";
const DWORD kPollMilliseconds = 20;

std::string ClassOf(HWND window)
{
    // Zeroed, so a window that has gone in the meantime yields an empty name; a name over 63
    // characters is cut.
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

struct WindowList
{
    DWORD processId;
    std::vector<HWND> windows;
};

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM parameter)
{
    auto* list = reinterpret_cast<WindowList*>(parameter);
    if (ProgramUnderTest::OwnerProcess(window) == list->processId)
        list->windows.push_back(window);
    // TRUE keeps the enumeration going, so the list gets every match and not just the first.
    return TRUE;
}

// What the thread of the window has: its focus, its capture; all null when it cannot be asked.
GUITHREADINFO ThreadInfoOf(HWND window)
{
    GUITHREADINFO info = {};
    // GetGUIThreadInfo fails unless the size is filled in beforehand.
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info))
        info.hwndFocus = info.hwndCapture = nullptr;
    return info;
}
} // namespace

// The tag editor the program started goes with it: a program ended from outside cannot close it, and
// a later test must not meet it. (Not every child: Wine's desktop and services start as children of
// the first program that needs them, and serve the later tests.)
ProgramUnderTest::~ProgramUnderTest()
{
    if (IsRunning())
    {
        // Taken before Release, which clears the id that ChildProcesses compares parents with.
        const std::vector<DWORD> children = ChildProcesses("TagEditor.exe");
        TerminateProcess(m_process, 99);
        // TerminateProcess returns before the process is gone; the wait, at most five seconds,
        // lets it really end first.
        WaitForSingleObject(m_process, 5000);
        for (DWORD child : children)
            EndProcess(child);
    }
    Release();
}

void ProgramUnderTest::EndProcess(DWORD processId)
{
    // The wait needs SYNCHRONIZE, the ending PROCESS_TERMINATE. Null usually means the process has
    // already ended.
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, processId);
    if (process == nullptr)
        return;
    TerminateProcess(process, 99);
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
}

void ProgramUnderTest::Release()
{
    // Closing the handle does not end the process. While it is open, Windows gives the id to no
    // other process, so handle and id are dropped together.
    if (m_process != nullptr)
        CloseHandle(m_process);
    m_process = nullptr;
    m_processId = 0;
}

std::string ProgramUnderTest::InstallationFolder()
{
    return ::InstallationFolder();
}

std::string ProgramUnderTest::ProgramPath()
{
    return InstallationFolder() + "Vistrel-VQ2.exe";
}

bool ProgramUnderTest::Start(const std::string& arguments)
{
    return StartFrom(InstallationFolder(), arguments);
}

bool ProgramUnderTest::StartFrom(const std::string& installation, const std::string& arguments)
{
    // A program held from an earlier start is let go, not ended; if the new start fails, the
    // object holds none.
    Release();
    std::string program = installation + "Vistrel-VQ2.exe";
    // With no separate application name, the first token names the program, so the quotes keep a
    // folder with spaces in one piece: "C:\My Tests\Vistrel-VQ2.exe" followed by a space and the
    // arguments.
    std::string commandLine = "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
    // CreateProcessA takes a writable buffer; the range copied from the string lacks the
    // terminator, which is added by hand.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, installation.c_str(),
                        &startup, &process))
        return false;
    // Just the process handle is kept, owned by this object until Release.
    CloseHandle(process.hThread);
    m_process = process.hProcess;
    m_processId = process.dwProcessId;
    return true;
}

bool ProgramUnderTest::Attach(DWORD processId)
{
    Release();
    // Rights for the waits, for the exit code and idle query, and for the destructor's
    // termination.
    m_process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE, FALSE, processId);
    if (m_process == nullptr)
        return false;
    m_processId = processId;
    return true;
}

bool ProgramUnderTest::IsRunning() const
{
    // A wait of zero only asks: a timeout means not yet ended. Unlike a look at the exit code,
    // this cannot mistake a program that ended with 259 (STILL_ACTIVE) for a running one.
    return m_process != nullptr && WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT;
}

DWORD ProgramUnderTest::OwnerProcess(HWND window)
{
    // Stays 0 when the window no longer exists.
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    return owner;
}

std::vector<HWND> ProgramUnderTest::TopLevelWindows() const
{
    WindowList list = {m_processId, {}};
    // Without this check, id 0 would match windows that vanish during the enumeration, as
    // OwnerProcess gives 0 for them.
    if (m_processId != 0)
        EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&list));
    return list.windows;
}

HWND ProgramUnderTest::WaitForMainWindow(DWORD limitMilliseconds) const
{
    HWND found = nullptr;
    WaitUntil(
        [&]
        {
            // Before its first idle moment the program is still starting (a splash may show).
            if (!IsRunning() || WaitForInputIdle(m_process, kPollMilliseconds) != 0)
                return false;
            for (HWND window : TopLevelWindows())
            {
                // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME; a test for non-zero would
                // also accept a window with a mere border.
                bool captioned = (GetWindowLongA(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
                if (IsWindowVisible(window) && captioned && GetWindow(window, GW_OWNER) == nullptr &&
                    ClassOf(window) != kDialogClass)
                {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        limitMilliseconds);
    return found;
}

HWND ProgramUnderTest::WaitForSettledMainWindow(DWORD limitMilliseconds) const
{
    const DWORD kSettleMilliseconds = 500;
    HWND settled = nullptr;
    WaitUntil(
        [&]
        {
            // The short inner limit leaves the waiting to the outer loop. That loop looks at the
            // clock between passes, so a call can overrun its limit by the settle time and the
            // time Answers takes.
            HWND first = WaitForMainWindow(kPollMilliseconds);
            if (first == nullptr)
                return false;
            Sleep(kSettleMilliseconds);
            // A replaced frame has another handle, so a differing second find starts the settling
            // over.
            if (WaitForMainWindow(kPollMilliseconds) != first || !Answers(first))
                return false;
            settled = first;
            return true;
        },
        limitMilliseconds);
    return settled;
}

HWND ProgramUnderTest::FindDialog() const
{
    for (HWND window : TopLevelWindows())
    {
        if (IsWindowVisible(window) && ClassOf(window) == kDialogClass)
            return window;
    }
    return nullptr;
}

HWND ProgramUnderTest::WaitForDialog(DWORD limitMilliseconds) const
{
    HWND found = nullptr;
    // The assignment inside the condition keeps the last find, which is null after a timeout.
    WaitUntil([&] { return (found = FindDialog()) != nullptr; }, limitMilliseconds);
    return found;
}

std::string ProgramUnderTest::DialogStaticText(HWND dialog)
{
    return MessageBoxAnswerer::TextOfWindow(dialog);
}

std::string ProgramUnderTest::ControlText(HWND dialog, int controlId)
{
    // A missing control and an empty one both give an empty string.
    HWND control = GetDlgItem(dialog, controlId);
    return control != nullptr ? DialogDriver::WindowText(control) : std::string();
}

bool ProgramUnderTest::PressButton(HWND dialog, int buttonId)
{
    return DialogDriver::PressButton(dialog, buttonId);
}

// Not SMTO_ABORTIFHUNG: a program just out of a long wait still counts as hung for a moment.
bool ProgramUnderTest::Answers(HWND window, DWORD limitMilliseconds)
{
    DWORD_PTR result = 0;
    // WM_NULL has no effect on the receiver; a result of 0 means a timeout or a failed send.
    return IsWindow(window) &&
           SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, limitMilliseconds, &result) != 0;
}

bool ProgramUnderTest::ReadSlotTable(SlotTableLayout& table) const
{
    // The name is the id in decimal digits, so process 4312 is looked up as "4312".
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, std::to_string(m_processId).c_str());
    if (mapping == nullptr)
        return false;
    const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof table);
    if (view != nullptr)
    {
        // Copied out because the view's memory is invalid once unmapped. No lock is taken, so the
        // copy shows the table at this moment; on failure the caller's table stays untouched.
        std::memcpy(&table, view, sizeof table);
        UnmapViewOfFile(view);
    }
    CloseHandle(mapping);
    return view != nullptr;
}

HWND ProgramUnderTest::SlotWindow(int slot) const
{
    SlotTableLayout table = {};
    // The index is checked first, as it goes straight into the array below.
    if (!IsSlotIndex(slot) || !ReadSlotTable(table))
        return nullptr;
    return SlotEntryToWindow(table.windows[slot]);
}

HWND ProgramUnderTest::WaitForSlot(int slot, DWORD limitMilliseconds) const
{
    HWND window = nullptr;
    WaitUntil([&] { return (window = SlotWindow(slot)) != nullptr; }, limitMilliseconds);
    return window;
}

std::vector<DWORD> ProgramUnderTest::ChildProcesses(const std::string& executableName) const
{
    std::vector<DWORD> children;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return children;
    PROCESSENTRY32 entry = {};
    // Process32First fails without the size.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
    {
        // Windows keeps the parent's id in the entry after the parent ends. The check for 0 keeps
        // an object without a program from matching processes whose recorded parent is 0.
        if (m_processId != 0 && entry.th32ParentProcessID == m_processId &&
            _stricmp(entry.szExeFile, executableName.c_str()) == 0)
            children.push_back(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return children;
}

DWORD ProgramUnderTest::WaitForChildProcess(const std::string& executableName, DWORD limitMilliseconds) const
{
    DWORD child = 0;
    WaitUntil(
        [&]
        {
            const std::vector<DWORD> children = ChildProcesses(executableName);
            // With several children the first in the snapshot is taken; 0 stands for none.
            child = children.empty() ? 0 : children.front();
            return child != 0;
        },
        limitMilliseconds);
    return child;
}

bool ProgramUnderTest::WaitForExit(DWORD limitMilliseconds, DWORD& exitCode) const
{
    // exitCode is left as it was when the process has not ended in time.
    if (m_process == nullptr || WaitForSingleObject(m_process, limitMilliseconds) != WAIT_OBJECT_0)
        return false;
    return GetExitCodeProcess(m_process, &exitCode) != FALSE;
}

bool ProgramUnderTest::WaitUntil(const std::function<bool()>& condition, DWORD limitMilliseconds)
{
    DWORD start = GetTickCount();
    for (;;)
    {
        // Tested before the clock, so even a limit of 0 gives one try. With a limit of 50 the
        // tries come at about 0, 20, 40 and 60 milliseconds, the last one just past the limit.
        if (condition())
            return true;
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // is 32 milliseconds.
        if (GetTickCount() - start >= limitMilliseconds)
            return false;
        Sleep(kPollMilliseconds);
    }
}

HWND ProgramUnderTest::FocusOf(HWND window)
{
    return ThreadInfoOf(window).hwndFocus;
}

HWND ProgramUnderTest::CaptureOf(HWND window)
{
    return ThreadInfoOf(window).hwndCapture;
}
