// One address of the device data that the serializers exchange with the device manager: the address,
// its tag name, comment, address text and key text, and the places that use it.
#pragma once

#include "CPtrArray.h"
#include "CString.h"
#include "Records/Devices/AddressUseEntry.h"
#include "Records/Devices/DeviceAddress.h"

#pragma pack(push, 1)

class AddressUseRecord
{
public:
    // construction
    AddressUseRecord() = default;
    AddressUseRecord(const AddressUseRecord& source);
    AddressUseRecord& operator=(const AddressUseRecord& source) { return AddressUseRecord::CopyFrom(source); }
    virtual ~AddressUseRecord();

    // operations: the use list ends with copies of exactly the source's uses
    virtual AddressUseRecord& CopyFrom(const AddressUseRecord& source);

    // attributes
    DeviceAddress m_Address;
    CString m_TagName;
    CString m_Comment;
    CString m_AddressText;
    CString m_KeyText; // the decimal key of a tag bound to no address
    CPtrArray m_Uses;  // AddressUseEntry*, owned
};

#pragma pack(pop)
