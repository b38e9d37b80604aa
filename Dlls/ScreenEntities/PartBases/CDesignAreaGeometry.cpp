/*
 * Lets the areas inside a part's design be drawn, hit, moved and resized with the routines meant
 * for whole figures. An operation usually fetches the area list into a local copy, turns offsets
 * into screen-placed records with AreaRecord and hands those to the figure routines. Move and
 * Resize then convert the results back with StoreArea and return the complete list through
 * StoreAreas; until that last call the manager's layout is unchanged. Nothing is kept here between
 * calls, and the part's own rectangle is never altered by these steps.
 */
#include "PartBases/CDesignAreaGeometry.h"

#include <algorithm>

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Records/Editor/EditorViewOptions.h"
#include "SlotTable.h"

// The list is emptied first, so entries from an earlier use cannot pass for this part's areas when
// the request brings nothing.
int CDesignAreaGeometry::GetAreas(PartsRecord& record, DesignRectList& areas)
{
    areas.m_Items.RemoveAll();
    return static_cast<int>(SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_RECTS,
                                       reinterpret_cast<WPARAM>(&record), reinterpret_cast<LPARAM>(&areas)));
}

// WPARAM is always zero, so this suits just those messages that need nothing besides the record.
int CDesignAreaGeometry::SendLayoutRequest(UINT message, PartsRecord& record)
{
    return static_cast<int>(SendToSlot(SLOT_REPRESENTATION, message, 0, reinterpret_cast<LPARAM>(&record)));
}

// The part's start point is the origin of the offsets: for a part starting at (100, 50), an area
// with left 10, top 20, right 30 and bottom 40 becomes (110, 70) to (130, 90). The copy keeps just
// the FigureRecord portion of the part's record.
FigureRecord CDesignAreaGeometry::AreaRecord(const PartsRecord& record, const DesignRectItem& area)
{
    FigureRecord copy(record);
    copy.m_StartPoint = CPoint(record.m_StartPoint.x + area.m_Left, record.m_StartPoint.y + area.m_Top);
    copy.m_EndPoint = CPoint(record.m_StartPoint.x + area.m_Right, record.m_StartPoint.y + area.m_Bottom);
    return copy;
}

// The exact inverse of AreaRecord, so both must use the same start point: with the part at (100,
// 50), a moved left edge at 115 is stored as 15. Other fields of the item, such as
// m_ElementNumber, stay as they were.
void CDesignAreaGeometry::StoreArea(const PartsRecord& record, const FigureRecord& moved,
                                    DesignRectItem& area)
{
    area.m_Left = moved.m_StartPoint.x - record.m_StartPoint.x;
    area.m_Top = moved.m_StartPoint.y - record.m_StartPoint.y;
    area.m_Right = moved.m_EndPoint.x - record.m_StartPoint.x;
    area.m_Bottom = moved.m_EndPoint.y - record.m_StartPoint.y;
}

// The list goes in WPARAM and the record in LPARAM, the reverse of GetAreas.
int CDesignAreaGeometry::StoreAreas(PartsRecord& record, DesignRectList& areas)
{
    return static_cast<int>(SendToSlot(SLOT_REPRESENTATION, WM_REP_SET_DESIGN_RECTS,
                                       reinterpret_cast<WPARAM>(&areas), reinterpret_cast<LPARAM>(&record)));
}

int CDesignAreaGeometry::DrawTrackers(CDC* dc, const EditorViewOptions& view, PartsRecord& record,
                                      int handleCount)
{
    DesignRectList areas;
    if (GetAreas(record, areas) == 0)
        return 0;
    for (int i = 0; i < areas.m_Items.GetSize(); ++i)
        CScreenEntity::DrawSelectionHandles(dc, AreaRecord(record, areas.m_Items[i]), view, handleCount);
    return 1;
}

// The one operation that fetches no list: the manager itself is asked about the point, and its
// answer is returned as it is.
int CDesignAreaGeometry::HitTest(POINT point, PartsRecord& record)
{
    return static_cast<int>(SendToSlot(SLOT_REPRESENTATION, WM_REP_HIT_TEST_DESIGN,
                                       reinterpret_cast<WPARAM>(&point), reinterpret_cast<LPARAM>(&record)));
}

int CDesignAreaGeometry::HitTestHandle(POINT point, PartsRecord& record, int handleCount)
{
    DesignRectList areas;
    // A handle number does not tell which area it belongs to, so with several areas the answer
    // would be ambiguous.
    if (GetAreas(record, areas) == 0 || areas.m_Items.GetSize() != 1)
        return -1;
    return CFigureEntity::HitTestHandles(point, AreaRecord(record, areas.m_Items[0]), handleCount);
}

int CDesignAreaGeometry::DrawOutline(CDC* dc, const EditorViewOptions& view, PartsRecord& record,
                                     const FigureRecord& drag)
{
    DesignRectList areas;
    if (GetAreas(record, areas) == 0)
        return 0;
    int answer = 0;
    // Each pass overwrites the answer, so the result is that of the last area, or 0 for an empty
    // list.
    for (int i = 0; i < areas.m_Items.GetSize(); ++i)
        answer = CFigureEntity::DrawMoveOutline(dc, view, AreaRecord(record, areas.m_Items[i]), drag);
    return answer;
}

int CDesignAreaGeometry::DrawPreview(CDC* dc, const EditorViewOptions& view, PartsRecord& record,
                                     const FigureRecord& target)
{
    DesignRectList areas;
    if (GetAreas(record, areas) == 0 || areas.m_Items.GetSize() == 0)
        return 0;
    // The first area is the one Resize changes, so the preview outlines that one alone.
    return CFigureEntity::DrawResizeOutline(dc, view, AreaRecord(record, areas.m_Items[0]), target);
}

int CDesignAreaGeometry::Move(PartsRecord& record, const FigureRecord& drag)
{
    DesignRectList areas;
    if (GetAreas(record, areas) == 0)
        return 0;
    // All areas shift by the same drag and are sent back together after the loop, so the manager
    // never receives a half-moved list.
    for (int i = 0; i < areas.m_Items.GetSize(); ++i)
    {
        FigureRecord moved = AreaRecord(record, areas.m_Items[i]);
        CFigureEntity::MoveRecordRect(moved, drag);
        StoreArea(record, moved, areas.m_Items.ElementAt(i));
    }
    return StoreAreas(record, areas);
}

// The minimum of the area's own design, asked at zoom 1 for a copy of the record that shows that
// design in the area.
SIZE CDesignAreaGeometry::MinimumAreaSize(const PartsRecord& record, const DesignRectItem& area)
{
    // The design number is replaced in a copy, because GetDesignMargins measures the design the
    // record names; with the part's own number it would measure the whole part's design instead of
    // the area's.
    PartsRecord request(record);
    request.SecondDesignNumber() = static_cast<uint32_t>(area.m_ElementNumber);
    const FigureRecord placed = AreaRecord(record, area);
    request.m_StartPoint = placed.m_StartPoint;
    request.m_EndPoint = placed.m_EndPoint;
    SIZE minimum = {0, 0};
    CPartsObject::GetDesignMargins(&minimum, request);
    return minimum;
}

int CDesignAreaGeometry::Resize(PartsRecord& record, const FigureRecord& target, int handle)
{
    DesignRectList areas;
    if (GetAreas(record, areas) == 0 || areas.m_Items.GetSize() == 0)
        return 0;
    DesignRectItem& first = areas.m_Items.ElementAt(0);
    FigureRecord resized = AreaRecord(record, first);
    CFigureEntity::ResizeRecordRect(resized, target, handle);
    const SIZE minimum = MinimumAreaSize(record, first);
    // The start point stays and the end point gives way, whichever handle was dragged: with a
    // minimum width of 20, an area from 110 to 118 ends at 130. An end dragged to the left of the
    // start gives a negative width and is caught by the same test.
    if (resized.m_EndPoint.x - resized.m_StartPoint.x < minimum.cx)
        resized.m_EndPoint.x = resized.m_StartPoint.x + minimum.cx;
    if (resized.m_EndPoint.y - resized.m_StartPoint.y < minimum.cy)
        resized.m_EndPoint.y = resized.m_StartPoint.y + minimum.cy;
    StoreArea(record, resized, first);
    return StoreAreas(record, areas);
}

int CDesignAreaGeometry::GetBoundingRect(PartsRecord& record, RECT* out)
{
    DesignRectList areas;
    // There is no early return on a refusal, so the caller's rectangle is always written; out must
    // not be null.
    const int answer = GetAreas(record, areas);
    *out = {0, 0, 0, 0};
    for (int i = 0; i < areas.m_Items.GetSize(); ++i)
    {
        const FigureRecord placed = AreaRecord(record, areas.m_Items[i]);
        const RECT area = {placed.m_StartPoint.x, placed.m_StartPoint.y, placed.m_EndPoint.x,
                           placed.m_EndPoint.y};
        // The first area seeds the union. Starting from the zero rectangle would pull the left and
        // top edges to 0 for areas at positive coordinates.
        if (i == 0)
            *out = area;
        else
            *out = {std::min(out->left, area.left), std::min(out->top, area.top),
                    std::max(out->right, area.right), std::max(out->bottom, area.bottom)};
    }
    return answer;
}
