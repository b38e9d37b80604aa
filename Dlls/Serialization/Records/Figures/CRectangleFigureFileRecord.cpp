/*
 * Carries a rectangle between its stored block and the editor's record, and reads and writes its
 * design row. The base class handles the attribute block first in storing, loading and converting,
 * and the rectangle's own block follows. Stored right and bottom edges are the last positions
 * covered, hence the subtractions of 1. Whether the record is relative to an origin decides how
 * the edges are worked out and whether they are read back into the editor's points.
 */
#include "Records/Figures/CRectangleFigureFileRecord.h"

#include "CCsvFile.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"

namespace
{
// The block's 12 bytes plus 6 give 18; a change to RectangleBlock changes this stored length with
// it.
constexpr int16_t kRectangleDataLength = sizeof(RectangleBlock) + 6;
// Only the thinnest solid line keeps the three-state shape setting of an imported row.
constexpr int32_t kShapeLineWidth = 1;
constexpr int32_t kShapeLineStyle = 0;
} // namespace

// Exchanging 1 and 2 undoes itself, so one method serves both directions: the editor's 2 is stored
// as 1 and comes back as 2. Values other than 1 and 2 become 0.
int CRectangleFigureFileRecord::MapCornerStyle(int style)
{
    return style == 1 ? 2 : style == 2 ? 1 : 0;
}

CRectangleFigureFileRecord&
CRectangleFigureFileRecord::AssignRectangle(const CRectangleFigureFileRecord& other)
{
    AssignBase(other);
    if (&other != this)
        m_Rectangle = other.m_Rectangle;
    return *this;
}

void CRectangleFigureFileRecord::Serialize(CArchive& ar)
{
    CFigureBaseFileRecord::Serialize(ar);
    if (ar.IsStoring())
        ar.Write(&m_Rectangle, sizeof m_Rectangle);
    else
        ar.ReadExact(&m_Rectangle, sizeof m_Rectangle);
}

void CRectangleFigureFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    // Has to come first: the width and height in m_Block are used for the far edges below but are
    // not set in this method.
    CFigureBaseFileRecord::FromEditorObject(editorRecord);
    const auto& rectangle = static_cast<const RectangleFigureRecord&>(editorRecord);
    m_Block.m_DataLength = kRectangleDataLength;
    m_Rectangle.m_CornerStyle = static_cast<uint8_t>(MapCornerStyle(rectangle.m_CornerKind));
    m_Rectangle.m_CornerRadius = static_cast<int16_t>(rectangle.m_CornerSize);
    const CPoint topLeft = rectangle.m_StartPoint;
    RectangleBlock& r = m_Rectangle;
    if (IsRelativeToOrigin())
    {
        // Both corners are taken relative to the origin before scaling. With left 10, width 20 and
        // origin 4, the values passed on are 6 for the left edge and 25 for the right, which span
        // 20 positions.
        const POINT origin = GetOrigin();
        StoreScaledPair(topLeft.x - origin.x, topLeft.y - origin.y, r.m_Left, r.m_Top);
        StoreScaledPair(topLeft.x + m_Block.m_Width - origin.x - 1,
                        topLeft.y + m_Block.m_Height - origin.y - 1, r.m_Right, r.m_Bottom);
        return;
    }
    StoreScaledPair(topLeft.x, topLeft.y, r.m_Left, r.m_Top);
    // The far edges are counted from the left and top just stored, so these must be set first: a
    // stored left of 10 with a width of 20 gives a right edge of 29.
    r.m_Right = static_cast<int16_t>(r.m_Left + m_Block.m_Width - 1);
    r.m_Bottom = static_cast<int16_t>(r.m_Top + m_Block.m_Height - 1);
}

void CRectangleFigureFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CFigureBaseFileRecord::ToEditorObject(editorRecord);
    auto& rectangle = static_cast<RectangleFigureRecord&>(editorRecord);
    rectangle.m_CornerKind = MapCornerStyle(m_Rectangle.m_CornerStyle);
    rectangle.m_CornerSize = m_Rectangle.m_CornerRadius;
    rectangle.m_TypeCode = kKindCode;
    // The points are replaced by the stored edges as they are, without adding the origin.
    // Otherwise the start and end points stay as the base conversion left them.
    if (IsRelativeToOrigin())
    {
        rectangle.m_StartPoint = CPoint(m_Rectangle.m_Left, m_Rectangle.m_Top);
        rectangle.m_EndPoint = CPoint(m_Rectangle.m_Right, m_Rectangle.m_Bottom);
    }
}

BOOL CRectangleFigureFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    CountIfOutsideScreen(registry, m_Rectangle.m_Right, m_Rectangle.m_Bottom);
    return TRUE;
}

BOOL CRectangleFigureFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv,
                                                 int row)
{
    return editorRecord != nullptr &&
           WriteCsvFilledFigureRow(*static_cast<RectangleFigureRecord*>(editorRecord), csv, row);
}

BOOL CRectangleFigureFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv,
                                                 int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& rectangle = *static_cast<RectangleFigureRecord*>(editorRecord);
    RectangleFigureRecord read(rectangle);
    int column = 1;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvFigureKind(0, column, csv) ||
        !ReadCsvPosition(read, ++column, csv) || !ReadCsvLineStyle(read, ++column, csv))
        return FALSE;
    // Needs the width and style just read, so it stands between the two groups of reads. Width 2
    // with style 0 clears m_Bevel in the copy, while width 1 with style 0 leaves it alone.
    if (read.m_LineWidth != kShapeLineWidth || read.m_LineStyle != kShapeLineStyle)
        read.m_Bevel = 0;
    if (!ReadCsvFigureColours(read, ++column, csv) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    // Reached once the row end has been accepted; until here the row has changed nothing but the
    // copy.
    rectangle.CopyFrom(read);
    return TRUE;
}
