// The format-2.60 request tables of the four series against the 2.70 build, and the installed libraries
// in slot 19 beside the current serializer: one table of the 47 numbers and what each answers with.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>

#include "BuildNumberRows.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format260/Files/AnswerOnlyRequests260.h"
#include "Format260/Files/DesignFileRequests260.h"
#include "Format260/Files/ProjectFileRequests260.h"
#include "Format260/Files/ScriptFileRequests260.h"
#include "Format260/Files/UsageUpdate260.h"
#include "Format260/Serializer260Builds.h"
#include "Format270/Serializer270Builds.h"
#include "FormatProfile.h"
#include "SerializerBuildRows.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/CFontDownloadFile.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SideFiles/MessageFilesLayout.h"
#include "SideFiles/ScreensFile.h"
#include "SideFiles/ScriptDataFile.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace Serializer260BuildsTest
{
using SerializerBuildRows::CheckedRowsOf;
using SerializerBuildRows::RowsOf;
using SerializerBuildRows::SeriesBuild;

// Each series is paired with its own profile; the tests below run the same expectations over all
// four, and the series name goes into the failure messages, so a mismatch can be traced to one
// build.
const SeriesBuild kBuilds[] = {{"Lobi", &ser260::kLobi260Profile},
                               {"Mivo", &ser260::kMivo260Profile},
                               {"Brax", &ser260::kBrax260Profile},
                               {"Cimo", &ser260::kCimo260Profile}};

// What a 2.60 number answers with: the 2.70 row of its job, the shared answer 1, the empty recipe save,
// a 2.60 worker still to come, or this format's own worker.
enum class Row
{
    // Both the handler and the worker must equal those of the 2.70 row, which is found by the job
    // and not by the 2.60 number.
    As270,
    // No handler, and AnswerDone as the worker: the request gets the answer 1 even when both
    // parameters are 0, as for 1047.
    Done,
    // Held by 1052 alone: the worker is WriteNoRecipeFile, and the answer to a request with both
    // parameters 0 is 0, not 1.
    NoRecipe,
    // The worker is looked up by the 2.60 number in kOwnWorkers, so a row marked with this value
    // needs an entry there too.
    Own
};

// One expected request. The same table drives the check of the request rows by address and, for
// the Done rows, the messages sent to the installed libraries.
struct NumberRow
{
    // The number as a 2.60 caller sends it to slot 19; it is the key in the series' request rows.
    UINT number;
    UINT job; // the later formats' number of the request
    // For the two text file numbers, 1064 and 1065, this value gives way to AnswerDone in the
    // series whose textFilesAnswerOnly260 is set.
    Row row;
};

// clang-format off
const NumberRow kNumbers[] = {
    {1025, WM_SER_SAVE_SCREEN, Row::As270},
    {1026, WM_SER_LOAD_SCREEN, Row::As270},
    {1027, WM_SER_ENTER_LIBRARY_SCREEN, Row::As270},
    {1028, WM_SER_LEAVE_LIBRARY_SCREEN, Row::As270},
    {1029, WM_SER_WRITE_FONT_DOWNLOAD_FILE, Row::As270},
    {1030, WM_SER_LOAD_SCREEN_QUIET, Row::As270},
    {1031, WM_SER_LOAD_SCRIPT_FUNCTION_CATALOG, Row::As270},
    {1033, WM_SER_SAVE_PICTURE_LIBRARY, Row::As270},
    {1034, WM_SER_SAVE_REPRESENTATION_DATA, Row::Own},
    {1035, WM_SER_LOAD_PICTURE_LIBRARY, Row::As270},
    {1036, WM_SER_LOAD_MESSAGE_FILE, Row::As270},
    {1037, WM_SER_SAVE_MESSAGE_FILE, Row::As270},
    {1038, WM_SER_SAVE_PROJECT_FILE, Row::Own},
    {1039, WM_SER_LOAD_PROJECT_FILE, Row::Own},
    {1040, WM_SER_SAVE_SCREENS_FILE, Row::As270},
    {1041, WM_SER_LOAD_SCREENS_FILE, Row::As270},
    {1042, WM_SER_READ_PROJECT_SETTINGS, Row::Own},
    {1043, WM_SER_SAVE_TAG_FILES, Row::As270},
    {1044, WM_SER_LOAD_DEVICE_FILE, Row::As270},
    {1045, WM_SER_PACK_TAG_FILES, Row::As270},
    {1046, WM_SER_IMPORT_PROJECT_SETTINGS_CSV, Row::As270},
    {1047, WM_SER_EXPORT_PROJECT_SETTINGS_CSV, Row::Done},
    {1048, WM_SER_READ_PROJECT_SUMMARY, Row::Own},
    {1049, WM_SER_LOAD_REPRESENTATION_DATA, Row::As270},
    {1050, WM_SER_SAVE_RECIPE_LIST, Row::Done},
    {1051, WM_SER_LOAD_RECIPE_LIST, Row::As270},
    {1052, WM_SER_SAVE_RECIPE_FILE, Row::NoRecipe},
    {1053, WM_SER_LOAD_RECIPE_FILE, Row::As270},
    {1054, WM_SER_SAVE_RECIPE_BLOCK, Row::As270},
    {1055, WM_SER_LOAD_RECIPE_BLOCK, Row::As270},
    {1056, WM_SER_READ_TRANSFER_PROJECT, Row::As270},
    {1057, WM_SER_READ_TRANSFER_PROJECT_INFO, Row::As270},
    {1058, WM_SER_CHECK_LIBRARY_SCREEN_VERSION, Row::As270},
    {1059, WM_SER_EXPORT_CSV_FILE, Row::Done},
    {1060, WM_SER_IMPORT_CSV_FILE, Row::As270},
    {1061, WM_SER_LOAD_SCRIPT_FILE, Row::Own},
    {1062, WM_SER_SAVE_SCRIPT_FILE, Row::As270},
    {1063, WM_SER_LOAD_SCRIPT_CATEGORY_CATALOG, Row::As270},
    {1064, WM_SER_LOAD_TEXT_FILE, Row::As270},
    {1065, WM_SER_SAVE_TEXT_FILE, Row::As270},
    {1066, WM_SER_SAVE_PROJECT_SECTIONS, Row::As270},
    {1067, WM_SER_IMPORT_SCREEN_FILES, Row::As270},
    {1068, WM_SER_EXPORT_TEXT_FILE, Row::Done},
    {1069, WM_SER_IMPORT_TEXT_FILE, Row::Done},
    {1070, WM_SER_COPY_SCREEN_FILE, Row::As270},
    {1071, WM_SER_EXPORT_TEXT_TABLE, Row::Done},
    {1072, WM_SER_IMPORT_TEXT_TABLE, Row::Done},
};
// clang-format on

TEST(Serializer260Builds, EverySeriesAnswersTheFortySevenNumbersFrom1025To1072But1032InSlot19)
{
    // 1025 to 1072 are 48 numbers, less the gap at 1032 makes 47. A row dropped from the table
    // would otherwise go unchecked without a failure in the loops over it.
    ASSERT_EQ(std::size(kNumbers), 47u);
    for (const SeriesBuild& row : kBuilds)
    {
        std::map<UINT, SerializerRequest> rows = CheckedRowsOf(row);
        EXPECT_EQ(rows.size(), 47u) << row.series;
        // The scan starts one below the range and goes on past its end, so a stray number is
        // reported by name. Together with the size of 47 it leaves no room for a row above 1100
        // either.
        for (UINT number = 1024; number <= 1100; ++number)
            EXPECT_EQ(rows.count(number), number >= 1025 && number <= 1072 && number != 1032 ? 1u : 0u)
                << row.series << " " << number;
        EXPECT_EQ(row.profile->versionNumber, 260) << row.series;
        EXPECT_STREQ(row.profile->version, "2.60") << row.series;
        // The layouts are compared by address: the profile must point at the shared 2.60 object
        // itself, and a copy with equal contents would fail.
        EXPECT_EQ(row.profile->layouts.fontImage, &CFontDownloadFile::kLayout260) << row.series;
        EXPECT_EQ(row.profile->layouts.screensFile, &ScreensFile::kLayout260) << row.series;
        EXPECT_EQ(row.profile->layouts.deviceFiles, &DeviceTagFiles::kFormat260) << row.series;
        EXPECT_EQ(row.profile->layouts.messageFiles, &kMessageFiles260) << row.series;
        // ScriptData() is a call where the other layouts are plain pointers, so the address is
        // taken of the object it returns.
        EXPECT_EQ(&row.profile->layouts.ScriptData(), &kScriptData260) << row.series;
        EXPECT_EQ(row.profile->rebuild, &ser260::kRebuild260) << row.series;
    }
    // The build function and the Lobi profile must give one and the same object, not two tables
    // with equal rows.
    EXPECT_EQ(&ser260::Lobi260Build(), &ser260::kLobi260Profile.Requests());
}

// Each number's job and row: the 2.70 row of the same job, the shared answer, this format's worker or
// a worker to come.
TEST(Serializer260Builds, EachNumberTakesThe270RowOfItsJobOrItsOwn)
{
    // Keyed by the 2.60 number. These six keys are exactly the rows marked Own in kNumbers, and
    // the two must be changed together.
    const std::map<UINT, SerializerWorker> kOwnWorkers = {{1038, &ser260::SaveProjectFile},
                                                          {1039, &ser260::LoadProjectFile},
                                                          {1042, &ser260::ReadProjectSettings},
                                                          {1048, &ser260::ReadProjectSummary},
                                                          {1034, &ser260::SaveDesignFile},
                                                          {1061, &ser260::LoadScriptFile}};
    // The Lobi 2.70 rows are the yardstick for all four series, not only for Lobi.
    std::map<UINT, SerializerRequest> rows270 = RowsOf(ser270::kLobi270Profile.Requests());
    for (const SeriesBuild& build : kBuilds)
    {
        std::map<UINT, SerializerRequest> rows = RowsOf(build.profile->Requests());
        for (const NumberRow& expected : kNumbers)
        {
            const std::string where = std::string(build.series) + " " + std::to_string(expected.number);
            // The mapping is checked in both directions, for instance 1061 to
            // WM_SER_LOAD_SCRIPT_FILE and back, so two numbers cannot share a job unnoticed.
            EXPECT_EQ(ser260::LaterNumberOf(expected.number), expected.job) << where;
            EXPECT_EQ(ser260::NumberOf260(expected.job), expected.number) << where;
            // This has to stop the test on a missing number, because the indexing below would
            // insert an empty row and compare that instead.
            ASSERT_EQ(rows.count(expected.number), 1u) << where;
            const SerializerRequest& request = rows[expected.number];
            // The Brax and Cimo builds do no file work for the text files.
            const bool textFile = expected.job == WM_SER_LOAD_TEXT_FILE || expected.job == WM_SER_SAVE_TEXT_FILE;
            // The series exception is decided before the switch, since the table lists both text
            // file numbers as As270, which holds only for the series without the flag.
            if (textFile && build.profile->series->textFilesAnswerOnly260)
            {
                EXPECT_TRUE(request.handler == nullptr && request.worker == &ser260::AnswerDone) << where;
                continue;
            }
            switch (expected.row)
            {
            case Row::As270:
            {
                // The job is translated to its 2.70 number first; the two formats' tables are
                // never matched by equal numbers.
                const SerializerRequest& base = rows270[ser270::NumberOf270(expected.job)];
                EXPECT_TRUE(request.handler == base.handler && request.worker == base.worker) << where;
                // Equality alone would also pass if both formats held the placeholder handler, so
                // that handler is ruled out separately.
                EXPECT_FALSE(request.handler == &CSerializerWnd::OnWorkerNotBuilt) << where;
                break;
            }
            case Row::Done:
                EXPECT_TRUE(request.handler == nullptr && request.worker == &ser260::AnswerDone) << where;
                break;
            case Row::NoRecipe:
                EXPECT_TRUE(request.handler == nullptr && request.worker == &ser260::WriteNoRecipeFile)
                    << where;
                break;
            case Row::Own:
                // at() throws for a number without an entry, so an Own row forgotten in
                // kOwnWorkers fails the test and is not compared with a null worker.
                EXPECT_TRUE(request.handler == nullptr && request.worker == kOwnWorkers.at(expected.number))
                    << where;
                break;
            }
        }
    }
}

// A stored screen is told and a loaded one handed over as in format 2.70.
TEST(Serializer260Builds, TellsOfScreensAsFormat270Does)
{
    const SerializerBuild& build270 = ser270::kLobi270Profile.Requests();
    for (const SeriesBuild& row : kBuilds)
    {
        const SerializerBuild& build = row.profile->Requests();
        // The counts must agree before the loop, which indexes both arrays by the 2.60 count and
        // would run past the end of a shorter 2.70 array.
        ASSERT_EQ(build.savedAnnouncementCount, build270.savedAnnouncementCount) << row.series;
        for (int32_t i = 0; i < build.savedAnnouncementCount; ++i)
        {
            // Entries are compared place by place, so the order of the announcements counts as
            // well as their slots and messages.
            EXPECT_EQ(build.savedAnnouncements[i].slot, build270.savedAnnouncements[i].slot) << row.series;
            EXPECT_EQ(build.savedAnnouncements[i].message, build270.savedAnnouncements[i].message)
                << row.series;
        }
        // These three rules are expected to be off as fixed values; they are not read from the
        // 2.70 build, so a change there does not carry over to this check.
        EXPECT_FALSE(build.screenRules.handOverBracket) << row.series;
        EXPECT_FALSE(build.screenRules.tellsUserManager) << row.series;
        EXPECT_FALSE(build.screenRules.modeSevenLoadsQuietly) << row.series;
    }
}

// Every series' library, from its series folder of the installation, registers in slot 19 beside the
// current serializer: the library-screen scope counts nested entries and refuses a wParam other than
// 2, the answer-only numbers answer 1, the recipe file save 0, and the numbers it lacks are unanswered.
TEST(Serializer260Builds, EachInstalledLibraryAnswersInSlot19BesideTheCurrentSerializer)
{
    // The process has to be ready before a library is tried, and it outlives the callback, which
    // holds it by reference and takes its folder for the output path.
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    SerializerBuildRows::ForEachInstalledLibrary(
        kBuilds, "260",
        [&process](const SeriesBuild& row, const std::string& name)
        {
            SerializerBuildRows::ExpectLibraryScreenScopeOfKindTwoAlone(name, 2);
            for (const NumberRow& expected : kNumbers)
            {
                // Only answer-only rows are sent, as they can be asked with both parameters 0; the
                // workers of the other rows are compared by address in the table test.
                if (expected.row != Row::Done)
                    continue;
                EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, expected.number, 0, 0), 1)
                    << name << " " << expected.number;
            }
            // An unanswered number gives 0 as well, so this line fixes the answer only; that 1052
            // has a row with its own worker is established by the table test.
            EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, 1052, 0, 0), 0) << name;
            if (row.profile->series->textFilesAnswerOnly260)
            {
                // A missing file is read as 1 with no message, and a writable path is not written.
                CString text = "kept", missing = "Z:\\no such folder\\text.txt";
                EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, 1064, reinterpret_cast<WPARAM>(&text),
                                     reinterpret_cast<LPARAM>(&missing)),
                          1)
                    << name;
                // The text handed in must come back untouched: the answer 1 does not mean that
                // anything was read into it.
                EXPECT_STREQ(text, "kept") << name;
                const CString target = (process.Folder() + "text.txt").c_str();
                EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, 1065, reinterpret_cast<WPARAM>(&text),
                                     reinterpret_cast<LPARAM>(&target)),
                          1)
                    << name;
                // GetFileAttributesA gives this value when the path does not exist, so the answer
                // 1 to the save has left no file behind.
                EXPECT_EQ(::GetFileAttributesA(target), INVALID_FILE_ATTRIBUTES) << name << " writes nothing";
            }
            SerializerBuildRows::ExpectUnanswered(1073, 1080, name);
            // The number just below the range, the gap inside it, and samples above the block 1073
            // to 1080 checked in the line before; each must answer 0.
            for (UINT number : {1024u, 1032u, 1081u, 1087u, 1099u, 1100u})
                EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, number, 0, 0), 0) << name << " " << number;
        });
}
} // namespace Serializer260BuildsTest
