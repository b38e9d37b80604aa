// The edit commands of the screen view: undo and redo, the clipboard, duplicate and delete, select
// all, vertex editing, grouping, the stacking order and the neighbouring screens, with the rules by
// which each is enabled. Most of them are the edit operations of the scrolling view underneath or of
// the screen document.
#include "CCmdUI.h"
#include "CDWordArray.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "MessageParam.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/CSevaScreenView.h"
#include "Screens/GridFrameSuspension.h"
#include "Screens/ScreenViewCommands.h"
#include "Screens/SelectionStyle.h"
#include "SlotTable.h"

namespace
{
constexpr int kEditableVertices = 41;
constexpr WPARAM kAnchorFlag = 1;
constexpr WPARAM kRefreshKeypadFlag = 1;
constexpr int kOneStep = 1;

int32_t CountOf(UINT message, WPARAM key)
{
    int32_t count = 0;
    SendToSlot(SLOT_UNDO_REDO, message, key, Ptr(count));
    return count;
}

int32_t OpenScreenCount(WPARAM selector)
{
    int32_t count = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_COUNT, selector, Ptr(count));
    return count;
}

WPARAM DirectionOf(UINT commandId)
{
    return commandId == CMD_PREVIOUS_SCREEN ? PM_NEIGHBOUR_PREVIOUS : PM_NEIGHBOUR_NEXT;
}

bool IsVertexEditingMode(int mode)
{
    return mode == CScrollViewEx::kModePointEdit || mode == CScrollViewEx::kModePointEditMoving ||
           mode == CScrollViewEx::kModePointEditDragging || mode == CScrollViewEx::kModePointEditOverHandle;
}
} // namespace

void CSevaScreenView::UndoRedoUnsnapped(BOOL undo)
{
    {
        // Restored objects keep their exact positions.
        GridFrameSuspension unsnapped;
        UndoRedo(undo);
    }
    NotifySelectionChanged();
}

void CSevaScreenView::OnUndo()
{
    UndoRedoUnsnapped(TRUE);
}

void CSevaScreenView::OnRedo()
{
    UndoRedoUnsnapped(FALSE);
}

void CSevaScreenView::OnUpdateUndo(CCmdUI* pCmdUI)
{
    CScreenDocBase* document = GetScreenDocument();
    pCmdUI->Enable(document != nullptr && CountOf(WM_UNDO_GET_UNDO_COUNT, document->GetScreenKey()) > 0);
}

void CSevaScreenView::OnUpdateRedo(CCmdUI* pCmdUI)
{
    CScreenDocBase* document = GetScreenDocument();
    pCmdUI->Enable(document != nullptr && CountOf(WM_UNDO_GET_REDO_COUNT, document->GetScreenKey()) > 0);
}

void CSevaScreenView::OnCut()
{
    CutSelection();
    Invalidate(FALSE);
}

void CSevaScreenView::OnCopy()
{
    CopySelection();
}

// The pasted objects become the selection, and the frame is told: its layout fields would otherwise
// keep the copied objects' position and size, which a value typed into one field would then apply to
// the others.
void CSevaScreenView::OnPaste()
{
    PasteObjects();
    Invalidate(FALSE);
    NotifySelectionChanged();
}

// The library copies the selected objects; the copies become the selection, told as a paste is.
void CSevaScreenView::OnDuplicate()
{
    RebuildSelection(0);
    Invalidate(FALSE);
    NotifySelectionChanged();
}

void CSevaScreenView::OnDelete()
{
    DeleteSelection(kUserDelete);
    Invalidate(FALSE);
}

void CSevaScreenView::OnDeleteAll()
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    ScreenObjectRecord packet;
    document->CopyObjectsTo(packet.m_Objects);
    if (packet.m_Objects.GetObjectCount() == 0)
        return;
    PushUndo(UNDO_OP_DELETE_OBJECTS, packet);
    document->ReleaseAll(FALSE);
    document->SetModifiedFlag(TRUE);
    document->UpdateAllViews(nullptr, 0);
    Invalidate(FALSE);
}

// Every object lying wholly inside the drawing area. The frame is told of the new selection, as after a
// rubber band drawn with the mouse: its layout fields would otherwise keep the earlier selection's
// position and size, which a typed value would then apply to every object.
void CSevaScreenView::OnSelectAll()
{
    GetTrackingRecord().m_StartPoint = CPoint(0, 0);
    const CRect area = GetDrawArea();
    EndRubberBand(CPoint(area.right, area.bottom));
    Invalidate(FALSE);
    NotifySelectionChanged();
}

void CSevaScreenView::OnEditVertices()
{
    BeginPointEdit();
    Invalidate(TRUE);
}

// The undo entry is pushed whether or not the document grouped.
void CSevaScreenView::OnGroup()
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    CObjectGroupList& selection = document->GetSelection();
    if (document->GroupObjects(selection) != 0)
    {
        ScreenObjectRecord anchored;
        anchored.m_Objects = selection;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_MARK_OBJECTS_2, kAnchorFlag, Ptr(anchored));
        document->UpdateAllViews(this, 0);
        document->SetModifiedFlag(TRUE);
    }
    Invalidate(FALSE);
    ScreenObjectRecord packet;
    packet.m_Objects = selection;
    PushUndo(UNDO_OP_GROUP, packet);
    NotifySelectionChanged();
    SetGroupMove(1);
}

// The undo entry keeps the group's name, so that an undo restores the named group.
void CSevaScreenView::OnUngroup()
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    SetGroupMove(0);
    CObjectGroupList& selection = document->GetSelection();
    const CString name = selection.GetItemName(0);
    if (document->UngroupObjects(selection) != 0)
    {
        ScreenObjectRecord members;
        members.m_Objects = selection;
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_REFRESH_KEYPAD, kRefreshKeypadFlag, Ptr(members));
        document->SetModifiedFlag(TRUE);
        document->UpdateAllViews(this, 0);
    }
    Invalidate(FALSE);
    ScreenObjectRecord packet;
    packet.m_Objects = selection;
    packet.m_Text = name;
    PushUndo(UNDO_OP_UNGROUP, packet);
}

void CSevaScreenView::OnBringToFront()
{
    BringToFront();
}

void CSevaScreenView::OnSendToBack()
{
    SendToBack();
}

// One step toward the end (forward, drawn later) or the start (backward) of the section.
void CSevaScreenView::OnStepOrder(UINT commandId)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    const CObjectGroupList& selection = document->GetSelection();
    const int moved = commandId == CMD_ORDER_FORWARD ? document->MoveObjectsForward(selection, kOneStep)
                                                     : document->MoveObjectsBackward(selection, kOneStep);
    if (moved == 0)
        return;
    document->SetModifiedFlag(TRUE);
    document->UpdateAllViews(this, 0);
}

void CSevaScreenView::OnNeighbourScreen(UINT commandId)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document != nullptr)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_OPEN_NEIGHBOUR_SCREEN, DirectionOf(commandId),
                   static_cast<LPARAM>(document->GetScreenKey()));
}

void CSevaScreenView::OnUpdateWithItems(CCmdUI* pCmdUI)
{
    const CObjectGroupList* selection = SelectionOrNull();
    pCmdUI->Enable(selection != nullptr && selection->GetItemCount() > 0);
}

// The library's clipboard decides, not the selection.
void CSevaScreenView::OnUpdatePaste(CCmdUI* pCmdUI)
{
    int32_t copied = 0;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_COPIED_COUNT, 0, Ptr(copied));
    pCmdUI->Enable(GetScreenDocument() != nullptr && copied > 0);
}

void CSevaScreenView::OnUpdateDeleteAll(CCmdUI* pCmdUI)
{
    CScreenDocBase* document = GetScreenDocument();
    pCmdUI->Enable(document != nullptr && document->GetObjectList() != nullptr &&
                   document->GetObjectList()->GetObjectCount() > 0);
}

void CSevaScreenView::OnUpdateAlways(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CSevaScreenView::OnUpdateEditVertices(CCmdUI* pCmdUI)
{
    const CObjectGroupList* selection = SelectionOrNull();
    pCmdUI->Enable(selection != nullptr && selection->GetItemCount() == 1 &&
                   SelectionStyle(*selection).Has(kEditableVertices) != 0 &&
                   !IsVertexEditingMode(GetMouseMode()));
}

void CSevaScreenView::OnUpdateGroup(CCmdUI* pCmdUI)
{
    CScreenDocBase* document = GetScreenDocument();
    pCmdUI->Enable(document != nullptr && document->GetSelectionState() == 0 &&
                   document->GetSelection().GetItemCount() >= 2);
}

void CSevaScreenView::OnUpdateUngroup(CCmdUI* pCmdUI)
{
    CScreenDocBase* document = GetScreenDocument();
    pCmdUI->Enable(document != nullptr && document->GetSelectionState() != 0);
}

void CSevaScreenView::OnUpdateStepOrder(CCmdUI* pCmdUI)
{
    CScreenDocBase* document = GetScreenDocument();
    CDWordArray indices;
    if (document == nullptr || document->GetObjectList() == nullptr ||
        document->GetSelection().GetItemCount() == 0 ||
        !document->GetObjectList()->GetTopLevelIndices(document->GetSelection(), indices))
    {
        pCmdUI->Enable(FALSE);
        return;
    }
    const int movable = pCmdUI->m_nID == CMD_ORDER_FORWARD
                            ? document->CanMoveEntriesForward(indices, kOneStep)
                            : document->CanMoveEntriesBackward(indices, kOneStep);
    pCmdUI->Enable(movable != 0);
}

void CSevaScreenView::OnUpdateNeighbourScreen(CCmdUI* pCmdUI)
{
    CScreenDocBase* document = GetScreenDocument();
    pCmdUI->Enable(document != nullptr &&
                   SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_NEIGHBOUR_SCREEN, DirectionOf(pCmdUI->m_nID),
                              static_cast<LPARAM>(document->GetScreenKey())) != 0);
}

// The overlay layers are offered while no popup and no library screen is open.
void CSevaScreenView::OnUpdateOverlayMenu(CCmdUI* pCmdUI)
{
    CScreenDocBase* document = GetScreenDocument();
    const int32_t others = OpenScreenCount(PM_COUNT_OPEN_POPUP) + OpenScreenCount(PM_COUNT_OPEN_LIBRARY);
    pCmdUI->Enable(document != nullptr && others == 0 && document->GetOverlayCount() > 0);
}

void CSevaScreenView::OnUpdateOpenScreensCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(OpenScreenCount(PM_COUNT_OPEN_SCREENS) >= 1);
}
