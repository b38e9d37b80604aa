// The installed format-4.50 serializer of the Rask series with the installed Rask device manager and
// screen-object library: a screen the 4.50 library saves names its part's address, and the load
// registers that address again with the Rask device manager, so that the loaded part keeps a handle that
// names the stored address, whether the load tells the other components or not.
#include "OlderScreenPair.h"

namespace Rask450ScreenAddressesTests
{
class Rask450ScreenAddresses : public OlderScreenPair
{
protected:
    void SetUp() override
    {
        StandIns();
        Load({"Rask\\RaskDeviceManager.dll", "Rask\\RaskScreenEntities.dll",
              "Rask\\RaskSerialization_450.dll"});
        OpenDeviceType();
    }
};

TEST_F(Rask450ScreenAddresses, ALoadedPartKeepsTheAddressTheScreenNames)
{
    SaveScreenWithLampOn("D300");
    if (!HasFatalFailure())
    {
        EXPECT_STREQ(LoadedLampAddress(WM_SER_LOAD_SCREEN), "D 00300");
    }
}

TEST_F(Rask450ScreenAddresses, AQuietlyLoadedPartKeepsTheAddressTheScreenNames)
{
    SaveScreenWithLampOn("D300");
    if (!HasFatalFailure())
    {
        EXPECT_STREQ(LoadedLampAddress(WM_SER_LOAD_SCREEN_QUIET), "D 00300");
    }
}
} // namespace Rask450ScreenAddressesTests
