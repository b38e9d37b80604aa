// A channel of the project with its colour range; the project settings hold two.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"
#include "CStringArray.h"

#pragma pack(push, 1)

class ColorRangeSetting
{
public:
    // construction
    ColorRangeSetting() = default;
    ColorRangeSetting(const ColorRangeSetting& source) = default;
    ColorRangeSetting& operator=(const ColorRangeSetting& source) = default;
    virtual ~ColorRangeSetting();

    // operations
    virtual ColorRangeSetting& CopyFrom(const ColorRangeSetting& source);

    // attributes
    std::array<uint8_t, 2> m_field1 = {};
    uint32_t m_AddressNumber = 0;
    uint16_t m_Bit = 255;
    std::array<uint32_t, 2> m_field4 = {};
    int32_t m_AddressKind = -1; // -1 unset, 2 a tag of a tag protocol, 3 a kind whose written text is left alone
};

class ChannelSetting
{
public:
    // construction
    ChannelSetting() = default;
    ChannelSetting(const ChannelSetting& source) = default;
    ChannelSetting& operator=(const ChannelSetting& source) = default;
    virtual ~ChannelSetting();

    // operations
    virtual ChannelSetting& CopyFrom(const ChannelSetting& source);

    // attributes
    uint32_t m_AddressUseCode = 0; // as an address request: what the address is used for
    uint32_t m_field1 = 0;
    CString m_AddressText;
    ColorRangeSetting m_ColorRange;
    uint32_t m_BrowseFlag = 0;
    CStringArray m_field5;
};

#pragma pack(pop)

static_assert(sizeof(ColorRangeSetting) == 24, "ColorRangeSetting layout");
static_assert(sizeof(ChannelSetting) == 60, "ChannelSetting layout");
