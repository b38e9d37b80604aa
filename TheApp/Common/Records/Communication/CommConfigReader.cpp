#include "Records/Communication/CommConfigReader.h"

#include <cstdio>
#include <cstdlib>

#include "CXml.h"
#include "Records/Communication/CommConfigRecord.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Project/ProjectDescriptorRecord.h"

namespace
{
constexpr int32_t kUseLinkMaster = 2;
constexpr int32_t kUseLinkSlave = 4;
constexpr int32_t kUseFirstUserPort = 16;
constexpr int32_t kUseSecondUserPort = 32;
constexpr int32_t kUseFurtherUserPort = 64;
constexpr int kOneToNetworkAddressCount = 32;
const char kOneToNetworkCable[] = "1:N Communication (Ethernet)";

struct NamedCode
{
    const char* name;
    int32_t code;
};

const NamedCode kPortKinds[] = {{"O/I Link", 0}, {"SERIAL1", 1},  {"SERIAL2", 2},
                                {"USB", 3},      {"Ethernet", 4}, {"Parallel", 5}};
const NamedCode kPortUses[] = {{"Host Communication", 1},
                               {"O/I Link Master", kUseLinkMaster},
                               {"O/I Link Slave", kUseLinkSlave},
                               {"Printer", 8}};
const NamedCode kParities[] = {{"None", 0}, {"Odd", 1}, {"Even", 2}};
const NamedCode kFlowControls[] = {{"None", 0}, {"ER", 1}};
const NamedCode kConnectedTypes[] = {{"Barcode", 0}, {"Printer", 1}, {"OTHER", 2}};
const char* const kBaudRates[] = {"1200",  "2400",  "4800",   "9600",  "19200",
                                  "38400", "57600", "115200", "187500"};

template <size_t N>
int32_t CodeIgnoringCase(const NamedCode (&table)[N], const CString& text, int32_t unknown)
{
    for (const NamedCode& entry : table)
    {
        if (text.CompareNoCase(entry.name) == 0)
            return entry.code;
    }
    return unknown;
}

// The element's text; a missing element is created empty, as every lookup of this file does.
CString ChildText(CXmlNode& node, LPCSTR name)
{
    return node.GetChild(name, TRUE)->GetValue("");
}

// The leading decimal number of the text (after blanks and a sign); 0 when there is none.
int32_t DecimalValue(const CString& text)
{
    return static_cast<int32_t>(strtol(text, nullptr, 10));
}

// Station flag n of "Slave<n>"; a station the record has no room for is ignored.
void SetStationFlag(CommConfigRecord& port, CString stationText)
{
    stationText.Replace("Slave", "");
    int32_t station = DecimalValue(stationText);
    if (station >= 0 && station < static_cast<int32_t>(port.m_StationFlags.size()))
        port.m_StationFlags[station] = 1;
}
} // namespace

void CommConfigReader::Read(LPCSTR path)
{
    CXml document;
    if (!document.Open(path))
        return;
    CXmlNodePtr root = document.GetRoot();
    m_descriptor.SplitFilePath(ChildText(*root, "FileName"));
    m_descriptor.m_PanelType = ChildText(*root, "ComponentOIType");
    m_descriptor.m_ComponentModel = ChildText(*root, "ComponentModel");

    CXmlNodesPtr ports = root->GetChild("PortInfo", TRUE)->GetChildren();
    for (long i = 0; i < ports->GetCount(); ++i)
    {
        CXmlNodePtr portNode = ports->GetItem(static_cast<int>(i));
        if (portNode->GetName() == "MainPortInformation")
            ReadPort(*portNode);
    }
}

void CommConfigReader::ReadPort(CXmlNode& portNode)
{
    auto* port = m_descriptor.m_Ports.AddNew();

    uint32_t address = port->m_IpAddress;
    IpAddressFromText(ChildText(portNode, "IPAddress"), address);
    port->m_IpAddress = address;
    port->m_PortKind = PortKindFromName(ChildText(portNode, "Port"));
    port->m_PortUse = PortUseFromName(ChildText(portNode, "Protocol"));
    if (ChildText(portNode, "CableType") == kOneToNetworkCable)
    {
        for (int i = 0; i < kOneToNetworkAddressCount; ++i)
            port->m_Addresses.m_Entries.Add(std::make_unique<NetworkAddressSetting>());
    }
    // The first port that names the one-to-many network decides; later ports are not asked.
    if (m_descriptor.m_OneToNetwork == 0)
        m_descriptor.m_OneToNetwork = IsOneToNetwork(ChildText(portNode, "NetworkType"));
    port->m_BaudRate = BaudRateFromText(ChildText(portNode, "Baudrate"));
    port->m_StopBits = StopBitsFromText(ChildText(portNode, "StopBits"));
    port->m_DataBits = DataBitsFromText(ChildText(portNode, "DataBits"));
    port->m_Parity = ParityFromText(ChildText(portNode, "Parity"));
    port->m_FlowControl = FlowControlFromText(ChildText(portNode, "FlowControl"));
    if (port->m_PortUse == kUseLinkSlave)
        SetStationFlag(*port, ChildText(portNode, "MasterSlave"));

    CXmlNodesPtr slaves = portNode.GetChild("SlavesInfo", TRUE)->GetChildren();
    for (long i = 0; i < slaves->GetCount(); ++i)
        ReadSlave(*slaves->GetItem(static_cast<int>(i)), *port);
}

void CommConfigReader::ReadSlave(CXmlNode& slaveNode, CommConfigRecord& port)
{
    CString hostInterface = ChildText(slaveNode, "HostIFCode");
    if (!hostInterface.IsEmpty())
        m_descriptor.m_HostInterfaceCode = static_cast<uint32_t>(DecimalValue(hostInterface));
    port.m_PrinterCode = DecimalValue(ChildText(slaveNode, "PrinterCode"));
    CString componentType = ChildText(slaveNode, "ConnectedComponentType");
    port.m_ConnectedType = CodeIgnoringCase(kConnectedTypes, componentType, port.m_ConnectedType);
    CString programFile = ChildText(slaveNode, "ProgramFileName");
    if (componentType.CompareNoCase("PLC") == 0)
        m_descriptor.m_ControllerProgramFile = programFile;
    if (port.m_PortUse == kUseLinkMaster)
        SetStationFlag(port, ChildText(slaveNode, "MastreSlave"));

    const auto& addresses = port.m_Addresses.m_Entries;
    if (addresses.GetSize() > 0)
    {
        int32_t entry = DecimalValue(ChildText(slaveNode, "MastreSlave"));
        // An entry number the list has no room for is ignored.
        if (entry >= 0 && entry < addresses.GetSize() && addresses[entry] != nullptr)
        {
            NetworkAddressSetting* address = addresses[entry];
            address->m_IpAddress = ChildText(slaveNode, "IPAddress");
            address->m_PortNumber = -1;
        }
    }
}

int32_t CommConfigReader::PortKindFromName(const CString& text)
{
    return CodeIgnoringCase(kPortKinds, text, -1);
}

int32_t CommConfigReader::PortUseFromName(const CString& text)
{
    if (text.CompareNoCase("User Communication") != 0)
        return CodeIgnoringCase(kPortUses, text, 0);
    if (!m_descriptor.m_FirstUserPortTaken)
    {
        m_descriptor.m_FirstUserPortTaken = 1;
        return kUseFirstUserPort;
    }
    if (!m_descriptor.m_SecondUserPortTaken)
    {
        m_descriptor.m_SecondUserPortTaken = 1;
        return kUseSecondUserPort;
    }
    return kUseFurtherUserPort;
}

int32_t CommConfigReader::BaudRateFromText(const CString& text)
{
    for (const char* rate : kBaudRates)
    {
        if (text == rate)
            return DecimalValue(text);
    }
    return -1;
}

int32_t CommConfigReader::StopBitsFromText(const CString& text)
{
    if (text == "1")
        return 0;
    return text == "2" ? 2 : -1;
}

int32_t CommConfigReader::DataBitsFromText(const CString& text)
{
    if (text == "7")
        return 7;
    return text == "8" ? 8 : -1;
}

int32_t CommConfigReader::ParityFromText(const CString& text)
{
    return CodeIgnoringCase(kParities, text, -1);
}

int32_t CommConfigReader::FlowControlFromText(const CString& text)
{
    return CodeIgnoringCase(kFlowControls, text, -1);
}

uint32_t CommConfigReader::IsOneToNetwork(const CString& text)
{
    return text == "1toN" ? 1 : 0;
}

// The parts between dots (runs of dots are one separator), trimmed, become the bytes of a
// hexadecimal number from the last part to the first.
void CommConfigReader::IpAddressFromText(const CString& text, uint32_t& destination)
{
    CString hexText = "0x";
    int partCount = 0;
    int end = text.GetLength();
    while (end > 0)
    {
        int dot = end - 1;
        while (dot >= 0 && text[dot] != '.')
            --dot;
        CString part = text.Mid(dot + 1, end - dot - 1);
        part.Trim();
        if (!part.IsEmpty())
        {
            hexText.AppendFormat("%02lX", static_cast<unsigned long>(strtol(part, nullptr, 10)));
            ++partCount;
        }
        end = dot;
    }
    if (partCount == 0)
        return;
    unsigned long value = 0;
    if (sscanf(hexText, "%lX", &value) == 1)
        destination = static_cast<uint32_t>(value);
}
