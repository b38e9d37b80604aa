// The model-independent library's connection settings (37) and panel information (64) from the built
// "PLUGINS\QenDlg.dll", with a core double that keeps the communication settings as the settings file
// would.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "CDialog.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/QenDownloadIds.h"
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Communication/CommunicationSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
// Each test opens dialogs through the exported CreateVQDlg function while m_core sits in SLOT_CORE
// and answers from m_stored. A connection test therefore fills m_stored before it opens the dialog
// and reads the outcome from m_stored and m_saves afterwards.
class QenDownloadDialogsTest : public ::testing::Test
{
protected:
    // A failed ASSERT here leaves SetUp at once and gtest then skips the test body, so a body can
    // rely on both libraries, the export and the slot table being ready.
    void SetUp() override
    {
        m_resources = AfxLoadLibrary(InstalledFile("PLUGINS\\LexiroEn.dll").c_str());
        m_library = AfxLoadLibrary(InstalledFile("PLUGINS\\QenDlg.dll").c_str());
        ASSERT_NE(m_resources, nullptr);
        ASSERT_NE(m_library, nullptr);
        m_createDialog = reinterpret_cast<CreateVQDlgFunction>(GetProcAddress(m_library, "CreateVQDlg"));
        ASSERT_NE(m_createDialog, nullptr);
        // Set before any dialog opens, so that resources are looked up in the resource library and
        // not in the test program.
        AfxSetResourceHandle(m_resources);
        ASSERT_TRUE(m_process.IsReady());
        m_process.Table().RegisterSlot(SLOT_CORE, m_core.Handle());
    }
    // Undoes SetUp with the users first: the slot and the resource handle are cleared before the
    // libraries behind them are freed.
    void TearDown() override
    {
        m_process.Table().RegisterSlot(SLOT_CORE, nullptr);
        AfxSetResourceHandle(nullptr);
        AfxFreeLibrary(m_library);
        AfxFreeLibrary(m_resources);
    }

    SlotTableProcess m_process;
    CommunicationSettings m_stored;
    int m_saves = 0;
    // The handler reads m_stored and m_saves through this, so both are declared ahead of the
    // window: members are destroyed in reverse order, and the window goes before the data it uses.
    // lParam is dereferenced only for the two settings messages; for any other message the cast
    // pointer stays unused and the answer is 0.
    RecordingWindow m_core{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        auto* settings = reinterpret_cast<CommunicationSettings*>(lParam);
        if (message == WM_CORE_LOAD_COMM_SETTINGS)
        {
            // Only these three fields are exchanged in either direction; the rest of the caller's
            // record is left as it was.
            settings->m_PortName = m_stored.m_PortName;
            settings->m_BaudRate = m_stored.m_BaudRate;
            settings->m_CommunicateWith = m_stored.m_CommunicateWith;
            return 1;
        }
        if (message == WM_CORE_SAVE_COMM_SETTINGS)
        {
            // The count lets a test tell a cancelled dialog from one that saved the same values
            // again.
            ++m_saves;
            m_stored.m_PortName = settings->m_PortName;
            m_stored.m_BaudRate = settings->m_BaudRate;
            m_stored.m_CommunicateWith = settings->m_CommunicateWith;
            return 1;
        }
        return 0;
    }};
    HINSTANCE m_resources = nullptr;
    HINSTANCE m_library = nullptr;
    CreateVQDlgFunction m_createDialog = nullptr;
    DialogDriver m_driver;
    MessageBoxAnswerer m_boxes;
};

TEST_F(QenDownloadDialogsTest, TheConnectionIsKeptOnlyOnOkAndAfterItsChecks)
{
    m_stored.m_PortName = "COM2";
    m_stored.m_BaudRate = 38400;
    m_stored.m_CommunicateWith = 2;
    std::string shownPort;
    bool slaveChecked = false;
    // The callback works on the open dialog and fills the captured locals, which are checked once
    // CreateVQDlg has returned.
    m_driver.Queue([&](CDialog& dialog) {
        shownPort = DialogDriver::TextOf(dialog, IDC_CONNECTION_PORT);
        slaveChecked = ::IsDlgButtonChecked(dialog.m_hWnd, IDC_CONNECTION_WITH_SLAVE) == BST_CHECKED;
        dialog.SetDlgItemText(IDC_CONNECTION_PORT, "USB");
        // Posted, not sent, so the dialog handles the button from its message loop after the
        // callback has finished.
        dialog.PostMessage(WM_COMMAND, IDCANCEL, 0);
    });
    uint32_t mode = 0;
    EXPECT_EQ(IDCANCEL, m_createDialog(DLG_CONNECTION_SETTINGS, &mode));
    EXPECT_EQ("COM2", shownPort);
    EXPECT_TRUE(slaveChecked);
    // The port was changed to "USB" before the cancel, so a count of 0 shows that the edit was
    // dropped.
    EXPECT_EQ(0, m_saves);

    // OK is pressed with an empty name, a path and a wildcard in turn. Each call is still expected
    // to return IDCANCEL and m_saves to stay at 0, so a refused name does not reach the core.
    for (const char* refused : {"", "..\\x", "COM*"})
    {
        m_driver.Queue(DialogDriver::FillAndPress({{IDC_CONNECTION_PORT, refused}}, IDOK));
        EXPECT_EQ(IDCANCEL, m_createDialog(DLG_CONNECTION_SETTINGS, &mode)) << refused;
    }
    EXPECT_EQ(0, m_saves);

    // The test depends on the order of the baud rate list: index 4 has to be stored as 115200. The
    // radio button call clears the other partners in its range, and the card button has to be
    // stored as 3.
    m_driver.Queue([](CDialog& dialog) {
        dialog.SetDlgItemText(IDC_CONNECTION_PORT, "Ethernet");
        ::SendDlgItemMessageA(dialog.m_hWnd, IDC_CONNECTION_BAUD_RATE, CB_SETCURSEL, 4, 0);
        ::CheckRadioButton(dialog.m_hWnd, IDC_CONNECTION_WITH_PANEL, IDC_CONNECTION_WITH_CARD, IDC_CONNECTION_WITH_CARD);
        dialog.PostMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(IDOK, m_createDialog(DLG_CONNECTION_SETTINGS, &mode));
    EXPECT_EQ(std::string("Ethernet"), static_cast<LPCSTR>(m_stored.m_PortName));
    EXPECT_EQ(115200u, m_stored.m_BaudRate);
    EXPECT_EQ(3u, m_stored.m_CommunicateWith);
}

TEST_F(QenDownloadDialogsTest, TheRestrictedModeReachesThePanelOnly)
{
    m_stored.m_CommunicateWith = 3;
    // Starts as the opposite of the expected value, so the test fails if the callback does not
    // run.
    bool partnersEnabled = true;
    m_driver.Queue([&](CDialog& dialog) {
        partnersEnabled = ::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, IDC_CONNECTION_WITH_CARD)) != FALSE;
        dialog.PostMessage(WM_COMMAND, IDOK, 0);
    });
    // With 155 behind the pointer the card button has to be disabled, and OK has to store partner
    // 0 in place of the 3 set above.
    uint32_t mode = 155;
    EXPECT_EQ(IDOK, m_createDialog(DLG_CONNECTION_SETTINGS, &mode));
    EXPECT_FALSE(partnersEnabled);
    EXPECT_EQ(0u, m_stored.m_CommunicateWith);
}

// The workspace's Panel Settings command runs 37 with no record: the settings of every exchange.
TEST_F(QenDownloadDialogsTest, WithNoRecordTheConnectionSettingsOfferEveryPartner)
{
    m_stored.m_PortName = "COM2";
    m_stored.m_CommunicateWith = 0;
    bool partnersEnabled = false;
    // Here list index 2 has to be stored as 38400 and the slave button as 2, both different from
    // what m_stored held before.
    m_driver.Queue([&](CDialog& dialog) {
        partnersEnabled = ::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, IDC_CONNECTION_WITH_SLAVE)) != FALSE;
        dialog.SetDlgItemText(IDC_CONNECTION_PORT, "COM3");
        ::SendDlgItemMessageA(dialog.m_hWnd, IDC_CONNECTION_BAUD_RATE, CB_SETCURSEL, 2, 0);
        ::CheckRadioButton(dialog.m_hWnd, IDC_CONNECTION_WITH_PANEL, IDC_CONNECTION_WITH_CARD, IDC_CONNECTION_WITH_SLAVE);
        dialog.PostMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(IDOK, m_createDialog(DLG_CONNECTION_SETTINGS, nullptr));
    EXPECT_TRUE(partnersEnabled);
    EXPECT_EQ(std::string("COM3"), static_cast<LPCSTR>(m_stored.m_PortName));
    EXPECT_EQ(38400u, m_stored.m_BaudRate);
    EXPECT_EQ(2u, m_stored.m_CommunicateWith);
}

TEST_F(QenDownloadDialogsTest, ThePanelInformationShowsWhatThePanelAnsweredUnderTheOperationsTitle)
{
    // The rows are an answer over USB without a clock, an answer over a serial port with one, and
    // no answer. Model -1 marks the last: it brings the failure text and an empty model field. The
    // clock label is shown only in the row that has a clock text.
    const struct
    {
        const char* port;
        BYTE routeCode;
        int32_t model;
        const char* clock;
        const char* outcome;
        const char* baud;
        const char* shownModel;
        bool clockShown;
    } cases[] = {
        {"USB", DEVCOMM_PORT_USB, 77, "", "The panel answered.", "", "77", false},
        {"COM3", DEVCOMM_PORT_SERIAL, 54, "2026/12/31 23:59:58", "The panel answered.", "38400", "54", true},
        {"COM3", DEVCOMM_PORT_SERIAL, -1, "",
         "The panel did not answer. Check the port settings (Panel Settings) and the cable.", "38400", "", false},
    };
    for (const auto& c : cases)
    {
        CommunicationSettings read;
        read.m_Title = "Panel Clock";
        read.m_PortName = c.port;
        read.m_RouteCode = c.routeCode;
        // The rate is set for the USB row too, so the blank expected there comes from the dialog
        // leaving it out and not from a missing value.
        read.m_BaudRate = 38400;
        read.m_ModelCode = c.model;
        read.m_PanelClock = c.clock;
        std::string caption, outcome, port, baud, model, clock;
        bool clockShown = false;
        m_driver.Queue([&](CDialog& dialog) {
            caption = DialogDriver::WindowText(dialog.m_hWnd);
            outcome = DialogDriver::TextOf(dialog, IDC_PANEL_OUTCOME);
            port = DialogDriver::TextOf(dialog, IDC_PANEL_PORT);
            baud = DialogDriver::TextOf(dialog, IDC_PANEL_BAUD_RATE);
            model = DialogDriver::TextOf(dialog, IDC_PANEL_MODEL);
            clock = DialogDriver::TextOf(dialog, IDC_PANEL_CLOCK);
            // Reads the label's own style bit, because IsWindowVisible would also depend on
            // whether its parent windows are visible.
            clockShown = (::GetWindowLongA(::GetDlgItem(dialog.m_hWnd, IDC_PANEL_CLOCK_LABEL), GWL_STYLE) & WS_VISIBLE) != 0;
            dialog.PostMessage(WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(IDOK, m_createDialog(DLG_PANEL_INFORMATION, &read)) << c.port;
        EXPECT_EQ("Panel Clock", caption);
        EXPECT_EQ(c.outcome, outcome) << c.model;
        EXPECT_EQ(c.port, port);
        EXPECT_EQ(c.baud, baud) << "a serial port's speed only";
        EXPECT_EQ(c.shownModel, model);
        EXPECT_EQ(c.clock, clock);
        EXPECT_EQ(c.clockShown, clockShown) << c.clock;
    }
    EXPECT_EQ(IDD_QEN_PANEL_INFORMATION, m_driver.Opened().front());
}
} // namespace
