// The format-2.70 request tables of the four series against the 4.10 build, the screen rules and
// announcements of the builds, the screen list's part numbering, and the installed libraries in slot 19
// beside the current serializer.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "BuildNumberRows.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format270/Files/CommSettingsRequests270.h"
#include "Format270/Files/DesignFileRequests270.h"
#include "Format270/Files/ItemListRequests270.h"
#include "Format270/Files/PictureFileRequests270.h"
#include "Format270/Files/RecipeFileRequests270.h"
#include "Format270/Files/ProjectFileRequests270.h"
#include "Format270/Files/ProjectHeader270.h"
#include "Format270/Files/ProjectSummary270.h"
#include "Format270/Files/ScriptFileRequests270.h"
#include "Format270/Files/TemplateFileRequests270.h"
#include "Format270/Serializer270Builds.h"
#include "Format410/Serializer410Builds.h"
#include "FormatProfile.h"
#include "SerializerBuildRows.h"
#include "SerializerSeries.h"
#include "SideFiles/ScreensFile.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace Serializer270BuildsTest
{
using SerializerBuildRows::CheckedRowsOf;
using SerializerBuildRows::RowsOf;
using SerializerBuildRows::SeriesBuild;

const SeriesBuild kBuilds[] = {{"Cimo", &ser270::kCimo270Profile},
                               {"Brax", &ser270::kBrax270Profile},
                               {"Mivo", &ser270::kMivo270Profile},
                               {"Lobi", &ser270::kLobi270Profile}};

TEST(Serializer270Builds, EverySeriesAnswersTheNumbersFrom1025To1080But1032InSlot19)
{
    for (const SeriesBuild& row : kBuilds)
    {
        std::map<UINT, SerializerRequest> rows = CheckedRowsOf(row);
        EXPECT_EQ(rows.size(), 55u) << row.series;
        for (UINT number = 1024; number <= 1100; ++number)
            EXPECT_EQ(rows.count(number), number >= 1025 && number <= 1080 && number != 1032 ? 1u : 0u)
                << row.series << " " << number;
        EXPECT_EQ(row.profile->versionNumber, 270) << row.series;
        EXPECT_STREQ(row.profile->version, "2.70") << row.series;
    }
}

// The format's 55 requests, each with what it does in the later formats' terms: the list files (1046,
// 1047) are the address list's import and export, the transfer import (1051) the version read, the
// project folder copies (1067, 1070) the screen imports, and of each pair of side file, item list,
// template and settings requests the lower number reads.
// clang-format off
const std::vector<SerializerBuildRows::FormatRequestRow> kFormatRows = {
    {1025, WM_SER_SAVE_SCREEN},                  {1026, WM_SER_LOAD_SCREEN},
    {1027, WM_SER_ENTER_LIBRARY_SCREEN},         {1028, WM_SER_LEAVE_LIBRARY_SCREEN},
    {1029, WM_SER_WRITE_FONT_DOWNLOAD_FILE},     {1030, WM_SER_LOAD_SCREEN_QUIET},
    {1031, WM_SER_LOAD_SCRIPT_FUNCTION_CATALOG}, {1033, WM_SER_SAVE_PICTURE_LIBRARY},
    {1034, WM_SER_SAVE_REPRESENTATION_DATA},     {1035, WM_SER_LOAD_PICTURE_LIBRARY},
    {1036, WM_SER_LOAD_MESSAGE_FILE},            {1037, WM_SER_SAVE_MESSAGE_FILE},
    {1038, WM_SER_SAVE_PROJECT_FILE},            {1039, WM_SER_LOAD_PROJECT_FILE},
    {1040, WM_SER_SAVE_SCREENS_FILE},            {1041, WM_SER_LOAD_SCREENS_FILE},
    {1042, WM_SER_READ_PROJECT_SETTINGS},        {1043, WM_SER_SAVE_TAG_FILES},
    {1044, WM_SER_LOAD_DEVICE_FILE},             {1045, WM_SER_PACK_TAG_FILES},
    {1046, WM_SER_IMPORT_PROJECT_SETTINGS_CSV},  {1047, WM_SER_EXPORT_PROJECT_SETTINGS_CSV},
    {1048, WM_SER_READ_PROJECT_SUMMARY},         {1049, WM_SER_READ_TRANSFER_PROJECT},
    {1050, WM_SER_LOAD_REPRESENTATION_DATA},     {1051, WM_SER_READ_TRANSFER_PROJECT_INFO},
    {1052, WM_SER_SAVE_RECIPE_LIST},             {1053, WM_SER_LOAD_RECIPE_LIST},
    {1054, WM_SER_SAVE_RECIPE_FILE},             {1055, WM_SER_LOAD_RECIPE_FILE},
    {1056, WM_SER_SAVE_RECIPE_BLOCK},            {1057, WM_SER_LOAD_RECIPE_BLOCK},
    {1058, WM_SER_CHECK_LIBRARY_SCREEN_VERSION}, {1059, WM_SER_EXPORT_CSV_FILE},
    {1060, WM_SER_IMPORT_CSV_FILE},              {1061, WM_SER_LOAD_SCRIPT_FILE},
    {1062, WM_SER_SAVE_SCRIPT_FILE},             {1063, WM_SER_LOAD_SCRIPT_CATEGORY_CATALOG},
    {1064, WM_SER_LOAD_TEXT_FILE},               {1065, WM_SER_SAVE_TEXT_FILE},
    {1066, WM_SER_SAVE_PROJECT_SECTIONS},        {1067, WM_SER_IMPORT_SCREEN_FILES},
    {1068, WM_SER_EXPORT_TEXT_FILE},             {1069, WM_SER_IMPORT_TEXT_FILE},
    {1070, WM_SER_COPY_SCREEN_FILE},             {1071, WM_SER_EXPORT_TEXT_TABLE},
    {1072, WM_SER_IMPORT_TEXT_TABLE},            {1073, WM_SER_READ_ITEM_LIST},
    {1074, WM_SER_WRITE_ITEM_LIST},              {1075, WM_SER_READ_TEMPLATE_FILES},
    {1076, WM_SER_WRITE_TEMPLATE_FILE},          {1077, WM_SER_READ_BINARY_SETTINGS},
    {1078, WM_SER_WRITE_BINARY_SETTINGS},        {1079, WM_SER_READ_TEMPLATE_HEADER},
    {1080, WM_SER_LIST_TEMPLATE_FOLDER},
};
// clang-format on

TEST(Serializer270Builds, AnswersEachRequestOfTheFormatsTableUnderItsNumber)
{
    SerializerBuildRows::ExpectTheFormatsRows(kFormatRows, kBuilds, &ser270::LaterNumberOf);
}

TEST(Serializer270Builds, NumbersTheProjectSummaryAndTheTransferReadTheOtherWayRound)
{
    EXPECT_EQ(ser270::LaterNumberOf(1048), WM_SER_READ_PROJECT_SUMMARY);
    EXPECT_EQ(ser270::LaterNumberOf(1049), WM_SER_READ_TRANSFER_PROJECT);
    EXPECT_EQ(ser270::NumberOf270(WM_SER_READ_PROJECT_SUMMARY), 1048u);
    EXPECT_EQ(ser270::NumberOf270(WM_SER_READ_TRANSFER_PROJECT), 1049u);
    for (UINT same : {1025u, 1047u, 1050u, 1051u, 1080u})
    {
        EXPECT_EQ(ser270::LaterNumberOf(same), same);
        EXPECT_EQ(ser270::NumberOf270(same), same);
    }
}

// Against the 4.10 build: exactly these numbers answer otherwise, the project file with "Project.dat"
// (1038, 1039), its header (1042), its information text (1048), the scripts (1061, 1062), the
// pictures (1033, 1035), the item lists (1073, 1074), the recipe blocks read (1057), the part-design
// side file written (1034), the template files (1075, 1076, 1079, 1080), the settings table (1071, 1072),
// the address list's import (1046) and the communication settings write (1078), each by a 2.70 worker of
// its own (no request is left to a worker still to come); every other number keeps the 4.10 row of its
// meaning.
TEST(Serializer270Builds, DiffersFromThe410BuildInExactlyTheRequestsOfThe270Workers)
{
    // clang-format off
    const UINT differing[] = {
        1033, 1034, 1035, 1038, 1039, 1042, 1046,
        1048, 1054, 1055, 1057, 1061, 1062, 1071, 1072, 1073, 1074, 1075, 1076,
        1078, 1079, 1080};
    // clang-format on
    const std::map<UINT, SerializerWorker> kOwnWorkers = {
        {WM_SER_SAVE_PROJECT_FILE, &ser270::SaveProjectFile},
        {WM_SER_LOAD_PROJECT_FILE, &ser270::LoadProjectFile},
        {WM_SER_READ_PROJECT_SETTINGS, &ser270::ReadProjectSettings},
        {1048, &ser270::ReadProjectSummary},
        {WM_SER_LOAD_SCRIPT_FILE, &ser270::LoadScriptFile},
        {WM_SER_SAVE_SCRIPT_FILE, &ser270::SaveScriptFile},
        {WM_SER_WRITE_BINARY_SETTINGS, &ser270::WriteCommSettings},
        {WM_SER_SAVE_PICTURE_LIBRARY, &ser270::SavePictureLibrary},
        {WM_SER_LOAD_PICTURE_LIBRARY, &ser270::LoadPictureLibrary},
        {WM_SER_IMPORT_PROJECT_SETTINGS_CSV, &ser270::ImportAddressList},
        {WM_SER_SAVE_RECIPE_FILE, &ser270::SaveRecipeFile},
        {WM_SER_LOAD_RECIPE_FILE, &ser270::LoadRecipeFile},
        {WM_SER_LOAD_RECIPE_BLOCK, &ser270::LoadRecipeBlocks},
        {WM_SER_READ_ITEM_LIST, &ser270::ReadItemList},
        {WM_SER_WRITE_ITEM_LIST, &ser270::WriteItemList},
        {WM_SER_SAVE_REPRESENTATION_DATA, &ser270::SaveDesignFile},
        {WM_SER_READ_TEMPLATE_FILES, &ser270::ReadTemplateFiles},
        {WM_SER_WRITE_TEMPLATE_FILE, &ser270::WriteTemplateFile},
        {WM_SER_READ_TEMPLATE_HEADER, &ser270::ReadTemplateHeader},
        {WM_SER_LIST_TEMPLATE_FOLDER, &ser270::ListTemplateFolder},
        {WM_SER_EXPORT_TEXT_TABLE, &ser270::ExportSettingsTable},
        {WM_SER_IMPORT_TEXT_TABLE, &ser270::ImportSettingsTable},
    };
    std::map<UINT, SerializerRequest> rows410 = RowsOf(ser410::Rask410Build());
    for (const SeriesBuild& row : kBuilds)
    {
        std::map<UINT, SerializerRequest> rows = RowsOf(row.profile->Requests());
        int32_t differs = 0;
        for (const auto& [number, request] : rows)
        {
            const SerializerRequest& base = rows410[ser270::LaterNumberOf(number)];
            const bool same = request.handler == base.handler && request.worker == base.worker;
            differs += same ? 0 : 1;
            const bool listed = std::find(std::begin(differing), std::end(differing), number) != std::end(differing);
            EXPECT_EQ(same, !listed) << row.series << " " << number;
            if (!listed)
                continue;
            const auto own = kOwnWorkers.find(number);
            ASSERT_NE(own, kOwnWorkers.end()) << row.series << " " << number << " has no worker of its own";
            EXPECT_TRUE(request.handler == nullptr && request.worker == own->second) << row.series << " " << number;
        }
        EXPECT_EQ(differs, static_cast<int32_t>(std::size(differing))) << row.series;
    }
}

// A stored screen is told to four components in the 4.10 build's order, the user manager not; a loaded
// screen is handed over without the managers' bracket, and mode 7 is not a quiet load.
TEST(Serializer270Builds, TellsFourComponentsOfAStoredScreenAndHandsALoadedOneOverPlainly)
{
    const SavedScreenAnnouncement expected[] = {{SLOT_SCREEN_ENTITIES, 1051},
                                                {SLOT_DEVICE_MANAGER, 1089},
                                                {SLOT_MESSAGE_MANAGER, 1039},
                                                {SLOT_PICTURE_MANAGER, 1056}};
    for (const SeriesBuild& row : kBuilds)
    {
        const SerializerBuild& build = row.profile->Requests();
        ASSERT_EQ(build.savedAnnouncementCount, 4) << row.series;
        for (int32_t i = 0; i < 4; ++i)
        {
            EXPECT_EQ(build.savedAnnouncements[i].slot, expected[i].slot) << row.series << " " << i;
            EXPECT_EQ(build.savedAnnouncements[i].message, expected[i].message) << row.series << " " << i;
        }
        EXPECT_FALSE(build.screenRules.handOverBracket) << row.series;
        EXPECT_FALSE(build.screenRules.tellsUserManager) << row.series;
        EXPECT_FALSE(build.screenRules.modeSevenLoadsQuietly) << row.series;
    }
    const ScreenRequestRules& rules410 = ser410::Rask410Build().screenRules;
    EXPECT_TRUE(rules410.handOverBracket && rules410.tellsUserManager && rules410.modeSevenLoadsQuietly);
}

// The screen list numbers the part types 501 to 524, 526, 530 and 531 alone; any other type writes 0,
// any other number reads as -1.
TEST(Serializer270Builds, TheScreenListNumbersTwentySevenPartTypes)
{
    const ScreensFile::Layout& layout = *ser270::kCimo270Profile.layouts.screensFile;
    const std::pair<uint32_t, int32_t> written[] = {{501, 1},  {524, 24}, {526, 25}, {530, 26},
                                                    {531, 27}, {525, 0},  {534, 0},  {535, 0}, {543, 0}};
    for (const auto& [type, number] : written)
        EXPECT_EQ(ScreensFile::IndexOfPartType(type, layout), number) << type;
    const std::pair<int32_t, uint32_t> read[] = {{1, 501}, {25, 526}, {27, 531}, {0, 0xFFFFFFFFu}, {28, 0xFFFFFFFFu}};
    for (const auto& [number, type] : read)
        EXPECT_EQ(ScreensFile::PartTypeOfIndex(number, layout), type) << number;
}

// Every series' library, from its series folder of the installation, registers in slot 19 beside the
// current serializer, counts nested library-screen entries of wParam 2 alone and leaves the numbers it
// lacks unanswered.
TEST(Serializer270Builds, EachInstalledLibraryAnswersInSlot19BesideTheCurrentSerializer)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    SerializerBuildRows::ForEachInstalledLibrary(
        kBuilds, "270",
        [](const SeriesBuild&, const std::string& name)
        {
            SerializerBuildRows::ExpectLibraryScreenScopeOfKindTwoAlone(name, 2);
            EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, 1032, 0, 0), 0) << name;
            SerializerBuildRows::ExpectUnanswered(1081, 1100, name);
        });
}
} // namespace Serializer270BuildsTest
