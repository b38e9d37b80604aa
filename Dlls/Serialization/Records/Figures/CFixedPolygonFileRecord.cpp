/*
 * Stores, loads and converts the closed figures with a fixed number of corners. A row of the kind
 * table, held by reference in each record, decides the corner count, and every size and loop below
 * follows from it rather than from the count byte in the file. The attribute block is left to the
 * base class, which runs first in both directions; the corners are added after it. The design rows
 * go through the base class's shared methods.
 */
#include "Records/Figures/CFixedPolygonFileRecord.h"

#include <algorithm>

#include "CCsvFile.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"

// clang-format off
const FixedPolygonKind kFixedPolygonKinds[5] = {
    {3, 3, TXT_UI_SER_KIND_TRIANGLE},
    {4, 4, TXT_UI_SER_KIND_DIAMOND},
    {5, 5, TXT_UI_SER_KIND_PENTAGON},
    {7, 6, TXT_UI_SER_KIND_HEXAGON},
    {8, 8, TXT_UI_SER_KIND_OCTAGON},
};
// clang-format on

const FixedPolygonKind& FixedPolygonKindOf(int32_t kindCode)
{
    // The table is searched rather than indexed because a kind code is not a corner count: code 7
    // has six corners.
    for (const FixedPolygonKind& kind : kFixedPolygonKinds)
        if (kind.m_KindCode == kindCode)
            return kind;
    return kFixedPolygonKinds[0];
}

// The record keeps a reference to the row, so the row must outlive it. The rows of
// kFixedPolygonKinds do; a temporary would not.
CFixedPolygonFileRecord::CFixedPolygonFileRecord(const FixedPolygonKind& kind) : m_Kind(kind)
{
    m_Block.m_FigureClass = kStoredFigureKind;
    m_Head.m_PointCount = kind.m_PointCount;
}

CFixedPolygonFileRecord::CFixedPolygonFileRecord(const CFixedPolygonFileRecord& source)
    : CFigureBaseFileRecord(source), m_Head(source.m_Head), m_Kind(source.m_Kind)
{
    std::copy(std::begin(source.m_Points), std::end(source.m_Points), std::begin(m_Points));
}

CFixedPolygonFileRecord& CFixedPolygonFileRecord::AssignFigureBlock(const CFixedPolygonFileRecord& other)
{
    if (&other == this)
        return *this;
    AssignBase(other);
    // Limiting the copy to the smaller count keeps it within both kinds: an octagon assigned to a
    // triangle gives three corners, and a triangle assigned to an octagon replaces the first three
    // and leaves the other five. The kind itself stays.
    const int shared = std::min(GetPointCount(), other.GetPointCount());
    std::copy(other.m_Points, other.m_Points + shared, m_Points);
    m_Head = other.m_Head;
    return *this;
}

uint32_t CFixedPolygonFileRecord::GetRecordSize() const
{
    // A triangle takes 20 + 4 + 3 * 4 = 36 bytes, an octagon 20 + 4 + 8 * 4 = 56.
    return CFigureBaseFileRecord::GetRecordSize() + sizeof(FixedPolygonHead) +
           GetPointCount() * sizeof(PolygonPoint);
}

// For a triangle this gives 6 + 4 + 12 = 22, for an octagon 6 + 4 + 32 = 42.
int16_t CFixedPolygonFileRecord::OwnDataLength() const
{
    // The bytes after the length field: two flag bytes, two colours, the reserved byte, the
    // pattern, then the class's own block.
    return static_cast<int16_t>(6 + sizeof(FixedPolygonHead) + GetPointCount() * sizeof(PolygonPoint));
}

void CFixedPolygonFileRecord::Serialize(CArchive& ar)
{
    CFigureBaseFileRecord::Serialize(ar);
    // The kind fixes the number of bytes, so a count byte from the file cannot stretch the read
    // past the eight places of the local array. A new kind with more corners needs a larger
    // kMostPoints.
    const UINT pointBytes = GetPointCount() * sizeof(PolygonPoint);
    if (ar.IsStoring())
    {
        ar.Write(&m_Head, sizeof m_Head);
        ar.Write(m_Points, pointBytes);
        return;
    }
    // Head and corners are read into locals first, so a short read raises before either member
    // changes; the attribute block has been replaced by then.
    FixedPolygonHead head;
    PolygonPoint points[kMostPoints];
    ar.ReadExact(&head, sizeof head);
    ar.ReadExact(points, pointBytes);
    m_Head = head;
    std::copy(points, points + GetPointCount(), m_Points);
}

void CFixedPolygonFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    const auto& polygon = static_cast<const MultiPointFigureRecord&>(editorRecord);
    const POINT origin = IsRelativeToOrigin() ? GetOrigin() : POINT{0, 0};
    // In an objects file the header holds the rectangle moved by the origin as well.
    MultiPointFigureRecord moved(polygon);
    moved.m_StartPoint = CPoint(polygon.m_StartPoint.x - origin.x, polygon.m_StartPoint.y - origin.y);
    moved.m_EndPoint = CPoint(polygon.m_EndPoint.x - origin.x, polygon.m_EndPoint.y - origin.y);
    CFigureBaseFileRecord::FromEditorObject(moved);
    // The base conversion leaves the length alone, so it is set here from the kind.
    m_Block.m_DataLength = OwnDataLength();
    for (int i = 0; i < GetPointCount(); ++i)
    {
        const CPoint corner = CornerOf(polygon, i);
        // The origin is taken off before scaling: with origin (100,50) the corner (130,70) enters
        // the scaling as (30,20).
        StoreScaledPair(corner.x - origin.x, corner.y - origin.y, m_Points[i].m_X, m_Points[i].m_Y);
    }
}

CPoint CFixedPolygonFileRecord::CornerOf(const MultiPointFigureRecord& polygon, int index)
{
    // With two usable vertices, index 2 of a triangle gets vertex 1 again.
    const int usable = polygon.UsableVertexCount();
    if (index < usable)
        return polygon.m_Vertices[index];
    return usable > 0 ? polygon.m_Vertices[usable - 1] : polygon.m_StartPoint;
}

void CFixedPolygonFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CFigureBaseFileRecord::ToEditorObject(editorRecord);
    auto& polygon = static_cast<MultiPointFigureRecord&>(editorRecord);
    polygon.m_TypeCode = GetKindCode();
    // The editor record may still hold vertices from earlier use; without clearing, the new
    // corners would be appended to them.
    polygon.m_Vertices.RemoveAll();
    for (int i = 0; i < GetPointCount(); ++i)
        polygon.m_Vertices.Add(CPoint(m_Points[i].m_X, m_Points[i].m_Y));
    polygon.m_VertexCount = static_cast<uint32_t>(GetPointCount());
    // This must come after the vertices are filled. In an objects file it replaces the rectangle
    // that the base conversion took from the block.
    PlaceByPoints(polygon, polygon.m_Vertices, GetPointCount());
}

BOOL CFixedPolygonFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    // The size counts both edges, so left 10 with width 5 tests x = 14. The answer of the test is
    // not passed on; the count in the registry carries it.
    CountIfOutsideScreen(registry, m_Block.m_Left + m_Block.m_Width - 1,
                         m_Block.m_Top + m_Block.m_Height - 1);
    return TRUE;
}

BOOL CFixedPolygonFileRecord::ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    // Without an editor record the answer is FALSE and no part of the row is written.
    return editorRecord != nullptr &&
           WriteCsvFilledFigureRow(*static_cast<MultiPointFigureRecord*>(editorRecord), csv, row);
}

BOOL CFixedPolygonFileRecord::ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    // The cast is unchecked, so the caller must pass the multi-point record that belongs to this
    // kind.
    return editorRecord != nullptr &&
           ReadCsvVertexFigureRow(*static_cast<MultiPointFigureRecord*>(editorRecord), csv, row);
}
