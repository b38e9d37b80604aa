/*
 * Moves a paint fill between its archive record, the editor's ColouredFigureRecord and a CSV
 * design row. The fill is one seed point, held in m_Paint for the archive and in m_StartPoint for
 * the editor. FromEditorObject must run before a storing Serialize, and a loading Serialize before
 * ToEditorObject, while the CSV methods bypass m_Paint.
 */
#include "Records/Figures/CPaintFigureFileRecord.h"

#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

void CPaintFigureFileRecord::Serialize(CArchive& ar)
{
    CFigureBaseFileRecord::Serialize(ar);
    if (ar.IsStoring())
    {
        ar.Write(&m_Paint, sizeof m_Paint);
        return;
    }
    ar.ReadExact(&m_Paint, sizeof m_Paint);
}

void CPaintFigureFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CFigureBaseFileRecord::FromEditorObject(editorRecord);
    // The 4 bytes of PaintBlock and the 6 bytes of the attribute block behind its length field
    // make 10.
    m_Block.m_DataLength = kPaintDataLength;
    // Overrides whatever size the base call took from the editor's two points, so this has to
    // follow that call. AddCrossReferences later adds this size to the stored corner.
    m_Block.m_Width = 1;
    m_Block.m_Height = 1;
    const auto& paint = static_cast<const ColouredFigureRecord&>(editorRecord);
    const POINT origin = IsRelativeToOrigin() ? GetOrigin() : POINT{0, 0};
    StoreScaledPair(paint.m_StartPoint.x - origin.x, paint.m_StartPoint.y - origin.y, m_Paint.m_SeedX,
                    m_Paint.m_SeedY);
}

void CPaintFigureFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CFigureBaseFileRecord::ToEditorObject(editorRecord);
    auto& paint = static_cast<ColouredFigureRecord&>(editorRecord);
    paint.m_TypeCode = TYPE_PAINT_FILL;
    // Outside an objects file only the start point is replaced; the end point stays as the base
    // call left it.
    paint.m_StartPoint = CPoint(m_Paint.m_SeedX, m_Paint.m_SeedY);
    // In an objects file the seed alone is relative to the file's corner: it is the fill's one point.
    if (IsRelativeToOrigin())
        paint.m_EndPoint = paint.m_StartPoint;
}

BOOL CPaintFigureFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    // With a stored corner of (10, 20) and the size of 1 by 1, the point tested is (11, 21). The
    // result is TRUE either way.
    CountIfOutsideScreen(registry, m_Block.m_Left + m_Block.m_Width, m_Block.m_Top + m_Block.m_Height);
    return TRUE;
}

BOOL CPaintFigureFileRecord::IsInsideScreen(const FigureRecord& editorRecord)
{
    // A substitute record with both points on the seed keeps the editor's end point out of the
    // test. The call below names the base class explicitly; an unqualified call would come back to
    // this override and recurse without end.
    FigureRecord seed;
    seed.m_TypeCode = TYPE_PAINT_FILL;
    seed.m_OwnerKey = editorRecord.m_OwnerKey;
    seed.m_StartPoint = editorRecord.m_StartPoint;
    seed.m_EndPoint = editorRecord.m_StartPoint;
    return CFigureBaseFileRecord::IsInsideScreen(seed);
}

BOOL CPaintFigureFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    const auto& paint = *static_cast<ColouredFigureRecord*>(editorRecord);
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvFigureKind(paint, csv) ||
        !csv.WriteLabeledLong(TXT_UI_SER_LABEL_POSITION, paint.m_StartPoint.x) ||
        !csv.WriteLong(paint.m_StartPoint.y))
        return FALSE;
    // These take as many columns as the size label, width and height do in a picture's row. The
    // colours follow them, so the import has to step over the same number.
    for (int i = 0; i < kEmptyFieldCount; ++i)
        if (!csv.WriteField(""))
            return FALSE;
    return WriteCsvFigureColours(paint, csv) && EndCsvRow(csv);
}

BOOL CPaintFigureFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& paint = *static_cast<ColouredFigureRecord*>(editorRecord);
    ColouredFigureRecord read(paint);
    int column = 1;
    int32_t seed[2] = {};
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvFigureKind(0, column, csv) ||
        !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_POSITION) ||
        !csv.GetFieldLong(++column, seed[0], TXT_MSG_SER_UNREADABLE) ||
        !csv.GetFieldLong(++column, seed[1], TXT_MSG_SER_UNREADABLE))
        return FALSE;
    read.m_StartPoint = CPoint(seed[0], seed[1]);
    // Checked before the remaining fields are read, with column still at the seed's y for the
    // error.
    if (!IsInsideScreen(read))
    {
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_POSITION);
        return FALSE;
    }
    for (int i = 0; i < kEmptyFieldCount; ++i)
    {
        CString field;
        if (!csv.GetFieldText(++column, field, TXT_MSG_SER_UNREADABLE))
            return FALSE;
        // Any text in one of the placeholder fields refuses the row, and the error names that very
        // column.
        if (!field.IsEmpty())
        {
            csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_VALUE_NOT_TAKEN);
            return FALSE;
        }
    }
    if (!ReadCsvFigureColours(read, ++column, csv) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    // Reached only when the whole row was accepted; until then the changes lived in the copy.
    paint.CopyFrom(read);
    return TRUE;
}
