// The external tag editor stand-in. The application starts it as
//     TagEditor.exe " /EXEPATH:<exchange folder>\<time stamp>.hwnd"
// and it then
//   1. holds the mutex "TCE<time stamp>" from its first moment,
//   2. creates its window (class "VQTagEditorStandIn") and writes the window handle in decimal into
//      the ".hwnd" file,
//   3. releases the mutex, which tells the application the file is ready,
//   4. logs every message it receives with its parameter file (read from the ".hwnd" file's folder)
//      to "TagEditor.log" beside itself, and ends on WM_SHUTDOWN.
// Started by hand without /EXEPATH it only shows its window and logs.
// For tests of a misbehaving tag editor, "TagEditor.ini" beside the program may hold, in section
// [Test]: HoldMutex=1 (the mutex is never released) and WindowFileText=<text> (written into the
// ".hwnd" file in place of the window handle).
#include <windows.h>

#include <string>

#include "TagEditorWindow.h"

namespace
{
std::string ProgramFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.rfind('\\') + 1);
}

// The path after "/EXEPATH:", up to a closing quote; empty without the switch.
std::string WindowFilePath(const std::string& commandLine)
{
    size_t at = commandLine.find("/EXEPATH:");
    if (at == std::string::npos)
        return std::string();
    std::string path = commandLine.substr(at + 9);
    size_t quote = path.find('"');
    if (quote != std::string::npos)
        path.erase(quote);
    // A shell that escapes the closing quote leaves a backslash before it.
    while (!path.empty() &&
           (path.back() == ' ' || path.back() == '\\' || path.back() == '\r' || path.back() == '\n'))
        path.pop_back();
    return path;
}

std::string TestSetting(const std::string& name)
{
    char value[256] = {};
    GetPrivateProfileStringA("Test", name.c_str(), "", value, sizeof(value),
                             (ProgramFolder() + "TagEditor.ini").c_str());
    return value;
}

void WriteWindowFile(const std::string& path, HWND window)
{
    std::string text = TestSetting("WindowFileText");
    if (text.empty())
        text = std::to_string(static_cast<unsigned long>(reinterpret_cast<uintptr_t>(window)));
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}
} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    std::string windowFile = WindowFilePath(GetCommandLineA());
    size_t slash = windowFile.rfind('\\');
    std::string exchangeFolder =
        slash == std::string::npos ? ProgramFolder() : windowFile.substr(0, slash + 1);
    std::string stamp = windowFile.substr(slash == std::string::npos ? 0 : slash + 1);
    if (stamp.size() > 5 && stamp.compare(stamp.size() - 5, 5, ".hwnd") == 0)
        stamp.erase(stamp.size() - 5);

    HANDLE mutex = nullptr;
    if (!windowFile.empty())
    {
        mutex = CreateMutexA(nullptr, TRUE, ("TCE" + stamp).c_str());
        if (mutex != nullptr && GetLastError() == ERROR_ALREADY_EXISTS)
            WaitForSingleObject(mutex, INFINITE);
    }
    TagEditorWindow window(exchangeFolder, ProgramFolder() + "TagEditor.log");
    if (!window.Create())
        return 1;
    if (!windowFile.empty())
    {
        WriteWindowFile(windowFile, window.GetHandle());
        if (TestSetting("HoldMutex") != "1" && mutex != nullptr)
            ReleaseMutex(mutex);
    }
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    if (mutex != nullptr)
        CloseHandle(mutex);
    return 0;
}
