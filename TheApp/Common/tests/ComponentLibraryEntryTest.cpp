// A component library's entry point: loading the library puts its window into its slot (and its
// resources on the chain), freeing it takes both away; a library whose window cannot be made does not
// load and leaves nothing behind.
#include <gtest/gtest.h>

#include "CString.h"
#include "InstallationFolder.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "fixtures/EntryComponentIds.h"

namespace
{
HMODULE LoadFixture(const char* name)
{
    return LoadLibraryA((TestProgramFolder() + name).c_str());
}

bool ChainHasFixtureText()
{
    CString text;
    return text.LoadString(IDS_ENTRY_FIXTURE) && text == "entry fixture";
}
} // namespace

TEST(ComponentLibraryEntry, LoadingPutsTheWindowIntoItsSlotAndFreeingTakesItAway)
{
    SlotTableProcess host;
    ASSERT_TRUE(host.IsReady());
    ASSERT_EQ(nullptr, GetSlotWindow(SLOT_SCREEN_ENTITIES));

    HMODULE library = LoadFixture("EntryFixturePlain.dll");
    ASSERT_NE(nullptr, library);
    HWND window = GetSlotWindow(SLOT_SCREEN_ENTITIES);
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(1, host.RegisterRequestCount());
    EXPECT_FALSE(ChainHasFixtureText()) << "a library without resources joins no chain";

    ASSERT_TRUE(FreeLibrary(library));
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_SCREEN_ENTITIES));
    EXPECT_FALSE(IsWindow(window));
}

TEST(ComponentLibraryEntry, ALibraryWithResourcesIsOnTheChainWhileLoaded)
{
    SlotTableProcess host;
    ASSERT_TRUE(host.IsReady());
    ASSERT_FALSE(ChainHasFixtureText());

    HMODULE library = LoadFixture("EntryFixtureResources.dll");
    ASSERT_NE(nullptr, library);
    HWND window = GetSlotWindow(SLOT_PROJECT_MANAGER);
    EXPECT_NE(nullptr, window);
    EXPECT_TRUE(ChainHasFixtureText());

    ASSERT_TRUE(FreeLibrary(library));
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_PROJECT_MANAGER));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(ChainHasFixtureText()) << "the freed library left the chain";
}

TEST(ComponentLibraryEntry, ALibraryWhoseWindowCannotBeMadeDoesNotLoad)
{
    SlotTableProcess host;
    ASSERT_TRUE(host.IsReady());

    EXPECT_EQ(nullptr, LoadFixture("EntryFixtureFails.dll"));
    EXPECT_EQ(nullptr, GetModuleHandleA("EntryFixtureFails.dll"));
    EXPECT_FALSE(ChainHasFixtureText()) << "nothing of the failed library stays on the chain";
    EXPECT_EQ(0, host.RegisterRequestCount());
}
