// The format-2.00 request table and the installed Brax library in slot 19: one table of the eleven
// numbers, each answering 0 while its worker is to come (every one is built but the picture library's),
// and every other number unanswered.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "Format200/Conversion/ConversionRequest200.h"
#include "Format200/Files/DeviceListRequest200.h"
#include "Format200/Files/PictureLibraryRequest200.h"
#include "Format200/Serializer200Builds.h"
#include "FormatProfile.h"
#include "InstallationFolder.h"
#include "Module.h"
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
    bool toCome; // answers 0 until the 2.00 worker comes
};

// clang-format off
const NumberRow kNumbers[] = {
    {1026, false}, {1035, false}, {1036, false}, {1039, false}, {1041, false}, {1042, false},
    {1043, false}, {1044, false}, {1045, false}, {1046, false}, {1047, false},
};
// clang-format on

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
    for (int32_t i = 0; i < build.requestCount; ++i)
    {
        const SerializerRequest& request = build.requests[i];
        EXPECT_TRUE(Listed(request.number)) << request.number;
        EXPECT_EQ(ser200::WorkerToCome(request.number), request.handler == &CSerializerWnd::OnWorkerNotBuilt)
            << request.number;
    }
    for (const NumberRow& row : kNumbers)
        EXPECT_EQ(ser200::WorkerToCome(row.number), row.toCome) << row.number;
    struct BuiltRow
    {
        UINT number;
        SerializerWorker worker;
    };
    const BuiltRow built[] = {{1026, &OlderScreenLoads::LoadScreen},
                              {1043, &ser200::ConvertProjectFiles},
                              {1035, &ser200::LoadPictureLibrary},
                              {1044, &ser200::LoadDeviceList}};
    for (const BuiltRow& row : built)
    {
        const SerializerRequest* request =
            std::find_if(build.requests, build.requests + build.requestCount,
                         [&row](const SerializerRequest& candidate) { return candidate.number == row.number; });
        ASSERT_NE(request, build.requests + build.requestCount) << row.number;
        EXPECT_TRUE(request->handler == nullptr && request->worker == row.worker) << row.number;
    }
}

// The library from the Brax folder of the installation registers in slot 19; the screen save of the
// later formats and every number 2.00 lacks answer 0, and so does each request still to come.
TEST(Serializer200Builds, TheInstalledLibraryAnswersInSlot19)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    HINSTANCE library = AfxLoadLibrary(InstalledFile("Brax\\BraxSerialization_200.dll").c_str());
    ASSERT_NE(library, nullptr);
    ASSERT_NE(GetSlotWindow(SLOT_SERIALIZER), nullptr);
    for (const NumberRow& row : kNumbers)
    {
        if (row.toCome)
        {
            EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, row.number, 0, 0), 0) << row.number;
        }
    }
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
