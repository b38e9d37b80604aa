// The record of the picture display part: words and the numbers of the pictures it shows.
#pragma once

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

class PictureDisplayRecord : public PartsRecord
{
public:
    // construction
    PictureDisplayRecord();
    PictureDisplayRecord(const PictureDisplayRecord& source) = default;
    PictureDisplayRecord& operator=(const PictureDisplayRecord& source) = default;
    ~PictureDisplayRecord() override;

    // operations
    virtual PictureDisplayRecord& CopyFrom(const PictureDisplayRecord& source);

    // The printed report's names of the picture display's fields; the 3128 address is the kind's main
    // address.
    uint32_t& Value6203() { return m_field1[0]; }
    uint32_t& Flag3173() { return m_field1[1]; }
    uint32_t& Mode6204() { return m_field1[2]; }
    uint32_t& Mode6207() { return m_field1[3]; }
    uint32_t& Address6205() { return m_field1[4]; }
    uint32_t& Address6206() { return m_field1[5]; }
    uint32_t& Address6209() { return m_field1[6]; }
    uint32_t& Address6208() { return m_field2[0]; }

    // attributes
    std::array<uint32_t, 7> m_field1 = {};
    std::array<uint32_t, 2> m_field2 = {};
    uint32_t m_field3 = 2;
    uint32_t m_field4 = 0;
    CDWordArray m_PictureNumbers;
};

#pragma pack(pop)
