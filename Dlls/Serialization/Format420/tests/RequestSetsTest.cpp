// The request sets of the builds that depart from their series' later or earlier set: every number,
// written in the order of the request maps, as the runs of consecutive numbers the maps are made of. The
// window finds a handler by its number, so a set is compared whatever order its table keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format410/Serializer410Builds.h"
#include "Format420/Serializer420Builds.h"
#include "Format450/Serializer450Builds.h"
#include "Format470/Serializer470Builds.h"
#include "Service/CSerializerWnd.h"

namespace RequestSetsTest
{
struct Run
{
    UINT first;
    UINT last = 0; // 0: the run is the first number alone
};

// The numbers every one of these maps begins with, up to 1093.
const std::vector<Run> kSharedHead = {
    {1025}, {1026}, {1030}, {1034}, {1033}, {1035}, {1038}, {1039}, {1042}, {1040}, {1041}, {1037},
    {1036}, {1043, 1047}, {1027}, {1028}, {1048, 1058}, {1029}, {1060}, {1059}, {1063}, {1061},
    {1062}, {1064}, {1065}, {1031}, {1066, 1074}, {1076}, {1075}, {1079}, {1080}, {1078}, {1077},
    {1082}, {1081}, {1083, 1093}};

std::vector<UINT> Numbers(std::vector<Run> tail)
{
    std::vector<Run> runs = kSharedHead;
    runs.insert(runs.end(), tail.begin(), tail.end());
    std::vector<UINT> numbers;
    for (const Run& run : runs)
        for (UINT number = run.first; number <= (run.last == 0 ? run.first : run.last); ++number)
            numbers.push_back(number);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<UINT> NumbersOf(const SerializerBuild& build)
{
    std::vector<UINT> numbers;
    for (int32_t i = 0; i < build.requestCount; ++i)
        numbers.push_back(build.requests[i].number);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::map<UINT, SerializerRequest> RowsOf(const SerializerBuild& build)
{
    std::map<UINT, SerializerRequest> rows;
    for (int32_t i = 0; i < build.requestCount; ++i)
        rows.emplace(build.requests[i].number, build.requests[i]);
    return rows;
}

bool SameRow(const SerializerRequest& a, const SerializerRequest& b)
{
    return a.handler == b.handler && a.worker == b.worker;
}

// Seva 4.50 keeps the Seva 4.70 map, Rask 4.70 the Rask 4.50 one, and Rask 4.20 the Rask 4.10 map with
// 1100 after it. 1091 is answered as 1077 in every map.
TEST(RequestSets, EachBuildAnswersTheNumbersOfItsMap)
{
    const struct
    {
        const SerializerBuild* build;
        size_t count;
        std::vector<UINT> numbers;
    } cases[] = {
        {&ser450::Seva450Build(), 88u,
         Numbers({{1112}, {1094, 1101}, {1032}, {1108}, {1109}, {1102, 1107}, {1110}, {1111}})},
        {&Rask470Build(), 78u, Numbers({{1111}, {1094, 1101}, {1110}})},
        {&ser420::Rask420Build(), 75u, Numbers({{1094, 1100}})},
        {&ser410::Rask410Build(), 74u, Numbers({{1094, 1099}})},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.build->name);
        EXPECT_EQ(c.numbers.size(), c.count);
        EXPECT_EQ(NumbersOf(*c.build), c.numbers);
        std::map<UINT, SerializerRequest> rows = RowsOf(*c.build);
        EXPECT_TRUE(SameRow(rows[WM_SER_READ_BINARY_SETTINGS_2], rows[WM_SER_READ_BINARY_SETTINGS]));
    }
    EXPECT_EQ(NumbersOf(Seva470Build()), NumbersOf(ser450::Seva450Build()));
    EXPECT_EQ(NumbersOf(ser450::Rask450Build()), NumbersOf(Rask470Build()));
}

// The logging settings' header reader is Seva's 1112 and Rask's 1111; Seva's 1111 keeps its 4.70 meaning.
// The Rask builds write the default screen library file at 1100.
TEST(RequestSets, TheLoggingHeaderReaderAndTheLibraryFileWriterStandWhereEachSeriesNumbersThem)
{
    std::map<UINT, SerializerRequest> seva450 = RowsOf(ser450::Seva450Build());
    std::map<UINT, SerializerRequest> rask470 = RowsOf(Rask470Build());
    std::map<UINT, SerializerRequest> seva470 = RowsOf(Seva470Build());
    EXPECT_TRUE(seva450[WM_SER_READ_LOGGING_FILE_VALUES].handler == &CSerializerWnd::OnProbeLoggingSettings);
    EXPECT_TRUE(rask470[WM_SER_REFRESH_DEVICE_TAGS].handler == &CSerializerWnd::OnProbeLoggingSettings);
    EXPECT_TRUE(SameRow(seva450[WM_SER_REFRESH_DEVICE_TAGS], seva470[WM_SER_REFRESH_DEVICE_TAGS]));
    EXPECT_FALSE(seva450[WM_SER_REFRESH_DEVICE_TAGS].handler == &CSerializerWnd::OnProbeLoggingSettings);
    for (const SerializerBuild* build : {&Rask470Build(), &ser420::Rask420Build()})
    {
        std::map<UINT, SerializerRequest> rows = RowsOf(*build);
        EXPECT_TRUE(rows[WM_SER_LOAD_SCREEN_LIBRARY].handler == &CSerializerWnd::OnWriteDefaultScreenLibraryFile)
            << build->name;
    }
}
} // namespace RequestSetsTest
