#include "SideFiles/CDesignPolylineFileRecord.h"

#include <algorithm>

#include "CArchiveException.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
constexpr uint32_t kCountBytes = 4; // shape code, reserved byte, count
constexpr int32_t kTotalBeyondOwn = 20;
constexpr int32_t kDataBeyondOwn = 6;
} // namespace

CDesignPolylineFileRecord& CDesignPolylineFileRecord::AssignDesignPolyline(const CDesignPolylineFileRecord& other)
{
    if (&other == this)
        return *this;
    AssignFigure(other);
    m_Points.Copy(other.m_Points);
    m_ShapeCode = other.m_ShapeCode;
    m_Reserved = other.m_Reserved;
    m_Count = other.m_Count;
    return *this;
}

uint32_t CDesignPolylineFileRecord::GetRecordSize() const
{
    return GetHeaderSize() + kCountBytes + static_cast<uint32_t>(m_Points.GetSize()) * sizeof(ShortPoint);
}

void CDesignPolylineFileRecord::Serialize(CArchive& ar)
{
    CDesignFigureFileRecord::Serialize(ar);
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
    if (count < 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    CArray<ShortPoint, const ShortPoint&> points;
    points.SetSize(count);
    if (count > 0)
        ar.ReadExact(points.GetData(), static_cast<UINT>(count) * sizeof(ShortPoint));
    m_ShapeCode = shapeCode;
    m_Reserved = reserved;
    m_Count = count;
    m_Points.Copy(points);
}

void CDesignPolylineFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CDesignFigureFileRecord::ToEditorObject(editorRecord);
    auto& polyline = static_cast<MultiPointFigureRecord&>(editorRecord);
    polyline.m_TypeCode = TYPE_POLYLINE;
    polyline.m_Vertices.RemoveAll();
    for (int i = 0; i < m_Points.GetSize(); ++i)
        polyline.m_Vertices.Add(CPoint(m_Points[i].x, m_Points[i].y));
    polyline.m_VertexCount = static_cast<uint32_t>(m_Points.GetSize());
}

void CDesignPolylineFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CDesignFigureFileRecord::FromEditorObject(editorRecord);
    const auto& polyline = static_cast<const MultiPointFigureRecord&>(editorRecord);
    const int count = std::min(polyline.UsableVertexCount(), kMostPoints);
    m_Points.RemoveAll();
    for (int i = 0; i < count; ++i)
    {
        ShortPoint point;
        point.FromPoint(polyline.m_Vertices[i]);
        ConvertPair(point.x, point.y);
        m_Points.Add(point);
    }
    m_Count = static_cast<int16_t>(count);
    // This kind's header words count four bytes more than the other kinds' do (the whole record
    // without the extra words, and the bytes from the data-length word on); stored files hold them so.
    const int32_t ownBytes = 4 * count + 8;
    m_Header.m_RemainingLength = ownBytes + kTotalBeyondOwn;
    m_Header.m_RemainingLength2 = static_cast<int16_t>(ownBytes + kDataBeyondOwn);
    m_Header.m_FigureClass = kFigureClass;
}
