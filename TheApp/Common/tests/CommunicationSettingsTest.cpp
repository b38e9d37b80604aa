// Communication settings, ports and links: defaults of the kinds, the reset to the communication
// defaults, and copies of the Ethernet and configuration records.
#include "Records/Communication/CommunicationSettings.h"

#include <gtest/gtest.h>
#include <memory>

#include "Records/Communication/CommConfigRecord.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Communication/SubCommand.h"

TEST(CommunicationSettings, DefaultsAndResetToDefaults)
{
    CommunicationSettings settings;
    EXPECT_EQ(settings.m_PortName, "COM1");
    EXPECT_EQ(settings.m_BaudRate, 9600u);
    EXPECT_EQ(settings.m_PortNumber, 2101u);
    EXPECT_EQ(settings.m_Ethernet.m_PortNumber, 2101u);
    EXPECT_EQ(settings.m_ModelCode, -1);
    EXPECT_EQ(settings.m_RouteCode, 1);
    EXPECT_EQ(settings.m_InitializeAddressData, 1u);

    settings.m_PortName = "USB";
    settings.m_BaudRate = 115200;
    settings.m_field14 = 8;
    settings.m_field17 = 38400;
    settings.m_CommunicateWith = 3;
    settings.m_ProjectFiles.Add("list");
    settings.m_ResultText1 = "text";
    settings.m_PortNumber = 80;
    settings.m_InitializeAddressData = 0;
    settings.m_Ethernet.m_SlaveSelected[14] = 9;
    settings.m_AddressList.m_Entries.Add(std::make_unique<NetworkAddressSetting>());
    settings.m_Title = "kept";
    settings.m_field59 = "kept too";
    settings.m_PlusTime = 4;

    EXPECT_TRUE(settings.ResetToDefaults());
    EXPECT_EQ(settings.m_PortName, "COM1");
    EXPECT_EQ(settings.m_BaudRate, 9600u);
    EXPECT_EQ(settings.m_field14, 7);
    EXPECT_EQ(settings.m_field17, 9600u);
    EXPECT_EQ(settings.m_CommunicateWith, 0u);
    EXPECT_EQ(settings.m_ProjectFiles.GetSize(), 0);
    EXPECT_TRUE(settings.m_ResultText1.IsEmpty());
    EXPECT_EQ(settings.m_PortNumber, 2101u);
    EXPECT_EQ(settings.m_InitializeAddressData, 1u);
    EXPECT_EQ(settings.m_Ethernet.m_SlaveSelected[14], 0);
    EXPECT_EQ(settings.m_AddressList.m_Entries.GetSize(), 0);
    EXPECT_EQ(settings.m_Title, "kept");
    EXPECT_EQ(settings.m_field59, "kept too");
    EXPECT_EQ(settings.m_PlusTime, 4u);
}

TEST(CommunicationSettings, CopyCarriesTextsListsAndSubRecords)
{
    CommunicationSettings source;
    source.m_Title = "first";
    source.m_RecipeFiles.Add("line");
    source.m_field59 = "last";
    auto* address = new NetworkAddressSetting();
    address->m_IpAddress = "192.168.0.1";
    address->m_field8.m_Password = "station";
    source.m_AddressList.m_Entries.Add(TakeOwnership(address));
    source.m_Ethernet.m_MasterIpAddress = "10.0.0.1";
    source.m_Ethernet.m_SlaveNumbers[14] = 15;
    source.m_Ethernet.m_field9.m_field4.Add("table");
    source.m_Ethernet.m_field9.m_field9.m_field1 = "entry";
    source.m_CommFlags.m_field3[2] = 3;
    source.m_Words2.m_Words[11] = 12;
    source.m_PortAddress.m_Name = "port";

    auto copy = std::make_unique<CommunicationSettings>(source);
    EXPECT_EQ(copy->m_Title, "first");
    ASSERT_EQ(copy->m_RecipeFiles.GetSize(), 1);
    EXPECT_EQ(copy->m_field59, "last");
    ASSERT_EQ(copy->m_AddressList.m_Entries.GetSize(), 1);
    auto* copiedAddress = static_cast<NetworkAddressSetting*>(copy->m_AddressList.m_Entries[0]);
    EXPECT_NE(copiedAddress, address);
    EXPECT_EQ(copiedAddress->m_IpAddress, "192.168.0.1");
    EXPECT_EQ(copiedAddress->m_field8.m_Password, "station");
    EXPECT_EQ(copy->m_Ethernet.m_MasterIpAddress, "10.0.0.1");
    EXPECT_EQ(copy->m_Ethernet.m_SlaveNumbers[14], 15);
    ASSERT_EQ(copy->m_Ethernet.m_field9.m_field4.GetSize(), 1);
    EXPECT_EQ(copy->m_Ethernet.m_field9.m_field9.m_field1, "entry");
    EXPECT_EQ(copy->m_CommFlags.m_field3[2], 3u);
    EXPECT_EQ(copy->m_Words2.m_Words[11], 12u);
    EXPECT_EQ(copy->m_PortAddress.m_Name, "port");
    copy.reset();
    EXPECT_EQ(static_cast<NetworkAddressSetting*>(source.m_AddressList.m_Entries[0])->m_IpAddress,
              "192.168.0.1");
}

TEST(SubCommand, KindDefaults)
{
    for (int kind = 0; kind <= 6; ++kind)
    {
        std::unique_ptr<SubCommand> port(SubCommand::Create(kind));
        ASSERT_NE(port, nullptr);
        EXPECT_EQ(port->m_Kind, kind);
        EXPECT_EQ(port->m_CommandMode, 0u);
    }
    for (const auto& pairs : {CharKeyTableSubCommand().m_KeyTable.GetSize(), HexKeyTableSubCommand().m_KeyTable.GetSize()})
        EXPECT_EQ(pairs, 1);
    CharKeyTableSubCommand usb;
    EXPECT_TRUE(usb.m_KeyTable[0].m_KeyText.IsEmpty());
    EXPECT_EQ(usb.m_KeyTable[0].m_KeyValue, -1);
    EXPECT_EQ(usb.m_RowCount, 1);
    DeviceDataSubCommand serial2;
    EXPECT_EQ(serial2.m_DataFormat, 1u);
    EXPECT_EQ(serial2.m_ItemCount, 1);
    CheckCodeSubCommand parallel;
    EXPECT_EQ(parallel.m_CheckSize, 2);
    EXPECT_EQ(ByteCountSubCommand().m_ByteCount, 1u);
}

TEST(LinkSetting, KindDefaults)
{
    struct Case
    {
        int kind;
        int32_t second;
    } cases[] = {{0, -1}, {3, -1}, {5, -1}, {6, 8}, {9, -1}};
    for (const Case& c : cases)
    {
        std::unique_ptr<LinkSetting> link(LinkSetting::Create(c.kind));
        EXPECT_EQ(link->m_Kind, c.kind);
        EXPECT_EQ(link->m_Function, c.second) << "kind " << c.kind;
    }
    LinkSetting1 first;
    EXPECT_EQ(first.m_BaudRate, 115200u);
    EXPECT_EQ(first.m_DataBits, 7u);
    EXPECT_EQ(first.m_Params.m_BaudRate, 115200u);
    EXPECT_EQ(first.m_Params.m_DataBits, 7u);
    LinkSetting2 second;
    EXPECT_EQ(second.m_BaudRate, 9600u);
    EXPECT_EQ(second.m_Params.m_DataBits, 8u);
    LinkSetting0 zero;
    EXPECT_EQ(zero.m_BaudRate, 115200u);
    EXPECT_EQ(zero.m_DataBits, 8u);
    LinkSetting4 four;
    EXPECT_EQ(four.m_WebDefaults, 0u);
    EXPECT_EQ(four.m_WebOption3, 1u);
    EXPECT_EQ(four.m_WebValue, 5u);
    EXPECT_EQ(four.m_WebServerPort, 80u);
}

TEST(CommConfigRecord, CopyKeepsItsStationsAndAddressList)
{
    CommConfigRecord source;
    source.m_PortKind = 4;
    source.m_PortUse = 16;
    source.m_BaudRate = 19200;
    source.m_DataBits = 7;
    source.m_StationFlags.fill(1);
    source.m_IpAddress = 0x0100A8C0;
    source.m_ConnectedType = 2;
    source.m_Addresses.m_Entries.Add(std::make_unique<NetworkAddressSetting>());

    CommConfigRecord destination;
    destination.m_StationFlags[5] = 7;
    destination.m_Addresses.m_Entries.Add(std::make_unique<NetworkAddressSetting>());
    destination.m_Addresses.m_Entries.Add(std::make_unique<NetworkAddressSetting>());
    destination.CopyFrom(source);
    EXPECT_EQ(destination.m_PortKind, 4);
    EXPECT_EQ(destination.m_PortUse, 16);
    EXPECT_EQ(destination.m_BaudRate, 19200);
    EXPECT_EQ(destination.m_DataBits, 7);
    EXPECT_EQ(destination.m_IpAddress, 0x0100A8C0u);
    EXPECT_EQ(destination.m_ConnectedType, 2);
    EXPECT_EQ(destination.m_StationFlags[0], 1u);
    for (int station = 1; station < 16; ++station)
        EXPECT_EQ(destination.m_StationFlags[station], station == 5 ? 7u : 0u) << station;
    EXPECT_EQ(destination.m_Addresses.m_Entries.GetSize(), 2);
}
