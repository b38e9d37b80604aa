/*
 * Starts a copied program and finds its window by polling a file, then ends the process again. The
 * constructor does all the starting and leaves the handles null at whichever step fails, so a
 * caller has to test the window before using it. The destructor relies on the same null handles to
 * know what there is to shut down.
 */
#include "TagEditorProgram.h"

#include <cstdlib>
#include <fstream>

#include "InstallationFolder.h"

namespace
{
constexpr UINT kShutdown = 6038;
// Limits the wait for the window and also the wait for the end, so a hung program can hold a test
// for this time twice.
constexpr DWORD kStartLimitMs = 20000;
constexpr DWORD kPollMs = 50;
} // namespace

TagEditorProgram::TagEditorProgram(const std::string& programFolder, const std::string& exchangeFolder)
    : m_logPath(programFolder + "TagEditor.log")
{
    const std::string program = programFolder + "TagEditor.exe";
    CreateDirectoryA(programFolder.c_str(), nullptr);
    if (!CopyFileA(InstalledFile("PLUGINS\\TagEditor.exe").c_str(), program.c_str(), FALSE))
        return;
    const std::string windowFile = exchangeFolder + "20261220.hwnd";
    // A file left by an earlier run could name a window that still exists, and the poll would take
    // it for the new one.
    DeleteFileA(windowFile.c_str());
    std::string commandLine = "\"" + program + "\" \" /EXEPATH:" + windowFile + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        programFolder.c_str(), &startup, &m_process))
        return;
    m_window = WaitForWindowFile(windowFile);
}

TagEditorProgram::~TagEditorProgram()
{
    if (m_process.hProcess == nullptr)
        return;
    if (m_window != nullptr)
        SendMessageA(m_window, kShutdown, 0, 0);
    // A program that ignores the shutdown message, or never made a window to receive it, is killed
    // once the limit is over.
    if (WaitForSingleObject(m_process.hProcess, kStartLimitMs) != WAIT_OBJECT_0)
        TerminateProcess(m_process.hProcess, 1);
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

HWND TagEditorProgram::WaitForWindowFile(const std::string& path) const
{
    for (DWORD waited = 0; waited < kStartLimitMs; waited += kPollMs)
    {
        std::ifstream file(path, std::ios::binary);
        std::string text;
        std::getline(file, text);
        // A missing, empty or half-written file parses to 0 or to a number that is no window, and
        // the loop goes round again.
        auto window = reinterpret_cast<HWND>(static_cast<uintptr_t>(strtoul(text.c_str(), nullptr, 10)));
        if (window != nullptr && IsWindow(window))
            return window;
        // This wait is also the pause between polls: 20000 / 50 gives at most 400 tries.
        if (WaitForSingleObject(m_process.hProcess, kPollMs) == WAIT_OBJECT_0)
            return nullptr; // it ended without a window
    }
    return nullptr;
}

std::vector<std::string> TagEditorProgram::LogLines() const
{
    std::ifstream file(m_logPath);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}
