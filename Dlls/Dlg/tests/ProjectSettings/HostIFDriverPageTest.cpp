// The host interface driver page of the project settings sheet from the installed library, on the
// installed project database's host types: the number bases of the parameters as tables, the link
// values' ranges, the parameters the host type uses, and the linked-address block of a station network
// with its references.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <cstdlib>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "ProjectSettings/RadixNumber.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace HostIFDriverPageTests
{
// The page and the project database are the installed ones, while the device manager is a script.
// It gives out handles, keeps the registered addresses in m_stored and notes references in m_uses.
// A test prepares a record with Record, lets RunOnDriverPage play the user, and then compares the
// record with those two lists.
class HostIFDriverPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        // The database registers its window through the program's own hub; the fixture's hub comes
        // back for the page's number checks.
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_database = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        // The fixture's hub is already back in its slot at this point, so an assertion that ends
        // SetUp does not leave the process's hub there.
        ASSERT_NE(m_database, nullptr);
        ASSERT_NE(GetSlotWindow(SLOT_PROJECT_DB), nullptr);
        // The first address registered gets handle 60 and the next one 61; the link address test
        // relies on these numbers.
        KeepStoredAddresses(60);
        m_devices.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_DM_ADD_ADDRESS_USE || message == WM_DM_REMOVE_ADDRESS_USE)
                {
                    const auto& use = *reinterpret_cast<const ReferenceUse*>(lParam);
                    // One entry reads as sign, handle, usage kind and sub kind: adding a reference
                    // to handle 60 gives "+60 25/25". The values are copied into text at once,
                    // because the structure is only lent for the length of the message.
                    m_uses.push_back((message == WM_DM_ADD_ADDRESS_USE ? "+" : "-") + std::to_string(wParam) +
                                     " " + std::to_string(use.m_UsageKind) + "/" +
                                     std::to_string(use.m_SubKind));
                    return 1;
                }
                // What is not about references goes to the fixture's answers, which register
                // addresses and fill m_stored.
                return AnswerStoredAddresses(message, wParam, lParam);
            });
    }
    void TearDown() override
    {
        // The database is released with the process's hub in the slot, the same one it was loaded
        // with, and before the fixture takes down its own parts. The null check covers a SetUp
        // that failed to load it.
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        if (m_database != nullptr)
            AfxFreeLibrary(m_database);
        PartSheetPageFixture::TearDown();
    }
    // The host type is found by its name in the installed database. Variant 1 is what makes the
    // page usable: with 0 its controls are disabled, as a test below shows.
    static ProjectSettings Record(const char* hostType)
    {
        ProjectSettings record;
        record.m_ProtocolName = hostType;
        record.PortList().m_PortListVariant = 1;
        return record;
    }
    // Presses a button of the sheet from inside an action. The click has been handled when the
    // call returns, so the focus left by a refusal can still be read while the sheet is open.
    static void Press(CPropertySheet& sheet, int button)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), button)));
    }
    // Runs the sheet on the driver page with the action, then presses the button (Cancel after OK).
    int RunOnDriverPage(ProjectSettings& record, const PageAction& action, int button = IDOK)
    {
        m_driver.QueueSheet(
            [action, button](CPropertySheet& sheet)
            {
                // If the page cannot be shown, only this lambda ends, and neither the action nor
                // the button press takes place.
                ASSERT_TRUE(ShowPageOfClass(sheet, "CHostIFDriverPPage"));
                action(sheet, sheet.GetActivePage()->GetSafeHwnd());
                DialogDriver::PressSheetButton(sheet, button);
                // After an accepted OK the sheet already has its result. After a refused one it is
                // still open, and this Cancel turns the result into IDCANCEL.
                if (button != IDCANCEL)
                    DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        return m_createDialog(DLG_PROJECT_SETTING_PSHEET, &record);
    }
    // Builds the expected refusal from the message's own text and the two ends of the range, for
    // example 0 and 255. The tests thus compare whole messages without writing out their wording.
    // The message must have places for exactly these two numbers, in this order.
    static std::string Formatted(int message, int lowest, int highest)
    {
        CString text;
        text.Format(MessageTextOf(message).c_str(), lowest, highest);
        return std::string(text);
    }

    // Kept from SetUp to TearDown, because the page needs the database's host types for the whole
    // test.
    HINSTANCE m_database = nullptr;
    // References added and removed, in the order in which the messages came. A test with several
    // runs clears the list between them.
    std::vector<std::string> m_uses;
};

// Checks the number conversion by itself, without a sheet. A text is read only if all of it fits
// the base; one foreign digit or an empty text is refused, and an empty text is not taken as 0.
TEST_F(HostIFDriverPageTest, NumbersAreShownAndReadInTheirBase)
{
    RegisterSlot(SLOT_HUB, m_hub.Handle());
    // Octal 377 is 3 * 64 + 7 * 8 + 7 = 255 and octal 400 is 4 * 64 = 256. Both are read, so the
    // limit of 255 is not part of the conversion but a check made by the page.
    const struct
    {
        const char* text;
        int base;
        bool read;
        int value;
    } cases[] = {
        {"0x00FF", 16, true, 255}, {"ff", 16, true, 255}, {"1G", 16, false, 0}, {"377", 8, true, 255},
        {"400", 8, true, 256},     {"18", 8, false, 0},   {"9", 8, false, 0},   {"-3", 10, true, -3},
        {"12a", 10, false, 0},     {"", 10, false, 0},    {"", 16, false, 0},
    };
    for (const auto& c : cases)
    {
        int value = 0;
        EXPECT_EQ(RadixNumber::Read(c.text, c.base, value), c.read) << c.text << " base " << c.base;
        // For a refused text the table's value is only a filler, so it is not compared.
        if (c.read)
        {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    // Hexadecimal numbers are shown with 0x and filled up to four digits, the other two bases
    // without a prefix or leading zeros.
    EXPECT_STREQ(RadixNumber::Format(255, 16), "0x00FF");
    EXPECT_STREQ(RadixNumber::Format(255, 8), "377");
    EXPECT_STREQ(RadixNumber::Format(255, 10), "255");
    // The argument is a decimal number whose digits are taken as octal ones: 17 becomes 1 * 8 + 7
    // = 15. This fits an up-down control, whose position counts in decimal while the field shows
    // octal.
    EXPECT_EQ(RadixNumber::OctalDigitsValue(377), 255);
    EXPECT_EQ(RadixNumber::OctalDigitsValue(17), 15);
}

// Each typed parameter or link value against its base and range: a refusal names its range and
// writes nothing; an accepted value is stored.
TEST_F(HostIFDriverPageTest, TypedValuesAreCheckedInTheirBaseAndRangeOnOk)
{
    // The same kind of field has another base for another host type. Parameter 1 of Simple Serial
    // takes ff. Parameter 3 of the ROC host takes 377, which as a decimal number would be too
    // large, and refuses 400, which is 256. Two different messages are used for refusals, so each
    // row names its own.
    const struct
    {
        const char* hostType;
        uint32_t tagKind;
        int edit;
        const char* text;
        std::string refusal; // empty: accepted
    } cases[] = {
        {"Simple Serial", 1, IDC_HIF_PARAMETER1, "ff", ""},
        {"Simple Serial", 1, IDC_HIF_PARAMETER1, "1G", Formatted(TXT_MSG_NUMBER_OUTSIDE_RANGE, 0, 255)},
        {"ROC Protocol", 3, IDC_HIF_PARAMETER3, "377", ""},
        {"ROC Protocol", 3, IDC_HIF_PARAMETER3, "400", Formatted(TXT_MSG_NUMBER_OUTSIDE_RANGE, 0, 255)},
        {"ROC Protocol", 3, IDC_HIF_PARAMETER3, "18", Formatted(TXT_MSG_NUMBER_OUTSIDE_RANGE, 0, 255)},
        {"ROC Protocol", 3, IDC_HIF_PARAMETER2, "0", Formatted(TXT_MSG_VALUE_OUT_OF_RANGE, 1, 255)},
        {"ROC Protocol", 3, IDC_HIF_PARAMETER3, "", Formatted(TXT_MSG_NUMBER_OUTSIDE_RANGE, 0, 255)},
        {"MODBUS RTU", 1, IDC_HIF_PARAMETER1, "256", Formatted(TXT_MSG_NUMBER_OUTSIDE_RANGE, 0, 255)},
        {"MODBUS RTU", 1, IDC_HIF_LINK_VALUE1, "256", Formatted(TXT_MSG_VALUE_OUT_OF_RANGE, 0, 255)},
        {"MODBUS RTU", 1, IDC_HIF_LINK_VALUE2, "0", Formatted(TXT_MSG_VALUE_OUT_OF_RANGE, 1, 255)},
        {"MODBUS RTU", 1, IDC_HIF_LINK_VALUE3, "", Formatted(TXT_MSG_VALUE_OUT_OF_RANGE, 0, 255)},
        {"MODBUS RTU", 1, IDC_HIF_LINK_VALUE3, "255", ""},
    };
    for (const auto& c : cases)
    {
        ProjectSettings record = Record(c.hostType);
        record.m_TagProtocolKind = c.tagKind;
        record.HostLinkValue7() = 1; // parameter 2 of a ROC host starts in its range
        // The boxes of all rounds pile up in one list, so each round measures from its own
        // starting count.
        const size_t boxesBefore = m_boxes.Count();
        int focused = 0;
        const int result = RunOnDriverPage(
            record,
            [&](CPropertySheet& sheet, HWND page)
            {
                DialogDriver::SetControlText(page, c.edit, c.text);
                // OK is pressed inside the action so that the focus can be read next. For an
                // accepted text this press decides the result, and the Cancel that RunOnDriverPage
                // sends afterwards no longer changes it.
                Press(sheet, IDOK);
                focused = ::GetDlgCtrlID(::GetFocus());
            },
            IDCANCEL);
        const std::string name = std::string(c.hostType) + " " + std::to_string(c.edit) + " '" + c.text + "'";
        if (c.refusal.empty())
        {
            EXPECT_EQ(result, IDOK) << name;
            EXPECT_EQ(m_boxes.Count(), boxesBefore) << name;
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << name;
        // Fatal on purpose: without a new box, Last would give the message of an earlier round or
        // none at all.
        ASSERT_GT(m_boxes.Count(), boxesBefore) << name;
        EXPECT_EQ(m_boxes.Last().text, c.refusal) << name;
        EXPECT_EQ(focused, c.edit) << name;
        // The test sets this value nowhere, so 5 is what a new record holds.
        EXPECT_EQ(record.m_HostLinkValue3, 5) << "nothing written: " << name;
    }
}

TEST_F(HostIFDriverPageTest, OkStoresTheParametersLinkValuesAndTheDatabasesCodes)
{
    ProjectSettings record = Record("Simple Serial");
    // Four of the five entries are good and one is not. The refusal has to hold back the whole
    // page, so the next run starts from the same record and enters everything again.
    EXPECT_EQ(RunOnDriverPage(record,
                              [&](CPropertySheet&, HWND page)
                              {
                                  DialogDriver::SetControlText(page, IDC_HIF_PARAMETER1, "0x001F");
                                  DialogDriver::SetControlText(page, IDC_HIF_PARAMETER2, "300");
                                  DialogDriver::SetControlText(page, IDC_HIF_LINK_VALUE1, "7");
                                  DialogDriver::SetControlText(page, IDC_HIF_LINK_VALUE2, "9");
                                  Click(page, IDC_HIF_PARAMETER4);
                              }),
              IDCANCEL)
        << "parameter 2 of 300 is beyond 255";
    EXPECT_EQ(m_boxes.Last().text, Formatted(TXT_MSG_NUMBER_OUTSIDE_RANGE, 0, 255));
    // Set here so that the 0 expected at the end can come only from the accepted OK.
    record.m_HostPendingFlag = 1;
    EXPECT_EQ(RunOnDriverPage(record,
                              [&](CPropertySheet&, HWND page)
                              {
                                  DialogDriver::SetControlText(page, IDC_HIF_PARAMETER1, "0x001F");
                                  DialogDriver::SetControlText(page, IDC_HIF_PARAMETER2, "200");
                                  DialogDriver::SetControlText(page, IDC_HIF_LINK_VALUE1, "7");
                                  DialogDriver::SetControlText(page, IDC_HIF_LINK_VALUE2, "9");
                                  Click(page, IDC_HIF_PARAMETER4);
                              }),
              IDOK);
    // 0x001F is 16 + 15 = 31. Parameter 2 is read as a decimal number, so its 200 is stored as
    // 200.
    EXPECT_EQ(record.m_HostLinkValue2, 31) << "parameter 1";
    EXPECT_EQ(record.HostLinkValue7(), 200) << "parameter 2";
    EXPECT_EQ(record.m_HostLinkValue5, 7) << "link value of 1016";
    EXPECT_EQ(record.m_HostLinkValue4, 9) << "link value of 1009";
    EXPECT_EQ(record.HostLinkValue6(), 1u) << "parameter 4";
    // Nothing typed in the test leads to this class and number; they belong to the host type and
    // come from the database.
    EXPECT_EQ(record.m_HostProtocolClass, 1);
    EXPECT_EQ(record.m_HostProtocolNumber, 40);
    EXPECT_EQ(record.m_HostPendingFlag, 0u);
}

// The first opening after the library is loaded proposes the host type's option default (off for
// MODBUS RTU) to a project never saved; a saved project shows the option it was saved with. (The
// library is loaded for the test; a cancelled sheet leaves its first opening to come.)
TEST_F(HostIFDriverPageTest, TheOptionDefaultIsANewProjectsASavedProjectKeepsItsOption)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    struct Case
    {
        uint32_t savedTime;
        bool ticked;
    } cases[] = {{0, false}, {0x5F000000, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.savedTime);
        ProjectSettings record = Record("MODBUS RTU");
        // Both records carry the option switched on, so the saved time alone decides between the
        // default (off) and the stored option (on).
        record.m_HostProtocolOption = 1;
        record.SavedTime() = c.savedTime;
        // Starts as the opposite of what is expected, so the check fails if the action never ran.
        bool shown = false, ticked = !c.ticked;
        // Cancel is needed here: with an OK in the first round, the second would no longer be a
        // first opening, and its tick would say nothing about the saved time.
        RunOnDriverPage(
            record,
            [&](CPropertySheet&, HWND page)
            {
                shown = Shown(page, IDC_HIF_OPTION);
                ticked = Checked(page, IDC_HIF_OPTION);
            },
            IDCANCEL);
        EXPECT_TRUE(shown);
        EXPECT_EQ(ticked, c.ticked);
    }
}

TEST_F(HostIFDriverPageTest, WithoutAPortListVariantEveryControlIsDisabledAndParameter4Hidden)
{
    ProjectSettings record = Record("MODBUS RTU");
    record.PortList().m_PortListVariant = 0;
    // Both start as true, the wrong answer, so a page that never came up cannot pass.
    bool anyEnabled = true, parameter4Shown = true;
    RunOnDriverPage(
        record,
        [&](CPropertySheet&, HWND page)
        {
            // Reset only once the page is there. The loop then collects with OR, so a single
            // enabled control is enough to fail the test.
            anyEnabled = false;
            for (int id : {IDC_HIF_PARAMETER1, IDC_HIF_PARAMETER2, IDC_HIF_PARAMETER3, IDC_HIF_LINK_VALUE1,
                           IDC_HIF_LINK_VALUE2, IDC_HIF_LINK_VALUE3, IDC_HIF_PARAMETER1_SPIN,
                           IDC_HIF_LINK_VALUE3_SPIN})
                anyEnabled = anyEnabled || Enabled(page, id);
            parameter4Shown = Shown(page, IDC_HIF_PARAMETER4);
        },
        IDCANCEL);
    EXPECT_FALSE(anyEnabled);
    EXPECT_FALSE(parameter4Shown);
}

TEST_F(HostIFDriverPageTest, TheSpinsStepTheirOwnValueInTheirBase)
{
    ProjectSettings record = Record("ROC Protocol");
    std::string linkValue3, linkValue1;
    int landing = 0;
    LRESULT below = 0;
    RunOnDriverPage(
        record,
        [&](CPropertySheet&, HWND page)
        {
            // Returns the page's answer to the notice. For an up-down control an answer other than
            // 0 means that it must not make the step.
            auto spin = [page](int id, int position, int delta)
            {
                NMUPDOWN notice = {};
                notice.hdr.hwndFrom = ::GetDlgItem(page, id);
                notice.hdr.idFrom = static_cast<UINT_PTR>(id);
                notice.hdr.code = UDN_DELTAPOS;
                notice.iPos = position;
                notice.iDelta = delta;
                return ::SendMessageA(page, WM_NOTIFY, static_cast<WPARAM>(id),
                                      reinterpret_cast<LPARAM>(&notice));
            };
            // Octal 17 is 15: one up is 16, octal 20; the spin's own step of 1 then lands on the position 20.
            spin(IDC_HIF_PARAMETER3_SPIN, 17, 1);
            // No real step follows a notice sent by hand, so the test adds the 1 itself. The page
            // must have left the spin at 19 for the control's own step to reach 20.
            landing =
                static_cast<int>(::SendDlgItemMessageA(page, IDC_HIF_PARAMETER3_SPIN, UDM_GETPOS32, 0, 0)) +
                1;
            // 255 is the top of the range, so this field is at its limit before the step.
            DialogDriver::SetControlText(page, IDC_HIF_LINK_VALUE3, "255");
            spin(IDC_HIF_LINK_VALUE3_SPIN, 0, 1);
            linkValue3 = ControlText(page, IDC_HIF_LINK_VALUE3);
            // Read after the step of link value 3, to show that the handler has not touched a
            // neighbouring value.
            linkValue1 = ControlText(page, IDC_HIF_LINK_VALUE1);
            // From position 0 a step of -1 would lead out of the range, so here the page's answer
            // is what counts and not a text.
            below = spin(IDC_HIF_PARAMETER1_SPIN, 0, -1);
        },
        IDCANCEL);
    EXPECT_EQ(landing, 20);
    EXPECT_EQ(linkValue3, "255") << "no step past 255";
    EXPECT_EQ(linkValue1, "0") << "the other link values stay";
    EXPECT_NE(below, 0) << "a step below 1 is refused";
}

// A station network's block: both addresses registered as kind 9 and referenced by the host link;
// clearing the block releases both references before the handles go.
TEST_F(HostIFDriverPageTest, TheLinkAddressBlockRegistersReferencesAndReleasesItsAddresses)
{
    ProjectSettings record = Record("MODBUS TCP");
    // This flag makes the project a network of stations, for which the page shows the block.
    // Without it the block stays hidden, whatever the other link values say.
    record.m_LinkFlag = 1;
    EXPECT_EQ(RunOnDriverPage(record,
                              [&](CPropertySheet&, HWND page)
                              {
                                  Click(page, IDC_HIF_LINK_ENABLED);
                                  DialogDriver::SetControlText(page, IDC_HIF_LINK_ADDRESS, "D100");
                                  Click(page, IDC_HIF_BLOCK_ENABLED);
                                  DialogDriver::SetControlText(page, IDC_HIF_BLOCK_ADDRESS, "D200");
                                  DialogDriver::SetControlText(page, IDC_HIF_BLOCK_COUNT, "4");
                              }),
              IDOK);
    // Each entry is the kind and the text. The link address is registered before the station
    // block, which is why they get 60 and 61 in that order.
    EXPECT_EQ(m_stored, (std::vector<std::string>{"9:D100", "9:D200"}));
    EXPECT_EQ(record.m_LinkAddressEnabled, 1u);
    EXPECT_EQ(record.m_LinkAddressHandle, 60u);
    EXPECT_EQ(record.m_StationBlockHandle, 61u);
    EXPECT_EQ(record.m_StationBlockEnabled, 1u);
    EXPECT_EQ(record.m_StationBlockCount, 4);
    EXPECT_EQ(m_uses, (std::vector<std::string>{"+60 25/25", "+61 25/25"}));

    // Emptied so that the second run's list holds its own messages only, without the two
    // references added above.
    m_uses.clear();
    // One click turns the link address off, and the station block goes with it although its own
    // box is not touched.
    EXPECT_EQ(RunOnDriverPage(record, [&](CPropertySheet&, HWND page) { Click(page, IDC_HIF_LINK_ENABLED); }),
              IDOK);
    EXPECT_EQ(m_uses, (std::vector<std::string>{"-60 25/25", "-61 25/25"})) << "no reference left behind";
    EXPECT_EQ(record.m_LinkAddressHandle, 0u);
    EXPECT_EQ(record.m_StationBlockHandle, 0u);
    EXPECT_EQ(record.m_LinkOptionA, 1u);
    EXPECT_EQ(record.m_LinkOptionB, 1u);
    EXPECT_EQ(record.m_StationBlockEnabled, 0u);
}

// The older builds have no link address block: hidden on a network of stations, nothing checked or
// registered through the device manager, and its record words left as they were.
TEST_F(HostIFDriverPageTest, TheOlderBuildsHaveNoLinkAddressBlock)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    ProjectSettings record = Record("MODBUS TCP");
    record.m_LinkFlag = 1;
    // The values 1, 7 and 9 serve as marks: they must come back unchanged after OK, which shows
    // that this build does not write the block's words at all.
    record.m_LinkAddressEnabled = 1;
    record.m_LinkAddressHandle = 7;
    record.m_StationBlockCount = 9;
    std::vector<int> shown;
    EXPECT_EQ(RunOnDriverPage(record,
                              [&](CPropertySheet&, HWND page)
                              {
                                  for (int id : {IDC_HIF_LINK_ENABLED, IDC_HIF_LINK_ADDRESS, IDC_HIF_BLOCK_ENABLED,
                                                 IDC_HIF_BLOCK_ADDRESS, IDC_HIF_BLOCK_COUNT, IDC_HIF_BLOCK_COUNT_SPIN})
                                      if ((::GetWindowLongA(::GetDlgItem(page, id), GWL_STYLE) & WS_VISIBLE) != 0)
                                          shown.push_back(id);
                              }),
              IDOK);
    // The message is evaluated only if the check fails, and then the list does have a first
    // element.
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_TRUE(m_stored.empty());
    EXPECT_TRUE(m_uses.empty());
    EXPECT_EQ(record.m_LinkAddressEnabled, 1u);
    EXPECT_EQ(record.m_LinkAddressHandle, 7u);
    EXPECT_EQ(record.m_StationBlockCount, 9);
}

// The Rask template numbers the block's checks and browse button 5224, 5230 and 5229 and has no
// station count to edit: a page made with the link address on keeps the device manager's count of
// stations (whatever was stored or typed), one made with it off the stored count.
TEST_F(HostIFDriverPageTest, TheRaskBlockTakesItsButtonsByItsRowAndTheDeviceManagersCount)
{
    UseSeriesLibrary("Rask\\RaskDlg.dll");
    int countAsks = 0;
    // Takes the place of the script from SetUp, so this test does not collect references in
    // m_uses; it counts the questions for the number of stations instead.
    m_devices.SetScript(
        [this, &countAsks](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_DM_GET_STATION_COUNT)
                return AnswerStoredAddresses(message, wParam, lParam);
            ++countAsks;
            *reinterpret_cast<uint16_t*>(lParam) = 5;
            return 0;
        });
    // With the link address on at opening there is one question, and the answer 5 replaces the
    // record's 9. With it off there is no question, and 9 survives although the box is ticked
    // later in the run.
    const struct
    {
        uint32_t linkOn;
        int asks;
        int16_t stored;
    } cases[] = {{1, 1, 5}, {0, 0, 9}};
    for (const auto& c : cases)
    {
        countAsks = 0;
        // The list belongs to the fixture and would otherwise still hold the addresses of the
        // first round.
        m_stored.clear();
        ProjectSettings record = Record("MODBUS TCP");
        record.m_LinkFlag = 1;
        record.m_LinkAddressEnabled = c.linkOn;
        record.m_StationBlockCount = 9;
        std::vector<int> shown;
        EXPECT_EQ(RunOnDriverPage(record,
                                  [&](CPropertySheet&, HWND page)
                                  {
                                      // The list mixes the Rask numbers with those of the other
                                      // template. Comparing the whole result shows both that the
                                      // Rask controls are there and that none of the others is.
                                      for (int id : {IDC_RASK_HIF_LINK_ENABLED, IDC_RASK_HIF_LINK_BROWSE,
                                                     IDC_RASK_HIF_BLOCK_ENABLED, IDC_HIF_LINK_ENABLED,
                                                     IDC_HIF_LINK_BROWSE, IDC_HIF_BLOCK_ENABLED, IDC_HIF_BLOCK_COUNT,
                                                     IDC_HIF_BLOCK_COUNT_SPIN})
                                          if (Shown(page, id))
                                              shown.push_back(id);
                                      // A click toggles the box, so it is made only where the box
                                      // starts off. Both rounds then reach OK with the link
                                      // address on.
                                      if (c.linkOn == 0)
                                          Click(page, IDC_RASK_HIF_LINK_ENABLED);
                                      DialogDriver::SetControlText(page, IDC_HIF_LINK_ADDRESS, "D100");
                                      Click(page, IDC_RASK_HIF_BLOCK_ENABLED);
                                      DialogDriver::SetControlText(page, IDC_HIF_BLOCK_ADDRESS, "D200");
                                      // 0 would be refused where the count can be edited, as the
                                      // next test shows. Here OK goes through and the 0 is not
                                      // stored.
                                      DialogDriver::SetControlText(page, IDC_HIF_BLOCK_COUNT, "0");
                                  }),
                  IDOK)
            << "link " << c.linkOn;
        EXPECT_EQ(shown, (std::vector<int>{IDC_RASK_HIF_LINK_ENABLED, IDC_RASK_HIF_LINK_BROWSE,
                                           IDC_RASK_HIF_BLOCK_ENABLED}))
            << "link " << c.linkOn;
        EXPECT_EQ(countAsks, c.asks) << "link " << c.linkOn;
        EXPECT_EQ(m_stored, (std::vector<std::string>{"9:D100", "9:D200"})) << "link " << c.linkOn;
        EXPECT_EQ(record.m_LinkAddressEnabled, 1u);
        EXPECT_EQ(record.m_StationBlockEnabled, 1u);
        EXPECT_EQ(record.m_StationBlockCount, c.stored) << "link " << c.linkOn;
    }
}

TEST_F(HostIFDriverPageTest, TheStationCountMustLieWithinTheNetworksStations)
{
    // 0 and 33 lie just outside 1 to 32, and the empty text is no number. No box of the block is
    // ticked before, so network mode alone is enough for the count to be checked.
    for (const char* count : {"0", "33", ""})
    {
        ProjectSettings record = Record("MODBUS TCP");
        record.m_LinkFlag = 1;
        EXPECT_EQ(RunOnDriverPage(record, [&](CPropertySheet&, HWND page)
                                  { DialogDriver::SetControlText(page, IDC_HIF_BLOCK_COUNT, count); }),
                  IDCANCEL)
            << count;
        EXPECT_EQ(m_boxes.Last().text, Formatted(TXT_MSG_VALUE_OUT_OF_RANGE, 1, 32)) << count;
    }
    // Without network mode the block is hidden and none of its checks runs.
    ProjectSettings single = Record("MODBUS TCP");
    // The link address is on but the network flag is not set, so the flag alone decides whether
    // the block is shown.
    single.m_LinkAddressEnabled = 1;
    bool shown = true;
    EXPECT_EQ(RunOnDriverPage(single,
                              [&](CPropertySheet&, HWND page)
                              {
                                  shown = Shown(page, IDC_HIF_LINK_ENABLED);
                                  // The same 0 was refused above; here it must not keep OK from
                                  // closing the sheet.
                                  DialogDriver::SetControlText(page, IDC_HIF_BLOCK_COUNT, "0");
                              }),
              IDOK);
    EXPECT_FALSE(shown);
}

// The station address block's last address: the first stepped count - 1 times; a block that runs into
// its device's limit before its last station shows the overflow note, and OK asks first (Cancel
// returns to the first address).
TEST_F(HostIFDriverPageTest, TheStationBlockShowsItsLastAddressOrItsOverflow)
{
    // The script holds this by reference, so each case sets its own limit without a new script.
    uint32_t limit = 1000;
    // Acts out a device whose addresses are a D and a decimal number, with each step adding 1. The
    // page does its counting through these messages, so the test decides where the device ends.
    m_devices.SetScript(
        [this, &limit](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            switch (message)
            {
            case WM_DM_PARSE_ADDRESS_TEXT:
                // The + 1 skips the letter, so D100 gives 100.
                reinterpret_cast<AddressTextRequest*>(lParam)->m_Address.m_AddressNumber =
                    static_cast<uint32_t>(
                        std::atoi(static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam)) + 1));
                return 1;
            case WM_DM_NEXT_ADDRESS:
                ++reinterpret_cast<DeviceAddress*>(lParam)->m_AddressNumber;
                return 1;
            case WM_DM_FORMAT_ADDRESS:
                reinterpret_cast<CString*>(lParam)->Format(
                    "D%u", reinterpret_cast<DeviceAddress*>(wParam)->m_AddressNumber);
                return 1;
            case WM_DM_IS_AT_ADDRESS_LIMIT:
            {
                // The question is answered from the address text: at a limit of 102, D101 is still
                // below it and D102 has reached it.
                const CString& text = reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText;
                *reinterpret_cast<int32_t*>(wParam) =
                    static_cast<uint32_t>(std::atoi(static_cast<LPCSTR>(text) + 1)) >= limit;
                return 1;
            }
            default:
                return AnswerStoredAddresses(message, wParam, lParam);
            }
        });
    // Four stations from D100 take three steps: 101, 102 and 103. With a limit of 1000 the last
    // address is therefore D103. With a limit of 102 the third station is already at the end, so
    // the fourth has no address and the note appears.
    const struct
    {
        uint32_t limit;
        std::string last;
        int result;
    } cases[] = {
        {1000, "-  D103", IDOK},
        {102, "-  " + UiTextOf(TXT_UI_STATION_BLOCK_OVERFLOW), IDCANCEL},
    };
    for (const auto& c : cases)
    {
        limit = c.limit;
        ProjectSettings record = Record("MODBUS TCP");
        record.m_LinkFlag = 1;
        std::string last;
        int focused = 0;
        // The answer has to be waiting before the sheet opens, since the question comes during the
        // action's OK. It is queued only for the case that asks, so that no answer is left over
        // for another box.
        if (c.result == IDCANCEL)
            m_boxes.Queue(IDCANCEL); // the overflow question
        const size_t before = m_boxes.Count();
        const int result = RunOnDriverPage(
            record,
            [&](CPropertySheet& sheet, HWND page)
            {
                Click(page, IDC_HIF_LINK_ENABLED);
                DialogDriver::SetControlText(page, IDC_HIF_LINK_ADDRESS, "D10");
                Click(page, IDC_HIF_BLOCK_ENABLED);
                DialogDriver::SetControlText(page, IDC_HIF_BLOCK_COUNT, "4");
                DialogDriver::SetControlText(page, IDC_HIF_BLOCK_ADDRESS, "D100");
                // Read after the count and the first address are both in, because the shown text
                // depends on the two together.
                last = ControlText(page, IDC_HIF_BLOCK_LAST);
                Press(sheet, IDOK);
                focused = ::GetDlgCtrlID(::GetFocus());
            },
            IDCANCEL);
        EXPECT_EQ(last, c.last) << c.limit;
        EXPECT_EQ(result, c.result) << c.limit;
        if (c.result == IDCANCEL)
        {
            // Exactly one box, the question itself: after Cancel no second message may follow.
            ASSERT_EQ(m_boxes.Count(), before + 1);
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_STATION_BLOCK_PAST_LIMIT));
            EXPECT_EQ(focused, IDC_HIF_BLOCK_ADDRESS);
            EXPECT_EQ(record.m_LinkAddressEnabled, 0u) << "nothing written";
        }
    }
}
} // namespace HostIFDriverPageTests
