// One session of the launching program stand-in: its own window (the one it names with "WCFHWND:"),
// the application it started (or a hub window it was given), the exchange folder, and the log.
// Every request writes its parameter file into the exchange folder first, then sends the message to
// the hub; answers written over the request file are read back and logged.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

class LauncherSession
{
public:
    // Construction
    LauncherSession(const std::string& exchangeFolder, const std::string& logPath);
    ~LauncherSession();
    LauncherSession(const LauncherSession&) = delete;
    LauncherSession& operator=(const LauncherSession&) = delete;
    BOOL CreateWindowOfLauncher();

    // Operations
    // Starts the application with the launcher switches and waits (at most the limit) for its ".hwnd"
    // file, named after the program file, to name a live window.
    BOOL StartApplication(const std::string& program, const std::string& programFile,
                          DWORD limitMilliseconds);
    // Talks to this hub window instead of starting an application.
    BOOL UseHub(HWND hub);
    // Runs one verb with its arguments; FALSE for an unknown verb or missing arguments.
    BOOL RunVerb(const std::string& verb, const std::vector<std::string>& arguments);
    // Waits for the started application to end, answering messages meanwhile.
    BOOL WaitForExit(DWORD limitMilliseconds);

    void Log(const std::string& line) const;

    // How many arguments the verb takes; -1 for an unknown verb.
    static int ArgumentCount(const std::string& verb);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Send(UINT message);
    std::string RequestFile(const char* request, const char* ending = ".LParam.xml") const;
    BOOL WriteRequest(const char* request, const std::string& value, const std::string& key = "",
                      const char* ending = ".LParam.xml") const;
    BOOL WaitForAnswer(const std::string& path, const char* root, DWORD limitMilliseconds);
    void LogAnswer(const std::string& path) const;
    void PumpFor(DWORD milliseconds);
    void OnReceived(UINT message);

    std::string m_exchangeFolder;
    std::string m_logPath;
    HWND m_window = nullptr;
    HWND m_hub = nullptr;
    HANDLE m_application = nullptr;
};
