// The slave stations behind one master address (code 71) of the installed "Seva\SevaDlg.dll" and
// "Lobi\LobiDlg.dll", with doubles of the hub (the configuration folder, whose real "VQ.INI" the dialog
// reads and writes) and of the dialog loader (the unit picker of code 67 filling the list it is given):
// what each route shows, the slave boxes and their numbers, OK storing the record and the port, and
// refused OKs and Cancel leaving the record and the file as they were.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <string>

#include "CIniFile.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaWebServerUnitIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Communication/EthernetSetting.h"
#include "TempFolder.h"

namespace WebServerUnitPortDialogTests
{
// Run over the Seva build and over the older one, whose dialogs are the same.
class WebServerUnitPortDialogTest : public PartSheetPageFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    // Points the dialog at a temporary folder for its settings file and at a scripted unit picker.
    // The lambdas read m_folder and m_units when asked, so a test can fill them at any time before
    // the dialog needs them.
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        UseSeriesLibrary(GetParam());
        m_hub.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // Setting a script replaces the one the hub had, so other messages are passed on to
            // the fixture's own answers.
            if (message != WM_HUB_GET_CONFIG_FOLDER)
                return AnswerHub(message, wParam, lParam);
            *reinterpret_cast<CString*>(lParam) = m_folder.Path().c_str();
            return 1;
        });
        m_loader.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // Both the message and the dialog code must match; any other request gets 0.
            if (message != WM_DLGLOADER_RUN_DIALOG || wParam != DLG_UNIT_PICKER)
                return 0;
            auto* list = reinterpret_cast<CommunicationPortList*>(lParam);
            EXPECT_EQ(list->m_Entries.GetSize(), 0) << "the picker gets an empty list";
            for (const auto& unit : m_units)
            {
                // The address and the port are set, since these are what this dialog takes from a
                // picked unit. The list receives the entry through TakeOwnership, so nothing is
                // freed here.
                auto* entry = new NetworkAddressSetting;
                entry->m_IpAddress = unit.first.c_str();
                entry->m_PortNumber = unit.second;
                list->m_Entries.Add(TakeOwnership(entry));
            }
            // The result of an accepted picker. It is returned for an empty m_units too.
            return IDOK;
        });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
    }
    // Queues the action, then opens the dialog on the caller's record and returns its end code. A
    // dialog still open when the action is done ends with IDCANCEL, so a test that merely reads
    // controls need not press anything.
    int Run(EthernetSetting& record, const std::function<void(HWND dialog)>& action)
    {
        m_driver.Queue([action](CDialog& dialog) { action(dialog.GetSafeHwnd()); });
        return m_createDialog(DLG_WEB_SERVER_UNIT_PORT, &record);
    }
    // Shown by the dialog's own choice (its window may not be on the screen yet).
    static bool Shown(HWND dialog, int id)
    {
        // Reads the control's own style bit, because IsWindowVisible would also demand that the
        // parent window is visible.
        return (::GetWindowLongA(::GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0;
    }
    static void Press(HWND dialog, int button)
    {
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, button)));
    }
    // Turns the address control back into dotted text. The control packs the first field into the
    // highest byte, the reverse of the record's packed word, hence the control's own macros are
    // used here.
    static std::string Master(HWND dialog)
    {
        DWORD address = 0;
        const LRESULT fields = ::SendDlgItemMessageA(dialog, IDC_WSUP_MASTER_ADDRESS, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address));
        // The message returns the number of filled fields, so 0 tells an empty control from one
        // that holds 0.0.0.0.
        if (fields == 0)
            return "<blank>";
        return std::to_string(FIRST_IPADDRESS(address)) + "." + std::to_string(SECOND_IPADDRESS(address)) + "." +
               std::to_string(THIRD_IPADDRESS(address)) + "." + std::to_string(FOURTH_IPADDRESS(address));
    }
    // MAKEIPADDRESS takes the fields in reading order; a packed word from a record must not be
    // sent in its place, as its byte order is reversed.
    static void SetMaster(HWND dialog, BYTE a, BYTE b, BYTE c, BYTE d)
    {
        ::SendDlgItemMessageA(dialog, IDC_WSUP_MASTER_ADDRESS, IPM_SETADDRESS, 0, MAKEIPADDRESS(a, b, c, d));
    }
    std::string StoredPort()
    {
        CIniFile settings(m_folder.File("VQ.INI").c_str(), 0);
        return std::string(settings.GetString("Port Number", "<none>", "WebServerUnitSettings"));
    }
    // The arguments are key, value, section, so the section comes last. The file object is gone
    // before a test opens the dialog.
    void StorePort(const char* port)
    {
        CIniFile settings(m_folder.File("VQ.INI").c_str(), 0);
        settings.WriteString("Port Number", port, "WebServerUnitSettings");
    }
    // A record that OK accepts as it stands: route 4 shows both master and port, and slave 2
    // (index 1) is selected with the number 7. Its port is left as the constructor sets it, which
    // the tests expect to be 2101.
    static EthernetSetting ThroughUnit()
    {
        EthernetSetting record;
        record.m_RouteCode = 4;
        record.m_MasterIpAddress = "192.168.0.10";
        record.m_SlaveSelected[1] = 1;
        record.m_SlaveNumbers[1] = 7;
        return record;
    }

    // Serves as the configuration folder, so the dialog's VQ.INI is a real file that belongs to
    // the running test.
    TempFolder m_folder;
    RecordingWindow m_loader;
    // Address and port of the units the picker double hands out; how many there are decides
    // whether the dialog takes one.
    std::vector<std::pair<std::string, int>> m_units;
};

TEST_P(WebServerUnitPortDialogTest, EachRouteShowsItsFieldsAndTheMasterAndPortAsStored)
{
    // Differs from the port 2101 of a new record, so the shown text tells that the port comes from
    // the file.
    StorePort("2102");
    const struct
    {
        uint8_t route;
        // The stored address text. When it is not empty it wins over the packed word, as the route
        // 4 row with both shows.
        const char* text;
        uint32_t word;
        bool master;
        bool port;
        // Stays empty for a route that hides the control, because the text is read only when the
        // control is shown.
        std::string shownMaster;
        std::string shownPort;
    } cases[] = {
        {1, "", 0, false, false, "", ""},
        {2, "", 0, false, false, "", ""},
        {3, "10.1.2.3", 0, true, false, "10.1.2.3", ""},
        {4, "10.1.2.3", 0x04030201, true, true, "10.1.2.3", "2102"},
        // without the text the packed word, first field lowest
        {4, "", 0x04030201, true, true, "1.2.3.4", "2102"},
        // a stored field above 255 is not wrapped into another address: the control is left blank
        {3, "192.168.1.300", 0, true, false, "<blank>", ""},
    };
    for (const auto& c : cases)
    {
        EthernetSetting record;
        record.m_RouteCode = c.route;
        record.m_MasterIpAddress = c.text;
        record.m_MasterAddressWord = c.word;
        // Both start as the opposite of what is expected, so an action that never ran cannot pass.
        bool master = !c.master, port = !c.port;
        std::string shownMaster, shownPort, note;
        Run(record, [&](HWND dialog) {
            // Address, pick button and label count as one group: the result is true when all three
            // are shown.
            master = Shown(dialog, IDC_WSUP_MASTER_ADDRESS) && Shown(dialog, IDC_WSUP_PICK) && Shown(dialog, IDC_WSUP_MASTER_LABEL);
            port = Shown(dialog, IDC_WSUP_PORT) && Shown(dialog, IDC_WSUP_PORT_SPIN) && Shown(dialog, IDC_WSUP_PORT_LABEL);
            if (master)
                shownMaster = Master(dialog);
            if (port)
                shownPort = ControlText(dialog, IDC_WSUP_PORT);
            note = ControlText(dialog, IDC_WSUP_NOTE);
        });
        // Names the case in a failure; the address text is added because routes 3 and 4 occur more
        // than once.
        const std::string label = "route " + std::to_string(c.route) + " " + c.text;
        EXPECT_EQ(master, c.master) << label;
        EXPECT_EQ(port, c.port) << label;
        EXPECT_EQ(shownMaster, c.shownMaster) << label;
        EXPECT_EQ(shownPort, c.shownPort) << label;
        EXPECT_EQ(note, UiTextOf(TXT_UI_WSU_SLAVES_NOTE)) << label;
    }

    // A settings file without the section shows the port 0.
    m_folder.Write("VQ.INI", "[Other]\r\nPort Number=9\r\n");
    // Route 4 is needed here, since the port field is hidden on the others.
    EthernetSetting record = ThroughUnit();
    std::string shown;
    Run(record, [&](HWND dialog) { shown = ControlText(dialog, IDC_WSUP_PORT); });
    // The key of the same name in the other section must not be picked up, which would show 9.
    EXPECT_EQ(shown, "0");
}

TEST_P(WebServerUnitPortDialogTest, TheSlaveBoxesShowTheirNumbersAndKeepOkToAtLeastOneSlave)
{
    EthernetSetting record = ThroughUnit();
    // The arrays count from 0, so this is slave 5, shown with the number 12 in place of its
    // position.
    record.m_SlaveSelected[4] = 1;
    record.m_SlaveNumbers[4] = 12;
    record.m_SlaveNumbers[6] = 9; // not selected: not shown
    // This field counts from 1, unlike the arrays: 3 means index 2.
    record.m_AlwaysSelectedSlave = 3;          // slave 3 always takes part; its number 0 shows its position
    std::string numbers[15];
    bool checked[15] = {}, enabled[15] = {};
    // The starting values are the reverse of the expected ones, so each has to be set by the
    // action.
    bool okBefore = false, okAfterUncheck = true, okAgain = false;
    std::string filled;
    Run(record, [&](HWND dialog) {
        // The ids of the boxes and number fields run on without gaps, so an index added to the
        // first id reaches each slave's controls.
        for (int i = 0; i < 15; ++i)
        {
            numbers[i] = ControlText(dialog, IDC_WSUP_NUMBER_1 + i);
            checked[i] = Checked(dialog, IDC_WSUP_SLAVE_1 + i);
            enabled[i] = Enabled(dialog, IDC_WSUP_NUMBER_1 + i);
        }
        okBefore = Enabled(dialog, IDOK);
        // Takes off all three ticks, the always-selected slave's among them. With no slave left OK
        // must go off.
        for (int slave : {1, 2, 4})
            Click(dialog, IDC_WSUP_SLAVE_1 + slave);
        okAfterUncheck = Enabled(dialog, IDOK);
        // The 0 goes in before the tick, because it is the tick that replaces it with the slave's
        // position: index 9 becomes 10.
        DialogDriver::SetControlText(dialog, IDC_WSUP_NUMBER_1 + 9, "0");
        Click(dialog, IDC_WSUP_SLAVE_1 + 9);
        filled = ControlText(dialog, IDC_WSUP_NUMBER_1 + 9);
        okAgain = Enabled(dialog, IDOK);
    });
    for (int i = 0; i < 15; ++i)
    {
        // Indexes 1 and 4 come from the selection flags, index 2 from the always-selected slave. A
        // number field is usable just where its box is ticked.
        const bool on = i == 1 || i == 2 || i == 4;
        EXPECT_EQ(checked[i], on) << "slave " << i + 1;
        EXPECT_EQ(enabled[i], on) << "slave " << i + 1;
    }
    EXPECT_EQ(numbers[1], "7");
    // The stored number 0 is shown as the position, index 2 + 1 = 3.
    EXPECT_EQ(numbers[2], "3");
    EXPECT_EQ(numbers[4], "12");
    EXPECT_EQ(numbers[6], "");
    EXPECT_TRUE(okBefore);
    EXPECT_FALSE(okAfterUncheck);
    EXPECT_EQ(filled, "10");
    EXPECT_TRUE(okAgain);

    // An always-selected number outside 1 to 15 means slave 1, shown with its stored number.
    EthernetSetting other;
    // 40 falls outside the range, so index 0 is ticked. Its stored number 5 is not 0 and is
    // therefore shown as it is, not replaced by the position 1.
    other.m_AlwaysSelectedSlave = 40;
    other.m_SlaveNumbers[0] = 5;
    bool first = false;
    std::string number;
    Run(other, [&](HWND dialog) {
        first = Checked(dialog, IDC_WSUP_SLAVE_1);
        number = ControlText(dialog, IDC_WSUP_NUMBER_1);
    });
    EXPECT_TRUE(first);
    EXPECT_EQ(number, "5");
}

TEST_P(WebServerUnitPortDialogTest, OkStoresTheSlavesTheMasterAndThePortAndCancelNothing)
{
    StorePort("2102");
    EthernetSetting record = ThroughUnit();
    // An address unrelated to the text, so that any rewriting of the word on OK would be noticed.
    record.m_MasterAddressWord = 0x11223344;
    EXPECT_EQ(Run(record,
                  [&](HWND dialog) {
                      Click(dialog, IDC_WSUP_SLAVE_1 + 1); // off: number and flag 0
                      Click(dialog, IDC_WSUP_SLAVE_1 + 14);
                      // Typed after the tick, because ticking may fill the field itself. 15 is the
                      // highest number accepted; 16 is refused in the last test.
                      DialogDriver::SetControlText(dialog, IDC_WSUP_NUMBER_1 + 14, "15");
                      SetMaster(dialog, 10, 20, 30, 40);
                      DialogDriver::SetControlText(dialog, IDC_WSUP_PORT, "8080");
                      Press(dialog, IDOK);
                  }),
              IDOK)
        << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
    // Unticking clears the number along with the flag, so the former 7 does not linger in the
    // record.
    EXPECT_EQ(record.m_SlaveSelected[1], 0u);
    EXPECT_EQ(record.m_SlaveNumbers[1], 0u);
    EXPECT_EQ(record.m_SlaveSelected[14], 1u);
    EXPECT_EQ(record.m_SlaveNumbers[14], 15u);
    EXPECT_EQ(std::string(record.m_MasterIpAddress), "10.20.30.40");
    EXPECT_EQ(record.m_MasterAddressWord, 0x11223344u) << "the packed word is not changed";
    // OK puts the port in two places, the record and the settings file, and the next line checks
    // the second.
    EXPECT_EQ(record.m_PortNumber, 8080u);
    EXPECT_EQ(StoredPort(), "8080");

    // A picked unit is shown, and taken only by OK: Cancel keeps the record and the file.
    m_units = {{"172.16.0.5", 2200}};
    std::string picked, pickedPort;
    // A copy taken before the run, against which the port is compared after Cancel.
    const EthernetSetting before = record;
    EXPECT_EQ(Run(record,
                  [&](HWND dialog) {
                      // With exactly one unit returned, its address and port go straight into the
                      // controls; they are read before Cancel while the window still exists.
                      Press(dialog, IDC_WSUP_PICK);
                      picked = Master(dialog);
                      pickedPort = ControlText(dialog, IDC_WSUP_PORT);
                      Press(dialog, IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(picked, "172.16.0.5");
    EXPECT_EQ(pickedPort, "2200");
    EXPECT_EQ(std::string(record.m_MasterIpAddress), "10.20.30.40");
    EXPECT_EQ(record.m_PortNumber, before.m_PortNumber);
    EXPECT_EQ(StoredPort(), "8080");

    // Two picked units choose none; over Ethernet without the unit there is no port to store.
    m_units = {{"172.16.0.5", 2200}, {"172.16.0.6", 2201}};
    EthernetSetting direct = ThroughUnit();
    // Route 3 shows the master without the port, so OK must touch neither the record's port nor
    // the file.
    direct.m_RouteCode = 3;
    EXPECT_EQ(Run(direct,
                  [&](HWND dialog) {
                      Press(dialog, IDC_WSUP_PICK);
                      picked = Master(dialog);
                      Press(dialog, IDOK);
                  }),
              IDOK);
    // Two units give no single choice, so the master loaded from the record stays in the control.
    EXPECT_EQ(picked, "192.168.0.10");
    // The value a new record starts with, while the file keeps the 8080 stored by the first run.
    EXPECT_EQ(direct.m_PortNumber, 2101u);
    EXPECT_EQ(StoredPort(), "8080");
}

TEST_P(WebServerUnitPortDialogTest, ARefusedOkShowsItsMessageFocusesTheFieldAndWritesNothing)
{
    const struct
    {
        // Together with the 15 accepted in the test before, the values 16, 0 and empty mark out
        // the range 1 to 15.
        const char* number; // slave 15's, checked
        bool partialMaster;
        // An empty port and 70000, which is above the largest port 65535, give the same message.
        const char* port;
        UINT message;
        UINT icon;
        // 0 means that the focus is not compared for this case.
        int focus;
    } cases[] = {
        {"16", false, "2101", TXT_MSG_WSU_SLAVE_NUMBER_RANGE, MB_ICONEXCLAMATION, IDC_WSUP_NUMBER_1 + 14},
        {"0", false, "2101", TXT_MSG_WSU_SLAVE_NUMBER_RANGE, MB_ICONEXCLAMATION, IDC_WSUP_NUMBER_1 + 14},
        {"", false, "2101", TXT_MSG_WSU_SLAVE_NUMBER_RANGE, MB_ICONEXCLAMATION, IDC_WSUP_NUMBER_1 + 14},
        // (under Wine the address control's fields do not keep a focus given after the box: not checked)
        {"1", true, "2101", TXT_MSG_WSU_ADDRESS_INCOMPLETE, MB_ICONERROR, 0},
        {"1", false, "", TXT_MSG_WSU_PORT_RANGE, MB_ICONERROR, IDC_WSUP_PORT},
        {"1", false, "70000", TXT_MSG_WSU_PORT_RANGE, MB_ICONERROR, IDC_WSUP_PORT},
    };
    StorePort("2102");
    // Each case has a single fault in otherwise acceptable input, so the message can be traced to
    // that fault. The record is built anew, as an earlier case must not lend it values.
    for (const auto& c : cases)
    {
        EthernetSetting record = ThroughUnit();
        // The recorder keeps the boxes of earlier cases, so the new one is counted from here.
        const size_t boxes = m_boxes.Count();
        HWND focusedControl = nullptr, expected = nullptr;
        // A refused OK does not end the dialog, so Run reports IDCANCEL although the action
        // pressed OK.
        EXPECT_EQ(Run(record,
                      [&](HWND dialog) {
                          Click(dialog, IDC_WSUP_SLAVE_1 + 1); // slave 2 off: would be stored before slave 15 fails
                          Click(dialog, IDC_WSUP_SLAVE_1 + 14);
                          // Set after the tick, since ticking puts the position in place of a 0
                          // and would hide the value under test.
                          DialogDriver::SetControlText(dialog, IDC_WSUP_NUMBER_1 + 14, c.number);
                          DialogDriver::SetControlText(dialog, IDC_WSUP_PORT, c.port);
                          if (c.partialMaster)
                          {
                              // one field emptied: the control is not blank, but not complete either
                              HWND field = ::GetWindow(::GetDlgItem(dialog, IDC_WSUP_MASTER_ADDRESS), GW_CHILD);
                              ::SetWindowTextA(field, "");
                          }
                          Press(dialog, IDOK);
                          // Read inside the action, because once the dialog has closed neither the
                          // focus nor the control is there to compare.
                          focusedControl = ::GetFocus();
                          expected = ::GetDlgItem(dialog, c.focus);
                      }),
                  IDCANCEL)
            << c.number << "/" << c.port;
        // Stops the test if no box came; otherwise Last would return the box of an earlier case.
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.number << "/" << c.port;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message)) << c.number << "/" << c.port;
        EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, c.icon) << c.number << "/" << c.port;
        if (c.focus != 0)
        {
            EXPECT_EQ(focusedControl, expected) << c.number << "/" << c.port;
        }
        // Slave 2 was unticked and slave 15 ticked before the refusal. The old flags and numbers
        // show that OK checks all input before it writes any of it.
        EXPECT_EQ(record.m_SlaveSelected[1], 1u) << c.number << "/" << c.port;
        EXPECT_EQ(record.m_SlaveNumbers[1], 7u);
        EXPECT_EQ(record.m_SlaveSelected[14], 0u);
        EXPECT_EQ(record.m_PortNumber, 2101u);
        EXPECT_EQ(std::string(record.m_MasterIpAddress), "192.168.0.10");
        // The file still holds the port from before the loop, also in the cases where the port
        // itself was valid and another field failed.
        EXPECT_EQ(StoredPort(), "2102");
    }
}
// Runs the four tests above against both libraries, since both have to behave alike.
INSTANTIATE_TEST_SUITE_P(EachBuild, WebServerUnitPortDialogTest, ::testing::Values("Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"));
} // namespace WebServerUnitPortDialogTests
