// The service window's drawing and mouse messages in-process over test objects (what ran, in which
// order, with which arguments), real rectangles drawn into a memory DIB, and the Seva library loaded
// through slot 1: a screen loaded with its create message, drawn, picked and hit-tested.
#include <gtest/gtest.h>

#include <climits>

#include "Canvas.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "ProjectManagerDouble.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SevaScreenEntitiesSeries.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TestObject.h"

namespace ScreenEntitiesDrawingTests
{
// Owner key shared by the test records and the screen that SetUp registers with the project
// manager double, so a zoom asked for by this key is the one given there.
constexpr uint32_t kScreen = 3;
// These two references bracket a group inside an object list. ListOf passes both to the list's
// layout, so {kBegin, r[1], r[2], kEnd} is one group of two members, while an unbracketed
// reference is an item of its own.
constexpr uint32_t kBegin = 100;
constexpr uint32_t kEnd = 99;
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Builds the request record that most messages here take through lParam: an object list plus two
// points. The points mean what the message makes of them: the clicked point for a pick or hit
// test, two opposite corners for a rubber band. Tests that set neither leave both at (0, 0).
FigureRecord ListOf(std::initializer_list<uint32_t> references, POINT first = {0, 0}, POINT second = {0, 0})
{
    FigureRecord record;
    record.m_OwnerKey = kScreen;
    record.m_Objects.SetLayout({2, 0, 100, 1, kBegin, kEnd});
    // Items go in one by one in the order given, and the drawing and picking tests compare against
    // that order. Each item is allocated here and handed to the list; nothing in this function
    // deletes it.
    for (uint32_t reference : references)
        record.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
    record.m_StartPoint = CPoint(first);
    record.m_EndPoint = CPoint(second);
    return record;
}

// Reads back what a message left in the list, group markers included, so a comparison also shows
// whether a group kept its brackets. The loop ends at the first index for which GetAt fails, which
// for an empty list is 0.
std::vector<uint32_t> ReferencesOf(const FigureRecord& record)
{
    std::vector<uint32_t> references;
    CObjectGroupItem item;
    for (int index = 0; record.m_Objects.GetAt(index, item); ++index)
        references.push_back(item.GetReference());
    return references;
}

// Runs the window class directly in the test process. Objects are added straight to its table,
// messages go to it by Send, and the neighbouring modules are doubles sitting in the same slot
// table.
class ScreenEntitiesDrawingTest : public ::testing::Test
{
protected:
    // The screen gets zoom 2, which the pick, rubber band and drag outline tests count on when
    // they halve view points. The log is static and shared by all test objects, so entries from an
    // earlier test have to go before the first comparison.
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_projectManager.AddScreen(kScreen, {640, 480, 2.0f});
        TestObject::Log().clear();
    }

    // Puts an object into the window's table and notes the reference it was given, so
    // m_references[n] belongs to the n-th call, counted from 0. The pointer returned is for
    // setting answers and reading back arguments; the tests do not delete it.
    TestObject* Add(int32_t typeCode, RECT rect, const char* name)
    {
        auto* object = new TestObject(typeCode, rect, name);
        m_references.push_back(m_window.AddObject(object));
        return object;
    }

    // The const is cast away so that one helper serves every request. Several messages do write
    // through the pointer: a pick shortens the list, the list rectangle fills in both points and
    // the view exchange swaps the record's contents.
    LRESULT Send(UINT message, WPARAM wParam, const void* lParam)
    {
        return m_window.SendMessage(message, wParam, reinterpret_cast<LPARAM>(lParam));
    }

    // Declaration order matters: the doubles take their table from m_process in their
    // initialisers, so it has to be constructed first. Destruction runs backwards, so the window
    // and the doubles go before the process object.
    SlotTableProcess m_process;
    ProjectManagerDouble m_projectManager{m_process.Table()};
    SlotDouble m_core{m_process.Table(), SLOT_CORE, nullptr};
    CScreenEntitiesWnd m_window{SevaScreenEntitiesSeries()};
    std::vector<uint32_t> m_references;
    Canvas m_canvas{60};
};

TEST_F(ScreenEntitiesDrawingTest, ObjectsDrawInListOrderAndAGroupsAlarmListComesLast)
{
    Add(TYPE_RECTANGLE, {0, 0, 5, 5}, "figure");
    Add(TYPE_KEY_BUTTON, {0, 0, 5, 5}, "key1");
    Add(TYPE_ALARM_LIST_DISPLAY, {0, 0, 5, 5}, "alarms");
    Add(TYPE_KEY_BUTTON, {0, 0, 5, 5}, "key2");
    // A reference, not a copy: the chart added further down becomes r[4] through this same name.
    const std::vector<uint32_t>& r = m_references;
    // An arbitrary value that drawing has to replace. If the request did not set the mode itself,
    // 12345 would still be there at the comparison below.
    m_window.m_viewOptions.m_DrawingMode = 12345;

    // Inside the group the alarm list r[2] stands before key2 but is drawn after it, once the
    // other members are done. The unknown 777 is skipped there without changing the answer.
    FigureRecord screen = ListOf({r[0], kBegin, r[1], r[2], 777, r[3], kEnd});
    EXPECT_EQ(1, Send(WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(&m_canvas.dc), &screen));
    EXPECT_EQ(std::vector<std::string>({"figure:Draw", "key1:Draw", "key2:Draw", "alarms:Draw"}),
              TestObject::Log())
        << "a member missing from the table is passed over";
    EXPECT_EQ(m_window.m_platformDrawingMode, m_window.m_viewOptions.m_DrawingMode);

    TestObject::Log().clear();
    // The same unknown reference outside a group is handled differently: the answer is 0 and r[1]
    // behind it is not drawn.
    FigureRecord missing = ListOf({r[0], 777, r[1]});
    EXPECT_EQ(0, Send(WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(&m_canvas.dc), &missing));
    EXPECT_EQ(std::vector<std::string>({"figure:Draw"}), TestObject::Log()) << "the walk ends at it";

    // An object that answers 0 (its design could not be drawn) hides nothing after it, at the top level
    // or in a group, and leaves the answer 1: every listed object was there to draw.
    TestObject::Log().clear();
    TestObject* failing = Add(TYPE_TREND_CHART, {0, 0, 5, 5}, "chart");
    failing->m_answer = 0;
    // The failing chart is listed twice, once on its own and once as a group member, so both paths
    // are covered. The alarm list is a plain item this time and comes last simply because it is
    // listed last.
    FigureRecord afterFailure = ListOf({r[0], r[4], r[1], kBegin, r[4], r[3], kEnd, r[2]});
    EXPECT_EQ(1, Send(WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(&m_canvas.dc), &afterFailure));
    EXPECT_EQ(std::vector<std::string>(
                  {"figure:Draw", "chart:Draw", "key1:Draw", "chart:Draw", "key2:Draw", "alarms:Draw"}),
              TestObject::Log());

    TestObject::Log().clear();
    // With no device context or no record the answer is still 1, so the answer alone does not show
    // that anything was drawn. The empty log does.
    EXPECT_EQ(1, Send(WM_SE_DRAW_OBJECTS, 0, &screen)) << "no device context";
    EXPECT_EQ(1, Send(WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(&m_canvas.dc), nullptr));
    EXPECT_TRUE(TestObject::Log().empty());
}

// The objects of one drawing request are drawn within one paint pass of the representation manager,
// so that it asks the palette and the patterns once for all of them; a request with nothing to draw
// opens none.
TEST_F(ScreenEntitiesDrawingTest, ObjectsAreDrawnWithinOnePaintPassOfTheRepresentationManager)
{
    // The double writes to the same log as the objects, which makes the order between the pass
    // messages and the Draw calls visible. A request other than these two would add an entry of
    // its own and fail the comparison.
    SlotDouble designs{m_process.Table(), SLOT_REPRESENTATION, [](UINT message, WPARAM, LPARAM) {
                           TestObject::Log().push_back(message == WM_REP_BEGIN_PAINT_PASS ? "pass begins"
                                                       : message == WM_REP_END_PAINT_PASS  ? "pass ends"
                                                                                           : "other request");
                           return LRESULT(1);
                       }};
    Add(TYPE_RECTANGLE, {0, 0, 5, 5}, "figure");
    Add(TYPE_KEY_BUTTON, {0, 0, 5, 5}, "key");
    FigureRecord screen = ListOf({m_references[0], m_references[1]});
    // Scaled and unscaled drawing have to bracket their objects in the same way, one pass around
    // the whole list and not one per object.
    for (UINT message : {WM_SE_DRAW_OBJECTS, WM_SE_DRAW_OBJECTS_UNSCALED})
    {
        TestObject::Log().clear();
        EXPECT_EQ(1, Send(message, reinterpret_cast<WPARAM>(&m_canvas.dc), &screen));
        EXPECT_EQ(std::vector<std::string>({"pass begins", "figure:Draw", "key:Draw", "pass ends"}), TestObject::Log())
            << message;
    }
    // The pass is opened here although no object ends up being drawn: the list has entries, but
    // none of them is selected. Without a device context, as in the last request, not even the
    // pass is opened.
    TestObject::Log().clear();
    EXPECT_EQ(1, Send(WM_SE_DRAW_OBJECTS_TO, reinterpret_cast<WPARAM>(&m_canvas.dc), &screen));
    EXPECT_EQ(std::vector<std::string>({"pass begins", "pass ends"}), TestObject::Log()) << "none selected";
    TestObject::Log().clear();
    EXPECT_EQ(1, Send(WM_SE_DRAW_OBJECTS, 0, &screen));
    EXPECT_TRUE(TestObject::Log().empty());
}

TEST_F(ScreenEntitiesDrawingTest, UnscaledDrawingUsesZoom1AndTheViewScaleIsSwappedWhole)
{
    TestObject* object = Add(TYPE_RECTANGLE, {0, 0, 5, 5}, "a");
    // The exchange works in both directions. The window takes zoom 3 and the names flag, and this
    // record receives what the window held before, whose zoom is 1.
    EditorViewOptions mine;
    mine.m_Zoom = 3.0f;
    mine.m_ShowNames = 1;
    EXPECT_EQ(1, Send(WM_SE_EXCHANGE_VIEW_SCALE, 0, &mine));
    EXPECT_EQ(3.0f, m_window.m_viewOptions.m_Zoom);
    EXPECT_EQ(1, m_window.m_viewOptions.m_ShowNames);
    EXPECT_EQ(1.0f, mine.m_Zoom) << "the caller holds the window's record until it swaps back";

    FigureRecord list = ListOf({m_references[0]});
    // Zoom 1 holds just for the length of this request. The object sees 1, the window's own zoom
    // reads 3 again afterwards, and the next ordinary draw passes 3 to the object.
    EXPECT_EQ(1, Send(WM_SE_DRAW_OBJECTS_UNSCALED, reinterpret_cast<WPARAM>(&m_canvas.dc), &list));
    EXPECT_EQ(1.0f, object->m_lastZoom);
    EXPECT_EQ(3.0f, m_window.m_viewOptions.m_Zoom);
    EXPECT_EQ(1, Send(WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(&m_canvas.dc), &list));
    EXPECT_EQ(3.0f, object->m_lastZoom);
}

TEST_F(ScreenEntitiesDrawingTest, RectanglesLoadedFromRecordsDrawAtTheViewScale)
{
    RectangleFigureRecord record;
    record.m_OwnerKey = kScreen;
    record.m_TypeCode = TYPE_RECTANGLE;
    record.m_StartPoint = CPoint(5, 5);
    record.m_EndPoint = CPoint(15, 10);
    record.m_LineColour = kBlue;
    CObjectGroupItem item;
    // The packet points at the record and the item, both locals of this test. That works because
    // SendMessage returns only after the message has been handled. The new object's reference
    // comes back through lParam and is what the list below is built from.
    ObjectPacket packet(&record, &item);
    uint32_t reference = 0;
    ASSERT_EQ(1, m_window.SendMessage(WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                                      reinterpret_cast<LPARAM>(&reference)));
    m_window.m_viewOptions.m_Zoom = 2.0f;
    FigureRecord list = ListOf({reference});
    EXPECT_EQ(1, Send(WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(&m_canvas.dc), &list));
    EXPECT_TRUE(m_canvas.Contains(kBlue));
    // At zoom 2 the record's (5, 5)-(15, 10) becomes (10, 10)-(30, 20). The two-pixel pen covers
    // columns 30 and 31 and rows 20 and 21, and the ink rectangle's right and bottom are
    // exclusive, which gives 32 and 22.
    CRect ink = m_canvas.Ink();
    EXPECT_EQ(std::vector<LONG>({10, 10, 32, 22}),
              std::vector<LONG>({ink.left, ink.top, ink.right, ink.bottom}))
        << "the outline at twice the record's size, with a pen two pixels wide";
    EXPECT_TRUE(m_canvas.Restored());
}

TEST_F(ScreenEntitiesDrawingTest, TrackersHaveEightHandlesForOneItemOrOneGroupAndFourOtherwise)
{
    TestObject* a = Add(TYPE_RECTANGLE, {0, 0, 5, 5}, "a");
    TestObject* b = Add(TYPE_RECTANGLE, {10, 10, 20, 20}, "b");
    const std::vector<uint32_t>& r = m_references;
    WPARAM dc = reinterpret_cast<WPARAM>(&m_canvas.dc);
    // Set to something other than 1 so that the change made by the tracker request can be seen.
    m_window.m_viewOptions.m_Zoom = 2.0f;

    FigureRecord one = ListOf({r[0]});
    EXPECT_EQ(1, Send(WM_SE_DRAW_TRACKERS, dc, &one));
    EXPECT_EQ(8, a->m_lastHandleCount);
    EXPECT_EQ(1.0f, m_window.m_viewOptions.m_Zoom) << "trackers are drawn at zoom 1, which stays";
    // Two loose items get four handles each. The number of listed items is also left in the view
    // options, where it can be read after the request.
    FigureRecord two = ListOf({r[0], r[1]});
    EXPECT_EQ(1, Send(WM_SE_DRAW_TRACKERS, dc, &two));
    EXPECT_EQ(4, a->m_lastHandleCount);
    EXPECT_EQ(4, b->m_lastHandleCount);
    EXPECT_EQ(2, m_window.m_viewOptions.m_ListedObjectCount);

    TestObject::Log().clear();
    // Two members between markers count as one item, so this follows the single-item case, with
    // the frame around both members taking the object's place.
    FigureRecord group = ListOf({kBegin, r[0], r[1], kEnd});
    EXPECT_EQ(1, Send(WM_SE_DRAW_TRACKERS, dc, &group));
    EXPECT_TRUE(TestObject::Log().empty()) << "the group's frame draws the tracker, not its members";
    EXPECT_FALSE(m_canvas.Ink().IsRectEmpty());

    // Trackers are stricter than object drawing: an unknown reference, an empty list and a missing
    // device context all answer 0, whereas WM_SE_DRAW_OBJECTS answers 1 without a device context.
    FigureRecord missing = ListOf({r[0], 777});
    FigureRecord empty = ListOf({});
    EXPECT_EQ(0, Send(WM_SE_DRAW_TRACKERS, dc, &missing));
    EXPECT_EQ(0, Send(WM_SE_DRAW_TRACKERS, dc, &empty));
    EXPECT_EQ(0, Send(WM_SE_DRAW_TRACKERS, 0, &one));
}

TEST_F(ScreenEntitiesDrawingTest, DragOutlinesAreDrawnForEveryObjectAndGroupMember)
{
    Add(TYPE_RECTANGLE, {0, 0, 5, 5}, "a");
    TestObject* b = Add(TYPE_RECTANGLE, {10, 10, 20, 20}, "b");
    const std::vector<uint32_t>& r = m_references;
    WPARAM dc = reinterpret_cast<WPARAM>(&m_canvas.dc);
    FigureRecord list = ListOf({r[0], kBegin, r[1], kEnd});
    EXPECT_EQ(1, Send(WM_SE_DRAW_DRAG_OUTLINE, dc, &list));
    EXPECT_EQ(std::vector<std::string>({"a:DrawOutline", "b:DrawOutline"}), TestObject::Log());
    EXPECT_EQ(2.0f, m_window.m_viewOptions.m_Zoom) << "the screen's zoom from the project manager";
    // Here one object's 0 becomes the answer of the whole request, unlike in object drawing.
    // Without a device context the answer is 1 again, even with b still set to fail.
    b->m_answer = 0;
    EXPECT_EQ(0, Send(WM_SE_DRAW_DRAG_OUTLINE, dc, &list));
    EXPECT_EQ(1, Send(WM_SE_DRAW_DRAG_OUTLINE, 0, &list));
}

TEST_F(ScreenEntitiesDrawingTest, PickingKeepsTheHitObjectsAndDropsPopupMarkersAmongSeveral)
{
    Add(TYPE_RECTANGLE, {0, 0, 20, 20}, "a");
    Add(TYPE_RECTANGLE, {30, 30, 40, 40}, "b");
    Add(TYPE_RECTANGLE, {5, 5, 25, 25}, "c");
    Add(TYPE_POPUP_MARKER, {0, 0, 50, 50}, "marker");
    Add(TYPE_RECTANGLE, {100, 100, 110, 110}, "g1");
    Add(TYPE_RECTANGLE, {0, 0, 1, 1}, "g2");
    const std::vector<uint32_t>& r = m_references;

    // The point is in view coordinates at the screen's zoom 2: (10, 10) on the screen.
    FigureRecord three = ListOf({r[0], r[1], r[2]}, {20, 20});
    // The record is both question and answer: the list goes in with the candidates and comes back
    // with the hits in their old order. At (10, 10) a and c are hit, while b starts at 30 and is
    // removed.
    EXPECT_EQ(1, Send(WM_SE_PICK_AT_POINT, 0, &three));
    EXPECT_EQ(std::vector<uint32_t>({r[0], r[2]}), ReferencesOf(three));

    // The marker covers the point as well and is listed first, yet it gives way because another
    // object was hit too.
    FigureRecord withMarker = ListOf({r[3], r[0]}, {20, 20});
    EXPECT_EQ(1, Send(WM_SE_PICK_AT_POINT, 0, &withMarker));
    EXPECT_EQ(std::vector<uint32_t>({r[0]}), ReferencesOf(withMarker));

    // A group is hit through the frame over its members, which spans (0, 0)-(110, 110).
    FigureRecord group = ListOf({kBegin, r[4], r[5], kEnd, r[1]}, {100, 100});
    EXPECT_EQ(1, Send(WM_SE_PICK_AT_POINT, 0, &group));
    EXPECT_EQ(std::vector<uint32_t>({kBegin, r[4], r[5], kEnd}), ReferencesOf(group));

    // Hitting nothing is not a failure: the answer is 1 and the list comes back empty. The count
    // of 1 also shows that the three successful picks before it did not clear the flag.
    FigureRecord none = ListOf({r[1]}, {20, 20});
    EXPECT_EQ(1, Send(WM_SE_PICK_AT_POINT, 0, &none));
    EXPECT_EQ(0, none.m_Objects.GetItemCount());
    EXPECT_EQ(1, m_core.Window().Count(WM_CORE_CLEAR_VIEW_FLAG)) << "an empty pick ends the order setting";

    // An answer of 0 is kept for a reference missing from the table or a missing record, so
    // callers can tell these from a pick that hit nothing.
    FigureRecord unknown = ListOf({777}, {20, 20});
    EXPECT_EQ(0, Send(WM_SE_PICK_AT_POINT, 0, &unknown));
    EXPECT_EQ(0, Send(WM_SE_PICK_AT_POINT, 0, nullptr));
}

TEST_F(ScreenEntitiesDrawingTest, ARubberBandKeepsWhatLiesInsideItsRightAndBottomEdgesIncluded)
{
    // Against a band of (0, 0)-(10, 10), the first object ends exactly on the edge at 10 and the
    // second reaches out to 30. The group's members span (1, 1)-(9, 9), so the group fits as a
    // whole.
    Add(TYPE_RECTANGLE, {2, 2, 10, 10}, "inside");
    Add(TYPE_RECTANGLE, {5, 5, 30, 30}, "across");
    Add(TYPE_RECTANGLE, {1, 1, 3, 3}, "g1");
    Add(TYPE_RECTANGLE, {4, 4, 9, 9}, "g2");
    const std::vector<uint32_t>& r = m_references;
    // View (0, 0)-(20, 20) at zoom 2 is the screen rectangle (0, 0)-(10, 10).
    FigureRecord list = ListOf({r[0], r[1], kBegin, r[2], r[3], kEnd}, {20, 20}, {0, 0});
    EXPECT_EQ(1, Send(WM_SE_TEST_CORNERS_IN_RECT, 0, &list));
    EXPECT_EQ(std::vector<uint32_t>({r[0], kBegin, r[2], r[3], kEnd}), ReferencesOf(list))
        << "an object whose right edge is the band's stays; a backwards band is normalised";
    // A missing record answers 1 here, while the pick and the hit test answer 0 for it.
    EXPECT_EQ(1, Send(WM_SE_TEST_CORNERS_IN_RECT, 0, nullptr));
}

TEST_F(ScreenEntitiesDrawingTest, TheHandleUnderThePointIsAnsweredForOneObjectOrOneGroup)
{
    Add(TYPE_RECTANGLE, {0, 0, 100, 100}, "a");
    Add(TYPE_RECTANGLE, {200, 200, 300, 300}, "b");
    const std::vector<uint32_t>& r = m_references;
    // The point is compared at the window's own zoom of 1, not the screen's zoom of 2 as in
    // picking, so (100, 100) is exactly the corner of a.
    m_window.m_viewOptions.m_Zoom = 1.0f;
    FigureRecord one = ListOf({r[0]}, {100, 100});
    EXPECT_EQ(HANDLE_BOTTOM_RIGHT, Send(WM_SE_HIT_TEST, 0, &one));
    FigureRecord group = ListOf({kBegin, r[0], r[1], kEnd}, {300, 300});
    EXPECT_EQ(HANDLE_BOTTOM_RIGHT, Send(WM_SE_HIT_TEST, 0, &group)) << "the corner of the group's frame";
    // The point is still on the corner of a, but with two loose items no single frame has handles
    // to grab, so the answer is 0.
    FigureRecord two = ListOf({r[0], r[1]}, {100, 100});
    EXPECT_EQ(0, Send(WM_SE_HIT_TEST, 0, &two));
    EXPECT_EQ(0, Send(WM_SE_HIT_TEST, 0, nullptr));
}

TEST_F(ScreenEntitiesDrawingTest, TheListRectangleOfObjectsAtNegativeCoordinatesKeepsTheirEdges)
{
    Add(TYPE_RECTANGLE, {-50, -40, -30, -20}, "a");
    Add(TYPE_RECTANGLE, {-10, -60, -25, -35}, "b"); // stored backwards
    Add(TYPE_RECTANGLE, {5, 5, 8, 8}, "c");
    const std::vector<uint32_t>& r = m_references;

    // Turned the right way round, b is (-25, -60)-(-10, -35). Together with a the smallest left
    // and top are -50 and -60, and the largest right and bottom are -10 and -20. The group markers
    // add nothing to the rectangle.
    FigureRecord negative = ListOf({r[0], kBegin, r[1], kEnd});
    EXPECT_EQ(1, Send(WM_SE_GET_LIST_RECT, 0, &negative));
    EXPECT_EQ(CPoint(-50, -60), negative.m_StartPoint);
    EXPECT_EQ(CPoint(-10, -20), negative.m_EndPoint) << "not (0, 0): the maxima start at the smallest value";

    // The answer is 1 for an empty group as well, so a caller recognises this case by the points
    // and not by the answer.
    FigureRecord empty = ListOf({kBegin, kEnd});
    EXPECT_EQ(1, Send(WM_SE_GET_LIST_RECT, 0, &empty));
    EXPECT_EQ(CPoint(0, 0), empty.m_StartPoint) << "a list without objects answers as before";
    EXPECT_EQ(CPoint(INT_MAX, INT_MAX), empty.m_EndPoint);

    // The walk stops at 777, so a behind it does not widen the rectangle. The points are written
    // even though the answer is 0.
    FigureRecord missing = ListOf({r[2], 777, r[0]});
    EXPECT_EQ(0, Send(WM_SE_GET_LIST_RECT, 0, &missing));
    EXPECT_EQ(CPoint(5, 5), missing.m_StartPoint) << "what was collected before the missing one";
    EXPECT_EQ(CPoint(8, 8), missing.m_EndPoint);
    EXPECT_EQ(0, Send(WM_SE_GET_LIST_RECT, 0, nullptr));
}

TEST_F(ScreenEntitiesDrawingTest, ClickingTheInputsInTurnSetsTheirInputOrder)
{
    // Answering 1 to the view flag puts the window into the state in which a pick also assigns
    // input orders.
    m_core.Window().SetScript([](UINT message, WPARAM, LPARAM)
                              { return message == WM_CORE_GET_VIEW_FLAG ? 1 : 0; });
    SlotDouble frameWindow(m_process.Table(), 30, nullptr);
    HWND frame = frameWindow.Window().Handle();
    // The script answers the zoom request itself, because the clicks below are worked out for zoom
    // 2, and it names the slot 30 double as the screen's frame window so that the modified
    // messages can be counted there.
    m_projectManager.Window().SetScript(
        [frame](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PM_GET_SCREEN_ZOOM)
                *reinterpret_cast<float*>(lParam) = 2.0f;
            else if (message == WM_PM_ACTIVATE_SCREEN)
                *reinterpret_cast<HWND*>(lParam) = frame;
            return 1;
        });
    TestObject* a = Add(TYPE_NUM_INPUT, {0, 0, 10, 10}, "A");
    TestObject* b = Add(TYPE_NUM_INPUT, {20, 0, 30, 10}, "B");
    TestObject* c = Add(TYPE_NUM_INPUT, {40, 0, 50, 10}, "C");
    TestObject* chr = Add(TYPE_CHR_INPUT, {60, 0, 70, 10}, "D");
    a->SetInputOrder(0);
    b->SetInputOrder(1);
    c->SetInputOrder(2);
    chr->SetInputOrder(0);
    const std::vector<uint32_t>& r = m_references;

    // The view's points are at zoom 2.
    for (LONG x : {90L, 10L, 50L})
    {
        // A fresh list for each click, since the pick leaves just the hit object in the one it was
        // given.
        FigureRecord screen = ListOf({r[0], r[1], r[2], r[3]}, {x, 10});
        ASSERT_EQ(1, Send(WM_SE_PICK_AT_POINT, 0, &screen));
        ASSERT_EQ(1, screen.m_Objects.GetItemCount()) << x;
    }
    EXPECT_EQ(0, c->GetInputOrder());
    EXPECT_EQ(1, a->GetInputOrder());
    EXPECT_EQ(2, b->GetInputOrder());
    // D shares the number 0 with C at the end. Numeric and character inputs are counted
    // separately, so equal numbers across the two kinds are no clash.
    EXPECT_EQ(0, chr->GetInputOrder()) << "the other kind keeps its order";
    EXPECT_EQ(3, frameWindow.Window().Count(WM_CORE_FRAME_SET_MODIFIED))
        << "the screen's frame is told each time";
}

// The same requests against the real library, sent through the slot table instead of to a window
// object of the test. The slot table and the project manager double are set up before the library
// is loaded.
TEST(ScreenEntitiesLibraryDrawingTest, AScreenLoadedThroughSlot1DrawsPicksAndGivesItsRectangle)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    ProjectManagerDouble projectManager(process.Table());
    projectManager.AddScreen(kScreen, {640, 480, 1.0f});
    std::string path = InstalledFile("Seva\\SevaScreenEntities.dll");
    HINSTANCE library = AfxLoadLibrary(path.c_str());
    ASSERT_NE(nullptr, library) << path;

    // The serializer's side: one create message per record, the references into the screen's list.
    const RECT boxes[] = {{5, 5, 20, 15}, {10, 10, 40, 30}, {45, 2, 55, 8}};
    FigureRecord screen = ListOf({});
    for (const RECT& box : boxes)
    {
        RectangleFigureRecord record;
        record.m_OwnerKey = kScreen;
        record.m_TypeCode = TYPE_RECTANGLE;
        record.m_StartPoint = CPoint(box.left, box.top);
        record.m_EndPoint = CPoint(box.right, box.bottom);
        record.m_LineColour = kBlue;
        // The create message fills in the item's reference through the packet, and the item then
        // goes into the screen's list. The local reference receives the number too but is not used
        // further.
        auto* item = new CObjectGroupItem();
        ObjectPacket packet(&record, item);
        uint32_t reference = 0;
        ASSERT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD,
                                reinterpret_cast<WPARAM>(&packet), reinterpret_cast<LPARAM>(&reference)));
        screen.m_Objects.InsertAt(item, 0, -1);
    }

    // The view's side: its own drawing context swapped in, the screen drawn, the context swapped back.
    Canvas canvas(60);
    EditorViewOptions view;
    view.m_Zoom = 1.0f;
    EXPECT_EQ(
        1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, reinterpret_cast<LPARAM>(&view)));
    EXPECT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(&canvas.dc),
                            reinterpret_cast<LPARAM>(&screen)));
    // Sending the same record a second time undoes the first exchange: the library gets its own
    // options back and the view its zoom of 1.
    EXPECT_EQ(
        1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_EXCHANGE_VIEW_SCALE, 0, reinterpret_cast<LPARAM>(&view)));
    // The three boxes together span (5, 2)-(55, 30). At zoom 1 the pen is one pixel wide, which
    // moves the exclusive right and bottom to 56 and 31. The list rectangle below is taken from
    // the coordinates alone and stays at 55 and 30.
    CRect ink = canvas.Ink();
    EXPECT_EQ(std::vector<LONG>({5, 2, 56, 31}),
              std::vector<LONG>({ink.left, ink.top, ink.right, ink.bottom}));

    // A copy, because the answer overwrites the points. The pick below works on a copy too, as it
    // removes items, and the full list in screen is needed again for the comparison and the final
    // deletion.
    FigureRecord rectangle = screen;
    EXPECT_EQ(1,
              SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_LIST_RECT, 0, reinterpret_cast<LPARAM>(&rectangle)));
    EXPECT_EQ(CPoint(5, 2), rectangle.m_StartPoint);
    EXPECT_EQ(CPoint(55, 30), rectangle.m_EndPoint);

    FigureRecord picked = screen;
    // Of the three boxes just the last, (45, 2)-(55, 8), contains (50, 5), so the survivor must
    // carry the reference at index 2 of the full list.
    picked.m_StartPoint = CPoint(50, 5);
    EXPECT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_PICK_AT_POINT, 0, reinterpret_cast<LPARAM>(&picked)));
    ASSERT_EQ(1, picked.m_Objects.GetItemCount());
    EXPECT_EQ(screen.m_Objects.GetObjectReference(2), picked.m_Objects.GetObjectReference(0));
    // The shortened list goes straight into the hit test, which needs exactly one item to give a
    // handle. (55, 8) is that box's bottom right corner.
    picked.m_StartPoint = CPoint(55, 8);
    EXPECT_EQ(HANDLE_BOTTOM_RIGHT,
              SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_HIT_TEST, 0, reinterpret_cast<LPARAM>(&picked)));

    // Reads the object back by its reference. The corner and the colour must be those sent in the
    // create message, unchanged by drawing and picking.
    RectangleFigureRecord read;
    EXPECT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, picked.m_Objects.GetObjectReference(0),
                            reinterpret_cast<LPARAM>(&read)));
    EXPECT_EQ(CPoint(45, 2), read.m_StartPoint);
    EXPECT_EQ(kBlue, read.m_LineColour);

    // The objects live in the library, so they are deleted while it is still loaded to answer the
    // message; after AfxFreeLibrary the request could no longer be relied on to reach it.
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, reinterpret_cast<LPARAM>(&screen.m_Objects));
    AfxFreeLibrary(library);
}
} // namespace ScreenEntitiesDrawingTests
