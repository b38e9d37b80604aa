// The series' component libraries as a project start loads them: three fixture libraries of a test
// series that register a slot each and log their loads and frees, so that the order, a second project
// start and the free are seen from the libraries' side.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "ProgramFolder.h"
#include "ComponentLibraries.h"
#include "OlderCoreSeries.h"
#include "ProjectManagerSeries.h"
#include "SevaProjectManagerSeries.h"
#include "RaskSeries.h"
#include "SevaSeries.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace ComponentLibrariesTests
{
const SeriesLibrary kFixtures[] = {
    {"CoreSeries\\CoreFixtureC.dll", 7},
    {"CoreSeries\\CoreFixtureA.dll", 1},
    {"CoreSeries\\CoreFixtureB.dll", 2},
};
const int32_t kFreeOrder[] = {2, 0, 1};
// The short-lived load takes A, B and C, needs A and B, and keeps C.
const int32_t kTemporaryLoad[] = {1, 2, 0};
const int32_t kTemporaryRequired[] = {1, 2};
const int32_t kTemporaryFree[] = {2, 1};
// A test series by field name: load and free lists, the short-lived load's lists.
SeriesTable TestSeries(const SeriesLibrary* libraries, const int32_t* freeOrder, const int32_t* temporaryLoad,
                       const int32_t* temporaryRequired, int32_t requiredCount, const int32_t* temporaryFree,
                       int32_t freeCount)
{
    SeriesTable series = {};
    series.name = "Test";
    series.folder = "CoreSeries\\";
    series.libraries = libraries;
    series.libraryCount = 3;
    series.freeOrder = freeOrder;
    series.temporaryLoad = temporaryLoad;
    series.temporaryLoadCount = 3;
    series.temporaryRequired = temporaryRequired;
    series.temporaryRequiredCount = requiredCount;
    series.temporaryFree = temporaryFree;
    series.temporaryFreeCount = freeCount;
    return series;
}

// The takeover list names A.
const int32_t kTakenFromHub[] = {1};
SeriesTable WithTakeOver(SeriesTable series)
{
    series.takenFromHub = kTakenFromHub;
    series.takenFromHubCount = 1;
    return series;
}
const SeriesTable kSeries =
    WithTakeOver(TestSeries(kFixtures, kFreeOrder, kTemporaryLoad, kTemporaryRequired, 2, kTemporaryFree, 2));

const SeriesLibrary kWithMissing[] = {
    {"CoreSeries\\CoreFixtureA.dll", 1},
    {"CoreSeries\\Missing.dll", 3},
    {"CoreSeries\\CoreFixtureB.dll", 2},
};
const int32_t kMissingFreeOrder[] = {0, 1, 2};
const int32_t kMissingRequired[] = {0, 1};
const SeriesTable kSeriesWithMissing =
    TestSeries(kWithMissing, kMissingFreeOrder, kMissingFreeOrder, kMissingRequired, 2, kMissingFreeOrder, 3);

std::vector<const SeriesTable*> AllSeries()
{
    return {&SevaSeries(), &RaskSeries(), &TavoSeries(), &LobiSeries(), &MivoSeries(), &CimoSeries(), &BraxSeries()};
}

std::string LoadLog()
{
    char log[256] = {};
    GetEnvironmentVariableA("CORE_FIXTURE_LOADS", log, sizeof(log));
    return log;
}

bool IsLoaded(const char* name)
{
    return GetModuleHandleA(name) != nullptr;
}

class ComponentLibrariesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        SetEnvironmentVariableA("CORE_FIXTURE_LOADS", "");
    }
    void TearDown() override
    {
        for (const char* name : {"CoreFixtureA.dll", "CoreFixtureB.dll", "CoreFixtureC.dll"})
            EXPECT_FALSE(IsLoaded(name)) << name << " outlived its holder";
    }

    SlotTableProcess m_process;
};

TEST_F(ComponentLibrariesTest, LoadsInSeriesOrderAndFreesInFreeOrder)
{
    {
        ComponentLibraries libraries(kSeries, MainProgramFolder());
        ASSERT_TRUE(libraries.Load());
        EXPECT_EQ(LoadLog(), "CAB");
        for (int slot : {7, 1, 2})
            EXPECT_NE(GetSlotWindow(slot), nullptr) << slot;
        libraries.Free();
        EXPECT_EQ(LoadLog(), "CABbca");
        for (int index = 0; index < libraries.Count(); ++index)
            EXPECT_FALSE(libraries.IsHeld(index));
    }
    EXPECT_EQ(LoadLog(), "CABbca") << "the destructor freed again";
    for (int slot : {7, 1, 2})
        EXPECT_EQ(GetSlotWindow(slot), nullptr) << slot;
}

// Every project start runs the load; a library already held must not be counted up again, or one
// free no longer unloads it and its window stays in its slot after the core has gone.
TEST_F(ComponentLibrariesTest, FurtherProjectStartsLoadNothingAgain)
{
    {
        ComponentLibraries libraries(kSeries, MainProgramFolder());
        ASSERT_TRUE(libraries.Load());
        HINSTANCE first = libraries.Handle(0);
        ASSERT_TRUE(libraries.Load());
        ASSERT_TRUE(libraries.Load());
        EXPECT_EQ(libraries.Handle(0), first);
    }
    EXPECT_EQ(LoadLog(), "CABbca");
    for (int slot : {7, 1, 2})
        EXPECT_EQ(GetSlotWindow(slot), nullptr) << slot;
}

// A missing library fails the whole load; the others stay held (once) until the holder frees them.
TEST_F(ComponentLibrariesTest, MissingLibraryFailsTheLoad)
{
    {
        ComponentLibraries libraries(kSeriesWithMissing, MainProgramFolder());
        EXPECT_FALSE(libraries.Load());
        EXPECT_EQ(LoadLog(), "AB");
        EXPECT_TRUE(libraries.IsHeld(0));
        EXPECT_FALSE(libraries.IsHeld(1));
        EXPECT_TRUE(libraries.IsHeld(2));
        EXPECT_FALSE(libraries.AreAllHeld());
        EXPECT_FALSE(libraries.Load());
        EXPECT_EQ(LoadLog(), "AB");
    }
    EXPECT_EQ(LoadLog(), "ABab");
}

// Another holder's load of the same library survives: only what the holder loaded is freed.
TEST_F(ComponentLibrariesTest, FreesOnlyItsOwnLoads)
{
    HMODULE own = LoadLibraryA(
        static_cast<LPCSTR>(MainProgramFolder() + "CoreSeries\\CoreFixtureA.dll"));
    ASSERT_NE(own, nullptr);
    {
        ComponentLibraries libraries(kSeries, MainProgramFolder());
        ASSERT_TRUE(libraries.Load());
        libraries.Load();
        libraries.Free();
    }
    EXPECT_TRUE(IsLoaded("CoreFixtureA.dll"));
    EXPECT_NE(GetSlotWindow(1), nullptr);
    FreeLibrary(own);
    EXPECT_EQ(GetSlotWindow(1), nullptr);
}

// The short-lived load before a project is opened leaves only what it keeps held, and the project
// start after it loads the rest without counting the kept library up again.
TEST_F(ComponentLibrariesTest, TemporaryLoadKeepsOnlyItsKeptLibrary)
{
    {
        ComponentLibraries libraries(kSeries, MainProgramFolder());
        ASSERT_TRUE(libraries.LoadTemporary());
        EXPECT_EQ(LoadLog(), "ABC");
        libraries.FreeTemporary();
        EXPECT_EQ(LoadLog(), "ABCba");
        EXPECT_NE(GetSlotWindow(7), nullptr);
        EXPECT_EQ(GetSlotWindow(1), nullptr);
        EXPECT_EQ(GetSlotWindow(2), nullptr);
        ASSERT_TRUE(libraries.Load());
        EXPECT_EQ(LoadLog(), "ABCbaAB");
    }
    EXPECT_EQ(LoadLog(), "ABCbaABbca");
}

// A further project opened on the same workspace runs the short-lived load again: the libraries its
// project start holds stay held and loaded.
TEST_F(ComponentLibrariesTest, TemporaryLoadAfterAProjectStartFreesNothingItDidNotLoad)
{
    {
        ComponentLibraries libraries(kSeries, MainProgramFolder());
        ASSERT_TRUE(libraries.Load());
        ASSERT_TRUE(libraries.LoadTemporary());
        libraries.FreeTemporary();
        EXPECT_EQ(LoadLog(), "CAB");
        EXPECT_TRUE(libraries.AreAllHeld());
        for (int slot : {1, 2, 7})
            EXPECT_NE(GetSlotWindow(slot), nullptr) << slot;
    }
    EXPECT_EQ(LoadLog(), "CABbca");
}

TEST_F(ComponentLibrariesTest, TemporaryLoadWithoutARequiredLibraryFails)
{
    ComponentLibraries libraries(kSeriesWithMissing, MainProgramFolder());
    EXPECT_FALSE(libraries.LoadTemporary());
    libraries.FreeTemporary();
    EXPECT_EQ(LoadLog(), "ABab");
    EXPECT_EQ(GetSlotWindow(1), nullptr);
}

// A library taken over from the hub is not loaded again by the project start, and the holder's free
// leaves the hub's own load in place.
TEST_F(ComponentLibrariesTest, TakenOverLibraryKeepsTheHubsLoad)
{
    HMODULE hubs = LoadLibraryA(
        static_cast<LPCSTR>(MainProgramFolder() + "CoreSeries\\CoreFixtureA.dll"));
    ASSERT_NE(hubs, nullptr);
    {
        ComponentLibraries libraries(kSeries, MainProgramFolder());
        libraries.TakeOver(0, hubs);
        EXPECT_EQ(libraries.Handle(1), hubs);
        libraries.TakeOver(1, hubs); // outside the takeover list
        ASSERT_TRUE(libraries.Load());
        EXPECT_EQ(LoadLog(), "ACB");
    }
    EXPECT_TRUE(IsLoaded("CoreFixtureA.dll"));
    FreeLibrary(hubs);
    EXPECT_EQ(LoadLog(), "ACBbca");
}

// Every library of a series is freed exactly once: the free order names each load position once,
// and every file lies in the series' folder or the plug-in folder.
TEST(SeriesTables, FreeOrderFreesEveryLibraryOnce)
{
    for (const SeriesTable* series : AllSeries())
    {
        std::vector<int> frees(series->libraryCount, 0);
        for (int position = 0; position < series->libraryCount; ++position)
        {
            int index = series->freeOrder[position];
            ASSERT_TRUE(index >= 0 && index < series->libraryCount) << series->name;
            ++frees[index];
        }
        EXPECT_EQ(frees, std::vector<int>(series->libraryCount, 1)) << series->name;
        // What the short-lived load takes it frees again, except what it keeps held.
        for (int position = 0; position < series->temporaryFreeCount; ++position)
        {
            int index = series->temporaryFree[position];
            EXPECT_NE(
                std::find(series->temporaryLoad, series->temporaryLoad + series->temporaryLoadCount, index),
                series->temporaryLoad + series->temporaryLoadCount)
                << series->libraries[index].file;
        }
        for (int index = 0; index < series->libraryCount; ++index)
        {
            std::string file = series->libraries[index].file;
            EXPECT_TRUE(file.rfind(series->folder, 0) == 0 || file.rfind("PLUGINS\\", 0) == 0) << file;
        }
    }
}
// A library the series loads at every start is loaded again by each, and the new load replaces the held
// one: one free still unloads it (the fixture's check after every test), and nobody may hand it over.
const SeriesLibrary kAlwaysA[] = {
    {"CoreSeries\\CoreFixtureC.dll", 7},
    {"CoreSeries\\CoreFixtureA.dll", 1, true},
    {"CoreSeries\\CoreFixtureB.dll", 2},
};
const SeriesTable kSeriesLoadingAAlways =
    WithTakeOver(TestSeries(kAlwaysA, kFreeOrder, kTemporaryLoad, kTemporaryRequired, 2, kTemporaryFree, 2));

TEST_F(ComponentLibrariesTest, ALibraryOfEveryStartIsLoadedAgainAndStillFreedOnce)
{
    {
        ComponentLibraries libraries(kSeriesLoadingAAlways, MainProgramFolder());
        ASSERT_TRUE(libraries.Load());
        ASSERT_TRUE(libraries.Load());
        ASSERT_TRUE(libraries.Load());
        EXPECT_EQ(libraries.Handle(1), GetModuleHandleA("CoreFixtureA.dll"));
        EXPECT_NE(GetSlotWindow(1), nullptr);
    }
    EXPECT_EQ(LoadLog(), "CABbca");
    EXPECT_EQ(GetSlotWindow(1), nullptr);
}

TEST_F(ComponentLibrariesTest, ALibraryOfEveryStartIsNeverTakenOver)
{
    HMODULE hubs = LoadLibraryA(static_cast<LPCSTR>(MainProgramFolder() + "CoreSeries\\CoreFixtureA.dll"));
    ASSERT_NE(hubs, nullptr);
    {
        ComponentLibraries libraries(kSeriesLoadingAAlways, MainProgramFolder());
        libraries.TakeOver(0, hubs);
        EXPECT_FALSE(libraries.IsHeld(1));
        ASSERT_TRUE(libraries.Load());
    }
    EXPECT_TRUE(IsLoaded("CoreFixtureA.dll")) << "the hub's own load stays";
    FreeLibrary(hubs);
    EXPECT_FALSE(IsLoaded("CoreFixtureA.dll"));
}

// The libraries load from the program's folder whatever the current folder is.
TEST_F(ComponentLibrariesTest, LibrariesLoadByTheirFullPath)
{
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    char elsewhere[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, elsewhere);
    ASSERT_TRUE(SetCurrentDirectoryA(elsewhere));
    {
        ComponentLibraries libraries(kSeries, MainProgramFolder());
        EXPECT_TRUE(libraries.Load());
    }
    SetCurrentDirectoryA(current);
    EXPECT_EQ(LoadLog(), "CABbca");
}

// The Rask core's libraries as its load list names them, in load order, with the libraries loaded at
// every start; the short-lived load's nine, its six required and its free order; no sound manager.
TEST(SeriesTables, TheRaskLoadListIsTheSeriesFifteenLibraries)
{
    const struct
    {
        const char* file;
        bool always;
    } expected[] = {
        {"Rask\\RaskProjectManager.dll", true},        {"Rask\\RaskFontManager.dll", true},
        {"Rask\\RaskScreenEntities.dll", false},       {"Rask\\RaskSerialization.dll", false},
        {"Rask\\RaskMessageManager.dll", true},        {"Rask\\RaskRepresentationManager.dll", true},
        {"Rask\\RaskGridFrameManager.dll", true},      {"PLUGINS\\Trevanth.dll", false},
        {"Rask\\RaskPictureManager.dll", true},        {"Rask\\RaskDeviceManager.dll", false},
        {"Rask\\RaskUndoRedoManager.dll", true},       {"Rask\\RaskScriptManager.dll", true},
        {"Rask\\RaskProtocolManager.dll", false},      {"PLUGINS\\Pellam.dll", true},
        {"PLUGINS\\Custel.dll", true},
    };
    const SeriesTable& rask = RaskSeries();
    ASSERT_EQ(rask.libraryCount, static_cast<int32_t>(std::size(expected)));
    auto files = [&rask](const int32_t* indices, int32_t count)
    {
        std::vector<std::string> names;
        for (int32_t position = 0; position < count; ++position)
            names.push_back(rask.libraries[indices[position]].file);
        return names;
    };
    for (int index = 0; index < rask.libraryCount; ++index)
    {
        EXPECT_STREQ(rask.libraries[index].file, expected[index].file) << index;
        EXPECT_EQ(rask.libraries[index].loadedAlways, expected[index].always) << expected[index].file;
    }
    EXPECT_EQ(files(rask.freeOrder, 2), (std::vector<std::string>{"Rask\\RaskFontManager.dll", "Rask\\RaskProjectManager.dll"}));
    EXPECT_EQ(files(rask.temporaryLoad, rask.temporaryLoadCount),
              (std::vector<std::string>{"Rask\\RaskFontManager.dll", "Rask\\RaskSerialization.dll",
                                        "Rask\\RaskMessageManager.dll", "Rask\\RaskScreenEntities.dll",
                                        "Rask\\RaskPictureManager.dll", "Rask\\RaskDeviceManager.dll",
                                        "PLUGINS\\Trevanth.dll", "Rask\\RaskScriptManager.dll",
                                        "Rask\\RaskProjectManager.dll"}));
    EXPECT_EQ(files(rask.temporaryRequired, rask.temporaryRequiredCount),
              (std::vector<std::string>{"Rask\\RaskSerialization.dll", "Rask\\RaskPictureManager.dll",
                                        "Rask\\RaskDeviceManager.dll", "PLUGINS\\Trevanth.dll",
                                        "Rask\\RaskProjectManager.dll", "Rask\\RaskFontManager.dll"}));
    EXPECT_EQ(files(rask.temporaryFree, rask.temporaryFreeCount),
              (std::vector<std::string>{"Rask\\RaskMessageManager.dll", "PLUGINS\\Trevanth.dll",
                                        "Rask\\RaskDeviceManager.dll", "Rask\\RaskSerialization.dll",
                                        "Rask\\RaskPictureManager.dll", "Rask\\RaskScriptManager.dll",
                                        "Rask\\RaskProjectManager.dll", "Rask\\RaskFontManager.dll"}));
}

// A project's open loads its sounds exactly where the series' core loads a sound manager: an older
// project manager that asked an empty slot 30 failed every open of a saved project.
TEST(SeriesTables, TheProjectManagerLoadsSoundsOnlyWhereTheCoreLoadsASoundManager)
{
    std::vector<std::pair<const SeriesTable*, const ProjectManagerSeries*>> pairs = {
        {&SevaSeries(), &SevaProjectManagerSeries()}, {&RaskSeries(), &RaskProjectManagerSeries()}};
    for (const SeriesTable* series : AllSeries())
        if (series->workspace.projectManager != nullptr)
            pairs.emplace_back(series, series->workspace.projectManager);
    ASSERT_EQ(pairs.size(), AllSeries().size()) << "every series' project manager";
    for (const auto& [series, projectManager] : pairs)
    {
        const SeriesLibrary* end = series->libraries + series->libraryCount;
        const bool loadsSoundManager =
            std::any_of(series->libraries, end, [](const SeriesLibrary& library)
                        { return library.slot == SLOT_SOUND_MANAGER; });
        EXPECT_EQ(projectManager->hasSoundManager, loadsSoundManager) << series->name;
    }
}

// One rule serves the take-over and the load: what the hub may hand over is a library loaded only while
// none is held.
TEST(SeriesTables, OnlyLibrariesLoadedWhileNoneIsHeldAreTakenFromTheHub)
{
    for (const SeriesTable* series : AllSeries())
        for (int32_t position = 0; position < series->takenFromHubCount; ++position)
            EXPECT_FALSE(series->libraries[series->takenFromHub[position]].loadedAlways)
                << series->name << " " << series->libraries[series->takenFromHub[position]].file;
}
// The older cores load the Rask core's fifteen libraries in its order and by its rules, each from its
// own folder under its own prefix; the libraries of the plug-in folder keep their names, and none is a
// sound manager.
TEST(SeriesTables, TheOlderLoadListsAreTheRaskListInTheSeriesFolder)
{
    const SeriesTable& rask = RaskSeries();
    const struct
    {
        const SeriesTable& (*table)();
        const char* folder;
        const char* projectManager;
        const char* undoRedoManager;
    } cases[] = {
        {&TavoSeries, "Tavo\\", "Tavo\\TavoProjectManager.dll", "Tavo\\TavoUndoRedoManager.dll"},
        {&LobiSeries, "Lobi\\", "Lobi\\LobiProjectManager.dll", "Lobi\\LobiUndoRedoManager.dll"},
        {&MivoSeries, "Mivo\\", "Mivo\\MivoProjectManager.dll", "Mivo\\MivoUndoRedoManager.dll"},
        {&CimoSeries, "Cimo\\", "Cimo\\CimoProjectManager.dll", "Cimo\\CimoUndoRedoManager.dll"},
        {&BraxSeries, "Brax\\", "Brax\\BraxProjectManager.dll", "Brax\\BraxUndoRedoManager.dll"},
    };
    for (const auto& c : cases)
    {
        const SeriesTable& series = c.table();
        EXPECT_STREQ(series.folder, c.folder);
        ASSERT_EQ(series.libraryCount, 15) << series.name;
        EXPECT_STREQ(series.libraries[0].file, c.projectManager);
        EXPECT_STREQ(series.libraries[10].file, c.undoRedoManager);
        for (int32_t index = 0; index < series.libraryCount; ++index)
        {
            const std::string file = series.libraries[index].file;
            const std::string raskFile = rask.libraries[index].file;
            if (raskFile.rfind("PLUGINS\\", 0) == 0)
            {
                EXPECT_EQ(file, raskFile);
            }
            else
            {
                EXPECT_EQ(file.substr(5), raskFile.substr(5).replace(0, 4, series.name)) << file;
            }
            EXPECT_EQ(file.find("Sound"), std::string::npos) << file;
            EXPECT_EQ(series.libraries[index].slot, rask.libraries[index].slot) << file;
            EXPECT_EQ(series.libraries[index].loadedAlways, rask.libraries[index].loadedAlways) << file;
            EXPECT_EQ(series.freeOrder[index], rask.freeOrder[index]) << series.name;
        }
        EXPECT_EQ(std::vector<int32_t>(series.temporaryLoad, series.temporaryLoad + series.temporaryLoadCount),
                  std::vector<int32_t>(rask.temporaryLoad, rask.temporaryLoad + rask.temporaryLoadCount));
        EXPECT_EQ(std::vector<int32_t>(series.temporaryRequired,
                                       series.temporaryRequired + series.temporaryRequiredCount),
                  std::vector<int32_t>(rask.temporaryRequired, rask.temporaryRequired + rask.temporaryRequiredCount));
        EXPECT_EQ(series.ownSettingsModelCount, 0) << "no model's own font settings file";
    }
}
} // namespace ComponentLibrariesTests
