// The format-2.90 request tables of the four series against the 2.70 and 4.10 builds, the screen rules
// and announcements of the builds, and the installed libraries in slot 19 beside the current serializer.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

#include "BuildNumberRows.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Format270/Serializer270Builds.h"
#include "Format290/Serializer290Builds.h"
#include "Format410/Serializer410Builds.h"
#include "FormatProfile.h"
#include "RequestRows280.h"
#include "SerializerBuildRows.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace Serializer290BuildsTest
{
using SerializerBuildRows::CheckedRowsOf;
using SerializerBuildRows::RowsOf;
using SerializerBuildRows::SeriesBuild;

const SeriesBuild kBuilds[] = {{"Cimo", &ser290::kCimo290Profile},
                               {"Brax", &ser290::kBrax290Profile},
                               {"Mivo", &ser290::kMivo290Profile},
                               {"Lobi", &ser290::kLobi290Profile}};

bool SameRow(const SerializerRequest& a, const SerializerRequest& b)
{
    return a.handler == b.handler && a.worker == b.worker;
}

TEST(Serializer290Builds, EverySeriesAnswers65NumbersFrom1025To1090But1032InSlot19)
{
    for (const SeriesBuild& row : kBuilds)
    {
        std::map<UINT, SerializerRequest> rows = CheckedRowsOf(row);
        EXPECT_EQ(rows.size(), 65u) << row.series;
        for (UINT number = 1024; number <= 1112; ++number)
            EXPECT_EQ(rows.count(number), number >= 1025 && number <= 1090 && number != 1032 ? 1u : 0u)
                << row.series << " " << number;
        EXPECT_EQ(row.profile->versionNumber, 290) << row.series;
        EXPECT_STREQ(row.profile->version, "2.90") << row.series;
    }
}

// The format's 65 requests: those of the 2.80 table, then the security file's read and write.
std::vector<SerializerBuildRows::FormatRequestRow> FormatRows()
{
    std::vector<SerializerBuildRows::FormatRequestRow> rows = SerializerBuildRows::RowsOfThe280Table();
    rows.push_back({1089, WM_SER_LOAD_SECURITY_FILE});
    rows.push_back({1090, WM_SER_SAVE_SECURITY_FILE});
    return rows;
}

TEST(Serializer290Builds, AnswersEachRequestOfTheFormatsTableUnderItsNumber)
{
    SerializerBuildRows::ExpectTheFormatsRows(FormatRows(), kBuilds, &ser290::LaterNumberOf);
}

// 1048 to 1057 stand in this format's order; every other number is the later formats' own, the pairs
// 1064/1065, 1073/1074, 1075/1076 and 1079/1080 too: their senders read at the lower number and write at
// the higher, so no pair is swapped here.
TEST(Serializer290Builds, NumbersTheSummaryTheRepresentationReadTheRecipesAndTheTransferHeaderItsOwnWay)
{
    const std::pair<UINT, UINT> moved[] = {
        {1048, WM_SER_READ_PROJECT_SUMMARY},  {1049, WM_SER_LOAD_REPRESENTATION_DATA},
        {1050, WM_SER_SAVE_RECIPE_LIST},      {1051, WM_SER_LOAD_RECIPE_LIST},
        {1052, WM_SER_SAVE_RECIPE_FILE},      {1053, WM_SER_LOAD_RECIPE_FILE},
        {1054, WM_SER_SAVE_RECIPE_BLOCK},     {1055, WM_SER_LOAD_RECIPE_BLOCK},
        {1056, WM_SER_READ_TRANSFER_PROJECT}, {1057, WM_SER_READ_TRANSFER_PROJECT_INFO}};
    for (const auto& [number, later] : moved)
    {
        EXPECT_EQ(ser290::LaterNumberOf(number), later) << number;
        EXPECT_EQ(ser290::NumberOf290(later), number) << number;
    }
    for (UINT same : {1025u, 1043u, 1047u, 1058u, 1064u, 1065u, 1067u, 1070u, 1073u, 1074u, 1075u, 1076u, 1077u, 1079u, 1080u,
                      1081u, 1087u, 1090u})
    {
        EXPECT_EQ(ser290::LaterNumberOf(same), same);
        EXPECT_EQ(ser290::NumberOf290(same), same);
    }
}

// Against the 2.70 build up to 1080 and the 4.10 build above it, each request by its meaning: exactly the
// files 2.90 keeps its own way answer otherwise, the project file (its header too), the pictures and
// the communication settings' write as the 4.10 build over this format's rows, the objects file, the
// settings table and the part-design side file by workers of this format's own.
TEST(Serializer290Builds, DiffersFromThe270And410BuildsInExactlyTheFilesThisFormatKeepsItsOwnWay)
{
    const UINT ownRows[] = {1083, 1084, WM_SER_EXPORT_TEXT_TABLE, WM_SER_IMPORT_TEXT_TABLE,
                            WM_SER_SAVE_REPRESENTATION_DATA}; // by the later number
    const UINT rows410Of290[] = {1033, 1035, 1038, 1039, 1042, 1048, 1078};
    std::map<UINT, SerializerRequest> rows270 = RowsOf(ser270::kMivo270Profile.Requests());
    std::map<UINT, SerializerRequest> rows410 = RowsOf(ser410::Rask410Build());
    for (const SeriesBuild& row : kBuilds)
    {
        for (const auto& [number, request] : RowsOf(row.profile->Requests()))
        {
            const UINT later = ser290::LaterNumberOf(number);
            const SerializerRequest& base = later <= 1080 ? rows270[ser270::NumberOf270(later)] : rows410[later];
            const bool listed = std::find(std::begin(ownRows), std::end(ownRows), later) != std::end(ownRows);
            if (std::find(std::begin(rows410Of290), std::end(rows410Of290), number) != std::end(rows410Of290))
            {
                EXPECT_TRUE(SameRow(request, rows410[later])) << row.series << " the 4.10 row of " << number;
                EXPECT_FALSE(SameRow(request, base)) << row.series << " " << number;
                continue;
            }
            EXPECT_EQ(SameRow(request, base), !listed) << row.series << " " << number;
            if (listed)
            {
                EXPECT_TRUE(request.handler == nullptr && request.worker != nullptr) << row.series << " " << number;
            }
        }
    }
}

// A stored screen is told to five components in the 4.10 build's order, the security component last;
// a loaded screen is handed over inside the managers' bracket, and mode 7 is a quiet load.
TEST(Serializer290Builds, TellsFiveComponentsOfAStoredScreenAndHandsALoadedOneOverInTheBracket)
{
    const SavedScreenAnnouncement expected[] = {{SLOT_SCREEN_ENTITIES, WM_SE_SAVE_STATE},
                                                {SLOT_DEVICE_MANAGER, WM_DM_SET_OBJECT_NUMBERS},
                                                {SLOT_MESSAGE_MANAGER, WM_MSGM_REBIND_REFERENCES},
                                                {SLOT_PICTURE_MANAGER, WM_PIC_SCREEN_SAVED},
                                                {SLOT_USER_MANAGER, WM_UM_SCREEN_SAVED}};
    for (const SeriesBuild& row : kBuilds)
    {
        const SerializerBuild& build = row.profile->Requests();
        ASSERT_EQ(build.savedAnnouncementCount, 5) << row.series;
        for (int32_t i = 0; i < 5; ++i)
        {
            EXPECT_EQ(build.savedAnnouncements[i].slot, expected[i].slot) << row.series << " " << i;
            EXPECT_EQ(build.savedAnnouncements[i].message, expected[i].message) << row.series << " " << i;
        }
        EXPECT_TRUE(build.screenRules.handOverBracket) << row.series;
        EXPECT_TRUE(build.screenRules.tellsUserManager) << row.series;
        EXPECT_TRUE(build.screenRules.modeSevenLoadsQuietly) << row.series;
    }
}

// Every series' library, from its series folder of the installation, registers in slot 19 beside the
// current serializer (a second load of it makes no second window), counts nested library-screen entries
// of wParam 2 alone, leaves the numbers it lacks and the workers still to come unanswered, and reads its
// text side file at the lower number of the pair.
TEST(Serializer290Builds, EachInstalledLibraryAnswersInSlot19BesideTheCurrentSerializer)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    SerializerBuildRows::ForEachInstalledLibrary(
        kBuilds, "290",
        [](const SeriesBuild&, const std::string& name)
        {
            SerializerBuildRows::ExpectSecondLoadKeepsTheWindow(name);
            SerializerBuildRows::ExpectLibraryScreenScopeOfKindTwoAlone(name, 2);
            for (UINT number : {1032u, 1038u})
                EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, number, 0, 0), 0) << name << " " << number;
            SerializerBuildRows::ExpectUnanswered(1091, 1112, name);
            SerializerBuildRows::ExpectTextFileReadAtTheLowerNumber(name);
        });
}
} // namespace Serializer290BuildsTest
