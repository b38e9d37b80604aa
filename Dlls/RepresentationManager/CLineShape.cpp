/*
 * Draws and lays out a straight line whose RECT holds two points, the start in left and top and
 * the end in right and bottom, so its sides need not be in order. Moves, scaling and zooming
 * change the points in place.
 */
#include "CLineShape.h"

#include "DesignRecordFields.h"
#include "ShapeGeometry.h"

CLineShape::CLineShape(int32_t colour, POINT start, POINT end)
    : CDesignShape(SHAPE_LINE), m_points{start.x, start.y, end.x, end.y}, m_colour(colour), m_saved(m_points)
{
}

void CLineShape::Draw(const PartsRecord&, CDC* dc)
{
    if (dc == nullptr)
        return;
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, PaletteColour(m_colour));
    HGDIOBJ previous = dc->SelectObject(&pen);
    dc->MoveTo(m_points.left, m_points.top);
    // LineTo leaves out the end point itself.
    dc->LineTo(m_points.right, m_points.bottom);
    dc->SelectObject(previous);
}

void CLineShape::MoveBy(POINT offset)
{
    // Saving comes before the shift, so RestoreGeometry goes back to the state before the last
    // move. From x 10, two moves by 5 and a restore give 15, not 10.
    m_saved = m_points;
    OffsetRect(&m_points, offset.x, offset.y);
}

void CLineShape::RestoreGeometry(POINT)
{
    m_points = m_saved;
}

void CLineShape::AddExtentPoints(DesignPointArray& points) const
{
    points.Add(POINT{m_points.left, m_points.top});
    points.Add(POINT{m_points.right, m_points.bottom});
}

// The end point goes through ScaleFar here, whereas Zoom uses ScaleNear for both points.
void CLineShape::Transform(float scaleX, float scaleY, int32_t shiftX, int32_t shiftY)
{
    m_points = RECT{ScaleNear(m_points.left, scaleX) + shiftX, ScaleNear(m_points.top, scaleY) + shiftY,
                    ScaleFar(m_points.right, scaleX) + shiftX, ScaleFar(m_points.bottom, scaleY) + shiftY};
}

void CLineShape::Zoom(const float* factor)
{
    m_points = RECT{ScaleNear(m_points.left, *factor), ScaleNear(m_points.top, *factor),
                    ScaleNear(m_points.right, *factor), ScaleNear(m_points.bottom, *factor)};
}

int CLineShape::Describe(FigureDescription& record) const
{
    CDesignShape::Describe(record);
    record.rect = m_points;
    record.referenceX = static_cast<int16_t>(m_points.left);
    record.referenceY = static_cast<int16_t>(m_points.top);
    return 1;
}
