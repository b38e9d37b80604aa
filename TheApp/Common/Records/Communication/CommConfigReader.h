// Reads a communication-configuration file into a ProjectDescriptorRecord: the panel's texts and,
// per "MainPortInformation" element, a CommConfigRecord with its codes from the name tables below.
// Missing elements read as empty texts (and are added, empty, to the in-memory document only).
#pragma once

#include <cstdint>

#include "CString.h"

class CommConfigRecord;
class CXmlNode;
class ProjectDescriptorRecord;

class CommConfigReader
{
public:
    // construction
    explicit CommConfigReader(ProjectDescriptorRecord& descriptor) : m_descriptor(descriptor) {}

    // operations
    void Read(LPCSTR path);

    // The name tables: -1 (0 for the port use) for a text they do not know.
    static int32_t PortKindFromName(const CString& text);
    // Numbers the user-communication ports of the descriptor: 16, 32, then 64.
    int32_t PortUseFromName(const CString& text);
    static int32_t BaudRateFromText(const CString& text);
    static int32_t StopBitsFromText(const CString& text);
    static int32_t DataBitsFromText(const CString& text);
    static int32_t ParityFromText(const CString& text);
    static int32_t FlowControlFromText(const CString& text);
    static uint32_t IsOneToNetwork(const CString& text);
    // The dotted address a.b.c.d as a + b * 256 + c * 65536 + d * 16777216; an address without
    // parts leaves the destination as it was.
    static void IpAddressFromText(const CString& text, uint32_t& destination);

private:
    void ReadPort(CXmlNode& portNode);
    void ReadSlave(CXmlNode& slaveNode, CommConfigRecord& port);

    ProjectDescriptorRecord& m_descriptor;
};
