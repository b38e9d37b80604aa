// The older series' current-format serializers: each the format-4.70 profile over its series' rows in
// slot 5, whose headers keep the series' models, and which answers every number the series' senders
// name for a request (their project managers' serializer requests, the core's transfer import) with
// the handler the format gives that request.
#include <gtest/gtest.h>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format470/Serializer470Builds.h"
#include "FormatProfile.h"
#include "OlderCurrentSerializerSeries.h"
#include "ProjectManagerSeries.h"
#include "SlotTable.h"

namespace OlderCurrentSerializersTests
{
const SerializerRequest* RowOf(const SerializerBuild& build, UINT number)
{
    for (int32_t index = 0; index < build.requestCount; ++index)
        if (build.requests[index].number == number)
            return &build.requests[index];
    return nullptr;
}

struct OlderBuild
{
    const SerializerBuild& (*build)();
    const SerializerSeries* series;
    const ProjectManagerSeries& (*projectManager)();
    std::vector<int32_t> keptModels;
    std::vector<int32_t> otherModels;
    UINT transferImport;
};

const OlderBuild kBuilds[] = {
    {&TavoCurrentBuild, &kTavoCurrentSerializerSeries, &TavoProjectManagerSeries, {23}, {21, 40, 48}, 1051},
    {&LobiCurrentBuild, &kLobiCurrentSerializerSeries, &LobiProjectManagerSeries, {21}, {19, 23, 36}, 1057},
    {&MivoCurrentBuild, &kMivoCurrentSerializerSeries, &MivoProjectManagerSeries, {19}, {21, 52}, 1057},
    {&CimoCurrentBuild, &kCimoCurrentSerializerSeries, &CimoProjectManagerSeries, {15, 16}, {13, 14, 19}, 1051},
    {&BraxCurrentBuild, &kBraxCurrentSerializerSeries, &BraxProjectManagerSeries, {13, 14}, {15, 16, 23}, 1051},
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
            EXPECT_EQ(build.profile->ModelOfHeader(static_cast<uint8_t>(model)), -1) << build.name << " " << model;
        EXPECT_EQ(older.series->newHeaderModel, older.keptModels.front()) << build.name;
    }
}

// Each number the series' senders use reaches the format's handler of the request they mean.
TEST(OlderCurrentSerializers, TheSendersNumbersReachTheHandlersOfTheirRequests)
{
    const SerializerBuild& seva = SevaCurrentBuild();
    for (const OlderBuild& older : kBuilds)
    {
        const SerializerBuild& build = older.build();
        const CurrentSerializerRequests& sent = older.projectManager().serializerRequests;
        const struct
        {
            UINT number;
            UINT request;
        } uses[] = {
            {sent.projectHeader, WM_SER_READ_TRANSFER_PROJECT},
            {sent.recipeCsvWrite, WM_SER_SAVE_RECIPE_LIST},
            {sent.recipeSettingsRead, WM_SER_LOAD_RECIPE_FILE},
            {sent.recipeCsvRead, WM_SER_LOAD_RECIPE_LIST},
            {sent.recipeSettingsWrite, WM_SER_SAVE_RECIPE_BLOCK},
            {sent.recipeFileWrite, WM_SER_SAVE_RECIPE_FILE},
            {sent.recipeBlocksRead, WM_SER_LOAD_RECIPE_BLOCK},
            {sent.representationLoad, WM_SER_LOAD_REPRESENTATION_DATA},
            {sent.projectSummary, WM_SER_READ_PROJECT_SUMMARY},
            {older.series->NumberOf(WM_SER_READ_TRANSFER_PROJECT_INFO), WM_SER_READ_TRANSFER_PROJECT_INFO},
            {older.series->NumberOf(WM_SER_LIST_OBJECT_FILES), WM_SER_LIST_OBJECT_FILES},
        };
        for (const auto& use : uses)
        {
            const SerializerRequest* row = RowOf(build, use.number);
            const SerializerRequest* meant = RowOf(seva, use.request);
            ASSERT_NE(row, nullptr) << build.name << " answers no " << use.number;
            ASSERT_NE(meant, nullptr) << use.request;
            EXPECT_TRUE(row->handler == meant->handler && row->worker == meant->worker)
                << build.name << ": " << use.number << " does not answer as " << use.request;
        }
        EXPECT_EQ(older.series->NumberOf(WM_SER_READ_TRANSFER_PROJECT_INFO), older.transferImport) << build.name;
    }
}
} // namespace OlderCurrentSerializersTests
