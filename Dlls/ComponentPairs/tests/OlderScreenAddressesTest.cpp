// The installed format-4.10 serializer with the installed device manager and screen-object library:
// an older screen names its parts' addresses itself, and the device manager holds none of them when
// the screen is read during a conversion. The load must register them, so that the loaded part keeps
// an address handle that names the stored address.
#include "OlderScreenPair.h"

#include <string>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/ScreenObjects/LampRecord.h"

namespace OlderScreenAddressesTests
{

class OlderScreenAddresses : public OlderScreenPair
{
protected:
    void SetUp() override
    {
        StandIns();
        Load({"Seva\\SevaDeviceManager.dll", "Seva\\SevaScreenEntities.dll", "Rask\\RaskSerialization_410.dll"});
        OpenDeviceType();
    }
};

// The device manager's text of "D300".
const char* const kStoredAddress = "D 00300";

TEST_F(OlderScreenAddresses, ALoadedPartKeepsTheAddressTheScreenNames)
{
    SaveScreenWithLampOn("D300");
    if (!HasFatalFailure())
    {
        EXPECT_STREQ(LoadedLampAddress(WM_SER_LOAD_SCREEN), kStoredAddress);
    }
}

TEST_F(OlderScreenAddresses, AQuietlyLoadedPartKeepsTheAddressTheScreenNames)
{
    SaveScreenWithLampOn("D300");
    if (!HasFatalFailure())
    {
        EXPECT_STREQ(LoadedLampAddress(WM_SER_LOAD_SCREEN_QUIET), kStoredAddress);
    }
}
} // namespace OlderScreenAddressesTests
