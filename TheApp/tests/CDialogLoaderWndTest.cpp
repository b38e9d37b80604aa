// The dialog-library loader in a slot table of its own, with a hub that answers the configuration
// folder and a project database that answers the current model and the models' settings files.
// Fixture dialog libraries (Seva, Rask, Brax and the model-independent one) note which library ran
// a code with which resource library current; each fixture library counts its loads.
#include "CDialogLoaderWnd.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "CWinApp.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTableProcess.h"
#include "InstallationFolder.h"
#include "TempFolder.h"
#include "UiResources.h"
#include "RecordingWindow.h"
#include "fixtures/DialogProbe.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <map>
#include <string>

namespace CDialogLoaderWndTests
{
// The hub's part the loader uses, in place of the stand-in hub: registration and the folder.
class CTestHubWnd : public CWnd
{
public:
    // Creates the window before registering it, since the slot table needs the handle. The loader
    // reaches registration and the folder through this window, so it must exist before the loader
    // starts.
    CTestHubWnd(ComponentSlotTable& table, std::string configFolder)
        : m_table(table), m_configFolder(configFolder)
    {
        // HWND_MESSAGE makes a message-only window: it receives sent messages but is never shown.
        CreateEx(0, nullptr, "TestHub", WS_POPUP, 0, 0, 0, 0, HWND_MESSAGE, nullptr);
        m_table.RegisterSlot(SLOT_HUB, m_hWnd);
    }

protected:
    // WPARAM carries the slot and LPARAM the window. The table's own result goes back as the
    // answer, so a refused registration reaches the sender.
    afx_msg LRESULT OnRegister(WPARAM wParam, LPARAM lParam)
    {
        return m_table.RegisterSlot(static_cast<int>(wParam), reinterpret_cast<HWND>(lParam));
    }
    afx_msg LRESULT OnUnregister(WPARAM, LPARAM lParam)
    {
        return m_table.UnregisterSlot(reinterpret_cast<HWND>(lParam));
    }
    afx_msg LRESULT OnGetConfigFolder(WPARAM, LPARAM lParam)
    {
        *reinterpret_cast<CString*>(lParam) = m_configFolder.c_str();
        return 1;
    }
    DECLARE_MESSAGE_MAP()

private:
    ComponentSlotTable& m_table;
    std::string m_configFolder;
};

BEGIN_MESSAGE_MAP(CTestHubWnd, CWnd)
ON_MESSAGE(WM_HUB_REGISTER_SLOT, OnRegister)
ON_MESSAGE(WM_HUB_UNREGISTER_SLOT, OnUnregister)
ON_MESSAGE(WM_HUB_GET_CONFIG_FOLDER, OnGetConfigFolder)
END_MESSAGE_MAP()

// The project database's part: the current model and "<model>.INI" for the models it knows.
class CTestDatabaseWnd : public CWnd
{
public:
    explicit CTestDatabaseWnd(ComponentSlotTable& table)
    {
        CreateEx(0, nullptr, "TestDatabase", WS_POPUP, 0, 0, 0, 0, HWND_MESSAGE, nullptr);
        table.RegisterSlot(SLOT_PROJECT_DB, m_hWnd);
    }
    // The loader asks for this when it runs a dialog, so a test chooses the project's model by
    // assigning here.
    int m_model = MODEL_NONE;

protected:
    afx_msg LRESULT OnGetModel(WPARAM, LPARAM lParam)
    {
        *reinterpret_cast<int32_t*>(lParam) = m_model;
        return 1;
    }
    afx_msg LRESULT OnGetSettingsFileName(WPARAM wParam, LPARAM lParam)
    {
        // Names files for MODEL_NONE and for 13 to 54. Any other model gets 0, and the caller's
        // text stays untouched. A name does not mean that the file exists.
        if (wParam != MODEL_NONE && (wParam < 13 || wParam > 54))
            return 0;
        CString& name = *reinterpret_cast<CString*>(lParam);
        name.Format("%d.INI", static_cast<int>(wParam));
        return 1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestDatabaseWnd, CWnd)
ON_MESSAGE(WM_PDB_GET_MODEL, OnGetModel)
ON_MESSAGE(WM_PDB_GET_SETTINGS_FILE_NAME, OnGetSettingsFileName)
END_MESSAGE_MAP()

int LoadCount(const char* library)
{
    // The fixture libraries count in environment variables, which belong to the process and so
    // survive unloading. The counts also run on from test to test, so tests compare differences,
    // not totals.
    char name[64];
    FixtureLoadCounterName(library, name, sizeof(name));
    char value[16] = "0";
    GetEnvironmentVariableA(name, value, sizeof(value));
    return atoi(value);
}

bool IsLoaded(const char* path)
{
    HMODULE module = nullptr;
    // The flag leaves the reference count alone; without it, asking would itself keep the library
    // loaded.
    return GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, path, &module) != 0;
}

// The resource libraries hold their own name under the same string id, so the loaded text tells
// which one a handle belongs to. A module without that string gives an empty name.
std::string ResourceName(HINSTANCE module)
{
    char name[16] = {};
    LoadStringA(module, kFixtureNameString, name, sizeof(name));
    return name;
}

// The placeholder takes the model's resource library, while the kit's library is the same for all
// models.
const char kSettings[] = "[RESOURCE]\r\nDLG_RES_DLL=%s\r\nBCG_RES_DLL=KitRes.dll\r\n";

class DialogLoaderTest : public ::testing::Test
{
protected:
    // The settings files must be written before Initialize, which already loads the
    // model-independent pair named in the file for MODEL_NONE. Models 36 and 38 share one library
    // pair, and so do 13 and 14.
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        // 52 has no settings file: its libraries cannot be found.
        const std::map<int, const char*> resources = {{MODEL_NONE, "QenRes.dll"}, {48, "SevaRes.dll"},
                                                      {36, "RaskRes.dll"},        {38, "RaskRes.dll"},
                                                      {13, "BraxRes.dll"},        {14, "BraxRes.dll"}};
        for (const auto& entry : resources)
        {
            char text[128];
            wsprintfA(text, kSettings, entry.second);
            m_config.Write(std::to_string(entry.first) + ".INI", text);
        }
        m_loader.Initialize();
    }
    // The resource handle outlives the fixture, so it is reset; the next test must not begin with
    // a library of this one.
    void TearDown() override { AfxSetResourceHandle(nullptr); }

    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam = 0)
    {
        return SendToSlot(SLOT_DIALOG_LOADER, message, wParam, lParam);
    }
    // Sets the project's model first, because the message carries just the dialog code and the
    // loader asks the database for the model. The probe travels as LPARAM to the dialog library,
    // which fills it in.
    LRESULT RunDialog(int model, int code, DialogProbe& probe)
    {
        m_database.m_model = model;
        return Send(WM_DLGLOADER_RUN_DIALOG, code, reinterpret_cast<LPARAM>(&probe));
    }
    std::string CurrentResource() { return ResourceName(m_loader.GetCurrentResourceLibrary()); }

    // The order matters: the loader comes last, when table, folder, hub and database are ready. It
    // is also destroyed first, while the hub can still take its messages.
    SlotTableProcess m_process;
    TempFolder m_config;
    CTestHubWnd m_hub{m_process.Table(), m_config.Path()};
    CTestDatabaseWnd m_database{m_process.Table()};
    MessageBoxAnswerer m_boxes;
    CDialogLoaderWnd m_loader;
};

TEST_F(DialogLoaderTest, StartsWithTheModelIndependentLibrariesAndTheKitResources)
{
    EXPECT_EQ(GetSlotWindow(SLOT_DIALOG_LOADER), m_loader.GetSafeHwnd());
    EXPECT_EQ(m_loader.GetCurrentDialogLibrary(), GetModuleHandleA("QenDlg.dll"));
    EXPECT_EQ(CurrentResource(), "QenRes");
    // Two resource handles are in play: the application's follows the current resource library,
    // while the UI kit has its own, which points at KitRes.
    EXPECT_EQ(AfxGetResourceHandle(), m_loader.GetCurrentResourceLibrary());
    EXPECT_EQ(ResourceName(UiGetResourceHandle()), "KitRes");
    EXPECT_EQ(m_loader.Initialize(), 1) << "a second start creates nothing";
}

TEST_F(DialogLoaderTest, EachCodeRunsInTheLibraryOfItsModel)
{
    // Code 12 runs in the library of the project's model, while 9, 34 and 140 run in the
    // model-independent one even for a Seva or Brax project. Without a project, code 12 runs there
    // too.
    struct Case
    {
        int projectModel;
        int code;
        int answer;
        const char* library;
        const char* resource;
    } cases[] = {
        {48, 34, IDOK, "QenDlg", "QenRes"},         {48, 12, IDOK, "SevaDlg", "SevaRes"},
        {48, 140, IDCANCEL, "QenDlg", "QenRes"},    {36, 100, IDCANCEL, "RaskDlg", "RaskRes"},
        {MODEL_NONE, 12, IDOK, "QenDlg", "QenRes"}, {13, 9, IDOK, "QenDlg", "QenRes"},
    };
    for (const Case& c : cases)
    {
        // A new probe for each row, so a field left over from an earlier dialog cannot satisfy the
        // checks.
        DialogProbe probe;
        probe.answer = c.answer;
        EXPECT_EQ(RunDialog(c.projectModel, c.code, probe), c.answer) << "code " << c.code;
        EXPECT_EQ(probe.code, c.code);
        EXPECT_STREQ(probe.library, c.library) << "model " << c.projectModel << " code " << c.code;
        EXPECT_STREQ(probe.resource, c.resource) << "model " << c.projectModel << " code " << c.code;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(DialogLoaderTest, AModelIndependentDialogLeavesTheSeriesLibrariesCurrent)
{
    DialogProbe direct;
    EXPECT_EQ(RunDialog(48, 34, direct), IDOK);
    EXPECT_STREQ(direct.library, "QenDlg");
    // The dialog ran in the model-independent library, yet the project's model was selected as
    // well, so the Seva pair is current afterwards.
    EXPECT_EQ(CurrentResource(), "SevaRes");
    EXPECT_EQ(ResourceName(AfxGetResourceHandle()), "SevaRes");

    // Opened from inside a Seva dialog: the Seva pair is current again before the outer one goes on.
    DialogProbe inner;
    inner.answer = IDCANCEL;
    DialogProbe outer;
    // The outer dialog runs the inner one from within itself, with a code that belongs to the
    // model-independent library.
    outer.nested = &inner;
    outer.nestedCode = 34;
    EXPECT_EQ(RunDialog(48, 12, outer), IDOK);
    EXPECT_STREQ(outer.library, "SevaDlg");
    EXPECT_EQ(outer.nestedResult, IDCANCEL);
    EXPECT_STREQ(inner.library, "QenDlg");
    EXPECT_STREQ(inner.resource, "QenRes");
    EXPECT_STREQ(outer.resourceAfterNested, "SevaRes");
    EXPECT_EQ(CurrentResource(), "SevaRes");
}

TEST_F(DialogLoaderTest, ARaskProjectAfterASevaProjectLoadsTheRaskLibrariesAgain)
{
    DialogProbe probe;
    // Makes sure that the Rask pair is loaded before the counts are taken, whatever ran earlier in
    // the process.
    RunDialog(36, 12, probe);
    const int raskLoads = LoadCount("RaskDlg");
    const int raskResourceLoads = LoadCount("RaskRes");
    RunDialog(36, 12, probe);
    EXPECT_EQ(LoadCount("RaskDlg"), raskLoads) << "the same series again keeps its libraries";

    RunDialog(48, 12, probe);
    const int sevaLoads = LoadCount("SevaDlg");
    RunDialog(36, 12, probe);
    EXPECT_STREQ(probe.library, "RaskDlg");
    EXPECT_STREQ(probe.resource, "RaskRes");
    // The count rises when the library is really loaded, so it must have been unloaded since the
    // last Rask dialog. The Seva library is not loaded a second time.
    EXPECT_EQ(LoadCount("RaskDlg"), raskLoads + 1);
    EXPECT_EQ(LoadCount("RaskRes"), raskResourceLoads + 1);
    EXPECT_EQ(LoadCount("SevaDlg"), sevaLoads);
}

TEST_F(DialogLoaderTest, UnloadingALibraryThatTwoModelsShareLoadsItAgainForTheOther)
{
    DialogProbe probe;
    RunDialog(13, 12, probe);
    // Model 14 now uses the same two libraries that model 13 loaded.
    RunDialog(14, 12, probe);
    const int braxLoads = LoadCount("BraxDlg");
    Send(WM_DLGLOADER_FREE_LIBRARIES, 13, 0);
    EXPECT_FALSE(IsLoaded("BraxDlg.dll"));
    EXPECT_FALSE(IsLoaded("BraxRes.dll"));

    // Freeing 13 took the libraries away from 14 as well. The loader must notice this and load
    // them again instead of calling into an unloaded module.
    EXPECT_EQ(RunDialog(14, 12, probe), IDOK);
    EXPECT_STREQ(probe.library, "BraxDlg");
    EXPECT_STREQ(probe.resource, "BraxRes");
    EXPECT_EQ(LoadCount("BraxDlg"), braxLoads + 1);
}

TEST_F(DialogLoaderTest, FreeingASingleSevaOrRaskModelFreesOnlyTheKitResources)
{
    DialogProbe probe;
    RunDialog(48, 12, probe);
    RunDialog(36, 12, probe);
    // On the second pass the kit resources are already gone, and the answer is still 1.
    for (int model : {48, 36})
    {
        EXPECT_EQ(Send(WM_DLGLOADER_FREE_LIBRARIES, model, 0), 1);
        EXPECT_EQ(m_loader.GetKitResourceLibrary(), nullptr);
        EXPECT_FALSE(IsLoaded("KitRes.dll"));
        // The UI kit falls back to the program's own module, so its handle does not point into an
        // unloaded library.
        EXPECT_EQ(UiGetResourceHandle(), GetModuleHandleA(nullptr));
    }
    EXPECT_TRUE(IsLoaded("SevaDlg.dll"));
    EXPECT_TRUE(IsLoaded("RaskDlg.dll"));

    // The next model load brings the kit's resources back.
    EXPECT_EQ(Send(WM_DLGLOADER_LOAD_MODEL, 48), 1);
    EXPECT_EQ(ResourceName(UiGetResourceHandle()), "KitRes");
    EXPECT_EQ(ResourceName(AfxGetResourceHandle()), "SevaRes");
}

TEST_F(DialogLoaderTest, FreeingEverythingUnloadsEveryLibraryAndForgetsTheCurrentOnes)
{
    DialogProbe probe;
    RunDialog(48, 12, probe);
    // With this LPARAM the model in WPARAM does not limit the freeing: the model-independent pair
    // and the kit resources go as well.
    EXPECT_EQ(Send(WM_DLGLOADER_FREE_LIBRARIES, 0, DLGLOADER_FREE_ON_PROJECT_CLOSE), 1);
    for (const char* library : {"SevaDlg.dll", "SevaRes.dll", "QenDlg.dll", "QenRes.dll", "KitRes.dll"})
        EXPECT_FALSE(IsLoaded(library)) << library;
    EXPECT_EQ(m_loader.GetCurrentDialogLibrary(), nullptr);
    EXPECT_EQ(m_loader.GetCurrentResourceLibrary(), nullptr);
    EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleA(nullptr));
    // The direct call works with the current library alone and answers 0 when there is none. The
    // message used below selects the model first and so brings the libraries back.
    EXPECT_EQ(m_loader.CallCreateVQDlg(12, &probe), 0);

    // Everything loads again on demand.
    EXPECT_EQ(RunDialog(48, 12, probe), IDOK);
    EXPECT_STREQ(probe.library, "SevaDlg");
}

TEST_F(DialogLoaderTest, ModelsWithoutLibrariesAnswerZeroAndShowNothing)
{
    // The three fail at different points: 6 gets no settings file name from the database, while 17
    // and 52 get a name for which SetUp wrote no file.
    for (int model : {6, 17, 52})
    {
        DialogProbe probe;
        EXPECT_EQ(RunDialog(model, 12, probe), 0) << "model " << model;
        // The code in the probe is filled in by a dialog that runs, so 0 shows that none was
        // reached.
        EXPECT_EQ(probe.code, 0) << "no dialog ran for model " << model;
        EXPECT_EQ(Send(WM_DLGLOADER_GET_LIBRARY, model), 0) << "model " << model;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
    EXPECT_EQ(Send(WM_DLGLOADER_LOAD_MODEL, 6), 0);
}

// The program folder has no Cimo libraries; copies of the Seva fixtures planted as the Cimo pair in the
// current folder, then in a folder on PATH, are not loaded: the loader asks only the program folder.
TEST_F(DialogLoaderTest, LibrariesPlantedInTheCurrentFolderOrOnThePathAreNotLoaded)
{
    // 32767 characters is the limit for an environment variable, so the whole PATH fits and can be
    // restored.
    char pathText[32767] = {};
    GetEnvironmentVariableA("PATH", pathText, sizeof pathText);
    const std::string originalPath = pathText;
    char currentText[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, currentText);
    const std::string programFolder = TestProgramFolder();

    TempFolder planted;
    // Repeats the layout of the program folder, where a series has a subfolder with its dialog and
    // resource library.
    ASSERT_TRUE(CreateDirectoryA(planted.File("Cimo").c_str(), nullptr));
    ASSERT_TRUE(CopyFileA((programFolder + "Seva\\SevaDlg.dll").c_str(), planted.File("Cimo\\CimoDlg.dll").c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((programFolder + "Seva\\SevaRes.dll").c_str(), planted.File("Cimo\\CimoRes.dll").c_str(), FALSE));
    char settings[128];
    wsprintfA(settings, kSettings, "CimoRes.dll");
    // Gives model 15 a settings file, so the loader really looks for the planted names and does
    // not stop for want of a file.
    m_config.Write("15.INI", settings);

    for (bool onPath : {false, true})
    {
        if (onPath)
        {
            // Moves the current folder away from the planted files, so that in this round PATH is
            // the one way to them.
            SetCurrentDirectoryA(m_config.Path().c_str());
            // Lists both the planted folder and its subfolder, so a search by bare name and one by
            // "Cimo\" and name would each succeed.
            SetEnvironmentVariableA("PATH", (planted.Path() + ";" + planted.File("Cimo") + ";" + originalPath).c_str());
        }
        else
        {
            SetCurrentDirectoryA(planted.Path().c_str());
        }
        DialogProbe probe;
        EXPECT_EQ(RunDialog(15, 12, probe), 0) << (onPath ? "on PATH" : "in the current folder");
        EXPECT_EQ(probe.code, 0) << "the planted dialog library ran";
        EXPECT_EQ(Send(WM_DLGLOADER_GET_LIBRARY, 15), 0);
        EXPECT_FALSE(IsLoaded("CimoRes.dll"));
        EXPECT_FALSE(IsLoaded("CimoDlg.dll"));
    }
    // PATH and the current folder belong to the process and would affect later tests. Windows also
    // cannot remove a folder while it is the current one, so this comes before the temporary
    // folders go.
    SetEnvironmentVariableA("PATH", originalPath.c_str());
    SetCurrentDirectoryA(currentText);
    // The installed pairs still load from the program folder whatever the current folder is.
    DialogProbe probe;
    EXPECT_EQ(RunDialog(48, 12, probe), IDOK);
    EXPECT_STREQ(probe.library, "SevaDlg");
}

TEST_F(DialogLoaderTest, AModelIndependentDialogStillAnswersWhenTheProjectsLibrariesFail)
{
    DialogProbe probe;
    probe.answer = IDCANCEL;
    // Code 38 is model-independent, so it runs although nothing can be loaded for model 52. The
    // failed load is reported once, unlike for code 12, which answers 0 without a box.
    EXPECT_EQ(RunDialog(52, 38, probe), IDCANCEL);
    EXPECT_STREQ(probe.library, "QenDlg");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "Failed to load resource component...");
    EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
}

TEST_F(DialogLoaderTest, WithoutTheProjectDatabaseOnlyLoadedLibrariesCanBeSelected)
{
    // From here on, neither the current model nor a settings file name can be asked for. The
    // libraries loaded in SetUp remain usable.
    m_database.DestroyWindow();
    DialogProbe probe;
    EXPECT_EQ(Send(WM_DLGLOADER_RUN_DIALOG, 12, reinterpret_cast<LPARAM>(&probe)), IDOK);
    EXPECT_STREQ(probe.library, "QenDlg") << "the current model is taken as 999";
    EXPECT_EQ(Send(WM_DLGLOADER_GET_LIBRARY, 48), 0) << "the Seva settings file cannot be named";
}

TEST_F(DialogLoaderTest, GetLibraryAnswersTheSelectedModelsResourceLibrary)
{
    HINSTANCE seva = reinterpret_cast<HINSTANCE>(Send(WM_DLGLOADER_GET_LIBRARY, 48));
    EXPECT_EQ(ResourceName(seva), "SevaRes");
    EXPECT_EQ(seva, m_loader.GetCurrentResourceLibrary());
    // Asking again for the selected model gives the same handle.
    EXPECT_EQ(reinterpret_cast<HINSTANCE>(Send(WM_DLGLOADER_GET_LIBRARY, 48)), seva);
}

class CNotifiedWnd : public CWnd
{
public:
    CNotifiedWnd() { CreateEx(0, nullptr, "Notified", WS_POPUP, 0, 0, 0, 0, HWND_MESSAGE, nullptr); }
    // Keeps the values in the order of arrival, so a test sees which notifications came and which
    // did not.
    std::vector<LPARAM> m_values;

protected:
    afx_msg LRESULT OnLoaderNotify(WPARAM, LPARAM lParam)
    {
        m_values.push_back(lParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNotifiedWnd, CWnd)
ON_MESSAGE(WM_DLGLOADER_NOTIFY, OnLoaderNotify)
END_MESSAGE_MAP()

TEST_F(DialogLoaderTest, NotificationsReachTheWindowsThatAreSet)
{
    CNotifiedWnd first, second, replaced;
    auto set = [this](WPARAM which, CWnd* window)
    {
        return Send(WM_DLGLOADER_SET_NOTIFY_WINDOW, which,
                    reinterpret_cast<LPARAM>(window != nullptr ? window->GetSafeHwnd() : nullptr));
    };
    // This window is set first and then overwritten by another in the same place, so it must
    // receive nothing.
    EXPECT_EQ(set(DLGLOADER_FIRST_NOTIFY_WINDOW, &replaced), 1);
    EXPECT_EQ(set(DLGLOADER_SECOND_NOTIFY_WINDOW, &second), 1);
    EXPECT_EQ(set(DLGLOADER_FIRST_NOTIFY_WINDOW, &first), 1);
    // 183 names neither of the two places. The message still answers 1 but sets nothing, since
    // this window gets no notification.
    EXPECT_EQ(set(183, &replaced), 1);
    EXPECT_EQ(Send(WM_DLGLOADER_NOTIFY_WINDOWS, 0, 77), 1);
    // A null window clears the place, so the second window has 77 but not the 78 sent next.
    EXPECT_EQ(set(DLGLOADER_SECOND_NOTIFY_WINDOW, nullptr), 1);
    EXPECT_EQ(Send(WM_DLGLOADER_NOTIFY_WINDOWS, 0, 78), 1);

    EXPECT_EQ(first.m_values, (std::vector<LPARAM>{77, 78}));
    EXPECT_EQ(second.m_values, std::vector<LPARAM>{77});
    EXPECT_TRUE(replaced.m_values.empty());
}

class CMainStandInWnd : public CWnd
{
public:
    // A visible top-level window, unlike the message-only ones above, because the test gives it
    // and its child the keyboard focus.
    CMainStandInWnd() { CreateEx(0, nullptr, "Main", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr); }
    HWND m_activeChild = nullptr;

protected:
    afx_msg LRESULT OnGetActiveChild(WPARAM, LPARAM lParam)
    {
        *reinterpret_cast<HWND*>(lParam) = m_activeChild;
        return 1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMainStandInWnd, CWnd)
ON_MESSAGE(WM_CORE_MAIN_GET_ACTIVE_SCREEN, OnGetActiveChild)
END_MESSAGE_MAP()

TEST_F(DialogLoaderTest, TheActiveChildGetsTheFocusBackAfterADialog)
{
    CWinApp app("LoaderTest");
    // The test needs its own object to be the one that AfxGetApp answers; otherwise the main
    // window set below would not be found through it.
    if (AfxGetApp() != &app)
        GTEST_SKIP() << "another application object holds the process";
    CMainStandInWnd main;
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, main.GetSafeHwnd(), nullptr));
    app.m_pMainWnd = &main;

    DialogProbe probe;
    ::SetFocus(main.GetSafeHwnd());
    RunDialog(48, 12, probe);
    // The main window answers a null active child here, and the loader must then leave the focus
    // alone.
    EXPECT_EQ(main.GetSafeHwnd(), ::GetFocus()) << "no active child: the focus stays";
    main.m_activeChild = child.GetSafeHwnd();
    // Model 6 has no libraries, so its dialog never opens; the focus must go back to the child all
    // the same.
    for (int model : {48, 6})
    {
        ::SetFocus(main.GetSafeHwnd());
        RunDialog(model, 12, probe);
        EXPECT_EQ(child.GetSafeHwnd(), ::GetFocus()) << model << (model == 6 ? ": a dialog that could not run" : "");
    }
    // The application object is destroyed after the window, so it must not keep a pointer to it.
    app.m_pMainWnd = nullptr;
    child.DestroyWindow();
    main.DestroyWindow();
}

// A message that must wait for the running dialogs (an exit posted from outside, dispatched inside
// their loops): they end as Cancel does, the inner first, an outer one when it shows, and the message
// comes once the last has returned, with its parameters; without a running dialog nothing is kept.
TEST_F(DialogLoaderTest, RunningDialogsEndAsCancelledAndTheWaitingMessageComesAfterTheLast)
{
    constexpr UINT kExitMessage = WM_APP + 5;
    constexpr UINT kExitRequest = WM_APP + 6;
    // One entry for each arrival of the exit message, telling whether a dialog was still running
    // then. Its size is the number of arrivals.
    std::vector<bool> runningAtExit;
    RecordingWindow exit(
        [&](UINT message, WPARAM, LPARAM) -> LRESULT
        {
            if (message == kExitMessage)
                runningAtExit.push_back(m_loader.IsRunningDialog() != FALSE);
            return 0;
        });
    const MSG waiting = {exit.Handle(), kExitMessage, 7, 8, 0, {0, 0}};
    std::vector<LRESULT> answersWhileRunning;
    RecordingWindow outside(
        [&](UINT message, WPARAM, LPARAM) -> LRESULT
        {
            // Runs inside a dialog's message loop. The answer 1 means that the loader has kept the
            // message and will post it later, so the sender must not act now.
            if (message == kExitRequest)
                answersWhileRunning.push_back(
                    Send(WM_DLGLOADER_POST_AFTER_DIALOGS, 0, reinterpret_cast<LPARAM>(&waiting)));
            return 0;
        });
    auto pump = []
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    };

    DialogProbe inner;
    inner.showsBox = true;
    DialogProbe outer;
    // The outer dialog runs the inner one before showing its own box, so this box appears after
    // the request has already ended the inner one.
    outer.showsBox = true;
    outer.nested = &inner;
    outer.nestedCode = 12;
    EXPECT_FALSE(m_loader.IsRunningDialog());
    // Posted, not sent, so it waits in the queue until the message loop of a running dialog
    // dispatches it.
    PostMessageA(outside.Handle(), kExitRequest, 0, 0);
    // The result is the answer set in the probe, not that of its box, so it is IDOK although the
    // box was cancelled.
    EXPECT_EQ(RunDialog(48, 12, outer), IDOK);
    EXPECT_EQ(inner.boxAnswer, IDCANCEL);
    EXPECT_EQ(outer.boxAnswer, IDCANCEL) << "the outer dialog's window, shown later, ends too";
    EXPECT_EQ(answersWhileRunning, std::vector<LRESULT>{1});
    EXPECT_FALSE(m_loader.IsRunningDialog());
    pump();
    EXPECT_EQ(runningAtExit, std::vector<bool>{false}) << "once, after the last dialog returned";
    // The 7 from the waiting message shows that its parameters were passed on.
    EXPECT_EQ(exit.WParamsOf(kExitMessage), std::vector<WPARAM>{7});

    EXPECT_EQ(Send(WM_DLGLOADER_POST_AFTER_DIALOGS, 0, reinterpret_cast<LPARAM>(&waiting)), 0)
        << "no dialog runs: go on at once";
    // A null message gets 0 as well while no dialog runs.
    EXPECT_EQ(Send(WM_DLGLOADER_POST_AFTER_DIALOGS, 0, 0), 0);
    DialogProbe plain;
    // Had the loader kept the refused request, the end of this dialog would post a second exit
    // message.
    EXPECT_EQ(RunDialog(48, 12, plain), IDOK);
    pump();
    EXPECT_EQ(runningAtExit.size(), 1u) << "nothing was kept for a later dialog";
}
} // namespace CDialogLoaderWndTests
