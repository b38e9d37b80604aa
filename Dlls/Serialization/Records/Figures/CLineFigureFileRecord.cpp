/*
 * Moves a straight line between the packed block in the archive, the editor's ColouredFigureRecord
 * and a row of the CSV design. The archive path runs through m_Line, which FromEditorObject has to
 * fill before Serialize stores it and a loading Serialize has to fill before ToEditorObject reads
 * it. The CSV methods work on the editor's record alone and leave m_Line untouched. Both casts to
 * ColouredFigureRecord are unchecked, so the caller must pass a record of that type.
 */
#include "Records/Figures/CLineFigureFileRecord.h"

#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

CLineFigureFileRecord& CLineFigureFileRecord::AssignFigureBlock(const CLineFigureFileRecord& other)
{
    AssignBase(other);
    if (&other != this)
        m_Line = other.m_Line;
    return *this;
}

void CLineFigureFileRecord::Serialize(CArchive& ar)
{
    // The attribute block precedes the end points in the stream in both directions, so the base
    // call has to stay first.
    CFigureBaseFileRecord::Serialize(ar);
    if (ar.IsStoring())
    {
        ar.Write(&m_Line, sizeof m_Line);
        return;
    }
    ar.ReadExact(&m_Line, sizeof m_Line);
}

void CLineFigureFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CFigureBaseFileRecord::FromEditorObject(editorRecord);
    // Set after the base call so that the line's own length stands: the 8 bytes of LineBlock plus
    // the 6 bytes of the attribute block behind its length field give 14.
    m_Block.m_DataLength = kLineDataLength;
    const auto& line = static_cast<const ColouredFigureRecord&>(editorRecord);
    // Outside an objects file the zero origin makes the subtractions below do nothing. Inside one,
    // a start x of 120 with an origin x of 100 goes to the scaling as 20.
    const POINT origin = IsRelativeToOrigin() ? GetOrigin() : POINT{0, 0};
    StoreScaledPair(line.m_StartPoint.x - origin.x, line.m_StartPoint.y - origin.y, m_Line.m_StartX,
                    m_Line.m_StartY);
    StoreScaledPair(line.m_EndPoint.x - origin.x, line.m_EndPoint.y - origin.y, m_Line.m_EndX, m_Line.m_EndY);
}

void CLineFigureFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CFigureBaseFileRecord::ToEditorObject(editorRecord);
    auto& line = static_cast<ColouredFigureRecord&>(editorRecord);
    line.m_TypeCode = TYPE_LINE;
    // The stored pairs are taken as they are: no origin is added back here.
    line.m_StartPoint = CPoint(m_Line.m_StartX, m_Line.m_StartY);
    line.m_EndPoint = CPoint(m_Line.m_EndX, m_Line.m_EndY);
}

BOOL CLineFigureFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    if (CountIfOutsideScreen(registry, m_Line.m_StartX, m_Line.m_StartY))
        CountIfOutsideScreen(registry, m_Line.m_EndX, m_Line.m_EndY);
    return TRUE;
}

BOOL CLineFigureFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    const auto& line = *static_cast<ColouredFigureRecord*>(editorRecord);
    // The chain fixes the order of the fields and stops at the first write that fails.
    // ImportCsvDesign expects the same order.
    return WriteCsvRowNumber(csv, row) && WriteCsvFigureKind(line, csv) &&
           csv.WriteLabeledLong(TXT_UI_SER_LABEL_START_POINT, line.m_StartPoint.x) &&
           csv.WriteLong(line.m_StartPoint.y) &&
           csv.WriteLabeledLong(TXT_UI_SER_LABEL_END_POINT, line.m_EndPoint.x) &&
           csv.WriteLong(line.m_EndPoint.y) && WriteCsvLineStyle(line, csv) &&
           WriteCsvColour20099(csv, ColourNumberOf(line.m_LineColour)) && EndCsvRow(csv);
}

BOOL CLineFigureFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& line = *static_cast<ColouredFigureRecord*>(editorRecord);
    // All fields are read into this copy, and the caller's record is overwritten only after the
    // row's end has been checked.
    ColouredFigureRecord read(line);
    int column = 1;
    int colour = 0;
    int32_t start[2] = {}, end[2] = {};
    // Each ++column steps to the next field before reading it, so the order of these operands is
    // the order of the columns.
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvFigureKind(0, column, csv) ||
        !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_START_POINT) ||
        !csv.GetFieldLong(++column, start[0], TXT_MSG_SER_UNREADABLE) ||
        !csv.GetFieldLong(++column, start[1], TXT_MSG_SER_UNREADABLE) ||
        !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_END_POINT) ||
        !csv.GetFieldLong(++column, end[0], TXT_MSG_SER_UNREADABLE) ||
        !csv.GetFieldLong(++column, end[1], TXT_MSG_SER_UNREADABLE))
        return FALSE;
    read.m_StartPoint = CPoint(start[0], start[1]);
    read.m_EndPoint = CPoint(end[0], end[1]);
    // Checked as a line whatever type code the caller's record carries: its ends may run either way.
    FigureRecord ends;
    ends.m_TypeCode = TYPE_LINE;
    ends.m_OwnerKey = read.m_OwnerKey;
    ends.m_StartPoint = read.m_StartPoint;
    ends.m_EndPoint = read.m_EndPoint;
    if (!IsInsideScreen(ends))
    {
        // Here column still stands at the end point's y, so the error is reported there whichever
        // coordinate is off the screen.
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_POSITION);
        return FALSE;
    }
    if (!ReadCsvLineStyle(read, ++column, csv) || !ReadCsvColour20099(csv, colour, ++column) ||
        !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    read.m_LineColour = ColourValueOf(colour, read.m_LineColour);
    line.CopyFrom(read);
    return TRUE;
}
