// The format-2.40 request tables of the four series against the Lobi build and the 2.30 table, and the
// installed libraries in slot 19: one table of the 31 numbers and what the Lobi build answers with, and
// one of the numbers where a series answers the Lobi request of another number.
#include "Installed240Fixture.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "BuildNumberRows.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format230/Files/FontDownloadByMask.h"
#include "Format230/Serializer230Builds.h"
#include "Format240/Files/ProjectFileRequests240.h"
#include "Format260/Serializer260Builds.h"
#include "Format240/Files/UsageUpdate240.h"
#include "FormatProfile.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SerializerBuildRows.h"
#include "SerializerSeries.h"
#include "SideFiles/CFontDownloadFile.h"
#include "SlotTable.h"

namespace Serializer240BuildsTest
{
using SerializerBuildRows::CheckedRowsOf;
using SerializerBuildRows::ExpectRowOf;
using SerializerBuildRows::NumberRow;
using SerializerBuildRows::Row;
using SerializerBuildRows::RowsOf;
using SerializerBuildRows::SeriesBuild;

const SeriesBuild kBuilds[] = {{"Lobi", &ser240::kLobi240Profile},
                               {"Brax", &ser240::kBrax240Profile},
                               {"Cimo", &ser240::kCimo240Profile},
                               {"Mivo", &ser240::kMivo240Profile}};

// What a Lobi 2.40 number answers with: the 2.30 row of the same number, the shared answer 1, or this
// format's own worker.
// clang-format off
const NumberRow kNumbers[] = {
    {1025, Row::AsBase}, {1026, Row::AsBase}, {1027, Row::AsBase}, {1028, Row::AsBase},
    {1029, Row::Own, &ser230::WriteFontDownloadFileByMask},
    {1033, Row::AsBase}, {1034, Row::AsBase}, {1035, Row::AsBase}, {1036, Row::AsBase},
    {1037, Row::Done},   {1038, Row::AsBase},
    {1039, Row::Own, &ser240::LoadProjectFile},
    {1040, Row::AsBase}, {1041, Row::AsBase}, {1042, Row::AsBase}, {1043, Row::AsBase},
    {1044, Row::AsBase}, {1045, Row::AsBase}, {1046, Row::AsBase}, {1047, Row::Done},
    {1048, Row::Own, &ser240::ReadFormatWord},
    {1049, Row::AsBase}, {1050, Row::Done},   {1051, Row::AsBase}, {1052, Row::AsBase},
    {1053, Row::AsBase}, {1054, Row::AsBase}, {1055, Row::AsBase}, {1056, Row::AsBase},
    {1057, Row::AsBase}, {1058, Row::AsBase},
};

// Where a series answers a number with the Lobi request of another number.
struct SeriesNumber
{
    const char* series;
    UINT number;
    UINT lobiNumber;
};

const SeriesNumber kSeriesNumbers[] = {
    {"Mivo", 1046, 1050},
    {"Cimo", 1049, 1056}, {"Cimo", 1050, 1049}, {"Cimo", 1051, 1057}, {"Cimo", 1052, 1050},
    {"Cimo", 1053, 1051}, {"Cimo", 1054, 1052}, {"Cimo", 1055, 1053}, {"Cimo", 1056, 1054},
    {"Cimo", 1057, 1055},
    {"Brax", 1048, 1056}, {"Brax", 1049, 1048}, {"Brax", 1050, 1049}, {"Brax", 1051, 1057},
    {"Brax", 1052, 1050}, {"Brax", 1053, 1051}, {"Brax", 1054, 1052}, {"Brax", 1055, 1053},
    {"Brax", 1056, 1054}, {"Brax", 1057, 1055},
};
// clang-format on

UINT LobiNumberOf(const std::string& series, UINT number)
{
    for (const SeriesNumber& row : kSeriesNumbers)
        if (series == row.series && number == row.number)
            return row.lobiNumber;
    return number;
}

const NumberRow& LobiRowOf(UINT number)
{
    for (const NumberRow& row : kNumbers)
        if (row.number == number)
            return row;
    ADD_FAILURE() << number << " is no Lobi number";
    return kNumbers[0];
}

bool Answered(UINT number)
{
    return (number >= 1025 && number <= 1029) || (number >= 1033 && number <= 1058);
}

TEST(Serializer240Builds, EverySeriesAnswersTheThirtyOneNumbersOfItsProfile)
{
    ASSERT_EQ(std::size(kNumbers), 31u);
    for (const SeriesBuild& row : kBuilds)
    {
        std::map<UINT, SerializerRequest> rows = CheckedRowsOf(row);
        EXPECT_EQ(rows.size(), 31u) << row.series;
        for (UINT number = 1024; number <= 1100; ++number)
            EXPECT_EQ(rows.count(number), Answered(number) ? 1u : 0u) << row.series << " " << number;
        const FormatProfile& profile = *row.profile;
        EXPECT_EQ(profile.versionNumber, 240) << row.series;
        EXPECT_STREQ(profile.version, "2.40") << row.series;
        EXPECT_EQ(profile.layouts.fontImage, &CFontDownloadFile::kLayout240) << row.series;
        EXPECT_EQ(profile.layouts.screensFile, ser230::kLobi230Profile.layouts.screensFile) << row.series;
        EXPECT_TRUE(profile.switches.projectDatKeysAlone && profile.switches.projectDatKeepsHostNumber)
            << row.series;
        EXPECT_EQ(profile.rebuild, &ser240::kRebuild240) << row.series;
    }
    EXPECT_TRUE(ser240::kRebuild240.screenListThroughCurrentSerializer);
    EXPECT_EQ(ser240::kRebuild240.projectFileStep, &ser240::RebuildProjectFileStep);
}

// The Lobi build against the table and the 2.30 rows; every other build's number against the Lobi
// row of the number its series answers it as.
// The Lobi 2.40 table row by row, each number with what it does in the later formats' terms: the 2.30
// jobs of the same numbers and the font download file at 1029. The table's names of 1050 to 1057 run
// two places behind the 2.30 ones whose work each row repeats ("as 2.30"): the work holds.
TEST(Serializer240Builds, TheLobiTableGivesEachNumberItsJob)
{
    // clang-format off
    const std::vector<SerializerBuildRows::FormatRequestRow> rows = {
        {1025, WM_SER_SAVE_SCREEN},                 {1026, WM_SER_LOAD_SCREEN},
        {1027, WM_SER_ENTER_LIBRARY_SCREEN},        {1028, WM_SER_LEAVE_LIBRARY_SCREEN},
        {1029, WM_SER_WRITE_FONT_DOWNLOAD_FILE},    {1033, WM_SER_SAVE_PICTURE_LIBRARY},
        {1034, WM_SER_SAVE_REPRESENTATION_DATA},    {1035, WM_SER_LOAD_PICTURE_LIBRARY},
        {1036, WM_SER_LOAD_MESSAGE_FILE},           {1037, WM_SER_SAVE_MESSAGE_FILE},
        {1038, WM_SER_SAVE_PROJECT_FILE},           {1039, WM_SER_LOAD_PROJECT_FILE},
        {1040, WM_SER_SAVE_SCREENS_FILE},           {1041, WM_SER_LOAD_SCREENS_FILE},
        {1042, WM_SER_READ_PROJECT_SETTINGS},       {1043, WM_SER_SAVE_TAG_FILES},
        {1044, WM_SER_LOAD_DEVICE_FILE},            {1045, WM_SER_PACK_TAG_FILES},
        {1046, WM_SER_IMPORT_PROJECT_SETTINGS_CSV}, {1047, WM_SER_EXPORT_PROJECT_SETTINGS_CSV},
        {1048, WM_SER_READ_PROJECT_SUMMARY},        {1049, WM_SER_LOAD_REPRESENTATION_DATA},
        {1050, WM_SER_SAVE_RECIPE_LIST},            {1051, WM_SER_LOAD_RECIPE_LIST},
        {1052, WM_SER_SAVE_RECIPE_FILE},            {1053, WM_SER_LOAD_RECIPE_FILE},
        {1054, WM_SER_SAVE_RECIPE_BLOCK},           {1055, WM_SER_LOAD_RECIPE_BLOCK},
        {1056, WM_SER_READ_TRANSFER_PROJECT},       {1057, WM_SER_READ_TRANSFER_PROJECT_INFO},
        {1058, WM_SER_CHECK_LIBRARY_SCREEN_VERSION},
    };
    // clang-format on
    SerializerBuildRows::ExpectTheFormatsRows(rows, kBuilds, &ser260::LaterNumberOf);
}

TEST(Serializer240Builds, EachNumberTakesTheLobiRowItsSeriesNames)
{
    std::map<UINT, SerializerRequest> rows230 = RowsOf(ser230::Lobi230Build());
    std::map<UINT, SerializerRequest> lobi = RowsOf(ser240::kLobi240Profile.Requests());
    for (const NumberRow& expected : kNumbers)
    {
        ExpectRowOf(lobi[expected.number], expected, rows230, std::to_string(expected.number));
    }
    for (const SeriesBuild& build : kBuilds)
    {
        std::map<UINT, SerializerRequest> rows = RowsOf(build.profile->Requests());
        for (const NumberRow& number : kNumbers)
        {
            const SerializerRequest& request = rows[number.number];
            const SerializerRequest& base = lobi[LobiNumberOf(build.series, number.number)];
            EXPECT_TRUE(request.handler == base.handler && request.worker == base.worker)
                << build.series << " " << number.number;
        }
    }
}

// What a build sends itself for a job of the Lobi table (the rebuild's recipe file read and message
// save among them) reaches that job under the series' own number: the Brax and Cimo rebuilds sent the
// Lobi number of the recipe file read, which their builds answer with the recipe list load. A job no
// number keeps is sent as 0.
TEST(Serializer240Builds, ARequestABuildSendsItselfReachesTheJobOfItsLobiNumber)
{
    std::map<UINT, SerializerRequest> lobi = RowsOf(ser240::kLobi240Profile.Requests());
    for (const SeriesBuild& build : kBuilds)
    {
        std::map<UINT, SerializerRequest> rows = RowsOf(build.profile->Requests());
        for (const NumberRow& job : kNumbers)
        {
            const UINT own = build.profile->series->NumberOf(job.number, 240);
            // Mivo's 1046 answers as 1050 and no number keeps the settings import.
            if (own == 0)
            {
                EXPECT_NE(build.profile->series->FormatRowOf(job.number, 240), nullptr) << build.series;
                continue;
            }
            ASSERT_EQ(rows.count(own), 1u) << build.series << " " << job.number << " sent as " << own;
            EXPECT_TRUE(rows[own].handler == lobi[job.number].handler &&
                        rows[own].worker == lobi[job.number].worker)
                << build.series << " " << job.number << " sent as " << own;
        }
    }
    const SerializerSeries& brax = *ser240::kBrax240Profile.series;
    EXPECT_EQ(brax.NumberOf(ser240::kRebuild240.recipeFileRequest, 240), 1055u);
    EXPECT_EQ(brax.NumberOf(ser240::kRebuild240.recipeFileRequest, 230),
              ser240::kRebuild240.recipeFileRequest);
    EXPECT_EQ(brax.NumberOf(ser240::kRebuild240.textSetMessageSave, 240),
              ser240::kRebuild240.textSetMessageSave);
}

// The series' 2.40 order is its own: the 2.30 builds of the same series keep the format's numbers.
TEST(Serializer240Builds, TheSeriesOrderHoldsInFormat240Alone)
{
    for (const SeriesBuild& build : kBuilds)
        for (const SeriesNumber& row : kSeriesNumbers)
            if (build.series == std::string(row.series))
            {
                const SerializerFormatRow* formatRow = build.profile->series->FormatRowOf(row.number, 240);
                ASSERT_NE(formatRow, nullptr) << build.series << " " << row.number;
                EXPECT_EQ(formatRow->from, row.lobiNumber);
                EXPECT_EQ(build.profile->series->FormatRowOf(row.number, 230), nullptr);
                EXPECT_EQ(build.profile->series->AnsweredAs(row.number, 230), row.number);
            }
}

// The model codes a 2.40 header keeps by series: Lobi 21, Mivo 19, Brax and Cimo 13 to 15; any other
// code reads as -1, in the project header and in the transfer file's.
TEST(Serializer240Builds, EachSeriesKeepsItsModelCodes)
{
    const struct
    {
        const FormatProfile* profile;
        std::vector<int> kept;
    } cases[] = {{&ser240::kLobi240Profile, {21}},
                 {&ser240::kMivo240Profile, {19}},
                 {&ser240::kBrax240Profile, {13, 14, 15}},
                 {&ser240::kCimo240Profile, {13, 14, 15}}};
    for (const auto& c : cases)
        for (int code : {12, 13, 14, 15, 16, 19, 21, 23, 52})
        {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), code) != c.kept.end();
            const auto stored = static_cast<uint8_t>(code);
            EXPECT_EQ(c.profile->ModelOfHeader(stored), kept ? code : -1) << c.profile->series->name << " " << code;
            EXPECT_EQ(c.profile->ModelOfTransferHeader(stored), kept ? code : -1)
                << c.profile->series->name << " " << code;
        }
}

struct InstalledCase
{
    const char* series;
    const char* library;
};

const InstalledCase kInstalled[] = {{"Lobi", "Lobi\\LobiSerialization_240.dll"},
                                    {"Brax", "Brax\\BraxSerialization_240.dll"},
                                    {"Cimo", "Cimo\\CimoSerialization_240.dll"},
                                    {"Mivo", "Mivo\\MivoSerialization_240.dll"}};

class InstalledBuild240 : public Installed240Fixture, public ::testing::WithParamInterface<InstalledCase>
{
protected:
    InstalledBuild240() : Installed240Fixture(GetParam().library) {}

    // The series' number of a Lobi request.
    UINT NumberOfLobi(UINT lobiNumber) const
    {
        for (const NumberRow& row : kNumbers)
            if (LobiNumberOf(GetParam().series, row.number) == lobiNumber)
                return row.number;
        return 0;
    }
};

// Each library answers in slot 19: the library-screen scope counts nested entries and refuses a wParam
// other than 2, the requests that write nothing answer 1 under the series' numbers, the font download
// file is written with no font selected, the format word is answered as a number under the series'
// number of the Lobi 1048, the version check refuses a base screen, and the numbers 2.40 lacks are
// unanswered.
TEST_P(InstalledBuild240, AnswersInSlot19UnderItsSeriesNumbers)
{
    const std::string where = GetParam().library;
    ASSERT_NE(GetSlotWindow(SLOT_SERIALIZER), nullptr) << where;
    SerializerBuildRows::ExpectLibraryScreenScopeOfKindTwoAlone(where, 2);
    for (UINT lobiNumber : {1037u, 1047u, 1050u})
        EXPECT_EQ(Ask(NumberOfLobi(lobiNumber), nullptr, nullptr), 1) << where << " " << lobiNumber;

    CreateDirectoryA(File("CONFIGURATIONDATA\\Common").c_str(), nullptr);
    CreateDirectoryA(File("CONFIGURATIONDATA\\Common\\RuntimeSys").c_str(), nullptr);
    CString path;
    ASSERT_EQ(Ask(1029, nullptr, &path), 1) << where;
    EXPECT_EQ(m_folder.Read(File("CONFIGURATIONDATA\\Common\\RuntimeSys\\TemporaryFontDownloadFile.bin")).size(),
              131072u)
        << where;

    const UINT formatWord = NumberOfLobi(1048);
    EXPECT_EQ(Ask(formatWord, nullptr, nullptr), 1) << where << ": no settings, nothing read";
    std::string file(44, '\0'); // the header and the general options, the word at 4 of the latter
    file[28] = '\xF3';
    file[29] = '\x0A';
    m_folder.Write(kProjectFile, file);
    uint16_t word = 0;
    EXPECT_EQ(Ask(formatWord, &m_settings, &word), 1) << where;
    EXPECT_EQ(word, 0x0AF3) << where;

    ScreenFileRequest base;
    base.m_ScreenKind = 0;
    CString version;
    EXPECT_EQ(Ask(1058, &version, &base), 0) << where;
    SerializerBuildRows::ExpectUnanswered(1030, 1032, where);
    SerializerBuildRows::ExpectUnanswered(1059, 1080, where);
}

INSTANTIATE_TEST_SUITE_P(EverySeries, InstalledBuild240, ::testing::ValuesIn(kInstalled),
                         [](const ::testing::TestParamInfo<InstalledCase>& info) { return info.param.series; });
} // namespace Serializer240BuildsTest
