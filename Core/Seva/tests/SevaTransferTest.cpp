// Transfers as the core sends them, through the installed project manager, serializer, project
// database, picture manager and the managers beside them: a new project saved and downloaded to the
// device communication stand-in's panel, a second download that finds nothing changed, a download the
// stand-in cannot finish, and the project's transfer into a folder as one archive. The stand-in and
// the archive packer lie in the test program's own "PLUGINS" folder, where the project manager looks
// for them; the core, the dialog library, the security and sound components and the string resources
// are the test's windows.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "ComponentLibraries.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Archive/ArchiveMessages.h"
#include "Contracts/Archive/FileListRecord.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "InstallationFolder.h"
#include "InstalledProjectDatabase.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "SlotTable.h"
#include "SevaProjectLibraries.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "WorkspaceHost.h"

namespace SevaTransferTests
{
using SevaProjectTest::InstalledProjectDatabase;
using SevaProjectTest::ProjectLibraries;
// The device communication stand-in, beside the test programs only while a test runs; the build puts
// the archive packer there for every test.
const char kPanelLinkLibrary[] = "Ferrolink.dll";

bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The files the panel is sent, by the project database's extension requests: the project file, the
// binary and logging settings and the picture data.
const UINT kSentFiles[] = {WM_PDB_GET_TRANSFER_FILE_EXTENSION, WM_PDB_GET_COMM_SETTINGS_EXTENSION,
                           WM_PDB_GET_LOGGING_SETTINGS_EXTENSION, WM_PDB_GET_PACKED_CONTAINER_EXTENSION};

std::string Extension(UINT request)
{
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, request, 0, reinterpret_cast<LPARAM>(&extension));
    return static_cast<LPCSTR>(extension);
}

// An open file that nobody else may open, as a panel file held by the panel.
class LockedFile
{
public:
    explicit LockedFile(const std::string& path)
        : m_file(::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr))
    {
    }
    ~LockedFile()
    {
        if (m_file != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_file);
    }
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    bool IsHeld() const { return m_file != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_file;
};

class SevaTransfer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        // The test hub answers the temporary folder; everything else goes to the process's own hub.
        m_host.SetHubExtra(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_HUB_GET_TEMP_FOLDER)
                    return 0;
                return ::SendMessageA(m_host.Process().HubWindow(), message, wParam, lParam);
            });
        m_panels = TestProgramFolder() + "PANEL\\";
        m_runtime = TestProgramFolder() + "RUNTIME\\";
        TempFolder::RemoveTree(m_panels);
        // The installation's runtime files of model 52, which the project database names.
        ::CreateDirectoryA(m_runtime.c_str(), nullptr);
        ::CreateDirectoryA((m_runtime + "52").c_str(), nullptr);
        for (const char* name : {"DRIVER.BIN", "SYSTEM.BIN", "LOADER.BIN"})
            WriteTextFile(m_runtime + "52\\" + name, name);
        ASSERT_TRUE(Exists(TestProgramFolder() + "PLUGINS\\Baskel.dll"));
        ASSERT_TRUE(::CopyFileA(InstalledFile(std::string("PLUGINS\\") + kPanelLinkLibrary).c_str(),
                                PanelLinkCopy().c_str(), FALSE));
        ASSERT_TRUE(m_database.Load(52));
        for (auto& [slot, window] : {std::pair<int, RecordingWindow*>{SLOT_CORE, &m_core},
                                     {SLOT_PROJECT_DB, &m_databaseView},
                                     {SLOT_DIALOG_LOADER, &m_loader},
                                     {SLOT_USER_MANAGER, &m_security},
                                     {SLOT_SOUND_MANAGER, &m_sounds},
                                     {SLOT_STRING_RESOURCES, &m_strings}})
            Table().RegisterSlot(slot, window->Handle());
        m_libraries = std::make_unique<ComponentLibraries>(ProjectLibraries(), InstallationFolder().c_str());
        ASSERT_TRUE(m_libraries->Load());
    }
    void TearDown() override
    {
        m_libraries.reset();
        for (int slot :
             {SLOT_CORE, SLOT_DIALOG_LOADER, SLOT_USER_MANAGER, SLOT_SOUND_MANAGER, SLOT_STRING_RESOURCES})
            Table().RegisterSlot(slot, nullptr);
        Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Window());
        m_database.Free();
        ::DeleteFileA(PanelLinkCopy().c_str());
        TempFolder::RemoveTree(m_panels);
        TempFolder::RemoveTree(m_runtime);
    }

    ComponentSlotTable& Table() { return m_host.Process().Table(); }
    static std::string PanelLinkCopy() { return TestProgramFolder() + "PLUGINS\\" + kPanelLinkLibrary; }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendToSlot(SLOT_PROJECT_MANAGER, message, wParam, lParam);
    }
    // A new project "Line" of model 52 on Modbus TCP, shown and saved as the core does it.
    void NewSavedProject()
    {
        ProjectOpenRecord record;
        record.m_ProjectFolder = m_project.Path().c_str();
        record.m_ProjectName = "Line";
        record.m_ProtocolName = "Modbus TCP";
        record.m_FormatVersionText = "4.7000";
        record.m_ModelCode = 52;
        ASSERT_EQ(Send(WM_PM_APPLY_PROJECT_SETTINGS, 25, reinterpret_cast<LPARAM>(&record)), 1);
        ASSERT_NE(Send(WM_PM_SHOW_PROJECT, 0), 0);
        ASSERT_EQ(Send(WM_PM_SAVE_PROJECT, static_cast<WPARAM>(-1)), 1);
    }
    // The download dialog's choice: what is sent, and for a transfer into a folder where.
    LRESULT Download(BYTE operation, LPARAM mode = 0)
    {
        m_operation = operation;
        return Send(WM_PM_BUILD_TRANSFER_DATA, 0, mode);
    }
    std::string ProjectFileName(UINT extensionRequest) const { return "Line." + Extension(extensionRequest); }
    std::string PanelFile(const std::string& name) const { return m_panels + "COM7\\FILES\\" + name; }
    // Each sent file on the panel as the project folder holds it.
    void ExpectPanelHoldsTheProjectFiles(const char* when)
    {
        for (UINT request : kSentFiles)
        {
            const std::string name = ProjectFileName(request);
            ASSERT_TRUE(Exists(m_project.File(name))) << when << ": " << name;
            EXPECT_EQ(TempFolder::Read(PanelFile(name)), TempFolder::Read(m_project.File(name)))
                << when << ": " << name;
        }
    }
    // The message texts the project manager showed, by number.
    std::vector<WPARAM> MessageTexts() const { return m_strings.WParamsOf(WM_STR_GET_MESSAGE_TEXT); }
    // The archives written into the output folder.
    std::vector<std::string> OutputFiles() const
    {
        std::vector<std::string> files;
        WIN32_FIND_DATAA found = {};
        HANDLE search = ::FindFirstFileA((m_output.Path() + "*.*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return files;
        do
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                files.push_back(found.cFileName);
        while (::FindNextFileA(search, &found));
        ::FindClose(search);
        return files;
    }
    // Unpacks an archive through the archive packer the project manager used.
    bool Unpack(const std::string& archive, const TempFolder& into)
    {
        HINSTANCE packer = AfxLoadLibrary((TestProgramFolder() + "PLUGINS\\Baskel.dll").c_str());
        if (packer == nullptr)
            return false;
        FileListRecord request;
        request.m_Files.Add(archive.c_str());
        request.m_Target = into.Path().c_str();
        const bool unpacked =
            SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_EXTRACT, 0, reinterpret_cast<LPARAM>(&request)) != 0;
        AfxFreeLibrary(packer);
        return unpacked;
    }

    WorkspaceHost m_host;
    TempFolder m_project, m_output;
    std::string m_panels, m_runtime;
    InstalledProjectDatabase m_database;
    RecordingWindow m_databaseView{[this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                                   { return m_database.Forward(message, wParam, lParam); }};
    BYTE m_operation = DEVCOMM_OP_DOWNLOAD_CHANGED;
    RecordingWindow m_core{[](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                           {
                               if (message != WM_CORE_LOAD_COMM_SETTINGS)
                                   return 0;
                               reinterpret_cast<CommunicationSettings*>(lParam)->m_PortName = "COM7";
                               return 1;
                           }};
    RecordingWindow m_loader{[this](UINT, WPARAM code, LPARAM lParam) -> LRESULT
                             {
                                 if (code == DLG_COMM_PROGRESS)
                                     return 1;
                                 if (code != DLG_DOWNLOAD)
                                     return 0;
                                 auto* record = reinterpret_cast<CommunicationSettings*>(lParam);
                                 record->m_TransferOperation = m_operation;
                                 record->m_TargetSubFolder = m_output.Path().c_str();
                                 return IDOK;
                             }};
    RecordingWindow m_security{[](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                               {
                                   if (message == WM_SEC_GET_SECURITY_RECORD)
                                       reinterpret_cast<AddressListSetting*>(lParam)->m_ListFlag5 = 1;
                                   return 1;
                               }};
    RecordingWindow m_sounds{[](UINT, WPARAM, LPARAM) -> LRESULT { return 1; }};
    RecordingWindow m_strings;
    std::unique_ptr<ComponentLibraries> m_libraries;
    MessageBoxAnswerer m_boxes;
};

TEST_F(SevaTransfer, ASavedProjectReachesTheStandInPanelOnceAndThenGoesIntoAFolderAsAnArchive)
{
    NewSavedProject();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Download(DEVCOMM_OP_DOWNLOAD_CHANGED), 1);
    ExpectPanelHoldsTheProjectFiles("the first download");
    EXPECT_EQ(m_boxes.Count(), 0u);
    EXPECT_EQ(GetSlotWindow(SLOT_DEVICE_COMM), nullptr) << "the stand-in went with the transfer";

    const std::string projectFile = ProjectFileName(WM_PDB_GET_TRANSFER_FILE_EXTENSION);
    const std::string sent = TempFolder::Read(PanelFile(projectFile));
    EXPECT_EQ(Download(DEVCOMM_OP_DOWNLOAD_CHANGED), 0) << "nothing was saved since";
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(MessageTexts().back(), 243u);

    // The panel holds one of its files open: the stand-in cannot take the files over and the panel
    // keeps the ones it had.
    ASSERT_EQ(Send(WM_PM_MARK_ALL_MODIFIED), 1);
    ASSERT_EQ(Send(WM_PM_SAVE_PROJECT, static_cast<WPARAM>(-1)), 1);
    {
        LockedFile held(PanelFile(ProjectFileName(WM_PDB_GET_COMM_SETTINGS_EXTENSION)));
        ASSERT_TRUE(held.IsHeld());
        EXPECT_EQ(Download(DEVCOMM_OP_DOWNLOAD_CHANGED), 0);
    }
    EXPECT_EQ(TempFolder::Read(PanelFile(projectFile)), sent);
    EXPECT_FALSE(Exists(m_panels + "COM7\\FILES.new")) << "no staged copy left behind";
    ASSERT_EQ(Download(DEVCOMM_OP_DOWNLOAD_CHANGED), 1) << "the same files once the panel lets go";
    ExpectPanelHoldsTheProjectFiles("the download after the failed one");

    m_boxes.Queue(IDYES); // the question before the transfer data is written
    ASSERT_EQ(Download(DEVCOMM_OP_DOWNLOAD_ALL, PM_TRANSFER_DATA_QUIET), 1);
    ASSERT_EQ(m_boxes.Count(), 3u) << "the question, and the note that the transfer is complete";
    EXPECT_EQ(MessageTexts().back(), 4307u);
    const std::vector<std::string> archives = OutputFiles();
    ASSERT_EQ(archives.size(), 1u) << "one archive in the output folder";
    TempFolder unpacked;
    ASSERT_TRUE(Unpack(m_output.File(archives.front()), unpacked));
    for (UINT request : kSentFiles)
    {
        const std::string name = ProjectFileName(request);
        EXPECT_EQ(TempFolder::Read(unpacked.File("USRDAT\\PROJECT\\PROJECT." + Extension(request))),
                  TempFolder::Read(m_project.File(name)))
            << name;
    }
    EXPECT_EQ(TempFolder::Read(unpacked.File("USRDAT\\DRIVER\\DRIVER.G2F")), "DRIVER.BIN");
    EXPECT_TRUE(Exists(unpacked.File("CommSettings.ini")));
}
} // namespace SevaTransferTests
