// "PLUGINS\Pellam.dll" loaded from the installation folder as the Seva core's full load loads it: it
// loads, takes no slot of the table, and is gone again after its one free.
#include <gtest/gtest.h>

#include <array>

#include "InstallationFolder.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{

std::array<HWND, kSlotCount> Slots()
{
    std::array<HWND, kSlotCount> slots = {};
    for (int slot = 0; slot < kSlotCount; ++slot)
        slots[slot] = GetSlotWindow(slot);
    return slots;
}
} // namespace

TEST(Pellam, LoadsWithoutTakingASlotAndFreesCleanly)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    const std::array<HWND, kSlotCount> before = Slots();
    const int registrations = process.RegisterRequestCount();

    HMODULE library = LoadLibraryA(InstalledFile("PLUGINS\\Pellam.dll").c_str());
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(Slots(), before);
    EXPECT_EQ(process.RegisterRequestCount(), registrations) << "it asked the hub for a slot";

    EXPECT_TRUE(FreeLibrary(library));
    EXPECT_EQ(GetModuleHandleA("Pellam.dll"), nullptr);
    EXPECT_EQ(Slots(), before);
}
