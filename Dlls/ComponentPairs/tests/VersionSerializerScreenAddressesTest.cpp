// The installed format-4.20 and 4.50 serializers of each series with that series' installed device
// manager and screen-object library: a screen the version library saves (1025) names its part's
// address, and the load (1026, or its quiet form) registers that address again with the device manager,
// so that the loaded part keeps a handle that names the stored address, whether the load tells the other
// components or not.
#include "OlderScreenPair.h"

#include <ostream>
#include <string>
#include <vector>

namespace VersionSerializerScreenAddressesTests
{
struct SeriesLibraries
{
    const char* name;
    std::vector<std::string> libraries;
};

void PrintTo(const SeriesLibraries& row, std::ostream* out)
{
    *out << row.name;
}

const SeriesLibraries kSeries[] = {
    {"Rask420", {"Rask\\RaskDeviceManager.dll", "Rask\\RaskScreenEntities.dll", "Rask\\RaskSerialization_420.dll"}},
    {"Seva420", {"Seva\\SevaDeviceManager.dll", "Seva\\SevaScreenEntities.dll", "Seva\\SevaSerialization_420.dll"}},
    {"Rask450", {"Rask\\RaskDeviceManager.dll", "Rask\\RaskScreenEntities.dll", "Rask\\RaskSerialization_450.dll"}},
    {"Seva450", {"Seva\\SevaDeviceManager.dll", "Seva\\SevaScreenEntities.dll", "Seva\\SevaSerialization_450.dll"}},
};

class VersionSerializerScreenAddresses : public OlderScreenPair, public ::testing::WithParamInterface<SeriesLibraries>
{
protected:
    void SetUp() override
    {
        StandIns();
        Load(GetParam().libraries);
        OpenDeviceType();
    }
};

TEST_P(VersionSerializerScreenAddresses, ALoadedPartKeepsTheAddressTheScreenNames)
{
    SaveScreenWithLampOn("D300");
    if (!HasFatalFailure())
    {
        EXPECT_STREQ(LoadedLampAddress(WM_SER_LOAD_SCREEN), "D 00300");
    }
}

TEST_P(VersionSerializerScreenAddresses, AQuietlyLoadedPartKeepsTheAddressTheScreenNames)
{
    SaveScreenWithLampOn("D300");
    if (!HasFatalFailure())
    {
        EXPECT_STREQ(LoadedLampAddress(WM_SER_LOAD_SCREEN_QUIET), "D 00300");
    }
}

INSTANTIATE_TEST_SUITE_P(Series, VersionSerializerScreenAddresses, ::testing::ValuesIn(kSeries),
                         [](const ::testing::TestParamInfo<SeriesLibraries>& info)
                         { return std::string(info.param.name); });
} // namespace VersionSerializerScreenAddressesTests
