/*
 * Keeps a polygon as an owned list of working points plus a saved copy. Moving, scaling and
 * zooming change the working points, which Draw and the extent use; RestoreGeometry brings the
 * saved ones back, and Describe reports those.
 */
#include "CPlineShape.h"

#include <new>

#include "DesignRecordFields.h"
#include "ShapeGeometry.h"

// Takes ownership of the array, so the caller must not free it. Null is replaced by an empty
// array, which lets the other methods use m_points unchecked.
CPlineShape::CPlineShape(int32_t pointCount, DesignPointArray* points)
    : CDesignShape(SHAPE_POLYGON), m_pointCount(pointCount), m_points(points)
{
    if (m_points == nullptr)
        m_points = new DesignPointArray;
    m_saved.Copy(*m_points);
}

CPlineShape::CPlineShape(const CPlineShape& source)
    : CDesignShape(source), m_pointCount(source.m_pointCount),
      m_points(new DesignPointArray(*source.m_points)), m_saved(source.m_saved)
{
}

CPlineShape::~CPlineShape()
{
    delete m_points;
}

void CPlineShape::Draw(const PartsRecord& record, CDC* dc)
{
    int count = m_points->GetSize();
    if (dc == nullptr || count == 0)
        return;
    POINT* closed = new (std::nothrow) POINT[count + 1];
    if (closed == nullptr)
        return;
    for (int i = 0; i < count; ++i)
        closed[i] = m_points->GetAt(i);
    closed[count] = closed[0];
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
    // Polygon joins the last point to the first itself, so count leaves out the repeated point.
    dc->Polygon(closed, count);
    dc->SelectObject(previousBrush);
    dc->SelectObject(previousPen);
    delete[] closed;
}

void CPlineShape::MoveBy(POINT offset)
{
    // Saving first makes the position before this move the one that is restored; Transform and
    // Zoom save nothing.
    m_saved.Copy(*m_points);
    for (int i = 0; i < m_points->GetSize(); ++i)
    {
        POINT& point = m_points->ElementAt(i);
        point.x += offset.x;
        point.y += offset.y;
    }
}

void CPlineShape::RestoreGeometry(POINT)
{
    m_points->Copy(m_saved);
}

void CPlineShape::AddExtentPoints(DesignPointArray& points) const
{
    points.Append(*m_points);
}

void CPlineShape::Transform(float scaleX, float scaleY, int32_t shiftX, int32_t shiftY)
{
    for (int i = 0; i < m_points->GetSize(); ++i)
    {
        POINT& point = m_points->ElementAt(i);
        point = POINT{ScaleFar(point.x, scaleX) + shiftX, ScaleFar(point.y, scaleY) + shiftY};
    }
}

void CPlineShape::Zoom(const float* factor)
{
    for (int i = 0; i < m_points->GetSize(); ++i)
    {
        POINT& point = m_points->ElementAt(i);
        point = POINT{ScaleNear(point.x, *factor), ScaleNear(point.y, *factor)};
    }
}

// Four corners give a pointCount of 4 but five points, the first being repeated to close the
// outline. Without points, the reference position is not set here.
int CPlineShape::Describe(FigureDescription& record) const
{
    CDesignShape::Describe(record);
    record.points.RemoveAll();
    record.pointCount = m_saved.GetSize();
    if (m_saved.IsEmpty())
        return 1;
    record.referenceX = static_cast<int16_t>(m_saved[0].x);
    record.referenceY = static_cast<int16_t>(m_saved[0].y);
    record.points.Append(m_saved);
    record.points.Add(m_saved[0]);
    return 1;
}
