// The screen list's commands on a project the installed core made, through the loader and the
// installed dialog library with the installed message manager behind them: the screen properties of
// a new popup screen take their title message from the message manager's text browser.
#include <gtest/gtest.h>

#include <windows.h>

#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenPropertyIds.h"
#include "Contracts/ResourceLibrary/SevaTextBrowserIds.h"
#include "DialogDriver.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "Records/Messages/TextFontRecord.h"
#include "SlotTable.h"

namespace InstalledScreenCommandsTests
{
constexpr WPARAM kPopupScreen = 1;

class InstalledScreenCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        ProjectOpenRecord record = m_host.NewProjectRecord("Screens1");
        ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record), 1);
    }
    void TearDown() override
    {
        m_boxes.Queue(IDNO);
        m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        m_host.FreeCore();
    }

    MessageBoxAnswerer m_boxes;
    DialogDriver m_dialogs;
    InstalledProgramHost m_host;
};

// The page asks the message manager with its list record: the browser registers the typed message and
// hands its number back into the page; the sheet's Cancel then makes no screen.
TEST_F(InstalledScreenCommandsTest, ANewPopupsTitleMessageIsChosenInTheMessageManagersBrowser)
{
    std::string shownNumber;
    bool browserOpened = false;
    m_dialogs.Queue(
        [&browserOpened](CDialog& browser)
        {
            browserOpened = true;
            DialogDriver::SetControlText(browser.GetSafeHwnd(), IDC_TB_NUMBER, "7");
            DialogDriver::SetControlText(browser.GetSafeHwnd(), IDC_TB_TEXT, "Pump alarm");
            DialogDriver::PressButton(browser.GetSafeHwnd(), IDC_TB_SELECT);
        });
    m_dialogs.QueueSheet(
        [&shownNumber](CPropertySheet& sheet)
        {
            ASSERT_TRUE(DialogDriver::ShowPageOfClass(sheet, "CScreenPropGeneralPPage"));
            HWND page = sheet.GetActivePage()->GetSafeHwnd();
            ::SendMessageA(::GetDlgItem(page, IDC_SCREEN_TITLE_FROM_MESSAGE), BM_CLICK, 0, 0);
            ::SendMessageA(::GetDlgItem(page, IDC_SCREEN_TITLE_MESSAGE_CHOOSE), BM_CLICK, 0, 0);
            shownNumber = DialogDriver::WindowText(::GetDlgItem(page, IDC_SCREEN_TITLE_MESSAGE));
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });

    EXPECT_NE(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_NEW_SCREEN, kPopupScreen, 0), 1);

    EXPECT_TRUE(browserOpened);
    EXPECT_EQ(shownNumber, "7");
    TextFontRecord message;
    EXPECT_NE(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, 7, reinterpret_cast<LPARAM>(&message)), 0);
    EXPECT_STREQ(message.m_Text, "Pump alarm");
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}
} // namespace InstalledScreenCommandsTests
