// The register and screen monitors on the test display against the real data-acquisition library
// (its panel in memory), texts, resource library and project database, with recording windows in the
// online window's, the device manager's, the project manager's, the hub's and the serializer's slots:
// rows built from the automatic list, at most 32 rows registered, values refreshed from the panel and
// written back, refused values and duplicate addresses, the list file and placement kept at the close,
// list names that would leave the list folder, and the screen monitor following the panel's screen.
#include <gtest/gtest.h>

#include <tuple>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CRegisterMonitorDlg.h"
#include "Contracts/Controls/ControlNotices.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "OlderCoreSeries.h"
#include "RaskSeries.h"
#include "SevaSeries.h"
#include "CScreenMonitorDlg.h"
#include "HostWindow.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "MessageParam.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DataAcquisition/PanelControl.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/UsedAddressesRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Monitor/MonitorPlacementRecord.h"

namespace ValueMonitorDlgTests
{
// Runs real monitor dialogs against the real acquisition library, with scripted windows answering
// for the rest of the program. A value takes this path: SetWord or WriteValue changes the panel in
// memory, RunCycle makes the library report, AnswerOnline hands the report to the open monitor,
// and Cell reads the list. Addresses come from the list file through AnswerSerializer, or from a
// screen through ListScreenAddresses, and are parsed by ParseTestAddress. The libraries and the
// slot table are shared by the suite, while the windows, the folder and the monitor belong to one
// test, so TearDown closes the monitor before it empties the slots.
constexpr uint8_t kDevice = 3;
constexpr uint8_t kTagDevice = 9; // a device of controller tags: address kind 2
// Ties two scripted answers together: AnswerProject returns it as the key of screen 5, and
// ListScreenAddresses lists addresses for this key alone.
constexpr uint32_t kScreenKey = 77;

// "D<number>" or "D<number>.<bit>" on device 3, "T<number>" on the tag device; anything else refused.
int ParseTestAddress(const CString& text, AddressNode& node)
{
    unsigned address = 0;
    // Stays 255 when the text names no bit, which marks the address as a whole word.
    unsigned bit = 255;
    char device = 0;
    char rest = 0;
    // The number of fields read tells the forms apart: "D7" gives 2 and "D2.3" gives 3. "BAD"
    // stops after its first letter with 1, and "D2.3x" gives 4 because of the text after the bit;
    // both are refused.
    const int read = sscanf(text, "%c%u.%u%c", &device, &address, &bit, &rest);
    if ((device != 'D' && device != 'T') || read < 2 || read > 3)
        return 0;
    // A bit out of range has its own answer, distinct from the 0 for unreadable text. "D2.99" ends
    // here, and a caller must not take the nonzero answer for success.
    if (read == 3 && bit > 15)
        return 5;
    node.m_DeviceNumber = device == 'D' ? kDevice : kTagDevice;
    node.m_AddressNumber = address;
    node.m_BitNumber = static_cast<uint8_t>(bit);
    node.m_Comment = "comment of " + text;
    return 1;
}

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps the carriage returns, which the comparison with "D1,\r\n" depends on.
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The register monitor with its edit steps in reach, as the list's double click and notice reach them.
class EditableRegisterMonitor : public CRegisterMonitorDlg
{
public:
    using CRegisterMonitorDlg::CRegisterMonitorDlg;
    // Runs the three steps of an edit in the order the dialog sees them: the cell is opened, the
    // list's editor is ended, and the texts are committed. The new text is handed straight to
    // CommitCellEdit, so nothing has to be typed into the editor. Returns the commit's answer, 1
    // for accepted and 0 for refused in the tests below.
    LRESULT Edit(int row, int column, const char* oldText, const char* newText)
    {
        BeginCellEdit(row, column);
        List().EndEdit(TRUE);
        return CommitCellEdit(oldText, newText);
    }
};

// Fills five slots with recording windows and leaves the data-acquisition and project database
// slots alone; requests to those two are meant for the real libraries. Scripts look at m_monitor
// when a message arrives, so a monitor opened later in the test is reached as well.
class ValueMonitorTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Created before the libraries are loaded and deleted after they are freed, so the table
        // is there for as long as they are.
        s_process = new SlotTableProcess;
        s_texts = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
        s_database = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
        // Loaded by the plain Windows call and therefore released by FreeLibrary; the other three
        // pair AfxLoadLibrary with AfxFreeLibrary.
        s_resources = ::LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
        s_acquisition = AfxLoadLibrary(InstalledFile("PLUGINS\\Harvel.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        for (HINSTANCE library : {s_texts, s_database, s_acquisition})
            if (library != nullptr)
                AfxFreeLibrary(library);
        if (s_resources != nullptr)
            ::FreeLibrary(s_resources);
        delete s_process;
    }

    void SetUp() override
    {
        ASSERT_NE(s_texts, nullptr);
        ASSERT_NE(s_database, nullptr);
        ASSERT_NE(s_resources, nullptr);
        ASSERT_NE(s_acquisition, nullptr);
        m_previousResources = AfxGetResourceHandle();
        // Dialog templates and strings are looked up in this module from now on. The handle is
        // global to the module state, so TearDown puts the previous one back.
        AfxSetResourceHandle(s_resources);
        m_online.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerOnline(message, wParam, lParam); });
        m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerDevices(message, wParam, lParam); });
        m_project.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerProject(message, wParam, lParam); });
        m_hub.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerHub(message, wParam, lParam); });
        m_serializer.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerSerializer(message, wParam, lParam); });
        for (auto [slot, window] : {std::pair<int, RecordingWindow*>{SLOT_ONLINE, &m_online},
                                    {SLOT_DEVICE_MANAGER, &m_devices},
                                    {SLOT_PROJECT_MANAGER, &m_project},
                                    {SLOT_HUB, &m_hub},
                                    {SLOT_CURRENT_SERIALIZER, &m_serializer}})
            ASSERT_TRUE(s_process->Table().RegisterSlot(slot, window->Handle()));
        ASSERT_TRUE(m_frame.CreateHost(900, 700));
        ASSERT_EQ(SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_CONNECT, 0, Ptr(m_settings)), 1);
    }
    void TearDown() override
    {
        // Closing comes first because the monitor still needs the others: it writes its list
        // through the serializer's slot and reports its kind to the online window.
        CloseMonitor();
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_DISCONNECT, 0, Ptr(m_settings));
        // The table outlives the test but the recording windows are members of it, so their
        // handles have to leave the table before they are destroyed.
        for (int slot : {SLOT_ONLINE, SLOT_DEVICE_MANAGER, SLOT_PROJECT_MANAGER, SLOT_HUB, SLOT_CURRENT_SERIALIZER})
            s_process->Table().RegisterSlot(slot, nullptr);
        AfxSetResourceHandle(m_previousResources);
    }

    // The online window: each report of the library goes to the open monitor, as its window routes it.
    LRESULT AnswerOnline(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // The kind in wParam has to match the open monitor. A report for another kind, or one that
        // arrives with no monitor open, falls through to the plain answer 1.
        if (message == WM_ONLINE_MONITOR_DATA && m_monitor != nullptr && wParam == static_cast<WPARAM>(m_monitor->Kind()))
            return m_monitor->MonitorData(static_cast<int>(wParam), reinterpret_cast<DataRecord*>(lParam));
        if (message == WM_ONLINE_NOTIFY_FRAME)
            m_notifiedScreen = static_cast<int>(lParam);
        // This also answers a monitor's report of its own close. Nothing is deleted here, unlike
        // in the real window, so CloseMonitor remains the owner's place to delete.
        return 1;
    }
    LRESULT AnswerDevices(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_DM_PARSE_ADDRESS_RECORD)
            return ParseTestAddress(*reinterpret_cast<CString*>(wParam), *ParamAs<AddressNode>(lParam));
        if (message == WM_DM_GET_DEVICE_ADDRESS_KIND)
        {
            *ParamAs<int32_t>(lParam) = wParam == kTagDevice ? 2 : 0;
            return 1;
        }
        if (message == WM_DM_FORMAT_ADDRESS)
        {
            const auto* address = reinterpret_cast<const DeviceAddress*>(wParam);
            ParamAs<CString>(lParam)->Format("D%u", address->m_AddressNumber);
            // A whole word is written "D7" and a bit "D8.1", the same forms ParseTestAddress
            // reads, so a formatted address can be parsed again.
            if (address->m_BitNumber != DeviceAddress::kWholeWord)
                ParamAs<CString>(lParam)->AppendFormat(".%d", address->m_BitNumber);
            return 1;
        }
        if (message == WM_DM_LIST_USED_ADDRESSES)
            return ListScreenAddresses(*reinterpret_cast<UsedAddressesRequest*>(wParam), *ParamAs<ValueMapRecord>(lParam));
        return 0;
    }
    // Empties the map before looking at the key, so an unknown screen leaves no rows of an earlier
    // one. T5 is there to show whether a monitor filters by device kind: with it a screen has
    // three rows, without it two.
    LRESULT ListScreenAddresses(const UsedAddressesRequest& request, ValueMapRecord& map)
    {
        map.RemoveAll();
        if (request.m_UsageKind != kScreenKey)
            return 0;
        for (const char* text : {"D10", "D11", "T5"})
        {
            AddressNode node;
            ParseTestAddress(text, node);
            auto* entry = new MonitorValueRecord;
            entry->m_DeviceNumber = node.m_DeviceNumber;
            entry->m_AddressNumber = node.m_AddressNumber;
            entry->m_AddressText = text;
            entry->m_Comment = node.m_Comment;
            map.SetAt(node, entry);
        }
        return 1;
    }
    LRESULT AnswerProject(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PM_GET_PROJECT_NAME)
            *ParamAs<CString>(lParam) = "Line";
        else if (message == WM_PM_GET_PROJECT_FOLDER)
            *ParamAs<CString>(lParam) = m_folder.Path().c_str();
        else if (message == WM_PM_FIND_SCREEN)
            return wParam == 5 ? kScreenKey : 0;
        else if (message == WM_PM_GET_SCREEN_TITLE)
            *ParamAs<CString>(lParam) = "Pumps";
        else
            return 0;
        return 1;
    }
    static LRESULT AnswerHub(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_HUB_VALIDATE_INTEGER)
        {
            const CString& text = *reinterpret_cast<CString*>(wParam);
            bool valid = !text.IsEmpty();
            // A minus sign counts at the first position only, so "-1" is valid while "12a" and
            // "1-2" are not. Empty text has already been refused.
            for (int i = 0; i < text.GetLength(); ++i)
                valid = valid && ((text[i] >= '0' && text[i] <= '9') || (i == 0 && text[i] == '-'));
            *ParamAs<int32_t>(lParam) = valid ? 1 : 0;
            return 1;
        }
        if (message == WM_HUB_PATH_EXISTS)
            return ::GetFileAttributesA(*reinterpret_cast<CString*>(wParam)) != INVALID_FILE_ATTRIBUTES ? 1 : 0;
        return 0;
    }
    // The list files as the serializer keeps them: one address and a comma a line.
    static LRESULT AnswerSerializer(UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* addresses = reinterpret_cast<CStringArray*>(wParam);
        const CString& path = *reinterpret_cast<CString*>(lParam);
        if (message == WM_SER_EXPORT_CSV_FILE)
        {
            std::ofstream file(static_cast<LPCSTR>(path), std::ios::binary);
            for (int i = 0; i < addresses->GetSize(); ++i)
                file << static_cast<LPCSTR>((*addresses)[i]) << ",\r\n";
            return 1;
        }
        if (message != WM_SER_IMPORT_CSV_FILE)
            return 0;
        // Cleared before the file is opened, so a missing file gives an empty list as well as the
        // answer 0.
        addresses->RemoveAll();
        std::ifstream file(static_cast<LPCSTR>(path), std::ios::binary);
        if (!file)
            return 0;
        for (std::string line; std::getline(file, line);)
        {
            // The line break is already gone, so "D1,\r" loses its carriage return and then its
            // comma. A line with nothing else on it is skipped.
            while (!line.empty() && (line.back() == '\r' || line.back() == ','))
                line.pop_back();
            if (!line.empty())
                addresses->Add(line.c_str());
        }
        return 1;
    }

    // Opens the monitor on kind 17 in the order the program uses: window, library, start, show.
    // m_monitor is set before the first step because AnswerOnline needs it to route a report. Both
    // pointers name the same object; m_register gives access to the register monitor's own
    // methods.
    void OpenRegisterMonitor()
    {
        auto* monitor = new EditableRegisterMonitor(0, &m_frame);
        m_monitor = monitor;
        m_register = monitor;
        ASSERT_TRUE(monitor->CreateMonitor());
        ASSERT_EQ(SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_START_KIND, 17, 0), 1);
        ASSERT_TRUE(monitor->Start());
        monitor->ShowWindow(SW_SHOWNORMAL);
        PumpMessages();
    }
    void CloseMonitor()
    {
        // A monitor may have closed its own window already, as the popup test does; it is then
        // deleted without a second OnCancel. The pointers are cleared afterwards, so the call from
        // TearDown does nothing after a test that closed its monitor itself.
        if (m_monitor != nullptr && m_monitor->GetSafeHwnd() != nullptr)
            m_monitor->OnCancel();
        delete m_monitor;
        m_monitor = nullptr;
        m_register = nullptr;
    }
    // Changes the panel only. The monitor's list shows the value after the next RunCycle.
    void SetWord(uint32_t address, uint16_t value)
    {
        PanelWord word;
        word.m_DeviceNumber = kDevice;
        word.m_AddressNumber = address;
        word.m_Value = value;
        ASSERT_EQ(SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_PANEL_SET_WORD, 0, Ptr(word)), 1);
    }
    void RunCycle()
    {
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_PANEL_RUN_CYCLE, 0, 0);
        // Delivers messages that were posted during the cycle, so the cells are up to date when
        // the test reads them.
        PumpMessages();
    }
    PanelState State()
    {
        PanelState state;
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_PANEL_GET_STATE, 0, Ptr(state));
        return state;
    }
    // The row of an address text (the list sorts its rows).
    int RowOf(LPCSTR text) const
    {
        // Compares the text of the first column and returns the first match, or -1. A row number
        // is good only until rows are added or sorted again, which is why tests look it up anew
        // after a change.
        for (int row = 0; row < m_monitor->List().GetItemCount(); ++row)
            if (m_monitor->List().GetItemText(row, 0) == text)
                return row;
        return -1;
    }
    std::string AutomaticList() const { return m_folder.File("Line.csv"); }
    CString Cell(int row, MonitorColumn column) const
    {
        // Columns can be switched on and off, so the position in the list is asked for each time
        // instead of being taken from the enum.
        return m_monitor->List().GetItemText(row, static_cast<CValueMonitorDlg*>(m_monitor)->ColumnOf(column));
    }

    static SlotTableProcess* s_process;
    static HINSTANCE s_texts;
    static HINSTANCE s_database;
    static HINSTANCE s_resources;
    static HINSTANCE s_acquisition;
    HINSTANCE m_previousResources = nullptr;
    TempFolder m_folder;
    CommunicationSettings m_settings;
    RecordingWindow m_online;
    RecordingWindow m_devices;
    RecordingWindow m_project;
    RecordingWindow m_hub;
    RecordingWindow m_serializer;
    HostWindow m_frame;
    MessageBoxAnswerer m_boxes;
    CValueMonitorDlg* m_monitor = nullptr;
    // Null while a screen monitor is open; those tests use m_monitor and their own pointer.
    EditableRegisterMonitor* m_register = nullptr;
    // -1 means that no frame notice has come yet.
    int m_notifiedScreen = -1;
};

SlotTableProcess* ValueMonitorTest::s_process = nullptr;
HINSTANCE ValueMonitorTest::s_texts = nullptr;
HINSTANCE ValueMonitorTest::s_database = nullptr;
HINSTANCE ValueMonitorTest::s_resources = nullptr;
HINSTANCE ValueMonitorTest::s_acquisition = nullptr;

TEST_F(ValueMonitorTest, RowsComeFromTheAutomaticListAndShowThePanelsValues)
{
    m_folder.Write("Line.csv", "D1,\r\nBAD,\r\nD2,\r\nD2.3,\r\n");
    SetWord(1, 5);
    // One word read three ways below: 65535 as unsigned, -1 as signed 16-bit and FFFFH in the
    // hexadecimal column.
    SetWord(2, 0xFFFF);
    OpenRegisterMonitor();
    ASSERT_EQ(m_register->RowCount(), 3) << "the refused address is left out";
    EXPECT_EQ(m_monitor->List().GetItemCount(), 4) << "and an empty row follows";
    const int d1 = RowOf("D1");
    const int d2 = RowOf("D2");
    const int bit = RowOf("D2.3");
    ASSERT_TRUE(d1 >= 0 && d2 >= 0 && bit >= 0);
    EXPECT_STREQ(Cell(d1, COLUMN_TYPE), "Bin16(+)");
    EXPECT_STREQ(Cell(bit, COLUMN_TYPE), "-") << "a bit row has no data type";
    EXPECT_EQ(State().m_AddressCounts[17], 3);

    RunCycle();
    EXPECT_STREQ(Cell(d1, COLUMN_VALUE), "5");
    EXPECT_STREQ(Cell(d2, COLUMN_VALUE), "65535");
    ASSERT_TRUE(m_register->ChangeDataType(d2, "Signed 16-bit"));
    // The new type is checked after another cycle, which fills the cell again from the panel's
    // word.
    RunCycle();
    EXPECT_STREQ(Cell(d2, COLUMN_VALUE), "-1");
    EXPECT_FALSE(m_register->ChangeDataType(bit, "Signed 16-bit")) << "a bit row keeps no type";

    m_register->ToggleColumn(COLUMN_HEX);
    // Fills the column just switched on without a new cycle, from the values the monitor already
    // has.
    m_register->RefreshMonitorValues();
    EXPECT_STREQ(Cell(d2, COLUMN_HEX), "FFFFH");
}

TEST_F(ValueMonitorTest, AtMostThirtyTwoRowsInViewAreRegistered)
{
    std::string lines;
    // D100 to D139, eight more than the limit.
    for (int i = 0; i < 40; ++i)
        lines += "D" + std::to_string(100 + i) + ",\r\n";
    m_folder.Write("Line.csv", lines);
    OpenRegisterMonitor();
    // Dialog and list are both made high enough for more than 32 rows, so the limit ends the range
    // and not the edge of the view.
    m_monitor->SetWindowPos(nullptr, 0, 0, 800, 2000, SWP_NOMOVE | SWP_NOZORDER);
    m_monitor->List().SetWindowPos(nullptr, 0, 0, 600, 1900, SWP_NOMOVE | SWP_NOZORDER);
    // Called directly after the resize, so the range checked next belongs to the new height.
    m_register->RegisterVisibleRows();
    EXPECT_EQ(m_register->FirstRegisteredRow(), 0);
    EXPECT_EQ(m_register->LastRegisteredRow(), 31) << "32 rows, the first to the last but one of 33";
    EXPECT_EQ(State().m_AddressCounts[17], 32);
}

TEST_F(ValueMonitorTest, WrittenValuesReachThePanelAndRefusedOnesDoNot)
{
    m_folder.Write("Line.csv", "D7,\r\nD8.1,\r\n");
    OpenRegisterMonitor();
    const int word = RowOf("D7");
    const int bit = RowOf("D8.1");
    // The last argument is the notation: 1 reads decimal and 2 hexadecimal. "4D2H" is 4 * 256 + 13
    // * 16 + 2 = 1234, the same value as the decimal text.
    EXPECT_TRUE(m_register->WriteValue(word, "1234", 1));
    RunCycle();
    EXPECT_STREQ(Cell(word, COLUMN_VALUE), "1234");
    EXPECT_TRUE(m_register->WriteValue(word, "4D2H", 2)) << "hexadecimal, the H left out";
    // The row has the unsigned 16-bit type, which ends at 65535.
    EXPECT_FALSE(m_register->WriteValue(word, "70000", 1)) << "out of the type's range";
    EXPECT_FALSE(m_register->WriteValue(word, "12a", 1)) << "no decimal number";
    EXPECT_FALSE(m_register->WriteValue(bit, "2", 1)) << "a bit takes 0 or 1";
    EXPECT_TRUE(m_register->WriteValue(bit, "1", 1));
}

TEST_F(ValueMonitorTest, AnAddressAlreadyListedIsAskedAboutFirst)
{
    m_folder.Write("Line.csv", "D1,\r\n");
    OpenRegisterMonitor();
    // The answer has to be queued before the call, since the box opens and is answered inside
    // AddAddressRow.
    m_boxes.Queue(IDNO);
    EXPECT_EQ(m_register->AddAddressRow("D1"), 0);
    EXPECT_EQ(m_register->RowCount(), 1);
    EXPECT_NE(m_boxes.Last().text.find("D1"), std::string::npos);
    m_boxes.Queue(IDYES);
    EXPECT_EQ(m_register->AddAddressRow("D1"), 1);
    EXPECT_EQ(m_register->RowCount(), 1) << "replaced, not doubled";
    EXPECT_EQ(m_register->AddAddressRow("D2.99"), 0) << "a bit out of range";
    EXPECT_EQ(m_register->AddAddressRow("nonsense"), 0);
    EXPECT_EQ(m_register->RowCount(), 1);
    // Two questions about D1 and one box for each of the two refused addresses.
    EXPECT_EQ(m_boxes.Count(), 4u);

    m_register->ClearRows();
    EXPECT_EQ(m_register->RowCount(), 0);
    EXPECT_EQ(m_monitor->List().GetItemCount(), 1) << "the empty row stays";
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(m_monitor->GetSafeHwnd(), 5061)));
}

TEST_F(ValueMonitorTest, TheListFileAndPlacementSurviveACloseAndReopen)
{
    m_folder.Write("Line.csv", "D1,\r\n");
    OpenRegisterMonitor();
    ASSERT_EQ(m_register->AddAddressRow("D9"), 1);
    m_register->ToggleColumn(COLUMN_COMMENT);
    // Moved and sized while open; the placement is read from the window at the close.
    m_monitor->SetWindowPos(nullptr, 40, 50, 500, 300, SWP_NOZORDER);
    // The file and the placement are checked after this call because the close is what writes
    // them.
    CloseMonitor();
    EXPECT_EQ(ReadFile(AutomaticList()), "D1,\r\nD9,\r\n");
    // The record is looked up by this name, so it has to be the one the register monitor saves
    // under.
    MonitorPlacementRecord placement("DEBUGGER_REGISTRATION_MONITOR");
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_DB, WM_PDB_LOAD_MONITOR_PLACEMENT, 0, Ptr(placement)), 1);
    EXPECT_EQ(placement.m_Width, 500);
    EXPECT_EQ(placement.m_CommentColumn, 1);
    // The close was reported once, with the monitor's kind.
    EXPECT_EQ(m_online.WParamsOf(WM_ONLINE_CLOSE_MONITOR), std::vector<WPARAM>{17});

    OpenRegisterMonitor();
    EXPECT_EQ(m_register->RowCount(), 2);
    EXPECT_GE(static_cast<CValueMonitorDlg*>(m_monitor)->ColumnOf(COLUMN_COMMENT), 0) << "the comment column again";
    // The file holds addresses without comments, so this text comes from parsing D9 again while
    // the rows are built.
    EXPECT_STREQ(Cell(RowOf("D9"), COLUMN_COMMENT), "comment of D9");
}

TEST_F(ValueMonitorTest, SavedListsLoadOnlyFromTheListFolder)
{
    const std::string lists = m_folder.Path() + "RegMonitor";
    ASSERT_TRUE(::CreateDirectoryA(lists.c_str(), nullptr));
    m_folder.Write("RegMonitor\\Pumps.csv", "D20,\r\nD21,\r\n");
    // Lies one level above the list folder, exactly where "..\\Escaped" would lead. The file
    // exists, so a refusal below is due to the name and not to a missing file.
    m_folder.Write("Escaped.csv", "D30,\r\n");
    OpenRegisterMonitor();
    ASSERT_EQ(m_register->SavedLists().GetItemCount(), 1);
    EXPECT_STREQ(m_register->SavedLists().GetItemText(0, 0), "Pumps");

    // Put straight into the list, past the listing of the folder, so that LoadSavedList itself has
    // to check the name.
    m_register->SavedLists().InsertItem(1, "..\\Escaped");
    EXPECT_FALSE(m_register->LoadSavedList(1));
    EXPECT_EQ(m_register->SavedLists().GetItemCount(), 1) << "the name is dropped as a missing list";
    EXPECT_EQ(m_register->RowCount(), 0);
}

TEST_F(ValueMonitorTest, TheScreenMonitorFollowsThePanelsScreen)
{
    auto* monitor = new CScreenMonitorDlg(1, 4, 0, &m_frame);
    m_monitor = monitor;
    ASSERT_TRUE(monitor->CreateMonitor());
    ASSERT_EQ(SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_START_KIND, 1, 4), 1);
    // Screen 4 has no key in AnswerProject, so Start reports it in a message box; the answer has
    // to be waiting by then.
    m_boxes.Queue(IDOK);
    monitor->Start();
    EXPECT_EQ(monitor->RowCount(), 0) << "screen 4 is not in the project";
    monitor->ShowWindow(SW_SHOWNORMAL);
    // Sent directly so the caption is painted before CaptionHit is asked; 1 in wParam stands for
    // the whole frame.
    monitor->SendMessage(WM_NCPAINT, 1, 0);
    CRect window;
    monitor->GetWindowRect(&window);
    // The point is relative to the window's own corner: 12 pixels in from the right edge and 2
    // below the upper frame.
    EXPECT_EQ(monitor->CaptionHit(CPoint(window.Width() - 12, ::GetSystemMetrics(SM_CYFRAME) + 2)), MONITOR_HIT_CLOSE)
        << "the base screen's monitor draws its own buttons";
    EXPECT_EQ(m_boxes.Count(), 1u);

    OnlineScreenData data;
    data.m_ScreenNumber = 5;
    // The panel has moved to screen 5, so the monitor tells the frame the new number and builds
    // its rows again. D10 and D11 stay; T5 is dropped because its device answers address kind 2.
    ASSERT_TRUE(monitor->ScreenData(1, &data));
    EXPECT_EQ(m_notifiedScreen, 5);
    ASSERT_EQ(monitor->RowCount(), 2) << "the tag address is not monitored";
    CString title;
    monitor->GetWindowText(title);
    EXPECT_NE(title.Find("Pumps"), -1);
    SetWord(10, 42);
    RunCycle();
    EXPECT_STREQ(Cell(RowOf("D10"), COLUMN_VALUE), "42");
}

TEST_F(ValueMonitorTest, AWindowScreenMonitorClosesWhenItsScreenGoes)
{
    auto* monitor = new CScreenMonitorDlg(2, 5, 0, &m_frame);
    m_monitor = monitor;
    ASSERT_TRUE(monitor->CreateMonitor());
    monitor->Start();
    const uint16_t five = 5;
    // The numbers are passed as a pointer, so the value needs a variable of its own.
    EXPECT_EQ(monitor->ShowsPopup(0, &five), 1);
    monitor->ShowWindow(SW_SHOWNORMAL);
    monitor->SendMessage(WM_NCPAINT, 1, 0);
    CRect window;
    monitor->GetWindowRect(&window);
    const CPoint closeButton(window.Width() - 12, ::GetSystemMetrics(SM_CYFRAME) + 2);
    EXPECT_EQ(monitor->CaptionHit(closeButton), MONITOR_HIT_NONE) << "the standard caption, not the base's buttons";
    OnlineScreenData data;
    // The panel still shows screen 5 in one of its three popup places, so the monitor stays open.
    data.m_PopupScreenNumbers = {5, 0, 0};
    EXPECT_TRUE(monitor->PopupData(1, &data));
    EXPECT_NE(monitor->GetSafeHwnd(), nullptr);
    data.m_PopupScreenNumbers = {6, 0, 0};
    // Screen 5 is in none of the places now. The monitor destroys its window during this call and
    // still answers TRUE; the object itself lives on until CloseMonitor deletes it.
    EXPECT_TRUE(monitor->PopupData(1, &data));
    EXPECT_EQ(monitor->GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_online.WParamsOf(WM_ONLINE_CLOSE_MONITOR), std::vector<WPARAM>{2});
}

TEST_F(ValueMonitorTest, ScriptAddressesComeOnceWithoutTagNamesAndListedOnesAreAskedAbout)
{
    m_folder.Write("Line.csv", "D1,\r\n");
    RecordingWindow scripts([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_SCRIPT_BROWSE)
        {
            // Two scripts are chosen: the first uses D1 and D2, the second D2 and tag@plc. D1 is
            // already listed and the question is answered with no, D2 comes once although both use
            // it, and the tag name is left out, which makes two rows.
            ParamAs<CDWordArray>(lParam)->Add(1);
            ParamAs<CDWordArray>(lParam)->Add(2);
            return SCRIPT_BROWSER_CHOSEN;
        }
        if (message != WM_SCRIPT_GET_SCRIPT)
            return 0;
        auto* script = ParamAs<DataBlockRecord>(lParam);
        for (const char* name : script->m_ScriptNumber == 1 ? std::vector<const char*>{"D1", "D2"}
                                                            : std::vector<const char*>{"D2", "tag@plc"})
        {
            NamedArrayRecord address;
            address.m_Name = name;
            script->m_FirstArray.Add(address);
        }
        return 1;
    });
    std::vector<std::string> questions;
    // These questions come through the dialog loader and not as message boxes, so they are
    // collected here. Anything other than the confirmation dialog is answered with 0.
    RecordingWindow dialogs([&questions](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG || wParam != DLG_CONFIRMATION)
            return 0;
        questions.push_back(static_cast<LPCSTR>(ParamAs<MonitorItemRecord>(lParam)->m_Texts[CONFIRM_TEXT_MESSAGE]));
        return IDNO;
    });
    ASSERT_TRUE(s_process->Table().RegisterSlot(SLOT_SCRIPT_MANAGER, scripts.Handle()));
    ASSERT_TRUE(s_process->Table().RegisterSlot(SLOT_DIALOG_LOADER, dialogs.Handle()));
    OpenRegisterMonitor();
    m_monitor->SendMessage(WM_COMMAND, 5105, 0);
    // Both windows are locals of this test. Their slots are emptied before the checks, because a
    // failing ASSERT_EQ would leave the test and destroy them while the table still held their
    // handles.
    s_process->Table().RegisterSlot(SLOT_SCRIPT_MANAGER, nullptr);
    s_process->Table().RegisterSlot(SLOT_DIALOG_LOADER, nullptr);
    EXPECT_EQ(m_register->RowCount(), 2);
    EXPECT_GE(RowOf("D2"), 0);
    EXPECT_EQ(RowOf("tag@plc"), -1);
    ASSERT_EQ(questions.size(), 1u) << "only the listed D1 is asked about";
    EXPECT_NE(questions[0].find("D1"), std::string::npos);
}

TEST_F(ValueMonitorTest, EditsReplaceAnAddressAddOneAtTheEndAndRefuseBadValues)
{
    m_folder.Write("Line.csv", "D1,\r\nD2,\r\n");
    OpenRegisterMonitor();
    const int d1 = RowOf("D1");
    ASSERT_EQ(m_register->Edit(d1, 0, "D1", "D5"), 1);
    EXPECT_EQ(RowOf("D1"), -1);
    ASSERT_EQ(RowOf("D5"), d1) << "the row keeps its place";
    EXPECT_STREQ(Cell(d1, COLUMN_VALUE), "????");

    // The last row is the empty one for new addresses. Once D6 is typed into it, another empty row
    // follows, which the check of the last row's text confirms.
    const int empty = m_monitor->List().GetItemCount() - 1;
    ASSERT_EQ(m_register->Edit(empty, 0, "", "D6"), 1) << "typed into the empty last row";
    EXPECT_EQ(m_register->RowCount(), 3);
    EXPECT_TRUE(m_monitor->List().GetItemText(m_monitor->List().GetItemCount() - 1, 0).IsEmpty());

    m_boxes.Queue(IDOK);
    // Looked up after the edits above, since the added row may have moved it.
    const int d2 = RowOf("D2");
    EXPECT_EQ(m_register->Edit(d2, static_cast<CValueMonitorDlg*>(m_monitor)->ColumnOf(COLUMN_VALUE), "????", "abc"), 0);
    EXPECT_STREQ(Cell(d2, COLUMN_VALUE), "????") << "the old text is back";
    EXPECT_EQ(m_boxes.Count(), 1u);
}
// The register monitor adds what the device browser chose: in the Rask core whatever the project's tag
// protocol (no 1198 is asked), in the Seva core nothing for tags without addresses (kind 2); through the
// edit button (2026) the first chosen address replaces the edited text, the others come as rows.
TEST_F(ValueMonitorTest, TheBrowsersAddressesAreAddedByTheSeriesRule)
{
    // Replaces the script from SetUp for this test; messages it doesn't handle still go to
    // AnswerDevices, so parsing and formatting work as before.
    m_devices.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_DM_SHOW_ADDRESS_HELP)
            {
                EXPECT_EQ(wParam, 136u);
                auto* request = ParamAs<AddressTextRequest>(lParam);
                request->m_SpareTexts.RemoveAll();
                request->m_SpareTexts.Add("D7");
                request->m_SpareTexts.Add("D8");
                return 1;
            }
            if (message == WM_DM_GET_TAG_PROTOCOL_KIND)
            {
                *reinterpret_cast<int32_t*>(wParam) = 2;
                return 1;
            }
            return AnswerDevices(message, wParam, lParam);
        });
    // Seva has to come first. Both rounds share one project folder, and the close saves the rows
    // to the list file: with Rask first, D7 and D8 would be loaded again in the Seva round, where
    // they must be absent.
    for (const SeriesTable* series : {&SevaSeries(), &RaskSeries()})
    {
        CoreSeriesScope scope(*series);
        const bool rask = series == &RaskSeries();
        OpenRegisterMonitor();
        // Forgets what was asked while the monitor opened, so the count below covers the browser
        // command alone.
        m_devices.Clear();
        m_register->SendMessage(WM_COMMAND, IDC_REGISTER_MONITOR_ADD_BROWSER, 0);
        EXPECT_EQ(RowOf("D7") >= 0 && RowOf("D8") >= 0, rask) << series->name;
        EXPECT_EQ(m_devices.Count(WM_DM_GET_TAG_PROTOCOL_KIND), rask ? 0 : 1) << series->name;
        // Serves as input and output: Rask overwrites it with D7, the first chosen address, and
        // Seva leaves D3 in place though the message is answered with 1 in both.
        CString edited = "D3";
        EXPECT_EQ(m_register->SendMessage(WM_MONLIST_EDIT_BUTTON, 0, Ptr(edited)), 1) << series->name;
        EXPECT_STREQ(edited, rask ? "D7" : "D3") << series->name;
        CloseMonitor();
    }
}

// The Rask screen monitor lists the addresses of every device kind, the tag device's included, and asks
// no device's address kind for it.
TEST_F(ValueMonitorTest, TheRaskScreenMonitorListsEveryDeviceKind)
{
    CoreSeriesScope rask(RaskSeries());
    auto* monitor = new CScreenMonitorDlg(1, 5, 0, &m_frame);
    m_monitor = monitor;
    ASSERT_TRUE(monitor->CreateMonitor());
    ASSERT_EQ(SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_START_KIND, 1, 5), 1);
    monitor->Start();
    // Cleared after the start, so the count at the end covers what ScreenData asks.
    m_devices.Clear();
    OnlineScreenData data;
    data.m_ScreenNumber = 5;
    ASSERT_TRUE(monitor->ScreenData(1, &data));
    // D10, D11 and T5; the Seva rule would leave two of them.
    EXPECT_EQ(monitor->RowCount(), 3);
    EXPECT_GE(RowOf("T5"), 0);
    EXPECT_EQ(m_devices.Count(WM_DM_GET_DEVICE_ADDRESS_KIND), 0);
}
// A monitor keys an address for the data-acquisition library: the Seva core asks the device's address
// kind and keeps the bits 16 to 31 of a kind-3 device as 0 to 15; an older core asks nothing and keeps
// the bit as parsed.
struct KeyProbe : CValueMonitorDlg
{
    using CValueMonitorDlg::KeyForLibrary;
};

TEST_F(ValueMonitorTest, OnlyTheSevaCoreMovesTheUpperBitsOfAKindThreeDevice)
{
    // Answers kind 3 for whatever device is asked about, so a difference between the series comes
    // from the core and not from the device.
    m_devices.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DM_GET_DEVICE_ADDRESS_KIND)
                return 0;
            *ParamAs<int32_t>(lParam) = 3;
            return 1;
        });
    // Bit 20 becomes 20 - 16 = 4 in the Seva core and stays 20 in the two older ones. Bit 7 lies
    // below 16 and is the same in all three.
    for (const auto& [series, bit20, bit7] : {std::make_tuple(&SevaSeries(), 4, 7), std::make_tuple(&LobiSeries(), 20, 7),
                                              std::make_tuple(&TavoSeries(), 20, 7)})
    {
        CoreSeriesScope scope(*series);
        m_devices.Clear();
        AddressNode node;
        node.m_DeviceNumber = kDevice;
        node.m_BitNumber = 20;
        EXPECT_EQ(KeyProbe::KeyForLibrary(node).m_BitNumber, bit20) << series->name;
        node.m_BitNumber = 7;
        EXPECT_EQ(KeyProbe::KeyForLibrary(node).m_BitNumber, bit7) << series->name;
        // Checks whether the kind was asked at all, leaving open how often, since two keys were
        // made in this round.
        EXPECT_EQ(m_devices.Count(WM_DM_GET_DEVICE_ADDRESS_KIND) > 0, series == &SevaSeries()) << series->name;
    }
}
} // namespace ValueMonitorDlgTests
