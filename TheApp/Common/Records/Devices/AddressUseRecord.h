// One address of the device data that the serializers exchange with the device manager: the address,
// its tag name, comment, address text and key text, and the places that use it.
#pragma once

#include "CString.h"
#include "Records/Devices/AddressUseEntry.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/OwnedPtrArray.h"

#pragma pack(push, 1)

class AddressUseRecord
{
public:
    // construction
    AddressUseRecord() = default;
    AddressUseRecord(const AddressUseRecord& source) = default;
    AddressUseRecord& operator=(const AddressUseRecord& source) = default;
    virtual ~AddressUseRecord();

    // operations: the use list ends with copies of exactly the source's uses
    virtual AddressUseRecord& CopyFrom(const AddressUseRecord& source);

    // attributes
    DeviceAddress m_Address;
    CString m_TagName;
    CString m_Comment;
    CString m_AddressText;
    CString m_KeyText; // the decimal key of a tag bound to no address
    OwnedPtrArray<AddressUseEntry> m_Uses;
};

#pragma pack(pop)
