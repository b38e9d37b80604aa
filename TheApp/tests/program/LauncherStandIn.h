// One run of the launching program stand-in of the installation (Launcher.exe): its options and verbs,
// its exchange folder and its log in folders of the test, and the log read back line by line. The
// first run of a test starts the main program (/app) and keeps its window in the program's launcher
// slot; later runs talk to the same hub (/hub) and end after their verbs.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

class LauncherStandIn
{
public:
    // One log line split at its tabs: the verb or event first.
    using LogLine = std::vector<std::string>;

    // Construction: the exchange folder without its trailing backslash, which would escape a quote.
    LauncherStandIn(const std::string& exchangeFolder, const std::string& logPath);
    ~LauncherStandIn();
    LauncherStandIn(const LauncherStandIn&) = delete;
    LauncherStandIn& operator=(const LauncherStandIn&) = delete;

    // Starts the main program with the launcher switches, the program file given, then runs the verbs.
    bool StartProgram(const std::string& programFile, const std::vector<std::string>& verbs);
    // Runs the verbs against the hub window.
    bool TalkTo(HWND hub, const std::vector<std::string>& verbs);
    bool WaitForExit(DWORD limitMilliseconds, DWORD& exitCode) const;

    // Attributes
    DWORD ProcessId() const { return m_processId; }
    std::vector<LogLine> Log() const { return ReadLog(m_logPath); }
    // The first log line whose first field is the event; empty when there is none yet.
    LogLine FindLine(const std::string& event) const;
    // A log of the stand-ins (the tag editor's has the same form): one line per event, tab-separated.
    static std::vector<LogLine> ReadLog(const std::string& path);

private:
    bool Run(const std::string& options, const std::vector<std::string>& verbs);

    std::string m_exchangeFolder;
    std::string m_logPath;
    HANDLE m_process = nullptr;
    DWORD m_processId = 0;
};
