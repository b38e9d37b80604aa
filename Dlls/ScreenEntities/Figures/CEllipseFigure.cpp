/*
 * Keeps an ellipse as its bounding rectangle plus drawing properties, and paints it from that
 * record alone. The constructors bring an incoming record into shape and save a copy of it.
 * Painting hands m_record to the inherited ellipse routines, while a move or resize in progress
 * only inverts an outline on the screen and leaves the record as it was.
 */
#include "Figures/CEllipseFigure.h"

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

CEllipseFigure::CEllipseFigure()
{
    m_record.m_TypeCode = TYPE_ELLIPSE;
    m_savedRecord.CopyFrom(m_record);
}

CEllipseFigure::CEllipseFigure(int creationMode, const ColouredFigureRecord& record)
{
    if (creationMode == CREATION_PLACED)
    {
        m_record.CopyFrom(record);
        if (m_record.m_LineWidth == 2)
            m_record.m_LineWidth = 1;
        // Code 40 is not the one that skips snapping (93), so the origin is snapped before the
        // size is held to 20 by 20.
        CFigureEntity::EnforceMinimumSize(m_record, 20, 20, 40);
        m_PlacementState = 0;
    }
    else if (IsStoredMode(creationMode))
    {
        TakeAndSnap(record);
        CheckStoredPlacement();
    }
    // Set after either branch, so the type holds whatever record was taken, and the saved copy
    // includes it.
    m_record.m_TypeCode = TYPE_ELLIPSE;
    m_savedRecord.CopyFrom(m_record);
}

int CEllipseFigure::Draw(CDC* dc, EditorViewOptions* options)
{
    return DrawEllipse(dc, options, &m_record, 0);
}

int CEllipseFigure::DrawAtOffset(CDC* dc, EditorViewOptions* options)
{
    return DrawEllipseAtOffset(dc, options, &m_record);
}

void CEllipseFigure::DrawInvertedEllipse(CDC* dc, const RECT& rect)
{
    // Inverting makes a second call with the same rectangle restore the pixels; the null brush
    // leaves the interior untouched.
    int oldRop = dc->SetROP2(R2_NOT);
    HGDIOBJ oldBrush = dc->SelectStockObject(NULL_BRUSH);
    dc->Ellipse(rect.left, rect.top, rect.right, rect.bottom);
    dc->SelectObject(oldBrush);
    dc->SetROP2(oldRop);
}

int CEllipseFigure::DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag)
{
    if (drag == nullptr)
        return 0;
    int dx = drag->m_EndPoint.x - drag->m_StartPoint.x;
    int dy = drag->m_EndPoint.y - drag->m_StartPoint.y;
    float zoom = options->m_Zoom;
    // The drag vector is added after scaling, so it counts in view units.
    RECT outline = {ToView(m_record.m_StartPoint.x, zoom) + dx, ToView(m_record.m_StartPoint.y, zoom) + dy,
                    ToView(m_record.m_EndPoint.x, zoom) + dx, ToView(m_record.m_EndPoint.y, zoom) + dy};
    DrawInvertedEllipse(dc, outline);
    return 1;
}

int CEllipseFigure::DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle)
{
    if (target == nullptr)
        return 0;
    DrawInvertedEllipse(
        dc, CFigureEntity::ComputeTrackingRect(*options, m_record, *target, 0, 0, handle, TRUE, 8));
    return 1;
}

int CEllipseFigure::EditProperties()
{
    // The dialog works on a copy, so a cancelled edit leaves m_record unchanged.
    ColouredFigureRecord edited(m_record);
    if (!RunPropertyDialog(DLG_FILLED_FIGURE, edited))
        return 0;
    int result = SetRecord(&edited);
    m_record.CopyFrom(edited);
    return result;
}
