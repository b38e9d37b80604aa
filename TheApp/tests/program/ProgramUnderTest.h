// The installed main program as an outside observer drives it: started from the installation folder
// (or taken over once a launcher started it), its visible windows and message boxes found through the
// window list, its slot table read through the named mapping of its process id, its end awaited.
// A program still running when the object goes is ended with the tag editor it started, so a failed
// test leaves no process behind.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "SlotTable.h"

class ProgramUnderTest
{
public:
    // Construction
    ProgramUnderTest() = default;
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    // The installation folder beside the test programs' folder, with its trailing backslash.
    static std::string InstallationFolder();
    static std::string ProgramPath();

    // Starts the program with the arguments, its folder the current folder.
    bool Start(const std::string& arguments);
    // The same with the program of another installation folder (trailing backslash).
    bool StartFrom(const std::string& installation, const std::string& arguments);
    // Takes over the program of this process id (started by someone else).
    bool Attach(DWORD processId);

    // Attributes
    DWORD ProcessId() const { return m_processId; }
    bool IsRunning() const;

    // Windows
    // The program's visible, captioned top-level window that no other owns, once the program is idle.
    HWND WaitForMainWindow(DWORD limitMilliseconds) const;
    // A main window that is still the main window and answers after the program has been idle a
    // while: after a core swap the old frame may show until the new one replaces it.
    HWND WaitForSettledMainWindow(DWORD limitMilliseconds) const;
    // A visible dialog window (message boxes included) of the program; null when none came in time.
    HWND WaitForDialog(DWORD limitMilliseconds) const;
    HWND FindDialog() const;
    std::vector<HWND> TopLevelWindows() const;
    // The texts of a box's static controls, joined by line feeds.
    static std::string DialogStaticText(HWND dialog);
    static std::string ControlText(HWND dialog, int controlId);
    // Presses the button as a click would; false when the dialog has no such button.
    static bool PressButton(HWND dialog, int buttonId);
    // The window that has the keyboard focus in the thread of the given window; null when none.
    static HWND FocusOf(HWND window);
    // The window of that window's thread that holds the mouse (a drag in progress); null when none.
    static HWND CaptureOf(HWND window);
    // True when the window's thread answers a message within the limit.
    static bool Answers(HWND window, DWORD limitMilliseconds = 2000);

    // The slot table, read through the mapping named by the process id; false when it cannot be opened.
    bool ReadSlotTable(SlotTableLayout& table) const;
    HWND SlotWindow(int slot) const;
    HWND WaitForSlot(int slot, DWORD limitMilliseconds) const;

    // The ids of the running processes the program started from an executable of that name (the
    // program itself may have ended).
    std::vector<DWORD> ChildProcesses(const std::string& executableName) const;
    // The id of a process the program started from an executable of that name; 0 when none came in time.
    DWORD WaitForChildProcess(const std::string& executableName, DWORD limitMilliseconds) const;

    // Waits for the process to end; its exit code then in exitCode.
    bool WaitForExit(DWORD limitMilliseconds, DWORD& exitCode) const;

    // Polls the condition every few milliseconds until it holds or the limit passes.
    static bool WaitUntil(const std::function<bool()>& condition, DWORD limitMilliseconds);
    static DWORD OwnerProcess(HWND window);

private:
    void Release();
    static void EndProcess(DWORD processId);

    HANDLE m_process = nullptr;
    DWORD m_processId = 0;
};
