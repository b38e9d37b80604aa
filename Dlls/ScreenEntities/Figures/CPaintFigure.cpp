/*
 * Floods the area around a seed point with the figure's brush and shows the seed as a small cross
 * that can be picked and moved. Construction, taking a record and moving pass through
 * ApplyMarkerBox, which derives the end point from the start point. Both draw methods scale the
 * seed to the view and share FloodAt. Flipping, rotating and resizing answer 0 and leave the
 * record alone.
 */
#include "Figures/CPaintFigure.h"

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

CPaintFigure::CPaintFigure()
{
    m_record.m_TypeCode = TYPE_PAINT_FILL;
    ApplyMarkerBox();
    m_savedRecord.CopyFrom(m_record);
}

CPaintFigure::CPaintFigure(int creationMode, const ColouredFigureRecord& record)
{
    TakeRecord(record);
    // Set after the copy, so that a different type code in the given record does not stay.
    m_record.m_TypeCode = TYPE_PAINT_FILL;
    m_savedRecord.CopyFrom(m_record);
    if (creationMode == CREATION_PLACED)
        m_PlacementState = 0;
    else if (IsStoredMode(creationMode))
        CheckStoredPlacement();
}

void CPaintFigure::ApplyMarkerBox()
{
    // A start point of (10, 20) gives an end point of (15, 25), whatever end point the record had.
    m_record.m_EndPoint =
        CPoint(m_record.m_StartPoint.x + kMarkerSize, m_record.m_StartPoint.y + kMarkerSize);
}

void CPaintFigure::TakeRecord(const ColouredFigureRecord& source)
{
    m_record.CopyFrom(source);
    ApplyMarkerBox();
}

// No grid snapping: the seed stays where the user clicked.
int CPaintFigure::SetRecord(DataRecord* record)
{
    const ColouredFigureRecord* source = AsRecord(record);
    if (source == nullptr)
        return 0;
    TakeRecord(*source);
    return 1;
}

int CPaintFigure::FloodAt(CDC* dc, POINT seed)
{
    CBrush brush;
    // Pattern 1 fills with the line colour; other patterns leave the brush to CreateFillBrush.
    BOOL made = m_record.m_FillPattern == 1 ? brush.CreateSolidBrush(m_record.m_LineColour)
                                            : CreateFillBrush(dc, &brush, m_record);
    if (!made)
        return 0;
    // FLOODFILLSURFACE spreads as long as pixels have the colour passed in, so the seed's colour
    // is read first. The filled area therefore depends on what is already drawn on the device
    // context.
    COLORREF seedColour = dc->GetPixel(seed.x, seed.y);
    HGDIOBJ oldBrush = dc->SelectObject(&brush);
    dc->ExtFloodFill(seed.x, seed.y, seedColour, FLOODFILLSURFACE);
    // The brush must be deselected before the local CBrush deletes it.
    dc->SelectObject(oldBrush);
    return 1;
}

int CPaintFigure::Draw(CDC* dc, EditorViewOptions* options)
{
    return FloodAt(dc, POINT{ToView(m_record.m_StartPoint.x, options->m_Zoom),
                             ToView(m_record.m_StartPoint.y, options->m_Zoom)});
}

int CPaintFigure::DrawAtOffset(CDC* dc, EditorViewOptions* options)
{
    return FloodAt(dc, POINT{ToView(m_record.m_StartPoint.x, options->m_Zoom) + m_DrawOffset.x,
                             ToView(m_record.m_StartPoint.y, options->m_Zoom) + m_DrawOffset.y});
}

void CPaintFigure::DrawCross(CDC* dc, int x, int y)
{
    // The arms are added after scaling, so the cross keeps its size at every zoom. LineTo leaves
    // out its last pixel.
    dc->MoveTo(x, y);
    dc->LineTo(x + kMarkerSize, y + kMarkerSize);
    dc->MoveTo(x + kMarkerSize, y);
    dc->LineTo(x, y + kMarkerSize);
}

int CPaintFigure::DrawTracker(CDC* dc, EditorViewOptions* options, int)
{
    CPen pen;
    if (!pen.CreatePen(PS_SOLID, 1, m_record.m_LineColour))
        return 0;
    HGDIOBJ oldPen = dc->SelectObject(&pen);
    // Draws the inverse of the line colour, so the cross stands out from an area flooded with that
    // colour.
    int oldRop = dc->SetROP2(R2_NOTCOPYPEN);
    DrawCross(dc, ToView(m_record.m_StartPoint.x - 2, options->m_Zoom),
              ToView(m_record.m_StartPoint.y - 2, options->m_Zoom));
    dc->SetROP2(oldRop);
    dc->SelectObject(oldPen);
    return 1;
}

int CPaintFigure::HitTest(POINT* point, int, EditorViewOptions*)
{
    if (point == nullptr)
        return 0;
    // PtInRect excludes the right and bottom edges: a seed at x = 100 is hit from 95 to 106.
    RECT reach = {m_record.m_StartPoint.x - 5, m_record.m_StartPoint.y - 5, m_record.m_StartPoint.x + 7,
                  m_record.m_StartPoint.y + 7};
    return PtInRect(&reach, *point) ? 1 : 0;
}

int CPaintFigure::HitTestHandle(POINT*, int)
{
    return 0;
}
int CPaintFigure::Flip(int, RECT*)
{
    return 0;
}
int CPaintFigure::Rotate(int, RECT*)
{
    return 0;
}
int CPaintFigure::DrawPreview(CDC*, EditorViewOptions*, FigureRecord*, int)
{
    return 0;
}
int CPaintFigure::Resize(FigureRecord*, int)
{
    return 0;
}

int CPaintFigure::DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag)
{
    if (drag == nullptr)
        return 0;
    HGDIOBJ oldBrush = dc->SelectStockObject(NULL_BRUSH);
    // R2_NOT inverts the pixels, so drawing the same cross again erases it.
    int oldRop = dc->SetROP2(R2_NOT);
    DrawCross(dc,
              ToView(m_record.m_StartPoint.x, options->m_Zoom) + drag->m_EndPoint.x - drag->m_StartPoint.x,
              ToView(m_record.m_StartPoint.y, options->m_Zoom) + drag->m_EndPoint.y - drag->m_StartPoint.y);
    dc->SetROP2(oldRop);
    dc->SelectObject(oldBrush);
    return 1;
}

int CPaintFigure::Move(FigureRecord* drag)
{
    if (drag == nullptr)
        return 0;
    // Start (10, 10) with a drag from (3, 4) to (8, 4) becomes (15, 10); the box follows before
    // the origin is snapped.
    m_record.m_StartPoint = CPoint(m_record.m_StartPoint.x + drag->m_EndPoint.x - drag->m_StartPoint.x,
                                   m_record.m_StartPoint.y + drag->m_EndPoint.y - drag->m_StartPoint.y);
    ApplyMarkerBox();
    CFigureEntity::SnapRecordOrigin(m_record, -1);
    return 1;
}

int CPaintFigure::EditProperties()
{
    ColouredFigureRecord edited(m_record);
    ColouredFigureRecord untouched(m_record);
    if (RunPropertyDialog(DLG_PAINT_FIGURE, edited))
        return SetRecord(&edited);
    // Without IDOK the record goes back to its state before the dialog.
    TakeRecord(untouched);
    return 0;
}
