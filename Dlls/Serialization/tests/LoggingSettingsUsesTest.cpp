// The logging-settings file read by the project rebuild: the header probe through both installed
// serializers, and the hand-over of the image's addresses and alarm messages to the collector.
#include <gtest/gtest.h>

#include <fstream>

#include "CCrossRefRegistry.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/CLoggingSettingsCodec470.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace LoggingSettingsUsesTests
{
UsedTagEntry Address(uint8_t device, uint32_t number, uint8_t bit = 255)
{
    UsedTagEntry address;
    address.m_DeviceNumber = device;
    address.m_BitNumber = bit;
    address.m_AddressNumber = number;
    return address;
}

// The uses the collector holds for an address as "kind/screen/object" texts.
std::vector<std::string> UsesOf(const CCrossRefRegistry& collector, uint8_t device, uint32_t number)
{
    std::vector<std::string> uses;
    for (const auto& entry : collector.TagUses())
        if (entry->m_Address.m_DeviceNumber == device && entry->m_Address.m_AddressNumber == number)
            for (const auto& use : entry->m_Uses)
                uses.push_back(std::to_string(UsageItem::ScreenKind(*use)) + "/" +
                               std::to_string(UsageItem::ScreenNumber(*use)) + "/" +
                               std::to_string(UsageItem::ObjectNumber(*use)));
    return uses;
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class LoggingSettingsUses : public ::testing::Test
{
protected:
    LoggingSettingsUses() : m_devices(m_process) {}

    SlotTableProcess m_process;
    DeviceManagerDouble m_devices;
    CLoggingSettingsCodec470 m_image;
    CCrossRefRegistry m_collector;
};

TEST_F(LoggingSettingsUses, GroupAddressesEnterAsDeviceLogUsesAndTheSeventhOnlyWhereMarked)
{
    // Group 1 is not in use: its first and eighth addresses still count; its seventh is not marked.
    m_image.m_Groups[0].m_Address2 = Address(1, 100);
    m_image.m_Groups[0].m_OutputAddresses[0] = Address(1, 101);
    m_image.m_Groups[0].m_AuxiliaryAddresses[6] = Address(1, 102);
    m_image.m_Groups[4].m_AuxiliaryAddresses[6] = Address(1, 104);
    m_image.m_GroupBits.m_Bits = 1u << 4;
    m_image.m_LoggingListAddress = Address(1, 105);
    m_image.m_HeadOptions.m_Bits = 1u << 1;
    // Device 2 keeps its address numbers in the upper half of the stored word.
    m_image.m_Groups[1].m_Address2 = Address(2, 7u << 16);
    // The same address twice is one entry with two uses.
    m_image.m_Groups[2].m_Address2 = Address(1, 100);

    EXPECT_EQ(m_image.CollectAddressUses(m_collector), 1);

    EXPECT_EQ(UsesOf(m_collector, 1, 100), (std::vector<std::string>{"3/0/-1", "3/0/-1"}));
    EXPECT_EQ(UsesOf(m_collector, 1, 101), std::vector<std::string>{"3/0/-1"});
    EXPECT_TRUE(UsesOf(m_collector, 1, 102).empty());
    EXPECT_EQ(UsesOf(m_collector, 1, 104), std::vector<std::string>{"3/0/-1"});
    EXPECT_EQ(UsesOf(m_collector, 1, 105), std::vector<std::string>{"3/0/-1"});
    EXPECT_EQ(UsesOf(m_collector, 2, 7), std::vector<std::string>{"3/0/-1"});
    EXPECT_TRUE(UsesOf(m_collector, 2, 7u << 16).empty());
}

TEST_F(LoggingSettingsUses, AlarmAddressesFollowTheirFlagsAndEveryChannelGivesItsMessage)
{
    AlarmLogImage& alarms = m_image.m_AlarmLog;
    alarms.m_Addresses = {Address(1, 201), Address(1, 203), Address(1, 202), Address(1, 206)};
    alarms.m_OutputAddresses1[0] = Address(1, 205);
    alarms.m_OutputAddresses2[0] = Address(1, 204);
    alarms.m_Head.m_Bits = 0;     // the third address not used
    alarms.m_Flags.m_Bits2 = 1;   // the fourth used
    alarms.m_Output1.m_Byte4 = 0; // the first output's not used
    // Two items of sixteen addresses each, every bit with its message number.
    for (uint32_t i = 0; i < 32; ++i)
    {
        alarms.m_GroupAddresses.push_back(Address(1, 1000 + i));
        alarms.m_ItemWords.push_back(AlarmItemWords{static_cast<uint16_t>(500 + i), 0});
    }

    m_image.CollectAddressUses(m_collector);

    for (uint32_t number : {201u, 203u, 204u, 206u})
        EXPECT_EQ(UsesOf(m_collector, 1, number), std::vector<std::string>{"2/0/-1"}) << number;
    EXPECT_TRUE(UsesOf(m_collector, 1, 202).empty());
    EXPECT_TRUE(UsesOf(m_collector, 1, 205).empty());
    int channels = 0;
    for (uint32_t i = 0; i < 32; ++i)
        channels += UsesOf(m_collector, 1, 1000 + i).size() == 1 ? 1 : 0;
    EXPECT_EQ(channels, 32);
    ASSERT_EQ(m_collector.MessageUses().size(), 32u);
    EXPECT_EQ(m_collector.MessageUses().front()->m_Number, 500);
    EXPECT_EQ(m_collector.MessageUses().back()->m_Number, 531);
}

TEST(LoggingSettingsProbe, EachSerializerHandsBackTheProjectBlocksFirstTwoValues)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    TempFolder folder;
    HINSTANCE current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    HINSTANCE version470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
    ASSERT_NE(current, nullptr);
    ASSERT_NE(version470, nullptr);
    // Five header words, then the project block's values 300, 400 and more.
    const std::string header = std::string(20, '\x20') + std::string("\x2C\x01\x90\x01\x05\x00", 6);
    struct Case
    {
        const char* name;
        std::string bytes;
        LRESULT answer;
        uint16_t first;
        uint16_t second;
    };
    const Case cases[] = {
        {"whole.log", header + std::string(6, '\0') + std::string(40, 'x'), 1, 300, 400},
        // A short file is read as far as it goes; the rest keeps the fresh image's values.
        {"short.log", header.substr(0, 22), 1, 300, 1024},
        {"header.log", header.substr(0, 12), 1, 1024, 1024},
        {"missing.log", std::string(), 0, 7, 8},
    };
    for (const Case& c : cases)
    {
        if (c.answer == 1)
            WriteBytes(folder.File(c.name), c.bytes);
        for (int slot : {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER})
        {
            ProjectSettingsBundle bundle;
            bundle.m_Settings.m_LinkAreaSizes = {7, 8};
            CString path = folder.File(c.name).c_str();
            EXPECT_EQ(SendToSlot(slot, WM_SER_READ_LOGGING_FILE_VALUES, reinterpret_cast<WPARAM>(&path),
                                 reinterpret_cast<LPARAM>(&bundle)),
                      c.answer)
                << c.name;
            EXPECT_EQ(bundle.m_Settings.m_LinkAreaSizes[0], c.first) << c.name;
            EXPECT_EQ(bundle.m_Settings.m_LinkAreaSizes[1], c.second) << c.name;
        }
    }
    CString path = folder.File("whole.log").c_str();
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_READ_LOGGING_FILE_VALUES, reinterpret_cast<WPARAM>(&path), 0),
              0);
    AfxFreeLibrary(version470);
    AfxFreeLibrary(current);
}
} // namespace LoggingSettingsUsesTests
