/*
 * Keeps a figure's points in stored form, converts editor points into it and moves it through the
 * archive. StorePoints fills the list and derives two values from it, the count and the attribute
 * block's data length, which have to change together with the points. The stored count is one less
 * than the number of points, so one point gives 0 and an empty list -1.
 */
#include "Records/CPointListFigureFileRecord.h"

#include <algorithm>

#include "CArchiveException.h"

namespace
{
constexpr int16_t kDataLengthBeyondBlock = 6; // the attribute block's bytes after its length field
}

CPointListFigureFileRecord::CPointListFigureFileRecord(uint8_t shapeCode) : m_ShapeCode(shapeCode)
{
    m_Block.m_FigureClass = kStoredFigureKind;
}

CPointListFigureFileRecord::CPointListFigureFileRecord(const CPointListFigureFileRecord& source)
    : CFigureBaseFileRecord(source), m_ShapeCode(source.m_ShapeCode)
{
    AssignPointList(source);
}

CPointListFigureFileRecord& CPointListFigureFileRecord::AssignPointList(const CPointListFigureFileRecord& other)
{
    if (&other == this)
        return *this;
    AssignBase(other);
    m_Points.Copy(other.m_Points);
    m_ShapeCode = other.m_ShapeCode;
    m_Reserved = other.m_Reserved;
    m_Count = other.m_Count;
    return *this;
}

uint32_t CPointListFigureFileRecord::OwnBytes() const
{
    // The 4 bytes are the shape code, the reserved byte and the two-byte count; a field added to
    // Serialize has to be added here too.
    return 4 + static_cast<uint32_t>(m_Points.GetSize()) * sizeof(ShortPoint);
}

uint32_t CPointListFigureFileRecord::GetRecordSize() const
{
    return CFigureBaseFileRecord::GetRecordSize() + OwnBytes();
}

void CPointListFigureFileRecord::Serialize(CArchive& ar)
{
    CFigureBaseFileRecord::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << m_ShapeCode << m_Reserved << m_Count;
        if (m_Points.GetSize() > 0)
            ar.Write(m_Points.GetData(), static_cast<UINT>(m_Points.GetSize()) * sizeof(ShortPoint));
        return;
    }
    uint8_t shapeCode = 0, reserved = 0;
    int16_t count = 0;
    ar >> shapeCode >> reserved >> count;
    // -1 stands for an empty list; anything lower would ask SetSize for a negative size.
    if (count < -1)
        AfxThrowArchiveException(CArchiveException::badIndex);
    // Points go into a local list first, so a failed read throws before this class's own members
    // change.
    ShortPointArray points;
    points.SetSize(count + 1);
    if (count >= 0)
        ar.ReadExact(points.GetData(), static_cast<UINT>(count + 1) * sizeof(ShortPoint));
    m_ShapeCode = shapeCode;
    m_Reserved = reserved;
    m_Count = count;
    m_Points.Copy(points);
}

void CPointListFigureFileRecord::StorePoints(const CPointArray& points, int count, bool closeWithFirst)
{
    // With closing asked for, one place stays free, so the closing point still fits within
    // kMostPoints.
    count = std::min({count, points.GetSize(), kMostPoints - (closeWithFirst ? 1 : 0)});
    const POINT origin = IsRelativeToOrigin() ? GetOrigin() : POINT{0, 0};
    m_Points.RemoveAll();
    auto append = [&](const CPoint& point)
    {
        ShortPoint stored;
        StoreScaledPair(point.x - origin.x, point.y - origin.y, stored.x, stored.y);
        m_Points.Add(stored);
    };
    for (int i = 0; i < count; ++i)
        append(points[i]);
    // Three vertices become four points and a count of 3. Without vertices the origin is appended,
    // which gives a zero offset and a count of 0.
    if (closeWithFirst)
        append(count > 0 ? points[0] : CPoint(origin.x, origin.y));
    m_Count = static_cast<int16_t>(m_Points.GetSize() - 1);
    // Comes after the last append because OwnBytes counts the points now in the list.
    m_Block.m_DataLength = static_cast<int16_t>(OwnBytes() + kDataLengthBeyondBlock);
}

BOOL CPointListFigureFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    CountIfOutsideScreen(registry, m_Block.m_Left + m_Block.m_Width - 1, m_Block.m_Top + m_Block.m_Height - 1);
    return TRUE;
}
