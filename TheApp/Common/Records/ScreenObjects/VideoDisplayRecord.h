// The record of the video display part: four source choices, the entry number, four options and a
// hidden choice in words (the screen files call them mode flags, channel number, options and settings
// value), 16 settings bytes, and four words the property pages keep.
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
    uint32_t& ModeFlag1() { return m_SourceChoice1; }
    uint32_t& ModeFlag2() { return m_SourceChoice2; }
    uint32_t& ModeFlag3() { return m_SourceChoice3; }
    uint32_t& ModeFlag4() { return m_SourceChoice4; }
    uint32_t& ChannelNumber() { return m_EntryNumber; }
    uint32_t& OptionA() { return m_VideoOption1; }
    uint32_t& OptionB() { return m_VideoOption2; }
    uint32_t& OptionC() { return m_VideoOption3; }
    uint32_t& OptionD() { return m_VideoOption4; }
    uint32_t& SettingsValue() { return m_HiddenChoice; }
    std::array<uint8_t, 16>& SettingsBytes() { return m_SettingsBlock; }

    // attributes
    // The general page's four exclusive source choices, the entry number some of them need, the four
    // option check boxes and the choice the page stores as 0.
    uint32_t m_SourceChoice1 = 1;
    uint32_t m_SourceChoice2 = 0;
    uint32_t m_SourceChoice3 = 0;
    uint32_t m_SourceChoice4 = 0;
    uint32_t m_EntryNumber = 0;
    uint32_t m_VideoOption1 = 0;
    uint32_t m_VideoOption2 = 0;
    uint32_t m_VideoOption3 = 0;
    uint32_t m_VideoOption4 = 0;
    uint32_t m_HiddenChoice = 0;
    std::array<uint8_t, 16> m_SettingsBlock = {};
    // The video area of the view page.
    uint32_t m_AreaWidth = 0;
    uint32_t m_AreaHeight = 0;
    uint32_t m_AreaLeft = 0;
    uint32_t m_AreaTop = 0;
};

#pragma pack(pop)

static_assert(sizeof(VideoDisplayRecord) == 838, "VideoDisplayRecord layout");
