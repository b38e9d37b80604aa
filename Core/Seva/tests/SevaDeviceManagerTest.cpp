// The Seva series' device manager as the core loads it: the installed "Seva\SevaDeviceManager.dll",
// loaded from the installation folder by the core's component loader, opens the definition file that
// the project database names for a protocol.
#include <gtest/gtest.h>

#include <string>

#include "ComponentLibraries.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "InstallationFolder.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
const SeriesLibrary kDeviceManager[] = {{"Seva\\SevaDeviceManager.dll", SLOT_DEVICE_MANAGER}};
const int32_t kOrder[] = {0};

SeriesTable DeviceManagerOnly()
{
    SeriesTable series = {};
    series.name = "Seva";
    series.folder = "Seva\\";
    series.libraries = kDeviceManager;
    series.libraryCount = 1;
    series.freeOrder = kOrder;
    return series;
}
} // namespace

TEST(SevaDeviceManager, TheInstalledLibraryOpensAProtocolsDefinitionFile)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    const SeriesTable series = DeviceManagerOnly();
    {
        ComponentLibraries libraries(series, InstallationFolder().c_str());
        ASSERT_TRUE(libraries.Load());
        ASSERT_NE(GetSlotWindow(SLOT_DEVICE_MANAGER), nullptr);
        CString definitionFile = InstalledFile("CONFIGURATIONDATA\\Devices\\ModbusRtu.def").c_str();
        EXPECT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, 0, reinterpret_cast<LPARAM>(&definitionFile)),
                  1);
        CString symbol = "D";
        uint8_t device = 0;
        EXPECT_EQ(SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_AREA_INFO, reinterpret_cast<WPARAM>(&symbol),
                             reinterpret_cast<LPARAM>(&device)),
                  1);
        EXPECT_EQ(device, 0x10);
    }
    EXPECT_EQ(GetSlotWindow(SLOT_DEVICE_MANAGER), nullptr) << "freeing the library empties its slot";
}
