// The format-2.30 request tables of the four series against the 2.60 build, and the installed libraries
// in slot 19 beside the current serializer: one table of the 30 numbers and what each answers with.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "BuildNumberRows.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format230/Files/MessageFileRequests230.h"
#include "Format230/Files/PasswordWord230.h"
#include "Format230/Files/ProjectFileRequests230.h"
#include "Format230/Serializer230Builds.h"
#include "Format260/Serializer260Builds.h"
#include "Format410/Files/PictureFileRequests.h"
#include "FormatProfile.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SerializerBuildRows.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/ScreensFile.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace Serializer230BuildsTest
{
using SerializerBuildRows::CheckedRowsOf;
using SerializerBuildRows::ExpectRowOf;
using SerializerBuildRows::NumberRow;
using SerializerBuildRows::Row;
using SerializerBuildRows::RowsOf;
using SerializerBuildRows::SeriesBuild;

const SeriesBuild kBuilds[] = {{"Lobi", &ser230::kLobi230Profile},
                               {"Brax", &ser230::kBrax230Profile},
                               {"Cimo", &ser230::kCimo230Profile},
                               {"Mivo", &ser230::kMivo230Profile}};

// What a 2.30 number answers with: the 2.60 row of the same number, the shared answer 1, or this format's
// own worker.
// clang-format off
const NumberRow kNumbers[] = {
    {1025, Row::AsBase}, {1026, Row::AsBase}, {1027, Row::AsBase}, {1028, Row::AsBase},
    {1033, Row::Own, &ser410::SavePictureLibrary},
    {1034, Row::AsBase},
    {1035, Row::Own, &ser410::LoadPictureLibrary},
    {1036, Row::Own, &ser230::LoadMessageFile},
    {1037, Row::Done},   {1038, Row::AsBase},
    {1039, Row::Own, &ser230::LoadProjectFile},
    {1040, Row::AsBase},
    {1041, Row::AsBase}, {1042, Row::AsBase}, {1043, Row::AsBase}, {1044, Row::AsBase},
    {1045, Row::AsBase}, {1046, Row::AsBase}, {1047, Row::Done},
    {1048, Row::Own, &ser230::ReadPasswordWord},
    {1049, Row::AsBase}, {1050, Row::Done},   {1051, Row::AsBase}, {1052, Row::Done},
    {1053, Row::AsBase}, {1054, Row::AsBase}, {1055, Row::AsBase}, {1056, Row::AsBase},
    {1057, Row::AsBase}, {1058, Row::AsBase},
};
// clang-format on

// Where a series' switch answers a number with a window member instead of the format's row.
struct SeriesNumberRow
{
    const char* series;
    UINT number;
    SerializerHandler handler;
};

const SeriesNumberRow kSeriesNumbers[] = {
    {"Lobi", 1025, &CSerializerWnd::OnWorkerNotBuilt},
    {"Brax", 1025, &CSerializerWnd::OnWorkerNotBuilt},
    {"Cimo", 1025, &CSerializerWnd::OnWorkerNotBuilt},
    {"Mivo", 1025, &CSerializerWnd::OnSaveScreen},
    {"Cimo", 1052, &CSerializerWnd::OnSaveRecipeList},
};

const SeriesNumberRow* SeriesNumberOf(const std::string& series, UINT number)
{
    for (const SeriesNumberRow& row : kSeriesNumbers)
        if (series == row.series && number == row.number)
            return &row;
    return nullptr;
}

bool Answered(UINT number)
{
    return (number >= 1025 && number <= 1028) || (number >= 1033 && number <= 1058);
}

TEST(Serializer230Builds, EverySeriesAnswersTheThirtyNumbersInSlot19)
{
    ASSERT_EQ(std::size(kNumbers), 30u);
    for (const SeriesBuild& row : kBuilds)
    {
        std::map<UINT, SerializerRequest> rows = CheckedRowsOf(row);
        EXPECT_EQ(rows.size(), 30u) << row.series;
        for (UINT number = 1024; number <= 1100; ++number)
            EXPECT_EQ(rows.count(number), Answered(number) ? 1u : 0u) << row.series << " " << number;
        EXPECT_EQ(row.profile->versionNumber, 230) << row.series;
        EXPECT_STREQ(row.profile->version, "2.30") << row.series;
        EXPECT_EQ(row.profile->layouts.screensFile, &ScreensFile::kLayout230) << row.series;
        EXPECT_TRUE(row.profile->layouts.olderPictureFiles->shortRecords) << row.series;
        EXPECT_TRUE(row.profile->switches.projectDatKeysAlone) << row.series;
    }
    EXPECT_EQ(&ser230::Lobi230Build(), &ser230::kLobi230Profile.Requests());
}

TEST(Serializer230Builds, EachNumberTakesThe260RowOfItsNumberOrItsOwn)
{
    std::map<UINT, SerializerRequest> rows260 = RowsOf(ser260::Lobi260Build());
    for (const SeriesBuild& build : kBuilds)
    {
        std::map<UINT, SerializerRequest> rows = RowsOf(build.profile->Requests());
        for (const NumberRow& expected : kNumbers)
        {
            const std::string where = std::string(build.series) + " " + std::to_string(expected.number);
            ASSERT_EQ(rows.count(expected.number), 1u) << where;
            const SerializerRequest& request = rows[expected.number];
            if (const SeriesNumberRow* own = SeriesNumberOf(build.series, expected.number))
            {
                EXPECT_TRUE(request.handler == own->handler && request.worker == nullptr) << where;
                continue;
            }
            ExpectRowOf(request, expected, rows260, where);
        }
    }
}

// The 2.30 table row by row, each number with what it does in the later formats' terms: 2.30 numbers
// its requests as 2.60 does, the representation read at 1049, the recipe list and files from 1050 to
// 1055 and the transfer project file at 1056 and 1057.
TEST(Serializer230Builds, TheFormatsTableGivesEachNumberItsJob)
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
        {1049, WM_SER_LOAD_REPRESENTATION_DATA},    {1050, WM_SER_SAVE_RECIPE_LIST},
        {1051, WM_SER_LOAD_RECIPE_LIST},            {1052, WM_SER_SAVE_RECIPE_FILE},
        {1053, WM_SER_LOAD_RECIPE_FILE},            {1054, WM_SER_SAVE_RECIPE_BLOCK},
        {1055, WM_SER_LOAD_RECIPE_BLOCK},           {1056, WM_SER_READ_TRANSFER_PROJECT},
        {1057, WM_SER_READ_TRANSFER_PROJECT_INFO},  {1058, WM_SER_CHECK_LIBRARY_SCREEN_VERSION},
    };
    // clang-format on
    SerializerBuildRows::ExpectTheFormatsRows(rows, kBuilds, &ser260::LaterNumberOf);
}

// Every series' library, from its series folder of the installation, registers in slot 19 beside the
// current serializer: the library-screen scope counts nested entries and refuses a wParam other than
// 2, the answer-only numbers answer 1 (the recipe file save with a flag too: it has nothing to store),
// the version check refuses a base screen, and the numbers 2.30 lacks are unanswered.
TEST(Serializer230Builds, EachInstalledLibraryAnswersInSlot19BesideTheCurrentSerializer)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    SerializerBuildRows::ForEachInstalledLibrary(
        kBuilds, "230",
        [](const SeriesBuild& row, const std::string& name)
        {
            SerializerBuildRows::ExpectLibraryScreenScopeOfKindTwoAlone(name, 2);
            for (const NumberRow& expected : kNumbers)
            {
                if (expected.row == Row::AsBase || expected.row == Row::Own ||
                    SeriesNumberOf(row.series, expected.number) != nullptr)
                    continue;
                EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, expected.number, 0, 0),
                          expected.row == Row::Done ? 1 : 0)
                    << name << " " << expected.number;
            }
            if (SeriesNumberOf(row.series, 1052) == nullptr)
            {
                EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, 1052, 0, 1), 1) << name;
            }
            ScreenFileRequest base;
            base.m_ScreenKind = 0;
            CString version;
            EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, 1058, reinterpret_cast<WPARAM>(&version),
                                 reinterpret_cast<LPARAM>(&base)),
                      0)
                << name;
            SerializerBuildRows::ExpectUnanswered(1029, 1032, name);
            SerializerBuildRows::ExpectUnanswered(1059, 1080, name);
        });
}
} // namespace Serializer230BuildsTest
