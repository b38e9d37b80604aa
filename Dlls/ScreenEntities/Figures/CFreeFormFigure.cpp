/*
 * Keeps a figure made of a free list of vertices and routes user actions by one field,
 * m_PointEditState. The drawing state appends points, the vertex state moves or inserts single
 * ones, and the normal state treats the figure as a box with eight handles. Geometry helpers come
 * from the base class and take the record as a parameter, so previews can run them on a zoomed
 * copy while real edits run on m_record. An edit that changes single vertices must end in
 * RecalcBounds, because resizing, snapping and the default centre all read the start and end
 * points.
 */
#include "Figures/CFreeFormFigure.h"

int CFreeFormFigure::UpdateFromRecord(int code, void* data)
{
    return UpdateGeometry(code, data);
}

int CFreeFormFigure::SetRecord(DataRecord* record)
{
    const MultiPointFigureRecord* source = AsRecord(record);
    if (source == nullptr)
        return 0;
    // The editing state belongs to this object rather than to the incoming data, so it is kept
    // here and put back after the copy.
    int32_t state = m_record.m_PointEditState;
    MultiPointFigureRecord taken(*source);
    UpdateFromRecord(8, &taken);
    m_record.CopyFrom(taken);
    m_record.m_PointEditState = state;
    SnapPosition(m_record);
    return 1;
}

int CFreeFormFigure::DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount)
{
    if (m_record.m_PointEditState == POINT_EDIT_VERTICES)
        return DrawVertexHandles(dc, options->m_Zoom, m_record.m_Vertices);
    return DrawSelectionHandles(dc, m_record, *options, handleCount);
}

int CFreeFormFigure::HitTestVertex(POINT point)
{
    return HitVertex(point, m_record.m_Vertices) >= 0 ? kVertexHandle : -1;
}

int CFreeFormFigure::HitTestHandle(POINT* point, int handleCount)
{
    if (point == nullptr)
        return 0;
    if (m_record.m_PointEditState == POINT_EDIT_VERTICES)
        return HitTestVertex(*point);
    return CFigureEntity::HitTestHandles(*point, m_record, handleCount);
}

int CFreeFormFigure::Flip(int axisAngle, RECT* centre)
{
    return MirrorVertices(axisAngle, m_record, centre);
}

int CFreeFormFigure::Rotate(int angle, RECT* centre)
{
    return RotateVertices(angle, m_record, centre);
}

int CFreeFormFigure::DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag)
{
    return drag != nullptr ? DrawPointListMoveOutline(dc, options->m_Zoom, *drag, m_record) : 0;
}

int CFreeFormFigure::DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle)
{
    if (target == nullptr)
        return 0;
    if (m_record.m_PointEditState == POINT_EDIT_NORMAL)
    {
        // DrawPointListResizeOutline expects this rectangle in view units, hence the caller's
        // options with their zoom.
        CRect tracked =
            CFigureEntity::ComputeTrackingRect(*options, m_record, *target, 0, 0, handle, TRUE, 8);
        return DrawPointListResizeOutline(dc, options->m_Zoom, m_record, tracked);
    }
    // The target's points are in view units, so a zoomed copy is compared with them and the stored
    // vertices stay untouched.
    MultiPointFigureRecord copy(m_record);
    ZoomVertices(copy, options->m_Zoom);
    if (m_record.m_PointEditState == POINT_EDIT_DRAWING)
        copy.m_Vertices.Add(target->m_EndPoint);
    else
    {
        int hit = HitVertex(target->m_StartPoint, copy.m_Vertices);
        if (hit >= 0)
            copy.m_Vertices[hit] = target->m_EndPoint;
    }
    return DrawRubberBand(dc, copy.m_Vertices.GetData(), copy.m_Vertices.GetSize());
}

int CFreeFormFigure::Move(FigureRecord* drag)
{
    return drag != nullptr ? MoveVertices(*drag, m_record) : 0;
}

int CFreeFormFigure::Resize(FigureRecord* target, int handle)
{
    if (target == nullptr)
        return 0;
    int result = 1;
    if (m_record.m_PointEditState == POINT_EDIT_VERTICES)
    {
        // The start of the drag identifies the vertex and its end gives the new position. A miss
        // answers -1 and moves nothing.
        int hit = HitVertex(target->m_StartPoint, m_record.m_Vertices);
        if (hit < 0)
            result = -1;
        else
            m_record.m_Vertices[hit] = target->m_EndPoint;
    }
    else
    {
        EditorViewOptions unscaled;
        // Taken before scaling as the reference frame: a vertex at x 10 in a box from 0 to 10
        // lands at 20 when the tracked box runs from 0 to 20.
        RECT old = {m_record.m_StartPoint.x, m_record.m_StartPoint.y, m_record.m_EndPoint.x,
                    m_record.m_EndPoint.y};
        CRect tracked =
            CFigureEntity::ComputeTrackingRect(unscaled, m_record, *target, 0, 0, handle, TRUE, 8);
        ScaleVerticesToRect(m_record, old, tracked);
    }
    // Neither branch above touches the start and end points, so the box is rebuilt here from the
    // moved vertices.
    RecalcBounds(m_record);
    return result;
}

int CFreeFormFigure::RefreshFromRecord(int code, DataRecord* record)
{
    const MultiPointFigureRecord* source = AsRecord(record);
    if ((code != 3 && code != 159) || source == nullptr)
        return 0;
    // Unlike SetRecord, this path does not put the previous editing state back.
    m_record.CopyFrom(*source);
    SnapPosition(m_record);
    RecalcBounds(m_record);
    return 1;
}

int CFreeFormFigure::CanBeginPointEdit()
{
    return m_record.m_PointEditState != POINT_EDIT_VERTICES ? 1 : 0;
}

int CFreeFormFigure::BeginPointEdit()
{
    m_record.m_PointEditState = POINT_EDIT_VERTICES;
    return 1;
}

int CFreeFormFigure::EndPointEdit()
{
    m_record.m_PointEditState = POINT_EDIT_NORMAL;
    return 1;
}

int CFreeFormFigure::AddVertex(POINT point)
{
    AppendVertex(point, m_record);
    return 1;
}

int CFreeFormFigure::EditPoint(int flags, void* data)
{
    auto* request = static_cast<FigureRecord*>(data);
    if (request == nullptr)
        return 0;
    if (m_record.m_PointEditState == POINT_EDIT_DRAWING)
    {
        AppendVertex(request->m_StartPoint, m_record);
        return 0;
    }
    if (m_record.m_PointEditState == POINT_EDIT_VERTICES && (flags & kInsertFlag) != 0)
        return InsertVertexOnEdge(*request);
    return 0;
}

int CFreeFormFigure::InsertVertexOnEdge(FigureRecord& request)
{
    float screenZoom = 1.0f;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_ZOOM, request.m_OwnerKey,
               reinterpret_cast<LPARAM>(&screenZoom));
    // The value stays 1 when nobody answers, and zero or less is replaced too, since it is a
    // divisor below.
    float zoom = screenZoom > 0 ? screenZoom : 1.0f;
    MultiPointFigureRecord copy(m_record);
    ZoomVertices(copy, zoom);
    if (copy.m_Vertices.GetSize() > 0)
        copy.m_Vertices.Add(copy.m_Vertices[0]); // the closing edge counts too
    int edge = HitSegment(request.m_StartPoint, copy.m_Vertices);
    if (edge < 0)
        return -1;
    if (static_cast<uint32_t>(m_record.m_Vertices.GetSize()) + 1 >
        static_cast<uint32_t>(VertexLimit(m_record.m_OwnerKey)))
    {
        MessageBeep(static_cast<UINT>(-1));
        return 0;
    }
    // The click is converted back to record units, so 150 at zoom 1.5 is stored as 100. The
    // caller's request receives the converted point as well.
    CPoint point(static_cast<int>(request.m_StartPoint.x / zoom),
                 static_cast<int>(request.m_StartPoint.y / zoom));
    request.m_StartPoint = point;
    // Edge i joins vertices i and i + 1, so the new point goes to index i + 1. With four vertices
    // the closing edge is 3, and its point is appended at the end.
    if (edge + 1 < m_record.m_Vertices.GetSize())
        m_record.m_Vertices.InsertAt(edge + 1, point);
    else
        m_record.m_Vertices.Add(point);
    m_record.m_VertexCount = static_cast<uint32_t>(m_record.m_Vertices.GetSize());
    RecalcBounds(m_record);
    return edge;
}

void CFreeFormFigure::BuildPlacedVertices(const MultiPointFigureRecord& given)
{
    AddVertex(given.m_StartPoint);
    m_record.m_PointEditState = POINT_EDIT_DRAWING;
}

void CFreeFormFigure::FinishConstruction()
{
    RecalcBounds(m_record);
    // Saved after the bounds are rebuilt, so that both records start out with the same box.
    m_savedRecord.CopyFrom(m_record);
}
