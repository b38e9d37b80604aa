// The sheet base on the pages of a fixture library: its page lists and factories come from the current
// resource module, the two name filters, null factories and unknown names, the start page, and the
// device manager's count of open dialogs.
#include <gtest/gtest.h>

#include <windows.h>

#include "Frame/CBaseDlg.h"
#include "Frame/CBasePSheet.h"
#include "DialogDriver.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Frame/DialogPatterns.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "fixtures/PageFixtureRecord.h"

namespace SheetBaseTests
{
// The fixture library supplies page lists and factories, a recording window takes the device
// manager's place, and m_record is what the pages are made on. The library must be the current
// resource module while pages are added or a sheet window is created, so tests open a
// ResourceModuleSwitch around those steps.
class SheetBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        // The slot has to be filled before a test builds a sheet, because the constructor already
        // reports to the device manager.
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_deviceManager.Handle());
        m_fixture = AfxLoadLibrary("PageFactoryFixture.dll");
        ASSERT_NE(m_fixture, nullptr);
    }
    void TearDown() override
    {
        // The slot is emptied while the recording window still exists. Members are destroyed in
        // reverse order, so m_deviceManager goes before m_process, and the table would otherwise
        // hold the handle of a destroyed window for a while.
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, nullptr);
        // TearDown also runs after a failed assertion in SetUp, so the module may not have been
        // loaded.
        if (m_fixture != nullptr)
            AfxFreeLibrary(m_fixture);
    }
    // The pages the list adds, with the fixture as the current resource module.
    int PagesOf(int countId, int extensionFlag, int hostPortFlag)
    {
        // Declared before the sheet, the switch is undone after the sheet is destroyed.
        ResourceModuleSwitch fixtureCurrent(m_fixture);
        CBasePSheet sheet;
        // Both flags must be set before the pages are added, since the name filters work during
        // the adding.
        sheet.m_ExtensionFlag = extensionFlag;
        sheet.m_HostPortFlag = hostPortFlag;
        sheet.AddPagesFromList(countId, &m_record);
        // The property sheet's own page count and the count the sheet base keeps must agree, so an
        // entry that is filtered out or yields no page may not remain in either.
        EXPECT_EQ(sheet.GetPageCount(), sheet.GetListedPageCount());
        return sheet.GetPageCount();
    }

    SlotTableProcess m_process;
    RecordingWindow m_deviceManager;
    HINSTANCE m_fixture = nullptr;
    PageFixtureRecord m_record;
};

TEST_F(SheetBaseTest, TheListsAndTheirFiltersGiveTheirPages)
{
    const struct
    {
        // The host-port case list shows how the filters add up: it gives three pages with the
        // extension flag on, two with it off, and one when the host-port flag drops a further
        // page.
        int countId, extensionFlag, hostPortFlag, pages;
    } cases[] = {
        {110, 0, 0, 15}, // the project settings without the host-port extension page
        {110, 1, 0, 16},
        {110, 1, 1, 16},          // no list names the plain host-port page
        {kHostPortCaseListCount, 0, 0, 2}, // the extension name in small letters is filtered too
        {kHostPortCaseListCount, 1, 0, 3},
        {kHostPortCaseListCount, 0, 1, 1}, // the host-port name in capitals is dropped
        {kMixedListCount, 0, 0, 2},        // a null page and an unknown name leave no gap
        {kNotANumberListCount, 0, 0, 0},
        {4242, 0, 0, 0}, // no count string
    };
    for (const auto& c : cases)
        EXPECT_EQ(PagesOf(c.countId, c.extensionFlag, c.hostPortFlag), c.pages)
            << "list " << c.countId << " extension " << c.extensionFlag << " host port " << c.hostPortFlag;
}

TEST_F(SheetBaseTest, PagesKeepTheListsOrderAndHaveHelp)
{
    ResourceModuleSwitch fixtureCurrent(m_fixture);
    CBasePSheet sheet;
    sheet.AddPagesFromList(kMixedListCount, &m_record);
    // This assertion is fatal because the lines below fetch pages 0 and 1.
    ASSERT_EQ(sheet.GetPageCount(), 2);
    EXPECT_NE(sheet.GetPage(0)->m_psp.dwFlags & PSP_HASHELP, 0u);
    EXPECT_NE(sheet.GetPage(1)->m_psp.dwFlags & PSP_HASHELP, 0u);
    // The sheet's own list must hold the very same page object at the same position, not just an
    // equal number of pages.
    EXPECT_EQ(sheet.GetListedPage(0), sheet.GetPage(0));
}

TEST_F(SheetBaseTest, ASheetAndADialogCountAsOpenForTheirWholeLifeShownOrNot)
{
    {
        // The inner block ends the sheet's life, so the closing message can be checked right after
        // it. No window is created here; constructor and destructor alone send the pair.
        CBasePSheet sheet;
        EXPECT_EQ(m_deviceManager.Count(WM_DM_ENTER_SCOPE), 1);
        EXPECT_EQ(m_deviceManager.Count(WM_DM_LEAVE_SCOPE), 0);
    }
    EXPECT_TRUE(ReceivedInOrder(m_deviceManager, {WM_DM_ENTER_SCOPE, WM_DM_LEAVE_SCOPE}));
    // Without clearing, the sheet's pair would still be in the record and the dialog's pair could
    // not be judged by itself.
    m_deviceManager.Clear();
    {
        CBaseDlg dialog(4242);
    }
    EXPECT_TRUE(ReceivedInOrder(m_deviceManager, {WM_DM_ENTER_SCOPE, WM_DM_LEAVE_SCOPE}));
    for (WPARAM kind : m_deviceManager.WParamsOf(WM_DM_ENTER_SCOPE))
        EXPECT_EQ(kind, 0u);
}

TEST_F(SheetBaseTest, FindTagByNameAsksOnlyForANameAndClearsAFailedTag)
{
    CBasePSheet sheet;
    // The sheet's constructor has already sent its opening message, which is removed here.
    m_deviceManager.Clear();
    // The handle starts at a value other than 0, so the test can see that the call cleared it.
    AddressHandle tag = 77;
    EXPECT_EQ(sheet.FindTagByName(2, "", &tag), 0);
    EXPECT_EQ(tag, 0u);
    EXPECT_EQ(m_deviceManager.Count(WM_DM_FIND_TAG), 0);

    // The script writes a handle and still answers 0. The answer decides, so FindTagByName must
    // throw the written 55 away and leave 0.
    m_deviceManager.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_DM_FIND_TAG)
            return 0;
        *reinterpret_cast<AddressHandle*>(lParam) = 55; // a lookup that fails but wrote a handle
        return 0;
    });
    // The previous call left 0 here, which would hide a missing reset, so the handle is set to 77
    // again.
    tag = 77;
    EXPECT_EQ(sheet.FindTagByName(2, "Motor", &tag), 0);
    EXPECT_EQ(tag, 0u);
    // The same handle is written, but now with the answer 1, and this time 55 has to reach the
    // caller.
    m_deviceManager.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_DM_FIND_TAG)
            return 0;
        *reinterpret_cast<AddressHandle*>(lParam) = 55;
        return 1;
    });
    EXPECT_EQ(sheet.FindTagByName(2, "Motor", &tag), 1);
    EXPECT_EQ(tag, 55u);
}

TEST_F(SheetBaseTest, TheStartPageIsShownFirstAndMinusOneLeavesTheFirst)
{
    const struct
    {
        // Start page 7 lies beyond the list, which gives three pages at most, so the sheet falls
        // back to the first page just as it does for -1.
        int startPage, activeIndex;
    } cases[] = {{-1, 0}, {1, 1}, {7, 0}};
    for (const auto& c : cases)
    {
        CBasePSheet sheet;
        {
            // This switch covers only the adding of the pages; a second one below covers the
            // creation of the window.
            ResourceModuleSwitch fixtureCurrent(m_fixture);
            sheet.AddPagesFromList(kHostPortCaseListCount, &m_record);
        }
        // The start page must be known before Create, which is when the first page to show is
        // settled.
        sheet.m_StartPage = c.startPage;
        ResourceModuleSwitch fixtureCurrent(m_fixture); // where the templates are
        ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION));
        sheet.ShowWindow(SW_SHOW);
        EXPECT_EQ(sheet.GetActiveIndex(), c.activeIndex) << "start page " << c.startPage;
        // The window is destroyed explicitly while the sheet object and the resource module switch
        // are still alive.
        sheet.DestroyWindow();
    }
}

TEST_F(SheetBaseTest, AddressHelpAsksTheDeviceManagerForTheBrowserAsADialog)
{
    CBasePSheet sheet;
    m_deviceManager.Clear();
    m_deviceManager.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT {
        return message == WM_DM_SHOW_ADDRESS_HELP ? 1 : 0;
    });
    AddressTextRequest request;
    EXPECT_EQ(sheet.ShowAddressHelp(&request), 1);
    ASSERT_EQ(m_deviceManager.Count(WM_DM_SHOW_ADDRESS_HELP), 1);
    // Besides the number, both parameters are fixed: wParam is 35, and lParam is the address of
    // the caller's own request rather than of a copy.
    EXPECT_EQ(m_deviceManager.WParamsOf(WM_DM_SHOW_ADDRESS_HELP)[0], 35u);
    EXPECT_EQ(m_deviceManager.Received().back().lParam, reinterpret_cast<LPARAM>(&request));
}

TEST_F(SheetBaseTest, AModalSheetEndsWithTheButtonPressedAndARefusingPageKeepsItOpen)
{
    ResourceModuleSwitch fixtureCurrent(m_fixture);
    // One driver serves all cases, so its count of refusals keeps growing and each case compares
    // it with the value taken beforehand.
    DialogDriver driver;
    const struct
    {
        int refusingPage;
        int button;
        // A refused OK does not end the run. In the third case the result is therefore IDCANCEL,
        // which comes from the driver's later cancel, with one refusal counted.
        INT_PTR result;
        int refused;
    } cases[] = {
        {-1, IDOK, IDOK, 0},
        {-1, IDCANCEL, IDCANCEL, 0},
        {18, IDOK, IDCANCEL, 1}, // the shown page refuses: the sheet stays until the driver cancels it
    };
    for (const auto& c : cases)
    {
        PageFixtureRecord record;
        record.refusingPage = c.refusingPage;
        CBasePSheet sheet;
        sheet.AddPagesFromList(kHostPortCaseListCount, &record);
        const int refusedBefore = driver.Refused();
        // The button press has to be queued before DoModal, because that call does not return
        // until the sheet is closed.
        driver.QueueSheet(DialogDriver::PressSheet(c.button));
        EXPECT_EQ(sheet.DoModal(), c.result) << "button " << c.button << " refusing " << c.refusingPage;
        EXPECT_EQ(driver.Refused() - refusedBefore, c.refused);
        EXPECT_EQ(sheet.GetSafeHwnd(), nullptr) << "the window goes with the run";
    }
}
} // namespace SheetBaseTests
