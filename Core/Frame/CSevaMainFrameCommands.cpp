// The editor frame's own commands: the view, grid and group commands, the zoom slider and the layout
// and number edits, the online and screen commands, the command routing and the tool reset.
#include "Frame/CSevaMainFrame.h"

#include "SeriesCommands.h"

#include <cstdlib>

#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonComboBox.h"
#include "CBCGPRibbonPaletteButton.h"
#include "CBCGPRibbonStatusBar.h"
#include "CBCGPToolBoxPage.h"
#include "CCmdUI.h"
#include "Frame/CVQRibbonEdit.h"
#include "Frame/CZoomRibbonSlider.h"
#include "CMDIChildWnd.h"
#include "CView.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Records/Screens/ScreenListRecord.h"
#include "Screens/CScrollViewEx.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/CPreviewScreenFrame.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "ProjectManagerNumbers.h"
#include "SlotTable.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "SeriesTable.h"
#include "UiText.h"

namespace
{
constexpr UINT kGalleryId = 27000;
constexpr UINT kGalleryFirstCommand = 27001;
constexpr UINT kZoomPaneId = 32971;
constexpr UINT kNumberEditId = 32954;
constexpr UINT kOnlineStartId = 32888;
constexpr UINT kOnlinePauseId = 32890;
// The status bar's first pane, which says whether online mode runs.
constexpr UINT kModePaneId = 35119;
constexpr UINT kOnlineScreenEditId = 32896;
constexpr int32_t kScreenListCode = 66;
constexpr int32_t kBaseScreen = 0;
constexpr int32_t kPopupScreen = 1;

// The other list of a pair of lists that show the same entries.
UINT PartnerList(UINT id)
{
    switch (id)
    {
    case CSevaMainFrame::kMessageTableStatusList:
        return CSevaMainFrame::kMessageTableRibbonList;
    case CSevaMainFrame::kMessageTableRibbonList:
        return CSevaMainFrame::kMessageTableStatusList;
    case CSevaMainFrame::kSecurityGroupStatusList:
        return CSevaMainFrame::kSecurityGroupRibbonList;
    default:
        return CSevaMainFrame::kSecurityGroupStatusList;
    }
}

// The variant of each screen-list export and import command.
WPARAM ScreenListVariant(UINT id)
{
    switch (id)
    {
    case 32886:
    case 59422:
        return 1;
    case 32891:
    case 59421:
        return 2;
    default:
        return 0;
    }
}

// The layout edits' letters, in command order 59395 to 59398.
constexpr char kLayoutLetters[] = {'X', 'Y', 'W', 'H'};
constexpr UINT kFirstLayoutEdit = 59395;
} // namespace

// ---- view, grid and group commands ----

void CSevaMainFrame::OnGallery()
{
    auto* gallery = dynamic_cast<CBCGPRibbonPaletteButton*>(m_wndRibbonBar.FindByID(kGalleryId));
    const int chosen = gallery != nullptr ? gallery->GetSelectedItem() : -1;
    CView* view = GetActiveScreenView();
    if (view != nullptr && chosen >= 0)
        ::SendMessageA(view->GetSafeHwnd(), WM_COMMAND, kGalleryFirstCommand + static_cast<UINT>(chosen), 0);
}

void CSevaMainFrame::OnUpdateGallery(CCmdUI* cmdUI)
{
    int32_t count = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_COUNT, kScreenListCode, Ptr(count));
    cmdUI->Enable(count != 0);
}

void CSevaMainFrame::OnShowProjectTree()
{
    ShowPane(Pane::ProjectTree);
}

void CSevaMainFrame::OnShowCompareTree()
{
    ShowPane(Pane::Compare);
}

void CSevaMainFrame::OnMessageTableChosen(UINT id)
{
    CBCGPRibbonComboBox* list = FindComboBox(id);
    if (list == nullptr)
        return;
    // Chosen in both lists: the twin's own selection is what the next refresh keeps.
    const int chosen = list->GetCurSel();
    SelectInPair(id, PartnerList(id), chosen);
    if (SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SELECT_LANGUAGE, 0, static_cast<LPARAM>(chosen)) == 0)
        return;
    InvalidateScreenFrames();
    SendMessage(WM_CORE_MAIN_REFRESH_PANES, 0, 0);
}

// Both lists are refilled only when the number of names changed; the previous selection stays
// when it is still a position of the list.
void CSevaMainFrame::RefreshListPair(UINT referenceId, UINT otherId, const CStringArray& names, BOOL answered)
{
    CBCGPRibbonComboBox* reference = FindComboBox(referenceId);
    CBCGPRibbonComboBox* other = FindComboBox(otherId);
    if (reference == nullptr)
        return;
    const int previous = reference->GetCurSel();
    if (names.GetSize() != reference->GetCount())
    {
        for (CBCGPRibbonComboBox* list : {reference, other})
        {
            if (list == nullptr)
                continue;
            list->RemoveAllItems();
            for (int index = 0; answered && index < names.GetSize(); ++index)
                list->AddItem(names[index]);
        }
    }
    const int selected = previous >= 0 && previous < reference->GetCount() ? previous : 0;
    SelectInPair(referenceId, otherId, selected);
}

void CSevaMainFrame::SelectInPair(UINT referenceId, UINT otherId, int position)
{
    for (UINT id : {referenceId, otherId})
        if (CBCGPRibbonComboBox* list = FindComboBox(id))
            list->SelectItem(position);
}

void CSevaMainFrame::OnUpdateMessageTables(CCmdUI* cmdUI)
{
    int32_t current = 0;
    CStringArray names;
    const LRESULT answer = SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGES, Ptr(current), Ptr(names));
    cmdUI->Enable(names.GetSize() != 1);
    RefreshListPair(cmdUI->m_nID, PartnerList(cmdUI->m_nID), names, answer != 0);
}

// The check follows the flag the manager writes: its answer only says that it wrote one.
void CSevaMainFrame::OnUpdateGridSuspended(CCmdUI* cmdUI)
{
    int32_t snapping = 0;
    const LRESULT answer = SendToSlot(SLOT_GRID_FRAME, WM_GRID_IS_SNAP_ON, 0, Ptr(snapping));
    cmdUI->SetCheck(answer != 0 && snapping != 0 ? 1 : 0);
}

void CSevaMainFrame::OnToggleGridSuspended()
{
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_TOGGLE_SNAP, 0, 0);
}

void CSevaMainFrame::OnGridSettings()
{
    GridFrameSettings settings;
    if (SendToSlot(SLOT_GRID_FRAME, WM_GRID_READ_SETTINGS, 0, Ptr(settings)) != 1)
        return;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GRID_SETUP_DIALOG, 0, Ptr(settings)) != 1)
        return;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_STORE_SETTINGS, 0, Ptr(settings));
    InvalidateScreenFrames();
}

// The preview shows the active screen: its title follows text 124; the main frame waits disabled
// until the preview closes.
void CSevaMainFrame::OnScreenPreview()
{
    auto* document = dynamic_cast<CScreenDocBase*>(GetActiveScreenDocument());
    if (document == nullptr)
        return;
    CString title;
    FetchUiText(TXT_UI_PREVIEW_TITLE, title);
    ScreenFileRequest& screen = document->GetScreenRecord();
    CString screenTitle;
    // The title request takes the screen's key: a number would read as one of the system's titles.
    const LRESULT key = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, static_cast<WPARAM>(screen.ScreenNumber()),
                                   static_cast<LPARAM>(screen.m_ScreenKind));
    if (key != 0)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_TITLE, static_cast<WPARAM>(key), Ptr(screenTitle));
    title += " - " + screenTitle;
    CPreviewScreenFrame::Open(this, *document, title);
}

void CSevaMainFrame::OnUpdateScreenPreview(CCmdUI* cmdUI)
{
    int32_t count = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_COUNT, kScreenListCode, Ptr(count));
    cmdUI->Enable(count != 0);
}

void CSevaMainFrame::OnAllSecurityGroups()
{
    m_allSecurityGroups = !m_allSecurityGroups;
    m_viewOptions.m_AllLists = m_allSecurityGroups;
    if (m_allSecurityGroups)
        m_viewOptions.m_ListFilter = -1;
    InvalidateScreenFrames();
}

void CSevaMainFrame::OnUpdateAllSecurityGroups(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(m_allSecurityGroups ? 1 : 0);
}

// Position n of the list stands for group n - 1; position 0 for none.
void CSevaMainFrame::OnSecurityGroupChosen(UINT id)
{
    CBCGPRibbonComboBox* list = FindComboBox(id);
    if (list == nullptr)
        return;
    const int chosen = list->GetCurSel();
    SelectInPair(id, PartnerList(id), chosen);
    m_allSecurityGroups = FALSE;
    m_viewOptions.m_AllLists = FALSE;
    m_viewOptions.m_ListFilter = static_cast<int16_t>(chosen - 1);
    Invalidate(TRUE);
    InvalidateScreenFrames();
}

void CSevaMainFrame::OnUpdateSecurityGroups(CCmdUI* cmdUI)
{
    int32_t inUse = 0;
    SendToSlot(SLOT_USER_MANAGER, WM_SEC_IS_ACTIVE, 0, Ptr(inUse));
    CStringArray groups;
    const LRESULT answer = SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_GROUP_NAMES, 0, Ptr(groups));
    CStringArray entries;
    CString none;
    FetchUiText(TXT_UI_NO_SECURITY_GROUP, none);
    entries.Add(none);
    entries.Append(groups);
    const UINT other = PartnerList(cmdUI->m_nID);
    RefreshListPair(cmdUI->m_nID, other, entries, answer != 0);
    if (inUse == 0)
    {
        SelectInPair(cmdUI->m_nID, other, 0);
        cmdUI->Enable(FALSE);
    }
}

// ---- edit and slider commands ----

float CSevaMainFrame::ZoomPercentOfSlider(int position)
{
    if (position <= 0)
        return 50.0f;
    if (position <= 5000)
        return static_cast<float>(50 + position / 100);
    if (position <= 7500)
        return 100.0f + static_cast<float>(position - 5000) / 12.5f;
    if (position <= 8749)
        return static_cast<float>(300 + (position - 7500) / 25);
    return static_cast<float>(350 + (position - 8750) / 25);
}

void CSevaMainFrame::OnZoomSlider()
{
    const float zoom = ZoomPercentOfSlider(m_zoomSlider != nullptr ? m_zoomSlider->GetPos() : 0);
    CString text;
    text.Format("%.0f %%", static_cast<double>(zoom));
    SetStatusText(m_wndStatusBar.FindElement(kZoomPaneId), text);
    float factor = zoom / 100.0f;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_ZOOM_FACTOR, 0, Ptr(factor));
}

void CSevaMainFrame::OnNumberEdit()
{
    auto* edit = dynamic_cast<CVQRibbonEdit*>(m_wndRibbonBar.FindByID(kNumberEditId));
    if (edit == nullptr)
        return;
    int number = atoi(edit->GetEditText());
    if (number > edit->GetSpinMax())
        number = edit->GetSpinMax();
    else if (number < edit->GetSpinMin())
        number = edit->GetSpinMin();
    CString text;
    text.Format("%d", number);
    edit->SetEditText(text);
    SendToSlot(SLOT_CORE, WM_CORE_SET_TOOLBAR_STATE, 0, static_cast<LPARAM>(number));
}

// The core enables the address increment with the number it sends (WM_CORE_MAIN_SET_RIBBON_NUMBER).
void CSevaMainFrame::OnUpdateNumberEdit(CCmdUI* cmdUI)
{
    cmdUI->Enable(m_ribbonNumberEnabled);
}

int32_t CSevaMainFrame::LayoutLimit(UINT commandId)
{
    const CoreFrameSeries& frame = CoreSeries().frame;
    // An empty project-manager slot leaves the value at neither portrait code: landscape. A series
    // whose limits do not turn asks nothing.
    int32_t orientation = 0;
    if (frame.portraitOrientations != 0)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_ORIENTATION, 0, Ptr(orientation));
    if (commandId < kFirstLayoutEdit || commandId > kFirstLayoutEdit + 3)
        return 1;
    const bool portrait = orientation >= 0 && orientation < 32 && (frame.portraitOrientations & (1u << orientation)) != 0;
    const bool widthLike = (commandId - kFirstLayoutEdit) % 2 == 0;
    return widthLike != portrait ? frame.widthLimit : frame.heightLimit;
}

// Out of range: the view's selection is announced again, so that the edits show it, and the error
// names the field and its range; nothing is moved.
BOOL CSevaMainFrame::CheckLayoutValue(UINT commandId, int32_t value, int32_t low, int32_t high)
{
    if (value >= low && value <= high)
        return TRUE;
    if (auto* document = dynamic_cast<CScreenDocBase*>(GetActiveScreenDocument()))
    {
        CObjectGroupList selection = document->GetSelection();
        SendMessage(WM_CORE_MAIN_OBJECTS_CHANGED, Ptr(selection), 0);
    }
    const int field = static_cast<int>(commandId - kFirstLayoutEdit);
    CString format;
    FetchMessageText(field < 2 ? TXT_MSG_POSITION_OUT_OF_RANGE : TXT_MSG_SIZE_OUT_OF_RANGE, format);
    CString text;
    text.Format(format, static_cast<LPCSTR>(CString(kLayoutLetters[field])), static_cast<int>(low),
                static_cast<int>(high));
    AfxMessageBox(text, MB_ICONERROR);
    return FALSE;
}

// The smallest width (field 2) or height (3) the active view's selection allows; 1 without one.
int32_t CSevaMainFrame::SmallestSelectionSize(int field)
{
    auto* document = dynamic_cast<CScreenDocBase*>(GetActiveScreenDocument());
    if (document == nullptr)
        return 1;
    CObjectGroupList selection = document->GetSelection();
    int32_t sizes[2] = {1, 1};
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_QUERY_168, Ptr(sizes), Ptr(selection)) == 0)
        return 1;
    return sizes[field - 2];
}

void CSevaMainFrame::OnLayoutEdit(UINT id)
{
    int32_t values[4] = {-1, -1, -1, -1};
    for (int field = 0; field < 4; ++field)
    {
        const UINT edit = kFirstLayoutEdit + static_cast<UINT>(field);
        if (!ReadElementNumber(edit, values[field]))
            values[field] = -1;
        if (field >= 2 && values[field] == 0)
        {
            values[field] = 1;
            SetRibbonText(edit, "1");
        }
    }
    const int field = static_cast<int>(id - kFirstLayoutEdit);
    const int32_t high = LayoutLimit(id);
    const int32_t low = field < 2 ? 0 : SmallestSelectionSize(field);
    if (!CheckLayoutValue(id, values[field], low, high))
        return;
    RECT rect = {values[0], values[1], values[0] + values[2] - 1, values[1] + values[3] - 1};
    if (m_selection.SingleFigure() != 0 && m_selection.TwoPoint() != 0)
        if (!LineTargetRect(field, values[field], rect))
            return;
    SendMessage(WM_CORE_MAIN_ACTIVE_OBJECTS_REQUEST, id, Ptr(rect));
}

// A single line keeps its direction: X and Y move its first end point, the width and the height
// move the second one away from the first; the size edits then show the line's extent.
BOOL CSevaMainFrame::LineTargetRect(int field, int32_t value, RECT& rect)
{
    auto* document = dynamic_cast<CScreenDocBase*>(GetActiveScreenDocument());
    CObjectGroupItem item;
    if (document == nullptr || !document->GetSelection().GetAt(0, item))
        return FALSE;
    ColouredFigureRecord line;
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, item.GetReference(), Ptr(line)) != 1)
        return FALSE;
    LONG x1 = line.m_StartPoint.x, y1 = line.m_StartPoint.y, x2 = line.m_EndPoint.x, y2 = line.m_EndPoint.y;
    CString extent;
    switch (field)
    {
    case 0:
        x1 = value;
        extent.Format("%ld", static_cast<long>(labs(x1 - x2) + 1));
        SetRibbonText(kFirstLayoutEdit + 2, extent);
        break;
    case 1:
        y1 = value;
        extent.Format("%ld", static_cast<long>(labs(y1 - y2) + 1));
        SetRibbonText(kFirstLayoutEdit + 3, extent);
        break;
    case 2:
        x2 = x2 < x1 ? x1 - value + 1 : x1 + value - 1;
        break;
    default:
        y2 = y2 < y1 ? y1 - value + 1 : y1 + value - 1;
        break;
    }
    rect = {x1, y1, x2, y2};
    return TRUE;
}

// ---- online and screen commands ----

namespace
{
BOOL IsOnline()
{
    int32_t online = 0;
    SendToSlot(SLOT_ONLINE, WM_ONLINE_IS_ACTIVE, 0, Ptr(online));
    return online != 0;
}
} // namespace

void CSevaMainFrame::OnOnlineStartStop()
{
    SendToSlot(SLOT_ONLINE, IsOnline() ? WM_ONLINE_STOP : WM_ONLINE_START, 0, 0);
}

// While offline the screen-number edit follows the panel setting on every pass.
void CSevaMainFrame::OnUpdateOnlineStartStop(CCmdUI* cmdUI)
{
    CString text;
    if (IsOnline())
    {
        FetchUiText(TXT_UI_ONLINE_STOP, text);
        cmdUI->SetText(text);
        return;
    }
    FetchUiText(TXT_UI_ONLINE_START, text);
    cmdUI->SetText(text);
    int16_t setting = 0;
    if (SendToProjectManager(WM_PM_GET_PANEL_SETTING, 0, Ptr(setting)) == 1)
        OnSetScreenNumber(0, static_cast<LPARAM>(setting));
}

void CSevaMainFrame::OnOnlinePause(UINT)
{
    SendToSlot(SLOT_ONLINE, WM_ONLINE_TOGGLE_PAUSE, 0, 0);
}

void CSevaMainFrame::OnUpdateOnlinePause(CCmdUI* cmdUI)
{
    cmdUI->Enable(IsOnline());
}

// The status bar's first pane says "Online" while online mode runs and "Offline" otherwise; a
// project's open writes its steps there and leaves it to the frame's update to say it again.
void CSevaMainFrame::ShowOnlineState(BOOL online)
{
    CString text;
    FetchUiText(online ? TXT_UI_MODE_ONLINE : TXT_UI_MODE_OFFLINE, text);
    SetStatusText(m_wndStatusBar.FindElement(kModePaneId), text);
}

void CSevaMainFrame::UpdatePauseButtonText()
{
    int32_t paused = 0;
    SendToSlot(SLOT_ONLINE, WM_ONLINE_IS_PAUSED, 0, Ptr(paused));
    CString text;
    FetchUiText(paused != 0 ? TXT_UI_ONLINE_RESUME : TXT_UI_ONLINE_PAUSE, text);
    auto* button = dynamic_cast<CBCGPRibbonButton*>(m_wndRibbonBar.FindByID(kOnlinePauseId));
    if (button == nullptr)
        return;
    button->SetText(text);
    if (m_wndRibbonBar.GetSafeHwnd() != nullptr)
        m_wndRibbonBar.Invalidate(TRUE);
}

void CSevaMainFrame::OnOnlineFirstOrLast(UINT id)
{
    const UINT message = id == 32892 ? WM_ONLINE_GOTO_FIRST_SCREEN : WM_ONLINE_GOTO_LAST_SCREEN;
    int32_t reached = 0;
    if (SendToSlot(SLOT_ONLINE, message, Ptr(reached), 0) == 1)
        OnSetScreenNumber(0, static_cast<LPARAM>(reached));
}

void CSevaMainFrame::OnOnlineStep(UINT id)
{
    int32_t number = 0;
    if (!ReadElementNumber(kOnlineScreenEditId, number))
        return;
    const UINT message = id == 32893 ? WM_ONLINE_GOTO_PREVIOUS_SCREEN : WM_ONLINE_GOTO_NEXT_SCREEN;
    int32_t reached = 0;
    if (SendToSlot(SLOT_ONLINE, message, Ptr(reached), static_cast<LPARAM>(number)) == 1)
        OnSetScreenNumber(0, static_cast<LPARAM>(reached));
}

void CSevaMainFrame::OnOnlineGotoScreen()
{
    int32_t number = 0;
    if (ReadElementNumber(kOnlineScreenEditId, number))
        SendToSlot(SLOT_ONLINE, WM_ONLINE_GOTO_SCREEN_NUMBER, 0, static_cast<LPARAM>(number));
}

namespace
{
BOOL ScreenBitClear(int32_t screenNumber)
{
    int32_t bit = 0;
    SendToProjectManager(WM_PM_GET_SCREEN_BIT, static_cast<WPARAM>(screenNumber), Ptr(bit));
    return bit == 0;
}
} // namespace

void CSevaMainFrame::OnUpdateScreenListCommand(CCmdUI* cmdUI)
{
    int32_t number = 0, kind = -1, reference = 0;
    cmdUI->Enable(GetActiveScreen(number, kind, reference) && ScreenBitClear(number));
}

void CSevaMainFrame::OnExportScreenList(UINT id)
{
    int32_t number = 0, kind = -1, reference = 0;
    if (!GetActiveScreen(number, kind, reference))
        return;
    ScreenListRecord list;
    ScreenViewInfo screen;
    if (ScreenBitClear(number))
    {
        screen.m_ScreenNumber = number;
        screen.m_ScreenKind = static_cast<uint32_t>(kind);
        screen.m_ScreenKey = static_cast<uint32_t>(reference);
        list.Entries().Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(&screen)));
    }
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_EXPORT_SCREEN_LIST, ScreenListVariant(id), Ptr(list));
}

void CSevaMainFrame::OnImportScreenList(UINT id)
{
    int32_t number = 0, kind = -1, reference = 0;
    if (GetActiveScreen(number, kind, reference) && ScreenBitClear(number))
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IMPORT_SCREEN_LIST, static_cast<WPARAM>(number),
                   static_cast<LPARAM>(ScreenListVariant(id)));
}

void CSevaMainFrame::OnScreenDialog(UINT id)
{
    int32_t number = 0, kind = -1, reference = 0;
    if (!GetActiveScreen(number, kind, reference) || (kind != kBaseScreen && kind != kPopupScreen))
        return;
    const bool base = kind == kBaseScreen;
    switch (id)
    {
    case 33019:
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_CLOSE_SCREENS_DIALOG, base ? 110 : 111, number);
        break;
    case 33012:
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SAVE_SCREENS_DIALOG, base ? 110 : 111, number);
        break;
    case 33013:
    {
        int32_t answer = 0;
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SAVE_SCREEN_AS_DIALOG, static_cast<WPARAM>(number), Ptr(answer));
        break;
    }
    case 33014:
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_DUPLICATE_SCREENS_DIALOG, base ? 108 : 109, reference);
        break;
    default:
        break;
    }
}

void CSevaMainFrame::OnUpdateScreenDialog(CCmdUI* cmdUI)
{
    int32_t number = 0, kind = -1, reference = 0;
    const BOOL screen = GetActiveScreen(number, kind, reference) && (kind == kBaseScreen || kind == kPopupScreen);
    cmdUI->Enable(screen && SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ACTIVATE_SCREEN, static_cast<WPARAM>(number), 0) == 1);
}

// ---- routing and the tool reset ----

// The tool box's command goes to the tool box while a view can take a tool; without one the tool
// box's last clicked tool is unchecked. The screen-number edit's command reaches only the frame's
// own handlers, never a view.
BOOL CSevaMainFrame::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // A command the series' core has no handler for reaches none here either (33042 in an older core).
    if (!SeriesAnswersCommand(id, code))
        return FALSE;
    if (id == kToolBoxPaneId && code == CN_COMMAND)
    {
        CFrameWnd* active = GetActiveFrame();
        if (active != nullptr && active->GetActiveView() != nullptr)
        {
            // A screen opened just now was activated before its view was: the tool box learns the
            // view here at the latest.
            if (auto* view = dynamic_cast<CScrollViewEx*>(active->GetActiveView()))
                m_toolBox.SetTargetView(view);
            return m_toolBox.OnCmdMsg(id, code, extra, handlerInfo);
        }
        UncheckLastClickedTool();
        return TRUE;
    }
    if (id == kOnlineScreenEditId && code == CN_COMMAND)
        return CCmdTarget::OnCmdMsg(id, code, extra, handlerInfo);
    return CVQMainFrame::OnCmdMsg(id, code, extra, handlerInfo);
}

void CSevaMainFrame::UncheckLastClickedTool()
{
    int page = -1;
    int tool = -1;
    if (m_toolBox.GetSafeHwnd() == nullptr || !m_toolBox.GetLastClickedTool(page, tool))
        return;
    CBCGPToolBoxPage* toolPage = m_toolBox.GetPage(page);
    CBCGPToolBoxButton* button = toolPage != nullptr ? toolPage->GetButton(tool) : nullptr;
    if (button == nullptr)
        return;
    button->SetCheck(0);
    if (toolPage->GetSafeHwnd() != nullptr)
        toolPage->Invalidate(FALSE);
}

namespace
{
// The ribbon bar and the status bar are the frame's children of these control ids.
constexpr int kStatusBarId = 0xE801;
constexpr int kRibbonBarId = 0xE806;

// What may edit a layout field or read it in a command: the fields show the selection first.
bool IsKeyOrClick(UINT message)
{
    switch (message)
    {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
        return true;
    default:
        return false;
    }
}

bool IsRibbonOrStatusBar(HWND frame, HWND window)
{
    if (window == nullptr || ::GetParent(window) != frame)
        return false;
    const int id = ::GetDlgCtrlID(window);
    return id == kStatusBarId || id == kRibbonBarId;
}

bool IsToolResetKey(WPARAM key)
{
    return key == VK_ESCAPE || key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
}
} // namespace

// Only a key-down of Esc or an arrow key resets the tool, not any message that happens to carry
// such a number; holding Ctrl does as well. With no tool to reset the screens keep their modes: the
// arrow keys step a grabbed resize handle and Ctrl makes a move a copy.
BOOL CSevaMainFrame::PreTranslateMessage(MSG* message)
{
    if (IsKeyOrClick(message->message))
        ShowPendingSelectionFields();
    if (message->message == WM_LBUTTONUP && IsRibbonOrStatusBar(GetSafeHwnd(), message->hwnd))
        SetCurrentTool(0);
    const bool keyDown = message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN;
    const bool resetKey = (keyDown && IsToolResetKey(message->wParam)) || (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (resetKey && m_toolState != 0)
    {
        SetCurrentTool(0);
        ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
    }
    return CVQMainFrame::PreTranslateMessage(message);
}
