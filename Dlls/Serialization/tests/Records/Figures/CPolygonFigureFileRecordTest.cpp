// The polygon record: k vertices stored as k + 1 points closing on the first, the vertices alone back
// in the editor, a polygon without vertices whose count and points still agree, the objects file's
// origin, and the design row with both colours and the pattern.
#include "Records/Figures/CPolygonFigureFileRecord.h"

#include <gtest/gtest.h>

#include <vector>

#include "ArchiveImage.h"
#include "ExpectedBytes.h"
#include "FigureCsvRows.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "ServiceDoubles.h"

namespace
{
// Builds an editor polygon whose box stays at (0, 0) to (100, 100) whatever vertices are passed.
// The stored position and size therefore stay the same from case to case, and only the point data
// varies. Count and list agree here; a test that needs them to differ changes m_VertexCount
// afterwards.
MultiPointFigureRecord Polygon(const std::vector<CPoint>& vertices)
{
    MultiPointFigureRecord polygon;
    polygon.m_TypeCode = 2;
    polygon.m_StartPoint = CPoint(0, 0);
    polygon.m_EndPoint = CPoint(100, 100);
    for (const CPoint& point : vertices)
        polygon.m_Vertices.Add(point);
    polygon.m_VertexCount = static_cast<uint32_t>(vertices.size());
    return polygon;
}
} // namespace

TEST(PolygonFigureFileRecord, StoresItsVerticesClosedOnTheFirstAndGivesBackTheVertices)
{
    ServiceDoubles services;
    const struct
    {
        std::vector<CPoint> vertices;
        std::vector<CPoint> stored;
        // The size is 24 fixed bytes plus 4 for each stored point, the closing one included: three
        // vertices give 24 + 4 * 4 = 40, one gives 24 + 4 * 2 = 32.
        uint32_t size;
    } cases[] = {
        {{{0, 0}, {100, 0}, {50, 100}}, {{0, 0}, {100, 0}, {50, 100}, {0, 0}}, 40},
        {{{7, 8}}, {{7, 8}, {7, 8}}, 32},
        {{}, {{0, 0}}, 28}, // no vertices: a count of 0 still announces the one point stored
    };
    for (const auto& c : cases)
    {
        CPolygonFigureFileRecord record;
        EXPECT_EQ(2, record.GetKindCode());
        EXPECT_EQ(20044u, record.GetKindTextId());
        record.FromEditorObject(Polygon(c.vertices));
        const int16_t k = static_cast<int16_t>(c.vertices.size());
        ExpectedBytes expected;
        // Width and height count both edges, so a box from 0 to 100 is stored as 101. The length
        // that follows covers only the bytes after itself: with three vertices it is 4 * 3 + 14 =
        // 26, which is the record size of 40 less the 14 bytes up to and including the length.
        expected.U8(2).U8(3).U8(1).U8(1).I16(0).I16(0).I16(101).I16(101).I16(
            static_cast<int16_t>(4 * k + 14));
        expected.U8(0).U8(0).U8(255).U8(0).U8(0).U8(0);
        // The count holds the vertices without the closing point, so a reader has to take k + 1
        // points after it.
        expected.U8(2).U8(0).I16(k);
        for (const CPoint& point : c.stored)
            expected.I16(static_cast<int16_t>(point.x)).I16(static_cast<int16_t>(point.y));
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
        EXPECT_EQ(expected.Bytes(), bytes) << k;
        EXPECT_EQ(c.size, record.GetRecordSize()) << k;

        CPolygonFigureFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(c.size, loaded.GetRecordSize()) << k;
        MultiPointFigureRecord back;
        loaded.ToEditorObject(back);
        EXPECT_EQ(2, back.m_TypeCode);
        EXPECT_EQ(c.vertices.size(), back.m_VertexCount) << k;
        // This has to stop the test on a mismatch, because the loop below indexes the list by the
        // expected number of vertices.
        ASSERT_EQ(static_cast<int>(c.vertices.size()), back.m_Vertices.GetSize()) << k;
        for (size_t i = 0; i < c.vertices.size(); ++i)
            EXPECT_EQ(c.vertices[i], back.m_Vertices[static_cast<int>(i)]) << k << " " << i;
    }
}

TEST(PolygonFigureFileRecord, InAnObjectsFileTheClosingPointIsRelativeToTheOriginToo)
{
    ServiceDoubles services;
    CPolygonFigureFileRecord record;
    // The placement comes before the conversion, since the points are expected to be relative to
    // the origin as soon as FromEditorObject returns.
    record.SetPlacement(CFigureFileRecord::kObjectsFilePlacement, 10, 20);
    record.FromEditorObject(Polygon({{15, 25}, {40, 25}, {30, 50}}));
    ASSERT_EQ(4, record.m_List.m_Points.GetSize());
    // Index 3 is the copy of the first vertex: (15, 25) less the origin (10, 20) gives (5, 5). A
    // closing point left unshifted would be (15, 25) and would no longer meet the first one.
    EXPECT_EQ(5, record.m_List.m_Points[3].x);
    EXPECT_EQ(5, record.m_List.m_Points[3].y);
    EXPECT_EQ(20, record.m_List.m_Points[2].x);
    EXPECT_EQ(30, record.m_List.m_Points[2].y);
    MultiPointFigureRecord back;
    record.ToEditorObject(back);
    EXPECT_EQ(CPoint(20, 30), back.m_Vertices[2]) << "the origin is not added back";
}

TEST(PolygonFigureFileRecord, ATakenRowRescalesTheVerticesAndARefusedRowLeavesThemAsTheyWere)
{
    ServiceDoubles services;
    services.m_colourTexts = {{0, "000"}, {255, "255"}};
    TempFolder folder;
    MultiPointFigureRecord polygon = Polygon({{0, 0}, {50, 30}, {100, 100}});
    CPolygonFigureFileRecord record;
    // The size columns show 101 because both edges count, so an import has to take one off again
    // to find the far edge.
    EXPECT_EQ("1,T20041,T20044,T20059,T20044,T20100,0,0,T20101,101,101,T20097,T20207,T20098,T20196,"
              "T20102,255,T20103,000,T20105,T20211\r\n",
              FigureCsvRows::Export(record, polygon, folder));

    // Top 100 with height 201 puts the bottom edge at 100 + 201 - 1 = 300, so the box height grows
    // from 100 to 200 while the x range stays as it was.
    const std::string taller = "1,T20041,T20044,T20059,T20044,T20100,0,100,T20101,101,201,T20097,T20207,"
                               "T20098,T20196,T20102,255,T20103,000,T20105,";
    MultiPointFigureRecord refused(polygon);
    // The bad value stands in the last column, behind the position and size. Vertices rescaled
    // while the row was still being read would already have moved by then.
    EXPECT_EQ(25033, FigureCsvRows::Import(record, refused, folder, taller + "nothing").errorId);
    EXPECT_EQ(CPoint(50, 30), refused.m_Vertices[1]);

    MultiPointFigureRecord taken(polygon);
    ASSERT_TRUE(FigureCsvRows::Import(record, taken, folder, taller + "T20211").accepted);
    // The vertex was 30 below the old top edge, so it lands at 100 + 30 * 200 / 100 = 160. Its x
    // stays 50 because left edge and width did not change.
    EXPECT_EQ(CPoint(50, 160), taken.m_Vertices[1]) << "y twice as far from the new top edge";
    EXPECT_EQ(CPoint(100, 300), taken.m_Vertices[2]);
}

// The stored count always announces the points written, also for an editor record whose vertex
// count runs beyond its list.
TEST(PolygonFigureFileRecord, TheStoredCountAlwaysMatchesThePointsWritten)
{
    ServiceDoubles services;
    MultiPointFigureRecord overcounted = Polygon({{1, 1}, {2, 2}});
    // The list still holds two points. The conversion has to go by the list, as trusting the 5
    // would announce points that do not exist.
    overcounted.m_VertexCount = 5;
    CPolygonFigureFileRecord record;
    record.FromEditorObject(overcounted);
    EXPECT_EQ(2, record.m_List.m_Count);
    const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
    EXPECT_EQ(record.GetRecordSize(), bytes.size());
    // Two vertices and the closing point make three stored points, so 24 + 12 = 36 bytes.
    EXPECT_EQ(24u + 4u * 3u, bytes.size());
    CPolygonFigureFileRecord loaded;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(bytes, ArchiveImage::Store([&](CArchive& ar) { loaded.Serialize(ar); }));
}
