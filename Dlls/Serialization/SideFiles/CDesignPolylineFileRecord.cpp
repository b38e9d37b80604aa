/*
 * Converts a polyline's vertices between editor record and stored point list, and archives that
 * list behind the figure header. Unlike the other design figures its size varies with its points,
 * so the length fields are set last, once the list is filled.
 */
#include "SideFiles/CDesignPolylineFileRecord.h"

#include <algorithm>

#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
// The 24 header bytes less the 4 of the first length field, and less the 18 up to the end of the
// second.
constexpr int32_t kTotalBeyondOwn = 20;
constexpr int32_t kDataBeyondOwn = 6;
} // namespace

CDesignPolylineFileRecord&
CDesignPolylineFileRecord::AssignDesignPolyline(const CDesignPolylineFileRecord& other)
{
    if (&other == this)
        return *this;
    AssignFigure(other);
    m_List.Assign(other.m_List);
    return *this;
}

uint32_t CDesignPolylineFileRecord::GetRecordSize() const
{
    return GetHeaderSize() + m_List.StoredSize();
}

void CDesignPolylineFileRecord::Serialize(CArchive& ar)
{
    CDesignFigureFileRecord::Serialize(ar);
    if (ar.IsStoring())
        m_List.Store(ar);
    else
        m_List.Load(ar, 0);
}

void CDesignPolylineFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    // The base call changes nothing, so the editor record receives only its type, vertices and
    // vertex count. The points go back as stored, without any scaling.
    CDesignFigureFileRecord::ToEditorObject(editorRecord);
    auto& polyline = static_cast<MultiPointFigureRecord&>(editorRecord);
    polyline.m_TypeCode = TYPE_POLYLINE;
    polyline.m_Vertices.RemoveAll();
    const ShortPointArray& points = m_List.m_Points;
    for (int i = 0; i < points.GetSize(); ++i)
        polyline.m_Vertices.Add(CPoint(points[i].x, points[i].y));
    polyline.m_VertexCount = static_cast<uint32_t>(points.GetSize());
}

void CDesignPolylineFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CDesignFigureFileRecord::FromEditorObject(editorRecord);
    const auto& polyline = static_cast<const MultiPointFigureRecord&>(editorRecord);
    // Vertices beyond kMostPoints are dropped, and the stored count is the reduced one.
    const int count = std::min(polyline.UsableVertexCount(), kMostPoints);
    m_List.m_Points.RemoveAll();
    for (int i = 0; i < count; ++i)
    {
        ShortPoint point;
        point.FromPoint(polyline.m_Vertices[i]);
        ConvertPair(point.x, point.y);
        m_List.m_Points.Add(point);
    }
    m_List.m_Count = static_cast<int16_t>(count);
    m_Header.m_FigureClass = kFigureClass;
    if (m_Layout.polylineCountsItsBytes)
    {
        SetRemainingLengths(m_List.StoredSize());
        return;
    }
    // This kind's header words count four bytes more than the other kinds' do (the whole record
    // without the extra words, and the bytes from the data-length word on); stored files hold them so.
    const int32_t ownBytes = 4 * count + 8;
    m_Header.m_RemainingLength = ownBytes + kTotalBeyondOwn;
    m_Header.m_RemainingLength2 = static_cast<int16_t>(ownBytes + kDataBeyondOwn);
}
