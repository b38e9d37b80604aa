// The device browser: code 53 of the installed library on a request the installed device manager
// fills, the picker's loop driven by posted commands, closing with its question and the settings in
// VQ.INI, the intake and refresh messages, and the station texts.
#include "DeviceBrowserFixture.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "DeviceBrowser/CDeviceBrowserDlg.h"
#include "CIniFile.h"
#include "DialogSeries.h"
#include "Frame/DialogLibraryState.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DeviceBrowserMessages.h"
#include "Contracts/DialogLibrary/DialogLibraryMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceListEntry.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace
{
constexpr int kAreaBox = 1125;
constexpr int kSelect = 1138;
constexpr int kCloseButton = 1139;
constexpr int kImport = 1135;
constexpr int kDelete = 1132;
constexpr int kFind = 1133;

class DeviceBrowserTest : public DeviceBrowserFixture
{
protected:
    void SetUp() override
    {
        DeviceBrowserFixture::SetUp();
        LoadInstalledLibraries();
        OpenDefinitions("ModbusRtu.def");
    }
    // The whole project's content as the device manager gives it.
    static void FillFromManager(DeviceBrowserRequest& request, int32_t kind)
    {
        ASSERT_EQ(
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_BROWSER_DEVICES, 0, reinterpret_cast<LPARAM>(&request)),
            1);
        request.m_Context = kind;
    }
    static int RequestKind(HWND browser)
    {
        int kind = -1;
        ::SendMessageA(browser, WM_DEVICE_BROWSER_GET_REQUEST_KIND, 0, reinterpret_cast<LPARAM>(&kind));
        return kind;
    }
    std::string Setting(const char* key)
    {
        CIniFile settings(m_config.File("VQ.INI").c_str(), CDeviceBrowserDlg::kSettingsSection, 0);
        return static_cast<LPCSTR>(settings.GetString(key, "<missing>"));
    }
    void WriteSettings(const char* text)
    {
        std::ofstream(m_config.File("VQ.INI")) << "[DeviceBrowserSettings]\n" << text;
    }

};

// Browsing returns at once and keeps one window; picking on the same window waits in its loop until a
// posted close ends it with 2, and leaves the window hidden. Code 115 takes the window and slot 27.
TEST_F(DeviceBrowserTest, CodeFiftyThreeBrowsesThenPicksOnTheSameWindowAndCodeOneFifteenEndsIt)
{
    DeviceBrowserRequest browse;
    FillFromManager(browse, DM_BROWSER_WHOLE_PROJECT);
    ASSERT_GT(browse.m_Devices.GetSize(), 1);
    EXPECT_EQ(m_createDialog(DLG_DEVICE_BROWSER, &browse), IDCANCEL);
    const HWND browser = FindBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(::IsWindowVisible(browser));
    EXPECT_NE(GetSlotWindow(SLOT_DIALOG_LIBRARY), nullptr) << "the service window relays refreshes";
    // the window starts on the controller's areas
    DeviceBrowserRequest controller;
    ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LIST_DEVICES_FOR_BROWSER, 0,
                         reinterpret_cast<LPARAM>(&controller)),
              1);
    ASSERT_GT(controller.m_Devices.GetSize(), 0);
    EXPECT_EQ(::SendDlgItemMessageA(browser, kAreaBox, CB_GETCOUNT, 0, 0), controller.m_Devices.GetSize());
    EXPECT_EQ(SelectedText(browser, kAreaBox),
              static_cast<LPCSTR>(static_cast<DeviceListEntry*>(controller.m_Devices[0])->m_DisplayText));
    EXPECT_FALSE(Enabled(browser, kSelect));
    EXPECT_TRUE(Enabled(browser, kImport));
    EXPECT_EQ(RequestKind(browser), DM_BROWSER_WHOLE_PROJECT);

    DeviceBrowserRequest again;
    FillFromManager(again, DM_BROWSER_ALL_SELECTED);
    EXPECT_EQ(m_createDialog(DLG_DEVICE_BROWSER, &again), IDCANCEL);
    EXPECT_EQ(FindBrowser(), browser) << "a second open re-shows the same window";

    DeviceBrowserRequest pick;
    FillFromManager(pick, DM_BROWSER_ADDRESS_FIELD);
    ::PostMessageA(browser, WM_CLOSE, 0, 0);
    EXPECT_EQ(m_createDialog(DLG_DEVICE_BROWSER, &pick), IDCANCEL);
    EXPECT_EQ(FindBrowser(), browser);
    EXPECT_TRUE(::IsWindow(browser));
    EXPECT_FALSE(::IsWindowVisible(browser)) << "closing hides, never destroys";
    EXPECT_EQ(RequestKind(browser), DM_BROWSER_ADDRESS_FIELD);

    EXPECT_EQ(m_createDialog(DLG_PROJECT_CLOSED, nullptr), IDCANCEL);
    EXPECT_FALSE(::IsWindow(browser));
    EXPECT_EQ(GetSlotWindow(SLOT_DIALOG_LIBRARY), nullptr) << "slot 27 is left with the service window";
}

// The close button and Esc close alike without changes: no question, the settings written as read.
TEST_F(DeviceBrowserTest, CloseAndEscWriteTheSettingsBackWithTheirDefaults)
{
    for (int command : {kCloseButton, IDCANCEL})
    {
        SCOPED_TRACE(command);
        WriteSettings("ShowRangeType=2\nOptions=5\n");
        DeviceBrowserRequest browse;
        FillFromManager(browse, DM_BROWSER_WHOLE_PROJECT);
        ASSERT_EQ(m_createDialog(DLG_DEVICE_BROWSER, &browse), IDCANCEL);
        const HWND browser = FindBrowser();
        ASSERT_NE(browser, nullptr);
        // a refresh of the shown browser keeps why it was opened
        ::SendMessageA(browser, WM_DEVICE_BROWSER_REFRESH, 0, DLG_REFRESH_WHOLE_PROJECT);
        EXPECT_EQ(RequestKind(browser), DM_BROWSER_WHOLE_PROJECT);
        ::SendMessageA(browser, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
        EXPECT_FALSE(::IsWindowVisible(browser));
        EXPECT_EQ(m_boxes.Count(), 0u);
        EXPECT_EQ(Setting("Options"), "1");
        EXPECT_EQ(Setting("ShowRangeType"), "2");
        EXPECT_EQ(Setting("ShowTheSelectedDevice"), "1");
        EXPECT_EQ(Setting("CrossReference"), "2");
    }
}

// The browser class itself on the installed templates, with the installed device manager.
class DeviceBrowserWindowTest : public DeviceBrowserTest
{
protected:
    void Open(DeviceBrowserRequest& request) { OpenBrowserWindow(request); }
    // Runs the picker's loop until the posted command ends it.
    int CloseInLoop(int command = kCloseButton)
    {
        PostCommand(m_browser.GetSafeHwnd(), command);
        return m_browser.RunModalLoop();
    }
};

// Pending changes: Cancel keeps them and asks again; OK with a device manager that takes them ends
// with 1139 and clears them; OK without one (nothing taken) ends with 2 and keeps them pending.
TEST_F(DeviceBrowserWindowTest, ClosingWithPendingChangesHandsThemOverOnlyWhenTaken)
{
    DeviceBrowserRequest pick;
    FillFromManager(pick, DM_BROWSER_ADDRESS_FIELD);
    Open(pick);
    m_browser.SetModified(1);

    m_boxes.Queue(IDCANCEL);
    EXPECT_EQ(CloseInLoop(), IDCANCEL);
    EXPECT_EQ(m_browser.Modified(), 1);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_BROWSER_APPLY_CHANGES));

    RegisterSlot(SLOT_DEVICE_MANAGER, nullptr);
    m_boxes.Queue(IDOK);
    EXPECT_EQ(CloseInLoop(IDCANCEL), IDCANCEL) << "a refused hand-over is no success";
    EXPECT_EQ(m_browser.Modified(), 1);

    s_process->Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_managerWindow);
    m_browser.SetQuestionSelector(1);
    m_boxes.Queue(IDOK);
    EXPECT_EQ(CloseInLoop(), static_cast<int>(BROWSER_EDITS_APPLIED));
    EXPECT_EQ(m_browser.Modified(), 0);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_BROWSER_APPLY_AFTER_REPLACEMENT));
    EXPECT_EQ(m_boxes.Count(), 3u);
    EXPECT_EQ(CloseInLoop(), IDCANCEL) << "nothing pending: nothing asked";
    EXPECT_EQ(m_boxes.Count(), 3u);
}

// A browse-only request is freed by the device manager once code 53 returns, so it is never kept; a
// picker's is kept for the pick and forgotten when its loop ends. The content is a deep copy.
TEST_F(DeviceBrowserWindowTest, OnlyAWaitingCallersRequestIsKeptAndOnlyWhileItsLoopRuns)
{
    auto* browse = new DeviceBrowserRequest;
    FillFromManager(*browse, DM_BROWSER_WHOLE_PROJECT);
    const int areas = browse->m_Devices.GetSize();
    m_browser.OpenWithRequest(nullptr, browse);
    EXPECT_EQ(m_browser.CallerRequest(), nullptr);
    delete browse;
    EXPECT_EQ(m_browser.OwnRequest().m_Devices.GetSize(), areas);

    DeviceBrowserRequest pick;
    FillFromManager(pick, DM_BROWSER_COPY_BACK);
    Open(pick);
    EXPECT_EQ(m_browser.CallerRequest(), &pick);
    EXPECT_TRUE(Enabled(m_browser.GetSafeHwnd(), kSelect));
    EXPECT_EQ(CloseInLoop(), IDCANCEL);
    EXPECT_EQ(m_browser.CallerRequest(), nullptr);
}

// Intake messages: a refresh of a hidden browser is dropped; content of wParam 2 is copied without a
// refill; new content never changes the request kind nor leaves the area box past its list; the
// tag-text import sends nothing outside the alternate notation.
TEST_F(DeviceBrowserWindowTest, NewContentKeepsTheKindAndTheAreaBoxsList)
{
    DeviceBrowserRequest pick;
    FillFromManager(pick, DM_BROWSER_ADDRESS_FIELD);
    Open(pick);
    const HWND window = m_browser.GetSafeHwnd();
    const int areas = pick.m_Devices.GetSize();
    const int lines = static_cast<int>(::SendDlgItemMessageA(window, kAreaBox, CB_GETCOUNT, 0, 0));
    ASSERT_GT(lines, 1);
    ::SendDlgItemMessageA(window, kAreaBox, CB_SETCURSEL, lines - 1, 0);
    const std::string last = SelectedText(window, kAreaBox);

    DeviceBrowserRequest smaller;
    smaller.m_Context = DM_BROWSER_WHOLE_PROJECT;
    EXPECT_EQ(::SendMessageA(window, WM_DEVICE_BROWSER_APPLY_CONTENT, 2, reinterpret_cast<LPARAM>(&smaller)),
              1);
    EXPECT_EQ(m_browser.OwnRequest().m_Devices.GetSize(), 0) << "the content is copied";
    EXPECT_EQ(m_browser.OwnRequest().m_Context, DM_BROWSER_ADDRESS_FIELD);
    ASSERT_NE(m_browser.SelectedArea(), nullptr) << "the box's lines keep their own list";
    EXPECT_EQ(static_cast<LPCSTR>(m_browser.SelectedArea()->m_DisplayText), last);
    EXPECT_FALSE(Enabled(window, kFind)) << "no rows: nothing to find";
    EXPECT_FALSE(Enabled(window, kImport)) << "a picker imports nothing";

    m_browser.ShowWindow(SW_HIDE);
    ::SendMessageA(window, WM_DEVICE_BROWSER_REFRESH, 0, DLG_REFRESH_WHOLE_PROJECT);
    EXPECT_EQ(m_browser.OwnRequest().m_Devices.GetSize(), 0) << "a hidden browser is not refreshed";
    m_browser.ShowWindow(SW_SHOW);
    ::SendMessageA(window, WM_DEVICE_BROWSER_REFRESH, 0, 999);
    EXPECT_EQ(m_browser.OwnRequest().m_Devices.GetSize(), 0) << "an unknown refresh kind is dropped";
    ::SendMessageA(window, WM_DEVICE_BROWSER_REFRESH, 0, DLG_REFRESH_WHOLE_PROJECT);
    EXPECT_EQ(m_browser.OwnRequest().m_Devices.GetSize(), areas);
    EXPECT_EQ(m_browser.OwnRequest().m_Context, DM_BROWSER_ADDRESS_FIELD);
    EXPECT_TRUE(Enabled(window, kSelect));

    EXPECT_EQ(::SendMessageA(window, WM_DEVICE_BROWSER_SET_REQUEST_KIND, 0, DM_BROWSER_WHOLE_PROJECT), 1);
    m_browser.UpdateListButtons();
    EXPECT_TRUE(Enabled(window, kImport));
    EXPECT_EQ(Enabled(window, kDelete), m_browser.OwnRequest().m_Addresses.GetSize() != 0);

    CString text = "D100";
    EXPECT_EQ(::SendMessageA(window, WM_DEVICE_BROWSER_IMPORT_TAG_TEXT, 0, reinterpret_cast<LPARAM>(&text)),
              1);
    EXPECT_EQ(text, "D100");
}

TEST(DeviceBrowserStation, TheStationIsWrittenInTheProjectsRadix)
{
    struct Case
    {
        int station;
        int radix;
        const char* text;
    };
    const Case cases[] = {{8, 8, "10"},        {255, 8, "377"},   {0, 8, "0"},       {12, 10, "12"},
                          {255, 16, "0x00FF"}, {0, 16, "0x0000"}, {31, 2, "0x001F"}, {65535, 16, "0xFFFF"}};
    for (const Case& c : cases)
        EXPECT_EQ(CDeviceBrowserDlg::FormatStation(c.station, c.radix), c.text)
            << c.station << " radix " << c.radix;
}
} // namespace

namespace
{
constexpr int kDeviceKind = 5231;
constexpr int kStation = 5109;

// The start: an empty text opens on the controller with both device kinds, a text the device manager
// refuses on the internal device; choosing a device kind gives its class whatever line it is on.
TEST_F(DeviceBrowserWindowTest, TheStartDeviceFollowsTheCallersTextAndTheDeviceKindItsEntry)
{
    DeviceBrowserRequest plain;
    FillFromManager(plain, DM_BROWSER_ADDRESS_FIELD);
    Open(plain);
    const HWND window = m_browser.GetSafeHwnd();
    EXPECT_EQ(m_browser.DisplayMode(), 0);
    const LRESULT controllerAreas = ::SendDlgItemMessageA(window, kAreaBox, CB_GETCOUNT, 0, 0);
    ASSERT_EQ(::SendDlgItemMessageA(window, kDeviceKind, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SelectedText(window, kDeviceKind), UiTextOf(40311));
    EXPECT_GT(::SendDlgItemMessageA(window, kAreaBox, CB_GETCOUNT, 0, 0), 0);

    ::SendDlgItemMessageA(window, kDeviceKind, CB_SETCURSEL, 1, 0);
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(kDeviceKind, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(::GetDlgItem(window, kDeviceKind)));
    EXPECT_EQ(m_browser.DisplayMode(), 1);
    EXPECT_EQ(m_browser.OwnRequest().m_TextKind, 1) << "the internal device's class";
    ::SendDlgItemMessageA(window, kDeviceKind, CB_SETCURSEL, 0, 0);
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(kDeviceKind, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(::GetDlgItem(window, kDeviceKind)));
    EXPECT_EQ(m_browser.DisplayMode(), 0);
    EXPECT_EQ(m_browser.OwnRequest().m_TextKind, DM_TEXT_DEVICE_ADDRESS);
    EXPECT_EQ(::SendDlgItemMessageA(window, kAreaBox, CB_GETCOUNT, 0, 0), controllerAreas);
    m_browser.DestroyWindow();

    DeviceBrowserRequest refused;
    FillFromManager(refused, DM_BROWSER_ADDRESS_FIELD);
    refused.m_AddressText = "NOT AN ADDRESS";
    Open(refused);
    EXPECT_EQ(m_browser.DisplayMode(), 1);
    EXPECT_EQ(SelectedText(m_browser.GetSafeHwnd(), kDeviceKind), UiTextOf(40312));
}

// The station field: hidden when the project numbers no stations, else the range's low end in the
// project's radix, as long as that radix's texts may be.
TEST_F(DeviceBrowserWindowTest, TheStationFieldShowsTheLowLimitInTheRadix)
{
    struct Case
    {
        int used;
        int radix;
        bool shown;
        const char* text;
        int limit;
    };
    const Case cases[] = {
        {0, 16, false, "", 0}, {1, 16, true, "0x0000", 6}, {1, 8, true, "0", 3}, {1, 10, true, "0", 3}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.radix);
        DeviceBrowserRequest request;
        FillFromManager(request, DM_BROWSER_WHOLE_PROJECT);
        request.m_StationMode = c.used;
        request.m_StationRadix = c.radix;
        Open(request);
        const HWND window = m_browser.GetSafeHwnd();
        EXPECT_EQ(Shown(window, kStation), c.shown);
        if (c.shown)
        {
            EXPECT_EQ(ControlText(window, kStation), c.text);
            EXPECT_EQ(static_cast<int>(::SendDlgItemMessageA(window, kStation, EM_GETLIMITTEXT, 0, 0)),
                      c.limit);
        }
        m_browser.DestroyWindow();
    }
}
} // namespace

namespace
{
constexpr int kAddress = 1126;
constexpr int kBit = 1127;
constexpr int kComment = 1128;

BrowserAddressEntry* NewEntry(const DeviceAddress& address, const char* comment)
{
    auto* entry = new BrowserAddressEntry;
    entry->m_Address.CopyFrom(address);
    EXPECT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FORMAT_ADDRESS_TEXT,
                         reinterpret_cast<WPARAM>(&entry->m_Address),
                         reinterpret_cast<LPARAM>(&entry->m_AddressText)),
              1);
    entry->m_Comment = comment;
    return entry;
}

// The fields' comment is the entry of the device manager's text of the fields' address (word and bit
// apart); a caller's text goes to its area and digits; the lookup is exact and may skip replaced ones.
TEST_F(DeviceBrowserWindowTest, TheFieldsShowTheCommentOfTheirAddressAndGoToTheCallersOne)
{
    DeviceBrowserRequest listed;
    ASSERT_EQ(
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LIST_DEVICES_FOR_BROWSER, 0, reinterpret_cast<LPARAM>(&listed)),
        1);
    // a word area, where a bit has a text of its own
    const DeviceListEntry* second = nullptr;
    DeviceAddress word;
    DeviceAddress bit;
    for (int i = 1; i < listed.m_Devices.GetSize() && second == nullptr; ++i)
    {
        const auto* area = static_cast<const DeviceListEntry*>(listed.m_Devices[i]);
        word = DeviceAddress();
        word.m_DeviceNumber = area->m_DeviceNumber;
        word.m_AddressNumber = 0x100;
        bit.CopyFrom(word);
        bit.m_BitNumber = 5;
        CString wordText;
        CString bitText;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FORMAT_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&word),
                   reinterpret_cast<LPARAM>(&wordText));
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FORMAT_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&bit),
                   reinterpret_cast<LPARAM>(&bitText));
        if (wordText != bitText)
            second = area;
    }
    ASSERT_NE(second, nullptr);

    DeviceBrowserRequest pick;
    FillFromManager(pick, DM_BROWSER_ADDRESS_FIELD);
    pick.m_Addresses.Add(TakeOwnership(NewEntry(word, "pump")));
    pick.m_Addresses.Add(TakeOwnership(NewEntry(bit, "valve")));
    const CString wordText = static_cast<BrowserAddressEntry*>(pick.m_Addresses[0])->m_AddressText;
    pick.m_AddressText = "[" + wordText + "]";
    Open(pick);
    const HWND window = m_browser.GetSafeHwnd();
    EXPECT_EQ(SelectedText(window, kAreaBox), static_cast<LPCSTR>(second->m_DisplayText))
        << "the caller's area";
    EXPECT_EQ(ControlText(window, kAddress), "100");
    EXPECT_EQ(ControlText(window, kComment), "pump");

    DialogDriver::SetControlText(window, kBit, "5");
    EXPECT_EQ(ControlText(window, kComment), "valve");
    DialogDriver::SetControlText(window, kBit, "");
    EXPECT_EQ(ControlText(window, kComment), "pump");
    DialogDriver::SetControlText(window, kAddress, "101");
    EXPECT_EQ(ControlText(window, kComment), "") << "no entry: no comment";

    CString lower = wordText;
    lower.MakeLower();
    EXPECT_EQ(m_browser.FindEntryByAddressText(lower, 0), lower == wordText ? 0 : -1);
    EXPECT_EQ(m_browser.FindEntryByAddressText(wordText, 1), 0);
}

TEST_F(DeviceBrowserWindowTest, AReplacedEntryIsFoundOnlyWhenReplacedOnesCount)
{
    DeviceBrowserRequest pick;
    FillFromManager(pick, DM_BROWSER_ADDRESS_FIELD);
    auto* entry = new BrowserAddressEntry;
    entry->m_AddressText = "D 100";
    entry->m_StateBits = BrowserAddressEntry::kUsesMovedAway;
    pick.m_Addresses.Add(TakeOwnership(entry));
    m_browser.OpenWithRequest(nullptr, &pick);
    EXPECT_EQ(m_browser.FindEntryByAddressText("D 100", 0), 0);
    EXPECT_EQ(m_browser.FindEntryByAddressText("D 100", 1), -1);
    EXPECT_EQ(m_browser.FindEntryByAddressText("D 10", 0), -1) << "no prefix match";
    EXPECT_EQ(m_browser.FindEntryByAddressText("d 100", 0), -1) << "letter case counts";
}
} // namespace

namespace
{
void SpinStation(HWND window, int position, int delta)
{
    NMUPDOWN notice = {};
    notice.hdr.hwndFrom = ::GetDlgItem(window, 5105);
    notice.hdr.idFrom = 5105;
    notice.hdr.code = UDN_DELTAPOS;
    notice.iPos = position;
    notice.iDelta = delta;
    ::SendMessageA(window, WM_NOTIFY, 5105, reinterpret_cast<LPARAM>(&notice));
}

// The station spin counts in the project's radix: octal positions are octal digits, capped at 255;
// a decimal step is written by the Seva build and left to the spin control by the Rask build. The
// panel's own device has no station.
TEST_F(DeviceBrowserWindowTest, TheStationSpinCountsInTheRadixAndTheInternalDeviceHasNoStation)
{
    struct Case
    {
        int radix;
        int position;
        int delta;
        const char* seva;
        const char* rask;
    };
    const Case cases[] = {{8, 17, 1, "20", "20"},       {8, 377, 1, "377", "377"}, {8, 0, -1, "kept", "kept"},
                          {10, 9, 1, "10", "kept"},     {10, 0, -1, "kept", "kept"}};
    for (const Case& c : cases)
    {
        for (const DialogSeries* row : {&SevaDialogSeries(), &RaskDialogSeries()})
        {
            SCOPED_TRACE(std::string(row->name) + " " + std::to_string(c.radix) + " " + std::to_string(c.position));
            DialogLibraryState::SetSeries(*row);
            DeviceBrowserRequest request;
            FillFromManager(request, DM_BROWSER_WHOLE_PROJECT);
            request.m_StationMode = 1;
            request.m_StationRadix = c.radix;
            Open(request);
            const HWND window = m_browser.GetSafeHwnd();
            DialogDriver::SetControlText(window, kStation, "kept");
            SpinStation(window, c.position, c.delta);
            EXPECT_EQ(ControlText(window, kStation), row == &SevaDialogSeries() ? c.seva : c.rask);
            m_browser.DestroyWindow();
        }
    }
    DialogLibraryState::SetSeries(SevaDialogSeries());

    DeviceBrowserRequest request;
    FillFromManager(request, DM_BROWSER_WHOLE_PROJECT);
    request.m_StationMode = 1;
    request.m_StationRadix = 16;
    Open(request);
    const HWND window = m_browser.GetSafeHwnd();
    EXPECT_TRUE(Enabled(window, kStation));
    ::SendDlgItemMessageA(window, kDeviceKind, CB_SETCURSEL, 1, 0);
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(kDeviceKind, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(::GetDlgItem(window, kDeviceKind)));
    ASSERT_NE(m_browser.SelectedArea(), nullptr);
    const int device = m_browser.SelectedArea()->m_DeviceNumber;
    EXPECT_EQ(Enabled(window, kStation), !((device >= 0x70 && device <= 0x7F) || device >= 0xF0)) << device;
    ::SendDlgItemMessageA(window, kDeviceKind, CB_SETCURSEL, 0, 0);
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(kDeviceKind, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(::GetDlgItem(window, kDeviceKind)));
    EXPECT_TRUE(Enabled(window, kStation));
    EXPECT_EQ(ControlText(window, kStation), "0x0000");
}

// A station edit enabled again after a device without stations starts from the range's low end in the
// Seva build, from 0 written in the project's radix in the Rask and older ones.
TEST_F(DeviceBrowserWindowTest, TheStationRestartsByTheSeriesRow)
{
    struct Case
    {
        const DialogSeries& series;
        int radix;
        const char* restarted;
    };
    const Case cases[] = {{SevaDialogSeries(), 16, "0x0005"}, {SevaDialogSeries(), 10, "5"},
                          {RaskDialogSeries(), 16, "0x0000"}, {RaskDialogSeries(), 10, "0"},
                          {RaskDialogSeries(), 8, "0"},       {LobiDialogSeries(), 16, "0x0000"},
                          {TavoDialogSeries(), 16, "0x0000"}};
    m_stationLow = 5;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.series.name) + " radix " + std::to_string(c.radix));
        DialogLibraryState::SetSeries(c.series);
        DeviceBrowserRequest request;
        FillFromManager(request, DM_BROWSER_WHOLE_PROJECT);
        request.m_StationMode = 1;
        request.m_StationRadix = c.radix;
        Open(request);
        const HWND window = m_browser.GetSafeHwnd();
        for (int item : {1, 0})
        {
            ::SendDlgItemMessageA(window, kDeviceKind, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
            ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(kDeviceKind, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(::GetDlgItem(window, kDeviceKind)));
        }
        EXPECT_TRUE(Enabled(window, kStation));
        EXPECT_EQ(ControlText(window, kStation), c.restarted);
        m_browser.DestroyWindow();
    }
    DialogLibraryState::SetSeries(SevaDialogSeries());
}
} // namespace

namespace
{
// The address field is as long as the area's highest address written in hexadecimal; in the plain
// notation the address spin steps, in the alternate one the entry button replaces it.
TEST_F(DeviceBrowserWindowTest, TheAddressFieldFitsTheAreaAndTheNotationChoosesSpinOrButton)
{
    for (int notation : {0, 1})
    {
        SCOPED_TRACE(notation);
        DeviceBrowserRequest request;
        FillFromManager(request, DM_BROWSER_WHOLE_PROJECT);
        request.m_Notation = notation;
        Open(request);
        const HWND window = m_browser.GetSafeHwnd();
        ASSERT_NE(m_browser.SelectedArea(), nullptr);
        uint32_t limit = 0;
        ASSERT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_LIMIT, reinterpret_cast<WPARAM>(&limit),
                             m_browser.SelectedArea()->m_DeviceNumber),
                  1);
        char digits[16];
        std::snprintf(digits, sizeof(digits), "%lX", static_cast<unsigned long>(limit));
        EXPECT_EQ(::SendDlgItemMessageA(window, 1126, EM_GETLIMITTEXT, 0, 0),
                  static_cast<LRESULT>(std::strlen(digits)));
        EXPECT_EQ(Shown(window, 1360), notation == 0);
        EXPECT_EQ(Shown(window, 5141), notation == 1);
        m_browser.DestroyWindow();
    }
}
} // namespace

