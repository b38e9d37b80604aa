#include "Contracts/DeviceManager/AddressTextRequest.h"

AddressTextRequest::AddressTextRequest(const AddressTextRequest& source)
{
    CopyFrom(source);
}

AddressTextRequest::~AddressTextRequest() = default;

AddressTextRequest& AddressTextRequest::CopyFrom(const AddressTextRequest& source)
{
    m_Usage = source.m_Usage;
    m_TextKind = source.m_TextKind;
    m_AddressText = source.m_AddressText;
    m_Address.CopyFrom(source.m_Address);
    m_SpareValue = source.m_SpareValue;
    m_SpareTexts.Copy(source.m_SpareTexts);
    return *this;
}
