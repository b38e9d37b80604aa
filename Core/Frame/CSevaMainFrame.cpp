/*
 * Runs the editor's main window: it builds the ribbon, panes and online window, and answers
 * requests that other modules send as window messages. Most handlers do little themselves and pass
 * the work by SendToSlot to the core, the project database, the hub or the project manager, or to
 * a pane view. OnCreate sets up in a fixed order and OnClose goes through steps that can each keep
 * the window open. Drawing values, tool state, view options and the selection summary are kept
 * here. Selection changes are collected by OnObjectsChanged and written to the ribbon later by
 * ShowPendingSelectionFields.
 */
#include "Frame/CSevaMainFrame.h"

#include <iterator>

#include "Contracts/Core/PartLibraryVisitor.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Screens/CDocumentEx.h"
#include "Screens/ScreenDocumentMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "CBCGPRibbonButton.h"
#include "CBCGPTabbedControlBar.h"
#include "CBCGPVisualManager2007.h"
#include "CMDIChildWnd.h"
#include "CStringArray.h"
#include "CIniFile.h"
#include <shellapi.h>
#include "CView.h"
#include "CWorkspace.h"
#include "CWinApp.h"
#include "Contracts/Core/CoreMessages.h"
#include "CoreQuestions.h"
#include "Contracts/Hub/HubMessages.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Panes/CScreenEntitiesTextView.h"
#include "Panes/CSevaPartRepresentationView.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "SlotTable.h"
#include "UiText.h"
#include "UserSettings.h"
#include "Contracts/Core/WorkspaceValueId.h"

IMPLEMENT_DYNAMIC(CSevaMainFrame, CVQMainFrame)

namespace
{
constexpr UINT kMillisecondsPerMinute = 60000;
constexpr UINT kRibbonNumberEdit = 32954;
constexpr UINT kExitCommand = 57665;
constexpr UINT kNotAProjectFileText = 371;
// Stands in the place of a model number where the request is not about the open project's model;
// IsProjectFile uses it to ask for the extensions.
constexpr WPARAM kModelIndependent = 999;
constexpr DWORD kSmartDocking = 128;
constexpr int kMDITabStyle = 4;
// The question text of the project close that closing the editor asks.
constexpr WPARAM kCloseQuestionText = 104;

// The view options in the settings file, in the order read; each missing key takes the value read
// before it. The third key is read only to carry its value on.
struct ViewOptionKey
{
    const char* key;
    int32_t EditorViewOptions::*option; // null: the overlay flag of the frame, or read only
    bool overlay;
};
// The VIEW keys and what each one sets. An entry names either a member of EditorViewOptions or the
// overlay flag; LoadViewOptions tests the member first.
const ViewOptionKey kViewOptionKeys[] = {
    {"SHOW_PART_NAME", &EditorViewOptions::m_ShowNames, false},
    {"SHOW_DEVICE", &EditorViewOptions::m_ShowAddresses, false},
    {"SHOW_POPUP_SCREEN", nullptr, false},
    {"SHOW_TRG_CONDTN", &EditorViewOptions::m_ShowTriggerTexts, false},
    {"SECURITY_GRP_DISPLAY", &EditorViewOptions::m_ShowListNumber1, false},
    {"SECURITY_GRP_INPUT", &EditorViewOptions::m_ShowListNumber2, false},
    {"SHOW_POPUP_SCREEN", &EditorViewOptions::m_ShowMarkers, false},
    {"SHOW_POPUP_SCREEN_NO", &EditorViewOptions::m_ShowMarkerNumbers, false},
    {"SHOW_POPUP_SCREEN_PART_NAME", &EditorViewOptions::m_ShowMarkerNames, false},
    {"SHOW_ALL_OVERLAY_SCREEN", nullptr, true},
    {"SHOW_CMD_OBJ", &EditorViewOptions::m_Word10, false},
};

} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CSevaMainFrame, CVQMainFrame)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_MESSAGE(WM_NCPAINT, OnNcPaint)
    ON_WM_TIMER()
    ON_MESSAGE(WM_DROPFILES, OnDropFilesMessage)
    ON_COMMAND(kExitCommand, OnExit)
    ON_MESSAGE(WM_CORE_MAIN_GET_ACTIVE_SCREEN, OnGetActiveChild)
    ON_MESSAGE(WM_CORE_MAIN_START_AUTOSAVE_TIMER, OnStartAutoSaveTimer)
    ON_MESSAGE(WM_CORE_MAIN_STOP_AUTOSAVE_TIMER, OnStopAutoSaveTimer)
    ON_MESSAGE(WM_CORE_MAIN_PANE_REQUEST_6054, OnPaneRequest6054)
    ON_MESSAGE(WM_CORE_MAIN_NOP_6063, OnAnswerZero)
    ON_MESSAGE(WM_CORE_MAIN_NOP_6064, OnAnswerZero)
    ON_MESSAGE(WM_CORE_MAIN_UPDATE_PROJECT_INFO, OnUpdateProjectInfo)
    ON_MESSAGE(WM_CORE_MAIN_REFRESH_PANES, OnRefreshPanes)
    ON_MESSAGE(WM_CORE_MAIN_SET_RIBBON_NUMBER, OnSetRibbonNumber)
    ON_MESSAGE(WM_CORE_MAIN_OBJECTS_CHANGED, OnObjectsChanged)
    ON_MESSAGE(WM_CORE_MAIN_NOP_6078, OnAnswerOne)
    ON_MESSAGE(WM_CORE_MAIN_NOP_6113, OnAnswerOne)
    ON_MESSAGE(WM_CORE_MAIN_NOP_6115, OnAnswerOne)
    ON_MESSAGE(WM_CORE_MAIN_GET_NONE, OnGetNone)
    ON_MESSAGE(WM_CORE_MAIN_FORWARD_TO_PANE, OnForwardToPane)
    // ---- requests, commands and state of the editor frame ----
    ON_MESSAGE(WM_CORE_MAIN_BROADCAST_6038, OnBroadcast6038)
    ON_MESSAGE(WM_CORE_MAIN_GET_PANE_WINDOWS, OnGetPaneWindows)
    ON_MESSAGE(WM_CORE_MAIN_TREE_PANE_REQUEST, OnTreePaneRequest)
    ON_MESSAGE(WM_CORE_MAIN_SELECT_TOOL, OnSelectTool)
    ON_MESSAGE(WM_CORE_MAIN_GET_SCREEN_SIZE, OnGetScreenSize)
    ON_MESSAGE(WM_CORE_MAIN_SHOW_TEXT_200, OnShowPosition)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
    ON_MESSAGE(WM_CORE_MAIN_BROADCAST_TO_VIEWS, OnBroadcastToViews)
    ON_MESSAGE(WM_CORE_MAIN_SHOW_STATUS, OnShowStatus)
    ON_MESSAGE(WM_CORE_MAIN_REFRESH_SCREEN_LIST, OnRefreshScreenList)
    ON_MESSAGE(WM_CORE_MAIN_SET_ZOOM_SLIDER, OnSetZoomSlider)
    ON_MESSAGE(WM_CORE_MAIN_RUN_CALLBACK, OnRunCallback)
    ON_MESSAGE(WM_CORE_MAIN_NOTIFY_PART_PANE, OnNotifyPartPane)
    ON_MESSAGE(WM_CORE_MAIN_EDIT_WORKSPACE_SETTINGS, OnEditWorkspaceSettings)
    ON_MESSAGE(WM_CORE_MAIN_ACTIVE_OBJECTS_REQUEST, OnActiveObjectsRequest)
    ON_MESSAGE(WM_CORE_MAIN_COMMAND_TO_ALIGN_MODE, OnCommandToAlignMode)
    ON_MESSAGE(WM_CORE_MAIN_COMMAND_TO_MODE, OnCommandToMode)
    ON_MESSAGE(WM_CORE_MAIN_COPY_ACTIVE_OBJECTS, OnAnswerOne)
    ON_MESSAGE(WM_CORE_MAIN_NOTIFY_TEXT_VIEW, OnNotifyTextView)
    ON_MESSAGE(WM_CORE_MAIN_NOTIFY_PART_PANE_2, OnNotifyPartPane2)
    ON_MESSAGE(WM_CORE_MAIN_SEND_ACTIVE_OBJECTS, OnSendActiveObjects)
    ON_MESSAGE(WM_CORE_MAIN_SHOW_PROJECT_SIZE, OnShowProjectSize)
    ON_MESSAGE(WM_CORE_MAIN_SET_SCREEN_NUMBER, OnSetScreenNumber)
    ON_MESSAGE(WM_CORE_MAIN_GET_SCREEN_NUMBER, OnGetScreenNumber)
    ON_COMMAND(27000, OnGallery)
    ON_UPDATE_COMMAND_UI(27000, OnUpdateGallery)
    ON_COMMAND(32878, OnShowProjectTree)
    ON_COMMAND(33042, OnShowCompareTree)
    ON_COMMAND_RANGE(35124, 35124, OnMessageTableChosen)
    ON_UPDATE_COMMAND_UI(35124, OnUpdateMessageTables)
    ON_COMMAND_RANGE(32910, 32910, OnMessageTableChosen)
    ON_UPDATE_COMMAND_UI(32910, OnUpdateMessageTables)
    ON_UPDATE_COMMAND_UI(35126, OnUpdateGridSuspended)
    ON_COMMAND(35126, OnToggleGridSuspended)
    ON_COMMAND(35127, OnGridSettings)
    ON_COMMAND(35128, OnScreenPreview)
    ON_UPDATE_COMMAND_UI(35128, OnUpdateScreenPreview)
    ON_COMMAND(32979, OnAllSecurityGroups)
    ON_UPDATE_COMMAND_UI(32979, OnUpdateAllSecurityGroups)
    ON_COMMAND_RANGE(59410, 59410, OnSecurityGroupChosen)
    ON_UPDATE_COMMAND_UI(59410, OnUpdateSecurityGroups)
    ON_COMMAND_RANGE(32980, 32980, OnSecurityGroupChosen)
    ON_UPDATE_COMMAND_UI(32980, OnUpdateSecurityGroups)
    ON_COMMAND(35130, OnZoomSlider)
    ON_COMMAND(32954, OnNumberEdit)
    ON_UPDATE_COMMAND_UI(32954, OnUpdateNumberEdit)
    ON_COMMAND_RANGE(59395, 59398, OnLayoutEdit)
    ON_COMMAND(35104, OnValueEdit)
    ON_UPDATE_COMMAND_UI(35104, OnUpdateValueEdit)
    ON_COMMAND_RANGE(35105, 35105, OnValueStep)
    ON_COMMAND_RANGE(32951, 32951, OnValueStep)
    ON_UPDATE_COMMAND_UI(35105, OnUpdateValueStep)
    ON_UPDATE_COMMAND_UI(32951, OnUpdateValueStep)
    ON_COMMAND(32952, OnResetValues)
    ON_COMMAND(35102, OnModeToggle)
    ON_UPDATE_COMMAND_UI(35102, OnUpdateModeToggle)
    ON_COMMAND(32888, OnOnlineStartStop)
    ON_UPDATE_COMMAND_UI(32888, OnUpdateOnlineStartStop)
    ON_COMMAND_RANGE(32890, 32890, OnOnlinePause)
    ON_COMMAND_RANGE(32930, 32930, OnOnlinePause)
    ON_UPDATE_COMMAND_UI(32890, OnUpdateOnlinePause)
    ON_UPDATE_COMMAND_UI(32930, OnUpdateOnlinePause)
    ON_COMMAND_RANGE(32892, 32892, OnOnlineFirstOrLast)
    ON_COMMAND_RANGE(32895, 32895, OnOnlineFirstOrLast)
    ON_COMMAND_RANGE(32893, 32894, OnOnlineStep)
    ON_COMMAND(32896, OnOnlineGotoScreen)
    ON_COMMAND_RANGE(32881, 32881, OnExportScreenList)
    ON_COMMAND_RANGE(32886, 32886, OnExportScreenList)
    ON_COMMAND_RANGE(32891, 32891, OnExportScreenList)
    ON_COMMAND_RANGE(32885, 32885, OnImportScreenList)
    ON_COMMAND_RANGE(59421, 59422, OnImportScreenList)
    ON_UPDATE_COMMAND_UI(32881, OnUpdateScreenListCommand)
    ON_UPDATE_COMMAND_UI(32886, OnUpdateScreenListCommand)
    ON_UPDATE_COMMAND_UI(32891, OnUpdateScreenListCommand)
    ON_UPDATE_COMMAND_UI(32885, OnUpdateScreenListCommand)
    ON_UPDATE_COMMAND_UI_RANGE(59421, 59422, OnUpdateScreenListCommand)
    ON_COMMAND_RANGE(33012, 33014, OnScreenDialog)
    ON_COMMAND_RANGE(33019, 33019, OnScreenDialog)
    ON_UPDATE_COMMAND_UI_RANGE(33012, 33014, OnUpdateScreenDialog)
    ON_UPDATE_COMMAND_UI(33019, OnUpdateScreenDialog)
END_MESSAGE_MAP()
// clang-format on

CSevaMainFrame::CSevaMainFrame() = default;
CSevaMainFrame::~CSevaMainFrame() = default;

// Every -1 makes the creation of the window fail, so the frame never runs without its ribbon or
// its online window. The look and the docking mode are set before the ribbon and the panes are
// built on them.
int CSevaMainFrame::OnCreate(LPCREATESTRUCTA createStruct)
{
    if (CVQMainFrame::OnCreate(createStruct) == -1)
        return -1;
    // The ribbon carries the application menu: a menu the frame's resources brought goes.
    if (HMENU menu = ::GetMenu(m_hWnd))
    {
        ::SetMenu(m_hWnd, nullptr);
        ::DestroyMenu(menu);
    }
    CBCGPTabbedControlBar::m_StyleTabWnd = 0;
    // The style is chosen before the manager becomes the default, so the manager starts with it.
    CBCGPVisualManager2007::SetStyle(1, nullptr);
    CBCGPVisualManager::SetDefaultManager(RUNTIME_CLASS(CBCGPVisualManager2007));
    CBCGPDockManager::SetDockMode(kSmartDocking, 0);
    CBCGPMDITabParams tabs;
    tabs.m_style = kMDITabStyle;
    tabs.m_bTabCloseButton = TRUE;
    tabs.m_bDocumentMenu = TRUE;
    tabs.m_bFlatFrame = TRUE;
    // The parameter block must be filled before this call, which takes it as the setting of the
    // tabbed groups.
    EnableMDITabbedGroups(TRUE, tabs);
    GetDockManager()->RecalcLayout();
    RecalcLayout(TRUE);
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    if (!InitializeRibbon())
        return -1;
    // The panes need the ribbon to have succeeded; the stored active pane is shown only after all
    // of them have been docked.
    SetPaneIcons();
    DockPanes();
    ShowStoredActivePane();
    // The model starts at 0, which is what the dialog loader receives if the database writes no
    // other value.
    int32_t model = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_LOAD_MODEL, static_cast<WPARAM>(model), 0);
    // The default 1 holds when the core does not fill in the value.
    int32_t showImageName = 1;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_SHOW_IMAGE_NAME, reinterpret_cast<LPARAM>(&showImageName));
    // The handler is called directly, with the same arguments as if the message had been sent to
    // the frame.
    OnNotifyPartPane(static_cast<WPARAM>(showImageName), 0);
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_FREE_LIBRARIES, kModelIndependent, 0);
    // Comes after the panes and the ribbon; a missing settings file is no error and leaves the
    // options as they are.
    LoadViewOptions();
    if (!CreateOnlineWindow())
        return -1;
    // File drops are accepted only now, when all the setup that could still fail is done.
    DragAcceptFiles(TRUE);
    RecalcLayout(TRUE);
    return 0;
}

// The online window of this frame, in SLOT_ONLINE from now on; it stays there until the next frame's.
BOOL CSevaMainFrame::CreateOnlineWindow()
{
    // Initialize reports failure by 0, and OnCreate then gives up the whole frame.
    if (m_onlineWindow.Initialize() == 0)
        return FALSE;
    m_onlineWindow.SetMainFrame(this, this);
    return TRUE;
}

void CSevaMainFrame::OnUpdateFrameTitle(BOOL)
{
    // The core composes the title, so the framework's own title text is not built and the flag
    // passed in has no effect.
    SendToSlot(SLOT_CORE, WM_CORE_UPDATE_TITLE, 0, 0);
}

LRESULT CSevaMainFrame::OnDropFilesMessage(WPARAM wParam, LPARAM)
{
    OnDropFiles(reinterpret_cast<HDROP>(wParam));
    return 0;
}

// Only one dropped file is handled: the open project's own file is left alone, another project
// file of any Seva model opens through the hub, anything else is named in an error box.
void CSevaMainFrame::OnDropFiles(HDROP drop)
{
    ::SetActiveWindow(m_hWnd);
    // The index 0xFFFFFFFF asks for the number of files. A drop of several files is ignored, but
    // it still reaches DragFinish below, which frees the memory of the drop.
    if (::DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0) == 1)
    {
        char buffer[MAX_PATH] = "";
        ::DragQueryFileA(drop, 0, buffer, sizeof(buffer));
        CString path = buffer;
        if (path != OpenProjectPath())
        {
            // The hub gets the address of a local string, which is valid only until the call
            // returns.
            if (IsProjectFile(path))
                SendToSlot(SLOT_HUB, WM_HUB_OPEN_PROJECT_FILE, 0, reinterpret_cast<LPARAM>(&path));
            else
            {
                CString text;
                FetchMessageText(kNotAProjectFileText, text);
                MessageBox(path + "\n" + text, nullptr, MB_OK | MB_ICONERROR);
            }
        }
    }
    ::DragFinish(drop);
}

// Builds the path from folder, name and the model's first extension: "C:\Work\", "Line1" and "abc"
// give "C:\Work\Line1.abc". No backslash is added, so the folder must bring its own. The
// extensions come without a dot.
CString CSevaMainFrame::OpenProjectPath() const
{
    CString folder;
    CString name;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FILE_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, reinterpret_cast<LPARAM>(&name));
    int32_t model = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    CStringArray extensions;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROJECT_EXTENSIONS, static_cast<WPARAM>(model),
               reinterpret_cast<LPARAM>(&extensions));
    CString path = folder + name + ".";
    if (extensions.GetSize() > 0)
        path += extensions[0];
    return path;
}

// Judges by the extension alone and does not open the file.
BOOL CSevaMainFrame::IsProjectFile(const CString& path) const
{
    char extension[_MAX_EXT] = "";
    _splitpath(path, nullptr, nullptr, nullptr, extension);
    CStringArray extensions;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROJECT_EXTENSIONS, kModelIndependent,
               reinterpret_cast<LPARAM>(&extensions));
    // _splitpath returns the extension with its dot, so one is put before each list entry. Case is
    // ignored: ".ABC" matches "abc". A path without an extension matches nothing.
    for (int index = 0; index < extensions.GetSize(); ++index)
        if (_stricmp(extension, "." + extensions[index]) == 0)
            return TRUE;
    return FALSE;
}

void CSevaMainFrame::LoadViewOptions()
{
    CString file;
    CWorkspace::ViewSettingsFile(file);
    // Without a settings file all options keep their starting values.
    if (file.IsEmpty())
        return;
    for (const ViewOptionKey& entry : kViewOptionKeys)
    {
        // A key the file lacks leaves its option at the value it starts with.
        int32_t value = 0;
        // The value must have been written as a structure of the same size, since the call also
        // checks size and checksum. A damaged entry is therefore treated like a missing one.
        if (!::GetPrivateProfileStructA("VIEW", entry.key, &value, sizeof(value), file))
            continue;
        // Any stored value other than 0 becomes 1, so the members hold only 0 or 1 after a read.
        if (entry.option != nullptr)
            m_viewOptions.*entry.option = value != 0 ? 1 : 0;
        else if (entry.overlay)
            m_showAllOverlayScreens = value != 0;
    }
}

// Posted, so that the menu has closed before the close asks its questions.
void CSevaMainFrame::OnExit()
{
    PostMessage(WM_CLOSE);
}

// The pane states are saved first, so that they stay saved when the user keeps the window.
void CSevaMainFrame::OnClose()
{
    StorePaneStates();
    CString exitCommand;
    FetchMessageText(TXT_MSG_EXIT_EDITOR, exitCommand);
    // The user may refuse to leave online mode; the project is then not touched and the window
    // stays.
    if (!LeaveOnlineMode(exitCommand, FALSE))
        return;
    // Only the answer 1 lets the close go on. Nothing after this line can stop it, so steps that
    // must not happen on a cancelled close belong below.
    if (SendToSlot(SLOT_HUB, WM_HUB_CLOSE_PROJECT, kCloseQuestionText, 0) != 1)
        return;
    // The placement has to be read while the window still exists, that is before the base class
    // closes it.
    StorePlacement();
    // The online window is taken out before the base class begins to destroy the frame.
    m_onlineWindow.Unregister();
    CVQMainFrame::OnClose();
}

// The main program places its window from this at the next start.
void CSevaMainFrame::StorePlacement()
{
    WINDOWPLACEMENT placement = {};
    // Windows requires the length to be set before the call, or the placement is not returned.
    placement.length = sizeof(placement);
    // The structure is stored with a checksum, so a reader must ask for the same size. If the
    // placement cannot be read, the former entry stays.
    if (::GetWindowPlacement(GetSafeHwnd(), &placement))
        ::WritePrivateProfileStructA("APPLICATION_STATE", "Show", &placement, sizeof(placement),
                                     CWorkspace::ConfigFile("VQ.INI"));
}

// Gives null when there is no main window or when it is of another class, so callers must test the
// result.
CSevaMainFrame* CSevaMainFrame::Current()
{
    return dynamic_cast<CSevaMainFrame*>(AfxGetMainWnd());
}

// Null when no child window is active, so callers must be ready for an editor without an open
// screen.
CDocument* CSevaMainFrame::GetActiveScreenDocument()
{
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? child->GetActiveDocument() : nullptr;
}

void CSevaMainFrame::SetToolState(int state)
{
    // The state is kept even when there is no MDI client yet; only the sending to the children
    // depends on it.
    m_toolState = state;
    if (m_hWndMDIClient == nullptr)
        return;
    // Walks the direct children of the MDI client. The next window is looked up from the current
    // one after its message was handled, so a handler must not destroy its own window.
    for (HWND child = ::GetWindow(m_hWndMDIClient, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
        ::SendMessageA(child, WM_CORE_FRAME_VIEW_REQUEST_6050, 0, static_cast<LPARAM>(state));
}

namespace
{
// The drawing properties whose current value the frame keeps, in the order of its values.
constexpr int kKeptDrawingProperties[] = {9, 10, 14, 15, 16};

// Maps a property number to its place in the kept values: 14 gives 2, and 11, which is not kept,
// gives -1. A property added to the table also needs a place in m_drawingValues.
int DrawingValueIndex(int property)
{
    for (int index = 0; index < static_cast<int>(std::size(kKeptDrawingProperties)); ++index)
        if (kKeptDrawingProperties[index] == property)
            return index;
    return -1;
}
} // namespace

// A property that is not kept reads as 0, which cannot be told apart from a kept value of 0.
int32_t CSevaMainFrame::GetDrawingValue(int property) const
{
    const int index = DrawingValueIndex(property);
    return index < 0 ? 0 : m_drawingValues[static_cast<size_t>(index)];
}

// Properties that are not kept and null values are ignored without notice, so callers may pass on
// any property.
void CSevaMainFrame::SetDrawingValue(int property, const int32_t* value)
{
    const int index = DrawingValueIndex(property);
    if (index >= 0 && value != nullptr)
        m_drawingValues[static_cast<size_t>(index)] = *value;
}

CView* CSevaMainFrame::GetActiveScreenView()
{
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? child->GetActiveView() : nullptr;
}

void CSevaMainFrame::Redraw()
{
    // Without RDW_UPDATENOW the windows are only marked here and painted when their paint messages
    // arrive, so several calls in a row cost little.
    if (GetSafeHwnd() != nullptr)
        ::RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}


void CSevaMainFrame::UpdateFrame(WPARAM value, int mode)
{
    // The order of the arguments turns round here: the mode comes first in RefreshPanes. The value
    // matters only for mode 6, whose row takes the caller's word.
    RefreshPanes(mode, value);
}

// The core passes a part-library visitor on.
void CSevaMainFrame::PassThrough(LPARAM value)
{
    if (auto* visitor = reinterpret_cast<PartLibraryVisitor*>(value))
        VisitPartLibrary(*visitor);
}

void CSevaMainFrame::RefreshProjectState()
{
    // Calls the message handler directly; it uses neither argument.
    OnUpdateProjectInfo(0, 0);
}

void CSevaMainFrame::ApplySettings(int)
{
    Redraw();
}

void CSevaMainFrame::FillViewLayout(ProjectFlagsSetting& settings)
{
    // Both views write into the same record, each its own part, so the caller's other settings are
    // kept.
    CollectTextViewSettings(settings);
    CollectPartViewSettings(settings);
}

LRESULT CSevaMainFrame::CollectTextViewSettings(ProjectFlagsSetting& settings)
{
    // The cast gives null both for a pane without a view and for a view of another class; the
    // settings then stay unchanged and the answer is 0.
    auto* view = dynamic_cast<CScreenEntitiesTextView*>(GetPaneView(PaneView::ObjectText));
    return view != nullptr ? view->CopyColumnKindsTo(settings.m_OrderedIndex) : 0;
}

LRESULT CSevaMainFrame::CollectPartViewSettings(ProjectFlagsSetting& settings)
{
    return SendToPaneView(PaneView::PartRepresentation, WM_PARTREP_SAVE_SELECTION, 0, Ptr(settings));
}

BOOL CSevaMainFrame::SetMenuItemText(UINT commandId, const CString& text)
{
    // FALSE means that the ribbon has no element with this id or that the element is not a button.
    auto* button = dynamic_cast<CBCGPRibbonButton*>(m_wndRibbonBar.FindByID(commandId));
    if (button == nullptr)
        return FALSE;
    button->SetText(text);
    button->Redraw();
    return TRUE;
}

// Writes the handle through lParam. The answer is 1 even when no child is active, and the caller's
// variable is then left alone, so it should be set to null before asking.
LRESULT CSevaMainFrame::OnGetActiveChild(WPARAM, LPARAM lParam)
{
    auto* window = reinterpret_cast<HWND*>(lParam);
    CMDIChildWnd* child = MDIGetActive();
    if (window != nullptr && child != nullptr)
        *window = child->GetSafeHwnd();
    return 1;
}

LRESULT CSevaMainFrame::OnStartAutoSaveTimer(WPARAM, LPARAM)
{
    ProjectFlagsSetting settings;
    LRESULT answer =
        SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_ALL_SETTINGS, reinterpret_cast<LPARAM>(&settings));
    // The timer starts only when the settings could be read and automatic saving is switched on.
    if (answer == 1 && UserSettings::Word(settings, UserSetting::AutoSave) == 1)
    {
        // The setting counts minutes and SetTimer wants milliseconds: 10 minutes become 600000.
        // Starting again with the same id replaces the running timer, so a changed interval takes
        // effect.
        UINT minutes = UserSettings::Word(settings, UserSetting::AutoSaveTime);
        m_autoSaveTimer =
            ::SetTimer(GetSafeHwnd(), kAutoSaveTimerId, minutes * kMillisecondsPerMinute, nullptr);
        answer = m_autoSaveTimer != 0 ? 1 : 0;
    }
    // The folder copy is requested whether or not a timer was started, and its result does not
    // change the answer.
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_REQUEST_FOLDER_COPY, 0, 0);
    return answer;
}

// Answers 0 when no timer runs, so a repeated stop does no harm.
LRESULT CSevaMainFrame::OnStopAutoSaveTimer(WPARAM, LPARAM)
{
    if (m_autoSaveTimer == 0)
        return 0;
    BOOL killed = ::KillTimer(GetSafeHwnd(), m_autoSaveTimer);
    // Cleared whatever KillTimer answered; a timer message still waiting in the queue then no
    // longer matches in OnTimer and starts no backup.
    m_autoSaveTimer = 0;
    return killed ? 1 : 0;
}

void CSevaMainFrame::OnTimer(UINT_PTR timerId)
{
    // The second test keeps a timer with the id 0 from matching the state in which no timer runs.
    if (timerId == m_autoSaveTimer && m_autoSaveTimer != 0)
        RunAutoSave();
    // Every timer message is also passed on to the default handling, as the frame's base may use
    // timers of its own.
    Default();
}

// Requests queued behind the copy stay queued: each is someone's pending work.
void CSevaMainFrame::RunAutoSave()
{
    // The cursor in use is remembered and put back after the backup call returns.
    HCURSOR previous = ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
    SendToSlot(SLOT_CORE, WM_CORE_BACKUP_PROJECT, 0, 0);
    ::SetCursor(previous);
}

// The online list can be refreshed while the project tree shows.
LRESULT CSevaMainFrame::OnPaneRequest6054(WPARAM, LPARAM)
{
    return IsPaneVisible(Pane::ProjectTree) ? 1 : 0;
}

// Each text comes only when the step before it was answered; one not answered stays empty.
LRESULT CSevaMainFrame::OnUpdateProjectInfo(WPARAM, LPARAM)
{
    ProjectOpenRecord settings;
    // When the settings cannot be read, the status bar keeps its former texts, because nothing has
    // been cleared yet.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0,
                   reinterpret_cast<LPARAM>(&settings)) != 1)
        return 1;
    m_modelText.Empty();
    CString maker;
    // The && chain stops at the first step not answered with 1, so the later texts are not asked
    // for. The controller text needs the port kind from the same settings record.
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_SELECT_PROJECT_MODEL, 0, reinterpret_cast<LPARAM>(&settings)) == 1 &&
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL_TYPE_TEXT, 0, reinterpret_cast<LPARAM>(&m_modelText)) == 1)
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_CONTROLLER_MODEL_TEXT,
                   reinterpret_cast<WPARAM>(&settings.m_PortKind), reinterpret_cast<LPARAM>(&maker));
    // A maker text "ABC" and a protocol "Serial" are shown as "ABC-Serial".
    m_protocolText = maker + "-" + settings.m_ProtocolName;
    SetStatusText(m_modelPane, m_modelText);
    SetStatusText(m_protocolPane, m_protocolText);
    return 1;
}

LRESULT CSevaMainFrame::OnRefreshPanes(WPARAM wParam, LPARAM lParam)
{
    // In this message the mode travels in lParam and the extra word in wParam.
    return RefreshPanes(lParam, wParam);
}

// Each mode names the pane views it asks, in order; a view that does not exist is not asked.
LRESULT CSevaMainFrame::RefreshPanes(LPARAM mode, WPARAM extra)
{
    // The panes each mode refreshes, in order; the compare pane's refresh carries the caller's word.
    struct Ask
    {
        LPARAM mode;
        PaneView view;
        UINT message;
        WPARAM wParam;
        bool takesCallersWord;
    };
    // Rows are worked through from top to bottom, so the order inside a mode is the order in which
    // its views are asked. Mode 0 asks four views, and mode 1 reloads the part view by a message
    // of its own.
    static constexpr Ask kAsks[] = {
        {0, PaneView::ProjectTree, WM_CORE_PANE_VIEW_REFRESH, 0, false},
        {0, PaneView::ObjectText, WM_CORE_PANE_VIEW_REFRESH, 0, false},
        {0, PaneView::ScreenList, WM_CORE_PANE_VIEW_REFRESH, 1, false},
        {0, PaneView::PartRepresentation, WM_CORE_PANE_VIEW_REFRESH, 0, false},
        {1, PaneView::PartRepresentation, WM_PARTREP_RELOAD, 0, false},
        {2, PaneView::ProjectTree, WM_CORE_PANE_VIEW_REFRESH, 0, false},
        {3, PaneView::ObjectText, WM_CORE_PANE_VIEW_REFRESH, 0, false},
        {4, PaneView::ScreenList, WM_CORE_PANE_VIEW_REFRESH, 1, false},
        {6, PaneView::Compare, WM_CORE_PANE_VIEW_REFRESH, 0, true},
    };
    // Each view asked overwrites the answer, so the caller gets that of the last one. A mode
    // without a row, such as 5, or one whose views do not exist gives 0.
    LRESULT answer = 0;
    for (const Ask& ask : kAsks)
        if (ask.mode == mode && GetPaneView(ask.view) != nullptr)
            answer = SendToPaneView(ask.view, ask.message, ask.takesCallersWord ? extra : ask.wParam, 0);
    return answer;
}

LRESULT CSevaMainFrame::OnSetRibbonNumber(WPARAM wParam, LPARAM lParam)
{
    // wParam carries the number and lParam whether the edit is enabled. The text is written at
    // once, while the enabled state is only stored here.
    m_ribbonNumber = static_cast<int32_t>(wParam);
    m_ribbonNumberEnabled = lParam != 0;
    CString text;
    text.Format("%d", static_cast<int>(m_ribbonNumber));
    SetRibbonText(kRibbonNumberEdit, text);
    return 1;
}

// The screen-object library measures a copy of the selection; without it the fields keep their texts.
// The selection's rectangle is taken at once; the fields show it when the program next waits for
// input, so that a step that changes the selection several times writes them once.
LRESULT CSevaMainFrame::OnObjectsChanged(WPARAM wParam, LPARAM)
{
    const auto* selection = reinterpret_cast<const CObjectGroupList*>(wParam);
    if (selection == nullptr)
        return 1;
    FigureRecord request;
    // The request holds its own copy of the list, so the measuring works on that and not on the
    // caller's selection.
    request.m_Objects = *selection;
    CommonRectAnswer answer;
    // An answer of 0 leaves the former rectangle in m_selection, and the fields are still marked
    // for writing.
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_COMMON_RECT_2, reinterpret_cast<WPARAM>(&request),
                   reinterpret_cast<LPARAM>(&answer)) != 0)
        m_selection.Take(answer);
    m_selectionFieldsPending = true;
    return 1;
}

// The fields change together with every new selection: they are drawn again together.
void CSevaMainFrame::ShowPendingSelectionFields()
{
    // Costs nothing when no selection has changed, so it can be called each time the program
    // becomes idle.
    if (!m_selectionFieldsPending)
        return;
    // Cleared before the fields are written, so that a change reported meanwhile marks them again
    // and is not lost.
    m_selectionFieldsPending = false;
    m_wndRibbonBar.BeginJoinedInvalidation();
    // The field ids must follow one another without a gap from kFirstField on, since the loop
    // counts through them.
    for (UINT field = SelectionSummary::kFirstField; field < SelectionSummary::kFirstField + SelectionSummary::kFieldCount;
         ++field)
        SetRibbonText(field, m_selection.FieldText(field));
    // Must be reached for every BeginJoinedInvalidation, so no early return may be put into the
    // loop above.
    m_wndRibbonBar.EndJoinedInvalidation();
}

LRESULT CSevaMainFrame::OnAnswerOne(WPARAM, LPARAM)
{
    // Shared by several entries of the message map that need only a positive answer; changing it
    // affects all of them.
    return 1;
}

LRESULT CSevaMainFrame::OnAnswerZero(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSevaMainFrame::OnGetNone(WPARAM wParam, LPARAM)
{
    // wParam is the address of the result. A null address is accepted, and the answer stays 1.
    if (auto* value = reinterpret_cast<int32_t*>(wParam))
        *value = -1;
    return 1;
}

// The project tree (2) or the screen list (4) is offered the screen; any other pane answers 0.
LRESULT CSevaMainFrame::OnForwardToPane(WPARAM wParam, LPARAM lParam)
{
    // lParam goes to the view unchanged; only its handler knows what it points to.
    if (wParam == 2)
        return SendToPaneView(PaneView::ProjectTree, WM_PROJECT_TREE_GET_SCREEN_RECORD, 0, lParam);
    if (wParam == 4)
        return SendToPaneView(PaneView::ScreenList, WM_SCREEN_LIST_GET_CURRENT_SCREEN, 0, lParam);
    return 0;
}
