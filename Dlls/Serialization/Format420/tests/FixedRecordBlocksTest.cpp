// The fixed blocks of the bar graph, meter and multi lamp records in the builds of formats 4.20, 4.50
// and 4.70 of both series, one table of builds: a new record's blocks are the bytes of their defaults'
// table in every build (the Rask 4.70 ones those of Seva 4.70), and a bar graph's assignment and copy
// take its blocks whole, onto itself too.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ExpectedBytes.h"
#include "FormatProfile.h"
#include "ProfileRecords.h"
#include "Records/ChartsAndGraphs/CBarGraphFileRecord.h"
#include "Records/ChartsAndGraphs/CMeterFileRecord.h"
#include "Records/LampsAndSwitches/CMultiLampFileRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"

namespace FixedRecordBlocksTests
{
// A build and byte 7 of a new bar graph's first scale block: 1 in format 4.70 and in the Rask 4.20 build,
// 0 in the other older builds (their own tables' default).
const struct Build
{
    const FormatProfile* profile;
    uint8_t scaleByte7;
} kBuilds[] = {{&ser420::kSeva420Profile, 0}, {&ser420::kRask420Profile, 1}, {&ser450::kSeva450Profile, 0},
               {&ser450::kRask450Profile, 0}, {&kSeva470Profile, 1},         {&kRask470Profile, 1}};

template <class Block> std::string BytesOf(const Block& block)
{
    return std::string(reinterpret_cast<const char*>(&block), sizeof block);
}

using ProfileRecords::Made;

// The bar graph's value block: zeros but the direction byte 21; its first scale block.
std::string FreshValueBlock()
{
    std::string bytes(76, '\0');
    bytes[21] = 1;
    return bytes;
}

std::string FreshScaleBlock(uint8_t byte7)
{
    return ExpectedBytes().U16(0).U8(0).U8(1).U8(1).U8(0).U8(3).U8(byte7).Raw(std::string(16, '\0'))
        .U8(1).U8(0).U8(1).U8(0).Bytes();
}

class FixedRecordBlocks : public ::testing::Test
{
protected:
    ServiceDoubles m_services;
};

TEST_F(FixedRecordBlocks, NewRecordsHoldTheSameDefaultBlocksInEveryBuild)
{
    const std::string meterZone = ExpectedBytes().U8(16).Raw(std::string(11, '\0')).Bytes();
    for (const Build& build : kBuilds)
    {
        const FormatProfile* profile = build.profile;
        SCOPED_TRACE(std::string(profile->series->name) + " " + profile->version);
        auto bar = Made<CBarGraphFileRecord>(*profile, TYPE_BAR_GRAPH);
        auto meter = Made<CMeterFileRecord>(*profile, TYPE_METER);
        auto lamp = Made<CMultiLampFileRecord>(*profile, TYPE_MULTI_LAMP);
        ASSERT_TRUE(bar && meter && lamp);
        EXPECT_EQ(FreshValueBlock(), BytesOf(bar->m_Values));
        EXPECT_EQ(FreshScaleBlock(build.scaleByte7), BytesOf(bar->m_Scale));
        for (const MeterZone& zone : meter->m_Zones)
            EXPECT_EQ(meterZone, BytesOf(zone));
        EXPECT_EQ(std::string(64, '\0'), BytesOf(lamp->m_Display));
    }
}

TEST_F(FixedRecordBlocks, ABarGraphsAssignmentCopiesItsBlocksWhole)
{
    for (const Build& build : kBuilds)
    {
        const FormatProfile* profile = build.profile;
        SCOPED_TRACE(std::string(profile->series->name) + " " + profile->version);
        auto source = Made<CBarGraphFileRecord>(*profile, TYPE_BAR_GRAPH);
        auto target = Made<CBarGraphFileRecord>(*profile, TYPE_BAR_GRAPH);
        ASSERT_TRUE(source && target);
        auto* values = reinterpret_cast<uint8_t*>(&source->m_Values);
        auto* scale = reinterpret_cast<uint8_t*>(&source->m_Scale);
        for (size_t i = 0; i < sizeof source->m_Values; ++i)
            values[i] = static_cast<uint8_t>(i * 7 + 1);
        for (size_t i = 0; i < sizeof source->m_Scale; ++i)
            scale[i] = static_cast<uint8_t>(i * 5 + 3);
        const std::string valueBytes = BytesOf(source->m_Values);
        const std::string scaleBytes = BytesOf(source->m_Scale);
        *target = *source;
        EXPECT_EQ(valueBytes, BytesOf(target->m_Values));
        EXPECT_EQ(scaleBytes, BytesOf(target->m_Scale));
        CBarGraphFileRecord& same = *source;
        *source = same;
        EXPECT_EQ(valueBytes, BytesOf(source->m_Values)) << "onto itself";
        EXPECT_EQ(scaleBytes, BytesOf(source->m_Scale));
        EXPECT_EQ(valueBytes, BytesOf(CBarGraphFileRecord(*source).m_Values)) << "a copy";
    }
}
} // namespace FixedRecordBlocksTests
