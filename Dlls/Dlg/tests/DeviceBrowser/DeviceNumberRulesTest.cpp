// The device numbers at the edges of the panel's own areas: station, notation and controller area.
#include <gtest/gtest.h>

#include "DeviceBrowser/DeviceNumberRules.h"

namespace
{
struct NumberCase
{
    int device;
    bool controller; // a station and the alternate notation
    bool area;       // a controller area a registered address can name
};

TEST(DeviceNumberRules, ThePanelsOwnAreasHaveNoStationAndNumberZeroNoArea)
{
    const NumberCase cases[] = {
        {0, true, false},   {1, true, true},     {111, true, true},   {112, false, false},
        {127, false, false}, {128, true, true},  {239, true, true},   {240, false, false},
        {255, false, false}, {256, false, false}, {-1, true, false},
    };
    for (const NumberCase& c : cases)
    {
        SCOPED_TRACE(c.device);
        EXPECT_EQ(DeviceNumberRules::IsControllerDevice(c.device), c.controller);
        EXPECT_EQ(DeviceNumberRules::IsStationless(c.device), !c.controller);
        EXPECT_EQ(DeviceNumberRules::IsControllerArea(c.device), c.area);
    }
}
} // namespace
