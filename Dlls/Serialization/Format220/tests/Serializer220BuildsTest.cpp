// The format-2.20 request tables of the four builds, checked against the format's request set: the
// numbers each build answers in slot 19, the window's rows of the Mivo build, the rows the Cimo and Brax
// builds move (each the Mivo row of the same job), and the model codes each series' headers keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format220/Serializer220Builds.h"
#include "Format230/Files/PasswordWord230.h"
#include "Format260/Files/AnswerOnlyRequests260.h"
#include "Format260/Serializer260Builds.h"
#include "Format410/Files/ProjectFileRequests.h"
#include "FormatProfile.h"
#include "SerializerBuildRows.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "Service/OlderScreenLoads.h"
#include "SlotTable.h"

namespace Serializer220BuildsTest
{
std::vector<UINT> NumbersFrom(UINT first, UINT last)
{
    std::vector<UINT> numbers;
    for (UINT number = first; number <= last; ++number)
        numbers.push_back(number);
    return numbers;
}

std::vector<UINT> Numbers(const SerializerBuild& build)
{
    std::vector<UINT> numbers;
    for (int32_t i = 0; i < build.requestCount; ++i)
        numbers.push_back(build.requests[i].number);
    return numbers;
}

std::vector<UINT> Joined(std::vector<UINT> a, const std::vector<UINT>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const SerializerRequest& RowOf(const FormatProfile& profile, UINT number)
{
    const SerializerBuild& build = profile.Requests();
    const SerializerRequest* row = std::find_if(build.requests, build.requests + build.requestCount,
                                                [number](const SerializerRequest& r) { return r.number == number; });
    EXPECT_NE(row, build.requests + build.requestCount) << profile.series->name << " " << number;
    static const SerializerRequest kNone = {0, nullptr};
    return row != build.requests + build.requestCount ? *row : kNone;
}

bool SameRow(const SerializerRequest& a, const SerializerRequest& b)
{
    return a.handler == b.handler && a.worker == b.worker;
}

const FormatProfile* const kProfiles[] = {&ser220::kMivo220Profile, &ser220::kLobi220Profile,
                                          &ser220::kCimo220Profile, &ser220::kBrax220Profile};

TEST(Serializer220Builds, EachSeriesAnswersItsNumbersInSlot19)
{
    const std::vector<UINT> mivoLobi = Joined(Joined(NumbersFrom(1025, 1028), NumbersFrom(1033, 1049)), {1056, 1057});
    const std::vector<UINT> cimoBrax = Joined(NumbersFrom(1025, 1028), NumbersFrom(1033, 1051));
    const std::vector<UINT>* numbers[] = {&mivoLobi, &mivoLobi, &cimoBrax, &cimoBrax};
    const SerializerSeries* series[] = {&kMivoSerializerSeries, &kLobiSerializerSeries, &kCimoSerializerSeries,
                                        &kBraxSerializerSeries};
    for (size_t i = 0; i < std::size(kProfiles); ++i)
    {
        const FormatProfile& profile = *kProfiles[i];
        const SerializerBuild& build = profile.Requests();
        EXPECT_EQ(build.slot, SLOT_SERIALIZER);
        EXPECT_EQ(build.profile, &profile);
        EXPECT_EQ(profile.series, series[i]);
        EXPECT_STREQ(profile.version, "2.20");
        EXPECT_EQ(profile.versionNumber, 220);
        EXPECT_EQ(Numbers(build), *numbers[i]) << profile.series->name;
    }
}

// The Mivo and Lobi table row by row, each number with what it does in the later formats' terms (2.20
// numbers them as 2.60 does): the conversion at 1043, the summary at 1048, the representation read at
// 1049 and the transfer project file at 1056 and 1057. The Cimo and Brax builds move the last four (below).
TEST(Serializer220Builds, TheMivoAndLobiTableGivesEachNumberItsJob)
{
    // clang-format off
    const std::vector<SerializerBuildRows::FormatRequestRow> rows = {
        {1025, WM_SER_SAVE_SCREEN},                 {1026, WM_SER_LOAD_SCREEN},
        {1027, WM_SER_ENTER_LIBRARY_SCREEN},        {1028, WM_SER_LEAVE_LIBRARY_SCREEN},
        {1033, WM_SER_SAVE_PICTURE_LIBRARY},        {1034, WM_SER_SAVE_REPRESENTATION_DATA},
        {1035, WM_SER_LOAD_PICTURE_LIBRARY},        {1036, WM_SER_LOAD_MESSAGE_FILE},
        {1037, WM_SER_SAVE_MESSAGE_FILE},           {1038, WM_SER_SAVE_PROJECT_FILE},
        {1039, WM_SER_LOAD_PROJECT_FILE},           {1040, WM_SER_SAVE_SCREENS_FILE},
        {1041, WM_SER_LOAD_SCREENS_FILE},           {1042, WM_SER_READ_PROJECT_SETTINGS},
        {1043, WM_SER_SAVE_TAG_FILES},              {1044, WM_SER_LOAD_DEVICE_FILE},
        {1045, WM_SER_PACK_TAG_FILES},              {1046, WM_SER_IMPORT_PROJECT_SETTINGS_CSV},
        {1047, WM_SER_EXPORT_PROJECT_SETTINGS_CSV}, {1048, WM_SER_READ_PROJECT_SUMMARY},
        {1049, WM_SER_LOAD_REPRESENTATION_DATA},    {1056, WM_SER_READ_TRANSFER_PROJECT},
        {1057, WM_SER_READ_TRANSFER_PROJECT_INFO},
    };
    // clang-format on
    const SerializerBuildRows::SeriesBuild builds[] = {{"Mivo", &ser220::kMivo220Profile},
                                                       {"Lobi", &ser220::kLobi220Profile}};
    SerializerBuildRows::ExpectTheFormatsRows(rows, builds, &ser260::LaterNumberOf);
}

// The window's own rows; the screen save is the window's over documents that write nothing.
TEST(Serializer220Builds, TheWindowRowsAreTheJobsOfTheirNumbers)
{
    const struct
    {
        UINT number;
        SerializerRequest row;
    } rows[] = {
        {1025, {1025, &CSerializerWnd::OnSaveScreen}},
        {1026, {1026, nullptr, &OlderScreenLoads::LoadScreen}},
        {1027, {1027, &CSerializerWnd::OnEnterLibraryScreen}},
        {1028, {1028, &CSerializerWnd::OnLeaveLibraryScreen}},
        {1037, {1037, nullptr, &ser260::AnswerDone}},
        {1038, {1038, nullptr, &ser260::AnswerDone}},
        {1048, {1048, nullptr, &ser230::ReadPasswordWord}},
        {1056, {1056, nullptr, &ser410::ReadTransferProject}},
        {1057, {1057, nullptr, &ser410::ReadTransferProjectInfo}},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(SameRow(RowOf(ser220::kMivo220Profile, row.number), row.row)) << row.number;
}

// Each build's number against the Mivo number of the same job: the Lobi build answers as Mivo; Cimo
// answers the transfer project at 1049, Brax the transfer project (the file alone) at 1048 and the
// summary at 1049; both the design file at 1050 and the transfer name at 1051.
TEST(Serializer220Builds, TheCimoAndBraxBuildsMoveTheTransferAndSummaryRows)
{
    const struct
    {
        const FormatProfile* profile;
        std::vector<std::pair<UINT, UINT>> moved; // (number, the Mivo number of its job)
    } builds[] = {
        {&ser220::kLobi220Profile, {}},
        {&ser220::kCimo220Profile, {{1048, 1048}, {1049, 1056}, {1050, 1049}, {1051, 1057}}},
        {&ser220::kBrax220Profile, {{1048, 1056}, {1049, 1048}, {1050, 1049}, {1051, 1057}}},
    };
    for (const auto& build : builds)
        for (UINT number : Numbers(build.profile->Requests()))
        {
            UINT job = number;
            for (const auto& move : build.moved)
                if (move.first == number)
                    job = move.second;
            EXPECT_TRUE(SameRow(RowOf(*build.profile, number), RowOf(ser220::kMivo220Profile, job)))
                << build.profile->series->name << " " << number;
        }
    // Brax's transfer project reads the transfer file alone; the others fall back to the project file.
    EXPECT_TRUE(ser220::kMivo220Profile.switches.transferHeaderFallsBack);
    EXPECT_TRUE(ser220::kLobi220Profile.switches.transferHeaderFallsBack);
    EXPECT_TRUE(ser220::kCimo220Profile.switches.transferHeaderFallsBack);
    EXPECT_FALSE(ser220::kBrax220Profile.switches.transferHeaderFallsBack);
}

// A header keeps Lobi's 21, Mivo's 19, Brax's and Cimo's 13 to 15, any other code reads as -1.
TEST(Serializer220Builds, EachSeriesKeepsItsModelCodes)
{
    const struct
    {
        const FormatProfile* profile;
        std::vector<int32_t> kept;
    } rows[] = {
        {&ser220::kMivo220Profile, {19}},
        {&ser220::kLobi220Profile, {21}},
        {&ser220::kCimo220Profile, {13, 14, 15}},
        {&ser220::kBrax220Profile, {13, 14, 15}},
    };
    for (const auto& row : rows)
        for (int32_t model = 0; model < 256; ++model)
        {
            const bool kept = std::find(row.kept.begin(), row.kept.end(), model) != row.kept.end();
            EXPECT_EQ(row.profile->ModelOfHeader(static_cast<uint8_t>(model)), kept ? model : -1)
                << row.profile->series->name << " " << model;
            EXPECT_EQ(row.profile->ModelOfTransferHeader(static_cast<uint8_t>(model)), kept ? model : -1)
                << row.profile->series->name << " " << model;
        }
}
} // namespace Serializer220BuildsTest
