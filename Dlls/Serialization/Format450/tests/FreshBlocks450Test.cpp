// The blocks a fresh part record of the builds over the later records starts with, made by each build's
// factory: a button's 32-byte label block and a lamp's 28-byte one hold the magnifications 1 and 1 in the
// Rask builds, 0 and 0 in the Seva ones; a trend chart's font block holds 0, 3 and 6 in its bytes 10, 16
// and 17 in the Rask builds, 1, 5 and 10 in the Seva ones.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ExpectedBytes.h"
#include "FormatProfile.h"
#include "ProfileRecords.h"
#include "Records/ButtonsAndCommands/CButtonFileRecord.h"
#include "Records/ChartsAndGraphs/CTrendChartFileRecord.h"
#include "Records/LampsAndSwitches/CLampFileRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace FreshBlocks450Test
{
template <class Block> std::string BytesOf(const Block& block)
{
    std::string bytes(sizeof block, '\0');
    std::memcpy(&bytes[0], &block, sizeof block);
    return bytes;
}

std::string ButtonLabel(uint8_t scale)
{
    ExpectedBytes b;
    b.U8(1).U8(1).Raw(std::string(9, '\0')).U8(1).U8(1).U8(0).U8(scale).U8(scale).Raw(std::string(16, '\0'));
    return b.Bytes();
}

std::string LampLabel(uint8_t scale)
{
    ExpectedBytes b;
    b.Raw(std::string(7, '\0')).U8(1).U8(1).U8(0).U8(scale).U8(scale).Raw(std::string(16, '\0'));
    return b.Bytes();
}

std::string TrendFont(uint8_t byte10, uint8_t byte16, uint8_t byte17)
{
    ExpectedBytes b;
    b.U16(0).U16(0).U8(0).U8(0xF8).U8(0).U8(2).U8(1).U8(0).U8(byte10).U8(1).U8(0).U8(0x11).U8(0).U8(0);
    b.U8(byte16).U8(byte17).U8(0).U8(0).Raw(std::string(4, '\0'));
    return b.Bytes();
}

TEST(FreshBlocks450, TheRaskBuildsFreshLabelsAreMagnifiedOnceAndTheirTrendFontsTakeTheirOwnBytes)
{
    const struct
    {
        const FormatProfile* profile;
        uint8_t scale;
        uint8_t font[3];
    } cases[] = {
        {&ser450::kRask450Profile, 1, {0, 3, 6}},
        {&kRask470Profile, 1, {0, 3, 6}},
        {&ser450::kSeva450Profile, 0, {1, 5, 10}},
        {&kSeva470Profile, 0, {1, 5, 10}},
    };
    for (const auto& c : cases)
    {
        const std::string build = c.profile->Requests().name;
        for (int32_t type : {TYPE_BIT_BUTTON, TYPE_WORD_BUTTON})
        {
            auto button = ProfileRecords::Made<CButtonFileRecord>(*c.profile, type);
            ASSERT_NE(button, nullptr);
            button->SetProfile(*c.profile); // as the build's documents tell the records they make
            EXPECT_EQ(BytesOf(button->m_ButtonLabelBlock), ButtonLabel(c.scale)) << build << " " << type;
        }
        auto lamp = ProfileRecords::Made<CLampFileRecord>(*c.profile, TYPE_LAMP);
        ASSERT_NE(lamp, nullptr);
        lamp->SetProfile(*c.profile);
        EXPECT_EQ(BytesOf(lamp->m_Label), LampLabel(c.scale)) << build;
        auto chart = ProfileRecords::Made<CTrendChartFileRecord>(*c.profile, TYPE_TREND_CHART);
        ASSERT_NE(chart, nullptr);
        chart->SetProfile(*c.profile);
        EXPECT_EQ(BytesOf(chart->m_FrameFont), TrendFont(c.font[0], c.font[1], c.font[2])) << build;
    }
}
} // namespace FreshBlocks450Test
