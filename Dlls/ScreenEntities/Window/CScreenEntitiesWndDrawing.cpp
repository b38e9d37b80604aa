// The service window's drawing and mouse messages: objects, trackers and drag outlines into a device
// context, picking by point and by rectangle, the handle under the pointer and the common rectangle
// of a list. A group is drawn and tested as one block through a temporary frame over its members.
#include <algorithm>
#include <climits>

#include "Composites/CGroupFrame.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Window/ObjectListWalker.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Entities/RepresentationPaintPass.h"
#include "SlotTable.h"

namespace
{
constexpr int kFrameMode = 40;
// A lone object or a lone group is drawn and hit with eight handles, and the items of a mixed
// selection are drawn with four. OnHitTest relies on the same eight.
constexpr int kGroupHandles = 8;
constexpr int kListHandles = 4;

ScreenObjectRecord* ListRecord(LPARAM lParam)
{
    return reinterpret_cast<ScreenObjectRecord*>(lParam);
}

// The list messages that carry a point or a rectangle send a figure-level record.
FigureRecord* PositionRecord(LPARAM lParam)
{
    // The dynamic_cast gives null for a null lParam and also for a record below figure level, so
    // one null check in each handler covers both.
    return dynamic_cast<FigureRecord*>(ListRecord(lParam));
}

// A rectangle dragged up and to the left arrives with its corners swapped: {50, 40, 10, 5} becomes
// {10, 5, 50, 40}.
RECT Normalised(RECT rect)
{
    if (rect.left > rect.right)
        std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom)
        std::swap(rect.top, rect.bottom);
    return rect;
}

// Divides a view position by the zoom and cuts off the fraction: x 151 at zoom 2 becomes 75. The
// zoom must not be zero.
POINT ToScreen(const CPoint& view, float zoom)
{
    return POINT{static_cast<LONG>(view.x / zoom), static_cast<LONG>(view.y / zoom)};
}

// The left and top edges belong to the rectangle, the right and bottom edges do not.
// OnTestCornersInRect widens its area by one to make up for this.
bool Inside(const RECT& rect, LONG x, LONG y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

bool IsWholeListOneGroup(const CObjectGroupList& list)
{
    return list.GetGroupShape() > 0;
}

// Removes the items first..last of the list.
void RemoveRange(CObjectGroupList& list, int first, int last)
{
    // Removing from the back keeps the indexes of the items still to be removed valid.
    for (int index = last; index >= first; --index)
        list.RemoveAt(index);
}
} // namespace

// Grows the frame over the bounds of the group's members. It stops with 0 at the first member that
// is unknown or has no bounds, and the frame then covers just the members before it. Entries with
// reference 0 are passed over.
int CScreenEntitiesWnd::BuildGroupFrame(const CObjectGroupList& list, int beginIndex,
                                        CGroupFrame& frame) const
{
    CObjectGroupList members;
    list.CopyLayout(members);
    list.GetGroupMembers(beginIndex, members);
    for (int index = 0; index < members.GetItemCount(); ++index)
    {
        uint32_t reference = members.GetObjectReference(index);
        if (reference == 0)
            continue;
        CScreenEntity* member = LookupObject(reference);
        RECT bounds = {0, 0, 0, 0};
        if (member == nullptr || member->GetBoundingRect(&bounds, kFrameMode) == 0)
            return 0;
        frame.ExtendFrameRect(bounds);
    }
    return 1;
}

// The old options travel back in the caller's structure, so sending the same structure a second
// time restores them. A null pointer changes nothing.
LRESULT CScreenEntitiesWnd::OnExchangeViewScale(WPARAM, LPARAM lParam)
{
    auto* options = reinterpret_cast<EditorViewOptions*>(lParam);
    if (options != nullptr)
        std::swap(m_viewOptions, *options);
    return 1;
}

// Draws in two passes: alarm list displays are held back until the other members are done,
// whatever their place in the group. Members that cannot be looked up are left out without ending
// the drawing.
void CScreenEntitiesWnd::DrawGroup(CDC* dc, const CObjectGroupList& list, int beginIndex)
{
    CObjectGroupList members;
    list.CopyLayout(members);
    list.GetGroupMembers(beginIndex, members);
    std::vector<CScreenEntity*> alarmLists; // drawn over the group's other members
    for (int index = 0; index < members.GetItemCount(); ++index)
    {
        CScreenEntity* member = LookupObject(members.GetObjectReference(index));
        if (member == nullptr)
            continue;
        if (member->GetTypeCode() == TYPE_ALARM_LIST_DISPLAY)
            alarmLists.push_back(member);
        else
            member->Draw(dc, &m_viewOptions);
    }
    for (CScreenEntity* alarmList : alarmLists)
        alarmList->Draw(dc, &m_viewOptions);
}

LRESULT CScreenEntitiesWnd::OnDrawObjects(WPARAM wParam, LPARAM lParam)
{
    auto* dc = reinterpret_cast<CDC*>(wParam);
    ScreenObjectRecord* record = ListRecord(lParam);
    if (dc == nullptr || record == nullptr)
        return 1;
    // Set anew on each call, since OnExchangeViewScale may have swapped in options with another
    // drawing mode.
    m_viewOptions.m_DrawingMode = m_platformDrawingMode;
    RepresentationPaintPass pass;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    // The answer says whether every listed object was there to draw: an object that cannot draw all of
    // itself (a design or picture not to be had) has drawn what it could, hides none of the objects
    // after it and leaves the answer 1, so that a printed screen still gets its overlays and title bar.
    // Only a reference the table lacks ends the walk with 0.
    while (walker.Next(item))
    {
        if (item.kind == ITEM_OBJECT)
        {
            CScreenEntity* object = LookupObject(item.reference);
            if (object == nullptr)
                return 0;
            object->Draw(dc, &m_viewOptions);
        }
        else if (item.kind == ITEM_GROUP_BEGIN)
        {
            DrawGroup(dc, record->m_Objects, item.index);
            // DrawGroup has dealt with the members, so the walk goes on behind the group's end.
            walker.SkipGroup();
        }
    }
    return 1;
}

// Draws at zoom 1 and then puts the previous zoom back, because m_viewOptions is shared by the
// other drawing and mouse handlers.
LRESULT CScreenEntitiesWnd::OnDrawObjectsUnscaled(WPARAM wParam, LPARAM lParam)
{
    float zoom = m_viewOptions.m_Zoom;
    m_viewOptions.m_Zoom = 1.0f;
    LRESULT result = OnDrawObjects(wParam, lParam);
    m_viewOptions.m_Zoom = zoom;
    return result;
}

// Unlike OnDrawObjects this answers 0 for an empty list, and it stops with 0 at the first object
// or group whose bounds cannot be worked out from known objects.
LRESULT CScreenEntitiesWnd::OnDrawTrackers(WPARAM wParam, LPARAM lParam)
{
    auto* dc = reinterpret_cast<CDC*>(wParam);
    ScreenObjectRecord* record = ListRecord(lParam);
    if (dc == nullptr || record == nullptr || record->m_Objects.GetItemCount() == 0)
        return 0;
    const CObjectGroupList& list = record->m_Objects;
    m_viewOptions.m_Zoom = 1.0f;
    m_viewOptions.m_ListedObjectCount = static_cast<int16_t>(list.GetItemCount());
    // A group takes up several list items, so the item count alone would not recognise it. One
    // object or one whole group gets eight handles; two loose objects get four each.
    int handles = list.GetItemCount() == 1 || IsWholeListOneGroup(list) ? kGroupHandles : kListHandles;
    ObjectListWalker walker(list);
    ListedItem item;
    while (walker.Next(item))
    {
        if (item.kind == ITEM_OBJECT)
        {
            CScreenEntity* object = LookupObject(item.reference);
            if (object == nullptr)
                return 0;
            object->DrawTracker(dc, &m_viewOptions, handles);
        }
        else if (item.kind == ITEM_GROUP_BEGIN)
        {
            CGroupFrame frame(record->m_OwnerKey);
            if (BuildGroupFrame(list, item.index, frame) == 0)
                return 0;
            // The group gets one tracker around all its members, drawn through the temporary
            // frame, and none of the members gets its own.
            frame.DrawTracker(dc, &m_viewOptions, handles);
            walker.SkipGroup();
        }
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnDrawDragOutline(WPARAM wParam, LPARAM lParam)
{
    auto* dc = reinterpret_cast<CDC*>(wParam);
    FigureRecord* record = PositionRecord(lParam);
    if (dc == nullptr || record == nullptr)
        return 1;
    ScreenZoom(record->m_OwnerKey);
    // Each object takes its own copy of the drag geometry; none reads the list, so the copies leave
    // it out (a copy of the list for every listed object would grow with the square of the list).
    FigureRecord geometry(*record);
    geometry.m_Objects.RemoveAll();
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        // Both loose and grouped objects pass, so a dragged group shows the outline of each member
        // instead of one common block.
        if (item.kind != ITEM_OBJECT && item.kind != ITEM_GROUPED_OBJECT)
            continue;
        CScreenEntity* object = LookupObject(item.reference);
        // DrawOutline takes a mutable record, so each object starts from a fresh copy and nothing
        // it writes there reaches the next one.
        FigureRecord drag(geometry);
        if (object == nullptr || object->DrawOutline(dc, &m_viewOptions, &drag) == 0)
            return 0;
    }
    return 1;
}

// Filters the record's own list: what the point misses is removed, and what is left is the pick. A
// group stays or goes as a whole, and an object that cannot be looked up stays.
LRESULT CScreenEntitiesWnd::OnPickAtPoint(WPARAM wParam, LPARAM lParam)
{
    FigureRecord* record = PositionRecord(lParam);
    if (record == nullptr)
        return 0;
    // Copied before the list is thinned out, because AfterPick hands the full list from before the
    // pick to ClickInputOrder.
    FigureRecord screen(*record);
    POINT point = ToScreen(record->m_StartPoint, ScreenZoom(record->m_OwnerKey));
    auto mode = static_cast<int>(wParam);
    CObjectGroupList& list = record->m_Objects;
    LRESULT result = 1;
    CObjectGroupItem entry;
    // The loop has no step of its own, since a removal brings the next item to the current index.
    // A missed group at 2 to 6 is removed and index stays 2, where the former item 7 now stands; a
    // hit group moves index to 7.
    for (int index = 0; list.GetAt(index, entry);)
    {
        int kind = ObjectListWalker::KindOf(list, entry.GetReference(), 0);
        if (kind == ITEM_GROUP_BEGIN)
        {
            int last = ObjectListWalker::GroupEnd(list, index);
            CGroupFrame frame(record->m_OwnerKey);
            BuildGroupFrame(list, index, frame);
            if (frame.HitTest(&point, mode, &m_viewOptions) == 0)
                RemoveRange(list, index, last);
            else
                index = last + 1;
            continue;
        }
        CScreenEntity* object = kind == ITEM_OBJECT ? LookupObject(entry.GetReference()) : nullptr;
        if (kind == ITEM_OBJECT)
            result = object != nullptr ? 1 : 0;
        if (object != nullptr && object->HitTest(&point, mode, &m_viewOptions) == 0)
            list.RemoveAt(index);
        else
            ++index;
    }
    AfterPick(screen, *record);
    return result;
}

// Handles three outcomes of a pick. An empty one clears the remembered picks and the view flag,
// several items lose their popup markers, and a single item may be an input that was clicked. A
// single group has more than one item and so takes the second way.
void CScreenEntitiesWnd::AfterPick(const FigureRecord& screen, FigureRecord& picked)
{
    CObjectGroupList& list = picked.m_Objects;
    int count = list.GetItemCount();
    if (count == 0)
    {
        m_pickedReferences.RemoveAll();
        m_pickCount = 0;
        SendToSlot(SLOT_CORE, WM_CORE_CLEAR_VIEW_FLAG, 0, 0);
        return;
    }
    if (count >= 2)
    {
        // Runs from the back so that a removal does not shift the items still to be checked.
        for (int index = count - 1; index >= 0; --index)
        {
            CScreenEntity* object = LookupObject(list.GetObjectReference(index));
            if (object != nullptr && object->GetTypeCode() == TYPE_POPUP_MARKER)
                list.RemoveAt(index);
        }
        return;
    }
    // A lone object is handled as a clicked input only while the core slot answers 1 for its view
    // flag; otherwise the pick ends here.
    if (SendToSlot(SLOT_CORE, WM_CORE_GET_VIEW_FLAG, 0, 0) != 1)
        return;
    ClickInputOrder(screen, list);
    CScreenEntity* input = LookupObject(list.GetObjectReference(0));
    // An unknown reference gets type -1, which matches neither input type and ends the call.
    int32_t typeCode = input != nullptr ? input->GetTypeCode() : -1;
    if (typeCode != TYPE_NUM_INPUT && typeCode != TYPE_CHR_INPUT)
        return;
    HWND frame = nullptr;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ACTIVATE_SCREEN, picked.m_OwnerKey,
                   reinterpret_cast<LPARAM>(&frame)) == 1 &&
        frame != nullptr)
        ::SendMessage(frame, WM_CORE_FRAME_SET_MODIFIED, 0, 1);
}

// Keeps the items whose bounds lie wholly in the dragged rectangle and removes the rest from the
// record's list. Groups are judged by their common frame and removed with all their items.
LRESULT CScreenEntitiesWnd::OnTestCornersInRect(WPARAM, LPARAM lParam)
{
    FigureRecord* record = PositionRecord(lParam);
    if (record == nullptr)
        return 1;
    float zoom = ScreenZoom(record->m_OwnerKey);
    POINT topLeft = ToScreen(record->m_StartPoint, zoom);
    POINT bottomRight = ToScreen(record->m_EndPoint, zoom);
    RECT area = Normalised(RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
    // Inside leaves out the right and bottom edges. A drag from (200, 100) to (40, 20) at zoom 2
    // gives {20, 10, 100, 50}, and widening to 101 and 51 lets an object that ends exactly at x
    // 100 or y 50 count as inside.
    ++area.right;
    ++area.bottom;
    CObjectGroupList& list = record->m_Objects;
    LRESULT result = 1;
    CObjectGroupItem entry;
    for (int index = 0; list.GetAt(index, entry);)
    {
        int kind = ObjectListWalker::KindOf(list, entry.GetReference(), 0);
        // For a single item last equals index, so the keep and remove steps at the loop's end
        // serve groups and objects alike.
        int last = kind == ITEM_GROUP_BEGIN ? ObjectListWalker::GroupEnd(list, index) : index;
        RECT bounds = {0, 0, 0, 0};
        // Items that are neither a group start nor a loose object keep this value and stay in the
        // list.
        bool keep = true;
        if (kind == ITEM_GROUP_BEGIN)
        {
            CGroupFrame frame(record->m_OwnerKey);
            BuildGroupFrame(list, index, frame);
            frame.GetBoundingRect(&bounds, kFrameMode);
            // A group of vertical or horizontal lines can have no width or height; it is widened
            // by one, so left 30 and right 30 become 30 and 31.
            bounds.right += bounds.right == bounds.left ? 1 : 0;
            bounds.bottom += bounds.bottom == bounds.top ? 1 : 0;
            keep = Inside(area, bounds.left, bounds.top) && Inside(area, bounds.right, bounds.bottom);
        }
        else if (kind == ITEM_OBJECT)
        {
            CScreenEntity* object = LookupObject(entry.GetReference());
            result = object != nullptr ? 1 : 0;
            // An unknown object stays in the list, while a known one that gives no bounds is
            // removed.
            keep = object == nullptr ||
                   (object->GetBoundingRect(&bounds, kFrameMode) != 0 &&
                    Inside(area, bounds.left, bounds.top) && Inside(area, bounds.right, bounds.bottom));
        }
        if (keep)
            index = last + 1;
        else
            RemoveRange(list, index, last);
    }
    return result;
}

// Looks for a handle only where OnDrawTrackers draws eight of them: on a single item or on a list
// that is one whole group. Any other selection answers 0.
LRESULT CScreenEntitiesWnd::OnHitTest(WPARAM, LPARAM lParam)
{
    FigureRecord* record = PositionRecord(lParam);
    if (record == nullptr)
        return 0;
    // Scaled by the zoom now held in the view options, not by the zoom looked up for the owning
    // screen as in the two pick handlers.
    POINT point = ToScreen(record->m_StartPoint, m_viewOptions.m_Zoom);
    const CObjectGroupList& list = record->m_Objects;
    if (list.GetItemCount() == 1)
    {
        CScreenEntity* object = LookupObject(list.GetObjectReference(0));
        return object != nullptr ? object->HitTestHandle(&point, kGroupHandles) : 0;
    }
    if (!IsWholeListOneGroup(list))
        return 0;
    // The whole list is one group here, so its opening marker stands at index 0.
    CGroupFrame frame(record->m_OwnerKey);
    if (BuildGroupFrame(list, 0, frame) == 0)
        return 0;
    return frame.HitTestHandle(&point, kGroupHandles);
}

// The bounding mode comes from the sender in wParam, not from kFrameMode. The rectangle goes back
// in the record's start and end points, overwriting what they held.
LRESULT CScreenEntitiesWnd::OnGetListRect(WPARAM wParam, LPARAM lParam)
{
    FigureRecord* record = PositionRecord(lParam);
    if (record == nullptr)
        return 0;
    RECT common;
    LRESULT result = BoundsUnion(m_objects, record->m_Objects, static_cast<int>(wParam), common);
    record->m_StartPoint = CPoint(common.left, common.top);
    record->m_EndPoint = CPoint(common.right, common.bottom);
    return result;
}
