// The keyboard of the screen editing view: the arrow keys move the selection by a dot or a grid
// pitch, or, while a handle is grabbed, move that handle; Tab and Shift+Tab walk the selection
// through the screen's objects.
#include "Screens/CSevaScreenView.h"

#include <cmath>
#include <cstdlib>

#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "MessageParam.h"
#include "Screens/CScreenDocBase.h"
#include "SlotTable.h"

namespace
{
// The bounding-rectangle mode of keyboard and position editing.
constexpr WPARAM kEditBounds = 79;
// How near, in panel dots, the grabbed handle must lie to an edge of the selection.
constexpr int kHandleReach = 6;
// The context values that bracket one keyboard resize step in the library.
constexpr LPARAM kResizeStepBegins = 0;
constexpr LPARAM kResizeStepEnds = -1;

bool IsShiftDown()
{
    return ::GetKeyState(VK_SHIFT) < 0;
}

bool IsNear(int value, int edge)
{
    return std::abs(value - edge) <= kHandleReach;
}

int Truncated(float value)
{
    return static_cast<int>(value);
}

int RoundedUp(float value)
{
    return static_cast<int>(std::ceil(value));
}

int KindAt(const CObjectGroupList& list, int index)
{
    CObjectGroupItem item;
    int kind = -1;
    list.GetItemKind(index, item, kind);
    return kind;
}

bool IsGroupBegin(const CObjectGroupList& list, int index)
{
    return KindAt(list, index) == ITEM_GROUP_BEGIN;
}

bool IsGroupEnd(const CObjectGroupList& list, int index)
{
    return KindAt(list, index) == ITEM_GROUP_END;
}

// The last index of the element that starts at index: its balancing end marker for a group.
int ElementEnd(const CObjectGroupList& list, int index)
{
    int depth = 0;
    for (int i = index; i < list.GetItemCount(); ++i)
    {
        if (IsGroupBegin(list, i))
            ++depth;
        else if (IsGroupEnd(list, i))
            --depth;
        if (depth <= 0)
            return i;
    }
    return list.GetItemCount() - 1;
}

// The begin marker that balances the end marker at index.
int ElementStart(const CObjectGroupList& list, int index)
{
    int depth = 0;
    for (int i = index; i >= 0; --i)
    {
        if (IsGroupEnd(list, i))
            ++depth;
        else if (IsGroupBegin(list, i))
            --depth;
        if (depth <= 0)
            return i;
    }
    return 0;
}

// The position of the item with the entry's reference and value; -1 when it has none.
int PositionOf(const CObjectGroupList& list, const CObjectGroupItem& entry)
{
    for (int i = 0; i < list.GetItemCount(); ++i)
    {
        CObjectGroupItem item;
        if (list.GetAt(i, item) && item.GetReference() == entry.GetReference() &&
            item.GetValue() == entry.GetValue())
            return i;
    }
    return -1;
}
} // namespace

int CSevaScreenView::OnViewKey(UINT key)
{
    HandleKeyDown(key, 0, 0);
    return 1;
}

void CSevaScreenView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    HandleKeyDown(nChar, nRepCnt, nFlags);
}

void CSevaScreenView::HandleKeyDown(UINT key, UINT repeat, UINT flags)
{
    switch (key)
    {
    case VK_TAB:
        if (IsShiftDown())
            SelectPreviousObject();
        else
            SelectNextObject();
        NotifySelectionChanged();
        break;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (!StepByArrow(key, flags))
            return;
        break;
    default:
        break;
    }
    CScrollViewEx::OnKeyDown(key, repeat, flags);
}

CRect CSevaScreenView::SelectionBounds()
{
    FigureRecord request;
    if (CObjectGroupList* selection = Selection())
        request.m_Objects = *selection;
    request.m_StartPoint = CPoint(0, 0);
    request.m_EndPoint = CPoint(0, 0);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_LIST_RECT, kEditBounds, Ptr(request));
    return CRect(request.m_StartPoint.x, request.m_StartPoint.y, request.m_EndPoint.x, request.m_EndPoint.y);
}

int32_t CSevaScreenView::GridPitch(bool horizontal)
{
    int32_t pitch[2] = {1, 1};
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_GET_PITCH, GRID_PITCH_SELECTOR, Ptr(pitch));
    return horizontal ? pitch[0] : pitch[1];
}

// An arrow key with nothing selected changes nothing and leaves no undo entry.
bool CSevaScreenView::StepByArrow(UINT key, UINT flags)
{
    CObjectGroupList* selection = Selection();
    if (selection == nullptr || selection->GetItemCount() == 0)
        return true;
    int32_t snapping = 0;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_IS_SNAP_ON, 0, Ptr(snapping));
    const CRect bounds = SelectionBounds();
    if (GetMouseMode() == kModeResizing)
        return StepHandleByArrow(key, flags, bounds, snapping != 0);
    return MoveSelectionByArrow(key, flags, bounds, snapping != 0);
}

bool CSevaScreenView::MoveSelectionByArrow(UINT key, UINT flags, const CRect& bounds, bool snapping)
{
    if (::GetCapture() == m_hWnd || IsShiftDown())
        return false;
    FigureRecord& tracking = GetTrackingRecord();
    tracking.m_StartPoint = bounds.TopLeft();
    tracking.m_EndPoint = bounds.BottomRight();
    const bool horizontal = key == VK_LEFT || key == VK_RIGHT;
    const int step = snapping ? GridPitch(horizontal) : 1;
    const int direction = key == VK_LEFT || key == VK_UP ? -1 : 1;
    CPoint target = bounds.TopLeft();
    (horizontal ? target.x : target.y) += direction * step;
    EndMove(target, 0, flags);
    NotifySelectionChanged();
    return true;
}

bool CSevaScreenView::StepHandleByArrow(UINT key, UINT flags, const CRect& bounds, bool snapping)
{
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_CONTEXT_VALUE, 0, kResizeStepBegins);
    const float zoom = GetViewZoom();
    const bool vertical = key == VK_UP || key == VK_DOWN;
    const int direction = key == VK_UP || key == VK_LEFT ? -1 : 1;
    const CPoint panelAnchor(Truncated(m_ptAnchor.x / zoom), Truncated(m_ptAnchor.y / zoom));
    const bool atCornerX = IsNear(panelAnchor.x, bounds.left) || IsNear(panelAnchor.x, bounds.right);
    const bool atCornerY = IsNear(panelAnchor.y, bounds.top) || IsNear(panelAnchor.y, bounds.bottom);
    const int along = vertical ? panelAnchor.y : panelAnchor.x;
    CPoint handle;
    bool grabbed = true;
    if (atCornerX && atCornerY)
        grabbed = false;
    else if (IsNear(along, vertical ? bounds.bottom : bounds.right))
        handle = bounds.BottomRight();
    else if (IsNear(along, vertical ? bounds.top : bounds.left))
        handle = bounds.TopLeft();
    else
        grabbed = false;
    if (!grabbed)
    {
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_CONTEXT_VALUE, 0, kResizeStepEnds);
        return false;
    }
    MoveGrabbedHandle(vertical, direction, handle, flags, bounds, snapping);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_CONTEXT_VALUE, 0, kResizeStepEnds);
    NotifySelectionChanged();
    return true;
}

// handle: the edge point in panel dots; the anchor follows it in view coordinates.
void CSevaScreenView::MoveGrabbedHandle(bool vertical, int direction, CPoint handle, UINT flags,
                                        const CRect& bounds, bool snapping)
{
    const float zoom = GetViewZoom();
    CPoint target(RoundedUp(handle.x * zoom), RoundedUp(handle.y * zoom));
    FigureRecord& tracking = GetTrackingRecord();
    tracking.m_StartPoint = m_ptAnchor;
    LONG& targetAlong = vertical ? target.y : target.x;
    LONG& anchorAlong = vertical ? m_ptAnchor.y : m_ptAnchor.x;
    if (snapping)
    {
        const int step = RoundedUp(GridPitch(!vertical) * zoom);
        targetAlong += direction * step;
        anchorAlong += direction * step;
    }
    else
    {
        targetAlong += direction * RoundedUp(1.0f * zoom);
        anchorAlong = targetAlong;
    }
    FigureRecord probe = tracking;
    if (CObjectGroupList* selection = Selection())
        probe.m_Objects = *selection;
    probe.m_EndPoint = target;
    const LRESULT hit = SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_HIT_TEST, 0, Ptr(probe));
    const int acrossBefore = vertical ? bounds.Width() : bounds.Height();

    EndResize(target, flags);
    Invalidate(TRUE);
    SetMouseMode(kModeResizing);
    m_bKeyStep = 1;

    FollowResizedSelection(vertical, hit, acrossBefore);
}

// The anchor stays on the moved handle of the new rectangle, and across the axis where it was, or on
// the middle when the rectangle's other extent changed. (Taking it across from the tracking record,
// which the library's resize rewrites, put it on a corner, where every further key was ignored.)
void CSevaScreenView::FollowResizedSelection(bool vertical, LRESULT hit, int acrossBefore)
{
    const float zoom = GetViewZoom();
    LONG& anchorAcross = vertical ? m_ptAnchor.x : m_ptAnchor.y;
    LONG& anchorAlong = vertical ? m_ptAnchor.y : m_ptAnchor.x;
    const CRect after = SelectionBounds();
    const int nearAcross = vertical ? after.left : after.top;
    const int farAcross = vertical ? after.right : after.bottom;
    if ((vertical ? after.Width() : after.Height()) != acrossBefore)
        anchorAcross = Truncated(static_cast<float>((nearAcross + farAcross) / 2) * zoom);
    const LRESULT nearHandle = vertical ? kHandleTop : kHandleLeft;
    const LRESULT farHandle = vertical ? kHandleBottom : kHandleRight;
    if (hit == nearHandle)
        anchorAlong = Truncated((vertical ? after.top : after.left) * zoom);
    else if (hit == farHandle)
        anchorAlong = Truncated((vertical ? after.bottom : after.right) * zoom);
}

// ---- the Tab walks ----

// The first object of the selection, inside its nested groups; false without one.
bool CSevaScreenView::CurrentEntry(CObjectGroupItem& entry, bool& startsWithGroup)
{
    CObjectGroupList* selection = Selection();
    if (selection == nullptr || selection->GetObjectCount() == 0)
        return false;
    startsWithGroup = IsGroupBegin(*selection, 0);
    int index = 0;
    while (index < selection->GetItemCount() && IsGroupBegin(*selection, index))
        ++index;
    return selection->GetAt(index, entry) != FALSE;
}

void CSevaScreenView::SelectElementAt(const CObjectGroupList& objects, int position)
{
    CObjectGroupList& selection = *Selection();
    selection.RemoveAll();
    if (IsGroupBegin(objects, position))
    {
        CObjectGroupList members(objects);
        objects.GetGroupMembers(position, members);
        selection.Append(members);
    }
    else
    {
        CObjectGroupItem item;
        if (objects.GetAt(position, item))
            selection.InsertAt(new CObjectGroupItem(item), objects.FindSection(position), -1);
    }
    GetScreenDocument()->UpdateAllViews(nullptr, 1, nullptr);
}

bool CSevaScreenView::FindWalkStart(CObjectGroupList& objects, int& start)
{
    CObjectGroupItem entry;
    bool startsWithGroup = false;
    if (!CurrentEntry(entry, startsWithGroup))
        return false;
    GetScreenDocument()->CopyObjectsTo(objects);
    RemoveComposites(objects);
    start = PositionOf(objects, entry);
    while (startsWithGroup && start > 0 && IsGroupBegin(objects, start - 1))
        --start;
    return objects.GetItemCount() > 0;
}

// The walk steps over whole groups and never selects a lone end marker.
void CSevaScreenView::SelectNextObject()
{
    CObjectGroupList objects;
    int start = -1;
    if (!FindWalkStart(objects, start))
        return;
    const int count = objects.GetItemCount();
    int next = start >= 0 ? ElementEnd(objects, start) + 1 : 0;
    while (next < count && IsGroupEnd(objects, next))
        ++next;
    SelectElementAt(objects, next < count ? next : 0);
}

// The walk steps back over whole groups and never selects a lone begin marker.
void CSevaScreenView::SelectPreviousObject()
{
    CObjectGroupList objects;
    int start = -1;
    if (!FindWalkStart(objects, start))
        return;
    int previous = start - 1;
    while (previous >= 0 && IsGroupBegin(objects, previous))
        --previous;
    if (start < 0 || previous < 0)
        previous = objects.GetItemCount() - 1;
    if (IsGroupEnd(objects, previous))
        previous = ElementStart(objects, previous);
    SelectElementAt(objects, previous);
}
