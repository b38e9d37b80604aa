// The format-3.10 request tables of the five series against the 3.30 ones, the series' own swap, and the
// installed libraries in slot 19 beside the current serializer.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format270/Files/PictureFileRequests270.h"
#include "Format270/Files/ScriptFileRequests270.h"
#include "Format310/Serializer310Builds.h"
#include "Format330/Serializer330Builds.h"
#include "FormatProfile.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SerializerBuildRows.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace Serializer310BuildsTest
{
using SerializerBuildRows::CheckedRowsOf;
using SerializerBuildRows::RowsOf;
using SerializerBuildRows::SeriesBuild;

// The series string is more than a label for failure messages: the installation test builds the
// folder and the library name from it, so "Tavo" becomes "Tavo\TavoSerialization_310.dll" and must
// keep that spelling.
const SeriesBuild kBuilds[] = {{"Tavo", &ser310::kTavo310Profile},
                               {"Lobi", &ser310::kLobi310Profile},
                               {"Mivo", &ser310::kMivo310Profile},
                               {"Brax", &ser310::kBrax310Profile},
                               {"Cimo", &ser310::kCimo310Profile}};

// Two rows are the same request when both the handler and the worker match. The tests look rows up
// with operator[], which makes a default row for a missing number, so two missing numbers would
// compare equal; where presence matters it is tested by count.
bool SameRow(const SerializerRequest& a, const SerializerRequest& b)
{
    return a.handler == b.handler && a.worker == b.worker;
}

TEST(Serializer310Builds, EverySeriesAnswersTheNumbersFrom1025To1091But1032InSlot19)
{
    for (const SeriesBuild& row : kBuilds)
    {
        std::map<UINT, SerializerRequest> rows = CheckedRowsOf(row);
        // 1025 to 1091 are 67 numbers, and 1032 is left out, which gives 66. Together with the
        // loop below this also excludes a row outside the range the loop walks.
        EXPECT_EQ(rows.size(), 66u) << row.series;
        // The loop runs on to 1099 so that 1092 to 1099 are shown to be absent, not merely
        // untested.
        for (UINT number = 1025; number <= 1099; ++number)
            EXPECT_EQ(rows.count(number), number == 1032 || number > 1091 ? 0u : 1u)
                << row.series << " " << number;
        // This comes after the size and count checks because operator[] would insert a missing
        // number and change both.
        EXPECT_TRUE(SameRow(rows[1091], rows[1077])) << row.series;
    }
}

// The numbers 1048 to 1057 name other requests than in format 3.30: a sender of the 3.30 numbering
// reaches the request of this column, not the one it meant.
TEST(Serializer310Builds, NumbersTheRequests1048To1057AsTheContractDoes)
{
    struct Case
    {
        UINT number;
        UINT meaning330; // the later number of what 3.30 answers here
        // The contract constant whose value is the number itself, which the first expectation of
        // the loop confirms.
        UINT meaning310;
    };
    // In 3.10 the two transfer requests stand at 1048 and 1051, in 3.30 at 1056 and 1057. The
    // summary and the representation data therefore move up by one and the six recipe requests by
    // two: loading the recipe list is 1051 in 3.30 and 1053 here.
    const Case cases[] = {
        {1048, WM_SER_READ_PROJECT_SUMMARY, WM_SER_READ_TRANSFER_PROJECT},
        {1049, WM_SER_LOAD_REPRESENTATION_DATA, WM_SER_READ_PROJECT_SUMMARY},
        {1050, WM_SER_SAVE_RECIPE_LIST, WM_SER_LOAD_REPRESENTATION_DATA},
        {1051, WM_SER_LOAD_RECIPE_LIST, WM_SER_READ_TRANSFER_PROJECT_INFO},
        {1052, WM_SER_SAVE_RECIPE_FILE, WM_SER_SAVE_RECIPE_LIST},
        {1053, WM_SER_LOAD_RECIPE_FILE, WM_SER_LOAD_RECIPE_LIST},
        {1054, WM_SER_SAVE_RECIPE_BLOCK, WM_SER_SAVE_RECIPE_FILE},
        {1055, WM_SER_LOAD_RECIPE_BLOCK, WM_SER_LOAD_RECIPE_FILE},
        {1056, WM_SER_READ_TRANSFER_PROJECT, WM_SER_SAVE_RECIPE_BLOCK},
        {1057, WM_SER_READ_TRANSFER_PROJECT_INFO, WM_SER_LOAD_RECIPE_BLOCK},
    };
    // Lobi stands for the common table; Cimo could not, since its 3.10 table has 1048 and 1049
    // exchanged.
    std::map<UINT, SerializerRequest> rows310 = RowsOf(ser310::kLobi310Profile.Requests());
    std::map<UINT, SerializerRequest> rows330 = RowsOf(ser330::kLobi330Profile.Requests());
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.meaning310, c.number) << "the contract's number of the request";
        EXPECT_EQ(ser330::LaterNumberOf(c.number), c.meaning330) << c.number;
        // The row is found by meaning: for 1048, the transfer project, the 3.30 table is entered
        // at 1056.
        const SerializerRequest& meant = rows330[ser330::NumberOf330(c.meaning310)];
        EXPECT_TRUE(SameRow(rows310[c.number], meant)) << c.number;
        // Without this check the test would not show that the same number leads to different
        // requests in the two formats.
        EXPECT_FALSE(SameRow(rows310[c.number], rows330[c.number])) << c.number << " reaches another request";
    }
}

// Every request keeps the 3.30 row of its meaning but for the 2.70 workers.
TEST(Serializer310Builds, KeepsThe330RowOfEachMeaningButThe270Workers)
{
    // These four rows carry a worker and a null handler, and are left out of the comparison with
    // 3.30 further down.
    const std::pair<UINT, SerializerWorker> workers270[] = {
        {WM_SER_SAVE_PICTURE_LIBRARY, &ser270::SavePictureLibrary},
        {WM_SER_LOAD_PICTURE_LIBRARY, &ser270::LoadPictureLibrary},
        {WM_SER_LOAD_SCRIPT_FILE, &ser270::LoadScriptFile},
        {WM_SER_SAVE_SCRIPT_FILE, &ser270::SaveScriptFile}};
    std::map<UINT, SerializerRequest> rows330 = RowsOf(ser330::kLobi330Profile.Requests());
    std::map<UINT, SerializerRequest> rows = RowsOf(ser310::kLobi310Profile.Requests());
    for (const auto& [number, worker] : workers270)
    {
        EXPECT_TRUE(rows[number].handler == nullptr) << number;
        EXPECT_TRUE(rows[number].worker == worker) << number;
    }
    for (const auto& [number, request] : rows)
    {
        bool own = false;
        for (const auto& worker : workers270)
            own = own || worker.first == number;
        if (!own)
        {
            // The number is translated before the lookup, as equal numbers can mean different
            // requests: 1053 is compared with the 3.30 row 1051.
            EXPECT_TRUE(SameRow(request, rows330[ser330::NumberOf330(number)])) << number;
        }
    }
}

// The Cimo 3.10 builds alone swap 1048 and 1049; its 3.30 builds and the other series' do not.
TEST(Serializer310Builds, TheCimoBuildsSwapTheTransferHeaderAndTheSummary)
{
    std::map<UINT, SerializerRequest> lobi = RowsOf(ser310::kLobi310Profile.Requests());
    std::map<UINT, SerializerRequest> cimo = RowsOf(ser310::kCimo310Profile.Requests());
    EXPECT_TRUE(SameRow(cimo[1048], lobi[1049]));
    EXPECT_TRUE(SameRow(cimo[1049], lobi[1048]));
    // The neighbours on both sides show that the exchange stops at the two numbers.
    for (UINT number : {1047u, 1050u, 1051u})
        EXPECT_TRUE(SameRow(cimo[number], lobi[number])) << number;
    std::map<UINT, SerializerRequest> lobi330 = RowsOf(ser330::kLobi330Profile.Requests());
    std::map<UINT, SerializerRequest> cimo330 = RowsOf(ser330::kCimo330Profile.Requests());
    for (UINT number : {1048u, 1049u})
        EXPECT_TRUE(SameRow(cimo330[number], lobi330[number])) << number;
    // The series' own mapping has to agree with the tables above: 1048 is answered as 1049 in
    // format 310 and stays 1048 in 330.
    EXPECT_EQ(kCimoSerializerSeries.AnsweredAs(1048, 310), 1049u);
    EXPECT_EQ(kCimoSerializerSeries.AnsweredAs(1048, 330), 1048u);
}

// The model codes a 3.10 header keeps, series by series.
TEST(Serializer310Builds, EachProfileKeepsItsSeriesModelsOfFormat310)
{
    struct Case
    {
        const FormatProfile* profile;
        uint8_t stored;
        // The model expected from the header byte, or -1 when the profile does not keep that code.
        int32_t model;
    };
    // A code counts only within its series: 14 is kept by Brax and refused by Cimo, 15 the other
    // way round. The bytes 0 and 255 cover both ends of the range.
    const Case cases[] = {{&ser310::kTavo310Profile, 23, 23}, {&ser310::kTavo310Profile, 21, -1},
                          {&ser310::kLobi310Profile, 21, 21}, {&ser310::kMivo310Profile, 19, 19},
                          {&ser310::kBrax310Profile, 14, 14}, {&ser310::kBrax310Profile, 15, -1},
                          {&ser310::kCimo310Profile, 15, 15}, {&ser310::kCimo310Profile, 13, -1},
                          {&ser310::kCimo310Profile, 14, -1}, {&ser310::kCimo310Profile, 0, -1},
                          {&ser310::kLobi310Profile, 255, -1}};
    // The byte is cast to int for the message because a stream would print a uint8_t as a
    // character.
    for (const Case& c : cases)
        EXPECT_EQ(c.profile->ModelOfHeader(c.stored), c.model) << c.profile->series->name << " " << int(c.stored);
}

// Every series' library, from its series folder of the installation, registers in slot 19 beside the
// current serializer and answers 0 to the numbers it lacks.
TEST(Serializer310Builds, EachInstalledLibraryAnswersInSlot19BesideTheCurrentSerializer)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    // The current serializer is loaded before the loop and freed after it, so its slot can be
    // compared with slot 19 for each library in turn.
    HINSTANCE current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    ASSERT_NE(current, nullptr);
    for (const SeriesBuild& row : kBuilds)
    {
        const std::string name = std::string(row.series) + "\\" + row.series + "Serialization_310.dll";
        HINSTANCE library = AfxLoadLibrary(InstalledFile(name).c_str());
        ASSERT_NE(library, nullptr) << name;
        // The window must be there first, so that the zeros expected below are the answers of a
        // registered library.
        ASSERT_NE(GetSlotWindow(SLOT_SERIALIZER), nullptr) << name;
        EXPECT_NE(GetSlotWindow(SLOT_SERIALIZER), GetSlotWindow(SLOT_CURRENT_SERIALIZER));
        for (UINT number : {1032u, 1092u, 1093u, 1094u, 1095u, 1096u, 1097u, 1098u})
            EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, number, 0, 0), 0) << name << " " << number;
        // Each library is freed before the next is loaded, because all five use slot 19. The empty
        // slot checked afterwards ensures that the next round does not find the window of the
        // previous library.
        AfxFreeLibrary(library);
        EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), nullptr) << name << " leaves the slot when freed";
    }
    AfxFreeLibrary(current);
}
} // namespace Serializer310BuildsTest
