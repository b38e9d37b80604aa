// The core's workspace settings command on a project the installed core made, through the loader and
// the installed dialog library: what OK takes over is what the sheet shows the next time, and a
// cancelled sheet leaves it so.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "CPropertySheet.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ResourceLibrary/SevaSettingsDialogIds.h"
#include "DialogDriver.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"

namespace InstalledSettingsCommandsTests
{
class InstalledSettingsCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        ProjectOpenRecord record = m_host.NewProjectRecord("Settings1");
        ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record), 1);
    }
    void TearDown() override
    {
        m_boxes.Queue(IDNO);
        m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        m_host.FreeCore();
    }

    // Runs the command; the zoom and the first shown kind the sheet opened with, then the choices made.
    std::string RunSheet(const char* zoom, bool removeFirstKind, int button)
    {
        std::string seen;
        m_dialogs.QueueSheet([&](CPropertySheet& sheet) {
            HWND objects = PropSheet_GetCurrentPageHwnd(sheet.GetSafeHwnd());
            seen = std::to_string(::SendDlgItemMessageA(objects, IDC_WORKSPACE_SHOWN, LB_GETCOUNT, 0, 0));
            if (removeFirstKind)
            {
                ::SendDlgItemMessageA(objects, IDC_WORKSPACE_SHOWN, LB_SETSEL, TRUE, 0);
                ::SendMessageA(objects, WM_COMMAND, MAKEWPARAM(IDC_WORKSPACE_SHOWN, LBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(::GetDlgItem(objects, IDC_WORKSPACE_SHOWN)));
                ::SendMessageA(::GetDlgItem(objects, IDC_WORKSPACE_HIDE), BM_CLICK, 0, 0);
            }
            DialogDriver::ShowPage(sheet, 0);
            HWND screen = PropSheet_GetCurrentPageHwnd(sheet.GetSafeHwnd());
            char shown[16] = {};
            ::GetDlgItemTextA(screen, IDC_WORKSPACE_ZOOM, shown, sizeof(shown));
            seen += std::string(" ") + shown;
            DialogDriver::ChooseListItem(screen, IDC_WORKSPACE_ZOOM, zoom);
            DialogDriver::PressSheetButton(sheet, button);
        });
        EXPECT_EQ(m_host.AskCore(WM_CORE_EDIT_WORKSPACE_SETTINGS, 0, nullptr), 1);
        return seen;
    }

    MessageBoxAnswerer m_boxes;
    DialogDriver m_dialogs;
    InstalledProgramHost m_host;
};

TEST_F(InstalledSettingsCommandsTest, TheWorkspaceSettingsTakenOverOnOkOpenAgainAndCancelKeepsThem)
{
    EXPECT_EQ(RunSheet("250", true, IDOK), "11 100");
    EXPECT_EQ(RunSheet("400", true, IDCANCEL), "10 250");
    EXPECT_EQ(RunSheet("400", false, IDCANCEL), "10 250");
    EXPECT_EQ(m_dialogs.SheetsOpened(), 3);
}
} // namespace InstalledSettingsCommandsTests
