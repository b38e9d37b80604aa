// The communication settings file through both installed serializers: 1078 writes what 1077 and
// 1091 read back, and 1078 answers what its writer answers.
#include <gtest/gtest.h>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "UserCommDatabaseAnswers.h"

namespace
{
LRESULT Ask(int slot, UINT request, ProjectSettings& settings)
{
    return SendToSlot(slot, request, 0, reinterpret_cast<LPARAM>(&settings));
}

void SetPort(ProjectSettings& settings, int32_t kind, int32_t use)
{
    settings.m_PortEntries[kind].m_PortKind = kind;
    settings.m_PortEntries[kind].m_Use = use;
}
} // namespace

TEST(CommSettingsRequests, EachSerializerReadsBackWhatItWroteAndAnswersTheWritersResult)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    TempFolder folder;
    ProjectSettings project;
    project.m_ProjectFolder = folder.Path().c_str();
    project.m_ProjectName = "Line";
    RecordingWindow database(&UserCommDatabaseAnswers::Answer);
    RecordingWindow projects(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_GET_PROJECT_SETTINGS)
                return 0;
            reinterpret_cast<ProjectSettings*>(lParam)->CopyFrom(project);
            return 1;
        });
    process.Table().RegisterSlot(SLOT_PROJECT_DB, database.Handle());
    process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
    DeviceManagerDouble devices(process);
    HINSTANCE current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    HINSTANCE version470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
    ASSERT_NE(current, nullptr);
    ASSERT_NE(version470, nullptr);

    for (int slot : {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER})
    {
        ProjectSettings saved;
        saved.CopyFrom(project);
        SetPort(saved, 0, 4); // the panel is an O/I link slave, with its station number
        SetPort(saved, 1, 1);
        SetPort(saved, 4, 16);
        saved.m_PortEntries[4].PortValue(5) = 1;
        saved.m_PrinterKind = 3;
        saved.m_OiLinkStationRole = 7 + slot % 2;
        auto* protocol = new CommInterfaceSetting();
        protocol->m_ProtocolName = "Scale";
        protocol->m_UserComms.Add(std::make_unique<UserCommSetting>());
        saved.m_CommInterfaces.m_Interfaces.Add(TakeOwnership(protocol));
        ASSERT_EQ(Ask(slot, WM_SER_WRITE_BINARY_SETTINGS, saved), 1) << slot;

        for (UINT read : {WM_SER_READ_BINARY_SETTINGS, WM_SER_READ_BINARY_SETTINGS_2})
        {
            ProjectSettings loaded;
            loaded.CopyFrom(project);
            SetPort(loaded, 0, 0);
            SetPort(loaded, 1, 0);
            SetPort(loaded, 4, 0);
            loaded.m_CommInterfaces.m_Interfaces.Add(std::make_unique<CommInterfaceSetting>());
            ASSERT_EQ(Ask(slot, read, loaded), 1) << slot << " " << read;
            EXPECT_EQ(loaded.m_PortEntries[1].m_Use, 1);
            EXPECT_EQ(loaded.m_PortEntries[4].m_Use, 16);
            EXPECT_EQ(loaded.m_PortEntries[4].PortValue(5), 1);
            EXPECT_EQ(loaded.m_PrinterKind, 3);
            EXPECT_EQ(loaded.m_OiLinkStationRole, saved.m_OiLinkStationRole);
            const auto* back = static_cast<const CommInterfaceSetting*>(loaded.m_CommInterfaces.m_Interfaces[0]);
            EXPECT_STREQ(back->m_ProtocolName, "Scale");
            EXPECT_EQ(back->m_UserComms.GetSize(), 1);
        }

        // A key table whose byte keys differ cannot be written: the request says so.
        MessageBoxAnswerer boxes;
        auto* command = static_cast<UserCommSetting*>(protocol->m_UserComms[0]);
        auto* table = new HexKeyTableSubCommand();
        table->m_RowCount = 2;
        table->m_KeyTable[0] = {"01", 1};
        table->m_KeyTable.Add({"0102", 2});
        command->m_SubCommands.Add(TakeOwnership(table));
        EXPECT_EQ(Ask(slot, WM_SER_WRITE_BINARY_SETTINGS, saved), 0) << slot;
        EXPECT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(Ask(slot, WM_SER_READ_BINARY_SETTINGS, saved), 1) << "the old file stays";
    }
    AfxFreeLibrary(version470);
    AfxFreeLibrary(current);
}
