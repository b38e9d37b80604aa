// The monitor window base and the host-communication monitor on the test display, with the installed
// texts, resource library and project database, and recording windows in the online window's, the
// library's, the project manager's, the device manager's and the serializer's slots: the caption
// buttons (minimise pauses the kind, restore continues it, the system menu's Restore does nothing,
// close reports the kind), the stations by radix, a click that excludes a station, the bounds of the
// station table, and what closing keeps (placement, station file).
#include <gtest/gtest.h>

#include <commctrl.h>

#include "CHostMonitorDlg.h"
#include "MonitorFixture.h"
#include "MessageParam.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "Contracts/DataAcquisition/DataAcquisitionMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Records/Monitor/MonitorPlacementRecord.h"

namespace HostMonitorDlgTests
{
class HostMonitorTest : public MonitorFixture
{
protected:
    void SetUp() override
    {
        Occupy({{SLOT_ONLINE, &m_online},
                {SLOT_DATA_ACQUISITION, &m_library},
                {SLOT_PROJECT_MANAGER, &m_projectManager},
                {SLOT_DEVICE_MANAGER, &m_deviceManager},
                {SLOT_CURRENT_SERIALIZER, &m_serializer}});
    }
    void TearDown() override { Vacate(); }

    // The project: stations in the device manager's order, the station radix and the project-file folder.
    LRESULT AnswerProjectManager(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PM_GET_LINK_FLAG_AND_BASE)
        {
            *reinterpret_cast<int*>(wParam) = 1;
            *ParamAs<int>(lParam) = m_radix;
            return 1;
        }
        if (message == WM_PM_GET_PROJECT_FILE_FOLDER)
        {
            *ParamAs<CString>(lParam) = "C:\\Projects\\Line";
            return 1;
        }
        return 0;
    }
    LRESULT AnswerDeviceManager(UINT message, WPARAM wParam, LPARAM)
    {
        if (message != WM_DM_COLLECT_STATIONS)
            return 0;
        auto* stations = reinterpret_cast<ValueMapRecord*>(wParam);
        for (int station : m_projectStations)
        {
            AddressNode key;
            key.m_StationNumber = static_cast<uint8_t>(station);
            auto* entry = new MonitorValueRecord;
            entry->m_StationNumber = static_cast<uint8_t>(station);
            stations->SetAt(key, entry);
        }
        return 1;
    }
    // The library's station table: station 3 excluded; a changed table is taken while m_takesTable.
    LRESULT AnswerLibrary(UINT message, WPARAM, LPARAM lParam)
    {
        if (message == WM_DAQ_GET_VALUES)
        {
            ParamAs<StationTable>(lParam)->Reset();
            ParamAs<StationTable>(lParam)->SetExcluded(3, TRUE);
            return 1;
        }
        if (message == WM_DAQ_SET_STATION_TABLE)
        {
            m_tableSent = ParamAs<StationTable>(lParam)->m_Stations;
            return m_takesTable ? 1 : 0;
        }
        return 1;
    }
    LRESULT AnswerSerializer(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_SER_SAVE_NUMBER_LIST)
            return 0;
        m_savedPath = *ParamAs<CString>(lParam);
        m_savedStations.Copy(*reinterpret_cast<const CByteArray*>(wParam));
        return 1;
    }

    // A started monitor, shown as the online window shows it.
    void OpenMonitor()
    {
        m_monitor = new CHostMonitorDlg(&m_frame);
        ShowMonitor(m_monitor);
    }
    void CloseMonitor() { MonitorFixture::CloseMonitor(m_monitor); }

    CString Label(int item) const
    {
        char text[64] = {};
        ListView_GetItemText(m_monitor->List().GetSafeHwnd(), item, 0, text, sizeof(text));
        return text;
    }
    int ItemImage(int item) const
    {
        LVITEMA entry = {};
        entry.mask = LVIF_IMAGE;
        entry.iItem = item;
        ::SendMessageA(m_monitor->List().GetSafeHwnd(), LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&entry));
        return entry.iImage;
    }
    CString StatusText() const
    {
        char text[128] = {};
        ::SendMessageA(m_monitor->StatusBar(), SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
        return text;
    }
    // A click on the caption button of a hit code, as the mouse gives it (the monitor's own rectangles).
    void ClickCaptionButton(int hit)
    {
        RECT window = {};
        ::GetWindowRect(m_monitor->GetSafeHwnd(), &window);
        const int width = window.right - window.left;
        const int right = hit == MONITOR_HIT_CLOSE ? width - 5 : width - 20;
        POINT inWindow = {right - 7, (::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYSIZE)) / 2};
        // The monitor reads a screen point as client-relative plus 5 and, unless iconic, the caption
        // height; undo that.
        const int caption = ::IsIconic(m_monitor->GetSafeHwnd())
                                ? 0
                                : ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYFRAME);
        POINT client = {inWindow.x - 5, inWindow.y - caption};
        POINT screen = client;
        ::ClientToScreen(m_monitor->GetSafeHwnd(), &screen);
        ::SendMessageA(m_monitor->GetSafeHwnd(), WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
        ::SendMessageA(m_monitor->GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
        PumpMessages();
    }

    RecordingWindow m_online{[](UINT, WPARAM, LPARAM) -> LRESULT { return 1; }};
    RecordingWindow m_library{[this](UINT m, WPARAM w, LPARAM l) { return AnswerLibrary(m, w, l); }};
    RecordingWindow m_projectManager{[this](UINT m, WPARAM w, LPARAM l) { return AnswerProjectManager(m, w, l); }};
    RecordingWindow m_deviceManager{[this](UINT m, WPARAM w, LPARAM l) { return AnswerDeviceManager(m, w, l); }};
    RecordingWindow m_serializer{[this](UINT m, WPARAM w, LPARAM l) { return AnswerSerializer(m, w, l); }};
    std::vector<int> m_projectStations = {10, 3, 200};
    int m_radix = 10;
    bool m_takesTable = true;
    CByteArray m_tableSent;
    CString m_savedPath;
    CByteArray m_savedStations;
    CHostMonitorDlg* m_monitor = nullptr;
};

TEST_F(HostMonitorTest, StationsAreSortedLabelledByRadixAndMarkedWhenExcluded)
{
    OpenMonitor();
    ASSERT_EQ(m_monitor->List().GetItemCount(), 3);
    EXPECT_STREQ(Label(0), "3");
    EXPECT_STREQ(Label(1), "10");
    EXPECT_STREQ(Label(2), "200");
    EXPECT_EQ(m_monitor->Stations().m_Stations.GetSize(), 256);
    EXPECT_TRUE(m_monitor->Stations().IsExcluded(3)) << "the library's table is taken at start";
    EXPECT_EQ(ItemImage(0), 0);
    EXPECT_STREQ(StatusText(), "Stations: 3");
    CString title;
    m_monitor->GetWindowText(title);
    EXPECT_STREQ(title, "Host Communication Monitor");
    EXPECT_EQ(m_library.WParamsOf(WM_DAQ_GET_VALUES), std::vector<WPARAM>{ACQUISITION_KIND_HOST});
    CloseMonitor();

    struct Case
    {
        int radix;
        int station;
        const char* label;
    } cases[] = {{16, 10, "0x000A"}, {8, 10, "12"}, {10, 10, "10"}, {16, 255, "0x00FF"}, {7, 10, ""}};
    for (const Case& c : cases)
    {
        EXPECT_STREQ(CHostMonitorDlg::StationLabel(c.station, c.radix), c.label) << c.radix;
        if (*c.label != '\0')
        {
            EXPECT_EQ(CHostMonitorDlg::StationFromLabel(c.label, c.radix), c.station) << c.label;
        }
    }
}

TEST_F(HostMonitorTest, AClickExcludesTheStationOnceTheLibraryTakesTheTable)
{
    m_radix = 16;
    OpenMonitor();
    ASSERT_STREQ(Label(1), "0x000A");
    ListView_SetItemState(m_monitor->List().GetSafeHwnd(), 1, LVIS_SELECTED, LVIS_SELECTED);
    NMHDR click = {m_monitor->List().GetSafeHwnd(), 5125, static_cast<UINT>(NM_CLICK)};
    ::SendMessageA(m_monitor->GetSafeHwnd(), WM_NOTIFY, 5125, reinterpret_cast<LPARAM>(&click));
    ASSERT_EQ(m_tableSent.GetSize(), 256);
    EXPECT_EQ(m_tableSent[10], 1);
    EXPECT_TRUE(m_monitor->Stations().IsExcluded(10));
    EXPECT_EQ(m_online.Count(WM_ONLINE_CALLBACK_1067), 1) << "the online window keeps the taken table";
    EXPECT_EQ(ItemImage(1), 1);

    // Refused: the monitor's table keeps the toggle, the online window hears nothing.
    m_takesTable = false;
    ListView_SetItemState(m_monitor->List().GetSafeHwnd(), 1, LVIS_SELECTED, LVIS_SELECTED);
    ::SendMessageA(m_monitor->GetSafeHwnd(), WM_NOTIFY, 5125, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(m_tableSent[10], 0);
    EXPECT_FALSE(m_monitor->Stations().IsExcluded(10));
    EXPECT_EQ(m_online.Count(WM_ONLINE_CALLBACK_1067), 1);
    EXPECT_EQ(ItemImage(1), 1) << "the view is left as it was";
    CloseMonitor();
}

TEST_F(HostMonitorTest, HostRequestsStayWithinTheStationTable)
{
    OpenMonitor();
    EXPECT_TRUE(m_monitor->HostRequest(200, 0));
    EXPECT_TRUE(m_monitor->Stations().IsExcluded(200));
    EXPECT_TRUE(m_monitor->HostRequest(256, 0));
    EXPECT_TRUE(m_monitor->HostRequest(-1, 0));
    EXPECT_EQ(m_monitor->Stations().m_Stations.GetSize(), 256);

    // A short table from the library (as a report may carry) is taken and kept at one entry a station,
    // so that every station can still be excluded.
    StationTable shortTable;
    shortTable.m_Stations.SetSize(4);
    shortTable.m_Stations[2] = 1;
    EXPECT_TRUE(m_monitor->MonitorData(ACQUISITION_KIND_HOST, &shortTable));
    EXPECT_EQ(m_monitor->Stations().m_Stations.GetSize(), 256);
    EXPECT_TRUE(m_monitor->Stations().IsExcluded(2));
    EXPECT_FALSE(m_monitor->Stations().IsExcluded(200)) << "the library's table replaces the monitor's";
    EXPECT_TRUE(m_monitor->HostRequest(10, 0));
    EXPECT_TRUE(m_monitor->Stations().IsExcluded(10));
    EXPECT_STREQ(StatusText(), "Stations: 3");
    CloseMonitor();
}

TEST_F(HostMonitorTest, ClosingKeepsThePlacementAndWritesTheStationFileWhereItIsRead)
{
    OpenMonitor();
    ::MoveWindow(m_monitor->GetSafeHwnd(), 40, 50, 320, 240, TRUE);
    m_monitor->HostRequest(10, 0);
    ::SendMessageA(m_monitor->GetSafeHwnd(), WM_CLOSE, 0, 0);
    PumpMessages();
    EXPECT_EQ(m_monitor->GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_online.WParamsOf(WM_ONLINE_CLOSE_MONITOR), std::vector<WPARAM>{ACQUISITION_KIND_HOST});
    EXPECT_STREQ(m_savedPath, "C:\\Projects\\Line\\DStationNo.CSV");
    ASSERT_EQ(m_savedStations.GetSize(), 256);
    EXPECT_EQ(m_savedStations[10], 1);
    EXPECT_EQ(m_savedStations[3], 1);
    MonitorPlacementRecord placement("DEBUGGER_HOST_MONITOR");
    ASSERT_EQ(SendToSlot(SLOT_PROJECT_DB, WM_PDB_LOAD_MONITOR_PLACEMENT, 0, Ptr(placement)), 1);
    EXPECT_EQ(placement.m_Left, 40);
    EXPECT_EQ(placement.m_Top, 50);
    EXPECT_EQ(placement.m_Width, 320);
    EXPECT_EQ(placement.m_Height, 240);
    CloseMonitor();

    // The next opening stands where the last one closed.
    OpenMonitor();
    RECT window = {};
    ::GetWindowRect(m_monitor->GetSafeHwnd(), &window);
    EXPECT_EQ(window.left, 40);
    EXPECT_EQ(window.right - window.left, 320);
    CloseMonitor();
}

TEST_F(HostMonitorTest, TheCaptionButtonsPauseContinueAndClose)
{
    OpenMonitor();
    ::MoveWindow(m_monitor->GetSafeHwnd(), 60, 70, 300, 220, TRUE);
    ClickCaptionButton(MONITOR_HIT_MINIMIZE);
    EXPECT_TRUE(m_monitor->IsMinimized());
    EXPECT_EQ(m_monitor->ButtonState(), MONITOR_BUTTON_RESTORE);
    EXPECT_TRUE(::IsIconic(m_monitor->GetSafeHwnd()));
    EXPECT_EQ(m_library.WParamsOf(WM_DAQ_SUSPEND_KIND), std::vector<WPARAM>{ACQUISITION_KIND_HOST});

    // Only the caption button restores: the system menu's Restore would leave the kind paused.
    ::SendMessageA(m_monitor->GetSafeHwnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(::IsIconic(m_monitor->GetSafeHwnd()));
    EXPECT_EQ(m_library.Count(WM_DAQ_RESUME_KIND), 0);

    ClickCaptionButton(MONITOR_HIT_MINIMIZE);
    EXPECT_FALSE(m_monitor->IsMinimized());
    EXPECT_EQ(m_monitor->ButtonState(), MONITOR_BUTTON_MINIMIZE);
    EXPECT_FALSE(::IsIconic(m_monitor->GetSafeHwnd()));
    EXPECT_EQ(m_library.WParamsOf(WM_DAQ_RESUME_KIND), std::vector<WPARAM>{ACQUISITION_KIND_HOST});

    // Closed while minimised: the kind is continued and the stored placement stays as it was.
    MonitorPlacementRecord before("DEBUGGER_HOST_MONITOR");
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_LOAD_MONITOR_PLACEMENT, 0, Ptr(before));
    ClickCaptionButton(MONITOR_HIT_MINIMIZE);
    ClickCaptionButton(MONITOR_HIT_CLOSE);
    EXPECT_EQ(m_monitor->GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_library.Count(WM_DAQ_RESUME_KIND), 2);
    EXPECT_EQ(m_online.WParamsOf(WM_ONLINE_CLOSE_MONITOR), std::vector<WPARAM>{ACQUISITION_KIND_HOST});
    MonitorPlacementRecord after("DEBUGGER_HOST_MONITOR");
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_LOAD_MONITOR_PLACEMENT, 0, Ptr(after));
    EXPECT_EQ(after.m_Width, before.m_Width);
    EXPECT_EQ(after.m_Left, before.m_Left);
    CloseMonitor();
}

TEST_F(HostMonitorTest, TheBaseNamesTheDataTypesAndFindsColumnsByTitle)
{
    OpenMonitor();
    ASSERT_EQ(m_monitor->DataTypeNames().GetSize(), 7);
    EXPECT_EQ(m_monitor->DataTypeFromName("signed 16-BIT"), 1);
    EXPECT_EQ(m_monitor->DataTypeFromName("Real 32-bit"), 6);
    EXPECT_EQ(m_monitor->DataTypeFromName("Bin16(+)"), 0); // the name a new word row shows
    EXPECT_EQ(m_monitor->FindColumn("Station"), -1) << "an icon list has no columns";
    m_monitor->List().InsertColumn(0, "Station", LVCFMT_LEFT, 80);
    EXPECT_EQ(m_monitor->FindColumn("Station"), 0);
    EXPECT_EQ(m_monitor->FindColumn("station"), -1);
    EXPECT_TRUE(m_monitor->HasColumn("Station"));
    CloseMonitor();
    CHostMonitorDlg unopened(&m_frame);
    EXPECT_EQ(unopened.FindColumn("Station"), -1);
    EXPECT_EQ(unopened.VisibleRowCount(), 0);
}

// The host monitor against the installed data-acquisition library, which keeps the station table.
class HostMonitorOnPanelTest : public HostMonitorTest
{
protected:
    void SetUp() override
    {
        HostMonitorTest::SetUp();
        s_process->Table().RegisterSlot(SLOT_DATA_ACQUISITION, nullptr);
        m_panel = AfxLoadLibrary(InstalledFile("PLUGINS\\Harvel.dll").c_str());
        ASSERT_NE(m_panel, nullptr);
        ASSERT_EQ(SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_CONNECT, 0, Ptr(m_settings)), 1);
    }
    void TearDown() override
    {
        CloseMonitor();
        if (m_panel != nullptr)
            AfxFreeLibrary(m_panel);
        HostMonitorTest::TearDown();
    }
    StationTable LibraryTable()
    {
        StationTable table;
        SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_GET_VALUES, ACQUISITION_KIND_HOST, Ptr(table));
        return table;
    }

    HINSTANCE m_panel = nullptr;
    CommunicationSettings m_settings;
};

TEST_F(HostMonitorOnPanelTest, TheLibrarysTableIsShownAndAClickedStationIsExcludedThere)
{
    // A library never given a table: the monitor still offers every station.
    OpenMonitor();
    EXPECT_EQ(m_monitor->Stations().m_Stations.GetSize(), 256);
    ListView_SetItemState(m_monitor->List().GetSafeHwnd(), 1, LVIS_SELECTED, LVIS_SELECTED);
    NMHDR click = {m_monitor->List().GetSafeHwnd(), 5125, static_cast<UINT>(NM_CLICK)};
    ::SendMessageA(m_monitor->GetSafeHwnd(), WM_NOTIFY, 5125, reinterpret_cast<LPARAM>(&click));
    EXPECT_TRUE(LibraryTable().IsExcluded(10)) << "the library polls by the changed table";
    EXPECT_EQ(m_online.Count(WM_ONLINE_CALLBACK_1067), 1);
    CloseMonitor();

    // The table the online window handed on at the start is the one the next monitor shows.
    StationTable start;
    start.Reset();
    start.SetExcluded(200, TRUE);
    ASSERT_EQ(SendToSlot(SLOT_DATA_ACQUISITION, WM_DAQ_SET_STATION_TABLE, ACQUISITION_KIND_HOST, Ptr(start)), 1);
    OpenMonitor();
    EXPECT_TRUE(m_monitor->Stations().IsExcluded(200));
    EXPECT_FALSE(m_monitor->Stations().IsExcluded(10));
}
} // namespace HostMonitorDlgTests
