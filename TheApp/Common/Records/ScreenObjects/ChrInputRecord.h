// The record of the character input part: a limit, two values, two sizes and three words after
// the data level.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/DataPartsRecord.h"

#pragma pack(push, 1)

class ChrInputRecord : public DataPartsRecord
{
public:
    // construction
    ChrInputRecord();
    ChrInputRecord(const ChrInputRecord& source) = default;
    ChrInputRecord& operator=(const ChrInputRecord& source) = default;
    ~ChrInputRecord() override;

    // operations
    virtual ChrInputRecord& CopyFrom(const ChrInputRecord& source);

    // attributes
    uint16_t m_field1 = 1000;
    std::array<uint16_t, 2> m_field2 = {};
    uint8_t m_field3 = 40;
    uint8_t m_field4 = 20;
    std::array<uint32_t, 2> m_field5 = {};
    int32_t m_field6 = -1;
};

#pragma pack(pop)
