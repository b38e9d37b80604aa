// The ellipse record: centre and radii from the editor's rectangle by the parity of the edges' sum,
// the shape byte the screen document chooses the class by, the rectangle an objects file takes from
// the centre, and the design row that drops the line option of any but the thinnest solid line.
#include "Records/Figures/CEllipseFigureFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "ExpectedBytes.h"
#include "FigureCsvRows.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/ScreenObjects/EllipseFigureRecord.h"
#include "ServiceDoubles.h"

namespace
{
EllipseFigureRecord Ellipse(int left, int top, int right, int bottom)
{
    EllipseFigureRecord ellipse;
    ellipse.m_TypeCode = 10;
    ellipse.m_StartPoint = CPoint(left, top);
    ellipse.m_EndPoint = CPoint(right, bottom);
    return ellipse;
}
} // namespace

TEST(EllipseFigureFileRecord, CentreRadiiAndShapeComeFromTheEditorsRectangle)
{
    ServiceDoubles services;
    const struct
    {
        int left, top, right, bottom;
        uint8_t shape;
        int16_t centreX, centreY, radiusX, radiusY;
    } cases[] = {
        {10, 10, 29, 29, 1, 19, 19, 9, 9},  // odd sums: |left - right| / 2
        {10, 0, 30, 10, 4, 20, 5, 10, 5},   // even sums: |left - right - 1| / 2
        {30, 10, 10, 30, 1, 20, 20, 9, 10}, // drawn from the right: the same sums, other radii
    };
    for (const auto& c : cases)
    {
        CEllipseFigureFileRecord record;
        record.FromEditorObject(Ellipse(c.left, c.top, c.right, c.bottom));
        const EllipseBlock& e = record.m_Ellipse;
        EXPECT_EQ(c.shape, e.m_Shape) << c.left << "," << c.right;
        EXPECT_EQ(c.centreX, e.m_CentreX) << c.left << "," << c.right;
        EXPECT_EQ(c.centreY, e.m_CentreY) << c.top << "," << c.bottom;
        EXPECT_EQ(c.radiusX, e.m_RadiusX) << c.left << "," << c.right;
        EXPECT_EQ(c.radiusY, e.m_RadiusY) << c.top << "," << c.bottom;
        // Stored as a figure of kind 6 with this shape, the document makes an ellipse of it again.
        EXPECT_EQ(10, FigureTypeCodeOf(2, record.m_Block.m_FigureClass, e.m_Shape));
    }
}

TEST(EllipseFigureFileRecord, TheRecordStoresFortyBytesAndAnObjectsFileTakesTheRectangleFromTheCentre)
{
    ServiceDoubles services;
    CEllipseFigureFileRecord record;
    record.SetPlacement(CFigureFileRecord::kObjectsFilePlacement, 5, 6);
    record.FromEditorObject(Ellipse(10, 20, 29, 40));
    ExpectedBytes expected;
    expected.U8(2).U8(6).U8(1).U8(1).I16(10).I16(20).I16(20).I16(21).I16(26);
    expected.U8(0).U8(0).U8(255).U8(0).U8(0).U8(0);
    expected.U8(4).U8(0).I16(0).I16(19 - 5).I16(30 - 6).I16(9).I16(10).I16(0).I16(0).I16(0).I16(0);
    const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
    EXPECT_EQ(expected.Bytes(), bytes);
    EXPECT_EQ(40u, record.GetRecordSize());

    CEllipseFigureFileRecord loaded;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EllipseFigureRecord onScreen;
    loaded.ToEditorObject(onScreen);
    EXPECT_EQ(10, onScreen.m_TypeCode);
    EXPECT_EQ(CPoint(10, 20), onScreen.m_StartPoint);
    EXPECT_EQ(CPoint(29, 40), onScreen.m_EndPoint);
    loaded.SetPlacement(CFigureFileRecord::kObjectsFilePlacement, 5, 6);
    EllipseFigureRecord inObjectsFile;
    loaded.ToEditorObject(inObjectsFile);
    EXPECT_EQ(CPoint(14 - 9, 24 - 10), inObjectsFile.m_StartPoint);
    EXPECT_EQ(CPoint(14 + 9, 24 + 10), inObjectsFile.m_EndPoint);

    CEllipseFigureFileRecord copy;
    copy.AssignFigureBlock(loaded);
    EXPECT_EQ(bytes, ArchiveImage::Store([&](CArchive& ar) { copy.Serialize(ar); }));
}

TEST(EllipseFigureFileRecord, TheDesignRowKeepsTheLineOptionOnlyForTheThinnestSolidLine)
{
    ServiceDoubles services;
    services.m_colourTexts = {{0, "000"}, {255, "255"}};
    TempFolder folder;
    EllipseFigureRecord ellipse = Ellipse(10, 20, 29, 40);
    ellipse.m_Bevel = 2;
    CEllipseFigureFileRecord record;
    const std::string row = FigureCsvRows::Export(record, ellipse, folder);
    EXPECT_EQ("1,T20041,T20046,T20059,T20046,T20100,10,20,T20101,20,21,T20097,T20207,T20098,T20196,"
              "T20102,255,T20103,000,T20105,T20211\r\n",
              row);
    const struct
    {
        const char* line;
        int32_t bevel;
    } cases[] = {
        {"T20097,T20207,T20098,T20196", 2}, // width 1, solid
        {"T20097,T20208,T20098,T20196", 0}, // width 2
        {"T20097,T20207,T20098,T20197", 0}, // dashed
    };
    for (const auto& c : cases)
    {
        const std::string line = std::string("1,T20041,T20046,T20059,T20046,T20100,10,20,T20101,20,21,") +
                                 c.line + ",T20102,255,T20103,000,T20105,T20211";
        EllipseFigureRecord read(ellipse);
        ASSERT_TRUE(FigureCsvRows::Import(record, read, folder, line).accepted) << c.line;
        EXPECT_EQ(c.bevel, read.m_Bevel) << c.line;
    }
    // The second width text with the third style text: both known, but only thin lines are dashed.
    EllipseFigureRecord refused(ellipse);
    const FigureCsvRows::Outcome outcome =
        FigureCsvRows::Import(record, refused, folder,
                              "1,T20041,T20046,T20059,T20046,T20100,10,20,T20101,20,21,T20097,T20209,T20098,"
                              "T20198,T20102,255,T20103,000,T20105,T20211");
    EXPECT_FALSE(outcome.accepted);
    EXPECT_EQ(25032, outcome.errorId);
    EXPECT_EQ(2, refused.m_Bevel);
}
