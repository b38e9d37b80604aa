// The editing view's mouse and key tracking: selection, moves, resizes, rubber bands, vertex editing
// and the placing of new objects. The view hit-tests nothing itself; the screen-object library
// answers every geometric question from the tracking record (its anchor the start point, its current
// point the end point, its move flags the resize-kind word).
#include "Screens/CScrollViewEx.h"

#include <cstdlib>

#include "CDC.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "Frame/CSevaMainFrameAccess.h"
#include "CoreQuestions.h"
#include "Records/ScreenObjects/GroupItemPacket.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Screens/CChildFrame.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/CurrentTool.h"
#include "SeriesTable.h"
#include "SlotTable.h"

namespace
{
// The tool cursors the view asks its derived view for.
constexpr int kCursorSelect = 2;
constexpr int kCursorMove = 3;
constexpr int kCursorPlace = 7;
// The context values around a double-click edit and a resize.
constexpr LPARAM kContextEdit = 1;
constexpr LPARAM kContextResize = 0;
// Zero is already the resize context, so the state after an edit or resize needs a value of its
// own.
constexpr LPARAM kContextNone = -1;
constexpr WPARAM kPickPlain = 0;
constexpr int kNoHandle = -1;
constexpr WPARAM kGroupFrameBounds = 40; // the bounds of objects as a group frame takes them
constexpr UINT kKeyEscape = 27;
constexpr UINT kKeyDelete = 46;
// This is the same tool state as kToolPlacesRepeatedly in the edit operations; the two must stay
// equal for a repeated tool to survive both a placement and the Delete key.
constexpr int kRepeatedPlacementState = 3;
// The one screen-record kind that takes no video display.
constexpr int32_t kVideoDisplayType = 543;
constexpr int32_t kScreenKindWithoutVideo = 2;

// Every active view renders its content again.
constexpr WPARAM kRenderAgain = 1;

template <class T> LPARAM TrackParam(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// A video display goes neither on a screen of the kind without one nor on any screen of a series or
// a model without it.
bool RefusesVideoDisplay(const ScreenFileRequest& screen)
{
    // The series and the kind of screen can settle the question alone, so the project database is
    // asked for the model only when both allow a video display.
    const CoreViewSeries& views = CoreSeries().views;
    if (!views.placesVideoDisplay || screen.ScreenKind() == kScreenKindWithoutVideo)
        return true;
    int32_t model = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, TrackParam(&model));
    return ModelLacksVideoDisplay(views, model);
}

// Only the two resting modes of vertex editing count here. While a vertex is being moved or
// dragged the answer is false, so SetMouseMode does not end the editing from those modes.
bool IsPointEditMode(int mode)
{
    return mode == CScrollViewEx::kModePointEdit || mode == CScrollViewEx::kModePointEditOverHandle;
}

// The modes that vertex editing keeps as they are.
bool StaysInPointEdit(int mode)
{
    return mode == CScrollViewEx::kModePointEdit || mode == CScrollViewEx::kModePointEditMoving ||
           mode == CScrollViewEx::kModePointEditDragging || mode == CScrollViewEx::kModePointEditOverHandle;
}

bool ShiftDown(UINT flags)
{
    return (flags & MK_SHIFT) != 0;
}

uint32_t MoveFlagsOf(UINT flags)
{
    return ShiftDown(flags) ? CScrollViewEx::kMoveFlagsShift : CScrollViewEx::kMoveFlagsPlain;
}

// The cursor of a resize handle; null for a code that is no handle.
LPCSTR HandleCursor(int handle)
{
    // The handle codes are bits: a corner is the combination of its two edges, and opposite
    // corners share a cursor. An impossible pair such as top with bottom falls through to null,
    // which TrackHover treats as no handle.
    switch (handle)
    {
    case CScrollViewEx::kHandleTop:
    case CScrollViewEx::kHandleBottom:
        return IDC_SIZENS;
    case CScrollViewEx::kHandleLeft:
    case CScrollViewEx::kHandleRight:
        return IDC_SIZEWE;
    case CScrollViewEx::kHandleTop | CScrollViewEx::kHandleLeft:
    case CScrollViewEx::kHandleBottom | CScrollViewEx::kHandleRight:
        return IDC_SIZENWSE;
    case CScrollViewEx::kHandleBottom | CScrollViewEx::kHandleLeft:
    case CScrollViewEx::kHandleTop | CScrollViewEx::kHandleRight:
        return IDC_SIZENESW;
    default:
        return nullptr;
    }
}

// Group markers are left out, unlike in GetItemCount, so one group of three objects gives 3 here
// but more as items.
int ObjectsOf(const CObjectGroupList& list)
{
    return list.GetObjectCount();
}

// A device context on the view's client area, prepared for view coordinates.
class ViewClientDC
{
public:
    explicit ViewClientDC(CScrollViewEx& view) : m_window(view.GetSafeHwnd())
    {
        m_dc.Attach(::GetDC(m_window));
        view.PrepareDC(&m_dc);
    }
    // The handle is detached before it is released: it came from GetDC and must go back through
    // ReleaseDC, not be deleted by the CDC's own destructor.
    ~ViewClientDC() { ::ReleaseDC(m_window, m_dc.Detach()); }
    ViewClientDC(const ViewClientDC&) = delete;
    ViewClientDC& operator=(const ViewClientDC&) = delete;
    CDC* Get() { return &m_dc; }

private:
    HWND m_window;
    CDC m_dc;
};
} // namespace

// Leaving vertex editing by this route closes it in the library first, while m_mouseMode still has
// the old value. A rubber band asked for during vertex editing is turned back into plain vertex
// editing, so a drag on empty ground does not end it.
void CScrollViewEx::SetMouseMode(int mode)
{
    if (IsPointEditMode(m_mouseMode) && !StaysInPointEdit(mode))
    {
        if (mode == kModeRubberBand)
            mode = kModePointEdit;
        else
            EndPointEdit();
    }
    m_mouseMode = mode;
}

// The frame receives the address of mode, so whatever value it leaves there becomes the mouse
// mode. Vertex editing is not closed on this path, which is why OnKeyUp leaves that state through
// SetMouseMode instead.
void CScrollViewEx::SetMouseModeAndNotify(int mode)
{
    if (auto* frame = dynamic_cast<CChildFrame*>(GetParentFrame()))
        frame->SetCurrentTool(&mode);
    m_mouseMode = mode;
}

void CScrollViewEx::PrepareDC(CDC* dc)
{
    OnPrepareDC(dc);
}

// The press decides which gesture follows, and the mode it leaves behind steers OnMouseMove and
// OnLButtonUp. Start and end point are set equal, so that a release without movement can be told
// from a drag.
void CScrollViewEx::OnLButtonDown(UINT flags, CPoint point)
{
    switch (m_mouseMode)
    {
    case kModeIdle:
    case kModePointEdit:
        m_tracking.m_StartPoint = m_tracking.m_EndPoint = point;
        SelectAtPoint(flags);
        // Ctrl alone prepares a duplicate, but nothing is copied until the button is released at
        // another point. Together with Shift the press remains an ordinary selection.
        if ((flags & MK_CONTROL) != 0 && !ShiftDown(flags))
            m_mouseMode = kModeCopyPending;
        StartSelectionDrag();
        Invalidate(FALSE);
        break;
    case kModeToolArmed:
        PlaceToolObjectAt(point);
        // A refused placement has gone back to idle.
        if (m_mouseMode == kModeToolArmed)
            m_mouseMode = kModeSizingNew;
        break;
    case kModeOverHandle:
    case kModeResizing:
        m_mouseMode = kModeResizing;
        m_tracking.m_StartPoint = m_tracking.m_EndPoint = point;
        TrackResize(point, flags);
        break;
    case kModePointEditOverHandle:
    case kModePointEditDragging:
        m_mouseMode = kModePointEditDragging;
        m_tracking.m_StartPoint = m_tracking.m_EndPoint = point;
        TrackResize(point, flags);
        break;
    case kModeAddingVertices:
        EditPointAt(flags, point);
        break;
    default:
        break;
    }
    Default();
}

void CScrollViewEx::OnMouseMove(UINT flags, CPoint point)
{
    switch (m_mouseMode)
    {
    case kModeToolArmed:
    case kModeToolHeld:
        SetToolCursor(kCursorPlace);
        break;
    case kModeMoving:
    case kModePointEditMoving:
    case kModeCopyPending:
        TrackMove(point, flags);
        break;
    case kModeOverHandle:
    case kModeIdle:
        // The mode falls back to idle before each hover test, and TrackHover raises it again if
        // the pointer is still over a handle. Without this the handle state would outlast the
        // handle.
        SetMouseMode(kModeIdle);
        TrackHover(flags, point);
        // A new band starts with zero size. MoveRubberBand first inverts the old band, and a
        // leftover end point would make it draw a rectangle that was never on the screen.
        if (m_mouseMode == kModeRubberBand)
            m_tracking.m_EndPoint = m_tracking.m_StartPoint;
        break;
    case kModePointEdit:
    case kModePointEditOverHandle:
        SetMouseMode(kModePointEdit);
        TrackHover(flags, point);
        break;
    case kModeRubberBand:
        // The end point is updated after the call, because MoveRubberBand still needs the old one
        // to erase the previous band.
        MoveRubberBand(point);
        m_tracking.m_EndPoint = point;
        break;
    case kModePlacedWaiting: {
        CPoint snapped = point;
        // Movement that snaps to the recorded end point is ignored, so a slight tremble of the
        // hand after placing does not start sizing the object.
        SnapPoint(snapped, kNoHandle);
        if (snapped == m_tracking.m_EndPoint)
            break;
        m_mouseMode = kModeSizingNew;
        TrackResize(point, flags);
        m_tracking.m_EndPoint = point;
        break;
    }
    case kModeResizing:
    case kModeSizingNew:
    case kModeAddingVertices:
    case kModePointEditDragging:
        TrackResize(point, flags);
        m_tracking.m_EndPoint = point;
        break;
    default:
        break;
    }
    Default();
}

void CScrollViewEx::OnLButtonUp(UINT flags, CPoint point)
{
    CScreenDocBase* document = GetScreenDocument();
    switch (m_mouseMode)
    {
    case kModeMoving:
    case kModePointEditMoving:
        EndMove(point, 1, flags);
        break;
    case kModeResizing:
    case kModePointEditDragging:
        // The library is told of the resize before the objects change, and the context is cleared
        // once EndResize has finished. Both calls belong together.
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_CONTEXT_VALUE, 0, kContextResize);
        EndResize(point, flags);
        Invalidate(FALSE);
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_CONTEXT_VALUE, 0, kContextNone);
        break;
    case kModeOverHandle:
    case kModePointEditOverHandle:
        SetMouseMode(kModeIdle);
        SetStdCursor(IDC_ARROW);
        break;
    case kModeIdle:
        SetStdCursor(IDC_ARROW);
        break;
    case kModeRubberBand:
        // A release at the starting point is a click, not a band, and leaves the selection as the
        // press made it.
        if (point != m_tracking.m_StartPoint)
            EndRubberBand(point);
        SetMouseMode(kModeIdle);
        Invalidate(FALSE);
        break;
    case kModeSizingNew:
        EndResize(point, flags);
        // The size has to be final before UpdateSelection hands the object to the library and
        // records it, so that the add entry describes the object as sized.
        UpdateSelection(1);
        Invalidate(FALSE);
        break;
    case kModePlacedWaiting:
        UpdateSelection(1);
        Invalidate(TRUE);
        break;
    case kModeCopyPending:
        if ((flags & MK_CONTROL) != 0 && !ShiftDown(flags))
            m_tracking.m_EndPoint = point;
        // A Ctrl click without movement, or with nothing selected, makes no duplicate.
        if (document != nullptr && m_tracking.m_EndPoint != m_tracking.m_StartPoint &&
            document->GetSelection().GetItemCount() > 0)
        {
            // The order matters: the duplicates become the selection first, then EndMove carries
            // them to the release point. Undo sees this as two steps, the added objects and their
            // move.
            RebuildSelection(kDuplicateSelection);
            EndMove(point, 1, flags);
        }
        SetMouseMode(kModeIdle);
        break;
    default:
        break;
    }
    Default();
}

// What a double click does depends on the mode: it edits the selection when idle, ends vertex
// editing, or completes an object whose vertices are being added. Outside the drawing area it only
// resets the cursor.
void CScrollViewEx::OnLButtonDblClk(UINT flags, CPoint point)
{
    (void)flags;
    ToLogical(point);
    if (IsInDrawArea(point))
    {
        if (m_mouseMode == kModeIdle)
        {
            SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_CONTEXT_VALUE, 0, kContextEdit);
            // A member picked inside a group replaces the group as the selection before the edit
            // opens, so that the edit applies to that member alone.
            SelectInGroupAt();
            EditSelection();
            SetStdCursor(IDC_ARROW);
            Invalidate(FALSE);
            SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_SET_CONTEXT_VALUE, 0, kContextNone);
        }
        else if (m_mouseMode == kModePointEdit)
            SetMouseMode(kModeIdle);
        else if (m_mouseMode == kModeAddingVertices)
        {
            UpdateSelection(1);
            Invalidate(FALSE);
        }
    }
    else
        SetStdCursor(IDC_ARROW);
    Default();
}

void CScrollViewEx::OnKeyUp(UINT key, UINT repeats, UINT flags)
{
    if (key == kKeyEscape)
    {
        // During vertex editing Escape ends only the editing and leaves the frame's tool as it is;
        // in the other modes it also resets that tool.
        if (IsPointEditMode(m_mouseMode))
            SetMouseMode(kModeIdle);
        else
        {
            SetMouseModeAndNotify(kModeIdle);
            SetStdCursor(IDC_ARROW);
        }
    }
    else if (key == kKeyDelete)
    {
        DeleteSelection(kUserDelete);
        auto* frame = dynamic_cast<CChildFrame*>(GetParentFrame());
        // With a repeated placement tool the mode is kept, so the user can go on placing after a
        // deletion. Without a child frame the view simply goes idle.
        if (frame == nullptr || frame->GetCurrentTool() != kRepeatedPlacementState)
        {
            SetMouseMode(kModeIdle);
            SetStdCursor(IDC_ARROW);
        }
        Invalidate(TRUE);
    }
    CScrollView::OnKeyUp(key, repeats, flags);
}

// The document's full list goes out in the tracking record and comes back reduced to the items
// under the point. PickTopmostHit then turns those into a selection. The list in the record is
// shared by all gestures and is emptied at the end.
void CScrollViewEx::SelectAtPoint(UINT flags)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr || document->GetObjectList() == nullptr)
        return;
    EditorViewOptions options;
    CSevaMainFrameAccess().GetViewOptions(options);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, TrackParam(&options));
    m_tracking.m_Objects = *document->GetObjectList();
    // The earlier pick is saved because PickTopmostHit may overwrite it. A double click needs both
    // values, which SelectInGroupAt compares with the hits.
    m_previousPick = m_pickedGroup;
    m_tracking.m_OwnerKey = document->GetScreenKey();
    CObjectGroupList& selection = document->GetSelection();
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_PICK_AT_POINT, MoveFlagsOf(flags), TrackParam(&m_tracking)) == 0)
    {
        // A press beside every object deselects, except during vertex editing, where the edited
        // object must remain selected.
        if (m_mouseMode != kModePointEdit)
            selection.RemoveAll();
    }
    else
    {
        if (ObjectsOf(m_tracking.m_Objects) == 0)
        {
            if (m_mouseMode != kModePointEdit)
                selection.RemoveAll();
        }
        else
            PickTopmostHit(flags);
        SetStdCursor(IDC_ARROW);
    }
    m_tracking.m_Objects.RemoveAll();
    document->UpdateAllViews(this, 1, nullptr);
}

// The topmost hit item decides: a group as a whole, else the object itself; Shift adds and removes.
void CScrollViewEx::PickTopmostHit(UINT flags)
{
    CScreenDocBase* document = GetScreenDocument();
    CObjectGroupList& selection = document->GetSelection();
    const CObjectGroupList& hits = m_tracking.m_Objects;
    const int count = hits.GetItemCount();
    const bool oneGroup = hits.GetGroupShape() > 0;
    const bool shift = ShiftDown(flags);
    // With a single hit or a single group there is no choice between overlapping objects to
    // remember, so the old pick is dropped before a new one may be set below.
    if (ObjectsOf(hits) < 2 || oneGroup)
        m_pickedGroup = 0;
    CObjectGroupItem top;
    int kind = 0;
    // The last item of the hit list is the topmost one, so its kind decides between selecting a
    // group and selecting an object.
    hits.GetItemKind(count - 1, top, kind);
    if (kind == ITEM_GROUP_END)
    {
        int inner = count - 1;
        CObjectGroupItem item;
        // Nested groups end in several markers. For begin, A, begin, B, end, end the walk starts
        // at index 5 and steps over both end markers to B at index 3, whose reference leads to the
        // enclosing group.
        while (inner > 0 && hits.GetItemKind(inner, item, kind) && kind == ITEM_GROUP_END)
            --inner;
        uint32_t reference = hits.GetObjectReference(inner);
        CObjectGroupList members(FALSE);
        document->GetObjectList()->CopyLayout(members);
        document->GetObjectList()->GetEnclosingGroup(reference, members, 0);
        reference = TopmostMemberHit(members, flags, reference);
        bool added = false;
        // A group not yet selected is added whole, after clearing the selection unless Shift is
        // held. One already selected is taken out with Shift and left alone without it.
        if (selection.ContainsObject(reference) <= 0)
        {
            if (!shift)
                selection.RemoveAll();
            selection.Append(members);
            added = true;
        }
        else if (shift)
        {
            CObjectGroupList leaving(members);
            selection.RemoveObjects(leaving);
        }
        // A first click that adds a group covering all the hits records no member. A further click
        // on the same group finds it selected and records the member under the point, which a
        // double click can then single out.
        if (!(added && members.GetItemCount() >= count))
            m_pickedGroup = reference;
    }
    else
    {
        const uint32_t reference = top.GetReference();
        // An index below the item count means the object is in the selection; the same test covers
        // an empty selection, where no index qualifies.
        const bool selected = selection.IndexOf(reference) < selection.GetItemCount();
        if (!selected)
        {
            // During vertex editing only the object being edited may be selected, so a press on
            // another object is ignored here.
            if (!(m_mouseMode == kModePointEdit && reference != m_vertexObject))
            {
                if (!shift)
                    selection.RemoveAll();
                auto* copy = new CObjectGroupItem(top);
                if (!selection.InsertAt(copy, hits.FindSection(count - 1), -1))
                    delete copy;
            }
        }
        else if (shift)
            selection.RemoveAt(selection.IndexOf(reference));
        if (ObjectsOf(hits) > 1 && !oneGroup)
            m_pickedGroup = reference;
    }
    SetToolCursor(kCursorSelect);
}

// The library answers a hit group with all its members, so the last of them is not necessarily the
// one under the point: the members alone, without their markers, are asked once more.
uint32_t CScrollViewEx::TopmostMemberHit(const CObjectGroupList& members, UINT flags, uint32_t fallback)
{
    // The probe is a separate record, so the hits in m_tracking, which PickTopmostHit is still
    // reading, are not disturbed by the second question.
    FigureRecord probe;
    probe.m_OwnerKey = m_tracking.m_OwnerKey;
    probe.m_StartPoint = probe.m_EndPoint = m_tracking.m_StartPoint;
    members.CopyLayout(probe.m_Objects);
    for (int index = 0; index < members.GetItemCount(); ++index)
    {
        const uint32_t reference = members.GetObjectReference(index);
        if (reference != 0)
            probe.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), members.FindSection(index), -1);
    }
    // If the library finds no member at the point, the reference found by walking the original
    // hits is used.
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_PICK_AT_POINT, MoveFlagsOf(flags), TrackParam(&probe)) == 0)
        return fallback;
    for (int index = probe.m_Objects.GetItemCount() - 1; index >= 0; --index)
        if (const uint32_t reference = probe.m_Objects.GetObjectReference(index))
            return reference;
    return fallback;
}

void CScrollViewEx::SelectInGroupAt()
{
    CScreenDocBase* document = GetScreenDocument();
    // Without a pick from before the latest press there is no member to step into, so a double
    // click on a freshly selected object edits the selection as it stands.
    if (m_previousPick == 0 || document == nullptr || document->GetObjectList() == nullptr)
        return;
    m_tracking.m_Objects = *document->GetObjectList();
    m_tracking.m_OwnerKey = document->GetScreenKey();
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_PICK_AT_POINT, kPickPlain, TrackParam(&m_tracking));
    const CObjectGroupList& hits = m_tracking.m_Objects;
    if (ObjectsOf(hits) > 1)
    {
        for (int index = hits.GetItemCount() - 1; index >= 0; --index)
        {
            CObjectGroupItem item;
            int kind = 0;
            hits.GetItemKind(index, item, kind);
            // Markers are passed over, and only the object last picked by PickTopmostHit is
            // accepted. If it is no longer among the hits, the selection stays unchanged.
            if ((kind != ITEM_OBJECT && kind != ITEM_GROUPED_OBJECT) || item.GetReference() != m_pickedGroup)
                continue;
            CObjectGroupList& selection = document->GetSelection();
            selection.RemoveAll();
            auto* copy = new CObjectGroupItem(item);
            if (!selection.InsertAt(copy, hits.FindSection(index), -1))
                delete copy;
            m_pickedGroup = m_previousPick;
            Invalidate(FALSE);
            document->UpdateAllViews(this, 1, nullptr);
            break;
        }
    }
    m_tracking.m_Objects.RemoveAll();
}

// With the left button held this chooses the gesture that begins: a move, a rubber band or none
// yet. With the button up it looks for a resize handle under the pointer. Only the mode and the
// cursor result; the objects are not changed.
void CScrollViewEx::TrackHover(UINT flags, CPoint point)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    const CObjectGroupList& selection = document->GetSelection();
    m_tracking.m_OwnerKey = document->GetScreenKey();
    if ((flags & MK_LBUTTON) != 0)
    {
        int mode = m_mouseMode;
        if (ObjectsOf(selection) > 0)
        {
            if (point != m_tracking.m_StartPoint)
            {
                // The start point still holds the place of the press and only the selection is
                // sent, so a move begins only if the press hit a selected object. A press
                // elsewhere leaves the mode unchanged.
                m_tracking.m_Objects = selection;
                SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_PICK_AT_POINT, kMoveFlagsPlain, TrackParam(&m_tracking));
                if (ObjectsOf(m_tracking.m_Objects) > 0)
                    mode = m_mouseMode == kModePointEdit ? kModePointEditMoving : kModeMoving;
                m_tracking.m_Objects.RemoveAll();
            }
        }
        else
            mode = kModeRubberBand;
        // A vertex move is not begun for an object in section 0; vertex editing then simply
        // continues.
        if (mode == kModePointEditMoving && selection.FindSection(0) == 0)
            mode = kModePointEdit;
        SetMouseMode(mode);
        return;
    }
    // Handles are looked for only on a single object or a single group. Several loose objects can
    // be moved together but get no resize cursor.
    if (ObjectsOf(selection) != 1 && selection.GetGroupShape() <= 0)
        return;
    m_tracking.m_StartPoint = m_tracking.m_EndPoint = point;
    m_tracking.m_Objects = selection;
    const auto handle = static_cast<int>(
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_HIT_TEST, 0, TrackParam(&m_tracking)));
    const bool editing = m_mouseMode == kModePointEdit || m_mouseMode == kModePointEditOverHandle;
    if (handle != 0 && HandleCursor(handle) != nullptr)
    {
        SetMouseMode(editing ? kModePointEditOverHandle : kModeOverHandle);
        SetStdCursor(HandleCursor(handle));
    }
    else
    {
        SetMouseMode(editing ? kModePointEdit : kModeIdle);
        // A nonzero answer without a cursor of its own is not a handle, yet the present cursor is
        // left as it is; only a clear miss brings back the arrow.
        if (handle == 0)
            SetStdCursor(IDC_ARROW);
    }
    m_tracking.m_Objects.RemoveAll();
}

// A move with Shift keeps to the axis it went further along.
void CScrollViewEx::LockToAxis(UINT flags)
{
    if (!ShiftDown(flags))
        return;
    const int dx = std::abs(m_tracking.m_EndPoint.x - m_tracking.m_StartPoint.x);
    const int dy = std::abs(m_tracking.m_EndPoint.y - m_tracking.m_StartPoint.y);
    // From (10, 10) to (50, 25) the distances are 40 and 15, so y returns to 10 and the move is
    // horizontal. Equal distances keep x fixed and give a vertical move.
    if (dy < dx)
        m_tracking.m_EndPoint.y = m_tracking.m_StartPoint.y;
    else
        m_tracking.m_EndPoint.x = m_tracking.m_StartPoint.x;
}

void CScrollViewEx::TrackMove(CPoint point, UINT flags)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    ViewClientDC dc(*this);
    m_tracking.m_Objects = document->GetSelection();
    m_tracking.m_OwnerKey = document->GetScreenKey();
    // The outline is requested with the old end point first and with the new one afterwards, in
    // the manner of MoveRubberBand, so the point must not be updated before this call. Any answer
    // but 1 stops the step with the old point kept.
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_DRAG_OUTLINE, reinterpret_cast<WPARAM>(dc.Get()),
                   TrackParam(&m_tracking)) != 1)
    {
        m_tracking.m_Objects.RemoveAll();
        return;
    }
    SetTrackPoint(point);
    LockToAxis(flags);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_DRAG_OUTLINE, reinterpret_cast<WPARAM>(dc.Get()),
               TrackParam(&m_tracking));
    m_tracking.m_Objects.RemoveAll();
    SetToolCursor(kCursorMove);
}

void CScrollViewEx::EndMove(CPoint point, int moveCode, UINT flags)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    m_tracking.m_Objects = document->GetSelection();
    m_tracking.m_OwnerKey = document->GetScreenKey();
    SetTrackPoint(point);
    LockToAxis(flags);
    // The mode is read now because it is needed again after the move, to choose between returning
    // to vertex editing and going idle.
    const bool editing = m_mouseMode == kModePointEditMoving;
    // Only an entry that was pushed is withdrawn: otherwise the newest entry is an earlier edit's.
    const bool pushed = PushUndo(editing ? UNDO_OP_EDIT_POINTS : UNDO_OP_MOVE, m_tracking) != 0;
    // m_groupMove selects between two library requests; EndRubberBand resets it to 0, which leads
    // to the drag request.
    const UINT request = m_groupMove == 1 ? WM_SE_MOVE_OBJECTS : WM_SE_DRAG_OBJECTS;
    if (SendToSlot(SLOT_SCREEN_ENTITIES, request, static_cast<WPARAM>(moveCode), TrackParam(&m_tracking)) == 0 &&
        pushed)
        DropNewestUndo(UNDO_OP_MOVE);
    m_tracking.m_Objects.RemoveAll();
    document->SetModifiedFlag(TRUE);
    SetMouseMode(editing ? kModePointEdit : kModeIdle);
    SetStdCursor(IDC_ARROW);
    Invalidate(FALSE);
}

// The preview is sent for the old end point and then for the new one, so the previous picture is
// handled before the next is drawn. Shift is read again on every movement, so the user may press
// or release it during the drag.
void CScrollViewEx::TrackResize(CPoint point, UINT flags)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    ViewClientDC dc(*this);
    m_tracking.m_ResizeKind = MoveFlagsOf(flags);
    m_tracking.m_Objects = document->GetSelection();
    m_tracking.m_OwnerKey = document->GetScreenKey();
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_MOVE_PREVIEW, reinterpret_cast<WPARAM>(dc.Get()),
               TrackParam(&m_tracking));
    m_tracking.m_EndPoint = point;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_MOVE_PREVIEW, reinterpret_cast<WPARAM>(dc.Get()),
               TrackParam(&m_tracking));
}

void CScrollViewEx::EndResize(CPoint point, UINT flags)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    m_tracking.m_Objects = document->GetSelection();
    m_tracking.m_OwnerKey = document->GetScreenKey();
    m_tracking.m_EndPoint = point;
    // The handle decides how the final point snaps, so it is asked for before SnapPoint. An answer
    // of 0 is passed on as kNoHandle.
    const auto handle = static_cast<int>(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_HIT_TEST, 0, TrackParam(&m_tracking)));
    SnapPoint(m_tracking.m_EndPoint, handle != 0 ? handle : kNoHandle);
    bool pushed = false;
    if (m_mouseMode == kModePointEditDragging)
        PushUndo(UNDO_OP_EDIT_POINTS, m_tracking);
    else if (m_mouseMode == kModeResizing)
        pushed = PushUndo(UNDO_OP_RESIZE, m_tracking) != 0;
    m_tracking.m_ResizeKind = MoveFlagsOf(flags);
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RESIZE_OBJECTS, 0, TrackParam(&m_tracking)) == 0 && pushed)
        DropNewestUndo(UNDO_OP_RESIZE);
    m_tracking.m_Objects.RemoveAll();
    document->SetModifiedFlag(TRUE);
    // After sizing a new object the mode is left alone, since UpdateSelection, called next by
    // OnLButtonUp, sets it according to the tool.
    if (m_mouseMode == kModeResizing || m_mouseMode == kModePointEditDragging)
    {
        SetMouseMode(m_mouseMode == kModeResizing ? kModeIdle : kModePointEdit);
        SetStdCursor(IDC_ARROW);
    }
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_CORE_MAIN_BROADCAST_TO_VIEWS, kRenderAgain, 0);
}

void CScrollViewEx::EndRubberBand(CPoint point)
{
    m_groupMove = 0;
    CScreenDocBase* document = GetScreenDocument();
    if (m_mouseMode == kModePointEdit || document == nullptr || document->GetObjectList() == nullptr)
        return;
    m_tracking.m_Objects = *document->GetObjectList();
    m_tracking.m_OwnerKey = document->GetScreenKey();
    m_tracking.m_EndPoint = point;
    // The selection is emptied before the library is asked, so a band that catches nothing
    // deselects everything.
    document->GetSelection().RemoveAll();
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_TEST_CORNERS_IN_RECT, 0, TrackParam(&m_tracking)) != 0)
    {
        // The selection becomes the tracking list, which is emptied then: its items move over.
        document->GetSelection().TakeAll(m_tracking.m_Objects);
        SetStdCursor(IDC_ARROW);
    }
    m_tracking.m_Objects.RemoveAll();
    document->UpdateAllViews(this, 1, nullptr);
}

// The old band (anchor to current point) and the new one (anchor to the point), in one client context:
// getting a window's context asks the display server.
void CScrollViewEx::MoveRubberBand(const CPoint& to)
{
    ViewClientDC dc(*this);
    // Inverting the same outline twice restores the pixels beneath it, so the first call erases
    // the old band and the second draws the new one. No repaint of the window is needed during the
    // drag.
    InvertRectangle(dc.Get()->GetSafeHdc(), m_tracking.m_StartPoint, m_tracking.m_EndPoint);
    InvertRectangle(dc.Get()->GetSafeHdc(), m_tracking.m_StartPoint, to);
}

void CScrollViewEx::InvertRectangle(HDC dc, const CPoint& from, const CPoint& to)
{
    const int oldMode = ::SetROP2(dc, R2_NOT);
    // The hollow brush limits the inversion to the outline; with a filled one the whole area of
    // the band would flip.
    HGDIOBJ oldBrush = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(dc, from.x, from.y, to.x, to.y);
    ::SelectObject(dc, oldBrush);
    ::SetROP2(dc, oldMode);
}

void CScrollViewEx::BeginPointEdit()
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr || document->GetSelection().GetItemCount() == 0)
        return;
    m_tracking.m_Objects = document->GetSelection();
    m_tracking.m_OwnerKey = document->GetScreenKey();
    // The entry precedes the request because the library may change the object as soon as vertex
    // editing begins.
    PushUndo(UNDO_OP_EDIT_POINTS, m_tracking);
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_BEGIN_POINT_EDIT, 0, TrackParam(&m_tracking)) != 0)
    {
        m_mouseMode = kModePointEdit;
        // The first selected object is remembered as the one being edited, and PickTopmostHit uses
        // it to turn away presses on others. EndPointEdit sets it back to 0.
        m_vertexObject = document->GetSelection().GetObjectReference(0);
    }
    m_tracking.m_Objects.RemoveAll();
    SetStdCursor(IDC_ARROW);
}

// SetMouseMode calls this before it stores the new mode. The library is told by means of the
// current selection, so code that empties the selection should leave vertex editing first, as
// CutSelection does.
void CScrollViewEx::EndPointEdit()
{
    CScreenDocBase* document = GetScreenDocument();
    if (document != nullptr && document->GetSelection().GetItemCount() > 0)
    {
        m_tracking.m_Objects = document->GetSelection();
        m_tracking.m_OwnerKey = document->GetScreenKey();
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_END_POINT_EDIT, 0, TrackParam(&m_tracking));
        m_tracking.m_Objects.RemoveAll();
        m_vertexObject = 0;
    }
    SetStdCursor(IDC_ARROW);
    Invalidate(FALSE);
}

void CScrollViewEx::EditPointAt(UINT flags, CPoint point)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr || document->GetSelection().GetItemCount() == 0)
        return;
    ViewClientDC dc(*this);
    m_tracking.m_Objects = document->GetSelection();
    m_tracking.m_OwnerKey = document->GetScreenKey();
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_MOVE_PREVIEW, reinterpret_cast<WPARAM>(dc.Get()),
               TrackParam(&m_tracking));
    SnapPoint(point, kNoHandle);
    // The library edits vertices in panel coordinates, while the previews before and after use
    // view coordinates. The snapped point is therefore converted for this one request and set back
    // right after it.
    m_tracking.m_StartPoint = m_tracking.m_EndPoint = ToPanel(point);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EDIT_POINT, flags, TrackParam(&m_tracking));
    m_tracking.m_StartPoint = m_tracking.m_EndPoint = point;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_MOVE_PREVIEW, reinterpret_cast<WPARAM>(dc.Get()),
               TrackParam(&m_tracking));
    m_tracking.m_Objects.RemoveAll();
}

// Dividing by the zoom undoes the enlargement, and the fraction is cut off: at a zoom of 2 the
// point (101, 51) becomes (50, 25). The zoom must not be zero.
CPoint CScrollViewEx::ToPanel(const CPoint& point) const
{
    const float zoom = GetViewZoom();
    return CPoint(static_cast<int>(static_cast<float>(point.x) / zoom),
                  static_cast<int>(static_cast<float>(point.y) / zoom));
}

void CScrollViewEx::PlaceToolObjectAt(CPoint point)
{
    if (CurrentToolPlacement() == kToolPlacesPart)
        PlacePartAt(point);
    else if (CurrentToolPlacement() == kToolPlacesFigure)
        PlaceFigureAt(point);
}

// The snapped panel point of a placement, the current tool's code and an empty list.
void CScrollViewEx::PreparePlacement(CPoint point)
{
    SnapPoint(point, kNoHandle);
    m_tracking.m_StartPoint = m_tracking.m_EndPoint = ToPanel(point);
    m_tracking.m_TypeCode = CurrentToolCode();
    m_tracking.m_Objects.RemoveAll();
}

// The created object joins the document and becomes the sole selection, which the following drag
// then sizes. No undo entry is made yet; that is left to UpdateSelection when the button is
// released.
void CScrollViewEx::PlaceFigureAt(CPoint point)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    PreparePlacement(point);
    m_tracking.m_OwnerKey = document->GetScreenKey();
    CObjectGroupItem created;
    ObjectPacket request(&m_tracking, &created);
    // Both conditions must hold: the request must succeed and the library must have filled in a
    // reference, since an item with reference 0 names no object.
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_RECORD, static_cast<WPARAM>(CurrentToolCode()),
                   TrackParam(&request)) != 0 &&
        created.GetReference() != 0)
    {
        const auto section = static_cast<uint32_t>(CurrentToolSection());
        document->InsertObjectCopy(created, section);
        CObjectGroupList& selection = document->GetSelection();
        selection.RemoveAll();
        auto* copy = new CObjectGroupItem(created);
        if (!selection.InsertAt(copy, section, -1))
            delete copy;
        document->SetModifiedFlag(TRUE);
        document->UpdateAllViews(this, 0, nullptr);
    }
    const float zoom = GetViewZoom();
    // The end point goes back to view coordinates for the drag that follows. At a zoom of 2 a view
    // position of 101 was sent as 50 and, if the library leaves it so, returns as 100.
    m_tracking.m_EndPoint = CPoint(static_cast<int>(static_cast<float>(m_tracking.m_EndPoint.x) * zoom),
                                   static_cast<int>(static_cast<float>(m_tracking.m_EndPoint.y) * zoom));
}

// The message appears only on a refusal, and both PlacePartAt and the paste check come here, so
// the user gets the same explanation in either case.
bool CScrollViewEx::RefusedVideoDisplay(const ScreenFileRequest& screen)
{
    if (!RefusesVideoDisplay(screen))
        return false;
    ShowMessageText(TXT_MSG_VIDEO_DISPLAY_REFUSED, MB_OK | MB_ICONERROR);
    return true;
}

void CScrollViewEx::PlacePartAt(CPoint point)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr)
        return;
    PreparePlacement(point);
    m_tracking.m_OwnerKey = document->GetScreenKey();
    const int32_t toolCode = CurrentToolCode();
    ScreenFileRequest screen;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_RECORD, document->GetScreenKey(), TrackParam(&screen));
    if (toolCode == kVideoDisplayType && RefusedVideoDisplay(screen))
    {
        // Going idle tells OnLButtonDown that the placement was refused; otherwise it would start
        // sizing an object that does not exist.
        m_mouseMode = kModeIdle;
        return;
    }
    int32_t count = 0;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_DESIGN_LIBRARY, static_cast<WPARAM>(toolCode), TrackParam(&count));
    if (count <= 0)
        return;
    // The library builds parts from a part record; the tracking record gives its place.
    PartsRecord part;
    // Only the figure portion is copied from the tracking record, which holds the place, the type
    // code and the screen key. The fields particular to a part keep their initial values.
    part.FigureRecord::CopyFrom(m_tracking);
    GroupItemPacket request(&part, count);
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_REBUILD_PART, static_cast<WPARAM>(toolCode), TrackParam(&request)) == 0)
        return;
    TakePlacedPart(request);
    // The bounds are taken from the selection, so this has to follow TakePlacedPart, which makes
    // the new part the selection.
    StartSizingFromFarCorner();
}

// The drag that follows the press of a placement sizes the new part by its far corner, as it sizes a
// placed figure, whose creation reports that corner as the start point: a part built from its design's
// objects holds them as a group, whose handle under the press point would be the near corner, which
// the drag would then move.
void CScrollViewEx::StartSizingFromFarCorner()
{
    CScreenDocBase* document = GetScreenDocument();
    FigureRecord bounds;
    bounds.m_Objects = document->GetSelection();
    bounds.m_OwnerKey = document->GetScreenKey();
    // Without a selection or known bounds the start point remains as PreparePlacement set it.
    if (bounds.m_Objects.GetItemCount() == 0 ||
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_LIST_RECT, kGroupFrameBounds, TrackParam(&bounds)) == 0)
        return;
    const float zoom = GetViewZoom();
    // The library gives the far corner in panel coordinates, but the drag works in view
    // coordinates: at a zoom of 1.5 a corner at 200 becomes 300.
    m_tracking.m_StartPoint = CPoint(static_cast<int>(static_cast<float>(bounds.m_EndPoint.x) * zoom),
                                     static_cast<int>(static_cast<float>(bounds.m_EndPoint.y) * zoom));
}

// The items of a built part join the document's objects in the tool's section, grouped as one part
// that is the selection.
void CScrollViewEx::TakePlacedPart(const GroupItemPacket& built)
{
    CScreenDocBase* document = GetScreenDocument();
    CObjectGroupList& selection = document->GetSelection();
    selection.RemoveAll();
    const auto section = static_cast<uint32_t>(CurrentToolSection());
    for (int index = 0; index < built.m_Items.GetSize(); ++index)
    {
        const auto* item = static_cast<const CObjectGroupItem*>(built.m_Items.GetAt(index));
        // Empty entries and items without a reference are skipped, so a partly built part still
        // brings in the objects it has.
        if (item == nullptr || item->GetReference() == 0)
            continue;
        document->InsertObjectCopy(*item, section);
        auto* copy = new CObjectGroupItem(*item);
        if (!selection.InsertAt(copy, section, -1))
            delete copy;
    }
    // Grouping comes after the loop, when all items are both in the document and in the selection.
    // The list marked below is copied from the selection only after that, so the library sees the
    // part as grouped.
    document->GroupObjects(selection);
    ScreenObjectRecord anchors;
    anchors.m_Objects = selection;
    anchors.m_OwnerKey = document->GetScreenKey();
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_MARK_OBJECTS, 1, TrackParam(&anchors));
    document->SetModifiedFlag(TRUE);
    document->UpdateAllViews(this, 0, nullptr);
}
