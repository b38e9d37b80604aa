// The Seva workspace's project sequences in process: a workspace of its own over scripted components
// (project manager, database, serializer, string resources, dialog loader, online window, grid-frame
// manager, device library, the core's slot and the main window), its commands routed as the main
// program routes them and its core requests answered by its own maps. Message boxes are answered by
// the test; their texts name the numbers ("MSG2", "T3139").
#include <gtest/gtest.h>

#include <algorithm>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "CIniFile.h"
#include "Frame/CSevaMainFrame.h"
#include "CSevaWorkspace.h"
#include "OlderCoreSeries.h"
#include "CWinApp.h"
#include "Records/Editor/EditorViewOptions.h"
#include "CoreResources.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/PrintManager/PrintManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "ProgramFolder.h"
#include "Records/Print/PrintSettings.h"
#include "TestPdfQueue.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceComm/DeviceCommMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "MessageBoxAnswerer.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "ProjectLock.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "ProjectOperationMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "TemporaryFolder.h"
#include "UserSettings.h"
#include "Records/Project/UserSettingsRecord.h"
#include "WorkspaceFixture.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace SevaProjectOperationsTests
{
constexpr int kMainWindow = -1; // not a slot: the application's main window, found through the hub

// Makes one folder level, so the parent must exist, and returns the path for use within an
// expression. The result of the call is ignored, because a folder that an earlier step already
// made will do as well.
std::string MakeFolder(const std::string& folder)
{
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

// Base of the project tests. Each component the workspace talks to is a RecordingWindow whose
// script is one of the Answer methods or a short lambda. A test sets the answer members, runs a
// sequence with Request or Command, and then reads m_log, the message boxes and the lists of what
// was done.
class ProjectOperationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.IsReady());
        m_host.SetHubExtra([this](UINT m, WPARAM w, LPARAM l) { return AnswerHub(m, w, l); });
        Attach(SLOT_PROJECT_MANAGER, m_projectManager,
               [this](UINT m, WPARAM w, LPARAM l) { return AnswerProjectManager(m, w, l); });
        Attach(SLOT_PROJECT_DB, m_database,
               [this](UINT m, WPARAM w, LPARAM l) { return AnswerDatabase(m, w, l); });
        Attach(SLOT_CURRENT_SERIALIZER, m_serializer,
               [this](UINT m, WPARAM w, LPARAM l) { return AnswerSerializer(m, w, l); });
        Attach(SLOT_STRING_RESOURCES, m_strings,
               [](UINT m, WPARAM w, LPARAM l) { return AnswerStrings(m, w, l); });
        Attach(SLOT_DIALOG_LOADER, m_dialogLoader,
               [this](UINT m, WPARAM w, LPARAM l) { return AnswerDialogLoader(m, w, l); });
        Attach(SLOT_ONLINE, m_online,
               [this](UINT m, WPARAM, LPARAM l) -> LRESULT
               {
                   // The online state and the answer to the stop are set separately, so a test can
                   // play an online mode that refuses to stop.
                   if (m == WM_ONLINE_IS_ACTIVE)
                       *reinterpret_cast<int32_t*>(l) = m_isOnline;
                   return m == WM_ONLINE_STOP ? m_onlineStopAnswer : 1;
               });
        Attach(SLOT_GRID_FRAME, m_grid,
               [this](UINT m, WPARAM, LPARAM l) -> LRESULT
               {
                   // Snap is reported as on, and the value that the workspace stores later is
                   // kept. The close test expects a stored 1, so the 1 written here and that
                   // expectation belong together.
                   if (m == WM_GRID_IS_SNAP_ON)
                       *reinterpret_cast<int32_t*>(l) = 1;
                   if (m == WM_GRID_STORE_SETTINGS)
                       m_storedGridSuspended = reinterpret_cast<GridFrameSettings*>(l)->m_SnapOn;
                   return 1;
               });
        Attach(SLOT_CORE, m_coreSlot,
               [this](UINT m, WPARAM w, LPARAM l) -> LRESULT
               {
                   // The file list belongs to the sender, so the paths are copied while the call
                   // runs. wParam is the operation, by which the tests tell the two file-transfer
                   // commands apart.
                   if (m == WM_CORE_START_DEVICE_COMM_1)
                   {
                       m_sentOperation = static_cast<int>(w);
                       m_sentFiles.clear();
                       const auto& files = *reinterpret_cast<const CStringArray*>(l);
                       for (int i = 0; i < files.GetSize(); ++i)
                           m_sentFiles.push_back(static_cast<LPCSTR>(files[i]));
                   }
                   return 1;
               });
        Attach(SLOT_DEVICE_COMM, m_deviceComm,
               [this](UINT m, WPARAM, LPARAM l) -> LRESULT
               {
                   auto* settings = reinterpret_cast<CommunicationSettings*>(l);
                   // The settings record goes both ways: the port that the workspace chose is read
                   // from it, and the model that the panel reports is written into it before the
                   // answer. Any other run is answered with 0. The message is compared before the
                   // record is read, since another message may carry something else in lParam.
                   if (m != WM_DEVCOMM_RUN || settings->m_TransferOperation != DEVCOMM_OP_PROJECT_TRANSFER)
                       return 0;
                   m_checkedPortKind = settings->m_RouteCode;
                   settings->m_ModelCode = m_panelModel;
                   return m_connectionAnswer;
               });
        Attach(kMainWindow, m_mainWindow, [](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
        m_workspace.ProjectOperations().SetFileChooser([this](const CString&, CStringArray& paths)
                                                       { return ChooseFiles(paths); });
        m_workspace.ProjectOperations().SetLibraryLoader(
            [this](const CString& path) -> HINSTANCE
            {
                m_loadedLibraries.push_back(static_cast<LPCSTR>(path));
                // The value 1 only has to differ from null, which plays a failed load. The free
                // function below ignores the handle and counts its calls.
                return m_libraryLoads ? reinterpret_cast<HINSTANCE>(1) : nullptr;
            },
            [this](HINSTANCE) { ++m_freedLibraries; });
    }

    // Every scripted window logs what it is sent in one list, so that tests can check the order.
    void Attach(int slot, RecordingWindow& window, RecordingWindow::Script answer)
    {
        // Logs the message before the answer runs, so a request that the answer itself causes
        // comes after the outer one in m_log. Calling Attach again for the same window replaces
        // its script and keeps the logging, which the comparison test relies on.
        window.SetScript(
            [this, slot, answer](UINT m, WPARAM w, LPARAM l)
            {
                m_log.emplace_back(slot, m);
                return answer(m, w, l);
            });
        // kMainWindow is no slot number, so nothing is registered for it; AnswerHub hands out this
        // window when the main window is asked for.
        if (slot != kMainWindow)
            m_host.Register(slot, window);
    }

    LRESULT AnswerHub(UINT message, WPARAM, LPARAM lParam)
    {
        // The two folder queries stay out of the log, so a test may expect an empty log from a
        // command that does nothing, whatever folder lookups take place meanwhile.
        if (message != WM_HUB_GET_CONFIG_FOLDER && message != WM_HUB_GET_TEMP_FOLDER)
            m_log.emplace_back(SLOT_HUB, message);
        switch (message)
        {
        case WM_HUB_GET_MAIN_WINDOW:
            *reinterpret_cast<HWND*>(lParam) = m_mainWindow.Handle();
            return 1;
        case WM_HUB_IS_LAUNCHED:
            *reinterpret_cast<int32_t*>(lParam) = m_launched;
            return m_launched != 0 ? 1 : 2; // never 0, which would fall through to the host's answers
        // This delete is carried out on the disk as well as noted, so tests can check both.
        // WM_HUB_DELETE_TREE_FILES and WM_HUB_COPY_FOLDER below are only answered: no file is
        // removed and none is copied.
        case WM_HUB_DELETE_FOLDER:
            m_deletedFolders.push_back(static_cast<LPCSTR>(TextAt(static_cast<WPARAM>(lParam))));
            TempFolder::RemoveTree(m_deletedFolders.back());
            return 1;
        case WM_HUB_DELETE_TREE_FILES:
            m_deletedFiles.push_back(static_cast<LPCSTR>(TextAt(static_cast<WPARAM>(lParam))));
            return 1;
        case WM_HUB_SET_PROJECT_CLOSING:
            m_closingFlags.push_back(static_cast<int>(lParam));
            return 1;
        case WM_HUB_COPY_FOLDER:
            return 1;
        }
        return 0;
    }

    // Answers from the members that a test sets. Results go back through lParam, except for
    // WM_PM_GET_PROJECT_SETTING_B, which writes through wParam. A message that is not listed gets
    // 1, so a request counts as granted unless a case says otherwise.
    LRESULT AnswerProjectManager(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PM_IS_MODIFIED:
            *reinterpret_cast<int32_t*>(lParam) = m_modified;
            return 1;
        case WM_PM_GET_PROJECT_SETTING_E:
            *reinterpret_cast<int32_t*>(lParam) = m_state;
            return 1;
        case WM_PM_SET_PROJECT_SETTING_E:
            m_stateWrites.push_back(static_cast<int>(lParam));
            return 1;
        case WM_PM_GET_PROJECT_SETTING_B:
            *reinterpret_cast<int32_t*>(wParam) = m_readOnly;
            return 1;
        case WM_PM_CHECK_TRIGGER_WORD_LIMIT:
            m_capacityModes.push_back(static_cast<int>(wParam));
            return m_capacityAnswer;
        // Saving and closing only report the prepared answer; nothing is written. The tests
        // therefore judge a close by the lock files, the boxes, the dialogs and the log.
        case WM_PM_SAVE_PROJECT:
            return m_saveAnswer;
        case WM_PM_CLOSE_PROJECT:
            return m_closeAnswer;
        case WM_PM_GET_PROJECT_SETTINGS:
            reinterpret_cast<ProjectSettings*>(lParam)->m_ModelCode = m_projectModel;
            return 1;
        case WM_PM_GET_PROJECT_FOLDER:
            TextAt(static_cast<WPARAM>(lParam)) = m_projectFolder.c_str();
            return 1;
        case WM_PM_GET_PROJECT_FILE_FOLDER:
            TextAt(static_cast<WPARAM>(lParam)) = m_projectFileFolder.c_str();
            return 1;
        case WM_PM_GET_PROJECT_NAME:
            TextAt(static_cast<WPARAM>(lParam)) = "Open";
            return 1;
        case WM_PM_APPLY_PROJECT_SETTINGS:
            m_appliedKinds.push_back(static_cast<int>(wParam));
            // An older project comes back marked for its conversion, as the project manager marks it.
            if (m_appliedOlder)
                reinterpret_cast<ProjectOpenRecord*>(lParam)->m_ConversionPending = 1;
            return m_applyAnswer;
        case WM_PM_CHECK_FILE_FORMAT:
            m_loadedSerializer = static_cast<LPCSTR>(TextAt(static_cast<WPARAM>(lParam)));
            return 1;
        case WM_PM_IS_OLDER_FORMAT:
            *reinterpret_cast<int32_t*>(lParam) = m_chosenIsOlder;
            return 1;
        }
        return 1;
    }

    // Unlike the project manager's script, this one answers 0 to what it does not list. The
    // extension "VQ52" returned here becomes part of the lock files' names, so LockFilesHeld has
    // to use the same text.
    LRESULT AnswerDatabase(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PDB_GET_MODEL:
            *reinterpret_cast<int32_t*>(lParam) = m_projectModel;
            return 1;
        case WM_PDB_GET_PROJECT_EXTENSIONS:
            reinterpret_cast<CStringArray*>(lParam)->Add("VQ52");
            return 1;
        case WM_PDB_GET_SETTINGS_FILE_NAME:
            // The model is noted even when the name does not depend on it. In the assignment
            // below, the temporary string lives until the end of the full statement, so its c_str
            // is still valid when it is read.
            m_settingsFileModels.push_back(static_cast<int32_t>(wParam));
            TextAt(static_cast<WPARAM>(lParam)) =
                m_settingsFileByModel ? ("MODEL" + std::to_string(wParam) + ".INI").c_str() : "MODEL52.INI";
            return 1;
        case WM_PDB_BEGIN_PROJECT_START:
            return m_bracketAnswer;
        case WM_PDB_GET_VERSION:
            *reinterpret_cast<float*>(lParam) = 4.7f;
            return 1;
        case WM_PDB_GET_TEMPLATE_FOLDER:
            TextAt(static_cast<WPARAM>(lParam)) = "C:\\Templates\\";
            return 1;
        case WM_PDB_GET_LIBRARY_FOLDER:
        case WM_PDB_GET_USER_LIBRARY_FOLDER:
            TextAt(static_cast<WPARAM>(lParam)) = "C:\\Libraries\\";
            return 1;
        // A model without a panel frame: the grid-frame manager starts all the same.
        case WM_PDB_GET_FRAME_DEFINITION_FILE:
            return 1;
        }
        return 0;
    }

    // The version text goes back through wParam and the three panel bytes through the record
    // behind lParam. Only WM_SER_SAVE_TAG_FILES can be made to fail, by setting m_convertAnswer to
    // 0.
    LRESULT AnswerSerializer(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_SER_READ_TRANSFER_PROJECT_INFO)
        {
            TextAt(wParam) = m_chosenVersion.c_str();
            auto* record = reinterpret_cast<ProjectOpenRecord*>(lParam);
            record->m_Opt18 = m_chosenPanelBytes[0];
            record->m_Opt19 = m_chosenPanelBytes[1];
            record->m_Opt20 = m_chosenPanelBytes[2];
            return 1;
        }
        return message == WM_SER_SAVE_TAG_FILES ? m_convertAnswer : 1;
    }

    // Builds a text from its kind and number, so a box that shows "MSG2" names the message that
    // was asked for. The question about the online mode gets a %s, into which the command's own
    // text goes: with UI text 20 it reads "MSG4000 UI20". A kind that is not listed is answered
    // with 1 and no text is written.
    static LRESULT AnswerStrings(UINT message, WPARAM wParam, LPARAM lParam)
    {
        const char* prefix = message == WM_STR_GET_UI_TEXT        ? "UI"
                             : message == WM_STR_GET_MESSAGE_TEXT ? "MSG"
                             : message == WM_STR_GET_TEXT3        ? "T3"
                                                                  : nullptr;
        if (prefix == nullptr)
            return 1;
        std::string text = prefix + std::to_string(wParam);
        if (message == WM_STR_GET_MESSAGE_TEXT && wParam == TXT_MSG_STOP_ONLINE_MODE)
            text += " %s";
        TextAt(static_cast<WPARAM>(lParam)) = text.c_str();
        return 1;
    }

    // Notes each dialog and plays the user in two of them. For the project chooser, the purpose
    // code is read as input before the test's choice is copied into the same record. Other dialogs
    // are answered with 1 at once.
    LRESULT AnswerDialogLoader(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return 0;
        m_dialogs.push_back(static_cast<int>(wParam));
        if (wParam == DLG_PRINT_SETTING_PSHEET)
            return AnswerPrintSettings(*reinterpret_cast<PrintSettings*>(lParam));
        if (wParam != DLG_PROJECT_CHOOSER)
            return 1;
        auto* choice = reinterpret_cast<UserSettingsRecord*>(lParam);
        m_chooserPurpose = choice->m_PurposeCode;
        choice->m_WorkingFolder = m_choice.m_WorkingFolder;
        choice->m_ProjectName = m_choice.m_ProjectName;
        choice->m_SourceFolder = m_choice.m_SourceFolder;
        choice->m_ResultKind = m_choice.m_ResultKind;
        return 1;
    }

    // The print-out settings sheet: the print manager is in its slot while it runs; OK with the test's
    // printer and no sections, or cancelled when the run has no printer.
    LRESULT AnswerPrintSettings(PrintSettings& settings)
    {
        // Looked up while the sheet runs, because the print manager is expected to have left its
        // slot again when the command ends.
        m_printManagerWhileSheet = GetSlotWindow(SLOT_PRINT_MANAGER);
        settings.m_PrinterName = TestPdfQueue::Printer().c_str();
        settings.m_ReportFont.lfHeight = 10;
        return settings.m_PrinterName.IsEmpty() ? IDCANCEL : IDOK;
    }

    // Each call takes the next prepared choice. An empty queue plays Cancel, which also ends a
    // command that shows the dialog again after refusing a file. The count rises before that
    // check, so cancelled dialogs are counted too.
    BOOL ChooseFiles(CStringArray& paths)
    {
        ++m_dialogShown;
        if (m_choices.empty())
            return FALSE;
        for (const std::string& path : m_choices.front())
            paths.Add(path.c_str());
        m_choices.pop_front();
        return TRUE;
    }

    // Reports a failure when the workspace's maps do not handle the message. Without that check,
    // an unhandled message would give the same 0 as a sequence that refused.
    LRESULT Request(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        LRESULT result = 0;
        EXPECT_TRUE(m_workspace.HandleComponentMessage(message, wParam, lParam, &result)) << message;
        return result;
    }
    void Command(UINT id) { EXPECT_TRUE(m_workspace.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id; }
    // Counts cover everything since the last m_log.clear(), including what LockProject caused, so
    // tests that expect exact numbers clear the log first.
    int Count(int slot, UINT message) const
    {
        return static_cast<int>(std::count(m_log.begin(), m_log.end(), std::make_pair(slot, message)));
    }
    // The position of the first such request in the log, -1 when there was none.
    int PositionOf(int slot, UINT message) const
    {
        auto found = std::find(m_log.begin(), m_log.end(), std::make_pair(slot, message));
        return found == m_log.end() ? -1 : static_cast<int>(found - m_log.begin());
    }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : m_boxes.Boxes())
            texts.push_back(box.text);
        return texts;
    }

    // The open project's lock files, held by the workspace.
    void LockProject()
    {
        // Gives up the files of an earlier round, so tests can call this in a loop. One lock then
        // lies beside the project file and one in the working folder below the temporary folder,
        // and both must exist before the test goes on.
        Request(WM_CORE_RESET_PROJECT_FILES);
        m_lockRecord.m_ProjectPath = MakeFolder(m_host.Folder() + "Files\\").c_str();
        m_lockRecord.m_ProjectFolder = MakeFolder(m_host.TempFolderPath() + "Work\\").c_str();
        m_lockRecord.m_ProjectName = "Demo";
        ASSERT_EQ(m_workspace.LockProject(&m_lockRecord), 1);
        ASSERT_TRUE(LockFilesHeld());
    }
    bool LockFilesHeld() const
    {
        // True only when both locks exist. A false answer therefore means that at least one of
        // them is gone, not necessarily both.
        return PathExists(static_cast<LPCSTR>(
                   ProjectLock::LockFilePath(m_lockRecord.m_ProjectPath, "Demo", "VQ52"))) &&
               PathExists(static_cast<LPCSTR>(
                   ProjectLock::LockFilePath(m_lockRecord.m_ProjectFolder, "Demo", "VQ52")));
    }

    WorkspaceHost m_host;
    // Declared before the windows whose scripts append to it, so it is built before them and
    // outlives them.
    std::vector<std::pair<int, UINT>> m_log;
    RecordingWindow m_projectManager;
    RecordingWindow m_database;
    RecordingWindow m_serializer;
    RecordingWindow m_strings;
    RecordingWindow m_dialogLoader;
    RecordingWindow m_online;
    RecordingWindow m_grid;
    RecordingWindow m_coreSlot;
    RecordingWindow m_deviceComm;
    RecordingWindow m_mainWindow;
    // Serves the whole test. Tests that compare box texts case by case put an answerer of their
    // own inside the loop, so that each case starts with an empty list.
    MessageBoxAnswerer m_boxes;

    // the components' state and answers
    int32_t m_modified = 0;
    int32_t m_state = 0;
    int32_t m_readOnly = 0;
    int32_t m_isOnline = 0;
    int32_t m_launched = 0;
    int32_t m_projectModel = 52;
    // The models the settings file names were asked for; the name is "MODEL<model>.INI" when set,
    // else always model 52's.
    std::vector<int32_t> m_settingsFileModels;
    bool m_settingsFileByModel = false;
    LRESULT m_capacityAnswer = 1;
    LRESULT m_saveAnswer = 1;
    LRESULT m_closeAnswer = 1;
    LRESULT m_applyAnswer = 1;
    bool m_appliedOlder = false;
    LRESULT m_bracketAnswer = 1;
    LRESULT m_onlineStopAnswer = 1;
    std::string m_projectFolder;
    // The folder of the open project's file. The import compares the chooser's source folder with
    // it to find out whether the chosen project is the open one.
    std::string m_projectFileFolder = "C:\\Projects\\";
    // the transfer-project import
    UserSettingsRecord m_choice;
    uint32_t m_chooserPurpose = 0;
    std::string m_chosenVersion = "4.7";
    std::array<uint8_t, 3> m_chosenPanelBytes = {};
    int32_t m_chosenIsOlder = 0;
    LRESULT m_convertAnswer = 1;
    std::string m_loadedSerializer;
    // the file transfer
    std::deque<std::vector<std::string>> m_choices;
    int m_dialogShown = 0;
    bool m_libraryLoads = true;
    HWND m_printManagerWhileSheet = nullptr;
    std::vector<std::string> m_loadedLibraries;
    int m_freedLibraries = 0;
    // What the panel reports as its model. 54 passes the panel-file check in a model-52 project;
    // the refusal test sets 52.
    int32_t m_panelModel = 54;
    LRESULT m_connectionAnswer = 1;
    BYTE m_checkedPortKind = 0;
    int m_sentOperation = 0;
    std::vector<std::string> m_sentFiles;
    // what the sequences did
    std::vector<int> m_stateWrites;
    std::vector<int> m_capacityModes;
    std::vector<int> m_appliedKinds;
    std::vector<int> m_dialogs;
    std::vector<int> m_closingFlags;
    std::vector<std::string> m_deletedFolders;
    std::vector<std::string> m_deletedFiles;
    int32_t m_storedGridSuspended = 0;
    ProjectSettings m_lockRecord;

    // Declared last, so it is destroyed first, while the host and the scripted windows that it may
    // still call exist.
    CSevaWorkspace m_workspace;
};

// --- close ---------------------------------------------------------------------------------------------

TEST_F(ProjectOperationsTest, CloseWithoutChangesAsksNothingAndAnswersTheProjectManagersClose)
{
    // In the second round the project manager refuses its close. The request then answers 0 and
    // the closing dialog is left out, but the locks are released all the same, because that step
    // does not depend on the manager's answer.
    for (LRESULT closeAnswer : {LRESULT{1}, LRESULT{0}})
    {
        LockProject();
        m_closeAnswer = closeAnswer;
        m_dialogs.clear();
        EXPECT_EQ(Request(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL), closeAnswer ? 1 : 0) << closeAnswer;
        EXPECT_EQ(m_boxes.Count(), 0u);
        EXPECT_LT(PositionOf(SLOT_PROJECT_MANAGER, WM_PM_CLEAR_COMPARE_FOLDER),
                  PositionOf(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_PROJECT));
        // The closed project's locks go and its data files are backed up; the closing dialog only
        // follows a close.
        EXPECT_FALSE(LockFilesHeld());
        // The log runs on through both rounds, so this asks for at least one request and not for
        // exactly one.
        EXPECT_GE(Count(SLOT_PROJECT_MANAGER, WM_PM_REMOVE_PROJECT_FILES), 1);
        EXPECT_EQ(m_dialogs, closeAnswer ? std::vector<int>{DLG_PROJECT_CLOSED} : std::vector<int>{});
        // The grid-frame manager keeps its suspended state in its settings.
        EXPECT_EQ(m_storedGridSuspended, 1);
    }
}

TEST_F(ProjectOperationsTest, CancelledOrRefusedCloseAnswersZeroAndKeepsTheProjectOpen)
{
    struct Case
    {
        int boxAnswer;
        LRESULT capacity;
        const char* name;
    };
    // All three end in 0, but at different points: at the question, at the capacity check and at
    // the save. Only the third gets as far as WM_PM_SAVE_PROJECT, which is answered with 0. None
    // of them may have sent a request that belongs to the close itself.
    for (const Case& entry :
         {Case{IDCANCEL, 1, "cancel"}, Case{IDYES, 0, "capacity refused"}, Case{IDYES, 1, "save failed"}})
    {
        LockProject();
        // Cleared after LockProject, so that requests caused by its reset are not counted as part
        // of the close.
        m_log.clear();
        m_modified = 1;
        m_capacityAnswer = entry.capacity;
        m_saveAnswer = 0;
        m_boxes.Queue(entry.boxAnswer);
        EXPECT_EQ(Request(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL), 0) << entry.name;
        EXPECT_EQ(m_boxes.Last().text, "MSG2");
        EXPECT_EQ(m_boxes.Last().type & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
        EXPECT_TRUE(LockFilesHeld()) << entry.name;
        EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_PROJECT), 0) << entry.name;
        EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_WITHOUT_SAVE), 0) << entry.name;
        EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_CLEAR_COMPARE_FOLDER), 0) << entry.name;
        EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_REMOVE_PROJECT_FILES), 0) << entry.name;
        EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_SAVE_PROJECT),
                  entry.capacity != 0 && entry.boxAnswer == IDYES ? 1 : 0)
            << entry.name;
        EXPECT_TRUE(m_dialogs.empty());
    }
}

TEST_F(ProjectOperationsTest, RecoveredStateIsClearedForTheSaveAndRestoredWhenItFails)
{
    struct Case
    {
        int recoveredAnswer;
        LRESULT save;
        LRESULT result;
        std::vector<int> stateWrites;
    };
    // A recovered project raises a second question, MSG413, after the Yes to the first. OK writes
    // state 0 before the save, and a failed save writes the recovered state back, hence {0,
    // PM_STATE_RECOVERED}. Cancel comes before either write and ends the close with the state
    // untouched.
    const Case cases[] = {
        {IDOK, 1, 1, {0}},
        {IDOK, 0, 0, {0, PM_STATE_RECOVERED}},
        {IDCANCEL, 1, 0, {}},
    };
    for (const Case& entry : cases)
    {
        LockProject();
        m_modified = 1;
        m_state = PM_STATE_RECOVERED;
        m_saveAnswer = entry.save;
        m_stateWrites.clear();
        m_boxes.Queue(IDYES);
        m_boxes.Queue(entry.recoveredAnswer);
        EXPECT_EQ(Request(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL), entry.result);
        EXPECT_EQ(m_boxes.Last().text, "MSG413");
        EXPECT_EQ(m_stateWrites, entry.stateWrites);
        // A closed project releases its locks; a close given up keeps them.
        EXPECT_EQ(LockFilesHeld(), entry.result == 0);
    }
}

TEST_F(ProjectOperationsTest, DiscardedChangesCloseWithoutSavingAndARecoveredProjectKeepsItsLocks)
{
    // No discards the changes: WM_PM_CLOSE_WITHOUT_SAVE takes the place of both the save and the
    // normal close. The state makes a difference only to the locks, which go for state 0 and stay
    // for a recovered project.
    for (int32_t state : {0, PM_STATE_RECOVERED})
    {
        LockProject();
        m_log.clear();
        m_closingFlags.clear();
        m_modified = 1;
        m_state = state;
        m_boxes.Queue(IDNO);
        EXPECT_EQ(Request(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL), 1);
        EXPECT_EQ(m_closingFlags, std::vector<int>{0});
        EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_WITHOUT_SAVE), 1);
        EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_PROJECT), 0);
        EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_SAVE_PROJECT), 0);
        EXPECT_EQ(LockFilesHeld(), state == PM_STATE_RECOVERED) << state;
    }
}

TEST_F(ProjectOperationsTest, CloseCommandKeepsThePaneValueAndPostsTheApplicationsClose)
{
    // The command reads the pane value from the main window, and the workspace hands it out
    // afterwards as WSV_ORDERED_INDEX_WORD. stored starts at -1, so a request that writes nothing
    // cannot pass for the 3.
    m_mainWindow.SetScript(
        [](UINT message, WPARAM wParam, LPARAM) -> LRESULT
        {
            if (message == WM_CORE_MAIN_GET_NONE)
                *reinterpret_cast<int32_t*>(wParam) = 3;
            return 1;
        });
    Command(25314);
    int32_t stored = -1;
    EXPECT_EQ(Request(WM_CORE_GET_VALUE, WSV_ORDERED_INDEX_WORD, reinterpret_cast<LPARAM>(&stored)), 1);
    EXPECT_EQ(stored, 3);
    // The close is posted to the core's window and not run within the command, so it is looked for
    // in the message queue and not in m_log.
    MSG posted = {};
    EXPECT_TRUE(
        PeekMessageA(&posted, m_coreSlot.Handle(), WM_CORE_POST_APP_1032, WM_CORE_POST_APP_1032, PM_REMOVE));
}

// With a Seva main frame as the main window, the close writes its view flags into the model's
// settings file and the comparison shows the frame's comparison pane.
TEST_F(ProjectOperationsTest, TheMainFramesViewFlagsAreKeptAtCloseAndItShowsTheComparison)
{
    auto* frame = new CSevaMainFrame;
    ASSERT_TRUE(frame->LoadFrame(IDR_SEVA_FRAME));
    // Puts a real frame where the application's main window is looked up. The pointer is taken
    // back before the frame is destroyed, because the application object is shared with the other
    // tests.
    AfxGetApp()->m_pMainWnd = frame;
    EditorViewOptions options;
    options.m_ShowNames = 1;       // SHOW_PART_NAME
    options.m_Word10 = 0;          // SHOW_CMD_OBJ
    options.m_ShowMarkerNames = 1; // SHOW_POPUP_SCREEN_PART_NAME
    frame->SetViewOptions(options);
    // This flag is set apart from EditorViewOptions, yet it is written to the same section of the
    // file, as SHOW_ALL_OVERLAY_SCREEN.
    frame->SetShowAllOverlayScreens(TRUE);
    EXPECT_EQ(Request(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL), 1);
    std::string file = m_host.ConfigFolder() + "MODEL52.INI";
    const std::pair<const char*, int32_t> expected[] = {
        {"SHOW_PART_NAME", 1},          {"SHOW_DEVICE", 0},  {"SHOW_POPUP_SCREEN_PART_NAME", 1},
        {"SHOW_ALL_OVERLAY_SCREEN", 1}, {"SHOW_CMD_OBJ", 0}, {"SHOW_SCREEN_DIAGRAM", 0}};
    for (const auto& key : expected)
    {
        int32_t value = -1;
        EXPECT_TRUE(GetPrivateProfileStructA("VIEW", key.first, &value, sizeof(value), file.c_str()))
            << key.first;
        EXPECT_EQ(value, key.second) << key.first;
    }
    Command(25605);
    EXPECT_TRUE(frame->IsPaneVisible(CSevaMainFrame::Pane::Compare));
    AfxGetApp()->m_pMainWnd = nullptr;
    frame->DestroyWindow();
}

// An older core reads and writes its view settings in the settings file of its series' own model,
// whatever the project's model, without asking the project database for that model: a Brax project
// of model 14 keeps them in the model-13 file.
TEST_F(ProjectOperationsTest, AnOlderCoreKeepsItsViewSettingsInTheFileOfItsSeriesModel)
{
    // Only the last two series have a project model that differs from the model of their file, 16
    // against 15 and 14 against 13. Those two rounds can show that the project's own file is left
    // alone; in the other three both names mean the same file.
    const struct
    {
        const SeriesTable& (*table)();
        int32_t projectModel;
        int32_t fileModel;
    } cases[] = {{&TavoSeries, 23, 23}, {&LobiSeries, 21, 21}, {&MivoSeries, 19, 19},
                 {&CimoSeries, 16, 15}, {&BraxSeries, 14, 13}};
    m_settingsFileByModel = true;
    for (const auto& c : cases)
    {
        // Selects the series for one round only; the scope ends with the loop body, before the
        // next series is chosen.
        CoreSeriesScope scope(c.table());
        SCOPED_TRACE(CoreSeries().name);
        m_projectModel = c.projectModel;
        const std::string file = m_host.ConfigFolder() + "MODEL" + std::to_string(c.fileModel) + ".INI";
        int32_t on = 1;
        // The key is 1 before the frame is loaded and has to be 0 after the close. m_ShowNames
        // being 1 after loading shows that this file was read, and the two keys checked at the end
        // show that it was written.
        ASSERT_TRUE(WritePrivateProfileStructA("VIEW", "SHOW_PART_NAME", &on, sizeof on, file.c_str()));

        CString path;
        m_log.clear();
        EXPECT_TRUE(CWorkspace::ViewSettingsFile(path));
        EXPECT_EQ(std::string(path), file);
        EXPECT_EQ(Count(SLOT_PROJECT_DB, WM_PDB_GET_MODEL), 0);

        m_settingsFileModels.clear();
        auto* frame = new CSevaMainFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_SEVA_FRAME));
        AfxGetApp()->m_pMainWnd = frame;
        EditorViewOptions options;
        frame->GetViewOptions(options);
        EXPECT_EQ(options.m_ShowNames, 1);
        options.m_ShowNames = 0;
        options.m_ShowAddresses = 1;
        frame->SetViewOptions(options);
        EXPECT_EQ(Request(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL), 1);
        AfxGetApp()->m_pMainWnd = nullptr;
        frame->DestroyWindow();
        for (const auto& [key, value] : {std::make_pair("SHOW_PART_NAME", 0), std::make_pair("SHOW_DEVICE", 1)})
        {
            int32_t written = -1;
            EXPECT_TRUE(GetPrivateProfileStructA("VIEW", key, &written, sizeof written, file.c_str())) << key;
            EXPECT_EQ(written, value) << key;
        }
        EXPECT_GE(std::count(m_settingsFileModels.begin(), m_settingsFileModels.end(), c.fileModel), 2)
            << "the read and the write";
        if (c.projectModel != c.fileModel)
        {
            const std::string projectFile = m_host.ConfigFolder() + "MODEL" + std::to_string(c.projectModel) + ".INI";
            int32_t written = -1;
            EXPECT_FALSE(GetPrivateProfileStructA("VIEW", "SHOW_DEVICE", &written, sizeof written, projectFile.c_str()))
                << "the project's model keeps no view settings";
        }
    }
}

TEST(ViewKeys, EachIsWrittenAsAFourByteBlockInSectionView)
{
    TempFolder folder;
    std::string file = folder.File("MODEL52.INI");
    ViewKeyValues values;
    // The values stand in the order of the key names below. A value other than 0 is stored as 1,
    // so the last one, 5, has to read back as 1.
    values.m_Values = {1, 0, 1, 0, 0, 1, 0, 0, 1, 1, 5};
    ASSERT_TRUE(CSevaProjectOperations::WriteViewKeys(file.c_str(), values));
    const char* keys[] = {
        "SHOW_PART_NAME",          "SHOW_DEVICE",       "SHOW_TRG_CONDTN",      "SECURITY_GRP_DISPLAY",
        "SECURITY_GRP_INPUT",      "SHOW_POPUP_SCREEN", "SHOW_POPUP_SCREEN_NO", "SHOW_POPUP_SCREEN_PART_NAME",
        "SHOW_ALL_OVERLAY_SCREEN", "SHOW_CMD_OBJ",      "SHOW_SCREEN_DIAGRAM"};
    for (int i = 0; i < ViewKeyValues::kCount; ++i)
    {
        int32_t read = -1;
        ASSERT_TRUE(GetPrivateProfileStructA("VIEW", keys[i], &read, sizeof(read), file.c_str())) << keys[i];
        EXPECT_EQ(read, values.m_Values[i] != 0 ? 1 : 0) << keys[i];
    }
}

// --- save, the core's commands, transfer data ------------------------------------------------------

TEST_F(ProjectOperationsTest, SaveCommandSavesUnlessTheCapacityCheckRefusesAndRunsSaveAsForAReadOnlyProject)
{
    struct Case
    {
        int32_t readOnly;
        int32_t modified;
        LRESULT capacity;
        int saves;
        int saveAs;
    };
    // The columns are read-only, modified, capacity answer, saves and save-as runs. The first case
    // saves although the capacity answer is 0, because the project is unmodified; the third is
    // modified and is held back by the same answer. The read-only project goes to save-as and not
    // to the plain save.
    const Case cases[] = {{0, 0, 0, 1, 0}, {0, 1, 1, 1, 0}, {0, 1, 0, 0, 0}, {1, 0, 1, 0, 1}};
    for (const Case& entry : cases)
    {
        m_log.clear();
        m_readOnly = entry.readOnly;
        m_modified = entry.modified;
        m_capacityAnswer = entry.capacity;
        // Command 1 of this request is the save, 2 builds the transfer data as the next tests
        // show, and 3 does nothing, so the log further down stays empty.
        Request(WM_CORE_RUN_COMMAND, 1);
        EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_SAVE_PROJECT), entry.saves)
            << entry.readOnly << entry.modified;
        EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_SAVE_AS_TAG_PROJECT), entry.saveAs);
    }
    // Save as stops the auto-save timer around the project manager's sequence.
    EXPECT_LT(PositionOf(kMainWindow, WM_CORE_MAIN_STOP_AUTOSAVE_TIMER),
              PositionOf(SLOT_PROJECT_MANAGER, WM_PM_SAVE_AS_TAG_PROJECT));
    EXPECT_GT(PositionOf(kMainWindow, WM_CORE_MAIN_START_AUTOSAVE_TIMER),
              PositionOf(SLOT_PROJECT_MANAGER, WM_PM_SAVE_AS_TAG_PROJECT));
    m_log.clear();
    Request(WM_CORE_RUN_COMMAND, 3);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(ProjectOperationsTest, SaveAsWhileOnlineGoesOnOnlyWhenTheOnlineModeStopped)
{
    m_isOnline = 1;
    struct Case
    {
        int answer;
        LRESULT stop;
        int saveAs;
    };
    // No leaves the online mode running and ends the command without a stop request. Yes sends the
    // stop, and its answer decides: 0 ends the command, 1 lets save-as go on. The transfer
    // commands tested further down go on whatever the stop answers.
    for (const Case& entry : {Case{IDNO, 1, 0}, Case{IDYES, 0, 0}, Case{IDYES, 1, 1}})
    {
        m_log.clear();
        m_onlineStopAnswer = entry.stop;
        m_boxes.Queue(entry.answer);
        Command(32865);
        EXPECT_EQ(m_boxes.Last().text, "MSG4000 UI20");
        EXPECT_EQ(Count(SLOT_ONLINE, WM_ONLINE_STOP), entry.answer == IDYES ? 1 : 0);
        EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_SAVE_AS_TAG_PROJECT), entry.saveAs);
    }
}

TEST_F(ProjectOperationsTest, TransferDataIsBuiltOnlyFromASavedProjectAndTheOnlineModeAlwaysResumes)
{
    struct Case
    {
        UINT command;
        int32_t modified;
        int answer;
        LRESULT save;
        std::vector<std::string> boxes;
        int builds;
    };
    // An unmodified project is built without a question, while a modified one asks MSG2 and has to
    // be saved first. The commands differ in how they report a failure: 25801 adds MSG128 after a
    // failed save, 32968 adds nothing, and 59409 shows MSG160 after Cancel.
    const Case cases[] = {
        {25801, 0, 0, 1, {}, 1},
        {25801, 1, IDOK, 1, {"MSG2"}, 1},
        {25801, 1, IDOK, 0, {"MSG2", "MSG128"}, 0},
        {32968, 1, IDOK, 0, {"MSG2"}, 0},
        {59409, 1, IDCANCEL, 1, {"MSG2", "MSG160"}, 0},
    };
    for (const Case& entry : cases)
    {
        MessageBoxAnswerer boxes;
        if (entry.answer != 0)
            boxes.Queue(entry.answer);
        m_log.clear();
        m_capacityModes.clear();
        m_modified = entry.modified;
        m_saveAnswer = entry.save;
        Command(entry.command);
        std::vector<std::string> texts;
        for (const auto& box : boxes.Boxes())
            texts.push_back(box.text);
        EXPECT_EQ(texts, entry.boxes) << entry.command;
        EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_BUILD_TRANSFER_DATA), entry.builds) << entry.command;
        EXPECT_EQ(Count(SLOT_ONLINE, WM_ONLINE_CLEAR_HISTORY), entry.builds);
        // The check with mode 44 belongs to the build. Cases that give up earlier leave the list
        // empty, including those in which a save was tried.
        EXPECT_EQ(m_capacityModes, entry.builds ? std::vector<int>{44} : std::vector<int>{});
        // The resume has to follow the suspend in every case, built or given up, and the active
        // screen is asked for only once the online mode has resumed.
        EXPECT_LT(PositionOf(SLOT_ONLINE, WM_ONLINE_SUSPEND), PositionOf(SLOT_ONLINE, WM_ONLINE_RESUME));
        EXPECT_GT(PositionOf(kMainWindow, WM_CORE_MAIN_GET_ACTIVE_SCREEN),
                  PositionOf(SLOT_ONLINE, WM_ONLINE_RESUME));
    }
    // The core's transfer command is the same sequence.
    m_log.clear();
    m_modified = 0;
    Request(WM_CORE_RUN_COMMAND, 2);
    EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_BUILD_TRANSFER_DATA), 1);
}

TEST_F(ProjectOperationsTest, TransfersAskToLeaveTheOnlineModeAndThenSendTheirRequest)
{
    m_isOnline = 1;
    m_onlineStopAnswer = 0; // the stop's answer does not matter
    struct Case
    {
        UINT command;
        const char* question;
        UINT request;
    };
    // Each command names itself in the question through its own UI text, so two commands that were
    // mixed up would fail on the text as well as on the request. No sends nothing, and Yes sends
    // the request exactly once.
    const Case cases[] = {{25804, "MSG4000 UI56", WM_PM_TRANSFER_DOWNLOAD},
                          {25805, "MSG4000 UI57", WM_PM_TRANSFER_UPLOAD},
                          {25806, "MSG4000 UI86", WM_PM_REFUSE},
                          {32880, "MSG4000 UI357", WM_PM_TRANSFER_OPERATION_3},
                          {33061, "MSG4000 UI40071", WM_PM_TRANSFER_OPERATION_4},
                          {33062, "MSG4000 UI40072", WM_PM_TRANSFER_OPERATION_5}};
    for (const Case& entry : cases)
    {
        for (int answer : {IDNO, IDYES})
        {
            m_log.clear();
            m_boxes.Queue(answer);
            Command(entry.command);
            EXPECT_EQ(m_boxes.Last().text, entry.question);
            EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, entry.request), answer == IDYES ? 1 : 0) << entry.command;
        }
    }
}

TEST_F(ProjectOperationsTest, ConversionsArePostedToTheHubAndDeviceCommandsSentToTheCore)
{
    Command(35120);
    Command(35121);
    // The conversions are posted, so they wait in the queue of the hub's window, and a filter of
    // one message number fetches each by itself. The device commands below are sent, so they are
    // in the core slot's log as soon as the command returns.
    MSG posted = {};
    EXPECT_TRUE(PeekMessageA(&posted, m_host.Hub().Handle(), WM_HUB_CONVERT_PROJECT, WM_HUB_CONVERT_PROJECT,
                             PM_REMOVE));
    EXPECT_TRUE(PeekMessageA(&posted, m_host.Hub().Handle(), WM_HUB_CONVERT_PROJECT_COPY,
                             WM_HUB_CONVERT_PROJECT_COPY, PM_REMOVE));
    Command(32784);
    Command(32963);
    Command(32966);
    EXPECT_EQ(Count(SLOT_CORE, WM_CORE_START_DEVICE_COMM_2), 1);
    EXPECT_EQ(Count(SLOT_CORE, WM_CORE_START_DEVICE_COMM_3), 1);
    EXPECT_EQ(Count(SLOT_CORE, WM_CORE_START_DEVICE_COMM_4), 1);
}

// --- comparison and print -----------------------------------------------------------------------------

TEST_F(ProjectOperationsTest, ComparisonRunsOnTheChosenProjectAndShowsItsObjectFiles)
{
    // The chosen folder gets a Project.dat whose PN entry, "Stored", differs from the chosen name,
    // "Chosen". That difference has to reach the record as m_NameDiffers = 1. The variable starts
    // at 7, so a value that was not set would show.
    std::string chosen = MakeFolder(m_host.TempFolderPath() + "Compare\\");
    {
        CIniFile file((chosen + "Project.dat").c_str(), "PRJ", 1);
        file.WriteString("PN", "Stored");
    }
    m_choice.m_WorkingFolder = chosen.c_str();
    m_choice.m_ProjectName = "Chosen";
    uint32_t nameDiffers = 7;
    std::string reloadedFolder;
    // Looks into the record and then passes the message on, so the usual answers stay in force.
    // The requests are still logged, and the counts below depend on that.
    Attach(SLOT_PROJECT_MANAGER, m_projectManager,
           [&](UINT m, WPARAM w, LPARAM l) -> LRESULT
           {
               if (m == WM_PM_CHECK_COMPARE_PROJECT)
               {
                   auto* record = reinterpret_cast<ProjectOpenRecord*>(l);
                   nameDiffers = record->m_NameDiffers;
                   reloadedFolder = static_cast<LPCSTR>(record->m_ProjectFolder);
               }
               return AnswerProjectManager(m, w, l);
           });
    struct Case
    {
        int32_t modified;
        int answer;
        int compared;
    };
    // An unmodified project is compared without a question. A modified one asks first, and No ends
    // the command with neither a save nor a comparison.
    for (const Case& entry : {Case{0, 0, 1}, Case{1, IDNO, 0}, Case{1, IDYES, 1}})
    {
        m_log.clear();
        m_modified = entry.modified;
        m_saveAnswer = 0; // a failed save does not stop the comparison
        if (entry.answer != 0)
            m_boxes.Queue(entry.answer);
        Command(25603);
        EXPECT_EQ(Count(kMainWindow, WM_CORE_MAIN_REFRESH_PANES), entry.compared) << entry.modified;
        EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_SAVE_PROJECT), entry.answer == IDYES ? 1 : 0);
    }
    EXPECT_EQ(m_chooserPurpose, CHOOSER_COMPARISON);
    EXPECT_EQ(reloadedFolder, chosen);
    EXPECT_EQ(nameDiffers, 1u);
    // Compare again shows the comparison whatever the object-file list answered.
    m_modified = 0;
    m_log.clear();
    Command(25605);
    EXPECT_EQ(Count(SLOT_CURRENT_SERIALIZER, WM_SER_LIST_OBJECT_FILES), 1);
    EXPECT_EQ(Count(kMainWindow, WM_CORE_MAIN_REFRESH_PANES), 1);
}

TEST_F(ProjectOperationsTest, PrintWithoutThePrintManagerLibraryDoesNothing)
{
    // The print manager's slot is filled in this test although the load fails. A print request
    // would therefore be logged, and a count of 0 shows that the failed load alone stops the
    // command.
    m_libraryLoads = false;
    RecordingWindow printManager;
    Attach(SLOT_PRINT_MANAGER, printManager, [](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
    Command(25315);
    EXPECT_EQ(Count(SLOT_PRINT_MANAGER, WM_PRN_PRINT_PROJECT), 0);
}

TEST_F(ProjectOperationsTest, PrintLoadsTheInstalledPrintManagerPrintsAndFreesIt)
{
    // The hub registers the library's window in its slot, as the program's hub does.
    m_host.SetHubExtra(
        [this](UINT m, WPARAM w, LPARAM l) -> LRESULT
        {
            // Registration goes to the host's own slot table, so that GetSlotWindow finds the
            // library's window while the sheet runs. Other messages go on to AnswerHub, which logs
            // and answers them as in the other tests.
            if (m == WM_HUB_REGISTER_SLOT)
                return m_host.Process().Table().RegisterSlot(static_cast<int>(w), reinterpret_cast<HWND>(l));
            if (m == WM_HUB_UNREGISTER_SLOT)
                return m_host.Process().Table().UnregisterSlot(reinterpret_cast<HWND>(l));
            return AnswerHub(m, w, l);
        });
    const CString programFolder = MainProgramFolder();
    // The workspace asks for a path in the main program's folder. The part after that folder is
    // looked up again with InstalledFile, so the installed library is the one that is loaded.
    // programFolder is captured by reference and has to live until the command has ended.
    m_workspace.ProjectOperations().SetLibraryLoader(
        [this, &programFolder](const CString& path)
        {
            m_loadedLibraries.push_back(
                InstalledFile(static_cast<LPCSTR>(path.Mid(programFolder.GetLength()))));
            return AfxLoadLibrary(m_loadedLibraries.back().c_str());
        },
        [](HINSTANCE library) { AfxFreeLibrary(library); });
    TestPdfQueue queue;
    // Noted before the command, so that a PDF left by an earlier run is not mistaken for the new
    // one.
    const std::string before = queue.NewestPdf();
    Command(25315);
    ASSERT_EQ(m_loadedLibraries.size(), 1u);
    EXPECT_NE(m_printManagerWhileSheet, nullptr) << m_loadedLibraries[0];
    // The slot has to be empty again after the command, with or without a printer. The checks
    // after the early return need a real print-out.
    EXPECT_EQ(GetSlotWindow(SLOT_PRINT_MANAGER), nullptr);
    if (!queue.IsAvailable())
        return; // the sheet was cancelled: nothing to print to
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), std::make_pair(SLOT_HUB, WM_HUB_SET_PATH_PAIR)), 1);
    EXPECT_FALSE(queue.WaitForPdfAfter(before).empty());
}

// --- file transfer -------------------------------------------------------------------------------------

TEST_F(ProjectOperationsTest, PanelFilesNeedAPanelOfModel54OnAModel52Project)
{
    WriteTextFile(m_host.SettingsFile(), "[CommunicationSettings]\r\nPort Name=USB\r\n");
    // One choice with a CSV file and a movie whose ending is in mixed case. The movie calls for
    // the panel check; the panel reports model 54, so both files go to the core in their order.
    m_choices = {{"C:\\Data\\a.csv", "C:\\Data\\clip.Mp4"}};
    Command(32961);
    EXPECT_EQ(m_sentOperation, DEVCOMM_OP_SEND_FILES);
    EXPECT_EQ(m_sentFiles, (std::vector<std::string>{"C:\\Data\\a.csv", "C:\\Data\\clip.Mp4"}));
    EXPECT_EQ(m_checkedPortKind, DEVCOMM_PORT_USB);
    ASSERT_EQ(m_loadedLibraries.size(), 1u);
    EXPECT_NE(m_loadedLibraries[0].find("PLUGINS\\Ferrolink.dll"), std::string::npos);
    EXPECT_EQ(m_freedLibraries, 1);
    EXPECT_EQ(m_boxes.Count(), 0u);

    // A panel of model 52 refuses the movie: text 139, and the dialog comes again.
    m_panelModel = 52;
    m_sentFiles.clear();
    m_dialogShown = 0;
    // Only one choice is prepared, so the second dialog, shown after the refusal, is cancelled by
    // the empty queue. That gives the count of 2 and ends the command with nothing sent.
    m_choices = {{"C:\\Data\\a.csv", "C:\\Data\\clip.MP4"}};
    Command(32961);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"T3139"});
    EXPECT_EQ(m_dialogShown, 2);
    EXPECT_TRUE(m_sentFiles.empty());
}

TEST_F(ProjectOperationsTest, FileTransferChecksOnlyPanelFilesAndAFailedCheckEndsTheCommand)
{
    struct Case
    {
        std::vector<std::string> paths;
        LRESULT connection;
        bool libraryLoads;
        std::vector<std::string> sent; // empty: nothing sent
        int checks;
    };
    // Text files, files without an ending and CSV files need no check, so the first case loads no
    // library. In the others the .lst file calls for it. With answer 7, the a.csv before that file
    // is still sent and the c.csv after it is not; with answer 0, nothing is sent at all.
    const Case cases[] = {
        {{"C:\\a.txt", "C:\\b", "C:\\c.CSV"}, 1, true, {"C:\\a.txt", "C:\\b", "C:\\c.CSV"}, 0},
        {{"C:\\a.csv", "C:\\b.lst"}, 0, true, {}, 1},
        {{"C:\\a.csv", "C:\\b.lst", "C:\\c.csv"}, 7, true, {"C:\\a.csv"}, 1},
        // Without the library the check passes, but the panel reported no model 54.
        {{"C:\\a.csv", "C:\\b.lst"}, 1, false, {}, 1},
    };
    for (const Case& entry : cases)
    {
        m_choices = {entry.paths};
        m_connectionAnswer = entry.connection;
        m_libraryLoads = entry.libraryLoads;
        m_loadedLibraries.clear();
        m_sentFiles.clear();
        m_sentOperation = 0;
        MessageBoxAnswerer boxes;
        Command(32961);
        EXPECT_EQ(m_sentFiles, entry.sent) << entry.paths.size() << " " << entry.connection;
        EXPECT_EQ(static_cast<int>(m_loadedLibraries.size()), entry.checks);
    }
    // A model-48 project takes the panel's answer as it is.
    m_projectModel = 48;
    m_libraryLoads = false;
    m_choices = {{"C:\\b.lst"}};
    Command(32961);
    EXPECT_EQ(m_sentFiles, std::vector<std::string>{"C:\\b.lst"});
}

TEST_F(ProjectOperationsTest, FileTransfer19RefusesASlaveStationAndSendsWithItsOperation)
{
    WriteTextFile(m_host.SettingsFile(), "[CommunicationSettings]\r\nCommunicate With=2\r\n");
    // The refused command does not reach the dialog, so this choice is still there for the second
    // command, which uses it up. The third then finds the queue empty, and that is the cancel.
    m_choices = {{"C:\\a.csv"}};
    Command(32788);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"MSG457"});
    EXPECT_EQ(m_dialogShown, 0);
    WriteTextFile(m_host.SettingsFile(), "[CommunicationSettings]\r\nCommunicate With=0\r\n");
    Command(32788);
    EXPECT_EQ(m_sentOperation, DEVCOMM_OP_SEND_FILES_19);
    // Cancel in the dialog sends nothing.
    m_sentOperation = 0;
    Command(32788);
    EXPECT_EQ(m_sentOperation, 0);
}

// --- transfer-project import ---------------------------------------------------------------------------

class ImportTest : public ProjectOperationsTest
{
protected:
    // Prepares a choice that the import accepts: a model-48 project for the open model-52 one,
    // with another source folder and another name than the open project. The tests then change the
    // part they are about.
    void SetUp() override
    {
        ProjectOperationsTest::SetUp();
        m_workingFolder = MakeFolder(m_host.TempFolderPath() + "Import\\");
        m_choice.m_WorkingFolder = m_workingFolder.c_str();
        m_choice.m_ProjectName = "Panel";
        m_choice.m_SourceFolder = "C:\\Transfers\\";
        WriteChosenModel(48);
    }
    // The import takes the chosen project's model from OI in this file, while the open project's
    // model comes from m_projectModel. Each case sets both, so every pair can be tried.
    void WriteChosenModel(int model)
    {
        CIniFile file((m_workingFolder + "Project.dat").c_str(), "PRJ", 1);
        file.WriteInt("OI", model);
        file.WriteInt("MOD", 1);
    }

    std::string m_workingFolder;
};

TEST_F(ImportTest, ModelsOfTheSevaSeriesGoOnlyIntoAnEqualOrLargerModel)
{
    struct Case
    {
        int32_t chosen;
        int32_t open;
        bool refused;
    };
    // The model numbers do not give the order of size: 52 into 54 is refused, while 48 goes into
    // both 52 and 54. Equal models pass, and 13 is refused even by 54.
    const Case cases[] = {{52, 54, true},  {48, 54, false}, {48, 52, false}, {48, 48, false}, {54, 52, true},
                          {54, 54, false}, {52, 52, false}, {52, 48, true},  {13, 54, true}};
    for (const Case& entry : cases)
    {
        WriteChosenModel(entry.chosen);
        m_projectModel = entry.open;
        m_log.clear();
        MessageBoxAnswerer boxes;
        // This request runs the same import as command 59406, which the other import tests use.
        Request(WM_CORE_RUN_TRANSFER_COMMAND);
        std::vector<std::string> texts;
        for (const auto& box : boxes.Boxes())
            texts.push_back(box.text);
        EXPECT_EQ(texts, entry.refused ? std::vector<std::string>{"MSG505"} : std::vector<std::string>{})
            << entry.chosen << " into " << entry.open;
        EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_OPEN_LIBRARY_SCREEN), entry.refused ? 0 : 1)
            << entry.chosen << " into " << entry.open;
    }
    EXPECT_EQ(m_chooserPurpose, CHOOSER_TRANSFER_IMPORT);
    // The path whose format is checked is put together from the chosen working folder, the chosen
    // project's name and the ending .t2f.
    EXPECT_EQ(m_loadedSerializer, m_workingFolder + "Panel.t2f");
}

TEST_F(ImportTest, VersionAndPanelChecksEndTheImportWithTheirMessages)
{
    struct Case
    {
        std::string version;
        int32_t older;
        uint32_t resultKind;
        std::array<uint8_t, 3> panel;
        const char* box; // null: none
        bool imported;
    };
    // The second and third case share the version text 4.5 and differ only in the older-format
    // answer, so that answer decides and not the text. The panel bytes are judged together: a
    // middle byte of 17 passes with a last byte of 5 and is refused with 6, and 27 is refused with
    // 0.
    const Case cases[] = {
        {"4.7", 0, CHOOSER_RESULT_UNUSABLE, {}, "MSG219", false},
        {"4.5", 1, 89, {}, "MSG219", false},
        {"4.5", 0, 89, {}, nullptr, true},
        {"4.7", 0, 89, {0, 27, 0}, "MSG574", false},
        {"4.7", 0, 89, {0, 17, 6}, "MSG574", false},
        {"4.7", 0, 89, {0, 17, 5}, nullptr, true},
    };
    for (const Case& entry : cases)
    {
        m_chosenVersion = entry.version;
        m_chosenIsOlder = entry.older;
        m_choice.m_ResultKind = entry.resultKind;
        m_chosenPanelBytes = entry.panel;
        m_log.clear();
        m_deletedFiles.clear();
        MessageBoxAnswerer boxes;
        Command(59406);
        std::vector<std::string> texts;
        for (const auto& box : boxes.Boxes())
            texts.push_back(box.text);
        EXPECT_EQ(texts, entry.box ? std::vector<std::string>{entry.box} : std::vector<std::string>{})
            << entry.version << " " << int(entry.panel[1]);
        EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_OPEN_LIBRARY_SCREEN), entry.imported ? 1 : 0);
        // The panel-type refusal empties the working folder (inside the temporary folder).
        EXPECT_EQ(m_deletedFiles.size(), entry.box && std::string(entry.box) == "MSG574" ? 1u : 0u);
    }
}

// --- folders deleted by the sequences ------------------------------------------------------------------

TEST(TemporaryFolderGuard, HoldsOnlyFoldersStrictlyInsideTheHubsTemporaryFolder)
{
    WorkspaceHost host;
    ASSERT_TRUE(host.IsReady());
    const std::string& temp = host.TempFolderPath();
    std::string lowerTemp = temp;
    std::transform(lowerTemp.begin(), lowerTemp.end(), lowerTemp.begin(), ::tolower);
    struct Case
    {
        std::string folder;
        BOOL held;
    };
    // Letter case and a missing closing backslash make no difference. The temporary folder is not
    // inside itself, whether written with its backslash, without it or as ".\\". The path with
    // "..\\" begins with the right text but leads out again, and the folder whose name goes on
    // with "2" shares the text but is a neighbour.
    const Case cases[] = {
        {temp + "Work\\", TRUE},
        {temp + "Work", TRUE},
        {lowerTemp + "WORK\\Inner\\", TRUE},
        {temp, FALSE},
        {temp.substr(0, temp.size() - 1), FALSE},
        {temp.substr(0, temp.size() - 1) + "2\\Work\\", FALSE},
        {temp + "..\\User\\", FALSE},
        {temp + ".\\", FALSE},
        {host.Folder() + "User\\", FALSE},
        {"", FALSE},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(TemporaryFolder::Holds(entry.folder.c_str()), entry.held) << entry.folder;
    // Without the hub's folder there is nothing to lie inside of, so a path that was held a moment
    // ago is no longer held.
    host.SetTempFolderAvailable(false);
    EXPECT_FALSE(TemporaryFolder::Holds((temp + "Work\\").c_str()));
}

TEST_F(ImportTest, TheSameProjectDeletesAWorkingFolderButNeverTheUsersOwnFolder)
{
    // The chosen project counts as the open one when its source folder and its name both match.
    // Both rounds are refused with MSG88, but only the second working folder lies inside the
    // temporary folder, so only that one is deleted.
    m_choice.m_SourceFolder = m_projectFileFolder.c_str();
    m_choice.m_ProjectName = "OPEN"; // the open project, compared without case
    std::string userFolder = MakeFolder(m_host.Folder() + "UserProject\\");
    WriteTextFile(userFolder + "Project.dat", "kept");
    for (const std::string& folder : {userFolder, m_workingFolder})
    {
        m_choice.m_WorkingFolder = folder.c_str();
        MessageBoxAnswerer boxes;
        Command(59406);
        EXPECT_EQ(boxes.Last().text, "MSG88");
    }
    EXPECT_TRUE(PathExists(userFolder + "Project.dat"));
    EXPECT_FALSE(PathExists(m_workingFolder));
    EXPECT_EQ(m_deletedFolders, std::vector<std::string>{m_workingFolder});
}

// --- open or create ----------------------------------------------------------------------------------

// The project start over the series libraries beside the test program, with the configuring
// components answering in their slots.
class OpenProjectTest : public ProjectOperationsTest
{
protected:
    // Adds the four further slots that the project start talks to and prepares a record with its
    // folders. m_lockRecord takes over the same paths, because LockFilesHeld looks there and not
    // in m_record.
    void SetUp() override
    {
        ProjectOperationsTest::SetUp();
        for (const auto& entry : {std::make_pair(SLOT_FONT_MANAGER, &m_fontManager),
                                  std::make_pair(SLOT_REPRESENTATION, &m_representation),
                                  std::make_pair(SLOT_SCREEN_ENTITIES, &m_screenEntities),
                                  std::make_pair(SLOT_DEVICE_MANAGER, &m_deviceManager)})
            Attach(entry.first, *entry.second, [](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
        m_record.m_ProjectPath = MakeFolder(m_host.Folder() + "Files\\").c_str();
        m_record.m_ProjectFolder = MakeFolder(m_host.TempFolderPath() + "Work\\").c_str();
        m_record.m_ProjectName = "Demo";
        m_lockRecord.CopyFrom(m_record);
    }

    // Clears the log first, so that orders and counts concern this open only. The record goes both
    // ways: the sequence writes into it, so a test that opens twice has to reset what must not be
    // carried over.
    LRESULT Open(WPARAM operation)
    {
        m_log.clear();
        return Request(WM_CORE_OPEN_PROJECT, operation, reinterpret_cast<LPARAM>(&m_record));
    }
    // Each request of the list was sent, in this order.
    void ExpectOrder(const std::vector<std::pair<int, UINT>>& requests) const
    {
        // PositionOf answers -1 for a request that was not sent, so starting at -1 with a strict
        // comparison makes a missing request fail, even as the first of the list. Positions are
        // those of the first occurrence; later repeats do not matter.
        int previous = -1;
        for (const auto& request : requests)
        {
            int position = PositionOf(request.first, request.second);
            EXPECT_GT(position, previous) << request.first << ":" << request.second;
            previous = position;
        }
    }

    RecordingWindow m_fontManager;
    RecordingWindow m_representation;
    RecordingWindow m_screenEntities;
    RecordingWindow m_deviceManager;
    ProjectOpenRecord m_record;
};

TEST_F(OpenProjectTest, OpenStartsTheComponentsLocksTheProjectAndTellsTheMainWindow)
{
    EXPECT_EQ(Open(CORE_OP_OPEN_PROJECT), 1);
    EXPECT_EQ(m_appliedKinds, std::vector<int>{CSevaWorkspace::kOpenedProjectSettings});
    // The test leaves this field alone, so the 26 was written into the caller's record by the open
    // itself.
    EXPECT_EQ(m_record.m_SettingsKind, 26u);
    // The database's bracket has to come before the settings are applied, and the main window
    // hears of the project only after that. Only the order is fixed; other requests may lie in
    // between.
    ExpectOrder({{SLOT_HUB, WM_HUB_GET_SERIES_LIBRARIES},
                 {SLOT_PROJECT_DB, WM_PDB_BEGIN_PROJECT_START},
                 {SLOT_HUB, WM_HUB_IS_LAUNCHED},
                 {SLOT_PROJECT_MANAGER, WM_PM_APPLY_PROJECT_SETTINGS},
                 {SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER},
                 {kMainWindow, WM_CORE_MAIN_SET_RIBBON_NUMBER},
                 {kMainWindow, WM_CORE_MAIN_NOP_6078},
                 {kMainWindow, WM_CORE_MAIN_START_AUTOSAVE_TIMER},
                 {kMainWindow, WM_CORE_MAIN_UPDATE_PROJECT_INFO}});
    EXPECT_TRUE(LockFilesHeld());
    EXPECT_NE(m_workspace.GetPreviewDocument(), nullptr);
    EXPECT_EQ(Count(SLOT_HUB, WM_HUB_SHOW_NOTICE2), 0);
    // An operation that is neither a new nor an open start starts nothing.
    Request(WM_CORE_RESET_PROJECT_FILES);
    m_appliedKinds.clear();
    EXPECT_EQ(Open(CORE_OP_NEW_EXTERNAL), 1);
    EXPECT_TRUE(m_appliedKinds.empty());
}

TEST_F(OpenProjectTest, AFailedOrRefusedStartReleasesTheLocksAndOnlyAFailureShowsTheNotice)
{
    struct Case
    {
        LRESULT bracket;
        LRESULT apply;
        LRESULT result;
        int notices;
        int applied;
    };
    // The columns are the bracket's answer, the answer to the apply request, the open's result,
    // the notices and the apply requests. A refusal is passed back unchanged and without a notice,
    // and a plain 0 shows one. A bracket answered with 0 ends the start before any settings are
    // applied, also without a notice.
    const Case cases[] = {
        {1, CORE_START_REFUSED, CORE_START_REFUSED, 0, 1}, {1, 0, 0, 1, 1}, {0, 1, 0, 0, 0}};
    for (const Case& entry : cases)
    {
        m_bracketAnswer = entry.bracket;
        m_applyAnswer = entry.apply;
        m_appliedKinds.clear();
        EXPECT_EQ(Open(CORE_OP_OPEN_PROJECT_FOLDER), entry.result);
        EXPECT_EQ(Count(SLOT_HUB, WM_HUB_SHOW_NOTICE2), entry.notices) << entry.apply;
        EXPECT_EQ(static_cast<int>(m_appliedKinds.size()), entry.applied);
        EXPECT_FALSE(LockFilesHeld()) << entry.apply;
        EXPECT_EQ(m_workspace.GetPreviewDocument(), nullptr);
        EXPECT_EQ(Count(kMainWindow, WM_CORE_MAIN_START_AUTOSAVE_TIMER), 0);
    }
}

TEST_F(OpenProjectTest, NewProjectGetsTheEditorsVersionAndARefusalStaysARefusalWhenLaunched)
{
    EXPECT_EQ(Open(CORE_OP_NEW_PROJECT), 1);
    // The database answers 4.7 as a float, and the record receives it as text with four decimals.
    EXPECT_EQ(std::string(m_record.m_FormatVersionText), "4.7000");
    EXPECT_EQ(m_appliedKinds, std::vector<int>{CSevaWorkspace::kNewProjectSettings});
    EXPECT_TRUE(LockFilesHeld());
    Request(WM_CORE_RESET_PROJECT_FILES);

    // Launched, the folders are made only for a started project.
    m_launched = 1;
    m_applyAnswer = CORE_START_REFUSED;
    // The folder is only named here and not made, so that its absence after the refusal and its
    // presence after the start both come from the sequence.
    std::string newFolder = m_host.TempFolderPath() + "New\\";
    m_record.m_ProjectFolder = newFolder.c_str();
    EXPECT_EQ(Open(CORE_OP_NEW_PROJECT), CORE_START_REFUSED);
    EXPECT_FALSE(PathExists(newFolder));
    m_applyAnswer = 1;
    EXPECT_EQ(Open(CORE_OP_NEW_PROJECT), 1);
    EXPECT_TRUE(PathExists(newFolder + "LIB"));
    EXPECT_EQ(m_workspace.IsLaunched(), 1);
}

TEST_F(OpenProjectTest, NewProjectFromADatabaseFolderCopiesItAndWritesTheTagInformation)
{
    for (uint32_t tagKind : {1u, 2u})
    {
        Request(WM_CORE_RESET_PROJECT_FILES);
        // Operation code 22 makes a new project start from the template folder. The hub's copy is
        // only answered with 1, so the test sees the order of the requests and no copied files.
        // Tag kind 1 has the tag information written, kind 2 does not.
        m_record.m_OperationCode = 22;
        m_record.m_TagProtocolKind = tagKind;
        EXPECT_EQ(Open(CORE_OP_NEW_PROJECT), 1);
        ExpectOrder({{SLOT_PROJECT_DB, WM_PDB_GET_TEMPLATE_FOLDER},
                     {SLOT_HUB, WM_HUB_COPY_FOLDER},
                     {SLOT_CURRENT_SERIALIZER, WM_SER_IMPORT_SCREEN_FILES}});
        EXPECT_EQ(Count(SLOT_CURRENT_SERIALIZER, WM_SER_WRITE_TAG_INFO_XML), tagKind == 1 ? 1 : 0);
    }
}

TEST_F(OpenProjectTest, AutoSaveGoesOffWhenItsFolderHoldsTheProjectFolder)
{
    struct Case
    {
        const char* projectFolder;
        const char* autoSavePath;
        bool switchedOff;
    };
    // The folder above the project counts only when it is written exactly as in the project's
    // path, with its closing backslash. The same folder without the backslash or in another letter
    // case leaves auto-save on, and so does the project folder itself.
    const Case cases[] = {{"C:\\Work\\Proj\\", "C:\\Work\\", true},
                          {"C:\\Work\\Proj\\", "C:\\Work", false},
                          {"C:\\Work\\Proj\\", "c:\\work\\", false},
                          {"C:\\Work\\Proj\\", "C:\\Work\\Proj\\", false}};
    for (const Case& entry : cases)
    {
        Request(WM_CORE_RESET_PROJECT_FILES);
        // A reference into the workspace, so the same variable shows the settings before the open
        // and what the open made of them. When auto-save is switched off, its time becomes 15 and
        // its path empty; otherwise the 5 and the path stay.
        ProjectFlagsSetting& settings = m_workspace.UserSettingsRecord();
        UserSettings::Word(settings, UserSetting::AutoSave) = 1;
        UserSettings::Word(settings, UserSetting::AutoSaveTime) = 5;
        UserSettings::AutoSavePath(settings) = entry.autoSavePath;
        m_projectFolder = entry.projectFolder;
        MessageBoxAnswerer boxes;
        EXPECT_EQ(Open(CORE_OP_OPEN_PROJECT), 1);
        std::vector<std::string> texts;
        for (const auto& box : boxes.Boxes())
            texts.push_back(box.text);
        EXPECT_EQ(texts, entry.switchedOff ? std::vector<std::string>{"MSG154"} : std::vector<std::string>{})
            << entry.autoSavePath;
        EXPECT_EQ(UserSettings::Word(settings, UserSetting::AutoSave), entry.switchedOff ? 0u : 1u);
        EXPECT_EQ(UserSettings::Word(settings, UserSetting::AutoSaveTime), entry.switchedOff ? 15u : 5u);
        EXPECT_EQ(std::string(UserSettings::AutoSavePath(settings)),
                  entry.switchedOff ? "" : entry.autoSavePath);
    }
}

// A project held in the record's second folder is converted; the older project's folder goes only
// when it is a working folder of the temporary folder.
TEST_F(OpenProjectTest, ConversionOfTheSecondFolderDeletesOnlyAWorkingFolder)
{
    // Both folders hold a Project.dat, the first outside the temporary folder and the second
    // inside it. Each open converts once and ends with the locks held, so the rounds differ only
    // in what is left on the disk.
    std::string userFolder = MakeFolder(m_host.Folder() + "UserProject\\");
    std::string workingFolder = MakeFolder(m_host.TempFolderPath() + "Old\\");
    WriteTextFile(userFolder + "Project.dat", "kept");
    WriteTextFile(workingFolder + "Project.dat", "old");
    for (const std::string& folder : {userFolder, workingFolder})
    {
        Request(WM_CORE_RESET_PROJECT_FILES);
        // 1 makes the open take the project from m_AltProjectFolder. The started project is still
        // locked in m_ProjectFolder, where LockFilesHeld looks for it.
        m_record.m_FolderSelector = 1;
        m_record.m_AltProjectFolder = folder.c_str();
        EXPECT_EQ(Open(CORE_OP_OPEN_PROJECT), 1);
        EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_CONVERT_PROJECT_FORMAT), 1);
        EXPECT_TRUE(LockFilesHeld());
    }
    EXPECT_TRUE(PathExists(userFolder + "Project.dat"));
    EXPECT_FALSE(PathExists(workingFolder));
    EXPECT_EQ(m_deletedFolders, std::vector<std::string>{workingFolder});
}

// A project that the project manager found older is converted once its open has started, with the
// record it marked; the project is locked again afterwards.
TEST_F(OpenProjectTest, AnOlderProjectIsConvertedAfterItsStart)
{
    m_appliedOlder = true;
    EXPECT_EQ(Open(CORE_OP_OPEN_PROJECT), 1);
    EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_CONVERT_PROJECT_FORMAT), 1);
    ExpectOrder({{SLOT_PROJECT_MANAGER, WM_PM_APPLY_PROJECT_SETTINGS},
                 {SLOT_PROJECT_MANAGER, WM_PM_CONVERT_PROJECT_FORMAT}});
    EXPECT_TRUE(LockFilesHeld());

    // The same record is opened again, so the mark that the first open left in it has to be taken
    // out by hand; otherwise the second open would still carry it.
    m_appliedOlder = false;
    m_record.m_ConversionPending = 0;
    Request(WM_CORE_RESET_PROJECT_FILES);
    EXPECT_EQ(Open(CORE_OP_OPEN_PROJECT), 1);
    EXPECT_EQ(Count(SLOT_PROJECT_MANAGER, WM_PM_CONVERT_PROJECT_FORMAT), 0) << "a current project";
}

// The same for the format check before an open: a failed conversion removes a working copy only.
TEST_F(OpenProjectTest, FailedFormatConversionDeletesOnlyAWorkingFolder)
{
    std::string userFolder = MakeFolder(m_host.Folder() + "UserProject\\");
    WriteTextFile(userFolder + "Project.dat", "kept");
    // WM_SER_SAVE_TAG_FILES is now answered with 0, which plays the failing conversion and makes
    // both requests below answer 0.
    m_convertAnswer = 0;
    for (const std::string& folder : {userFolder, std::string(m_record.m_ProjectFolder)})
    {
        // Each folder gets a fresh record, so nothing is carried over from the first failure. The
        // second folder is the one that SetUp made inside the temporary folder, and its deletion
        // is the only one expected.
        ProjectOpenRecord record;
        record.m_ProjectFolder = folder.c_str();
        record.m_ProjectName = "Demo";
        EXPECT_EQ(Request(WM_CORE_LOAD_PROJECT_COMPONENTS, 0, reinterpret_cast<LPARAM>(&record)), 0);
    }
    EXPECT_TRUE(PathExists(userFolder + "Project.dat"));
    EXPECT_EQ(m_deletedFolders, std::vector<std::string>{std::string(m_record.m_ProjectFolder)});
}
} // namespace SevaProjectOperationsTests
