// The fixed polygons, one family: each kind's bytes, size, corner count and kind text against the
// layout table, the corners back in the editor's list, the placement relative to an objects file's
// origin, and the design row that rescales the corners only when the whole row is taken.
#include "Records/Figures/CFixedPolygonFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "ExpectedBytes.h"
#include "FigureCsvRows.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/ScreenObjects/MultiPointFigureRecord.h"
#include "ServiceDoubles.h"

namespace
{
// Builds editor polygons from a box, turns them into file records and compares the results with
// bytes and numbers written out by hand. The byte test goes from FromEditorObject through
// Serialize into a second record and back out with ToEditorObject, so a mistake in storing and one
// in loading show up separately. Placement is set before FromEditorObject, because that call
// already yields the shifted values. The row test imports into copies of one triangle, which keeps
// the effects of a refused row and a taken row apart.
MultiPointFigureRecord Polygon(int32_t kind, int corners, CRect box)
{
    MultiPointFigureRecord polygon;
    polygon.m_TypeCode = kind;
    polygon.m_StartPoint = CPoint(box.left, box.top);
    polygon.m_EndPoint = CPoint(box.right, box.bottom);
    // x grows by 10 and y by 1 from corner to corner, so swapped coordinates or a changed order
    // would show in the comparison. Eight corners end at left + 70, top + 7.
    for (int i = 0; i < corners; ++i)
        polygon.m_Vertices.Add(CPoint(box.left + 10 * i, box.top + i));
    polygon.m_VertexCount = static_cast<uint32_t>(corners);
    return polygon;
}

// The lookup result is dereferenced at once, so kind must be one the class table knows. The
// unique_ptr takes ownership of the record the table's maker returns.
std::unique_ptr<CFileRecord> Make(int32_t kind)
{
    return std::unique_ptr<CFileRecord>(FindScreenRecordClass(kind)->m_MakeRecord());
}

// The family's table as the layout gives it.
const struct
{
    int32_t kind;
    // The count cannot be taken from the kind: kinds 3, 4, 5 and 8 match their corner count, but
    // kind 7 has six corners.
    uint8_t corners;
    // 24 bytes come before the corners and each corner adds 4, so three corners give 24 + 3 * 4 =
    // 36.
    uint32_t recordBytes;
    // Counts the bytes that follow this field, which ends at byte 14: 36 - 14 = 22 for three
    // corners and 56 - 14 = 42 for eight.
    int16_t remainingLength;
    UINT kindTextId;
} kKinds[] = {
    {3, 3, 36, 22, 20049}, {4, 4, 40, 26, 20050}, {5, 5, 44, 30, 20051},
    {7, 6, 48, 34, 20052}, {8, 8, 56, 42, 20053},
};
} // namespace

TEST(FixedPolygonFileRecord, EachKindStoresItsCornerCountAndCornersAndLoadsThemBack)
{
    ServiceDoubles services;
    for (const auto& k : kKinds)
    {
        std::unique_ptr<CFileRecord> record = Make(k.kind);
        ASSERT_NE(nullptr, record) << k.kind;
        EXPECT_EQ(k.kind, record->GetKindCode());
        EXPECT_EQ(k.kindTextId, record->GetKindTextId()) << k.kind;
        record->FromEditorObject(Polygon(k.kind, k.corners, CRect(100, 200, 180, 260)));

        ExpectedBytes expected;
        // Both edge pixels count in the size, hence 180 - 100 + 1 = 81 and 260 - 200 + 1 = 61.
        expected.U8(2).U8(5).U8(1).U8(1).I16(100).I16(200).I16(81).I16(61).I16(k.remainingLength);
        expected.U8(0).U8(0).U8(255).U8(0).U8(0).U8(0); // white and black, no fill stored as 0
        expected.U8(k.corners).U8(0).I16(0);
        for (int i = 0; i < k.corners; ++i)
            expected.I16(static_cast<int16_t>(100 + 10 * i)).I16(static_cast<int16_t>(200 + i));
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { record->Serialize(ar); });
        EXPECT_EQ(expected.Bytes(), bytes) << k.kind;
        EXPECT_EQ(k.recordBytes, record->GetRecordSize()) << k.kind;

        // Loading into a newly made record means that what comes back can only stem from the
        // stored bytes.
        std::unique_ptr<CFileRecord> loaded = Make(k.kind);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
        MultiPointFigureRecord back;
        back.m_Vertices.Add(CPoint(-1, -1)); // a stale corner does not survive
        loaded->ToEditorObject(back);
        EXPECT_EQ(k.kind, back.m_TypeCode);
        EXPECT_EQ(k.corners, back.m_VertexCount);
        // Stops the test on a wrong size, since the next check indexes the last corner.
        ASSERT_EQ(k.corners, back.m_Vertices.GetSize()) << k.kind;
        EXPECT_EQ(CPoint(100 + 10 * (k.corners - 1), 200 + k.corners - 1), back.m_Vertices[k.corners - 1]);
        EXPECT_EQ(CPoint(180, 260), back.m_EndPoint);
    }
}

// Two corners are given for a four-corner record: (10, 10) and (20, 11). Slots 2 and 3 must then
// both hold (20, 11).
TEST(FixedPolygonFileRecord, AnEditorRecordShortOfCornersRepeatsItsLastCornerNeverTheOrigin)
{
    ServiceDoubles services;
    CFixedPolygon4FileRecord record;
    record.FromEditorObject(Polygon(4, 2, CRect(10, 10, 50, 50)));
    EXPECT_EQ(20, record.m_Points[1].m_X);
    for (int i = 2; i < 4; ++i)
    {
        EXPECT_EQ(20, record.m_Points[i].m_X) << i;
        EXPECT_EQ(11, record.m_Points[i].m_Y) << i;
    }

    CFixedPolygon3FileRecord empty;
    empty.FromEditorObject(Polygon(3, 0, CRect(30, 40, 70, 80)));
    for (int i = 0; i < empty.GetPointCount(); ++i)
    {
        EXPECT_EQ(30, empty.m_Points[i].m_X) << "without corners the rectangle's top-left one stands for them";
        EXPECT_EQ(40, empty.m_Points[i].m_Y) << i;
    }
}

TEST(FixedPolygonFileRecord, InAnObjectsFileTheRectangleAndTheCornersMoveByTheOrigin)
{
    ServiceDoubles services;
    CFixedPolygon3FileRecord record;
    record.SetPlacement(CFigureFileRecord::kObjectsFilePlacement, 100, 200);
    const MultiPointFigureRecord triangle = Polygon(3, 3, CRect(110, 220, 150, 260));
    record.FromEditorObject(triangle);
    EXPECT_EQ(10, record.m_Block.m_Left);
    EXPECT_EQ(20, record.m_Block.m_Top);
    EXPECT_EQ(41, record.m_Block.m_Width);
    // The third corner is (110 + 20, 220 + 2) = (130, 222) in the editor and (30, 22) after the
    // origin (100, 200) is taken off.
    EXPECT_EQ(30, record.m_Points[2].m_X);
    EXPECT_EQ(22, record.m_Points[2].m_Y);
    EXPECT_EQ(CPoint(110, 220), triangle.m_StartPoint) << "the editor's record is not changed";

    CCrossRefRegistry registry;
    // The stored rectangle ends at 10 + 41 - 1 = 50 across, which equals the width and passes, and
    // at 20 + 41 - 1 = 60 down, which does not.
    registry.m_ScreenSummary.ScreenWidth() = 50;
    registry.m_ScreenSummary.ScreenHeight() = 50;
    record.AddCrossReferences(0, registry);
    EXPECT_EQ(1u, registry.m_ScreenSummary.OutsideCount()) << "the stored corner (50, 60) is past the height";
}

TEST(FixedPolygonFileRecord, TheProjectCheckTestsTheBottomRightCorner)
{
    ServiceDoubles services;
    // The limit is inclusive: a right edge of 320 on a screen 320 wide is inside, and 321 is the
    // first value counted.
    for (const auto& [right, outside] : {std::pair{320, 0u}, std::pair{321, 1u}})
    {
        CFixedPolygon8FileRecord record;
        record.FromEditorObject(Polygon(8, 8, CRect(0, 0, right, 100)));
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 320;
        registry.m_ScreenSummary.ScreenHeight() = 240;
        record.AddCrossReferences(0, registry);
        EXPECT_EQ(outside, registry.m_ScreenSummary.OutsideCount()) << right;
    }
}

TEST(FixedPolygonFileRecord, ATakenRowRescalesTheCornersAndARefusedRowLeavesThemAsTheyWere)
{
    ServiceDoubles services;
    services.m_colourTexts = {{0, "000"}, {255, "255"}};
    TempFolder folder;
    MultiPointFigureRecord triangle = Polygon(3, 3, CRect(0, 0, 100, 100));
    // Puts the middle corner halfway across, so that a doubled width gives a result that is easy
    // to tell from a plain shift.
    triangle.m_Vertices[1] = CPoint(50, 30);
    CFixedPolygon3FileRecord record;
    EXPECT_EQ("1,T20041,T20049,T20059,T20049,T20100,0,0,T20101,101,101,T20097,T20207,T20098,T20196,"
              "T20102,255,T20103,000,T20105,T20211\r\n",
              FigureCsvRows::Export(record, triangle, folder));

    // Ends just before the last field, so the refused and the taken row differ in that field
    // alone. The rectangle now runs from 100 to 100 + 201 - 1 = 300.
    const std::string wider = "1,T20041,T20049,T20059,T20049,T20100,100,0,T20101,201,101,T20097,T20207,"
                              "T20098,T20196,T20102,255,T20103,000,T20105,";
    MultiPointFigureRecord refused(triangle);
    // The bad field comes last, after the valid new rectangle. Corners that are still unchanged
    // therefore show that nothing is written before the whole row has passed.
    const FigureCsvRows::Outcome bad = FigureCsvRows::Import(record, refused, folder, wider + "nothing");
    EXPECT_FALSE(bad.accepted);
    EXPECT_EQ(25033, bad.errorId);
    EXPECT_EQ(CPoint(50, 30), refused.m_Vertices[1]);
    EXPECT_EQ(CPoint(100, 100), refused.m_EndPoint);

    MultiPointFigureRecord taken(triangle);
    ASSERT_TRUE(FigureCsvRows::Import(record, taken, folder, wider + "T20211").accepted);
    // The old span of 100 becomes 200, so x = 100 + 50 * 200 / 100 = 200, while y stays 30 because
    // the height is the same.
    EXPECT_EQ(CPoint(200, 30), taken.m_Vertices[1]) << "x twice as far from the new left edge";
    EXPECT_EQ(CPoint(300, 100), taken.m_EndPoint);
    EXPECT_EQ(CPoint(100, 0), taken.m_Vertices[0]);
}
