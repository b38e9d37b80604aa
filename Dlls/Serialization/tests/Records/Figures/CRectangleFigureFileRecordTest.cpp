// The rectangle record: its corner style exchanged both ways, its edges by the attribute block's
// size, the objects file's edges relative to the origin, and the design row that drops the shape
// setting of any but the thinnest solid line.
#include "Records/Figures/CRectangleFigureFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "ExpectedBytes.h"
#include "FigureCsvRows.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "ServiceDoubles.h"

namespace
{
// Builds an editor rectangle from a box whose right and bottom are the last dots covered, not one
// past them. A box whose edges are equal is therefore one dot in size, not empty.
RectangleFigureRecord Rectangle(CRect box, int32_t cornerKind = CORNER_SQUARE, int32_t cornerSize = 10)
{
    RectangleFigureRecord rectangle;
    rectangle.m_TypeCode = 9;
    rectangle.m_StartPoint = CPoint(box.left, box.top);
    rectangle.m_EndPoint = CPoint(box.right, box.bottom);
    rectangle.m_CornerKind = cornerKind;
    rectangle.m_CornerSize = cornerSize;
    return rectangle;
}
} // namespace

TEST(RectangleFigureFileRecord, StoresTheCornerStyleRadiusAndEdgesAndLoadsThemBack)
{
    ServiceDoubles services;
    // The file and the editor number the corner styles differently: a rounded corner is stored as
    // 2 and comes back as 1, a cut one is stored as 1 and comes back as 2. Copying the number
    // unchanged would swap the two. Styles outside the known range, here 3 and -1, are stored as 0
    // and come back as square corners.
    const struct
    {
        int32_t editorStyle;
        uint8_t stored;
        int32_t back;
    } styles[] = {{CORNER_SQUARE, 0, 0}, {CORNER_ROUNDED, 2, 1}, {CORNER_CUT, 1, 2}, {3, 0, 0}, {-1, 0, 0}};
    for (const auto& s : styles)
    {
        CRectangleFigureFileRecord record;
        // The negative corner size shows that the value passes through as a signed 16-bit number
        // and is not limited to positive sizes.
        record.FromEditorObject(Rectangle(CRect(10, 20, 59, 39), s.editorStyle, -12));
        ExpectedBytes expected;
        // The length 18 counts the bytes after itself: six that end the attribute block, the
        // corner style and a zero byte, two for the corner size and eight for the edges. With the
        // 14 bytes before them that makes the record size of 32, which is fixed for this figure.
        expected.U8(2).U8(4).U8(1).U8(1).I16(10).I16(20).I16(50).I16(20).I16(18);
        expected.U8(0).U8(0).U8(255).U8(0).U8(0).U8(0);
        // The right edge is left + width - 1, so 10 + 50 - 1 = 59, and the bottom is 20 + 20 - 1 =
        // 39. Leaving out the -1 would make the rectangle grow by a dot.
        expected.U8(s.stored).U8(0).I16(-12).I16(10).I16(20).I16(59).I16(39);
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
        EXPECT_EQ(expected.Bytes(), bytes) << s.editorStyle;
        EXPECT_EQ(32u, record.GetRecordSize());

        CRectangleFigureFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        RectangleFigureRecord back;
        loaded.ToEditorObject(back);
        EXPECT_EQ(9, back.m_TypeCode);
        EXPECT_EQ(s.back, back.m_CornerKind) << s.editorStyle;
        EXPECT_EQ(-12, back.m_CornerSize);
        EXPECT_EQ(CPoint(59, 39), back.m_EndPoint);
    }
}

TEST(RectangleFigureFileRecord, AOneDotRectangleStoresEqualEdgesAndTheCheckTestsTheStoredCorner)
{
    ServiceDoubles services;
    CRectangleFigureFileRecord record;
    // A width of 1 gives 320 + 1 - 1 = 320, so left and right meet in the same dot.
    record.FromEditorObject(Rectangle(CRect(320, 7, 320, 7)));
    EXPECT_EQ(record.m_Rectangle.m_Left, record.m_Rectangle.m_Right);
    EXPECT_EQ(record.m_Rectangle.m_Top, record.m_Rectangle.m_Bottom);
    // The corner at x = 320 is inside for a screen width of 320 and outside for 319, so the limit
    // itself still counts as on the screen.
    for (const auto& [width, outside] : {std::pair{320u, 0u}, std::pair{319u, 1u}})
    {
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = width;
        registry.m_ScreenSummary.ScreenHeight() = 240;
        EXPECT_TRUE(record.AddCrossReferences(0, registry));
        EXPECT_EQ(outside, registry.m_ScreenSummary.OutsideCount()) << width;
    }
}

TEST(RectangleFigureFileRecord, InAnObjectsFileTheEdgesAreRelativeToTheOriginAndComeBackSo)
{
    ServiceDoubles services;
    CRectangleFigureFileRecord record;
    record.SetPlacement(CFigureFileRecord::kObjectsFilePlacement, 100, 50);
    // The origin (100, 50) is taken off both corners: 110 and 139 become 10 and 39, 60 and 99
    // become 10 and 49. Width and height stay 30 and 40.
    record.FromEditorObject(Rectangle(CRect(110, 60, 139, 99)));
    const RectangleBlock& r = record.m_Rectangle;
    EXPECT_EQ(10, r.m_Left);
    EXPECT_EQ(10, r.m_Top);
    EXPECT_EQ(39, r.m_Right);
    EXPECT_EQ(49, r.m_Bottom);
    RectangleFigureRecord back;
    record.ToEditorObject(back);
    // The editor gets the relative corners, so the figure does not return to (110, 60).
    EXPECT_EQ(CPoint(10, 10), back.m_StartPoint);
    EXPECT_EQ(CPoint(39, 49), back.m_EndPoint);
}

TEST(RectangleFigureFileRecord, AnImportedLineOtherThanTheThinnestSolidOneDropsTheShapeSetting)
{
    ServiceDoubles services;
    services.m_colourTexts = {{0, "000"}, {255, "255"}};
    TempFolder folder;
    RectangleFigureRecord rectangle = Rectangle(CRect(0, 0, 100, 100));
    // Starting from a value other than 0 makes it visible whether an import keeps the setting or
    // clears it.
    rectangle.m_Bevel = 1;
    CRectangleFigureFileRecord record;
    EXPECT_EQ(20045u, record.GetKindTextId());
    const std::string row = FigureCsvRows::Export(record, rectangle, folder);
    EXPECT_EQ("1,T20041,T20045,T20059,T20045,T20100,0,0,T20101,101,101,T20097,T20207,T20098,T20196,"
              "T20102,255,T20103,000,T20105,T20211\r\n",
              row);

    // Both imports work on their own copy, so the second one starts with the setting still at 1,
    // whatever the first did.
    RectangleFigureRecord same(rectangle);
    ASSERT_TRUE(FigureCsvRows::Import(record, same, folder, row).accepted);
    EXPECT_EQ(1, same.m_Bevel) << "the thinnest solid line keeps it";

    std::string wider = row;
    // Only the one line cell is exchanged. The rest of the row is what the accepted import above
    // read, so the lost setting can only come from the line.
    wider.replace(wider.find("T20207"), 6, "T20208");
    RectangleFigureRecord dropped(rectangle);
    ASSERT_TRUE(FigureCsvRows::Import(record, dropped, folder, wider).accepted);
    EXPECT_EQ(0, dropped.m_Bevel);
}
