// The arc's row of the screen's design sheet.
#include "CCsvFile.h"
#include "Records/Figures/CArcFileRecord.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"

namespace
{
int32_t ExtentOf(int32_t low, int32_t high)
{
    return high == low ? 1 : high - low;
}
} // namespace

CPoint CArcFileRecord::MovedPoint(const CPoint& point, const CRect& from, const CRect& to)
{
    const int32_t oldWidth = ExtentOf(from.left, from.right), oldHeight = ExtentOf(from.top, from.bottom);
    const int32_t newWidth = ExtentOf(to.left, to.right), newHeight = ExtentOf(to.top, to.bottom);
    return CPoint(newWidth * (point.x - from.left) / oldWidth + to.left,
                  newHeight * (point.y - from.top) / oldHeight + to.top);
}

BOOL CArcFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    const auto& arc = *static_cast<ArcFigureRecord*>(editorRecord);
    return WriteCsvRowNumber(csv, row) && WriteCsvFigureKind(arc, csv) && WriteCsvPosition(arc, csv) &&
           WriteCsvLineStyle(arc, csv) && WriteCsvColour20099(csv, ColourNumberOf(arc.m_LineColour)) &&
           EndCsvRow(csv);
}

BOOL CArcFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& arc = *static_cast<ArcFigureRecord*>(editorRecord);
    ArcFigureRecord read(arc);
    int column = 1;
    int colour = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvFigureKind(0, column, csv) ||
        !ReadCsvPosition(read, ++column, csv))
        return FALSE;
    const CRect from(arc.m_StartPoint, arc.m_EndPoint), to(read.m_StartPoint, read.m_EndPoint);
    read.m_ArcStart = MovedPoint(arc.m_ArcStart, from, to);
    read.m_ArcEnd = MovedPoint(arc.m_ArcEnd, from, to);
    if (!ReadCsvLineStyle(read, ++column, csv) || !ReadCsvColour20099(csv, colour, ++column) ||
        !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    read.m_LineColour = ColourValueOf(colour, read.m_LineColour);
    arc.CopyFrom(read);
    return TRUE;
}
