// The Seva workspace's requests about screens, the active view and document and the main frame.
#include "CSevaWorkspace.h"

#include "MessageParam.h"
#include "Screens/CChildFrame.h"
#include "Screens/CDocumentEx.h"
#include "Screens/CScreenDocTemplate.h"
#include "Frame/CSevaMainFrame.h"
#include "Screens/CSevaScreenView.h"
#include "StructureDiagram/CSevaStructureDiagramView.h"
#include "CString.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/Online/OnlineMessages.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Screens/SelectionTypeCodes.h"
#include "SlotTable.h"

namespace
{
constexpr UINT kMenuItemWhenSet = 25401;
constexpr UINT kMenuItemWhenClear = 25415;

// Null when there is no main frame, no active view, or an active view of another class, since
// dynamic_cast passes null through. One null test is therefore enough for the callers.
CSevaScreenView* ActiveScreenView()
{
    CSevaMainFrame* frame = CSevaMainFrame::Current();
    return frame != nullptr ? dynamic_cast<CSevaScreenView*>(frame->GetActiveScreenView()) : nullptr;
}

CDocumentEx* ActiveScreenDocument()
{
    CSevaMainFrame* frame = CSevaMainFrame::Current();
    return frame != nullptr ? dynamic_cast<CDocumentEx*>(frame->GetActiveScreenDocument()) : nullptr;
}

// Both open handlers call this only after the screen's content has opened, so a failed open
// requests no undo stack for its key.
void CreateUndoStack(uint32_t screenKey)
{
    SendToSlot(SLOT_UNDO_REDO, WM_UNDO_CREATE_STACK, 0, static_cast<LPARAM>(screenKey));
}

// The screen list's window of the screen before the open: a new frame hands the list its window
// when it is created.
HWND KeptScreenWindow(const ScreenFileRequest& record)
{
    // Answers null unless the project manager answers 1, and CloseFailedScreen then hands that
    // null back as the list's window.
    HWND window = nullptr;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_WINDOW, record.m_OwnerKey,
                   reinterpret_cast<LPARAM>(&window)) != 1)
        return nullptr;
    return window;
}

// A window whose screen did not open would show an empty screen that no save reaches: its frame
// and view go with the document, the pane views stay, and the screen list keeps the window it had.
void CloseFailedScreen(CDocument* document, HWND keptWindow)
{
    // GetNextView moves the position on with each call, so the loop ends after the last view; it
    // stops earlier at the first view whose parent frame is a CChildFrame.
    for (POSITION position = document->GetFirstViewPosition(); position != nullptr;)
        if (auto* frame = dynamic_cast<CChildFrame*>(document->GetNextView(position)->GetParentFrame()))
        {
            // Has to come before OnCloseDocument, which destroys the frame and would take windows
            // still attached to it along.
            frame->DetachPaneViews();
            break;
        }
    // The document may delete itself here, as framework documents do by default, so neither this
    // function nor its callers may use the pointer afterwards.
    document->OnCloseDocument();
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_OPENING_FRAME, reinterpret_cast<WPARAM>(keptWindow), 0);
}
} // namespace

// Null for a kind without a template; callers take that as a screen that cannot be opened. The
// structure diagram's open uses this lookup too.
CScreenDocTemplate* CSevaWorkspace::GetDocTemplate(uint32_t screenKind) const
{
    switch (screenKind)
    {
    case kBaseScreenKind:
        return m_baseScreenTemplate;
    case kPopupScreenKind:
        return m_popupScreenTemplate;
    case kLibraryScreenKind:
        return m_libraryScreenTemplate;
    case kStructureDiagramKind:
        return m_structureDiagramTemplate;
    }
    return nullptr;
}

// On null there is nothing left for the caller to clean up: either no document was made, or one of
// an unexpected class was closed here. On a document the caller takes over that duty and must call
// CloseFailedScreen itself if filling it fails.
CDocumentEx* CSevaWorkspace::OpenScreenDocument(ScreenFileRequest& record, HWND keptWindow)
{
    CScreenDocTemplate* screenTemplate = GetDocTemplate(record.ScreenKind());
    if (screenTemplate == nullptr)
        return nullptr;
    CDocument* document = screenTemplate->OpenScreenDocument(nullptr, TRUE, &record);
    auto* screenDocument = dynamic_cast<CDocumentEx*>(document);
    if (document != nullptr && screenDocument == nullptr)
        CloseFailedScreen(document, keptWindow);
    return screenDocument;
}

// Opens the screen without loading content: the window is made first, then OpenEmpty sets it up
// from the record. An answer of 0 undoes the open; any other value goes back to the caller.
LRESULT CSevaWorkspace::OnOpenScreen(WPARAM, LPARAM lParam)
{
    auto* record = ParamAs<ScreenFileRequest>(lParam);
    if (record == nullptr)
        return 0;
    // Must be read before the document is opened, because the new frame replaces the window that
    // the list holds; read later, it would give back the very frame being closed.
    const HWND keptWindow = KeptScreenWindow(*record);
    CDocumentEx* document = OpenScreenDocument(*record, keptWindow);
    if (document == nullptr)
        return 0;
    int answer = document->OpenEmpty(*record);
    if (answer == 0)
    {
        CloseFailedScreen(document, keptWindow);
        return 0;
    }
    CreateUndoStack(record->m_OwnerKey);
    return answer;
}

// The loading counterpart of OnOpenScreen, with the same order: keep the old window, open the
// document, fill it, and create the undo stack last.
LRESULT CSevaWorkspace::OnOpenScreenEx(WPARAM wParam, LPARAM lParam)
{
    auto* record = ParamAs<ScreenFileRequest>(lParam);
    CSevaMainFrame* frame = CSevaMainFrame::Current();
    if (frame != nullptr)
    {
        // The options are read, changed in one field and written back whole, so the others keep
        // their values. This happens before the record is checked, so it takes effect even when
        // the open is refused.
        EditorViewOptions options;
        frame->GetViewOptions(options);
        options.m_Word3 = 1;
        frame->SetViewOptions(options);
    }
    if (record == nullptr)
        return 0;
    const HWND keptWindow = KeptScreenWindow(*record);
    CDocumentEx* document = OpenScreenDocument(*record, keptWindow);
    if (document == nullptr)
        return 0;
    // The low byte of wParam goes along as a character. Only 1 counts as success here, unlike
    // OnOpenScreen where any nonzero answer does: an answer of 2 closes the window again and is
    // still returned as 2.
    int answer = document->LoadAndShow(static_cast<char>(wParam), *record);
    if (answer != 1)
    {
        CloseFailedScreen(document, keptWindow);
        return answer;
    }
    CreateUndoStack(record->m_OwnerKey);
    if (frame != nullptr)
        frame->SendMessage(WM_CORE_MAIN_NOP_6115, 0, 0);
    return answer;
}

LRESULT CSevaWorkspace::OnViewRequest1064(WPARAM, LPARAM)
{
    CSevaScreenView* view = ActiveScreenView();
    return view != nullptr ? view->OnDeleteRequest() : 0;
}

LRESULT CSevaWorkspace::OnViewKey(WPARAM wParam, LPARAM)
{
    CSevaScreenView* view = ActiveScreenView();
    return view != nullptr ? view->OnViewKey(static_cast<UINT>(wParam)) : 0;
}

LRESULT CSevaWorkspace::OnGuiTick(WPARAM, LPARAM)
{
    CSevaMainFrame* frame = CSevaMainFrame::Current();
    // A frame object can exist while its window does not, before creation or after destruction;
    // the tick is then skipped but still answered with 1.
    if (frame != nullptr && frame->GetSafeHwnd() != nullptr)
        if (CSevaScreenView* view = ActiveScreenView())
            view->OnPeriodicUpdate();
    return 1;
}

// Sends the active document's selection to the screen entities together with lParam as the value
// to set. It answers 1 even without an active document, so the answer does not report a change.
LRESULT CSevaWorkspace::OnSendActiveObjects(WPARAM, LPARAM lParam)
{
    CDocumentEx* document = ActiveScreenDocument();
    if (document == nullptr)
        return 1;
    ValueTargetRequest value;
    value.m_Mode = 1;
    value.m_Operation = 2;
    value.m_Value = static_cast<int32_t>(lParam);
    ScreenObjectRecord request;
    request.m_OwnerKey = document->GetScreenKey();
    request.m_Objects = document->GetSelection();
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_VALUE_AND_TARGET, reinterpret_cast<WPARAM>(&value),
               reinterpret_cast<LPARAM>(&request));
    request.m_Objects.RemoveAll();
    // A null sender leaves no view out, so the active view is updated as well.
    document->UpdateAllViews(nullptr);
    return 1;
}

// The frame is drawn again only when the flag was set: the screen-object library clears it on every
// click that hits nothing and every deletion, and a redraw of the whole frame, its panes and views
// included, would show the same picture.
LRESULT CSevaWorkspace::OnClearViewFlag(WPARAM, LPARAM)
{
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
    {
        EditorViewOptions options;
        frame->GetViewOptions(options);
        if (options.m_ShowInputOrder == 0)
            return 1;
        options.m_ShowInputOrder = 0;
        frame->SetViewOptions(options);
        frame->Redraw();
    }
    return 1;
}

// Reads the flag that OnClearViewFlag clears and reduces it to 0 or 1; without a main frame it
// counts as clear.
LRESULT CSevaWorkspace::OnGetViewFlag(WPARAM, LPARAM)
{
    CSevaMainFrame* frame = CSevaMainFrame::Current();
    if (frame == nullptr)
        return 0;
    EditorViewOptions options;
    frame->GetViewOptions(options);
    return options.m_ShowInputOrder != 0 ? 1 : 0;
}

LRESULT CSevaWorkspace::OnViewRequest1089(WPARAM, LPARAM)
{
    CSevaScreenView* view = ActiveScreenView();
    return view != nullptr ? view->OnClearSelectionRequest() : 0;
}

LRESULT CSevaWorkspace::OnRecalcMainFrame(WPARAM, LPARAM)
{
    CSevaMainFrame* frame = CSevaMainFrame::Current();
    if (frame != nullptr && frame->GetSafeHwnd() != nullptr)
    {
        frame->RecalcLayout();
        frame->RefreshOverlayDropDown();
    }
    return 1;
}

// Without a main frame the caller's record is left untouched while the answer is still 1, so the
// caller should fill it with defaults beforehand.
LRESULT CSevaWorkspace::OnGetViewOptions(WPARAM, LPARAM lParam)
{
    CSevaMainFrame* frame = CSevaMainFrame::Current();
    if (auto* options = ParamAs<EditorViewOptions>(lParam); options != nullptr && frame != nullptr)
        frame->GetViewOptions(*options);
    return 1;
}

LRESULT CSevaWorkspace::OnPassToMainFrame(WPARAM, LPARAM lParam)
{
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->PassThrough(lParam);
    return 1;
}

LRESULT CSevaWorkspace::OnUpdateMainFrame(WPARAM wParam, LPARAM)
{
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
    {
        frame->UpdateFrame(wParam, 1);
        frame->UpdateFrame(wParam, 4);
        // The frame of an opened project is as the open leaves it on every path: its title names the
        // project, and its status bar says whether online mode runs.
        OnUpdateTitle(0, 0);
        // Starts at 0 so that the status bar shows online mode as off when nothing writes to the
        // variable.
        int32_t online = 0;
        SendToSlot(SLOT_ONLINE, WM_ONLINE_IS_ACTIVE, 0, Ptr(online));
        frame->ShowOnlineState(online != 0);
    }
    return 1;
}

// wParam picks which of two menu items gets the text: 0 changes item 25415, any other value item
// 25401. A null text changes nothing.
LRESULT CSevaWorkspace::OnSetMenuText(WPARAM wParam, LPARAM lParam)
{
    CSevaMainFrame* frame = CSevaMainFrame::Current();
    if (auto* text = ParamAs<CString>(lParam); text != nullptr && frame != nullptr)
        frame->SetMenuItemText(wParam != 0 ? kMenuItemWhenSet : kMenuItemWhenClear, *text);
    return 1;
}

// The two halves are guarded separately, so the frame is redrawn even when no document is active.
LRESULT CSevaWorkspace::OnRefreshAllViews(WPARAM, LPARAM)
{
    if (CDocumentEx* document = ActiveScreenDocument())
        document->UpdateAllViews(nullptr);
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->Redraw();
    return 1;
}

// The rectangle of a selected picture display: its start point into wParam, its end point into lParam.
LRESULT CSevaWorkspace::OnActiveObjectsRequest(WPARAM wParam, LPARAM lParam)
{
    // Both parameters must point to two consecutive int32_t values, x first and then y.
    auto* first = reinterpret_cast<int32_t*>(wParam);
    auto* second = ParamAs<int32_t>(lParam);
    CDocumentEx* document = ActiveScreenDocument();
    if (document == nullptr || first == nullptr || second == nullptr)
        return 1;
    CObjectGroupList& selection = document->GetSelection();
    CDWordArray codes;
    GetSelectionTypeCodes(selection, codes);
    BOOL holdsPictureDisplay = FALSE;
    // One matching code anywhere in the selection is enough to set the flag, and later codes
    // cannot clear it again.
    for (int i = 0; i < codes.GetSize(); ++i)
        holdsPictureDisplay |= static_cast<int32_t>(codes.GetAt(i)) == TYPE_PICTURE_DISPLAY;
    CObjectGroupItem item;
    if (!holdsPictureDisplay || !selection.GetAt(0, item))
        return 1;
    PictureDisplayRecord record;
    // The outputs are written only when the record was read. A display from (10, 20) to (110, 70)
    // gives first = {10, 20} and second = {110, 70}. On every other path they keep their old
    // values and the answer is 1 all the same, so the caller has to preset them to notice.
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, item.GetReference(),
                   reinterpret_cast<LPARAM>(&record)) == 1)
    {
        first[0] = record.m_StartPoint.x;
        first[1] = record.m_StartPoint.y;
        second[0] = record.m_EndPoint.x;
        second[1] = record.m_EndPoint.y;
    }
    return 1;
}

// Passes the project manager's answer through unchanged; 0 also stands for no active document.
LRESULT CSevaWorkspace::OnActiveScreenToProject(WPARAM, LPARAM lParam)
{
    CDocumentEx* document = ActiveScreenDocument();
    if (document == nullptr)
        return 0;
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_BACKGROUND, document->GetScreenKey(), lParam);
}

// lParam must point to room for two int32_t values, width then height. They stay as they were when
// no document is active, although the answer is 1.
LRESULT CSevaWorkspace::OnGetActiveScreenSize(WPARAM, LPARAM lParam)
{
    auto* size = ParamAs<int32_t>(lParam);
    CDocumentEx* document = ActiveScreenDocument();
    if (size != nullptr && document != nullptr)
    {
        size[0] = document->GetScreenRecord().ScreenWidth();
        size[1] = document->GetScreenRecord().ScreenHeight();
    }
    return 1;
}

LRESULT CSevaWorkspace::OnRedrawMainFrame(WPARAM, LPARAM)
{
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->Redraw();
    return 1;
}

// The state is read through the pointer during the call and handed on by value; without an active
// screen view it is dropped and the answer is still 1.
LRESULT CSevaWorkspace::OnSetActiveViewState(WPARAM, LPARAM lParam)
{
    CSevaScreenView* view = ActiveScreenView();
    if (auto* state = ParamAs<int32_t>(lParam); state != nullptr && view != nullptr)
        view->SetUndoState(*state);
    return 1;
}
