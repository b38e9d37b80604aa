/*
 * Supplies the geometry, hit testing and rubber-band drawing for figures stored as a vertex list
 * plus an enclosing box. The list and the box are separate data, so each change to one has to be
 * matched in the other, by shifting both, by scaling to a new box or by RecalcBounds. Free vertex
 * lists are scaled, while regular polygons are rebuilt from a square box and then turned by
 * m_RotationAngle. New figures enter through CreateFrom, which either lets BuildPlacedVertices
 * start the list or loads a stored one. Previews work in view units and edits in record units.
 */
#include "Figures/CMultiPointFigure.h"

#include <algorithm>
#include <cmath>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
constexpr int kVertexReach = 6;
constexpr int kHandleHalf = 3;
constexpr double kRadiansToDegrees = 57.29577951471995;

RECT RectOf(const FigureRecord& record)
{
    return RECT{record.m_StartPoint.x, record.m_StartPoint.y, record.m_EndPoint.x, record.m_EndPoint.y};
}

// Moves the vertices and the box by the same distance, so the box stays valid without
// RecalcBounds.
void ShiftAll(MultiPointFigureRecord& record, int dx, int dy)
{
    for (int i = 0; i < record.m_Vertices.GetSize(); ++i)
        record.m_Vertices[i] = CPoint(record.m_Vertices[i].x + dx, record.m_Vertices[i].y + dy);
    record.m_StartPoint = CPoint(record.m_StartPoint.x + dx, record.m_StartPoint.y + dy);
    record.m_EndPoint = CPoint(record.m_EndPoint.x + dx, record.m_EndPoint.y + dy);
}

POINT CentreOf(const FigureRecord& record, const RECT* centre)
{
    RECT box = centre != nullptr ? *centre : RectOf(record);
    return POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

// Turning or mirroring can swap the corners, while the other code expects the start point at the
// top left.
void StoreNormalized(FigureRecord& record, POINT first, POINT second)
{
    CRect rect(first, second);
    rect.NormalizeRect();
    record.m_StartPoint = rect.TopLeft();
    record.m_EndPoint = rect.BottomRight();
}

// The snapped top-left corner in the record's screen; the corner itself when nothing snaps.
POINT SnappedCorner(const FigureRecord& record)
{
    POINT corner = record.m_StartPoint;
    CFigureEntity::SnapPointInScreen(&corner, record.m_OwnerKey, -1);
    return corner;
}
} // namespace

// Refuses points by default; a figure that can grow point by point overrides this.
int CMultiPointFigure::AddVertex(POINT)
{
    return 0;
}

void CMultiPointFigure::RecalcBounds(MultiPointFigureRecord& record)
{
    // An empty list has no extent, so the box is left as it is.
    if (record.m_Vertices.GetSize() == 0)
        return;
    // Starts from the first vertex rather than from zero, which would stretch the box to the
    // origin for a figure lying elsewhere.
    CRect bounds(record.m_Vertices[0], record.m_Vertices[0]);
    for (int i = 1; i < record.m_Vertices.GetSize(); ++i)
    {
        bounds.left = std::min<LONG>(bounds.left, record.m_Vertices[i].x);
        bounds.top = std::min<LONG>(bounds.top, record.m_Vertices[i].y);
        bounds.right = std::max<LONG>(bounds.right, record.m_Vertices[i].x);
        bounds.bottom = std::max<LONG>(bounds.bottom, record.m_Vertices[i].y);
    }
    record.m_StartPoint = bounds.TopLeft();
    record.m_EndPoint = bounds.BottomRight();
}

int CMultiPointFigure::MoveVertices(const FigureRecord& drag, MultiPointFigureRecord& record)
{
    int dx = drag.m_EndPoint.x - drag.m_StartPoint.x;
    int dy = drag.m_EndPoint.y - drag.m_StartPoint.y;
    // With flag 2 clear, the top-left corner is snapped and the distance is corrected to match. A
    // corner at x 10 dragged by 7 aims at 17; if that snaps to 20, everything moves by 10. One
    // common distance keeps the shape intact.
    if ((record.m_Flags & 2) == 0)
    {
        POINT corner = {record.m_StartPoint.x + dx, record.m_StartPoint.y + dy};
        CFigureEntity::SnapPointInScreen(&corner, record.m_OwnerKey, -1);
        dx = corner.x - record.m_StartPoint.x;
        dy = corner.y - record.m_StartPoint.y;
    }
    ShiftAll(record, dx, dy);
    return 1;
}

void CMultiPointFigure::SnapPosition(MultiPointFigureRecord& record)
{
    if ((record.m_Flags & 2) != 0)
        return;
    POINT corner = SnappedCorner(record);
    ShiftAll(record, corner.x - record.m_StartPoint.x, corner.y - record.m_StartPoint.y);
}

int CMultiPointFigure::RotateVertices(int angle, MultiPointFigureRecord& record, const RECT* centre)
{
    // Computed once, before the box changes, so all points turn about the same centre.
    POINT middle = CentreOf(record, centre);
    for (int i = 0; i < record.m_Vertices.GetSize(); ++i)
        record.m_Vertices[i] = CFigureEntity::RotatePoint(record.m_Vertices[i], middle, angle);
    // The box is made from its own two turned corners, not from the vertices. A quarter turn takes
    // (0,0)-(40,20) to (10,-10)-(30,30).
    StoreNormalized(record, CFigureEntity::RotatePoint(record.m_StartPoint, middle, angle),
                    CFigureEntity::RotatePoint(record.m_EndPoint, middle, angle));
    return 1;
}

int CMultiPointFigure::MirrorVertices(int axisAngle, MultiPointFigureRecord& record, const RECT* centre)
{
    POINT middle = CentreOf(record, centre);
    // The rotation angle must be updated before the vertices are mirrored, because it depends on
    // where the first vertex was.
    if (record.m_Vertices.GetSize() > 0)
    {
        int dx = record.m_Vertices[0].x - middle.x;
        int dy = record.m_Vertices[0].y - middle.y;
        // Gives the slope in whole degrees, 0 to 90, of the line from the centre to the first
        // vertex. The sign becomes negative when exactly one of dx and dy is negative, so dx 10
        // and dy -10 give -45.
        int d = static_cast<int>(std::atan2(std::abs(dy), std::abs(dx)) * kRadiansToDegrees);
        if (dx < 0)
            d = -d;
        if (dy < 0)
            d = -d;
        // Continuing that example, an angle of 0 and an axis of 90 give 0 - 2 * (-45 + 90) = -90.
        // The remainder keeps its sign, so the result lies between -359 and 359.
        m_RotationAngle = (m_RotationAngle - 2 * (d + axisAngle)) % 360;
    }
    for (int i = 0; i < record.m_Vertices.GetSize(); ++i)
        record.m_Vertices[i] = CFigureEntity::MirrorPoint(record.m_Vertices[i], middle, axisAngle);
    StoreNormalized(record, CFigureEntity::MirrorPoint(record.m_StartPoint, middle, axisAngle),
                    CFigureEntity::MirrorPoint(record.m_EndPoint, middle, axisAngle));
    return 1;
}

// Maps each vertex from the old rectangle to the new one by its offset from the top-left corner.
// Only the vertices change; the caller is responsible for the start and end points.
int CMultiPointFigure::ScaleVerticesToRect(MultiPointFigureRecord& record, const RECT& oldRect,
                                           const RECT& newRect)
{
    double oldWidth = oldRect.right - oldRect.left;
    double oldHeight = oldRect.bottom - oldRect.top;
    // A width of zero is replaced by 1 to avoid dividing by zero. Vertices on the left edge have
    // offset 0 and still land on the new left edge.
    double sx = (newRect.right - newRect.left) / (oldWidth > 0 ? oldWidth : 1.0);
    double sy = (newRect.bottom - newRect.top) / (oldHeight > 0 ? oldHeight : 1.0);
    for (int i = 0; i < record.m_Vertices.GetSize(); ++i)
    {
        CPoint& vertex = record.m_Vertices[i];
        // The cast truncates, so 0.05 is added first to keep a product just under a whole number
        // from losing a unit: 74.99 becomes 75, not 74.
        vertex = CPoint(static_cast<int>((vertex.x - oldRect.left) * sx + 0.05) + newRect.left,
                        static_cast<int>((vertex.y - oldRect.top) * sy + 0.05) + newRect.top);
    }
    return 1;
}

// Scales the vertices but not the box, so it is meant for temporary copies; on a stored record the
// two would no longer agree.
void CMultiPointFigure::ZoomVertices(MultiPointFigureRecord& record, float zoom)
{
    for (int i = 0; i < record.m_Vertices.GetSize(); ++i)
        record.m_Vertices[i] =
            CPoint(ToView(record.m_Vertices[i].x, zoom), ToView(record.m_Vertices[i].y, zoom));
}

// Replaces the vertex list with points on a circle around the box centre, starting at the middle
// of the top edge. The radius is half the height and the width plays no part in it, so the box
// should be square.
void CMultiPointFigure::BuildRegularPolygon(MultiPointFigureRecord& record)
{
    uint32_t corners = record.m_VertexCount == 0 ? 1 : record.m_VertexCount;
    // Steps are whole degrees: six corners give 60, hence the first vertex and five more. More
    // than 360 corners would give 0 and an endless loop, so the step is then raised to 1.
    int step = static_cast<int>(360 / corners);
    step = step == 0 ? 1 : step;
    record.m_Vertices.RemoveAll();
    POINT centre = {(record.m_StartPoint.x + record.m_EndPoint.x) / 2,
                    (record.m_StartPoint.y + record.m_EndPoint.y) / 2};
    POINT first = {centre.x, record.m_StartPoint.y};
    record.m_Vertices.Add(first);
    for (int angle = step; angle < 360; angle += step)
        record.m_Vertices.Add(CFigureEntity::RotatePoint(first, centre, -angle));
}

int CMultiPointFigure::AngleOfFirstVertex(const MultiPointFigureRecord& record)
{
    if (record.m_Vertices.GetSize() == 0)
        return 0;
    int cx = (record.m_StartPoint.x + record.m_EndPoint.x) / 2;
    int cy = (record.m_StartPoint.y + record.m_EndPoint.y) / 2;
    // Adding 90 makes a vertex straight above the centre count as 0 and one straight to the right
    // as 90.
    double degrees = std::atan2(record.m_Vertices[0].y - cy, record.m_Vertices[0].x - cx) * kRadiansToDegrees;
    int a = static_cast<int>(std::ceil(degrees + 90));
    // Rounds to the nearest quarter turn, with halves going away from zero: 130 becomes (130 + 45)
    // / 90 = 1, hence 90. Finer angles are not recovered.
    return (a >= 0 ? (a + 45) / 90 : (a - 45) / 90) * 90;
}

// Works out the square box for dragging one handle, in units scaled by the given zoom. The request
// is also an output: its start point is moved to the middle of the resulting side, so callers must
// not expect it back unchanged.
CRect CMultiPointFigure::SquareResizeRect(float zoom, const MultiPointFigureRecord& record,
                                          FigureRecord& request, int handle)
{
    CRect box(ToView(record.m_StartPoint.x, zoom), ToView(record.m_StartPoint.y, zoom),
              ToView(record.m_EndPoint.x, zoom), ToView(record.m_EndPoint.y, zoom));
    // With -1 the handle is looked up from the point where the drag began.
    if (handle == -1)
        handle = CFigureEntity::HitTestHandles(request.m_StartPoint, record, 8);
    POINT pointer = request.m_EndPoint;
    // The bottom-left and top-right handles appear in both lists, because each moves one side
    // belonging to either corner.
    bool topLeftMoves = handle == HANDLE_TOP || handle == HANDLE_LEFT || handle == HANDLE_TOP_LEFT ||
                        handle == HANDLE_BOTTOM_LEFT || handle == HANDLE_TOP_RIGHT;
    bool bottomRightMoves = handle == HANDLE_BOTTOM || handle == HANDLE_RIGHT ||
                            handle == HANDLE_BOTTOM_RIGHT || handle == HANDLE_BOTTOM_LEFT ||
                            handle == HANDLE_TOP_RIGHT;
    // The handle is tested bit by bit, so a corner value can move a horizontal and a vertical side
    // in one pass.
    if ((handle & HANDLE_TOP) != 0)
        box.top = pointer.y;
    if ((handle & HANDLE_BOTTOM) != 0)
        box.bottom = pointer.y;
    if ((handle & HANDLE_LEFT) != 0)
        box.left = pointer.x;
    if ((handle & HANDLE_RIGHT) != 0)
        box.right = pointer.x;
    if (topLeftMoves)
    {
        POINT corner = box.TopLeft();
        CFigureEntity::SnapPointInScreen(&corner, record.m_OwnerKey, handle);
        box.left = corner.x;
        box.top = corner.y;
    }
    if (bottomRightMoves)
    {
        POINT corner = box.BottomRight();
        CFigureEntity::SnapPointInScreen(&corner, record.m_OwnerKey, handle);
        box.right = corner.x;
        box.bottom = corner.y;
    }
    // Measured after snapping, so the square is built from the snapped side.
    int width = std::abs(box.right - box.left);
    int height = std::abs(box.bottom - box.top);
    int halfWidth = std::abs(width / 2);
    int halfHeight = std::abs(height / 2);
    // The top and bottom handles let the height decide, the others the width. Dragging the
    // bottom-right corner of a box at (0,0) to (60,40) gives (0,0)-(60,60).
    switch (handle)
    {
    case HANDLE_TOP:
        box.left = box.right - height;
        request.m_StartPoint.x = box.right - halfHeight;
        break;
    case HANDLE_BOTTOM:
        box.right = box.left + height;
        request.m_StartPoint.x = box.left + halfHeight;
        break;
    case HANDLE_LEFT:
    case HANDLE_TOP_LEFT:
        box.top = box.bottom - width;
        request.m_StartPoint.y = box.bottom - halfWidth;
        break;
    case HANDLE_BOTTOM_LEFT:
        if (width != height)
            box.bottom = box.top + width;
        request.m_StartPoint.y = box.top + halfWidth;
        break;
    case HANDLE_RIGHT:
    case HANDLE_BOTTOM_RIGHT:
        box.bottom = box.top + width;
        request.m_StartPoint.y = box.top + halfWidth;
        break;
    case HANDLE_TOP_RIGHT:
        if (width != height)
            box.top = box.bottom - width;
        request.m_StartPoint.y = box.bottom - halfWidth;
        break;
    default:
        break;
    }
    // Dragging a side past its opposite reverses the box, so it is put in order before anyone uses
    // it.
    box.NormalizeRect();
    return box;
}

int CMultiPointFigure::ResizeRegular(MultiPointFigureRecord& record, FigureRecord& request, int handle)
{
    CRect box = SquareResizeRect(1.0f, record, request, handle);
    record.m_StartPoint = box.TopLeft();
    record.m_EndPoint = box.BottomRight();
    // The minimum size comes before the rebuild, because the vertices are derived from the final
    // box.
    CFigureEntity::EnforceMinimumSize(record, 0, 0, 40);
    BuildRegularPolygon(record);
    // The rebuilt polygon stands upright, so the remembered angle is applied again. A null centre
    // means the middle of the box itself.
    RotateVertices(m_RotationAngle, record, nullptr);
    return 1;
}

int CMultiPointFigure::DrawRegularResizePreview(CDC* dc, float zoom, const MultiPointFigureRecord& record,
                                                FigureRecord& request, int handle)
{
    // The polygon is rebuilt on a copy, so the record stays as it was, although the request is
    // still adjusted by SquareResizeRect.
    MultiPointFigureRecord copy(record);
    CRect box = SquareResizeRect(zoom, copy, request, handle);
    copy.m_StartPoint = box.TopLeft();
    copy.m_EndPoint = box.BottomRight();
    BuildRegularPolygon(copy);
    RotateVertices(m_RotationAngle, copy, nullptr);
    return DrawRubberBand(dc, copy.m_Vertices.GetData(), copy.m_Vertices.GetSize());
}

int CMultiPointFigure::DrawPointListMoveOutline(CDC* dc, float zoom, const FigureRecord& request,
                                                const MultiPointFigureRecord& record)
{
    int dx = request.m_EndPoint.x - request.m_StartPoint.x;
    int dy = request.m_EndPoint.y - request.m_StartPoint.y;
    std::vector<POINT> points;
    for (int i = 0; i < record.UsableVertexCount(); ++i)
        points.push_back(
            POINT{ToView(record.m_Vertices[i].x, zoom) + dx, ToView(record.m_Vertices[i].y, zoom) + dy});
    return DrawRubberBand(dc, points.data(), static_cast<int>(points.size()));
}

int CMultiPointFigure::DrawPointListResizeOutline(CDC* dc, float zoom, const MultiPointFigureRecord& record,
                                                  const RECT& newRect)
{
    RECT old = RectOf(record);
    // The old size is zoomed because the new rectangle is already in view units, which leaves the
    // ratio as the pure resize factor.
    double oldWidth = (old.right - old.left) * static_cast<double>(zoom);
    double oldHeight = (old.bottom - old.top) * static_cast<double>(zoom);
    double sx = (newRect.right - newRect.left) / (oldWidth != 0 ? oldWidth : 1.0);
    double sy = (newRect.bottom - newRect.top) / (oldHeight != 0 ? oldHeight : 1.0);
    std::vector<POINT> points;
    for (int i = 0; i < record.UsableVertexCount(); ++i)
    {
        const CPoint& v = record.m_Vertices[i];
        // Scales about the centres of both rectangles. With an old box from 0 to 10, zoom 2 and a
        // new one from 0 to 40, the factor is 2 and a vertex at 10 lands at 20 + 2 * 10 = 40.
        points.push_back(
            POINT{static_cast<int>(std::ceil((newRect.left + newRect.right) / 2 +
                                             sx * ((v.x - (old.left + old.right) / 2) * zoom))),
                  static_cast<int>(std::ceil((newRect.top + newRect.bottom) / 2 +
                                             sy * ((v.y - (old.top + old.bottom) / 2) * zoom)))});
    }
    return DrawRubberBand(dc, points.data(), static_cast<int>(points.size()));
}

int CMultiPointFigure::DrawRubberBand(CDC* dc, const POINT* points, int count)
{
    if (points == nullptr || count < 1)
        return 1;
    // Inverting the pixels lets a second identical call erase the band, and the empty brush keeps
    // the inside of a polygon untouched.
    int oldRop = dc->SetROP2(R2_NOT);
    HGDIOBJ oldBrush = dc->SelectStockObject(NULL_BRUSH);
    if (m_record.m_TypeCode == TYPE_POLYLINE)
        dc->Polyline(points, count);
    else
        dc->Polygon(points, count);
    dc->SelectObject(oldBrush);
    dc->SetROP2(oldRop);
    return 1;
}

int CMultiPointFigure::VertexLimit(uint32_t screenKey)
{
    int32_t numberAndKind = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_NUMBER_AND_KIND, screenKey,
               reinterpret_cast<LPARAM>(&numberAndKind));
    // Starts at 0, so without an answer the limit is 0 and callers refuse every new vertex.
    int32_t limit = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERTEX_LIMIT, static_cast<WPARAM>(numberAndKind & 0xFFFF),
               reinterpret_cast<LPARAM>(&limit));
    return limit;
}

int CMultiPointFigure::AppendVertex(POINT point, MultiPointFigureRecord& record)
{
    uint32_t size = static_cast<uint32_t>(record.m_Vertices.GetSize());
    // The limit itself can be reached: with a limit of 10, the tenth point is accepted and the
    // eleventh only beeps.
    if (size + 1 > static_cast<uint32_t>(VertexLimit(record.m_OwnerKey)))
    {
        MessageBeep(static_cast<UINT>(-1));
        return 0;
    }
    record.m_Vertices.Add(point);
    record.m_VertexCount = size + 1; // the array is the truth, whatever the count said before
    RecalcBounds(record);
    return 1;
}

int CMultiPointFigure::HitVertex(POINT point, const CPointArray& vertices)
{
    int hit = -1;
    for (int i = 0; i < vertices.GetSize(); ++i)
    {
        // PtInRect leaves out the right and bottom edges, so a vertex at x 100 is hit from 94 to
        // 105. The point and the vertices must be in the same units.
        RECT reach = {vertices[i].x - kVertexReach, vertices[i].y - kVertexReach,
                      vertices[i].x + kVertexReach, vertices[i].y + kVertexReach};
        // The search goes on after a hit, so where vertices overlap the last one wins, which is
        // also the one whose handle is drawn on top.
        if (PtInRect(&reach, point))
            hit = i;
    }
    return hit;
}

int CMultiPointFigure::HitSegment(POINT point, const CPointArray& vertices)
{
    int hit = -1;
    // Only neighbours in the list form edges. A caller that wants the closing edge tested has to
    // repeat the first vertex at the end.
    for (int i = 0; i + 1 < vertices.GetSize(); ++i)
        if (CFigureEntity::HitTestSegment(vertices[i], point, vertices[i + 1]))
            hit = i;
    return hit;
}

int CMultiPointFigure::DrawVertexHandles(CDC* dc, float zoom, const CPointArray& vertices)
{
    HGDIOBJ oldPen = dc->SelectStockObject(BLACK_PEN);
    HGDIOBJ oldBrush = dc->SelectStockObject(WHITE_BRUSH);
    for (int i = 0; i < vertices.GetSize(); ++i)
    {
        int x = ToView(vertices[i].x, zoom);
        int y = ToView(vertices[i].y, zoom);
        // Only the position is zoomed; the handles keep the same size at any zoom.
        dc->Rectangle(x - kHandleHalf, y - kHandleHalf, x + kHandleHalf, y + kHandleHalf);
    }
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    return 1;
}

int CMultiPointFigure::LoadRecord(const MultiPointFigureRecord& record)
{
    m_record.CopyFrom(record);
    SnapPosition(m_record);
    // The angle is derived from the loaded vertices, so that a later rebuild of a regular polygon
    // keeps its quarter turn.
    m_RotationAngle = AngleOfFirstVertex(m_record);
    return 1;
}

int CMultiPointFigure::UpdateGeometry(int code, void* data)
{
    if ((code != 8 && code != 93) || data == nullptr)
        return CFigureEntity::UpdateFigureRecord(m_record, code, data, GetMinimumSize());
    // Must be taken before the copy below overwrites the box, since scaling needs both the old and
    // the new one.
    RECT old = RectOf(m_record);
    // Copies just the base part, so the vertices survive and can be fitted to the new box. The
    // minimum size is enforced before that, so they match the final box.
    m_record.FigureRecord::CopyFrom(*static_cast<const FigureRecord*>(data));
    CFigureEntity::EnforceMinimumSize(m_record, GetMinimumSize().cx, GetMinimumSize().cy, 40);
    ScaleVerticesToRect(m_record, old, RectOf(m_record));
    return 1;
}

int CMultiPointFigure::EditPointListProperties(WPARAM dialogCode)
{
    MultiPointFigureRecord edited(m_record);
    int result = 0;
    if (RunPropertyDialog(dialogCode, edited))
    {
        result = UpdateFromRecord(8, &edited);
        // Copies no further than the coloured part, so the vertices just scaled by
        // UpdateFromRecord are not replaced by the unscaled ones in the edited copy.
        m_record.ColouredFigureRecord::CopyFrom(edited);
    }
    SnapPosition(m_record);
    return result;
}

std::vector<POINT> CMultiPointFigure::VertexList() const
{
    std::vector<POINT> points;
    for (int i = 0; i < m_record.UsableVertexCount(); ++i)
        points.push_back(m_record.m_Vertices[i]);
    return points;
}

void CMultiPointFigure::CreateFrom(int creationMode, const MultiPointFigureRecord& record)
{
    if (creationMode == CREATION_PLACED)
    {
        // The given vertex list is not taken over for a newly placed figure; BuildPlacedVertices
        // starts it instead.
        m_record.ColouredFigureRecord::CopyFrom(record);
        CFigureEntity::EnforceMinimumSize(m_record, 20, 20, 40);
        // This virtual call reaches a derived override only once that class's constructor is
        // running, so CreateFrom must not be called from a base constructor.
        BuildPlacedVertices(record);
        m_PlacementState = 0;
    }
    else if (IsStoredMode(creationMode))
    {
        LoadRecord(record);
        CheckStoredPlacement();
    }
}
