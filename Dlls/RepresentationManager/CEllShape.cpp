/*
 * Draws and lays out an ellipse held as its bounding rectangle. MoveBy, Transform and Zoom change
 * the current rectangle in place, so their effects add up until RestoreGeometry brings back the
 * constructed one. The centre is kept from construction and takes no part in those changes.
 */
#include "CEllShape.h"

#include <cstdlib>

#include "DesignRecordFields.h"
#include "ShapeGeometry.h"

// Each half is rounded down, so an odd size loses one: centre 10 and width 5 give 8 to 12.
CEllShape::CEllShape(int32_t centreX, int32_t centreY, int32_t width, int32_t height)
    : CDesignShape(SHAPE_ELLIPSE), m_rect{centreX - width / 2, centreY - height / 2, centreX + width / 2,
                                          centreY + height / 2},
      m_centre{centreX, centreY}, m_constructed(m_rect)
{
}

void CEllShape::Draw(const PartsRecord& record, CDC* dc)
{
    if (dc == nullptr)
        return;
    // ResolveColors may leave these untouched, so they need starting values.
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
    dc->Ellipse(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
    // The old tools go back before the local pen and brush are destroyed, because GDI does not
    // delete a selected object.
    dc->SelectObject(previousBrush);
    dc->SelectObject(previousPen);
}

void CEllShape::MoveBy(POINT offset)
{
    OffsetRect(&m_rect, offset.x, offset.y);
}

// This undoes scaling and zooming as well as moves.
void CEllShape::RestoreGeometry(POINT)
{
    m_rect = m_constructed;
}

void CEllShape::AddExtentPoints(DesignPointArray& points) const
{
    points.Add(POINT{m_rect.left, m_rect.top});
    points.Add(POINT{m_rect.right, m_rect.bottom});
}

void CEllShape::Transform(float scaleX, float scaleY, int32_t shiftX, int32_t shiftY)
{
    m_rect = TransformBox(m_rect, scaleX, scaleY, shiftX, shiftY, m_marginX, m_marginY);
}

void CEllShape::Zoom(const float* factor)
{
    ZoomBox(m_rect, *factor);
}

RECT CEllShape::GetBounds() const
{
    return m_rect;
}

// The absolute value gives a mirrored rectangle, with left beyond right, the same radius.
int32_t CEllShape::GetRadius() const
{
    int32_t size = std::abs(m_rect.left - m_rect.right);
    return size % 2 != 0 ? (size - 1) / 2 : (size - 2) / 2;
}

int CEllShape::Describe(FigureDescription& record) const
{
    CDesignShape::Describe(record);
    record.centreX = m_centre.x;
    record.centreY = m_centre.y;
    record.radiusX = static_cast<int16_t>(GetRadius());
    record.radiusY = static_cast<int16_t>(GetRadius());
    record.referenceX = static_cast<int16_t>(m_rect.left);
    record.referenceY = static_cast<int16_t>(m_rect.top);
    return 1;
}
