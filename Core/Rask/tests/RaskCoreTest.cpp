// The built "PLUGINS\RaskCore.dll" loaded as the main program loads it for a Rask model: its host window
// answers in SLOT_CORE, makes a main frame, and starts projects over the Rask series' fifteen component
// libraries beside the test program.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MessageBoxAnswerer.h"
#include "CFrameWnd.h"
#include "Contracts/Core/CoreHostMessages.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/MainFrameInfo.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RaskSeries.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "SlotTable.h"
#include "WorkspaceHost.h"

namespace RaskCoreTests
{
// The series' libraries whose files are not beside the test program.
std::vector<std::string> MissingLibraries()
{
    std::vector<std::string> missing;
    const SeriesTable& rask = RaskSeries();
    for (int32_t index = 0; index < rask.libraryCount; ++index)
        if (!PathExists(TestProgramFolder() + rask.libraries[index].file))
            missing.push_back(rask.libraries[index].file);
    return missing;
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The file name of a library path, as the loader knows the module.
std::string ModuleName(const char* file)
{
    std::string path(file);
    return path.substr(path.rfind('\\') + 1);
}

// Whether any library of the load list is loaded in the process.
std::vector<std::string> LoadedLibraries()
{
    std::vector<std::string> loaded;
    const SeriesTable& rask = RaskSeries();
    for (int32_t index = 0; index < rask.libraryCount; ++index)
        if (GetModuleHandleA(ModuleName(rask.libraries[index].file).c_str()) != nullptr)
            loaded.push_back(rask.libraries[index].file);
    return loaded;
}

// Moves a library out of the way for one test and back.
class HiddenFile
{
public:
    explicit HiddenFile(std::string path) : m_path(std::move(path))
    {
        m_hidden = MoveFileA(m_path.c_str(), (m_path + ".hidden").c_str()) != FALSE;
    }
    ~HiddenFile()
    {
        if (m_hidden)
            MoveFileA((m_path + ".hidden").c_str(), m_path.c_str());
    }

private:
    std::string m_path;
    bool m_hidden = false;
};

// The hub registers what the loaded libraries register, except the slots the test's windows keep; the
// project database answers a model-40 project with its library folders; the font manager records its
// settings files; the project manager and the screen-object library answer the start's steps.
class RaskCoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_host.SetHubExtra(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                switch (message)
                {
                case WM_HUB_REGISTER_SLOT:
                    if (m_heldSlots.count(static_cast<int>(wParam)) != 0)
                        return 1;
                    return m_host.Process().Table().RegisterSlot(static_cast<int>(wParam),
                                                                 reinterpret_cast<HWND>(lParam));
                case WM_HUB_UNREGISTER_SLOT:
                    return m_host.Process().Table().UnregisterSlot(reinterpret_cast<HWND>(lParam));
                case WM_HUB_SHOW_NOTICE2:
                    m_notice = {static_cast<int>(wParam), static_cast<int>(lParam)};
                    return 1;
                }
                return 0;
            });
        m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                switch (message)
                {
                case WM_PDB_GET_MODEL:
                    *reinterpret_cast<int32_t*>(lParam) = 40;
                    return 1;
                case WM_PDB_GET_SETTINGS_FILE_NAME:
                    TextAt(lParam) = "RASK40.INI";
                    return 1;
                case WM_PDB_GET_LIBRARY_FOLDER:
                case WM_PDB_GET_USER_LIBRARY_FOLDER:
                    TextAt(lParam) = "C:\\Libraries\\";
                    return 1;
                case WM_PDB_BEGIN_PROJECT_START:
                case WM_PDB_GET_FRAME_DEFINITION_FILE:
                    return 1;
                }
                return 0;
            });
        m_fontManager.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_FONT_LOAD_SETTINGS || message == WM_FONT_LOAD_EDITOR_FONTS)
                    m_fontSettings.push_back(std::to_string(message) + " " + static_cast<LPCSTR>(TextAt(lParam)));
                return 1;
            });
        m_projectManager.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT
                                   { return message == WM_PM_APPLY_PROJECT_SETTINGS ? 1 : 0; });
        m_screenEntities.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
        m_host.Register(SLOT_PROJECT_DB, m_database);
        m_core = AfxLoadLibrary(InstalledFile("PLUGINS\\RaskCore.dll").c_str());
        ASSERT_NE(m_core, nullptr);
    }
    void TearDown() override
    {
        if (m_core != nullptr)
            AfxFreeLibrary(m_core);
        EXPECT_EQ(GetSlotWindow(SLOT_CORE), nullptr);
        EXPECT_EQ(LoadedLibraries(), std::vector<std::string>{}) << "the core's libraries went with it";
    }

    void HoldSlot(int slot, RecordingWindow& window)
    {
        m_host.Register(slot, window);
        m_heldSlots.insert(slot);
    }
    void HoldStartSlots()
    {
        HoldSlot(SLOT_FONT_MANAGER, m_fontManager);
        HoldSlot(SLOT_PROJECT_MANAGER, m_projectManager);
        HoldSlot(SLOT_SCREEN_ENTITIES, m_screenEntities);
    }
    LRESULT AskCore(UINT message, WPARAM wParam, void* lParam)
    {
        return SendToSlot(SLOT_CORE, message, wParam, reinterpret_cast<LPARAM>(lParam));
    }
    LRESULT StartProject()
    {
        ProjectOpenRecord record;
        return AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_OPEN_PROJECT, &record);
    }

    WorkspaceHost m_host;
    HINSTANCE m_core = nullptr;
    RecordingWindow m_database;
    RecordingWindow m_fontManager;
    RecordingWindow m_projectManager;
    RecordingWindow m_screenEntities;
    std::set<int> m_heldSlots;
    std::pair<int, int> m_notice{0, 0};
    std::vector<std::string> m_fontSettings;
};

TEST_F(RaskCoreTest, TheHostWindowAnswersInSlotZeroAndMakesTheFrame)
{
    ASSERT_NE(GetSlotWindow(SLOT_CORE), nullptr);
    int32_t isModelCore = 0;
    EXPECT_EQ(AskCore(WM_CORE_IS_MODEL_CORE, 0, &isModelCore), 1);
    EXPECT_EQ(isModelCore, 1);
    EXPECT_EQ(AskCore(WM_SETTINGCHANGE, 0, nullptr), 0);
    MainFrameInfo info;
    ASSERT_EQ(AskCore(WM_CORE_CREATE_MAIN_FRAME, 0, &info), 1);
    ASSERT_NE(info.m_Frame, nullptr);
    ASSERT_TRUE(info.m_Frame->LoadFrame(info.m_FrameResourceId, WS_OVERLAPPEDWINDOW));
    EXPECT_NE(GetDlgItem(info.m_Frame->GetSafeHwnd(), 59393), nullptr) << "the status bar";
    info.m_Frame->DestroyWindow();
}

// A model-40 project starts over all fifteen libraries: each is loaded, and each that has a slot
// answers in it; the font manager reads "VQ.INI" and is sent 1059 with it.
TEST_F(RaskCoreTest, AModelFortyProjectStartsWithAllFifteenLibraries)
{
    const std::vector<std::string> missing = MissingLibraries();
    ASSERT_TRUE(missing.empty()) << "the load list's libraries missing beside the test: " << Joined(missing);
    HoldStartSlots();
    ASSERT_EQ(StartProject(), 1);
    const SeriesTable& rask = RaskSeries();
    for (int32_t index = 0; index < rask.libraryCount; ++index)
    {
        const SeriesLibrary& library = rask.libraries[index];
        EXPECT_NE(GetModuleHandleA(ModuleName(library.file).c_str()), nullptr) << library.file;
        if (library.slot >= 0 && m_heldSlots.count(library.slot) == 0)
        {
            EXPECT_NE(GetSlotWindow(library.slot), nullptr) << library.file;
        }
    }
    const std::string settings = m_host.ConfigFolder() + "VQ.INI";
    EXPECT_EQ(m_fontSettings, (std::vector<std::string>{"1025 " + settings, "1059 " + settings}));
    EXPECT_EQ(m_notice, std::make_pair(0, 0));
}

// Without the undo/redo manager every start fails with the core's notice; once the core goes, nothing
// of the load list stays loaded (the fixture's check).
TEST_F(RaskCoreTest, WithoutTheUndoRedoManagerEveryStartFails)
{
    HiddenFile undo(TestProgramFolder() + "Rask\\RaskUndoRedoManager.dll");
    HoldStartSlots();
    MessageBoxAnswerer boxes;
    for (int start = 0; start < 2; ++start)
    {
        m_notice = {0, 0};
        EXPECT_EQ(StartProject(), 0) << start;
        EXPECT_EQ(m_notice, std::make_pair(89, 115)) << start;
        EXPECT_EQ(boxes.Count(), start + 1u) << "the box that names the library";
    }
    EXPECT_EQ(m_fontSettings, std::vector<std::string>{}) << "the start ends before the components' set-up";
}

// The short-lived load before an open: without one of its six required libraries it answers 0, and
// what it loaded goes again but the screen-object library, which stays.
TEST_F(RaskCoreTest, TheLoadForAProjectToOpenFreesAllButTheScreenObjects)
{
    HiddenFile fonts(TestProgramFolder() + "Rask\\RaskFontManager.dll");
    ProjectOpenRecord record;
    EXPECT_EQ(AskCore(WM_CORE_LOAD_PROJECT_COMPONENTS, 0, &record), 0);
    EXPECT_EQ(LoadedLibraries(), std::vector<std::string>{"Rask\\RaskScreenEntities.dll"});
    for (int slot : {SLOT_PROJECT_MANAGER, SLOT_CURRENT_SERIALIZER, SLOT_MESSAGE_MANAGER, SLOT_PICTURE_MANAGER,
                     SLOT_DEVICE_MANAGER, SLOT_TRIGGER_CONDITIONS, SLOT_SCRIPT_MANAGER})
        EXPECT_EQ(GetSlotWindow(slot), nullptr) << slot;
    EXPECT_NE(GetSlotWindow(SLOT_SCREEN_ENTITIES), nullptr);
}
} // namespace RaskCoreTests
