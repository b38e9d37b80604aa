// The fixture of the tests that drive the installed program: a snapshot of the installation folder
// (what the test's programs leave there is checked and removed), the tag-editor stand-in's log beside
// it, and the checks every test ends with.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InstallationSnapshot.h"
#include "LauncherStandIn.h"
#include "ProgramUnderTest.h"

class InstalledProgramTest : public ::testing::Test
{
protected:
    // Bounds of the waits, far beyond a start's usual second or two.
    static constexpr DWORD kStartLimit = 30000;
    static constexpr DWORD kExitLimit = 10000;
    static constexpr DWORD kDialogLimit = 10000;

    InstalledProgramTest();

    static std::string Installation() { return ProgramUnderTest::InstallationFolder(); }
    static bool Exists(const std::string& path);
    // Waits until the file is there and no program holds it open any more: a file the program writes
    // is read only once its writer has closed it. False when that does not come within the limit.
    static bool WaitUntilWritten(const std::string& path, DWORD limitMilliseconds = kDialogLimit);
    // The backing files of slot tables in the installation folder.
    static std::vector<std::string> SlotTableFiles();
    // The message numbers of the tag-editor stand-in's log, in order.
    static std::vector<std::string> TagEditorMessages();
    static std::vector<LauncherStandIn::LogLine> TagEditorLog();
    // The root's name and the texts of "Key" and "Value" of a parameter file (of an answer "IComData":
    // its first item's key and value); empty when unreadable.
    struct ParameterFileContents
    {
        std::string root;
        std::string key;
        std::string value;
    };
    static ParameterFileContents ReadParameterFile(const std::string& path);
    static std::string Decimal(HWND window);

    // The program ended with 0 in time, left no slot-table file, none of the windows survived, the tag
    // editor it started was told to close and ended, and nothing but the program's own files is new
    // in the installation.
    // A tag editor whose start the exit cancelled may end without a message (it was told nothing yet):
    // startMayBeCancelled accepts that, and otherwise its log must end with the two closing messages.
    void ExpectCleanExit(ProgramUnderTest& program, const std::vector<HWND>& windows,
                         ProgramUnderTest& tagEditor, bool startMayBeCancelled = false);
    void ExpectNoLeftovers();
    // The main window closed as its user closes it (its close box), then the checks of ExpectCleanExit
    // with the program's windows and the tag editor it started.
    void CloseAndExpectCleanExit(ProgramUnderTest& program, HWND mainWindow);

    InstallationSnapshot m_installation;
};
