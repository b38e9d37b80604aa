/*
 * Keeps an elliptical arc as a box, whose inscribed ellipse it follows, and two points that mark
 * where it starts and ends. Moving, scaling, mirroring and rotating change the box and the points
 * of m_record together, so that the arc keeps its piece of the ellipse. HitTestHandle, DrawPreview
 * and Resize look at m_PointEditState first: in vertex editing they work on the two end points,
 * otherwise on the box. The drag drawings show a pending change and leave the record alone; Move
 * and Resize apply it.
 */
#include "Figures/CArcFigure.h"

#include <cmath>

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
constexpr int kHandleReach = 6;
constexpr int kMarkHalf = 3;

bool IsNear(POINT point, POINT target)
{
    // PtInRect leaves out the right and bottom edges, so a target at x = 100 is hit from 94 to
    // 105.
    RECT box = {target.x - kHandleReach, target.y - kHandleReach, target.x + kHandleReach,
                target.y + kHandleReach};
    return PtInRect(&box, point) != 0;
}

RECT BoxOf(const FigureRecord& record)
{
    return RECT{record.m_StartPoint.x, record.m_StartPoint.y, record.m_EndPoint.x, record.m_EndPoint.y};
}

void StoreBox(FigureRecord& record, POINT first, POINT second)
{
    // Mirroring or rotating can swap the corners; normalizing puts the top left one back into
    // m_StartPoint.
    CRect box(first, second);
    box.NormalizeRect();
    record.m_StartPoint = box.TopLeft();
    record.m_EndPoint = box.BottomRight();
}

POINT CentreOf(const FigureRecord& record, const RECT* centre)
{
    // A given rectangle lets the arc turn about a centre other than its own; null means the middle
    // of its own box.
    const RECT box = centre != nullptr ? *centre : BoxOf(record);
    return POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

POINT Shifted(POINT point, int dx, int dy)
{
    return POINT{point.x + dx, point.y + dy};
}

POINT Zoomed(POINT point, float zoom, int dx, int dy)
{
    // The offset is added after the zoom, so dx and dy are in view pixels, not record units.
    return POINT{CScreenEntity::ToView(point.x, zoom) + dx, CScreenEntity::ToView(point.y, zoom) + dy};
}

void DrawMark(CDC* dc, POINT at)
{
    HGDIOBJ oldPen = dc->SelectStockObject(BLACK_PEN);
    HGDIOBJ oldBrush = dc->SelectStockObject(WHITE_BRUSH);
    dc->Rectangle(at.x - kMarkHalf, at.y - kMarkHalf, at.x + kMarkHalf, at.y + kMarkHalf);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}
} // namespace

CArcFigure::CArcFigure()
{
    m_record.m_TypeCode = TYPE_ARC;
    m_savedRecord.CopyFrom(m_record);
}

CArcFigure::CArcFigure(int creationMode, const ArcFigureRecord& record)
{
    if (creationMode == CREATION_PLACED)
    {
        // Takes the shared level alone: a placed arc gets its two points from the box below,
        // whatever the record holds.
        m_record.ColouredFigureRecord::CopyFrom(record);
        if (m_record.m_LineWidth == 2)
            m_record.m_LineWidth = 1;
        // Must run before the box is read, since the arc points are derived from it.
        CFigureEntity::EnforceMinimumSize(m_record, 20, 20, 40);
        // a new arc: the upper right quarter, from the middle of the right edge to the top middle
        int left = m_record.m_StartPoint.x;
        int top = m_record.m_StartPoint.y;
        int right = m_record.m_EndPoint.x + (m_record.m_EndPoint.x - left < 5 ? 20 : 0);
        int bottom = m_record.m_EndPoint.y + (m_record.m_EndPoint.y - top < 5 ? 20 : 0);
        // A box from (0, 0) to (100, 60) gives the start (100, 30) and the end (50, 0).
        m_record.m_ArcStart = CPoint(right, top + (bottom - top) / 2);
        m_record.m_ArcEnd = CPoint(left + (right - left) / 2, top);
        m_PlacementState = 0;
    }
    else if (IsStoredMode(creationMode))
    {
        m_record.CopyFrom(record);
        SnapArcPosition(m_record);
        CheckStoredPlacement();
    }
    // Set after the copies above, which may bring in another type code, and before the saved
    // record is taken.
    m_record.m_TypeCode = TYPE_ARC;
    m_savedRecord.CopyFrom(m_record);
}

// Finds where the ray from the box's centre through the point meets the ellipse, rounded up to
// whole units. In a box from (0, 0) to (100, 60), the point (90, 0) gives a squared distance of
// about 975.6, so X = 82, and following the ray to that X gives Y = 6.
POINT CArcFigure::ProjectOntoEllipse(POINT point, const RECT& box)
{
    double cx = (box.left + box.right) * 0.5;
    double cy = (box.top + box.bottom) * 0.5;
    double a = std::fabs(static_cast<double>(box.right - box.left)) * 0.5;
    double h = std::fabs(static_cast<double>(box.bottom - box.top)) * 0.5;
    double x = point.x;
    double y = point.y;
    double X = cx;
    double Y = 0;
    if (x != cx)
    {
        if (y != cy)
        {
            // the squared horizontal distance at which the ray through the point meets the ellipse;
            // a box without extent has none
            double ratio = (y - cy) * (y - cy) / ((x - cx) * (x - cx));
            double B = a > 0 && h > 0 ? h * h / (ratio + h * h / (a * a)) : 0;
            double root = std::sqrt(static_cast<double>(static_cast<long long>(B)));
            X = std::ceil(x < cx ? cx - root : cx + root);
        }
        else
            X = std::ceil(x < cx ? cx - a : cx + a);
        // When the distance truncates to 0, X equals the centre and the ray formula would give the
        // centre's height, so the top or bottom of the ellipse is taken instead.
        double G = X == cx ? (y < cy ? cy - h : cy + h) : cy + (y - cy) * (X - cx) / (x - cx);
        Y = std::ceil(G);
    }
    else if (y != cy)
        Y = std::ceil(y > cy ? cy + h : cy - h);
    CRect bounds(box);
    bounds.NormalizeRect();
    LONG px = static_cast<LONG>(X);
    LONG py = static_cast<LONG>(Y);
    // Rounding X up can carry a steep ray out of the box: with the box above, (60, -60) gives X =
    // 54 and Y = -6, which is brought back to 0.
    px = px < bounds.left ? bounds.left : (px > bounds.right ? bounds.right : px);
    py = py < bounds.top ? bounds.top : (py > bounds.bottom ? bounds.bottom : py);
    return POINT{px, py};
}

void CArcFigure::ProjectEndPointsOntoEllipse(ArcFigureRecord& record)
{
    RECT box = BoxOf(record);
    POINT start = record.m_ArcStart;
    POINT end = record.m_ArcEnd;
    record.m_ArcStart = ProjectOntoEllipse(start, box);
    record.m_ArcEnd = ProjectOntoEllipse(end, box);
}

// Snaps the box's first corner and shifts the other three points by the same offset, so size and
// shape stay. If (13, 17) snaps to (10, 20), everything moves by (-3, 3). Returns 0 when nothing
// was moved.
int CArcFigure::SnapArcPosition(ArcFigureRecord& record)
{
    if ((record.m_Flags & 2) != 0)
        return 0;
    POINT snapped = record.m_StartPoint;
    int answer = CFigureEntity::SnapPointToGrid(&snapped, -1);
    if (answer == 0)
        return 0;
    int dx = snapped.x - record.m_StartPoint.x;
    int dy = snapped.y - record.m_StartPoint.y;
    record.m_StartPoint = Shifted(record.m_StartPoint, dx, dy);
    record.m_EndPoint = Shifted(record.m_EndPoint, dx, dy);
    record.m_ArcStart = Shifted(record.m_ArcStart, dx, dy);
    record.m_ArcEnd = Shifted(record.m_ArcEnd, dx, dy);
    return answer;
}

// Maps the arc points from the old box to the new one in proportion. From (0, 0)-(100, 60) to (10,
// 10)-(210, 130), the point (100, 30) becomes (210, 70) before the final snap.
void CArcFigure::ScaleArcToRect(ArcFigureRecord& record, const RECT& box)
{
    int left = record.m_StartPoint.x;
    int top = record.m_StartPoint.y;
    int oldWidth = record.m_EndPoint.x - left;
    int oldHeight = record.m_EndPoint.y - top;
    int newWidth = box.right - box.left;
    int newHeight = box.bottom - box.top;
    // An old size of 0 would divide by zero below.
    oldWidth = oldWidth == 0 ? 1 : oldWidth;
    oldHeight = oldHeight == 0 ? 1 : oldHeight;
    newWidth = newWidth == 0 ? 1 : newWidth;
    newHeight = newHeight == 0 ? 1 : newHeight;
    auto scale = [&](POINT p)
    {
        // The product is taken in 64 bits because two large coordinates could overflow an int.
        return CPoint(static_cast<int>(static_cast<long long>(p.x - left) * newWidth / oldWidth) + box.left,
                      static_cast<int>(static_cast<long long>(p.y - top) * newHeight / oldHeight) + box.top);
    };
    record.m_ArcStart = scale(record.m_ArcStart);
    record.m_ArcEnd = scale(record.m_ArcEnd);
    record.m_StartPoint = CPoint(box.left, box.top);
    record.m_EndPoint = CPoint(box.right, box.bottom);
    SnapArcPosition(record);
}

int CArcFigure::UpdateFromRecord(int code, void* data)
{
    if (code != 8)
        return CRecordFigure::UpdateFromRecord(code, data);
    if (data == nullptr)
        return 0;
    // The cast is unchecked: with code 8, data must point to a FigureRecord, of which just the box
    // is used.
    ScaleArcToRect(m_record, BoxOf(*static_cast<const FigureRecord*>(data)));
    return 1;
}

int CArcFigure::SetRecord(DataRecord* record)
{
    const ArcFigureRecord* source = AsRecord(record);
    if (source == nullptr)
        return 0;
    // Kept aside so that taking over a record does not end or start point editing.
    int32_t state = m_record.m_PointEditState;
    ArcFigureRecord taken(*source);
    UpdateFromRecord(8, &taken);
    m_record.CopyFrom(taken);
    m_record.m_PointEditState = state;
    SnapArcPosition(m_record);
    ProjectEndPointsOntoEllipse(m_record);
    return 1;
}

int CArcFigure::RefreshFromRecord(int code, DataRecord* record)
{
    const ArcFigureRecord* source = AsRecord(record);
    if ((code != 3 && code != 159) || source == nullptr)
        return 0;
    // Unlike SetRecord, this takes the source's point edit state as well and does not project the
    // end points.
    m_record.CopyFrom(*source);
    SnapArcPosition(m_record);
    return 1;
}

void CArcFigure::DrawArcShape(CDC* dc, const RECT& rect, POINT start, POINT end)
{
    // GDI uses the two points for their direction from the centre, so they need not lie on the
    // ellipse. It runs counterclockwise unless the context's arc direction was changed.
    dc->Arc(rect.left, rect.top, rect.right, rect.bottom, start.x, start.y, end.x, end.y);
}

void CArcFigure::DrawArcInverted(CDC* dc, const RECT& rect, POINT start, POINT end)
{
    // R2_NOT inverts the pixels, so drawing the same arc a second time removes it from the screen.
    int oldRop = dc->SetROP2(R2_NOT);
    HGDIOBJ oldBrush = dc->SelectStockObject(NULL_BRUSH);
    RECT copy = rect;
    DrawArcShape(dc, copy, start, end);
    dc->SelectObject(oldBrush);
    dc->SetROP2(oldRop);
}

int CArcFigure::Draw(CDC* dc, EditorViewOptions* options)
{
    return DrawArc(dc, options, &m_record, m_record.m_ArcStart, m_record.m_ArcEnd, 0);
}

int CArcFigure::DrawAtOffset(CDC* dc, EditorViewOptions* options)
{
    return DrawArcAtOffset(dc, options, &m_record, m_record.m_ArcStart, m_record.m_ArcEnd);
}

int CArcFigure::DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount)
{
    if (m_record.m_PointEditState == POINT_EDIT_NORMAL)
        return DrawSelectionHandles(dc, m_record, *options, handleCount);
    DrawMark(dc, Zoomed(m_record.m_ArcStart, options->m_Zoom, 0, 0));
    DrawMark(dc, Zoomed(m_record.m_ArcEnd, options->m_Zoom, 0, 0));
    return 1;
}

int CArcFigure::EndPointAt(POINT point) const
{
    // The start is tested first and wins where the two reaches overlap. The point is compared in
    // record units, without zoom.
    if (IsNear(point, m_record.m_ArcStart))
        return 1;
    return IsNear(point, m_record.m_ArcEnd) ? 2 : 0;
}

int CArcFigure::HitTestEndPoint(POINT point)
{
    return EndPointAt(point) != 0 ? 1 : 0;
}

int CArcFigure::HitTestHandle(POINT* point, int handleCount)
{
    if (point == nullptr)
        return 0;
    if (m_record.m_PointEditState == POINT_EDIT_VERTICES)
        return HitTestEndPoint(*point);
    return CFigureEntity::HitTestHandles(*point, m_record, handleCount);
}

int CArcFigure::Flip(int axisAngle, RECT* centre)
{
    POINT middle = CentreOf(m_record, centre);
    // start and end trade places, so that the mirrored arc still runs counterclockwise
    POINT start = CFigureEntity::MirrorPoint(m_record.m_ArcEnd, middle, axisAngle);
    // Both mirrored points are computed before either is stored, because each comes from the
    // other's old place.
    POINT end = CFigureEntity::MirrorPoint(m_record.m_ArcStart, middle, axisAngle);
    m_record.m_ArcStart = start;
    m_record.m_ArcEnd = end;
    StoreBox(m_record, CFigureEntity::MirrorPoint(m_record.m_StartPoint, middle, axisAngle),
             CFigureEntity::MirrorPoint(m_record.m_EndPoint, middle, axisAngle));
    return 1;
}

int CArcFigure::Rotate(int angle, RECT* centre)
{
    POINT middle = CentreOf(m_record, centre);
    // A rotation keeps the running direction, so start and end do not trade places as in Flip.
    m_record.m_ArcStart = CFigureEntity::RotatePoint(m_record.m_ArcStart, middle, angle);
    m_record.m_ArcEnd = CFigureEntity::RotatePoint(m_record.m_ArcEnd, middle, angle);
    StoreBox(m_record, CFigureEntity::RotatePoint(m_record.m_StartPoint, middle, angle),
             CFigureEntity::RotatePoint(m_record.m_EndPoint, middle, angle));
    return 1;
}

int CArcFigure::DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag)
{
    if (drag == nullptr)
        return 0;
    // The drag's two points count only as a difference, here in view pixels; Move adds the same
    // difference to the unscaled record.
    int dx = drag->m_EndPoint.x - drag->m_StartPoint.x;
    int dy = drag->m_EndPoint.y - drag->m_StartPoint.y;
    float zoom = options->m_Zoom;
    POINT topLeft = Zoomed(m_record.m_StartPoint, zoom, dx, dy);
    POINT bottomRight = Zoomed(m_record.m_EndPoint, zoom, dx, dy);
    DrawArcInverted(dc, RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y},
                    Zoomed(m_record.m_ArcStart, zoom, dx, dy), Zoomed(m_record.m_ArcEnd, zoom, dx, dy));
    return 1;
}

int CArcFigure::DrawEndPointDrag(CDC* dc, float zoom, const FigureRecord& request)
{
    int chosen = EndPointAt(request.m_StartPoint);
    if (chosen == 0)
        return 0;
    // The dragged end takes the request's end point as it is, in view coordinates, while the
    // resting one is zoomed from the record.
    POINT start = chosen == 1 ? POINT(request.m_EndPoint) : Zoomed(m_record.m_ArcStart, zoom, 0, 0);
    POINT end = chosen == 2 ? POINT(request.m_EndPoint) : Zoomed(m_record.m_ArcEnd, zoom, 0, 0);
    POINT topLeft = Zoomed(m_record.m_StartPoint, zoom, 0, 0);
    POINT bottomRight = Zoomed(m_record.m_EndPoint, zoom, 0, 0);
    DrawArcInverted(dc, RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, start, end);
    return 1;
}

int CArcFigure::DragEndPoint(const FigureRecord& request)
{
    int chosen = EndPointAt(request.m_StartPoint);
    if (chosen == 0)
        return 0;
    (chosen == 1 ? m_record.m_ArcStart : m_record.m_ArcEnd) = request.m_EndPoint;
    // The pointer may be released anywhere, so the point is brought back to the ellipse; the box
    // stays as it was.
    ProjectEndPointsOntoEllipse(m_record);
    return 1;
}

int CArcFigure::DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle)
{
    if (target == nullptr)
        return 0;
    if (m_record.m_PointEditState == POINT_EDIT_VERTICES)
        return DrawEndPointDrag(dc, options->m_Zoom, *target);
    float zoom = options->m_Zoom;
    CRect tracked = CFigureEntity::ComputeTrackingRect(*options, m_record, *target, 0, 0, handle, TRUE, 8);
    int left = m_record.m_StartPoint.x;
    int top = m_record.m_StartPoint.y;
    int oldWidth = static_cast<int>(zoom * (m_record.m_EndPoint.x - left));
    int oldHeight = static_cast<int>(zoom * (m_record.m_EndPoint.y - top));
    int newWidth = tracked.Width();
    int newHeight = tracked.Height();
    oldWidth = oldWidth == 0 ? 1 : oldWidth;
    oldHeight = oldHeight == 0 ? 1 : oldHeight;
    newWidth = newWidth == 0 ? 1 : newWidth;
    newHeight = newHeight == 0 ? 1 : newHeight;
    auto place = [&](POINT p)
    {
        // The same mapping as ScaleArcToRect, in view pixels. At zoom 2, a box from (0, 0) to
        // (100, 60) tracked to (0, 0)-(300, 120) puts the point (100, 30) at (300, 60).
        return POINT{static_cast<int>(newWidth * (p.x - left) * zoom) / oldWidth + tracked.left,
                     static_cast<int>((p.y - top) * newHeight * zoom) / oldHeight + tracked.top};
    };
    DrawArcInverted(dc, tracked, place(m_record.m_ArcStart), place(m_record.m_ArcEnd));
    return 1;
}

int CArcFigure::Move(FigureRecord* drag)
{
    if (drag == nullptr)
        return 0;
    int dx = drag->m_EndPoint.x - drag->m_StartPoint.x;
    int dy = drag->m_EndPoint.y - drag->m_StartPoint.y;
    m_record.m_StartPoint = Shifted(m_record.m_StartPoint, dx, dy);
    m_record.m_EndPoint = Shifted(m_record.m_EndPoint, dx, dy);
    m_record.m_ArcStart = Shifted(m_record.m_ArcStart, dx, dy);
    m_record.m_ArcEnd = Shifted(m_record.m_ArcEnd, dx, dy);
    // Snapping comes after the whole shift, so the drag itself is not rounded to the grid.
    SnapArcPosition(m_record);
    return 1;
}

int CArcFigure::Resize(FigureRecord* target, int handle)
{
    if (target == nullptr)
        return 0;
    if (m_record.m_PointEditState == POINT_EDIT_VERTICES)
        return DragEndPoint(*target);
    EditorViewOptions unscaled;
    ScaleArcToRect(m_record,
                   CFigureEntity::ComputeTrackingRect(unscaled, m_record, *target, 0, 0, handle, TRUE, 8));
    return 1;
}

int CArcFigure::CanBeginPointEdit()
{
    return m_record.m_PointEditState != POINT_EDIT_VERTICES ? 1 : 0;
}

int CArcFigure::BeginPointEdit()
{
    m_record.m_PointEditState = POINT_EDIT_VERTICES;
    return 1;
}

int CArcFigure::EndPointEdit()
{
    m_record.m_PointEditState = POINT_EDIT_NORMAL;
    return 1;
}

int CArcFigure::EditProperties()
{
    ArcFigureRecord edited(m_record);
    // A second copy, from which the shared level is put back when the dialog is cancelled.
    ArcFigureRecord untouched(m_record);
    if (!RunPropertyDialog(DLG_LINE_FIGURE, edited))
    {
        m_record.ColouredFigureRecord::CopyFrom(untouched);
        return 0;
    }
    // ScaleArcToRect measures the old box in m_record, so the arc points must be scaled before the
    // edited level is copied in.
    int result = UpdateFromRecord(8, &edited);
    m_record.ColouredFigureRecord::CopyFrom(edited);
    return result;
}
