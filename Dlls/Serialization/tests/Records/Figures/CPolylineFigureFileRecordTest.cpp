// The polyline record: its bytes and size by the number of points, the points back in the editor's
// list, the placement relative to an objects file's origin, the project check's vertex total, a
// damaged count, and the design row that rescales the points only when the whole row is taken.
#include "Records/Figures/CPolylineFigureFileRecord.h"

#include <gtest/gtest.h>

#include <vector>

#include "ArchiveImage.h"
#include "ArchiveLoadFails.h"
#include "CCrossRefRegistry.h"
#include "ExpectedBytes.h"
#include "FigureCsvRows.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "ServiceDoubles.h"

namespace
{
// Builds an editor polyline with its box given apart from its points, so a test can place one
// without regard to the other. Nothing here fits the box to the points. The default box from (10,
// 20) to (59, 39) is the one ExpectBlock describes.
MultiPointFigureRecord Polyline(const std::vector<CPoint>& points, CRect box = CRect(10, 20, 59, 39))
{
    MultiPointFigureRecord polyline;
    polyline.m_TypeCode = 1;
    polyline.m_StartPoint = CPoint(box.left, box.top);
    polyline.m_EndPoint = CPoint(box.right, box.bottom);
    for (const CPoint& point : points)
        polyline.m_Vertices.Add(point);
    polyline.m_VertexCount = static_cast<uint32_t>(points.size());
    return polyline;
}

// The attribute block of a white solid polyline without fill at (10, 20), 50 x 20.
void ExpectBlock(ExpectedBytes& bytes, int16_t dataLength)
{
    // The edges are inclusive, so 59 - 10 + 1 = 50 and 39 - 20 + 1 = 20. The caller passes the
    // data length because it depends on the points; it counts the bytes after itself, not the 14
    // bytes up to its own end.
    bytes.U8(2).U8(3).U8(1).U8(1).I16(10).I16(20).I16(50).I16(20).I16(dataLength);
    bytes.U8(0).U8(0).U8(255).U8(0).U8(0).U8(0);
}
} // namespace

TEST(PolylineFigureFileRecord, StoresEveryPointAfterItsSegmentCountAndLoadsThemBack)
{
    ServiceDoubles services;
    const struct
    {
        std::vector<CPoint> points;
        // The stored count is the number of points less one, unlike the polygon record, which
        // stores its number of vertices. An empty polyline is thus stored as -1, which a loader
        // has to accept as valid.
        int16_t segments;
        // 24 fixed bytes plus 4 per point: no points give 24, two give 32 and three give 36.
        uint32_t size;
    } cases[] = {
        {{}, -1, 24},
        {{{10, 20}, {59, 39}}, 1, 32},
        {{{10, 20}, {30, 39}, {59, 20}}, 2, 36},
    };
    for (const auto& c : cases)
    {
        CPolylineFigureFileRecord record;
        record.FromEditorObject(Polyline(c.points));
        ExpectedBytes expected;
        // For the empty polyline this is 4 * -1 + 14 = 10, the six bytes that end the attribute
        // block and the four before the first point.
        ExpectBlock(expected, static_cast<int16_t>(4 * c.segments + 14));
        expected.U8(1).U8(0).I16(c.segments);
        for (const CPoint& point : c.points)
            expected.I16(static_cast<int16_t>(point.x)).I16(static_cast<int16_t>(point.y));
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
        EXPECT_EQ(expected.Bytes(), bytes) << c.segments;
        EXPECT_EQ(c.size, record.GetRecordSize()) << c.segments;

        CPolylineFigureFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        MultiPointFigureRecord back;
        back.m_Vertices.Add(CPoint(-1, -1)); // a stale point does not survive
        loaded.ToEditorObject(back);
        EXPECT_EQ(1, back.m_TypeCode);
        EXPECT_EQ(c.points.size(), back.m_VertexCount);
        // The element checks below index the list by the expected count, so a wrong size has to
        // end the test here.
        ASSERT_EQ(static_cast<int>(c.points.size()), back.m_Vertices.GetSize());
        for (size_t i = 0; i < c.points.size(); ++i)
            EXPECT_EQ(c.points[i], back.m_Vertices[static_cast<int>(i)]) << c.segments << " " << i;
        // Storing the loaded record again shows that loading keeps what the file needs, including
        // the count of -1.
        EXPECT_EQ(bytes, ArchiveImage::Store([&](CArchive& ar) { loaded.Serialize(ar); }));
    }
}

TEST(PolylineFigureFileRecord, CoordinatesBeyondSixteenBitsKeepTheirLowBits)
{
    ServiceDoubles services;
    CPolylineFigureFileRecord record;
    // The values wrap modulo 65536 and are not limited to the 16-bit range: 70000 - 65536 = 4464
    // and -40000 + 65536 = 25536. The sign of the second one changes on the way.
    record.FromEditorObject(Polyline({{70000, -40000}}));
    ASSERT_EQ(1, record.m_List.m_Points.GetSize());
    EXPECT_EQ(4464, record.m_List.m_Points[0].x);
    EXPECT_EQ(25536, record.m_List.m_Points[0].y);
}

TEST(PolylineFigureFileRecord, InAnObjectsFileThePointsAreRelativeToTheOriginAndStaySo)
{
    ServiceDoubles services;
    CPolylineFigureFileRecord record;
    // Set before the conversion, which is where the origin is taken off: (110, 220) less (100,
    // 200) becomes (10, 20).
    record.SetPlacement(CFigureFileRecord::kObjectsFilePlacement, 100, 200);
    record.FromEditorObject(Polyline({{110, 220}, {150, 260}}));
    EXPECT_EQ(10, record.m_List.m_Points[0].x);
    EXPECT_EQ(20, record.m_List.m_Points[0].y);
    EXPECT_EQ(50, record.m_List.m_Points[1].x);
    EXPECT_EQ(60, record.m_List.m_Points[1].y);

    MultiPointFigureRecord back;
    record.ToEditorObject(back);
    // The point comes back as (50, 60), not (150, 260), so a round trip through an objects file
    // moves the figure to coordinates relative to that origin.
    EXPECT_EQ(CPoint(50, 60), back.m_Vertices[1]) << "the origin is not added back";
}

TEST(PolylineFigureFileRecord, TheProjectCheckCountsEveryPointAlsoForAPolylineOffTheScreen)
{
    ServiceDoubles services;
    // A right edge of 320 on a screen 320 wide still counts as inside, while 400 counts as
    // outside.
    for (const auto& [right, outside] : {std::pair{320, 0u}, std::pair{400, 1u}})
    {
        CPolylineFigureFileRecord record;
        record.FromEditorObject(Polyline({{0, 0}, {right, 10}, {5, 5}}, CRect(0, 0, right, 10)));
        // A new registry for each case keeps the outside count and vertex total of one pass out of
        // the next.
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 320;
        registry.m_ScreenSummary.ScreenHeight() = 240;
        // Starting at 4 shows that the record adds to the total: 4 + 3 points = 7. A record that
        // overwrote it would leave 3.
        registry.m_ScreenSummary.VertexTotal() = 4;
        EXPECT_TRUE(record.AddCrossReferences(0, registry));
        EXPECT_EQ(outside, registry.m_ScreenSummary.OutsideCount()) << right;
        EXPECT_EQ(7u, registry.m_ScreenSummary.VertexTotal()) << right;
    }
}

TEST(PolylineFigureFileRecord, ADamagedCountOrATruncatedPointListFailsTheLoad)
{
    ServiceDoubles services;
    CPolylineFigureFileRecord good;
    good.FromEditorObject(Polyline({{1, 2}, {3, 4}}));
    const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { good.Serialize(ar); });

    std::string negative = bytes;
    // The count sits at offset 22, behind the 20 bytes of the attribute block, the kind code and a
    // zero byte. It is stored low byte first. As -1 already means no points, -2 is the first value
    // that cannot describe a list.
    negative[22] = static_cast<char>(0xFE); // a count of -2
    negative[23] = static_cast<char>(0xFF);
    // Two bytes less remove the y of the last point, while the count still announces both points.
    const std::string truncated = bytes.substr(0, bytes.size() - 2);
    for (const std::string& damaged : {negative, truncated})
    {
        CPolylineFigureFileRecord loaded;
        EXPECT_TRUE(ArchiveLoadFails(damaged, [&](CArchive& ar) { loaded.Serialize(ar); })) << damaged.size();
        // In the truncated case the first point could be read in full, yet the list must stay
        // empty: a failed load leaves no partial list behind.
        EXPECT_EQ(0, loaded.m_List.m_Points.GetSize()) << "the points are not taken";
    }
}

TEST(PolylineFigureFileRecord, ATakenRowRescalesThePointsAndARefusedRowLeavesThemAsTheyWere)
{
    ServiceDoubles services;
    services.m_colourTexts = {{0, "000"}, {255, "255"}};
    TempFolder folder;
    MultiPointFigureRecord polyline = Polyline({{0, 0}, {50, 30}, {100, 100}}, CRect(0, 0, 100, 100));
    CPolylineFigureFileRecord record;
    EXPECT_EQ("1,T20041,T20043,T20059,T20043,T20100,0,0,T20101,101,101,T20097,T20207,T20098,T20196,"
              "T20099,255\r\n",
              FigureCsvRows::Export(record, polyline, folder));

    // Left 100 with width 201 puts the right edge at 300, so the box width goes from 100 to 200
    // and the y range stays unchanged.
    const std::string wider = "1,T20041,T20043,T20059,T20043,T20100,100,0,T20101,201,101,T20097,T20207,"
                              "T20098,T20196,T20099,";
    MultiPointFigureRecord refused(polyline);
    // The colour that cannot be read is the last column, so position and size have gone by before
    // the row is refused. Neither the points nor the end point may have changed by then.
    const FigureCsvRows::Outcome bad = FigureCsvRows::Import(record, refused, folder, wider + "nothing");
    EXPECT_FALSE(bad.accepted);
    EXPECT_NE(0, bad.errorId);
    EXPECT_EQ(CPoint(50, 30), refused.m_Vertices[1]);
    EXPECT_EQ(CPoint(100, 100), refused.m_EndPoint);

    MultiPointFigureRecord taken(polyline);
    ASSERT_TRUE(FigureCsvRows::Import(record, taken, folder, wider + "000").accepted);
    // The point was 50 from the old left edge, so its new x is 100 + 50 * 200 / 100 = 200; the
    // last point gives 100 + 100 * 2 = 300.
    EXPECT_EQ(CPoint(200, 30), taken.m_Vertices[1]) << "x twice as far from the new left edge";
    EXPECT_EQ(CPoint(300, 100), taken.m_Vertices[2]);
    // The row's "000" is turned back into colour 0 through the colour texts set above. The
    // exported row showed 255, so the change comes from the import.
    EXPECT_EQ(0u, taken.m_LineColour);
}
