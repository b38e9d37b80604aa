// The record of a numeric input: the data-part level and its input words.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/DataPartsRecord.h"

#pragma pack(push, 1)

class NumInputRecord : public DataPartsRecord
{
public:
    // construction
    NumInputRecord();
    NumInputRecord(const NumInputRecord& source) = default;
    NumInputRecord& operator=(const NumInputRecord& source) = default;
    ~NumInputRecord() override;

    // operations
    virtual NumInputRecord& CopyFrom(const NumInputRecord& source);

    // The printed report's names of the numeric input's fields: the base, data kind, limits and the
    // 3113 style are the data level's first words; the 3170 address is the kind's main address. The
    // limits, the 3142 address and its flag are the words the data-over page edits, as the numeric
    // display keeps them.
    uint32_t& NumberBase() { return DataPartsRecord::m_NumberFormat; }
    uint32_t& DataKind() { return DataPartsRecord::m_DataType; }
    uint32_t& FirstLimitEnabled() { return DataPartsRecord::m_field3[0]; }
    uint32_t& SecondLimitEnabled() { return DataPartsRecord::m_field3[1]; }
    uint32_t& Flag3142() { return DataOverAddressOn(); }
    double FirstLimitValue() const { return LowerLimitConstant(); }
    double SecondLimitValue() const { return UpperLimitConstant(); }
    void SetLimitValues(double first, double second);
    uint32_t& Address3142() { return DataOverAddress(); }
    uint32_t& LimitMode() { return LimitSource(); }
    uint32_t& FirstLimitAddress() { return LowerLimitHandle(); }
    uint32_t& SecondLimitAddress() { return UpperLimitHandle(); }
    uint32_t& Style3113() { return DataPartsRecord::m_field2[11]; }
    // The 3114 to 3116 rows are the Format page's two colours and its second-colour switch, the 3230
    // mode the General page's keypad kind, the 3252 flag the Format page's extra flag, and the 3130
    // mode and the 3235 and 3236 flags the General page's option flags A to C: the words the pages edit.
    uint32_t& Colour3114() { return FirstColour(); }
    uint32_t& Colour3115() { return DataPartsRecord::m_SecondColour; }
    uint32_t& Flag3116() { return DataPartsRecord::m_SecondColourOff; }
    uint32_t& Mode3230() { return DataPartsRecord::m_KeypadKind; }
    uint32_t& Flag3252() { return ExtraFlag(); }
    int32_t& Mode3130() { return OptionFlagA(); }
    int32_t& Flag3235() { return OptionFlagB(); }
    int32_t& Flag3236() { return OptionFlagC(); }
    int32_t Number1006() const { return static_cast<int16_t>(m_KeypadScreenNumber); }
    int32_t PointX3107() const { return static_cast<int16_t>(m_field2[0]); }
    int32_t PointY3107() const { return static_cast<int16_t>(m_field2[1]); }
    uint8_t& Count3109() { return m_DigitCount; }
    uint32_t& Flag3110() { return m_field4[0]; }
    uint32_t& Style5205() { return m_field4[1]; }
    uint8_t& Count5204() { return m_DecimalCount; }
    uint32_t& Flag3111() { return m_CarriedWord; }
    uint32_t& Address3004() { return m_field7[0]; }
    uint32_t& Flag3170() { return m_field7[1]; }
    uint32_t& Flag3227() { return m_field7[2]; }
    // The input mode, 0 to 3, that the General page sets: 2 and 3 take no input conditions.
    uint32_t& InputMode() { return m_CheckSkipFlag; }

    // attributes
    uint16_t m_KeypadScreenNumber = 3001;
    std::array<uint16_t, 2> m_field2 = {};
    uint8_t m_DigitCount = 5;
    std::array<uint32_t, 2> m_field4 = {};
    uint8_t m_DecimalCount = 1;
    uint32_t m_CarriedWord = 1;
    std::array<uint32_t, 3> m_field7 = {};
    int32_t m_InputOrder = -1;
    uint32_t m_CheckSkipFlag = 0;
};

#pragma pack(pop)

static_assert(sizeof(NumInputRecord) == 1086, "NumInputRecord layout");
