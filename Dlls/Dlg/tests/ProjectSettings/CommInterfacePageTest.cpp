// The communication interface page of the project settings sheet (code 20) from the installed
// library: the refused port configurations on OK, a use change with its serial defaults and mirrors
// and the link port derived on leaving, the baud-rate choices, the network channels' tags committed
// by their own use, and the port-number checks.
#include "PartSheetPageFixture.h"

#include "ProjectSettings/CProjectSettingPSheet.h"

#include "Contracts/DeviceManager/AddressTextRequest.h"

#include <commctrl.h>

#include <algorithm>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaCommInterfacePageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/TypedSettingValues.h"

namespace CommInterfacePageTests
{
template <class Port> Port* AddPort(ProjectSettings& record, int use, std::initializer_list<int> allowed)
{
    auto* port = new Port;
    port->Function() = use;
    for (int code : allowed)
        port->AllowedFunctions().Add(static_cast<DWORD>(code));
    record.PortList().m_Links.Add(TakeOwnership(port));
    return port;
}

class CommInterfacePageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        KeepStoredAddresses(40);
        m_database.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_CONNECTION_MODE)
                    *reinterpret_cast<int32_t*>(lParam) = m_connectionFlag;
                return 0;
            });
        RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
    }
    // Runs the sheet on the page with the action, then presses the button (and Cancel after a
    // button that leaves the sheet open).
    int RunOnPage(ProjectSettings& record, const PageAction& action, int button = IDOK)
    {
        m_driver.QueueSheet(
            [action, button](CPropertySheet& sheet)
            {
                ASSERT_TRUE(ShowPageOfClass(sheet, "CCommInterfacePPage"));
                action(sheet, sheet.GetActivePage()->GetSafeHwnd());
                DialogDriver::PressSheetButton(sheet, button);
                if (button != IDCANCEL)
                    DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        return m_createDialog(DLG_PROJECT_SETTING_PSHEET, &record);
    }
    static void SelectRow(HWND page, int row)
    {
        HWND list = ::GetDlgItem(page, IDC_CIF_PORT_LIST);
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        ::SendMessageA(list, LVM_SETSELECTIONMARK, 0, row);
        NMHDR header = {list, IDC_CIF_PORT_LIST, static_cast<UINT>(NM_CLICK)};
        ::SendMessageA(page, WM_NOTIFY, IDC_CIF_PORT_LIST, reinterpret_cast<LPARAM>(&header));
    }
    // Chooses the item of a list whose data is the value; false when the list has none.
    static bool Choose(HWND page, int listId, int value)
    {
        HWND list = ::GetDlgItem(page, listId);
        const int count = static_cast<int>(::SendMessageA(list, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
            if (static_cast<int>(::SendMessageA(list, CB_GETITEMDATA, i, 0)) == value)
            {
                ::SendMessageA(list, CB_SETCURSEL, i, 0);
                ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(listId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
                return true;
            }
        return false;
    }
    static std::vector<int> ListData(HWND page, int listId)
    {
        HWND list = ::GetDlgItem(page, listId);
        std::vector<int> values;
        const int count = static_cast<int>(::SendMessageA(list, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
            values.push_back(static_cast<int>(::SendMessageA(list, CB_GETITEMDATA, i, 0)));
        return values;
    }
    static void Type(HWND page, int edit, const char* text)
    {
        ::SetDlgItemTextA(page, edit, text);
    }

    RecordingWindow m_database;
    int32_t m_connectionFlag = 0;
};

const std::initializer_list<int> kSerialUses = {0, 1, 8, 16, 32, 64};

// Each configuration against the rules of OK: a refusal shows its message and keeps the sheet open.
TEST_F(CommInterfacePageTest, PortConfigurationsAreRefusedByTheirRulesOnOk)
{
    const struct
    {
        int32_t model;
        int oiLink, serial1, serial2;
        int refusal; // 0: accepted
    } cases[] = {
        {0, 0, 8, 8, TXT_MSG_COMM_USE_TWICE},
        {0, 2, 4, 0, TXT_MSG_COMM_USE_TWICE},
        {0, 0, 0, 0, 0},
        {52, 0, 16, 0, TXT_MSG_COMM_NO_HOST_OR_SLAVE},
        {52, 4, 1, 0, TXT_MSG_COMM_HOST_AND_SLAVE},
        {52, 0, 1, 0, 0},
    };
    for (const auto& c : cases)
    {
        ProjectSettings record;
        record.m_ModelCode = c.model;
        record.PortList().m_PortListVariant = 1; // takes no use away from the serial ports
        AddPort<LinkSetting0>(record, c.oiLink, {0, 2, 4, 16});
        AddPort<LinkSetting1>(record, c.serial1, {0, 1, 4, 8, 16});
        AddPort<LinkSetting2>(record, c.serial2, {0, 1, 8, 16});
        const size_t boxesBefore = m_boxes.Count();
        const int result = RunOnPage(record, [](CPropertySheet&, HWND) {});
        SCOPED_TRACE(c.model * 1000 + c.oiLink * 100 + c.serial1 * 10 + c.serial2);
        if (c.refusal == 0)
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(m_boxes.Count(), boxesBefore);
        }
        else
        {
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_GT(m_boxes.Count(), boxesBefore);
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.refusal));
            EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP));
        }
    }
    // A compact model's record without ports has neither use either: the rule holds for it too.
    ProjectSettings unlisted;
    unlisted.m_ModelCode = 52;
    const size_t boxesBefore = m_boxes.Count();
    EXPECT_EQ(RunOnPage(unlisted, [](CPropertySheet&, HWND) {}), IDCANCEL);
    ASSERT_GT(m_boxes.Count(), boxesBefore);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_COMM_NO_HOST_OR_SLAVE));
}

// SERIAL1 from host communication to a user communication: its settings take the use's defaults in
// the entry and in SERIAL1's mirrors only, and leaving makes it the link port.
TEST_F(CommInterfacePageTest, AUseChangeSetsTheSerialDefaultsAndMakesThePortTheLinkPort)
{
    ProjectSettings record;
    record.PortList().m_PortListVariant = 1;
    AddPort<LinkSetting0>(record, 0, {0, 2, 4});
    auto* serial1 = AddPort<LinkSetting1>(record, 1, kSerialUses);
    AddPort<LinkSetting2>(record, 8, kSerialUses);
    serial1->SerialParameter(4) = 2; // parity even
    record.OiLinkStationSwitches()[3] = 1;
    record.Serial2DataBits() = 8;
    std::vector<int> hostBauds, userBauds;
    bool chosen = false;
    const int result = RunOnPage(record,
                                 [&](CPropertySheet&, HWND page)
                                 {
                                     hostBauds = ListData(page, IDC_CIF_BAUD_RATE);
                                     chosen = Choose(page, IDC_CIF_USE, 16);
                                     userBauds = ListData(page, IDC_CIF_BAUD_RATE);
                                 });
    EXPECT_EQ(result, IDOK);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(hostBauds, (std::vector<int>{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 187500}));
    EXPECT_EQ(userBauds, (std::vector<int>{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200}));
    EXPECT_EQ(serial1->Function(), 16);
    EXPECT_EQ(serial1->PortDataBits(), 7u);
    EXPECT_EQ(serial1->SerialParameter(4), 0u) << "parity";
    EXPECT_EQ(record.Serial1DataBits(), 7u);
    EXPECT_EQ(record.Serial1Parameter(4), 0u);
    EXPECT_EQ(record.Serial2DataBits(), 8u) << "SERIAL2's mirrors stay";
    EXPECT_EQ(record.m_LinkFunction, 16);
    EXPECT_EQ(record.m_OiLinkStationRole, -1);
    EXPECT_EQ(record.OiLinkStationSwitches()[3], 0u) << "the station table is cleared";
    EXPECT_EQ(record.m_PrinterMarker, 8);
    EXPECT_EQ(record.m_UserCommFlag, 1);
}

// The older builds offer host communication no 187500 baud.
TEST_F(CommInterfacePageTest, TheOlderBuildsOfferHostCommunicationNoFurtherBaudRate)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    ProjectSettings record;
    record.PortList().m_PortListVariant = 1;
    AddPort<LinkSetting0>(record, 0, {0, 2, 4});
    AddPort<LinkSetting1>(record, 1, kSerialUses);
    std::vector<int> hostBauds;
    EXPECT_EQ(RunOnPage(record, [&](CPropertySheet&, HWND page) { hostBauds = ListData(page, IDC_CIF_BAUD_RATE); }),
              IDOK);
    EXPECT_EQ(hostBauds, (std::vector<int>{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200}));
}

// SERIAL2 kept for the printer shows its baud rate among the eight the older and the Rask builds offer
// it for every use; the newest build offers the printer's port none.
TEST_F(CommInterfacePageTest, TheOlderAndRaskBuildsShowThePrintersBaudRateOnSerial2)
{
    const std::vector<int> eight = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    const struct
    {
        const char* library;
        std::vector<int> bauds;
        int shown;
    } cases[] = {{"Lobi\\LobiDlg.dll", eight, 9600}, {"Rask\\RaskDlg.dll", eight, 9600}, {"Seva\\SevaDlg.dll", {}, CB_ERR}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        ProjectSettings record;
        record.PortList().m_PortListVariant = 1;
        AddPort<LinkSetting1>(record, 1, kSerialUses);
        auto* serial2 = AddPort<LinkSetting2>(record, 8, {0, 8, 16});
        std::vector<int> bauds;
        int shown = CB_ERR;
        bool chosen = false;
        const int result = RunOnPage(record,
                  [&](CPropertySheet&, HWND page)
                  {
                      SelectRow(page, 1);
                      bauds = ListData(page, IDC_CIF_BAUD_RATE);
                      const LRESULT item = ::SendDlgItemMessageA(page, IDC_CIF_BAUD_RATE, CB_GETCURSEL, 0, 0);
                      if (item != CB_ERR)
                          shown = static_cast<int>(::SendDlgItemMessageA(page, IDC_CIF_BAUD_RATE, CB_GETITEMDATA, item, 0));
                      chosen = Choose(page, IDC_CIF_BAUD_RATE, 19200);
                  });
        EXPECT_EQ(result, IDOK) << c.library;
        EXPECT_EQ(bauds, c.bauds) << c.library;
        EXPECT_EQ(shown, c.shown) << c.library;
        EXPECT_EQ(serial2->PortBaudRate(), chosen ? 19200u : 9600u) << c.library;
        if (chosen)
        {
            EXPECT_EQ(record.Serial2BaudRate(), 19200u) << c.library << ": the record's copy";
        }
    }
}

// A ticked channel tag is checked and registered by the channel's own use although another port is
// selected; an empty tag refuses OK with the empty-address message.
TEST_F(CommInterfacePageTest, AChannelTagIsCommittedByTheChannelsOwnUse)
{
    for (const char* tag : {"TAG1", ""})
    {
        ProjectSettings record;
        record.PortList().m_PortListVariant = 1;
        AddPort<LinkSetting1>(record, 1, {0, 1}); // the port selected at OK serves no user communication
        auto* channel = AddPort<LinkSetting7>(record, 32, {0, 32});
        channel->m_Mode = 1;
        m_stored.clear();
        const size_t boxesBefore = m_boxes.Count();
        const int addsBefore = m_devices.Count(WM_DM_ADD_ADDRESS_USE);
        const int result = RunOnPage(record,
                                     [&](CPropertySheet&, HWND page)
                                     {
                                         SelectRow(page, 1);
                                         Click(page, IDC_CIF_TAG_CHECK_1);
                                         Type(page, IDC_CIF_TAG_1, tag);
                                         SelectRow(page, 0);
                                     });
        SCOPED_TRACE(tag);
        if (*tag != '\0')
        {
            EXPECT_EQ(result, IDOK);
            ASSERT_EQ(m_stored, std::vector<std::string>{"9:TAG1"});
            EXPECT_EQ(channel->m_AddressReference, 40);
            EXPECT_EQ(record.m_ChannelReferences[0], 40);
            EXPECT_EQ(channel->m_TagFlag, 1);
            EXPECT_EQ(m_devices.Count(WM_DM_ADD_ADDRESS_USE), addsBefore + 1);
        }
        else
        {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_TRUE(m_stored.empty());
            ASSERT_GT(m_boxes.Count(), boxesBefore);
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_MONITOR_ADDRESS_NOT_ADDED));
        }
    }
}

// The sheet's details button toggles the page's details and relabels the button; leaving the page
// writes the flag into the record, from which the next page takes it.
TEST_F(CommInterfacePageTest, TheDetailsButtonTogglesAndTheFlagCarriesOn)
{
    ProjectSettings record;
    record.PortList().m_PortListVariant = 1;
    AddPort<LinkSetting1>(record, 1, {0, 1});
    std::string first, second;
    // sent, not posted: the caption is read at once
    const auto details = [](CPropertySheet& sheet)
    {
        HWND button = ::GetDlgItem(sheet.GetSafeHwnd(), CProjectSettingPSheet::ID_DETAILS_BUTTON);
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(CProjectSettingPSheet::ID_DETAILS_BUTTON, BN_CLICKED),
                       reinterpret_cast<LPARAM>(button));
    };
    m_driver.QueueSheet(
        [&](CPropertySheet& sheet)
        {
            ASSERT_TRUE(ShowPageOfClass(sheet, "CCommInterfacePPage"));
            details(sheet);
            first = ControlText(sheet.GetSafeHwnd(), CProjectSettingPSheet::ID_DETAILS_BUTTON);
            ASSERT_TRUE(ShowPageOfClass(sheet, "CHostIFDriverPPage"));
            details(sheet);
            second = ControlText(sheet.GetSafeHwnd(), CProjectSettingPSheet::ID_DETAILS_BUTTON);
            ASSERT_TRUE(ShowPageOfClass(sheet, "CSystemPPage"));
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
    m_createDialog(DLG_PROJECT_SETTING_PSHEET, &record);
    EXPECT_EQ(first, UiTextOf(TXT_UI_SHOW_SIMPLE_VIEW));
    EXPECT_EQ(second, UiTextOf(TXT_UI_SHOW_DETAIL_VIEW)) << "the driver page took the flag and toggled it off";
    EXPECT_EQ(record.m_ShowDetails, 0);
}

// A project without ports shows the empty list alone: no port kind's controls, no use to choose.
TEST_F(CommInterfacePageTest, AProjectWithoutPortsShowsNoPortControls)
{
    ProjectSettings record;
    std::vector<int> shown;
    bool useEnabled = true;
    RunOnPage(record,
              [&](CPropertySheet&, HWND page)
              {
                  for (int id : {IDC_CIF_BAUD_RATE, IDC_CIF_ADDRESS_1, IDC_CIF_CHANNEL_MODE, IDC_CIF_REMOTE_ADDRESS,
                                 IDC_CIF_PORT_A, IDC_CIF_TAG_1, IDC_CIF_TAG_BROWSE, IDC_CIF_OPTION_A})
                      if (Shown(page, id))
                          shown.push_back(id);
                  useEnabled = Enabled(page, IDC_CIF_USE);
              },
              IDCANCEL);
    EXPECT_TRUE(shown.empty()) << "first shown: " << (shown.empty() ? 0 : shown.front());
    EXPECT_FALSE(useEnabled);
}

// SERIAL2 carries host communication and the O/I Link in the Seva build only: in the older builds its
// use list lacks them and a stored host use gives way to the first use it may take.
TEST_F(CommInterfacePageTest, TheOlderBuildsKeepHostAndOILinkToSerial1)
{
    const struct
    {
        const char* library;
        std::vector<int> uses;
        int kept;
    } cases[] = {{"Seva\\SevaDlg.dll", {0, 1, 2, 4, 8}, 1}, {"Lobi\\LobiDlg.dll", {0, 8}, 0}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        ProjectSettings record;
        record.PortList().m_PortListVariant = 1;
        auto* serial2 = AddPort<LinkSetting2>(record, 1, {0, 1, 2, 4, 8});
        std::vector<int> uses;
        RunOnPage(record,
                  [&](CPropertySheet&, HWND page)
                  {
                      SelectRow(page, 0);
                      uses = ListData(page, IDC_CIF_USE);
                  },
                  IDCANCEL);
        EXPECT_EQ(uses, c.uses) << c.library;
        EXPECT_EQ(serial2->Function(), c.kept) << c.library;
    }
}

// The older builds' Default: SERIAL1 takes 115200 baud but for host communication, 7 data bits and no
// parity, flow or interface type for a user communication and keeps the line's other settings for
// another use; SERIAL2 takes 9600 baud, 8 data bits, no stop bits or parity and flow control for the
// printer.
TEST_F(CommInterfacePageTest, TheOlderBuildsDefaultsFollowTheirPortTable)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    struct Settings
    {
        uint32_t baud, dataBits, stopBits, parity, flow;
        bool operator==(const Settings& o) const
        {
            return baud == o.baud && dataBits == o.dataBits && stopBits == o.stopBits && parity == o.parity &&
                   flow == o.flow;
        }
    };
    const auto settingsOf = [](auto& port) -> Settings
    {
        return {port.PortBaudRate(), port.PortDataBits(), port.SerialParameter(3), port.SerialParameter(4),
                port.SerialParameter(5)};
    };
    const auto fill = [](auto& port)
    {
        port.PortBaudRate() = 4800;
        port.PortDataBits() = 5;
        for (int parameter = 3; parameter <= 5; ++parameter)
            port.SerialParameter(parameter) = 2;
    };
    const struct
    {
        int row;
        int use;
        Settings expected;
    } cases[] = {
        {0, 16, {115200, 7, 0, 0, 0}}, // a user communication on SERIAL1
        {0, 8, {115200, 5, 2, 2, 2}},  // the printer on SERIAL1 keeps the rest of the line
        {1, 8, {9600, 8, 0, 0, 1}},    // the printer on SERIAL2
        {1, 16, {9600, 8, 0, 0, 0}},   // a user communication on SERIAL2
    };
    for (const auto& c : cases)
    {
        ProjectSettings record;
        record.PortList().m_PortListVariant = 1;
        auto* serial1 = AddPort<LinkSetting1>(record, c.row == 0 ? c.use : 0, kSerialUses);
        auto* serial2 = AddPort<LinkSetting2>(record, c.row == 1 ? c.use : 0, kSerialUses);
        fill(*serial1);
        fill(*serial2);
        RunOnPage(record,
                  [&](CPropertySheet&, HWND page)
                  {
                      SelectRow(page, c.row);
                      Click(page, IDC_CIF_DEFAULT);
                  },
                  IDCANCEL);
        const Settings seen = c.row == 0 ? settingsOf(*serial1) : settingsOf(*serial2);
        EXPECT_TRUE(seen == c.expected) << "row " << c.row << ", use " << c.use << ": " << seen.baud << " "
                                        << seen.dataBits << " " << seen.stopBits << " " << seen.parity << " "
                                        << seen.flow;
    }
}

// The older builds know the port kinds 0 to 5: a network channel (a damaged record's there) shows no
// name and none of the channel's user communication controls.
TEST_F(CommInterfacePageTest, TheOlderBuildsKnowNoNetworkChannels)
{
    const struct
    {
        const char* library;
        bool known;
    } cases[] = {{"Seva\\SevaDlg.dll", true}, {"Lobi\\LobiDlg.dll", false}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        ProjectSettings record;
        record.PortList().m_PortListVariant = 1;
        AddPort<LinkSetting7>(record, 32, {0, 32});
        std::string name;
        std::vector<int> shown;
        RunOnPage(record,
                  [&](CPropertySheet&, HWND page)
                  {
                      SelectRow(page, 0);
                      name = ListCellText(page, IDC_CIF_PORT_LIST, 0, 0);
                      for (int id : {IDC_CIF_CHANNEL_MODE, IDC_CIF_REMOTE_ADDRESS, IDC_CIF_PORT_A})
                          if (Shown(page, id))
                              shown.push_back(id);
                  },
                  IDCANCEL);
        EXPECT_EQ(name.empty(), !c.known) << c.library << ": " << name;
        EXPECT_EQ(shown.empty(), !c.known) << c.library;
    }
}

// The O/I Link port's parity list of each build: Tavo's offers a serial port's three parities, the
// other older builds' none alone, so that a stored even parity is shown there by no selection. A pick
// in the list is stored in the port's entry.
TEST_F(CommInterfacePageTest, EachBuildOffersTheOiLinkPortItsParities)
{
    const std::vector<int> every = {0, 1, 2};
    const struct
    {
        const char* library;
        std::vector<int> oiLinkParities;
    } cases[] = {{"Seva\\SevaDlg.dll", every}, {"Lobi\\LobiDlg.dll", {0}}, {"Tavo\\TavoDlg.dll", every}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        ProjectSettings record;
        record.PortList().m_PortListVariant = 1;
        auto* oiLink = AddPort<LinkSetting0>(record, 16, {0, 2, 4, 16});
        auto* serial1 = AddPort<LinkSetting1>(record, 32, kSerialUses);
        oiLink->SerialParameter(4) = 2;
        std::vector<int> oiLinkParities, serialParities;
        int selected = CB_ERR;
        bool chosen = false;
        const int result = RunOnPage(record,
                  [&](CPropertySheet&, HWND page)
                  {
                      SelectRow(page, 1);
                      serialParities = ListData(page, IDC_CIF_PARITY);
                      SelectRow(page, 0);
                      oiLinkParities = ListData(page, IDC_CIF_PARITY);
                      const LRESULT item = ::SendDlgItemMessageA(page, IDC_CIF_PARITY, CB_GETCURSEL, 0, 0);
                      if (item != CB_ERR)
                          selected = static_cast<int>(::SendDlgItemMessageA(page, IDC_CIF_PARITY, CB_GETITEMDATA, item, 0));
                      chosen = Choose(page, IDC_CIF_PARITY, 1);
                  });
        EXPECT_EQ(result, IDOK) << c.library;
        EXPECT_EQ(serialParities, every) << c.library;
        EXPECT_EQ(oiLinkParities, c.oiLinkParities) << c.library;
        const bool offersOdd = c.oiLinkParities.size() > 1;
        EXPECT_EQ(selected, offersOdd ? 2 : CB_ERR) << c.library;
        EXPECT_EQ(chosen, offersOdd) << c.library;
        EXPECT_EQ(oiLink->SerialParameter(4), offersOdd ? 1u : 2u) << c.library;
        EXPECT_EQ(serial1->SerialParameter(4), 0u) << c.library;
    }
}

// The tag browser's text replaces the channel's tag only when the browser answers that one was
// chosen; a closed browser leaves the typed tag.
TEST_F(CommInterfacePageTest, TheTagBrowserWritesOnlyAChosenTag)
{
    for (LRESULT answer : {0, 1})
    {
        m_devices.SetScript(
            [this, answer](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DM_SHOW_ADDRESS_HELP)
                    return AnswerStoredAddresses(message, wParam, lParam);
                reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText = "CHOSEN";
                return answer;
            });
        ProjectSettings record;
        record.PortList().m_PortListVariant = 1;
        AddPort<LinkSetting7>(record, 32, {0, 32})->m_Mode = 1;
        std::string shown;
        RunOnPage(record,
                  [&](CPropertySheet&, HWND page)
                  {
                      SelectRow(page, 0);
                      Click(page, IDC_CIF_TAG_CHECK_1);
                      Type(page, IDC_CIF_TAG_1, "TYPED");
                      Click(page, IDC_CIF_TAG_BROWSE);
                      shown = ControlText(page, IDC_CIF_TAG_1);
                  },
                  IDCANCEL);
        EXPECT_EQ(shown, answer == 1 ? "CHOSEN" : "TYPED") << "browser answer " << answer;
    }
}

// Port B refuses the panel's own numbers at once and keeps the number; two channels may not listen
// on one port, while a client port may equal another channel's server port.
TEST_F(CommInterfacePageTest, PortNumbersAreCheckedAsTypedAndOnOk)
{
    {
        ProjectSettings record;
        auto* channel = AddPort<LinkSetting7>(record, 16, {0, 16});
        channel->m_Mode = 3;
        std::string typedRefusal;
        const int result = RunOnPage(record,
                                     [&](CPropertySheet&, HWND page)
                                     {
                                         SelectRow(page, 0);
                                         Type(page, IDC_CIF_PORT_B, "2101");
                                         typedRefusal = m_boxes.Count() > 0 ? m_boxes.Last().text : "";
                                     });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(typedRefusal, MessageTextOf(TXT_MSG_COMM_PORT_CONFLICT));
        EXPECT_EQ(channel->m_PortB, 2101u);
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_COMM_PORT_CONFLICT));
    }
    const struct
    {
        int firstMode;
        uint32_t firstPortA, firstPortB;
        bool accepted;
    } cases[] = {
        {2, 0, 5000, false},
        {1, 5000, 0, true},
    };
    for (const auto& c : cases)
    {
        ProjectSettings record;
        auto* first = AddPort<LinkSetting7>(record, 16, {0, 16});
        AddPort<LinkSetting8>(record, 0, {0, 32});
        auto* third = AddPort<LinkSetting9>(record, 64, {0, 64});
        first->m_Mode = c.firstMode;
        first->m_PortA = c.firstPortA;
        first->m_PortB = c.firstPortB;
        third->m_Mode = 2;
        third->m_PortB = 5000;
        const int result = RunOnPage(record, [](CPropertySheet&, HWND) {});
        SCOPED_TRACE(c.firstMode);
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
    }
}

// A click on a port's up arrow steps the number the edit shows, and the channel keeps it.
TEST_F(CommInterfacePageTest, APortsArrowStepsItsNumberAndTheChannelKeepsIt)
{
    ProjectSettings record;
    auto* channel = AddPort<LinkSetting7>(record, 16, {0, 16});
    channel->m_Mode = 3;
    channel->m_PortA = 5000;
    channel->m_PortB = 6000;
    std::string shownA;
    std::string shownB;
    const int result = RunOnPage(record,
                                 [&](CPropertySheet&, HWND page)
                                 {
                                     SelectRow(page, 0);
                                     for (int spin : {IDC_CIF_PORT_A_SPIN, IDC_CIF_PORT_B_SPIN})
                                     {
                                         HWND arrows = ::GetDlgItem(page, spin);
                                         RECT area;
                                         ::GetClientRect(arrows, &area);
                                         const LPARAM upper = MAKELPARAM(area.right / 2, area.bottom / 4);
                                         ::SendMessageA(arrows, WM_LBUTTONDOWN, MK_LBUTTON, upper);
                                         ::SendMessageA(arrows, WM_LBUTTONUP, 0, upper);
                                         ::SendMessageA(arrows, WM_CANCELMODE, 0, 0);
                                     }
                                     char text[16] = {};
                                     ::GetDlgItemTextA(page, IDC_CIF_PORT_A, text, sizeof text);
                                     shownA = text;
                                     ::GetDlgItemTextA(page, IDC_CIF_PORT_B, text, sizeof text);
                                     shownB = text;
                                 });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shownA, "5001");
    EXPECT_EQ(shownB, "6001");
    EXPECT_EQ(channel->m_PortA, 5001u);
    EXPECT_EQ(channel->m_PortB, 6001u);
}

// A channel's port B may not be the host port extension's port (its list's second item) while the
// sheet shows the extension's page; without the extension the same port is free.
TEST_F(CommInterfacePageTest, AChannelMayNotListenOnTheHostPortExtensionsPort)
{
    const struct
    {
        bool extension;
        uint32_t portB;
        bool accepted;
    } cases[] = {
        {true, 502, false},
        {true, 503, true},
        {false, 502, true},
    };
    for (const auto& c : cases)
    {
        ProjectSettings record;
        AddPort<LinkSetting1>(record, 1, {0, 1}); // the host port, which the extension's page follows
        auto* channel = AddPort<LinkSetting7>(record, 16, {0, 16});
        channel->m_Mode = 2;
        channel->m_PortB = c.portB;
        if (c.extension)
        {
            record.m_TypedSettings.m_HostPortExtensionEnabled = 2;
            record.m_TypedSettings.m_Settings.Add(TypedSettingValues::NewSetting(1, "Unit", 0, 255));
            auto port = TypedSettingValues::NewSetting(1, "Port", 0, 65535);
            TypedSettingValues::SetNumber(*port, 502);
            record.m_TypedSettings.m_Settings.Add(std::move(port));
        }
        const size_t boxes = m_boxes.Count();
        const int result = RunOnPage(record, [](CPropertySheet&, HWND) {});
        SCOPED_TRACE(std::to_string(c.portB) + (c.extension ? " with the extension" : " without"));
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
        if (!c.accepted)
        {
            ASSERT_GT(m_boxes.Count(), boxes);
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_COMM_PORT_CONFLICT));
        }
    }
}

// An Ethernet address is shown from its packed word and stored packed, first field in the lowest byte,
// in the entry and in the record's mirror.
TEST_F(CommInterfacePageTest, EthernetAddressesArePackedWithTheFirstFieldLowest)
{
    ProjectSettings record;
    record.PortList().m_PortListVariant = 1;
    auto* ethernet = AddPort<LinkSetting4>(record, 0, {0, 16});
    ethernet->EthernetValue(2) = 255u | 255u << 8 | 255u << 16; // 255.255.255.0
    DWORD shown = 0;
    RunOnPage(record,
              [&](CPropertySheet&, HWND page)
              {
                  SelectRow(page, 0);
                  HWND second = ::GetDlgItem(page, IDC_CIF_ADDRESS_2);
                  ::SendMessageA(second, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&shown));
                  HWND first = ::GetDlgItem(page, IDC_CIF_ADDRESS_1);
                  ::SendMessageA(first, IPM_SETADDRESS, 0, MAKEIPADDRESS(192, 168, 0, 1));
                  ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_CIF_ADDRESS_1, EN_KILLFOCUS),
                                 reinterpret_cast<LPARAM>(first));
              });
    EXPECT_EQ(shown, static_cast<DWORD>(MAKEIPADDRESS(255, 255, 255, 0)));
    const uint32_t packed = 192u | 168u << 8 | 0u << 16 | 1u << 24;
    EXPECT_EQ(ethernet->EthernetValue(1), packed);
    EXPECT_EQ(record.EthernetValue(1), packed);
}

// Unticking a registered channel tag queues its reference; the next apply releases it.
TEST_F(CommInterfacePageTest, AnUntickedTagIsReleasedOnTheNextApply)
{
    ProjectSettings record;
    auto* channel = AddPort<LinkSetting7>(record, 16, {0, 16});
    channel->m_Mode = 1;
    channel->m_TagFlag = 1;
    channel->m_AddressReference = 77;
    std::vector<WPARAM> releasedBeforeOk;
    const int result = RunOnPage(record,
                                 [&](CPropertySheet&, HWND page)
                                 {
                                     SelectRow(page, 0);
                                     Click(page, IDC_CIF_TAG_CHECK_1);
                                     releasedBeforeOk = m_devices.WParamsOf(WM_DM_REMOVE_ADDRESS_USE);
                                 });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(releasedBeforeOk.empty()) << "released on apply, not at once";
    EXPECT_EQ(m_devices.WParamsOf(WM_DM_REMOVE_ADDRESS_USE), std::vector<WPARAM>{77});
    EXPECT_EQ(channel->m_TagFlag, 0);
    EXPECT_EQ(channel->m_AddressReference, -1);
    EXPECT_EQ(record.m_ChannelTagFlags[0], 0);
}

// The O/I Link port turned slave takes O/I Link slave away from SERIAL1 (list variant 2): SERIAL1
// falls back to its next allowed use with the use's serial defaults but keeps its baud rate; leaving
// makes the O/I Link port the link port.
TEST_F(CommInterfacePageTest, TheOiLinkSlaveMakesSerial1FallBackKeepingItsBaudRate)
{
    ProjectSettings record;
    record.PortList().m_PortListVariant = 2;
    auto* oiLink = AddPort<LinkSetting0>(record, 0, {0, 2, 4});
    auto* serial1 = AddPort<LinkSetting1>(record, 4, {4, 16});
    serial1->PortBaudRate() = 38400;
    bool chosen = false;
    std::vector<int> serial1Uses;
    const int result = RunOnPage(record,
                                 [&](CPropertySheet&, HWND page)
                                 {
                                     SelectRow(page, 0);
                                     chosen = Choose(page, IDC_CIF_USE, 4);
                                     SelectRow(page, 1);
                                     serial1Uses = ListData(page, IDC_CIF_USE);
                                 });
    EXPECT_EQ(result, IDOK);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(record.PortList().m_SubMode, 2);
    EXPECT_EQ(serial1Uses, std::vector<int>{16});
    EXPECT_EQ(serial1->Function(), 16);
    EXPECT_EQ(serial1->PortDataBits(), 7u);
    EXPECT_EQ(serial1->PortBaudRate(), 38400u);
    EXPECT_EQ(oiLink->Function(), 4);
    EXPECT_EQ(record.m_LinkFunction, 4);
    EXPECT_EQ(record.m_OiLinkStationRole, 1);
    EXPECT_EQ(record.m_OiLinkFlag, 1);
}

// A user communication no port serves any longer gets a fresh list entry of no protocol in its place.
TEST_F(CommInterfacePageTest, AnUnservedUserCommunicationEntryIsReplaced)
{
    ProjectSettings record;
    record.PortList().m_PortListVariant = 1;
    AddPort<LinkSetting1>(record, 16, {0, 16});
    for (int use : {TXT_UI_BUILT_IN_PROTOCOL_16, TXT_UI_BUILT_IN_PROTOCOL_32})
    {
        auto* entry = new CommInterfaceSetting;
        entry->m_ProtocolName = "Custom";
        entry->m_InterfaceName = UiTextOf(use).c_str();
        record.m_CommInterfaces.m_Interfaces.Add(TakeOwnership(entry));
    }
    EXPECT_EQ(RunOnPage(record, [](CPropertySheet&, HWND) {}), IDOK);
    const auto* first = static_cast<CommInterfaceSetting*>(record.m_CommInterfaces.m_Interfaces.GetAt(0));
    const auto* second = static_cast<CommInterfaceSetting*>(record.m_CommInterfaces.m_Interfaces.GetAt(1));
    EXPECT_EQ(std::string(first->m_ProtocolName), "Custom") << "its use is still served";
    EXPECT_EQ(std::string(second->m_ProtocolName), UiTextOf(TXT_UI_USER_PROTOCOL));
    EXPECT_EQ(std::string(second->m_InterfaceName), UiTextOf(TXT_UI_BUILT_IN_PROTOCOL_32));
}

// Step mode: the project database fills the port list, its list variant and SERIAL1's device
// defaults; every port takes its first available allowed use and SERIAL1, serving the host, the
// device's serial settings in the entry and in its mirrors.
TEST_F(CommInterfacePageTest, StepModeAssignsDefaultUsesWithTheDevicesSerialSettings)
{
    std::vector<UINT> asked;
    m_database.SetScript(
        [&asked](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            asked.push_back(message);
            if (message == WM_PDB_GET_PROTOCOL_TYPES)
            {
                auto& ports = *reinterpret_cast<OwnedRecordArray*>(lParam);
                for (int kind : {0, 1, 4})
                {
                    LinkSetting* port = LinkSetting::Create(kind);
                    for (int use : kind == 0 ? std::vector<int>{0, 2} : kind == 1 ? std::vector<int>{1, 16}
                                                                                   : std::vector<int>{1, 0})
                        port->AllowedFunctions().Add(static_cast<DWORD>(use));
                    ports.m_Links.Add(TakeOwnership(port));
                }
            }
            if (message == WM_PDB_GET_PROTOCOL_LIST_MODE)
                reinterpret_cast<uint8_t*>(lParam)[0] = 1; // the Ethernet port offers no host
            if (message == WM_PDB_GET_OFFERED_PORT_VALUES)
            {
                SerialParams& device = reinterpret_cast<LinkSetting1*>(lParam)->OfferedBlock();
                device.m_BaudRate = 19200;
                device.m_DataBits = 8;
                device.m_SerialParameters = {2, 1, 0, 0}; // stop bits 2, parity odd, no flow control, extension 0
            }
            return 0;
        });
    ProjectSettings record;
    record.m_OperationCode = 22;
    record.PortList().m_PortListVariant = 2; // replaced by the database's
    RunOnPage(record, [](CPropertySheet&, HWND) {});
    ASSERT_EQ(record.PortList().m_Links.GetSize(), 3);
    EXPECT_EQ(record.PortList().m_PortListVariant, 1);
    EXPECT_NE(std::find(asked.begin(), asked.end(), WM_PDB_GET_OFFERED_PORT_VALUES), asked.end());
    const auto* oiLink = static_cast<LinkSetting*>(record.PortList().m_Links.GetAt(0));
    auto* serial1 = static_cast<LinkSetting1*>(record.PortList().m_Links.GetAt(1));
    const auto* ethernet = static_cast<LinkSetting*>(record.PortList().m_Links.GetAt(2));
    EXPECT_EQ(oiLink->Function(), 0);
    EXPECT_EQ(serial1->Function(), 1);
    EXPECT_EQ(ethernet->Function(), 0) << "host is not available on the Ethernet port";
    EXPECT_EQ(serial1->PortBaudRate(), 19200u);
    EXPECT_EQ(serial1->PortDataBits(), 8u);
    EXPECT_EQ(serial1->SerialParameter(3), 2u) << "stop bits";
    EXPECT_EQ(serial1->SerialParameter(4), 1u) << "parity";
    EXPECT_EQ(record.Serial1BaudRate(), 19200u);
    EXPECT_EQ(record.Serial1Parameter(3), 2u);
}
// The silent apply (code 134) of each build applies every page of its own list without showing the
// sheet: a configuration the communication page refuses answers 0 with the page's message, an
// accepted one IDOK.
TEST_F(CommInterfacePageTest, TheSilentApplyAnswersWhetherEveryPageTookItInEachBuild)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        SCOPED_TRACE(library);
        UseSeriesLibrary(library);
        for (const int serial2 : {8, 0})
        {
            ProjectSettings record;
            record.PortList().m_PortListVariant = 1;
            AddPort<LinkSetting0>(record, 0, {0, 2, 4, 16});
            AddPort<LinkSetting1>(record, 8, {0, 1, 4, 8, 16});
            AddPort<LinkSetting2>(record, serial2, {0, 1, 8, 16});
            const size_t boxesBefore = m_boxes.Count();
            const int answer = m_createDialog(DLG_PROJECT_SETTING_SILENT_APPLY, &record);
            if (serial2 == 8)
            {
                EXPECT_EQ(answer, 0) << "host communication on both ports";
                ASSERT_GT(m_boxes.Count(), boxesBefore);
                EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_COMM_USE_TWICE));
            }
            else
            {
                EXPECT_EQ(answer, IDOK);
                EXPECT_EQ(m_boxes.Count(), boxesBefore);
            }
        }
    }
}
} // namespace CommInterfacePageTests
