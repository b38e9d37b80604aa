// The pie record: the arc's bytes under the sector's shape codes, loaded back as a pie, and its design
// row with both colours and the pattern, whose rectangle carries the radial points along.
#include "Records/Figures/CPieFigureFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "ExpectedBytes.h"
#include "FigureCsvRows.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "ServiceDoubles.h"

namespace
{
// Builds sectors from a width and height, checks the stored arc geometry and shape code, and then
// moves a sector by importing design rows. The rectangle includes both edges, so a width of 40
// from x = 10 ends at 49. Centre and radii are derived from that rectangle when the record is
// filled, whereas the two radial points are stored as they are. In a row the radial points have no
// fields of their own, so an import has to rescale them from the old rectangle to the new one.
ArcFigureRecord Pie(int width, int height)
{
    ArcFigureRecord pie;
    pie.m_TypeCode = 12;
    pie.m_StartPoint = CPoint(10, 20);
    pie.m_EndPoint = CPoint(10 + width - 1, 20 + height - 1);
    pie.m_ArcStart = CPoint(30, 20);
    pie.m_ArcEnd = CPoint(10, 30);
    return pie;
}
} // namespace

TEST(PieFigureFileRecord, ACircularAndAnEllipticSectorStoreTheirShapeCodeAndLoadBackAsPies)
{
    ServiceDoubles services;
    const struct
    {
        int width, height;
        uint8_t shape;
        // Halves are dropped. For height 40 the edges are 20 and 59, so the radius is 39 / 2 = 19
        // and the centre 20 + 19 = 39. Height 30 gives 29 / 2 = 14 and 34.
        int16_t centreY, radiusY;
    } cases[] = {{40, 40, 3, 39, 19}, {40, 30, 6, 34, 14}};
    for (const auto& c : cases)
    {
        CPieFigureFileRecord record;
        record.FromEditorObject(Pie(c.width, c.height));
        ExpectedBytes expected;
        expected.U8(2).U8(6).U8(1).U8(1).I16(10).I16(20).I16(static_cast<int16_t>(c.width));
        // The 26 bytes after the length are 6 for the attributes, 4 that begin with the shape
        // code, and 16 for centre, radii and radial points. With the first 14 this makes 40.
        expected.I16(static_cast<int16_t>(c.height)).I16(26).U8(0).U8(0).U8(255).U8(0).U8(0).U8(0);
        expected.U8(c.shape).U8(0).U16(0).I16(29).I16(c.centreY).I16(19).I16(c.radiusY);
        expected.I16(30).I16(20).I16(10).I16(30);
        const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
        EXPECT_EQ(expected.Bytes(), bytes) << c.height;
        EXPECT_EQ(40u, record.GetRecordSize());

        // The screen document picks the class by the figure kind and the shape code at byte 20.
        ASSERT_EQ(12, FigureTypeCodeOf(2, 6, c.shape));
        CPieFigureFileRecord loaded;
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        ArcFigureRecord back;
        loaded.ToEditorObject(back);
        EXPECT_EQ(12, back.m_TypeCode);
        EXPECT_EQ(CPoint(10, 30), back.m_ArcEnd);
        EXPECT_EQ(CPoint(49, 20 + c.height - 1), back.m_EndPoint);
    }
}

TEST(PieFigureFileRecord, TheDesignRowMovesTheRadialPointsWithTheRectangleOnlyWhenTaken)
{
    ServiceDoubles services;
    services.m_colourTexts = {{0, "000"}, {255, "255"}};
    TempFolder folder;
    ArcFigureRecord pie = Pie(101, 101);
    // Replaces the rectangle from Pie() with one that spans exactly 100 each way, so the new span
    // of 200 doubles x without rounding. The arc start lies on the right edge, halfway down.
    pie.m_StartPoint = CPoint(0, 0);
    pie.m_EndPoint = CPoint(100, 100);
    pie.m_ArcStart = CPoint(100, 50);
    CPieFigureFileRecord record;
    EXPECT_EQ(20048u, record.GetKindTextId());
    EXPECT_EQ("1,T20041,T20048,T20059,T20048,T20100,0,0,T20101,101,101,T20097,T20207,T20098,T20196,"
              "T20102,255,T20103,000,T20105,T20211\r\n",
              FigureCsvRows::Export(record, pie, folder));

    // Serves as a format string whose one placeholder is the left edge, so both rows are alike
    // except for that number. Any further percent sign would need escaping.
    const std::string row = "1,T20041,T20048,T20059,T20048,T20100,%d,0,T20101,201,101,T20097,T20207,"
                            "T20098,T20196,T20102,255,T20103,000,T20105,T20211";
    char offScreen[200], onScreen[200];
    snprintf(offScreen, sizeof offScreen, row.c_str(), 5000);
    snprintf(onScreen, sizeof onScreen, row.c_str(), 100);
    // The two imports get separate copies, so the taken row is measured against the original
    // rectangle.
    ArcFigureRecord refused(pie);
    EXPECT_EQ(25024, FigureCsvRows::Import(record, refused, folder, offScreen).errorId);
    EXPECT_EQ(CPoint(100, 50), refused.m_ArcStart) << "a refused row changes nothing";
    EXPECT_EQ(CPoint(100, 100), refused.m_EndPoint);

    ArcFigureRecord taken(pie);
    ASSERT_TRUE(FigureCsvRows::Import(record, taken, folder, onScreen).accepted);
    // The arc start stays on the right edge: 100 + 100 * 200 / 100 = 300. Its y stays 50 because
    // top and height are unchanged.
    EXPECT_EQ(CPoint(300, 50), taken.m_ArcStart);
    EXPECT_EQ(CPoint(300, 100), taken.m_EndPoint);
}
