// The figure bases: the attribute block against bytes built from its layout table, its conversions
// with the editor's figure record, the design columns of a figure and the rescaling of points.
#include "Records/Figures/CFigureBaseFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CCsvFile.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "ExpectedBytes.h"
#include "Records/Figures/ShortPoint.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TestFigureRecord.h"

namespace CFigureBaseFileRecordTests
{
// Exercises what the figure records share: the attribute block as stored bytes, its exchange with
// the editor's figure, the design columns and two point helpers. TestFigureRecord stands in as the
// concrete figure and adds one 32-bit word of its own after the block. Conversions go through the
// service doubles, which supply scale, colours and texts, so a test sets these up before it
// converts. The column readers share a running column number that the caller moves on between
// calls.
std::string BlockBytes(CFigureBaseFileRecord& record)
{
    // The qualified call bypasses the override in TestFigureRecord, so the image holds the block
    // alone, without the record's own word.
    return ArchiveImage::Store([&](CArchive& ar) { record.CFigureBaseFileRecord::Serialize(ar); });
}

// Both corners belong to the figure, so 0 to 9 is ten wide. The corners are taken as given and may
// be in reverse order.
ColouredFigureRecord Figure(int left, int top, int right, int bottom)
{
    ColouredFigureRecord figure;
    figure.m_StartPoint = CPoint(left, top);
    figure.m_EndPoint = CPoint(right, bottom);
    return figure;
}

// The framework builds a new fixture for each test, so scripts, colour texts and files from one
// test do not reach the next.
class FigureBaseTest : public ::testing::Test
{
protected:
    ServiceDoubles m_services;
    TempFolder m_folder;
};

TEST_F(FigureBaseTest, ANewBlockStoresItsDefaults)
{
    CFigureBaseFileRecord* record = new TestFigureRecord;
    // The class is the second stored byte and is set by hand here; the other values in the
    // expected image are the block's own defaults, among them a data length of 0.
    record->m_Block.m_FigureClass = 2;
    // clang-format off: one row of the layout table a line
    const std::string expected = ExpectedBytes()
                                     .U8(2)
                                     .U8(2)
                                     .U8(1)
                                     .U8(1)
                                     .I16(1)
                                     .I16(1)
                                     .I16(1)
                                     .I16(1)
                                     .I16(0)
                                     .U8(0)
                                     .U8(0)
                                     .U8(1)
                                     .U8(1)
                                     .U8(0)
                                     .U8(1)
                                     .Bytes();
    // clang-format on
    EXPECT_EQ(expected, BlockBytes(*record));
    // Four single bytes, five 16-bit numbers and six more single bytes make 20. The qualified call
    // again leaves out the derived record's word.
    EXPECT_EQ(20u, record->CFigureBaseFileRecord::GetRecordSize());
    // The record is deleted through a pointer to its base, which requires the base destructor to
    // be virtual.
    delete record;
}

// Placement and origin belong to the single record object, not to the figure data. Assigning and
// copy construction carry the block over, as pattern 9 shows, but the target stays without a
// placement. Code that copies a record for an objects file has to call SetPlacement on the copy
// itself.
TEST_F(FigureBaseTest, FreshFiguresHaveNoPlacementAndAssigningKeepsIt)
{
    TestFigureRecord target;
    EXPECT_EQ(0, target.GetPlacementContext());
    TestFigureRecord source;
    source.SetPlacement(CFigureFileRecord::kObjectsFilePlacement, 5, 6);
    source.m_Block.m_Pattern = 9;
    target.AssignFigure(source);
    EXPECT_EQ(0, target.GetPlacementContext());
    EXPECT_EQ(0, target.GetOrigin().x);
    target.AssignBase(source);
    EXPECT_EQ(9, target.m_Block.m_Pattern);
    TestFigureRecord copy(source);
    EXPECT_EQ(9, copy.m_Block.m_Pattern);
    EXPECT_EQ(0, copy.GetPlacementContext());
}

TEST_F(FigureBaseTest, EditorFigureToBlockAndBack)
{
    ColouredFigureRecord figure = Figure(30, 40, 10, 20); // left above right: comes back normalised
    figure.m_LineStyle = 6;
    figure.m_LineWidth = 5;
    figure.m_FillPattern = 1;
    figure.m_LineColour = 0x070707;
    figure.m_SecondColour = 0x030303;
    figure.m_Bevel = 2;
    figure.m_StyleWords[0] = 1;
    TestFigureRecord record;
    // The flags and the reserved byte are preset so that the conversion can be seen to leave
    // foreign bits alone. Bevel 2 replaces the low two bits of 0xF1, which gives 0xF2, and 0x5A is
    // not touched.
    record.m_Block.m_ShapeFlags = 0xF1;
    record.m_Block.m_Reserved = 0x5A;
    record.FromEditorObject(figure);
    const FigureAttributeBlock& b = record.m_Block;
    EXPECT_EQ(255, b.m_LineStyle);
    EXPECT_EQ(5, b.m_LineWidth);
    // The block keeps the start corner as it is and a positive size, 30 - 10 + 1 = 21. On the way
    // back the end corner is 30 + 21 - 1 = 50 and 40 + 21 - 1 = 60, so a figure given from its
    // lower right corner returns with its start corner unchanged and its end beyond it.
    EXPECT_EQ(30, b.m_Left);
    EXPECT_EQ(40, b.m_Top);
    EXPECT_EQ(21, b.m_Width);
    EXPECT_EQ(21, b.m_Height);
    // Editor and block number the patterns differently: the editor's 1 is stored as 0 and has to
    // return as 1.
    EXPECT_EQ(0, b.m_Pattern);
    // The block has one byte for a colour, so the editor's 0x070707 is stored as index 7 and
    // turned back into the full value on return.
    EXPECT_EQ(7, b.m_ForegroundColour);
    EXPECT_EQ(3, b.m_BackgroundColour);
    EXPECT_EQ(0xF2, b.m_ShapeFlags) << "only bits 0 and 1 change";
    EXPECT_EQ(1, b.m_OptionFlag);
    EXPECT_EQ(0x5A, b.m_Reserved);

    ColouredFigureRecord back;
    record.ToEditorObject(back);
    EXPECT_EQ(CPoint(30, 40), back.m_StartPoint);
    EXPECT_EQ(CPoint(50, 60), back.m_EndPoint);
    EXPECT_EQ(-1, back.m_LineStyle);
    EXPECT_EQ(5, back.m_LineWidth);
    EXPECT_EQ(1, back.m_FillPattern);
    EXPECT_EQ(0x070707u, back.m_LineColour);
    EXPECT_EQ(2, back.m_Bevel);
    EXPECT_EQ(1, back.m_StyleWords[0]);
}

TEST_F(FigureBaseTest, PositionAndSizePassThroughTheConversionScale)
{
    m_services.m_projects.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_SCALE_FOR_CONVERSION)
                return 0;
            auto* pair = reinterpret_cast<int32_t*>(lParam);
            pair[0] *= 2;
            pair[1] *= 3;
            return 1;
        });
    TestFigureRecord record;
    // The distance between the edges is scaled, and the 1 for the second edge is added afterwards:
    // 9 * 2 + 1 = 19 and 4 * 3 + 1 = 13. Scaling the counted sizes 10 and 5 would give 20 and 15
    // instead.
    record.FromEditorObject(Figure(10, 10, 19, 14));
    EXPECT_EQ(20, record.m_Block.m_Left);
    EXPECT_EQ(30, record.m_Block.m_Top);
    EXPECT_EQ(19, record.m_Block.m_Width) << "9 scaled to 18, then both edges";
    EXPECT_EQ(13, record.m_Block.m_Height);
}

TEST_F(FigureBaseTest, DesignColumnsOfAFigure)
{
    m_services.m_colourTexts = {{1, "001"}, {2, "002"}};
    const std::string path = m_folder.File("design.csv");
    TestFigureRecord record;
    ColouredFigureRecord figure = Figure(0, 0, 9, 9);
    figure.m_LineWidth = 3;
    figure.m_LineStyle = 0;
    figure.m_LineColour = 0x010101;
    figure.m_SecondColour = 0x020202;
    figure.m_FillPattern = 4;
    {
        CCsvFile out;
        ASSERT_TRUE(out.OpenForWrite(path.c_str()));
        out.SetSeparator(",");
        // The order of the calls is the order of the columns, and the readers below have to follow
        // the same order.
        record.WriteCsvRowNumber(out, 1);
        record.WriteCsvFigureKind(figure, out);
        record.WriteCsvLineStyle(figure, out);
        record.WriteCsvFigureColours(figure, out);
        // Width 3 has the text T20209, but width 4 has none and leaves an empty cell. This second
        // line style group supplies the faulty input for the last read.
        figure.m_LineWidth = 4;
        record.WriteCsvLineStyle(figure, out);
        record.EndCsvRow(out);
    }
    EXPECT_EQ("1,T20041,T20047,T20059,T20047,T20097,T20209,T20098,T20196,T20102,001,T20103,002,T20105,T20213,"
              "T20097,,T20098,T20196\r\n",
              TempFolder::Read(path));

    CCsvFile csv;
    csv.SetSeparator(",");
    ASSERT_TRUE(csv.OpenForRead(path.c_str()));
    ColouredFigureRecord back;
    // Columns count from 0, and column 0 holds the row number. Each reader stops on the last
    // column it used, so the caller steps on by one: the kind takes 1 to 4, the line style 5 to 8
    // and the colours 9 to 14.
    int column = 1;
    EXPECT_TRUE(record.ReadCsvFigureKind(0, column, csv));
    ++column;
    EXPECT_TRUE(record.ReadCsvLineStyle(back, column, csv));
    ++column;
    EXPECT_TRUE(record.ReadCsvFigureColours(back, column, csv));
    EXPECT_EQ(3, back.m_LineWidth);
    EXPECT_EQ(0, back.m_LineStyle);
    EXPECT_EQ(0x020202u, back.m_SecondColour);
    EXPECT_EQ(4, back.m_FillPattern);
    ++column;
    EXPECT_FALSE(record.ReadCsvLineStyle(back, column, csv)) << "an empty width text";
    ASSERT_EQ(1u, csv.GetErrors().size());
    // The second line style group starts at column 15 with its label, so the empty width text
    // stands at 16, and the error names that column rather than the start of the group.
    EXPECT_EQ(16, csv.GetErrors()[0].m_Column);
    EXPECT_EQ(25031, csv.GetErrors()[0].m_MessageId);
}

TEST_F(FigureBaseTest, DesignRowErrorsStandAtTheirColumn)
{
    // The expected column is that of the offending cell, counted from 0. A dashed style on a thick
    // line is reported at the style, column 4, not at the width. In the last row a wrong label in
    // column 3 has an error number of its own. The -1 of the accepted row is never compared.
    struct Case
    {
        std::string line;
        int column;
        int id;
    } cases[] = {
        {"1,T20041,T20048,T20059,T20047", 2, 25029},  {"1,T20041,T20047,T20059,T20048", 4, 25030},
        {"1,T20097,T20207,T20098,T20197", -1, 0},    // thin and dashed
        {"1,T20097,T20209,T20098,T20197", 4, 25032}, // thick and dashed
        {"1,T20097,T20209,T20098,nothing", 4, 25032}, {"1,T20097,T20209,T20099,T20196", 3, 25012},
    };
    TestFigureRecord record;
    for (const Case& c : cases)
    {
        CCsvFile csv;
        csv.SetSeparator(",");
        ASSERT_TRUE(csv.OpenForRead(m_folder.Write("in.csv", c.line).c_str()));
        int column = 1;
        ColouredFigureRecord figure;
        // The label T20041 opens a figure kind group; the other rows hold a line style group and
        // go to that reader.
        const bool kindRow = c.line.find("T20041") != std::string::npos;
        const BOOL read =
            kindRow ? record.ReadCsvFigureKind(0, column, csv) : record.ReadCsvLineStyle(figure, column, csv);
        EXPECT_EQ(c.id == 0, read != FALSE) << c.line;
        if (c.id == 0)
            continue;
        ASSERT_EQ(1u, csv.GetErrors().size()) << c.line;
        EXPECT_EQ(c.column, csv.GetErrors()[0].m_Column) << c.line;
        EXPECT_EQ(c.id, csv.GetErrors()[0].m_MessageId) << c.line;
        // The refused line rows carry the text for width 3, so a width still at its default of 1
        // shows that nothing is stored until the style has been accepted too.
        EXPECT_EQ(1, figure.m_LineWidth) << "a refused row changes nothing: " << c.line;
    }
}

TEST(FigureBaseScaling, PointsMoveFromOneRectangleToAnother)
{
    CArray<CPoint, CPoint> points;
    points.Add(CPoint(10, 10));
    points.Add(CPoint(20, 15));
    points.Add(CPoint(99, 99)); // beyond the count: untouched
    // Points are moved in place: the offset from the source corner is multiplied by the target
    // extent and divided by the source extent. For (20, 15) that is 100 + 10 * 30 / 10 = 130 and
    // 100 + 5 * 5 / 10 = 102.
    CFigureBaseFileRecord::ScalePoints(points, 2, CRect(10, 10, 20, 20), CRect(100, 100, 130, 105));
    EXPECT_EQ(CPoint(100, 100), points[0]);
    EXPECT_EQ(CPoint(130, 102), points[1]) << "2.5 truncates to 2";
    EXPECT_EQ(CPoint(99, 99), points[2]);

    CArray<CPoint, CPoint> flat;
    flat.Add(CPoint(5, 1));
    // This source rectangle has no width or height, so dividing by its extent would fail. With 1
    // in its place, x becomes 0 + (5 - 4) * 7 = 7 and y becomes 0 + 1 * 3 = 3.
    CFigureBaseFileRecord::ScalePoints(flat, 1, CRect(4, 0, 4, 0), CRect(0, 0, 7, 3));
    EXPECT_EQ(CPoint(7, 3), flat[0]) << "a source extent of 0 counts as 1";
}

TEST(ShortPointTest, KeepsTheLowSixteenBits)
{
    ShortPoint point;
    // Values outside the 16-bit range are cut, not clamped or refused: 0x12345 loses its top
    // digit. Small negative numbers such as -2 keep their value.
    point.FromPoint({0x12345, -2});
    EXPECT_EQ(0x2345, point.x);
    EXPECT_EQ(-2, point.y);
    point.Clear();
    EXPECT_EQ(0, point.x);
}

// A figure read from bytes laid out by hand, with a value of its own in every field of the attribute
// block (the reserved byte included, which is kept as loaded): saved back, the bytes are the same.
TEST_F(FigureBaseTest, AFigureLoadedFromItsLayoutSavesBackTheSameBytes)
{
    // The length 10 covers the 6 block bytes after the length field and the 4 of the record's own
    // word. The left edge is negative, so it must be read as a signed number.
    const std::string golden = ExpectedBytes()
                                   .U8(2)
                                   .U8(4)
                                   .U8(3)
                                   .U8(5)
                                   .I16(-12)
                                   .I16(340)
                                   .I16(101)
                                   .I16(61)
                                   .I16(10)
                                   .U8(0x82)
                                   .U8(1)
                                   .U8(7)
                                   .U8(9)
                                   .U8(0x5A)
                                   .U8(11) // attribute block
                                   .U32(0xCAFE)
                                   .Bytes();
    TestFigureRecord loaded;
    // Here the call reaches the override, so the block is read first and the own word after it;
    // the field checks below would catch a shift of even one byte.
    ArchiveImage::Load(golden, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(4, loaded.m_Block.m_FigureClass);
    EXPECT_EQ(5, loaded.m_Block.m_LineWidth);
    EXPECT_EQ(-12, loaded.m_Block.m_Left);
    EXPECT_EQ(61, loaded.m_Block.m_Height);
    EXPECT_EQ(0x82, loaded.m_Block.m_ShapeFlags);
    EXPECT_EQ(9, loaded.m_Block.m_BackgroundColour);
    EXPECT_EQ(0x5A, loaded.m_Block.m_Reserved);
    EXPECT_EQ(11, loaded.m_Block.m_Pattern);
    EXPECT_EQ(0xCAFEu, loaded.m_OwnWord);
    EXPECT_EQ(golden, ArchiveImage::Store([&](CArchive& ar) { loaded.Serialize(ar); }));
    // Unlike the qualified call in the defaults test, this size includes the own word: 20 + 4 =
    // 24, the length of the image.
    EXPECT_EQ(golden.size(), loaded.GetRecordSize());
}
} // namespace CFigureBaseFileRecordTests
