/*
 * Handles a straight line whose two end points are the start and end points of its record. Edits
 * write these points directly, and the tracking rectangle's left-top and right-bottom corners map
 * back to start and end in that order. Previews invert the screen pixels along the line and leave
 * the record alone.
 */
#include "Figures/CLineFigure.h"

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
void DrawInvertedLine(CDC* dc, POINT from, POINT to)
{
    // R2_NOT inverts what is on the screen, so drawing the same line a second time erases it.
    int oldRop = dc->SetROP2(R2_NOT);
    HGDIOBJ oldBrush = dc->SelectStockObject(NULL_BRUSH);
    dc->MoveTo(from.x, from.y);
    dc->LineTo(to.x, to.y);
    dc->SelectObject(oldBrush);
    dc->SetROP2(oldRop);
}

// A given rectangle supplies the centre, otherwise the line's own midpoint does. Integer division
// drops fractions: (0,0) to (15,10) gives (7,5).
POINT CentreOf(const FigureRecord& record, const RECT* centre)
{
    if (centre != nullptr)
        return POINT{(centre->left + centre->right) / 2, (centre->top + centre->bottom) / 2};
    return POINT{(record.m_StartPoint.x + record.m_EndPoint.x) / 2,
                 (record.m_StartPoint.y + record.m_EndPoint.y) / 2};
}

constexpr int kEndPointHandles = 2;
} // namespace

CLineFigure::CLineFigure()
{
    m_record.m_TypeCode = TYPE_LINE;
    m_savedRecord.CopyFrom(m_record);
}

CLineFigure::CLineFigure(int creationMode, const ColouredFigureRecord& record)
{
    m_record.CopyFrom(record);
    // Set after the copy, so the type is that of a line whatever code the given record carries.
    m_record.m_TypeCode = TYPE_LINE;
    if (creationMode == CREATION_PLACED)
    {
        CFigureEntity::EnforceMinimumSize(m_record, 20, 0, 40);
        m_PlacementState = 0;
    }
    else if (IsStoredMode(creationMode))
    {
        CFigureEntity::SnapRecordOrigin(m_record, -1);
        CheckStoredPlacement();
    }
    // Comes last, so the saved copy includes the adjustments made for the creation mode.
    m_savedRecord.CopyFrom(m_record);
}

int CLineFigure::Query(int code, void* data)
{
    if (code != 168)
        return CPlainRecordFigure::Query(code, data);
    // The buffer must hold two 32-bit integers. A null pointer is accepted and still answers 1.
    if (data != nullptr)
    {
        static_cast<int32_t*>(data)[0] = 0;
        static_cast<int32_t*>(data)[1] = 0;
    }
    return 1;
}

int CLineFigure::Draw(CDC* dc, EditorViewOptions* options)
{
    return DrawLine(dc, options, &m_record, 0);
}

int CLineFigure::DrawAtOffset(CDC* dc, EditorViewOptions* options)
{
    return DrawLineAtOffset(dc, options, &m_record);
}

int CLineFigure::DrawTracker(CDC* dc, EditorViewOptions* options, int)
{
    return DrawSelectionHandles(dc, m_record, *options, kEndPointHandles);
}

int CLineFigure::HitTest(POINT* point, int, EditorViewOptions*)
{
    // Tests the segment itself, so a click inside the bounding rectangle but away from the line
    // need not count.
    return point != nullptr
               ? CFigureEntity::HitTestSegment(m_record.m_StartPoint, *point, m_record.m_EndPoint)
               : 0;
}

int CLineFigure::HitTestHandle(POINT* point, int)
{
    return point != nullptr ? CFigureEntity::HitTestHandles(*point, m_record, kEndPointHandles) : 0;
}

int CLineFigure::Flip(int axisAngle, RECT* centre)
{
    // Fixed before either point changes; otherwise, with no centre given, the second point would
    // be mirrored about a midpoint that had already moved.
    POINT middle = CentreOf(m_record, centre);
    m_record.m_StartPoint = CFigureEntity::MirrorPoint(m_record.m_StartPoint, middle, axisAngle);
    m_record.m_EndPoint = CFigureEntity::MirrorPoint(m_record.m_EndPoint, middle, axisAngle);
    return 1;
}

int CLineFigure::Rotate(int angle, RECT* centre)
{
    POINT middle = CentreOf(m_record, centre);
    m_record.m_StartPoint = CFigureEntity::RotatePoint(m_record.m_StartPoint, middle, angle);
    m_record.m_EndPoint = CFigureEntity::RotatePoint(m_record.m_EndPoint, middle, angle);
    return 1;
}

int CLineFigure::DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag)
{
    if (drag == nullptr)
        return 0;
    int dx = drag->m_EndPoint.x - drag->m_StartPoint.x;
    int dy = drag->m_EndPoint.y - drag->m_StartPoint.y;
    float zoom = options->m_Zoom;
    // The drag distance is already in view units, so it is added after the end points are zoomed.
    DrawInvertedLine(
        dc, POINT{ToView(m_record.m_StartPoint.x, zoom) + dx, ToView(m_record.m_StartPoint.y, zoom) + dy},
        POINT{ToView(m_record.m_EndPoint.x, zoom) + dx, ToView(m_record.m_EndPoint.y, zoom) + dy});
    return 1;
}

int CLineFigure::DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle)
{
    if (target == nullptr)
        return 0;
    CRect tracked =
        CFigureEntity::ComputeTrackingRect(*options, m_record, *target, 0, 0, handle, TRUE, kEndPointHandles);
    DrawInvertedLine(dc, POINT{tracked.left, tracked.top}, POINT{tracked.right, tracked.bottom});
    return 1;
}

int CLineFigure::Resize(FigureRecord* target, int handle)
{
    if (target == nullptr)
        return 0;
    EditorViewOptions unscaled;
    CRect tracked =
        CFigureEntity::ComputeTrackingRect(unscaled, m_record, *target, 0, 0, handle, TRUE, kEndPointHandles);
    // The corners are not normalised here, because that can change the slope: (10,0) to (0,20)
    // would become (0,0) to (10,20), the other diagonal.
    m_record.m_StartPoint = CPoint(tracked.left, tracked.top);
    m_record.m_EndPoint = CPoint(tracked.right, tracked.bottom);
    return 1;
}

int CLineFigure::EditProperties()
{
    // The dialog works on a copy, so cancelling leaves the figure as it was.
    ColouredFigureRecord edited(m_record);
    if (!RunPropertyDialog(DLG_LINE_PROPERTIES, edited))
        return 0;
    int result = SetRecord(&edited);
    // Runs after SetRecord, so the record ends up with the values held in the edited copy, while
    // the answer is still the one from SetRecord.
    m_record.CopyFrom(edited);
    return result;
}
