// The built "PLUGINS\SevaCore.dll" loaded as the main program loads it: its host window answers in
// SLOT_CORE, makes a main frame from its own resources, and starts projects over the series' component
// libraries beside the test program.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "MessageBoxAnswerer.h"
#include "CCmdUI.h"
#include "CFrameWnd.h"
#include "CMap.h"
#include "Contracts/Core/CoreHostMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "Contracts/Core/MainFrameInfo.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Values/QuadWordRecord.h"
#include "Records/Screens/ScreenListRecord.h"
#include "WorkspaceHost.h"

namespace SevaCoreTests
{
std::string SevaCorePath()
{
    return InstalledFile("PLUGINS\\SevaCore.dll");
}

class SevaCoreTest : public ::testing::Test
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
                case WM_HUB_GET_SERIES_LIBRARIES:
                    if (m_hubDeviceManager == nullptr)
                        return 0;
                    reinterpret_cast<uint32_t*>(lParam)[1] =
                        static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_hubDeviceManager));
                    return 1;
                case WM_HUB_SHOW_NOTICE2:
                    m_notice = {static_cast<int>(wParam), static_cast<int>(lParam)};
                    return 1;
                }
                return 0;
            });
        m_core = AfxLoadLibrary(SevaCorePath().c_str());
        ASSERT_NE(m_core, nullptr);
    }
    void TearDown() override
    {
        if (m_core != nullptr)
            AfxFreeLibrary(m_core);
        EXPECT_EQ(GetSlotWindow(SLOT_CORE), nullptr);
        // The workspace went with the core and let the hub free its conversion libraries.
        EXPECT_EQ(m_host.Hub().Count(WM_HUB_FREE_SERIES_LIBRARIES), 1);
    }

    // The test's window keeps the slot although a library the core loads registers there too.
    void HoldSlot(int slot, RecordingWindow& window)
    {
        m_host.Register(slot, window);
        m_heldSlots.insert(slot);
    }

    LRESULT AskCore(UINT message, WPARAM wParam, void* lParam)
    {
        return SendToSlot(SLOT_CORE, message, wParam, reinterpret_cast<LPARAM>(lParam));
    }

    WorkspaceHost m_host;
    HINSTANCE m_core = nullptr;
    std::pair<int, int> m_notice{0, 0};
    std::set<int> m_heldSlots;
    HMODULE m_hubDeviceManager = nullptr; // the hub's conversion library it hands over
};

TEST_F(SevaCoreTest, HostWindowAnswersInSlotZero)
{
    ASSERT_NE(GetSlotWindow(SLOT_CORE), nullptr);
    int32_t isModelCore = 0;
    EXPECT_EQ(AskCore(WM_CORE_IS_MODEL_CORE, 0, &isModelCore), 1);
    EXPECT_EQ(isModelCore, 1);
    // A system broadcast reaches no workspace handler.
    EXPECT_EQ(AskCore(WM_SETTINGCHANGE, 0, nullptr), 0);
    int requestsBefore = static_cast<int>(m_host.Hub().Requests().size());
    EXPECT_EQ(AskCore(WM_DISPLAYCHANGE, 32, nullptr), 0);
    EXPECT_EQ(static_cast<int>(m_host.Hub().Requests().size()), requestsBefore);
}

TEST_F(SevaCoreTest, MakesAMainFrameFromItsResources)
{
    MainFrameInfo info;
    ASSERT_EQ(AskCore(WM_CORE_CREATE_MAIN_FRAME, 0, &info), 1);
    ASSERT_NE(info.m_Frame, nullptr);
    EXPECT_NE(info.m_IconId, 0u);
    ASSERT_TRUE(info.m_Frame->LoadFrame(info.m_FrameResourceId, WS_OVERLAPPEDWINDOW));
    EXPECT_EQ(GetMenu(info.m_Frame->GetSafeHwnd()), nullptr) << "the ribbon's application menu replaces it";
    EXPECT_NE(GetDlgItem(info.m_Frame->GetSafeHwnd(), 59398), nullptr) << "the ribbon bar";
    EXPECT_NE(GetDlgItem(info.m_Frame->GetSafeHwnd(), 59393), nullptr) << "the status bar";
    info.m_Frame->DestroyWindow();
}

// The short-lived load before an open stops when no device manager opens the project: the hub is
// asked nothing beyond the registrations of the libraries loaded and freed again.
TEST_F(SevaCoreTest, LoadForAProjectToOpenWithoutADeviceManagerAnswersZero)
{
    ProjectOpenRecord record;
    auto otherRequests = [this]
    {
        std::vector<UINT> requests = m_host.Hub().Requests();
        return std::count_if(requests.begin(), requests.end(), [](UINT message)
                             { return message != WM_HUB_REGISTER_SLOT && message != WM_HUB_UNREGISTER_SLOT; });
    };
    auto before = otherRequests();
    EXPECT_EQ(AskCore(WM_CORE_LOAD_PROJECT_COMPONENTS, 0, &record), 0);
    EXPECT_EQ(otherRequests(), before);
    EXPECT_EQ(GetSlotWindow(SLOT_PROJECT_MANAGER), nullptr) << "the loaded libraries left their slots";
}

// The series' libraries lie beside the test program as installed; the answers the test chooses come
// from scripted windows that keep their slots: a project database of model 52 (or another) with its
// settings file and library folders, a font manager that records its settings file, a project manager
// whose answer to the project's settings the test chooses, a screen-object library that counts the
// kinds' designs reset.
class ProjectStartTest : public SevaCoreTest
{
protected:
    void SetUp() override
    {
        SevaCoreTest::SetUp();
        m_database.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                switch (message)
                {
                case WM_PDB_GET_MODEL:
                    *reinterpret_cast<int32_t*>(lParam) = m_model;
                    return 1;
                case WM_PDB_GET_SETTINGS_FILE_NAME:
                    TextAt(lParam) = "MODEL52.INI";
                    return 1;
                case WM_PDB_GET_LIBRARY_FOLDER:
                case WM_PDB_GET_USER_LIBRARY_FOLDER:
                    TextAt(lParam) = "C:\\Libraries\\";
                    return 1;
                case WM_PDB_BEGIN_PROJECT_START:
                // The grid-frame manager starts without frame definitions when the database says so.
                case WM_PDB_GET_FRAME_DEFINITION_FILE:
                    return 1;
                }
                return 0;
            });
        m_fontManager.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_FONT_LOAD_SETTINGS)
                    m_fontSettings = static_cast<LPCSTR>(TextAt(lParam));
                return 1;
            });
        m_projectManager.SetScript(
            [this](UINT message, WPARAM, LPARAM) -> LRESULT
            { return message == WM_PM_APPLY_PROJECT_SETTINGS ? m_settingsAnswer : 0; });
        m_host.Register(SLOT_PROJECT_DB, m_database);
        HoldSlot(SLOT_FONT_MANAGER, m_fontManager);
        HoldSlot(SLOT_PROJECT_MANAGER, m_projectManager);
        m_host.Register(SLOT_REPRESENTATION, m_representation);
        HoldSlot(SLOT_SCREEN_ENTITIES, m_screenEntities);
        m_representation.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
        m_screenEntities.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
    }

    LRESULT StartProject()
    {
        ProjectOpenRecord record;
        return AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_OPEN_PROJECT, &record);
    }

    RecordingWindow m_database;
    RecordingWindow m_fontManager;
    RecordingWindow m_projectManager;
    RecordingWindow m_representation;
    RecordingWindow m_screenEntities;
    int32_t m_model = 52;
    LRESULT m_settingsAnswer = 1;
    std::string m_fontSettings;
};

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
    bool IsHidden() const { return m_hidden; }

private:
    std::string m_path;
    bool m_hidden = false;
};

TEST_F(ProjectStartTest, ConfiguresTheComponentsAndOpensTheProjectFile)
{
    struct Case
    {
        int32_t model;
        const char* settingsFile;
    };
    for (const Case& entry : {Case{52, "MODEL52.INI"}, Case{13, "VQ.INI"}})
    {
        m_model = entry.model;
        EXPECT_EQ(StartProject(), 1) << entry.model;
        EXPECT_EQ(m_fontSettings, m_host.ConfigFolder() + entry.settingsFile);
    }
    // The representation manager the core loads is the real one: it takes slot 8 and reads the two
    // folders that the core asked the database for.
    EXPECT_NE(GetSlotWindow(SLOT_REPRESENTATION), m_representation.Handle());
    EXPECT_NE(GetSlotWindow(SLOT_REPRESENTATION), nullptr);
    EXPECT_EQ(m_database.Count(WM_PDB_GET_LIBRARY_FOLDER), 2);
    EXPECT_EQ(m_database.Count(WM_PDB_GET_USER_LIBRARY_FOLDER), 2);
    EXPECT_EQ(m_screenEntities.Count(WM_SE_RESET_KIND_DESIGNS), 2);
    // The workspace's project file is opened after every successful start.
    EXPECT_EQ(m_projectManager.Count(WM_PM_GET_PROJECT_SETTINGS), 2);
    EXPECT_EQ(m_host.Hub().Count(WM_HUB_SHOW_NOTICE2), 0);
    // The built libraries answer in their own slots.
    int32_t undoCount = -1;
    EXPECT_EQ(SendToSlot(SLOT_UNDO_REDO, WM_UNDO_CREATE_STACK, 0, 5), 1);
    EXPECT_EQ(SendToSlot(SLOT_UNDO_REDO, WM_UNDO_GET_UNDO_COUNT, 5, reinterpret_cast<LPARAM>(&undoCount)), 1);
    EXPECT_EQ(undoCount, 0);
    int32_t snapOn = -1;
    EXPECT_EQ(SendToSlot(SLOT_GRID_FRAME, WM_GRID_IS_SNAP_ON, 0, reinterpret_cast<LPARAM>(&snapOn)), 1);
    EXPECT_EQ(snapOn, 1);
}

TEST_F(ProjectStartTest, RefusalByTheProjectManagerEndsSilently)
{
    m_settingsAnswer = CORE_START_REFUSED;
    EXPECT_EQ(StartProject(), CORE_START_REFUSED);
    EXPECT_EQ(m_host.Hub().Count(WM_HUB_SHOW_NOTICE2), 0);
    EXPECT_EQ(m_projectManager.Count(WM_PM_GET_PROJECT_SETTINGS), 0);
}

// The device manager the hub holds from a conversion serves the start; the core's unload frees only
// its own load of it, the hub's stays.
TEST_F(ProjectStartTest, LibraryTakenFromTheHubKeepsTheHubsLoad)
{
    m_hubDeviceManager = LoadLibraryA((TestProgramFolder() + "Seva\\SevaDeviceManager.dll").c_str());
    ASSERT_NE(m_hubDeviceManager, nullptr);
    EXPECT_EQ(StartProject(), 1);
    AfxFreeLibrary(m_core);
    m_core = nullptr;
    EXPECT_NE(GetModuleHandleA("SevaDeviceManager.dll"), nullptr);
    EXPECT_EQ(GetModuleHandleA("SevaProjectManager.dll"), nullptr);
    FreeLibrary(m_hubDeviceManager);
    EXPECT_EQ(GetModuleHandleA("SevaDeviceManager.dll"), nullptr);
}

// The start loads the installed project manager: its window takes slot 2 while the project is open
// and leaves it with the core.
TEST_F(ProjectStartTest, TheInstalledProjectManagerTakesItsSlotForTheProject)
{
    m_heldSlots.erase(SLOT_PROJECT_MANAGER);
    StartProject();
    HMODULE loaded = GetModuleHandleA("SevaProjectManager.dll");
    ASSERT_NE(loaded, nullptr);
    char path[MAX_PATH] = {};
    GetModuleFileNameA(loaded, path, MAX_PATH);
    std::ifstream copy(path, std::ios::binary);
    std::ifstream installed(InstalledFile("Seva\\SevaProjectManager.dll"), std::ios::binary);
    ASSERT_TRUE(installed.good());
    EXPECT_TRUE(std::equal(std::istreambuf_iterator<char>(copy), std::istreambuf_iterator<char>(),
                           std::istreambuf_iterator<char>(installed)))
        << path << " is the installed library";
    HWND window = GetSlotWindow(SLOT_PROJECT_MANAGER);
    EXPECT_NE(window, m_projectManager.Handle());
    EXPECT_EQ(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_PING, 0, 0), 1);
    AfxFreeLibrary(m_core);
    m_core = nullptr;
    EXPECT_EQ(GetModuleHandleA("SevaProjectManager.dll"), nullptr);
    EXPECT_FALSE(IsWindow(window));
}

// One library missing fails every start with the notice, although all others load.
TEST_F(ProjectStartTest, MissingLibraryFailsTheStartWithTheNotice)
{
    HiddenFile gridFrame(TestProgramFolder() + "Seva\\SevaGridFrameManager.dll");
    ASSERT_TRUE(gridFrame.IsHidden());
    MessageBoxAnswerer boxes;
    EXPECT_EQ(StartProject(), 0);
    EXPECT_EQ(m_notice, std::make_pair(89, 115));
    EXPECT_EQ(boxes.Count(), 1u) << "the box that names the library";
    EXPECT_EQ(m_host.Hub().Count(WM_HUB_CLOSE_NOTICE), 1);
    EXPECT_EQ(m_fontManager.Count(WM_FONT_LOAD_SETTINGS), 0);
    int32_t isModelCore = 0;
    EXPECT_EQ(AskCore(WM_CORE_IS_MODEL_CORE, 0, &isModelCore), 1);
}

// A conversion asks for the series' serializer library by its slot; the other entries stay.
TEST_F(SevaCoreTest, NamesItsSerializerLibraryForAConversion)
{
    CMap<int, int, CString, LPCSTR> libraries;
    libraries.SetAt(5, "Other\\OtherSerialization.dll");
    libraries.SetAt(19, "PLUGINS\\Older.dll");
    EXPECT_EQ(AskCore(WM_CORE_LOAD_SERIALIZER, 0, &libraries), 1);
    CString file;
    ASSERT_TRUE(libraries.Lookup(5, file));
    EXPECT_STREQ(file, "Seva\\SevaSerialization.dll");
    ASSERT_TRUE(libraries.Lookup(19, file));
    EXPECT_STREQ(file, "PLUGINS\\Older.dll");
}

// A menu item without a window: remembers what the update set.
class RecordingCmdUI : public CCmdUI
{
public:
    void Enable(BOOL on) override { m_enabled = on; }
    BOOL m_enabled = -1;
};

// A project manager with three base or popup screens (keys 11, 12, 13) and two library screens (21,
// 22); it records the screen keys it is asked to show.
class WindowListTest : public SevaCoreTest
{
protected:
    void SetUp() override
    {
        SevaCoreTest::SetUp();
        for (uint32_t key : {11u, 12u, 13u, 21u, 22u})
        {
            ScreenViewInfo info;
            info.m_ScreenKey = key;
            m_screens.push_back(info);
        }
        m_projectManager.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                auto& list = *reinterpret_cast<ScreenListRecord*>(lParam);
                switch (message)
                {
                case WM_PM_LIST_BASE_AND_POPUP:
                    for (int index = 0; index < 3; ++index)
                        list.m_Screens.Add(
                            static_cast<DWORD>(reinterpret_cast<uintptr_t>(&m_screens[index])));
                    return 1;
                case WM_PM_LIST_SCREENS_OF_LIST_4:
                    for (int index = 3; index < 5; ++index)
                        list.m_Screens.Add(
                            static_cast<DWORD>(reinterpret_cast<uintptr_t>(&m_screens[index])));
                    return 1;
                case WM_PM_ACTIVATE_SCREEN:
                    m_shown.push_back(static_cast<uint32_t>(wParam));
                    return 1;
                }
                return 0;
            });
        HoldSlot(SLOT_PROJECT_MANAGER, m_projectManager);
    }

    LRESULT Route(UINT id, int code, CCmdUI* item = nullptr)
    {
        QuadWordRecord command;
        command.m_CommandId = id;
        command.m_NotifyCode = static_cast<uint32_t>(code);
        command.m_ExtraData = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(item));
        return AskCore(WM_CORE_ROUTE_COMMAND, 0, &command);
    }

    std::vector<ScreenViewInfo> m_screens;
    RecordingWindow m_projectManager;
    std::vector<uint32_t> m_shown;
};

TEST_F(WindowListTest, CommandsShowTheScreenAtTheirListPosition)
{
    struct Case
    {
        UINT command;
        std::vector<uint32_t> shown;
    };
    const Case cases[] = {
        {32001, {11}}, {32003, {13}}, {32005, {}}, {31001, {22}}, {31002, {21}}, {31004, {}},
    };
    for (const Case& entry : cases)
    {
        m_shown.clear();
        EXPECT_EQ(Route(entry.command, CN_COMMAND), 1) << entry.command;
        EXPECT_EQ(m_shown, entry.shown) << entry.command;
    }
}

TEST_F(WindowListTest, UpdatesEnableEveryPositionAndOtherCodesDoNothing)
{
    RecordingCmdUI item;
    EXPECT_EQ(Route(32005, CN_UPDATE_COMMAND_UI, &item), 1);
    EXPECT_EQ(item.m_enabled, TRUE);
    EXPECT_EQ(Route(32001, 7), 1);
    EXPECT_TRUE(m_shown.empty());
    EXPECT_EQ(m_projectManager.Count(WM_PM_LIST_BASE_AND_POPUP), 0);
    // Outside both ranges the standard routing answers: no handler here.
    EXPECT_EQ(Route(32011, CN_COMMAND), 0);
}

// Every number of the representation manager's message set, sent to the manager the core loaded with
// no parameters: each gets its own answer (1 only where the request needs no record), the numbers
// outside the set answer 0, and nothing is read through a null pointer. The window values then show
// that the loaded library keeps what it is told.
TEST_F(ProjectStartTest, TheLoadedRepresentationManagerAnswersItsWholeMessageSet)
{
    ASSERT_EQ(StartProject(), 1);
    const std::set<UINT> answeredWithoutRecord = {
        WM_REP_SET_BATCH_MODE,     WM_REP_CLEAR_BATCH_MODE,       WM_REP_FREEZE_MODIFIED,
        WM_REP_UNFREEZE_MODIFIED,  WM_REP_RELEASE_PREVIEW,        WM_REP_ADD_DESIGN_USE,
        WM_REP_APPLY_DESIGN_GROUP, WM_REP_DISABLE_DESIGN_AREAS,   WM_REP_SET_MODIFIED,
        WM_REP_SET_DESIGN_USE,     WM_REP_SAVE_PART_LAYOUTS,      WM_REP_RESTORE_PART_LAYOUT,
        WM_REP_COPY_PART_LAYOUTS,  WM_REP_SCAN_LIBRARY_FOLDER,    WM_REP_FILL_PICTURE_LISTS,
        WM_REP_BEGIN_PAINT_PASS,   WM_REP_END_PAINT_PASS};
    for (UINT message = WM_REP_SET_BATCH_MODE; message <= WM_REP_END_PAINT_PASS; ++message)
        EXPECT_EQ(SendToSlot(SLOT_REPRESENTATION, message, 0, 0), answeredWithoutRecord.count(message) ? 1 : 0)
            << message;

    int32_t modified = -1;
    ASSERT_EQ(SendToSlot(SLOT_REPRESENTATION, WM_REP_SET_MODIFIED, 0, 1), 1);
    ASSERT_EQ(SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_MODIFIED, 0, reinterpret_cast<LPARAM>(&modified)), 1);
    EXPECT_EQ(modified, 1);
    ASSERT_EQ(SendToSlot(SLOT_REPRESENTATION, WM_REP_FREEZE_MODIFIED, 0, 0), 1);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_SET_MODIFIED, 0, 0);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_MODIFIED, 0, reinterpret_cast<LPARAM>(&modified));
    EXPECT_EQ(modified, 1) << "frozen";
}
} // namespace SevaCoreTests
