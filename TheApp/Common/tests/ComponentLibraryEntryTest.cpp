// A component library's entry point: loading the library puts its window into its slot (and its
// resources on the chain), freeing it takes both away; a library whose window cannot be made does not
// load and leaves nothing behind. The attach hook runs once the window stands, the detach hook on
// every detach. A library without a window (a dialog library) runs only its own load and free steps.
#include <gtest/gtest.h>

#include <string>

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

// The hooks the fixtures ran since the last call, in order.
std::string TakeHooksRun()
{
    char text[256] = "";
    GetEnvironmentVariableA(ENTRY_FIXTURE_HOOKS, text, sizeof text);
    SetEnvironmentVariableA(ENTRY_FIXTURE_HOOKS, nullptr);
    return text;
}
} // namespace

TEST(ComponentLibraryEntry, LoadingPutsTheWindowIntoItsSlotAndFreeingTakesItAway)
{
    SlotTableProcess host;
    ASSERT_TRUE(host.IsReady());
    ASSERT_EQ(nullptr, GetSlotWindow(SLOT_SCREEN_ENTITIES));
    TakeHooksRun();

    HMODULE library = LoadFixture("EntryFixturePlain.dll");
    ASSERT_NE(nullptr, library);
    HWND window = GetSlotWindow(SLOT_SCREEN_ENTITIES);
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(1, host.RegisterRequestCount());
    EXPECT_FALSE(ChainHasFixtureText()) << "a library without resources joins no chain";
    EXPECT_EQ("attached;", TakeHooksRun());

    ASSERT_TRUE(FreeLibrary(library));
    EXPECT_EQ(nullptr, GetSlotWindow(SLOT_SCREEN_ENTITIES));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ("detached;", TakeHooksRun());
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
    TakeHooksRun();

    EXPECT_EQ(nullptr, LoadFixture("EntryFixtureFails.dll"));
    EXPECT_EQ("detached;", TakeHooksRun()) << "a library that does not load runs only its detach hook";
    EXPECT_EQ(nullptr, GetModuleHandleA("EntryFixtureFails.dll"));
    EXPECT_FALSE(ChainHasFixtureText()) << "nothing of the failed library stays on the chain";
    EXPECT_EQ(0, host.RegisterRequestCount());
}

TEST(ComponentLibraryEntry, ALibraryWithoutAWindowRunsItsLoadAndFreeStepsAndTakesNoSlot)
{
    SlotTableProcess host;
    ASSERT_TRUE(host.IsReady());
    TakeHooksRun();

    HMODULE library = LoadFixture("EntryFixtureWindowless.dll");
    ASSERT_NE(nullptr, library);
    EXPECT_EQ("attach;", TakeHooksRun()) << "the load step gets the library's instance";
    EXPECT_EQ(0, host.RegisterRequestCount());

    ASSERT_TRUE(FreeLibrary(library));
    EXPECT_EQ("detach;", TakeHooksRun());
    EXPECT_EQ(nullptr, GetModuleHandleA("EntryFixtureWindowless.dll"));
}

TEST(ComponentLibraryEntry, ALibraryWithoutAWindowWhoseLoadStepRefusesDoesNotLoad)
{
    SlotTableProcess host;
    ASSERT_TRUE(host.IsReady());
    TakeHooksRun();

    EXPECT_EQ(nullptr, LoadFixture("EntryFixtureWindowlessRefuses.dll"));
    EXPECT_EQ("attach;detach;", TakeHooksRun()) << "the free step undoes what a refused load began";
    EXPECT_EQ(nullptr, GetModuleHandleA("EntryFixtureWindowlessRefuses.dll"));
}
