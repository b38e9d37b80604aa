// The communication settings file: its frame (header, directory, record order and offsets) and the
// user-communication records against the layout tables, read back into the settings; a table of
// damaged files that answer 0 and leave the settings as they were; a save refused for want of room
// or without a folder, the old file kept.
#include <gtest/gtest.h>

#include "CString.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "MessageBoxAnswerer.h"
#include "Records/Communication/OwnedRecordArray.h"
#include "Records/Project/ProjectSettings.h"
#include "CCrossRefRegistry.h"
#include "Records/Settings/CCommSettingsFile.h"
#include "Records/Settings/SafeSettingsFileWrite.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace CCommSettingsFileTests
{
constexpr uint32_t kPortBytes = 8 + 8 + 8 + 148 + 4 + 4 + 4 + 64 + 64 + 64;
constexpr uint32_t kNetworkBytes = 604;
constexpr uint32_t kFixedSettingsBytes = kNetworkBytes + 4 + 32 + 24;
constexpr uint32_t kFirstUserComm = kPortBytes + kFixedSettingsBytes;
constexpr uint32_t kFirstUserCommBytes = 4 + 12 + 8;       // no command, the name "Proto"
constexpr uint32_t kSecondUserCommBytes = 4 + 8 + 12 + 4 + 48; // one empty command, no name

std::string Entry(uint16_t code, uint16_t use, uint8_t enabled, uint32_t record, uint32_t settings)
{
    return ExpectedBytes().U16(code).U16(use).U8(enabled).U8(0).U16(0).U32(record).U32(settings).Bytes();
}

void SetPort(ProjectSettings& settings, int32_t kind, int32_t use)
{
    settings.m_PortEntries[kind].m_PortKind = kind;
    settings.m_PortEntries[kind].m_Use = use;
}

// Ports of the kinds 0, 1, 3, 4, 5 and 6, two user communications, a printer and an option code.
void FillProject(ProjectSettings& settings)
{
    SetPort(settings, 1, 1);
    SetPort(settings, 0, 2);
    SetPort(settings, 4, 16);
    settings.m_PortEntries[4].PortValue(5) = 1;
    SetPort(settings, 3, 32);
    SetPort(settings, 5, 0);
    SetPort(settings, 6, 8);
    settings.m_PrinterKind = 2;
    settings.m_OiLinkStationRole = 5;
    settings.m_StationBlockCount = 16; // the count a host table of mode 0 reads back
    auto* first = new CommInterfaceSetting();
    first->m_ProtocolName = "Proto";
    auto* second = new CommInterfaceSetting();
    second->m_UserComms.Add(std::make_unique<UserCommSetting>());
    settings.m_CommInterfaces.m_Interfaces.Add(TakeOwnership(first));
    settings.m_CommInterfaces.m_Interfaces.Add(TakeOwnership(second));
}

// What a project with no settings of its own reads back into.
void FillEmptyProject(ProjectSettings& settings)
{
    for (int kind : {0, 1, 3, 4, 5, 6})
        SetPort(settings, kind, 0);
    settings.m_PrinterKind = 5;
    settings.m_CommInterfaces.m_Interfaces.Add(std::make_unique<CommInterfaceSetting>());
    settings.m_CommInterfaces.m_Interfaces.Add(std::make_unique<CommInterfaceSetting>());
}

class CCommSettingsFileTest : public ::testing::Test
{
protected:
    CCommSettingsFileTest() : m_devices(m_doubles.m_process)
    {
        m_doubles.m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_PDB_GET_COMM_SETTINGS_EXTENSION)
                    *reinterpret_cast<CString*>(lParam) = "vqc";
                else if (message == WM_PDB_GET_VERSION)
                    *reinterpret_cast<float*>(lParam) = 4.7f;
                else if (message == WM_PDB_GET_PROTOCOL_TYPES)
                {
                    // Two ports offer the first user communication, one the second.
                    auto& ports = *reinterpret_cast<OwnedRecordArray*>(lParam);
                    for (DWORD uses : {16u, 0x200010u})
                    {
                        LinkSetting* port = LinkSetting::Create(0);
                        port->m_AllowedFunctions.Add(uses & 0xFFFF);
                        if (uses >> 16)
                            port->m_AllowedFunctions.Add(uses >> 16);
                        ports.m_Links.Add(TakeOwnership(port));
                    }
                }
                else
                    return 0;
                return 1;
            });
        m_doubles.m_projects.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PM_GET_PROJECT_SETTINGS)
                    return 0;
                reinterpret_cast<ProjectSettings*>(lParam)->CopyFrom(m_project);
                return 1;
            });
        m_project.m_ProjectFolder = m_folder.Path().c_str();
        m_project.m_ProjectName = "Panel";
    }

    std::string Path() const { return m_folder.File("Panel.vqc"); }

    int Write(ProjectSettings& settings)
    {
        CCommSettingsFile file(&settings);
        return file.Write(&settings);
    }

    int Read(ProjectSettings& settings)
    {
        CCommSettingsFile file(&settings);
        return file.Read(&settings);
    }

    ServiceDoubles m_doubles;
    DeviceManagerDouble m_devices;
    TempFolder m_folder;
    ProjectSettings m_project; // what the project manager answers
};

TEST_F(CCommSettingsFileTest, WritesTheFrameInFileOrderAndReadsItBack)
{
    ProjectSettings settings;
    settings.CopyFrom(m_project);
    FillProject(settings);
    ASSERT_EQ(Write(settings), 1);
    const std::string file = TempFolder::Read(Path());
    ASSERT_EQ(file.size(), 164 + kFirstUserComm + kFirstUserCommBytes + kSecondUserCommBytes);

    // Kinds 1, 2, 0, 4, 5, 3, 6, 7, 8, 9; a kind without settings (2, 7, 8, 9) has use, flag and second
    // offset 0.
    const std::string head = ExpectedBytes()
                                 .U32(164)
                                 .Raw(Entry(0, 1, 1, 0, kPortBytes))
                                 .Raw(Entry(1, 0, 0, 8, 0))
                                 .Raw(Entry(2, 2, 1, 16, kPortBytes + kNetworkBytes))
                                 .Raw(Entry(3, 16, 1, 24, kFirstUserComm))
                                 .Raw(Entry(4, 0, 1, 172, 0)) // the parallel port is on without a use
                                 .Raw(Entry(5, 32, 0, 176, kFirstUserComm + kFirstUserCommBytes))
                                 .Raw(Entry(6, 8, 0, 180, kPortBytes + kNetworkBytes + 4))
                                 .Raw(Entry(7, 0, 0, 184, 0))
                                 .Raw(Entry(8, 0, 0, 248, 0))
                                 .Raw(Entry(9, 0, 0, 312, 0))
                                 .Bytes();
    EXPECT_EQ(file.substr(0, head.size()), head);
    const std::string userComms =
        ExpectedBytes()
            .U32(4).U32(20).U8(20).U8(0).U16(0).U8(0x70).U8(0).U8(4).U8(0).PaddedText("Proto")
            .U32(12).U16(1).I16(0).U32(0).U32(16).U8(20).U8(0).U16(0).U8(0x70).U8(0).U8(4).U8(0).PaddedText("")
            .Bytes();
    EXPECT_EQ(file.substr(164 + kFirstUserComm, userComms.size()), userComms);
    EXPECT_EQ(file.substr(164 + kPortBytes + kNetworkBytes, 1), std::string(1, '\x05')) << "the option code";

    ProjectSettings back;
    back.CopyFrom(m_project);
    FillEmptyProject(back);
    ASSERT_EQ(Read(back), 1);
    EXPECT_EQ(back.m_PortEntries[1].m_Use, 1);
    EXPECT_EQ(back.m_PortEntries[0].m_Use, 2);
    EXPECT_EQ(back.m_PortEntries[4].m_Use, 16);
    EXPECT_EQ(back.m_PortEntries[4].PortValue(5), 1) << "the Ethernet port is on";
    EXPECT_EQ(back.m_PortEntries[3].m_Use, 32);
    EXPECT_EQ(back.m_PortEntries[6].m_Use, 8);
    EXPECT_EQ(back.m_OiLinkUse, 2);
    EXPECT_EQ(back.m_OiLinkRole, 1);
    EXPECT_EQ(back.m_OiLinkFlag, 1);
    EXPECT_EQ(back.m_PrinterKind, 2);
    EXPECT_EQ(back.m_OiLinkStationRole, 5);
    const auto& protocols = back.m_CommInterfaces.m_Interfaces;
    const auto* first = static_cast<const CommInterfaceSetting*>(protocols[0]);
    const auto* second = static_cast<const CommInterfaceSetting*>(protocols[1]);
    EXPECT_STREQ(first->m_ProtocolName, "Proto");
    EXPECT_STREQ(first->m_VersionText, "4.7000");
    EXPECT_EQ(first->m_UserComms.GetSize(), 0);
    EXPECT_STREQ(second->m_ProtocolName, ServiceDoubles::UiText(377)) << "a protocol without a name";
    EXPECT_EQ(second->m_UserComms.GetSize(), 1);

    ProjectSettings again;
    again.CopyFrom(back);
    again.m_CommInterfaces = back.m_CommInterfaces;
    ASSERT_EQ(Write(again), 1);
    std::string rewritten = TempFolder::Read(Path());
    EXPECT_EQ(rewritten.substr(0, 164 + kFirstUserComm), file.substr(0, 164 + kFirstUserComm))
        << "the ports and the fixed records are written again to the same bytes";
}

TEST_F(CCommSettingsFileTest, ADamagedFileAnswersZeroAndLeavesTheSettingsAsTheyWere)
{
    ProjectSettings settings;
    settings.CopyFrom(m_project);
    FillProject(settings);
    ASSERT_EQ(Write(settings), 1);
    const std::string good = TempFolder::Read(Path());
    auto withWord = [&](size_t offset, uint32_t value)
    {
        std::string bytes = good;
        memcpy(&bytes[offset], &value, sizeof value);
        return bytes;
    };
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"ends in the header", good.substr(0, 2)},
        {"ends in the directory", good.substr(0, 100)},
        {"ends in the port records", good.substr(0, 164 + 200)},
        {"ends in the fixed settings records", good.substr(0, 164 + kPortBytes + 10)},
        {"ends in a user communication", good.substr(0, good.size() - 20)},
        {"a port record past the port records", withWord(4 + 8, kPortBytes)},
        {"a settings record past the end", withWord(4 + 12, kFirstUserComm + 500)},
        {"a settings record among the port records", withWord(4 + 12, 8)},
        {"a command table past the end", withWord(164 + kFirstUserComm, 0x7FFFFFF4)},
    };
    for (const auto& c : cases)
    {
        m_folder.Write("Panel.vqc", c.bytes);
        ProjectSettings back;
        back.CopyFrom(m_project);
        FillEmptyProject(back);
        EXPECT_EQ(Read(back), 0) << c.name;
        EXPECT_EQ(back.m_PrinterKind, 5) << c.name;
        EXPECT_EQ(back.m_PortEntries[1].m_Use, 0) << c.name;
        EXPECT_EQ(back.m_OiLinkUse, 0) << c.name;
        EXPECT_EQ(static_cast<const CommInterfaceSetting*>(back.m_CommInterfaces.m_Interfaces[0])->m_ProtocolName, "")
            << c.name;
    }
    DeleteFileA(Path().c_str());
    ProjectSettings missing;
    missing.CopyFrom(m_project);
    EXPECT_EQ(Read(missing), 0) << "no file";
}

TEST_F(CCommSettingsFileTest, ASaveWithoutRoomOrFolderAnswersZeroAndKeepsTheOldFile)
{
    m_folder.Write("Panel.vqc", "old");
    ProjectSettings settings;
    settings.CopyFrom(m_project);
    FillProject(settings);
    MessageBoxAnswerer boxes;
    const SafeSettingsFileWrite::FreeSpaceQuery realSpace = SafeSettingsFileWrite::s_freeSpace;
    SafeSettingsFileWrite::s_freeSpace = [](const CString&) -> uint64_t { return 100; };
    EXPECT_EQ(Write(settings), 0);
    SafeSettingsFileWrite::s_freeSpace = realSpace;
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, std::string(ServiceDoubles::MessageText(264)));
    EXPECT_NE(boxes.Last().type & MB_ICONERROR, 0u);
    EXPECT_EQ(TempFolder::Read(Path()), "old");

    settings.m_ProjectFolder = (m_folder.Path() + "missing\\").c_str();
    EXPECT_EQ(Write(settings), 0) << "the folder does not exist";
    EXPECT_EQ(TempFolder::Read(Path()), "old");
    EXPECT_EQ(GetFileAttributesA(m_folder.File("Panel.vqc.new").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(CCommSettingsFileTest, AnOlderModelReadsTheShortLayoutAndNoOtherProjectDoes)
{
    // Six entries and six port records (the Ethernet block in its 84-byte form), the network block
    // with its 12-byte options, the 8-byte printer block.
    constexpr uint32_t kShortPorts = 8 + 8 + 8 + 84 + 4 + 4;
    constexpr uint32_t kShortNetwork = 12 + 32 + 8 + 512;
    const uint32_t option = kShortPorts + kShortNetwork;
    const uint32_t printer = option + 4;
    const uint32_t firstUserComm = printer + 8 + 24;
    ExpectedBytes file;
    file.U32(100)
        .Raw(Entry(0, 1, 1, 0, kShortPorts))
        .Raw(Entry(1, 0, 0, 8, 0))
        .Raw(Entry(2, 4, 1, 16, option))
        .Raw(Entry(3, 16, 1, 24, firstUserComm))
        .Raw(Entry(4, 8, 1, 108, printer))
        .Raw(Entry(5, 0, 0, 112, 0));
    file.Raw(std::string(24 + 84 + 8, '\0'));
    file.U8(1).Raw(std::string(11, '\0')).Raw(std::string(32 + 8 + 512, '\0')); // network enabled
    file.U8(6).U8(0).U16(0);                                                       // option code 6
    file.U8(3).Raw(std::string(7, '\0'));                                          // printer type 3
    file.I32(0).U32(0).Raw(std::string(16, '\0'));                                 // no sub-host
    file.U32(0).U32(16).U8(20).U8(0).U16(0).U8(0x61).U8(0).U8(4).U8(0).PaddedText("Old");
    file.U32(0).U32(16).U8(20).U8(0).U16(0).U8(0x61).U8(0).U8(4).U8(0).PaddedText("");
    m_folder.Write("Panel.vqc", file.Bytes());

    const struct
    {
        int32_t variant;
        int expected;
    } cases[] = {{13, 1}, {0x34, 0}, {-1, 0}};
    for (const auto& c : cases)
    {
        m_project.m_OperationCode = 47;
        m_project.m_ModelCode = c.variant;
        ProjectSettings back;
        back.CopyFrom(m_project);
        FillEmptyProject(back);
        EXPECT_EQ(Read(back), c.expected) << "variant " << c.variant;
        if (c.expected == 0)
        {
            EXPECT_EQ(back.m_PrinterKind, 5) << "a full-layout project leaves its settings";
            continue;
        }
        EXPECT_EQ(back.m_PortEntries[1].m_Use, 1);
        EXPECT_EQ(back.m_PortEntries[0].m_Use, 4);
        EXPECT_EQ(back.m_OiLinkRole, 2) << "use 4 is the O/I link's second role";
        EXPECT_EQ(back.m_PortEntries[4].m_Use, 16);
        EXPECT_EQ(back.m_PortEntries[4].PortValue(5), 1);
        EXPECT_EQ(back.m_PortEntries[5].m_Use, 8);
        EXPECT_EQ(back.m_NetEnabled, 1);
        EXPECT_EQ(back.m_OiLinkStationRole, 6);
        EXPECT_EQ(back.m_PrinterKind, 3);
        const auto* first = static_cast<const CommInterfaceSetting*>(back.m_CommInterfaces.m_Interfaces[0]);
        EXPECT_STREQ(first->m_ProtocolName, "Old");
        EXPECT_STREQ(first->m_VersionText, "4.6100");
    }
}

// A backup reads the file of another folder by the project's name and leaves every settings record
// as it was; the user-communication records report their addresses to the registry.
TEST_F(CCommSettingsFileTest, ABackupReadsTheFileOfAFolderWithoutTouchingTheSettings)
{
    ProjectSettings saved;
    saved.CopyFrom(m_project);
    FillProject(saved);
    ASSERT_EQ(Write(saved), 1);
    TempFolder elsewhere;
    elsewhere.Write("Panel.vqc", TempFolder::Read(Path()));
    DeleteFileA(Path().c_str());

    ProjectSettings project;
    project.CopyFrom(m_project);
    CCrossRefRegistry registry;
    CCommSettingsFile file(&project);
    ASSERT_EQ(file.ReadForFolder(elsewhere.Path().c_str(), project, registry), 1);
    EXPECT_EQ(project.m_PortEntries[1].m_Use, m_project.m_PortEntries[1].m_Use);
    EXPECT_EQ(project.m_CommInterfaces.m_Interfaces.GetSize(), 0);
    EXPECT_FALSE(registry.TagUses().empty());

    CCrossRefRegistry none;
    EXPECT_EQ(CCommSettingsFile(&project).ReadForFolder(m_folder.Path().c_str(), project, none), 0);
    EXPECT_TRUE(none.TagUses().empty());
}
} // namespace CCommSettingsFileTests
