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
    uint32_t m_OnColour2 = 0;
    uint32_t m_OnFillPattern = 1;
    uint32_t m_Colour2 = 0xFFFFFF;
    uint32_t m_OffColour2 = 0;
    uint32_t m_OffFillPattern = 1;
    uint32_t m_Colour3 = 0xFFFFFF;
    uint32_t m_KnobColour = 0;
    uint32_t m_ThirdColour = 0; // potentiometers
    uint32_t m_DrawingWord = 0; // cleared by the view page when it closes
    int32_t m_CommonAddressMode = -1;
    uint32_t m_DesignWord = 0;
    uint32_t m_NumberEnabled = 0;
    uint16_t m_Number = 0;
    uint32_t m_PlateLock = 0;  // nonzero: a message display's plate colour cannot be changed
    uint32_t m_DesignLock = 0; // 1: the group view page keeps the design
    uint16_t m_field14 = 0;
    uint32_t m_field15 = 0;
};

#pragma pack(pop)

static_assert(sizeof(PartAppearanceRecord) == 356, "PartAppearanceRecord layout");
