/*
 * Draws the vertex list as a closed, filled shape. VertexList delivers the points already scaled
 * by the zoom, so both draw methods pass them on unchanged.
 */
#include "Figures/CPolygonFigure.h"

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

CPolygonFigure::CPolygonFigure()
{
    m_record.m_TypeCode = TYPE_POLYGON;
    FinishConstruction();
}

CPolygonFigure::CPolygonFigure(int creationMode, const MultiPointFigureRecord& record)
{
    m_record.m_TypeCode = TYPE_POLYGON;
    CreateFrom(creationMode, record);
    // Set again because CreateFrom takes data from the given record, whose type code may differ;
    // FinishConstruction then runs with the polygon's code.
    m_record.m_TypeCode = TYPE_POLYGON;
    FinishConstruction();
}

int CPolygonFigure::Draw(CDC* dc, EditorViewOptions* options)
{
    std::vector<POINT> points = VertexList();
    return DrawPolygon(dc, options, &m_record, points.data(), static_cast<int>(points.size()), 0);
}

int CPolygonFigure::DrawAtOffset(CDC* dc, EditorViewOptions* options)
{
    std::vector<POINT> points = VertexList();
    return DrawPolygonAtOffset(dc, options, &m_record, points.data(), static_cast<int>(points.size()));
}

int CPolygonFigure::EditProperties()
{
    return EditPointListProperties(DLG_FILLED_FIGURE);
}
