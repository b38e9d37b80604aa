/*
 * Draws a pie sector from a circle and two radial points. Transform only stores the shift, and the
 * scaling waits until Draw, which reads the class-wide scale unless the part's record has fixed
 * geometry. Draw writes the scaled radials back, so AddExtentPoints and Describe report the drawn
 * points afterwards, while the centre and diameter stay as constructed.
 */
#include "CFanShape.h"

#include <algorithm>

#include "CPartDesign.h"
#include "DesignRecordFields.h"

namespace
{
// Negative scales or diameters swap the sides; sorting them keeps left at or below right and top
// at or below bottom.
RECT Normalised(RECT rect)
{
    if (rect.left > rect.right)
        std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom)
        std::swap(rect.top, rect.bottom);
    return rect;
}
} // namespace

CFanShape::CFanShape(int32_t centreX, int32_t centreY, int32_t diameter, POINT start, POINT end)
    : CDesignShape(SHAPE_FAN), m_centre{centreX, centreY}, m_diameter(diameter), m_start(start), m_end(end),
      m_constructedStart(start), m_constructedEnd(end)
{
    int32_t radius = diameter / 2;
    m_square = Normalised(RECT{centreX - radius, centreY - radius, centreX + radius, centreY + radius});
    // Centres a box as wide as the diameter on the x span of the radial points, and serves as the
    // y offset too. With diameter 32, start x 31 and end x 0 it is 0: a start below the centre
    // then gives bounds 0,0 to 31,31, otherwise they end at the centre's y.
    int32_t g = (end.x - diameter + start.x + 1) / 2;
    if (start.y > centreY)
        m_bounds = RECT{g, g, g + diameter - 1, g + diameter - 1};
    else
        m_bounds = RECT{end.x, g, std::max<LONG>(start.x, centreX), centreY};
}

void CFanShape::Draw(const PartsRecord& record, CDC* dc)
{
    if (dc == nullptr)
        return;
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
    RECT square = m_square;
    if (FixedGeometryOf(record) == 0)
    {
        float sx = s_scaleX;
        float sy = s_scaleY;
        // The middle comes from the radials, so it must be computed before they are overwritten
        // below. With scale 2.0, diameter 32, radial x values 32 and 0 and centre y 16, the middle
        // is 32,32, the radii are 32 and the square runs from 0 to 64.
        int32_t mx = static_cast<int32_t>(static_cast<float>(m_start.x + m_end.x) * 0.5f * sx);
        int32_t my = static_cast<int32_t>(static_cast<float>(m_centre.y) * sy);
        int32_t rx = static_cast<int32_t>(sx * static_cast<float>(m_diameter) * 0.5f);
        int32_t ry = static_cast<int32_t>(sy * static_cast<float>(m_diameter) * 0.5f);
        square = Normalised(RECT{mx - rx, my - ry, mx + rx, my + ry});
        m_start = POINT{static_cast<int32_t>(static_cast<float>(m_start.x) * sx) + m_shift.x,
                        static_cast<int32_t>(static_cast<float>(m_start.y) * sy) + m_shift.y};
        m_end = POINT{static_cast<int32_t>(static_cast<float>(m_end.x) * sx) + m_shift.x,
                      static_cast<int32_t>(static_cast<float>(m_end.y) * sy) + m_shift.y};
    }
    // Pie uses the two points only as directions from the middle of the square, so they need not
    // lie on the circle.
    dc->Pie(square.left, square.top, square.right, square.bottom, m_start.x, m_start.y, m_end.x, m_end.y);
    dc->SelectObject(previousBrush);
    dc->SelectObject(previousPen);
}

void CFanShape::AddExtentPoints(DesignPointArray& points) const
{
    points.Add(m_start);
    points.Add(m_end);
}

// The scale arguments are ignored because Draw takes the class-wide scale; a later call replaces
// the shift.
void CFanShape::Transform(float, float, int32_t shiftX, int32_t shiftY)
{
    m_shift = POINT{shiftX, shiftY};
}

RECT CFanShape::GetBounds() const
{
    return m_bounds;
}

int CFanShape::Describe(FigureDescription& record) const
{
    CDesignShape::Describe(record);
    record.centreX = m_centre.x;
    record.centreY = m_centre.y;
    record.radiusX = static_cast<int16_t>(m_diameter / 2);
    record.radiusY = static_cast<int16_t>(m_diameter / 2);
    record.pieStart = m_start;
    record.pieEnd = m_end;
    record.referenceX = static_cast<int16_t>(m_start.x);
    record.referenceY = static_cast<int16_t>(m_start.y);
    return 1;
}

void CFanShape::FitToDesign(const CPartDesign* design)
{
    if (design == nullptr)
        return;
    const CDesignShape* first = design->OffShapeAt(0);
    // A first OFF shape that is not a box gives a reference size of the diameter less one, 31 for
    // 32. A box gives its design's extent, but only if that starts at 0,0; otherwise the earlier
    // size stays.
    if (first != nullptr)
    {
        if (first->ShapeType() != SHAPE_BOX)
        {
            m_referenceWidth = static_cast<int16_t>(m_diameter - 1);
            m_referenceHeight = static_cast<int16_t>(m_diameter - 1);
        }
        else
        {
            RECT extent = design->GetExtent(0);
            if (extent.left == 0 && extent.top == 0)
            {
                m_referenceWidth = static_cast<int16_t>(extent.right);
                m_referenceHeight = static_cast<int16_t>(extent.bottom);
            }
        }
    }
    // Uses the constructed start, since Draw may have scaled the current one.
    m_bounds = RECT{0, 0, std::max<LONG>(m_constructedStart.x, m_centre.x),
                    std::max<LONG>(m_constructedStart.y, m_centre.y)};
}
