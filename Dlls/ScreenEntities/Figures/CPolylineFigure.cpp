/*
 * Draws the vertex list as an open line and adds its vertices to the screen's total. Both draw
 * methods take points already scaled by the zoom from VertexList.
 */
#include "Figures/CPolylineFigure.h"

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

CPolylineFigure::CPolylineFigure()
{
    m_record.m_TypeCode = TYPE_POLYLINE;
    FinishConstruction();
}

CPolylineFigure::CPolylineFigure(int creationMode, const MultiPointFigureRecord& record)
{
    m_record.m_TypeCode = TYPE_POLYLINE;
    CreateFrom(creationMode, record);
    // Repeated after CreateFrom, which may bring in the given record's type code.
    m_record.m_TypeCode = TYPE_POLYLINE;
    FinishConstruction();
}

int CPolylineFigure::Draw(CDC* dc, EditorViewOptions* options)
{
    std::vector<POINT> points = VertexList();
    return DrawPolyline(dc, options, &m_record, points.data(), static_cast<int>(points.size()), 0);
}

int CPolylineFigure::DrawAtOffset(CDC* dc, EditorViewOptions* options)
{
    std::vector<POINT> points = VertexList();
    return DrawPolylineAtOffset(dc, options, &m_record, points.data(), static_cast<int>(points.size()));
}

int CPolylineFigure::EditProperties()
{
    return EditPointListProperties(DLG_LINE_FIGURE);
}

int CPolylineFigure::Notify(int code, void* data)
{
    // The count is added for every code that comes with data, not only for the area check, and the
    // cast is unchecked: the data must be an ObjectListsRecord.
    if (data != nullptr)
        static_cast<ObjectListsRecord*>(data)->VertexTotal() +=
            static_cast<uint32_t>(m_record.UsableVertexCount());
    return CFreeFormFigure::Notify(code, data);
}
