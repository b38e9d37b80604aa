// The table seen from outside the owning process: read by process id, and its backing file removed when
// the owner exits through the normal close.
#include "ComponentSlotTable.h"

#include <gtest/gtest.h>
#include <string>

#include "InstallationFolder.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace
{
struct ProbeResult
{
    DWORD exitCode = ~0u;
    DWORD processId = 0;
    std::string output;
};

// Runs the probe program at the given path and collects what it prints.
ProbeResult RunProbe(const std::string& program, const std::string& arguments)
{
    ProbeResult result;
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return result;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    // The probe inherits the pipe only: a handle of the test runner's output held by a child would
    // keep the runner waiting.
    SIZE_T listSize = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &listSize);
    std::string listBuffer(listSize, '\0');
    auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(&listBuffer[0]);
    InitializeProcThreadAttributeList(attributes, 1, 0, &listSize);
    UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, &writeEnd, sizeof(writeEnd),
                              nullptr, nullptr);
    STARTUPINFOEXA startup = {};
    startup.StartupInfo.cb = sizeof(startup);
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdOutput = writeEnd;
    startup.StartupInfo.hStdError = writeEnd;
    startup.lpAttributeList = attributes;
    PROCESS_INFORMATION process = {};
    std::string commandLine = "\"" + program + "\" " + arguments;
    BOOL started = CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE,
                                  EXTENDED_STARTUPINFO_PRESENT | CREATE_NO_WINDOW, nullptr, nullptr,
                                  &startup.StartupInfo, &process);
    DeleteProcThreadAttributeList(attributes);
    CloseHandle(writeEnd);
    if (started)
    {
        char buffer[256];
        DWORD read = 0;
        while (ReadFile(readEnd, buffer, sizeof(buffer), &read, nullptr) && read > 0)
            result.output.append(buffer, read);
        WaitForSingleObject(process.hProcess, 30000);
        GetExitCodeProcess(process.hProcess, &result.exitCode);
        result.processId = process.dwProcessId;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(readEnd);
    return result;
}

std::string ProbeInTestFolder()
{
    return TestProgramFolder() + "SlotTableProbe.exe";
}

bool FileExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
} // namespace

TEST(SlotTableProcesses, AnotherProcessReadsTheHandlesByProcessId)
{
    SlotTableProcess host;
    ASSERT_TRUE(host.IsReady());
    host.Table().RegisterSlot(SLOT_PROJECT_MANAGER, SlotEntryToWindow(0x1234));
    host.Table().RegisterSlot(SLOT_CURRENT_OWNER, SlotEntryToWindow(0xABCDEF));

    std::string arguments = std::to_string(GetCurrentProcessId()) + " 2 31 11 3";
    ProbeResult probe = RunProbe(ProbeInTestFolder(), "read " + arguments);

    ASSERT_EQ(0u, probe.exitCode) << probe.output;
    std::string expected = "4660 11259375 0 " + std::to_string(WindowToSlotEntry(host.HubWindow()));
    EXPECT_EQ(expected, probe.output);
}

TEST(SlotTableProcesses, AProcessWithoutATableCannotBeRead)
{
    ProbeResult probe = RunProbe(ProbeInTestFolder(), "read " + std::to_string(GetCurrentProcessId()) + " 3");
    EXPECT_EQ(2u, probe.exitCode) << probe.output;
}

// The probe is copied into a folder of its own, which becomes its program folder; this process keeps its
// own table there, as a second instance of the program would.
TEST(SlotTableProcesses, BackingFileDoesNotOutliveItsProcessAndSparesOthers)
{
    TempFolder programFolder;
    std::string probe = programFolder.File("SlotTableProbe.exe");
    ASSERT_TRUE(CopyFileA(ProbeInTestFolder().c_str(), probe.c_str(), FALSE));
    ComponentSlotTable ownTable(programFolder.Path().c_str());
    ASSERT_TRUE(ownTable.CreateSlotTable());
    std::string ownFile = programFolder.File(std::string(SlotTableName()) + ".IPC");

    ProbeResult run = RunProbe(probe, "own");

    ASSERT_EQ(0u, run.exitCode) << run.output;
    DWORD attributesWhileOpen = strtoul(run.output.c_str(), nullptr, 10);
    EXPECT_EQ(DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM),
              attributesWhileOpen & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))
        << "the probe's backing file existed, hidden and system, while its table was open";
    EXPECT_FALSE(FileExists(programFolder.File(std::to_string(run.processId) + ".IPC")));
    EXPECT_TRUE(FileExists(ownFile)) << "a file held open by another instance stays";

    ownTable.CloseSlotTable();
    EXPECT_FALSE(FileExists(ownFile));
}
