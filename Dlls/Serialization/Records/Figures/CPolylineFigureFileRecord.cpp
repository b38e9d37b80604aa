/*
 * Carries a polyline between its stored point list and the editor's multi-point record, and reads
 * and writes its design row. Unlike a closed figure it stores no closing point, so the way back
 * copies the whole list. The row methods work on the editor's record, and an import gathers its
 * values in a copy that replaces the record at the end.
 */
#include "Records/Figures/CPolylineFigureFileRecord.h"

#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"

void CPolylineFigureFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CFigureBaseFileRecord::FromEditorObject(editorRecord);
    const auto& polyline = static_cast<const MultiPointFigureRecord&>(editorRecord);
    StorePoints(polyline.m_Vertices, polyline.UsableVertexCount(), false);
}

void CPolylineFigureFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CFigureBaseFileRecord::ToEditorObject(editorRecord);
    auto& polyline = static_cast<MultiPointFigureRecord&>(editorRecord);
    polyline.m_TypeCode = kKindCode;
    polyline.m_Vertices.RemoveAll();
    // Runs over the points held, not the stored segment count, which is one lower: 5 points make 4
    // segments, and going by the count would lose the last point.
    for (int i = 0; i < m_List.m_Points.GetSize(); ++i)
        polyline.m_Vertices.Add(CPoint(m_List.m_Points[i].x, m_List.m_Points[i].y));
    polyline.m_VertexCount = static_cast<uint32_t>(m_List.m_Points.GetSize());
    PlaceByPoints(polyline, polyline.m_Vertices, static_cast<int>(polyline.m_Vertices.GetSize()));
}

BOOL CPolylineFigureFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    CPointListFigureFileRecord::AddCrossReferences(unused, registry);
    registry.m_ScreenSummary.VertexTotal() += static_cast<uint32_t>(m_List.m_Points.GetSize());
    return TRUE;
}

BOOL CPolylineFigureFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    const auto& polyline = *static_cast<MultiPointFigureRecord*>(editorRecord);
    // The chain stops at the first failed write, and its order is the column order that
    // ImportCsvDesign expects.
    return WriteCsvRowNumber(csv, row) && WriteCsvFigureKind(polyline, csv) &&
           WriteCsvPosition(polyline, csv) && WriteCsvLineStyle(polyline, csv) &&
           WriteCsvColour20099(csv, ColourNumberOf(polyline.m_LineColour)) && EndCsvRow(csv);
}

BOOL CPolylineFigureFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& polyline = *static_cast<MultiPointFigureRecord*>(editorRecord);
    // Fields are read into this copy, so a return halfway through the row leaves the editor's
    // record as it was.
    MultiPointFigureRecord read(polyline);
    int column = 1;
    int colour = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvFigureKind(0, column, csv) ||
        !ReadCsvPosition(read, ++column, csv) || !ReadCsvLineStyle(read, ++column, csv) ||
        !ReadCsvColour20099(csv, colour, ++column) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    read.m_LineColour = ColourValueOf(colour, read.m_LineColour);
    // The old rectangle comes from polyline and the new one from read, so both must be taken
    // before CopyFrom overwrites the old position.
    const CRect from(polyline.m_StartPoint, polyline.m_EndPoint), to(read.m_StartPoint, read.m_EndPoint);
    ScalePoints(read.m_Vertices, static_cast<uint32_t>(read.UsableVertexCount()), from, to);
    polyline.CopyFrom(read);
    return TRUE;
}
