/*
 * Holds what the polyline and polygon records share: copying, storing and loading the point list,
 * and turning editor points into stored ones. StorePoints rebuilds the list and sets the count and
 * data length to match, so it has to run before a storing Serialize.
 */
#include "Records/Figures/CPointListFigureFileRecord.h"

#include <algorithm>

namespace
{
constexpr int16_t kDataLengthBeyondBlock = 6; // the attribute block's bytes after its length field
}

CPointListFigureFileRecord::CPointListFigureFileRecord(uint8_t shapeCode)
{
    m_Block.m_FigureClass = kStoredFigureKind;
    m_List.m_ShapeCode = shapeCode;
}

CPointListFigureFileRecord::CPointListFigureFileRecord(const CPointListFigureFileRecord& source)
    : CFigureBaseFileRecord(source)
{
    m_List.Assign(source.m_List);
}

CPointListFigureFileRecord&
CPointListFigureFileRecord::AssignPointList(const CPointListFigureFileRecord& other)
{
    if (&other == this)
        return *this;
    AssignBase(other);
    m_List.Assign(other.m_List);
    return *this;
}

uint32_t CPointListFigureFileRecord::GetRecordSize() const
{
    return CFigureBaseFileRecord::GetRecordSize() + m_List.StoredSize();
}

void CPointListFigureFileRecord::Serialize(CArchive& ar)
{
    CFigureBaseFileRecord::Serialize(ar);
    if (ar.IsStoring())
        m_List.Store(ar);
    else
        m_List.Load(ar, 1);
}

void CPointListFigureFileRecord::StorePoints(const CPointArray& points, int count, bool closeWithFirst)
{
    // The closing point needs a place of its own, so at most 32767 points are taken with it.
    // Either way the stored count peaks at 32767, the largest int16_t.
    count = std::min({count, points.GetSize(), kMostPoints - (closeWithFirst ? 1 : 0)});
    const POINT origin = IsRelativeToOrigin() ? GetOrigin() : POINT{0, 0};
    ShortPointArray& stored = m_List.m_Points;
    stored.RemoveAll();
    auto append = [&](const CPoint& point)
    {
        ShortPoint scaled;
        StoreScaledPair(point.x - origin.x, point.y - origin.y, scaled.x, scaled.y);
        stored.Add(scaled);
    };
    for (int i = 0; i < count; ++i)
        append(points[i]);
    // An empty list still gets a closing point: the origin less itself, which goes to the scaling
    // as (0, 0).
    if (closeWithFirst)
        append(count > 0 ? points[0] : CPoint(origin.x, origin.y));
    // Four vertices plus the closing point store 5 points and a count of 4; an empty open list
    // gives -1.
    m_List.m_Count = static_cast<int16_t>(stored.GetSize() - 1);
    m_Block.m_DataLength = static_cast<int16_t>(m_List.StoredSize() + kDataLengthBeyondBlock);
}

BOOL CPointListFigureFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    // The far edge is inclusive: left 10 and width 5 test x 14.
    CountIfOutsideScreen(registry, m_Block.m_Left + m_Block.m_Width - 1,
                         m_Block.m_Top + m_Block.m_Height - 1);
    return TRUE;
}
