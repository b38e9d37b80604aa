/*
 * Builds a command line for Launcher.exe, starts it and reads back the tab-separated log file it
 * is pointed at. StartProgram and TalkTo differ only in the options they hand to Run, which fills
 * in the process handle that WaitForExit and the destructor use. The log is read from disk anew at
 * each query, so it can be polled while the process runs.
 */
#include "LauncherStandIn.h"

#include <sstream>

#include "ProgramUnderTest.h"
#include "TempFolder.h"

namespace
{
// A backslash before the closing quote would escape it: it is doubled.
std::string Quoted(const std::string& argument)
{
    bool endsInBackslash = !argument.empty() && argument.back() == '\\';
    return "\"" + argument + (endsInBackslash ? "\\" : "") + "\"";
}
} // namespace

LauncherStandIn::LauncherStandIn(const std::string& exchangeFolder, const std::string& logPath)
    : m_exchangeFolder(exchangeFolder), m_logPath(logPath)
{
}

LauncherStandIn::~LauncherStandIn()
{
    if (m_process == nullptr)
        return;
    if (WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT)
    {
        // Termination is asynchronous, so the wait that follows gives the process up to five
        // seconds to be gone.
        TerminateProcess(m_process, 99);
        WaitForSingleObject(m_process, 5000);
    }
    CloseHandle(m_process);
}

bool LauncherStandIn::StartProgram(const std::string& programFile, const std::vector<std::string>& verbs)
{
    return Run(Quoted("/app:" + ProgramUnderTest::ProgramPath()) + " " + Quoted("/prgfile:" + programFile),
               verbs);
}

bool LauncherStandIn::TalkTo(HWND hub, const std::vector<std::string>& verbs)
{
    // Window handles have only 32 significant bits, even in a 64-bit process, so the cast keeps
    // the whole value.
    return Run("/hub:" + std::to_string(static_cast<unsigned long>(reinterpret_cast<uintptr_t>(hub))), verbs);
}

// The options go in as they are, so callers quote them; each verb is quoted here.
bool LauncherStandIn::Run(const std::string& options, const std::vector<std::string>& verbs)
{
    // The handle is never reset, so an object launches one process at most; after a failed launch
    // it may try again.
    if (m_process != nullptr)
        return false;
    std::string commandLine = Quoted(ProgramUnderTest::InstallationFolder() + "Launcher.exe") + " " +
                              options + " " + Quoted("/msgdata:" + m_exchangeFolder) + " " +
                              Quoted("/log:" + m_logPath);
    for (const std::string& verb : verbs)
        commandLine += " " + Quoted(verb);
    // CreateProcessA takes a non-const command line, hence the writable, null-terminated copy.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        ProgramUnderTest::InstallationFolder().c_str(), &startup, &process))
        return false;
    CloseHandle(process.hThread);
    m_process = process.hProcess;
    m_processId = process.dwProcessId;
    return true;
}

bool LauncherStandIn::WaitForExit(DWORD limitMilliseconds, DWORD& exitCode) const
{
    // False covers both not started and still running at the limit; exitCode is then untouched.
    if (m_process == nullptr || WaitForSingleObject(m_process, limitMilliseconds) != WAIT_OBJECT_0)
        return false;
    return GetExitCodeProcess(m_process, &exitCode) != FALSE;
}

std::vector<LauncherStandIn::LogLine> LauncherStandIn::ReadLog(const std::string& path)
{
    std::vector<LogLine> lines;
    std::istringstream text(TempFolder::Read(path));
    std::string line;
    while (std::getline(text, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        LogLine fields;
        std::istringstream parts(line);
        std::string field;
        // "a\t\tb" gives three fields, the middle one empty; an empty line gives none, which is
        // why FindLine checks before reading the first.
        while (std::getline(parts, field, '\t'))
            fields.push_back(field);
        lines.push_back(fields);
    }
    return lines;
}

LauncherStandIn::LogLine LauncherStandIn::FindLine(const std::string& event) const
{
    for (const LogLine& line : Log())
    {
        if (!line.empty() && line[0] == event)
            return line;
    }
    return LogLine();
}
