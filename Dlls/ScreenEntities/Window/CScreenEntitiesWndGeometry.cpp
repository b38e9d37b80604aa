// The service window's geometry edits: moving the selection, resizing one object or one group by a
// handle (with its preview), mirroring and quarter turns. The objects do the geometry themselves; the
// window walks the list, converts view coordinates and moves a group as one block through a frame.
#include <algorithm>
#include <vector>

#include "Composites/CGroupFrame.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Figures/HeldScreenSizes.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Window/ObjectListWalker.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

namespace
{
constexpr int kFrameMode = 40;
constexpr int kGroupHandles = 8;
constexpr int kMemberPreviewHandle = 15;
constexpr int kPositionWithoutSnap = 93;

FigureRecord* EditRecord(LPARAM lParam)
{
    return dynamic_cast<FigureRecord*>(reinterpret_cast<ScreenObjectRecord*>(lParam));
}

void ToScreen(FigureRecord& record, float zoom)
{
    record.m_StartPoint = CPoint(static_cast<LONG>(record.m_StartPoint.x / zoom),
                                 static_cast<LONG>(record.m_StartPoint.y / zoom));
    record.m_EndPoint =
        CPoint(static_cast<LONG>(record.m_EndPoint.x / zoom), static_cast<LONG>(record.m_EndPoint.y / zoom));
}

RECT NormalisedRectOf(const FigureRecord& position)
{
    CRect rect(position.m_StartPoint, position.m_EndPoint);
    rect.NormalizeRect();
    return rect;
}

// The grid manager's word that says a drag's later elements follow the first one's displacement.
bool GridFollowsFirst()
{
    int32_t word = 0;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_IS_SNAP_ON, 0, reinterpret_cast<LPARAM>(&word));
    return word == 1;
}

LONG Fraction(LONG origin, LONG extent, float fraction)
{
    return origin + static_cast<LONG>(static_cast<float>(extent) * fraction);
}
} // namespace

LRESULT CScreenEntitiesWnd::OnMoveObjects(WPARAM wParam, LPARAM lParam)
{
    FigureRecord* record = EditRecord(lParam);
    if (record == nullptr)
        return 1;
    // Every object asks for the screen's size, which cannot change within the move.
    const HeldScreenSizes::Run sizes;
    float zoom = ScreenZoom(record->m_OwnerKey);
    FigureRecord move(*record);
    if (wParam != 0)
        ToScreen(move, zoom);
    // Every failure counts: a later success must not hide an object left where it was.
    LRESULT result = 1;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        if (item.kind == ITEM_OBJECT)
        {
            CScreenEntity* object = LookupObject(item.reference);
            if (object == nullptr)
                return 0;
            if (object->GetTypeCode() == TYPE_POPUP_MARKER && m_viewOptions.m_ShowMarkers != 1)
                result = 0;
            else if (object->Move(&move) == 0)
                result = 0;
        }
        else if (item.kind == ITEM_GROUP_BEGIN)
        {
            if (MoveGroupBy(record->m_Objects, item.index, record->m_OwnerKey,
                            [&move](CGroupFrame& frame) { return frame.Move(&move); }) == 0)
                result = 0;
            walker.SkipGroup();
        }
    }
    return result;
}

int CScreenEntitiesWnd::DragElement(const CObjectGroupList& list, const ListedItem& item, uint32_t screenKey,
                                    FigureRecord& drag, POINT* displacement)
{
    if (item.kind == ITEM_GROUP_BEGIN)
    {
        auto move = [&](CGroupFrame& frame) {
            FigureRecord before;
            frame.Query(8, &before);
            int moved = frame.Move(&drag);
            FigureRecord after;
            frame.Query(8, &after);
            if (displacement != nullptr)
                *displacement = POINT{after.m_StartPoint.x - before.m_StartPoint.x,
                                      after.m_StartPoint.y - before.m_StartPoint.y};
            return moved;
        };
        return MoveGroupBy(list, item.index, screenKey, move);
    }
    CScreenEntity* object = LookupObject(item.reference);
    if (object == nullptr || (object->GetTypeCode() == TYPE_POPUP_MARKER && m_viewOptions.m_ShowMarkers != 1))
        return 0;
    FigureRecord before;
    PositionOf(*object, before);
    int moved = object->Move(&drag);
    FigureRecord after;
    PositionOf(*object, after);
    if (displacement != nullptr)
        *displacement =
            POINT{after.m_StartPoint.x - before.m_StartPoint.x, after.m_StartPoint.y - before.m_StartPoint.y};
    return moved;
}

int CScreenEntitiesWnd::ShiftElement(const CObjectGroupList& list, const ListedItem& item, uint32_t screenKey,
                                     POINT displacement)
{
    auto shift = [displacement](FigureRecord& position) {
        position.m_StartPoint = CPoint(position.m_StartPoint.x + displacement.x, position.m_StartPoint.y + displacement.y);
        position.m_EndPoint = CPoint(position.m_EndPoint.x + displacement.x, position.m_EndPoint.y + displacement.y);
    };
    if (item.kind == ITEM_GROUP_BEGIN)
    {
        auto move = [&](CGroupFrame& frame) {
            FigureRecord position;
            frame.Query(8, &position);
            shift(position);
            return frame.SetRecord(&position);
        };
        return MoveGroupBy(list, item.index, screenKey, move);
    }
    CScreenEntity* object = LookupObject(item.reference);
    FigureRecord position;
    if (object == nullptr || (object->GetTypeCode() == TYPE_POPUP_MARKER && m_viewOptions.m_ShowMarkers != 1) ||
        PositionOf(*object, position) == 0)
        return 0;
    shift(position);
    return ApplyPosition(*object, position);
}

LRESULT CScreenEntitiesWnd::OnDragObjects(WPARAM wParam, LPARAM lParam)
{
    FigureRecord* record = EditRecord(lParam);
    if (record == nullptr)
        return 1;
    // Every object asks for the screen's size, which cannot change within the move.
    const HeldScreenSizes::Run sizes;
    float zoom = ScreenZoom(record->m_OwnerKey);
    FigureRecord drag(*record);
    if (wParam != 0)
        ToScreen(drag, zoom);
    std::vector<ListedItem> elements;
    ObjectListWalker walker(record->m_Objects);
    ListedItem item;
    while (walker.Next(item))
    {
        if (item.kind == ITEM_OBJECT || item.kind == ITEM_GROUP_BEGIN)
            elements.push_back(item);
        if (item.kind == ITEM_GROUP_BEGIN)
            walker.SkipGroup();
    }
    // The first element snaps by itself; once the grid manager says so, the later ones follow it by
    // exactly its displacement, so that the dragged objects keep their distances.
    LRESULT result = 1;
    POINT displacement = {0, 0};
    bool following = false;
    for (size_t index = 0; index < elements.size(); ++index)
    {
        bool later = index > 0;
        if (later && !following)
            following = GridFollowsFirst();
        int moved = 0;
        if (following)
        {
            SendToSlot(SLOT_GRID_FRAME, WM_GRID_SUSPEND_SNAP, 0, 0);
            moved = ShiftElement(record->m_Objects, elements[index], record->m_OwnerKey, displacement);
            SendToSlot(SLOT_GRID_FRAME, WM_GRID_RESUME_SNAP, 0, 0);
        }
        else
        {
            bool measure = index + 1 < elements.size() && GridFollowsFirst();
            moved = DragElement(record->m_Objects, elements[index], record->m_OwnerKey, drag,
                                measure ? &displacement : nullptr);
        }
        if (moved == 0)
            result = 0;
    }
    if (following)
        SendToSlot(SLOT_GRID_FRAME, WM_GRID_RESUME_SNAP, 0, 0);
    return result;
}

LRESULT CScreenEntitiesWnd::OnResizeObjects(WPARAM, LPARAM lParam)
{
    FigureRecord* record = EditRecord(lParam);
    if (record == nullptr)
        return 1;
    FigureRecord target(*record);
    ToScreen(target, ScreenZoom(record->m_OwnerKey));
    const CObjectGroupList& list = record->m_Objects;
    if (list.GetItemCount() == 1)
    {
        CScreenEntity* object = LookupObject(list.GetObjectReference(0));
        if (object == nullptr)
            return 0;
        if (object->GetTypeCode() == TYPE_POPUP_MARKER && m_viewOptions.m_ShowMarkers != 1)
            return 0;
        int result = object->Resize(&target, -1);
        FigureRecord resized;
        if (PositionOf(*object, resized) != 0)
        {
            record->m_StartPoint = resized.m_StartPoint;
            record->m_EndPoint = resized.m_EndPoint;
        }
        return result;
    }
    if (list.GetGroupShape() <= 0)
        return 1;
    CGroupFrame frame(record->m_OwnerKey);
    if (BuildGroupFrame(list, 0, frame) == 0)
        return 0;
    POINT corner = target.m_StartPoint;
    int result = frame.Resize(&target, frame.HitTestHandle(&corner, kGroupHandles));
    FigureRecord framePosition;
    frame.Query(8, &framePosition);
    RECT area = NormalisedRectOf(framePosition);
    LONG width = area.right - area.left;
    LONG height = area.bottom - area.top;
    CObjectGroupList members;
    MembersOf(list, 0, members);
    ObjectListWalker walker(members);
    ListedItem item;
    bool first = true;
    while (walker.Next(item))
    {
        CScreenEntity* member = LookupObject(item.reference);
        FigureRecord position;
        if (member == nullptr || PositionOf(*member, position) == 0)
            continue;
        const auto& fractions = position.m_AnchorFractions;
        position.m_StartPoint =
            CPoint(Fraction(area.left, width, fractions[0]), Fraction(area.top, height, fractions[1]));
        position.m_EndPoint =
            CPoint(Fraction(area.left, width, fractions[2]), Fraction(area.top, height, fractions[3]));
        int type = member->GetTypeCode();
        bool snapped = first && type != TYPE_SELECTOR_SWITCH && type != TYPE_POTENTIO_METER;
        if (ApplyPosition(*member, position, snapped ? 8 : kPositionWithoutSnap) == 0)
            result = 0;
        first = false;
    }
    return result;
}

LRESULT CScreenEntitiesWnd::OnDrawMovePreview(WPARAM wParam, LPARAM lParam)
{
    auto* dc = reinterpret_cast<CDC*>(wParam);
    FigureRecord* record = EditRecord(lParam);
    if (dc == nullptr || record == nullptr)
        return 0;
    ScreenZoom(record->m_OwnerKey);
    FigureRecord target(*record);
    const CObjectGroupList& list = record->m_Objects;
    if (list.GetItemCount() == 1)
    {
        CScreenEntity* object = LookupObject(list.GetObjectReference(0));
        return object != nullptr ? object->DrawPreview(dc, &m_viewOptions, &target, -1) : 0;
    }
    if (list.GetGroupShape() <= 0)
        return 0;
    CGroupFrame frame(record->m_OwnerKey);
    if (BuildGroupFrame(list, 0, frame) == 0)
        return 0;
    FigureRecord before;
    frame.Query(8, &before);
    POINT corner = target.m_StartPoint;
    frame.Resize(&target, frame.HitTestHandle(&corner, kGroupHandles));
    FigureRecord after;
    frame.Query(8, &after);
    RECT from = NormalisedRectOf(before);
    RECT to = NormalisedRectOf(after);
    LONG oldWidth = std::max<LONG>(from.right - from.left, 1);
    LONG oldHeight = std::max<LONG>(from.bottom - from.top, 1);
    LONG newWidth = to.right - to.left;
    LONG newHeight = to.bottom - to.top;
    CObjectGroupList members;
    MembersOf(list, 0, members);
    ObjectListWalker walker(members);
    ListedItem item;
    int result = 1;
    while (walker.Next(item))
    {
        CScreenEntity* member = LookupObject(item.reference);
        FigureRecord position;
        if (member == nullptr || PositionOf(*member, position) == 0)
            continue;
        RECT rect = NormalisedRectOf(position);
        FigureRecord preview(target);
        LONG left = to.left + (rect.left - from.left) * newWidth / oldWidth;
        LONG top = to.top + (rect.top - from.top) * newHeight / oldHeight;
        preview.m_StartPoint = CPoint(left, top);
        preview.m_EndPoint = CPoint(left + std::max<LONG>(rect.right - rect.left, 1) * newWidth / oldWidth,
                                    top + std::max<LONG>(rect.bottom - rect.top, 1) * newHeight / oldHeight);
        if (member->DrawPreview(dc, &m_viewOptions, &preview, kMemberPreviewHandle) == 0)
            result = 0;
    }
    return result;
}

LRESULT CScreenEntitiesWnd::FlipOrRotateList(LPARAM lParam, bool flip, int angle)
{
    auto* record = reinterpret_cast<ScreenObjectRecord*>(lParam);
    if (record == nullptr)
        return 0;
    auto turn = [flip, angle](CScreenEntity& object, RECT* centre) {
        return flip ? object.Flip(angle, centre) : object.Rotate(angle, centre);
    };
    const CObjectGroupList& list = record->m_Objects;
    ObjectListWalker walker(list);
    ListedItem item;
    while (walker.Next(item))
    {
        if (item.kind == ITEM_OBJECT || item.kind == ITEM_GROUPED_OBJECT)
        {
            CScreenEntity* object = LookupObject(item.reference);
            if (object == nullptr || turn(*object, nullptr) == 0)
                return 0;
        }
        else if (item.kind == ITEM_GROUP_BEGIN)
        {
            CGroupFrame frame(record->m_OwnerKey);
            RECT centre = {0, 0, 0, 0};
            if (BuildGroupFrame(list, item.index, frame) == 0 || frame.GetBoundingRect(&centre, kFrameMode) == 0)
                return 0;
            CObjectGroupList members;
            MembersOf(list, item.index, members);
            ObjectListWalker memberWalker(members);
            ListedItem member;
            while (memberWalker.Next(member))
            {
                if (member.kind != ITEM_GROUPED_OBJECT)
                    continue;
                CScreenEntity* object = LookupObject(member.reference);
                if (object == nullptr || turn(*object, &centre) == 0)
                    return 0;
            }
            walker.SkipGroup();
        }
    }
    return 1;
}

LRESULT CScreenEntitiesWnd::OnFlip90(WPARAM, LPARAM lParam) { return FlipOrRotateList(lParam, true, 90); }
LRESULT CScreenEntitiesWnd::OnFlip0(WPARAM, LPARAM lParam) { return FlipOrRotateList(lParam, true, 0); }
LRESULT CScreenEntitiesWnd::OnRotateMinus90(WPARAM, LPARAM lParam) { return FlipOrRotateList(lParam, false, -90); }
LRESULT CScreenEntitiesWnd::OnRotatePlus90(WPARAM, LPARAM lParam) { return FlipOrRotateList(lParam, false, 90); }
