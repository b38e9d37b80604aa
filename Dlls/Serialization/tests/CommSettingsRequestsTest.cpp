// The communication settings file through both installed serializers: 1078 writes what 1077 and
// 1091 read back, and 1078 answers what its writer answers; the host link's address block and the host
// port extension's values lie in the file's network block and the Ethernet port's options in its port
// record by their layout tables, and a block crafted there reads into the pages' members; the network
// channels' mirrors follow the channels the file gives.
#include <gtest/gtest.h>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Format470/ProjectExtraFile.h"
#include "Format470/ProjectExtraLayout.h"
#include "Format470/ProjectExtraWriter.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/TypedSettingValues.h"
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

class CommSettingsRequests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(process.IsReady());
        project.m_ProjectFolder = folder.Path().c_str();
        project.m_ProjectName = "Line";
        process.Table().RegisterSlot(SLOT_PROJECT_DB, database.Handle());
        process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, projects.Handle());
        current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        version470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
        ASSERT_NE(current, nullptr);
        ASSERT_NE(version470, nullptr);
    }
    void TearDown() override
    {
        if (version470 != nullptr)
            AfxFreeLibrary(version470);
        if (current != nullptr)
            AfxFreeLibrary(current);
    }

    // A copy of the project with its host link on SERIAL1, so that SERIAL1's table entry names the
    // host communication record, which is the network block.
    ProjectSettings WithHostLink() const
    {
        ProjectSettings settings(project);
        SetPort(settings, 1, 1);
        return settings;
    }

    SlotTableProcess process;
    TempFolder folder;
    ProjectSettings project;
    RecordingWindow database{&UserCommDatabaseAnswers::Answer};
    RecordingWindow projects{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                             {
                                 if (message != WM_PM_GET_PROJECT_SETTINGS)
                                     return 0;
                                 reinterpret_cast<ProjectSettings*>(lParam)->CopyFrom(project);
                                 return 1;
                             }};
    DeviceManagerDouble devices{process};
    HINSTANCE current = nullptr;
    HINSTANCE version470 = nullptr;
};

TEST_F(CommSettingsRequests, EachSerializerReadsBackWhatItWroteAndAnswersTheWritersResult)
{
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
            loaded.m_PrinterMarker = 8; // a summary of other ports, which the read replaces
            loaded.m_UserCommFlag = 0;
            loaded.m_CommInterfaces.m_Interfaces.Add(std::make_unique<CommInterfaceSetting>());
            ASSERT_EQ(Ask(slot, read, loaded), 1) << slot << " " << read;
            EXPECT_EQ(loaded.m_PortEntries[1].m_Use, 1);
            EXPECT_EQ(loaded.m_PortEntries[4].m_Use, 16);
            EXPECT_EQ(loaded.m_PortEntries[4].PortValue(5), 1);
            EXPECT_EQ(loaded.m_PrinterKind, 3);
            EXPECT_EQ(loaded.m_UserCommFlag, 1) << "the Ethernet port serves the first user communication";
            EXPECT_EQ(loaded.m_PrinterMarker, -1) << "no port prints";
            EXPECT_EQ(loaded.m_OiLinkStationRole, saved.m_OiLinkStationRole);
            const auto* back =
                static_cast<const CommInterfaceSetting*>(loaded.m_CommInterfaces.m_Interfaces[0]);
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
}

namespace
{
// The network block's bytes 0 to 51: its option bits at 8, the two addresses at 24 and 32, the host
// table size at 40 and the host table mode at 49.
constexpr size_t kOptionBits = 8;
constexpr size_t kFirstAddress = 24;
constexpr size_t kSecondAddress = 32;
constexpr size_t kHostTableSize = 40;
constexpr size_t kHostTableMode = 49;
constexpr size_t kHeadBytes = 164;
// The second offset of the first table entry, SERIAL1's: the host communication record, which is the
// network block, counted from the end of the head.
constexpr size_t kHostRecordOffset = 4 + 12;

std::string StoredAddress(uint8_t device, uint32_t number)
{
    return ExpectedBytes().U8(device).U8(0).U8(255).U8(0).U32(number).Bytes();
}

size_t NetworkBlockAt(const std::string& file)
{
    uint32_t offset = 0;
    memcpy(&offset, file.data() + kHostRecordOffset, sizeof offset);
    return kHeadBytes + offset;
}
} // namespace

TEST_F(CommSettingsRequests, TheHostLinksAddressBlockIsTheNetworkBlocksOptionBitsAddressesAndTableSize)
{
    const std::string path = folder.File("Line.vqc");
    for (int slot : {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER})
    {
        SCOPED_TRACE(slot);
        ProjectSettings saved = WithHostLink();
        saved.m_LinkAddressEnabled = 1;
        saved.m_LinkOptionA = 0;
        saved.m_LinkOptionB = 1;
        saved.m_StationBlockEnabled = 1;
        saved.m_LinkAddressHandle = devices.Add(1, 0, 300, 255, "D300");
        saved.m_StationBlockHandle = devices.Add(1, 0, 400, 255, "D400");
        saved.m_StationBlockCount = 12;
        ASSERT_EQ(Ask(slot, WM_SER_WRITE_BINARY_SETTINGS, saved), 1);
        std::string file = TempFolder::Read(path);
        const size_t block = NetworkBlockAt(file);
        ASSERT_LT(block + 52, file.size());
        EXPECT_EQ(static_cast<uint8_t>(file[block + kOptionBits]), 0x0D)
            << "bits 0, 2 and 3: on, A off, B on, block on";
        EXPECT_EQ(file.substr(block + kFirstAddress, 8), StoredAddress(1, 300));
        EXPECT_EQ(file.substr(block + kSecondAddress, 8), StoredAddress(1, 400));
        EXPECT_EQ(file.substr(block + kHostTableSize, 2), ExpectedBytes().U16(12).Bytes());

        // A block another writer left: the link on with both options off, the station block from 500,
        // the host table of mode 2.
        file[block + kOptionBits] = 0x09;
        file.replace(block + kSecondAddress, 8, StoredAddress(1, 500));
        file[block + kHostTableMode] = 2;
        folder.Write("Line.vqc", file);
        ProjectSettings loaded = WithHostLink();
        ASSERT_EQ(Ask(slot, WM_SER_READ_BINARY_SETTINGS, loaded), 1);
        EXPECT_EQ(loaded.m_LinkAddressEnabled, 1u);
        EXPECT_EQ(loaded.m_LinkOptionA, 0u);
        EXPECT_EQ(loaded.m_LinkOptionB, 0u);
        EXPECT_EQ(loaded.m_StationBlockEnabled, 1u);
        ASSERT_NE(loaded.m_LinkAddressHandle, 0u);
        ASSERT_NE(loaded.m_StationBlockHandle, 0u);
        EXPECT_EQ(devices.m_addresses[loaded.m_LinkAddressHandle - 1].m_AddressNumber, 300u);
        EXPECT_EQ(devices.m_addresses[loaded.m_StationBlockHandle - 1].m_AddressNumber, 500u);
        EXPECT_EQ(loaded.m_StationBlockCount, 32) << "the count follows the host table's mode";

        // A project without a block: the file holds it off, and a read gives the page's "off" values.
        ProjectSettings plain = WithHostLink();
        ASSERT_EQ(Ask(slot, WM_SER_WRITE_BINARY_SETTINGS, plain), 1);
        file = TempFolder::Read(path);
        EXPECT_EQ(static_cast<uint8_t>(file[NetworkBlockAt(file) + kOptionBits]), 0x06) << "bits 1 and 2";
        ASSERT_EQ(Ask(slot, WM_SER_READ_BINARY_SETTINGS, loaded), 1);
        EXPECT_EQ(loaded.m_LinkAddressEnabled, 0u);
        EXPECT_EQ(loaded.m_LinkOptionA, 1u);
        EXPECT_EQ(loaded.m_LinkOptionB, 1u);
        EXPECT_EQ(loaded.m_StationBlockEnabled, 0u);
        EXPECT_EQ(loaded.m_StationBlockCount, 16);
    }
}

namespace
{
// The Ethernet port's record follows the head and the records of the kinds 1, 2 and 0, 8 bytes each;
// its option byte is at 52 and the three-way choice at 54. Its directory entry, the fourth, holds the
// port's enabled flag in its byte 4.
constexpr size_t kEthernetRecord = kHeadBytes + 8 + 8 + 8;
constexpr size_t kEthernetEnabledFlag = 4 + 3 * 16 + 4;
constexpr size_t kOptionByte = kEthernetRecord + 52;
constexpr size_t kChoiceByte = kEthernetRecord + 54;

LinkSetting4& EthernetPort(ProjectSettings& settings)
{
    SetPort(settings, 4, 16);
    auto port = std::make_unique<LinkSetting4>();
    port->Function() = 16;
    LinkSetting4& ethernet = *port;
    settings.PortList().m_Links.Add(std::move(port));
    return ethernet;
}

// An extra settings file of an earlier build, which still held the web server's three options and
// option A as words 601 to 604 beside the defaults flag.
std::string ExtraFileWithWebWords(uint32_t defaults, uint32_t option1, uint32_t option2, uint32_t option3,
                                  uint32_t optionA)
{
    ProjectExtraWriter writer;
    writer.Value(600, defaults);
    writer.Value(601, option1);
    writer.Value(602, option2);
    writer.Value(603, option3);
    writer.Value(604, optionA);
    const std::string& payload = writer.Bytes();
    ProjectExtraLayout::Head head = {};
    memcpy(head.mark, ProjectExtraLayout::kMark, sizeof head.mark);
    head.layout = ProjectExtraLayout::kLayoutVersion;
    head.payloadLength = static_cast<uint32_t>(payload.size());
    head.payloadChecksum = ProjectExtraLayout::Checksum(payload.data(), payload.size());
    return std::string(reinterpret_cast<const char*>(&head), sizeof head) + payload;
}
} // namespace

TEST_F(CommSettingsRequests, TheEthernetPortsOptionAIsItsOptionByteAndTheWebServerOptionsItsChoice)
{
    const std::string path = folder.File("Line.vqc");
    const struct
    {
        uint32_t option1, option2, option3;
        uint8_t choice;
    } choices[] = {{1, 0, 0, 2}, {0, 1, 0, 1}, {0, 0, 1, 0}};
    for (int slot : {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER})
        for (const auto& c : choices)
        {
            SCOPED_TRACE(testing::Message() << slot << " choice " << int(c.choice));
            ProjectSettings saved;
            saved.CopyFrom(project);
            LinkSetting4& ethernet = EthernetPort(saved);
            ethernet.OptionA() = 1;
            ethernet.OptionB() = 0;
            ethernet.m_WebOption1 = c.option1;
            ethernet.m_WebOption2 = c.option2;
            ethernet.m_WebOption3 = c.option3;
            ASSERT_EQ(Ask(slot, WM_SER_WRITE_BINARY_SETTINGS, saved), 1);
            std::string file = TempFolder::Read(path);
            ASSERT_LT(kChoiceByte, file.size());
            EXPECT_EQ(static_cast<uint8_t>(file[kOptionByte]), 1) << "option A";
            EXPECT_EQ(static_cast<uint8_t>(file[kEthernetEnabledFlag]), 1)
                << "the directory's flag follows option A";
            EXPECT_EQ(static_cast<uint8_t>(file[kChoiceByte]), c.choice);

            // The file another writer left: option A off, and the choice of this row; the extra file
            // of an earlier build holds other options and option A on, which the file's values beat.
            file[kOptionByte] = 0;
            file[kEthernetEnabledFlag] = 0;
            folder.Write("Line.vqc", file);
            folder.Write(ProjectExtraFile::kFileName, ExtraFileWithWebWords(1, 1, 1, 0, 1));
            ProjectSettings loaded;
            loaded.CopyFrom(project);
            LinkSetting4& back = EthernetPort(loaded);
            back.OptionB() = 1;
            ASSERT_EQ(Ask(slot, WM_SER_READ_BINARY_SETTINGS, loaded), 1);
            EXPECT_EQ(back.OptionA(), 0u);
            EXPECT_EQ(back.OptionB(), 1u) << "option B, which no page shows, has no place in the file";
            EXPECT_EQ(back.m_WebOption1, c.option1);
            EXPECT_EQ(back.m_WebOption2, c.option2);
            EXPECT_EQ(back.m_WebOption3, c.option3);
            EXPECT_EQ(back.m_WebDefaults, 1u) << "the defaults flag the extra file keeps";
        }
}

namespace
{
// The network block's parameter block: 32 bytes from offset 52, the items' values in list order.
constexpr size_t kParameterBlock = 52;
constexpr size_t kParameterBlockSize = 32;

// The host port extension's items as the page edits them: a number with its bounds, a text of at most
// 8 characters (a field of 8 bytes) and an IP address, with the values given.
void ExtensionItems(ProjectSettings& settings, int32_t timeout, const char* station, uint32_t peer)
{
    settings.m_TypedSettings.m_HostPortExtensionEnabled = 3;
    auto& items = settings.m_TypedSettings.m_Settings;
    auto number = TypedSettingValues::NewSetting(1, "Timeout", 1, 1000);
    TypedSettingValues::SetNumber(*number, timeout);
    items.Add(std::move(number));
    auto text = TypedSettingValues::NewSetting(6, "Station", 8, 0);
    TypedSettingValues::SetText(*text, station);
    items.Add(std::move(text));
    auto address = TypedSettingValues::NewSetting(0, "Peer", 0, 0);
    TypedSettingValues::SetNumber(*address, static_cast<int32_t>(peer));
    items.Add(std::move(address));
}

int32_t ItemValue(const ProjectSettings& settings, int index)
{
    return TypedSettingValues::NumberOf(
        *static_cast<const TypedSetting*>(settings.m_TypedSettings.m_Settings[index]));
}
} // namespace

TEST_F(CommSettingsRequests, TheHostPortExtensionsValuesAreTheNetworkBlocksParameterItems)
{
    const std::string path = folder.File("Line.vqc");
    for (int slot : {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER})
    {
        SCOPED_TRACE(slot);
        ProjectSettings saved = WithHostLink();
        ExtensionItems(saved, 250, "PLC-A", 0x0100A8C0);
        ASSERT_EQ(Ask(slot, WM_SER_WRITE_BINARY_SETTINGS, saved), 1);
        std::string file = TempFolder::Read(path);
        const size_t block = NetworkBlockAt(file) + kParameterBlock;
        ASSERT_LE(block + kParameterBlockSize, file.size());
        EXPECT_EQ(
            file.substr(block, kParameterBlockSize),
            ExpectedBytes().I32(250).Field("PLC-A", 8).U32(0x0100A8C0).Raw(std::string(16, '\0')).Bytes())
            << "a number, the text in its field of 8 bytes, the address, then zero bytes to 32";

        // Values another writer left, read by the kinds and widths the project's items have.
        file.replace(block, 16, ExpectedBytes().I32(900).Field("PLC-B7", 8).U32(0x0A00A8C0).Bytes());
        folder.Write("Line.vqc", file);
        ProjectSettings loaded = WithHostLink();
        ExtensionItems(loaded, 1, "", 0);
        ASSERT_EQ(Ask(slot, WM_SER_READ_BINARY_SETTINGS, loaded), 1);
        EXPECT_EQ(ItemValue(loaded, 0), 900);
        EXPECT_EQ(TypedSettingValues::TextOf(*loaded.m_TypedSettings.m_Settings[1]), "PLC-B7");
        EXPECT_EQ(static_cast<uint32_t>(ItemValue(loaded, 2)), 0x0A00A8C0u) << "after the text's whole field";
        EXPECT_EQ(loaded.m_TypedSettings.m_Settings[0]->m_Name, "Timeout") << "the names are the project's";

        // A project without items stores zero bytes and reads none.
        ProjectSettings plain = WithHostLink();
        ASSERT_EQ(Ask(slot, WM_SER_WRITE_BINARY_SETTINGS, plain), 1);
        file = TempFolder::Read(path);
        EXPECT_EQ(file.substr(NetworkBlockAt(file) + kParameterBlock, kParameterBlockSize),
                  std::string(kParameterBlockSize, '\0'));
        ASSERT_EQ(Ask(slot, WM_SER_READ_BINARY_SETTINGS, plain), 1);
        EXPECT_EQ(plain.m_TypedSettings.m_Settings.GetSize(), 0);
    }
}

namespace
{
LinkSetting& ChannelPort(ProjectSettings& settings, int32_t kind, int32_t use)
{
    SetPort(settings, kind, use);
    std::unique_ptr<LinkSetting> port(LinkSetting::Create(kind));
    port->Function() = use;
    LinkSetting& channel = *port;
    settings.PortList().m_Links.Add(std::move(port));
    return channel;
}

NetworkChannelSetting& SetChannel(LinkSetting& port, uint32_t remote, int32_t mode)
{
    auto& channel = dynamic_cast<NetworkChannelSetting&>(port);
    channel.m_RemoteAddress = remote;
    channel.m_Mode = mode;
    return channel;
}
} // namespace

// The page writes the shared address and mode only for a channel serving a user communication, the
// last write winning: the read takes them from the last such channel, and each channel's tag flag as
// the file gives it (on while the channel names a tag).
TEST_F(CommSettingsRequests, TheNetworkChannelsMirrorsFollowTheChannelsTheFileGives)
{
    const struct
    {
        const char* name;
        int32_t uses[3];
        uint32_t address;
        int32_t mode;
    } cases[] = {
        {"the third serves one", {16, 0, 32}, 0x0C01A8C0, 2},
        {"only the first serves one", {16, 0, 0}, 0x0A01A8C0, 3},
        {"none serves one", {0, 0, 0}, 0, 0},
    };
    for (int slot : {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(testing::Message() << slot << " " << c.name);
            ProjectSettings saved;
            saved.CopyFrom(project);
            NetworkChannelSetting& tagged = SetChannel(ChannelPort(saved, 7, c.uses[0]), 0x0A01A8C0, 3);
            tagged.m_TagFlag = 1;
            tagged.m_AddressReference = static_cast<int32_t>(devices.Add(1, 0, 501, 255, "D501"));
            SetChannel(ChannelPort(saved, 8, c.uses[1]), 0x0B01A8C0, 1);
            SetChannel(ChannelPort(saved, 9, c.uses[2]), 0x0C01A8C0, 2);
            ASSERT_EQ(Ask(slot, WM_SER_WRITE_BINARY_SETTINGS, saved), 1);

            ProjectSettings loaded;
            loaded.CopyFrom(project);
            for (int32_t kind : {7, 8, 9})
                ChannelPort(loaded, kind, 0);
            loaded.m_ChannelAddress = 0x01020304; // what an earlier session left
            loaded.m_ChannelMode = 1;
            loaded.m_ChannelTagFlags = {0, 7, 0};
            ASSERT_EQ(Ask(slot, WM_SER_READ_BINARY_SETTINGS, loaded), 1);
            EXPECT_EQ(loaded.m_ChannelAddress, c.address);
            EXPECT_EQ(loaded.m_ChannelMode, c.mode);
            EXPECT_EQ(loaded.m_ChannelTagFlags[0], 1);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(loaded.m_ChannelTagFlags[i],
                          dynamic_cast<NetworkChannelSetting*>(loaded.PortList().m_Links[i])->m_TagFlag)
                    << "channel " << i + 1;
        }
}
