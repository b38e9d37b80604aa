// The record of a numeric display: the data-part level and its display words.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/DataPartsRecord.h"

#pragma pack(push, 1)

class NumDisplayRecord : public DataPartsRecord
{
public:
    // construction
    NumDisplayRecord();
    NumDisplayRecord(const NumDisplayRecord& source) = default;
    NumDisplayRecord& operator=(const NumDisplayRecord& source) = default;
    ~NumDisplayRecord() override;

    // operations
    virtual NumDisplayRecord& CopyFrom(const NumDisplayRecord& source);

    // The printed report's names of the numeric display's fields; the base, data kind, limits and
    // the 3130 and 3113 words are the data level's first sixteen words.
    uint32_t& NumberBase() { return DataPartsRecord::m_NumberFormat; }
    uint32_t& DataKind() { return DataPartsRecord::m_DataType; }
    uint32_t& FirstLimitEnabled() { return DataPartsRecord::m_field3[0]; }
    uint32_t& SecondLimitEnabled() { return DataPartsRecord::m_field3[1]; }
    uint32_t& Flag3127() { return DataPartsRecord::m_field2[0]; }
    uint32_t& Flag3142() { return DataPartsRecord::m_field2[1]; }
    double FirstLimitValue() const { return WordsAsDouble(2); }
    double SecondLimitValue() const { return WordsAsDouble(4); }
    void SetLimitValues(double first, double second);
    uint32_t& Address3142() { return DataPartsRecord::m_field2[6]; }
    uint32_t& LimitMode() { return DataPartsRecord::m_field2[7]; }
    uint32_t& FirstLimitAddress() { return DataPartsRecord::m_field2[8]; }
    uint32_t& SecondLimitAddress() { return DataPartsRecord::m_field2[9]; }
    uint32_t& Colour3130() { return DataPartsRecord::m_field2[10]; }
    uint32_t& Style3113() { return DataPartsRecord::m_field2[11]; }
    uint8_t& Count3109() { return m_DigitCount; }
    uint32_t& Flag3110() { return m_DecimalFlag; }
    uint8_t& Count5204() { return m_DecimalCount; }
    uint32_t& Flag3111() { return m_CarriedWord; }
    uint32_t& Style5205() { return m_DecimalSeparatorKind; }
    uint32_t& Flag3179() { return m_SecondAddressFlag; }
    uint32_t& Address3138() { return m_DisplayAddress; }
    uint32_t& Address3179() { return m_SecondAddress; }
    uint32_t& Flag3227() { return m_UnsignedFlag; }

    // attributes
    uint8_t m_DigitCount = 5;
    uint32_t m_DecimalFlag = 0;
    uint8_t m_DecimalCount = 1;
    uint32_t m_CarriedWord = 1;
    uint32_t m_DecimalSeparatorKind = 0; // 0 to 4; any other value shows no separator
    uint32_t m_SecondAddressFlag = 0;   // 1: the second address is in use
    uint32_t m_DisplayAddress = 0;      // the address whose value is shown
    uint32_t m_SecondAddress = 0;
    uint32_t m_UnsignedFlag = 0; // for data types 4 to 6: 1 shows no minus sign
};

#pragma pack(pop)

static_assert(sizeof(NumDisplayRecord) == 1076, "NumDisplayRecord layout");
