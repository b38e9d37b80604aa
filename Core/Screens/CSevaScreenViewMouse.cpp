// The mouse of the screen editing view around the base's tracking: the position shown in the main
// frame, the creation cursor, multi-point creation, vertex editing, completing a new text or picture,
// the end of a keyboard resize, and the context menus.
#include "Screens/CSevaScreenView.h"

#include "CMDIChildWnd.h"
#include "CWinApp.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaResourceIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Frame/CSevaMainFrame.h"
#include "MessageParam.h"
#include "Module.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/CurrentTool.h"
#include "Screens/SystemCursors.h"
#include "SeriesTable.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kFigureSection = 0;
constexpr uint32_t kPartSection = 1;
// The hit test's answer for a vertex under the point.
constexpr LRESULT kVertexHit = 1;
// The kind the library reports for a composite object.
constexpr int32_t kCompositeKind = 16;

bool IsMultiPointTool(int32_t code)
{
    return code == TYPE_POLYLINE || code == TYPE_POLYGON;
}

bool TakesContentOnPlacement(int32_t code)
{
    return code == TYPE_TEXT || code == TYPE_PICTURE;
}

// The first item of a non-empty selection is a figure.
bool StartsWithFigure(CObjectGroupList& selection)
{
    return selection.GetItemCount() > 0 && selection.FindSection(0) == kFigureSection;
}

void ArrowCursor()
{
    SystemCursors::Show(IDC_ARROW);
}
} // namespace

void CSevaScreenView::ToDrawAreaPoint(CPoint& point)
{
    ToLogical(point);
    ClampToDrawArea(point);
}

CObjectGroupList* CSevaScreenView::Selection()
{
    CScreenDocBase* document = GetScreenDocument();
    return document != nullptr ? &document->GetSelection() : nullptr;
}

// The library works the move or resize at this document's zoom, then keeps its own options.
void CSevaScreenView::WithDocumentZoom(void (CSevaScreenView::*step)(UINT, CPoint), UINT flags, CPoint point)
{
    EditorViewOptions options;
    if (CSevaMainFrame* main = CSevaMainFrame::Current())
        main->GetViewOptions(options);
    if (CScreenDocBase* document = GetScreenDocument())
        options.m_Zoom = document->GetZoom();
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, Ptr(options));
    (this->*step)(flags, point);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, Ptr(options));
}

void CSevaScreenView::BaseLButtonUp(UINT flags, CPoint point)
{
    CScrollViewEx::OnLButtonUp(flags, point);
}

void CSevaScreenView::BaseMouseMove(UINT flags, CPoint point)
{
    CScrollViewEx::OnMouseMove(flags, point);
}

void CSevaScreenView::OnLButtonDown(UINT nFlags, CPoint point)
{
    ToDrawAreaPoint(point);
    ::SetCapture(m_hWnd);
    switch (GetMouseMode())
    {
    case kModeToolArmed:
        CScrollViewEx::OnLButtonDown(nFlags, point);
        // A refused placement has left the tool mode already: nothing waits for a drag then.
        if (GetMouseMode() == kModeSizingNew)
            SetMouseMode(IsMultiPointTool(CurrentToolCode()) ? kModeAddingVertices : kModePlacedWaiting);
        break;
    case kModeOverHandle:
        m_ptAnchor = point;
        SetMouseMode(kModeResizing);
        break;
    default:
        if (GetMouseMode() == kModePointEdit)
            PickVertexAt(nFlags, point);
        CScrollViewEx::OnLButtonDown(nFlags, point);
        break;
    }
    NotifySelectionChanged();
    HideStructureDiagram();
}

void CSevaScreenView::PickVertexAt(UINT flags, CPoint point)
{
    CObjectGroupList* selection = Selection();
    if (selection == nullptr || !StartsWithFigure(*selection))
        return;
    FigureRecord& tracking = GetTrackingRecord();
    tracking.m_StartPoint = point;
    tracking.m_EndPoint = point;
    tracking.m_Objects = *selection;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EDIT_POINT, flags, Ptr(tracking));
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_HIT_TEST, 0, Ptr(tracking)) == kVertexHit)
    {
        SetMouseMode(kModePointEditDragging);
        SetToolCursor(kCursorVertex);
    }
    else
        ArrowCursor();
}

void CSevaScreenView::HideStructureDiagram()
{
    HWND diagram = nullptr;
    SendToSlot(SLOT_CORE, WM_CORE_GET_STRUCTURE_DIAGRAM, 0, Ptr(diagram));
    if (diagram != nullptr)
        ::ShowWindow(diagram, SW_HIDE);
}

void CSevaScreenView::OnLButtonUp(UINT nFlags, CPoint point)
{
    ToDrawAreaPoint(point);
    ::ReleaseCapture();
    const int mode = GetMouseMode();
    if (mode == kModeMoving || mode == kModeResizing)
    {
        if (m_bKeyStep == 1)
        {
            SetMouseMode(kModeIdle);
            m_bKeyStep = 0;
            Invalidate(TRUE);
        }
        else
            WithDocumentZoom(&CSevaScreenView::BaseLButtonUp, nFlags, point);
    }
    else if ((mode == kModeSizingNew || mode == kModePlacedWaiting) &&
             TakesContentOnPlacement(CurrentToolCode()))
        CompleteNewObject(nFlags, point);
    else
        CScrollViewEx::OnLButtonUp(nFlags, point);
    NotifySelectionChanged();
}

// A new text or picture gets its content now; without it the object goes, leaving no undo entry.
void CSevaScreenView::CompleteNewObject(UINT flags, CPoint point)
{
    CObjectGroupList* selection = Selection();
    ScreenObjectRecord packet;
    if (selection != nullptr)
        packet.m_Objects = *selection;
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EDIT_SELECTION, 0, Ptr(packet)) != 0)
    {
        CScrollViewEx::OnLButtonUp(flags, point);
        return;
    }
    DeleteSelection(kDeleteWithoutUndo);
    Default();
    UpdateSelection(1);
    Invalidate(TRUE);
}

void CSevaScreenView::OnMouseMove(UINT nFlags, CPoint point)
{
    ShowPanelPosition(point);
    CSevaMainFrame* main = CSevaMainFrame::Current();
    if (main != nullptr && main->MDIGetActive() != GetParentFrame())
    {
        const int state = MainToolState();
        if (state == kToolStateOnce || state == kToolStateRepeated)
            SetCreationCursor();
        return;
    }
    ToDrawAreaPoint(point);
    switch (GetMouseMode())
    {
    case kModeIdle:
    case kModePointEdit:
    case kModePointEditOverHandle:
        HoverAt(nFlags, point);
        break;
    case kModeToolArmed:
        SetCreationCursor();
        Default();
        break;
    case kModeMoving:
    case kModeResizing:
        WithDocumentZoom(&CSevaScreenView::BaseMouseMove, nFlags, point);
        break;
    default:
        CScrollViewEx::OnMouseMove(nFlags, point);
        break;
    }
}

void CSevaScreenView::HoverAt(UINT flags, CPoint point)
{
    CScrollViewEx::OnMouseMove(flags, point);
    CObjectGroupList* selection = Selection();
    if (selection == nullptr || !StartsWithFigure(*selection))
        return;
    const int mode = GetMouseMode();
    if (mode == kModePointEditOverHandle)
        SetToolCursor(kCursorVertex);
    else if (mode == kModeIdle || mode == kModePointEdit)
        ArrowCursor();
}

// The status bar shows the pointer in panel dots.
void CSevaScreenView::ShowPanelPosition(CPoint point)
{
    CScreenDocBase* document = GetScreenDocument();
    const float zoom = document != nullptr ? document->GetZoom() : 0.0f;
    CWnd* main = AfxGetMainWnd();
    if (zoom == 0.0f || main == nullptr)
        return;
    ToLogical(point);
    int32_t position[2] = {static_cast<int32_t>(point.x / zoom), static_cast<int32_t>(point.y / zoom)};
    main->SendMessage(WM_CORE_MAIN_SHOW_TEXT_200, 0, reinterpret_cast<LPARAM>(position));
}

void CSevaScreenView::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (!SelectionHoldsComposite() && !IsVertexMode(GetMouseMode()))
        ShowContextMenu(point);
    Default();
}

bool CSevaScreenView::IsVertexMode(int mode)
{
    return mode == kModePointEdit || mode == kModePointEditMoving || mode == kModePointEditDragging ||
           mode == kModePointEditOverHandle;
}

// A composite figure among the selected figures (or the group around one) has no menu.
bool CSevaScreenView::SelectionHoldsComposite()
{
    CObjectGroupList* selection = Selection();
    CScreenDocBase* document = GetScreenDocument();
    if (selection == nullptr || document == nullptr)
        return false;
    const int figures = selection->GetObjectCountInSection(kFigureSection);
    for (int index = 0; index < figures && index < selection->GetItemCount(); ++index)
    {
        CObjectGroupItem item;
        selection->GetAt(index, item);
        ObjectTextRecord answer;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_QUERY_OBJECT, item.GetReference(), Ptr(answer));
        if (answer.m_TypeCode == kCompositeKind)
            return true;
    }
    return false;
}

UINT CSevaScreenView::ContextMenuId()
{
    CObjectGroupList* selection = Selection();
    if (selection != nullptr && selection->GetObjectCount() > 0)
        return selection->GetSectionSize(kPartSection) > 0 ? IDR_SEVA_PARTS_MENU : IDR_SEVA_FIGURES_MENU;
    int32_t model = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, Ptr(model));
    return ModelNamedForVideoDisplay(CoreSeries().views, model) ? IDR_SEVA_VIDEO_SCREEN_MENU
                                                                : IDR_SEVA_SCREEN_MENU;
}

// Every entry takes its state from the command-update handlers, as the main window's menus do, so
// that Paste, Undo and Redo show greyed with nothing to paste, undo or redo; the state item is then
// greyed unless one object with states is selected. The menu is shown without asking anyone again,
// so that it stays greyed; the chosen command goes to the main window.
void CSevaScreenView::ShowContextMenu(CPoint point)
{
    const UINT menuId = ContextMenuId();
    HMENU menu = ::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(menuId));
    HMENU popup = menu != nullptr ? ::GetSubMenu(menu, 0) : nullptr;
    CWnd* main = AfxGetMainWnd();
    if (popup == nullptr || main == nullptr)
    {
        if (menu != nullptr)
            ::DestroyMenu(menu);
        return;
    }
    ScreenObjectRecord packet;
    if (CObjectGroupList* selection = Selection())
        packet.m_Objects = *selection;
    int32_t stateAnswer = 0;
    main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_QUERY_19, reinterpret_cast<WPARAM>(&stateAnswer),
                   Ptr(packet)) == 0)
        ::EnableMenuItem(popup, menuId == IDR_SEVA_PARTS_MENU ? 1 : 0, MF_BYPOSITION | MF_GRAYED);
    ::ClientToScreen(m_hWnd, &point);
    const UINT command = static_cast<UINT>(::TrackPopupMenu(
        popup, TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, 0, m_hWnd, nullptr));
    ::DestroyMenu(menu);
    if (command != 0)
        main->SendMessage(WM_COMMAND, command, 0);
}
