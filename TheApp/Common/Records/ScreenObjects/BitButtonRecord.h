// The record of the bit button part: two words and two flags after the button level.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/ButtonPartsRecord.h"

#pragma pack(push, 1)

class BitButtonRecord : public ButtonPartsRecord
{
public:
    // construction
    BitButtonRecord();
    BitButtonRecord(const BitButtonRecord& source) = default;
    BitButtonRecord& operator=(const BitButtonRecord& source) = default;
    ~BitButtonRecord() override;

    // operations
    virtual BitButtonRecord& CopyFrom(const BitButtonRecord& source);

    // The printed report's names of the bit operation; the target is the kind's main address.
    uint32_t& BitOperationKind() { return m_field1[0]; }
    uint32_t& SecondAddressHandle() { return m_field1[1]; }
    uint8_t& Value4204() { return m_field2[0]; }
    uint8_t& Value4205() { return m_field2[1]; }

    // attributes
    std::array<uint32_t, 2> m_field1 = {};
    std::array<uint8_t, 2> m_field2 = {1, 1};
};

#pragma pack(pop)
