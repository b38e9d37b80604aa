// The record of a screen button: the screen action and the device addresses that a multi button
// taking it over builds its screen-command sub-operation from.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/ButtonPartsRecord.h"

#pragma pack(push, 1)

class ScreenButtonRecord : public ButtonPartsRecord
{
public:
    // construction
    ScreenButtonRecord();
    ScreenButtonRecord(const ScreenButtonRecord& source) = default;
    ScreenButtonRecord& operator=(const ScreenButtonRecord& source) = default;
    ~ScreenButtonRecord() override;

    // operations
    virtual ScreenButtonRecord& CopyFrom(const ScreenButtonRecord& source);

    // attributes
    uint32_t m_ScreenAction = 1;
    std::array<uint16_t, 3> m_field2 = {1, 0, 0};
    uint32_t m_AddressA = 0;
    uint32_t m_UseAddressA = 0;
    uint32_t m_UseAddressesB = 0;
    uint32_t m_AddressB1 = 0;
    uint32_t m_AddressB2 = 0;
};

#pragma pack(pop)

static_assert(sizeof(ScreenButtonRecord) == 754, "ScreenButtonRecord layout");
