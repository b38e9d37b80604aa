// One use of an address in the device data: the using screen's kind and number (a setting: kind -1
// and its usage value), the object's number, the use's name and the third and fourth words of the use.
#pragma once

#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

class AddressUseEntry
{
public:
    // construction
    AddressUseEntry() = default;
    AddressUseEntry(const AddressUseEntry& source) = default;
    AddressUseEntry& operator=(const AddressUseEntry& source) = default;
    virtual ~AddressUseEntry();

    // operations
    virtual AddressUseEntry& CopyFrom(const AddressUseEntry& source);

    // attributes
    int32_t m_ScreenKind = -1;
    int32_t m_ScreenNumber = 0;
    int32_t m_Carried1 = 0;
    int32_t m_Carried2 = 0;
    int32_t m_ObjectNumber = 0;
    CString m_Name;
    int32_t m_UseNumber = 0;
    int32_t m_UseIndex = 0;
};

#pragma pack(pop)

static_assert(sizeof(AddressUseEntry) == 36, "AddressUseEntry layout");
