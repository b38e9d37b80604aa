/*
 * Adapts the arc's record to the pie sector, leaving the archive work to CArcFileRecord and
 * changing the shape code, the type code and the CSV row. The CSV import reads into a copy and
 * hands it over only when the whole row is accepted.
 */
#include "Records/Figures/CPieFigureFileRecord.h"

#include "CCsvFile.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"

void CPieFigureFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CArcFileRecord::FromEditorObject(editorRecord);
    // Uses the size in m_Block after the base call: 80 by 80 gives 3, 80 by 60 gives 6.
    m_Arc.m_SubKind = m_Block.m_Width == m_Block.m_Height ? kCircularPie : kEllipticPie;
}

void CPieFigureFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CArcFileRecord::ToEditorObject(editorRecord);
    static_cast<ArcFigureRecord&>(editorRecord).m_TypeCode = kKindCode;
}

BOOL CPieFigureFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    return editorRecord != nullptr &&
           WriteCsvFilledFigureRow(*static_cast<ArcFigureRecord*>(editorRecord), csv, row);
}

BOOL CPieFigureFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& pie = *static_cast<ArcFigureRecord*>(editorRecord);
    ArcFigureRecord read(pie);
    int column = 1;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvFigureKind(0, column, csv) ||
        !ReadCsvPosition(read, ++column, csv))
        return FALSE;
    // The row has no columns for the radial points, so they are derived from the old and the new
    // rectangle. This needs the old one still intact in pie.
    const CRect from(pie.m_StartPoint, pie.m_EndPoint), to(read.m_StartPoint, read.m_EndPoint);
    read.m_ArcStart = MovedPoint(pie.m_ArcStart, from, to);
    read.m_ArcEnd = MovedPoint(pie.m_ArcEnd, from, to);
    if (!ReadCsvLineStyle(read, ++column, csv) || !ReadCsvFigureColours(read, ++column, csv) ||
        !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    pie.CopyFrom(read);
    return TRUE;
}
