/*
 * Connects one screen's editing window to the rest of the program. Tool, drawing-value and overlay
 * queries are relayed to the current main frame and give 0 or FALSE when there is none, while
 * questions about saving, closing and library screens go as messages to the project manager slot.
 * Activation, through ActivateFrame or WM_MDIACTIVATE, attaches the pane views, and an agreed
 * close detaches them. Save-as ends in that same close path, so the frame object may be gone
 * before its handler returns.
 */
#include "Screens/CSevaChildFrame.h"

#include "CCmdUI.h"
#include "CWinApp.h"
#include "CMDIFrameWnd.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Frame/CSevaMainFrame.h"
#include "Module.h"
#include "Screens/CDocumentEx.h"
#include "Screens/CSevaScreenView.h"
#include "SeriesCommands.h"
#include "SeriesTable.h"
#include "SlotTable.h"

namespace
{
// The last id of the 32825 to 32829 range in the message map, so it arrives at OnUpdateToolCommand
// together with the tools that need no check.
constexpr UINT kVideoDisplayTool = 32829;
} // namespace

IMPLEMENT_DYNCREATE(CSevaChildFrame, CChildFrame)

// clang-format off
BEGIN_MESSAGE_MAP(CSevaChildFrame, CChildFrame)
    ON_WM_CLOSE()
    ON_MESSAGE(WM_MDIACTIVATE, OnMDIActivate)
    ON_WM_PAINT()
    ON_MESSAGE(WM_CORE_FRAME_VIEW_REQUEST_6025, OnBindScreenRecord)
    ON_MESSAGE(WM_CORE_FRAME_SCREEN_REQUEST_6029, OnSaveScreen)
    ON_MESSAGE(WM_CORE_FRAME_DOC_REQUEST_6030, OnNotifyScreenRect)
    ON_MESSAGE(WM_CORE_FRAME_GET_SELECTION, OnGetSelection)
    ON_MESSAGE(WM_CORE_FRAME_CLOSE, OnFrameClose)
    ON_MESSAGE(WM_CORE_FRAME_VIEW_REQUEST_6050, OnSetViewMouseMode)
    ON_MESSAGE(WM_CORE_FRAME_INVALIDATE, OnInvalidateFrame)
    ON_MESSAGE(WM_CORE_FRAME_REMOVE_OBJECTS, OnRemoveObjects)
    ON_MESSAGE(WM_CORE_FRAME_MERGE_OBJECTS, OnMergeObjects)
    ON_MESSAGE(WM_CORE_FRAME_SET_ZOOM, OnSetZoom)
    ON_MESSAGE(WM_CORE_FRAME_DOC_REQUEST_6067, OnRegisterAddresses)
    ON_MESSAGE(WM_CORE_FRAME_OBJECT_REQUEST_6069, OnStoreObjectState)
    ON_MESSAGE(WM_CORE_FRAME_OBJECT_REQUEST_6070, OnRemoveObjectState)
    ON_MESSAGE(WM_CORE_FRAME_OBJECT_REQUEST_6074, OnApplyObjectRecord)
    ON_MESSAGE(WM_CORE_FRAME_OBJECTS_REQUEST_6075, OnRemoveObjectOfList)
    ON_MESSAGE(WM_CORE_FRAME_VIEW_REQUEST_6097, OnPushUndoEntry)
    ON_MESSAGE(WM_CORE_FRAME_SET_SELECTION, OnSetSelection)
    ON_MESSAGE(WM_CORE_FRAME_UPDATE_OBJECTS, OnUpdateObjects)
    ON_COMMAND(kSaveScreenAsCommand, OnSaveScreenAs)
    ON_UPDATE_COMMAND_UI(kSaveScreenAsCommand, OnUpdateSaveScreenAs)
    // The drawing-tool and part commands are available while a screen frame is active.
    ON_UPDATE_COMMAND_UI_RANGE(27001, 27013, OnUpdateToolCommand)
    ON_UPDATE_COMMAND_UI_RANGE(25616, 25621, OnUpdateToolCommand)
    ON_UPDATE_COMMAND_UI(25623, OnUpdateToolCommand)
    ON_UPDATE_COMMAND_UI_RANGE(25628, 25631, OnUpdateToolCommand)
    ON_UPDATE_COMMAND_UI_RANGE(25633, 25643, OnUpdateToolCommand)
    ON_UPDATE_COMMAND_UI(32777, OnUpdateToolCommand)
    ON_UPDATE_COMMAND_UI_RANGE(32825, 32829, OnUpdateToolCommand)
    ON_UPDATE_COMMAND_UI_RANGE(32852, 32853, OnUpdateToolCommand)
    ON_UPDATE_COMMAND_UI(32879, OnUpdateToolCommand)
    ON_UPDATE_COMMAND_UI(32947, OnUpdateToolCommand)
    ON_UPDATE_COMMAND_UI_RANGE(33022, 33023, OnUpdateToolCommand)
END_MESSAGE_MAP()
// clang-format on

CDocumentEx* CSevaChildFrame::ActiveScreenDocEx() const
{
    // Gives null both for a frame without a document and for a document of another class, so
    // callers must test the result.
    return dynamic_cast<CDocumentEx*>(GetActiveDocument());
}

CSevaScreenView* CSevaChildFrame::ActiveScreenView() const
{
    return dynamic_cast<CSevaScreenView*>(GetActiveView());
}

int CSevaChildFrame::GetCurrentTool()
{
    CSevaMainFrame* main = CSevaMainFrame::Current();
    return main != nullptr ? main->GetToolState() : 0;
}

void CSevaChildFrame::SetCurrentTool(const int* mode)
{
    CSevaMainFrame* main = CSevaMainFrame::Current();
    // The main frame's setter also shows the state in its tool box.
    if (main != nullptr && mode != nullptr)
        main->SetCurrentTool(*mode);
}

// Creation step shared with derived frames, which pass their own icon id. Returning -1 makes the
// framework abandon the window, 0 lets it continue.
int CSevaChildFrame::CreateScreenFrame(LPCREATESTRUCTA createStruct, UINT iconId)
{
    if (CChildFrame::OnCreate(createStruct) == -1)
        return -1;
    auto* icon = static_cast<HICON>(
        ::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(iconId), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
    // An icon that cannot be loaded does not fail the creation; the frame just keeps the icon it
    // has.
    if (icon != nullptr)
        SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    // The screen list is opening this frame's screen: it keeps the frame's window as the screen's.
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_OPENING_FRAME, reinterpret_cast<WPARAM>(m_hWnd), 0);
    return 0;
}

void CSevaChildFrame::SizeScreenFrame(UINT type, int cx, int cy)
{
    CChildFrame::OnSize(type, cx, cy);
    // A size message can arrive before the view exists or has a window, so both are tested before
    // its scroll sizes are recomputed.
    CSevaScreenView* view = ActiveScreenView();
    if (view != nullptr && view->GetSafeHwnd() != nullptr)
        view->UpdateScrollSizes();
}

int32_t CSevaChildFrame::GetDrawingValue(int property)
{
    CSevaMainFrame* main = CSevaMainFrame::Current();
    return main != nullptr ? main->GetDrawingValue(property) : 0;
}

void CSevaChildFrame::SetDrawingValue(int property, const int32_t* value)
{
    if (CSevaMainFrame* main = CSevaMainFrame::Current())
        main->SetDrawingValue(property, value);
}

BOOL CSevaChildFrame::IsShowAllOverlayScreens()
{
    CSevaMainFrame* main = CSevaMainFrame::Current();
    return main != nullptr && main->IsShowAllOverlayScreens();
}

BOOL CSevaChildFrame::GetSpareViewFlag(int index)
{
    CSevaMainFrame* main = CSevaMainFrame::Current();
    return main != nullptr && main->GetSpareViewFlag(index);
}

void CSevaChildFrame::OnClose()
{
    CloseAfterQuestion();
}

// The question goes out first, so a refusal leaves the panes attached and the frame as it was.
// OnClose and OnSaveScreenAs both end here, and neither may count on the object afterwards.
void CSevaChildFrame::CloseAfterQuestion()
{
    // The screen list asks about saving and forgets the frame; anything but 1 keeps it open.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCREEN_WINDOW_CLOSING, reinterpret_cast<WPARAM>(m_hWnd), 0) !=
        1)
        return;
    DetachPaneViews();
    // Fetched before the base OnClose, which may destroy this object; from there on only this
    // local is used.
    CWnd* main = AfxGetMainWnd();
    CChildFrame::OnClose();
    if (main != nullptr && main->GetSafeHwnd() != nullptr)
        main->SendMessage(WM_CORE_MAIN_NOP_6115, 0, 0);
}

void CSevaChildFrame::UpdateLayerMenu(HWND frame)
{
    // Looks only in the permanent map, so no temporary wrapper is made for a foreign handle. A
    // null handle, another kind of window or one already destroyed ends here without a message.
    auto* child = dynamic_cast<CSevaChildFrame*>(CWnd::FromHandlePermanent(frame));
    if (child == nullptr || !::IsWindow(frame))
        return;
    // A screen key of 0 counts as no screen, and nothing is sent for it.
    auto* document = dynamic_cast<CScreenDocBase*>(child->GetActiveDocument());
    if (document != nullptr && document->GetScreenKey() != 0)
        SendToSlot(SLOT_CORE, WM_CORE_RECALC_MAIN_FRAME, document->GetScreenKey(), 0);
}

// The view routes the commands the series numbers otherwise itself: they pass on as they came.
BOOL CSevaChildFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // FALSE reports the command as not handled here, so the framework's routing can offer it to
    // the next target.
    if (!SeriesAnswersCommand(nID, nCode))
        return FALSE;
    return CChildFrame::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CSevaChildFrame::ActivateFrame(int nCmdShow)
{
    CChildFrame::ActivateFrame(nCmdShow);
    // A frame can be shown without becoming the active MDI child; the panes are attached only when
    // it is the active one.
    CMDIFrameWnd* main = GetMDIFrame();
    if (main != nullptr && main->MDIGetActive() == this)
        AttachPaneViews();
}

LRESULT CSevaChildFrame::OnMDIActivate(WPARAM wParam, LPARAM lParam)
{
    LRESULT result = CChildFrame::OnMDIActivate(wParam, lParam);
    // For an MDI child, wParam is the window losing activation and lParam the one gaining it, and
    // both windows receive the message. When A gives way to B, A sees activated != m_hWnd and
    // skips the block below, while B enters it.
    const HWND deactivated = reinterpret_cast<HWND>(wParam);
    const HWND activated = reinterpret_cast<HWND>(lParam);
    if (activated == m_hWnd)
    {
        AttachPaneViews();
        if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        {
            frame->ScreenWindowActivated();
            // A series that keeps tool-box pages for the first screen frame adds them once it has a view.
            if (ActiveScreenView() != nullptr)
                frame->GetToolBox().CompletePages();
        }
    }
    // Either handle may be null, for instance when no other child was active; UpdateLayerMenu
    // ignores it.
    UpdateLayerMenu(deactivated);
    UpdateLayerMenu(activated);
    return result;
}

// The view covers the whole client area and paints it. Only the frame's own region is validated:
// validating the whole window would validate the view's update region too, and it would never paint.
void CSevaChildFrame::OnPaint()
{
    // The empty pair still matters: it validates the frame's update region, without which Windows
    // would keep sending WM_PAINT.
    PAINTSTRUCT paint;
    ::BeginPaint(m_hWnd, &paint);
    ::EndPaint(m_hWnd, &paint);
}

void CSevaChildFrame::OnSaveScreenAs()
{
    CDocumentEx* document = ActiveScreenDocEx();
    if (document == nullptr)
        return;
    // Preset to 1, so an answer of 1 that leaves the word untouched counts as stored. Any other
    // answer or value ends the command with the window still open.
    int32_t stored = 1;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SAVE_SCREEN_AS_DIALOG, document->GetScreenKey(),
                   reinterpret_cast<LPARAM>(&stored)) != 1 ||
        stored != 1)
        return;
    // Taken from the document and registered before the close below, which may destroy the
    // document as well.
    ScreenFileRequest record(document->GetScreenRecord());
    document->RegisterAddresses(record);
    HWND nextActive = nullptr;
    HWND mainWindow = nullptr;
    // Stays 0 when no main window is found, which rules out the menu update at the end.
    LRESULT found = 0;
    if (SendToSlot(SLOT_HUB, WM_HUB_GET_MAIN_WINDOW, 0, reinterpret_cast<LPARAM>(&mainWindow)) == 1 &&
        mainWindow != nullptr)
        found = ::SendMessageA(mainWindow, WM_CORE_MAIN_GET_ACTIVE_SCREEN, 0,
                               reinterpret_cast<LPARAM>(&nextActive));
    // Copied because m_hWnd cannot be read once the close has deleted the frame.
    const HWND self = m_hWnd;
    CloseAfterQuestion(); // may delete this frame
    // Decided from locals alone. If this frame was itself the active screen, nextActive equals
    // self and nothing is updated; the IsWindow test covers a window that vanished during the
    // close.
    if (found == 1 && nextActive != nullptr && nextActive != self && ::IsWindow(nextActive))
        UpdateLayerMenu(nextActive);
}

void CSevaChildFrame::OnUpdateSaveScreenAs(CCmdUI* pCmdUI)
{
    CScreenDocBase* document = ActiveScreenDocument();
    // Preset to 1: the screen list answers 1 for a library screen and may leave the word alone.
    int32_t library = 1;
    // Only a confirmed library screen disables the command. Without a document, with an answer
    // other than 1, or with the word changed to 0, it stays enabled.
    const bool isLibrary = document != nullptr &&
                           SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_LIBRARY_SCREEN, document->GetScreenKey(),
                                      reinterpret_cast<LPARAM>(&library)) == 1 &&
                           library == 1;
    pCmdUI->Enable(isLibrary ? FALSE : TRUE);
}

// The video-display tool stays disabled in a project of a model whose panels have none.
void CSevaChildFrame::OnUpdateToolCommand(CCmdUI* pCmdUI)
{
    if (pCmdUI->m_nID != kVideoDisplayTool)
    {
        pCmdUI->Enable(TRUE);
        return;
    }
    // Remains 0 if the project database does not fill it in, and the series' view table is then
    // asked about model 0.
    int32_t model = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    pCmdUI->Enable(ModelLacksVideoDisplay(CoreSeries().views, model) ? FALSE : TRUE);
}
