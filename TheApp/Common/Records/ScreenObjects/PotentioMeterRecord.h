// The record of the potentiometer part: words, an 8-byte block and the range maximum.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

class PotentioMeterRecord : public PartsRecord
{
public:
    // construction
    PotentioMeterRecord();
    PotentioMeterRecord(const PotentioMeterRecord& source) = default;
    PotentioMeterRecord& operator=(const PotentioMeterRecord& source) = default;
    ~PotentioMeterRecord() override;

    // operations
    virtual PotentioMeterRecord& CopyFrom(const PotentioMeterRecord& source);

    // The printed report's names of the potentiometer's fields; the 3102 block is the second-state fill
    // and the 3106 colour the second part colour of the parts level.
    // The first word is the knob's direction, the second the value's data type.
    uint32_t& DataKind() { return m_DataType; }
    double Value3168() const;
    double& Value3169() { return m_RangeMaximum; }
    void SetValue3168(double value);
    uint32_t& Address3004() { return m_Address; }
    // The names the screen file gives them: option flag A is the knob's direction (1 along the top),
    // option flag B the Options page's input option, which printed row 3255 shows.
    int32_t& OptionFlagA() { return reinterpret_cast<int32_t&>(m_Direction); }
    uint32_t& OptionFlagB() { return OptionsCheckFlag(); }
    uint32_t& SecondColour() { return m_ThirdColour; } // the file's colour 2 and printed row 3106
    int32_t& DataType() { return reinterpret_cast<int32_t&>(m_DataType); }
    double LowerLimit() const { return Value3168(); }
    void SetLowerLimit(double value) { SetValue3168(value); }
    double& UpperLimit() { return m_RangeMaximum; }
    uint32_t& AddressHandle() { return m_Address; }

    // attributes
    uint32_t m_Direction = 0; // 0 the knob along the left edge, 1 along the top
    uint32_t m_DataType = 0;
    std::array<uint8_t, 8> m_LowerLimit = {};
    double m_RangeMaximum = 100.0;
    uint32_t m_Address = 0;
    uint32_t m_AreaEditMode = 40;
};

#pragma pack(pop)

static_assert(sizeof(PotentioMeterRecord) == 798, "PotentioMeterRecord layout");
