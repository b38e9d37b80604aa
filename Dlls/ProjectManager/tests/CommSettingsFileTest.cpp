// "CommSettings.ini": the sections and keys in the order the panel reads them, for a panel reached
// directly, slave panels behind a master, and a transfer into a folder.
#include <gtest/gtest.h>

#include "CommSettingsFile.h"
#include "TransferFixture.h"

namespace CommSettingsFileTests
{
NetworkAddressSetting* Address(const char* ip, const char* mask, const char* gateway, const char* comment)
{
    auto* address = new NetworkAddressSetting;
    address->m_IpAddress = ip;
    address->m_SubnetMask = mask;
    address->m_DefaultGateway = gateway;
    address->m_Comment = comment;
    return address;
}

class CommSettingsFileTest : public TransferFixture
{
protected:
    void SetUp() override
    {
        TransferFixture::SetUp();
        m_record.m_RuntimeVersion = "5.10";
        m_record.m_BaudRate = 115200;
        m_record.m_Debugger = 1;
        m_record.m_PlusTime = 3;
        m_record.m_ModelCode = 52;
        m_record.m_InitializeAddressData = 0;
    }
    std::string Written()
    {
        EXPECT_TRUE(CommSettingsFile::WriteCommSettingsFile(m_target.Path().c_str(), m_record));
        return TempFolder::Read(m_target.File("CommSettings.ini"));
    }
    static std::string Head(const char* port, int communicateWith, bool keepArea = true)
    {
        return std::string("[RUNTIME]\r\nRUNTIME_VER=5.10\r\n[CommunicationSettings]\r\nBaud Rate=115200\r\nPort Name=") +
               port + "\r\nCommunicate With=" + std::to_string(communicateWith) +
               "\r\nDebugger=1\r\nPlus Time=3\r\n" + (keepArea ? "Initialize LK & LKR Address Data=0\r\n" : "");
    }
};

TEST_F(CommSettingsFileTest, APanelReachedByEthernetGetsItsTargetAddresses)
{
    m_record.m_PortName = "Ethernet";
    m_record.m_RouteCode = 3;
    m_record.m_AddressList.m_Entries.Add(TakeOwnership(Address("10.0.0.5", "255.0.0.0", "10.0.0.1", "Line A")));
    m_record.m_AddressList.m_Entries.Add(TakeOwnership(Address("10.0.0.6", "255.255.0.0", "10.0.0.2", "")));
    EXPECT_EQ(Written(), Head("Ethernet", 0) +
                             "[TARGET IP ADDRESS]\r\nCOUNT=2\r\n"
                             "[1]\r\nIP Address=10.0.0.5\r\nDefault Gateway=10.0.0.1\r\nSubnet Mask=255.0.0.0\r\n"
                             "Comment=Line A\r\n"
                             "[2]\r\nIP Address=10.0.0.6\r\nDefault Gateway=10.0.0.2\r\nSubnet Mask=255.255.0.0\r\n"
                             "Comment=\r\n");
}

TEST_F(CommSettingsFileTest, NoTargetSectionWithoutAddressesOrForATransferIntoAFolder)
{
    struct Case
    {
        const char* port;
        uint8_t route;
        uint32_t communicateWith;
        bool withAddress;
    };
    for (const Case c : {Case{"Ethernet", 3, 0, false}, Case{"COM1", 1, 0, true}, Case{"Ethernet", 3, 3, true}})
    {
        m_record.m_PortName = c.port;
        m_record.m_RouteCode = c.route;
        m_record.m_CommunicateWith = c.communicateWith;
        m_record.m_AddressList.RemoveAll();
        if (c.withAddress)
            m_record.m_AddressList.m_Entries.Add(TakeOwnership(Address("10.0.0.5", "255.0.0.0", "10.0.0.1", "")));
        EXPECT_EQ(Written(), Head(c.port, static_cast<int>(c.communicateWith))) << c.port << c.communicateWith;
    }
}

TEST_F(CommSettingsFileTest, SlavePanelsAreAllWrittenWithTheMasterAddressOnlyOverEthernet)
{
    m_record.m_CommunicateWith = 2;
    m_record.m_Ethernet.m_MasterIpAddress = "192.168.0.1";
    for (size_t i = 0; i < 15; ++i)
        m_record.m_Ethernet.m_SlaveNumbers[i] = static_cast<uint16_t>(i + 1);
    m_record.m_Ethernet.m_SlaveNumbers[1] = static_cast<uint16_t>(-3);
    m_record.m_Ethernet.m_SlaveSelected[1] = 1;
    for (const uint8_t route : {uint8_t(4), uint8_t(1)})
    {
        m_record.m_RouteCode = route;
        m_record.m_PortName = route == 4 ? "EthernetViaWebServerUnit" : "COM2";
        std::string expected = Head(m_record.m_PortName, 2) + "[TARGET SLAVE]\r\nCOUNT=15\r\n" +
                               (route == 4 ? "Master IP Address=192.168.0.1\r\n" : "");
        for (int slave = 1; slave <= 15; ++slave)
            expected += "[" + std::to_string(slave) + "]\r\nSlaveSelected=" + (slave == 2 ? "1" : "0") +
                        "\r\nSlave No=" + (slave == 2 ? "-3" : std::to_string(slave)) + "\r\n";
        EXPECT_EQ(Written(), expected) << static_cast<int>(route);
    }
}

TEST_F(CommSettingsFileTest, OnlyTheNewerModelsKeepTheKeepAreaSetting)
{
    for (const auto& c : std::vector<std::pair<int32_t, bool>>{{36, true}, {42, true}, {54, true}, {44, false}, {20, false}})
    {
        m_record.m_ModelCode = c.first;
        EXPECT_EQ(Written(), Head("COM1", 0, c.second)) << c.first;
    }
}

TEST_F(CommSettingsFileTest, AFolderThatCannotHoldTheFileIsReported)
{
    EXPECT_FALSE(CommSettingsFile::WriteCommSettingsFile(m_target.File("missing\\").c_str(), m_record));
    EXPECT_EQ(m_boxes.Count(), 1u);
    EXPECT_NE(m_boxes.Last().text.find("CommSettings.ini"), std::string::npos) << m_boxes.Last().text;
}
} // namespace CommSettingsFileTests
