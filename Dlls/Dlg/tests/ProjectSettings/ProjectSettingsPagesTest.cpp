// The project settings sheet's O/I link, printer, contents, expansion module, USB memory, web server
// and compatibility pages from the installed library (code 20), on the installed project database's
// printers and the installed script manager: each page's record after OK, its refusals and its rules.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <array>
#include <memory>

#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/ResourceLibrary/SevaProjectSettingsPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "InstalledScriptStore.h"
#include "Module.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/TypedSettingValues.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace ProjectSettingsPagesTests
{
// A port of the record's list with its use.
template <class Port> Port* AddPort(ProjectSettings& record, int use)
{
    // The port type says which port of the panel it is: in these tests LinkSetting0 is the O/I
    // Link port, 1 is SERIAL1, 2 is SERIAL2 and 4 is Ethernet. The record's list takes ownership;
    // the returned pointer is for setting or reading the port while the record lives.
    auto* port = new Port;
    port->Function() = use;
    record.PortList().m_Links.Add(TakeOwnership(port));
    return port;
}

// A host port extension item as the page's record holds it: a typed setting of its kind (an unknown
// kind an empty place), with its number and its bounds (a text's longest length as the lower).
struct ExtensionItem
{
    const char* name;
    // In the tests below kind 0 gets an IP address control, 5 a check box, and 1, 2, 3 and 6 an
    // edit. Kind 9 is the unknown one, for which no setting is made.
    int32_t kind;
    int32_t value;
    int32_t lower;
    int32_t upper;
};

void AddItem(ProjectSettings& record, const ExtensionItem& item)
{
    auto setting = TypedSettingValues::NewSetting(item.kind, item.name, item.lower, item.upper);
    if (setting)
        TypedSettingValues::SetNumber(*setting, item.value);
    // Added even when it is null, so that the items after an empty place keep their index.
    record.m_TypedSettings.m_Settings.Add(std::move(setting));
}

// Dereferences the setting, so ask only for places that hold one; the empty place of the damaged
// list is checked with GetAt instead.
int32_t ItemValue(const ProjectSettings& record, int index)
{
    return TypedSettingValues::NumberOf(
        *static_cast<const TypedSetting*>(record.m_TypedSettings.m_Settings.GetAt(index)));
}

// Opens the real sheet from the installed library through its dialog code and acts on one page at
// a time. The base fixture supplies the hub window, the sheet driver and the message box answerer;
// this class adds the project database library and a scripted core.
class ProjectSettingsPagesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // The database library is loaded while the process's own hub window holds the hub slot.
        // The fixture's hub gets the slot back before the load is checked, so a failed load
        // doesn't leave the wrong window there.
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_database = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        ASSERT_NE(m_database, nullptr);
        RegisterSlot(SLOT_CORE, m_core.Handle());
        m_core.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_CORE_GET_VALUE || lParam == 0)
                    return 0;
                // Only the two compatibility values are written. For other ids the caller's
                // variable stays as it was, although the answer is still 1.
                if (wParam == WSV_PINO_COMPATIBLE || wParam == WSV_PREVIOUS_VERSION_COMPATIBLE)
                    *reinterpret_cast<int32_t*>(lParam) = wParam == WSV_PINO_COMPATIBLE ? m_pino : m_previous;
                return 1;
            });
    }
    void TearDown() override
    {
        // The script store was built on the process and the hub window, so it goes first, while
        // both still exist. The database library is then unloaded under the same hub it was loaded
        // under, and the base fixture comes last.
        m_scripts.reset();
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        if (m_database != nullptr)
            AfxFreeLibrary(m_database);
        PartSheetPageFixture::TearDown();
    }
    // Runs code 20 on the page of the class with the action, then presses the button (Cancel after one
    // that leaves the sheet open).
    int RunOnSettingsPage(ProjectSettings& record, const char* pageClass, const PageAction& action,
                          int button = IDOK)
    {
        bool found = false;
        // Capturing found by reference works because the dialog call below returns only after the
        // sheet has closed. The other values are copied into the action.
        m_driver.QueueSheet(
            [&found, pageClass, action, button](CPropertySheet& sheet)
            {
                found = ShowPageOfClass(sheet, pageClass);
                // A page that isn't in the sheet skips the action, but the button is still
                // pressed, so the modal call returns and the check below can name the class.
                if (found)
                    action(sheet, sheet.GetActivePage()->GetSafeHwnd());
                DialogDriver::PressSheetButton(sheet, button);
                // A refused OK leaves the sheet open, and this press then ends it. So a result of
                // IDCANCEL after OK means refused, and IDOK means the sheet accepted.
                if (button != IDCANCEL)
                    DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        const int result = m_createDialog(DLG_PROJECT_SETTING_PSHEET, &record);
        EXPECT_TRUE(found) << pageClass << " is not in the sheet";
        return result;
    }
    // OK as a click on it: the sheet has applied when this returns.
    static void PressOk(CPropertySheet& sheet)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), IDOK)));
    }
    static std::string Formatted(int message, int first, int second)
    {
        CString text;
        // Both numbers are passed whatever the message holds. A text with one placeholder ignores
        // the second, which is why some callers give 0 for it.
        text.Format(MessageTextOf(message).c_str(), first, second);
        return std::string(text);
    }
    static int ComboCount(HWND page, int combo)
    {
        return static_cast<int>(::SendDlgItemMessageA(page, combo, CB_GETCOUNT, 0, 0));
    }

    HINSTANCE m_database = nullptr;
    // Set only by the expansion module test; empty in the others, where the reset in TearDown does
    // nothing.
    std::unique_ptr<InstalledScriptStore> m_scripts;
    // The core script reads these two when the sheet asks, so a test sets them before it opens the
    // sheet.
    int32_t m_pino = 0;
    int32_t m_previous = 0;
};

// As master (the O/I Link port's use 2) one entry of station 0 and the fifteen stations to tick; as
// slave (SERIAL1's use 4) the fifteen station numbers, the stored role selected; without a link
// everything is off and the station table is left alone.
TEST_F(ProjectSettingsPagesTest, TheOILinkPageFollowsTheRoleOfThePorts)
{
    ProjectSettings master;
    AddPort<LinkSetting0>(master, 2);
    master.m_OiLinkStationRole = 0;
    int entries = 0;
    bool stationsEnabled = true;
    EXPECT_EQ(RunOnSettingsPage(master, "COILinkPPage",
                                [&](CPropertySheet&, HWND page)
                                {
                                    entries = ComboCount(page, IDC_OIL_STATION);
                                    // Counts through the control ids, so the fifteen boxes must
                                    // keep consecutive ids in station order. The offsets below
                                    // rest on the same rule: + 2 is station 3 and + 6 is station
                                    // 7.
                                    for (int box = IDC_OIL_STATION_1; box <= IDC_OIL_STATION_15; ++box)
                                        stationsEnabled =
                                            stationsEnabled && Enabled(page, box) && Shown(page, box);
                                    EXPECT_EQ(SelectedText(page, IDC_OIL_STATION),
                                              UiTextOf(TXT_UI_OILINK_MASTER_STATION));
                                    EXPECT_FALSE(Enabled(page, IDC_OIL_STATION));
                                    Click(page, IDC_OIL_STATION_1); // station 1 starts on: it goes off
                                    Click(page, IDC_OIL_STATION_1 + 2);
                                    Click(page, IDC_OIL_STATION_1 + 6);
                                }),
              IDOK);
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(stationsEnabled);
    EXPECT_EQ(master.m_OiLinkStationRole, 0);
    // Station n is stored at index n - 1. Station 1 was on and was clicked off, 3 and 7 were
    // clicked on, and the rest must be 0.
    for (int station = 1; station <= 15; ++station)
        EXPECT_EQ(master.m_OiLinkStationSwitches[static_cast<size_t>(station - 1)],
                  station == 3 || station == 7 ? 1u : 0u)
            << "station " << station;

    // The page alone in the sheet is never left: OK still stores its stations.
    ProjectSettings alone;
    AddPort<LinkSetting0>(alone, 2);
    // Digit 7 alone selects the O/I link page, so there is no other tab to move to and no page
    // change that could store the stations before OK.
    alone.m_PageSelectionMode = 1;
    alone.m_PageSelection = "7";
    EXPECT_EQ(RunOnSettingsPage(alone, "COILinkPPage",
                                [&](CPropertySheet& sheet, HWND page)
                                {
                                    EXPECT_EQ(sheet.GetPageCount(), 1);
                                    Click(page, IDC_OIL_STATION_1 + 14);
                                }),
              IDOK);
    EXPECT_EQ(alone.m_OiLinkStationSwitches[14], 1u);

    ProjectSettings slave;
    AddPort<LinkSetting1>(slave, 4);
    slave.m_OiLinkStationRole = 5;
    // A copy taken before the sheet opens, to compare with afterwards.
    const auto stations = slave.m_OiLinkStationSwitches;
    EXPECT_EQ(RunOnSettingsPage(slave, "COILinkPPage",
                                [&](CPropertySheet&, HWND page)
                                {
                                    EXPECT_EQ(ComboCount(page, IDC_OIL_STATION), 15);
                                    // The list starts at station 1, so the stored role 5 is
                                    // selected at index 4. Choosing the entry that ends in 9
                                    // stores 9, the station number and not the index.
                                    EXPECT_EQ(
                                        ::SendDlgItemMessageA(page, IDC_OIL_STATION, CB_GETCURSEL, 0, 0), 4);
                                    EXPECT_FALSE(Shown(page, IDC_OIL_STATION_1));
                                    EXPECT_TRUE(DialogDriver::ChooseListItem(
                                        page, IDC_OIL_STATION, UiTextOf(TXT_UI_OILINK_SLAVE_STATION) + "9"));
                                }),
              IDOK);
    EXPECT_EQ(slave.m_OiLinkStationRole, 9);
    EXPECT_EQ(slave.m_OiLinkStationSwitches, stations) << "a slave writes no stations";

    ProjectSettings none;
    none.m_PageSelectionMode = 1;
    none.m_PageSelection = "07"; // the system page and the O/I link page, as selection mode shows them
    // Switched on although no port has a link. The page must show the box off and still leave the
    // 1 in the record, which an empty table could not show.
    none.m_OiLinkStationSwitches[4] = 1;
    const auto before = none.m_OiLinkStationSwitches;
    EXPECT_EQ(RunOnSettingsPage(none, "COILinkPPage",
                                [&](CPropertySheet&, HWND page)
                                {
                                    EXPECT_FALSE(Enabled(page, IDC_OIL_STATION));
                                    EXPECT_FALSE(Enabled(page, IDC_OIL_STATION_1 + 4));
                                    EXPECT_FALSE(Checked(page, IDC_OIL_STATION_1 + 4));
                                }),
              IDOK);
    EXPECT_EQ(none.m_OiLinkStationSwitches, before);
}

// The older builds take the link role from the record's role value alone, which their communication
// interface page writes from the O/I Link and SERIAL1 ports only; the Seva build also from the uses of
// those ports and SERIAL2.
TEST_F(ProjectSettingsPagesTest, EachBuildTakesTheLinkRoleFromItsOwnSources)
{
    // Stored role 3 is index 2 of the fifteen entries. Seva takes use 4 on SERIAL2 as a slave
    // link; Lobi doesn't, so its list is empty, -1 means nothing selected, and the list is off.
    // With the same use on the O/I Link port Lobi gives what Seva gave.
    const struct
    {
        const char* library;
        bool serial2;
        int entries;
        int selected;
        bool comboEnabled;
    } cases[] = {
        {"Seva\\SevaDlg.dll", true, 15, 2, true},
        {"Lobi\\LobiDlg.dll", true, 0, -1, false},
        {"Lobi\\LobiDlg.dll", false, 15, 2, true},
    };
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        ProjectSettings record;
        if (c.serial2)
            AddPort<LinkSetting2>(record, 4);
        else
            AddPort<LinkSetting0>(record, 4);
        // Set in every case, so the empty Lobi list shows that a role already in the record does
        // not turn the page on by itself.
        record.m_OiLinkStationRole = 3;
        // Start values that no case expects, so an action that doesn't run fails. The selection
        // starts at -2 because -1 is a valid answer.
        int entries = -1, selected = -2;
        bool comboEnabled = !c.comboEnabled;
        RunOnSettingsPage(
            record, "COILinkPPage",
            [&](CPropertySheet&, HWND page)
            {
                entries = ComboCount(page, IDC_OIL_STATION);
                selected = static_cast<int>(::SendDlgItemMessageA(page, IDC_OIL_STATION, CB_GETCURSEL, 0, 0));
                comboEnabled = Enabled(page, IDC_OIL_STATION);
            },
            IDCANCEL);
        // Tells the two Lobi cases apart in a failure message, as they share one library.
        const std::string name = std::string(c.library) + (c.serial2 ? " SERIAL2" : " O/I Link port");
        EXPECT_EQ(entries, c.entries) << name;
        EXPECT_EQ(selected, c.selected) << name;
        EXPECT_EQ(comboEnabled, c.comboEnabled) << name;
    }
}

// The printers whose names are printer texts, the saved kind kept (a new project starts at kind 6),
// the description of the chosen item's own printer though the database lists one more in between,
// and every control off without a printer port.
TEST_F(ProjectSettingsPagesTest, ThePrinterPageOffersTheNamedPrintersAndKeepsTheSavedOne)
{
    ProjectSettings fresh;
    fresh.m_PrinterMarker = 8;
    // -1 in the kind and the choice marks a project with no saved printer, so the page has to
    // supply both: kind 6 of its own, and the choice from m_List1290Copy, here 1.
    fresh.m_PrinterKind = -1;
    fresh.m_PrinterChoice = -1;
    fresh.m_List1290Copy = 1;
    AddPort<LinkSetting2>(fresh, 8);
    std::string description;
    EXPECT_EQ(RunOnSettingsPage(
                  fresh, "CPrinterPPage",
                  [&](CPropertySheet&, HWND page)
                  {
                      EXPECT_EQ(ComboCount(page, IDC_PRN_KIND), 7)
                          << "the older panel's printer is not offered";
                      EXPECT_EQ(SelectedText(page, IDC_PRN_KIND), UiTextOf(TXT_UI_PRINTER_NAME_6));
                      EXPECT_EQ(SelectedText(page, IDC_PRN_CHOICE), UiTextOf(TXT_UI_PRINTER_CHOICE_1));
                      EXPECT_TRUE(Enabled(page, IDC_PRN_KIND));
                      EXPECT_TRUE(
                          DialogDriver::ChooseListItem(page, IDC_PRN_KIND, UiTextOf(TXT_UI_PRINTER_NAME_3)));
                      // Read right after the choice, so the page must update the description when
                      // the selection changes and not only when it opens.
                      description = ControlText(page, IDC_PRN_DESCRIPTION);
                      Click(page, IDC_PRN_OPTION_ON);
                      Click(page, IDC_PRN_SWITCH);
                  }),
              IDOK);
    EXPECT_EQ(description, "58 mm roll") << "the description of the chosen printer, not of the list's fourth";
    EXPECT_EQ(fresh.m_PrinterKind, 3);
    // Nobody touched the choice on the page: the 1 taken from list 1290 is stored as if it had
    // been chosen.
    EXPECT_EQ(fresh.m_PrinterChoice, 1);
    EXPECT_EQ(fresh.m_PrinterOption, 1);
    EXPECT_EQ(fresh.m_PrinterSwitch, 1);

    ProjectSettings saved;
    saved.m_PrinterMarker = 8;
    saved.m_PrinterKind = 2;
    // 0 is a real saved choice here; only -1 stands for none.
    saved.m_PrinterChoice = 0;
    AddPort<LinkSetting2>(saved, 8);
    EXPECT_EQ(RunOnSettingsPage(saved, "CPrinterPPage",
                                [&](CPropertySheet&, HWND page)
                                {
                                    EXPECT_EQ(SelectedText(page, IDC_PRN_KIND),
                                              UiTextOf(TXT_UI_PRINTER_NAME_2));
                                    EXPECT_EQ(ControlText(page, IDC_PRN_DESCRIPTION), "A4, raster");
                                }),
              IDOK);
    EXPECT_EQ(saved.m_PrinterKind, 2) << "opening the page keeps the saved printer";

    ProjectSettings noPort;
    // Without a printer port the page would be hidden, so selection mode, with digit 5, is used to
    // bring it up. OK must still go through with all its controls off.
    noPort.m_PageSelectionMode = 1;
    noPort.m_PageSelection = "5";
    EXPECT_EQ(RunOnSettingsPage(noPort, "CPrinterPPage",
                                [&](CPropertySheet&, HWND page)
                                {
                                    for (int id : {IDC_PRN_KIND, IDC_PRN_CHOICE, IDC_PRN_DESCRIPTION,
                                                   IDC_PRN_OPTION_ON, IDC_PRN_OPTION_OFF, IDC_PRN_SWITCH})
                                        EXPECT_FALSE(Enabled(page, id)) << id;
                                }),
              IDOK);
}

// Each build's printer kinds and print size choices; a new project starts at kind 6 in the Seva build
// and at the first listed printer's kind in the older ones, its print size from list 1290.
TEST_F(ProjectSettingsPagesTest, EachBuildOffersItsPrintersAndSizesAndStartsANewProjectItsWay)
{
    // The two Lobi rows differ only in list 1290, which moves the selected size from choice 0 to
    // choice 1. The starting kind doesn't follow it.
    const struct
    {
        const char* library;
        int32_t list1290;
        int kinds;
        int kindText;
        int choices;
        int choiceText;
        int32_t storedKind;
    } cases[] = {
        {"Seva\\SevaDlg.dll", 0, 7, TXT_UI_PRINTER_NAME_6, 2, TXT_UI_PRINTER_CHOICE_0, 6},
        {"Lobi\\LobiDlg.dll", 0, 6, TXT_UI_PRINTER_NAME_0, 4, TXT_UI_PRINTER_CHOICE_0, 0},
        {"Lobi\\LobiDlg.dll", 1, 6, TXT_UI_PRINTER_NAME_0, 4, TXT_UI_PRINTER_CHOICE_1, 0},
    };
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        ProjectSettings record;
        record.m_PrinterMarker = 8;
        record.m_PrinterKind = -1;
        record.m_PrinterChoice = -1;
        record.m_List1290Copy = c.list1290;
        AddPort<LinkSetting2>(record, 8);
        int kinds = 0, choices = 0;
        std::string kind, choice;
        EXPECT_EQ(RunOnSettingsPage(record, "CPrinterPPage",
                                    [&](CPropertySheet&, HWND page)
                                    {
                                        kinds = ComboCount(page, IDC_PRN_KIND);
                                        choices = ComboCount(page, IDC_PRN_CHOICE);
                                        kind = SelectedText(page, IDC_PRN_KIND);
                                        choice = SelectedText(page, IDC_PRN_CHOICE);
                                        // Choice 3 exists only in the builds with four sizes.
                                        // There it is picked and stored as 3; in Seva nothing is
                                        // picked, and the 0 taken from list 1290 is stored.
                                        if (choices == 4)
                                        {
                                            EXPECT_TRUE(DialogDriver::ChooseListItem(
                                                page, IDC_PRN_CHOICE, UiTextOf(TXT_UI_PRINTER_CHOICE_3)));
                                        }
                                    }),
                  IDOK)
            << c.library;
        EXPECT_EQ(kinds, c.kinds) << c.library;
        EXPECT_EQ(choices, c.choices) << c.library;
        EXPECT_EQ(kind, UiTextOf(c.kindText)) << c.library;
        EXPECT_EQ(choice, UiTextOf(c.choiceText)) << c.library;
        EXPECT_EQ(record.m_PrinterKind, c.storedKind) << c.library;
        EXPECT_EQ(record.m_PrinterChoice, c.choices == 4 ? 3 : 0) << c.library;
    }
}

// The text as typed: a final line break kept, a long line the edit wraps stored as one line, an
// empty edit empty, and at most 511 characters.
TEST_F(ProjectSettingsPagesTest, TheContentsPageStoresTheTextAsTyped)
{
    // Long enough that the edit has to wrap it. The second case is 300 + 1 + 100 = 401 characters,
    // below the limit of 511, so a difference there can only come from the wrapping.
    const std::string longLine(300, 'x');
    const struct
    {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"first\r\nsecond\r\n", "first\r\nsecond\r\n"},
        {longLine + " " + longLine.substr(0, 100), longLine + " " + longLine.substr(0, 100)},
        {"", ""},
        {std::string(600, 'y'), std::string(511, 'y')},
    };
    for (const auto& c : cases)
    {
        ProjectSettings record;
        // Gives the empty case something to overwrite: an emptied edit must store an empty text
        // and not leave the old one.
        record.m_ProjectComment = "old text";
        // Each text is inserted into an emptied edit with EM_REPLACESEL, as typing or pasting
        // would do it, and not set as a whole.
        EXPECT_EQ(RunOnSettingsPage(record, "CContentsPPage",
                                    [&](CPropertySheet&, HWND page)
                                    {
                                        ::SendDlgItemMessageA(page, IDC_CNT_TEXT, WM_SETTEXT, 0, 0);
                                        ::SendDlgItemMessageA(page, IDC_CNT_TEXT, EM_REPLACESEL, FALSE,
                                                              reinterpret_cast<LPARAM>(c.typed.c_str()));
                                    }),
                  IDOK);
        EXPECT_EQ(std::string(record.m_ProjectComment), c.stored) << c.typed.size() << " characters typed";
    }
}

// Values are checked only while switch 2 is on, each against its spin's range, and stored then only.
TEST_F(ProjectSettingsPagesTest, TheUSBMemoryPageChecksItsValuesOnlyWithTheSecondSwitch)
{
    ProjectSettings off;
    // A value that is neither the 0 put into the edit nor a likely default, so any write to it
    // would show.
    off.m_UsbMemoryValue1 = 77;
    EXPECT_EQ(RunOnSettingsPage(off, "CUSBMemoryPPage",
                                [&](CPropertySheet&, HWND page)
                                {
                                    Click(page, IDC_USB_SWITCH1);
                                    EXPECT_TRUE(Enabled(page, IDC_USB_SWITCH2));
                                    Click(page, IDC_USB_SWITCH1);
                                    EXPECT_TRUE(Enabled(page, IDC_USB_SWITCH2))
                                        << "unchecking 5239 leaves 5240 enabled";
                                    EXPECT_FALSE(Enabled(page, IDC_USB_VALUE1));
                                    // 0 is below the range of 1 to 3015 and would be refused with
                                    // switch 2 on. With it off, OK has to pass and ignore the
                                    // field.
                                    DialogDriver::SetControlText(page, IDC_USB_VALUE1, "0");
                                }),
              IDOK);
    EXPECT_EQ(off.m_UsbMemoryValue1, 77) << "switch 2 off keeps the values";

    // The values lie on the edges: 0 and 3016 just outside 1 to 3015, 800 just above 799, and 599
    // the highest allowed. An empty edit gets the same range message as a wrong number. An empty
    // refusal marks the case that must be accepted.
    const struct
    {
        int edit;
        const char* text;
        std::string refusal;
    } cases[] = {
        {IDC_USB_VALUE1, "0", Formatted(TXT_MSG_USB_VALUE1_RANGE, 1, 3015)},
        {IDC_USB_VALUE1, "3016", Formatted(TXT_MSG_USB_VALUE1_RANGE, 1, 3015)},
        {IDC_USB_VALUE2, "800", Formatted(TXT_MSG_USB_VALUE2_RANGE, 0, 799)},
        {IDC_USB_VALUE3, "", Formatted(TXT_MSG_USB_VALUE3_RANGE, 0, 599)},
        {IDC_USB_VALUE3, "599", ""},
    };
    for (const auto& c : cases)
    {
        ProjectSettings record;
        record.m_UsbMemorySwitch1 = 1;
        record.m_UsbMemorySwitch2 = 1;
        record.m_UsbMemoryValue1 = 100;
        // The answerer keeps the boxes of the whole test, so a new one is recognised by a higher
        // count than before the run.
        const size_t boxes = m_boxes.Count();
        int focused = 0;
        const int result = RunOnSettingsPage(
            record, "CUSBMemoryPPage",
            [&](CPropertySheet& sheet, HWND page)
            {
                DialogDriver::SetControlText(page, c.edit, c.text);
                // The sheet has finished checking when PressOk returns, so the focus read next is
                // where the refusal put it.
                PressOk(sheet);
                focused = ::GetDlgCtrlID(::GetFocus());
            },
            IDCANCEL);
        if (c.refusal.empty())
        {
            EXPECT_EQ(result, IDOK) << c.text;
            EXPECT_EQ(record.m_UsbMemoryValue3, 599);
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << c.text;
        ASSERT_GT(m_boxes.Count(), boxes) << c.text;
        EXPECT_EQ(m_boxes.Last().text, c.refusal) << c.text;
        EXPECT_EQ(focused, c.edit) << c.text;
        // Holds for every refused case, whichever field was wrong: one bad value keeps all three
        // from being stored.
        EXPECT_EQ(record.m_UsbMemoryValue1, 100) << "nothing written: " << c.text;
    }
}

// The web server of the Ethernet port: the defaults store only their flag, a port the panel keeps or
// the host port extension uses is refused, a typed port reaches the entry when the edit is left, and
// a project without an Ethernet port gets a disabled page that stores nothing.
TEST_F(ProjectSettingsPagesTest, TheWebServerPageSetsTheEthernetPortsWebServer)
{
    ProjectSettings defaults;
    auto* ethernet = AddPort<LinkSetting4>(defaults, 0);
    // These three differ from the page's defaults, port 80, value 5 and option 1 off, so a default
    // written by mistake would be seen.
    ethernet->m_WebValue = 40;
    ethernet->m_WebServerPort = 8080;
    ethernet->m_WebOption1 = 1;
    EXPECT_EQ(RunOnSettingsPage(defaults, "CWebServerPPage",
                                [&](CPropertySheet&, HWND page)
                                {
                                    // The first click turns the defaults on: they are shown and
                                    // the fields go off. The second turns them off but leaves the
                                    // default values standing in the fields. The third turns them
                                    // on again, so OK stores the flag and nothing else.
                                    Click(page, IDC_WEB_DEFAULTS);
                                    EXPECT_EQ(ControlText(page, IDC_WEB_PORT), "80");
                                    EXPECT_EQ(ControlText(page, IDC_WEB_VALUE), "5");
                                    EXPECT_FALSE(Enabled(page, IDC_WEB_PORT));
                                    Click(page, IDC_WEB_DEFAULTS);
                                    EXPECT_FALSE(Checked(page, IDC_WEB_OPTION1));
                                    EXPECT_FALSE(Checked(page, IDC_WEB_OPTION2));
                                    EXPECT_TRUE(Checked(page, IDC_WEB_OPTION3));
                                    EXPECT_EQ(ControlText(page, IDC_WEB_PORT), "80");
                                    Click(page, IDC_WEB_DEFAULTS);
                                }),
              IDOK);
    EXPECT_EQ(ethernet->m_WebDefaults, 1u);
    EXPECT_EQ(ethernet->m_WebValue, 40u) << "the defaults store only their flag";
    EXPECT_EQ(ethernet->m_WebServerPort, 8080u);
    EXPECT_EQ(ethernet->m_WebOption1, 1u);

    // 2537 and 2538 are the two ports the panel keeps, an empty edit gets the range message, and
    // 502 is valid in itself but taken by the extension item below. 8081 is the one that passes.
    const struct
    {
        const char* port;
        std::string refusal;
    } cases[] = {
        {"2537", MessageTextOf(TXT_MSG_WEB_PORT_RESERVED)},
        {"2538", MessageTextOf(TXT_MSG_WEB_PORT_RESERVED)},
        {"", Formatted(TXT_MSG_COMM_PORT_RANGE, 0, 65535)},
        {"502", MessageTextOf(TXT_MSG_WEB_PORT_OF_EXTENSION)},
        {"8081", ""},
    };
    for (const auto& c : cases)
    {
        ProjectSettings record;
        // The Ethernet port is added first on purpose: the action below casts entry 0 of the list
        // to LinkSetting4.
        AddPort<LinkSetting4>(record, 0);
        AddPort<LinkSetting1>(record, 1); // the host port, whose extension uses port 502
        // The count of the two items that follow. The second, "Port", holds the 502 that one case
        // tries to use again.
        record.m_TypedSettings.m_HostPortExtensionEnabled = 2;
        AddItem(record, {"Unit", 1, 1, 0, 255});
        AddItem(record, {"Port", 1, 502, 0, 65535});
        const size_t boxes = m_boxes.Count();
        uint32_t portBeforeOk = 0;
        const int result = RunOnSettingsPage(
            record, "CWebServerPPage",
            [&](CPropertySheet& sheet, HWND page)
            {
                // Setting the text doesn't move the focus, so the notification for leaving the
                // edit is sent by hand. The port in the list must have changed by then, before OK
                // is pressed.
                DialogDriver::SetControlText(page, IDC_WEB_PORT, c.port);
                ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_WEB_PORT, EN_KILLFOCUS),
                               reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_WEB_PORT)));
                portBeforeOk =
                    static_cast<LinkSetting4*>(record.PortList().m_Links.GetAt(0))->m_WebServerPort;
                PressOk(sheet);
            },
            IDCANCEL);
        if (c.refusal.empty())
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(portBeforeOk, 8081u) << "leaving the edit updates the entry at once";
            // The list's port has the value once the edit is left; after OK it must also stand in
            // the record's own m_Link4.
            EXPECT_EQ(record.m_Link4.m_WebServerPort, 8081u);
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << c.port;
        ASSERT_GT(m_boxes.Count(), boxes) << c.port;
        EXPECT_EQ(m_boxes.Last().text, c.refusal) << c.port;
    }

    ProjectSettings withoutEthernet;
    // m_Link4 exists even when the port list has no Ethernet port, so a page that wrote without
    // checking the list would change this 81.
    withoutEthernet.m_Link4.m_WebServerPort = 81;
    EXPECT_EQ(RunOnSettingsPage(withoutEthernet, "CWebServerPPage",
                                [&](CPropertySheet&, HWND page)
                                {
                                    EXPECT_FALSE(Enabled(page, IDC_WEB_DEFAULTS));
                                    EXPECT_FALSE(Enabled(page, IDC_WEB_PORT));
                                }),
              IDOK);
    EXPECT_EQ(withoutEthernet.m_Link4.m_WebServerPort, 81u) << "no Ethernet port: nothing stored";
}

// Only the switches of the compatibility settings that are on are shown and read; switch 6 never is.
TEST_F(ProjectSettingsPagesTest, TheCompatibilityPageShowsAndStoresTheSwitchesOfItsSettings)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        // Only the earlier version's setting is on, and that shows switch 7 alone.
        m_previous = 1;
        m_pino = 0;
        ProjectSettings record;
        // Switch n is entry n - 1. The hidden entries hold 1s and even a 7, which has to come back
        // as 7 and not be turned into 0 or 1. Only entry 6 changes, by the click on switch 7.
        record.m_CompatibilityFlags = {1, 0, 1, 0, 1, 1, 0, 7};
        EXPECT_EQ(RunOnSettingsPage(record, "CProjectConfigPinoCompatiblePPage",
                                    [&](CPropertySheet&, HWND page)
                                    {
                                        for (int box :
                                             {IDC_PINO_SWITCH_1, IDC_PINO_SWITCH_2, IDC_PINO_SWITCH_3,
                                              IDC_PINO_SWITCH_4, IDC_PINO_SWITCH_5, IDC_PINO_SWITCH_6,
                                              IDC_PINO_SWITCH_8})
                                            EXPECT_FALSE(Shown(page, box)) << box;
                                        EXPECT_TRUE(Shown(page, IDC_PINO_SWITCH_7));
                                        Click(page, IDC_PINO_SWITCH_7);
                                    }),
                  IDOK);
        const std::array<uint32_t, 8> expected = {1, 0, 1, 0, 1, 1, 1, 7};
        EXPECT_EQ(record.m_CompatibilityFlags, expected) << library;

        m_previous = 0;
        m_pino = 1;
        ProjectSettings pino;
        // Switches 6 and 7 are hidden under this setting but stored as 1. They must stay so while
        // the clicks on 1 and 8 set entries 0 and 7.
        pino.m_CompatibilityFlags = {0, 0, 0, 0, 0, 1, 1, 0};
        EXPECT_EQ(RunOnSettingsPage(pino, "CProjectConfigPinoCompatiblePPage",
                                    [&](CPropertySheet&, HWND page)
                                    {
                                        EXPECT_FALSE(Shown(page, IDC_PINO_SWITCH_6));
                                        EXPECT_FALSE(Shown(page, IDC_PINO_SWITCH_7));
                                        Click(page, IDC_PINO_SWITCH_1);
                                        Click(page, IDC_PINO_SWITCH_8);
                                    }),
                  IDOK);
        const std::array<uint32_t, 8> pinoExpected = {1, 0, 0, 0, 0, 1, 1, 1};
        EXPECT_EQ(pino.m_CompatibilityFlags, pinoExpected) << library;
    }
}

// The script and the value against the installed script manager: unchecking resets the fields and
// takes the script off at once, each refusal names its range or the script, and OK stores the value.
TEST_F(ProjectSettingsPagesTest, TheExpansionModulePageBindsAScriptOfTheScriptManager)
{
    // The script manager is brought in before the sheet opens, because the page looks up the name
    // of script 12 when it fills its fields.
    m_scripts = std::make_unique<InstalledScriptStore>(*s_process, m_hub.Handle());
    ASSERT_TRUE(m_scripts->Loaded());
    m_scripts->Store(12, "Conveyor", "RETURN = 1;");

    ProjectSettings record;
    record.m_ExpansionModuleInUse = 1;
    record.m_ExpansionScriptNumber = 12;
    record.m_ExpansionValue = 40;
    std::string shownName;
    EXPECT_EQ(RunOnSettingsPage(record, "CExpansionModulePPage",
                                [&](CPropertySheet&, HWND page)
                                {
                                    shownName = ControlText(page, IDC_EXM_SCRIPT_NAME);
                                    DialogDriver::SetControlText(page, IDC_EXM_VALUE, "55");
                                }),
              IDOK);
    EXPECT_EQ(shownName, "Conveyor");
    EXPECT_EQ(record.m_ExpansionValue, 55u);
    EXPECT_EQ(record.m_ExpansionScriptNumber, 12u);

    // Copied after the first run, so it starts with value 55 and script 12. The cases below copy
    // the same record, and none of them changes the original.
    ProjectSettings unchecked = record;
    EXPECT_EQ(RunOnSettingsPage(unchecked, "CExpansionModulePPage",
                                [&](CPropertySheet&, HWND page)
                                {
                                    Click(page, IDC_EXM_IN_USE);
                                    EXPECT_EQ(ControlText(page, IDC_EXM_SCRIPT_NUMBER), "1");
                                    EXPECT_EQ(ControlText(page, IDC_EXM_VALUE), "10");
                                    EXPECT_EQ(ControlText(page, IDC_EXM_SCRIPT_NAME), "");
                                    EXPECT_EQ(unchecked.m_ExpansionScriptNumber, 0u)
                                        << "at once, before Apply";
                                    // 900 is outside 1 to 100 and would be refused while the
                                    // module is in use.
                                    DialogDriver::SetControlText(page, IDC_EXM_VALUE, "900");
                                }),
              IDOK);
    EXPECT_EQ(unchecked.m_ExpansionModuleInUse, 0u);
    EXPECT_EQ(unchecked.m_ExpansionValue, 55u) << "off: any field passes and the value stays";

    // 32001 and 101 are one above their ranges, and 0 is one below the value's. 13 is within the
    // range of script numbers, but only script 12 was stored, so it gets the message about the
    // script itself.
    const struct
    {
        int edit;
        const char* text;
        std::string refusal;
    } cases[] = {
        {IDC_EXM_SCRIPT_NUMBER, "32001", Formatted(TXT_MSG_EXPANSION_SCRIPT_RANGE, 1, 32000)},
        {IDC_EXM_SCRIPT_NUMBER, "", Formatted(TXT_MSG_EXPANSION_SCRIPT_RANGE, 1, 32000)},
        {IDC_EXM_VALUE, "0", Formatted(TXT_MSG_EXPANSION_VALUE_RANGE, 1, 100)},
        {IDC_EXM_VALUE, "101", Formatted(TXT_MSG_EXPANSION_VALUE_RANGE, 1, 100)},
        {IDC_EXM_SCRIPT_NUMBER, "13", Formatted(TXT_MSG_EXPANSION_SCRIPT_MISSING, 13, 0)},
    };
    for (const auto& c : cases)
    {
        ProjectSettings refused = record;
        const size_t boxes = m_boxes.Count();
        int focused = 0;
        const int result = RunOnSettingsPage(
            refused, "CExpansionModulePPage",
            [&](CPropertySheet& sheet, HWND page)
            {
                DialogDriver::SetControlText(page, c.edit, c.text);
                PressOk(sheet);
                focused = ::GetDlgCtrlID(::GetFocus());
            },
            IDCANCEL);
        EXPECT_EQ(result, IDCANCEL) << c.text;
        ASSERT_GT(m_boxes.Count(), boxes) << c.text;
        EXPECT_EQ(m_boxes.Last().text, c.refusal) << c.text;
        EXPECT_EQ(focused, c.edit) << c.text;
    }

    ProjectSettings typed = record;
    EXPECT_EQ(RunOnSettingsPage(typed, "CExpansionModulePPage",
                                [&](CPropertySheet&, HWND page)
                                {
                                    // A 0 typed on the way to another number clears the shown name
                                    // but must not take the script off, unlike unchecking the
                                    // module. The 12 is typed again so that OK finds a number
                                    // within 1 to 32000.
                                    DialogDriver::SetControlText(page, IDC_EXM_SCRIPT_NUMBER, "0");
                                    EXPECT_EQ(ControlText(page, IDC_EXM_SCRIPT_NAME), "");
                                    EXPECT_EQ(typed.m_ExpansionScriptNumber, 12u) << "0 leaves the record";
                                    DialogDriver::SetControlText(page, IDC_EXM_SCRIPT_NUMBER, "12");
                                }),
              IDOK);
}

// The host port extension page lays its items out by kind and position, checks and stores them in
// list order, and leaves the page with the second item read from its own control.
TEST_F(ProjectSettingsPagesTest, TheHostPortExtensionPageLaysOutChecksAndStoresItsItems)
{
    const auto withItems = [](std::initializer_list<ExtensionItem> items)
    {
        ProjectSettings record;
        // A host port, use 1, is needed for the extension page to be in the sheet at all.
        AddPort<LinkSetting1>(record, 1);
        for (const ExtensionItem& item : items)
            AddItem(record, item);
        // The switch that turns the extension on is also its item count, so a list without items
        // leaves it off. The empty case at the end sets it to 1 by hand to get the page.
        record.m_TypedSettings.m_HostPortExtensionEnabled =
            static_cast<uint32_t>(record.m_TypedSettings.m_Settings.GetSize());
        return record;
    };

    // Check boxes are counted apart from the items with a caption. Items 0 and 2 take check boxes
    // 0 and 1, item 1 takes edit 0 with caption 0, and item 3 takes IP control 1 with caption 1.
    // An edit and an IP control of the same number share one place, and only the one that fits is
    // shown. Quotes are stripped from a caption.
    ProjectSettings mixed = withItems({{"\"Keep\" alive", 5, 1, 0, 1},
                                       {"Unit", 2, 3, 1, 10},
                                       {"Retry", 5, 0, 0, 1},
                                       {"Gateway", 0, 0x0100A8C0, 0, 0}});
    EXPECT_EQ(RunOnSettingsPage(mixed, "CHostPortExtensionPPage",
                                [&](CPropertySheet&, HWND page)
                                {
                                    EXPECT_TRUE(Shown(page, IDC_HPE_CHECK_0));
                                    EXPECT_TRUE(Checked(page, IDC_HPE_CHECK_0));
                                    EXPECT_EQ(ControlText(page, IDC_HPE_CHECK_0), "Keep alive");
                                    EXPECT_TRUE(Shown(page, IDC_HPE_CHECK_1));
                                    EXPECT_EQ(ControlText(page, IDC_HPE_EDIT_0), "3");
                                    EXPECT_EQ(ControlText(page, IDC_HPE_CAPTION_0), "Unit");
                                    EXPECT_TRUE(Shown(page, IDC_HPE_IP_1));
                                    EXPECT_EQ(ControlText(page, IDC_HPE_CAPTION_1), "Gateway");
                                    EXPECT_FALSE(Shown(page, IDC_HPE_EDIT_1));
                                    EXPECT_FALSE(Shown(page, IDC_HPE_IP_0));
                                    ::SendDlgItemMessageA(page, IDC_HPE_IP_1, IPM_SETADDRESS, 0,
                                                          MAKEIPADDRESS(10, 1, 2, 3));
                                    DialogDriver::SetControlText(page, IDC_HPE_EDIT_0, "7");
                                    Click(page, IDC_HPE_CHECK_1);
                                }),
              IDOK);
    // Item 0 was not touched and keeps its 1, while item 2 went from 0 to 1 by the click.
    EXPECT_EQ(ItemValue(mixed, 0), 1);
    EXPECT_EQ(ItemValue(mixed, 1), 7);
    EXPECT_EQ(ItemValue(mixed, 2), 1);
    // MAKEIPADDRESS puts the first field in the highest byte, 0x0A010203, but the record holds the
    // bytes the other way round, 0x0302010A. Without the swap an address would be stored
    // backwards.
    EXPECT_EQ(static_cast<uint32_t>(ItemValue(mixed, 3)), 0x0302010Au) << "10.1.2.3, first field lowest";

    ProjectSettings address = withItems({{"Address", 0, 0, 0, 0}});
    EXPECT_EQ(RunOnSettingsPage(address, "CHostPortExtensionPPage",
                                [&](CPropertySheet&, HWND page) {
                                    ::SendDlgItemMessageA(page, IDC_HPE_IP_0, IPM_SETADDRESS, 0,
                                                          MAKEIPADDRESS(192, 168, 0, 1));
                                }),
              IDOK);
    EXPECT_EQ(static_cast<uint32_t>(ItemValue(address, 0)), 0x0100A8C0u);

    // A number kind answers letters with its range message, while an empty field of kind 3 or 6
    // has a message of its own. For kind 6 the lower bound 4 is the longest length, so "abcde"
    // with five characters is too long. "a b c" has five as well but is refused for its content.
    const struct
    {
        ExtensionItem first;
        const char* text;
        std::string refusal;
    } cases[] = {
        {{"Count", 1, 5, 1, 10}, "11", Formatted(TXT_MSG_EXTENSION_NUMBER_RANGE, 1, 10)},
        {{"Count", 1, 5, 1, 10}, "ab", Formatted(TXT_MSG_EXTENSION_NUMBER_RANGE, 1, 10)},
        {{"Count", 3, 5, 1, 10}, "", MessageTextOf(TXT_MSG_EXTENSION_VALUE_EMPTY)},
        {{"Name", 6, 0, 4, 0}, "", MessageTextOf(TXT_MSG_EXTENSION_VALUE_EMPTY)},
        {{"Name", 6, 0, 4, 0}, "abcde", Formatted(TXT_MSG_EXTENSION_TEXT_TOO_LONG, 4, 0)},
        {{"Name", 6, 0, 4, 0}, "a,b", MessageTextOf(TXT_MSG_EXTENSION_TEXT_REFUSED)},
        {{"Name", 6, 0, 4, 0}, "a b c", MessageTextOf(TXT_MSG_EXTENSION_TEXT_REFUSED)}, // outranks the length
    };
    for (const auto& c : cases)
    {
        ProjectSettings record = withItems({c.first, {"Later", 1, 9, 0, 99}});
        const size_t boxes = m_boxes.Count();
        int focused = 0;
        const int result = RunOnSettingsPage(
            record, "CHostPortExtensionPPage",
            [&](CPropertySheet& sheet, HWND page)
            {
                DialogDriver::SetControlText(page, IDC_HPE_EDIT_0, c.text);
                // 42 is valid for the second item, so the refusal can come only from the first,
                // and the focus has to land on edit 0.
                DialogDriver::SetControlText(page, IDC_HPE_EDIT_1, "42");
                PressOk(sheet);
                focused = ::GetDlgCtrlID(::GetFocus());
            },
            IDCANCEL);
        EXPECT_EQ(result, IDCANCEL) << c.text;
        ASSERT_GT(m_boxes.Count(), boxes) << c.text;
        EXPECT_EQ(m_boxes.Last().text, c.refusal) << c.text;
        EXPECT_EQ(focused, IDC_HPE_EDIT_0) << c.text;
    }

    // Leaving the page stores the second item from its own control: a check box stays a check box.
    ProjectSettings second = withItems({{"Count", 1, 5, 1, 10}, {"Enabled", 5, 1, 0, 1}});
    EXPECT_EQ(RunOnSettingsPage(second, "CHostPortExtensionPPage",
                                [&](CPropertySheet& sheet, HWND page)
                                {
                                    // Edit 1 belongs to no item here, as the second item is a
                                    // check box. If the page read its items by position alone, the
                                    // 1234 would end up in that item.
                                    DialogDriver::SetControlText(page, IDC_HPE_EDIT_1, "1234");
                                    // Moving to another tab makes the page store its items, so the
                                    // value is checked before OK is pressed.
                                    ShowPageOfClass(sheet, "CSystemPPage");
                                    EXPECT_EQ(ItemValue(second, 1), 1) << "left: the check box's state";
                                }),
              IDOK);

    // A damaged list: an empty place takes no control, a ninth item has no place.
    ProjectSettings damaged = withItems({{"Odd", 9, 4, 0, 0},
                                         {"A", 1, 1, 0, 9},
                                         {"B", 1, 1, 0, 9},
                                         {"C", 1, 1, 0, 9},
                                         {"D", 1, 1, 0, 9},
                                         {"E", 1, 1, 0, 9},
                                         {"F", 1, 1, 0, 9},
                                         {"G", 1, 1, 0, 9},
                                         {"Ninth", 1, 1, 0, 9}});
    EXPECT_EQ(RunOnSettingsPage(damaged, "CHostPortExtensionPPage",
                                [&](CPropertySheet&, HWND page)
                                {
                                    // The empty place gets no control but still uses up position
                                    // 0, unlike a check box. So "A" stands at position 1 and "G",
                                    // item 7, at the last one, 7.
                                    EXPECT_EQ(ControlText(page, IDC_HPE_CAPTION_7), "G");
                                    DialogDriver::SetControlText(page, IDC_HPE_EDIT_7, "5");
                                }),
              IDOK);
    // The place is still null after OK, so storing must step over it and neither fill it nor
    // remove it.
    EXPECT_EQ(damaged.m_TypedSettings.m_Settings.GetAt(0), nullptr);
    EXPECT_EQ(ItemValue(damaged, 7), 5);
    // Item 8 has no control, so OK leaves its 1 alone.
    EXPECT_EQ(ItemValue(damaged, 8), 1);

    ProjectSettings empty = withItems({});
    empty.m_TypedSettings.m_HostPortExtensionEnabled = 1;
    EXPECT_EQ(RunOnSettingsPage(empty, "CHostPortExtensionPPage",
                                [&](CPropertySheet&, HWND page)
                                { EXPECT_FALSE(Shown(page, IDC_HPE_EDIT_0)); }),
              IDOK);
}

// At most eight items of a list take a place on the page in every build: a ninth keeps its value.
TEST_F(ProjectSettingsPagesTest, EveryBuildShowsEightHostPortExtensionItemsAtMost)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        ProjectSettings record;
        AddPort<LinkSetting1>(record, 1);
        // All nine are plain numbers, so an item's index is also its position: "H" is item 7 at
        // position 7, and "Ninth" would need a position 8.
        for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "Ninth"})
            AddItem(record, {name, 1, 1, 0, 9});
        // Says nine, more than the page has room for, so the limit of eight must come from the
        // page and not from this count.
        record.m_TypedSettings.m_HostPortExtensionEnabled = 9;
        std::string eighth;
        EXPECT_EQ(RunOnSettingsPage(record, "CHostPortExtensionPPage",
                                    [&](CPropertySheet&, HWND page)
                                    {
                                        eighth = ControlText(page, IDC_HPE_CAPTION_7);
                                        DialogDriver::SetControlText(page, IDC_HPE_EDIT_7, "5");
                                    }),
                  IDOK)
            << library;
        EXPECT_EQ(eighth, "H") << library;
        EXPECT_EQ(ItemValue(record, 7), 5) << library;
        EXPECT_EQ(ItemValue(record, 8), 1) << library << ": the ninth item keeps its value";
    }
}
} // namespace ProjectSettingsPagesTests
