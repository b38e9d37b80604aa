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

    // attributes
    std::array<uint32_t, 7> m_field1 = {};
    std::array<uint32_t, 2> m_field2 = {};
    uint32_t m_field3 = 2;
    uint32_t m_field4 = 0;
    CDWordArray m_PictureNumbers;
};

#pragma pack(pop)
