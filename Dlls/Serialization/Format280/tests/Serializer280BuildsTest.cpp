// The format-2.80 request tables of the four series against the 2.70 and 4.10 builds, the screen rules
// and announcements of the builds, and the installed libraries in slot 19 beside the current serializer.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

#include "BuildNumberRows.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format270/Serializer270Builds.h"
#include "Format280/Serializer280Builds.h"
#include "Format410/Serializer410Builds.h"
#include "FormatProfile.h"
#include "RequestRows280.h"
#include "SerializerBuildRows.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace Serializer280BuildsTest
{
using SerializerBuildRows::CheckedRowsOf;
using SerializerBuildRows::RowsOf;
using SerializerBuildRows::SeriesBuild;

const SeriesBuild kBuilds[] = {{"Mivo", &ser280::kMivo280Profile},
                               {"Lobi", &ser280::kLobi280Profile},
                               {"Brax", &ser280::kBrax280Profile},
                               {"Cimo", &ser280::kCimo280Profile}};

bool SameRow(const SerializerRequest& a, const SerializerRequest& b)
{
    return a.handler == b.handler && a.worker == b.worker;
}

TEST(Serializer280Builds, EverySeriesAnswers63NumbersFrom1025To1088But1032InSlot19)
{
    for (const SeriesBuild& row : kBuilds)
    {
        std::map<UINT, SerializerRequest> rows = CheckedRowsOf(row);
        EXPECT_EQ(rows.size(), 63u) << row.series;
        for (UINT number = 1024; number <= 1112; ++number)
            EXPECT_EQ(rows.count(number), number >= 1025 && number <= 1088 && number != 1032 ? 1u : 0u)
                << row.series << " " << number;
        EXPECT_EQ(row.profile->versionNumber, 280) << row.series;
        EXPECT_STREQ(row.profile->version, "2.80") << row.series;
    }
}


TEST(Serializer280Builds, AnswersEachRequestOfTheFormatsTableUnderItsNumber)
{
    SerializerBuildRows::ExpectTheFormatsRows(SerializerBuildRows::RowsOfThe280Table(), kBuilds,
                                              &ser280::LaterNumberOf);
}

// 1048 to 1057 stand in the Mivo order; the 2.70 (Cimo) numbers of the same requests are others.
TEST(Serializer280Builds, NumbersTheSummaryTheRepresentationReadTheRecipesAndTheTransferHeaderItsOwnWay)
{
    struct Moved
    {
        UINT number280;
        UINT later;
        UINT number270;
    } moved[] = {{1048, WM_SER_READ_PROJECT_SUMMARY, 1048},      {1049, WM_SER_LOAD_REPRESENTATION_DATA, 1050},
                 {1050, WM_SER_SAVE_RECIPE_LIST, 1052},          {1051, WM_SER_LOAD_RECIPE_LIST, 1053},
                 {1052, WM_SER_SAVE_RECIPE_FILE, 1054},          {1053, WM_SER_LOAD_RECIPE_FILE, 1055},
                 {1054, WM_SER_SAVE_RECIPE_BLOCK, 1056},         {1055, WM_SER_LOAD_RECIPE_BLOCK, 1057},
                 {1056, WM_SER_READ_TRANSFER_PROJECT, 1049},     {1057, WM_SER_READ_TRANSFER_PROJECT_INFO, 1051}};
    std::map<UINT, SerializerRequest> rows270 = RowsOf(ser270::kCimo270Profile.Requests());
    std::map<UINT, SerializerRequest> rows280 = RowsOf(ser280::kMivo280Profile.Requests());
    for (const Moved& m : moved)
    {
        EXPECT_EQ(ser280::LaterNumberOf(m.number280), m.later) << m.number280;
        EXPECT_EQ(ser280::NumberOf280(m.later), m.number280) << m.number280;
        EXPECT_EQ(ser270::NumberOf270(m.later), m.number270) << m.number280;
        // The transfer header and the representation read answer alike under both numbers.
        if (m.later == WM_SER_READ_TRANSFER_PROJECT || m.later == WM_SER_LOAD_REPRESENTATION_DATA)
        {
            EXPECT_TRUE(SameRow(rows280[m.number280], rows270[ser270::NumberOf270(m.later)])) << m.number280;
        }
    }
    for (UINT same : {1025u, 1043u, 1047u, 1058u, 1064u, 1065u, 1066u, 1073u, 1074u, 1075u, 1076u, 1077u, 1079u,
                       1080u, 1081u, 1087u, 1088u})
    {
        EXPECT_EQ(ser280::LaterNumberOf(same), same);
        EXPECT_EQ(ser280::NumberOf280(same), same);
    }
}

// Against the 2.70 build up to 1080 (the recipe file 4.10's) and the 4.10 build above it, each request by
// its meaning: exactly the files 2.80 keeps its own way answer otherwise, by workers of this format's own
// or the 2.90 table's.
TEST(Serializer280Builds, DiffersFromThe270And410BuildsInExactlyTheFilesThisFormatKeepsItsOwnWay)
{
    const UINT ownRows[] = {WM_SER_SAVE_PICTURE_LIBRARY, WM_SER_LOAD_PICTURE_LIBRARY, WM_SER_EXPORT_OBJECTS_FILE,
                            WM_SER_IMPORT_OBJECTS_FILE,  WM_SER_READ_FILE_VERSION,    WM_SER_READ_PROJECT_KEYS,
                            WM_SER_EXPORT_TEXT_TABLE,    WM_SER_IMPORT_TEXT_TABLE};
    // the recipe file, whose 4.10 handlers 2.80 keeps where 2.70 refuses a request without its record,
    // the recipe data files' read (every block, where 2.70 takes wParam 43 for the numbered ones alone)
    // and the script files, "Script.dat" in the 4.10 keys where 2.70 keeps the later formats'
    const UINT rows410Below1081[] = {WM_SER_SAVE_RECIPE_FILE, WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_BLOCK,
                                     WM_SER_LOAD_SCRIPT_FILE, WM_SER_SAVE_SCRIPT_FILE};
    std::map<UINT, SerializerRequest> rows270 = RowsOf(ser270::kMivo270Profile.Requests());
    std::map<UINT, SerializerRequest> rows410 = RowsOf(ser410::Rask410Build());
    for (const SeriesBuild& row : kBuilds)
    {
        for (const auto& [number, request] : RowsOf(row.profile->Requests()))
        {
            const UINT later = ser280::LaterNumberOf(number);
            const bool from410 = later > 1080 || std::find(std::begin(rows410Below1081), std::end(rows410Below1081),
                                                           later) != std::end(rows410Below1081);
            const SerializerRequest& base = from410 ? rows410[later] : rows270[ser270::NumberOf270(later)];
            const bool own = std::find(std::begin(ownRows), std::end(ownRows), later) != std::end(ownRows);
            EXPECT_EQ(SameRow(request, base), !own) << row.series << " " << number;
            if (own)
            {
                EXPECT_TRUE(request.handler == nullptr && request.worker != nullptr) << row.series << " " << number;
            }
        }
    }
}

// A stored screen is told as the 2.70 builds tell it, and a loaded one handed over alike.
TEST(Serializer280Builds, TellsAndHandsOverAStoredScreenAsFormat270Does)
{
    const SerializerBuild& build270 = ser270::kMivo270Profile.Requests();
    for (const SeriesBuild& row : kBuilds)
    {
        const SerializerBuild& build = row.profile->Requests();
        EXPECT_EQ(build.savedAnnouncements, build270.savedAnnouncements) << row.series;
        EXPECT_EQ(build.savedAnnouncementCount, build270.savedAnnouncementCount) << row.series;
        EXPECT_EQ(build.screenRules.handOverBracket, build270.screenRules.handOverBracket) << row.series;
        EXPECT_EQ(build.screenRules.tellsUserManager, build270.screenRules.tellsUserManager) << row.series;
    }
}

// Every series' library, from its series folder of the installation, registers in slot 19 beside the
// current serializer (a second load of it makes no second window), counts nested library-screen entries
// of wParam 2 alone, leaves the numbers it lacks unanswered, and reads its text side file at the lower
// number of the pair, as its senders number it.
TEST(Serializer280Builds, EachInstalledLibraryAnswersInSlot19BesideTheCurrentSerializer)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    SerializerBuildRows::ForEachInstalledLibrary(
        kBuilds, "280",
        [](const SeriesBuild&, const std::string& name)
        {
            SerializerBuildRows::ExpectSecondLoadKeepsTheWindow(name);
            SerializerBuildRows::ExpectLibraryScreenScopeOfKindTwoAlone(name, 2);
            EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, 1032, 0, 0), 0) << name;
            SerializerBuildRows::ExpectUnanswered(1089, 1112, name);
            SerializerBuildRows::ExpectTextFileReadAtTheLowerNumber(name);
        });
}
} // namespace Serializer280BuildsTest
