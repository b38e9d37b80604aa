// A network channel's linked address through the installed current-format serializer: the
// communication settings file names it at the channel record's tag reference, and a project opens
// with the address that file names, whatever the project's extra settings file holds beside it (a file
// another writer made, or one edited since, keeps no second copy that could win); a channel without
// a linked address opens with none. The page's mirrors follow the channels.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format470/ProjectExtraFile.h"
#include "Format470/ProjectExtraLayout.h"
#include "Format470/ProjectExtraWords.h"
#include "Format470/ProjectExtraWriter.h"
#include "ProjectFilesFixture.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Settings/CCommSettingsFile.h"

namespace NetworkChannelLinkTests
{
constexpr int32_t kChannelKinds[] = {7, 8, 9};

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A tag reference as the channel record stores it: device, station, bit number, a fourth byte, then
// the 32-bit address.
std::string TagRef(uint8_t device, uint8_t station, uint8_t bit, uint32_t address)
{
    std::string bytes = {static_cast<char>(device), static_cast<char>(station), static_cast<char>(bit), '\0'};
    bytes.append(reinterpret_cast<const char*>(&address), sizeof address);
    return bytes;
}

NetworkChannelSetting& AddChannel(ProjectSettings& settings, int32_t kind)
{
    settings.m_PortEntries[kind].m_PortKind = kind;
    std::unique_ptr<LinkSetting> port(LinkSetting::Create(kind));
    auto& channel = dynamic_cast<NetworkChannelSetting&>(*port);
    settings.PortList().m_Links.Add(std::move(port));
    return channel;
}

// The three channels of the port list in kind order; a kind the list lacks is null.
std::array<NetworkChannelSetting*, 3> ChannelsOf(ProjectSettings& settings)
{
    std::array<NetworkChannelSetting*, 3> channels = {};
    OwnedRecordArray& ports = settings.PortList();
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
        if (auto* channel = dynamic_cast<NetworkChannelSetting*>(static_cast<LinkSetting*>(ports.m_Links[i])))
            if (channel->m_Kind >= kChannelKinds[0] && channel->m_Kind <= kChannelKinds[2])
                channels[static_cast<size_t>(channel->m_Kind - kChannelKinds[0])] = channel;
    return channels;
}

class NetworkChannelLink : public ProjectFilesFixture
{
protected:
    // The extra settings file as an earlier build wrote it: the project's words and, under 317, a tag
    // reference of its own for each channel.
    void WriteExtraFileWithChannelWords(ProjectSettingsBundle& bundle,
                                        const std::array<uint32_t, 3>& references)
    {
        ProjectExtraWriter writer;
        ProjectExtraWords::ProjectWords(writer, bundle);
        writer.Address(317, references);
        const std::string& payload = writer.Bytes();
        ProjectExtraLayout::Head head = {};
        std::memcpy(head.mark, ProjectExtraLayout::kMark, sizeof head.mark);
        head.layout = ProjectExtraLayout::kLayoutVersion;
        head.payloadLength = static_cast<uint32_t>(payload.size());
        head.payloadChecksum = ProjectExtraLayout::Checksum(payload.data(), payload.size());
        WriteBytes(m_folder.File(ProjectExtraFile::kFileName),
                   std::string(reinterpret_cast<const char*>(&head), sizeof head) + payload);
    }

    // The address a handle names, as "D<number>", or "none".
    std::string AddressOf(int32_t handle) const
    {
        if (handle <= 0 || static_cast<size_t>(handle) > m_devices.m_addresses.size())
            return "none";
        const DeviceAddress& address = m_devices.m_addresses[static_cast<size_t>(handle) - 1];
        return "D" + std::to_string(address.m_AddressNumber) + " of device " +
               std::to_string(address.m_DeviceNumber);
    }
};

TEST_F(NetworkChannelLink, AProjectOpensWithTheAddressTheCommunicationSettingsFileNames)
{
    // The device manager knows no device 0: the reference a channel without an address stores
    // (device 0, address 0) registers nothing. The double refuses it by its number.
    m_devices.m_refusedNumbers.insert(0);
    ProjectSettingsBundle saved;
    Name(saved.m_Settings);
    NetworkChannelSetting& linked = AddChannel(saved.m_Settings, 7);
    linked.m_TagFlag = 1;
    linked.m_AddressReference = static_cast<int32_t>(m_devices.Add(1, 0, 501, 255, "D501"));
    AddChannel(saved.m_Settings, 8).m_AddressReference = -1; // none, as the page leaves it
    AddChannel(saved.m_Settings, 9);
    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_WRITE_BINARY_SETTINGS, 0, &saved.m_Settings), 1);
    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_PROJECT_FILE, 0, &saved), 1);

    // The file is edited since: its channel names D601 at the tag reference where it named D501.
    const std::string commFile = static_cast<const char*>(CCommSettingsFile::PathOf(saved.m_Settings));
    std::string bytes = ReadBytes(commFile);
    ASSERT_FALSE(bytes.empty()) << commFile;
    const std::string written = TagRef(1, 0, 255, 501);
    const size_t at = bytes.find(written);
    ASSERT_NE(at, std::string::npos) << "the channel's tag reference names its address";
    EXPECT_EQ(bytes.find(written, at + 1), std::string::npos) << "once";
    bytes.replace(at, written.size(), TagRef(1, 0, 255, 601));
    WriteBytes(commFile, bytes);
    // And an extra file beside it that names other addresses for both channels.
    WriteExtraFileWithChannelWords(
        saved, {m_devices.Add(1, 0, 777, 255, "D777"), m_devices.Add(1, 0, 778, 255, "D778"), 0});

    // The open reads the communication settings file, then the project file.
    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    for (int32_t kind : kChannelKinds)
        AddChannel(loaded.m_Settings, kind);
    loaded.m_Settings.m_ChannelReferences = {5, 5, 5}; // what an earlier session left
    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_READ_BINARY_SETTINGS, 0, &loaded.m_Settings), 1);
    ASSERT_EQ(Ask(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);

    const std::array<NetworkChannelSetting*, 3> channels = ChannelsOf(loaded.m_Settings);
    for (const NetworkChannelSetting* channel : channels)
        ASSERT_NE(channel, nullptr);
    EXPECT_EQ(AddressOf(channels[0]->m_AddressReference), "D601 of device 1");
    EXPECT_EQ(channels[0]->m_TagFlag, 1);
    EXPECT_EQ(AddressOf(channels[1]->m_AddressReference), "none");
    EXPECT_EQ(channels[1]->m_TagFlag, 0);
    for (size_t i = 0; i < channels.size(); ++i)
        EXPECT_EQ(loaded.m_Settings.m_ChannelReferences[i], channels[i]->m_AddressReference)
            << "the page's mirror of channel " << i + 1;
}
} // namespace NetworkChannelLinkTests
