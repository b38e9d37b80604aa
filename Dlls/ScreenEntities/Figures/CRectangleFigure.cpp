/*
 * Keeps a box with square, rounded or cut-off corners and draws it. Records arrive through the
 * constructor, TakeRecord, UpdateFromRecord and the property dialog; TakeRecord and
 * UpdateFromRecord reapply the bevel rule once the new values are in. Both drawing entry points
 * end in one switch, which rebuilds the corner points from the current frame just before they are
 * needed.
 */
#include "Figures/CRectangleFigure.h"

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

CRectangleFigure::CRectangleFigure()
{
    m_record.m_TypeCode = TYPE_RECTANGLE;
    m_savedRecord.CopyFrom(m_record);
}

CRectangleFigure::CRectangleFigure(int creationMode, const RectangleFigureRecord& record)
{
    if (creationMode == CREATION_PLACED)
    {
        // Only the ColouredFigureRecord part is taken for a placed box; the fields that
        // RectangleFigureRecord itself adds keep their defaults.
        m_record.ColouredFigureRecord::CopyFrom(record);
        if (m_record.m_LineWidth == 2)
            m_record.m_LineWidth = 1;
        CFigureEntity::EnforceMinimumSize(m_record, 20, 20, 40);
        m_PlacementState = 0;
    }
    else if (IsStoredMode(creationMode))
    {
        TakeAndSnap(record);
        CheckStoredPlacement();
    }
    // Set after both branches, because a stored record brings its own type code. The saved copy
    // comes last so that it equals the finished record.
    m_record.m_TypeCode = TYPE_RECTANGLE;
    m_savedRecord.CopyFrom(m_record);
}

void CRectangleFigure::ApplyBevelRule()
{
    // Width 1 with style 0 leaves the bevel alone; width 3, or any other style, clears it. Nothing
    // here brings a cleared bevel back.
    if (m_record.m_LineWidth != 1 || m_record.m_LineStyle != 0)
        m_record.m_Bevel = 0;
}

void CRectangleFigure::TakeRecord(const RectangleFigureRecord& source)
{
    m_record.CopyFrom(source);
    ApplyBevelRule();
}

int CRectangleFigure::UpdateFromRecord(int code, void* data)
{
    int result = CRecordFigure::UpdateFromRecord(code, data);
    ApplyBevelRule();
    return result;
}

void CRectangleFigure::RebuildCornerPoints()
{
    RECT rect = {m_record.m_StartPoint.x, m_record.m_StartPoint.y, m_record.m_EndPoint.x,
                 m_record.m_EndPoint.y};
    POINT corners[RectangleFigureRecord::kCornerPointCount];
    BuildCornerPoints(rect, m_record.m_CornerSize, corners);
    // The array must have its full size before the loop, since its index operator does not grow
    // it.
    m_record.m_CornerPoints.SetSize(RectangleFigureRecord::kCornerPointCount);
    for (int i = 0; i < RectangleFigureRecord::kCornerPointCount; ++i)
        m_record.m_CornerPoints[i] = corners[i];
}

int CRectangleFigure::DrawShape(CDC* dc, EditorViewOptions* options, bool atOffset)
{
    switch (m_record.m_CornerKind)
    {
    case CORNER_SQUARE:
        return atOffset ? DrawRectangleAtOffset(dc, options, &m_record)
                        : DrawRectangle(dc, options, &m_record, 0);
    case CORNER_ROUNDED:
        // Drawing a rounded box needs only the corner size, but the record's point list is brought
        // in line with the frame as well.
        RebuildCornerPoints();
        return atOffset ? DrawRoundRectAtOffset(dc, options, &m_record, m_record.m_CornerSize)
                        : DrawRoundRect(dc, options, &m_record, m_record.m_CornerSize, 0);
    case CORNER_CUT:
        RebuildCornerPoints();
        return atOffset ? DrawChamferedRectAtOffset(dc, options, &m_record, m_record.m_CornerPoints.GetData())
                        : DrawChamferedRect(dc, options, &m_record, m_record.m_CornerPoints.GetData(), 0);
    default:
        return 1; // a corner kind of a damaged record draws nothing
    }
}

int CRectangleFigure::Draw(CDC* dc, EditorViewOptions* options)
{
    return DrawShape(dc, options, false);
}

int CRectangleFigure::DrawAtOffset(CDC* dc, EditorViewOptions* options)
{
    return DrawShape(dc, options, true);
}

int CRectangleFigure::EditProperties()
{
    // The dialog edits a copy, so cancelling leaves the figure untouched.
    RectangleFigureRecord edited(m_record);
    if (!RunPropertyDialog(DLG_RECTANGLE_FIGURE, edited))
        return 0;
    int result = SetRecord(&edited);
    m_record.ColouredFigureRecord::CopyFrom(edited);
    return result;
}
