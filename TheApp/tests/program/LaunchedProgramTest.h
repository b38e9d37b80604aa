// The fixture of the tests of a launched start: the launching program stand-in starts the installed
// program with a program file and an exchange folder in a folder of the test and answers the
// program's messages until it ends; further launcher runs send the requests of a test.
#pragma once

#include "InstalledProgramTest.h"
#include "TempFolder.h"

class LaunchedProgramTest : public InstalledProgramTest
{
protected:
    LaunchedProgramTest();

    // Starts the program through the launcher and waits for its main window.
    void StartThroughLauncher();
    // The same, then waits for the tag editor to have its start-up parameters, so that the test's end
    // of the program does not come before the tag editor's start is done.
    void StartLaunched();
    // Runs the verbs in a second launcher that talks to the same hub; its log lines, once it ended.
    std::vector<LauncherStandIn::LogLine> Request(const std::vector<std::string>& verbs);
    // The launcher that started the program ends with it, after the program ended.
    void ExpectLauncherEnded();

    std::string ExchangeFile(const std::string& name) const { return m_exchange + "\\" + name; }
    // The program's top-level windows and its components' windows.
    std::vector<HWND> ProgramWindows() const;

    TempFolder m_folder;
    std::string m_exchange;
    std::string m_programFile;
    LauncherStandIn m_launcher;
    ProgramUnderTest m_program;
    ProgramUnderTest m_tagEditor;
    std::string m_windowFileText; // the ".hwnd" file beside the program file
    HWND m_hub = nullptr;
    HWND m_mainWindow = nullptr;

private:
    int m_requests = 0;
};
