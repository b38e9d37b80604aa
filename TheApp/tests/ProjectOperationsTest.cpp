// The project operations as the application runs them: a process with a slot table, the real
// project database, string resources and archive packer of the installation, stand-ins of the hub,
// the project manager, the online window and the dialog loader, and two scripted core libraries
// (the model-independent one and one of a series) that the fake host loads as the core loader does.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Contracts/AppThread/AppThreadMessages.h"
#include "Contracts/Archive/ArchiveMessages.h"
#include "Contracts/Archive/FileListRecord.h"
#include "CIniFile.h"
#include "CWnd.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "FolderServices.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "ProjectFolders.h"
#include "Records/Project/ProjectDescriptorRecord.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "ProjectOperations.h"
#include "ProjectOperationsHost.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "fixtures/CoreScript.h"

namespace
{
const int kSeriesModel = 52; // a Seva model: extension "SVA"
// LoadCore has no library for this code and answers 0, but by then it has already told the project
// database about the model. The fall-back test depends on both.
const int kUnloadableModel = 17;

// The stream is a temporary, so the file is closed when the statement ends and can be deleted or
// opened at once. An existing file is replaced.
void WriteFile(const std::string& path)
{
    std::ofstream(path) << "data";
}

// True for a folder as well as for a file, so tests use it for both.
bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The program's windows as the operations see them: a request answers 1 unless the test scripts it,
// and focus and close are recorded with the requests.
class FakeWindow : public RecordingWindow
{
public:
    FakeWindow()
    {
        SetUnscriptedAnswer(1);
        RecordAlso({WM_SETFOCUS, WM_CLOSE});
    }
};

// Messages carry a pointer to the caller's CString in wParam or lParam, and an LPARAM converts to
// the parameter type. The result is a reference to the caller's own text, so assigning to it is
// how an answer is returned. The pointer must not be null.
CString& TextAt(WPARAM value)
{
    return *reinterpret_cast<CString*>(value);
}

// The fixture is both the host that the operations call and the script that the fake cores answer
// from. State set by one side is therefore visible to the other, and a test steers the run by
// setting members before it calls m_operations.
class ProjectOperationsTest : public ::testing::Test, public ProjectOperationsHost, public CoreScript
{
protected:
    // The lParam is left out because it points to a record of the caller. What the series core
    // received is kept separately in m_seriesRecord.
    struct CoreRequest
    {
        std::string core;
        UINT message;
        WPARAM wParam;
    };

    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        // Scripts and slots are set before any library is loaded, so a library that registers
        // itself through WM_HUB_REGISTER_SLOT while it loads already finds a hub that passes the
        // window on to the slot table.
        m_hub.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerHub(m, w, l); });
        m_projectManager.SetScript([this](UINT m, WPARAM w, LPARAM l)
                                   { return AnswerProjectManager(m, w, l); });
        m_online.SetScript([this](UINT m, WPARAM, LPARAM l) { return AnswerOnline(m, l); });
        m_mainWindow.SetScript([this](UINT m, WPARAM, LPARAM l) { return AnswerMainWindow(m, l); });
        Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
        Table().RegisterSlot(SLOT_ONLINE, m_online.Handle());
        Table().RegisterSlot(SLOT_DIALOG_LOADER, m_dialogLoader.Handle());
        Table().RegisterSlot(SLOT_TAG_EDITOR, m_tagEditor.Handle());
        // The host must hand out a CWnd, so the wrapper borrows the fake window's handle. TearDown
        // gives it back.
        m_mainWrapper.Attach(m_mainWindow.Handle());
        for (const char* name : {"Ambrel.dll", "Velmora.dll", "Baskel.dll"})
        {
            HINSTANCE library = AfxLoadLibrary((InstallationFolder() + "PLUGINS\\" + name).c_str());
            ASSERT_NE(library, nullptr) << name;
            m_libraries.push_back(library);
        }
        // The trailing backslash is required: working folder names and the search pattern "~*" are
        // appended directly to this text.
        m_tempFolder = m_root.Path() + "Program\\Temp\\";
        // Forced, so that the early return in LoadCore for an unchanged MODEL_NONE cannot skip
        // loading the library.
        ASSERT_EQ(1, LoadCore(MODEL_NONE, TRUE));
        // Forgets the load made here, so each test counts just the loads its own operations cause.
        m_loadCalls.clear();
    }

    void TearDown() override
    {
        // The core holds a pointer to this fixture, which is about to be destroyed, so it is
        // cleared while the library is still loaded. After a SetUp that stopped early m_core is
        // null and AttachScript does nothing.
        AttachScript(nullptr);
        if (m_core != nullptr)
            AfxFreeLibrary(m_core);
        // Last loaded, first freed, so a library goes before those that were loaded ahead of it.
        for (auto it = m_libraries.rbegin(); it != m_libraries.rend(); ++it)
            AfxFreeLibrary(*it);
        // The window belongs to m_mainWindow, so the wrapper lets go of the handle before its own
        // destructor runs.
        m_mainWrapper.Detach();
    }

    ComponentSlotTable& Table() { return m_process.Table(); }

    // --- ProjectOperationsHost
    CString GetProgramFolder() const override { return InstallationFolder().c_str(); }
    int LoadCore(int modelCode, BOOL forced) override
    {
        // Recorded before the early return and before any failure, so m_loadCalls lists every
        // request, including those that load nothing.
        m_loadCalls.push_back({modelCode, forced});
        if (!forced && modelCode == MODEL_NONE && m_currentModel == MODEL_NONE)
            return 1;
        // The database and the dialog loader learn of the model before it is known whether a core
        // exists for it. After a refused load they therefore stay on the refused model until
        // another load corrects them.
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_SET_MODEL, modelCode, 0);
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_LOAD_MODEL, modelCode, 0);
        const char* library = modelCode == MODEL_NONE     ? "OpsIndependentCore.dll"
                              : modelCode == kSeriesModel ? "OpsSeriesCore.dll"
                                                          : nullptr;
        // An unknown model ends here with the previous core still loaded and attached. For code 17
        // the call is recorded, the database is switched and the answer is 0.
        if (library == nullptr)
            return 0;
        HINSTANCE previous = m_core;
        // The new library is loaded before the old one is freed. When both are the same file the
        // reference count goes from 1 to 2 and back to 1, so the code stays mapped throughout.
        m_core = AfxLoadLibrary((TestProgramFolder() + library).c_str());
        if (m_core == nullptr)
            return 0;
        // The new core needs its script before the first request reaches it. For the same library
        // this sets the same pointer again.
        AttachScript(this);
        if (previous != nullptr)
            AfxFreeLibrary(previous); // the same library again only loses one reference
        return 1;
    }
    int GetCurrentModel() const override { return m_currentModel; }
    // LoadCore leaves m_currentModel alone, so it changes through this call and not as a side
    // effect of loading.
    void SetCurrentModel(int modelCode) override { m_currentModel = modelCode; }
    BOOL IsProjectOpen() const override { return m_projectOpen; }
    void SetProjectOpen(BOOL open) override { m_projectOpen = open; }
    BOOL IsLaunched() const override { return m_launched; }
    int* GetLaunchedFlag() override { return &m_launched; }
    int GetExternalRequestCode() const override { return m_externalRequest; }
    // The test root serves as the exchange folder, which is why the external create test writes
    // its parameter file directly there.
    CString GetExchangeFolder() const override { return m_root.Path().c_str(); }
    void IncrementBusyCount() override { ++m_busyCount; }
    void DecrementBusyCount() override { --m_busyCount; }
    int GetProjectClosingFlag() const override { return m_closingFlag; }
    // 1 is also the initial value. The close test starts one case from 0 to see that the operation
    // really calls this.
    void ResetProjectClosingFlag() override { m_closingFlag = 1; }
    CString GetRecentFile(int index) const override
    {
        // An index outside the list gives an empty text instead of reading past the vector.
        return index >= 0 && index < static_cast<int>(m_recent.size()) ? m_recent[index].c_str() : "";
    }
    void AddToRecentFileList(const CString& path) override
    {
        // Removing first keeps a path from appearing twice and moves a known one to the front: {x,
        // A.SVA} with a.sva added becomes {a.sva, x}.
        RemoveFromRecentFileList(path);
        m_recent.insert(m_recent.begin(), std::string(path));
    }
    void RemoveFromRecentFileList(const CString& path) override
    {
        // Compares without regard to case, as Windows file names do, and removes all matching
        // entries. A path that is not listed changes nothing.
        m_recent.erase(std::remove_if(m_recent.begin(), m_recent.end(),
                                      [&](const std::string& entry)
                                      { return path.CompareNoCase(entry.c_str()) == 0; }),
                       m_recent.end());
    }
    // The interface asks a const method for a non-const window, and m_mainWrapper is const inside
    // it, hence the cast.
    CWnd* GetMainWindow() const override { return const_cast<CWnd*>(&m_mainWrapper); }
    void AnnounceProjectTagFiles(const ProjectSettings&) override { ++m_announcements; }
    BOOL IsRunningDialog() const override { return m_runningDialog; }

    // --- CoreScript: both cores answer here; the open project's state lives in the project manager.
    LRESULT AnswerCore(const char* core, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Every request is noted before it is answered, so tests can count refused and failed
        // requests too.
        m_coreRequests.push_back({core, message, wParam});
        bool series = std::string(core) == "OpsSeriesCore";
        // The cast is made for all messages, but the record is dereferenced just in the open and
        // choose cases, where lParam does point to one.
        auto* record = reinterpret_cast<ProjectOpenRecord*>(lParam);
        switch (message)
        {
        case WM_CORE_OPEN_PROJECT:
            // Overwritten by each open, so after an operation that asks both cores it holds the
            // count seen by the later one. It stays -1 if no core was asked to open.
            m_busyAtOpen = m_busyCount;
            return series ? OpenInSeries(*record) : m_independentOpen(wParam, *record);
        case WM_CORE_CHOOSE_PROJECT:
        case WM_CORE_CHOOSE_PROJECT2:
            // Both choosers run the same script. Tests tell them apart by the message in
            // m_coreRequests.
            return m_choose(*record);
        case WM_CORE_CLOSE_PROJECT:
            // m_closeAnswer applies to the series core alone; 0 plays a close that the user
            // cancelled at the save question.
            return series ? m_closeAnswer : 1;
        case WM_CORE_UPDATE_MAIN_FRAME:
            return m_mainFrameUpdateAnswer;
        default:
            return 1;
        }
    }

    LRESULT OpenInSeries(ProjectOpenRecord& record)
    {
        // Copied before the answer is decided, so a test can inspect the record of a failed open
        // as well.
        m_seriesRecord.CopyFrom(record);
        // A failed open leaves the project manager's folder and name as they were, since no
        // project took their place.
        if (m_seriesOpenAnswer != 1)
            return m_seriesOpenAnswer;
        // Selector 1 takes the alternative folder, other values take the project folder. A
        // converted folder set by the test then overrides either, so the project manager names a
        // folder the record does not contain.
        m_pmFolder = record.m_FolderSelector == 1 ? record.m_AltProjectFolder : record.m_ProjectFolder;
        if (!m_convertedFolder.empty())
            m_pmFolder = m_convertedFolder;
        m_pmFileFolder = record.m_ProjectPath;
        m_pmName = record.m_ProjectName;
        return 1;
    }

    // The model-independent core of the tests fills the record from the project folder's Project.dat.
    static LRESULT FillFromProjectDat(WPARAM, ProjectOpenRecord& record)
    {
        // The folder text is joined directly to the file name, so it must end in a backslash.
        CIniFile projectData((record.m_ProjectFolder + "Project.dat"), "PRJ", 1);
        // A missing file or entry gives -1, which the last line turns into answer 0. A folder
        // without a model therefore counts as a failed open.
        record.m_ModelCode = projectData.GetInt("OI", -1);
        record.m_ModelTypeText = "from core";
        return record.m_ModelCode > 0 ? 1 : 0;
    }

    // --- the stand-in components
    LRESULT AnswerHub(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_HUB_REGISTER_SLOT:
            return Table().RegisterSlot(static_cast<int>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_HUB_UNREGISTER_SLOT:
            return Table().UnregisterSlot(reinterpret_cast<HWND>(lParam));
        case WM_HUB_PATH_EXISTS:
            return FolderServices::PathExists(TextAt(wParam));
        case WM_HUB_GET_TEMP_FOLDER:
            // The folder is created on request, at every missing level. If that fails the answer
            // is 0 and the caller's text is untouched.
            if (!FolderServices::CreateFolderPath(m_tempFolder.c_str()))
                return 0;
            TextAt(lParam) = m_tempFolder.c_str();
            return 1;
        case WM_HUB_DELETE_FOLDER:
            // Noted before the deletion, so a test can tell a folder deleted through the hub from
            // one that was not there. The path travels in lParam here, while WM_HUB_PATH_EXISTS
            // uses wParam.
            m_deletedFolders.push_back(std::string(TextAt(lParam)));
            return FolderServices::DeleteFolder(TextAt(lParam));
        case WM_HUB_IS_TAG_EDITOR_STARTED:
            *reinterpret_cast<int32_t*>(lParam) = m_tagEditorStarted;
            return 1;
        case WM_HUB_READ_XML_RECORD:
            // The file is really read. reinterpret_cast does not adjust the pointer, so the sender
            // must pass the address of the XmlFileRecord part of its record.
            reinterpret_cast<XmlFileRecord*>(lParam)->ReadXml(TextAt(wParam));
            return 1;
        case WM_HUB_SET_TAG_FILE_NAME:
            m_tagFileName = std::string(TextAt(wParam));
            return 1;
        default:
            // Messages without a case, such as the wait cursor and conversion requests, just
            // succeed. Tests check them through the window's own record of what it received.
            return 1;
        }
    }

    LRESULT AnswerProjectManager(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PM_GET_PROJECT_NAME:
            TextAt(lParam) = m_pmName.c_str();
            return 1;
        case WM_PM_GET_PROJECT_FOLDER:
            TextAt(lParam) = m_pmFolder.c_str();
            return 1;
        case WM_PM_GET_PROJECT_SETTINGS:
            // Fills just the save mode; the caller's other settings stay as they were.
            reinterpret_cast<ProjectSettings*>(lParam)->SaveMode() = m_pmSaveMode;
            return 1;
        case WM_PM_GET_PROJECT_FILE_FOLDER:
            // The text is written even when it is empty, so the answer 0 is what says that the
            // project has no file folder.
            TextAt(lParam) = m_pmFileFolder.c_str();
            return m_pmFileFolder.empty() ? 0 : 1;
        case WM_PM_GET_PROJECT_FILE_PATH:
            // Joined with the extension of the series whatever the model is: folder "other\", name
            // "Current" gives "other\Current.SVA", the entry a close puts in the recent list.
            TextAt(lParam) = (m_pmFileFolder + m_pmName + ".SVA").c_str();
            return 1;
        case WM_PM_SHOW_PROJECT:
            return 1;
        case WM_PM_APPLY_PORT_ASSIGNMENTS:
            m_defaultDevicesModel =
                std::string(reinterpret_cast<ProjectDescriptorRecord*>(lParam)->m_ComponentModel);
            return 1;
        default:
            return 1;
        }
    }

    LRESULT AnswerOnline(UINT message, LPARAM lParam)
    {
        if (message == WM_ONLINE_IS_ACTIVE)
            *reinterpret_cast<int32_t*>(lParam) = m_onlineActive ? 1 : 0;
        // Stopping clears the flag, so a later WM_ONLINE_IS_ACTIVE reports 0 as it would after a
        // real stop.
        if (message == WM_ONLINE_STOP)
            m_onlineActive = false;
        return 1;
    }

    LRESULT AnswerMainWindow(UINT message, LPARAM lParam)
    {
        // Hands out m_activeChild as the active screen, so its WM_SETFOCUS count shows whether the
        // focus was given back.
        if (message == WM_CORE_MAIN_GET_ACTIVE_SCREEN)
            *reinterpret_cast<HWND*>(lParam) = m_activeChild.Handle();
        // The program's own messages succeed; window messages below WM_USER, WM_CLOSE among them,
        // answer 0.
        return message >= WM_USER ? 1 : 0;
    }

    void AttachScript(CoreScript* script)
    {
        if (m_core == nullptr)
            return;
        // The function is looked up in the library loaded at the moment, so this must run again
        // after each change of m_core.
        auto attach = reinterpret_cast<AttachCoreScriptFunction>(GetProcAddress(m_core, "AttachCoreScript"));
        if (attach != nullptr)
            attach(script);
    }

    // --- project files and folders
    // A project folder with its Project.dat naming the model and the project.
    std::string MakeProjectFolder(const std::string& folder, const std::string& name, int model)
    {
        // The folder argument has no trailing backslash and is returned as given. Callers add the
        // backslash where a record needs one.
        FolderServices::CreateFolderPath((folder + "\\").c_str());
        CIniFile projectData((folder + "\\Project.dat").c_str(), "PRJ", 1);
        // This is the entry FillFromProjectDat reads back, so the model passed here decides which
        // core an open loads.
        projectData.WriteInt("OI", model);
        projectData.WriteInt("MOD", 0);
        projectData.WriteString("PN", name.c_str());
        // An empty second file for the archive. It is opened without sharing, so the handle must
        // be closed before the packer can read it.
        HANDLE screen = CreateFileA((folder + "\\Screen1.bin").c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, 0, nullptr);
        CloseHandle(screen);
        return folder;
    }

    // A packed project file of that model, packed through the archive packer.
    std::string MakeProjectFile(const std::string& name, int model = kSeriesModel)
    {
        // The source folder has a name of its own outside the temp folder, so WorkingFolders does
        // not see it and it cannot be mistaken for an unpacked copy.
        std::string source = MakeProjectFolder(m_root.Path() + "source-" + name, name, model);
        std::string file = m_root.Path() + "projects\\" + name + ".SVA";
        FolderServices::CreateFolderPath((m_root.Path() + "projects\\").c_str());
        FileListRecord request;
        request.m_Files.Add((source + "\\Project.dat").c_str());
        request.m_Files.Add((source + "\\Screen1.bin").c_str());
        request.m_Target = file.c_str();
        // The files are listed with full paths, and the base folder names the part of them that
        // leads up to the project's own files.
        request.m_BaseFolder = (source + "\\").c_str();
        // EXPECT and not ASSERT, because an ASSERT returns without a value and this function must
        // return the path. A failed pack is still reported.
        EXPECT_NE(0, SendToSlot(SLOT_ARCHIVE, WM_ARCHIVE_PACK, 0, reinterpret_cast<LPARAM>(&request)));
        return file;
    }

    std::vector<std::string> WorkingFolders() const
    {
        std::vector<std::string> names;
        WIN32_FIND_DATAA entry;
        // Finds every entry that begins with "~", including the twins. A temp folder that does not
        // exist gives an empty list, the same as one without working copies.
        HANDLE find = FindFirstFileA((m_tempFolder + "~*").c_str(), &entry);
        if (find == INVALID_HANDLE_VALUE)
            return names;
        do
            names.push_back(entry.cFileName);
        while (FindNextFileA(find, &entry));
        FindClose(find);
        // The search order is not guaranteed. Sorted, a name comes before the same name with
        // "_ORG", so a copy is at index 0 and its twin at 1.
        std::sort(names.begin(), names.end());
        return names;
    }

    int CoreRequestCount(const std::string& core, UINT message) const
    {
        return static_cast<int>(std::count_if(m_coreRequests.begin(), m_coreRequests.end(),
                                              [&](const CoreRequest& r)
                                              { return r.core == core && r.message == message; }));
    }

    std::vector<WPARAM> CoreWParams(const std::string& core, UINT message) const
    {
        // The values keep the order of the requests, so comparing the whole vector checks the
        // count and the order together.
        std::vector<WPARAM> values;
        for (const CoreRequest& request : m_coreRequests)
            if (request.core == core && request.message == message)
                values.push_back(request.wParam);
        return values;
    }

    // An open project of the series core, as after a successful open.
    void OpenSeriesProject(const std::string& fileFolder, const std::string& name)
    {
        // The state is set by hand and no open request is sent, so m_coreRequests does not grow by
        // an open. A failed ASSERT here leaves this helper but not the test that called it.
        ASSERT_EQ(1, LoadCore(kSeriesModel, FALSE));
        // Just a name: the folder is not created on disk, and a test that needs its files creates
        // it.
        m_pmFolder = m_tempFolder + "~open\\";
        m_pmFileFolder = fileFolder;
        m_pmName = name;
        m_projectOpen = TRUE;
        // The load above belongs to the preparation and must not count for the operation under
        // test.
        m_loadCalls.clear();
    }

    // Declared first, so the process is built before the windows that go into its slots and is
    // destroyed after them.
    SlotTableProcess m_process;
    TempFolder m_root;
    FakeWindow m_hub, m_projectManager, m_online, m_dialogLoader, m_tagEditor, m_mainWindow, m_activeChild;
    CWnd m_mainWrapper;
    MessageBoxAnswerer m_boxes;
    std::vector<HINSTANCE> m_libraries;
    HINSTANCE m_core = nullptr;
    std::string m_tempFolder;
    uint32_t m_pmSaveMode = 0;

    // host state
    int m_currentModel = -1;
    BOOL m_projectOpen = FALSE;
    int m_launched = 0;
    int m_busyCount = 0;
    int m_busyAtOpen = -1;
    // 1 stands for an ordinary close and 0 for one whose changes were discarded, as the cases of
    // the close test show.
    int m_closingFlag = 1;
    int m_externalRequest = 0;
    int m_announcements = 0;
    BOOL m_runningDialog = FALSE;
    std::vector<std::string> m_recent;
    std::vector<std::pair<int, BOOL>> m_loadCalls;

    // component state and answers
    bool m_onlineActive = false;
    int m_tagEditorStarted = 0;
    std::vector<std::string> m_deletedFolders;
    std::string m_pmFolder, m_pmFileFolder, m_pmName;
    // Where the series' open moved the project (an older format's converted copy); empty: nowhere.
    std::string m_convertedFolder;
    std::vector<CoreRequest> m_coreRequests;
    std::function<LRESULT(WPARAM, ProjectOpenRecord&)> m_independentOpen = &FillFromProjectDat;
    // Nothing is chosen unless a test says otherwise.
    std::function<LRESULT(ProjectOpenRecord&)> m_choose = [](ProjectOpenRecord&) { return 0; };
    LRESULT m_seriesOpenAnswer = 1;
    LRESULT m_closeAnswer = 1;
    LRESULT m_mainFrameUpdateAnswer = 1;
    std::string m_tagFileName;
    std::string m_defaultDevicesModel;
    ProjectOpenRecord m_seriesRecord;

    // Declared last: the operations keep a reference to this fixture, so the other members exist
    // before them and outlive them.
    ProjectOperations m_operations{*this};
};

// --- opening a packed project file

TEST_F(ProjectOperationsTest, ProjectFileOpensFromAWorkingCopyAndItsUntouchedTwin)
{
    std::string file = MakeProjectFile("Line1");

    EXPECT_EQ(1, m_operations.OpenProjectFile(file.c_str()));

    std::vector<std::string> folders = WorkingFolders();
    ASSERT_EQ(2u, folders.size());
    EXPECT_EQ(15u, folders[0].size()) << folders[0] << ": \"~\" and 14 digits of the time";
    // The two names share one time stamp, so the twin can be found from the copy by adding "_ORG".
    EXPECT_EQ(folders[0] + "_ORG", folders[1]);
    EXPECT_TRUE(Exists(m_tempFolder + folders[1] + "\\Project.dat"));
    EXPECT_EQ(kSeriesModel, m_seriesRecord.m_ModelCode);
    EXPECT_STREQ((m_tempFolder + folders[0] + "\\").c_str(), m_seriesRecord.m_ProjectFolder);
    EXPECT_STREQ("Line1", m_seriesRecord.m_ProjectName);
    EXPECT_STREQ((m_root.Path() + "projects\\").c_str(), m_seriesRecord.m_ProjectPath);
    EXPECT_EQ(SOURCE_KIND_PROJECT_FILE, m_seriesRecord.m_SourceKind);
    // Project.dat holds the name Line1 and the file is Line1.SVA, so the names agree and the flag
    // stays 0.
    EXPECT_EQ(0u, m_seriesRecord.m_NameDiffers);
    EXPECT_TRUE(m_projectOpen);
    EXPECT_EQ(1, m_mainWindow.Count(WM_CORE_MAIN_SHOW_PROJECT_SIZE));
    EXPECT_EQ(0u, m_boxes.Count());
}

// An older project file converted while it opened lives on in the conversion's own folder: the unpacked
// copy and its twin are no project's and go.
TEST_F(ProjectOperationsTest, ProjectFileConvertedIntoAFolderOfItsOwnLeavesNoUnpackedCopy)
{
    std::string file = MakeProjectFile("Line1");
    // The conversion's folder is not created on disk; the series core just reports it. An empty
    // WorkingFolders therefore means that the unpacked copy and its twin were both removed.
    m_convertedFolder = m_tempFolder + "~20260101093000\\";

    EXPECT_EQ(1, m_operations.OpenProjectFile(file.c_str()));

    EXPECT_TRUE(WorkingFolders().empty());
    EXPECT_TRUE(m_projectOpen);
    EXPECT_EQ(0u, m_boxes.Count());
}

TEST_F(ProjectOperationsTest, DamagedProjectFileAnswersFailureAndLeavesNoWorkingCopy)
{
    std::string file = m_root.Write("Broken.SVA", "no archive here");

    EXPECT_EQ(0, m_operations.OpenProjectFile(file.c_str()));

    EXPECT_TRUE(WorkingFolders().empty());
    ASSERT_EQ(1u, m_boxes.Count());
    EXPECT_NE(std::string::npos, m_boxes.Last().text.find(file)) << m_boxes.Last().text;
    // The unpack fails first, so there is no record with which a series core could be asked.
    EXPECT_EQ(0, CoreRequestCount("OpsSeriesCore", WM_CORE_OPEN_PROJECT));
    EXPECT_FALSE(m_projectOpen);
    EXPECT_TRUE(Exists(file)) << "the user's file stays";
}

TEST_F(ProjectOperationsTest, FailedSeriesOpenOfAProjectFileRemovesItsWorkingCopyAndFallsBack)
{
    std::string file = MakeProjectFile("Line2");
    m_seriesOpenAnswer = 0;

    EXPECT_EQ(0, m_operations.OpenProjectFile(file.c_str()));

    EXPECT_TRUE(WorkingFolders().empty());
    EXPECT_EQ(1u, m_boxes.Count());
    ASSERT_FALSE(m_loadCalls.empty());
    // The failed open happened in the series core, so the last load must be the forced return to
    // the independent one.
    EXPECT_EQ(std::make_pair(MODEL_NONE, TRUE), m_loadCalls.back());
    EXPECT_FALSE(m_projectOpen);
}

TEST_F(ProjectOperationsTest, CoreThatWillNotLoadFallsBackToTheIndependentCore)
{
    std::string file = MakeProjectFile("Line3", kUnloadableModel);

    EXPECT_EQ(0, m_operations.OpenProjectFile(file.c_str()));

    ASSERT_EQ(2u, m_loadCalls.size());
    // The first load is not forced and fails for code 17; the second is forced and restores the
    // independent core.
    EXPECT_EQ(std::make_pair(kUnloadableModel, FALSE), m_loadCalls[0]);
    EXPECT_EQ(std::make_pair(MODEL_NONE, TRUE), m_loadCalls[1]);
    int32_t model = 0;
    // Asks the real database, because LoadCore switched it to model 17 before it refused. Without
    // the second load it would still answer 17.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    EXPECT_EQ(MODEL_NONE, model) << "the database is back on the model-independent core";
    EXPECT_EQ(1u, m_boxes.Count());
    EXPECT_TRUE(WorkingFolders().empty());
}

TEST_F(ProjectOperationsTest, ProjectFileNameLongerThanFiftyBytesIsRefusedBeforeUnpacking)
{
    // 51 characters without the extension, one over the limit. The refusal comes before the
    // independent core is asked.
    std::string file = MakeProjectFile(std::string(51, 'n'));

    EXPECT_EQ(0, m_operations.OpenProjectFile(file.c_str()));

    EXPECT_TRUE(WorkingFolders().empty());
    ASSERT_EQ(1u, m_boxes.Count());
    EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONSTOP), m_boxes.Last().type);
    EXPECT_EQ(0, CoreRequestCount("OpsIndependentCore", WM_CORE_OPEN_PROJECT));
}

TEST_F(ProjectOperationsTest, CancelledOpenKeepsTheWorkingCopyWithoutAMessage)
{
    std::string file = MakeProjectFile("Line4");
    m_independentOpen = [](WPARAM, ProjectOpenRecord& record)
    {
        // The answer 0 alone would mean failure and bring a message. The flag marks it as the
        // user's own decision, for which no box appears.
        record.m_Cancelled = 1;
        return LRESULT(0);
    };

    EXPECT_EQ(0, m_operations.OpenProjectFile(file.c_str()));

    EXPECT_EQ(0u, m_boxes.Count());
    // Both folders, the copy and its "_ORG" twin, are still there.
    EXPECT_EQ(2u, WorkingFolders().size());
}

TEST_F(ProjectOperationsTest, MissingProjectFileIsReportedAndChangesNothing)
{
    std::string missing = m_root.Path() + "gone\\Line9.SVA";

    // The handler takes over the CString made with new, as it would for a posted message, so the
    // test does not delete it.
    EXPECT_EQ(0, m_operations.OnOpenProjectFile(0, reinterpret_cast<LPARAM>(new CString(missing.c_str()))));

    ASSERT_EQ(1u, m_boxes.Count());
    EXPECT_NE(std::string::npos, m_boxes.Last().text.find(missing)) << m_boxes.Last().text;
    EXPECT_TRUE(m_coreRequests.empty());
    EXPECT_TRUE(m_loadCalls.empty());
    EXPECT_TRUE(WorkingFolders().empty());
}

TEST_F(ProjectOperationsTest, PostedProjectFileTextIsTakenOver)
{
    std::string file = MakeProjectFile("Line5");
    EXPECT_EQ(1, m_operations.OnOpenProjectFile(0, reinterpret_cast<LPARAM>(new CString(file.c_str()))));
    EXPECT_EQ(0, m_operations.OnOpenProjectFile(0, 0)) << "no text, nothing to open";
}

// --- reading a project file without changing the core

TEST_F(ProjectOperationsTest, ReadProjectFileFillsTheRecordAndRemovesItsWorkingCopy)
{
    std::string file = MakeProjectFile("Line6");
    m_tempFolder = m_root.Path() + "Program\\not\\yet\\made\\Temp\\";
    ProjectOpenRecord record;

    EXPECT_EQ(1, m_operations.ReadProjectFile(file.c_str(), record));

    EXPECT_EQ(kSeriesModel, record.m_ModelCode) << "unpacked into a folder made at every level";
    EXPECT_STREQ("from core", record.m_ModelTypeText);
    EXPECT_TRUE(WorkingFolders().empty());
    EXPECT_TRUE(m_loadCalls.empty()) << "the core stays";
}

TEST_F(ProjectOperationsTest, ReadProjectFileAnswersTheFailedUnpack)
{
    // Begins with the letters of a zip signature but is no archive, so a check of the first two
    // bytes alone would accept it.
    std::string file = m_root.Write("Broken.SVA", "PK but not really");
    ProjectOpenRecord record;

    EXPECT_EQ(0, m_operations.ReadProjectFile(file.c_str(), record));

    EXPECT_EQ(0, CoreRequestCount("OpsIndependentCore", WM_CORE_OPEN_PROJECT)) << "nothing to read";
    EXPECT_TRUE(WorkingFolders().empty());
}

// --- recent entries

TEST_F(ProjectOperationsTest, FailedOpenOfARecentFolderKeepsTheUsersProject)
{
    std::string project = MakeProjectFolder(m_root.Path() + "work\\Plant", "Plant", kSeriesModel);
    // Recent entries for folders are kept without a trailing backslash; the record given to the
    // core has one.
    m_recent = {project};
    m_seriesOpenAnswer = 0;

    EXPECT_EQ(0, m_operations.OnOpenRecent(ID_FILE_MRU_FIRST, 0));

    EXPECT_TRUE(Exists(project + "\\Project.dat")) << "the user's own project folder survives";
    // This list covers deletions asked of the hub, while the check above looks at the disk, so a
    // deletion made directly would be noticed too.
    EXPECT_TRUE(m_deletedFolders.empty());
    EXPECT_TRUE(m_recent.empty()) << "the failed entry leaves the list";
    ASSERT_EQ(1u, m_boxes.Count());
    EXPECT_NE(std::string::npos, m_boxes.Last().text.find(project));
    EXPECT_EQ(std::make_pair(MODEL_NONE, TRUE), m_loadCalls.back());
}

TEST_F(ProjectOperationsTest, RecentFolderOpensWithTheNameDiffersFlagFromProjectDat)
{
    // The folder is called Plant while its Project.dat says OtherName. The record takes the
    // folder's name and sets m_NameDiffers to 1.
    std::string project = MakeProjectFolder(m_root.Path() + "work\\Plant", "OtherName", kSeriesModel);
    m_recent = {"elsewhere", project};

    // The command number minus ID_FILE_MRU_FIRST is the index in the list, so this picks the
    // second entry. After success it stands first.
    EXPECT_EQ(1, m_operations.OnOpenRecent(ID_FILE_MRU_FIRST + 1, 0));

    EXPECT_EQ(std::vector<WPARAM>{CORE_OP_OPEN_PROJECT_FOLDER},
              CoreWParams("OpsSeriesCore", WM_CORE_OPEN_PROJECT));
    EXPECT_STREQ((project + "\\").c_str(), m_seriesRecord.m_ProjectFolder);
    EXPECT_STREQ("Plant", m_seriesRecord.m_ProjectName);
    EXPECT_EQ(1u, m_seriesRecord.m_NameDiffers);
    ASSERT_FALSE(m_recent.empty());
    EXPECT_EQ(project, m_recent.front());
}

TEST_F(ProjectOperationsTest, RecentEntryThatIsOpenChangesNothingAndOneThatIsGoneIsNamedAndLeavesTheList)
{
    std::string file = MakeProjectFile("Open1");
    // The open project's path ends in PROJECTS\open1.SVA and the entry in projects\Open1.SVA. They
    // count as the same file, so nothing is opened again.
    OpenSeriesProject(m_root.Path() + "PROJECTS\\", "open1"); // case differs from the entry
    const std::string gone = m_root.Path() + "gone.SVA";
    struct Case
    {
        const char* name;
        std::string entry;
        std::vector<std::string> recentAfter;
        size_t boxes;
    } cases[] = {{"already open", file, {"x", file}, 0}, {"missing", gone, {"x"}, 1}};
    for (const Case& c : cases)
    {
        m_recent = {"x", c.entry};
        // Compared as a difference, because the requests and boxes of the first case are still
        // recorded when the second one runs.
        size_t requests = m_coreRequests.size();
        const size_t boxesBefore = m_boxes.Count();

        EXPECT_EQ(1, m_operations.OnOpenRecent(ID_FILE_MRU_FIRST + 1, 0)) << c.name;

        EXPECT_EQ(requests, m_coreRequests.size()) << c.name << ": the open project stays";
        EXPECT_EQ(c.recentAfter, m_recent) << c.name;
        EXPECT_TRUE(m_projectOpen) << c.name;
        ASSERT_EQ(boxesBefore + c.boxes, m_boxes.Count()) << c.name;
        if (c.boxes != 0)
        {
            EXPECT_NE(std::string::npos, m_boxes.Last().text.find(gone)) << m_boxes.Last().text;
        }
    }
}

TEST_F(ProjectOperationsTest, RecentProjectFileThatFailsLeavesTheListAfterTheCloseMovedIt)
{
    std::string broken = m_root.Write("Broken.SVA", "not packed");
    OpenSeriesProject(m_root.Path() + "other\\", "Current");
    // The close makes the list {Current.SVA, x, Broken.SVA}. Index 1 is now "x", so removing the
    // failed entry by its old index would drop the wrong one.
    m_recent = {"x", broken};

    EXPECT_EQ(0, m_operations.OnOpenRecent(ID_FILE_MRU_FIRST + 1, 0));

    // The close put the closed project at the front; the failed entry went, by path, not by index.
    std::vector<std::string> expected = {m_root.Path() + "other\\Current.SVA", "x"};
    EXPECT_EQ(expected, m_recent);
}

// --- online mode and the close confirmation

TEST_F(ProjectOperationsTest, OnlineModeTheUserKeepsCancelsTheOperation)
{
    m_onlineActive = true;
    m_boxes.Queue(IDNO);

    EXPECT_EQ(0, m_operations.OnNewProject(0, 0));

    ASSERT_EQ(1u, m_boxes.Count());
    EXPECT_EQ(static_cast<UINT>(MB_YESNO), m_boxes.Last().type);
    // The question names the operation that would end online mode, so the user knows what the
    // answer cancels.
    EXPECT_NE(std::string::npos, m_boxes.Last().text.find("New Project")) << m_boxes.Last().text;
    EXPECT_TRUE(m_onlineActive);
    // The question comes before all other work: with No, neither core is asked and no library is
    // loaded.
    EXPECT_TRUE(m_coreRequests.empty());
    EXPECT_TRUE(m_loadCalls.empty());
}

TEST_F(ProjectOperationsTest, OnlineModeStoppedOnYesAndTheChosenQuestionHasItsIcon)
{
    m_onlineActive = true;
    m_boxes.Queue(IDYES);

    // The answer is 0 because the default m_choose picks nothing. The checks below show that
    // online mode was stopped and the chooser did run.
    EXPECT_EQ(0, m_operations.OnOpenProjectChosen(0, 0)) << "nothing chosen";

    EXPECT_EQ(static_cast<UINT>(MB_YESNO | MB_ICONQUESTION), m_boxes.Last().type);
    EXPECT_EQ(1, m_online.Count(WM_ONLINE_STOP));
    EXPECT_EQ(1, CoreRequestCount("OpsIndependentCore", WM_CORE_CHOOSE_PROJECT));
}

TEST_F(ProjectOperationsTest, CancelledCloseConfirmationGivesTheFocusBackAndKeepsTheProject)
{
    OpenSeriesProject(m_root.Path(), "Current");
    m_boxes.Queue(IDCANCEL);

    EXPECT_EQ(0, m_operations.OnNewProject(0, 0));

    // The box took the focus from the screen being edited. The operation gets that window from the
    // main window and sends the focus back to it.
    EXPECT_EQ(1, m_activeChild.Count(WM_SETFOCUS));
    EXPECT_EQ(0, CoreRequestCount("OpsSeriesCore", WM_CORE_CLOSE_PROJECT));
    EXPECT_TRUE(m_projectOpen);
}

// Open Transfer Data asks before the close with a question that says transfer data does not open;
// Select Project and the second chooser with the plain close question. Cancel keeps the project.
TEST_F(ProjectOperationsTest, OpenTransferDataSaysBeforeTheCloseThatTransferDataDoesNotOpen)
{
    OpenSeriesProject(m_root.Path(), "Current");
    const struct
    {
        WPARAM command;
        UINT question;
    } cases[] = {{0, TXT_MSG_CLOSE_CURRENT_PROJECT}, {APPTHREAD_CHOSEN_FOR_TRANSFER_DATA, TXT_MSG_TRANSFER_DATA_NOT_OPENED}};
    for (const auto& c : cases)
    {
        CString expected;
        // The expected text comes from the real string resources, so the comparison depends on the
        // message number and not on its wording.
        SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, c.question, reinterpret_cast<LPARAM>(&expected));
        m_boxes.Queue(IDCANCEL);

        EXPECT_EQ(0, m_operations.OnOpenProjectChosen(c.command, 0)) << c.question;

        EXPECT_STREQ(expected, m_boxes.Last().text.c_str()) << c.question;
        EXPECT_EQ(0, CoreRequestCount("OpsSeriesCore", WM_CORE_CLOSE_PROJECT)) << c.question;
        EXPECT_TRUE(m_projectOpen) << c.question;
    }
    // the second chooser asks the same before it closes
    m_boxes.Queue(IDCANCEL);
    // The count of WM_CORE_CHOOSE_PROJECT2 stays 0, so this chooser too is not shown until the
    // close is confirmed.
    EXPECT_EQ(0, m_operations.OnOpenProjectChosen2(0, 0));
    EXPECT_EQ(0, CoreRequestCount("OpsIndependentCore", WM_CORE_CHOOSE_PROJECT2)) << "no chooser over the open project";
    EXPECT_EQ(0, CoreRequestCount("OpsSeriesCore", WM_CORE_CLOSE_PROJECT));
    EXPECT_TRUE(m_projectOpen);
}

TEST_F(ProjectOperationsTest, SaveQuestionCancelledStopsTheNewProject)
{
    OpenSeriesProject(m_root.Path(), "Current");
    // OK answers the close question, so the series core is asked to close. Its answer 0 then plays
    // a Cancel at the save question.
    m_boxes.Queue(IDOK);
    m_closeAnswer = 0;

    EXPECT_EQ(0, m_operations.OnNewProject(0, 0));

    EXPECT_EQ(0, CoreRequestCount("OpsSeriesCore", WM_CORE_OPEN_PROJECT)) << "never over the open project";
    EXPECT_TRUE(m_projectOpen);
    EXPECT_TRUE(m_loadCalls.empty());
}

// --- closing

TEST_F(ProjectOperationsTest, CloseRecordsTheProjectAndReturnsToTheIndependentCore)
{
    // Whether the closed project enters the recent list depends on both values: it is listed for 0
    // and 1, but not when changes were discarded or when another program launched the application.
    struct Case
    {
        const char* name;
        int launched;
        int closingFlag;
        bool listed;
    } cases[] = {{"saved", 0, 1, true}, {"changes discarded", 0, 0, false}, {"launched", 1, 1, false}};
    for (const Case& c : cases)
    {
        // Opened again for each case, since the case before it closed the project. This also
        // empties m_loadCalls.
        OpenSeriesProject(m_root.Path() + "p\\", "Closed");
        m_recent.clear();
        m_launched = c.launched;
        m_closingFlag = c.closingFlag;
        int closes = m_mainWindow.Count(WM_CLOSE);

        EXPECT_EQ(1, m_operations.OnCloseProject(0, 0)) << c.name;

        EXPECT_EQ(c.listed, !m_recent.empty()) << c.name;
        EXPECT_FALSE(m_projectOpen) << c.name;
        EXPECT_EQ(1, m_closingFlag) << c.name << ": set back after the close";
        if (c.launched)
        {
            EXPECT_EQ(closes + 1, m_mainWindow.Count(WM_CLOSE)) << c.name << ": the application ends";
            // A launched application ends with its project, so loading the independent core would
            // serve nothing.
            EXPECT_TRUE(m_loadCalls.empty()) << c.name;
        }
        else
        {
            ASSERT_EQ(1u, m_loadCalls.size()) << c.name;
            EXPECT_EQ(std::make_pair(MODEL_NONE, TRUE), m_loadCalls[0]) << c.name;
        }
    }
    // One message for each of the three cases, whatever happened to the list.
    EXPECT_EQ(3, m_tagEditor.Count(WM_EXT_CLOSE));
}

// What the project manager's clean-up left of a closed packed project's working folder and its copies (a
// file another program still held) goes with the close; a project folder outside the temp folder, the
// user's own, keeps its files, and so does a folder project in the temp folder (SecondChooser...).
TEST_F(ProjectOperationsTest, CloseRemovesWhatIsLeftOfTheProjectsWorkingFolder)
{
    OpenSeriesProject(m_root.Path() + "p\\", "Converted");
    // Marks the project as opened from a packed file, whose working folder is a copy and may go.
    m_pmSaveMode = SOURCE_KIND_PROJECT_FILE;
    ASSERT_TRUE(FolderServices::CreateFolderPath(m_pmFolder.c_str()));
    // Drops the final backslash before adding the suffix: "~open\" gives "~open_ORG\".
    const std::string copies = m_pmFolder.substr(0, m_pmFolder.size() - 1) + "_ORG\\";
    ASSERT_TRUE(FolderServices::CreateFolderPath(copies.c_str()));
    std::ofstream(m_pmFolder + "B0001.SCT") << "screen";
    std::ofstream(copies + "Converted.RSK") << "project";
    EXPECT_EQ(1, m_operations.OnCloseProject(0, 0));
    EXPECT_FALSE(FolderServices::IsFolder(m_pmFolder.c_str())) << "the working folder";
    EXPECT_FALSE(FolderServices::IsFolder(copies.c_str())) << "its copies";

    // The save mode still says packed project file, so it is the place outside the temp folder
    // that must keep these files.
    OpenSeriesProject(m_root.Path() + "p\\", "Own");
    m_pmFolder = m_root.Path() + "own\\";
    ASSERT_TRUE(FolderServices::CreateFolderPath(m_pmFolder.c_str()));
    std::ofstream(m_pmFolder + "Screens.dat") << "screens";
    EXPECT_EQ(1, m_operations.OnCloseProject(0, 0));
    EXPECT_TRUE(FolderServices::PathExists((m_pmFolder + "Screens.dat").c_str())) << "the user's own folder";
}

// A close that comes while a dialog runs (a post dispatched inside the dialog's loop) would free the
// libraries and objects the dialog is using: nothing is closed, and it succeeds once the dialog ended.
TEST_F(ProjectOperationsTest, CloseWhileADialogRunsClosesNothing)
{
    OpenSeriesProject(m_root.Path() + "p\\", "Kept");
    m_coreRequests.clear();
    // Taken as a starting value, so the checks count the frees of the two closes below and none
    // from earlier.
    const int frees = m_dialogLoader.Count(WM_DLGLOADER_FREE_LIBRARIES);
    m_runningDialog = TRUE;
    EXPECT_EQ(0, m_operations.OnCloseProject(0, 0));
    EXPECT_TRUE(m_coreRequests.empty()) << "the core is not asked to close";
    EXPECT_TRUE(m_loadCalls.empty()) << "no core is loaded or freed";
    EXPECT_EQ(frees, m_dialogLoader.Count(WM_DLGLOADER_FREE_LIBRARIES));
    EXPECT_TRUE(m_projectOpen);

    // The same call succeeds once the dialog has ended, which shows that the refusal left the
    // project in a state that can still be closed.
    m_runningDialog = FALSE;
    EXPECT_EQ(1, m_operations.OnCloseProject(0, 0));
    EXPECT_FALSE(m_projectOpen);
    EXPECT_EQ(frees + 1, m_dialogLoader.Count(WM_DLGLOADER_FREE_LIBRARIES));
}

TEST_F(ProjectOperationsTest, CloseWithoutAProjectAsksNoCore)
{
    // No project is open, so the close has nothing to do and reports success without loading the
    // independent core again.
    EXPECT_EQ(
        1, m_operations.CloseCurrentProject(CLOSE_MODE_APPLICATION, SAVE_QUESTION_YES_NO, SAVE_CODE_DEFAULT));
    EXPECT_TRUE(m_coreRequests.empty());
    EXPECT_TRUE(m_loadCalls.empty());
}

// --- chosen projects, the converting open, the outside requests

TEST_F(ProjectOperationsTest, ChosenLogixProjectOpensInItsSeriesCore)
{
    std::string project = MakeProjectFolder(m_root.Path() + "Chosen", "Chosen", kSeriesModel);
    m_tagEditorStarted = 1;
    m_choose = [&](ProjectOpenRecord& record)
    {
        record.m_ModelCode = kSeriesModel;
        record.m_ProjectFolder = (project + "\\").c_str();
        // Written in lower case and still taken for the Logix protocol: the kind in the series
        // core's record becomes 2.
        record.m_ProtocolName = "ethernet/ip(logix native tag)";
        return LRESULT(1);
    };

    EXPECT_EQ(1, m_operations.OnOpenProjectChosen(0, 0));

    EXPECT_EQ(2u, m_seriesRecord.m_TagProtocolKind);
    EXPECT_EQ(RECORD_OP_CHOSEN, m_seriesRecord.m_OperationCode);
    EXPECT_TRUE(m_projectOpen);
    EXPECT_EQ(1, m_announcements);
    EXPECT_EQ(1, CoreRequestCount("OpsSeriesCore", WM_CORE_LOAD_PROJECT_COMPONENTS));
    EXPECT_EQ(1, m_hub.Count(WM_HUB_BEGIN_WAIT_CURSOR));
    // One begin and one end, so the wait cursor does not stay on after the open.
    EXPECT_EQ(1, m_hub.Count(WM_HUB_END_WAIT_CURSOR));
}

TEST_F(ProjectOperationsTest, FailedChosenOpenDeletesOnlyAWorkingCopyTheCoreMadeForIt)
{
    std::string users = MakeProjectFolder(m_root.Path() + "Mine", "Mine", kSeriesModel);
    // Declared outside the loop because the script fills it while the operation runs and the
    // checks after the loop need it.
    std::string made;
    m_seriesOpenAnswer = 0;
    // The first pass chooses the user's own folder, the second one a "~" folder under the temp
    // folder. Both opens fail, so the difference in what is deleted comes from the folder alone.
    for (bool madeByCore : {false, true})
    {
        m_choose = [&](ProjectOpenRecord& record)
        {
            std::string folder = users;
            if (madeByCore)
            {
                made = MakeProjectFolder(m_tempFolder + "~20240102030405", "Mine", kSeriesModel);
                folder = made;
            }
            record.m_ModelCode = kSeriesModel;
            record.m_ProjectFolder = (folder + "\\").c_str();
            return LRESULT(1);
        };

        EXPECT_EQ(0, m_operations.OnOpenProjectChosen(0, 0));
    }
    EXPECT_TRUE(Exists(users + "\\Project.dat"));
    EXPECT_FALSE(Exists(made)) << "the working copy made for the choice goes";
    EXPECT_EQ(std::make_pair(MODEL_NONE, TRUE), m_loadCalls.back());
}

TEST_F(ProjectOperationsTest, ChosenProjectWhoseMainFrameDoesNotUpdateStaysOpenInItsFolder)
{
    std::string made;
    m_choose = [&](ProjectOpenRecord& record)
    {
        made = MakeProjectFolder(m_tempFolder + "~20240102030405", "Mine", kSeriesModel);
        record.m_ModelCode = kSeriesModel;
        record.m_ProjectFolder = (made + "\\").c_str();
        return LRESULT(1);
    };
    // The project is already open when the main frame update fails. Answer 0 reports the update
    // and must not be treated as a failed open, which would delete the folder in use.
    m_mainFrameUpdateAnswer = 0;

    EXPECT_EQ(0, m_operations.OnOpenProjectChosen(0, 0)); // the update's answer
    EXPECT_TRUE(m_projectOpen);
    EXPECT_TRUE(Exists(made + "\\Project.dat")) << "the open project keeps its folder";
    EXPECT_TRUE(m_deletedFolders.empty());
    // Just the series core was loaded; a second entry with MODEL_NONE would mean that the open
    // project had lost its core.
    EXPECT_EQ((std::vector<std::pair<int, BOOL>>{{kSeriesModel, TRUE}}), m_loadCalls) << "no fall-back";
}

// The second chooser: its own operation code, no Logix check, no main-frame update, no tag files,
// and a choice given up keeps its folder.
TEST_F(ProjectOperationsTest, SecondChooserOpensWithItsOwnCodeAndShowsTheProjectSize)
{
    std::string made = MakeProjectFolder(m_tempFolder + "~20240102030406", "Second", kSeriesModel);
    // The editor counts as started here too, so the zero announcements below cannot come from an
    // absent editor.
    m_tagEditorStarted = 1;
    // Captured by reference, so setting it to 0 later makes the same script give up the choice.
    LRESULT chosen = 1;
    m_choose = [&](ProjectOpenRecord& record)
    {
        record.m_ModelCode = kSeriesModel;
        record.m_ProjectFolder = (made + "\\").c_str();
        record.m_ProtocolName = "Ethernet/IP(Logix Native Tag)";
        return chosen;
    };

    EXPECT_EQ(1, m_operations.OnOpenProjectChosen2(0, 0));
    EXPECT_EQ(RECORD_OP_CHOSEN2, m_seriesRecord.m_OperationCode);
    // The protocol is the Logix one, but this path does not check it, so the kind is 1 where the
    // first chooser gives 2.
    EXPECT_EQ(1u, m_seriesRecord.m_TagProtocolKind);
    EXPECT_EQ(1, CoreRequestCount("OpsIndependentCore", WM_CORE_CHOOSE_PROJECT2));
    EXPECT_EQ(0, CoreRequestCount("OpsSeriesCore", WM_CORE_UPDATE_MAIN_FRAME));
    EXPECT_EQ(0, m_announcements);
    EXPECT_TRUE(m_projectOpen);
    EXPECT_EQ(1, m_mainWindow.Count(WM_CORE_MAIN_SHOW_PROJECT_SIZE));

    // Closes the first project so that the chooser can run again. The folder lies in the temp
    // folder, but the save mode was not set to a packed file, so the close leaves it for the
    // second choice.
    ASSERT_EQ(
        1, m_operations.CloseCurrentProject(CLOSE_MODE_APPLICATION, SAVE_QUESTION_YES_NO, SAVE_CODE_DEFAULT));
    chosen = 0;
    EXPECT_EQ(0, m_operations.OnOpenProjectChosen2(0, 0));
    EXPECT_TRUE(Exists(made + "\\Project.dat"));
    EXPECT_TRUE(m_deletedFolders.empty());
    // Counted over the whole test: one from the first open, and one more from the close and the
    // abandoned choice taken together.
    EXPECT_EQ(2, m_mainWindow.Count(WM_CORE_MAIN_SHOW_PROJECT_SIZE));
}

// The open command (code 0), the recovery offer (code 154 with the folder to recover) and the
// recent-file entry each success leaves: the folder, or for a project file its path.
TEST_F(ProjectOperationsTest, OpenProjectPathOpensTheChosenOrRecoveredFolderAndRemembersIt)
{
    std::string chosen = MakeProjectFolder(m_root.Path() + "Chosen", "Chosen", kSeriesModel);
    std::string recovered = MakeProjectFolder(m_root.Path() + "Recovered", "Recovered", kSeriesModel);
    struct Case
    {
        WPARAM openCode;
        const char* posted;  // the folder posted with the message, or null
        uint32_t sourceKind; // what the independent core reports
        std::string recent;  // the new first recent-file entry
    };
    const Case cases[] = {
        {0, nullptr, 40, chosen},
        {OPEN_CODE_RECOVERY, "Recovered", 40, recovered},
        {0, nullptr, SOURCE_KIND_PROJECT_FILE, m_root.Path() + "files\\Chosen.SVA"},
    };
    for (const Case& c : cases)
    {
        // New for each pass, so comparing with one element also proves that the independent core
        // was asked exactly once.
        std::vector<std::string> seenFolder;
        std::vector<uint32_t> seenCode;
        m_independentOpen = [&](WPARAM, ProjectOpenRecord& record)
        {
            seenFolder.push_back(std::string(record.m_ProjectFolder));
            seenCode.push_back(record.m_OpenCode);
            // A posted folder must already be in the record when the core is asked; without one
            // the core supplies the user's choice.
            if (c.posted == nullptr)
                record.m_ProjectFolder = (chosen + "\\").c_str(); // the user's choice
            record.m_SourceKind = c.sourceKind;
            record.m_ProjectPath = (m_root.Path() + "files\\").c_str();
            record.m_ProjectName = "Chosen";
            // Called last, because it reads Project.dat from the folder set above.
            return FillFromProjectDat(0, record);
        };
        // The handler owns the posted CString, so each pass makes a new one.
        LPARAM posted =
            c.posted != nullptr ? reinterpret_cast<LPARAM>(new CString((recovered + "\\").c_str())) : 0;
        int sizesBefore = m_mainWindow.Count(WM_CORE_MAIN_SHOW_PROJECT_SIZE);

        EXPECT_EQ(1, m_operations.OnOpenProjectPath(c.openCode, posted)) << c.openCode;

        EXPECT_EQ((std::vector<uint32_t>{static_cast<uint32_t>(c.openCode)}), seenCode);
        EXPECT_EQ((std::vector<std::string>{c.posted != nullptr ? recovered + "\\" : ""}), seenFolder);
        ASSERT_FALSE(m_recent.empty());
        // A folder is remembered without its trailing backslash. For the project file the entry is
        // built from path and name: "files\" and "Chosen" give "files\Chosen.SVA".
        EXPECT_EQ(c.recent, m_recent.front()) << c.openCode;
        EXPECT_TRUE(m_projectOpen);
        EXPECT_EQ(sizesBefore + 1, m_mainWindow.Count(WM_CORE_MAIN_SHOW_PROJECT_SIZE));
        // ASSERT, because the next case must start without an open project.
        ASSERT_EQ(1, m_operations.CloseCurrentProject(CLOSE_MODE_APPLICATION, SAVE_QUESTION_YES_NO,
                                                      SAVE_CODE_DEFAULT));
    }
}

// The conversions after a converting open, and the converted file each one deletes: only a file
// the record names inside its project-file folder.
TEST_F(ProjectOperationsTest, ConvertingOpenRunsTheConversionsAndDeletesOnlyTheNamedFile)
{
    std::string project = MakeProjectFolder(m_root.Path() + "Conv", "Conv", kSeriesModel);
    std::string files = m_root.Path() + "files\\";
    FolderServices::CreateFolderPath(files.c_str());
    struct Case
    {
        uint32_t conversion;
        uint32_t convertedCopy;
        std::string name;
        std::vector<WPARAM> kinds;     // WM_HUB_CONVERT_PROJECT_KIND
        std::vector<WPARAM> copyKinds; // WM_HUB_CONVERT_PROJECT_KIND_COPY
        bool deleted;
    };
    // With both flags set just the first conversion runs; the second runs when the first flag is
    // 0. In the last three rows the conversion still runs, but a name that climbs out, is absolute
    // or is empty deletes nothing.
    const Case cases[] = {
        {1, 1, "Old.o2f", {177}, {}, true},
        {0, 1, "Old.o2f", {}, {177}, true},
        {0, 0, "Old.o2f", {}, {}, false},
        {1, 0, "..\\Old.o2f", {177}, {}, false},
        {1, 0, files + "Old.o2f", {177}, {}, false},
        {1, 0, "", {177}, {}, false},
    };
    for (const Case& c : cases)
    {
        // Written again for each case, since an earlier one may have deleted it.
        WriteFile(files + "Old.o2f");
        // This is where "..\Old.o2f" would lead from the files folder, so a plain joining of
        // folder and name would delete it.
        WriteFile(m_root.Path() + "Old.o2f"); // one folder up: outside the project's folders
        // Drops the requests of earlier cases, so the two lists of kinds show this open alone.
        m_hub.Clear();
        m_independentOpen = [&](WPARAM, ProjectOpenRecord& record)
        {
            record.m_ProjectFolder = (project + "\\").c_str();
            record.m_ProjectPath = files.c_str();
            record.m_ConversionFileName = c.name.c_str();
            record.m_ConversionFlag = c.conversion;
            record.m_ConvertedCopyFlag = c.convertedCopy;
            return FillFromProjectDat(0, record);
        };

        EXPECT_EQ(1, m_operations.OnOpenProject1099(0, 0)) << c.name;

        EXPECT_EQ(c.kinds, m_hub.WParamsOf(WM_HUB_CONVERT_PROJECT_KIND)) << c.name;
        EXPECT_EQ(c.copyKinds, m_hub.WParamsOf(WM_HUB_CONVERT_PROJECT_KIND_COPY)) << c.name;
        EXPECT_EQ(!c.deleted, Exists(files + "Old.o2f")) << c.name;
        EXPECT_TRUE(Exists(m_root.Path() + "Old.o2f")) << c.name;
        ASSERT_EQ(1, m_operations.CloseCurrentProject(CLOSE_MODE_APPLICATION, SAVE_QUESTION_YES_NO,
                                                      SAVE_CODE_DEFAULT));
    }
}

TEST_F(ProjectOperationsTest, FileInFolderNamesOnlyAPlainFileOfAnAbsoluteFolder)
{
    // An empty result means refused. Refused names contain a separator, a drive, a wildcard or
    // "..", or are empty. The folder must be absolute and end in a backslash, since "C:\Files"
    // joined with "Old.o2f" would give "C:\FilesOld.o2f".
    const struct
    {
        const char* folder;
        const char* name;
        const char* expected;
    } cases[] = {
        {"C:\\Files\\", "Old.o2f", "C:\\Files\\Old.o2f"},
        {"\\\\server\\share\\", "Old.o2f", "\\\\server\\share\\Old.o2f"},
        {"C:\\Files\\", "..\\Old.o2f", ""},
        {"C:\\Files\\", "sub/Old.o2f", ""},
        {"C:\\Files\\", "D:Old.o2f", ""},
        {"C:\\Files\\", "..", ""},
        {"C:\\Files\\", "*.o2f", ""},
        {"C:\\Files\\", "", ""},
        {"", "Old.o2f", ""},
        {"Files\\", "Old.o2f", ""},
        {"C:\\Files", "Old.o2f", ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.expected, ProjectFolders::FileInFolder(c.folder, c.name))
            << c.folder << " + " << c.name;
}

// The outside create: the independent core asked with 1114, the series core with 1028, then the
// devices of the parameter file the launching program wrote, and the launched flag.
TEST_F(ProjectOperationsTest, ExternalCreateMakesTheDefaultDevicesOfTheParameterFile)
{
    std::string project = MakeProjectFolder(m_root.Path() + "Created", "Created", kSeriesModel);
    // The stream is a temporary that closes when the statement ends, so the file is complete
    // before the operation reads it.
    std::ofstream(m_root.Path() + "WM_CREATE_PROJECT.LParam.xml")
        << "<Project><FileName>C:\\Plant\\Line7.sva</FileName><ComponentModel>Model52</ComponentModel>"
           "<ComponentOIType>Panel</ComponentOIType><PortInfo/></Project>";
    m_independentOpen = [&](WPARAM, ProjectOpenRecord& record)
    {
        record.m_ProjectFolder = (project + "\\").c_str();
        return FillFromProjectDat(0, record);
    };
    m_externalRequest = 25;

    EXPECT_EQ(1, m_operations.ExternalCreateProject());

    EXPECT_EQ((std::vector<WPARAM>{CORE_OP_NEW_EXTERNAL}),
              CoreWParams("OpsIndependentCore", WM_CORE_OPEN_PROJECT));
    EXPECT_EQ((std::vector<WPARAM>{CORE_OP_NEW_PROJECT}), CoreWParams("OpsSeriesCore", WM_CORE_OPEN_PROJECT));
    // The file name from the parameter file without its folder and extension: C:\Plant\Line7.sva
    // gives Line7.
    EXPECT_EQ("Line7", m_tagFileName);
    // Arrives through WM_PM_APPLY_PORT_ASSIGNMENTS, which shows that the record read from the XML
    // reached the project manager.
    EXPECT_EQ("Model52", m_defaultDevicesModel);
    EXPECT_EQ(1, CoreRequestCount("OpsSeriesCore", WM_CORE_SET_LAUNCHED));
    EXPECT_TRUE(m_projectOpen);
}

TEST_F(ProjectOperationsTest, ConvertingOpenRaisesTheBusyCountWhileItRuns)
{
    std::string project = MakeProjectFolder(m_root.Path() + "Conv", "Conv", kSeriesModel);
    m_independentOpen = [&](WPARAM, ProjectOpenRecord& record)
    {
        record.m_ProjectFolder = (project + "\\").c_str();
        return FillFromProjectDat(0, record);
    };

    EXPECT_EQ(1, m_operations.OnOpenProject1099(0, 0));
    // The count is 1 while a core opens and 0 once the operation has returned, so the raise and
    // the lowering are both seen.
    EXPECT_EQ(1, m_busyAtOpen);
    EXPECT_EQ(0, m_busyCount);
    EXPECT_EQ((std::vector<WPARAM>{SHOW_AFTER_CONVERSION}), m_projectManager.WParamsOf(WM_PM_SHOW_PROJECT));

    m_onlineActive = true;
    m_boxes.Queue(IDNO);
    // Ends at the online question. A return that skipped the lowering would leave the count at 1.
    EXPECT_EQ(0, m_operations.OnOpenProject1099(0, 0));
    EXPECT_EQ(0, m_busyCount) << "lowered again on the early end";
}

TEST_F(ProjectOperationsTest, ExternalOpenOfTheOpenProjectChangesNothing)
{
    std::string file = MakeProjectFile("Ext1");
    OpenSeriesProject(m_root.Path() + "projects\\", "Ext1");

    EXPECT_EQ(1, m_operations.ExternalOpenProject(file.c_str()));

    EXPECT_EQ(0, CoreRequestCount("OpsSeriesCore", WM_CORE_CLOSE_PROJECT));
    EXPECT_TRUE(m_projectOpen);
    // The answer 1 comes without unpacking the file, so the project that is already open is simply
    // kept.
    EXPECT_TRUE(WorkingFolders().empty());
}

TEST_F(ProjectOperationsTest, ExternalOpenOfAMissingProjectTellsTheCoreTheLaunchedFlag)
{
    EXPECT_EQ(0, m_operations.ExternalOpenProject((m_root.Path() + "none.SVA").c_str()));
    // The open fails before any series core is loaded, so the independent core is the one that is
    // told.
    EXPECT_EQ(1, CoreRequestCount("OpsIndependentCore", WM_CORE_SET_LAUNCHED));
}

// --- paths and folder trees

TEST_F(ProjectOperationsTest, CheckProjectPathAnswers)
{
    std::string file = MakeProjectFile("Checked");
    std::string other = MakeProjectFile("Other");
    // Upper case against the file's "projects\Checked.SVA", so the answer -101 for the open
    // project must come from a comparison without regard to case.
    OpenSeriesProject(m_root.Path() + "PROJECTS\\", "CHECKED");
    struct Case
    {
        std::string path;
        // -101 means that the path is the open project, 1 that it is another existing file, and 0
        // that it names no single file. The pattern with "*" gives 0 although files match it.
        int expected;
    } cases[] = {{file, -101},
                 {other, 1},
                 {m_root.Path() + "missing.SVA", 0},
                 {m_root.Path() + "projects\\*.SVA", 0},
                 {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, m_operations.CheckProjectPath(c.path.c_str())) << c.path;
}

TEST(ProjectOperationsFolderTest, CopyFolderTreeCopiesEveryLevelIntoAFolderItMakes)
{
    TempFolder root;
    // CreateDirectoryA makes one level at a time, so each parent stands before its child in the
    // list.
    for (const char* folder : {"src", "src\\sub", "target", "target\\deep"})
        CreateDirectoryA(root.File(folder).c_str(), nullptr);
    root.Write("src\\a.txt", "a");
    root.Write("src\\sub\\b.txt", "b");
    // Has the same name as a source file, so the copy must overwrite it instead of stopping or
    // skipping it.
    root.Write("target\\deep\\a.txt", "old");

    EXPECT_EQ(1,
              ProjectOperations::CopyFolderTree(root.File("src").c_str(), root.File("target\\deep").c_str()));
    EXPECT_EQ("a", TempFolder::Read(root.File("target\\deep\\a.txt"))) << "replaced";
    EXPECT_EQ("b", TempFolder::Read(root.File("target\\deep\\sub\\b.txt")));

    // None of the three target levels exists, so the copy has to make them all before the first
    // file.
    EXPECT_EQ(1, ProjectOperations::CopyFolderTree(root.File("src").c_str(),
                                                   root.File("new\\two\\levels").c_str()));
    EXPECT_EQ("b", TempFolder::Read(root.File("new\\two\\levels\\sub\\b.txt")));

    // A source that does not exist answers 0, so it can be told from a copied tree.
    EXPECT_EQ(0, ProjectOperations::CopyFolderTree(root.File("absent").c_str(), root.File("t2").c_str()));
}
} // namespace
