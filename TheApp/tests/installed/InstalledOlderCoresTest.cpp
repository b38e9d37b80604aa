// The installed cores of the older series, each for a model of its series, over the installed libraries
// of the installation folder: a new project starts with the fifteen libraries of the series' load list
// held and every slot they register answering, the model's resource library taken from the series'
// folder; a library missing from the installation fails the start with the core's notice and leaves
// nothing of the series loaded.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>

#include "CString.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationFolder.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "OlderCoreSeries.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "SlotTable.h"

namespace InstalledOlderCoresTests
{
struct OlderCore
{
    int model;
    const char* library;
    const SeriesTable& (*table)();
};

const OlderCore kCores[] = {
    {23, "PLUGINS\\TavoCore.dll", &TavoSeries}, {21, "PLUGINS\\LobiCore.dll", &LobiSeries},
    {19, "PLUGINS\\MivoCore.dll", &MivoSeries}, {15, "PLUGINS\\CimoCore.dll", &CimoSeries},
    {13, "PLUGINS\\BraxCore.dll", &BraxSeries},
};

bool IsHeld(const char* file)
{
    return ::GetModuleHandleA(InstalledFile(file).c_str()) != nullptr;
}

class InstalledOlderCoreTest : public ::testing::TestWithParam<OlderCore>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_host.IsReady()) << GetParam().library; }

    const SeriesTable& Series() const { return GetParam().table(); }
    std::string SeriesFile(const char* name) const { return std::string(Series().folder) + Series().name + name; }

    void ExpectEveryLibraryHeld() const
    {
        const SeriesTable& series = Series();
        for (int index = 0; index < series.libraryCount; ++index)
        {
            const SeriesLibrary& library = series.libraries[index];
            EXPECT_TRUE(IsHeld(library.file)) << library.file;
            if (library.slot >= 0)
            {
                EXPECT_NE(GetSlotWindow(library.slot), nullptr) << library.file << " in slot " << library.slot;
            }
        }
    }
    void ExpectNothingOfTheSeriesHeld() const
    {
        const SeriesTable& series = Series();
        for (int index = 0; index < series.libraryCount; ++index)
        {
            const SeriesLibrary& library = series.libraries[index];
            EXPECT_FALSE(IsHeld(library.file)) << library.file;
            if (library.slot >= 0)
            {
                EXPECT_EQ(GetSlotWindow(library.slot), nullptr) << "slot " << library.slot;
            }
        }
    }

    MessageBoxAnswerer m_boxes;
    InstalledProgramHost m_host{GetParam().model, GetParam().library};
};

TEST_P(InstalledOlderCoreTest, ANewProjectStartsOverTheFifteenLibrariesOfTheSeries)
{
    ProjectOpenRecord record = m_host.NewProjectRecord("Line1");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record), 1);
    ASSERT_EQ(Series().libraryCount, 15);
    ExpectEveryLibraryHeld();
    EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_PING, 0, 0), 1);
    EXPECT_EQ(m_host.LastNotice(), std::make_pair(0, 0));
    // The model's resource library, which the loader makes current for the model, is the one of the
    // series' folder.
    const HINSTANCE previous = AfxGetResourceHandle();
    EXPECT_EQ(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_LOAD_MODEL, GetParam().model, 0), 1);
    char resourcePath[MAX_PATH] = {};
    ::GetModuleFileNameA(AfxGetResourceHandle(), resourcePath, MAX_PATH);
    AfxSetResourceHandle(previous);
    EXPECT_EQ(::lstrcmpiA(resourcePath, InstalledFile(std::string(Series().folder) + "LexiroEn.dll").c_str()), 0)
        << resourcePath;

    // The active screen's requests are not answered, and the caller's values stay as they were.
    int32_t size[2] = {-7, -9};
    EXPECT_EQ(SendToSlot(SLOT_CORE, WM_CORE_GET_ACTIVE_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(size)), 0);
    EXPECT_EQ(size[0], -7);
    EXPECT_EQ(size[1], -9);
    for (UINT request : {WM_CORE_ACTIVE_OBJECTS_REQUEST, WM_CORE_ACTIVE_SCREEN_TO_PROJECT})
        EXPECT_EQ(SendToSlot(SLOT_CORE, request, 0, 0), 0) << request;

    m_boxes.Queue(IDNO);
    EXPECT_EQ(m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0), 1);
    m_host.FreeCore();
    ExpectNothingOfTheSeriesHeld();
}

TEST_P(InstalledOlderCoreTest, AMissingLibraryFailsTheStartAndLeavesNothingLoaded)
{
    const std::string undo = InstalledFile(SeriesFile("UndoRedoManager.dll"));
    ASSERT_TRUE(::MoveFileA(undo.c_str(), (undo + ".hidden").c_str())) << undo;
    ProjectOpenRecord record = m_host.NewProjectRecord("Line2");
    const LRESULT started = m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &record);
    const std::pair<int, int> notice = m_host.LastNotice();
    m_host.FreeCore();
    ::MoveFileA((undo + ".hidden").c_str(), undo.c_str());
    EXPECT_EQ(started, 0);
    EXPECT_EQ(notice, std::make_pair(89, 115));
    ExpectNothingOfTheSeriesHeld();
}

INSTANTIATE_TEST_SUITE_P(OlderSeries, InstalledOlderCoreTest, ::testing::ValuesIn(kCores),
                         [](const ::testing::TestParamInfo<OlderCore>& info)
                         { return std::string(info.param.table().name); });
} // namespace InstalledOlderCoresTests
