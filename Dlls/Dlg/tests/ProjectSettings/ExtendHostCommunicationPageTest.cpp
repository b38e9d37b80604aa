// The extended host communication page from the installed library (code 20) with the installed
// device manager and project database: the controllers and their sub-host devices, the 64 rows
// composed and stored as the manager's handles, the station in the controller's radix, and the two
// link addresses checked and registered as the manager's addresses.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include "ProjectSettings/CExtendHostCommunicationPPage.h"
#include "FileDialogAnswerer.h"
#include "TempFolder.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaProjectSettingsPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace ExtendHostCommunicationPageTests
{
// RunOnPage gives this name to ShowPageOfClass, so each test of the file lands on the same page.
constexpr char kPage[] = "CExtendHostCommunicationPPage";

// A test builds a record, passes it to RunOnPage with a lambda that plays the user, and checks the
// record once the sheet has closed. Inside the lambda it reads what the page shows; afterwards it
// turns the stored handles back into addresses with SubHostAddress. The fixture's message boxes
// are collected in m_boxes, so a refusal can be compared with its text.
class ExtendHostCommunicationPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // A failed assertion ends SetUp here, and the test body is then not run, so no test works
        // on a page without its project database.
        ASSERT_NE(UseInstalledManager(SLOT_PROJECT_DB, "PLUGINS\\Ambrel.dll"), nullptr);
        // the core answers the project's station range (0 to 255) to the manager, which checks the
        // sub-host stations of a file's texts against it
        m_core.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Both parameters are written through below, wParam for the lowest station and
                // lParam for the highest, so a null in either is answered with 0, just like a
                // message this script does not know.
                if (message != WM_CORE_GET_STATION_RANGE || wParam == 0 || lParam == 0)
                    return 0;
                *reinterpret_cast<uint16_t*>(wParam) = 0;
                *reinterpret_cast<uint16_t*>(lParam) = 255;
                return 1;
            });
        // The core's script is set before this call, so a question about the station range that
        // comes while the manager starts already finds its answer.
        UseDeviceManager("Seva\\SevaDeviceManager.dll");
    }
    // The series' installed device manager in its slot, with the controllers' definitions opened; the
    // one in use already stays.
    void UseDeviceManager(const char* library)
    {
        // The comparison is by library path. SetUp has already loaded the Seva manager, so the
        // first round of the two-build test returns here and only its Lobi round loads another
        // one.
        if (m_deviceManager == library)
            return;
        UseInstalledDeviceManager(library);
        m_deviceManager = library;
    }
    // The starting point of each test here: one link whose function is 256, with the rest of the
    // record as a new one has it.
    static ProjectSettings SubHostProject()
    {
        ProjectSettings record;
        auto* port = new LinkSetting2;
        port->Function() = 256;
        // The list becomes the owner of the new link, so nothing in the test deletes it.
        record.PortList().m_Links.Add(TakeOwnership(port));
        return record;
    }
    // The user's part is queued before the sheet is created, because m_createDialog comes back
    // only with the sheet's result. The queued function shows the page, runs the action on the
    // page's window and then presses the button. The tests read the result as accepted (IDOK) or
    // refused (IDCANCEL).
    int RunOnPage(ProjectSettings& record, const PageAction& action, int button = IDOK)
    {
        m_driver.QueueSheet(
            [action, button](CPropertySheet& sheet)
            {
                // A failure here leaves only this lambda, so neither the action nor a button press
                // follows it.
                ASSERT_TRUE(ShowPageOfClass(sheet, kPage));
                action(sheet, sheet.GetActivePage()->GetSafeHwnd());
                DialogDriver::PressSheetButton(sheet, button);
                // A refused OK leaves the sheet open, and this Cancel then closes it. The caller
                // therefore gets IDCANCEL after asking for OK, which is how a refusal is seen.
                if (button != IDCANCEL)
                    DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        return m_createDialog(DLG_PROJECT_SETTING_PSHEET, &record);
    }
    // Presses OK while the action is still running. The send returns only after the sheet has
    // handled the click, so the action can look at the focus before RunOnPage presses its own
    // button and the windows go.
    static void PressOk(CPropertySheet& sheet)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), IDOK)));
    }
    // Sends the page the notice of a click and waits for its handler, so the next line can read
    // the new table. No button state is involved: a disabled button's handler would be reached
    // too, and a check box would not change its tick, so the tests use Click for those.
    static void Press(HWND page, int button)
    {
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, button)));
    }
    static int SelectedRow(HWND page)
    {
        // The search begins after item -1, that is, at row 0. It gives the first selected row, or
        // -1 when none is selected.
        return static_cast<int>(::SendDlgItemMessageA(page, IDC_EHC_TABLE, LVM_GETNEXTITEM,
                                                      static_cast<WPARAM>(-1), LVNI_SELECTED));
    }
    // Row alone selected, as a click on it selects it.
    static void SelectOnly(HWND page, int row)
    {
        // Item -1 stands for all rows, and the mask limits the change to the selection state, so
        // the first message deselects every row and touches nothing else.
        LVITEMA state = {};
        state.stateMask = LVIS_SELECTED;
        ::SendDlgItemMessageA(page, IDC_EHC_TABLE, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(&state));
        // The mask stays from above; with the state now set, the same structure selects the one
        // row. The selection mark is moved along with it, as a real click would do.
        state.state = LVIS_SELECTED;
        ::SendDlgItemMessageA(page, IDC_EHC_TABLE, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                              reinterpret_cast<LPARAM>(&state));
        ::SendDlgItemMessageA(page, IDC_EHC_TABLE, LVM_SETSELECTIONMARK, 0, row);
    }
    // The manager fills the local structure through lParam. The tests compare the station, device
    // and address number in it, not the handle's value, which is the manager's own choice.
    static DeviceAddress SubHostAddress(uint32_t handle)
    {
        DeviceAddress address;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SUBHOST_GET_ADDRESS, handle,
                   reinterpret_cast<LPARAM>(&address));
        return address;
    }

    // The body of the first test, made a member so that it can run once for each library with the
    // fixture's helpers and boxes at hand.
    void ComposeOctalRows();

    // Path of the device manager now in use, empty until the first UseDeviceManager.
    std::string m_deviceManager;
};

// The first controller numbers its stations in octal: "17" is station 15, "18" is refused with
// message 352 and changes nothing; a set row is stored as the manager's handle, the short handle list
// of the record grown to 64 rows. The older build's page is the newest's: the same through the
// installed Lobi library and device manager.
TEST_F(ExtendHostCommunicationPageTest, RowsAreComposedInTheControllersRadixAndStoredAsHandles)
{
    const struct
    {
        const char* library;
        const char* deviceManager;
    } builds[] = {{"Seva\\SevaDlg.dll", "Seva\\SevaDeviceManager.dll"},
                  {"Lobi\\LobiDlg.dll", "Lobi\\LobiDeviceManager.dll"}};
    for (const auto& build : builds)
    {
        // ComposeOctalRows runs twice over the same lines, so a failure needs the library's name
        // to tell the rounds apart.
        SCOPED_TRACE(build.library);
        UseSeriesLibrary(build.library);
        // The page library and the device manager are changed as a pair, before the record is
        // made, so the handles stored in a round are looked up in the manager that gave them.
        UseDeviceManager(build.deviceManager);
        ComposeOctalRows();
    }
}

void ExtendHostCommunicationPageTest::ComposeOctalRows()
{
    ProjectSettings record = SubHostProject();
    // Three entries are fewer than the table's 64 rows. The size check after OK can then pass only
    // if the page itself has enlarged the list.
    record.m_TextList.m_SubHostHandles.SetSize(3);
    int rows = 0;
    std::string controller;
    std::string refusal;
    std::string rowText;
    std::string kindText;
    EXPECT_EQ(
        RunOnPage(
            record,
            [&](CPropertySheet&, HWND page)
            {
                rows = static_cast<int>(::SendDlgItemMessageA(page, IDC_EHC_TABLE, LVM_GETITEMCOUNT, 0, 0));
                controller = SelectedText(page, IDC_EHC_CONTROLLER);
                // Column 0 shows the row's own number counted from 0, so the last of 64 rows reads
                // 63. Column 1 holds the address text and stays empty for a row that is not set.
                EXPECT_EQ(ListCellText(page, IDC_EHC_TABLE, 63, 0), "63");
                EXPECT_TRUE(DialogDriver::ChooseListItem(page, IDC_EHC_DEVICE_TYPE, "D: Data register"));
                DialogDriver::SetControlText(page, IDC_EHC_ADDRESS, "10");
                // 8 is not an octal digit, so this text has no value at all. The 17 typed later is
                // 1 * 8 + 7 = 15.
                DialogDriver::SetControlText(page, IDC_EHC_STATION, "18");
                Press(page, IDC_EHC_SET);
                // With no box shown the text stays empty and the comparison after the run fails,
                // instead of a last box being read that does not exist.
                refusal = m_boxes.Count() > 0 ? m_boxes.Last().text : "";
                EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), IDC_EHC_STATION);
                EXPECT_EQ(ListCellText(page, IDC_EHC_TABLE, 0, 1), "") << "a refused station sets nothing";
                // The selection moves on only when a row was set, so after the refusal the next
                // Set still goes to row 0.
                EXPECT_EQ(SelectedRow(page), 0);
                DialogDriver::SetControlText(page, IDC_EHC_STATION, "17");
                Press(page, IDC_EHC_SET);
                rowText = ListCellText(page, IDC_EHC_TABLE, 0, 1);
                kindText = ListCellText(page, IDC_EHC_TABLE, 0, 2);
                EXPECT_EQ(SelectedRow(page), 1) << "the selection moves on";
                // Both buttons follow the row now selected, which is row 1: Up needs a set row
                // above it, Clear needs the row itself to be set.
                EXPECT_TRUE(Enabled(page, IDC_EHC_UP)) << "row 0 above is set";
                EXPECT_FALSE(Enabled(page, IDC_EHC_CLEAR)) << "row 1 is empty";
                // The first link address is checked on each OK, so tests about other fields have
                // to fill it as well or the sheet would not close with IDOK.
                DialogDriver::SetControlText(page, IDC_EHC_LINK1, "PD100");
            }),
        IDOK);
    EXPECT_EQ(rows, 64);
    EXPECT_EQ(controller, "Link device 1");
    EXPECT_EQ(refusal, MessageTextOf(TXT_MSG_ADDRESS_STATION_INVALID));
    EXPECT_FALSE(rowText.empty());
    EXPECT_EQ(kindText, "W");
    // The entries are read by index up to 63 below, so a shorter list has to end the function
    // here.
    ASSERT_EQ(record.m_TextList.m_SubHostHandles.GetSize(), 64);
    const uint32_t handle = record.m_TextList.m_SubHostHandles[0];
    // 0 marks an empty row, for which there is no address to look up.
    ASSERT_NE(handle, 0u);
    const DeviceAddress stored = SubHostAddress(handle);
    EXPECT_EQ(stored.m_StationNumber, 15);
    // The decimal digits are kept one to a nibble: the typed 10 is stored as 0x10, which is 16 and
    // not 10.
    EXPECT_EQ(stored.m_AddressNumber, 0x10u);
    EXPECT_EQ(stored.m_DeviceNumber, 0x20) << "the definition file's type code is hexadecimal";
    for (int row = 1; row < 64; ++row)
        EXPECT_EQ(record.m_TextList.m_SubHostHandles[row], 0u) << "row " << row;
    // This is the position in the controller list counted from 0: 0 for Link device 1, and 1 for
    // Link device 2 in the next test.
    EXPECT_EQ(record.m_TextList.m_SubHostSelection, 0);
    EXPECT_EQ(record.m_TextList.m_SubHostCode, 3) << "the protocol values of the first controller";
    EXPECT_EQ(record.m_TextList.m_SubHostOption1, 1);
}

// Fill writes consecutive addresses down to row 63; a controller change empties every row and the
// record's handles; the second controller numbers stations in hexadecimal ("0x1A" and "1a" alike).
TEST_F(ExtendHostCommunicationPageTest, FillRunsToTheLastRowAndAControllerChangeEmptiesTheTable)
{
    // The same record serves both runs. The first fills all 64 handles, and the second needs them
    // to show that a controller change takes them away.
    ProjectSettings record = SubHostProject();
    std::string last;
    EXPECT_EQ(RunOnPage(record,
                        [&](CPropertySheet&, HWND page)
                        {
                            EXPECT_TRUE(
                                DialogDriver::ChooseListItem(page, IDC_EHC_DEVICE_TYPE, "D: Data register"));
                            DialogDriver::SetControlText(page, IDC_EHC_ADDRESS, "100");
                            DialogDriver::SetControlText(page, IDC_EHC_STATION, "1");
                            // Filling starts at the selected row, which is row 0 on a newly opened
                            // page, so all 64 rows are set.
                            Press(page, IDC_EHC_FILL);
                            DialogDriver::SetControlText(page, IDC_EHC_LINK1, "PD100");
                            last = ListCellText(page, IDC_EHC_TABLE, 63, 1);
                        }),
              IDOK);
    EXPECT_FALSE(last.empty()) << "the fill runs to row 63";
    int set = 0;
    for (int row = 0; row < 64; ++row)
        set += record.m_TextList.m_SubHostHandles[row] != 0 ? 1 : 0;
    EXPECT_EQ(set, 64);
    // Rows 4 and 5 hold 104 and 105, stored as 0x104 and 0x105, so they differ by 1. Rows 9 and 10
    // would not do for this check: 0x109 is followed by 0x110, a difference of 7.
    EXPECT_EQ(SubHostAddress(record.m_TextList.m_SubHostHandles[5]).m_AddressNumber,
              SubHostAddress(record.m_TextList.m_SubHostHandles[4]).m_AddressNumber + 1);

    EXPECT_EQ(
        RunOnPage(
            record,
            [&](CPropertySheet&, HWND page)
            {
                EXPECT_FALSE(ListCellText(page, IDC_EHC_TABLE, 0, 1).empty()) << "the stored rows come back";
                EXPECT_TRUE(DialogDriver::ChooseListItem(page, IDC_EHC_CONTROLLER, "Link device 2"));
                // The table is emptied by the choice itself, before OK; the record follows on OK,
                // which the loop after the run checks.
                EXPECT_EQ(ListCellText(page, IDC_EHC_TABLE, 0, 1), "");
                // The device type is chosen anew, since the devices on offer belong to the
                // controller.
                EXPECT_TRUE(DialogDriver::ChooseListItem(page, IDC_EHC_DEVICE_TYPE, "HR: Holding register"));
                DialogDriver::SetControlText(page, IDC_EHC_ADDRESS, "5");
                DialogDriver::SetControlText(page, IDC_EHC_STATION, "1a");
                Press(page, IDC_EHC_SET);
                DialogDriver::SetControlText(page, IDC_EHC_LINK1, "PD100");
            }),
        IDOK);
    EXPECT_EQ(record.m_TextList.m_SubHostSelection, 1);
    // The typed 1a is 1 * 16 + 10 = 26. Under the first controller's octal numbering the same text
    // would be no station.
    EXPECT_EQ(SubHostAddress(record.m_TextList.m_SubHostHandles[0]).m_StationNumber, 0x1A);
    // The first run left all 64 handles set, so zeros in rows 1 to 63 show that the old ones were
    // dropped and not merely hidden.
    for (int row = 1; row < 64; ++row)
        EXPECT_EQ(record.m_TextList.m_SubHostHandles[row], 0u) << "row " << row;
}

// The first link address is always checked (an empty one with message 122, a bad one with 47); the
// second only while its box is on, and with the box off it keeps no address.
TEST_F(ExtendHostCommunicationPageTest, LinkAddressesAreCheckedAndRegisteredOnlyWhileInUse)
{
    // One record goes through four runs, and their order matters: the first two are cancelled and
    // leave no handle, the third stores the first link address, and the fourth opens the page on
    // it.
    ProjectSettings record = SubHostProject();
    int focused = 0;
    EXPECT_EQ(RunOnPage(
                  record,
                  [&](CPropertySheet& sheet, HWND page)
                  {
                      // The first box is ticked and cannot be changed, so the user has no way to
                      // turn the first address off.
                      EXPECT_TRUE(Checked(page, IDC_EHC_LINK1_USED));
                      EXPECT_FALSE(Enabled(page, IDC_EHC_LINK1_USED));
                      EXPECT_FALSE(Enabled(page, IDC_EHC_LINK2));
                      PressOk(sheet);
                      // The focus has to be read here, before the Cancel that follows closes the
                      // sheet.
                      focused = ::GetDlgCtrlID(::GetFocus());
                  },
                  IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ADDRESS_EMPTY));
    EXPECT_EQ(focused, IDC_EHC_LINK1);

    // Leaving the page registers no text that Apply has not checked.
    EXPECT_EQ(RunOnPage(
                  record,
                  [&](CPropertySheet& sheet, HWND page)
                  {
                      // The text has the same form as the PD100 accepted below, so a handle of 0
                      // after this run is due to the missing Apply and not to a bad address.
                      DialogDriver::SetControlText(page, IDC_EHC_LINK1, "PD300");
                      ShowPageOfClass(sheet, "CSystemPPage");
                  },
                  IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(record.m_TextList.m_SubHostHandle1, 0u);

    EXPECT_EQ(RunOnPage(record,
                        [&](CPropertySheet&, HWND page)
                        {
                            DialogDriver::SetControlText(page, IDC_EHC_LINK1, "PD100");
                            // A text that could not pass the check is used on purpose: an OK that
                            // goes through proves the field was not looked at.
                            DialogDriver::SetControlText(page, IDC_EHC_LINK2, "not an address");
                        }),
              IDOK)
        << "the second field is off: not checked: " << (m_boxes.Count() ? m_boxes.Last().text : "");
    EXPECT_NE(record.m_TextList.m_SubHostHandle1, 0u);
    EXPECT_EQ(record.m_TextList.m_SubHostHandle2, 0u) << "a field that is off keeps no address";

    EXPECT_EQ(RunOnPage(record,
                        [&](CPropertySheet&, HWND page)
                        {
                            Click(page, IDC_EHC_LINK2_USED);
                            EXPECT_TRUE(Enabled(page, IDC_EHC_LINK2));
                            // The page builds this text from the stored handle, so the typed PD100
                            // comes back in another form. It is left unchanged, so OK also has to
                            // accept the manager's own form.
                            EXPECT_EQ(ControlText(page, IDC_EHC_LINK1), "PD 0100")
                                << "the stored first link address, in the manager's form";
                            DialogDriver::SetControlText(page, IDC_EHC_LINK2, "PD200");
                        }),
              IDOK);
    // The manager writes the text of the second handle into this string; a text that is not empty
    // shows that the handle belongs to a registered address.
    CString second;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, record.m_TextList.m_SubHostHandle2,
               reinterpret_cast<LPARAM>(&second));
    EXPECT_FALSE(second.IsEmpty());
    EXPECT_EQ(record.m_TextList.m_SubHostFlag2, 1);
}

// Export writes the table as the serializer's CSV file; a fresh project imports it into its rows and
// stores the same sub-host addresses; Clear and Up move nothing but what they name.
TEST_F(ExtendHostCommunicationPageTest, TheTableGoesThroughTheSerializersCsvFileAndBack)
{
    // While the serializer libraries load, the hub slot holds the process's own hub window, and
    // the fixture's hub returns right after. The same exchange surrounds their release at the end.
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    HINSTANCE serializer = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    HINSTANCE serializer470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
    s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    ASSERT_NE(serializer, nullptr);
    // Export and import need a serializer in this slot, so the test stops if loading has not put
    // one there.
    ASSERT_NE(GetSlotWindow(SLOT_CURRENT_SERIALIZER), nullptr);
    TempFolder folder;
    const std::string file = folder.File("subhosts.csv");
    FileDialogAnswerer files;
    // Questions that come up during export or import are answered with Yes, so none of them holds
    // up the run.
    m_boxes.SetDefaultAnswer(IDYES);

    ProjectSettings exported = SubHostProject();
    bool upEnabled = false;
    // This run ends with Cancel. What the file holds therefore comes from the rows as the page
    // shows them and not from handles stored in the record, and no link address is needed.
    EXPECT_EQ(RunOnPage(
                  exported,
                  [&](CPropertySheet&, HWND page)
                  {
                      EXPECT_TRUE(
                          DialogDriver::ChooseListItem(page, IDC_EHC_DEVICE_TYPE, "D: Data register"));
                      DialogDriver::SetControlText(page, IDC_EHC_ADDRESS, "20");
                      DialogDriver::SetControlText(page, IDC_EHC_STATION, "3");
                      Press(page, IDC_EHC_SET);  // row 0, the selection moves to row 1
                      Press(page, IDC_EHC_DOWN); // rows 1 and 2 are empty: nothing moves
                      EXPECT_EQ(SelectedRow(page), 1);
                      DialogDriver::SetControlText(page, IDC_EHC_ADDRESS, "21");
                      DialogDriver::SetControlText(page, IDC_EHC_STATION, "3");
                      Press(page, IDC_EHC_SET); // row 1
                      Press(page, IDC_EHC_SET); // row 2, then cleared
                      // Setting row 2 has moved the selection on, so the row is selected again:
                      // Clear works on the selected row.
                      SelectOnly(page, 2);
                      Press(page, IDC_EHC_CLEAR);
                      EXPECT_EQ(ListCellText(page, IDC_EHC_TABLE, 2, 1), "");
                      upEnabled = Enabled(page, IDC_EHC_UP);
                      // The answer is prepared before the button is pressed, because the file
                      // dialog opens and closes within that press.
                      files.Choose(file);
                      Press(page, IDC_EHC_EXPORT);
                  },
                  IDCANCEL),
              IDCANCEL);
    EXPECT_TRUE(upEnabled) << "row 1 above the cleared row is set";
    const std::string written = TempFolder::Read(file);
    // The text is the station, a colon, the device and a number of four digits. The typed 20 at
    // station 3 gives 3:D 0020.
    EXPECT_NE(written.find("3:D 0020"), std::string::npos) << written.substr(0, 200);
    EXPECT_NE(written.find("3:D 0021"), std::string::npos);

    // A second, empty record: whatever its rows show after the import can come only from the file.
    ProjectSettings imported = SubHostProject();
    EXPECT_EQ(RunOnPage(imported,
                        [&](CPropertySheet&, HWND page)
                        {
                            files.Choose(file);
                            Press(page, IDC_EHC_IMPORT);
                            EXPECT_EQ(ListCellText(page, IDC_EHC_TABLE, 0, 1), "3:D 0020");
                            EXPECT_EQ(ListCellText(page, IDC_EHC_TABLE, 1, 1), "3:D 0021");
                            EXPECT_EQ(ListCellText(page, IDC_EHC_TABLE, 2, 1), "");
                            DialogDriver::SetControlText(page, IDC_EHC_LINK1, "PD100");
                        }),
              IDOK);
    ASSERT_EQ(imported.m_TextList.m_SubHostHandles.GetSize(), 64);
    // Again one digit to a nibble, so the 0020 in the file becomes 0x20 (32).
    EXPECT_EQ(SubHostAddress(imported.m_TextList.m_SubHostHandles[0]).m_AddressNumber, 0x20u);
    EXPECT_EQ(SubHostAddress(imported.m_TextList.m_SubHostHandles[1]).m_AddressNumber, 0x21u);
    EXPECT_EQ(SubHostAddress(imported.m_TextList.m_SubHostHandles[1]).m_StationNumber, 3);
    EXPECT_EQ(imported.m_TextList.m_SubHostHandles[2], 0u);
    // The process's hub is in the slot again while the libraries go, in the reverse order of their
    // loading. The fixture's hub is put back afterwards for the fixture's own clean-up.
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    AfxFreeLibrary(serializer470);
    AfxFreeLibrary(serializer);
    s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
}

// The bit field by the device's data kind (the first controller numbers bits of word devices only),
// and the panel's own devices (types 112 to 127) take no station, whatever the field holds.
TEST_F(ExtendHostCommunicationPageTest, BitsFollowTheDataKindAndPanelDevicesIgnoreTheStation)
{
    ProjectSettings record = SubHostProject();
    EXPECT_EQ(
        RunOnPage(
            record,
            [&](CPropertySheet&, HWND page)
            {
                const struct
                {
                    const char* type;
                    bool bits;
                } types[] = {{"D: Data register", true}, {"M: Relay", false}, {"PR: Panel register", true}};
                // The order of the types matters beyond the loop: PR comes last and stays chosen
                // for the row set below.
                for (const auto& t : types)
                {
                    EXPECT_TRUE(DialogDriver::ChooseListItem(page, IDC_EHC_DEVICE_TYPE, t.type)) << t.type;
                    EXPECT_EQ(Enabled(page, IDC_EHC_BIT), t.bits) << t.type;
                    EXPECT_EQ(ControlText(page, IDC_EHC_STATION), "0") << "a type change resets the station";
                }
                DialogDriver::SetControlText(page, IDC_EHC_ADDRESS, "7");
                // The station is typed after the last choice of a type, since each choice sets the
                // field back to 0 and 99 would be gone before Set.
                DialogDriver::SetControlText(page, IDC_EHC_STATION, "99");
                Press(page, IDC_EHC_SET);
                DialogDriver::SetControlText(page, IDC_EHC_LINK1, "PD100");
            }),
        IDOK);
    const DeviceAddress stored = SubHostAddress(record.m_TextList.m_SubHostHandles[0]);
    // 0x70 is 112, the lowest of the panel's own types.
    EXPECT_EQ(stored.m_DeviceNumber, 0x70);
    EXPECT_EQ(stored.m_StationNumber, 0) << "99 is no octal station, but the panel's device has none";
    EXPECT_EQ(stored.m_AddressNumber, 7u);
}

// The spins step through the device manager (the address to its next one, the bit within 0 to 15)
// and, for octal stations, by the page itself: position 7 up is station "10".
TEST_F(ExtendHostCommunicationPageTest, TheSpinsStepAddressBitAndOctalStation)
{
    // Sends the notice an up-down control gives its parent before it moves, so the page's handler
    // runs without a mouse. The position and delta are what the control would report.
    const auto spin = [](HWND page, int id, int position, int delta)
    {
        NMUPDOWN notice = {};
        notice.hdr.hwndFrom = ::GetDlgItem(page, id);
        notice.hdr.idFrom = static_cast<UINT_PTR>(id);
        notice.hdr.code = UDN_DELTAPOS;
        notice.iPos = position;
        notice.iDelta = delta;
        ::SendMessageA(page, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&notice));
    };
    ProjectSettings record = SubHostProject();
    EXPECT_EQ(RunOnPage(record,
                        [&](CPropertySheet&, HWND page)
                        {
                            EXPECT_TRUE(
                                DialogDriver::ChooseListItem(page, IDC_EHC_DEVICE_TYPE, "D: Data register"));
                            // the data register counts in decimal digits, one to a nibble
                            DialogDriver::SetControlText(page, IDC_EHC_ADDRESS, "19");
                            // For the address and the bit, a delta of -1 counts up and +1 counts
                            // down, while the station spin counts up with +1. The carry is
                            // decimal: 19 is followed by 20, although the nibbles 0x19 would
                            // otherwise go on to 0x1A.
                            spin(page, IDC_EHC_ADDRESS_SPIN, 0, -1);
                            EXPECT_EQ(ControlText(page, IDC_EHC_ADDRESS), "20");
                            spin(page, IDC_EHC_ADDRESS_SPIN, 0, 1);
                            EXPECT_EQ(ControlText(page, IDC_EHC_ADDRESS), "19");
                            DialogDriver::SetControlText(page, IDC_EHC_BIT, "");
                            // An empty bit field counts as 0, so one step up gives 1.
                            spin(page, IDC_EHC_BIT_SPIN, 0, -1);
                            EXPECT_EQ(ControlText(page, IDC_EHC_BIT), "1");
                            // 7 + 1 is 8, which is written 10 in octal.
                            spin(page, IDC_EHC_STATION_SPIN, 7, 1);
                            EXPECT_EQ(ControlText(page, IDC_EHC_STATION), "10");
                            DialogDriver::SetControlText(page, IDC_EHC_LINK1, "PD100");
                        }),
              IDOK);
}
} // namespace ExtendHostCommunicationPageTests
