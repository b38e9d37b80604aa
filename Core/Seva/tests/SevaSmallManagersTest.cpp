// The core's component loader with the installed message, script and protocol managers: each loads
// from the installation folder into its slot and leaves it when freed.
#include <gtest/gtest.h>

#include "ComponentLibraries.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "InstallationFolder.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
const SeriesLibrary kManagers[] = {
    {"Seva\\SevaMessageManager.dll", SLOT_MESSAGE_MANAGER},
    {"Seva\\SevaScriptManager.dll", SLOT_SCRIPT_MANAGER},
    {"Seva\\SevaProtocolManager.dll", SLOT_PROTOCOL_MANAGER},
};
const int32_t kOrder[] = {2, 1, 0};

SeriesTable ManagersOnly()
{
    SeriesTable series = {};
    series.name = "Seva";
    series.folder = "Seva\\";
    series.libraries = kManagers;
    series.libraryCount = 3;
    series.freeOrder = kOrder;
    return series;
}
} // namespace

TEST(SevaSmallManagers, TheInstalledLibrariesLoadIntoTheirSlotsAndLeaveThemWhenFreed)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    const SeriesTable series = ManagersOnly();
    {
        ComponentLibraries libraries(series, InstallationFolder().c_str());
        ASSERT_TRUE(libraries.Load());
        for (const SeriesLibrary& library : kManagers)
            EXPECT_NE(GetSlotWindow(library.slot), nullptr) << library.file;
        ProjectArraySetting table;
        EXPECT_EQ(SendToSlot(SLOT_PROTOCOL_MANAGER, WM_PROTO_GET_TABLE, 0, reinterpret_cast<LPARAM>(&table)), 1);
        EXPECT_EQ(table.m_Interfaces.GetSize(), 0) << "no project database: no built-in protocols";
    }
    for (const SeriesLibrary& library : kManagers)
        EXPECT_EQ(GetSlotWindow(library.slot), nullptr) << library.file;
}
