// The installed tag editor stand-in run as a program of its own, as the application starts it: a
// copy in a folder of its own (its log lies beside it), told its exchange folder by the window-handle
// file it writes there. The window it makes is the one to put in the tag editor's slot; going out of
// scope shuts it down and waits for it to end.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

class TagEditorProgram
{
public:
    TagEditorProgram(const std::string& programFolder, const std::string& exchangeFolder);
    ~TagEditorProgram();
    TagEditorProgram(const TagEditorProgram&) = delete;
    TagEditorProgram& operator=(const TagEditorProgram&) = delete;

    // Null when the program did not start or made no window in time.
    HWND Window() const { return m_window; }
    DWORD ProcessId() const { return m_process.dwProcessId; }
    // The lines it logged so far, each "<number>\t<name>\t<parameter file's children>".
    std::vector<std::string> LogLines() const;

private:
    HWND WaitForWindowFile(const std::string& path) const;

    std::string m_logPath;
    PROCESS_INFORMATION m_process = {};
    HWND m_window = nullptr;
};
