// The memory allocation through the installed libraries: the project manager runs the installed dialog
// library's allocation dialog (code 121), the numbers are typed as a user types them and taken by the
// dialog's own OK, the project is saved, closed and opened again, and every number comes back, in the
// project's settings and in the dialog opened again.
#include <gtest/gtest.h>

#include <windows.h>

#include <iterator>
#include <string>
#include <vector>

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "CDialog.h"
#include "DialogDriver.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SevaProjectSequenceFixture.h"

namespace SevaMemoryAllocationTests
{
using namespace SevaProjectTest;

// The five numbers by their edits, with the values typed.
const struct
{
    int edit;
    const char* typed;
} kTyped[] = {
    {IDC_MEM_ALARM_LOG, "2000"}, {IDC_MEM_LK_SIZE, "4096"}, {IDC_MEM_LKR_SIZE, "3000"},
    {IDC_MEM_OPERATION_LOG, "700"}, {IDC_MEM_SAMPLES, "250"},
};

class SevaMemoryAllocation : public SevaProjectSequence
{
protected:
    void SetUp() override
    {
        SevaProjectSequence::SetUp();
        m_dialogResources = ::LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
        m_dialogLibrary = AfxLoadLibrary(InstalledFile("Seva\\SevaDlg.dll").c_str());
        ASSERT_NE(m_dialogResources, nullptr);
        ASSERT_NE(m_dialogLibrary, nullptr);
        m_createDialog = reinterpret_cast<int (*)(int, void*)>(::GetProcAddress(m_dialogLibrary, "CreateVQDlg"));
        ASSERT_NE(m_createDialog, nullptr);
        m_previousResources = AfxGetResourceHandle();
        AfxSetResourceHandle(m_dialogResources);
        m_process.Table().RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        SaveNewProject();
    }
    void TearDown() override
    {
        SevaProjectSequence::TearDown();
        AfxSetResourceHandle(m_previousResources);
        if (m_dialogLibrary != nullptr)
            AfxFreeLibrary(m_dialogLibrary);
        if (m_dialogResources != nullptr)
            ::FreeLibrary(m_dialogResources);
    }

    // The loader runs the allocation in the installed library; the trend-channel dialog is a double that
    // switches the first channel on, so that the allocation has samples to count.
    LRESULT RunDialog(UINT message, WPARAM code, LPARAM record)
    {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return 0;
        if (code == static_cast<WPARAM>(DLG_MEMORY_ALLOCATION))
            return m_createDialog(DLG_MEMORY_ALLOCATION, reinterpret_cast<void*>(record));
        if (code != static_cast<WPARAM>(DLG_TREND_CHART_CHANNEL_SETTINGS))
            return IDCANCEL;
        LogSettings& channel = reinterpret_cast<LogSettingsTable*>(record)->m_Entries.ElementAt(0);
        channel.m_LoggingCode = 0;
        channel.m_ItemCount = 1;
        return IDOK;
    }
    LRESULT RunAllocation() { return Send(WM_PM_PROJECT_NUMBER_DIALOG); }

    // Types into an edit as the user does: focus in, the text, focus on to the free-bytes field.
    static void Type(HWND dialog, int edit, const std::string& text)
    {
        ::SetFocus(::GetDlgItem(dialog, edit));
        DialogDriver::SetControlText(dialog, edit, text);
        ::SetFocus(::GetDlgItem(dialog, IDC_MEM_FREE));
    }

    HINSTANCE m_dialogResources = nullptr;
    HINSTANCE m_dialogLibrary = nullptr;
    HINSTANCE m_previousResources = nullptr;
    int (*m_createDialog)(int, void*) = nullptr;
    DialogDriver m_dialogs;
    RecordingWindow m_loader{[this](UINT message, WPARAM code, LPARAM record)
                             { return RunDialog(message, code, record); }};
};

TEST_F(SevaMemoryAllocation, WhatTheDialogSetsReadsBackAfterTheProjectIsSavedClosedAndOpenedAgain)
{
    ASSERT_EQ(Send(WM_PM_TREND_CHANNEL_SETTINGS_DIALOG, PM_TREND_CHANNEL_MODE), IDOK);
    m_dialogs.Queue(
        [](CDialog& dialog)
        {
            for (const auto& field : kTyped)
                Type(dialog.GetSafeHwnd(), field.edit, field.typed);
            DialogDriver::Press(IDOK)(dialog);
        });
    ASSERT_EQ(RunAllocation(), IDOK);
    ASSERT_EQ(m_dialogs.Refused(), 0) << "the dialog took every number";
    ASSERT_EQ(Send(WM_PM_SAVE_PROJECT, 0), 1);
    CloseAndReopen();

    const ProjectSettingsBundle reopened = ProjectInfo();
    EXPECT_EQ(reopened.m_CellTable.m_AlarmLogEntryCount, 2000);
    EXPECT_EQ(reopened.m_LoggingSettings.m_AlarmLogEntryCount, 2000) << "the trend channels' copy";
    EXPECT_EQ(reopened.m_Settings.m_LinkAreaSizes[0], 4096);
    EXPECT_EQ(reopened.m_Settings.m_LinkAreaSizes[1], 3000);
    EXPECT_EQ(reopened.m_Settings.m_OperationLogEntryCount, 700);
    EXPECT_EQ(reopened.m_Settings.m_LogSampleCount, 250);

    // Opened again on the reopened project, the dialog shows what it was given.
    std::vector<std::string> shown;
    m_dialogs.Queue(
        [&](CDialog& dialog)
        {
            for (const auto& field : kTyped)
                shown.push_back(DialogDriver::TextOf(dialog, field.edit));
            DialogDriver::Press(IDCANCEL)(dialog);
        });
    EXPECT_EQ(RunAllocation(), IDCANCEL);
    ASSERT_EQ(shown.size(), std::size(kTyped));
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], kTyped[i].typed) << "edit " << kTyped[i].edit;
    ExpectNoMessageBox();
}

// A new project starts with the allocation's defaults: both link areas 1024, which the dialog accepts.
TEST_F(SevaMemoryAllocation, ANewProjectsLinkAreasAreTheDialogsSmallest)
{
    const ProjectSettingsBundle info = ProjectInfo();
    EXPECT_EQ(info.m_Settings.m_LinkAreaSizes[0], 1024);
    EXPECT_EQ(info.m_Settings.m_LinkAreaSizes[1], 1024);
    EXPECT_EQ(info.m_Settings.m_OperationLogEntryCount, 1024);
    EXPECT_EQ(info.m_CellTable.m_AlarmLogEntryCount, 1024);
}
} // namespace SevaMemoryAllocationTests
