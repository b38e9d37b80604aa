// A trend channel's addresses in the logging settings file, written by the installed serializers beside
// the series' installed device manager: the channel's group record names its source address and its first
// control address at their places, and the header the panel writes at the top of the channel's log file
// names the source address in the device manager's compact text, in the Seva and Rask current formats
// and in 4.50; read again, the channel has both addresses.
#include "InstalledPair.h"

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

#include "CString.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Project/LogSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"

namespace TrendChannelLoggingFileTests
{
struct SerializerBuild
{
    const char* name;
    const char* deviceManager;
    const char* serializer;
    int slot;
    // Whether the build writes the current layout, whose group record the test reads at its offsets.
    bool currentLayout;
};

void PrintTo(const SerializerBuild& row, std::ostream* out)
{
    *out << row.name;
}

const SerializerBuild kBuilds[] = {
    {"SevaCurrent", "Seva\\SevaDeviceManager.dll", "Seva\\SevaSerialization.dll", SLOT_CURRENT_SERIALIZER,
     true},
    {"RaskCurrent", "Rask\\RaskDeviceManager.dll", "Rask\\RaskSerialization.dll", SLOT_CURRENT_SERIALIZER,
     false},
    {"Seva450", "Seva\\SevaDeviceManager.dll", "Seva\\SevaSerialization_450.dll", SLOT_SERIALIZER, false},
    {"Rask450", "Rask\\RaskDeviceManager.dll", "Rask\\RaskSerialization_450.dll", SLOT_SERIALIZER, false},
};

// The group record's places of the source address and of control address 1, from the record's start.
constexpr size_t kSourceAddress = 40;
constexpr size_t kControlAddress1 = 60;
// The file's word that holds the offset of the group area, whose first record is group 1's.
constexpr size_t kGroupAreaOffsetWord = 4;

std::string StoredAddress(const DeviceAddress& address)
{
    return ExpectedBytes()
        .TagRef(static_cast<uint8_t>(address.m_DeviceNumber), static_cast<uint8_t>(address.m_StationNumber),
                255, address.m_AddressNumber)
        .Bytes();
}

class TrendChannelLoggingFile : public InstalledPair, public ::testing::WithParamInterface<SerializerBuild>
{
protected:
    void SetUp() override
    {
        m_folder.Write("labels.ini", "[LOGGING_SETTINGS_HEADER]\r\nSource=Source\r\n");
        Stand(SLOT_PROJECT_DB, m_database);
        Load({GetParam().deviceManager, GetParam().serializer});
        OpenDeviceType();
    }

    void InFolder(ProjectSettingsBundle& bundle) const
    {
        bundle.m_Settings.m_ProjectFolder = m_folder.Path().c_str();
        bundle.m_Settings.m_ProjectName = "Line";
    }

    // The first channel on, sampled at a fixed period, with its source and its first control address.
    static void FirstChannelOn(ProjectSettingsBundle& bundle, uint32_t source, uint32_t control)
    {
        LogSettings& channel = bundle.m_LoggingSettings.m_Entries.ElementAt(0);
        channel.m_LoggingCode = 0;
        channel.m_LoggingNumber = 1;
        channel.m_SamplingMethod = 0;
        channel.m_SamplingPeriod = 1;
        channel.m_SourceTag = source;
        channel.m_Control1Enabled = 1;
        channel.m_Control1Tag = control;
    }

    static CString CompactText(uint32_t handle)
    {
        CString text;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FORMAT_ADDRESS_COMPACT, handle,
                   reinterpret_cast<LPARAM>(&text));
        return text;
    }

    TempFolder m_folder;

private:
    RecordingWindow m_database{[this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
                               {
                                   auto* text = reinterpret_cast<CString*>(lParam);
                                   if (message == WM_PDB_GET_LOGGING_SETTINGS_EXTENSION)
                                       *text = "lgs";
                                   else if (message == WM_PDB_GET_LOG_LABEL_FILE)
                                       *text = m_folder.File("labels.ini").c_str();
                                   else
                                       return 0;
                                   return 1;
                               }};
};

TEST_P(TrendChannelLoggingFile, TheFileAndItsHeaderNameTheChannelsAddresses)
{
    const uint32_t source = RegisterAddress("D100");
    const uint32_t control = RegisterAddress("D201");
    ASSERT_NE(source, 0u);
    ASSERT_NE(control, 0u);
    const CString compact = CompactText(source);
    ASSERT_NE(std::string(compact).find("100"), std::string::npos) << "the compact text: " << compact;

    ProjectSettingsBundle saved;
    InFolder(saved);
    saved.m_LoggingSettings.m_Entries.SetSize(20);
    saved.m_LoggingSettings.m_EntryCount = 20;
    FirstChannelOn(saved, source, control);
    const int slot = GetParam().slot;
    ASSERT_EQ(SendToSlot(slot, WM_SER_EXPORT_LOGGING_SETTINGS_CSV, 0, reinterpret_cast<LPARAM>(&saved)), 1);

    const std::string file = TempFolder::Read(m_folder.File("Line.lgs"));
    ASSERT_FALSE(file.empty());
    const std::string header = std::string("\"Source\",\"") + static_cast<const char*>(compact) + "\"";
    EXPECT_NE(file.find(header), std::string::npos) << "the log file's header names the source: " << header;
    if (GetParam().currentLayout)
    {
        ASSERT_GE(file.size(), kGroupAreaOffsetWord + sizeof(uint32_t));
        uint32_t group = 0;
        std::memcpy(&group, file.data() + kGroupAreaOffsetWord, sizeof group);
        ASSERT_GE(file.size(), group + kControlAddress1 + 8);
        DeviceAddress sourceAddress, controlAddress;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, source, reinterpret_cast<LPARAM>(&sourceAddress));
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, control,
                   reinterpret_cast<LPARAM>(&controlAddress));
        EXPECT_EQ(file.substr(group + kSourceAddress, 8), StoredAddress(sourceAddress));
        EXPECT_EQ(file.substr(group + kControlAddress1, 8), StoredAddress(controlAddress));
    }

    ProjectSettingsBundle opened;
    InFolder(opened);
    ASSERT_EQ(SendToSlot(slot, WM_SER_IMPORT_LOGGING_SETTINGS_CSV, 0, reinterpret_cast<LPARAM>(&opened)), 1);
    ASSERT_GE(opened.m_LoggingSettings.m_Entries.GetSize(), 1);
    const LogSettings& channel = opened.m_LoggingSettings.m_Entries[0];
    EXPECT_EQ(channel.m_LoggingCode, 0u);
    EXPECT_STREQ(RegisteredAddressText(channel.m_SourceTag), RegisteredAddressText(source));
    EXPECT_EQ(channel.m_Control1Enabled, 1u);
    EXPECT_STREQ(RegisteredAddressText(channel.m_Control1Tag), RegisteredAddressText(control));
}

INSTANTIATE_TEST_SUITE_P(Builds, TrendChannelLoggingFile, ::testing::ValuesIn(kBuilds),
                         [](const ::testing::TestParamInfo<SerializerBuild>& info)
                         { return std::string(info.param.name); });
} // namespace TrendChannelLoggingFileTests
