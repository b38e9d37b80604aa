/*
 * Converts polygons between the editor's vertex list and the stored point list, and exchanges
 * their design row with a CSV sheet. The stored list repeats the first vertex at its end, which
 * StorePoints adds on the way in and VertexCount leaves out on the way back. The CSV row carries
 * no vertices, so an import fits the existing ones to the imported position.
 */
#include "Records/CPolygonFigureFileRecord.h"

#include <algorithm>

#include "CCsvFile.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"

int CPolygonFigureFileRecord::VertexCount() const
{
    // The stored count is already one below the number of points: a triangle has four points and a
    // count of 3, so the closing point drops out. The limits turn -1 into 0 and keep the index
    // within the list.
    return std::max(0, std::min<int>(m_Count, m_Points.GetSize()));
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
    polygon.m_Vertices.RemoveAll();
    const int vertices = VertexCount();
    for (int i = 0; i < vertices; ++i)
        polygon.m_Vertices.Add(CPoint(m_Points[i].x, m_Points[i].y));
    polygon.m_VertexCount = static_cast<uint32_t>(vertices);
}

BOOL CPolygonFigureFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    const auto& polygon = *static_cast<MultiPointFigureRecord*>(editorRecord);
    return WriteCsvRowNumber(csv, row) && WriteCsvFigureKind(polygon, csv) && WriteCsvPosition(polygon, csv) &&
           WriteCsvLineStyle(polygon, csv) && WriteCsvFigureColours(polygon, csv) && EndCsvRow(csv);
}

BOOL CPolygonFigureFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& polygon = *static_cast<MultiPointFigureRecord*>(editorRecord);
    // Columns are read into a copy, so a row refused halfway leaves the editor's polygon
    // unchanged.
    MultiPointFigureRecord read(polygon);
    int column = 1;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvFigureKind(0, column, csv) ||
        !ReadCsvPosition(read, ++column, csv) || !ReadCsvLineStyle(read, ++column, csv) ||
        !ReadCsvFigureColours(read, ++column, csv) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    // The old rectangle has to be taken before CopyFrom overwrites it; the vertices are scaled
    // from it to the rectangle just read.
    const CRect from(polygon.m_StartPoint, polygon.m_EndPoint), to(read.m_StartPoint, read.m_EndPoint);
    ScalePoints(read.m_Vertices, static_cast<uint32_t>(read.UsableVertexCount()), from, to);
    polygon.CopyFrom(read);
    return TRUE;
}
