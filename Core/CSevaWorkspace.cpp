/*
 * Answers the requests sent to SLOT_CORE through a message map and routes menu and ribbon
 * commands, handing project sequences and editor commands to two member command targets. A project
 * start loads the component libraries into m_libraries, builds the document templates, configures
 * the components through their slots and then asks the core to open the project file. The check of
 * a project before it opens borrows the same libraries for a short time and compares format
 * versions, converting the project where needed. Slot requests exchange data through pointers
 * packed into the message parameters, and their integer answers decide whether the next step runs.
 */
#include "CSevaWorkspace.h"

#include "CCmdUI.h"
#include "CoreQuestions.h"
#include "Frame/CSevaMainFrame.h"
#include "CMap.h"
#include "CWinApp.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ProgramFolder.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Hub/SeriesLibrarySet.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/Core/MainFrameInfo.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "EditorCommandIds.h"
#include "FormatVersion.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Screens/ScreenListRecord.h"
#include "CoreResources.h"
#include "SeriesCommands.h"
#include "SerializerSeries.h"
#include "MessageParam.h"
#include "SlotTable.h"
#include "TemporaryFolder.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{
// The window-list commands: base and popup screens in list order, library screens from the list's end.
constexpr UINT kFirstScreenCommand = 32001;
// The bound is inclusive: nine commands reach list positions 0 to 8, so 32003 shows the screen at
// position 2.
constexpr UINT kLastScreenCommand = 32009;
constexpr UINT kFirstLibraryScreenCommand = 31001;
// Also inclusive: 31001 shows the last library screen and 31004 the fourth from the end.
constexpr UINT kLastLibraryScreenCommand = 31004;

// Looks the model up in the series table's list; an empty list gives FALSE, which makes
// ConfigureComponents use the common settings file.
BOOL HasOwnSettingsFile(const SeriesTable& series, int32_t model)
{
    for (int32_t index = 0; index < series.ownSettingsModelCount; ++index)
    {
        if (series.ownSettingsModels[index] == model)
            return TRUE;
    }
    return FALSE;
}
} // namespace

IMPLEMENT_DYNAMIC(CSevaWorkspace, CWorkspace)

// clang-format off
BEGIN_MESSAGE_MAP(CSevaWorkspace, CWorkspace)
    ON_MESSAGE(WM_CORE_CREATE_MAIN_FRAME, OnCreateMainFrame)
    ON_MESSAGE(WM_CORE_OPEN_PROJECT, OnOpenProject)
    ON_MESSAGE(WM_CORE_LOAD_PROJECT_COMPONENTS, OnLoadProjectComponents)
    ON_MESSAGE(WM_CORE_LOAD_SERIALIZER, OnLoadSerializer)
    ON_MESSAGE(WM_CORE_UPDATE_TITLE, OnUpdateTitle)
    ON_MESSAGE(WM_CORE_SAVE_PROJECT, OnSaveProject)
    ON_MESSAGE(WM_CORE_CLOSE_PROJECT, OnCloseProject)
    ON_MESSAGE(WM_CORE_RUN_TRANSFER_COMMAND, OnRunTransferCommand)
    ON_MESSAGE(WM_CORE_RUN_COMMAND, OnRunCommand)
    ON_MESSAGE(WM_CORE_GET_GRID_FRAME_VALUE, OnGetGridFrameValue)
    ON_MESSAGE(WM_CORE_GET_HELP_CONTEXT, OnGetHelpContext)
    ON_MESSAGE(WM_CORE_INDEX_TO_CODE, OnIndexToCode)
    ON_MESSAGE(WM_CORE_CODE_TO_INDEX, OnCodeToIndex)
    ON_MESSAGE(WM_CORE_GET_PATTERN_BITMAP_ID, OnGetPatternBitmapId)
    ON_MESSAGE(WM_CORE_GET_PATTERN_ICON_ID, OnGetPatternIconId)
    ON_MESSAGE(WM_CORE_ECHO, OnEcho)
    ON_MESSAGE(WM_CORE_NOP_6116, OnNop6116)
    ON_MESSAGE(WM_CORE_SET_TOOLBAR_STATE, OnSetToolbarState)
    ON_MESSAGE(WM_CORE_GET_DIAGRAM_OPTIONS, OnGetDiagramOptions)
    ON_MESSAGE(WM_CORE_SET_DIAGRAM_OPTIONS, OnSetDiagramOptions)
    ON_MESSAGE(WM_CORE_OPEN_SCREEN, OnOpenScreen)
    ON_MESSAGE(WM_CORE_OPEN_SCREEN_EX, OnOpenScreenEx)
    ON_MESSAGE(WM_CORE_VIEW_REQUEST_1064, OnViewRequest1064)
    ON_MESSAGE(WM_CORE_VIEW_KEY, OnViewKey)
    ON_MESSAGE(WM_CORE_GUI_TICK, OnGuiTick)
    ON_MESSAGE(WM_CORE_SEND_ACTIVE_OBJECTS, OnSendActiveObjects)
    ON_MESSAGE(WM_CORE_CLEAR_VIEW_FLAG, OnClearViewFlag)
    ON_MESSAGE(WM_CORE_GET_VIEW_FLAG, OnGetViewFlag)
    ON_MESSAGE(WM_CORE_VIEW_REQUEST_1089, OnViewRequest1089)
    ON_MESSAGE(WM_CORE_EDIT_WORKSPACE_SETTINGS, OnEditWorkspaceSettings)
    ON_MESSAGE(WM_CORE_RECALC_MAIN_FRAME, OnRecalcMainFrame)
    ON_MESSAGE(WM_CORE_GET_VIEW_OPTIONS, OnGetViewOptions)
    ON_MESSAGE(WM_CORE_PASS_TO_MAIN_FRAME, OnPassToMainFrame)
    ON_MESSAGE(WM_CORE_UPDATE_MAIN_FRAME, OnUpdateMainFrame)
    ON_MESSAGE(WM_CORE_SET_MENU_TEXT, OnSetMenuText)
    ON_MESSAGE(WM_CORE_REFRESH_ALL_VIEWS, OnRefreshAllViews)
    ON_MESSAGE(WM_CORE_ACTIVE_OBJECTS_REQUEST, OnActiveObjectsRequest)
    ON_MESSAGE(WM_CORE_ACTIVE_SCREEN_TO_PROJECT, OnActiveScreenToProject)
    ON_MESSAGE(WM_CORE_GET_ACTIVE_SCREEN_SIZE, OnGetActiveScreenSize)
    ON_MESSAGE(WM_CORE_REDRAW_MAIN_FRAME, OnRedrawMainFrame)
    ON_MESSAGE(WM_CORE_SET_ACTIVE_VIEW_STATE, OnSetActiveViewState)
    ON_MESSAGE(WM_CORE_OPEN_STRUCTURE_DIAGRAM, OnOpenStructureDiagram)
    ON_MESSAGE(WM_CORE_CLOSE_STRUCTURE_DIAGRAM, OnCloseStructureDiagram)
    ON_MESSAGE(WM_CORE_GET_STRUCTURE_DIAGRAM, OnGetStructureDiagram)
    ON_MESSAGE(WM_CORE_STRUCTURE_DIAGRAM_REQUEST, OnStructureDiagramRequest)
    ON_MESSAGE(WM_CORE_UPDATE_DIAGRAM_OBJECT, OnUpdateDiagramObject)
    ON_MESSAGE(WM_CORE_DIAGRAM_SCREEN_TO_PROJECT, OnDiagramScreenToProject)
    ON_MESSAGE(WM_CORE_LOAD_SCREEN_OBJECTS, OnLoadScreenObjects)
    ON_MESSAGE(WM_CORE_RELEASE_SCREEN_OBJECTS, OnReleaseScreenObjects)
    ON_MESSAGE(WM_CORE_PREVIEW_SCREEN_REQUEST, OnPreviewScreenRequest)
    ON_MESSAGE(WM_CORE_GET_SCREEN_OBJECTS, OnGetScreenObjects)
    ON_MESSAGE(WM_CORE_MOVE_SCREEN_OBJECTS, OnMoveScreenObjects)
    ON_MESSAGE(WM_CORE_PREVIEW_FRAME_REQUEST, OnPreviewFrameRequest)
    ON_MESSAGE(WM_CORE_DELETE_SCREEN_OBJECTS, OnDeleteScreenObjects)
    ON_MESSAGE(WM_CORE_RENDER_SCREEN_OBJECTS, OnRenderScreenObjects)
END_MESSAGE_MAP()
// clang-format on

CSevaWorkspace::CSevaWorkspace() : m_libraries(CoreSeries(), MainProgramFolder())
{
    // The editor commands keep using a member of this same object. It is declared before them, so
    // it is destroyed after them and outlives the pointer.
    m_editorCommands.SetFrame(&m_mainFrameAccess);
}

CSevaWorkspace::~CSevaWorkspace()
{
    m_libraries.Free();
    // The hub is told separately to free its set, because TakeOverHubLibraries may have taken
    // handles from it at a project start.
    SendToSlot(SLOT_HUB, WM_HUB_FREE_SERIES_LIBRARIES, 0, 0);
    DeletePreviewDocument();
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_END_PROJECT_START, 0, 0);
    // The four template pointers of this object refer to templates that the document manager owns,
    // so nothing may use them after this call.
    DeleteDocumentManager();
}

LRESULT CSevaWorkspace::OnCreateMainFrame(WPARAM, LPARAM lParam)
{
    auto* info = reinterpret_cast<MainFrameInfo*>(lParam);
    if (info == nullptr)
        return 0;
    // No pointer to the new frame is kept here; whoever sent the request receives it through the
    // record, together with the resource and icon ids.
    info->m_Frame = new CSevaMainFrame;
    info->m_FrameResourceId = IDR_SEVA_FRAME;
    info->m_IconId = IDI_SEVA;
    return 1;
}

LRESULT CSevaWorkspace::OnOpenProject(WPARAM wParam, LPARAM lParam)
{
    return OpenProject(static_cast<int>(wParam), reinterpret_cast<ProjectOpenRecord*>(lParam));
}

LRESULT CSevaWorkspace::OnCloseProject(WPARAM wParam, LPARAM)
{
    return m_projectOperations.CloseProject(static_cast<UINT>(wParam));
}

LRESULT CSevaWorkspace::OnRunTransferCommand(WPARAM, LPARAM)
{
    m_projectOperations.ImportTransferProject();
    // The 1 only says that the request was handled; the import returns nothing, so its outcome
    // can't be read from this answer.
    return 1;
}

LRESULT CSevaWorkspace::OnRunCommand(WPARAM wParam, LPARAM)
{
    m_projectOperations.RunCommand(wParam);
    // Answered for command numbers that RunCommand ignores as well.
    return 1;
}

// Carries one result through the steps: 1 goes on to open the project file, 0 shows the failure
// notice, and CORE_START_REFUSED returns silently. If the libraries don't load, for example, ok is
// 0, the templates and the configuration are skipped, and the notice gets the first missing path.
int CSevaWorkspace::StartProjectComponents(int settingsKind, ProjectOpenRecord* record)
{
    int ok = m_libraries.Load() ? 1 : 0;
    if (ok)
        ok = CreateDocTemplates();
    if (ok)
        ok = ConfigureComponents(settingsKind, record);
    // A refusal is nonzero and would pass a plain truth test, so it leaves here, before the file
    // is opened.
    if (ok == CORE_START_REFUSED)
        return ok;
    if (ok == 1)
        SendToSlot(SLOT_CORE, WM_CORE_OPEN_PROJECT_FILE, 0, reinterpret_cast<LPARAM>(record));
    if (ok == 0)
        ShowStartFailedNotice(m_libraries.FirstMissingPath());
    return ok;
}

// The components learn the configuration folder, the part-design libraries and the project's
// settings; each step runs only after the previous one succeeded.
int CSevaWorkspace::ConfigureComponents(int settingsKind, ProjectOpenRecord* record)
{
    CString configFolder;
    int ok = static_cast<int>(SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, Ptr(configFolder)));
    int32_t model = 0;
    CString modelSettingsFile;
    // Without a model from the database, model stays 0 and the file name stays empty; this alone
    // doesn't stop the start.
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, Ptr(model)) == 1)
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SETTINGS_FILE_NAME, model, Ptr(modelSettingsFile));
    if (ok)
    {
        // Folder and file name are joined without a separator, so the hub's folder must end with a
        // backslash: "C:\Config\" gives "C:\Config\VQ.INI".
        CString settings =
            configFolder + (HasOwnSettingsFile(CoreSeries(), model) ? modelSettingsFile : CString("VQ.INI"));
        ok = static_cast<int>(SendToSlot(SLOT_FONT_MANAGER, WM_FONT_LOAD_SETTINGS, 0, Ptr(settings)));
        // Zero in the series table means that this series has no second settings request;
        // otherwise the same file path is sent again and any nonzero answer is reduced to 1.
        const UINT followUp = CoreSeries().workspace.fontSettingsFollowUp;
        if (ok && followUp != 0)
            ok = SendToSlot(SLOT_FONT_MANAGER, followUp, 0, Ptr(settings)) != 0 ? 1 : 0;
    }
    if (ok)
    {
        CString folder;
        ok = static_cast<int>(SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LIBRARY_FOLDER, 0, Ptr(folder)));
        if (ok)
            SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, Ptr(folder), 0);
        CString userFolder;
        ok =
            static_cast<int>(SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_USER_LIBRARY_FOLDER, 0, Ptr(userFolder)));
        if (ok)
            ok = static_cast<int>(
                SendToSlot(SLOT_REPRESENTATION, WM_REP_SCAN_LIBRARY_FOLDER, Ptr(userFolder), 0));
    }
    if (ok)
        ok = static_cast<int>(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RESET_KIND_DESIGNS, 0, 0));
    // This answer is returned unchanged, which is how a refusal by the project manager reaches
    // StartProjectComponents. The settings kind tells it whether the project is new (25) or opened
    // (26).
    if (ok)
        ok = static_cast<int>(SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_APPLY_PROJECT_SETTINGS, settingsKind,
                                         reinterpret_cast<LPARAM>(record)));
    return ok;
}

// The notice blames a component library only when one is missing, and then the box names its file: a
// start that failed on the project's own files says so.
void CSevaWorkspace::ShowStartFailedNotice(const CString& missingLibrary)
{
    const SeriesTable& series = CoreSeries();
    const uint32_t detail = missingLibrary.IsEmpty() ? TXT_MSG_PROJECT_FILES_NOT_READ : series.startFailedDetailText;
    // The notice stays up for the time set in the series table while Sleep blocks this thread.
    SendToSlot(SLOT_HUB, WM_HUB_SHOW_NOTICE2, series.startFailedText, detail);
    ::Sleep(series.startFailedNoticeMs);
    // The notice closes before the message box opens, so the two are not shown together.
    SendToSlot(SLOT_HUB, WM_HUB_CLOSE_NOTICE, 0, 0);
    if (!missingLibrary.IsEmpty())
        ShowMessageText(TXT_MSG_LIBRARY_NOT_LOADED, MB_OK | MB_ICONERROR, missingLibrary);
}

BOOL CSevaWorkspace::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // FALSE ends the routing here, before any of the command targets below sees the command.
    if (!RouteSeriesCommand(nID, nCode))
        return FALSE;
    BOOL isScreen = nID >= kFirstScreenCommand && nID <= kLastScreenCommand;
    BOOL isLibraryScreen = nID >= kFirstLibraryScreenCommand && nID <= kLastLibraryScreenCommand;
    // With handler info the framework asks who would handle a command and does not want it run, so
    // even the window-list ids take the standard route then.
    if (pHandlerInfo != nullptr || (!isScreen && !isLibraryScreen))
    {
        // The project sequences and the editor commands have command targets of their own; they
        // answer a ribbon button by its menu command.
        if (kSevaRibbonCommands.RouteAsMenuCommand(
                nID, nCode, pExtra,
                [&](UINT menuId)
                {
                    // The order matters: the editor commands are asked only when the project
                    // operations did not handle the menu command.
                    return m_projectOperations.OnCmdMsg(menuId, nCode, pExtra, pHandlerInfo) ||
                           m_editorCommands.OnCmdMsg(menuId, nCode, pExtra, pHandlerInfo);
                }))
            return TRUE;
        // The standard routing gets the id as it stands here, not the menu id that was passed to
        // the lambda.
        return CWorkspace::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    if (nCode == CN_UPDATE_COMMAND_UI)
    {
        // Window-list items are enabled without a look at the list; a position that has no screen
        // is dropped later by ActivateListedScreen.
        if (auto* item = static_cast<CCmdUI*>(pExtra))
            item->Enable(TRUE);
    }
    else if (nCode == CN_COMMAND)
    {
        if (isScreen)
            ActivateListedScreen(WM_PM_LIST_BASE_AND_POPUP, static_cast<int>(nID - kFirstScreenCommand),
                                 FALSE);
        else
            ActivateListedScreen(WM_PM_LIST_SCREENS_OF_LIST_4,
                                 static_cast<int>(nID - kFirstLibraryScreenCommand), TRUE);
    }
    // The window-list ids count as handled for every notification code and whether or not a screen
    // was found, so no other target receives them.
    return TRUE;
}

void CSevaWorkspace::ActivateListedScreen(UINT listRequest, int position, BOOL fromEnd)
{
    ScreenListRecord list;
    SendToSlot(SLOT_PROJECT_MANAGER, listRequest, 0, Ptr(list));
    int count = list.m_Screens.GetSize();
    // With six screens, positions 0 and 3 counted from the end become indexes 5 and 2.
    int index = fromEnd ? count - 1 - position : position;
    // Covers an empty or short list: with two screens, position 3 from the end gives -2 and
    // nothing happens.
    if (index < 0 || index >= count)
        return;
    // The list stores each screen's address as an integer; it is only read here, never freed.
    auto* screen =
        reinterpret_cast<const ScreenViewInfo*>(static_cast<uintptr_t>(list.m_Screens.GetAt(index)));
    HWND child = nullptr;
    // The project manager activates the screen by its key and fills in the child window; any
    // answer but 1 leaves the window order alone.
    if (screen == nullptr ||
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ACTIVATE_SCREEN, screen->m_ScreenKey, Ptr(child)) != 1)
        return;
    // The MDI client is found by its window class among the main frame's direct children. Without
    // a main window or a client, the child window is simply not brought forward.
    CWnd* mainWindow = AfxGetMainWnd();
    HWND client = mainWindow != nullptr
                      ? ::FindWindowExA(mainWindow->GetSafeHwnd(), nullptr, "MDICLIENT", nullptr)
                      : nullptr;
    if (client != nullptr && child != nullptr)
        ::SendMessageA(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
}

// The libraries taken for the check go again whatever happened; the screen objects stay held.
LRESULT CSevaWorkspace::OnLoadProjectComponents(WPARAM, LPARAM lParam)
{
    auto* record = reinterpret_cast<ProjectOpenRecord*>(lParam);
    LRESULT answer = 0;
    // The load comes first in the condition, so it has been tried even when the record is null;
    // the answer is then 0.
    if (m_libraries.LoadTemporary() && record != nullptr)
        answer = PrepareProjectToOpen(*record);
    // Also reached after a failed load, so FreeTemporary must cope with libraries that were only
    // partly loaded.
    m_libraries.FreeTemporary();
    return answer;
}

LRESULT CSevaWorkspace::PrepareProjectToOpen(ProjectOpenRecord& record)
{
    // Joined without a separator, so the project folder must end with a backslash.
    CString projectPath = record.m_ProjectFolder + record.m_ProjectName;
    CString definitionFile;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_DEVICE_DEFINITION_FILE, Ptr(record.m_ProtocolName),
               Ptr(definitionFile));
    SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_READ_BINARY_SETTINGS_2, 0, Ptr(record));
    // This return lies before the begin request, so a refused project leaves no project start open
    // in the database.
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_OPEN, Ptr(projectPath), Ptr(definitionFile)) == 0)
        return 0;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SET_NOTATION, static_cast<WPARAM>(record.m_ModelValue), 0);
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_BEGIN_PROJECT_START, 0, 0);
    CreateProjectFolders(record.m_ProjectFolder);
    // The answer is held back so that the end request follows the begin request whatever the
    // version check returns.
    LRESULT answer = CheckFormatVersion(record);
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_END_PROJECT_START, 0, 0);
    return answer;
}

// From 4.5 on the project manager reads the version text, below it the rounded number; a project it
// flags as not servable is converted, and a working copy whose conversion failed goes (a folder of
// the user's own, outside the temporary folder, stays). An older core always sends the number and
// rebuilds from 4.0 on whatever the flag.
LRESULT CSevaWorkspace::CheckFormatVersion(ProjectOpenRecord& record)
{
    const CoreWorkspaceSeries& series = CoreSeries().workspace;
    CString versionText;
    // The request number goes through the series' serializer table, because it can differ between
    // series.
    SendToSlot(SLOT_CURRENT_SERIALIZER, series.serializer->NumberOf(WM_SER_READ_TRANSFER_PROJECT_INFO),
               Ptr(versionText), Ptr(record));
    double rounded = RoundFormatVersion(versionText);
    const bool asText = !series.versionAskedAsNumber && rounded >= kFormatVersionCheckedAsText;
    // The flag's starting value matters: if the project manager leaves it untouched, a version
    // asked as text stays as it is, while one asked as a number is rebuilt.
    int32_t flag = asText ? 1 : 0;
    // Both calls send the same message, with the first parameter pointing to a string in one and
    // to a double in the other. Apart from that pointer, only the incoming flag, 1 or 0, differs
    // between them.
    LRESULT answer = asText ? SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_OLDER_FORMAT, Ptr(versionText), Ptr(flag))
                            : SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_OLDER_FORMAT, Ptr(rounded), Ptr(flag));
    // For a series that asks by number, version 4.2 is rebuilt even with flag 1, while 3.8 is
    // rebuilt only with flag 0.
    const bool rebuilt = flag == 0 || (series.versionAskedAsNumber && rounded >= kFormatVersionAlwaysRebuilt);
    if (!rebuilt)
        return answer;
    // The conversion's answer replaces the version check's, so 0 now means that the conversion
    // failed.
    answer =
        SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_TAG_FILES, Ptr(record), Ptr(record.m_ProjectFolder));
    if (answer == 0)
        TemporaryFolder::DeleteFolder(record.m_ProjectFolder);
    return answer;
}

// The hub's conversion asks which library serves the current format of this series; nothing loads.
LRESULT CSevaWorkspace::OnLoadSerializer(WPARAM, LPARAM lParam)
{
    // The caller's map goes from slot number to library file name; a null map is answered with 0.
    auto* libraries = reinterpret_cast<CMap<int, int, CString, LPCSTR>*>(lParam);
    if (libraries == nullptr)
        return 0;
    const SeriesTable& series = CoreSeries();
    for (int32_t index = 0; index < series.libraryCount; ++index)
    {
        // Only the current serializer's slot is filled in. If the table has no entry for it, the
        // map stays unchanged and the answer is still 1.
        if (series.libraries[index].slot == SLOT_CURRENT_SERIALIZER)
            libraries->SetAt(SLOT_CURRENT_SERIALIZER, series.libraries[index].file);
    }
    return 1;
}

// The libraries the hub loaded for a conversion serve the project start instead of new loads.
void CSevaWorkspace::TakeOverHubLibraries()
{
    SeriesLibrarySet set;
    // Any answer but 1 means there is nothing to take over, and m_libraries keeps what it has.
    if (SendToSlot(SLOT_HUB, WM_HUB_GET_SERIES_LIBRARIES, 0, Ptr(set)) != 1)
        return;
    // The hub's four handles go to the same positions in m_libraries, so both must keep the same
    // order.
    for (int position = 0; position < 4; ++position)
        m_libraries.TakeOver(position,
                             reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(set.m_Libraries[position])));
}
