// The requests the core, the screen documents, views and frames and the online window send the
// editor frame (messages 6026 to 6124, 1073 and 1074), and the frame's own pane and tool state.
#include "Frame/CSevaMainFrame.h"

#include <algorithm>
#include <cstdio>

#include "CBCGPRibbonStatusBar.h"
#include "CDWordArray.h"
#include "Frame/CTextRibbonProgressBar.h"
#include "Frame/CZoomRibbonSlider.h"
#include "CMDIChildWnd.h"
#include "CView.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "MessageParam.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/CScrollViewEx.h"
#include "Screens/SelectionTypeCodes.h"
#include "SeriesTable.h"
#include "SlotTable.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "UiText.h"

namespace
{
// The status bar's first pane, where a status the project manager reports is shown.
constexpr UINT kModePane = 35119;
constexpr UINT kZoomPane = 32971;
constexpr UINT kOnlineScreenEdit = 32896;
// The upper end of the zoom slider; SliderPositionOfZoom clamps to it.
constexpr int kSliderPositions = 10000;

// The field number of each layout edit (request 6094) and of each mode command (6114).
struct CommandField
{
    UINT commandId;
    int32_t field;
};
// The commands 59395 to 59398 are also the ids of the X, Y and the two size boxes in the ribbon's
// layout category.
constexpr CommandField kAlignModeFields[] = {{32954, 1}, {59395, 2}, {59396, 3}, {59397, 4}, {59398, 5}};
constexpr CommandField kModeFields[] = {{59394, 1}, {59400, 2}};

// Looks the command up and writes its field number to the target: 59397 in the first table writes
// 4. A command that is not listed leaves the target unchanged and the answer is still 1, so the
// sender must preset the target to recognise that case.
template <size_t N> LRESULT WriteCommandField(const CommandField (&table)[N], WPARAM commandId, LPARAM target)
{
    auto* field = reinterpret_cast<int32_t*>(target);
    for (const CommandField& entry : table)
        if (entry.commandId == commandId && field != nullptr)
            *field = entry.field;
    return 1;
}
} // namespace

// Calls visit for the active view of each MDI child frame. Children without a permanent frame
// object, an active view or a view window are left out. The next sibling is read from the current
// child after visit returns, so visit must not destroy or reorder the child windows.
template <typename Visit> void CSevaMainFrame::ForEachChildView(Visit visit)
{
    if (m_hWndMDIClient == nullptr)
        return;
    for (HWND child = ::GetWindow(m_hWndMDIClient, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
    {
        auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(child));
        CView* view = frame != nullptr ? frame->GetActiveView() : nullptr;
        if (view != nullptr && view->GetSafeHwnd() != nullptr)
            visit(*view);
    }
}

// Keeps the bare pointer, and null gives the place back to the pane's own view. GetPaneView later
// calls into the stored view, so the entry has to be cleared before that view is deleted.
void CSevaMainFrame::SetPaneView(PaneView pane, CView* view)
{
    m_paneViews[static_cast<int>(pane)] = view;
}

// A view set in a pane's place comes first; otherwise the view the pane made, when it has one.
CView* CSevaMainFrame::GetPaneView(PaneView pane) const
{
    if (pane == PaneView::Compare && !CoreSeries().panes.comparePane)
        return nullptr;
    CView* view = m_paneViews[static_cast<int>(pane)];
    if (view == nullptr)
    {
        // Indexed by the PaneView value, so the order here must follow the order of the
        // enumerators.
        const CViewPaneBar* bars[] = {&m_projectTreePane, &m_objectTextPane, &m_screenListPane,
                                      &m_partRepresentationPane, &m_compareTreePane};
        view = dynamic_cast<CView*>(bars[static_cast<int>(pane)]->GetView());
    }
    // A view whose window is not there counts as no view, so callers may use the handle without
    // another test.
    return view != nullptr && view->GetSafeHwnd() != nullptr ? view : nullptr;
}

// Acts on the project tree alone; a call for another pane changes nothing.
void CSevaMainFrame::HidePane(Pane pane)
{
    if (pane == Pane::ProjectTree && m_projectTreePane.GetSafeHwnd() != nullptr)
        m_projectTreePane.ShowControlBar(FALSE, FALSE, FALSE);
}

// Answers 0 when the pane has no view, which the caller cannot tell from a view that itself
// answers 0.
LRESULT CSevaMainFrame::SendToPaneView(PaneView pane, UINT message, WPARAM wParam, LPARAM lParam)
{
    CView* view = GetPaneView(pane);
    return view != nullptr ? ::SendMessageA(view->GetSafeHwnd(), message, wParam, lParam) : 0;
}

// The frame's own tool state is set first and is set even without a tool box window; the tool box
// is then told, so that both agree on the tool.
void CSevaMainFrame::SetCurrentTool(int tool)
{
    SetToolState(tool);
    if (m_toolBox.GetSafeHwnd() != nullptr)
        m_toolBox.ResetLastTool(tool);
}

// Works on the bare window handles, so it also reaches children that ForEachChildView would pass
// over. The windows are marked, not painted: painting follows with their next WM_PAINT.
void CSevaMainFrame::InvalidateScreenFrames()
{
    if (m_hWndMDIClient == nullptr)
        return;
    for (HWND child = ::GetWindow(m_hWndMDIClient, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
        ::RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT CSevaMainFrame::OnBroadcast6038(WPARAM wParam, LPARAM lParam)
{
    ForEachChildView([&](CView& view) { ::SendMessageA(view.GetSafeHwnd(), WM_CORE_VIEW_SET_REDRAW, wParam, lParam); });
    return 1;
}

// Forwards the same message as OnBroadcast6038 and then marks the view for repainting. The message
// is sent, not posted, so the view has handled it before it is invalidated.
LRESULT CSevaMainFrame::OnBroadcastToViews(WPARAM wParam, LPARAM lParam)
{
    ForEachChildView(
        [&](CView& view)
        {
            ::SendMessageA(view.GetSafeHwnd(), WM_CORE_VIEW_SET_REDRAW, wParam, lParam);
            view.Invalidate(TRUE);
        });
    return 1;
}

// Appends to the caller's array without clearing it. A pane without a view adds nothing, so an
// entry's position does not tell which pane it belongs to. Window handles have 32 significant
// bits, so the narrowing to DWORD loses nothing.
LRESULT CSevaMainFrame::OnGetPaneWindows(WPARAM, LPARAM lParam)
{
    auto* windows = reinterpret_cast<CDWordArray*>(lParam);
    if (windows == nullptr)
        return 1;
    for (PaneView pane : {PaneView::ProjectTree, PaneView::ObjectText, PaneView::PartRepresentation, PaneView::ScreenList})
        if (CView* view = GetPaneView(pane))
            windows->Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(view->GetSafeHwnd())));
    return 1;
}

// wParam shows or hides the project tree, and lParam says whether it is also activated.
LRESULT CSevaMainFrame::OnTreePaneRequest(WPARAM wParam, LPARAM lParam)
{
    if (m_projectTreePane.GetSafeHwnd() != nullptr)
        m_projectTreePane.ShowControlBar(wParam != 0, FALSE, lParam != 0);
    return 1;
}

LRESULT CSevaMainFrame::OnSelectTool(WPARAM, LPARAM lParam)
{
    SetCurrentTool(static_cast<int>(lParam));
    return 1;
}

LRESULT CSevaMainFrame::OnGetScreenSize(WPARAM wParam, LPARAM lParam)
{
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? ::SendMessageA(child->GetSafeHwnd(), WM_CORE_FRAME_GET_SCREEN_SIZE, wParam, lParam) : 0;
}

// Every mouse move over a screen sends its position: the panes show the last one when the program
// next waits for input, as the commands' states are brought up to date, not once a move. A refresh
// (no position) shows it at once.
LRESULT CSevaMainFrame::OnShowPosition(WPARAM, LPARAM lParam)
{
    const auto* position = reinterpret_cast<const int32_t*>(lParam);
    if (position == nullptr)
    {
        ShowPendingPosition();
        UpdateWindow();
        return 1;
    }
    // The numbers are copied because the pointer belongs to the sender and is read later. Each
    // move overwrites the one before, so a hundred moves between two idle phases change the panes
    // once.
    m_pendingPosition[0] = position[0];
    m_pendingPosition[1] = position[1];
    m_positionPending = true;
    return 1;
}

// The pending values are written before the base class updates the commands, so one idle phase
// brings both up to date.
LRESULT CSevaMainFrame::OnIdleUpdate(WPARAM wParam, LPARAM lParam)
{
    ShowPendingPosition();
    ShowPendingSelectionFields();
    return CVQMainFrame::OnIdleUpdateCmdUI(wParam, lParam);
}

void CSevaMainFrame::ShowPendingPosition()
{
    if (!m_positionPending)
        return;
    // The flag is cleared here and set again by the next move, so idle phases without a move leave
    // the status bar alone.
    m_positionPending = false;
    CString label;
    CString text;
    FetchMessageText(TXT_MSG_POSITION_X_LABEL, label);
    // Both panes change together: they are drawn again together.
    m_wndStatusBar.BeginJoinedInvalidation();
    text.Format("%s%ld\n", static_cast<LPCSTR>(label), static_cast<long>(m_pendingPosition[0]));
    SetPositionText(m_xPane, text);
    FetchMessageText(TXT_MSG_POSITION_Y_LABEL, label);
    text.Format("%s%ld\n", static_cast<LPCSTR>(label), static_cast<long>(m_pendingPosition[1]));
    SetPositionText(m_yPane, text);
    m_wndStatusBar.EndJoinedInvalidation();
}

// The project manager sends its status record under this number: the frame shows the status, the
// record's message text followed by the text of its step, and brings its window up to date.
LRESULT CSevaMainFrame::OnShowStatus(WPARAM, LPARAM lParam)
{
    if (const auto* status = reinterpret_cast<const MainStatusRequest*>(lParam))
    {
        CString text;
        CString step;
        FetchMessageText(static_cast<UINT>(status->m_TextNumber), text);
        // A step of 0 or less means there is none, and its text stays empty.
        if (status->m_Value > 0)
            FetchMessageText(static_cast<UINT>(status->m_Value), step);
        // The blank is put in only between two texts: "Loading" and "Screens" give "Loading
        // Screens", while a step alone is shown without a leading blank.
        if (!step.IsEmpty())
            text += text.IsEmpty() ? step : " " + step;
        SetStatusText(m_wndStatusBar.FindElement(kModePane), text);
    }
    // Paints now instead of waiting for the message loop, and does so without a record too.
    UpdateWindow();
    return 1;
}

LRESULT CSevaMainFrame::OnRefreshScreenList(WPARAM wParam, LPARAM)
{
    // Without a screen list view the project manager is not asked at all and the answer is 1.
    CView* view = GetPaneView(PaneView::ScreenList);
    if (view == nullptr)
        return 1;
    // Has to be matched by the end message below, so no return may be put between the two.
    SendToSlot(SLOT_HUB, WM_HUB_BEGIN_WAIT_CURSOR, 0, 0);
    // The project manager refreshes its list before the view is told to show it; its answer, not
    // the view's, goes back to the sender.
    const LRESULT answer = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_REFRESH_SCREEN_LIST_2, 0, 0);
    ::SendMessageA(view->GetSafeHwnd(), WM_CORE_PANE_VIEW_REFRESH, wParam, 0);
    SendToSlot(SLOT_HUB, WM_HUB_END_WAIT_CURSOR, 0, 0);
    return answer;
}

// Maps a zoom factor to the slider in pieces that meet at their ends: 50 % is 0, 100 % is 5000,
// 200 % is 6250, 300 % is 7500, 350 % is 8750 and 400 % is 10000. Half of the slider thus serves
// the range up to 100 %. In the first piece the cast comes before the multiplication, so the
// slider moves there in whole percents, 100 positions at a time.
int CSevaMainFrame::SliderPositionOfZoom(float factor)
{
    const float zoom = factor * 100.0f;
    int position = 0;
    if (zoom <= 100.0f)
        position = static_cast<int>(zoom - 50.0f) * 100;
    else if (zoom <= 300.0f)
        position = static_cast<int>((zoom - 100.0f) * 12.5f) + 5000;
    else if (zoom < 350.0f)
        position = static_cast<int>((zoom - 300.0f) * 25.0f) + 7500;
    else
        position = static_cast<int>((zoom - 350.0f) * 25.0f) + 8750;
    // Zooms below 50 % come out negative and those above 400 % exceed the slider; both stop at its
    // ends.
    return std::clamp(position, 0, kSliderPositions);
}

LRESULT CSevaMainFrame::OnSetZoomSlider(WPARAM wParam, LPARAM)
{
    // wParam carries the address of the factor, not the factor itself; 1.25 is shown as "125 %".
    // The text is written even when there is no slider.
    const auto* factor = reinterpret_cast<const float*>(wParam);
    if (factor == nullptr)
        return 1;
    if (m_zoomSlider != nullptr)
        m_zoomSlider->SetPos(SliderPositionOfZoom(*factor), TRUE);
    CString text;
    text.Format("%.0f %%", static_cast<double>(*factor * 100.0f));
    SetStatusText(m_wndStatusBar.FindElement(kZoomPane), text);
    return 1;
}

LRESULT CSevaMainFrame::OnRunCallback(WPARAM, LPARAM)
{
    // Runs the view's initial update once more; both message parameters are ignored.
    if (CView* view = GetPaneView(PaneView::PartRepresentation))
        view->OnInitialUpdate();
    return 1;
}

LRESULT CSevaMainFrame::OnEditWorkspaceSettings(WPARAM, LPARAM)
{
    return SendToSlot(SLOT_CORE, WM_CORE_EDIT_WORKSPACE_SETTINGS, 0, 0);
}

// The active screen view moves or resizes its selection to the rectangle; a selection of more than
// one object, or of one object other than a line, is placed as figures.
LRESULT CSevaMainFrame::OnActiveObjectsRequest(WPARAM wParam, LPARAM lParam)
{
    CView* view = GetActiveScreenView();
    auto* document = view != nullptr ? dynamic_cast<CScreenDocBase*>(view->GetDocument()) : nullptr;
    // The rectangle comes through lParam, so a missing one ends the request just as a missing
    // screen document does. With a document the view is known to exist too.
    if (document == nullptr || lParam == 0)
        return 1;
    CObjectGroupList objects;
    document->CopyObjectsTo(objects);
    CDWordArray typeCodes;
    GetSelectionTypeCodes(objects, typeCodes);
    const int count = typeCodes.GetSize();
    // Type code 0 is the line. One line gives 0, one object with another code gives 1, two lines
    // give 1, and an empty selection gives 0.
    const int figure = count > 0 && (static_cast<int32_t>(typeCodes[0]) != 0 || count > 1) ? 1 : 0;
    // Lives on the stack, which suffices because the message is sent and the view is done with it
    // on return.
    ActiveObjectsPlacement placement;
    placement.m_Figure = figure;
    placement.m_CommandId = static_cast<int32_t>(wParam);
    placement.m_Rect = *reinterpret_cast<const RECT*>(lParam);
    ::SendMessageA(view->GetSafeHwnd(), WM_CORE_VIEW_PLACE_SELECTION, 0, Ptr(placement));
    return 1;
}

LRESULT CSevaMainFrame::OnCommandToAlignMode(WPARAM wParam, LPARAM lParam)
{
    return WriteCommandField(kAlignModeFields, wParam, lParam);
}

LRESULT CSevaMainFrame::OnCommandToMode(WPARAM wParam, LPARAM lParam)
{
    return WriteCommandField(kModeFields, wParam, lParam);
}

LRESULT CSevaMainFrame::OnNotifyPartPane(WPARAM wParam, LPARAM)
{
    // The answer is 1 whether or not the pane has a view; the same holds for the two handlers that
    // follow.
    SendToPaneView(PaneView::PartRepresentation, WM_PARTREP_SHOW_NAMES, wParam, 0);
    return 1;
}

LRESULT CSevaMainFrame::OnNotifyTextView(WPARAM wParam, LPARAM lParam)
{
    SendToPaneView(PaneView::ObjectText, WM_TEXTVIEW_SET_COLUMNS, wParam, lParam);
    return 1;
}

LRESULT CSevaMainFrame::OnNotifyPartPane2(WPARAM wParam, LPARAM lParam)
{
    SendToPaneView(PaneView::PartRepresentation, WM_PARTREP_REFRESH, wParam, lParam);
    return 1;
}

LRESULT CSevaMainFrame::OnSendActiveObjects(WPARAM wParam, LPARAM)
{
    CView* view = GetActiveScreenView();
    auto* document = view != nullptr ? dynamic_cast<CScreenDocBase*>(view->GetDocument()) : nullptr;
    if (document == nullptr)
        return 1;
    // The list is local and handed over by address, so the receiver may use it during the call but
    // must not keep it.
    CObjectGroupList objects;
    document->CopyObjectsTo(objects);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_QUERY_168, wParam, Ptr(objects));
    return 1;
}

// The size is shown as a share of the database's maximum in 64 bits, clamped to the bar; without a
// maximum the bar keeps its position.
LRESULT CSevaMainFrame::OnShowProjectSize(WPARAM, LPARAM)
{
    ProjectOpenRecord settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(settings));
    // Stays 0 when the database gives no limit, which also keeps the division below from dividing
    // by zero.
    uint32_t maximum = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MEMORY_LIMIT, 0, Ptr(maximum));
    CString text;
    text.Format("%u %s", static_cast<unsigned>(settings.m_ProjectDataSize), "bytes");
    if (m_projectSizeBar == nullptr)
        return 1;
    m_projectSizeBar->SetText(text);
    if (maximum != 0)
    {
        // A percentage: 3,000,000 of 4,000,000 bytes gives 75. In 32 bits the product would
        // overflow from 42,949,673 bytes on.
        const uint64_t share = static_cast<uint64_t>(settings.m_ProjectDataSize) * 100u / maximum;
        const auto top = static_cast<uint64_t>(m_projectSizeBar->GetRangeMax());
        m_projectSizeBar->SetPos(static_cast<int>(std::min<uint64_t>(share, top)), TRUE);
    }
    m_projectSizeBar->Redraw();
    return 1;
}

LRESULT CSevaMainFrame::OnSetScreenNumber(WPARAM, LPARAM lParam)
{
    CString text;
    text.Format("%d", static_cast<int>(lParam));
    SetRibbonText(kOnlineScreenEdit, text);
    return 0;
}

// Answers 1 when the box holds a valid number, even without a target. The target is 16 bits wide,
// so a larger number is cut to its low 16 bits.
LRESULT CSevaMainFrame::OnGetScreenNumber(WPARAM, LPARAM lParam)
{
    int32_t number = 0;
    if (!ReadElementNumber(kOnlineScreenEdit, number))
        return 0;
    if (auto* target = reinterpret_cast<int16_t*>(lParam))
        *target = static_cast<int16_t>(number);
    return 1;
}

// The screen the panel shows online, as the screen box names it: the online steps go on from there,
// whichever screen the editor has open.
BOOL CSevaMainFrame::GetCurrentScreenNumber(int32_t& number) const
{
    return const_cast<CSevaMainFrame*>(this)->ReadElementNumber(kOnlineScreenEdit, number);
}

// Leaves the number untouched when it answers FALSE, for an empty box as well as for text the hub
// rejects.
BOOL CSevaMainFrame::ReadElementNumber(UINT id, int32_t& number)
{
    CString text = RibbonText(id);
    if (text.IsEmpty())
        return FALSE;
    // Starts as 0, so a check that goes unanswered counts as invalid. The check is needed because
    // atol turns text that is no number into 0, which would look like a real entry.
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, Ptr(text), Ptr(valid));
    if (valid != 1)
        return FALSE;
    number = static_cast<int32_t>(atol(text));
    return TRUE;
}

// Reads the document open in the editor, not the ribbon's screen box that GetCurrentScreenNumber
// reads; the two can name different screens. Without a screen document the three results stay as
// they were.
BOOL CSevaMainFrame::GetActiveScreen(int32_t& number, int32_t& kind, int32_t& reference)
{
    auto* document = dynamic_cast<CScreenDocBase*>(GetActiveScreenDocument());
    if (document == nullptr)
        return FALSE;
    number = document->GetScreenRecord().ScreenNumber();
    kind = document->GetScreenRecord().ScreenKind();
    reference = static_cast<int32_t>(document->GetScreenKey());
    return TRUE;
}

void CSevaMainFrame::ScreenWindowActivated()
{
    CView* view = GetActiveScreenView();
    // With no screen view active, the tool box keeps its former target and the overlay drop-down
    // its entries.
    if (view == nullptr)
        return;
    m_toolBoxTarget = view;
    // The cast gives null for a view of another class, so the tool box then gets no target,
    // although m_toolBoxTarget still records the view.
    m_toolBox.SetTargetView(dynamic_cast<CScrollViewEx*>(view));
    RefreshOverlayDropDown(view);
}
