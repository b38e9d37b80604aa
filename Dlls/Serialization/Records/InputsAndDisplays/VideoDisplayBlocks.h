// The fixed blocks of the video display record, each written and read as the memory image it is.
#pragma once
#include <array>
#include <cstdint>

#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

struct VideoKindBlock
{
    BlockHeader m_Head = {0, 33, 0};
    uint16_t m_CommentFlag = 0;
    uint16_t m_Constant = 10;
};

struct VideoBlock
{
    uint8_t m_DisplayMode = 2; // 2, 3 or 4
    uint8_t m_Reserved1 = 0;
    int16_t m_DesignSetting = 0;
    int16_t m_LayoutWidth = 320;
    int16_t m_LayoutHeight = 240;
    int16_t m_LayoutLeft = 0;
    int16_t m_LayoutTop = 0;
    uint8_t m_Mode2Variant = 1;
    uint8_t m_Reserved2 = 1;
    uint8_t m_InvertedOptionA = 1;
    uint8_t m_OptionB = 0;
    uint8_t m_OptionC = 0;
    uint8_t m_OptionD = 0;
    std::array<uint8_t, 2> m_Reserved3 = {};
    uint16_t m_ChannelNumber = 0;
    uint16_t m_Mode3Marker = 0;
    uint32_t m_Reserved4 = 0;
    std::array<uint8_t, 16> m_SettingsBytes = {};
    uint32_t m_SettingsValue = 0;
    std::array<uint8_t, 16> m_Reserved5 = {};
    uint8_t m_ColourNumber = 0;
    std::array<uint8_t, 3> m_Reserved6 = {};
    std::array<int16_t, 4> m_LayoutRect = {}; // left, top, right, bottom
    uint8_t m_SecurityGroups = 0;             // group A in bits 0 to 3, group B in bits 4 to 7
    std::array<uint8_t, 3> m_Reserved7 = {};
    std::array<uint8_t, 48> m_Reserved8 = {};
};

struct VideoDesignBlock
{
    uint16_t m_Width = 0;
    uint16_t m_Height = 0;
    uint16_t m_DesignValue = 0;
    std::array<uint8_t, 4> m_Reserved = {};
    uint8_t m_CountA = 0;
    uint8_t m_CountB = 0;
};

#pragma pack(pop)

static_assert(sizeof(VideoKindBlock) == 8, "the kind block is 8 bytes");
static_assert(sizeof(VideoBlock) == 128, "the video block is 128 bytes");
static_assert(sizeof(VideoDesignBlock) == 12, "the design block is 12 bytes");
