// The dispatcher's own codes: 12 chooses between two dialogs as the project database says, 53 and 115
// keep the device browser and the service window of SLOT_DIALOG_LIBRARY, 134 applies the project
// settings' pages without showing them, and codes without a case answer IDCANCEL. The dialogs of other
// components and the browser are played here.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "Frame/CBasePSheet.h"
#include "DeviceBrowser/CDeviceBrowserBase.h"
#include "Frame/CDialogLibraryWnd.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DialogLibrary/DialogLibraryMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Frame/DialogDispatcher.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogPatterns.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "Records/Project/ProjectSettings.h"
#include "fixtures/PageFixtureRecord.h"

namespace DispatcherTests
{
std::vector<int> g_ranCodes;

template <int Code> int RecordRun(void*)
{
    g_ranCodes.push_back(Code);
    return 1000 + Code;
}

// Code 63 is not built in this series yet; the series' own code 14 (the colour palette) comes first.
const DialogCase kPlayedCases[] = {
    {63, &RecordRun<63>, nullptr},
};

// The fixture's pages note what happens to them into the record given, whatever record their factory
// is handed: the project settings sheet runs on a ProjectSettings.
typedef void(__cdecl* UseFixtureRecordFunction)(PageFixtureRecord* record);

constexpr UINT kBrowserEndsLoop = 1138;

// The device browser: titled as the string resources name it, and its modal loop ends at once.
class PlayedBrowser : public CDeviceBrowserBase
{
public:
    static int s_made;
    PlayedBrowser() { ++s_made; }
    void SetRequest(HWND, void* request) override { m_request = request; }
    int RunModalLoop() override { return kBrowserEndsLoop; }
    BOOL OnInitDialog() override
    {
        SetWindowText("Device Browser");
        return CDeviceBrowserBase::OnInitDialog();
    }
    void* m_request = nullptr;
};
int PlayedBrowser::s_made = 0;

CDeviceBrowserBase* MakePlayedBrowser()
{
    return new PlayedBrowser;
}

class DispatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_fixture = AfxLoadLibrary("PageFactoryFixture.dll");
        ASSERT_NE(m_fixture, nullptr);
        m_keptResources = AfxGetResourceHandle();
        AfxSetResourceHandle(m_fixture);
        DialogLibraryState::SetInstance(m_fixture);
        SetAddedDialogCases(kPlayedCases, 1);
        m_useRecord = reinterpret_cast<UseFixtureRecordFunction>(::GetProcAddress(m_fixture, "UseFixtureRecord"));
        ASSERT_NE(m_useRecord, nullptr);
        g_ranCodes.clear();
        m_strings.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_STR_GET_UI_TEXT && wParam == 5309)
                *reinterpret_cast<CString*>(lParam) = "Device Browser";
            return 1;
        });
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
    }
    void TearDown() override
    {
        RunDialogCode(115, nullptr);
        DialogLibraryState::SetDeviceBrowserFactory(nullptr);
        SetAddedDialogCases(nullptr, 0);
        m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, nullptr);
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, nullptr);
        AfxSetResourceHandle(m_keptResources);
        if (m_useRecord != nullptr)
            m_useRecord(nullptr);
        if (m_fixture != nullptr)
            AfxFreeLibrary(m_fixture);
    }

    UseFixtureRecordFunction m_useRecord = nullptr;

    SlotTableProcess m_process;
    RecordingWindow m_strings;
    HINSTANCE m_fixture = nullptr;
    HINSTANCE m_keptResources = nullptr;
};

TEST_F(DispatcherTest, CodesWithoutACaseAnswerCancelAndBuildNothing)
{
    for (int code : {0, 9, 13, 140, 142, -5, 53})
        EXPECT_EQ(RunDialogCode(code, nullptr), IDCANCEL) << "code " << code; // 53: no request to show
    EXPECT_TRUE(g_ranCodes.empty());
}

TEST_F(DispatcherTest, CodeTwelveRunsTheDialogTheProjectDatabaseChooses)
{
    // Without an answer the swatch palette of code 63 runs, which cannot stand without its request.
    EXPECT_EQ(RunDialogCode(12, nullptr), IDCANCEL) << "no project database: the swatch palette";
    RecordingWindow database([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_PDB_IS_COLOUR_DISPLAY)
            *reinterpret_cast<int32_t*>(lParam) = 1;
        return 1;
    });
    m_process.Table().RegisterSlot(SLOT_PROJECT_DB, database.Handle());
    // the 232-colour palette of code 14, which cannot stand without its request
    EXPECT_EQ(RunDialogCode(12, nullptr), IDCANCEL);
    EXPECT_TRUE(g_ranCodes.empty()) << "both palettes are the library's own";
    EXPECT_EQ(database.WParamsOf(WM_PDB_IS_COLOUR_DISPLAY), (std::vector<WPARAM>{0}));
}

// A project without port uses shows nine of the list's pages: 1, 2, 3, 9 to 13 and 16.
TEST_F(DispatcherTest, TheSilentApplyAppliesEveryPageThenCommitsThem)
{
    PageFixtureRecord pages;
    m_useRecord(&pages);
    ProjectSettings record;
    EXPECT_EQ(RunDialogCode(134, &record), IDOK);
    int applied = 0, committed = 0;
    for (const std::string& event : pages.events)
    {
        applied += event.rfind("apply ", 0) == 0;
        committed += event.rfind("commit ", 0) == 0;
    }
    EXPECT_EQ(applied, 9);
    EXPECT_EQ(committed, 9);
    EXPECT_EQ(pages.events.back(), "commit 16") << "the commits follow the applies, in page order";
}

TEST_F(DispatcherTest, TheSilentApplyStopsAtAPageThatRefusesCommitsNoneAndSaysSo)
{
    PageFixtureRecord pages;
    pages.refusingPage = 3;
    m_useRecord(&pages);
    ProjectSettings record;
    EXPECT_EQ(RunDialogCode(134, &record), 0) << "a page refused: nothing applied";
    std::vector<std::string> applies;
    for (const std::string& event : pages.events)
    {
        EXPECT_NE(event.rfind("commit ", 0), 0u) << event;
        if (event.rfind("apply ", 0) == 0)
            applies.push_back(event);
    }
    EXPECT_EQ(applies, (std::vector<std::string>{"apply 1", "apply 2", "apply 3"}));
}

TEST_F(DispatcherTest, TheBrowserOpensOnceIsReusedAndAfterItsCloseIsMadeAnew)
{
    DialogLibraryState::SetDeviceBrowserFactory(&MakePlayedBrowser);
    PlayedBrowser::s_made = 0;
    DeviceBrowserRequest browseOnly;
    browseOnly.m_Context = DM_BROWSER_WHOLE_PROJECT;
    EXPECT_EQ(RunDialogCode(53, &browseOnly), IDCANCEL) << "nobody waits for a browse-only request";
    CDeviceBrowserBase* first = DialogLibraryState::Browser();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->GetSafeHwnd(), nullptr);
    EXPECT_TRUE(first->IsWindowVisible());
    HWND service = GetSlotWindow(SLOT_DIALOG_LIBRARY);
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(DialogLibraryState::ServiceWindow()->Partner(), first->GetSafeHwnd());

    DeviceBrowserRequest waiting;
    waiting.m_Context = DM_BROWSER_ADDRESS_FIELD;
    EXPECT_EQ(RunDialogCode(53, &waiting), static_cast<int>(kBrowserEndsLoop));
    EXPECT_EQ(DialogLibraryState::Browser(), first) << "the open browser is shown again";
    EXPECT_EQ(GetSlotWindow(SLOT_DIALOG_LIBRARY), service);
    EXPECT_EQ(static_cast<PlayedBrowser*>(first)->m_request, &waiting);

    EXPECT_EQ(RunDialogCode(115, nullptr), IDCANCEL);
    EXPECT_EQ(DialogLibraryState::Browser(), nullptr);
    EXPECT_EQ(DialogLibraryState::ServiceWindow(), nullptr);
    EXPECT_EQ(GetSlotWindow(SLOT_DIALOG_LIBRARY), nullptr);

    // After the close the browser and its service window are made anew.
    EXPECT_EQ(RunDialogCode(53, &browseOnly), IDCANCEL);
    ASSERT_NE(DialogLibraryState::Browser(), nullptr);
    ASSERT_NE(DialogLibraryState::ServiceWindow(), nullptr);
    EXPECT_NE(GetSlotWindow(SLOT_DIALOG_LIBRARY), nullptr);
    EXPECT_EQ(DialogLibraryState::ServiceWindow()->Partner(), DialogLibraryState::Browser()->GetSafeHwnd());
    EXPECT_EQ(PlayedBrowser::s_made, 2);
}

TEST_F(DispatcherTest, TheServiceWindowRelaysOnlyTheTwoRefreshKinds)
{
    RecordingWindow browser;
    CDialogLibraryWnd service;
    EXPECT_EQ(service.RegisterWithPartner(nullptr), 0);
    EXPECT_EQ(service.GetSafeHwnd(), nullptr);
    ASSERT_EQ(service.RegisterWithPartner(browser.Handle()), 1);
    for (LPARAM kind : {LPARAM(0), LPARAM(171), LPARAM(172), LPARAM(173), LPARAM(174)})
        EXPECT_EQ(SendToSlot(SLOT_DIALOG_LIBRARY, WM_DLG_REFRESH_DEVICE_BROWSER, 0, kind), 0);
    ASSERT_EQ(browser.Count(WM_DEVICE_BROWSER_REFRESH), 2);
    EXPECT_EQ(browser.Received()[0].lParam, 172);
    EXPECT_EQ(browser.Received()[1].lParam, 173);
    service.Unregister();
    EXPECT_EQ(service.Partner(), nullptr);
    service.DestroyWindow();
}
} // namespace DispatcherTests
