// The meter: its dial geometry and scale texts, the drawing of face, zones and needle, and the
// optional device words registered, moved and checked exactly while their flags are 1.
#include <gtest/gtest.h>

#include "Window/CScreenEntitiesWnd.h"
#include "ScreenEntitiesSeries.h"

#include <cmath>

#include "ChartsAndGraphs/CMeter.h"
#include "Canvas.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "ChartsAndGraphs/MeterDialLayout.h"
#include "PartOwnersTest.h"

namespace
{
using namespace MeterFields;

// Gives a 200 by 120 part at the origin with four major divisions. The scale limits, the zone
// count and the colours stay as the record's constructor leaves them, and several tests rely on
// that: limits of 0 and 100, one zone and a white face.
MeterRecord Meter(uint32_t type)
{
    MeterRecord record;
    MeterType(record) = type;
    PartFields::DesignSource(record) = DESIGN_FROM_LIBRARY;
    record.m_StartPoint = CPoint(0, 0);
    record.m_EndPoint = CPoint(200, 120);
    ScaleShown(record) = 1;
    NumbersShown(record) = 1;
    Scale(record).m_MajorDivisionCount = 4;
    Scale(record).m_MinorDivisionCount = 1;
    return record;
}

// Takes signed counts although the fields are unsigned, so that a case can store a damaged value:
// -3 is kept as 65533.
void SetDivisions(MeterRecord& record, int16_t major, int16_t minor)
{
    Scale(record).m_MajorDivisionCount = static_cast<uint16_t>(major);
    Scale(record).m_MinorDivisionCount = static_cast<uint16_t>(minor);
}

// Puts a space after every text, the last one too. An empty result therefore means no labels at
// all, while a single empty label would give one space.
std::string Joined(const std::vector<CString>& texts)
{
    std::string all;
    for (const CString& text : texts)
        all += std::string(static_cast<LPCSTR>(text)) + " ";
    return all;
}

// Adds a design double that answers only the layout request. For the 200 by 120 meter it gives 0,
// 0, 200 and 120, the same area that the layout tests pass directly, so the centres and radii
// expected there also hold for the drawing tests.
class MeterTest : public PartOwnersTest
{
protected:
    // The design's text area is the whole part rectangle.
    SlotDouble m_designs{m_process.Table(), SLOT_REPRESENTATION, [](UINT m, WPARAM w, LPARAM l) {
                             if (m != WM_REP_LAYOUT_DESIGN)
                                 return LRESULT(0);
                             const auto& part = *reinterpret_cast<PartsRecord*>(w);
                             auto* offsets = reinterpret_cast<int32_t*>(l);
                             offsets[0] = offsets[1] = 0;
                             offsets[2] = part.m_EndPoint.x - part.m_StartPoint.x;
                             offsets[3] = part.m_EndPoint.y - part.m_StartPoint.y;
                             return LRESULT(1);
                         }};
};

TEST(MeterDialLayoutTest, EachMeterTypeHasItsCentreAndRadius)
{
    const RECT area = {0, 0, 200, 120};
    MeterRecord half = Meter(1);
    MeterDialLayout dial = MeterDialLayout::Of(half, area);
    ASSERT_TRUE(dial.valid);
    EXPECT_DOUBLE_EQ(100, dial.centreX);
    EXPECT_DOUBLE_EQ(116, dial.centreY);
    // The expected radii fit half the width less 36: 100 - 36 = 64 here, and 36.5 - 36 = 0.5 for
    // the 73 wide area further down, which counts as no radius.
    EXPECT_DOUBLE_EQ(64, dial.radius);
    EXPECT_DOUBLE_EQ(180, dial.startAngle);
    EXPECT_DOUBLE_EQ(360, dial.EndAngle());

    MeterRecord quarter = Meter(0);
    dial = MeterDialLayout::Of(quarter, area);
    EXPECT_DOUBLE_EQ(120, dial.centreY);
    // The width that counts is 200 - 72 = 128, and 128 / 1.41377 = 90.538. An exact quarter of pi
    // would give 90.510, so the tolerance of 0.001 tells the two constants apart.
    EXPECT_NEAR(90.538, dial.radius, 0.001) << "the width over 2 cos 0.785714285, below B - Ti = 100";
    ZonesFlag(quarter) = 1;
    // With zones the face shrinks to leave room for the ring: 75.448 is five sixths of 90.538.
    EXPECT_NEAR(75.448, MeterDialLayout::Of(quarter, area).faceRadius, 0.001);

    MeterRecord threeQuarters = Meter(2);
    dial = MeterDialLayout::Of(threeQuarters, area);
    EXPECT_DOUBLE_EQ(135, dial.startAngle);
    EXPECT_DOUBLE_EQ(60, dial.centreY) << "((120 - 20) + 20) / 2";
    // Here the height is the limit: half of 100 - 20 is 40, less than the 64 that the width would
    // allow.
    EXPECT_DOUBLE_EQ(40, dial.radius);

    MeterRecord tiny = Meter(1);
    dial = MeterDialLayout::Of(tiny, RECT{0, 0, 73, 120});
    EXPECT_EQ(0, dial.radius) << "a radius below 1 is none";
    EXPECT_EQ(0, dial.needleBase);
    MeterRecord unknown = Meter(3);
    EXPECT_FALSE(MeterDialLayout::Of(unknown, area).valid) << "no dial of type 3";
}

TEST(MeterDialLayoutTest, PointsAreTruncatedTowardZero)
{
    // Each row holds the inner and outer end of a tick, at 64 and 74 from the centre. Angles grow
    // clockwise on the screen, where y points down, so 270 degrees is straight up. At 225 degrees
    // 64 * 0.7071 = 45.25 becomes 45 and 74 * 0.7071 = 52.33 becomes 52.
    const POINT ticks[][2] = {{{-64, 0}, {-74, 0}}, {{-45, -45}, {-52, -52}}, {{0, -64}, {0, -74}}};
    for (int i = 0; i < 3; ++i)
    {
        const double angle = 180 + 45 * i;
        EXPECT_EQ(ticks[i][0].x, MeterDialLayout::PointAt(angle, 64).x) << angle;
        EXPECT_EQ(ticks[i][0].y, MeterDialLayout::PointAt(angle, 64).y) << angle;
        EXPECT_EQ(ticks[i][1].x, MeterDialLayout::PointAt(angle, 74).x) << angle;
        EXPECT_EQ(ticks[i][1].y, MeterDialLayout::PointAt(angle, 74).y) << angle;
    }
    // This point separates truncation from the other roundings: -76 * 0.7071 = -53.74 becomes -53,
    // where rounding to nearest or downward would give -54.
    EXPECT_EQ(-53, MeterDialLayout::PointAt(225, 76).x);
}

// A scale of n major divisions has n + 1 labels, and a count of zero or less has none.
// Whole-number labels lose their fraction: with 12 divisions the second step is 16.67 and reads
// 16. A limit from a device hides its own label and every label between the limits, since those
// depend on both, while a constant limit at the other end stays readable. Data type 6 shows three
// decimals, also in the placeholder.
TEST(MeterScaleTest, LabelsRunFromTheMinimumToTheMaximumItself)
{
    struct Case
    {
        double minimum;
        double maximum;
        int16_t majors;
        uint32_t minimumFromAddress;
        uint32_t maximumFromAddress;
        uint32_t dataType;
        const char* labels;
    };
    const Case cases[] = {
        {0, 100, 4, 0, 0, 0, "0 25 50 75 100 "},
        {0, 100, 12, 0, 0, 0, "0 8 16 25 33 41 50 58 66 75 83 91 100 "},
        {-50, 50, 4, 0, 0, 0, "-50 -25 0 25 50 "},
        {10, -10, 2, 0, 0, 0, "10 10 -10 "},
        {0, 100, 2, 0, 1, 0, "0 *** *** "},
        {0, 100, 2, 1, 0, 0, "*** *** 100 "},
        {0, 100, 2, 1, 1, 0, "*** *** *** "},
        {0, 100, 2, 0, 1, 6, "0.000 ***.*** ***.*** "},
        {0, 12.5, 1, 0, 0, 6, "0.000 12.500 "},
        {0, 100, 0, 0, 0, 0, ""},
        {0, 100, -3, 0, 0, 0, ""},
    };
    for (const Case& c : cases)
    {
        MeterRecord record = Meter(1);
        record.SetScaleMinimum(c.minimum);
        record.ScaleMaximum() = c.maximum;
        SetDivisions(record, c.majors, 1);
        MinimumFromAddress(record) = c.minimumFromAddress;
        MaximumFromAddress(record) = c.maximumFromAddress;
        DataType(record) = c.dataType;
        EXPECT_EQ(c.labels, Joined(CMeter::ScaleLabels(record))) << c.minimum << ".." << c.maximum << "/" << c.majors;
    }
}

// The Cimo labels are plain numbers whatever the device settings; the Rask ones show "***" for a limit
// from a device, and a float scale's labels are whole numbers in both.
TEST(MeterScaleTest, TheSeriesScalesLabelRoundedDownNumbersAndPlaceholders)
{
    // The Plain row sets both device flags and still expects every number. The Placeholder rows
    // then go through the four combinations of the flags.
    const struct
    {
        ScaleStyle style;
        uint32_t minimumFromAddress, maximumFromAddress;
        const char* labels;
    } cases[] = {
        {ScaleStyle::Plain, 1, 1, "0 25 50 75 100 "},
        {ScaleStyle::Placeholder, 0, 0, "0 25 50 75 100 "},
        {ScaleStyle::Placeholder, 1, 0, "*** *** *** *** 100 "},
        {ScaleStyle::Placeholder, 0, 1, "0 *** *** *** *** "},
        {ScaleStyle::Placeholder, 1, 1, "*** *** *** *** *** "},
    };
    for (const auto& c : cases)
    {
        MeterRecord record = Meter(1);
        record.SetScaleMinimum(0);
        record.ScaleMaximum() = 100;
        SetDivisions(record, 4, 1);
        DataType(record) = 6;
        MinimumFromAddress(record) = c.minimumFromAddress;
        MaximumFromAddress(record) = c.maximumFromAddress;
        EXPECT_EQ(c.labels, Joined(CMeter::SeriesScaleLabels(record, c.style))) << c.labels;
    }
}

TEST(MeterScaleTest, ZoneBoundsAreTheRecordsOrEqualSharesAndNeverPastFiveZones)
{
    MeterRecord record = Meter(1);
    ZoneCount(record) = 3;
    ZoneBoundary(record, 1) = 30;
    ZoneBoundary(record, 2) = 70;
    EXPECT_EQ((std::vector<double>{0, 30, 70, 100}), CMeter::ZoneBounds(record));

    // One boundary from a device is enough to drop all the stored ones. The constant 30 is given
    // up too, and the three zones become equal shares of 33.3 each.
    BoundaryFromAddress(record, 2) = 1;
    const std::vector<double> equal = CMeter::ZoneBounds(record);
    ASSERT_EQ(4u, equal.size());
    EXPECT_NEAR(100.0 / 3, equal[1], 1e-9);
    EXPECT_NEAR(200.0 / 3, equal[2], 1e-9);

    MeterRecord damaged = Meter(1);
    ZoneCount(damaged) = 9;
    EXPECT_EQ(6u, CMeter::ZoneBounds(damaged).size()) << "five zones: the record has no more colours";
    ZoneCount(damaged) = 0;
    EXPECT_TRUE(CMeter::ZoneBounds(damaged).empty());
    // As a signed number this count is -1. It gives no zones, as 0 does, and is not cut down to
    // five like 9.
    ZoneCount(damaged) = 0xFFFFFFFFu;
    EXPECT_TRUE(CMeter::ZoneBounds(damaged).empty());
    ZoneCount(damaged) = 2;
    // The maximum now equals the minimum of 0, so no share of the range can be worked out.
    damaged.ScaleMaximum() = 0;
    EXPECT_TRUE(CMeter::ZoneBounds(damaged).empty()) << "a scale without a range has no zones";
    // With a limit from a device the stored range no longer matters: the two zones split 0 to 100
    // although the stored maximum is still 0.
    MinimumFromAddress(damaged) = 1;
    EXPECT_EQ((std::vector<double>{0, 50, 100}), CMeter::ZoneBounds(damaged)) << "a device word gives equal zones";
}

// A half dial with three zones (30 and 70 between 0 and 100): each zone's colour in the ring at its
// middle angle, the face inside the ring, the needle over it pointing at the start of the scale.
TEST_F(MeterTest, TheDialDrawsZonesFaceAndNeedleAroundItsCentre)
{
    // The half dial spans 180 degrees from 180, so boundary 30 lies at 180 + 54 = 234 and boundary
    // 70 at 180 + 126 = 306. The zones' middles are then 207, 270 and 333.
    MeterRecord record = Meter(1);
    ZonesFlag(record) = 1;
    ZoneCount(record) = 3;
    ZoneBoundary(record, 1) = 30;
    ZoneBoundary(record, 2) = 70;
    record.m_ZoneColour1 = RGB(255, 0, 0);
    record.m_ZoneColour2 = RGB(0, 255, 0);
    record.m_ZoneColour3 = RGB(0, 0, 255);
    FaceColour(record) = RGB(255, 255, 0);
    NeedleColour(record) = RGB(255, 0, 255);
    ScaleColour(record) = RGB(0, 0, 128);
    SetDivisions(record, 4, 2);
    CMeter part(CREATION_SERIALIZER_COPY, record);
    // The canvas is 20 larger each way than the part.
    Canvas canvas(220, 140);
    EditorViewOptions view;
    part.Draw(&canvas.dc, &view);
    EXPECT_TRUE(canvas.Restored());
    // The start value is not zero, so a failed query cannot pass for a restored origin.
    POINT origin = {9, 9};
    GetViewportOrgEx(canvas.dc, &origin);
    EXPECT_EQ(0, origin.x);
    EXPECT_EQ(0, origin.y);
    // Measures from the half dial's centre (100, 116). Distance 59 falls in the zone ring, which
    // runs from 64 * 5 / 6 = 53.3 to 64, and distances above 64 reach only the ticks.
    auto at = [&canvas](double angle, double distance) {
        const POINT p = MeterDialLayout::PointAt(angle, distance);
        return canvas.At(100 + p.x, 116 + p.y);
    };
    EXPECT_EQ(RGB(255, 0, 0), at(207, 59)) << "zone 1, 180 to 234 degrees";
    EXPECT_EQ(RGB(0, 255, 0), at(270, 59)) << "zone 2, 234 to 306";
    EXPECT_EQ(RGB(0, 0, 255), at(333, 59)) << "zone 3, 306 to 360";
    EXPECT_EQ(RGB(255, 255, 0), at(270, 30)) << "the inner face";
    EXPECT_EQ(RGB(255, 0, 255), canvas.At(100 - 30, 116)) << "the needle toward 180 degrees";
    EXPECT_EQ(RGB(0, 0, 128), canvas.At(100 - 45, 116)) << "past its end, 10 short of its base: the outline's radius";
    EXPECT_EQ(RGB(0, 0, 128), canvas.At(100 - 70, 116)) << "the major tick at 180 degrees";
    EXPECT_EQ(RGB(0, 0, 128), at(225, 69)) << "the major tick at 225 degrees";
    // Four major divisions with two minor ones each put a major tick every 45 degrees and a minor
    // one every 22.5. So 202.5 has a minor tick, and 213.75 is midway between that and the major
    // tick at 225.
    EXPECT_EQ(RGB(0, 0, 128), at(202.5, 66)) << "the minor tick halfway between";
    EXPECT_EQ(RGB(255, 255, 255), at(213.75, 66)) << "no tick between minor and major";
}

// Damaged records: no division by zero and no colour past the fifth; a type without a dial draws none.
TEST_F(MeterTest, DamagedScalesDrawOnlyWhatIsDefined)
{
    struct Case
    {
        const char* what;
        uint32_t type;
        int16_t majors;
        int16_t minors;
        uint32_t zones;
        double maximum;
    };
    const Case cases[] = {
        {"no major division", 1, 0, 1, 1, 100},  {"no minor division", 2, 4, 0, 2, 100},
        {"nine zones", 1, 4, 1, 9, 100},         {"a scale of no range", 0, 4, 1, 3, 0},
        {"no dial of type 7", 7, 4, 1, 3, 100},
    };
    for (const Case& c : cases)
    {
        MeterRecord record = Meter(c.type);
        SetDivisions(record, c.majors, c.minors);
        ZonesFlag(record) = 1;
        ZoneCount(record) = c.zones;
        record.ScaleMaximum() = c.maximum;
        CMeter part(CREATION_SERIALIZER_COPY, record);
        Canvas canvas(220, 140);
        EditorViewOptions view;
        part.Draw(&canvas.dc, &view);
        EXPECT_TRUE(canvas.Restored()) << c.what;
        // The comparison is true only for type 7, so a single line asks for an empty canvas there
        // and for some ink with types 0 to 2.
        EXPECT_EQ(c.type > 2, canvas.Ink().IsRectEmpty()) << c.what << ": the outline is drawn when there is a dial";
    }
}

// Boundary k gets address 10 + k, so the flags on boundaries 2 and 4 must show up as uses of 12
// and 14, while 11 and 13 stay at 0. The common address has no flag and is held in any case.
TEST_F(MeterTest, OptionalAddressesAreRegisteredExactlyWhileTheirFlagsAreSet)
{
    MeterRecord record = Meter(1);
    CommonAddress(record) = 1;
    MinimumAddress(record) = 2;
    MaximumAddress(record) = 3;
    for (int k = 1; k <= 4; ++k)
        BoundaryAddress(record, k) = 10 + static_cast<uint32_t>(k);
    MinimumFromAddress(record) = 1;
    BoundaryFromAddress(record, 2) = 1;
    BoundaryFromAddress(record, 4) = 1;
    MaximumFromAddress(record) = 1;
    CMeter part(CREATION_LOADED, record);
    EXPECT_EQ(Holdings({1, 2, 3, 11, 12, 13, 14}, {}), "a1=1 a2=1 a3=1 a11=0 a12=1 a13=0 a14=1 ");

    MeterRecord constantMinimum(part.Record());
    MinimumFromAddress(constantMinimum) = 0;
    // Replacing the record must leave the unchanged addresses at one use, not two, and give up
    // only address 2, whose flag was cleared.
    ASSERT_EQ(1, part.SetRecord(&constantMinimum));
    EXPECT_EQ(Holdings({1, 2, 3, 12, 14}, {}), "a1=1 a2=0 a3=1 a12=1 a14=1 ");

    // Releasing gives back what the current record holds. Address 2 was already given up and must
    // stay at 0.
    part.ReleaseReferences();
    EXPECT_EQ(Holdings({1, 2, 3, 12, 14}, {}), "a1=0 a2=0 a3=0 a12=0 a14=0 ");
}

// The sheet's pages register what the user changes; a cancelled sheet moves it back.
TEST_F(MeterTest, ACancelledSheetMovesAChangedBoundaryAddressBack)
{
    MeterRecord record = Meter(1);
    CommonAddress(record) = 1;
    BoundaryAddress(record, 3) = 13;
    BoundaryFromAddress(record, 3) = 1;
    CMeter part(CREATION_LOADED, record);
    // The double plays the user: it edits the record it is handed and moves one use from 13 to 23,
    // as the pages would. The answer IDCANCEL then obliges the part to move that use back and to
    // keep its old record.
    SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER, [this](UINT m, WPARAM, LPARAM l) {
        if (m != WM_DLGLOADER_RUN_DIALOG)
            return LRESULT(0);
        auto& edited = *reinterpret_cast<MeterRecord*>(l);
        BoundaryAddress(edited, 3) = 23;
        --m_addresses.uses[13];
        ++m_addresses.uses[23];
        return LRESULT(IDCANCEL);
    });
    EXPECT_EQ(0, part.EditProperties());
    EXPECT_EQ(Holdings({1, 13, 23}, {}), "a1=1 a13=1 a23=0 ");
    EXPECT_EQ(13u, BoundaryAddress(part.Record(), 3));
}

TEST_F(MeterTest, TheCheckCountsEveryAddressInUseAndNamesTheFirstProblem)
{
    MeterRecord record = Meter(1);
    PartFields::Name(record) = "Meter_7";
    MaximumAddress(record) = 3;
    BoundaryAddress(record, 1) = 0;
    // The common address is never set, so each case starts from one problem. A boundary flag with
    // address 0 adds a second, and maximum address 3 adds none because the device manager knows
    // it.
    CMeter part(CREATION_SERIALIZER_COPY, record);
    struct Case
    {
        const char* what;
        uint32_t maximumFlag;
        uint32_t boundaryFlag;
        uint32_t problems;
    };
    const Case cases[] = {{"the unset common address alone", 0, 0, 1},
                          {"and the boundary without an address", 0, 1, 2},
                          {"a maximum address the device manager knows", 1, 0, 1}};
    for (const Case& c : cases)
    {
        MaximumFromAddress(part.Record()) = c.maximumFlag;
        BoundaryFromAddress(part.Record(), 1) = c.boundaryFlag;
        // A new check record for each case keeps the counts from adding up. Its 640 by 480 screen
        // holds the whole 200 by 120 part.
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        ASSERT_EQ(1, part.Notify(NOTIFY_CHECK_OBJECT, &check));
        EXPECT_EQ(c.problems, check.AddressProblemCount()) << c.what;
        EXPECT_STREQ("Meter_7", check.FirstProblemName()) << c.what;
        EXPECT_TRUE(part.HasProblem()) << c.what;
    }
}

TEST_F(MeterTest, ARebuiltMeterTakesItsDialFromTheImportVariantAndOnlyTypeAndNeedleFromDefaults)
{
    // The given record brings only its common object data: any other variant keeps the new meter's type.
    const std::pair<uint16_t, uint32_t> variants[] = {{15, 0}, {16, 1}, {17, 2}, {18, 0}, {0, 0}};
    for (const auto& variant : variants)
    {
        MeterRecord record = Meter(2);
        record.m_PictureImportFlag = 1;
        record.m_NamedRecordWord = variant.first;
        CMeter part(CREATION_NAMED, record);
        EXPECT_EQ(variant.second, MeterType(part.Record())) << "variant " << variant.first;
    }

    // The double must be in place before the part is constructed, because the constructor asks for
    // the defaults. Its face colour and zone count differ from the record's own, so copying too
    // much would show in the last two checks.
    SlotDouble defaults(m_process.Table(), SLOT_SCREEN_ENTITIES, [](UINT m, WPARAM, LPARAM l) {
        if (m != WM_SE_GET_KIND_DEFAULTS)
            return LRESULT(0);
        auto& kind = *reinterpret_cast<MeterRecord*>(l);
        MeterType(kind) = 1;
        NeedleColour(kind) = RGB(1, 2, 3);
        FaceColour(kind) = RGB(4, 5, 6);
        ZoneCount(kind) = 4;
        return LRESULT(1);
    });
    MeterRecord record = Meter(2);
    record.m_PictureImportFlag = 0;
    CMeter part(CREATION_NAMED, record);
    EXPECT_EQ(1u, MeterType(part.Record()));
    EXPECT_EQ(RGB(1, 2, 3), NeedleColour(part.Record()));
    EXPECT_EQ(0xFFFFFFu, FaceColour(part.Record())) << "every other setting stays";
    EXPECT_EQ(1u, ZoneCount(part.Record()));
}

TEST_F(MeterTest, StartPagesAndRemapping)
{
    CMeter part;
    // Each row holds the clicked item, the extended settings flag and the expected page. The flag
    // decides the page for item 9. One part runs through all rows, so the last one also shows that
    // item 1 goes back to page 0 instead of staying at 5.
    const int pages[][3] = {{9, 0, 0}, {9, 1, 4}, {10, 0, 5}, {1, 1, 0}};
    for (const auto& page : pages)
    {
        ExtendedSettings(part.Record()) = static_cast<uint32_t>(page[1]);
        part.SelectStartPage(page[0]);
        EXPECT_EQ(page[2], StartPage(part.Record())) << "item " << page[0];
    }
    CommonAddress(part.Record()) = 1;
    MinimumAddress(part.Record()) = 2;
    AddressHandleMap handles;
    handles[7] = 8;
    EXPECT_EQ(0, part.CollectReferences(&handles)) << "a map without the meter's handles changes nothing";
    // The map leads from old handles to new ones. Address 2 now has an entry, but it is replaced
    // only once the minimum's flag is 1, and the result 1 reports that something changed.
    handles[2] = 20;
    EXPECT_EQ(0, part.CollectReferences(&handles)) << "the minimum is no address while its flag is 0";
    MinimumFromAddress(part.Record()) = 1;
    EXPECT_EQ(1, part.CollectReferences(&handles));
    EXPECT_EQ(20u, MinimumAddress(part.Record()));
}

// The Cimo meter draws its zones at the record's boundaries even while one comes from a device.
TEST_F(MeterTest, TheCimoMeterDrawsTheRecordsZonesWhateverTheDevices)
{
    CScreenEntitiesWnd window(CimoScreenEntitiesSeries());
    window.Initialize();
    // Registering the window under this slot is what makes the Cimo rules apply to the calls
    // below.
    m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, window.GetSafeHwnd());
    MeterRecord record = Meter(1);
    ZoneCount(record) = 3;
    ZoneBoundary(record, 1) = 30;
    ZoneBoundary(record, 2) = 70;
    BoundaryFromAddress(record, 2) = 1;
    MinimumFromAddress(record) = 1;
    // With the ordinary meter a flagged boundary 2 would turn these bounds into equal thirds.
    EXPECT_EQ((std::vector<double>{0, 30, 70, 100}), CMeter::ZoneBounds(record));
    // The window ends with this test, so the slot is emptied first and the table keeps no handle
    // to it.
    m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
}

// The Cimo meter has only its own address; its range and zone addresses stay in the record untouched.
TEST_F(MeterTest, TheCimoMeterHoldsOnlyItsOwnAddress)
{
    CScreenEntitiesWnd window(CimoScreenEntitiesSeries());
    window.Initialize();
    m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, window.GetSafeHwnd());
    MeterRecord record = Meter(1);
    CommonAddress(record) = 1;
    MinimumAddress(record) = 2;
    BoundaryAddress(record, 1) = 11;
    MinimumFromAddress(record) = 1;
    BoundaryFromAddress(record, 1) = 1;
    {
        CMeter part(CREATION_LOADED, record);
        // Both flags are 1, which would register 2 and 11 for the ordinary meter. Here only the
        // common address gains a use.
        EXPECT_EQ(Holdings({1, 2, 11}, {}), "a1=1 a2=0 a11=0 ");
        AddressHandleMap handles;
        handles[2] = 20;
        // The map has an entry for the flagged minimum, the case that gives 1 and address 20 in
        // the ordinary meter. Here the result is 0 and the address stays 2.
        EXPECT_EQ(0, part.CollectReferences(&handles));
        EXPECT_EQ(2u, MinimumAddress(part.Record()));
        part.ReleaseReferences();
    }
    m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
}
} // namespace
