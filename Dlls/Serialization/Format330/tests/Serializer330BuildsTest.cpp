// The format-3.30 request tables of the five series, the profile's record fields, and the installed
// libraries in slot 19 beside the current serializer.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format330/Serializer330Builds.h"
#include "Format410/Serializer410Builds.h"
#include "FormatProfile.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/ProjectSettings.h"
#include "SerializerBuildRows.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace Serializer330BuildsTest
{
using SerializerBuildRows::CheckedRowsOf;
using SerializerBuildRows::RowsOf;
using SerializerBuildRows::SeriesBuild;

// The tests below run over these rows. The name is also the folder and the file prefix of the
// installed library, so "Lobi" leads to Lobi\LobiSerialization_330.dll; the profile supplies the
// request table, the record fields and the series row.
const SeriesBuild kBuilds[] = {{"Lobi", &ser330::kLobi330Profile},
                               {"Tavo", &ser330::kTavo330Profile},
                               {"Brax", &ser330::kBrax330Profile},
                               {"Cimo", &ser330::kCimo330Profile},
                               {"Mivo", &ser330::kMivo330Profile}};

// Size and membership are checked together: the loop proves which numbers are present, and the
// size proves that no row lies outside the loop's range.
TEST(Serializer330Builds, EverySeriesAnswersTheNumbersFrom1025To1098But1032InSlot19)
{
    for (const SeriesBuild& row : kBuilds)
    {
        std::map<UINT, SerializerRequest> rows = CheckedRowsOf(row);
        // 1025 to 1098 are 74 numbers; without 1032 that leaves 73.
        EXPECT_EQ(rows.size(), 73u) << row.series;
        // Runs one past the last request, so that 1099 is seen to be absent.
        for (UINT number = 1025; number <= 1099; ++number)
            EXPECT_EQ(rows.count(number), number == 1032 || number == 1099 ? 0u : 1u)
                << row.series << " " << number;
        // The map's brackets would insert an empty row for a missing number, and two empty rows
        // could compare equal. The check therefore means something only after the loop has shown
        // both numbers present, and it has to follow the size check.
        EXPECT_TRUE(rows[1091].handler == rows[1077].handler) << row.series;
    }
}

// The ten requests this format orders its own way, against the later formats' numbers of their meaning.
TEST(Serializer330Builds, NumbersTheRequests1048To1057InItsOwnOrder)
{
    // Each pair holds this format's number first and the later formats' request of the same
    // meaning second.
    const std::pair<UINT, UINT> order[] = {
        {1048, WM_SER_READ_PROJECT_SUMMARY},  {1049, WM_SER_LOAD_REPRESENTATION_DATA},
        {1050, WM_SER_SAVE_RECIPE_LIST},      {1051, WM_SER_LOAD_RECIPE_LIST},
        {1052, WM_SER_SAVE_RECIPE_FILE},      {1053, WM_SER_LOAD_RECIPE_FILE},
        {1054, WM_SER_SAVE_RECIPE_BLOCK},     {1055, WM_SER_LOAD_RECIPE_BLOCK},
        {1056, WM_SER_READ_TRANSFER_PROJECT}, {1057, WM_SER_READ_TRANSFER_PROJECT_INFO}};
    // Checking both directions shows the two functions undo each other on the ten numbers: 1048
    // becomes WM_SER_READ_PROJECT_SUMMARY, and that becomes 1048 again.
    for (const auto& [number, later] : order)
    {
        EXPECT_EQ(ser330::LaterNumberOf(number), later) << number;
        EXPECT_EQ(ser330::NumberOf330(later), number) << number;
    }
    // The first and last request, and the two neighbours of the reordered block, 1047 and 1058.
    // They map to themselves, so the reordering does not spill over its edges.
    for (UINT same : {1025u, 1047u, 1058u, 1098u})
    {
        EXPECT_EQ(ser330::LaterNumberOf(same), same);
        EXPECT_EQ(ser330::NumberOf330(same), same);
    }
}

// A request of the same meaning keeps the 4.10 build's handler or worker under this format's number.
TEST(Serializer330Builds, KeepsTheHandlerOfEveryRequestOfTheSameMeaning)
{
    std::map<UINT, SerializerRequest> rows410 = RowsOf(ser410::Rask410Build());
    for (const SeriesBuild& row : kBuilds)
        for (const auto& [number, request] : RowsOf(row.profile->Requests()))
        {
            // The 4.10 table is keyed by the later numbers, so each number is translated before
            // the lookup. Row 1048 is compared with the 4.10 row of WM_SER_READ_PROJECT_SUMMARY,
            // not with the 4.10 row 1048.
            const UINT later = ser330::LaterNumberOf(number);
            // Stops before the brackets below could insert an empty row for a number the 4.10
            // table lacks.
            ASSERT_EQ(rows410.count(later), 1u) << number;
            EXPECT_TRUE(request.handler == rows410[later].handler && request.worker == rows410[later].worker)
                << row.series << " " << number;
        }
}

// A screen is told to the components a 4.10 screen is told to, in the same order.
TEST(Serializer330Builds, TellsASavedScreenToThe410Components)
{
    const SerializerBuild& base = ser410::Rask410Build();
    for (const SeriesBuild& row : kBuilds)
    {
        const SerializerBuild& build = row.profile->Requests();
        // The loop indexes both arrays by one count, so unequal counts must end the test here.
        // Comparing index by index is what fixes the order as well as the members.
        ASSERT_EQ(build.savedAnnouncementCount, base.savedAnnouncementCount);
        for (int32_t i = 0; i < build.savedAnnouncementCount; ++i)
        {
            EXPECT_EQ(build.savedAnnouncements[i].slot, base.savedAnnouncements[i].slot);
            EXPECT_EQ(build.savedAnnouncements[i].message, base.savedAnnouncements[i].message);
        }
    }
}

// The record fields of format 3.30: the kinds' own revisions (a kind without a row keeps the later
// value, 0 stays 0), and an alarm table of 64 rows; the 4.10 profile keeps 10 and 128.
TEST(Serializer330Builds, TheProfileGivesEachKindItsRevisionAndTheAlarmTableRows)
{
    const RecordProfile& own = ser330::kLobi330Profile.recordFields;
    // Pairs of kind and expected revision. Kind 513 is the alarm list display that the screen
    // tests save, and its 1 is the revision they look for in the stored head.
    const std::pair<int32_t, uint16_t> revisions[] = {{501, 1}, {535, 1}, {505, 3}, {506, 1}, {507, 3},
                                                      {508, 2}, {510, 3}, {513, 1}, {514, 2}, {515, 1},
                                                      {516, 1}, {517, 1}, {519, 1}, {520, 2}, {534, 3}};
    for (const auto& [kind, revision] : revisions)
    {
        // The second argument is the later formats' revision. For kind 501 the 3.30 profile turns
        // 10 into 1, while the 4.10 profile hands the 10 back.
        EXPECT_EQ(own.RevisionOf(kind, 10), revision) << kind;
        EXPECT_EQ(ser410::kRask410Profile.recordFields.RevisionOf(kind, 10), 10) << kind;
    }
    EXPECT_EQ(own.RevisionOf(509, 0), 0) << "the lamp's head ends in zeros in both formats";
    EXPECT_EQ(own.alarmTableRows, 64u);
    EXPECT_EQ(ser410::kRask410Profile.recordFields.alarmTableRows, 128u);
    // The revisions above are read from the Lobi profile alone; the table size is checked for
    // every series.
    for (const SeriesBuild& row : kBuilds)
        EXPECT_EQ(row.profile->recordFields.alarmTableRows, 64u) << row.series;
}

// The series rows: the models a header keeps in format 3.30 (66.171), those of format 3.10 where the
// Brax and Cimo builds split them, and the Tavo steps.
TEST(Serializer330Builds, TheSeriesRowsKeepTheirModels)
{
    struct Case
    {
        const SerializerSeries* series;
        int32_t version;
        int32_t model;
        bool kept;
    };
    // Model 15 shows the split: in version 310 Cimo keeps it and Brax does not, while in 330 Brax
    // does. The false rows also cover a model of another series, the models 0 and 255, and Lobi's
    // own model 21 under version 210.
    const Case cases[] = {{&kLobiSerializerSeries, 330, 21, true},  {&kLobiSerializerSeries, 330, 23, false},
                          {&kTavoSerializerSeries, 330, 23, true},  {&kTavoSerializerSeries, 330, 21, false},
                          {&kMivoSerializerSeries, 330, 19, true},  {&kMivoSerializerSeries, 330, 0, false},
                          {&kBraxSerializerSeries, 330, 15, true},  {&kBraxSerializerSeries, 310, 15, false},
                          {&kBraxSerializerSeries, 310, 14, true},  {&kCimoSerializerSeries, 330, 13, true},
                          {&kCimoSerializerSeries, 310, 13, false}, {&kCimoSerializerSeries, 310, 15, true},
                          {&kCimoSerializerSeries, 342, 14, true},  {&kLobiSerializerSeries, 210, 21, false},
                          {&kLobiSerializerSeries, 330, 255, false}};
    // KeepsModel takes the model first, whereas the rows above list the version first.
    for (const Case& c : cases)
        EXPECT_EQ(c.series->KeepsModel(c.model, c.version), c.kept)
            << c.series->name << " " << c.version << " " << c.model;
    for (const SeriesBuild& row : kBuilds)
    {
        // The Tavo profile alone has this flag set. The screen tests see its effect: with
        // orientation 2, Tavo asks for template folder 2 and Lobi for folder 0.
        const bool tavo = std::string(row.series) == "Tavo";
        EXPECT_EQ(row.profile->series->copiesLibraryScreenByOrientation, tavo) << row.series;
    }
}

// Every series' library, from its series folder of the installation, registers in slot 19 beside the
// current serializer and answers its table.
TEST(Serializer330Builds, EachInstalledLibraryAnswersInSlot19BesideTheCurrentSerializer)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    // Stays loaded through the whole loop, so each series' library is tried with the current
    // serializer's slot already taken.
    HINSTANCE current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    ASSERT_NE(current, nullptr);
    for (const SeriesBuild& row : kBuilds)
    {
        const std::string name = std::string(row.series) + "\\" + row.series + "Serialization_330.dll";
        HINSTANCE library = AfxLoadLibrary(InstalledFile(name).c_str());
        ASSERT_NE(library, nullptr) << name;
        ASSERT_NE(GetSlotWindow(SLOT_SERIALIZER), nullptr) << name;
        // Different windows show that the 3.30 library has neither replaced the current serializer
        // nor been given its window.
        EXPECT_NE(GetSlotWindow(SLOT_SERIALIZER), GetSlotWindow(SLOT_CURRENT_SERIALIZER));
        ProjectSettings library330;
        library330.m_ProjectFolder = "C:\\Library\\";
        // With WPARAM 2 both the enter and the leave answer 1; the same settings sent with 1 are
        // answered 0.
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_ENTER_LIBRARY_SCREEN, 2,
                             reinterpret_cast<LPARAM>(&library330)),
                  1);
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LEAVE_LIBRARY_SCREEN, 2, 0), 1);
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_ENTER_LIBRARY_SCREEN, 1,
                             reinterpret_cast<LPARAM>(&library330)),
                  0);
        // 1032 is the gap in the table and the other three lie past its last number, 1098; a
        // number without a row is answered 0.
        for (UINT number : {1032u, 1099u, 1100u, 1112u})
            EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, number, 0, 0), 0) << name << " " << number;
        // Freed within the loop because all five libraries use the same slot. The check after it
        // makes sure the next series finds the slot empty, so that its own window is the one that
        // answers.
        AfxFreeLibrary(library);
        EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), nullptr) << name << " leaves the slot when freed";
    }
    AfxFreeLibrary(current);
}
} // namespace Serializer330BuildsTest
