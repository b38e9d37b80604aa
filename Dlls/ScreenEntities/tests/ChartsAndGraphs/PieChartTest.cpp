// The pie chart: equal sectors clockwise from twelve o'clock or equal bands, at the view's zoom; one
// registered address per item, moved back whole by a cancelled sheet; a chart without items is a
// problem of the check.
#include <gtest/gtest.h>

#include <algorithm>

#include "ChartsAndGraphs/CMeter.h"
#include "ChartsAndGraphs/CPieChart.h"
#include "Canvas.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/RepresentationManager/SingleLayerRequest.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "PartOwnersTest.h"

namespace
{
using namespace PieChartFields;

// Four clearly different colours let a drawing test find an item's pixels by colour alone. That
// works for up to four items, since a fifth would repeat the first colour.
const COLORREF kColours[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(200, 0, 200)};

// Hollow items (pattern 1) of the given addresses, in the colours above.
PieChartRecord Chart(uint32_t style, std::initializer_list<uint32_t> addresses)
{
    // The rectangle starts at the origin and is 100 by 100, so at zoom 1 chart coordinates equal
    // canvas coordinates and the tests can write their expected boxes down directly.
    PieChartRecord record;
    ChartStyle(record) = style;
    PartFields::DesignSource(record) = DESIGN_FROM_LIBRARY;
    record.m_StartPoint = CPoint(0, 0);
    record.m_EndPoint = CPoint(100, 100);
    int i = 0;
    for (uint32_t address : addresses)
    {
        PieSectorEntry item;
        ItemAddress(item) = address;
        // The index wraps after four, so the eight-item chart of the registration test stays
        // inside the array and merely repeats colours.
        ItemColour(item) = kColours[i++ % 4];
        ItemPattern(item) = 1;
        record.m_Sectors.Add(item);
    }
    return record;
}

// The box around every pixel of the colour; empty when there is none.
CRect BoxOf(const Canvas& canvas, COLORREF colour)
{
    // The box starts inside out: left and top at the canvas size, right and bottom at -1. The
    // first matching pixel therefore sets all four sides through min and max.
    CRect box(canvas.extent.right, canvas.extent.bottom, -1, -1);
    for (int y = 0; y < canvas.extent.bottom; ++y)
        for (int x = 0; x < canvas.extent.right; ++x)
            if (canvas.At(x, y) == colour)
                box = CRect(std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                            std::max<LONG>(box.bottom, y + 1));
    // A match makes the right side at least 1, because sides are stored as x + 1 and y + 1. A
    // negative value can only mean that no pixel had the colour.
    return box.right < 0 ? CRect(0, 0, 0, 0) : box;
}

// Whether the colour was drawn, and only inside the box (with a pixel of play for the arc's ends).
bool OnlyInside(const Canvas& canvas, COLORREF colour, CRect box)
{
    const CRect drawn = BoxOf(canvas, colour);
    // One pixel is allowed on every side: the quarter (50, 0, 100, 50) is tested as (49, -1, 101,
    // 51).
    box.InflateRect(1, 1);
    // The empty test comes first so that a colour never drawn fails instead of passing as inside.
    // PtInRect leaves out the right and bottom edges, which suits the top left pixel; the far
    // sides are already one past the last pixel and are compared with <=.
    return !drawn.IsRectEmpty() && box.PtInRect(drawn.TopLeft()) && drawn.right <= box.right &&
           drawn.bottom <= box.bottom;
}

class PieChartTest : public PartOwnersTest
{
};

TEST_F(PieChartTest, FourItemsAreQuartersClockwiseFromTwelveAtTheViewsZoom)
{
    struct Case
    {
        float zoom;
        int size;
    };
    // The canvas of 220 leaves 20 pixels beyond the larger chart, so drawing past the zoomed
    // rectangle would be seen at both zooms.
    for (const Case c : {Case{1.0f, 100}, Case{2.0f, 200}})
    {
        CPieChart part(CREATION_SERIALIZER_COPY, Chart(kPieStyle, {1, 2, 3, 4}));
        Canvas canvas(220);
        EditorViewOptions view;
        view.m_Zoom = c.zoom;
        part.Draw(&canvas.dc, &view);
        EXPECT_TRUE(canvas.Restored());
        // The centre is at 50 for zoom 1 and at 100 for zoom 2. As y grows downwards, clockwise
        // from twelve means upper right, lower right, lower left, upper left.
        const int half = c.size / 2;
        // Each quarter's arc lies in its own quadrant (the radials are shared with the next item).
        EXPECT_TRUE(OnlyInside(canvas, kColours[0], CRect(half, 0, c.size, half))) << c.zoom;
        EXPECT_TRUE(OnlyInside(canvas, kColours[1], CRect(half, half, c.size, c.size))) << c.zoom;
        EXPECT_TRUE(OnlyInside(canvas, kColours[2], CRect(0, half, half, c.size))) << c.zoom
                                                                                   << BoxOf(canvas, kColours[2]).left;
        EXPECT_TRUE(OnlyInside(canvas, kColours[3], CRect(0, 0, half, half))) << c.zoom;
        // Equality is stricter than the quarter tests: ink missing at an edge fails as well as ink
        // outside, without any pixel of play.
        EXPECT_EQ(CRect(0, 0, c.size, c.size), canvas.Ink()) << "the chart covers its zoomed rectangle";
    }
}

TEST_F(PieChartTest, BandsShareTheAreaInWholePixelsInsideAFramedDesign)
{
    struct Case
    {
        const char* what;
        uint32_t style;
        LRESULT unframed;
        CRect firstBand;
    };
    // Three bands over 100 pixels take 100 / 3 = 33 whole pixels each. Inside a frame 5 pixels go
    // at each side, leaving 90, so the first row runs from 5 to 5 + 30 = 35.
    const Case cases[] = {
        {"rows of an unframed design", kRowsStyle, 1, CRect(0, 0, 100, 33)},
        {"rows inside a frame", kRowsStyle, 0, CRect(5, 5, 95, 35)},
        {"columns of an unframed design", 0, 1, CRect(0, 0, 33, 100)},
    };
    for (const Case& c : cases)
    {
        // The double must be in its slot before Draw asks for the design. It captures the case by
        // reference, which holds because it is destroyed at the end of the same pass.
        SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, [&c](UINT m, WPARAM, LPARAM l) {
            auto* request = reinterpret_cast<SingleLayerRequest*>(l);
            if (m != WM_REP_IS_SINGLE_LAYER_DESIGN || request->m_TypeCode != TYPE_PIE_CHART)
                return LRESULT(0);
            request->m_SingleLayer = static_cast<int32_t>(c.unframed);
            return LRESULT(1);
        });
        CPieChart part(CREATION_SERIALIZER_COPY, Chart(c.style, {1, 2, 3}));
        Canvas canvas(120);
        EditorViewOptions view;
        part.Draw(&canvas.dc, &view);
        EXPECT_TRUE(OnlyInside(canvas, kColours[0], c.firstBand)) << c.what;
        // OnlyInside gives only an outer limit and a smaller band would pass it. Two opposite
        // corner pixels show that the band also reaches its full size.
        EXPECT_EQ(kColours[0], canvas.At(c.firstBand.left, c.firstBand.top)) << c.what;
        EXPECT_EQ(kColours[0], canvas.At(c.firstBand.right - 1, c.firstBand.bottom - 1)) << c.what;
    }
}

TEST_F(PieChartTest, EveryItemAddressIsRegisteredAndACancelledSheetMovesAChangedOneBack)
{
    CPieChart part(CREATION_LOADED, Chart(kPieStyle, {1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Holdings({1, 4, 8}, {}), "a1=1 a4=1 a8=1 ") << "an item list longer than any fixed set";

    SlotDouble sheet(m_process.Table(), SLOT_DIALOG_LOADER, [this](UINT m, WPARAM, LPARAM l) {
        if (m != WM_DLGLOADER_RUN_DIALOG)
            return LRESULT(0);
        auto& edited = *reinterpret_cast<PieChartRecord*>(l);
        ItemAddress(edited.m_Sectors[1]) = 20;
        --m_addresses.uses[2];
        ++m_addresses.uses[20];
        return LRESULT(IDCANCEL);
    });
    EXPECT_EQ(0, part.EditProperties());
    // After the sheet the counts are a2=0 and a20=1, so the part has to release 20 and register 2
    // again. Comparing only the number of items would miss this, as it is eight before and after.
    EXPECT_EQ(Holdings({2, 20}, {}), "a2=1 a20=0 ") << "the item count did not change, the address did";
    EXPECT_EQ(2u, ItemAddress(part.Record().m_Sectors[1]));

    // The new list shares only address 1 with the old one: 1 must stay at one use, 2 to 8 must be
    // released and 9 added.
    PieChartRecord fewer = Chart(kPieStyle, {1, 9});
    ASSERT_EQ(1, part.SetRecord(&fewer));
    EXPECT_EQ(Holdings({1, 2, 8, 9}, {}), "a1=1 a2=0 a8=0 a9=1 ");
    part.ReleaseReferences();
    EXPECT_EQ(Holdings({1, 9}, {}), "a1=0 a9=0 ");
}

TEST_F(PieChartTest, APlacedChartSavesItsCopyBeforeTheKindDefaultsWhereOtherKindsSaveAfter)
{
    // One double serves both kinds. The dynamic_cast tells which record was passed, so the chart
    // gets the rows style and the meter gets type 2.
    SlotDouble defaults(m_process.Table(), SLOT_SCREEN_ENTITIES, [](UINT m, WPARAM, LPARAM l) {
        if (m != WM_SE_GET_KIND_DEFAULTS)
            return LRESULT(0);
        auto* record = reinterpret_cast<DataRecord*>(l);
        if (auto* chart = dynamic_cast<PieChartRecord*>(record))
            ChartStyle(*chart) = kRowsStyle;
        if (auto* meter = dynamic_cast<MeterRecord*>(record))
            MeterFields::MeterType(*meter) = 2;
        return LRESULT(1);
    });
    PieChartRecord given = Chart(kPieStyle, {});
    CPieChart chart(CREATION_PLACED, given);
    EXPECT_EQ(kRowsStyle, ChartStyle(chart.Record()));
    PieChartRecord saved(chart.SavedRecord());
    PieChartRecord fresh;
    // The saved copy is compared with a newly constructed record, while the current record already
    // has the rows style from the defaults.
    EXPECT_EQ(ChartStyle(fresh), ChartStyle(saved)) << "undo goes back before the defaults";

    // The meter is the counterpart: its saved record already contains type 2, so for it the copy
    // is taken after the defaults were applied.
    CMeter meter(CREATION_PLACED, MeterRecord());
    MeterRecord meterSaved(meter.SavedRecord());
    EXPECT_EQ(2u, MeterFields::MeterType(meterSaved)) << "a meter saves the record it made";
}

TEST_F(PieChartTest, TheCheckCountsAChartWithoutItemsAndEachUnusableItem)
{
    struct Case
    {
        const char* what;
        PieChartRecord record;
        uint32_t problems;
    };
    // An empty list counts as one problem, and so does a single item with address 0 beside a
    // usable one. Two usable items count none.
    const Case cases[] = {{"no items", Chart(kPieStyle, {}), 1},
                          {"an item without an address", Chart(kPieStyle, {4, 0}), 1},
                          {"usable items", Chart(kPieStyle, {4, 5}), 0}};
    for (const Case& c : cases)
    {
        PieChartRecord record(c.record);
        PartFields::Name(record) = "PieChart_2";
        CPieChart part(CREATION_SERIALIZER_COPY, record);
        // Each case gets its own check record, since problems are counted in it and would
        // otherwise add up from case to case.
        ObjectListsRecord check;
        check.ScreenWidth() = 640;
        check.ScreenHeight() = 480;
        ASSERT_EQ(1, part.Notify(NOTIFY_CHECK_OBJECT, &check));
        EXPECT_EQ(c.problems, check.AddressProblemCount()) << c.what;
        EXPECT_EQ(c.problems != 0, part.HasProblem()) << c.what;
        if (c.problems != 0)
        {
            EXPECT_STREQ("PieChart_2", check.FirstProblemName()) << c.what;
        }
    }
}
} // namespace
