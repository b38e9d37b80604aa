#include "TagEditorStarter.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "ExternalLinkFixture.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

using namespace linktest;

namespace
{
// A file that does not exist gives no lines, so an empty result also stands for a program that has
// logged nothing. Carriage returns are dropped, so lines compare equal whichever line ending was
// written.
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

// Ends the tag editor behind the window and waits for its process.
void ShutDown(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    // Opened before the shutdown is sent: the open handle keeps the process object waitable after
    // the process has ended, when its id could no longer be opened or might name another process.
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    SendMessageA(window, WM_SHUTDOWN, 0, 0);
    if (process != nullptr)
    {
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process, 10000));
        CloseHandle(process);
    }
}

// In milliseconds, so a start that waited out the settle time would take a full minute and miss
// the time limits below.
const DWORD kLongSettle = 60000;

struct StandInSearch
{
    std::string program;
    HWND found = nullptr;
};

// Returning TRUE goes on to the next window and FALSE ends the enumeration. EnumWindows then
// returns FALSE too, so the caller goes by the window found and not by that result.
BOOL CALLBACK TakeStandInOf(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<StandInSearch*>(context);
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = std::string(className) == "VQTagEditorStandIn"
                         ? OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId)
                         : nullptr;
    if (process == nullptr)
        return TRUE;
    char path[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    // Paths are compared without regard to case, and the length goes in as the buffer's size and
    // comes back as the path's length.
    if (QueryFullProcessImageNameA(process, 0, path, &length) && lstrcmpiA(path, search.program.c_str()) == 0)
        search.found = window;
    CloseHandle(process);
    return search.found == nullptr;
}

// The tag editor stand-in's window of the program at the path: a tag editor of another program left
// running on the shared display is not this test's.
HWND StandInWindowOf(const std::string& program)
{
    StandInSearch search{program};
    EnumWindows(TakeStandInOf, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Has to be made before the launch, and its timings replace earlier ones, so a test that needs
// others sets them afterwards. The copy's path is what tells this test's program from others with
// the same window class.
struct TagEditorCopy
{
    explicit TagEditorCopy(ExternalLinkHost& host, const std::string& testSettings = std::string())
        : folder(host.folder.Path() + "TagEditor\\")
    {
        host.tagEditorPath = CopyBuiltFile("PLUGINS\\TagEditor.exe", folder);
        // "HoldMutex=1" becomes a [Test] section holding that one line; without settings no file
        // is written.
        if (!testSettings.empty())
            host.folder.Write("TagEditor\\TagEditor.ini", "[Test]\r\n" + testSettings + "\r\n");
        // A settle time far beyond any start: a start that waited it out would show.
        host.link.TagEditor().SetTimings(kLongSettle, 10000);
    }
    std::string Log() const { return folder + "TagEditor.log"; }
    std::string folder;
};
} // namespace

TEST(TagEditorStarter, StartsTheTagEditorRegistersItsWindowAndSendsTheStartupParameters)
{
    ExternalLinkHost host;
    host.host.launched = TRUE;
    TagEditorCopy tagEditor(host);
    // Tick counts are subtracted unsigned, so the elapsed time stays right when the counter wraps:
    // from 0xFFFFFFF0 to 0x10 gives 32.
    DWORD start = GetTickCount();
    ASSERT_TRUE(host.link.LaunchTagEditor());
    // It goes on as soon as the program has made and released its mutex.
    EXPECT_LT(GetTickCount() - start, kLongSettle / 2);

    HWND window = GetSlotWindow(SLOT_TAG_EDITOR);
    // The fixture's own window held the slot until now; a successful start replaces it with a
    // window of another process.
    ASSERT_NE(host.tagEditor->Handle(), window);
    ASSERT_TRUE(IsWindow(window));
    char className[64] = {};
    GetClassNameA(window, className, sizeof(className));
    EXPECT_STREQ("VQTagEditorStandIn", className);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    EXPECT_NE(GetCurrentProcessId(), processId);
    int32_t started = 0;
    host.SendToHub(WM_HUB_IS_TAG_EDITOR_STARTED, 0, reinterpret_cast<LPARAM>(&started));
    EXPECT_EQ(1, started);

    CString hub;
    hub.Format("%ld", static_cast<long>(reinterpret_cast<uintptr_t>(GetSlotWindow(SLOT_HUB))));
    // The whole log is compared, so an extra, lost or reordered message fails. It is read before
    // the report below adds its own line.
    std::vector<std::string> expected = {
        "6032\tWM_SET_PATH\tKey=ConfigPath\tValue=C:\\Config\\",
        "6043\tWM_SET_LANGUAGE\tKey=Language\tValue=EN",
        "6039\tWM_CAPTION\tKey=Caption\tValue=UI40324",
        std::string("6035\tWM_PARENT_HWND\tKey=Parent\tValue=") + static_cast<LPCSTR>(hub),
        "6066\tWM_TCE_UPDATE",
    };
    EXPECT_EQ(expected, LogLines(tagEditor.Log()));
    WIN32_FIND_DATAA found;
    EXPECT_EQ(INVALID_HANDLE_VALUE, FindFirstFileA((host.exchange + "*.hwnd").c_str(), &found));

    // Its own report reaches the hub with its parameter file.
    std::string report = "6070\tFile\tLine1.host1.tag";
    // The size leaves out the terminating zero. While SendMessageA waits, this thread still
    // answers messages sent to its windows, so the hub can take the report from the other process
    // before the call returns.
    COPYDATASTRUCT data = {0, static_cast<DWORD>(report.size()), const_cast<char*>(report.data())};
    SendMessageA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    EXPECT_EQ(1, host.deviceManager->Count(WM_DM_RELOAD_HOST_TAG_FILE));
    CString updated;
    host.SendToHub(WM_HUB_GET_TEXT_1205, reinterpret_cast<WPARAM>(&updated));
    EXPECT_STREQ("Line1.host1.tag", updated);

    // Closing tells it to close its project and then to end.
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    host.link.CloseTagEditor();
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process, 10000));
    CloseHandle(process);
    std::vector<std::string> lines = LogLines(tagEditor.Log());
    // Guards the unsigned subtraction below, which would wrap on a shorter log. Five start-up
    // lines, the report and two closing messages make eight, so size() - 3 is index 5, the report.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ("sent\t6070\t0", lines[lines.size() - 3]);
    EXPECT_EQ("6029\tWM_EXT_CLOSE", lines[lines.size() - 2]);
    EXPECT_EQ("6038\tWM_SHUTDOWN", lines.back());
}

TEST(TagEditorStarter, AProgramThatCannotBeStartedFailsAtOnce)
{
    ExternalLinkHost host;
    host.tagEditorPath = host.folder.File("missing.exe");
    DWORD start = GetTickCount();
    EXPECT_FALSE(host.link.LaunchTagEditor());
    EXPECT_LT(GetTickCount() - start, 5000u);
    // A failed start leaves the slot as it was, with the fixture's window, and writes no parameter
    // files.
    EXPECT_EQ(host.tagEditor->Handle(), GetSlotWindow(SLOT_TAG_EDITOR));
    EXPECT_FALSE(host.link.TagEditor().IsStarted());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES,
              GetFileAttributesA(host.ExchangeFile("WM_SET_PATH.LParam.xml").c_str()));
}

TEST(TagEditorStarter, ATagEditorThatNeverReleasesItsMutexFailsTheStartInBoundedTime)
{
    ExternalLinkHost host;
    TagEditorCopy tagEditor(host, "HoldMutex=1");
    // Set after the copy, whose constructor allows 10000. The limit of 8000 below lies under that
    // too, so it passes only if the 1500 given here counts.
    host.link.TagEditor().SetTimings(kLongSettle, 1500);
    DWORD start = GetTickCount();
    EXPECT_FALSE(host.link.LaunchTagEditor());
    EXPECT_LT(GetTickCount() - start, 8000u);
    EXPECT_EQ(host.tagEditor->Handle(), GetSlotWindow(SLOT_TAG_EDITOR));
    EXPECT_FALSE(host.link.TagEditor().IsStarted());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES,
              GetFileAttributesA(host.ExchangeFile("WM_SET_PATH.LParam.xml").c_str()));
    EXPECT_TRUE(LogLines(tagEditor.Log()).empty());
    // A start that timed out leaves its program running, unlike a cancelled one, so the test has
    // to end it.
    HWND window = StandInWindowOf(host.tagEditorPath);
    ASSERT_NE(nullptr, window);
    ShutDown(window);
}

// The exit cancels a start still waiting for the tag editor: the start fails at once and the program
// it started, given nothing yet, ends with it.
TEST(TagEditorStarter, ACancelledStartFailsAtOnceAndEndsTheProgramItStarted)
{
    ExternalLinkHost host;
    TagEditorCopy tagEditor(host, "HoldMutex=1");
    // A minute for the mutex outlasts the 20 seconds of the search below, so it is the cancel and
    // not a timeout that ends the start.
    host.link.TagEditor().SetTimings(kLongSettle, 60000);
    // Begins as TRUE so that only a result from the thread can make it FALSE; it is read after the
    // join.
    BOOL launched = TRUE;
    std::thread start([&] { launched = host.link.LaunchTagEditor(); });
    // The start's requests to this thread's windows are answered meanwhile.
    HWND window = nullptr;
    for (DWORD begin = GetTickCount(); window == nullptr && GetTickCount() - begin < 20000;)
    {
        // Waits up to 20 ms but wakes early for messages. PeekMessageA also delivers those sent
        // from other threads, without which the start would hang on its requests.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageA(&message);
        window = StandInWindowOf(host.tagEditorPath);
    }
    ASSERT_NE(nullptr, window) << "the tag editor came up and holds its mutex";
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    const DWORD cancelled = GetTickCount();
    host.link.TagEditor().CancelStart();
    // The join handles no messages, so the cancelled start has to finish without an answer from
    // this thread's windows.
    start.join();
    EXPECT_LT(GetTickCount() - cancelled, 5000u);
    EXPECT_FALSE(launched);
    EXPECT_FALSE(host.link.TagEditor().IsStarted());
    EXPECT_EQ(host.tagEditor->Handle(), GetSlotWindow(SLOT_TAG_EDITOR)) << "no slot for the cut-short program";
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES,
              GetFileAttributesA(host.ExchangeFile("WM_SET_PATH.LParam.xml").c_str()));
    ASSERT_NE(nullptr, process);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process, 10000)) << "the started program ended";
    CloseHandle(process);
    EXPECT_FALSE(host.link.LaunchTagEditor()) << "a cancelled starter starts nothing more";
}

// The start-up asks the components on the hub's thread first; its start thread then brings the program
// up without waiting for that thread to answer anything, and a cancel ends it.
TEST(TagEditorStarter, APreparedStartBringsTheProgramUpWithoutTheHubsThread)
{
    ExternalLinkHost host;
    TagEditorCopy tagEditor(host, "HoldMutex=1");
    host.link.TagEditor().SetTimings(kLongSettle, 60000);
    // Runs on this thread, before the start thread exists, because nothing here answers that
    // thread's requests later.
    host.link.TagEditor().Prepare();
    BOOL launched = TRUE;
    std::thread start([&] { launched = host.link.TagEditor().LaunchPrepared(); });
    // No message of this thread is handled meanwhile.
    HWND window = nullptr;
    // Sleep delivers no sent messages, so a start that asked this thread for something would stall
    // and no window would appear within the 20 seconds.
    for (DWORD begin = GetTickCount(); window == nullptr && GetTickCount() - begin < 20000; Sleep(20))
        window = StandInWindowOf(host.tagEditorPath);
    ASSERT_NE(nullptr, window) << "the program came up while this thread answered nothing";
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    host.link.TagEditor().CancelStart();
    start.join();
    EXPECT_FALSE(launched);
    ASSERT_NE(nullptr, process);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process, 10000)) << "the cancel ended the started program";
    CloseHandle(process);
}

TEST(TagEditorStarter, AWindowFileNamingNoWindowOfTheStartedProgramLeavesTheSlotEmpty)
{
    // The hub's window exists but belongs to the test's own process, so a check that the window is
    // alive would not be enough; the other number stands for a window that is gone.
    for (const char* named : {"hub", "dead"})
    {
        ExternalLinkHost host;
        // Emptied first, or the fixture's window would still be in the slot and hide whether the
        // start registered anything.
        host.slots.Table().UnregisterSlot(host.tagEditor->Handle());
        CString text;
        text.Format("%lu",
                    std::string(named) == "hub"
                        ? static_cast<unsigned long>(reinterpret_cast<uintptr_t>(GetSlotWindow(SLOT_HUB)))
                        : 123456789ul);
        TagEditorCopy tagEditor(host, std::string("WindowFileText=") + static_cast<LPCSTR>(text));
        EXPECT_TRUE(host.link.LaunchTagEditor()) << named;
        EXPECT_EQ(nullptr, GetSlotWindow(SLOT_TAG_EDITOR)) << named;
        EXPECT_EQ(nullptr, host.link.TagEditor().GetWindow()) << named;
        // The parameter files are still written, as for a missing window file.
        EXPECT_EQ("IComString Key=ConfigPath Value=C:\\Config\\",
                  host.Outline(host.ExchangeFile("WM_SET_PATH.LParam.xml")));
        // With no window registered, the running program can only be reached by its path.
        HWND window = StandInWindowOf(host.tagEditorPath);
        ASSERT_NE(nullptr, window) << named;
        ShutDown(window);
    }
}
