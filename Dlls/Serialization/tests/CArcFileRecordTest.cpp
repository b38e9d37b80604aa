// The arc record: its 40 bytes against the layout table, the centre, radii and sub-kind it takes from
// the editor's rectangle, the placement relative to an objects file's origin, the conversion scale
// and the editor record it gives back.
#include "Records/CArcFileRecord.h"

#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "ExpectedBytes.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "ServiceDoubles.h"

namespace
{
// Runs the record's own Serialize on a storing archive. Comparing these bytes compares each stored
// field at once, which is how the tests below check loading and copying.
std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Builds the editor's side of an arc from two corners of its rectangle and the two points where
// the curve starts and ends.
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

// A new record is stored without any conversion, so this test needs no service doubles.
TEST(ArcFileRecord, ANewArcStoresTheFigureBlockWithLength26AndTheArcDefaults)
{
    CArcFileRecord record;
    ExpectedBytes expected;
    // These 14 bytes end with the length, which counts what follows: 6 bytes of the block, 4 for
    // the sub-kind and reserved part, 8 for centre and radii and 8 for the points make 26.
    // Together that is the record size of 40.
    expected.U8(2).U8(2).U8(1).U8(1).I16(1).I16(1).I16(1).I16(1).I16(26); // figure block
    expected.U8(0).U8(0).U8(1).U8(1).U8(0).U8(1);
    expected.U8(2).U8(0).U16(0);                              // sub-kind, reserved
    expected.I16(1).I16(1).I16(1).I16(1);                     // centre, radii
    expected.I16(0).I16(0).I16(0).I16(0);                     // start and end points
    EXPECT_EQ(expected.Bytes(), Store(record));
    EXPECT_EQ(40u, record.GetRecordSize());
    EXPECT_EQ(11, record.GetKindCode());
    EXPECT_EQ(20047u, record.GetKindTextId());

    CArcFileRecord loaded;
    ArchiveImage::Load(expected.Bytes(), [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(expected.Bytes(), Store(loaded));
}

TEST(ArcFileRecord, CentreRadiiAndSubKindComeFromTheEditorsRectangle)
{
    // The conversion asks the project manager for the scale, so the doubles must exist before
    // FromEditorObject runs.
    ServiceDoubles services;
    // The first row has the sum 30, so the centre is 15 and the radius |10 - 20 - 1| / 2 = 5. In
    // the second the sums are 31 and 25, which give centre 15, 12 and radii 11 / 2 = 5 and 5 / 2 =
    // 2. In the last, -9 and -2 sum to -11, so the centre is 5 and the radius 7 / 2 = 3. Sub-kind
    // 2 goes with equal radii here, 5 with different ones.
    const struct
    {
        int left, top, right, bottom;
        uint8_t subKind;
        int16_t centreX, centreY, radiusX, radiusY;
    } cases[] = {
        {10, 10, 20, 20, 2, 15, 15, 5, 5},  // even sums: |left - right - 1| / 2
        {10, 10, 21, 15, 5, 15, 12, 5, 2},  // odd sums: |left - right| / 2
        {0, 0, 0, 0, 2, 0, 0, 0, 0},        // a point
        {-9, -4, -2, 4, 5, 5, 0, 3, 4},     // the centre is the absolute half of the sum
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
        EXPECT_EQ(c.left, arc.m_StartX);
        EXPECT_EQ(c.right, arc.m_EndX);
        EXPECT_EQ(26, record.m_Block.m_DataLength);
    }
}

// Covers the whole way from the editor through the archive and back. The start and end points are
// not corners of the rectangle, so mixing up the two pairs would show.
TEST(ArcFileRecord, TheEditorsArcComesBackFromTheSavedRecord)
{
    ServiceDoubles services;
    CArcFileRecord saved;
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

    // Comparing the stored bytes checks that AssignArc takes over every stored field, without
    // naming them here.
    CArcFileRecord copy;
    copy.AssignArc(loaded);
    EXPECT_EQ(Store(loaded), Store(copy));
}

TEST(ArcFileRecord, InAnObjectsFileThePointsAreRelativeToTheOriginAndTheRectangleSurroundsTheCentre)
{
    ServiceDoubles services;
    CArcFileRecord record;
    // The origin has to be set before the conversion, which subtracts it. The editor's centre
    // (120, 220) becomes (20, 20), and the start point (130, 220) becomes (30, 20).
    record.SetPlacement(CFigureFileRecord::kObjectsFilePlacement, 100, 200);
    record.FromEditorObject(Arc(110, 210, 130, 230, {130, 220}, {120, 210}));
    EXPECT_EQ(20, record.m_Arc.m_CentreX);
    EXPECT_EQ(20, record.m_Arc.m_CentreY);
    EXPECT_EQ(10, record.m_Arc.m_RadiusX) << "radii are not moved";
    EXPECT_EQ(30, record.m_Arc.m_StartX);
    EXPECT_EQ(20, record.m_Arc.m_StartY);
    EXPECT_EQ(20, record.m_Arc.m_EndX);
    EXPECT_EQ(10, record.m_Arc.m_EndY);

    // The rectangle is centre minus and plus radius, 20 - 10 and 20 + 10. The origin is not added
    // back, so the editor gets 10 to 30 and not 110 to 130.
    ArcFigureRecord back;
    record.ToEditorObject(back);
    EXPECT_EQ(CPoint(10, 10), back.m_StartPoint);
    EXPECT_EQ(CPoint(30, 30), back.m_EndPoint);
}

TEST(ArcFileRecord, CentreRadiiAndPointsPassThroughTheConversionScale)
{
    ServiceDoubles services;
    // lParam points to a pair of numbers, horizontal then vertical, scaled in place. The factors 2
    // and 3 differ so that a swapped pair gives wrong results.
    services.m_projects.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_PM_SCALE_FOR_CONVERSION)
                return 0;
            auto* pair = reinterpret_cast<int32_t*>(lParam);
            pair[0] *= 2;
            pair[1] *= 3;
            return 1;
        });
    CArcFileRecord record;
    // Unscaled, this square has centre 15, radii 5 and sub-kind 2, as in the table above. The
    // sub-kind is therefore chosen after scaling, from 10 and 15.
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
