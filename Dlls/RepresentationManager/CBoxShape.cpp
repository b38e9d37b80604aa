/*
 * Draws a box and keeps two sets of corners, the present ones and those from before the last move.
 * MoveBy stores the present corners before shifting them and RestoreGeometry brings them back;
 * Transform and Zoom leave the saved ones alone. Drawing, extent and bounds read the present
 * corners, while Describe reports the saved ones.
 */
#include "CBoxShape.h"

#include "DesignRecordFields.h"
#include "ShapeGeometry.h"

CBoxShape::CBoxShape(POINT first, POINT second)
    : CDesignShape(SHAPE_BOX), m_corners{first.x, first.y, second.x, second.y}, m_saved(m_corners)
{
}

void CBoxShape::Draw(const PartsRecord& record, CDC* dc)
{
    if (dc == nullptr)
        return;
    // A hidden box still shows as a dotted outline; the hollow brush leaves what lies under it
    // visible.
    if (m_hidden)
    {
        CPen dotted;
        dotted.CreatePen(PS_DOT, 1, RGB(0, 0, 0));
        HGDIOBJ previousPen = dc->SelectObject(&dotted);
        HGDIOBJ previousBrush = dc->SelectStockObject(HOLLOW_BRUSH);
        dc->Rectangle(m_corners.left, m_corners.top, m_corners.right, m_corners.bottom);
        dc->SelectObject(previousBrush);
        dc->SelectObject(previousPen);
        return;
    }
    COLORREF foreground = 0;
    COLORREF background = 0;
    int32_t pattern = -1;
    ResolveColors(record, foreground, background, pattern);
    CBrush madeBrush;
    const HGDIOBJ brush = FillBrush(foreground, background, pattern, madeBrush, dc);
    CPen pen;
    CreateOutlinePen(foreground, pen);
    HGDIOBJ previousBrush = dc->SelectObject(brush);
    HGDIOBJ previousPen = dc->SelectObject(&pen);
    dc->Rectangle(m_corners.left, m_corners.top, m_corners.right, m_corners.bottom);
    CPen framePen;
    if (m_frameStyle != 0)
    {
        framePen.CreatePen(PS_SOLID, 1, PaletteColour(0));
        dc->SelectObject(&framePen);
        dc->Rectangle(m_corners.left, m_corners.top, m_corners.right, m_corners.bottom);
    }
    // previousPen dates from before the first pen was selected, so one restore serves with or
    // without the frame. It has to precede the end of the scope, because GDI does not delete a pen
    // that is still selected.
    dc->SelectObject(previousBrush);
    dc->SelectObject(previousPen);
}

void CBoxShape::MoveBy(POINT offset)
{
    // Only one step is kept: a left edge of 10 moved twice by 5 stands at 20 with 15 saved.
    m_saved = m_corners;
    OffsetRect(&m_corners, offset.x, offset.y);
}

void CBoxShape::RestoreGeometry(POINT)
{
    m_corners = m_saved;
}

void CBoxShape::AddExtentPoints(DesignPointArray& points) const
{
    points.Add(POINT{m_corners.left, m_corners.top});
    points.Add(POINT{m_corners.right, m_corners.bottom});
}

void CBoxShape::Transform(float scaleX, float scaleY, int32_t shiftX, int32_t shiftY)
{
    m_corners = TransformBox(m_corners, scaleX, scaleY, shiftX, shiftY, m_marginX, m_marginY);
}

void CBoxShape::Zoom(const float* factor)
{
    ZoomBox(m_corners, *factor);
}

RECT CBoxShape::GetBounds() const
{
    return m_corners;
}

int CBoxShape::Describe(FigureDescription& record) const
{
    CDesignShape::Describe(record);
    record.rect = m_saved;
    record.referenceX = static_cast<int16_t>(m_saved.left);
    record.referenceY = static_cast<int16_t>(m_saved.top);
    return 1;
}
