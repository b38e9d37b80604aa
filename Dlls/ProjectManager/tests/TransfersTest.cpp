// Transfers through slot 2: the panel operations through the device communication stand-in, copied
// with its panels' folder into a program folder of the test's own, the target dialogs by connection
// kind, the saved-file lists and the library files of a transfer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CScreenListWnd.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "PanelLinkProgramFolder.h"
#include "ProjectManagerFixture.h"
#include "TempFolder.h"

namespace TransfersTests
{
std::vector<std::string> Sorted(const CStringArray& list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.GetSize(); ++i)
        names.push_back(static_cast<LPCSTR>(list[i]));
    std::sort(names.begin(), names.end());
    return names;
}

class Transfers : public ProjectManagerFixture
{
protected:
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        ASSERT_TRUE(InstallPanelLink(m_program));
        m_window.SetProgramFolder(m_program.Path().c_str());
        m_core.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_CORE_LOAD_COMM_SETTINGS)
                {
                    auto* settings = reinterpret_cast<CommunicationSettings*>(lParam);
                    settings->m_PortName = m_portName;
                    settings->m_CommunicateWith = m_communicateWith;
                }
                return 1;
            });
        m_loader.SetScript(
            [this](UINT, WPARAM code, LPARAM lParam) -> LRESULT
            {
                m_dialogs.push_back(static_cast<int>(code));
                if (code == DLG_COMM_PROGRESS)
                {
                    auto* progress = reinterpret_cast<CommProgressRecord*>(lParam);
                    m_progressTitle = progress->m_TitleText;
                    m_progressSecondLine = progress->m_SecondText;
                    return 1;
                }
                if (code == DLG_TARGET_ADDRESS && m_targetAnswer == IDOK)
                {
                    auto* entry = new NetworkAddressSetting;
                    entry->m_IpAddress = "10.0.0.5";
                    reinterpret_cast<CommunicationPortList*>(lParam)->m_Entries.Add(TakeOwnership(entry));
                }
                if (code == DLG_TARGET_SLAVE)
                {
                    auto* slave = reinterpret_cast<EthernetSetting*>(lParam);
                    m_slaveRouteCode = slave->m_RouteCode;
                    slave->m_MasterIpAddress = "10.1.1.1";
                    slave->m_SlaveNumbers[0] = 3;
                }
                return m_targetAnswer;
            });
        m_strings.SetScript(
            [](UINT message, WPARAM number, LPARAM lParam) -> LRESULT
            {
                if (message != WM_STR_GET_UI_TEXT)
                    return 0;
                reinterpret_cast<CString*>(lParam)->Format("ui %u", static_cast<unsigned>(number));
                return 1;
            });
        PutDouble(SLOT_CORE, m_core);
        PutDouble(SLOT_DIALOG_LOADER, m_loader);
        PutDouble(SLOT_STRING_RESOURCES, m_strings);
        PutDouble(SLOT_PROJECT_DB, m_database);
    }
    std::string PanelLog(const char* target) const
    {
        return TempFolder::Read(m_program.File(std::string("PANEL\\") + target + "\\PANEL.LOG"));
    }

    TempFolder m_program;
    RecordingWindow m_core, m_loader, m_strings, m_database;
    CString m_portName = "COM4";
    uint32_t m_communicateWith = DEVCOMM_PARTNER_PANEL;
    LRESULT m_targetAnswer = IDOK;
    std::vector<int> m_dialogs;
    CString m_progressTitle, m_progressSecondLine;
    BYTE m_slaveRouteCode = 0;
};

TEST_F(Transfers, EachPanelOperationRunsItsCodeUnderItsTitleAndTheLibraryGoesAfterwards)
{
    const struct
    {
        UINT message;
        const char* title;
        const char* logged;
    } cases[] = {
        {WM_PM_TRANSFER_DOWNLOAD, "ui 56", "operation 13 done"},
        {WM_PM_TRANSFER_UPLOAD, "ui 57", "operation 14 done"},
        {WM_PM_TRANSFER_OPERATION_3, "ui 357", "operation 15 done"},
        {WM_PM_TRANSFER_OPERATION_4, "ui 40071", "operation 29 done"},
        {WM_PM_TRANSFER_OPERATION_5, "ui 40072", "operation 30 done"},
    };
    m_window.TransferRecord().m_TransferOperation = DEVCOMM_OP_DOWNLOAD_CHANGED;
    for (const auto& c : cases)
    {
        EXPECT_EQ(Send(c.message), 1) << c.title;
        EXPECT_EQ(m_progressTitle, "ui 269") << c.title;
        EXPECT_EQ(m_progressSecondLine, c.title);
        EXPECT_NE(PanelLog("COM4").find(c.logged), std::string::npos) << c.logged;
        EXPECT_EQ(GetSlotWindow(SLOT_DEVICE_COMM), nullptr) << "freed before the handler returned";
        EXPECT_FALSE(m_window.IsFerrolinkLoaded());
        EXPECT_EQ(m_window.TransferRecord().m_TransferOperation, DEVCOMM_OP_DOWNLOAD_CHANGED) << "restored";
    }
    EXPECT_EQ(m_database.Count(WM_PDB_GET_RUNTIME_VERSION), 5);
}

// Only the program's own "PLUGINS" folder is searched: a library in the current folder is not used.
TEST_F(Transfers, WithoutTheLibraryInTheProgramFolderNothingRunsAndNoMessageIsShown)
{
    TempFolder current;
    ::CreateDirectoryA(current.File("PLUGINS").c_str(), nullptr);
    ASSERT_TRUE(::CopyFileA(InstalledFile("PLUGINS\\Ferrolink.dll").c_str(),
                            current.File("PLUGINS\\Ferrolink.dll").c_str(), FALSE));
    ASSERT_TRUE(::CopyFileA(InstalledFile("PLUGINS\\Ferrolink.dll").c_str(), current.File("Ferrolink.dll").c_str(), FALSE));
    char previous[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, previous);
    ::SetCurrentDirectoryA(current.Path().c_str());
    TempFolder empty;
    m_window.SetProgramFolder(empty.Path().c_str());
    MessageBoxAnswerer boxes;
    EXPECT_EQ(Send(WM_PM_TRANSFER_UPLOAD), 0);
    ::SetCurrentDirectoryA(previous);
    EXPECT_TRUE(m_dialogs.empty());
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_FALSE(m_window.IsFerrolinkLoaded());
}

TEST_F(Transfers, TheTargetDialogsFollowTheConnectionKindAndTheRouteText)
{
    const struct
    {
        const char* route;
        uint32_t kind;
        LRESULT dialogAnswer;
        LRESULT result;
        std::vector<int> dialogs; // the panel's answer (64) after every operation that ran
        const char* panel;        // the stand-in's folder for the target, or none
    } cases[] = {
        {"COM4", DEVCOMM_PARTNER_PANEL, IDOK, 1, {DLG_COMM_PROGRESS, DLG_PANEL_INFORMATION}, "COM4"},
        {"ethernet", DEVCOMM_PARTNER_PANEL, IDOK, 1, {DLG_COMM_PROGRESS, DLG_PANEL_INFORMATION}, "ethernet"},
        {"Ethernet", DEVCOMM_PARTNER_PANEL, IDOK, 1, {DLG_TARGET_ADDRESS, DLG_COMM_PROGRESS, DLG_PANEL_INFORMATION}, "10.0.0.5"},
        {"EthernetViaWebServerUnit", DEVCOMM_PARTNER_PANEL, IDCANCEL, 0, {DLG_TARGET_ADDRESS}, nullptr},
        {"Ethernet", DEVCOMM_PARTNER_SLAVE, IDOK, 1, {DLG_TARGET_SLAVE, DLG_COMM_PROGRESS, DLG_PANEL_INFORMATION}, "10.1.1.1_3"},
        {"Ethernet", DEVCOMM_PARTNER_FOLDER, IDOK, 0, {}, nullptr},
        {"Ethernet", 5, IDOK, 0, {}, nullptr},
    };
    for (const auto& c : cases)
    {
        m_portName = c.route;
        m_communicateWith = c.kind;
        m_targetAnswer = c.dialogAnswer;
        m_dialogs.clear();
        EXPECT_EQ(Send(WM_PM_TRANSFER_UPLOAD), c.result) << c.route << " " << c.kind;
        EXPECT_EQ(m_dialogs, c.dialogs) << c.route << " " << c.kind;
        if (c.panel != nullptr)
        {
            EXPECT_NE(PanelLog(c.panel).find("operation 14 done"), std::string::npos) << c.panel;
        }
        EXPECT_FALSE(m_window.IsFerrolinkLoaded());
    }
    EXPECT_EQ(m_slaveRouteCode, DEVCOMM_PORT_ETHERNET) << "the slave target takes the route code";
}

TEST_F(Transfers, TheRecordTakesTheProjectAndTheRouteCodeKnowsUsb)
{
    m_window.Settings().m_ModelCode = 54;
    m_window.Settings().m_ProjectName = "Line";
    m_window.Settings().m_FormatVersionText = "4.7000";
    m_window.Settings().m_LinkFlag = 7;
    m_portName = "USB";
    CommunicationSettings record;
    EXPECT_EQ(m_window.PrepareTransfer(record, FALSE), 1);
    m_window.FreeFerrolinkLibrary();
    EXPECT_EQ(record.m_RouteCode, DEVCOMM_PORT_USB);
    EXPECT_EQ(record.m_ModelCode, 54);
    EXPECT_EQ(record.m_ProjectName, "Line");
    EXPECT_EQ(record.m_FormatVersion, "4.7000");
    EXPECT_EQ(record.m_LinkFlag, 1);
    EXPECT_EQ((std::vector<int>{record.m_field14, record.m_field15, record.m_field16}), (std::vector<int>{8, 2, 0}));
    EXPECT_EQ(m_dialogs, std::vector<int>{DLG_COMM_PROGRESS}) << "no target dialogs were asked for";
}

TEST_F(Transfers, TheSavedFilesAreTheWindowsTheRecipeWindowsAndTheScreenListsUntilCleared)
{
    Send(WM_PM_APPLY_PROJECT_SETTINGS); // the screen list and the recipe window
    m_window.NoteSavedFile("C:\\Proj\\P.DAT");
    m_window.NoteSavedFile("C:\\Proj\\P.DAT");
    m_window.ScreenList()->NoteWrittenFile("C:\\Proj\\B0001.SCR");
    CStringArray files;
    files.Add("left over");
    m_window.CollectSavedFiles(files);
    EXPECT_EQ(Sorted(files), (std::vector<std::string>{"B0001.SCR", "C:\\Proj\\P.DAT"}));
    m_window.ClearSavedFiles();
    m_window.CollectSavedFiles(files);
    EXPECT_EQ(files.GetSize(), 0);
}

class LibraryTransferFiles : public ProjectManagerFixture
{
protected:
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        CString folder = m_project.Path().c_str();
        Send(WM_PM_SET_PROJECT_FOLDER, reinterpret_cast<WPARAM>(&folder));
        m_window.Settings().m_ProjectName = "Line";
        m_serializer.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_SER_SYNC_PICTURE_LIBRARY)
                    return 0;
                m_pictureContainer = static_cast<LPCSTR>(*reinterpret_cast<const CString*>(wParam));
                auto* names = reinterpret_cast<CStringArray*>(lParam);
                names->Add("valve.bmp");
                names->Add("..\\..\\outside.bmp");
                return 1;
            });
        m_sounds.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_SND_GET_SOUND_FILES)
                    return 0;
                reinterpret_cast<CStringArray*>(lParam)->Add("1_Siren.wav");
                reinterpret_cast<CStringArray*>(lParam)->Add("C:\\other.wav");
                return 1;
            });
        m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_PICTURE_CONTAINER_EXTENSION)
                    return 0;
                *reinterpret_cast<CString*>(lParam) = "pcn";
                return 1;
            });
        PutDouble(SLOT_CURRENT_SERIALIZER, m_serializer);
        PutDouble(SLOT_SOUND_MANAGER, m_sounds);
        PutDouble(SLOT_PROJECT_DB, m_database);
    }

    TempFolder m_project;
    RecordingWindow m_serializer, m_sounds, m_database;
    std::string m_pictureContainer;
};

// Names from the components' data stay inside their folders; the movie list goes only with a movie.
TEST_F(LibraryTransferFiles, FromTheComponentsData)
{
    CommunicationSettings record;
    record.m_RecipeFiles.Add("left over");
    m_window.CollectLibraryTransferFiles(record);
    const std::string folder = m_project.Path();
    EXPECT_EQ(m_pictureContainer, folder + "Line.pcn");
    EXPECT_EQ(Sorted(record.m_RecipeFiles),
              (std::vector<std::string>{folder + "Lib\\valve.bmp", folder + "SLib\\1_Siren.wav"}));

    m_window.MovieSettings().m_Entries.Add(SizeLimitEntry());
    m_window.CollectLibraryTransferFilesB(record);
    EXPECT_EQ(Sorted(record.m_RecipeFiles), (std::vector<std::string>{folder + "Lib\\valve.bmp", folder + "MLib\\movie.lst",
                                                                      folder + "SLib\\1_Siren.wav"}));
}

TEST_F(LibraryTransferFiles, FromAScanOfTheFolders)
{
    for (const char* folder : {"Lib", "Lib\\Sub", "SLib", "MLib"})
        ::CreateDirectoryA(m_project.File(folder).c_str(), nullptr);
    m_project.Write("Lib\\valve.bmp", "b");
    m_project.Write("Lib\\Sub\\deep.bmp", "d");
    m_project.Write("SLib\\1_Siren.wav", "w");
    const std::string folder = m_project.Path();
    CommunicationSettings record;
    m_window.ScanLibraryTransferFiles(record);
    EXPECT_EQ(Sorted(record.m_RecipeFiles), (std::vector<std::string>{folder + "Lib\\valve.bmp", folder + "SLib\\1_Siren.wav"}))
        << "no movie list without its file, no subfolder descended";

    m_project.Write("MLib\\movie.lst", "m");
    m_window.ScanLibraryTransferFiles(record);
    EXPECT_EQ(record.m_RecipeFiles.GetSize(), 3);
    EXPECT_EQ(record.m_RecipeFiles[2], (folder + "MLib\\movie.lst").c_str());
}
} // namespace TransfersTests
