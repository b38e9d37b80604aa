// The format-2.00 request table and the installed Brax library in slot 19: one table of the eleven
// numbers, each bound to its 2.00 worker, and every other number unanswered.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format200/Conversion/ConversionRequest200.h"
#include "Format200/Files/DeviceDatRequest200.h"
#include "Format200/Files/DeviceListRequest200.h"
#include "Format200/Files/MessageFileRequest200.h"
#include "Format200/Files/PictureLibraryRequest200.h"
#include "Format200/Files/ProjectFileRequests200.h"
#include "Format200/Files/ScreensFileRequest200.h"
#include "Format200/Serializer200Builds.h"
#include "FormatProfile.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SerializerBuildRows.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "Service/OlderScreenLoads.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace Serializer200BuildsTest
{
struct NumberRow
{
    UINT number;
    SerializerWorker worker;
};

const NumberRow kNumbers[] = {
    {1026, &OlderScreenLoads::LoadScreen},        {1035, &ser200::LoadPictureLibrary},
    {1036, &ser200::LoadMessageFile},             {1039, &ser200::LoadProjectFile},
    {1041, &ser200::LoadScreensFile},             {1042, &ser200::ReadProjectSettings},
    {1043, &ser200::ConvertProjectFiles},         {1044, &ser200::LoadDeviceList},
    {1045, &ser200::PackDeviceFile},              {1046, &ser200::ImportProjectSettingsPairs},
    {1047, &ser200::ExportProjectSettingsPairs},
};

bool Listed(UINT number)
{
    return std::any_of(std::begin(kNumbers), std::end(kNumbers),
                       [number](const NumberRow& row) { return row.number == number; });
}

TEST(Serializer200Builds, TheBraxBuildAnswersElevenNumbersInSlot19)
{
    const SerializerBuild& build = ser200::kBrax200Profile.Requests();
    EXPECT_EQ(&build, &ser200::Brax200Build());
    EXPECT_EQ(build.slot, SLOT_SERIALIZER);
    EXPECT_EQ(build.profile, &ser200::kBrax200Profile);
    EXPECT_EQ(ser200::kBrax200Profile.series, &kBraxSerializerSeries);
    EXPECT_STREQ(ser200::kBrax200Profile.version, "2.00");
    EXPECT_EQ(ser200::kBrax200Profile.versionNumber, 200);
    EXPECT_FALSE(build.screenRules.handOverBracket);
    EXPECT_FALSE(build.screenRules.tellsUserManager);
    ASSERT_EQ(build.requestCount, static_cast<int32_t>(std::size(kNumbers)));
    for (const NumberRow& row : kNumbers)
    {
        const SerializerRequest* request =
            std::find_if(build.requests, build.requests + build.requestCount,
                         [&row](const SerializerRequest& candidate) { return candidate.number == row.number; });
        ASSERT_NE(request, build.requests + build.requestCount) << row.number;
        EXPECT_TRUE(request->handler == nullptr && request->worker == row.worker) << row.number;
    }
}

// The 2.00 table row by row, each number with what it does in the later formats' terms: the numbers are
// theirs, the conversion of the whole project at 1043 and the device file's packing at 1045.
TEST(Serializer200Builds, TheFormatsTableGivesEachNumberItsJob)
{
    // clang-format off
    const std::vector<SerializerBuildRows::FormatRequestRow> rows = {
        {1026, WM_SER_LOAD_SCREEN},                 {1035, WM_SER_LOAD_PICTURE_LIBRARY},
        {1036, WM_SER_LOAD_MESSAGE_FILE},           {1039, WM_SER_LOAD_PROJECT_FILE},
        {1041, WM_SER_LOAD_SCREENS_FILE},           {1042, WM_SER_READ_PROJECT_SETTINGS},
        {1043, WM_SER_SAVE_TAG_FILES},              {1044, WM_SER_LOAD_DEVICE_FILE},
        {1045, WM_SER_PACK_TAG_FILES},              {1046, WM_SER_IMPORT_PROJECT_SETTINGS_CSV},
        {1047, WM_SER_EXPORT_PROJECT_SETTINGS_CSV},
    };
    // clang-format on
    const SerializerBuildRows::SeriesBuild builds[] = {{"Brax", &ser200::kBrax200Profile}};
    SerializerBuildRows::ExpectTheFormatsRows(rows, builds, [](UINT number) { return number; });
    for (const SerializerBuildRows::FormatRequestRow& row : rows)
        EXPECT_TRUE(Listed(row.number)) << row.number;
}

// The library from the Brax folder of the installation registers in slot 19; the screen save of the
// later formats and every number 2.00 lacks answer 0.
TEST(Serializer200Builds, TheInstalledLibraryAnswersInSlot19)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    HINSTANCE library = AfxLoadLibrary(InstalledFile("Brax\\BraxSerialization_200.dll").c_str());
    ASSERT_NE(library, nullptr);
    ASSERT_NE(GetSlotWindow(SLOT_SERIALIZER), nullptr);
    for (UINT number = 1024; number <= 1112; ++number)
    {
        if (!Listed(number))
        {
            EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, number, 0, 0), 0) << number;
        }
    }
    AfxFreeLibrary(library);
    EXPECT_EQ(GetSlotWindow(SLOT_SERIALIZER), nullptr);
}
} // namespace Serializer200BuildsTest
