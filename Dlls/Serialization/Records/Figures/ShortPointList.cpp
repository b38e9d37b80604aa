/*
 * Stores, loads and copies a point list as a four-byte head followed by the raw points.
 */
#include "Records/Figures/ShortPointList.h"

#include "CArchiveException.h"

void ShortPointList::Store(CArchive& ar) const
{
    // The count is written as it stands, not derived from the points, so whoever changes the
    // points must set it too.
    ar << m_ShapeCode << m_Reserved << m_Count;
    if (m_Points.GetSize() > 0)
        ar.Write(m_Points.GetData(), static_cast<UINT>(m_Points.GetSize()) * sizeof(ShortPoint));
}

void ShortPointList::Load(CArchive& ar, int pointsBeyondCount)
{
    uint8_t shapeCode = 0, reserved = 0;
    int16_t count = 0;
    ar >> shapeCode >> reserved >> count;
    const int pointCount = count + pointsBeyondCount;
    // With one point beyond the count, a count of -1 gives 0 points and passes, while -2 gives -1
    // and throws.
    if (pointCount < 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    ShortPointArray points;
    points.SetSize(pointCount);
    if (pointCount > 0)
        ar.ReadExact(points.GetData(), static_cast<UINT>(pointCount) * sizeof(ShortPoint));
    m_ShapeCode = shapeCode;
    m_Reserved = reserved;
    m_Count = count;
    m_Points.Copy(points);
}

void ShortPointList::Assign(const ShortPointList& other)
{
    if (&other == this)
        return;
    m_ShapeCode = other.m_ShapeCode;
    m_Reserved = other.m_Reserved;
    m_Count = other.m_Count;
    m_Points.Copy(other.m_Points);
}
