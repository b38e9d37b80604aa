/*
 * Keeps a regular polygon as a vertex list inside a frame, together with the angle it is turned
 * by. Drawing only reads the vertices, while moving, turning, mirroring and resizing pass the
 * record to shared helpers. A new frame given to UpdateFromRecord is made square, then the
 * vertices are rebuilt and turned by m_RotationAngle.
 */
#include "Figures/CRegularPolygonFigure.h"

#include "Contracts/DialogLibrary/DialogCodes.h"
CRegularPolygonFigure::CRegularPolygonFigure(int32_t typeCode, uint32_t corners, int creationMode,
                                             const MultiPointFigureRecord& record)
{
    m_record.m_VertexCount = corners;
    m_record.m_TypeCode = typeCode;
    // Called from this constructor's body, so a virtual call made by CreateFrom reaches
    // BuildPlacedVertices of this class. The corner count and type code are set beforehand, and
    // the type code again afterwards in case the given record replaced it.
    CreateFrom(creationMode, record);
    m_record.m_TypeCode = typeCode;
    m_savedRecord.CopyFrom(m_record);
}

void CRegularPolygonFigure::BuildPlacedVertices(const MultiPointFigureRecord&)
{
    BuildRegularPolygon(m_record);
    // The angle is read off the finished vertices, so it has to follow the build.
    m_RotationAngle = AngleOfFirstVertex(m_record);
}

int CRegularPolygonFigure::UpdateFromRecord(int code, void* data)
{
    const auto* given = static_cast<const FigureRecord*>(data);
    // The null test stands before the read of m_PlainRescale; a null pointer goes on to
    // UpdateGeometry like any other code.
    if ((code != 8 && code != 93) || given == nullptr || given->m_PlainRescale != 0)
        return UpdateGeometry(code, data);
    // The old frame must be kept before the copy overwrites it, as the scaling below needs both
    // frames.
    RECT old = {m_record.m_StartPoint.x, m_record.m_StartPoint.y, m_record.m_EndPoint.x,
                m_record.m_EndPoint.y};
    // Copies the FigureRecord part only; the vertex list and corner count stay the figure's own.
    m_record.FigureRecord::CopyFrom(*given);
    int width = m_record.m_EndPoint.x - m_record.m_StartPoint.x;
    int height = m_record.m_EndPoint.y - m_record.m_StartPoint.y;
    CFigureEntity::EnforceMinimumSize(m_record, 0, 0, 40);
    // The start point stays fixed and the longer side shrinks: a frame 100 wide and 60 high gets
    // its right edge at start x + 60.
    if (height < width)
        m_record.m_EndPoint.x = m_record.m_StartPoint.x + height;
    else
        m_record.m_EndPoint.y = m_record.m_StartPoint.y + width;
    RECT box = {m_record.m_StartPoint.x, m_record.m_StartPoint.y, m_record.m_EndPoint.x,
                m_record.m_EndPoint.y};
    ScaleVerticesToRect(m_record, old, box);
    BuildRegularPolygon(m_record);
    // The rebuild does not use the stored angle, so it is applied here in full.
    RotateVertices(m_RotationAngle, m_record, nullptr);
    return 1;
}

int CRegularPolygonFigure::SetRecord(DataRecord* record)
{
    const MultiPointFigureRecord* source = AsRecord(record);
    if (source == nullptr)
        return 0;
    MultiPointFigureRecord taken(*source);
    UpdateFromRecord(8, &taken);
    m_record.CopyFrom(taken);
    SnapPosition(m_record);
    return 1;
}

int CRegularPolygonFigure::Draw(CDC* dc, EditorViewOptions* options)
{
    std::vector<POINT> points = VertexList();
    return DrawPolygon(dc, options, &m_record, points.data(), static_cast<int>(points.size()), 0);
}

int CRegularPolygonFigure::DrawAtOffset(CDC* dc, EditorViewOptions* options)
{
    std::vector<POINT> points = VertexList();
    return DrawPolygonAtOffset(dc, options, &m_record, points.data(), static_cast<int>(points.size()));
}

int CRegularPolygonFigure::Flip(int axisAngle, RECT* centre)
{
    return MirrorVertices(axisAngle, m_record, centre);
}

int CRegularPolygonFigure::Rotate(int angle, RECT* centre)
{
    // The vertices already carry earlier turns and get only the new step, while the angle keeps
    // the sum: 350 plus 20 gives 10. The remainder keeps its sign, so 10 minus 30 gives -20.
    m_RotationAngle = (m_RotationAngle + angle) % 360;
    return RotateVertices(angle, m_record, centre);
}

int CRegularPolygonFigure::DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag)
{
    return drag != nullptr ? DrawPointListMoveOutline(dc, options->m_Zoom, *drag, m_record) : 0;
}

int CRegularPolygonFigure::DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle)
{
    return target != nullptr ? DrawRegularResizePreview(dc, options->m_Zoom, m_record, *target, handle) : 0;
}

int CRegularPolygonFigure::Move(FigureRecord* drag)
{
    return drag != nullptr ? MoveVertices(*drag, m_record) : 0;
}

int CRegularPolygonFigure::Resize(FigureRecord* target, int handle)
{
    return target != nullptr ? ResizeRegular(m_record, *target, handle) : 0;
}

int CRegularPolygonFigure::RefreshFromRecord(int code, DataRecord* record)
{
    const MultiPointFigureRecord* source = AsRecord(record);
    // Any code but 3 and 159, or a record of another type, answers 0 and loads nothing.
    return (code == 3 || code == 159) && source != nullptr ? LoadRecord(*source) : 0;
}

int CRegularPolygonFigure::EditProperties()
{
    return EditPointListProperties(DLG_FILLED_FIGURE);
}
