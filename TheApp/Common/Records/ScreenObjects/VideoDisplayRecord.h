// The record of the video display part: four mode flags, the channel number, four options and a
// settings value in words, 16 settings bytes, and four words the property pages keep.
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

    // The names the screen files give the words.
    uint32_t& ModeFlag1() { return m_FirstSettingWord; }
    uint32_t& ModeFlag2() { return m_field2[0]; }
    uint32_t& ModeFlag3() { return m_field2[1]; }
    uint32_t& ModeFlag4() { return m_field2[2]; }
    uint32_t& ChannelNumber() { return m_field2[3]; }
    uint32_t& OptionA() { return m_field2[4]; }
    uint32_t& OptionB() { return m_field2[5]; }
    uint32_t& OptionC() { return m_field2[6]; }
    uint32_t& OptionD() { return m_field2[7]; }
    uint32_t& SettingsValue() { return m_field2[8]; }
    std::array<uint8_t, 16>& SettingsBytes() { return m_SettingsBlock; }

    // attributes
    uint32_t m_FirstSettingWord = 1;
    std::array<uint32_t, 9> m_field2 = {};
    std::array<uint8_t, 16> m_SettingsBlock = {};
    // The video area of the view page.
    uint32_t m_AreaWidth = 0;
    uint32_t m_AreaHeight = 0;
    uint32_t m_AreaLeft = 0;
    uint32_t m_AreaTop = 0;
};

#pragma pack(pop)

static_assert(sizeof(VideoDisplayRecord) == 838, "VideoDisplayRecord layout");
