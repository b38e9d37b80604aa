// The installed Seva dialog library through the program's dialog-library loader, as a component asks
// for a dialog: the loader finds "Seva\SevaDlg.dll" for the Seva model, codes without a case answer
// IDCANCEL at once and show nothing, and a part's sheet opens from the installed library with the
// pages this build has.
#include <gtest/gtest.h>

#include <windows.h>

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "SlotTable.h"

namespace
{
class InstalledSevaDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_host.IsReady()); }

    LRESULT RunDialog(int code, void* record)
    {
        return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, static_cast<WPARAM>(code),
                          reinterpret_cast<LPARAM>(record));
    }

    MessageBoxAnswerer m_boxes;
    DialogDriver m_dialogs;
    InstalledProgramHost m_host;
};
} // namespace

TEST_F(InstalledSevaDialogsTest, CodesWithoutACaseAnswerCancelAndShowNothing)
{
    int record = 5;
    for (int code : {0, 13, 45, 101, 133, 142})
        EXPECT_EQ(RunDialog(code, &record), IDCANCEL) << "code " << code;
    EXPECT_EQ(RunDialog(DLG_PROJECT_CLOSED, nullptr), IDCANCEL);
    EXPECT_EQ(record, 5);
    EXPECT_TRUE(m_dialogs.Opened().empty());
    EXPECT_EQ(m_dialogs.SheetsOpened(), 0);
    EXPECT_NE(::GetModuleHandleA(InstalledFile("Seva\\SevaDlg.dll").c_str()), nullptr)
        << "the loader took the series' dialog library";
}

TEST_F(InstalledSevaDialogsTest, APartKindWithoutAListGetsNoSheetAndTheRecordStays)
{
    FigureRecord part;
    part.m_TypeCode = 525;
    part.m_StartPageIndex = 3;
    EXPECT_NE(RunDialog(22, &part), IDOK);
    EXPECT_EQ(m_dialogs.SheetsOpened(), 0);
    EXPECT_EQ(part.m_TypeCode, 525);
    EXPECT_EQ(part.m_StartPageIndex, 3);
}
