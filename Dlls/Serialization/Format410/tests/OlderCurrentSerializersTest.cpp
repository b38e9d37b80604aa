// The older series' current-format serializers: each the format-4.70 profile over its series' rows in
// slot 5, whose headers keep the series' models, and the number of its transfer import.
#include <gtest/gtest.h>

#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format470/Serializer470Builds.h"
#include "FormatProfile.h"
#include "OlderCurrentSerializerSeries.h"
#include "SlotTable.h"

namespace OlderCurrentSerializersTests
{
struct OlderBuild
{
    const SerializerBuild& (*build)();
    const SerializerSeries* series;
    std::vector<int32_t> keptModels;
    std::vector<int32_t> otherModels;
    UINT transferImport;
};

const OlderBuild kBuilds[] = {
    {&TavoCurrentBuild, &kTavoCurrentSerializerSeries, {23}, {21, 40, 48}, 1051},
    {&LobiCurrentBuild, &kLobiCurrentSerializerSeries, {21}, {19, 23, 36}, 1057},
    {&MivoCurrentBuild, &kMivoCurrentSerializerSeries, {19}, {21, 52}, 1057},
    {&CimoCurrentBuild, &kCimoCurrentSerializerSeries, {15, 16}, {13, 14, 19}, 1051},
    {&BraxCurrentBuild, &kBraxCurrentSerializerSeries, {13, 14}, {15, 16, 23}, 1051},
};

TEST(OlderCurrentSerializers, EachIsTheFormatProfileOfItsSeriesInTheCurrentSlot)
{
    for (const OlderBuild& older : kBuilds)
    {
        const SerializerBuild& build = older.build();
        EXPECT_EQ(build.slot, SLOT_CURRENT_SERIALIZER) << build.name;
        ASSERT_NE(build.profile, nullptr) << build.name;
        EXPECT_EQ(build.profile->versionNumber, 470) << build.name;
        EXPECT_EQ(build.profile->series, older.series) << build.name;
        EXPECT_EQ(&build.profile->Requests(), &build) << build.name;
        for (int32_t model : older.keptModels)
            EXPECT_EQ(build.profile->ModelOfHeader(static_cast<uint8_t>(model)), model) << build.name;
        for (int32_t model : older.otherModels)
            EXPECT_EQ(build.profile->ModelOfHeader(static_cast<uint8_t>(model)), -1)
                << build.name << " " << model;
        EXPECT_EQ(older.series->newHeaderModel, older.keptModels.front()) << build.name;
        // The number under which the series' core imports a transfer project.
        EXPECT_EQ(older.series->NumberOf(WM_SER_READ_TRANSFER_PROJECT_INFO), older.transferImport)
            << build.name;
    }
}
} // namespace OlderCurrentSerializersTests
