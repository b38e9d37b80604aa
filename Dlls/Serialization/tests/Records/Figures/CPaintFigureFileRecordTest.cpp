// The paint record: its 24 bytes with a header always one pixel in size, the seed point relative to
// an objects file's origin, the range tests of the project check and of the design row, and the
// row's three fields that must stay empty.
#include "Records/Figures/CPaintFigureFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CCrossRefRegistry.h"
#include "ExpectedBytes.h"
#include "FigureCsvRows.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "ServiceDoubles.h"

namespace
{
// Makes paint figures with a seed point and a rectangle that the record is expected to ignore,
// then follows the seed through bytes, placement, project check and design row. The seed is stored
// twice, once as the header position and once after the attributes, and loading gives it back as
// both start and end point. The project check and the row import apply their limits differently,
// but both let 319 pass and stop 320 on a screen 320 wide or the matching values at 800.
ColouredFigureRecord Paint(int x, int y)
{
    ColouredFigureRecord paint;
    paint.m_TypeCode = 6;
    paint.m_StartPoint = CPoint(x, y);
    paint.m_EndPoint = CPoint(x + 40, y + 30); // whatever the rectangle, the header is one pixel
    return paint;
}
} // namespace

TEST(PaintFigureFileRecord, APaintStoresItsSeedAndAOnePixelHeaderAndLoadsBackTheSeed)
{
    ServiceDoubles services;
    ColouredFigureRecord paint = Paint(70, 80);
    paint.m_LineColour = 0x020202;
    paint.m_FillPattern = 2;
    CPaintFigureFileRecord record;
    record.FromEditorObject(paint);
    ExpectedBytes expected;
    // The size is 1 by 1 although the editor's rectangle spans 40 by 30. The length 10 is 6
    // attribute bytes and 4 seed bytes, and 14 + 10 gives the 24 bytes of the record.
    expected.U8(2).U8(7).U8(1).U8(1).I16(70).I16(80).I16(1).I16(1).I16(10);
    expected.U8(0).U8(0).U8(2).U8(0).U8(0).U8(7); // colours 2 and 0, pattern 2 stored as 7
    expected.I16(70).I16(80);
    const std::string bytes = ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
    EXPECT_EQ(expected.Bytes(), bytes);
    EXPECT_EQ(24u, record.GetRecordSize());

    CPaintFigureFileRecord loaded;
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ColouredFigureRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(6, back.m_TypeCode);
    EXPECT_EQ(CPoint(70, 80), back.m_StartPoint);
    // The end comes back equal to the seed, not as the original (110, 110): the rectangle is not
    // stored, so it is lost on a round trip.
    EXPECT_EQ(CPoint(70, 80), back.m_EndPoint);
    EXPECT_EQ(2, back.m_FillPattern);

    // The same figure with an origin of (60, 50) stores the seed as 70 - 60 = 10 and 80 - 50 = 30.
    CPaintFigureFileRecord objects;
    objects.SetPlacement(CFigureFileRecord::kObjectsFilePlacement, 60, 50);
    objects.FromEditorObject(paint);
    EXPECT_EQ(10, objects.m_Paint.m_SeedX);
    EXPECT_EQ(30, objects.m_Paint.m_SeedY);
}

TEST(PaintFigureFileRecord, TheProjectCheckTestsThePixelBelowAndRightOfTheSeed)
{
    ServiceDoubles services;
    // The tested point is the seed plus the one-pixel size: 319 + 1 = 320 still equals the width
    // and passes, while 320 + 1 = 321 is counted.
    for (const auto& [x, outside] : {std::pair{319, 0u}, std::pair{320, 1u}})
    {
        CPaintFigureFileRecord record;
        record.FromEditorObject(Paint(x, 10));
        CCrossRefRegistry registry;
        registry.m_ScreenSummary.ScreenWidth() = 320;
        registry.m_ScreenSummary.ScreenHeight() = 240;
        record.AddCrossReferences(0, registry);
        EXPECT_EQ(outside, registry.m_ScreenSummary.OutsideCount()) << x;
    }
}

TEST(PaintFigureFileRecord, TheDesignRowHoldsTheSeedThreeEmptyFieldsAndTheFigureColours)
{
    ServiceDoubles services;
    services.m_colourTexts = {{0, "000"}, {2, "002"}};
    TempFolder folder;
    ColouredFigureRecord paint = Paint(70, 80);
    paint.m_LineColour = 0x020202;
    CPaintFigureFileRecord record;
    const std::string row = FigureCsvRows::Export(record, paint, folder);
    EXPECT_EQ("1,T20041,T20054,T20059,T20054,T20100,70,80,,,,T20102,002,T20103,000,T20105,T20211\r\n", row);
    // Starts at (1, 1) with the default colour, so the seed and the colour checked next must come
    // from the row.
    ColouredFigureRecord read = Paint(1, 1);
    EXPECT_TRUE(FigureCsvRows::Import(record, read, folder, row).accepted);
    EXPECT_EQ(CPoint(70, 80), read.m_StartPoint);
    EXPECT_EQ(0x020202u, read.m_LineColour);

    // No screen size answered: 800 by 600.
    const struct
    {
        const char* fields;
        int32_t errorId;
    } cases[] = {
        {"T20100,799,599,,,", 0},
        {"T20100,800,0,,,", 25024},
        {"T20100,10,10,x,,", 25017},
        {"T20100,10,10,,,y", 25017},
    };
    for (const auto& c : cases)
    {
        // The comma that starts the appended text closes the last of the three empty fields, so
        // each case text ends with one comma fewer than the full row shows.
        const std::string line =
            std::string("1,T20041,T20054,T20059,T20054,") + c.fields + ",T20102,002,T20103,000,T20105,T20211";
        ColouredFigureRecord target = Paint(5, 5);
        const FigureCsvRows::Outcome outcome = FigureCsvRows::Import(record, target, folder, line);
        EXPECT_EQ(c.errorId == 0, outcome.accepted) << c.fields;
        EXPECT_EQ(c.errorId, outcome.errorId) << c.fields;
        if (!outcome.accepted)
        {
            EXPECT_EQ(CPoint(5, 5), target.m_StartPoint) << c.fields;
        }
    }
}
