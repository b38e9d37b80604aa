// The colour blocks and options shared by every part and by the part-representation record. The
// button-like kinds set the common-address mode (default -1) to 0 in their constructors.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/FigureRecord.h"

#pragma pack(push, 1)

class PartAppearanceRecord : public FigureRecord
{
public:
    // construction
    PartAppearanceRecord() = default;
    PartAppearanceRecord(const PartAppearanceRecord& source) = default;
    PartAppearanceRecord& operator=(const PartAppearanceRecord& source) = default;
    ~PartAppearanceRecord() override;

    // operations
    virtual PartAppearanceRecord& CopyFrom(const PartAppearanceRecord& source);

    // attributes
    int32_t m_AppearanceMode = -1;
    std::array<uint32_t, 2> m_DesignNumbers = {};
    uint32_t m_Colour1 = 0xFFFFFF;
    std::array<uint32_t, 2> m_field4 = {0, 1};
    uint32_t m_Colour2 = 0xFFFFFF;
    std::array<uint32_t, 2> m_field6 = {0, 1};
    uint32_t m_Colour3 = 0xFFFFFF;
    std::array<uint32_t, 3> m_field8 = {};
    int32_t m_CommonAddressMode = -1;
    uint32_t m_DesignWord = 0;
    uint32_t m_NumberEnabled = 0;
    uint16_t m_Number = 0;
    std::array<uint32_t, 2> m_field13 = {};
    uint16_t m_field14 = 0;
    uint32_t m_field15 = 0;
};

#pragma pack(pop)

static_assert(sizeof(PartAppearanceRecord) == 356, "PartAppearanceRecord layout");
