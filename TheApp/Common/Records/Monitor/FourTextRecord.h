// A monitor record of texts and lists with an owned entry list and a device address.
#pragma once

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CPtrArray.h"
#include "CString.h"
#include "CStringArray.h"
#include "Records/Monitor/IntegerMapRecord.h"
#include "Records/Devices/DeviceAddress.h"

#pragma pack(push, 1)

struct FourTextEntry
{
    CString m_Text;
    uint32_t m_field2 = 0;
    WordPairRecord m_field3;
};

class FourTextRecord
{
public:
    // construction
    FourTextRecord() = default;
    FourTextRecord(const FourTextRecord& source);
    FourTextRecord& operator=(const FourTextRecord& source) { return FourTextRecord::CopyFrom(source); }
    virtual ~FourTextRecord();

    // operations
    virtual FourTextRecord& CopyFrom(const FourTextRecord& source);

    // attributes
    std::array<CString, 2> m_field1;
    uint32_t m_field2 = 0;
    std::array<CString, 3> m_field3;
    CDWordArray m_Numbers;
    CStringArray m_TextList;
    CPtrArray m_Entries; // FourTextEntry*
    uint32_t m_field7 = 0;
    DeviceAddress m_Address;
    uint32_t m_field9 = 0;
    CString m_field10;
    uint32_t m_field11 = 0;
};

#pragma pack(pop)
