// The design rows the figures with an attribute block share.
#include "CCsvFile.h"
#include "Records/Figures/CFigureBaseFileRecord.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"

// The order of the calls is the column order of the row, and the first one that fails stops the
// rest, including the row end.
BOOL CFigureBaseFileRecord::WriteCsvFilledFigureRow(const ColouredFigureRecord& editorRecord, CCsvFile& csv,
                                                    int row)
{
    return WriteCsvRowNumber(csv, row) && WriteCsvFigureKind(editorRecord, csv) &&
           WriteCsvPosition(editorRecord, csv) && WriteCsvLineStyle(editorRecord, csv) &&
           WriteCsvFigureColours(editorRecord, csv) && EndCsvRow(csv);
}

BOOL CFigureBaseFileRecord::ReadCsvVertexFigureRow(MultiPointFigureRecord& editorRecord, CCsvFile& csv,
                                                   int row)
{
    // All columns are read into a copy, so a refusal halfway leaves the caller's figure untouched.
    MultiPointFigureRecord read(editorRecord);
    int column = 1;
    // Each reader leaves column on the last field it used, so the next one starts at ++column.
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvFigureKind(0, column, csv) ||
        !ReadCsvPosition(read, ++column, csv) || !ReadCsvLineStyle(read, ++column, csv) ||
        !ReadCsvFigureColours(read, ++column, csv) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    // The old rectangle must be taken before CopyFrom overwrites it.
    const CRect from(editorRecord.m_StartPoint, editorRecord.m_EndPoint),
        to(read.m_StartPoint, read.m_EndPoint);
    ScalePoints(read.m_Vertices, static_cast<uint32_t>(read.UsableVertexCount()), from, to);
    editorRecord.CopyFrom(read);
    return TRUE;
}
