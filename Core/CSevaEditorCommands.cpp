/*
 * Turns the editor's menu and toolbar commands into requests to the components' slots, the main
 * window and the frame, and sets the state of the command items. A forwarded command is looked up
 * by id in a table that gives its slot, message and argument, and the request's answer decides the
 * follow-up, such as a redraw or a notice to the main window. Update rules ask the component that
 * owns a state when they run. Shared state sits in the workspace, held by reference, and in the
 * frame pointer, which may be null and is tested before use.
 */
#include "CSevaEditorCommands.h"

#include "CCmdUI.h"
#include "Screens/CScreenDocBase.h"
#include "CSevaWorkspace.h"
#include "Records/Communication/CommunicationSettings.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProtocolManager/ProtocolManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "EditorCommandIds.h"
#include "EditorCommandMessages.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Screens/ObjectFileComparison.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenListRecord.h"
#include "MessageParam.h"
#include "SeriesTable.h"
#include "ProjectManagerNumbers.h"
#include "SlotTable.h"

namespace
{
// What a forwarded command does after its request, by the request's answer.
enum class FollowUp
{
    None,
    ScreenOpened,              // 6115 to the main window
    ScreenOpenedWhenNonZero,   // the same when the answer is not 0
    UpdateTitle,               // the core sets the caption again
    // Exactly 1 counts here: an answer of 2 or -1 brings no redraw, while the non-zero kinds would
    // act on both.
    RedrawWhenOne,             // the main frame redraws when the answer is 1
    RedrawAndRefreshWhenOne,   // redraw and refresh the panes when the answer is 1
    UpdateViewsWhenNonZero,    // the active document's views
    SecurityChangedWhenNonZero // 6113 to the main window, then redraw
};

// One row of the table: the command id, where its request goes, and what happens with the answer.
// The request's lParam is not part of it because OnForwardCommand sends 0 there.
struct ForwardedCommand
{
    UINT command;
    int slot;
    // For SLOT_PROJECT_MANAGER this number still goes through ProjectManagerNumber before it is
    // sent.
    UINT message;
    // Tells apart commands that share a message: WM_PM_NEW_SCREEN gets 0 from CMD_NEW_BASE_SCREEN
    // and 1 from CMD_NEW_POPUP_SCREEN.
    WPARAM wParam;
    FollowUp followUp;
};

// A command needs both a row here and a message map entry that leads to OnForwardCommand: without
// the map entry the row is not reached, and without the row the command is taken and nothing is
// sent. The first row with a matching id wins, so ids must stay unique. For example,
// CMD_SECURITY_EDIT sends WM_SEC_EDIT to SLOT_USER_MANAGER and, when the answer is not 0, notifies
// the main window and redraws.
const ForwardedCommand kForwardedCommands[] = {
    {CMD_PROJECT_SETTINGS, SLOT_PROJECT_MANAGER, WM_PM_PROJECT_SETTINGS_DIALOG, 0, FollowUp::None},
    {CMD_RECIPE_SETTINGS, SLOT_PROJECT_MANAGER, WM_PM_EDIT_RECIPE_SETTINGS, 0, FollowUp::None},
    {CMD_GLOBAL_SCRIPT_SETTINGS, SLOT_PROJECT_MANAGER, WM_PM_GLOBAL_SCRIPT_SETTINGS_DIALOG, 0,
     FollowUp::None},
    {CMD_ALARM_LOG_SETTINGS, SLOT_PROJECT_MANAGER, WM_PM_ALARM_LOG_SETTINGS_DIALOG, 0, FollowUp::None},
    {CMD_OPERATION_LOG_SETTINGS, SLOT_PROJECT_MANAGER, WM_PM_OPERATION_LOG_SETTINGS_DIALOG, 0,
     FollowUp::None},
    {CMD_TREND_CHANNEL_SETTINGS, SLOT_PROJECT_MANAGER, WM_PM_TREND_CHANNEL_SETTINGS_DIALOG,
     PM_TREND_CHANNEL_MODE, FollowUp::None},
    {CMD_PROJECT_NUMBER, SLOT_PROJECT_MANAGER, WM_PM_PROJECT_NUMBER_DIALOG, 0, FollowUp::None},
    {CMD_POTENTIOMETER, SLOT_PROJECT_MANAGER, WM_PM_POTENTIOMETER_DIALOG, 0, FollowUp::None},
    {CMD_MOVIE_SETTINGS, SLOT_PROJECT_MANAGER, WM_PM_MOVIE_SETTINGS_DIALOG, 0, FollowUp::None},
    {CMD_UPDATE_MESSAGES, SLOT_PROJECT_MANAGER, WM_PM_UPDATE_MESSAGES, 0, FollowUp::None},
    {CMD_DUPLICATE_SCREENS, SLOT_PROJECT_MANAGER, WM_PM_DUPLICATE_SCREENS_DIALOG, 0, FollowUp::None},
    {CMD_DELETE_SCREENS, SLOT_PROJECT_MANAGER, WM_PM_DELETE_SCREENS_DIALOG, 0, FollowUp::None},
    {CMD_CLOSE_ALL_SCREENS, SLOT_PROJECT_MANAGER, WM_PM_CLOSE_ALL_SCREENS, 0, FollowUp::None},
    {CMD_IMPORT_LIBRARY_SCREEN, SLOT_PROJECT_MANAGER, WM_PM_NEW_LIBRARY_SCREEN, 0, FollowUp::None},
    {CMD_IMPORT_LIBRARY_FILE, SLOT_PROJECT_MANAGER, WM_PM_OPEN_LIBRARY_SCREENS_DIALOG, 0, FollowUp::None},
    {CMD_NEW_BASE_SCREEN, SLOT_PROJECT_MANAGER, WM_PM_NEW_SCREEN, 0, FollowUp::ScreenOpened},
    {CMD_NEW_POPUP_SCREEN, SLOT_PROJECT_MANAGER, WM_PM_NEW_SCREEN, 1, FollowUp::ScreenOpened},
    {CMD_OPEN_SCREENS, SLOT_PROJECT_MANAGER, WM_PM_OPEN_SCREENS_DIALOG, PM_OPEN_SCREENS,
     FollowUp::ScreenOpenedWhenNonZero},
    {CMD_OPEN_POPUP_SCREENS, SLOT_PROJECT_MANAGER, WM_PM_OPEN_SCREENS_DIALOG, PM_OPEN_POPUP_SCREENS,
     FollowUp::ScreenOpenedWhenNonZero},
    {CMD_OPEN_LIBRARY_SCREENS, SLOT_PROJECT_MANAGER, WM_PM_OPEN_SCREENS_DIALOG, PM_OPEN_LIBRARY_SCREENS,
     FollowUp::ScreenOpenedWhenNonZero},
    {CMD_CLOSE_SCREENS, SLOT_PROJECT_MANAGER, WM_PM_CLOSE_SCREENS_DIALOG, 0, FollowUp::UpdateTitle},
    {CMD_PICTURE_MANAGER, SLOT_PICTURE_MANAGER, WM_PIC_CHOOSE, PIC_CHOOSE_EDITOR_KIND, FollowUp::None},
    // The menu's address help browses the whole project in the device browser; the toolbar's button
    // beside it (191) shows the external tag editor instead.
    {CMD_ADDRESS_HELP, SLOT_DEVICE_MANAGER, WM_DM_SHOW_ADDRESS_HELP, DM_BROWSER_WHOLE_PROJECT,
     FollowUp::RedrawWhenOne},
    {CMD_TAG_EDITOR_ADDRESS_HELP, SLOT_DEVICE_MANAGER, WM_DM_SHOW_ADDRESS_HELP, DM_ADDRESS_HELP_MODE,
     FollowUp::RedrawWhenOne},
    {CMD_EDIT_MESSAGES, SLOT_MESSAGE_MANAGER, WM_MSGM_EDIT_MESSAGE, MSGM_EDIT_BROWSE, FollowUp::None},
    {CMD_APPLY_MESSAGE_EDIT_1, SLOT_MESSAGE_MANAGER, WM_MSGM_SELECT_LANGUAGE, MSGM_LANGUAGE_NEXT,
     FollowUp::RedrawAndRefreshWhenOne},
    {CMD_APPLY_MESSAGE_EDIT_2, SLOT_MESSAGE_MANAGER, WM_MSGM_SELECT_LANGUAGE, MSGM_LANGUAGE_PREVIOUS,
     FollowUp::RedrawAndRefreshWhenOne},
    {CMD_SCRIPT_CHANGES, SLOT_SCRIPT_MANAGER, WM_SCRIPT_BROWSE, SCRIPT_QUERY_MODE,
     FollowUp::UpdateViewsWhenNonZero},
    {CMD_PROTOCOL, SLOT_PROTOCOL_MANAGER, WM_PROTO_EDIT, PROTO_EDIT_FILES_ONLY, FollowUp::None},
    {CMD_SECURITY_EDIT, SLOT_USER_MANAGER, WM_SEC_EDIT, 0, FollowUp::SecurityChangedWhenNonZero},
    {CMD_SECURITY_SETTINGS, SLOT_USER_MANAGER, WM_SEC_SETTINGS, 0, FollowUp::None},
    {CMD_MEDIA, SLOT_SOUND_MANAGER, WM_SND_CHOOSE_SOUND, 0, FollowUp::None},
};

// Linear search by command id; null for an id without a row, which OnForwardCommand must expect
// because the message map routes whole id ranges to it. The pointer leads into the static table
// and stays valid.
const ForwardedCommand* FindForwardedCommand(UINT command)
{
    for (const ForwardedCommand& entry : kForwardedCommands)
    {
        if (entry.command == command)
            return &entry;
    }
    return nullptr;
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CSevaEditorCommands, CCmdTarget)
    // commands forwarded to the components
    ON_COMMAND_ID(CMD_PROJECT_SETTINGS, OnForwardCommand)
    ON_COMMAND_ID(CMD_RECIPE_SETTINGS, OnForwardCommand)
    ON_COMMAND_ID(CMD_GLOBAL_SCRIPT_SETTINGS, OnForwardCommand)
    ON_COMMAND_RANGE(CMD_ALARM_LOG_SETTINGS, CMD_TREND_CHANNEL_SETTINGS, OnForwardCommand)
    ON_COMMAND_ID(CMD_OPERATION_LOG_SETTINGS, OnForwardCommand)
    ON_COMMAND_ID(CMD_PROJECT_NUMBER, OnForwardCommand)
    ON_COMMAND_ID(CMD_POTENTIOMETER, OnForwardCommand)
    ON_COMMAND_ID(CMD_MOVIE_SETTINGS, OnForwardCommand)
    ON_COMMAND_ID(CMD_UPDATE_MESSAGES, OnForwardCommand)
    ON_COMMAND_RANGE(CMD_NEW_BASE_SCREEN, CMD_CLOSE_SCREENS, OnForwardCommand)
    ON_COMMAND_RANGE(CMD_DUPLICATE_SCREENS, CMD_DELETE_SCREENS, OnForwardCommand)
    ON_COMMAND_ID(CMD_CLOSE_ALL_SCREENS, OnForwardCommand)
    ON_COMMAND_ID(CMD_IMPORT_LIBRARY_SCREEN, OnForwardCommand)
    ON_COMMAND_RANGE(CMD_NEW_POPUP_SCREEN, CMD_IMPORT_LIBRARY_FILE, OnForwardCommand)
    ON_COMMAND_RANGE(CMD_PICTURE_MANAGER, CMD_EDIT_MESSAGES, OnForwardCommand)
    ON_COMMAND_ID(CMD_TAG_EDITOR_ADDRESS_HELP, OnForwardCommand)
    ON_COMMAND_RANGE(CMD_APPLY_MESSAGE_EDIT_1, CMD_APPLY_MESSAGE_EDIT_2, OnForwardCommand)
    ON_COMMAND_ID(CMD_SCRIPT_CHANGES, OnForwardCommand)
    ON_COMMAND_ID(CMD_PROTOCOL, OnForwardCommand)
    ON_COMMAND_ID(CMD_SECURITY_EDIT, OnForwardCommand)
    ON_COMMAND_ID(CMD_SECURITY_SETTINGS, OnForwardCommand)
    ON_COMMAND_ID(CMD_MEDIA, OnForwardCommand)
    ON_COMMAND(CMD_SAVE_SCREENS, OnSaveScreens)
    ON_COMMAND(CMD_CLOSE_LIBRARY_SCREEN, OnCloseLibraryScreen)
    ON_COMMAND_ID(CMD_PANE_OUTPUT, OnShowPane)
    ON_COMMAND_ID(CMD_PANE_PROPERTIES, OnShowPane)
    ON_COMMAND_ID(CMD_PANE_LIBRARY, OnShowPane)
    ON_COMMAND_ID(CMD_PANE_TASKS, OnShowPane)
    ON_COMMAND_ID(CMD_NO_ACTION_1, OnNoAction)
    ON_COMMAND_RANGE(CMD_NO_ACTION_2, CMD_NO_ACTION_3, OnNoAction)
    ON_COMMAND_ID(CMD_NO_ACTION_4, OnNoAction)
    // grid
    ON_COMMAND(CMD_GRID_DISPLAY, OnToggleGrid)
    ON_UPDATE_COMMAND_UI(CMD_GRID_DISPLAY, OnUpdateToggleGrid)
    ON_COMMAND(CMD_GRID_SETUP, OnGridSetup)
    ON_COMMAND(CMD_GRID_SUSPEND, OnToggleGridSuspend)
    ON_UPDATE_COMMAND_UI(CMD_GRID_SUSPEND, OnUpdateToggleGridSuspend)
    ON_COMMAND(CMD_GRID_COMMAND, OnGridCommand)
    ON_UPDATE_COMMAND_UI(CMD_GRID_COMMAND, OnUpdateGridCommand)
    // view flags
    ON_COMMAND_RANGE(CMD_VIEW_PART_NAME, CMD_VIEW_DEVICE, OnToggleViewFlag)
    ON_COMMAND_ID(CMD_VIEW_TRIGGER_CONDITION, OnToggleViewFlag)
    ON_COMMAND_RANGE(CMD_VIEW_SECURITY_DISPLAY, CMD_VIEW_SECURITY_INPUT, OnToggleViewFlag)
    ON_COMMAND_ID(CMD_VIEW_COMMAND_OBJECTS, OnToggleViewFlag)
    ON_COMMAND_ID(CMD_VIEW_POPUP_SCREENS, OnToggleViewFlag)
    ON_UPDATE_COMMAND_UI_RANGE(CMD_VIEW_PART_NAME, CMD_VIEW_DEVICE, OnUpdateViewFlag)
    ON_UPDATE_COMMAND_UI(CMD_VIEW_TRIGGER_CONDITION, OnUpdateViewFlag)
    ON_UPDATE_COMMAND_UI_RANGE(CMD_VIEW_SECURITY_DISPLAY, CMD_VIEW_SECURITY_INPUT, OnUpdateViewFlag)
    ON_UPDATE_COMMAND_UI(CMD_VIEW_COMMAND_OBJECTS, OnUpdateViewFlag)
    ON_UPDATE_COMMAND_UI(CMD_VIEW_POPUP_SCREENS, OnUpdateViewFlag)
    ON_COMMAND(CMD_VIEW_INPUT_ORDER, OnToggleInputOrder)
    ON_UPDATE_COMMAND_UI(CMD_VIEW_INPUT_ORDER, OnUpdateInputOrder)
    ON_COMMAND(CMD_VIEW_OVERLAY_SCREENS, OnToggleOverlayScreens)
    ON_UPDATE_COMMAND_UI(CMD_VIEW_OVERLAY_SCREENS, OnUpdateOverlayScreens)
    ON_UPDATE_COMMAND_UI(CMD_VIEW_SCREEN_WINDOW, OnUpdateWhenScreenWindowOpen)
    // workspace values
    ON_COMMAND(CMD_INCREMENT_ADDRESS, OnToggleIncrementAddress)
    ON_UPDATE_COMMAND_UI(CMD_INCREMENT_ADDRESS, OnUpdateIncrementAddress)
    ON_COMMAND(CMD_TEXT_AUTO_RESIZE, OnToggleTextAutoResize)
    ON_UPDATE_COMMAND_UI(CMD_TEXT_AUTO_RESIZE, OnUpdateTextAutoResize)
    ON_COMMAND(CMD_ONLINE_LIST_REFRESH, OnToggleOnlineListRefresh)
    ON_UPDATE_COMMAND_UI(CMD_ONLINE_LIST_REFRESH, OnUpdateOnlineListRefresh)
    // online monitors
    ON_COMMAND_ID(CMD_ONLINE_GO_BACK, OnOnlineCommand)
    ON_COMMAND_ID(CMD_ONLINE_GO_BACK_2, OnOnlineCommand)
    ON_COMMAND_ID(CMD_ONLINE_SCREEN_MONITOR, OnOnlineCommand)
    ON_COMMAND_RANGE(CMD_ONLINE_REGISTER_MONITOR, CMD_ONLINE_WORD_BLOCK_MONITOR, OnOnlineCommand)
    ON_COMMAND_ID(CMD_ONLINE_HOST_MONITOR, OnOnlineCommand)
    ON_COMMAND_ID(CMD_ONLINE_RESEND, OnOnlineCommand)
    ON_UPDATE_COMMAND_UI(CMD_ONLINE_GO_BACK, OnUpdateOnlineGoBack)
    ON_UPDATE_COMMAND_UI(CMD_ONLINE_GO_BACK_2, OnUpdateOnlineGoBack)
    ON_UPDATE_COMMAND_UI(CMD_ONLINE_SCREEN_MONITOR, OnUpdateOnlineMonitor)
    ON_UPDATE_COMMAND_UI_RANGE(CMD_ONLINE_REGISTER_MONITOR, CMD_ONLINE_WORD_BLOCK_MONITOR, OnUpdateOnlineMonitor)
    ON_UPDATE_COMMAND_UI(CMD_ONLINE_HOST_MONITOR, OnUpdateOnlineHostMonitor)
    ON_UPDATE_COMMAND_UI(CMD_ONLINE_RESEND, OnUpdateOnlineResend)
    // online screen navigation
    ON_UPDATE_COMMAND_UI(CMD_ONLINE_FIRST_SCREEN, OnUpdateOnlineEndScreen)
    ON_UPDATE_COMMAND_UI(CMD_ONLINE_LAST_SCREEN, OnUpdateOnlineEndScreen)
    ON_UPDATE_COMMAND_UI_RANGE(CMD_ONLINE_PREVIOUS_SCREEN, CMD_ONLINE_NEXT_SCREEN, OnUpdateOnlineStepScreen)
    ON_UPDATE_COMMAND_UI(CMD_ONLINE_SCREEN_LIST, OnUpdateOnlineScreenList)
    // object files and windows
    ON_COMMAND(CMD_EXPORT_OBJECTS, OnExportObjects)
    ON_UPDATE_COMMAND_UI(CMD_EXPORT_OBJECTS, OnUpdateExportRule)
    ON_COMMAND(CMD_IMPORT_OBJECTS, OnImportObjects)
    ON_UPDATE_COMMAND_UI(CMD_IMPORT_OBJECTS, OnUpdateImportObjects)
    ON_COMMAND(CMD_OBJECTS_TO_PICTURES, OnSendObjectsToPictures)
    ON_UPDATE_COMMAND_UI(CMD_OBJECTS_TO_PICTURES, OnUpdateExportRule)
    ON_COMMAND(CMD_WINDOW_LIST, OnWindowList)
    ON_COMMAND(CMD_PREVIEW, OnPreview)
    ON_UPDATE_COMMAND_UI(CMD_PREVIEW, OnUpdatePreview)
    ON_COMMAND(CMD_STRUCTURE_DIAGRAM, OnStructureDiagram)
    ON_UPDATE_COMMAND_UI(CMD_STRUCTURE_DIAGRAM, OnUpdateStructureDiagram)
    ON_COMMAND(CMD_DEVICE_LIST, OnDeviceList)
    ON_COMMAND(CMD_USER_SETTINGS, OnUserSettings)
    // other update rules
    ON_UPDATE_COMMAND_UI(CMD_SAVE_PROJECT_AS, OnUpdateUnlessLaunched)
    ON_UPDATE_COMMAND_UI_RANGE(CMD_CONVERT_PROJECT, CMD_CONVERT_PROJECT_COPY, OnUpdateUnlessLaunched)
    ON_UPDATE_COMMAND_UI(CMD_BUILD_TRANSFER_DATA_155, OnUpdateUnlessLaunched)
    ON_UPDATE_COMMAND_UI(CMD_COMMUNICATION_SETTINGS, OnUpdateCommunicationStart)
    ON_UPDATE_COMMAND_UI(CMD_COMPARE_AGAIN, OnUpdateCompareAgain)
    ON_UPDATE_COMMAND_UI(CMD_DEVICE_COMM_3, OnUpdateUnlessOnline)
    ON_UPDATE_COMMAND_UI_RANGE(CMD_CLOSE_SCREENS, CMD_SAVE_SCREENS, OnUpdateByScreenCount)
    ON_UPDATE_COMMAND_UI_RANGE(CMD_DUPLICATE_SCREENS, CMD_DELETE_SCREENS, OnUpdateByScreenCount)
    ON_UPDATE_COMMAND_UI(CMD_IMPORT_LIBRARY_FILE, OnUpdateByScreenCount)
    ON_UPDATE_COMMAND_UI(CMD_CLOSE_LIBRARY_SCREEN, OnUpdateCloseLibraryScreen)
    ON_UPDATE_COMMAND_UI(CMD_CLOSE_ALL_SCREENS, OnUpdateWhenScreenWindowOpen)
    ON_UPDATE_COMMAND_UI(CMD_SECURITY_SETTINGS, OnUpdateSecuritySettings)
    ON_UPDATE_COMMAND_UI_RANGE(CMD_APPLY_MESSAGE_EDIT_1, CMD_APPLY_MESSAGE_EDIT_2, OnUpdateMessageEdit)
    ON_UPDATE_COMMAND_UI(CMD_IMPORT_LIBRARY_SCREEN, OnUpdateLibraryScreenList)
    ON_UPDATE_COMMAND_UI(CMD_TAG_EDITOR_ADDRESS_HELP, OnUpdateAddressHelp)
    ON_UPDATE_COMMAND_UI_RANGE(CMD_GEOMETRY_X, CMD_GEOMETRY_HEIGHT, OnUpdateGeometry)
    ON_UPDATE_COMMAND_UI(CMD_DEVICE_LIST, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(CMD_PANE_OUTPUT, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(CMD_PANE_PROPERTIES, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(CMD_PANE_LIBRARY, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(CMD_PANE_TASKS, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(CMD_ALWAYS_ENABLED_32878, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(CMD_OPEN_SCREENS, OnUpdateUnchanged)
END_MESSAGE_MAP()
// clang-format on

CSevaEditorCommands::CSevaEditorCommands(CSevaWorkspace& workspace) : m_workspace(workspace) {}

// --- the main window, the frame and the states the rules ask ------------------------------------------

LRESULT CSevaEditorCommands::SendToMainWindow(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Asked for on each call, so no handle is kept here. Without a main window the send is skipped
    // and the result is 0, which callers cannot tell from an answer of 0.
    HWND mainWindow = CWorkspace::GetMainWindow();
    return mainWindow != nullptr ? ::SendMessageA(mainWindow, message, wParam, lParam) : 0;
}

// The main window writes the handle through lParam. It stays null when there is no main window or
// nothing is written, so callers must test it.
HWND CSevaEditorCommands::ActiveChildFrame()
{
    HWND child = nullptr;
    SendToMainWindow(WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0, Ptr(child));
    return child;
}

// 0 means not online, and it also stands when nothing in SLOT_ONLINE writes an answer;
// OnUpdateUnlessOnline then enables its item.
int32_t CSevaEditorCommands::OnlineState()
{
    int32_t online = 0;
    SendToSlot(SLOT_ONLINE, WM_ONLINE_IS_ACTIVE, 0, Ptr(online));
    return online;
}

int32_t CSevaEditorCommands::ScreenCount(WPARAM letter)
{
    return AskInt(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_COUNT, letter);
}

// The integer a component writes through lParam; 0 when it does not answer.
int32_t CSevaEditorCommands::AskInt(int slot, UINT message, WPARAM wParam)
{
    int32_t value = 0;
    SendToSlot(slot, message, wParam, Ptr(value));
    return value;
}

BOOL CSevaEditorCommands::IsScreenWindowOpen()
{
    return m_workspace.CountScreenWindows() > 0;
}

// A non-null result also proves that m_frame is set, and callers rely on this when they use
// m_frame without a test of their own.
CScreenDocBase* CSevaEditorCommands::ActiveDocument()
{
    return m_frame != nullptr ? m_frame->GetActiveScreenDocument() : nullptr;
}

void CSevaEditorCommands::Redraw()
{
    if (m_frame != nullptr)
        m_frame->Redraw();
}

void CSevaEditorCommands::UpdateActiveViews()
{
    if (CScreenDocBase* document = ActiveDocument())
        m_frame->UpdateViews(*document);
}

// The workspace shows a listed screen as the window-list commands do.
BOOL CSevaEditorCommands::ActivateScreen(uint32_t screenKey)
{
    HWND child = nullptr;
    // Two conditions must hold: the project manager answers 1 and it has written a window. An
    // answer of 1 with a null window still counts as not shown.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ACTIVATE_SCREEN, screenKey, Ptr(child)) != 1 ||
        child == nullptr)
        return FALSE;
    HWND mainWindow = CWorkspace::GetMainWindow();
    // WM_MDIACTIVATE goes to the MDI client window, not to the main frame, so the client is looked
    // up by its window class among the main window's direct children.
    HWND client =
        mainWindow != nullptr ? ::FindWindowExA(mainWindow, nullptr, "MDIClient", nullptr) : nullptr;
    if (client != nullptr)
        ::SendMessageA(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
    return TRUE;
}

// --- commands forwarded to the components ------------------------------------------------------------

void CSevaEditorCommands::OnForwardCommand(UINT id)
{
    const ForwardedCommand* entry = FindForwardedCommand(id);
    // An id from a mapped range that has no row ends here; MFC still counts the command as
    // handled.
    if (entry == nullptr)
        return;
    // The series whose device browser reads the tag files the hub announces has them announced first.
    if (entry->message == WM_DM_SHOW_ADDRESS_HELP && CoreSeries().workspace.addressHelpReloadsSettings)
        SendToSlot(SLOT_HUB, WM_HUB_ANNOUNCE_TAG_FILES, 0, 0);
    // Only project manager messages are renumbered; the others go out as the table has them. The
    // address-help test above compares the table's own number, not this one, which may differ.
    const UINT message = entry->slot == SLOT_PROJECT_MANAGER ? ProjectManagerNumber(entry->message) : entry->message;
    // lParam is 0 for forwarded commands; one that must pass something there, such as
    // OnSaveScreens with its screen number, needs its own handler.
    LRESULT answer = SendToSlot(entry->slot, message, entry->wParam, 0);
    switch (entry->followUp)
    {
    case FollowUp::None:
        break;
    // Sent even when the answer is 0, unlike the next case, which sends nothing then.
    case FollowUp::ScreenOpened:
        SendToMainWindow(WM_CORE_MAIN_NOP_6115, 0, 0);
        break;
    case FollowUp::ScreenOpenedWhenNonZero:
        if (answer != 0)
            SendToMainWindow(WM_CORE_MAIN_NOP_6115, 0, 0);
        break;
    case FollowUp::UpdateTitle:
        SendToSlot(SLOT_CORE, WM_CORE_UPDATE_TITLE, 0, 0);
        break;
    case FollowUp::RedrawWhenOne:
        if (answer == 1)
            Redraw();
        break;
    case FollowUp::RedrawAndRefreshWhenOne:
        if (answer == 1)
        {
            Redraw();
            SendToMainWindow(WM_CORE_MAIN_REFRESH_PANES, 0, 0);
        }
        break;
    case FollowUp::UpdateViewsWhenNonZero:
        if (answer != 0)
            UpdateActiveViews();
        break;
    // The main window is told before the redraw, and since the send waits for it, it has handled
    // the notice by the time the frame redraws.
    case FollowUp::SecurityChangedWhenNonZero:
        if (answer != 0)
        {
            SendToMainWindow(WM_CORE_MAIN_NOP_6113, 0, 0);
            Redraw();
        }
        break;
    }
}

// The screen-list dialog saves with the active screen preselected; the structure diagram follows.
void CSevaEditorCommands::OnSaveScreens()
{
    CScreenDocBase* document = ActiveDocument();
    // m_frame is not tested here because a document comes only from a frame. 0 stands for no
    // active screen.
    int32_t screenNumber = document != nullptr ? m_frame->GetScreenNumber(*document) : 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SAVE_SCREENS_DIALOG, 0, static_cast<LPARAM>(screenNumber));
    ScreenFileRequest record;
    // The same record goes to both requests in turn, and the second is sent only when the first
    // answers other than 0.
    if (SendToSlot(SLOT_CORE, WM_CORE_DIAGRAM_SCREEN_TO_PROJECT, 0, Ptr(record)) != 0)
        SendToSlot(SLOT_CORE, WM_CORE_STRUCTURE_DIAGRAM_REQUEST, 0, Ptr(record));
}

void CSevaEditorCommands::OnCloseLibraryScreen()
{
    // This closes whichever child window is active; OnUpdateCloseLibraryScreen is what limits the
    // command to library screens. WM_CLOSE, rather than destroying the window, leaves the child
    // frame its usual close handling.
    if (HWND child = ActiveChildFrame())
        ::SendMessageA(child, WM_CLOSE, 0, 0);
}

void CSevaEditorCommands::OnShowPane(UINT id)
{
    // The command id itself tells the frame which pane to show, so the four pane commands share
    // this handler.
    if (m_frame != nullptr)
        m_frame->ShowPane(id);
}

// Commands of the ribbon that the Seva series shows without an action.
void CSevaEditorCommands::OnNoAction(UINT) {}

// --- other update rules ------------------------------------------------------------------------------

void CSevaEditorCommands::OnUpdateUnlessLaunched(CCmdUI* ui)
{
    // Serves saving the project under another name, the conversions and
    // CMD_BUILD_TRANSFER_DATA_155: they are disabled while IsLaunched answers anything but 0.
    ui->Enable(m_workspace.IsLaunched() == 0);
}

void CSevaEditorCommands::OnUpdateCommunicationStart(CCmdUI* ui)
{
    // The settings are requested anew on each update, so a change shows at the next one. If
    // nothing fills them in, the default value of m_CommunicateWith decides.
    CommunicationSettings settings;
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_COMM_SETTINGS, 0, Ptr(settings));
    ui->Enable(settings.m_CommunicateWith != 3);
}

namespace
{
// Tells whether at least one entry matches the pattern, wildcards included. FindFirstFile also
// matches folders, so a folder with a fitting name counts. The search handle is closed at once
// because the first match is enough.
bool HoldsFileLike(const CString& pattern)
{
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(search);
    return true;
}
} // namespace

// Compare again needs files of a comparison in the hub's folder: object files, or the screen files our
// own projects keep under the names the project database gives them, which the comparison sets beside
// the open project's as well.
void CSevaEditorCommands::OnUpdateCompareAgain(CCmdUI* ui)
{
    CString folder;
    // Without a compare folder the handler returns before Enable is called, so it sets no state at
    // all.
    if (SendToSlot(SLOT_HUB, WM_HUB_GET_COMPARE_FOLDER, 0, Ptr(folder)) == 0)
        return;
    if (folder.Right(1) != "\\")
        folder += "\\";
    bool compared = HoldsFileLike(folder + "*.o2f");
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_EXTENSION, 0, Ptr(extension));
    for (int32_t kind : {ObjectFileCompareEntry::kBaseScreen, ObjectFileCompareEntry::kPopupScreen})
    {
        CString prefix;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_KIND_TEXT, static_cast<WPARAM>(kind), Ptr(prefix));
        // Empty texts must not reach the pattern: an empty prefix would match any file with the
        // extension, and an empty extension would match files that have none. With prefix B and
        // extension abc the pattern ends in B*.abc. Once compared is true, no further search is
        // made.
        compared = compared || (!prefix.IsEmpty() && !extension.IsEmpty() &&
                                HoldsFileLike(folder + prefix + "*." + extension));
    }
    ui->Enable(compared);
}

void CSevaEditorCommands::OnUpdateUnlessOnline(CCmdUI* ui)
{
    ui->Enable(OnlineState() == 0);
}

void CSevaEditorCommands::OnUpdateByScreenCount(CCmdUI* ui)
{
    // The open-screen count is the default and serves the close and save commands. Duplicating and
    // deleting ask for PM_COUNT_BASE_AND_POPUP, importing a library file for
    // PM_COUNT_CLOSED_LIBRARY. A command added to this rule without its own branch is judged by
    // open screens.
    WPARAM letter = PM_COUNT_OPEN_SCREENS;
    if (ui->m_nID == CMD_DUPLICATE_SCREENS || ui->m_nID == CMD_DELETE_SCREENS)
        letter = PM_COUNT_BASE_AND_POPUP;
    else if (ui->m_nID == CMD_IMPORT_LIBRARY_FILE)
        letter = PM_COUNT_CLOSED_LIBRARY;
    ui->Enable(ScreenCount(letter) != 0);
}

void CSevaEditorCommands::OnUpdateCloseLibraryScreen(CCmdUI* ui)
{
    CScreenDocBase* document = ActiveDocument();
    ui->Enable(document != nullptr &&
               SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_LIBRARY_SCREEN, document->GetScreenKey(), 0) != 0);
}

void CSevaEditorCommands::OnUpdateWhenScreenWindowOpen(CCmdUI* ui)
{
    ui->Enable(IsScreenWindowOpen());
}

void CSevaEditorCommands::OnUpdateSecuritySettings(CCmdUI* ui)
{
    ui->Enable(SendToSlot(SLOT_USER_MANAGER, WM_SEC_IS_ACTIVE, 0, 0) != 0);
}

void CSevaEditorCommands::OnUpdateMessageEdit(CCmdUI* ui)
{
    // The forwarded commands send the same two direction values, so the item is enabled for the
    // very step its click would make. An id other than CMD_APPLY_MESSAGE_EDIT_1 is taken as the
    // previous language.
    WPARAM edit = ui->m_nID == CMD_APPLY_MESSAGE_EDIT_1 ? MSGM_LANGUAGE_NEXT : MSGM_LANGUAGE_PREVIOUS;
    ui->Enable(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_CAN_STEP_LANGUAGE, edit, 0) == 1);
}

// The main frame lists the library screens from the project manager's last entry to its first.
void CSevaEditorCommands::OnUpdateLibraryScreenList(CCmdUI*)
{
    // The update call serves as a trigger: the item's own state is not touched, and the names go
    // to the main window each time the project manager answers 1, even when there are none.
    ScreenListRecord list;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_LIST_SCREENS_OF_LIST_4, 0, Ptr(list)) != 1)
        return;
    CStringArray names;
    // Entries A, B, C go out as C, B, A. With an empty list the start index is -1 and the loop
    // does not run.
    for (int index = list.m_Screens.GetSize() - 1; index >= 0; --index)
    {
        // Each entry is an address stored as an integer; null entries are skipped, so names can be
        // shorter than the list.
        auto* screen =
            reinterpret_cast<const ScreenViewInfo*>(static_cast<uintptr_t>(list.m_Screens.GetAt(index)));
        if (screen != nullptr)
            names.Add(screen->m_FileName);
    }
    // names is a local array; the send returns only after the main window has handled it, so the
    // address is valid for the call and no longer.
    SendToMainWindow(WM_CORE_MAIN_NOP_6064, 0, Ptr(names));
}

// The first time the running tag editor is seen, the hub announces the project's tag files to it.
void CSevaEditorCommands::OnUpdateAddressHelp(CCmdUI* ui)
{
    BOOL started = AskInt(SLOT_HUB, WM_HUB_IS_TAG_EDITOR_STARTED, 0) == 1;
    ui->Enable(started);
    // A reference into the workspace, so setting it below lasts beyond this call. Without the flag
    // the tag files would be announced at every update of the item.
    int32_t& reloaded = m_workspace.TagEditorSettingsReloadedFlag();
    // Runs on the first update that finds the editor started. Nothing here clears the flag, so
    // while it stays set a restart of the editor brings no new announcement from this rule.
    if (started && reloaded == 0)
    {
        SendToSlot(SLOT_HUB, WM_HUB_ANNOUNCE_TAG_FILES, 0, 0);
        reloaded = 1;
    }
}

void CSevaEditorCommands::OnUpdateAlwaysEnabled(CCmdUI* ui)
{
    // The explicit call also covers CMD_ALWAYS_ENABLED_32878, which has no command entry in this
    // map; MFC disables items for which it finds no handler.
    ui->Enable(TRUE);
}

// The screen-list dialog command keeps whatever state its item has.
void CSevaEditorCommands::OnUpdateUnchanged(CCmdUI*) {}
