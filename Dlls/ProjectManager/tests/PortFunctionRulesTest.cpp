// The functions a template port may take under each series' rules: the port list's mode byte and
// sub-mode byte, the port's kind and whether some port is an O/I Link slave.
#include <gtest/gtest.h>

#include "PortFunctionRules.h"
#include "ProjectManagerSeries.h"
#include "SevaProjectManagerSeries.h"

namespace
{
PortFunctionRules RulesOf(const ProjectManagerSeries& series, uint8_t mode, uint8_t subMode)
{
    return PortFunctionRules(mode, subMode, series.oiLinkPortServesHost, series.portsFollowSubMode);
}

TEST(PortFunctionRules, EachSeriesOffersThePortFunctionsOfItsRules)
{
    struct Case
    {
        const ProjectManagerSeries& series;
        uint8_t mode;
        uint8_t subMode;
        int32_t kind;
        int32_t code;
        bool anyLinkSlave;
        bool available;
    };
    const Case cases[] = {
        // mode 0: the O/I Link port serves the host in Seva, Brax and Tavo, not in Lobi, Mivo and Cimo
        {SevaProjectManagerSeries(), 0, 0, kPortOiLink, kFunctionHost, false, true},
        {BraxProjectManagerSeries(), 0, 0, kPortOiLink, kFunctionHost, false, true},
        {TavoProjectManagerSeries(), 0, 0, kPortOiLink, kFunctionHost, false, true},
        {LobiProjectManagerSeries(), 0, 0, kPortOiLink, kFunctionHost, false, false},
        {MivoProjectManagerSeries(), 0, 0, kPortOiLink, kFunctionHost, false, false},
        {CimoProjectManagerSeries(), 0, 0, kPortOiLink, kFunctionHost, false, false},
        {MivoProjectManagerSeries(), 0, 0, kPortOiLink, kFunctionPrinter, false, true},
        {MivoProjectManagerSeries(), 0, 0, kPortOiLink, kFunctionLinkMaster, false, false},
        // mode 1: the first serial port's host follows the sub-mode except in Cimo
        {SevaProjectManagerSeries(), 1, 2, kPortSerial1, kFunctionHost, false, false},
        {SevaProjectManagerSeries(), 1, 1, kPortSerial1, kFunctionLinkSlave, false, false},
        {CimoProjectManagerSeries(), 1, 2, kPortSerial1, kFunctionHost, false, true},
        {CimoProjectManagerSeries(), 1, 1, kPortSerial1, kFunctionLinkSlave, false, true},
        {CimoProjectManagerSeries(), 1, 0, kPortSerial1, kFunctionNone, false, false},
        {CimoProjectManagerSeries(), 1, 0, kPortSerial1, kFunctionUser2, false, false},
        {CimoProjectManagerSeries(), 1, 0, kPortSerial2, kFunctionLinkMaster, false, false},
        {SevaProjectManagerSeries(), 1, 0, kPortSerial2, kFunctionLinkMaster, false, true},
        {CimoProjectManagerSeries(), 1, 0, kPortEthernet, kFunctionHost, false, false},
        // mode 2: the Ethernet port keeps every function in Cimo; the first serial port no host
        {SevaProjectManagerSeries(), 2, 0, kPortEthernet, kFunctionHost, true, false},
        {SevaProjectManagerSeries(), 2, 0, kPortEthernet, kFunctionNone, false, false},
        {CimoProjectManagerSeries(), 2, 0, kPortEthernet, kFunctionHost, true, true},
        {CimoProjectManagerSeries(), 2, 0, kPortEthernet, kFunctionNone, false, true},
        {CimoProjectManagerSeries(), 2, 1, kPortSerial1, kFunctionHost, false, false},
        {CimoProjectManagerSeries(), 2, 1, kPortSerial1, kFunctionLinkSlave, false, true},
        {SevaProjectManagerSeries(), 2, 1, kPortSerial1, kFunctionLinkSlave, false, false},
        // another mode byte applies no rule
        {CimoProjectManagerSeries(), 3, 0, kPortSerial1, kFunctionHost, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RulesOf(c.series, c.mode, c.subMode).IsAvailable(c.kind, c.code, c.anyLinkSlave), c.available)
            << c.series.name << " mode " << int(c.mode) << "/" << int(c.subMode) << " kind " << c.kind << " code "
            << c.code;
}
} // namespace
