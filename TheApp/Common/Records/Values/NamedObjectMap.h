// Named text records filed by name; the map owns its records. NamedTextRecord is the value: texts
// framed by words.
#pragma once

#include <array>
#include <cstdint>

#include "CMapStringToPtr.h"
#include "CString.h"
#include "Records/DataRecord.h"
#include "Records/OwnedPtrMap.h"

#pragma pack(push, 1)

class NamedTextRecord : public DataRecord
{
public:
    // construction
    NamedTextRecord() = default;
    NamedTextRecord(const NamedTextRecord& source) = default;
    NamedTextRecord& operator=(const NamedTextRecord& source) = default;
    ~NamedTextRecord() override;

    // operations
    virtual NamedTextRecord& CopyFrom(const NamedTextRecord& source);

    // attributes
    CString m_Name;
    CString m_field2;
    uint32_t m_field3 = 0;
    CString m_field4;
    uint32_t m_field5 = 0;
    CString m_field6;
    std::array<int32_t, 4> m_field7 = {0, 0, -1, 0};
    CString m_field8;
    std::array<int32_t, 4> m_field9 = {0, 0, -1, 0};
    CString m_field10;
    std::array<int32_t, 4> m_field11 = {0, 0, -1, 0};
    CString m_field12;
    std::array<uint32_t, 4> m_field13 = {};
    std::array<uint8_t, 3> m_field14 = {32, 32, 32};
    CString m_field15;
    uint32_t m_field16 = 0;
    CString m_field17;
    std::array<uint32_t, 3> m_field18 = {};
};

class NamedObjectMap : public DataRecord
{
public:
    // construction
    NamedObjectMap() = default;
    NamedObjectMap(const NamedObjectMap& source) = default;
    NamedObjectMap& operator=(const NamedObjectMap& source) = default;
    ~NamedObjectMap() override;

    // operations
    // The target's records are deleted; it ends with copies of exactly the source's.
    virtual NamedObjectMap& CopyFrom(const NamedObjectMap& source);

    // attributes
    OwnedPtrMap<CMapStringToPtr, NamedTextRecord> m_Objects{10};
};

#pragma pack(pop)
