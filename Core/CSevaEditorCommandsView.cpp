// The grid commands, the view flags of the main frame and the workspace value commands.
#include "CSevaEditorCommands.h"

#include "CCmdUI.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Screens/CScreenDocBase.h"
#include "CSevaWorkspace.h"
#include "EditorCommandIds.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "MessageParam.h"
#include "SlotTable.h"
#include "UserSettings.h"

namespace
{
// Searched for anywhere in the model's description, with upper and lower case told apart.
constexpr char kGridCommandModelText[] = "CC Type";
// The two object types for which OnUpdateInputOrder enables the command on a screen that already
// has objects.
constexpr int32_t kInputOrderTypeA = 507;
constexpr int32_t kInputOrderTypeB = 508;

// Leaves 0 or 1 whatever came in: a flag of 5 becomes 0, and the next call makes it 1.
void Invert(int32_t& flag)
{
    flag = flag != 0 ? 0 : 1;
}
} // namespace

// --- grid --------------------------------------------------------------------------------------------

void CSevaEditorCommands::OnToggleGrid()
{
    // The whole settings record is loaded, changed in one field and stored again, so the other
    // grid settings keep their values.
    GridFrameSettings settings;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_LOAD_SETTINGS, 0, Ptr(settings));
    Invert(settings.m_GridShown);
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_STORE_SETTINGS, 0, Ptr(settings));
    // Comes after the store, so that the drawing finds the new state.
    Redraw();
}

void CSevaEditorCommands::OnUpdateToggleGrid(CCmdUI* ui)
{
    GridFrameSettings settings;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_LOAD_SETTINGS, 0, Ptr(settings));
    ui->SetCheck(settings.m_GridShown != 0 ? 1 : 0);
}

void CSevaEditorCommands::OnGridSetup()
{
    GridFrameSettings settings;
    // Loading and the dialog must both answer 1 before something is stored, so a dialog that is
    // not confirmed leaves the grid as it was.
    if (SendToSlot(SLOT_GRID_FRAME, WM_GRID_LOAD_SETTINGS, 0, Ptr(settings)) != 1)
        return;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GRID_SETUP_DIALOG, 0, Ptr(settings)) != 1)
        return;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_STORE_SETTINGS, 0, Ptr(settings));
    Redraw();
}

void CSevaEditorCommands::OnToggleGridSuspend()
{
    // The grid library holds the snap state and switches it itself. Unlike the other grid
    // commands, this one asks for no redraw.
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_TOGGLE_SNAP, 0, 0);
}

void CSevaEditorCommands::OnUpdateToggleGridSuspend(CCmdUI* ui)
{
    ui->SetCheck(AskInt(SLOT_GRID_FRAME, WM_GRID_IS_SNAP_ON, 0) != 0 ? 1 : 0);
}

void CSevaEditorCommands::OnGridCommand()
{
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_TOGGLE_FRAME, 0, 0);
    Redraw();
}

// Only models whose description names the controller kind have the grid-frame command.
void CSevaEditorCommands::OnUpdateGridCommand(CCmdUI* ui)
{
    int32_t model = AskInt(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0);
    CString description;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL_DESCRIPTION, static_cast<WPARAM>(model), Ptr(description));
    // Find gives the position, with 0 for a match at the very start and -1 for none, so the test
    // has to be for less than 0.
    if (description.Find(kGridCommandModelText) < 0)
    {
        ui->Enable(FALSE);
        return;
    }
    ui->Enable(TRUE);
    ui->SetCheck(AskInt(SLOT_GRID_FRAME, WM_GRID_IS_FRAME_SHOWN, 0) != 0 ? 1 : 0);
}

// --- view flags --------------------------------------------------------------------------------------

int32_t* CSevaEditorCommands::ViewFlag(EditorViewOptions& options, UINT command)
{
    // The result points into the options passed in, so it is valid as long as they are, and a
    // change through it still has to be written back. Both callers dereference it, so a command
    // needs a case here before it is routed to them.
    switch (command)
    {
    case CMD_VIEW_PART_NAME:
        return &options.m_ShowNames;
    case CMD_VIEW_DEVICE:
        return &options.m_ShowAddresses;
    case CMD_VIEW_TRIGGER_CONDITION:
        return &options.m_ShowTriggerTexts;
    case CMD_VIEW_SECURITY_DISPLAY:
        return &options.m_ShowListNumber1;
    case CMD_VIEW_SECURITY_INPUT:
        return &options.m_ShowListNumber2;
    case CMD_VIEW_COMMAND_OBJECTS:
        return &options.m_Word10;
    case CMD_VIEW_POPUP_SCREENS:
        return &options.m_ShowMarkers;
    }
    return nullptr;
}

// Reads the frame's options, inverts the command's flag, writes them back and redraws; the popup
// command switches the screen number and the part names of popup screens with it.
void CSevaEditorCommands::OnToggleViewFlag(UINT id)
{
    if (m_frame == nullptr)
        return;
    EditorViewOptions options;
    m_frame->GetViewOptions(options);
    // Changes the local record only; the frame learns of it through SetViewOptions below.
    Invert(*ViewFlag(options, id));
    // The three flags are inverted one by one, not set to a common value: 1, 1, 0 becomes 0, 0, 1.
    if (id == CMD_VIEW_POPUP_SCREENS)
    {
        Invert(options.m_ShowMarkerNumbers);
        Invert(options.m_ShowMarkerNames);
    }
    m_frame->SetViewOptions(options);
    Redraw();
}

void CSevaEditorCommands::OnUpdateViewFlag(CCmdUI* ui)
{
    BOOL open = IsScreenWindowOpen();
    // These two leave before SetCheck, so their check mark is not touched while no screen window
    // is open.
    if ((ui->m_nID == CMD_VIEW_PART_NAME || ui->m_nID == CMD_VIEW_DEVICE) && !open)
    {
        ui->Enable(FALSE);
        return;
    }
    // Without a frame the check mark comes from the defaults of a new options record, and the last
    // line disables the command.
    EditorViewOptions options;
    if (m_frame != nullptr)
        m_frame->GetViewOptions(options);
    ui->SetCheck(*ViewFlag(options, ui->m_nID) != 0 ? 1 : 0);
    // Stays TRUE for the other view flags, so the user manager is asked only for the two security
    // commands.
    BOOL securityInUse = TRUE;
    if (ui->m_nID == CMD_VIEW_SECURITY_DISPLAY || ui->m_nID == CMD_VIEW_SECURITY_INPUT)
        securityInUse = SendToSlot(SLOT_USER_MANAGER, WM_SEC_IS_ACTIVE, 0, 0) != 0;
    ui->Enable(open && securityInUse && m_frame != nullptr);
}

// The screen-object library learns the new input-order state with the whole record.
void CSevaEditorCommands::OnToggleInputOrder()
{
    if (m_frame == nullptr)
        return;
    // Sent before the options are read, so the copy inverted below is taken after the project
    // manager has handled it.
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_ACTIVE_INPUT_FORMAT, 0, 0);
    EditorViewOptions options;
    m_frame->GetViewOptions(options);
    Invert(options.m_ShowInputOrder);
    m_frame->SetViewOptions(options);
    // Sends the same record that the frame has just received, so that both hold the same
    // input-order state.
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, Ptr(options));
    Redraw();
}

// The input order is shown for a screen that has no object yet or holds one of the ordered kinds.
void CSevaEditorCommands::OnUpdateInputOrder(CCmdUI* ui)
{
    // Without an active child frame the method leaves the command's state alone; with a frame but
    // no screen document it disables the command.
    if (ActiveChildFrame() == nullptr)
        return;
    CScreenDocBase* document = ActiveDocument();
    if (document == nullptr)
    {
        ui->Enable(FALSE);
        return;
    }
    CObjectGroupList* objects = document->GetObjectList();
    // A missing object list counts as an empty one.
    BOOL empty = objects == nullptr || objects->GetItemCount() == 0;
    // The objects are searched only when there are some, which spares one request per object on an
    // empty screen.
    ui->Enable(empty || HasObjectOfType507Or508(*document));
}

BOOL CSevaEditorCommands::HasObjectOfType507Or508(CScreenDocBase& document)
{
    CObjectGroupList* objects = document.GetObjectList();
    CObjectGroupItem item;
    // Ends at the first match or when GetAt fails past the last item; a null list gives FALSE
    // without a pass.
    for (int index = 0; objects != nullptr && objects->GetAt(index, item); ++index)
    {
        // The request takes the address of the reference, so the value needs a variable of its
        // own.
        uint32_t reference = item.GetReference();
        // Set anew for each object, so one whose type is not answered matches neither code and
        // does not inherit the type of the object before it.
        int32_t type = -1;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_OBJECT_TYPE, reinterpret_cast<WPARAM>(&reference),
                   Ptr(type));
        if (type == kInputOrderTypeA || type == kInputOrderTypeB)
            return TRUE;
    }
    return FALSE;
}

void CSevaEditorCommands::OnToggleOverlayScreens()
{
    if (m_frame == nullptr)
        return;
    // The state is kept by the frame and read back from it at each toggle, so no copy here can
    // fall out of step.
    m_frame->SetShowAllOverlayScreens(m_frame->IsShowAllOverlayScreens() ? FALSE : TRUE);
    Redraw();
}

void CSevaEditorCommands::OnUpdateOverlayScreens(CCmdUI* ui)
{
    ui->SetCheck(m_frame != nullptr && m_frame->IsShowAllOverlayScreens() ? 1 : 0);
}

// --- workspace values --------------------------------------------------------------------------------

// The ribbon shows the address increment with its new state.
void CSevaEditorCommands::OnToggleIncrementAddress()
{
    ProjectFlagsSetting& settings = m_workspace.UserSettingsRecord();
    // A reference into the workspace's record: the assignment below changes the setting itself,
    // and the message then carries the new state.
    uint32_t& enabled = UserSettings::Word(settings, UserSetting::EnableIncrementAddress);
    enabled = enabled != 0 ? 0 : 1;
    SendToMainWindow(WM_CORE_MAIN_SET_RIBBON_NUMBER,
                     UserSettings::Word(settings, UserSetting::IncrementAddress),
                     static_cast<LPARAM>(enabled));
}

void CSevaEditorCommands::OnUpdateIncrementAddress(CCmdUI* ui)
{
    // Checked for the value 1 exactly, which is what the toggle writes when it switches the
    // setting on.
    ui->SetCheck(UserSettings::Word(m_workspace.UserSettingsRecord(), UserSetting::EnableIncrementAddress) ==
                 1);
}

void CSevaEditorCommands::OnToggleTextAutoResize()
{
    // Changed in place in the workspace's record; no message or redraw follows.
    uint32_t& resize = UserSettings::Word(m_workspace.UserSettingsRecord(), UserSetting::TextAutoResize);
    resize = resize != 0 ? 0 : 1;
}

void CSevaEditorCommands::OnUpdateTextAutoResize(CCmdUI* ui)
{
    ui->SetCheck(UserSettings::Word(m_workspace.UserSettingsRecord(), UserSetting::TextAutoResize) == 1);
}

void CSevaEditorCommands::OnToggleOnlineListRefresh()
{
    // The flag lives in the workspace. It is inverted before the message, so the online library is
    // sent the new state.
    int32_t& refresh = m_workspace.OnlineListRefreshFlag();
    Invert(refresh);
    SendToSlot(SLOT_ONLINE, WM_ONLINE_REFRESH_LIST, 0, static_cast<LPARAM>(refresh));
}

void CSevaEditorCommands::OnUpdateOnlineListRefresh(CCmdUI* ui)
{
    // The main window must answer 1 and the online state must not be 0; either one failing
    // disables the command.
    BOOL refreshable = SendToMainWindow(WM_CORE_MAIN_PANE_REQUEST_6054, 0, 0) == 1;
    ui->Enable(refreshable && OnlineState() != 0);
    // Set regardless of the rule above, so a disabled command still shows the stored state.
    ui->SetCheck(m_workspace.OnlineListRefreshFlag() != 0 ? 1 : 0);
}
