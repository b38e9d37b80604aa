// WM_PM_BUILD_TRANSFER_DATA into a folder through slot 2: the download dialog's target folder gets the
// Seva package, and the archive request's output folder the transfer archive, from the files the
// saves noted and the runtime files the project database names.
#include <gtest/gtest.h>

#include "CProjectManagerWnd.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/FontDownloadRequest.h"
#include "InstallationFolder.h"
#include "SevaProjectManagerSeries.h"
#include "TransferFixture.h"

namespace TransferFolderRequestTests
{
class TransferFolderRequest : public TransferFixture
{
protected:
    void SetUp() override
    {
        TransferFixture::SetUp();
        ASSERT_TRUE(m_window.Initialize());
        ::CreateDirectoryA(m_programFolder.File("PLUGINS").c_str(), nullptr);
        for (const char* library : {"Ferrolink.dll", "Baskel.dll"})
            ASSERT_TRUE(::CopyFileA((InstallationFolder() + "PLUGINS\\" + library).c_str(),
                                    m_programFolder.File(std::string("PLUGINS\\") + library).c_str(), FALSE));
        m_window.SetProgramFolder(m_programFolder.Path().c_str());
        CString folder = m_project.Path().c_str();
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_PROJECT_FOLDER, reinterpret_cast<WPARAM>(&folder), 0);
        m_window.Settings().m_ProjectName = "Line1";
        m_window.Settings().m_ModelCode = 20;
        m_window.TrendChannelSettings().m_EntryCount = 0;
        m_window.CreateSubHandlers();
        m_window.NoteSavedFile(m_project.File("Main.o2f").c_str());

        m_core.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_CORE_LOAD_COMM_SETTINGS)
                    reinterpret_cast<CommunicationSettings*>(lParam)->m_CommunicateWith = DEVCOMM_PARTNER_FOLDER;
                return 1;
            });
        m_loader.SetScript([this](UINT, WPARAM code, LPARAM lParam) { return RunDialog(code, lParam); });
        m_serializer.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_SER_WRITE_FONT_DOWNLOAD_FILE)
                    reinterpret_cast<FontDownloadRequest*>(lParam)->m_FilePath = m_runtime.File("font.bin").c_str();
                return 1;
            });
        m_database.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                auto* record = reinterpret_cast<CommunicationSettings*>(lParam);
                if (message == WM_PDB_GET_DRIVER_FILE)
                    record->m_DriverFile = m_runtime.File("driver.g2f").c_str();
                else if (message == WM_PDB_GET_SYSTEM_FILE)
                    record->m_SystemFile = m_runtime.File("system.bin").c_str();
                else if (message == WM_PDB_GET_LOADER_FILE)
                    record->m_LoaderFile = m_runtime.File("loader.bin").c_str();
                else if (message == WM_PDB_GET_ARCHIVE_EXTENSIONS)
                    reinterpret_cast<CStringArray*>(lParam)->Add("zvp");
                return 1;
            });
        m_scripts.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_SCRIPT_ALL_COMPILED)
                    *reinterpret_cast<int32_t*>(lParam) = 1;
                return 1;
            });
        m_device.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT
                           { return message == WM_DM_CHECK_LINK_AREA_ADDRESSES ? 1 : 0; });
        Put(SLOT_CORE, m_core);
        Put(SLOT_DIALOG_LOADER, m_loader);
        Put(SLOT_SCRIPT_MANAGER, m_scripts);
        Put(SLOT_DEVICE_MANAGER, m_device);
        CProjectManagerWnd::NewProjectCount() = -1;
    }
    void TearDown() override
    {
        TransferFixture::TearDown();
        m_window.Unregister();
        m_window.DestroyWindow();
    }
    // The download dialog chooses the changed files and the folder; the progress dialog opens the test's window.
    LRESULT RunDialog(WPARAM code, LPARAM lParam)
    {
        if (code == DLG_COMM_PROGRESS)
        {
            reinterpret_cast<CommProgressRecord*>(lParam)->m_Window =
                static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_progressWindow.Handle()));
            return 1;
        }
        if (code != DLG_DOWNLOAD)
            return 0;
        auto* record = reinterpret_cast<CommunicationSettings*>(lParam);
        record->m_TransferOperation = DEVCOMM_OP_DOWNLOAD_CHANGED;
        record->m_TargetFolder = m_target.Path().c_str();
        record->m_TargetSubFolder = m_archiveMode ? CString(m_output.Path().c_str()) : CString("Card");
        return IDOK;
    }

    TempFolder m_programFolder, m_output;
    RecordingWindow m_core, m_loader, m_scripts, m_device;
    CProjectManagerWnd m_window{SevaProjectManagerSeries()};
    bool m_archiveMode = false;
};

TEST_F(TransferFolderRequest, TheSevaFolderTransferWritesThePackageIntoTheChosenFolder)
{
    EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_BUILD_TRANSFER_DATA, 0, 0), 1);
    EXPECT_TRUE(Exists(Card("\\VQDATA\\Line1.ZVQ")));
    EXPECT_FALSE(Exists(Card("\\USRDAT")));
    EXPECT_EQ(Lines(1025).front(), "M4301 Main.o2f...");
    EXPECT_EQ(Lines(1026).back(), "M4306");
}

TEST_F(TransferFolderRequest, TheArchiveRequestPacksTheTransferIntoTheOutputFolder)
{
    m_archiveMode = true;
    EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_BUILD_TRANSFER_DATA, 0, PM_TRANSFER_DATA_QUIET), 1);
    EXPECT_TRUE(Exists(m_output.File("Line1.zvp")));
    EXPECT_FALSE(Exists(Card()));
}
} // namespace TransferFolderRequestTests
