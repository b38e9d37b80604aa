// The record of the video display part: words and a 16-byte block after the parts level.
#pragma once

#include <array>
#include <cstdint>

#include "Records/ScreenObjects/PartsRecord.h"

#pragma pack(push, 1)

class VideoDisplayRecord : public PartsRecord
{
public:
    // construction
    VideoDisplayRecord();
    VideoDisplayRecord(const VideoDisplayRecord& source) = default;
    VideoDisplayRecord& operator=(const VideoDisplayRecord& source) = default;
    ~VideoDisplayRecord() override;

    // operations
    virtual VideoDisplayRecord& CopyFrom(const VideoDisplayRecord& source);

    // attributes
    uint32_t m_field1 = 1;
    std::array<uint32_t, 9> m_field2 = {};
    std::array<uint8_t, 16> m_field3 = {};
    std::array<uint32_t, 4> m_field4 = {};
};

#pragma pack(pop)
