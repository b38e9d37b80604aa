// Reading a communication-configuration file into the project descriptor: the name tables, the
// numbering of user ports, station flags, one-to-many addresses and the file name's parts.
#include "Records/Communication/CommConfigReader.h"

#include <gtest/gtest.h>
#include <string>

#include "Records/Communication/CommConfigRecord.h"
#include "Records/Project/ProjectDescriptorRecord.h"
#include "TempFolder.h"

namespace CommConfigReaderTests
{
std::string Document(const std::string& ports, const std::string& fileName = "C:\\Projects\\Line1.prj")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Config><FileName>" + fileName +
           "</FileName><ComponentOIType>Panel</ComponentOIType><ComponentModel>Model 7</ComponentModel>"
           "<PortInfo>" +
           ports + "</PortInfo></Config>";
}

std::string Port(const std::string& children)
{
    return "<MainPortInformation>" + children + "</MainPortInformation>";
}

std::string Element(const std::string& name, const std::string& text)
{
    return "<" + name + ">" + text + "</" + name + ">";
}

class CommConfigReaderTest : public ::testing::Test
{
protected:
    void Read(const std::string& document)
    {
        m_descriptor.ReadXml(m_folder.Write("config.xml", document).c_str());
    }
    const CommConfigRecord& PortAt(int index) const
    {
        return *static_cast<const CommConfigRecord*>(m_descriptor.m_Ports[index]);
    }

    TempFolder m_folder;
    ProjectDescriptorRecord m_descriptor;
};

TEST_F(CommConfigReaderTest, ReadsThePanelAndOnePortPerPortElement)
{
    Read(Document(Port(Element("Port", "serial1") + Element("Protocol", "Host Communication") +
                       Element("Baudrate", "19200") + Element("StopBits", "2") + Element("DataBits", "7") +
                       Element("Parity", "even") + Element("FlowControl", "ER") +
                       Element("IPAddress", "192.168.0.1")) +
                  "<mainportinformation/>" + Port("")));
    EXPECT_EQ(m_descriptor.m_FilePath, "C:\\Projects\\Line1.prj");
    EXPECT_EQ(m_descriptor.m_Title, "Line1");
    EXPECT_EQ(m_descriptor.m_Folder, "C:\\Projects\\");
    EXPECT_EQ(m_descriptor.m_PanelType, "Panel");
    EXPECT_EQ(m_descriptor.m_ComponentModel, "Model 7");
    ASSERT_EQ(m_descriptor.m_Ports.GetSize(), 2) << "a port element of another case is skipped";

    const CommConfigRecord& port = PortAt(0);
    EXPECT_EQ(port.m_PortKind, 1);
    EXPECT_EQ(port.m_PortUse, 1);
    EXPECT_EQ(port.m_BaudRate, 19200);
    EXPECT_EQ(port.m_StopBits, 2);
    EXPECT_EQ(port.m_DataBits, 7);
    EXPECT_EQ(port.m_Parity, 2);
    EXPECT_EQ(port.m_FlowControl, 1);
    EXPECT_EQ(port.m_IpAddress, 0x0100A8C0u);

    const CommConfigRecord& empty = PortAt(1);
    EXPECT_EQ(empty.m_PortKind, -1);
    EXPECT_EQ(empty.m_PortUse, 0);
    EXPECT_EQ(empty.m_BaudRate, -1);
    EXPECT_EQ(empty.m_StopBits, -1);
    EXPECT_EQ(empty.m_DataBits, -1);
    EXPECT_EQ(empty.m_Parity, -1);
    EXPECT_EQ(empty.m_FlowControl, -1);
    EXPECT_EQ(empty.m_IpAddress, 0u);
    EXPECT_EQ(empty.m_ConnectedType, -1);
}

TEST_F(CommConfigReaderTest, AFileThatCannotBeOpenedChangesNothing)
{
    m_descriptor.m_Title = "kept";
    m_descriptor.ReadXml(m_folder.File("missing.xml").c_str());
    m_descriptor.ReadXml(m_folder.Write("broken.xml", "<Config><FileName>").c_str());
    EXPECT_EQ(m_descriptor.m_Title, "kept");
    EXPECT_EQ(m_descriptor.m_Ports.GetSize(), 0);
}

TEST(CommConfigReader, NameTables)
{
    struct Case
    {
        const char* text;
        int32_t kind, baud, stopBits, dataBits, parity, flow;
    } cases[] = {
        {"O/I Link", 0, -1, -1, -1, -1, -1}, {"usb", 3, -1, -1, -1, -1, -1},
        {"COM1", -1, -1, -1, -1, -1, -1},    {"1", -1, -1, 0, -1, -1, -1},
        {"7", -1, -1, -1, 7, -1, -1},        {"187500", -1, 187500, -1, -1, -1, -1},
        {"None", -1, -1, -1, -1, 0, 0},      {"odd", -1, -1, -1, -1, 1, -1},
        {"9601", -1, -1, -1, -1, -1, -1},
    };
    for (const Case& c : cases)
    {
        CString text = c.text;
        EXPECT_EQ(CommConfigReader::PortKindFromName(text), c.kind) << c.text;
        EXPECT_EQ(CommConfigReader::BaudRateFromText(text), c.baud) << c.text;
        EXPECT_EQ(CommConfigReader::StopBitsFromText(text), c.stopBits) << c.text;
        EXPECT_EQ(CommConfigReader::DataBitsFromText(text), c.dataBits) << c.text;
        EXPECT_EQ(CommConfigReader::ParityFromText(text), c.parity) << c.text;
        EXPECT_EQ(CommConfigReader::FlowControlFromText(text), c.flow) << c.text;
    }
    EXPECT_EQ(CommConfigReader::IsOneToNetwork("1toN"), 1u);
    EXPECT_EQ(CommConfigReader::IsOneToNetwork("1TON"), 0u);
}

TEST(CommConfigReader, AddressConversion)
{
    struct Case
    {
        const char* text;
        uint32_t expected;
    } cases[] = {
        {"192.168.0.1", 0x0100A8C0},
        {"10.0.1", 0x0001000A},
        {" 10 . 0 .. 1. ", 0x0001000A},
        {"", 77},
        {"...", 77},
    };
    for (const Case& c : cases)
    {
        uint32_t address = 77;
        CommConfigReader::IpAddressFromText(c.text, address);
        EXPECT_EQ(address, c.expected) << '"' << c.text << '"';
    }
}

TEST_F(CommConfigReaderTest, UserPortsAreNumberedAcrossFiles)
{
    std::string userPort = Port(Element("Protocol", "User Communication"));
    Read(Document(userPort + userPort + userPort));
    Read(Document(userPort));
    ASSERT_EQ(m_descriptor.m_Ports.GetSize(), 4);
    const int32_t expected[] = {16, 32, 64, 64};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(PortAt(i).m_PortUse, expected[i]) << i;
}

TEST_F(CommConfigReaderTest, TheFirstPortNamingTheNetworkDecides)
{
    struct Case
    {
        const char* first;
        const char* second;
        uint32_t expected;
    } cases[] = {{"1toN", "Other", 1}, {"Other", "1toN", 1}, {"1TON", "Other", 0}};
    for (const Case& c : cases)
    {
        ProjectDescriptorRecord descriptor;
        descriptor.ReadXml(m_folder
                               .Write("network.xml", Document(Port(Element("NetworkType", c.first)) +
                                                              Port(Element("NetworkType", c.second))))
                               .c_str());
        EXPECT_EQ(descriptor.m_OneToNetwork, c.expected) << c.first << ", " << c.second;
    }
}

TEST_F(CommConfigReaderTest, StationFlagsOfSlaveAndMasterPorts)
{
    std::string slave = Port(Element("Protocol", "O/I Link Slave") + Element("MasterSlave", "Slave3"));
    std::string master = Port(Element("Protocol", "O/I Link Slave") + Element("MasterSlave", "Master"));
    std::string linkMaster = Port(Element("Protocol", "O/I Link Master") +
                                  Element("SlavesInfo", Element("A", Element("MastreSlave", "Slave2")) +
                                                            Element("B", Element("MastreSlave", "Slave15")) +
                                                            Element("C", Element("MastreSlave", "Slave16"))));
    Read(Document(slave + master + linkMaster));
    ASSERT_EQ(m_descriptor.m_Ports.GetSize(), 3);
    for (int station = 0; station < 16; ++station)
    {
        EXPECT_EQ(PortAt(0).m_StationFlags[station], station == 3 ? 1u : 0u) << station;
        EXPECT_EQ(PortAt(1).m_StationFlags[station], station == 0 ? 1u : 0u) << station;
        EXPECT_EQ(PortAt(2).m_StationFlags[station], station == 2 || station == 15 ? 1u : 0u) << station;
    }
}

TEST_F(CommConfigReaderTest, SlaveEntriesFillCodesAndOneToManyAddresses)
{
    std::string slaves =
        Element("First", Element("MastreSlave", "5") + Element("IPAddress", "192.168.0.15") +
                             Element("HostIFCode", "3") + Element("PrinterCode", "12") +
                             Element("ConnectedComponentType", "PLC") +
                             Element("ProgramFileName", "Plc.prg")) +
        Element("Second", Element("MastreSlave", "Slave5") + Element("IPAddress", "10.0.0.1") +
                              Element("ConnectedComponentType", "Printer") +
                              Element("ProgramFileName", "Other.prg")) +
        Element("Third", Element("MastreSlave", "40") + Element("HostIFCode", ""));
    Read(
        Document(Port(Element("CableType", "1:N Communication (Ethernet)") + Element("SlavesInfo", slaves))));
    ASSERT_EQ(m_descriptor.m_Ports.GetSize(), 1);
    const CommConfigRecord& port = PortAt(0);
    EXPECT_EQ(m_descriptor.m_HostInterfaceCode, 3u) << "an empty code changes nothing";
    EXPECT_EQ(m_descriptor.m_ControllerProgramFile, "Plc.prg");
    EXPECT_EQ(port.m_PrinterCode, 0) << "the last entry's empty printer code";
    EXPECT_EQ(port.m_ConnectedType, 1) << "the third entry's missing type leaves the second's";

    const CPtrArray& addresses = port.m_Addresses.m_Entries.Pointers();
    ASSERT_EQ(addresses.GetSize(), 32);
    for (int i = 0; i < 32; ++i)
    {
        auto* address = static_cast<const NetworkAddressSetting*>(addresses[i]);
        const char* expected = i == 5 ? "192.168.0.15" : i == 0 ? "10.0.0.1" : "";
        EXPECT_EQ(address->m_IpAddress, expected) << i;
        EXPECT_EQ(address->m_PortNumber, i == 5 || i == 0 ? -1 : 2101) << i;
    }
}

TEST(ProjectDescriptorRecord, SplitFilePathAndCopy)
{
    ProjectDescriptorRecord descriptor;
    descriptor.SplitFilePath("C:\\Projects\\Line1");
    EXPECT_EQ(descriptor.m_Title, "");
    EXPECT_EQ(descriptor.m_Folder, "C:\\Projects\\");
    descriptor.SplitFilePath("Line.1.prj");
    EXPECT_EQ(descriptor.m_Title, "Line.1");
    EXPECT_EQ(descriptor.m_Folder, "");

    descriptor.m_ComponentModel = "model";
    descriptor.m_SecondUserPortTaken = 1;
    descriptor.m_ControllerProgramFile = "source.prg";
    descriptor.m_Ports.Add(std::make_unique<CommConfigRecord>());
    ProjectDescriptorRecord copy;
    copy.m_ControllerProgramFile = "kept.prg";
    copy.CopyFrom(descriptor);
    EXPECT_EQ(copy.m_Title, "Line.1");
    EXPECT_EQ(copy.m_ComponentModel, "model");
    EXPECT_EQ(copy.m_SecondUserPortTaken, 1u);
    EXPECT_EQ(copy.m_ControllerProgramFile, "kept.prg");
    EXPECT_EQ(copy.m_Ports.GetSize(), 0);
}
} // namespace CommConfigReaderTests
