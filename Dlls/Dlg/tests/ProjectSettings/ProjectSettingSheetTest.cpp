// The project settings sheet on the pages of the fixture library (each under its page's class name):
// the pages shown follow the ports' uses, the host network and the compatibility values, or the digits
// of a page selection; each page is found by its class whatever the list skipped; the start page, the
// step and details buttons; OK applies every page before any commits, Cancel reaches the network page
// of a native-tag host.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ProjectSettings/CProjectSettingPSheet.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "DialogDriver.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogPatterns.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/Project/ProjectSettings.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "fixtures/PageFixtureRecord.h"

namespace ProjectSettingSheetTests
{
// The pointer comes from GetProcAddress through an unchecked cast, so the compiler can't compare
// this type with the DLL's export. Change the record type or the calling convention on both sides
// together.
typedef void(__cdecl* UseFixtureRecordFunction)(PageFixtureRecord* record);

// The one host type the scripted project database answers for. A record with another protocol name
// gets 0 from it and so has no station network in these tests.
const char* const kNetworkHost = "NETWORKED HOST";

// Every port added here is a LinkSetting3 whatever the use, so the cases differ by the use number
// alone and not by the kind of port.
void AddPort(ProjectSettings& record, int use)
{
    auto* port = new LinkSetting3;
    port->Function() = use;
    record.PortList().m_Links.Add(TakeOwnership(port));
}

// Names the pages in tab order by their MFC runtime class, which needs no window: the tests call
// it on sheets that were built but not opened.
std::vector<std::string> ClassesShown(const CPropertySheet& sheet)
{
    std::vector<std::string> classes;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        classes.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
    return classes;
}

// The list's pages without the host port extension, in list order, and those a project without port
// uses shows.
const std::vector<std::string> kListOrder = {"CSystemPPage",
                                             "CCommInterfacePPage",
                                             "CHostIFDriverPPage",
                                             "CHostIFNetworkPPage",
                                             "COILinkPPage",
                                             "CPrinterPPage",
                                             "CUserCommPPage",
                                             "CCFCardPPage",
                                             "CExpansionModulePPage",
                                             "CUSBMemoryPPage",
                                             "CFileDetailsPPage",
                                             "CContentsPPage",
                                             "CProjectConfigPinoCompatiblePPage",
                                             "CExtendHostCommunicationPPage",
                                             "CWebServerPPage"};
const std::vector<std::string> kAlwaysShown = {
    "CSystemPPage",    "CCommInterfacePPage", "CHostIFDriverPPage", "CCFCardPPage",   "CExpansionModulePPage",
    "CUSBMemoryPPage", "CFileDetailsPPage",   "CContentsPPage",     "CWebServerPPage"};

// The pages always shown and the conditional ones given, at their places in the list.
std::vector<std::string> AlwaysShownAnd(std::initializer_list<const char*> conditional)
{
    // Walks kListOrder and not the argument, so the result is in list order however the caller
    // orders its names. AlwaysShownAnd({"CPrinterPPage"}) gives ten names, with the printer page
    // between CHostIFDriverPPage and CCFCardPPage. A name that kListOrder lacks is dropped without
    // a failure.
    std::vector<std::string> classes;
    for (const std::string& name : kListOrder)
        if (std::find(kAlwaysShown.begin(), kAlwaysShown.end(), name) != kAlwaysShown.end() ||
            std::find_if(conditional.begin(), conditional.end(), [&](const char* c) { return name == c; }) !=
                conditional.end())
            classes.push_back(name);
    return classes;
}

class ProjectSettingSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_fixture = AfxLoadLibrary("PageFactoryFixture.dll");
        ASSERT_NE(m_fixture, nullptr);
        m_useRecord =
            reinterpret_cast<UseFixtureRecordFunction>(::GetProcAddress(m_fixture, "UseFixtureRecord"));
        ASSERT_NE(m_useRecord, nullptr);
        // The pages in the DLL share this record with the test: it reads their events and
        // cancelled lists and sets refusingPage. The DLL holds only the address, so TearDown takes
        // it back before m_pages is destroyed.
        m_useRecord(&m_pages);
        // Read before the next line replaces it, as TearDown has to put this value back.
        m_keptResources = AfxGetResourceHandle();
        AfxSetResourceHandle(m_fixture);
        DialogLibraryState::SetInstance(m_fixture);
        // a host type with a station network, and the compatibility values the test sets
        m_database.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                const CString& hostType = *reinterpret_cast<const CString*>(wParam);
                // The message is tested first, so for other messages the short circuit keeps
                // wParam from being read as a string.
                if (message != WM_PDB_GET_HOST_TEXT || hostType != kNetworkHost)
                    return 0;
                auto* station = reinterpret_cast<HostTextEntry*>(lParam);
                // The step mode test expects this text and port in the record's station table, so
                // change them together.
                station->m_Text = "10.0.0.1";
                station->m_Port = 502;
                return 1;
            });
        m_core.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // Every id other than WSV_PINO_COMPATIBLE gets m_previousVersion. The members are
                // read when the message arrives, so a test may set them after SetUp, but must do
                // so before Build.
                if (message != WM_CORE_GET_VALUE)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) =
                    wParam == WSV_PINO_COMPATIBLE ? m_pino : m_previousVersion;
                return 1;
            });
        m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // The caption carries its text number, so a test can tell which text was asked for
                // without real resources: number 303 comes out as "ui 303".
                if (message == WM_STR_GET_UI_TEXT)
                    reinterpret_cast<CString*>(lParam)->Format("ui %u", static_cast<unsigned>(wParam));
                return 1;
            });
        // The windows enter the slot table last, when each already has its script.
        for (auto slot : {std::make_pair(SLOT_PROJECT_DB, &m_database), std::make_pair(SLOT_CORE, &m_core),
                          std::make_pair(SLOT_STRING_RESOURCES, &m_strings)})
            m_process.Table().RegisterSlot(slot.first, slot.second->Handle());
    }
    void TearDown() override
    {
        // The slots are emptied first, since the windows behind them go with the fixture's
        // members. The resource handle is put back before the DLL it points to is unloaded.
        for (int slot : {SLOT_PROJECT_DB, SLOT_CORE, SLOT_STRING_RESOURCES})
            m_process.Table().RegisterSlot(slot, nullptr);
        m_useRecord(nullptr);
        AfxSetResourceHandle(m_keptResources);
        AfxFreeLibrary(m_fixture);
    }
    std::unique_ptr<CProjectSettingPSheet> Build(ProjectSettings& record)
    {
        // The switch lasts until Build returns, so it covers the sheet's constructor and SetData.
        // It has ended by the time Run calls DoModal.
        ResourceModuleSwitch fixtureCurrent(m_fixture);
        auto sheet = std::make_unique<CProjectSettingPSheet>();
        // The sheet goes on working on the caller's record: a port added after this call is found
        // by UpdatePageVisibility. The record must therefore outlive the sheet.
        sheet->SetData(&record);
        return sheet;
    }
    // Presses a sheet button and returns once the sheet has handled it.
    static void Press(CPropertySheet& sheet, int button)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), button)));
    }
    int Run(ProjectSettings& record, DialogDriver::SheetAction action)
    {
        // DoModal doesn't return until the sheet closes, so the action has to be queued before it.
        // The action must also close the sheet, or the test hangs in the modal loop.
        m_driver.QueueSheet(std::move(action));
        return static_cast<int>(Build(record)->DoModal());
    }

    // Declared first, so it is built before the windows and the driver below and destroyed after
    // them.
    SlotTableProcess m_process;
    HINSTANCE m_fixture = nullptr;
    HINSTANCE m_keptResources = nullptr;
    UseFixtureRecordFunction m_useRecord = nullptr;
    PageFixtureRecord m_pages;
    RecordingWindow m_database;
    RecordingWindow m_core;
    RecordingWindow m_strings;
    DialogDriver m_driver;
    MessageBoxAnswerer m_boxes;
    int32_t m_pino = 0;
    int32_t m_previousVersion = 0;
};

TEST_F(ProjectSettingSheetTest, ThePagesShownFollowThePortUsesTheHostNetworkAndCompatibility)
{
    // The expected lists are whole and ordered, so a page shown too many fails a case just as a
    // page left out does.
    const struct
    {
        const char* name;
        std::vector<int> uses;
        const char* hostType;
        int32_t previousVersion;
        std::vector<std::string> shown;
    } cases[] = {
        {"no uses", {}, "", 0, kAlwaysShown},
        {"a printer", {0, 8}, "", 0, AlwaysShownAnd({"CPrinterPPage"})},
        {"O/I link slave, user communication 3, sub-host",
         {4, 64, 256},
         "",
         0,
         AlwaysShownAnd({"COILinkPPage", "CUserCommPPage", "CExtendHostCommunicationPPage"})},
        {"O/I link master, user communication 1",
         {2, 16},
         "",
         0,
         AlwaysShownAnd({"COILinkPPage", "CUserCommPPage"})},
        {"a station network", {1}, kNetworkHost, 0, AlwaysShownAnd({"CHostIFNetworkPPage"})},
        {"an earlier version's functions", {}, "", 1, AlwaysShownAnd({"CProjectConfigPinoCompatiblePPage"})},
        {"uses no rule knows", {32768, -1}, "", 0, kAlwaysShown},
    };
    for (const auto& c : cases)
    {
        // Set before Build, because the pages are already chosen when Build returns.
        m_previousVersion = c.previousVersion;
        ProjectSettings record;
        record.m_ProtocolName = c.hostType;
        for (int use : c.uses)
            AddPort(record, use);
        auto sheet = Build(record);
        EXPECT_EQ(ClassesShown(*sheet), c.shown) << c.name;
        // The use is compared as a whole number and not as a bit mask: -1 has the bit of 8 set,
        // yet the last case expects 0 here and no printer page. Only the case with {0, 8} expects
        // 1.
        EXPECT_EQ(sheet->HasPortFunction(8),
                  std::find(c.uses.begin(), c.uses.end(), 8) != c.uses.end() ? 1 : 0)
            << c.name;
    }
    // A use given later (the communication interface page's change) appends its page to the tab row.
    m_previousVersion = 0;
    ProjectSettings record;
    auto sheet = Build(record);
    AddPort(record, 8);
    // Nine pages were there from Build, so the late one makes ten and stands last. Had the port
    // been added before Build, the printer page would be fourth, its place in the list.
    sheet->UpdatePageVisibility();
    EXPECT_EQ(ClassesShown(*sheet).back(), "CPrinterPPage");
    EXPECT_EQ(sheet->GetPageCount(), 10);
}

// Without the host port extension the list skips its factory; every other page still keeps its role.
TEST_F(ProjectSettingSheetTest, EachPageIsKnownByItsClassWhateverTheListSkipped)
{
    // 0 turns the extension off; 2 stands for any count that turns it on.
    for (uint32_t extensionItems : {0u, 2u})
    {
        ProjectSettings record;
        record.m_TypedSettings.m_HostPortExtensionEnabled = extensionItems;
        // Use 1 makes this a host port, so the extension setting alone decides whether the
        // extension page is shown.
        AddPort(record, 1);
        auto sheet = Build(record);
        // PageOf is asked for hidden pages too. This record has no printer port, for instance, so
        // the printer page is not in the tab row but must still be found under its role.
        for (int role = 0; role < PSP_PAGE_ROLES; ++role)
        {
            CPropertyPage* page = sheet->PageOf(static_cast<ProjectSettingPage>(role));
            if (role == PSP_HOST_PORT_EXTENSION && extensionItems == 0)
            {
                EXPECT_EQ(page, nullptr);
                continue;
            }
            // An ASSERT, since the next check dereferences the page.
            ASSERT_NE(page, nullptr) << role;
            EXPECT_STREQ(page->GetRuntimeClass()->m_lpszClassName,
                         CProjectSettingPSheet::ClassNameOf(static_cast<ProjectSettingPage>(role)))
                << "extension items " << extensionItems;
        }
        const std::vector<std::string> shown = ClassesShown(*sheet);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "CHostPortExtensionPPage"),
                  extensionItems != 0 ? 1 : 0)
            << "a host port shows the extension page only while the extension is on";
    }
}

TEST_F(ProjectSettingSheetTest, SelectionModeShowsThePagesOfTheDigitsInTheirOrder)
{
    // The digits decide both the choice and the order, and no port is needed: "750" shows O/I
    // link, printer, system, though the list has them the other way round. In "2x8-6" the x and
    // the dash are skipped, leaving 2, 8 and 6.
    const struct
    {
        const char* selection;
        std::vector<std::string> shown;
    } cases[] = {
        {"750", {"COILinkPPage", "CPrinterPPage", "CSystemPPage"}},
        {"2x8-6", {"CHostIFDriverPPage", "CUSBMemoryPPage", "CUserCommPPage"}},
        {"", {}}, // an empty selection keeps every page the list gave
    };
    for (const auto& c : cases)
    {
        ProjectSettings record;
        record.m_PageSelectionMode = 1;
        record.m_PageSelection = c.selection;
        auto sheet = Build(record);
        // The expected list is not used here. All 15 names of kListOrder stay, the conditional
        // pages included, and the host port extension page is absent because the extension is off.
        if (*c.selection == '\0')
            EXPECT_EQ(sheet->GetPageCount(), 15) << "an empty selection changes nothing";
        else
            EXPECT_EQ(ClassesShown(*sheet), c.shown) << c.selection;
    }
}

// The builds without the expansion module and USB memory pages have seven digits; the older ones take a
// character that is no digit as 0. A page named twice shows once.
TEST_F(ProjectSettingSheetTest, EachSeriesSelectionDigitsNameItsOwnPages)
{
    // Digit 4 is the expansion module page for Seva but the printer page for Rask and Lobi. In
    // Lobi's "7x4-3" the 7 is past the last digit and gives nothing, x gives the system page, 4
    // the printer page, the dash the system page again, which is dropped, and 3 the CF card page.
    // Rask skips the x as Seva does.
    const struct
    {
        const DialogSeries& series;
        const char* selection;
        std::vector<std::string> shown;
    } cases[] = {
        {SevaDialogSeries(), "4x45", {"CExpansionModulePPage", "CPrinterPPage"}},
        {RaskDialogSeries(), "x45", {"CPrinterPPage", "CUserCommPPage"}},
        {LobiDialogSeries(), "510", {"CUserCommPPage", "CCommInterfacePPage", "CSystemPPage"}},
        {LobiDialogSeries(), "7x4-3", {"CSystemPPage", "CPrinterPPage", "CCFCardPPage"}},
        {LobiDialogSeries(), "98760", {"COILinkPPage", "CSystemPPage"}},
        {TavoDialogSeries(), "66a", {"COILinkPPage", "CSystemPPage"}},
    };
    for (const auto& c : cases)
    {
        // The series is state of the whole library and not of one sheet, so it has to be set
        // before Build.
        DialogLibraryState::SetSeries(c.series);
        ProjectSettings record;
        record.m_PageSelectionMode = 1;
        record.m_PageSelection = c.selection;
        auto sheet = Build(record);
        EXPECT_EQ(ClassesShown(*sheet), c.shown) << c.series.name << " " << c.selection;
    }
    // Puts back the series the other tests run with. The loop uses EXPECT and not ASSERT, so a
    // failing case still reaches this line.
    DialogLibraryState::SetSeries(SevaDialogSeries());
}

// Start page 4 counts past the optional pages in front of it: with all of them page 7; with only the
// printer page page 4; without the printer page one less.
TEST_F(ProjectSettingSheetTest, StartPageFourCountsPastTheOptionalPages)
{
    // Three pages always stand in front: system, communication interface and host driver. Four
    // optional ones after them give 3 + 4 = 7, the printer page alone gives 4, and none gives 3.
    // In the last two cases that is the CF card page.
    const struct
    {
        std::vector<int> uses;
        uint32_t extensionItems;
        int active;
    } cases[] = {
        {{1, 2, 8, 16}, 1, 7},
        {{8}, 0, 4},
        {{}, 0, 3},
    };
    for (const auto& c : cases)
    {
        ProjectSettings record;
        record.m_StartPage = 4;
        record.m_TypedSettings.m_HostPortExtensionEnabled = c.extensionItems;
        for (int use : c.uses)
            AddPort(record, use);
        // No page has index -1, so an action that doesn't run fails the check below.
        int active = -1;
        EXPECT_EQ(Run(record,
                      [&](CPropertySheet& sheet)
                      {
                          active = sheet.GetActiveIndex();
                          DialogDriver::PressSheetButton(sheet, IDCANCEL);
                      }),
                  IDCANCEL);
        EXPECT_EQ(active, c.active) << "uses " << c.uses.size();
    }
}

TEST_F(ProjectSettingSheetTest, OkAppliesEveryPageBeforeAnyCommitsAndARefusalKeepsTheSheetOpen)
{
    ProjectSettings record;
    EXPECT_EQ(Run(record, DialogDriver::PressSheet(IDOK)), IDOK);
    std::vector<std::string> applied, committed;
    for (const std::string& event : m_pages.events)
    {
        if (event.rfind("apply ", 0) == 0)
            applied.push_back(event.substr(6));
        if (event.rfind("commit ", 0) == 0)
            committed.push_back(event.substr(7));
        // Checked at each commit while the events are replayed in order: by then all nine pages
        // must have applied. Comparing the two lists afterwards would not show a commit that came
        // in between.
        if (event.rfind("commit ", 0) == 0)
        {
            EXPECT_EQ(applied.size(), kAlwaysShown.size()) << "a commit before every page applied";
        }
    }
    // The numbers by which the fixture's pages report, in tab order. They are not tab indexes:
    // page 10 stands at index 4, which the refusal below relies on.
    const std::vector<std::string> order = {"1", "2", "3", "9", "10", "11", "12", "13", "16"};
    EXPECT_EQ(applied, order);
    EXPECT_EQ(committed, order);

    // The first run left commit events that would fail the last loop of this test.
    m_pages.events.clear();
    m_pages.refusingPage = 10;
    int active = -1;
    EXPECT_EQ(Run(record,
                  [&](CPropertySheet& sheet)
                  {
                      // Press returns after the sheet has dealt with OK, so the active page read
                      // next is the one the refusal left. Cancel then ends the modal loop.
                      Press(sheet, IDOK);
                      active = sheet.GetActiveIndex();
                      DialogDriver::PressSheetButton(sheet, IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(active, 4) << "the refusing page stays active";
    // Pages 1, 2, 3 and 9 come before the refusing page, and even they must not have committed.
    // rfind gives 0 only when the event starts with "commit ".
    for (const std::string& event : m_pages.events)
        EXPECT_NE(event.rfind("commit ", 0), 0u) << event;
}

TEST_F(ProjectSettingSheetTest, TheStepButtonEndsWithEightAndTheDetailsButtonReachesTheActivePage)
{
    ProjectSettings record;
    record.m_OperationCode = CProjectSettingPSheet::kStepMode;
    record.m_ProtocolName = kNetworkHost;
    std::string stepCaption, detailsCaption;
    EXPECT_EQ(Run(record,
                  [&](CPropertySheet& sheet)
                  {
                      stepCaption = DialogDriver::WindowText(::GetDlgItem(sheet.GetSafeHwnd(), 8));
                      detailsCaption = DialogDriver::WindowText(::GetDlgItem(sheet.GetSafeHwnd(), 100));
                      // Index 2 is the page that reports as 3, hence "extra 3" below. The details
                      // button, id 100, leaves the sheet open; the step button closes it with its
                      // own id, 8, as the result.
                      DialogDriver::ShowPage(sheet, 2);
                      DialogDriver::PressSheetButton(sheet, 100);
                      DialogDriver::PressSheetButton(sheet, 8);
                  }),
              8);
    EXPECT_EQ(stepCaption, "ui 303");
    EXPECT_EQ(detailsCaption, "ui 38");
    EXPECT_NE(std::find(m_pages.events.begin(), m_pages.events.end(), "extra 3"), m_pages.events.end());
    for (const HostTextEntry& station : record.StationTable())
        ASSERT_EQ(station.m_Port, 502) << "step mode gives every station the host type's defaults";
    // Entry 31 shows that the text, too, is filled in far down the table.
    EXPECT_STREQ(record.StationTable()[31].m_Text, "10.0.0.1");
}

TEST_F(ProjectSettingSheetTest, TheDetailsButtonOpensOfferingTheViewTheRecordDoesNotShow)
{
    // The value 2 shows that only 1 counts as details shown, and not any value other than 0.
    for (const auto& [showDetails, caption] :
         {std::make_pair(1, "ui 37"), std::make_pair(0, "ui 38"), std::make_pair(2, "ui 38")})
    {
        ProjectSettings record;
        record.m_ShowDetails = showDetails;
        std::string shown;
        Run(record,
            [&](CPropertySheet& sheet)
            {
                // Read before any press, so this is the caption the sheet opened with.
                shown = DialogDriver::WindowText(::GetDlgItem(sheet.GetSafeHwnd(), 100));
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
        EXPECT_EQ(shown, caption) << "ShowDetails " << showDetails;
    }
}

TEST_F(ProjectSettingSheetTest, SelectionModeInStepModeCaptionsOkAndOpensOnTheStartPage)
{
    ProjectSettings record;
    record.m_OperationCode = CProjectSettingPSheet::kStepMode;
    record.m_PageSelectionMode = 1;
    // Three digits give three pages, so start page 2 is the last tab. With so few pages the number
    // is used as the plain index.
    record.m_PageSelection = "015";
    record.m_StartPage = 2;
    std::string okCaption;
    int active = -1;
    Run(record,
        [&](CPropertySheet& sheet)
        {
            okCaption = DialogDriver::WindowText(::GetDlgItem(sheet.GetSafeHwnd(), IDOK));
            active = sheet.GetActiveIndex();
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
    EXPECT_EQ(okCaption, "ui 19");
    EXPECT_EQ(active, 2);
}

TEST_F(ProjectSettingSheetTest, CancelReachesTheNetworkPageOnlyForTheNativeTagHostInAnyCase)
{
    for (const char* hostType :
         {"ethernet/ip(logix native tag)", "Ethernet/IP(Logix Native Tag)", "MODBUS TCP"})
    {
        // m_pages lives through the whole test, so an earlier host's cancel would be counted
        // again.
        m_pages.cancelled.clear();
        ProjectSettings record;
        record.m_ProtocolName = hostType;
        EXPECT_EQ(Run(record, DialogDriver::PressSheet(IDCANCEL)), IDCANCEL);
        const bool nativeTags = CString(hostType).CompareNoCase("Ethernet/IP(Logix Native Tag)") == 0;
        // The scripted database knows none of these host types, so the network page, number 4, is
        // not among the tabs. The sheet has to pass Cancel on to it all the same, and exactly
        // once.
        EXPECT_EQ(std::count(m_pages.cancelled.begin(), m_pages.cancelled.end(), 4), nativeTags ? 1 : 0)
            << hostType;
    }
}
} // namespace ProjectSettingSheetTests
