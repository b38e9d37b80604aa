#include "Records/Communication/CommConfigRecord.h"

CommConfigRecord::CommConfigRecord(const CommConfigRecord& source) : XmlFileRecord(source)
{
    CopyFrom(source);
}

void CommConfigRecord::WriteXml(CString) {}

void CommConfigRecord::ReadXml(CString) {}

CommConfigRecord::~CommConfigRecord() = default;

// Copies only the first station flag, and leaves the address list as it is.
CommConfigRecord& CommConfigRecord::CopyFrom(const CommConfigRecord& source)
{
    if (&source == this)
        return *this;
    m_PortKind = source.m_PortKind;
    m_PortUse = source.m_PortUse;
    m_BaudRate = source.m_BaudRate;
    m_StopBits = source.m_StopBits;
    m_Parity = source.m_Parity;
    m_FlowControl = source.m_FlowControl;
    m_DataBits = source.m_DataBits;
    m_StationFlags[0] = source.m_StationFlags[0];
    m_IpAddress = source.m_IpAddress;
    m_PrinterCode = source.m_PrinterCode;
    m_ConnectedType = source.m_ConnectedType;
    return *this;
}
