// The launching program stand-in against the link, with this test in the application's place: the
// requests, their parameter files, the answers and what the link sends the launcher back.
#include "CExternalLink.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "ExternalLinkFixture.h"
#include "Contracts/Hub/HubLinkMessages.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace linktest;

namespace
{
std::vector<std::string> LogLines(const std::string& path)
{
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool StartProcess(const std::string& commandLine, PROCESS_INFORMATION& process)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    return CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process) != FALSE;
}
} // namespace

TEST(LauncherStandIn, SendsTheRequestsWithTheirFilesAndReadsTheAnswers)
{
    ExternalLinkHost host;
    host.modified = 1;
    host.deviceAnswer = 1; // the cross-reference refresh is relayed
    host.slots.Table().UnregisterSlot(host.launcher->Handle());
    std::string log = host.folder.File("Launcher.log");
    // Without its closing backslash, which would escape the quote after it.
    std::string exchange = host.exchange.substr(0, host.exchange.size() - 1);
    CString hub;
    hub.Format("%lu", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(GetSlotWindow(SLOT_HUB))));
    std::string commandLine = "\"" + BuiltFile("Launcher.exe") + "\" /hub:" + static_cast<LPCSTR>(hub) +
                              " \"/msgdata:" + exchange + "\" \"/log:" + log +
                              "\" wait 6000 modified open C:\\Projects\\Line1.prj modeltype C:\\Line1.pack"
                              " refresh WCF C:\\Cross.xml bogus";
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(StartProcess(commandLine, process));

    std::vector<std::string> opened;
    DWORD start = GetTickCount();
    while (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT && GetTickCount() - start < 60000) // a limit for a loaded machine; the launcher ends long before
    {
        if (GetSlotWindow(SLOT_LAUNCHER) == nullptr)
        {
            if (HWND window = FindWindowA("VQLauncherStandIn", nullptr))
                host.link.RegisterLauncher(window);
        }
        // This test is the application: it takes the posted operations and reports back.
        host.Pump(20, process.hProcess,
                  [&](const MSG& message)
                  {
                      if (message.message != WM_APPTHREAD_EXTERNAL_OPEN_PROJECT &&
                          message.message != WM_APPTHREAD_READ_MODEL_TYPE)
                          return; // left in the queue by another test
                      std::unique_ptr<CString> path(reinterpret_cast<CString*>(message.lParam));
                      if (message.message == WM_APPTHREAD_EXTERNAL_OPEN_PROJECT)
                          opened.push_back(static_cast<LPCSTR>(*path));
                      if (message.message == WM_APPTHREAD_READ_MODEL_TYPE)
                      {
                          CString modelType = "VQ-4501T";
                          host.SendToHub(WM_HUB_MODEL_TYPE_READ, 1, reinterpret_cast<LPARAM>(&modelType));
                      }
                  });
    }
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);

    EXPECT_EQ(1u, exitCode); // the unknown verb "bogus"
    EXPECT_EQ(std::vector<std::string>{"C:\\Projects\\Line1.prj"}, opened);
    // The first wait leaves the loop above time to put the launcher's window into its slot, which
    // the relayed refresh needs, even on a busy machine.
    std::vector<std::string> expected = {
        "wait\t0",
        "answer\tValue=True",
        "modified\t0",
        "open\t0",
        "answer\tModelType=VQ-4501T",
        "modeltype\t0",
        "received\t6044\tKey=WVQ\tValue=C:\\Cross.xml",
        "refresh\t0",
        "verb\tunknown or short\tbogus",
    };
    EXPECT_EQ(expected, LogLines(log));
}

namespace
{
size_t Occurrences(const std::string& text, const std::string& piece)
{
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}
} // namespace

TEST(LauncherStandIn, WritesDeviceItemFilesAndTheOfflineReplacementFileOnRequest)
{
    ExternalLinkHost host;
    std::string log = host.folder.File("Launcher.log");
    std::string exchange = host.exchange.substr(0, host.exchange.size() - 1);
    std::string offline = host.folder.File("Line1.rpl");
    CString hub;
    hub.Format("%lu", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(GetSlotWindow(SLOT_HUB))));
    std::string commandLine = "\"" + BuiltFile("Launcher.exe") + "\" /hub:" + static_cast<LPCSTR>(hub) +
                              " \"/msgdata:" + exchange + "\" \"/log:" + log +
                              "\" updatedevice \"AllocationNo=;Key=5;Tag=Pump\""
                              " replacedevice \"DeviceAddress=200;DeviceID=10|DeviceAddress=100;DeviceID=10\""
                              " offline \"" + offline + "\" \"DeviceAddress=100|DeviceAddress=300|DeviceAddress=102\"";
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(StartProcess(commandLine, process));
    DWORD start = GetTickCount();
    while (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT && GetTickCount() - start < 60000)
        host.Pump(20, process.hProcess);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);

    EXPECT_EQ(1, host.deviceManager->Count(WM_DM_UPDATE_DEVICE));
    EXPECT_EQ(1, host.deviceManager->Count(WM_DM_REPLACE_DEVICE));
    EXPECT_EQ("Device AllocationNo= Key=5 Tag=Pump Originator=WCF",
              host.Outline(host.ExchangeFile("WM_UPDATE_DEVICE.LParam.xml")));
    const std::string list = TempFolder::Read(host.ExchangeFile("WM_REPLACE_DEVICE.LParam.xml"));
    EXPECT_EQ(2u, Occurrences(list, "<Device>")) << list;
    const std::string pairs = TempFolder::Read(offline);
    EXPECT_EQ(2u, Occurrences(pairs, "<ReplaceDevice>")) << pairs;
    EXPECT_EQ(2u, Occurrences(pairs, "<OldDevice>")) << "the unpaired third item stands alone";
    EXPECT_EQ(1u, Occurrences(pairs, "<NewDevice>")) << pairs;
}
