// The popup-screen marker: sized from its popup screen in the project manager's double, shown and
// picked only while the view shows markers and the screen exists, its labels, moving and resizing
// under the marker grid with the owner part's popup position written through the object window's
// record messages (a double in slot 1 keeps the owner's record), and its factory row.
#include <gtest/gtest.h>

#include "Window/CScreenEntitiesWnd.h"
#include "ScreenEntitiesSeries.h"

#include <map>
#include <memory>

#include "Composites/CCompositeEntity.h"
#include "Canvas.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "GridFrameDouble.h"
#include "OlderProjectManagerSeries.h"
#include "ProjectManagerDouble.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ScreenObjectFactory.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace CompositeEntityTests
{
// A popup screen has two identities here: markers name it by its number 12, while the project
// double's ScreenOf looks it up by this key.
constexpr uint32_t kPopupKey = 900;
constexpr uint32_t kButtonReference = 150;
constexpr uint32_t kScreenKey = 5; // the screen the marker lies on

// The end point lies just one unit from the start, so a marker of 100 x 60 can have got its size
// from the popup screen and not from this record. Owner type 503 is a kind whose popup position
// Move updates; a test passes 512 for a kind without one.
ChildObjectRecord Marker(int16_t screen, int32_t ownerType = 503)
{
    ChildObjectRecord record;
    record.m_StartPoint = CPoint(20, 30);
    record.m_EndPoint = CPoint(21, 31);
    record.m_PopupScreenNumber = screen;
    record.m_PopupScreenName = "Keypad";
    record.m_OwnerReference = static_cast<int32_t>(kButtonReference);
    record.m_OwnerTypeCode = ownerType;
    record.m_OwnerKey = kScreenKey;
    return record;
}

// Numbers and names default to off, so that tests of the frame find no label pixels in the ink
// they measure.
EditorViewOptions Showing(int markers, int numbers = 0, int names = 0)
{
    EditorViewOptions options;
    options.m_ShowMarkers = markers;
    options.m_ShowMarkerNumbers = numbers;
    options.m_ShowMarkerNames = names;
    return options;
}

// The process comes first among the members because the doubles are constructed with its slot
// table, and members are built in order of declaration. The marker under test is made in each test
// body, after SetUp has filled the project and the owner record.
class CompositeEntityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a slot
        // table that is not ready.
        ASSERT_TRUE(m_process.IsReady());
        m_project.AddPopupScreen(12, kPopupKey, {100, 60, 1.0f});
        m_project.AddScreen(kScreenKey, {400, 300, 1.0f});
        // The owner already points at screen 12 but sits at 0, 0. A later change of position
        // therefore shows as a write, and an unchanged 12 shows that the write kept the other
        // fields.
        m_owner.m_ScreenNumber = 12;
        m_owner.m_Left = 0;
        m_owner.m_Top = 0;
    }
    // The object window as the marker asks it for its owner's record.
    LRESULT AnswerObjects(UINT message, WPARAM reference, LPARAM record)
    {
        // The message parameter is turned back into a DataRecord pointer before the checked cast,
        // so the sender has to pass the base pointer. A null pointer or a record of another kind
        // gives null here and is answered with 0, like an unknown reference.
        auto* button = dynamic_cast<ScreenButtonRecord*>(reinterpret_cast<DataRecord*>(record));
        if (reference != kButtonReference || button == nullptr)
            return 0;
        // The two messages allow a read, change and write back: get copies the owner out to the
        // caller's record, set copies the whole record in again. Fields the caller leaves alone
        // survive because they came from the get.
        if (message == WM_SE_GET_RECORD)
            button->CopyFrom(m_owner);
        else if (message == WM_SE_SET_RECORD)
            m_owner.CopyFrom(*button);
        else
            return 0;
        return 1;
    }

    SlotTableProcess m_process;
    ProjectManagerDouble m_project{m_process.Table()};
    // The grid's own pitch of 10 differs from the 20 a marker uses while it moves, so results and
    // stored pitches tell the two apart.
    GridFrameDouble m_grid{m_process.Table(), 10, 10};
    SlotDouble m_objects{m_process.Table(), SLOT_SCREEN_ENTITIES,
                         [this](UINT message, WPARAM wParam, LPARAM lParam)
                         { return AnswerObjects(message, wParam, lParam); }};
    ScreenButtonRecord m_owner;
};

TEST_F(CompositeEntityTest, AMarkerTakesThePopupScreensSizeAndShowsOnlyWhileTheViewShowsMarkers)
{
    CCompositeEntity marker(CREATION_DESIGN_ENTRY, Marker(12));
    EXPECT_EQ(TYPE_POPUP_MARKER, marker.GetTypeCode());
    Canvas canvas(200, 140);
    EditorViewOptions hidden = Showing(0);
    // Draw answers 1 for a hidden marker too, so its result does not tell whether anything was
    // painted; IsDrawn and the canvas do.
    EXPECT_EQ(1, marker.Draw(&canvas.dc, &hidden));
    EXPECT_EQ(CRect(0, 0, 0, 0), canvas.Ink());
    EXPECT_EQ(0, marker.IsDrawn());
    // The size is taken over even though the marker is hidden: 20 + 100 = 120 and 30 + 60 = 90, in
    // place of the record's 21, 31.
    EXPECT_EQ(CPoint(120, 90), marker.RecordRef().m_EndPoint) << "the popup screen's 100 x 60";
    POINT inside = {50, 50};
    EXPECT_EQ(0, marker.HitTest(&inside, 0, &hidden)) << "a hidden marker takes no pointer";
    EXPECT_EQ(0, marker.DrawTracker(&canvas.dc, &hidden, 8));

    EditorViewOptions shown = Showing(1);
    EXPECT_EQ(1, marker.Draw(&canvas.dc, &shown));
    EXPECT_EQ(1, marker.IsDrawn());
    const CRect ink = canvas.Ink();
    EXPECT_EQ(CPoint(20, 30), ink.TopLeft()) << "the dotted frame of the popup screen";
    // A dotted line can end in a gap, so the far edges are checked as a range of two pixels below
    // 120 and 90 instead of one exact value.
    EXPECT_GE(ink.right, 118);
    EXPECT_GE(ink.bottom, 88);
    EXPECT_LE(ink.right, 120);
    EXPECT_LE(ink.bottom, 90);
    EXPECT_TRUE(canvas.Restored());
    EXPECT_EQ(1, marker.HitTest(&inside, 0, &shown));
    POINT corner = {120, 90};
    EXPECT_EQ(HANDLE_BOTTOM_RIGHT, marker.HitTestHandle(&corner, 8));
    // This relies on the draw with markers shown above, since opening the popup screen needs a
    // marker that is drawn.
    EXPECT_EQ(1, marker.EditProperties()) << "a drawn marker opens its popup screen";
}

TEST_F(CompositeEntityTest, AMarkerWhosePopupScreenWasDeletedNeitherDrawsNorHits)
{
    CCompositeEntity marker(CREATION_PLACED, Marker(12));
    // The screen is removed after the marker was built, so a check for its existence made in the
    // constructor alone would not be enough to pass the rest of the test.
    m_project.RemovePopupScreen(12);
    Canvas canvas(200, 140);
    EditorViewOptions shown = Showing(1, 1, 1);
    EXPECT_EQ(1, marker.Draw(&canvas.dc, &shown));
    EXPECT_EQ(CRect(0, 0, 0, 0), canvas.Ink());
    // The point is the record's own end point, so it belongs to the marker even at its unsized
    // extent. The misses below come from the missing screen and not from a point that lies
    // outside.
    POINT inside = {21, 31};
    EXPECT_EQ(0, marker.HitTest(&inside, 0, &shown));
    EXPECT_EQ(0, marker.HitTestHandle(&inside, 8));
    EXPECT_EQ(0, marker.DrawTracker(&canvas.dc, &shown, 8));
    FigureRecord drag;
    EXPECT_EQ(0, marker.DrawOutline(&canvas.dc, &shown, &drag));
    EXPECT_EQ(0, marker.EditProperties());
}

TEST_F(CompositeEntityTest, TheNumberLabelIsWhiteOnBlackAtTheTopLeftCorner)
{
    CCompositeEntity marker(CREATION_PLACED, Marker(12));
    Canvas canvas(200, 140);
    EditorViewOptions numbers = Showing(1, 1);
    marker.Draw(&canvas.dc, &numbers);
    bool black = false;
    bool white = false;
    // The scan starts one pixel inside the corner at 20, 30 to leave out the frame itself. It
    // looks for both colours anywhere in the area because the exact glyph pixels depend on the
    // font.
    for (int y = 31; y < 45; ++y)
        for (int x = 21; x < 40; ++x)
        {
            black = black || canvas.At(x, y) == RGB(0, 0, 0);
            white = white || canvas.At(x, y) == RGB(255, 255, 255);
        }
    EXPECT_TRUE(black && white) << "the label's cells";
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(100, 70)) << "inside the frame stays clear";
    EXPECT_TRUE(canvas.Restored());
}

TEST_F(CompositeEntityTest, MovingSnapsToTheMarkerGridAndWritesTheOwnersPopupPosition)
{
    CCompositeEntity marker(CREATION_PLACED, Marker(12));
    FigureRecord drag;
    drag.m_StartPoint = CPoint(0, 0);
    drag.m_EndPoint = CPoint(40, 20);
    // The drag of 40, 20 takes the start from 20, 30 to 60, 50, and the 20-unit grid then brings y
    // to 60. On the grid's own pitch of 10 the y would have stayed at 50, so the result shows
    // which pitch was in force.
    EXPECT_EQ(1, marker.Move(&drag));
    EXPECT_EQ(CPoint(60, 60), marker.RecordRef().m_StartPoint)
        << "50 lies nearer 60 than 40 on the marker grid";
    // The order matters: the marker borrows the shared grid, and without the second entry the
    // frame would be left with the marker's pitch for whatever is moved next.
    const std::vector<std::pair<int32_t, int32_t>> pitches = {{20, 20}, {10, 10}};
    EXPECT_EQ(pitches, m_grid.StoredPitches()) << "20 x 20 while moving, the grid's own pitch after";
    EXPECT_EQ(12, m_owner.m_ScreenNumber) << "the target screen stays";
    EXPECT_EQ(60, m_owner.m_Left);
    EXPECT_EQ(60, m_owner.m_Top);

    CCompositeEntity unowned(CREATION_PLACED, Marker(12, 512));
    // The result reports whether the owner could be updated, not whether the marker moved, so a
    // caller cannot take 0 to mean that the record is unchanged.
    EXPECT_EQ(0, unowned.Move(&drag)) << "no owner kind with a popup position";
    EXPECT_EQ(CPoint(60, 60), unowned.RecordRef().m_StartPoint) << "though it moved";
    EXPECT_EQ(60, m_owner.m_Left);
}

// The Cimo build moves a marker with snapping on even while the user has it off, and leaves it off
// again with the grid's own pitch; the Seva build moves it without snapping then. The library's window
// stands in the object slot, so the marker finds no owner to update.
TEST_F(CompositeEntityTest, TheSeriesSnapSwitchSnapsAMarkerMovedWhileSnappingIsOff)
{
    m_grid.TakeToggles();
    m_grid.SetSnapOn(false);
    const struct
    {
        const ScreenEntitiesSeries& series;
        CPoint placed;
        // Two toggles are one to switch snapping on and one to switch it off again; 0 means the
        // switch was left alone. Without snapping the marker stays at the plain sum of 20 + 40 and
        // 30 + 20.
        int toggles;
    } cases[] = {{SevaScreenEntitiesSeries(), CPoint(60, 50), 0}, {CimoScreenEntitiesSeries(), CPoint(60, 60), 2}};
    // Both cases share one grid double whose count runs on, so the expected value is a running
    // sum: 0 after Seva, then 0 + 2 = 2 after Cimo.
    int toggles = 0;
    for (const auto& c : cases)
    {
        // This takes the fixture's double out of the slot on the first pass, and on the second the
        // handle of the previous pass's window, whose object has gone out of scope.
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
        CScreenEntitiesWnd window(c.series);
        ASSERT_EQ(1, window.Initialize()) << c.series.name;
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, window.GetSafeHwnd());
        CCompositeEntity marker(CREATION_PLACED, Marker(12));
        FigureRecord drag;
        drag.m_StartPoint = CPoint(0, 0);
        drag.m_EndPoint = CPoint(40, 20);
        marker.Move(&drag);
        EXPECT_EQ(c.placed, marker.RecordRef().m_StartPoint) << c.series.name;
        toggles += c.toggles;
        EXPECT_EQ(toggles, m_grid.Toggles()) << c.series.name;
        EXPECT_FALSE(m_grid.SnapOn()) << c.series.name;
        EXPECT_EQ(10, m_grid.Pitch().cx) << c.series.name;
    }
    // The slot gets the fixture's own window back, so it does not keep the handle of a window that
    // ended with the loop.
    m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, m_objects.Window().Handle());
}

TEST_F(CompositeEntityTest, ResizingAMarkerResizesThePopupScreenAndMovesTheOwnersPosition)
{
    CCompositeEntity marker(CREATION_PLACED, Marker(12));
    EditorViewOptions shown = Showing(1);
    Canvas canvas(10);
    // The canvas is too small to show a marker at 20, 30; the draw is made for the marker's state
    // and not for its pixels.
    marker.Draw(&canvas.dc, &shown);
    FigureRecord target;
    target.m_StartPoint = CPoint(120, 90);
    target.m_EndPoint = CPoint(160, 110);
    // The target record carries the grabbed corner, 120, 90, as its start and the place it is
    // dragged to as its end. The 160 is already a multiple of 20, so the width becomes 160 - 20 =
    // 140.
    EXPECT_EQ(1, marker.Resize(&target, HANDLE_BOTTOM_RIGHT));
    const CPoint end = marker.RecordRef().m_EndPoint;
    const CPoint start = marker.RecordRef().m_StartPoint;
    // The marker takes its size from the popup screen, so a resize has to reach the screen's width
    // and height as well as the record, and the two must agree.
    EXPECT_EQ(end.x - start.x, m_project.ScreenOf(kPopupKey).width);
    EXPECT_EQ(end.y - start.y, m_project.ScreenOf(kPopupKey).height);
    EXPECT_EQ(140, m_project.ScreenOf(kPopupKey).width) << "the corner at 160 on the marker grid";
    EXPECT_EQ(start.x, m_owner.m_Left);
    EXPECT_EQ(start.y, m_owner.m_Top);
}

TEST_F(CompositeEntityTest, RecordsPassWholeAndTheFactoryBuildsMarkersOnlyFromTheirRecord)
{
    CCompositeEntity marker(CREATION_PLACED, Marker(12));
    ChildObjectRecord changed = Marker(14);
    changed.m_StartPoint = CPoint(3, 7);
    // The project has no screen 14, and 3, 7 lies on neither grid, yet the record is taken over:
    // SetRecord neither looks up the screen nor moves the point.
    EXPECT_EQ(1, marker.SetRecord(&changed));
    ChildObjectRecord back;
    EXPECT_EQ(1, marker.GetRecord(&back));
    EXPECT_EQ(14, back.m_PopupScreenNumber);
    EXPECT_EQ(CPoint(3, 7), back.m_StartPoint) << "taken as it is, not snapped";
    EXPECT_EQ(1, marker.Flip(90, nullptr));
    EXPECT_EQ(CPoint(3, 7), marker.RecordRef().m_StartPoint);
    EXPECT_EQ(-1, marker.GetInputOrder());

    // The record passed in is ignored in this mode, unlike with CREATION_PLACED and
    // CREATION_DESIGN_ENTRY above, so the number is the default 0 and not 12.
    CCompositeEntity loaded(CREATION_LOADED, Marker(12));
    EXPECT_EQ(0, loaded.RecordRef().m_PopupScreenNumber) << "other modes keep the default record";

    const ScreenObjectFactory& factory = ScreenObjectFactory::Library();
    EXPECT_EQ(nullptr, factory.Create(TYPE_POPUP_MARKER)) << "a marker exists only from a record";
    ChildObjectRecord record = Marker(12);
    // The factory hands back a raw pointer that the caller owns, hence the unique_ptr. The cast
    // below also fails on null, so one check covers both a missing and a wrong object.
    std::unique_ptr<CScreenEntity> made(
        factory.CreateFromRecord(TYPE_POPUP_MARKER, CREATION_PLACED, &record));
    ASSERT_NE(nullptr, dynamic_cast<CCompositeEntity*>(made.get()));
    ScreenButtonRecord otherKind;
    EXPECT_EQ(nullptr, factory.CreateFromRecord(TYPE_POPUP_MARKER, CREATION_PLACED, &otherKind));
    EXPECT_EQ(nullptr, factory.CreateFromRecord(TYPE_POPUP_MARKER, CREATION_PLACED, nullptr));
}

// A drawn marker opens its popup screen under the number its series' project manager gives the
// request: the Lobi numbering (Lobi, Mivo, Cimo) at 1158, where the contract's 1158 reads the panel
// setting; elsewhere at 1159, which the Lobi numbering gives the project's rename.
TEST_F(CompositeEntityTest, AMarkerOpensItsPopupUnderItsSeriesProjectManagerNumber)
{
    struct Case
    {
        const ScreenEntitiesSeries& objects;
        const MessageRoutes& projectManager;
        int opens;
    };
    // The first five rows pair objects and project manager that agree on the number. The last two
    // cross them, so the request arrives under a number that means something else to the manager,
    // and EditProperties answers 0.
    const Case cases[] = {
        {SevaScreenEntitiesSeries(), kContractRoutes, 1},
        {WithoutVideoScreenEntitiesSeries(), kContractRoutes, 1},
        {RaskScreenEntitiesSeries(), kContractRoutes, 1},
        {LobiScreenEntitiesSeries(), kLobiProjectManagerRoutes, 1},
        {CimoScreenEntitiesSeries(), kLobiProjectManagerRoutes, 1},
        {LobiScreenEntitiesSeries(), kContractRoutes, 0},
        {SevaScreenEntitiesSeries(), kLobiProjectManagerRoutes, 0},
    };
    CCompositeEntity marker(CREATION_PLACED, Marker(12));
    Canvas canvas(200, 140);
    EditorViewOptions shown = Showing(1);
    // One draw serves all the cases, because the marker stays drawn while the series and the
    // numbering change around it.
    ASSERT_EQ(1, marker.Draw(&canvas.dc, &shown));
    for (const Case& c : cases)
    {
        CScreenEntitiesWnd window(c.objects);
        ASSERT_EQ(1, window.Initialize()) << c.objects.name;
        m_project.SetNumbering(c.projectManager);
        // A mismatch here does not end the test, so the window is still destroyed before the next
        // case creates its own.
        EXPECT_EQ(c.opens, marker.EditProperties()) << c.objects.name;
        window.DestroyWindow();
    }
    m_project.SetNumbering(kContractRoutes);
}
} // namespace CompositeEntityTests
