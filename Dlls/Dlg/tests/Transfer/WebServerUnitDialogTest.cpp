// The target-address list (code 70) of the installed "Seva\SevaDlg.dll" and "Lobi\LobiDlg.dll", with
// doubles of the core (the communication settings' port name), the project database (the target limit)
// and the dialog loader (the unit picker of code 67 filling the list it is given): adding within the
// limit and without duplicates, replacing and deleting rows, and OK writing each row over the entry it
// came from.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaWebServerUnitIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ProjectSettings/DottedAddress.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Communication/CommunicationSettings.h"
#include "SlotTable.h"

namespace WebServerUnitDialogTests
{
// Drives the installed target-address dialog through its real window messages and checks both what
// its list shows and what it writes back. A test builds a list of entries, opens the dialog on it
// through Run, and acts on the live window from a callback. The dialog's questions go to scripted
// windows that answer from members of the test class, so a test can change the limit, the port
// name or the picked units between two button presses. Stored entries are checked after Run
// returns, when OK or Cancel has taken effect. A separate plain test covers the packing of dotted
// addresses that the other expectations rely on.
struct Unit
{
    std::string ip;
    std::string mask;
    std::string gateway;
    int port;
};

// Run over the Seva build and over the older one, whose dialogs are the same.
class WebServerUnitDialogTest : public PartSheetPageFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    // Scripts the three doubles before their slots are registered. The lambdas capture the test
    // object and read its members when a message arrives, so a value changed later in a test is
    // used by the next question.
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        UseSeriesLibrary(GetParam());
        m_core.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // A message that is not scripted gets 0, as if nobody had handled it.
                if (message != WM_CORE_LOAD_COMM_SETTINGS)
                    return 0;
                // The message carries a pointer to the asker's settings record; the port name is
                // the one field filled in, and it decides which columns and buttons the dialog
                // shows.
                reinterpret_cast<CommunicationSettings*>(lParam)->m_PortName = m_portName.c_str();
                return 1;
            });
        m_database.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // A negative m_limit stands for no answer: the caller's integer is left untouched
                // and 0 is returned.
                if (message != WM_PDB_GET_TARGET_LIMIT || m_limit < 0)
                    return 0;
                *reinterpret_cast<int*>(lParam) = m_limit;
                return 1;
            });
        m_loader.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // The dialog code travels in wParam, so a request for another dialog is not taken
                // for the picker.
                if (message != WM_DLGLOADER_RUN_DIALOG || wParam != DLG_UNIT_PICKER)
                    return 0;
                // Counted before the list is filled, so that a test can tell a picker that was
                // never opened from one whose units were refused.
                ++m_picks;
                auto* list = reinterpret_cast<CommunicationPortList*>(lParam);
                EXPECT_EQ(list->m_Entries.GetSize(), 0) << "the picker gets an empty list";
                for (const Unit& unit : m_units)
                {
                    // m_SetIpAddress and the packed words are not set here. Whatever a test later
                    // finds in them for a picked unit was derived by the dialog from these texts.
                    auto* entry = new NetworkAddressSetting;
                    entry->m_IpAddress = unit.ip.c_str();
                    entry->m_SubnetMask = unit.mask.c_str();
                    entry->m_DefaultGateway = unit.gateway.c_str();
                    entry->m_PortNumber = unit.port;
                    list->m_Entries.Add(TakeOwnership(entry));
                }
                return IDOK;
            });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        RegisterSlot(SLOT_CORE, m_core.Handle());
        // Refusal boxes are answered with OK, so a test can go on pressing buttons after a refused
        // Add.
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // Builds an entry whose own IP address and the address to be set can differ, so a test can see
    // which of the two a column shows. Mask and gateway are fixed, and the packed words are not
    // filled. The caller gets a raw pointer and passes it to the list through TakeOwnership.
    static NetworkAddressSetting* Entry(const char* ip, const char* address, const char* comment = "")
    {
        auto* entry = new NetworkAddressSetting;
        entry->m_IpAddress = ip;
        entry->m_SetIpAddress = address;
        entry->m_SubnetMask = "255.255.255.0";
        entry->m_DefaultGateway = "10.0.0.1";
        entry->m_Comment = comment;
        return entry;
    }
    // The action is queued first because the create call returns only once the dialog has ended;
    // its return value is the code the dialog ended with. Callers' lambdas may capture locals by
    // reference, since those outlive the call.
    int Run(CommunicationPortList& list, const std::function<void(HWND dialog)>& action)
    {
        m_driver.Queue([action](CDialog& dialog) { action(dialog.GetSafeHwnd()); });
        return m_createDialog(DLG_WEB_SERVER_UNIT, &list);
    }
    // SendMessage returns after the handler has finished, picker and message boxes included, so
    // the rows can be read straight after a press.
    static void Press(HWND dialog, int button)
    {
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, button)));
    }
    static int Rows(HWND dialog)
    {
        return static_cast<int>(::SendDlgItemMessageA(dialog, IDC_WSU_LIST, LVM_GETITEMCOUNT, 0, 0));
    }
    // Item index -1 addresses all rows, and a state of 0 under the selected mask clears them. Thus
    // Select {0, 2} after Select {1} leaves rows 0 and 2 selected and row 1 not.
    static void Select(HWND dialog, std::initializer_list<int> rows)
    {
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED;
        ::SendDlgItemMessageA(dialog, IDC_WSU_LIST, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(&item));
        item.state = LVIS_SELECTED;
        for (int row : rows)
            ::SendDlgItemMessageA(dialog, IDC_WSU_LIST, LVM_SETITEMSTATE, row,
                                  reinterpret_cast<LPARAM>(&item));
    }
    static std::string Cell(HWND dialog, int row, int column)
    {
        return ListCellText(dialog, IDC_WSU_LIST, row, column);
    }
    // The library's message text serves as the printf pattern, so this overload fits messages with
    // a string placeholder.
    static std::string Format(int message, const char* text)
    {
        char buffer[256];
        std::snprintf(buffer, sizeof(buffer), MessageTextOf(message).c_str(), text);
        return buffer;
    }
    // The counterpart for messages whose placeholder is a number, such as the target limit.
    static std::string Format(int message, int number)
    {
        char buffer[256];
        std::snprintf(buffer, sizeof(buffer), MessageTextOf(message).c_str(), number);
        return buffer;
    }

    std::string m_portName = "Ethernet";
    // Read at each limit question; below 0 the database double gives no answer.
    int m_limit = 10;
    // What the picker double returns on its next opening. Add and Replace both draw on it.
    std::vector<Unit> m_units;
    int m_picks = 0;
    RecordingWindow m_loader;
    RecordingWindow m_database;
};

TEST(DottedAddressTest, PacksLowestFieldFirstAndKnowsAWrappingField)
{
    // 192, 168, 1 and 2 are C0, A8, 01 and 02 in hex; the first field lands in the lowest byte, so
    // the word reads backwards.
    EXPECT_EQ(DottedAddress::Pack("192.168.1.2"), 0x0201A8C0u);
    // 300 is 0x12C, of which 0x2C stays, so the word equals that of 192.168.1.44.
    EXPECT_EQ(DottedAddress::Pack("192.168.1.300"), 0x2C01A8C0u) << "300 keeps its low byte, 44";
    // The empty and the non-numeric field both count as 0, while 10 and 7 keep their places at the
    // low and high end.
    EXPECT_EQ(DottedAddress::Pack("10..x.7"), 0x0700000Au);
    EXPECT_EQ(DottedAddress::Pack(""), 0u);
    EXPECT_EQ(std::string(DottedAddress::Unpack(0x0201A8C0u)), "192.168.1.2");
    // The check has to work on the text, because after packing 300 and 44 can no longer be told
    // apart.
    EXPECT_TRUE(DottedAddress::HasFieldAbove255("192.168.1.300"));
    EXPECT_FALSE(DottedAddress::HasFieldAbove255("255.255.255.255"));
}

// Add asks the limit first and the picker only below it: picked units that would pass the limit are
// all refused with 289; a picked unit already listed is refused with 287 and the others are added.
TEST_P(WebServerUnitDialogTest, AddKeepsTheLimitAndRefusesDuplicates)
{
    CommunicationPortList list;
    // Eight rows under the limit of 10 leave room for two more.
    for (int i = 0; i < 8; ++i)
    {
        const std::string ip = "10.0.0." + std::to_string(i + 1);
        list.m_Entries.Add(TakeOwnership(Entry(ip.c_str(), ip.c_str())));
    }
    std::vector<int> rows;
    EXPECT_EQ(Run(list,
                  [&](HWND dialog)
                  {
                      // 8 + 3 = 11 passes the limit of 10, so none of the three is taken, not even
                      // the two that would fit.
                      m_units = {{"10.0.1.1", "255.0.0.0", "10.0.0.254", 2101},
                                 {"10.0.1.2", "255.0.0.0", "10.0.0.254", 2101},
                                 {"10.0.1.3", "255.0.0.0", "10.0.0.254", 2101}};
                      Press(dialog, IDC_WSU_ADD);
                      rows.push_back(Rows(dialog));
                      // 8 + 2 = 10 does not pass the limit. The first unit repeats the entry made
                      // for i = 2 and is refused, so the list grows by one, to 9.
                      m_units = {{"10.0.0.3", "255.0.0.0", "", 2101},
                                 {"10.0.1.9", "255.0.0.0", "10.0.0.254", 2101}};
                      Press(dialog, IDC_WSU_ADD);
                      rows.push_back(Rows(dialog));
                      EXPECT_EQ(Cell(dialog, 8, 1), "10.0.1.9") << "a picked unit shows its IP address";
                      EXPECT_EQ(Cell(dialog, 8, 2), "255.0.0.0");
                      // Lowered to the present row count while the dialog is open, which shows
                      // that the limit is asked for again on each press.
                      m_limit = 9;
                      Press(dialog, IDC_WSU_ADD);
                      rows.push_back(Rows(dialog));
                      Press(dialog, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(rows, (std::vector<int>{8, 9, 9}));
    EXPECT_EQ(m_picks, 2) << "at the limit the picker is not opened";
    const auto boxes = m_boxes.Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    // The boxes come in the order of the presses, and the number in the text is the limit, not the
    // count of units picked.
    EXPECT_EQ(boxes[0].text, Format(TXT_MSG_WSU_TOO_MANY_TARGETS, 10));
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(boxes[1].text, Format(TXT_MSG_WSU_DUPLICATE_ADDRESS, "10.0.0.3"));
    EXPECT_EQ(boxes[2].text, Format(TXT_MSG_WSU_TOO_MANY_TARGETS, 9));
    ASSERT_EQ(list.m_Entries.GetSize(), 9);
    const auto& added = *static_cast<NetworkAddressSetting*>(list.m_Entries[8]);
    EXPECT_EQ(std::string(added.m_SetIpAddress), "10.0.1.9");
    EXPECT_EQ(added.m_field7[0], DottedAddress::Pack("10.0.1.9"));
    EXPECT_EQ(added.m_field7[1], DottedAddress::Pack("255.0.0.0"));
    EXPECT_EQ(added.m_field7[2], DottedAddress::Pack("10.0.0.254"));
}

// Without an answer from the project database the limit is 0: Add only says so.
TEST_P(WebServerUnitDialogTest, WithoutALimitAddOnlyRefuses)
{
    // With no answer the limit counts as 0, and an empty list already stands at it, so the picker
    // stays closed.
    m_limit = -1;
    CommunicationPortList list;
    EXPECT_EQ(Run(list,
                  [&](HWND dialog)
                  {
                      EXPECT_FALSE(Enabled(dialog, IDOK)) << "an empty list cannot be stored";
                      Press(dialog, IDC_WSU_ADD);
                      Press(dialog, IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(m_picks, 0);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, Format(TXT_MSG_WSU_TOO_MANY_TARGETS, 0));
}

// OK starts from each row's entry: the comment and what the mode does not show are kept. Through a
// web server unit the rows show the port; otherwise a field above 255 is refused and nothing stored.
TEST_P(WebServerUnitDialogTest, OkKeepsWhatTheRowsDoNotShowAndRefusesAWrappingField)
{
    // Must be set before Run, since it selects the mode in which the dialog comes up.
    m_portName = "EthernetViaWebServerUnit";
    CommunicationPortList list;
    list.m_Entries.Add(TakeOwnership(Entry("192.168.0.5", "192.168.0.5", "line 3")));
    static_cast<NetworkAddressSetting*>(list.m_Entries[0])->m_PortNumber = 8000;
    EXPECT_EQ(Run(list,
                  [&](HWND dialog)
                  {
                      EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dialog, IDC_WSU_REPLACE)));
                      // Column 1 is the port in this mode and the address to be set in the other,
                      // so a column number has a meaning only together with the port name.
                      EXPECT_EQ(Cell(dialog, 0, 1), "8000");
                      Press(dialog, IDOK);
                  }),
              IDOK);
    ASSERT_EQ(list.m_Entries.GetSize(), 1);
    const auto& kept = *static_cast<NetworkAddressSetting*>(list.m_Entries[0]);
    EXPECT_EQ(std::string(kept.m_Comment), "line 3");
    EXPECT_EQ(std::string(kept.m_SubnetMask), "255.255.255.0");
    EXPECT_EQ(kept.m_PortNumber, 8000);

    m_portName = "Ethernet";
    // Add takes this unit without a box; the field of 300 is caught by OK, as the single box
    // counted below shows.
    m_units = {{"192.168.1.300", "255.255.255.0", "192.168.1.1", 2101}};
    EXPECT_EQ(Run(list,
                  [&](HWND dialog)
                  {
                      Press(dialog, IDC_WSU_ADD);
                      Press(dialog, IDOK);
                      // A search from -1 starts at the top, so the answer 1 is the first selected
                      // row: the one just added, behind the stored entry at row 0.
                      EXPECT_EQ(::SendDlgItemMessageA(dialog, IDC_WSU_LIST, LVM_GETNEXTITEM,
                                                      static_cast<WPARAM>(-1), LVNI_SELECTED),
                                1)
                          << "the refused row is selected";
                      // The refused OK leaves the dialog open, so it has to be ended here.
                      Press(dialog, IDCANCEL);
                  }),
              IDCANCEL);
    // The count spans both runs, so it also shows that the first OK raised no box.
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_WSU_ADDRESS_INCOMPLETE));
    EXPECT_EQ(list.m_Entries.GetSize(), 1);
}

// A first entry with no texts shows its packed words; Replace readdresses the selected row and keeps
// its IP address; Delete removes the selected rows; the buttons follow the selection.
TEST_P(WebServerUnitDialogTest, RowsAreShownReplacedAndDeleted)
{
    CommunicationPortList list;
    auto* bare = new NetworkAddressSetting;
    // Both texts are emptied so that the packed words below are the one source left for the row.
    bare->m_SubnetMask = bare->m_DefaultGateway = "";
    bare->m_field7 = {DottedAddress::Pack("172.16.0.9"), DottedAddress::Pack("255.255.0.0"),
                      DottedAddress::Pack("172.16.0.1")};
    list.m_Entries.Add(TakeOwnership(bare));
    list.m_Entries.Add(TakeOwnership(Entry("10.0.0.2", "10.0.0.20", "second")));
    list.m_Entries.Add(TakeOwnership(Entry("10.0.0.3", "10.0.0.3")));
    m_units = {{"10.9.9.9", "255.0.0.0", "10.9.9.1", 2101}};
    EXPECT_EQ(Run(list,
                  [&](HWND dialog)
                  {
                      EXPECT_EQ(Cell(dialog, 0, 0), "172.16.0.9");
                      EXPECT_EQ(Cell(dialog, 0, 2), "255.255.0.0");
                      EXPECT_EQ(Cell(dialog, 1, 1), "10.0.0.20") << "a stored entry shows its address text";
                      EXPECT_FALSE(Enabled(dialog, IDC_WSU_REPLACE));
                      EXPECT_FALSE(Enabled(dialog, IDC_WSU_DELETE));
                      Select(dialog, {1});
                      EXPECT_TRUE(Enabled(dialog, IDC_WSU_REPLACE));
                      // Replace opens the picker as Add does, and the single unit it returns
                      // supplies the new address, mask and gateway.
                      Press(dialog, IDC_WSU_REPLACE);
                      EXPECT_EQ(Cell(dialog, 1, 0), "10.0.0.2");
                      EXPECT_EQ(Cell(dialog, 1, 1), "10.9.9.9");
                      EXPECT_EQ(Cell(dialog, 1, 3), "10.9.9.1");
                      // With two rows selected there is no single row to readdress, so Replace is
                      // off while Delete still applies.
                      Select(dialog, {0, 2});
                      EXPECT_FALSE(Enabled(dialog, IDC_WSU_REPLACE));
                      EXPECT_TRUE(Enabled(dialog, IDC_WSU_DELETE));
                      Press(dialog, IDC_WSU_DELETE);
                      EXPECT_EQ(Rows(dialog), 1);
                      Press(dialog, IDOK);
                  }),
              IDOK);
    // The remaining row moved from index 1 to 0. OK has to find its entry by origin and not by
    // position, or the comment and IP address of the bare entry would end up here.
    ASSERT_EQ(list.m_Entries.GetSize(), 1);
    const auto& left = *static_cast<NetworkAddressSetting*>(list.m_Entries[0]);
    EXPECT_EQ(std::string(left.m_IpAddress), "10.0.0.2");
    EXPECT_EQ(std::string(left.m_SetIpAddress), "10.9.9.9");
    EXPECT_EQ(std::string(left.m_Comment), "second");
    EXPECT_EQ(left.m_field7[2], DottedAddress::Pack("10.9.9.1"));
}
// Each TEST_P runs once per library path, which SetUp reads through GetParam; the plain packing
// test runs once.
INSTANTIATE_TEST_SUITE_P(EachBuild, WebServerUnitDialogTest, ::testing::Values("Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"));
} // namespace WebServerUnitDialogTests
