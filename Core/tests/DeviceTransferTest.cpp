// The device-communication start against the built "PLUGINS\Ferrolink.dll" of the installation folder:
// a slot table with stand-ins for the core's settings requests, the dialog loader (its dialogs answer
// from a script; dialog 29 opens a window that records what it is told), the online window and the
// project database. What the library sent lands in the installation's "PANEL\<target>\" folder.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "DeviceTransfer.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "TestWindowClass.h"

namespace
{
const char kBenchClass[] = "DeviceTransferBench";

bool Exists(const std::string& path)
{
    // Folders have attributes too, so this answers for panel folders and FILES.new as well as for
    // files.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The names in a folder (sub-folders with a trailing backslash), each mapped to the file's bytes.
std::map<std::string, std::string> Contents(const std::string& folder)
{
    std::map<std::string, std::string> contents;
    WIN32_FIND_DATAA found;
    // The folder must end in a backslash, because the pattern and the names found are appended to
    // it directly. A folder that does not exist gives an empty map, just like an empty one.
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return contents;
    do
    {
        std::string name = found.cFileName;
        // Without this skip the recursion below would enter the same folder again and climb into
        // its parent.
        if (name == "." || name == "..")
            continue;
        // A sub-folder contributes its files under prefixed names: LIST.LST inside DATA becomes
        // the key DATA\LIST.LST. An empty sub-folder leaves no entry, so comparing two maps does
        // not reveal it.
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            for (const auto& inner : Contents(folder + name + "\\"))
                contents[name + "\\" + inner.first] = inner.second;
        else
            contents[name] = TempFolder::Read(folder + name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return contents;
}

// One WM_USER message received by a progress window. The text and the slot state are captured
// while the message is being handled, because both may have changed by the time a test looks at
// them.
struct ProgressCommand
{
    WPARAM command;
    LPARAM value;
    std::string text;     // the status line of 1029, when one was given
    bool libraryInSlot14; // whether the library's window was in its slot at that moment
};

class DeviceTransferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        // Set before any window is created, since BenchProc has no other way to reach the fixture.
        // Messages sent during creation find no matching handle in m_slots yet and go on to
        // DefWindowProcA.
        s_bench = this;
        RegisterTestWindowClass(kBenchClass, &DeviceTransferTest::BenchProc);
        for (int slot : {SLOT_CORE, SLOT_DIALOG_LOADER, SLOT_ONLINE, SLOT_PROJECT_DB})
        {
            m_slots[slot] = MakeWindow();
            m_process.Table().RegisterSlot(slot, m_slots[slot]);
        }
        // The process id gives test processes running at the same time separate panel folders. The
        // name is none of the Ethernet or USB spellings, so it counts as a serial port and no
        // target dialog is asked for.
        m_portName = "COMT" + std::to_string(GetCurrentProcessId());
        m_panelFolders.insert(PanelFolder(m_portName));
    }
    void TearDown() override
    {
        // Each window leaves the slot table before it is destroyed, so the table does not hold a
        // dead handle in between.
        for (const auto& entry : m_slots)
        {
            m_process.Table().UnregisterSlot(entry.second);
            DestroyWindow(entry.second);
        }
        for (HWND window : m_progressWindows)
            DestroyWindow(window);
        for (const std::string& folder : m_panelFolders)
            TempFolder::RemoveTree(folder);
        // The stand-in's panel folder goes too once no other test holds a target in it.
        RemoveDirectoryA((InstallationFolder() + "PANEL").c_str());
        // Cleared after the windows are gone. From here BenchProc hands any message to
        // DefWindowProcA instead of a fixture that is about to be destroyed.
        s_bench = nullptr;
    }

    static HWND MakeWindow()
    {
        // HWND_MESSAGE makes a message-only window: it is never shown, yet it receives sent
        // messages, which is all a slot needs.
        return CreateWindowA(kBenchClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr),
                             nullptr);
    }
    static std::string PanelFolder(const std::string& target)
    {
        return InstallationFolder() + "PANEL\\" + target + "\\";
    }
    std::string Files(const std::string& target) const { return PanelFolder(target) + "FILES\\"; }
    std::string PanelLog(const std::string& target) const
    {
        return TempFolder::Read(PanelFolder(target) + "PANEL.LOG");
    }

    LRESULT Start(UINT request, WPARAM wParam = 0, CStringArray* files = nullptr)
    {
        DeviceTransfer transfer(InstallationFolder().c_str());
        LRESULT result = transfer.StartDeviceComm(request, wParam, reinterpret_cast<LPARAM>(files));
        // Sampled while the transfer object still exists, so a false value shows that
        // StartDeviceComm itself let go of the library, not the object's destructor.
        m_libraryLeftLoaded = GetModuleHandleA("Ferrolink.dll") != nullptr;
        return result;
    }
    LRESULT SendFiles(const std::vector<std::string>& paths)
    {
        // The array lives on this stack frame and Start passes on its address, so it is valid
        // until the call returns and no longer.
        CStringArray files;
        for (const std::string& path : paths)
            files.Add(path.c_str());
        return Start(WM_CORE_START_DEVICE_COMM_1, DEVCOMM_OP_SEND_FILES, &files);
    }
    // A dialog without a scripted answer returns 1, the value of IDOK, so a test scripts just the
    // dialogs it wants to answer differently.
    int Answer(int code) const
    {
        auto answer = m_dialogAnswers.find(code);
        return answer != m_dialogAnswers.end() ? answer->second : 1;
    }
    // The progress commands that the caller sends at the end, after the library's own.
    std::vector<ProgressCommand> ClosingCommands() const
    {
        // Fewer than three commands give an empty vector. Callers therefore assert a size before
        // they index the result.
        if (m_progress.size() < 3)
            return {};
        return std::vector<ProgressCommand>(m_progress.end() - 3, m_progress.end());
    }

    // A window procedure has no object of its own, so it reaches the running fixture through
    // s_bench. What Handle does not claim gets the default treatment.
    static LRESULT CALLBACK BenchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (s_bench != nullptr)
        {
            LRESULT result = 0;
            if (s_bench->Handle(window, message, wParam, lParam, result))
                return result;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }

    bool Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
    {
        result = 1;
        if (window == m_slots[SLOT_CORE])
            return AnswerCore(message, lParam);
        if (window == m_slots[SLOT_PROJECT_DB])
            return AnswerDatabase(message, wParam, lParam);
        if (window == m_slots[SLOT_DIALOG_LOADER] && message == WM_DLGLOADER_RUN_DIALOG)
            result = RunDialog(static_cast<int>(wParam), lParam);
        else if (window == m_slots[SLOT_ONLINE] && message == WM_ONLINE_IS_ACTIVE)
            *reinterpret_cast<int32_t*>(lParam) = m_online ? 1 : 0;
        else if (window == m_slots[SLOT_ONLINE] && message == WM_ONLINE_STOP)
            m_onlineStopped = true;
        else if (message == WM_USER && m_progressWindows.count(window) != 0)
        {
            // The status command may carry a null pointer, as it does at the end of a transfer.
            // That is recorded as an empty text instead of being read as a string.
            std::string text =
                wParam == PROGRESS_SET_STATUS && lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "";
            // The slot is looked up at this very moment, which is how the tests tell commands sent
            // while the library was registered from those sent after it was freed.
            m_progress.push_back({wParam, lParam, text, GetSlotWindow(SLOT_DEVICE_COMM) != nullptr});
        }
        else
            return false;
        return true;
    }

    // Fills the record that the caller passes in lParam for the three settings requests. Other
    // messages to the core window return false and so reach DefWindowProcA.
    bool AnswerCore(UINT message, LPARAM lParam)
    {
        if (message == 1040)
        {
            auto* settings = reinterpret_cast<CommunicationSettings*>(lParam);
            settings->m_PortName = m_portName.c_str();
            settings->m_CommunicateWith = m_partner;
        }
        else if (message == 1067)
        {
            // The entry is handed over to the list through TakeOwnership and is not deleted here.
            // It is the single entry that RunDialog expects when it reads the shown address.
            auto* entry = new NetworkAddressSetting;
            entry->m_IpAddress = m_targetAddress.c_str();
            reinterpret_cast<CommunicationPortList*>(lParam)->m_Entries.Add(TakeOwnership(entry));
        }
        else if (message == 1069)
        {
            auto* slave = reinterpret_cast<EthernetSetting*>(lParam);
            slave->m_MasterIpAddress = m_masterAddress.c_str();
            slave->m_SlaveNumbers[0] = 3;
        }
        else
            return false;
        return true;
    }

    // Records and claims whatever message reaches the database window, known or not. An unexpected
    // request therefore shows up when a test compares the whole list.
    bool AnswerDatabase(UINT message, WPARAM wParam, LPARAM lParam)
    {
        m_databaseRequests.push_back(message);
        // The model is written through a 32-bit pointer and the variant through a 16-bit one, so
        // the widths must match the caller's variables. The values 52 and -2 are distinct so that
        // the test can recognise them when they are handed back.
        if (message == WM_PDB_GET_MODEL)
            *reinterpret_cast<int32_t*>(lParam) = 52;
        else if (message == WM_PDB_GET_MODEL_VARIANT)
            *reinterpret_cast<int16_t*>(lParam) = -2;
        else if (message == WM_PDB_SET_DEFAULT_MODEL)
            m_handedBack = {wParam, lParam};
        return true;
    }

    // Notes the dialog's code, copies what the tests need out of the record while the caller still
    // holds it, and returns the scripted answer. The progress dialog is the exception: it returns
    // IDOK whatever the script says.
    int RunDialog(int code, LPARAM record)
    {
        m_dialogs.push_back(code);
        switch (code)
        {
        case DLG_COMM_PROGRESS:
        {
            auto* progress = reinterpret_cast<CommProgressRecord*>(record);
            m_progressTitle = static_cast<LPCSTR>(progress->m_TitleText);
            // The window is put in m_progressWindows before the caller learns of it through the
            // record, so Handle recognises the first command sent to it.
            HWND window = MakeWindow();
            m_progressWindows.insert(window);
            progress->m_Window = WindowToSlotEntry(window);
            return IDOK;
        }
        case DLG_TARGET_ADDRESS:
        {
            auto* list = reinterpret_cast<CommunicationPortList*>(record);
            // A list with no entry or with several gives an empty text, so a comparison with the
            // address also proves that exactly one entry was offered.
            m_shownAddress = list->m_Entries.GetSize() == 1
                                 ? static_cast<LPCSTR>(
                                       static_cast<NetworkAddressSetting*>(list->m_Entries[0])->m_IpAddress)
                                 : "";
            break;
        }
        case DLG_TARGET_SLAVE:
            m_slavePortKind = reinterpret_cast<EthernetSetting*>(record)->m_RouteCode;
            break;
        case DLG_PANEL_INFORMATION:
            // Judged by the last progress command so far: it must not be the close, and the
            // library must have been in its slot when it came. With no command yet the result is
            // 0.
            m_answerShownWithProgress =
                !m_progress.empty() && m_progress.back().command != PROGRESS_CLOSE && m_progress.back().libraryInSlot14;
            break;
        case DLG_COMM_CONFIRM_20:
        case DLG_COMM_CONFIRM_21:
            m_confirmedPort = static_cast<LPCSTR>(reinterpret_cast<CommunicationSettings*>(record)->m_PortName);
            break;
        case DLG_TRANSFER_RESULT:
        {
            auto* settings = reinterpret_cast<CommunicationSettings*>(record);
            m_reportedModel = settings->m_ModelCode;
            m_transferOperation = settings->m_TransferOperation;
            break;
        }
        default:
            break;
        }
        return Answer(code);
    }

    // The fixture of the running test, or null between tests. A single pointer is enough because
    // one fixture is alive at a time.
    static DeviceTransferTest* s_bench;
    SlotTableProcess m_process;
    std::map<int, HWND> m_slots;
    std::set<HWND> m_progressWindows;
    // Folders that TearDown removes with all they hold. A test that sends to another target must
    // add that folder here, or its files stay in the installation.
    std::set<std::string> m_panelFolders;
    TempFolder m_sources;

    // What the stand-ins answer.
    std::string m_portName;
    uint32_t m_partner = DEVCOMM_PARTNER_PANEL;
    std::string m_targetAddress = "10.0.0.5";
    std::string m_masterAddress = "10.0.0.9";
    std::map<int, int> m_dialogAnswers;
    bool m_online = false;

    // What they saw.
    std::vector<int> m_dialogs;
    std::vector<ProgressCommand> m_progress;
    std::string m_progressTitle;
    std::string m_shownAddress;
    std::string m_confirmedPort;
    // Stays -1 when the panel information dialog never ran, which keeps that case apart from a
    // dialog shown without the progress window (0).
    int m_answerShownWithProgress = -1;
    int m_slavePortKind = -1;
    // The start value is none of the models used in the tests, so a result dialog that never ran
    // cannot pass for a reported model.
    int32_t m_reportedModel = -100;
    int m_transferOperation = -1;
    bool m_onlineStopped = false;
    std::vector<UINT> m_databaseRequests;
    std::pair<WPARAM, LPARAM> m_handedBack = {0, 0};
    // Starts as true, so a check that the library is gone fails unless Start has really run and
    // sampled it.
    bool m_libraryLeftLoaded = true;
};

DeviceTransferTest* DeviceTransferTest::s_bench = nullptr;

TEST(DeviceTransferPortKind, FollowsThePortNameComparedWithCase)
{
    // The match is on the exact spelling: "USB" is the USB port, while "usb" falls through to
    // serial like COM3 and the empty name.
    const std::pair<const char*, BYTE> cases[] = {
        {"Ethernet", DEVCOMM_PORT_ETHERNET}, {"EthernetViaWebServerUnit", DEVCOMM_PORT_ETHERNET_WEB_UNIT},
        {"USB", DEVCOMM_PORT_USB},           {"usb", DEVCOMM_PORT_SERIAL},
        {"ethernet", DEVCOMM_PORT_SERIAL},   {"COM3", DEVCOMM_PORT_SERIAL},
        {"", DEVCOMM_PORT_SERIAL},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(DeviceTransfer::PortKindOf(entry.first), entry.second) << entry.first;
}

TEST_F(DeviceTransferTest, SentFilesAreExactlyWhatThePanelFolderHoldsAndTheLibraryIsFreedAfter)
{
    std::string first = m_sources.Write("RECIPE.CSV", "1,2,3\r\n");
    // The explicit length of 3 is needed because the bytes begin with a zero, at which a plain
    // literal would end. It proves that binary content arrives whole.
    std::string second = m_sources.Write("MOVIE.MP4", std::string("\0\1\2", 3));
    CreateDirectoryA(m_sources.File("DATA").c_str(), nullptr);
    m_sources.Write("DATA\\LIST.LST", "list");

    // With the string resources loaded the progress window carries the operation's title.
    HINSTANCE texts = AfxLoadLibrary((InstallationFolder() + "PLUGINS\\Velmora.dll").c_str());
    ASSERT_NE(texts, nullptr);
    // A serial port needs no target dialog; wParam's low byte is the operation.
    CStringArray files;
    files.Add(first.c_str());
    files.Add(second.c_str());
    files.Add(m_sources.File("DATA").c_str());
    // 0x112 has the low byte 0x12, which is 18, and that is the operation the panel's log must
    // show. The bit above it makes sure that the rest of wParam is ignored.
    EXPECT_EQ(Start(WM_CORE_START_DEVICE_COMM_1, 0x112, &files), 1);
    AfxFreeLibrary(texts);
    EXPECT_EQ(m_progressTitle, "Transfer Files");

    std::map<std::string, std::string> expected = {
        {"RECIPE.CSV", "1,2,3\r\n"}, {"MOVIE.MP4", std::string("\0\1\2", 3)}, {"DATA\\LIST.LST", "list"}};
    // Comparing the whole map catches extra files as well as missing or altered ones.
    EXPECT_EQ(Contents(Files(m_portName)), expected);
    EXPECT_EQ(PanelLog(m_portName), "operation 18 done\r\n");
    EXPECT_EQ(m_dialogs, std::vector<int>{DLG_COMM_PROGRESS});

    // The library reported each file while it was in slot 14; the window heard the full position
    // while it was still loaded, and the rest after its free.
    ASSERT_GE(m_progress.size(), 4u);
    EXPECT_EQ(m_progress[0].command, PROGRESS_SET_STATUS);
    EXPECT_EQ(m_progress[0].text, "RECIPE.CSV");
    EXPECT_TRUE(m_progress[0].libraryInSlot14);
    std::vector<ProgressCommand> closing = ClosingCommands();
    ASSERT_EQ(closing.size(), 3u);
    EXPECT_EQ(std::make_pair(closing[0].command, closing[0].value),
              std::make_pair(PROGRESS_SET_POSITION, LPARAM(100)));
    EXPECT_EQ(std::make_pair(closing[1].command, closing[1].value),
              std::make_pair(PROGRESS_SET_STATUS, LPARAM(0)));
    EXPECT_EQ(closing[2].command, PROGRESS_CLOSE);
    EXPECT_TRUE(closing[0].libraryInSlot14);
    EXPECT_FALSE(closing[1].libraryInSlot14);
    EXPECT_FALSE(closing[2].libraryInSlot14);
    EXPECT_EQ(GetSlotWindow(SLOT_DEVICE_COMM), nullptr);
    EXPECT_FALSE(m_libraryLeftLoaded);
}

TEST_F(DeviceTransferTest, AFailedTransferAnswersZeroAndLeavesTheEarlierOneInPlace)
{
    std::string kept = m_sources.Write("KEPT.CSV", "kept");
    // One good transfer first, so that each failure below has an earlier state to preserve.
    ASSERT_EQ(SendFiles({kept}), 1);
    std::string other = m_sources.Write("OTHER.CSV", "other");
    m_sources.Write("TWIN\\KEPT.CSV", "twin");

    const std::vector<std::vector<std::string>> failures = {
        {other, m_sources.File("MISSING.CSV")},          // a file that is not there, after one that is
        {m_sources.File("NO_FOLDER\\")},                 // a folder that is not there
        {other, kept, m_sources.File("TWIN\\KEPT.CSV")}, // two files of one name
        {},                                              // nothing to send
    };
    for (const auto& paths : failures)
    {
        // Emptied for each case, so the closing commands counted below belong to this failure and
        // not to the transfer before it.
        m_progress.clear();
        // The number of paths names the failing case, as the four lists have different lengths: 2,
        // 1, 3 and 0.
        EXPECT_EQ(SendFiles(paths), 0) << paths.size();
        // OTHER.CSV exists and comes first in two of the lists, yet it must not appear here: a
        // transfer that fails part-way delivers none of its files.
        EXPECT_EQ(Contents(Files(m_portName)), (std::map<std::string, std::string>{{"KEPT.CSV", "kept"}}));
        EXPECT_FALSE(Exists(PanelFolder(m_portName) + "FILES.new"));
        EXPECT_EQ(ClosingCommands().size(), 3u);
        EXPECT_EQ(GetSlotWindow(SLOT_DEVICE_COMM), nullptr);
        EXPECT_FALSE(m_libraryLeftLoaded);
    }
}

TEST_F(DeviceTransferTest, APortNameThatWouldLeaveThePanelsFolderFails)
{
    std::string file = m_sources.Write("A.CSV", "a");
    // The process id keeps a leftover of another test process from being taken for a file that
    // this run let out.
    std::string escaped = "ESCAPED" + std::to_string(GetCurrentProcessId());
    // Below PANEL\, two levels up lands beside the installation folder and one level up lands
    // inside it. The third name has no dots but holds a drive colon.
    for (const std::string& name : {"..\\..\\" + escaped, "..\\" + escaped, "C:" + escaped})
    {
        m_portName = name;
        EXPECT_EQ(SendFiles({file}), 0) << name;
    }
    EXPECT_FALSE(Exists(InstallationFolder() + "..\\" + escaped));
    EXPECT_FALSE(Exists(InstallationFolder() + escaped));
    // On NTFS, PANEL\C:name means a stream of a file called C, so that file is what the third name
    // would leave behind.
    EXPECT_FALSE(Exists(InstallationFolder() + "PANEL\\C"));
}

TEST_F(DeviceTransferTest, TheTargetIsConfirmedByPartnerAndPortKind)
{
    std::string file = m_sources.Write("A.CSV", "a");
    struct Case
    {
        const char* portName;
        uint32_t partner;
        int dialogAnswer;
        LRESULT result;
        std::vector<int> dialogs;
        const char* target; // the folder that received the file, or null
    };
    // Answer 1 goes on, while both 2 and 0 stop the start before a progress window opens. The last
    // two rows have a partner that is neither the panel nor the slave, so they end without any
    // dialog.
    const Case cases[] = {
        {"Ethernet", DEVCOMM_PARTNER_PANEL, 1, 1, {DLG_TARGET_ADDRESS, DLG_COMM_PROGRESS}, "10.0.0.5"},
        {"EthernetViaWebServerUnit", DEVCOMM_PARTNER_PANEL, 2, 0, {DLG_TARGET_ADDRESS}, nullptr},
        {"USB", DEVCOMM_PARTNER_SLAVE, 1, 1, {DLG_TARGET_SLAVE, DLG_COMM_PROGRESS}, "10.0.0.9_3"},
        {"USB", DEVCOMM_PARTNER_SLAVE, 0, 0, {DLG_TARGET_SLAVE}, nullptr},
        {"Ethernet", 1, 1, 0, {}, nullptr},
        {"COM2", 3, 1, 0, {}, nullptr},
    };
    // Registered for TearDown, and also for the loop, which empties these folders before each
    // case.
    m_panelFolders.insert(PanelFolder("10.0.0.5"));
    m_panelFolders.insert(PanelFolder("10.0.0.9_3"));
    for (const Case& entry : cases)
    {
        m_portName = entry.portName;
        m_partner = entry.partner;
        // Both dialogs get the same answer; the expected dialog list shows which of them was
        // really asked.
        m_dialogAnswers = {{DLG_TARGET_ADDRESS, entry.dialogAnswer}, {DLG_TARGET_SLAVE, entry.dialogAnswer}};
        m_dialogs.clear();
        m_progressWindows.clear();
        // Without this a file left by an earlier case could make a later one pass.
        for (const std::string& folder : m_panelFolders)
            TempFolder::RemoveTree(folder);

        EXPECT_EQ(SendFiles({file}), entry.result) << entry.portName << " " << entry.partner;
        EXPECT_EQ(m_dialogs, entry.dialogs) << entry.portName << " " << entry.partner;
        if (entry.target != nullptr)
            EXPECT_EQ(Contents(Files(entry.target)), (std::map<std::string, std::string>{{"A.CSV", "a"}}));
        else
            EXPECT_TRUE(m_progressWindows.empty()) << "no window opens when not ready";
    }
    // These hold what the dialogs last saw across the cases: the address from the Ethernet rows
    // and the port kind from the USB rows.
    EXPECT_EQ(m_shownAddress, "10.0.0.5");
    EXPECT_EQ(m_slavePortKind, DEVCOMM_PORT_USB);
}

TEST_F(DeviceTransferTest, FurtherOperationsRunAfterTheirConfirmationOnly)
{
    struct Case
    {
        UINT request;
        int confirmDialog; // 0: none
        const char* log;
    };
    const Case cases[] = {
        {WM_CORE_START_DEVICE_COMM_2, DLG_COMM_CONFIRM_20, "operation 20 done\r\n"},
        {WM_CORE_START_DEVICE_COMM_3, DLG_COMM_CONFIRM_21, "operation 21 done\r\n"},
        {WM_CORE_START_DEVICE_COMM_4, 0, "operation 22 done\r\n"},
    };
    for (const Case& entry : cases)
    {
        // The folder has to be gone at the start, or its absence after a refusal would prove
        // nothing. It also limits the log to the one line of this case.
        TempFolder::RemoveTree(PanelFolder(m_portName));
        m_dialogs.clear();
        if (entry.confirmDialog != 0)
        {
            // Answer 2 refuses the confirmation. The script is cleared afterwards, so the second
            // start gets the default answer 1 and runs.
            m_dialogAnswers = {{entry.confirmDialog, 2}};
            EXPECT_EQ(Start(entry.request), 0) << entry.request;
            EXPECT_EQ(m_dialogs, std::vector<int>{entry.confirmDialog});
            EXPECT_EQ(m_confirmedPort, m_portName) << "the confirmation names the port that will be used";
            EXPECT_FALSE(Exists(PanelFolder(m_portName))) << "the library never ran";
            m_dialogAnswers.clear();
            m_dialogs.clear();
        }
        EXPECT_EQ(Start(entry.request), 1) << entry.request;
        std::vector<int> expected;
        if (entry.confirmDialog != 0)
            expected.push_back(entry.confirmDialog);
        expected.push_back(DLG_COMM_PROGRESS);
        expected.push_back(DLG_PANEL_INFORMATION); // the panel's answer, over the progress window
        EXPECT_EQ(m_dialogs, expected);
        EXPECT_EQ(m_answerShownWithProgress, 1) << "the answer shows while the progress window is open";
        // The log must equal a single line, so the refused start before it has left no entry
        // either.
        EXPECT_EQ(PanelLog(m_portName), entry.log);
        EXPECT_FALSE(m_libraryLeftLoaded);
    }
}

TEST_F(DeviceTransferTest, AMissingLibraryAnswersZeroAndStillClosesTheProgressWindow)
{
    // This folder holds no PLUGINS\Ferrolink.dll, so loading the library fails. Operation 4 with
    // the serial port name asks nothing beforehand, which leads straight to that failure.
    TempFolder emptyProgramFolder;
    DeviceTransfer transfer(emptyProgramFolder.Path().c_str());
    EXPECT_EQ(transfer.StartDeviceComm(WM_CORE_START_DEVICE_COMM_4, 0, 0), 0);
    std::vector<ProgressCommand> closing = ClosingCommands();
    // Exactly three: the library never ran, so there are no commands besides the closing ones. The
    // assertion also guards the indexing below.
    ASSERT_EQ(m_progress.size(), 3u);
    EXPECT_EQ(closing[0].command, PROGRESS_SET_POSITION);
    EXPECT_EQ(closing[0].value, 100);
    EXPECT_EQ(closing[1].command, PROGRESS_SET_STATUS);
    EXPECT_EQ(closing[2].command, PROGRESS_CLOSE);
}

TEST_F(DeviceTransferTest, ProjectTransferReportsThePanelModelAndHandsTheDatabaseValuesBack)
{
    // With 0 no PANEL.INI is written and the reported model must be 54. With 52 the file names the
    // model and that number must come back.
    for (int model : {0, 52})
    {
        TempFolder::RemoveTree(PanelFolder(m_portName));
        if (model != 0)
        {
            // CreateDirectoryA makes one level at a time, so PANEL comes before the target's
            // folder. The folders must exist because writing the profile does not create them.
            CreateDirectoryA((InstallationFolder() + "PANEL").c_str(), nullptr);
            CreateDirectoryA(PanelFolder(m_portName).c_str(), nullptr);
            WritePrivateProfileStringA("Panel", "Model", std::to_string(model).c_str(),
                                       (PanelFolder(m_portName) + "PANEL.INI").c_str());
        }
        m_dialogs.clear();
        // 7 differs from the default answer 1, so getting it back shows that the dialog's answer
        // is passed through unchanged.
        m_dialogAnswers = {{DLG_TRANSFER_RESULT, 7}};
        DeviceTransfer transfer(InstallationFolder().c_str());
        EXPECT_EQ(transfer.TransferProject(), 7) << "the result dialog's answer after a success";
        EXPECT_EQ(m_dialogs, (std::vector<int>{DLG_COMM_PROGRESS, DLG_TRANSFER_RESULT}));
        EXPECT_EQ(m_reportedModel, model != 0 ? model : 54);
        EXPECT_EQ(m_transferOperation, DEVCOMM_OP_PROJECT_TRANSFER);
        // These are the database's own values, not the panel's: in the first round 54 is reported
        // while 52 is handed back.
        EXPECT_EQ(m_handedBack, std::make_pair(WPARAM(52), LPARAM(-2)));
        EXPECT_EQ(GetSlotWindow(SLOT_DEVICE_COMM), nullptr);
    }
}

TEST_F(DeviceTransferTest, ProjectTransferWhileOnlineAsksFirst)
{
    MessageBoxAnswerer boxes;
    m_online = true;
    // The answer is queued before the call, because the box opens and must be answered inside
    // TransferProject.
    boxes.Queue(IDNO);
    DeviceTransfer transfer(InstallationFolder().c_str());
    EXPECT_EQ(transfer.TransferProject(), 0);
    EXPECT_EQ(boxes.Count(), 1u);
    // After a No nothing may have been touched: no database request, no stop of the online window
    // and no dialog.
    EXPECT_TRUE(m_databaseRequests.empty());
    EXPECT_FALSE(m_onlineStopped);
    EXPECT_TRUE(m_dialogs.empty());

    boxes.Queue(IDYES);
    // The 1 is the default answer of the result dialog, for which this test scripts nothing.
    EXPECT_EQ(transfer.TransferProject(), 1);
    EXPECT_TRUE(m_onlineStopped);
    // The order counts as well: model and variant are read before the default model is set.
    EXPECT_EQ(m_databaseRequests,
              (std::vector<UINT>{WM_PDB_GET_MODEL, WM_PDB_GET_MODEL_VARIANT, WM_PDB_SET_DEFAULT_MODEL}));
}

} // namespace
