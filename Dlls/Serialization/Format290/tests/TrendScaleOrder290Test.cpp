// Where each format's trend chart keeps its scales' range: formats 3.30 and 2.70 store each scale
// block's minimum at its offset 8 and its maximum at 16, and clear the caption block's scale mark
// (bit 0 of byte 2, byte 22); format 2.90 stores the maximum first and marks the second scale's caption.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "FormatProfile.h"
#include "GraphicParts270Goldens.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "ServiceDoubles.h"

namespace
{
constexpr int32_t kTrendChart = 517;
constexpr size_t kBlock = 28;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

std::string Bytes(const std::string& bytes, size_t at, size_t count) { return bytes.substr(at, count); }
} // namespace

TEST(TrendScaleOrder, EachFormatStoresItsScalesRangeAndCaptionMarksInItsOwnOrder)
{
    ServiceDoubles services;
    for (int colour = 0; colour < 256; ++colour)
        services.m_colourTexts[colour].Format("%03d", colour);
    DeviceManagerDouble devices{services.m_process};
    DesignDoubles designs{services.m_process};
    for (uint32_t number : {100u, 101u, 102u})
        devices.Add(1, 0, number, 255, "D" + std::to_string(number));

    // The golden's chart (range 0 to 99), its second scale captioned "Hi" too.
    std::unique_ptr<CFileRecord> loaded(ser270::kCimo270Profile.records.makeRecord(kTrendChart, 0));
    ArchiveImage::Load(golden270::TrendChartGolden(), [&](CArchive& ar) { loaded->Serialize(ar); });
    TrendChartRecord chart;
    loaded->ToEditorObject(chart);
    chart.SecondScale().LabelFlag() = 1;
    chart.SecondScale().LabelText() = "Hi";

    const std::string minimumFirst = ExpectedBytes().I32(0).U32(0).I32(99).U32(0).Bytes();
    const std::string maximumFirst = ExpectedBytes().I32(99).U32(0).I32(0).U32(0).Bytes();
    const struct
    {
        const char* format;
        const FormatProfile& profile;
        std::string range;
        uint8_t secondCaptionMark;
    } cases[] = {{"3.30", ser330::kTavo330Profile, minimumFirst, 0},
                 {"2.70", ser270::kCimo270Profile, minimumFirst, 0},
                 {"2.90", ser290::kMivo290Profile, maximumFirst, 1}};
    for (const auto& c : cases)
    {
        std::unique_ptr<CFileRecord> saved(c.profile.records.makeRecord(kTrendChart, 0));
        saved->FromEditorObject(chart);
        const std::string bytes = Store(*saved);
        // from the end: the second caption text "Hi" (4 bytes), its caption block and scale block, the
        // first caption text "Temp" (8 bytes), its caption block and scale block
        const size_t secondCaption = bytes.size() - 4 - kBlock, secondScale = secondCaption - kBlock;
        const size_t firstCaption = secondScale - 8 - kBlock, firstScale = firstCaption - kBlock;
        EXPECT_EQ(c.range, Bytes(bytes, firstScale + 8, 16)) << c.format;
        EXPECT_EQ(c.range, Bytes(bytes, secondScale + 8, 16)) << c.format;
        EXPECT_EQ(0, bytes[firstCaption + 2] & 1) << c.format;
        EXPECT_EQ(c.secondCaptionMark, bytes[secondCaption + 2] & 1) << c.format;
        EXPECT_EQ(c.secondCaptionMark, bytes[secondCaption + 22]) << c.format;
        EXPECT_EQ("Hi", Bytes(bytes, bytes.size() - 4, 2)) << c.format;
    }
}
