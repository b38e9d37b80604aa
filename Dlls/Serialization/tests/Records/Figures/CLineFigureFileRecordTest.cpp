// The line record: its 28 bytes against the layout table, the end points kept in drawing order, the
// placement relative to an objects file's origin and the conversion scale, the project check's range
// test and the design row with its range check.
#include "Records/Figures/CLineFigureFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "ExpectedBytes.h"
#include "FigureCsvRows.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "ServiceDoubles.h"

namespace
{
// Feeds lines given by their two end points through the record's conversions and checks both the
// stored header and the stored ends. The start point is not sorted to the left or top, so the
// header position is the start of the stroke, while the size comes from absolute differences. The
// same kind of line then goes through placement with scaling, the project check and a design row.
// Project check and row import have different border rules, and the two case tables pin them down.
ColouredFigureRecord Line(int startX, int startY, int endX, int endY)
{
    ColouredFigureRecord line;
    line.m_TypeCode = 0;
    line.m_StartPoint = CPoint(startX, startY);
    line.m_EndPoint = CPoint(endX, endY);
    return line;
}
} // namespace

TEST(LineFigureFileRecord, ALineDrawnRightToLeftKeepsItsDrawingOrderAndTheHeaderSizeOfBothEnds)
{
    ServiceDoubles services;
    // Runs up and to the left on purpose: a record that sorted its corners would store (20, 10) as
    // the position instead of (100, 50).
    ColouredFigureRecord line = Line(100, 50, 20, 10);
    line.m_LineWidth = 3;
    line.m_LineStyle = 4;
    line.m_LineColour = 0x040404;
    line.m_SecondColour = 0x090909;
    line.m_FillPattern = 3;
    // Ends up as the switch byte 1 in the expected bytes, while the option byte before it stays 0.
    line.m_StyleWords[0] = 1;
    CLineFigureFileRecord record;
    record.FromEditorObject(line);

    ExpectedBytes expected;
    expected.U8(2).U8(2).U8(5).U8(3);                     // group, class, line style 4 + 1, width 3
    expected.I16(100).I16(50).I16(81).I16(41);            // position, |100 - 20| + 1, |50 - 10| + 1
    // The length 14 counts what follows it: 6 bytes of attributes and 8 bytes for the two end
    // points, which makes 28 with the 14 bytes up to here.
    expected.I16(14).U8(0).U8(1).U8(4).U8(9).U8(0).U8(2); // length, option, switch, colours, pattern 3
    expected.I16(100).I16(50).I16(20).I16(10);
    const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
    EXPECT_EQ(expected.Bytes(), bytes);
    EXPECT_EQ(28u, record.GetRecordSize());

    CLineFigureFileRecord loaded;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ColouredFigureRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(0, back.m_TypeCode);
    EXPECT_EQ(CPoint(100, 50), back.m_StartPoint);
    EXPECT_EQ(CPoint(20, 10), back.m_EndPoint);
    EXPECT_EQ(3, back.m_LineWidth);
    EXPECT_EQ(4, back.m_LineStyle);
    EXPECT_EQ(0x090909u, back.m_SecondColour);

    // The copy must give the same 28 bytes, so the assignment has to carry the two end points as
    // well as the shared header.
    CLineFigureFileRecord copy;
    copy.AssignFigureBlock(loaded);
    EXPECT_EQ(bytes, ArchiveImage::Store([&](CArchive& ar) { copy.Serialize(ar); }));
}

TEST(LineFigureFileRecord, InAnObjectsFileTheEndsAreRelativeToTheOriginAndEveryPairIsScaled)
{
    ServiceDoubles services;
    services.m_conversionScaleMode = 2; // a conversion doubles every pair
    CLineFigureFileRecord record;
    // Must come before FromEditorObject, which works out the stored ends with the origin already
    // known.
    record.SetPlacement(CFigureFileRecord::kObjectsFilePlacement, 10, 5);
    record.FromEditorObject(Line(30, 25, 50, 45));
    // The origin is taken off first and the result is then doubled: (30 - 10) * 2 = 40 and (25 -
    // 5) * 2 = 40. The end gives (50 - 10) * 2 = 80 in the same way.
    EXPECT_EQ(40, record.m_Line.m_StartX);
    EXPECT_EQ(40, record.m_Line.m_StartY);
    EXPECT_EQ(80, record.m_Line.m_EndX);
    EXPECT_EQ(80, record.m_Line.m_EndY);
    EXPECT_EQ(60, record.m_Block.m_Left) << "the block keeps the absolute position";
    // The width is taken from the scaled ends, |100 - 60| + 1 = 41. Doubling the unscaled width of
    // 21 would give 42.
    EXPECT_EQ(41, record.m_Block.m_Width);
}

TEST(LineFigureFileRecord, TheProjectCheckCountsALineOutsideTheScreenOnce)
{
    ServiceDoubles services;
    const struct
    {
        int startX, startY, endX, endY;
        uint32_t outside;
    } cases[] = {
        {0, 0, 320, 240, 0},    // the screen's own width and height are inside
        {10, 10, 321, 10, 1},   // only the end outside
        {400, 10, 500, 500, 1}, // both outside: one count
        {10, 241, 10, 10, 1},
    };
    for (const auto& c : cases)
    {
        CLineFigureFileRecord record;
        record.FromEditorObject(Line(c.startX, c.startY, c.endX, c.endY));
        // A new registry for each case keeps the outside count from adding up over the table.
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 320;
        registry.m_ScreenSummary.ScreenHeight() = 240;
        EXPECT_TRUE(record.AddCrossReferences(0, registry));
        EXPECT_EQ(c.outside, registry.m_ScreenSummary.OutsideCount()) << c.startX << "," << c.endX;
    }
}

TEST(LineFigureFileRecord, TheDesignRowReadsBackAndAnEndOnTheBorderIsInsideWhereAStartIsNot)
{
    ServiceDoubles services;
    // The rows use the colour texts 004 and 001, so both need an entry here.
    services.m_colourTexts = {{1, "001"}, {4, "004"}};
    TempFolder folder;
    ColouredFigureRecord line = Line(100, 50, 20, 10);
    line.m_LineColour = 0x040404;
    CLineFigureFileRecord record;
    const std::string row = FigureCsvRows::Export(record, line, folder);
    EXPECT_EQ(
        "1,T20041,T20042,T20059,T20042,T20095,100,50,T20096,20,10,T20097,T20207,T20098,T20196,T20099,004\r\n",
        row);

    // Starts with other points than the row holds, so the values checked below must have come from
    // the import.
    ColouredFigureRecord read = Line(0, 0, 1, 1);
    read.m_TypeCode = -1; // a record without its kind still reads a line drawn right to left
    EXPECT_TRUE(FigureCsvRows::Import(record, read, folder, row).accepted);
    EXPECT_EQ(CPoint(100, 50), read.m_StartPoint);
    EXPECT_EQ(CPoint(20, 10), read.m_EndPoint);
    EXPECT_EQ(0x040404u, read.m_LineColour);

    // No screen size answered: 800 by 600.
    const struct
    {
        const char* points;
        int32_t errorId;
    } cases[] = {
        {"T20095,10,10,T20096,800,600", 0},
        {"T20095,800,10,T20096,10,10", 25024},
        {"T20095,10,x,T20096,10,10", 25010},
        {"T20094,10,10,T20096,10,10", 25012},
    };
    for (const auto& c : cases)
    {
        const std::string line2 = std::string("1,T20041,T20042,T20059,T20042,") + c.points +
                                  ",T20097,T20207,T20098,T20196,T20099,001";
        // A fresh target per case, so that the check for an unchanged start is not affected by an
        // earlier accepted row.
        ColouredFigureRecord target = Line(1, 2, 3, 4);
        const FigureCsvRows::Outcome outcome = FigureCsvRows::Import(record, target, folder, line2);
        EXPECT_EQ(c.errorId == 0, outcome.accepted) << c.points;
        EXPECT_EQ(c.errorId, outcome.errorId) << c.points;
        if (!outcome.accepted)
        {
            EXPECT_EQ(CPoint(1, 2), target.m_StartPoint) << "a refused row changes nothing: " << c.points;
        }
    }
}
