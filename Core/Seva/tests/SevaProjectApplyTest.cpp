// A project applied and shown as the core and the main program send it, through the installed project
// manager, serializer, device manager and the managers beside them: a new project first, then the same
// project opened from what was stored of it. The project database, the security and sound components
// and the string resources are the test's windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "ComponentLibraries.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/RecipeSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "Records/Values/TextEntryListRecord.h"
#include "SlotTable.h"
#include "SevaProjectLibraries.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace SevaProjectApplyTests
{
using SevaProjectTest::ProjectLibraries;

CString& TextAt(LPARAM lParam)
{
    return *reinterpret_cast<CString*>(lParam);
}

// The project database of model 52 at the current format, with the Modbus TCP device definitions and
// an empty folder of user protocols.
LRESULT ProjectDatabase(const std::string& protocols, UINT message, LPARAM lParam)
{
    switch (message)
    {
    case WM_PDB_GET_USER_PROTOCOL_FOLDER:
        TextAt(lParam) = protocols.c_str();
        return 1;
    case WM_PDB_GET_PROTOCOL_FILE_EXTENSION:
        TextAt(lParam) = "upf";
        return 1;
    case WM_PDB_GET_TRANSFER_FILE_EXTENSION:
        TextAt(lParam) = "t2f";
        return 1;
    case WM_PDB_GET_COMM_SETTINGS_EXTENSION:
        TextAt(lParam) = "t2c";
        return 1;
    case WM_PDB_GET_LOGGING_SETTINGS_EXTENSION:
        TextAt(lParam) = "t2l";
        return 1;
    case WM_PDB_GET_DESIGN_FILE_EXTENSION:
        TextAt(lParam) = "t2r";
        return 1;
    case WM_PDB_GET_SCRIPT_FILE_EXTENSION:
        TextAt(lParam) = "t2s";
        return 1;
    case WM_PDB_GET_MODEL:
        *reinterpret_cast<int32_t*>(lParam) = 52;
        return 1;
    case WM_PDB_GET_VERSION:
        *reinterpret_cast<float*>(lParam) = 4.7f;
        return 1;
    case WM_PDB_GET_DEVICE_DEFINITION_FILE:
        TextAt(lParam) = InstalledFile("CONFIGURATIONDATA\\Devices\\ModbusTcp.def").c_str();
        return 1;
    case WM_PDB_GET_SCREEN_EXTENSION:
        TextAt(lParam) = "scr";
        return 1;
    case WM_PDB_GET_KIND_TEXT:
        TextAt(lParam) = "B";
        return 1;
    case WM_PDB_GET_PROJECT_EXTENSIONS:
        reinterpret_cast<CStringArray*>(lParam)->Add("vqz");
        return 1;
    case WM_PDB_SELECT_PROJECT_MODEL:
    case WM_PDB_GET_PROTOCOL_MODEL_BYTE:
        return 1;
    }
    return 0; // as a database without an answer: the asker keeps its defaults
}

// The security component of a project without protection: a text mode with no text.
LRESULT UnprotectedSecurity(UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_SEC_GET_SECURITY_RECORD)
        reinterpret_cast<AddressListSetting*>(lParam)->m_ListFlag5 = 1;
    return 1;
}

class SevaProjectApply : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        for (auto& [slot, window] : {std::pair<int, RecordingWindow*>{SLOT_PROJECT_DB, &m_database},
                                     {SLOT_USER_MANAGER, &m_security},
                                     {SLOT_SOUND_MANAGER, &m_sounds},
                                     {SLOT_STRING_RESOURCES, &m_strings}})
            m_process.Table().RegisterSlot(slot, window->Handle());
        m_libraries = std::make_unique<ComponentLibraries>(ProjectLibraries(), InstallationFolder().c_str());
        ASSERT_TRUE(m_libraries->Load());
    }
    void TearDown() override
    {
        m_libraries.reset();
        for (int slot : {SLOT_PROJECT_DB, SLOT_USER_MANAGER, SLOT_SOUND_MANAGER, SLOT_STRING_RESOURCES})
            m_process.Table().RegisterSlot(slot, nullptr);
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendToSlot(SLOT_PROJECT_MANAGER, message, wParam, lParam);
    }
    LRESULT Apply(WPARAM operation)
    {
        ProjectOpenRecord record;
        record.m_ProjectFolder = m_project.Path().c_str();
        record.m_ProjectName = "Line";
        record.m_ProtocolName = "Modbus TCP";
        record.m_FormatVersionText = "4.7000";
        return Send(WM_PM_APPLY_PROJECT_SETTINGS, operation, reinterpret_cast<LPARAM>(&record));
    }
    int32_t ScreenCount()
    {
        int32_t count = -1;
        Send(WM_PM_GET_SCREEN_COUNT, PM_COUNT_BASE_AND_POPUP, reinterpret_cast<LPARAM>(&count));
        return count;
    }
    int DeviceCount()
    {
        TextEntryListRecord devices;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LIST_DEVICES, 0, reinterpret_cast<LPARAM>(&devices));
        return devices.m_Entries.GetSize();
    }
    // What a save leaves of the project: its project file, communication, logging and recipe settings,
// representation side file and scripts, and its screen list with one base screen.
    void StoreProject()
    {
        ProjectSettingsBundle bundle;
        ASSERT_EQ(Send(WM_PM_GET_PROJECT_INFO, 0, reinterpret_cast<LPARAM>(&bundle)), 1);
        ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, reinterpret_cast<LPARAM>(&bundle)), 1);
        ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_WRITE_BINARY_SETTINGS, 0,
                             reinterpret_cast<LPARAM>(&bundle.m_Settings)),
                  1);
        ASSERT_EQ(
            SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_EXPORT_LOGGING_SETTINGS_CSV, 0, reinterpret_cast<LPARAM>(&bundle)), 1);
        ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_REPRESENTATION_DATA, 0, 0), 1);
        ASSERT_EQ(SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SAVE_FILE, 0, 0), 1);
        CRecipeSettings recipes;
        ASSERT_EQ(Send(WM_PM_GET_RECIPE_SETTINGS, 0, reinterpret_cast<LPARAM>(&recipes)), 1);
        ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_RECIPE_FILE, 0, reinterpret_cast<LPARAM>(&recipes)),
                  1);
        CScreenIndexRecord screens;
        auto* screen = new ScreenFileRequest;
        screen->ScreenKind() = 0;
        screen->ScreenNumber() = 1;
        screen->ScreenName() = "Start";
        screens.m_GroupStarts.Add(0);
        screens.m_Total = 1;
        screens.AddScreen(screen);
        ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREENS_FILE, 0, reinterpret_cast<LPARAM>(&screens)),
                  1);
    }

    SlotTableProcess m_process;
    TempFolder m_project;
    TempFolder m_protocols;
    RecordingWindow m_database{[this](UINT message, WPARAM, LPARAM lParam)
                               { return ProjectDatabase(m_protocols.Path(), message, lParam); }};
    RecordingWindow m_security{&UnprotectedSecurity};
    RecordingWindow m_sounds{[](UINT, WPARAM, LPARAM) -> LRESULT { return 1; }};
    RecordingWindow m_strings;
    std::unique_ptr<ComponentLibraries> m_libraries;
    MessageBoxAnswerer m_boxes; // the stored project lacks side files nobody wrote; their notes are answered
};

TEST_F(SevaProjectApply, ANewProjectIsAppliedAndShownThenOpenedFromWhatWasStored)
{
    ASSERT_EQ(Apply(25), 1);
    EXPECT_NE(Send(WM_PM_SHOW_PROJECT, 0), 0);
    EXPECT_EQ(ScreenCount(), 0);
    EXPECT_GT(DeviceCount(), 0) << "the device manager opened the protocol's definitions";
    int32_t modified = 0;
    Send(WM_PM_IS_MODIFIED, 0, reinterpret_cast<LPARAM>(&modified));
    EXPECT_EQ(modified, 1) << "a new project starts modified";

    StoreProject();
    ASSERT_EQ(Apply(26), 1);
    EXPECT_NE(Send(WM_PM_SHOW_PROJECT, 0), 0);
    EXPECT_EQ(ScreenCount(), 1) << "the stored screen list was read";
    ProjectSettings settings;
    ASSERT_EQ(Send(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings)), 1);
    EXPECT_EQ(settings.m_ProjectName, "Line");
    EXPECT_EQ(settings.m_SettingsKind, 22u) << "shown";
    EXPECT_EQ(settings.m_OperationCode, 24u) << "read";
    EXPECT_GT(DeviceCount(), 0);
    int32_t loading = 1;
    Send(WM_PM_IS_CONVERSION_LOAD, 0, reinterpret_cast<LPARAM>(&loading));
    EXPECT_EQ(loading, 0) << "the current format needs no conversion";
}
} // namespace SevaProjectApplyTests
