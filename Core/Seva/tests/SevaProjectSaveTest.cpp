// A new project saved, closed and opened again as the core sends it, through the installed project
// manager, serializer, device and picture managers and the managers beside them (the project
// database, the security and sound components and the string resources are the test's windows): the
// save writes the project's files and its packed file through the real serializer and archive packer,
// the close keeps a project kept as a folder, and the reopened project reads back what the save wrote.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "CTime.h"
#include "ComponentLibraries.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "SevaProjectLibraries.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace
{
using SevaProjectTest::ProjectLibraries;
constexpr __time64_t kSaveTime = 1766200000;

__time64_t FixedClock()
{
    return kSaveTime;
}

// The user protocol folder of the installation, empty: the project uses no user protocol.
const std::string& UserProtocolFolder()
{
    static TempFolder folder;
    return folder.Path();
}

CString& TextAt(LPARAM lParam)
{
    return *reinterpret_cast<CString*>(lParam);
}

// The project database of model 52 at the current format, with the Modbus TCP device definitions
// and one extension per file kind ("x" and its request number).
LRESULT ProjectDatabase(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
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
    case WM_PDB_GET_LANGUAGE_TEXT:
        if (wParam != 0)
            return 0;
        TextAt(lParam) = "Bank0.msg"; // the one display language's message file
        return 1;
    case WM_PDB_GET_USER_PROTOCOL_FOLDER:
        TextAt(lParam) = UserProtocolFolder().c_str();
        return 1;
    case WM_PDB_GET_PROTOCOL_FILE_EXTENSION:
        TextAt(lParam) = "ucp";
        return 1;
    case 1028:
        TextAt(lParam) = "t2f"; // the binary project file, which the serializer reads under this name
        return 1;
    case 1030: case 1031: case 1032: case 1036: case 1117: case 1118: case 1127: case 1142:
    case 1145: case 1433: case 1434: case 1437:
        TextAt(lParam).Format("x%u", message); // the extension of each project file kind
        return 1;
    case WM_PDB_GET_SCREEN_TOTAL_LIMIT:
    case WM_PDB_GET_PART_TOTAL_LIMIT:
    case WM_PDB_GET_MEMORY_LIMIT:
        return 0; // the model sets no limit
    }
    return 1;
}

LRESULT UnprotectedSecurity(UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_SEC_GET_SECURITY_RECORD)
        reinterpret_cast<AddressListSetting*>(lParam)->m_field5 = 1;
    return 1;
}

bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class SevaProjectSave : public ::testing::Test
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
        CTime::SetClock(&FixedClock);
    }
    void TearDown() override
    {
        CTime::SetClock(nullptr);
        m_libraries.reset();
        for (int slot : {SLOT_PROJECT_DB, SLOT_USER_MANAGER, SLOT_SOUND_MANAGER, SLOT_STRING_RESOURCES})
            m_process.Table().RegisterSlot(slot, nullptr);
    }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendToSlot(SLOT_PROJECT_MANAGER, message, wParam, lParam);
    }
    LRESULT ApplyAndShow(WPARAM operation)
    {
        ProjectOpenRecord record;
        record.m_ProjectFolder = m_project.Path().c_str();
        record.m_ProjectName = "Line";
        record.m_ProtocolName = "Modbus TCP";
        record.m_FormatVersionText = "4.7000";
        const LRESULT applied = Send(WM_PM_APPLY_PROJECT_SETTINGS, operation, reinterpret_cast<LPARAM>(&record));
        if (applied == 1)
            Send(WM_PM_SHOW_PROJECT, 0);
        return applied;
    }
    ProjectSettings Settings()
    {
        ProjectSettings settings;
        Send(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
        return settings;
    }
    int32_t Modified()
    {
        int32_t modified = -1;
        Send(WM_PM_IS_MODIFIED, 0, reinterpret_cast<LPARAM>(&modified));
        return modified;
    }

    SlotTableProcess m_process;
    TempFolder m_project;
    RecordingWindow m_database{&ProjectDatabase};
    RecordingWindow m_security{&UnprotectedSecurity};
    RecordingWindow m_sounds{[](UINT, WPARAM, LPARAM) -> LRESULT { return 1; }};
    RecordingWindow m_strings;
    std::unique_ptr<ComponentLibraries> m_libraries;
    MessageBoxAnswerer m_boxes;
};
} // namespace

TEST_F(SevaProjectSave, ANewProjectIsSavedClosedAndOpenedAgainFromWhatTheSaveWrote)
{
    ASSERT_EQ(ApplyAndShow(25), 1);
    ASSERT_EQ(Modified(), 1) << "a new project starts modified";
    ASSERT_EQ(Send(WM_PM_SAVE_PROJECT, 0), 1);
    EXPECT_EQ(Modified(), 0);
    EXPECT_TRUE(Exists(m_project.File("Line.vqz"))) << "the packed project file of a folder project";
    EXPECT_TRUE(Exists(m_project.File("Line.x1032"))) << "the picture manager's data of the new project";
    const ProjectSettings saved = Settings();
    EXPECT_EQ(saved.m_ValueAT, static_cast<uint32_t>(kSaveTime)) << "the saved time";

    EXPECT_EQ(Send(WM_PM_CLOSE_PROJECT), 1) << "nothing left to save";
    EXPECT_EQ(Send(WM_PM_REMOVE_PROJECT_FILES), 1);
    EXPECT_TRUE(Exists(m_project.File("Line.vqz"))) << "a project kept as a folder keeps its files";

    CTime::SetClock(nullptr);
    ASSERT_EQ(ApplyAndShow(26), 1) << "the files the save wrote are read";
    const ProjectSettings reopened = Settings();
    EXPECT_EQ(reopened.m_ValueAT, static_cast<uint32_t>(kSaveTime)) << "read back from the project file";
    EXPECT_EQ(reopened.m_FormatVersionText, "4.7000");
    EXPECT_EQ(reopened.m_ProtocolName, "Modbus TCP");
    EXPECT_EQ(Modified(), 0) << "an opened project starts unmodified";
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}
