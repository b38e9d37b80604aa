// The arc record: its 40 bytes against the layout table, the centre, radii and sub-kind it takes from
// the editor's rectangle, the placement relative to an objects file's origin, the conversion scale
// and the editor record it gives back.
#include "Records/Figures/CArcFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "CCsvFile.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "ExpectedBytes.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

namespace
{
// Runs the arc record through its three conversions: to and from an archive image, to and from the
// editor's figure, and out to and in from a design row. Arc builds the editor's side and Store
// turns a record into its saved bytes, so whole records are compared as byte strings. The tests
// that convert figures first create the service doubles, which answer the scale request and supply
// the texts. Placement and scale script must be in place before FromEditorObject, since the
// numbers are worked out in that call.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// The first two corners span the bounding rectangle, and the last two points are where the arc
// begins and ends. Left out, these default to (0, 0).
ArcFigureRecord Arc(int left, int top, int right, int bottom, CPoint start = {}, CPoint end = {})
{
    ArcFigureRecord arc;
    arc.m_StartPoint = CPoint(left, top);
    arc.m_EndPoint = CPoint(right, bottom);
    arc.m_ArcStart = start;
    arc.m_ArcEnd = end;
    return arc;
}
} // namespace

TEST(ArcFileRecord, ANewArcStoresTheFigureBlockWithLength26AndTheArcDefaults)
{
    CArcFileRecord record;
    // The expected image is written field by field in stored order. The block takes 20 bytes and
    // the arc part another 20, which gives the 40 checked below. The length 26 equals what follows
    // the length field: the 6 remaining block bytes plus the 20 of the arc.
    ExpectedBytes expected;
    // figure block: the drawing-figure tag and the figure kind 6 of the arc, ellipse and pie
    expected.U8(2).U8(6).U8(1).U8(1).I16(1).I16(1).I16(1).I16(1).I16(26);
    expected.U8(0).U8(0).U8(1).U8(1).U8(0).U8(1);
    expected.U8(2).U8(0).U16(0);          // sub-kind, reserved
    expected.I16(1).I16(1).I16(1).I16(1); // centre, radii
    expected.I16(0).I16(0).I16(0).I16(0); // start and end points
    EXPECT_EQ(expected.Bytes(), Store(record));
    EXPECT_EQ(40u, record.GetRecordSize());
    EXPECT_EQ(11, record.GetKindCode());
    EXPECT_EQ(20047u, record.GetKindTextId());

    // Loading the same image and storing it again shows that reading and writing agree on the
    // order and width of the fields.
    CArcFileRecord loaded;
    ArchiveImage::Load(expected.Bytes(), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(expected.Bytes(), Store(loaded));
}

TEST(ArcFileRecord, CentreRadiiAndSubKindComeFromTheEditorsRectangle)
{
    ServiceDoubles services;
    // Sub-kind 2 goes with equal width and height, 5 with unequal ones. In the second row x has 10
    // + 21 = 31, so the centre is 15 and the radius 11 / 2 = 5; y has 10 + 15 = 25, so the centre
    // is 12 and the radius 5 / 2 = 2. In the last row x sums to -11, which gives a centre of 5,
    // not -5.
    const struct
    {
        int left, top, right, bottom;
        uint8_t subKind;
        int16_t centreX, centreY, radiusX, radiusY;
    } cases[] = {
        {10, 10, 20, 20, 2, 15, 15, 5, 5}, // even sums: |left - right - 1| / 2
        {10, 10, 21, 15, 5, 15, 12, 5, 2}, // odd sums: |left - right| / 2
        {0, 0, 0, 0, 2, 0, 0, 0, 0},       // a point
        {-9, -4, -2, 4, 5, 5, 0, 3, 4},    // the centre is the absolute half of the sum
    };
    for (const auto& c : cases)
    {
        CArcFileRecord record;
        record.FromEditorObject(Arc(c.left, c.top, c.right, c.bottom, {c.left, c.top}, {c.right, c.top}));
        const ArcBlock& arc = record.m_Arc;
        EXPECT_EQ(c.subKind, arc.m_SubKind) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
        EXPECT_EQ(c.centreX, arc.m_CentreX) << c.left << "," << c.right;
        EXPECT_EQ(c.centreY, arc.m_CentreY) << c.top << "," << c.bottom;
        EXPECT_EQ(c.radiusX, arc.m_RadiusX) << c.left << "," << c.right;
        EXPECT_EQ(c.radiusY, arc.m_RadiusY) << c.top << "," << c.bottom;
        // With no placement and no scale script the radial points are stored exactly as the editor
        // holds them, so a negative left edge stays negative here although the centre does not.
        EXPECT_EQ(c.left, arc.m_StartX);
        EXPECT_EQ(c.right, arc.m_EndX);
        EXPECT_EQ(26, record.m_Block.m_DataLength);
    }
}

TEST(ArcFileRecord, TheEditorsArcComesBackFromTheSavedRecord)
{
    ServiceDoubles services;
    CArcFileRecord saved;
    // The rectangle must come back whole although centre and radii are halved values: without a
    // placement it is rebuilt from the block's position and size, here 10, 20 and 21 by 31.
    saved.FromEditorObject(Arc(10, 20, 30, 50, {30, 35}, {20, 20}));
    CArcFileRecord loaded;
    ArchiveImage::Load(Store(saved), [&](CArchive& ar) { loaded.Serialize(ar); });
    ArcFigureRecord back;
    loaded.ToEditorObject(back);
    EXPECT_EQ(CPoint(10, 20), back.m_StartPoint);
    EXPECT_EQ(CPoint(30, 50), back.m_EndPoint);
    EXPECT_EQ(CPoint(30, 35), back.m_ArcStart);
    EXPECT_EQ(CPoint(20, 20), back.m_ArcEnd);
    EXPECT_EQ(11, back.m_TypeCode);

    // All 40 bytes are compared, so AssignArc has to carry the attribute block as well as the
    // arc's own fields.
    CArcFileRecord copy;
    copy.AssignArc(loaded);
    EXPECT_EQ(Store(loaded), Store(copy));
}

TEST(ArcFileRecord, InAnObjectsFileThePointsAreRelativeToTheOriginAndTheRectangleSurroundsTheCentre)
{
    ServiceDoubles services;
    CArcFileRecord record;
    // The placement has to be set before the conversion. The origin (100, 200) is taken off the
    // centre and both radial points: the centre (120, 220) becomes (20, 20), and the start (130,
    // 220) becomes (30, 20).
    record.SetPlacement(CFigureFileRecord::kObjectsFilePlacement, 100, 200);
    record.FromEditorObject(Arc(110, 210, 130, 230, {130, 220}, {120, 210}));
    EXPECT_EQ(20, record.m_Arc.m_CentreX);
    EXPECT_EQ(20, record.m_Arc.m_CentreY);
    EXPECT_EQ(10, record.m_Arc.m_RadiusX) << "radii are not moved";
    EXPECT_EQ(30, record.m_Arc.m_StartX);
    EXPECT_EQ(20, record.m_Arc.m_StartY);
    EXPECT_EQ(20, record.m_Arc.m_EndX);
    EXPECT_EQ(10, record.m_Arc.m_EndY);

    // The way back does not add the origin again. The rectangle is the centre plus and minus the
    // radii, 20 - 10 to 20 + 10 on both axes, so the figure stays in the objects file's own
    // coordinates.
    ArcFigureRecord back;
    record.ToEditorObject(back);
    EXPECT_EQ(CPoint(10, 10), back.m_StartPoint);
    EXPECT_EQ(CPoint(30, 30), back.m_EndPoint);
}

TEST(ArcFileRecord, CentreRadiiAndPointsPassThroughTheConversionScale)
{
    ServiceDoubles services;
    services.m_projects.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            // Only this message carries a pair of 32-bit numbers behind lParam, so every other
            // message must leave before the cast.
            if (message != WM_PM_SCALE_FOR_CONVERSION)
                return 0;
            auto* pair = reinterpret_cast<int32_t*>(lParam);
            // Different factors for the two axes make a swapped x and y show up in the results.
            pair[0] *= 2;
            pair[1] *= 3;
            return 1;
        });
    CArcFileRecord record;
    // Unscaled, this square has centre (15, 15), radii of 5 and sub-kind 2. Scaling gives (30, 45)
    // and radii of 10 and 15, and the sub-kind follows the scaled size, so it becomes 5.
    record.FromEditorObject(Arc(10, 10, 20, 20, {20, 15}, {15, 10}));
    EXPECT_EQ(30, record.m_Arc.m_CentreX);
    EXPECT_EQ(45, record.m_Arc.m_CentreY);
    EXPECT_EQ(10, record.m_Arc.m_RadiusX);
    EXPECT_EQ(15, record.m_Arc.m_RadiusY);
    EXPECT_EQ(40, record.m_Arc.m_StartX);
    EXPECT_EQ(45, record.m_Arc.m_StartY);
    EXPECT_EQ(30, record.m_Arc.m_EndX);
    EXPECT_EQ(30, record.m_Arc.m_EndY);
    EXPECT_EQ(5, record.m_Arc.m_SubKind) << "the scaled width and height differ";
}

TEST(ArcFileRecord, TheDesignRowCarriesTheRadialPointsAlongWithAnImportedRectangle)
{
    ServiceDoubles services;
    // Colours travel through the row as texts: index 1 is written as 001 for 0x010101, and 002 is
    // read back as 0x020202. A text that is not in this table cannot be resolved.
    services.m_colourTexts = {{1, "001"}, {2, "002"}};
    TempFolder folder;
    ArcFigureRecord arc = Arc(10, 20, 30, 50, {20, 35}, {30, 20});
    arc.m_LineColour = 0x010101;
    CArcFileRecord record;
    const std::string path = folder.File("design.csv");
    {
        // The writer lives in its own scope so that it is finished with the file before the row is
        // read back.
        CCsvFile out;
        ASSERT_TRUE(out.OpenForWrite(path.c_str()));
        out.SetSeparator(",");
        EXPECT_TRUE(record.ExportCsvDesign(&arc, 0, out, 1));
    }
    // Size is written with both edges counted: 30 - 10 + 1 = 21 and 50 - 20 + 1 = 31. The row has
    // no columns for the radial points, so an import can only derive them from the change of the
    // rectangle.
    EXPECT_EQ(
        "1,T20041,T20047,T20059,T20047,T20100,10,20,T20101,21,31,T20097,T20207,T20098,T20196,T20099,001\r\n",
        TempFolder::Read(path));

    // In the accepted row the width 41 puts the right edge at 10 + 41 - 1 = 50, so the span grows
    // from 20 to 40. The start x of 20 becomes 10 + 10 * 2 = 30 and the end x of 30 becomes 50,
    // while y stays. The second row differs only in its left edge, 790, from where the same width
    // reaches 830. The third fails on its colour text alone.
    const struct
    {
        const char* line;
        bool accepted;
        CPoint start, end;
        int errorId;
    } cases[] = {
        // twice as wide: the points keep twice their distance from the left edge
        {"1,T20041,T20047,T20059,T20047,T20100,10,20,T20101,41,31,T20097,T20207,T20098,T20196,T20099,002",
         true,
         {30, 35},
         {50, 20},
         0},
        {"1,T20041,T20047,T20059,T20047,T20100,790,20,T20101,41,31,T20097,T20207,T20098,T20196,T20099,002",
         false,
         {20, 35},
         {30, 20},
         25024},
        {"1,T20041,T20047,T20059,T20047,T20100,10,20,T20101,41,31,T20097,T20207,T20098,T20196,T20099,nothing",
         false,
         {20, 35},
         {30, 20},
         25023},
    };
    for (const auto& c : cases)
    {
        CCsvFile in;
        in.SetSeparator(",");
        ASSERT_TRUE(in.OpenForRead(folder.Write("in.csv", c.line).c_str()));
        // Each row starts from a fresh copy of the arc, because the import scales the points from
        // the rectangle the figure already has.
        ArcFigureRecord read(arc);
        EXPECT_EQ(c.accepted, record.ImportCsvDesign(&read, 0, in, 1) != FALSE) << c.line;
        EXPECT_EQ(c.start, read.m_ArcStart) << c.line;
        EXPECT_EQ(c.end, read.m_ArcEnd) << c.line;
        if (c.accepted)
        {
            EXPECT_EQ(CPoint(50, 50), read.m_EndPoint);
            EXPECT_EQ(0x020202u, read.m_LineColour);
            continue;
        }
        // The row with the unknown colour has a valid position and size, yet rectangle and points
        // stay as they were. An import must therefore check the whole row before it writes to the
        // figure.
        EXPECT_EQ(CPoint(30, 50), read.m_EndPoint) << "a refused row changes nothing: " << c.line;
        ASSERT_FALSE(in.GetErrors().empty()) << c.line;
        EXPECT_EQ(c.errorId, in.GetErrors()[0].m_MessageId) << c.line;
    }
}
