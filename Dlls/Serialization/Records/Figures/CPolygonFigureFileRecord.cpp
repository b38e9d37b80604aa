/*
 * Carries a polygon between its stored point list and the editor's multi-point record. In both
 * directions the base class converts its part first, then the vertices follow: StorePoints is
 * asked for a closing point when storing, and VertexCount keeps that point out when the vertices
 * go back. The design-row methods work on the editor's record alone and leave m_List untouched.
 */
#include "Records/Figures/CPolygonFigureFileRecord.h"

#include <algorithm>

#include "CCsvFile.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"

int CPolygonFigureFileRecord::VertexCount() const
{
    // A count larger than the list is cut to it: a count of 5 with 4 points gives 4, so a loop up
    // to this result stays inside m_Points.
    return std::max(0, std::min<int>(m_List.m_Count, m_List.m_Points.GetSize()));
}

void CPolygonFigureFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CFigureBaseFileRecord::FromEditorObject(editorRecord);
    const auto& polygon = static_cast<const MultiPointFigureRecord&>(editorRecord);
    StorePoints(polygon.m_Vertices, polygon.UsableVertexCount(), true);
}

void CPolygonFigureFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CFigureBaseFileRecord::ToEditorObject(editorRecord);
    auto& polygon = static_cast<MultiPointFigureRecord&>(editorRecord);
    polygon.m_TypeCode = kKindCode;
    // Emptied first because the loop appends; a triangle stored as 4 points with a count of 3 then
    // gives exactly 3 vertices.
    polygon.m_Vertices.RemoveAll();
    const int vertices = VertexCount();
    for (int i = 0; i < vertices; ++i)
        polygon.m_Vertices.Add(CPoint(m_List.m_Points[i].x, m_List.m_Points[i].y));
    polygon.m_VertexCount = static_cast<uint32_t>(vertices);
    PlaceByPoints(polygon, polygon.m_Vertices, vertices);
}

BOOL CPolygonFigureFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr &&
           WriteCsvFilledFigureRow(*static_cast<MultiPointFigureRecord*>(editorRecord), csv, row);
}

BOOL CPolygonFigureFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr &&
           ReadCsvVertexFigureRow(*static_cast<MultiPointFigureRecord*>(editorRecord), csv, row);
}
