// The figures drawn through vertex lists: the fixed polygons' regular shapes, the vertex limit of
// the screen kind, vertex editing of the polyline and the polygon, and damaged vertex counts.
#include <gtest/gtest.h>

#include <cmath>

#include "Figures/CPolygonFigure.h"
#include "Figures/CPolylineFigure.h"
#include "Figures/CRegularPolygonFigure.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
// Exercises figures whose shape is a list of vertices, from records built either out of explicit
// points or out of an empty square box that a fixed polygon fills with its own corners. Adding
// vertices depends on a limit fetched through the slot table, so those tests start the slot table
// process first and then register doubles that answer for the project manager and the project
// database. The remaining tests need neither and work on the figures directly, drawing into a
// memory DC where drawing matters.
MultiPointFigureRecord Vertices(std::initializer_list<CPoint> points)
{
    MultiPointFigureRecord record;
    for (const CPoint& point : points)
        record.m_Vertices.Add(point);
    // The count repeats the array's size and has to be set by hand after the last Add. The bounds
    // come last, since they are computed from the vertices and overwrite the start and end points.
    record.m_VertexCount = static_cast<uint32_t>(record.m_Vertices.GetSize());
    record.m_Flags = 2;
    CMultiPointFigure::RecalcBounds(record);
    return record;
}

// Leaves the vertex array empty on purpose: the fixed polygon's constructor derives the corners
// from this box.
MultiPointFigureRecord Square(int left, int top, int size)
{
    MultiPointFigureRecord record;
    record.m_StartPoint = CPoint(left, top);
    record.m_EndPoint = CPoint(left + size, top + size);
    record.m_Flags = 2;
    return record;
}

// The project manager and the project database as doubles: every screen is of kind 3, whose
// vertex limit is `limit`.
class VertexLimitDoubles
{
public:
    // Registration goes through the hub's slot, so an instance may only be made once the slot
    // table process is ready. Declared after the process in a test, it is also destroyed before
    // it, while the hub can still take the unregister messages.
    explicit VertexLimitDoubles(int32_t limit)
        : m_manager(
              [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  // The answer packs two values: the low word 3 is the kind and the high word 7
                  // the screen number. The database double writes a limit only when asked for
                  // exactly 3, so a caller that passed the whole value on would get none.
                  if (message == WM_PM_GET_SCREEN_NUMBER_AND_KIND && lParam != 0)
                      *reinterpret_cast<int32_t*>(lParam) = 0x00070003;
                  return 1;
              },
              HWND_MESSAGE),
          m_database(
              [limit](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_PDB_GET_VERTEX_LIMIT && wParam == 3)
                      *reinterpret_cast<int32_t*>(lParam) = limit;
                  return 1;
              },
              HWND_MESSAGE)
    {
        Register(SLOT_PROJECT_MANAGER, m_manager);
        Register(SLOT_PROJECT_DB, m_database);
    }
    // The body runs before the two windows are destroyed, so the handles named to the hub are
    // still valid.
    ~VertexLimitDoubles()
    {
        SendToSlot(SLOT_HUB, WM_HUB_UNREGISTER_SLOT, 0, reinterpret_cast<LPARAM>(m_manager.Handle()));
        SendToSlot(SLOT_HUB, WM_HUB_UNREGISTER_SLOT, 0, reinterpret_cast<LPARAM>(m_database.Handle()));
    }

private:
    static void Register(int slot, RecordingWindow& window)
    {
        SendToSlot(SLOT_HUB, WM_HUB_REGISTER_SLOT, static_cast<WPARAM>(slot),
                   reinterpret_cast<LPARAM>(window.Handle()));
    }
    RecordingWindow m_manager;
    RecordingWindow m_database;
};

double Distance(POINT a, POINT b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

TEST(MultiPointFiguresTest, FixedPolygonsAreRegularInTheirSquareBox)
{
    CFixedPolygon7 hexagon(CREATION_PLACED, Square(0, 0, 60));
    const MultiPointFigureRecord& record = hexagon.RecordRef();
    ASSERT_EQ(6, record.m_Vertices.GetSize()) << "code 7 has six corners";
    EXPECT_EQ(CPoint(30, 0), record.m_Vertices[0]);
    EXPECT_LT(record.m_Vertices[1].x, 30) << "the second vertex turns to the left";
    // The corners lie on a circle of radius 30 around (30, 30). Most do not fall on whole pixels,
    // for instance x = 30 - 30 * sin 60° = 4.02, hence the tolerance of 1.
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(30.0, Distance(record.m_Vertices[i], POINT{30, 30}), 1.0) << "vertex " << i;
    EXPECT_EQ(7, hexagon.GetTypeCode());

    CFixedPolygon4 diamond(CREATION_PLACED, Square(0, 0, 40));
    const CPoint expected[] = {{20, 0}, {0, 20}, {20, 40}, {40, 20}};
    ASSERT_EQ(4, diamond.RecordRef().m_Vertices.GetSize());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(expected[i], diamond.RecordRef().m_Vertices[i]) << "diamond vertex " << i;

    // A box of 100 x 40 is cut to 40 x 40 with the start point kept, so the end point becomes (10
    // + 40, 10 + 40).
    FigureRecord wide;
    wide.m_StartPoint = CPoint(10, 10);
    wide.m_EndPoint = CPoint(110, 50);
    wide.m_Flags = 2;
    EXPECT_EQ(1, diamond.UpdateFromRecord(8, &wide));
    EXPECT_EQ(CPoint(10, 10), diamond.RecordRef().m_StartPoint);
    EXPECT_EQ(CPoint(50, 50), diamond.RecordRef().m_EndPoint) << "squared on the smaller side";
    POINT none = {0, 0};
    EXPECT_EQ(0, diamond.EditPoint(8, &none));
}

TEST(MultiPointFiguresTest, ATriangleTurnedTwiceByAQuarterPointsDownAndMirroringTwiceRestores)
{
    CFixedPolygon3 triangle(CREATION_PLACED, Square(0, 0, 60));
    triangle.Rotate(90, nullptr);
    triangle.Rotate(90, nullptr);
    EXPECT_EQ(180, triangle.m_RotationAngle);
    EXPECT_EQ(CPoint(30, 60), triangle.RecordRef().m_Vertices[0]) << "the first vertex at the bottom centre";
    // Setting the figure's own record again rebuilds the corners, and the half turn must survive
    // that; an upright triangle would have its first vertex at (30, 0).
    MultiPointFigureRecord stored(triangle.RecordRef());
    EXPECT_EQ(1, triangle.SetRecord(&stored));
    EXPECT_EQ(CPoint(30, 60), triangle.RecordRef().m_Vertices[0]) << "rebuilt pointing down";

    CPolygonFigure polygon(CREATION_LOADED, Vertices({{10, 10}, {50, 20}, {30, 45}}));
    MultiPointFigureRecord before(polygon.RecordRef());
    polygon.Flip(90, nullptr);
    polygon.Flip(90, nullptr);
    // Mirroring undoes itself, so the points must match exactly, with no allowance for rounding.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(before.m_Vertices[i], polygon.RecordRef().m_Vertices[i]);
}

TEST(MultiPointFiguresTest, APolygonAtTheScreenKindsLimitRefusesTheNextVertex)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    VertexLimitDoubles limits(3);
    CPolygonFigure polygon(CREATION_LOADED, Vertices({{10, 10}, {50, 20}}));
    EXPECT_EQ(1, CMultiPointFigure::AppendVertex(POINT{30, 45}, polygon.RecordRef()));
    EXPECT_EQ(3u, polygon.RecordRef().m_VertexCount);
    // Accepting (90, 90) would have stretched the bounds to it. They stay at (50, 45), the extent
    // of the three vertices held, so a refusal changes neither the list nor the rectangle.
    EXPECT_EQ(0, CMultiPointFigure::AppendVertex(POINT{90, 90}, polygon.RecordRef()));
    EXPECT_EQ(3, polygon.RecordRef().m_Vertices.GetSize());
    EXPECT_EQ(CPoint(50, 45), polygon.RecordRef().m_EndPoint) << "the rectangle is kept";
}

TEST(MultiPointFiguresTest, VertexEditingInsertsOnEdgesAndMovesSingleVertices)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    VertexLimitDoubles limits(10);
    CPolylineFigure polyline(CREATION_LOADED, Vertices({{0, 0}, {40, 0}, {40, 40}}));
    ASSERT_EQ(1, polyline.BeginPointEdit());

    FigureRecord onClosingEdge;
    onClosingEdge.m_StartPoint = CPoint(20, 21); // on the invisible edge from (40, 40) back to (0, 0)
    // Edge i runs from vertex i to the next one, and the new vertex goes in at i + 1. The closing
    // edge of three vertices is edge 2, so the point lands at index 3.
    EXPECT_EQ(2, polyline.EditPoint(8, &onClosingEdge));
    ASSERT_EQ(4, polyline.RecordRef().m_Vertices.GetSize());
    EXPECT_EQ(CPoint(20, 21), polyline.RecordRef().m_Vertices[3]) << "appended at the end";

    FigureRecord onFirstEdge;
    onFirstEdge.m_StartPoint = CPoint(20, 1);
    // Here 0 means success on edge 0, and only -1 reports a miss, so callers cannot test the
    // answer for zero.
    EXPECT_EQ(0, polyline.EditPoint(8, &onFirstEdge)) << "the first edge answers its index 0";
    EXPECT_EQ(CPoint(20, 1), polyline.RecordRef().m_Vertices[1]);
    FigureRecord nowhere;
    nowhere.m_StartPoint = CPoint(100, 100);
    EXPECT_EQ(-1, polyline.EditPoint(8, &nowhere));

    POINT onVertex = {40, 40};
    POINT inside = {30, 20};
    // After the two insertions (40, 40) is at index 3, and the answer 5 is that index plus 2. The
    // point (30, 20) is about 10 away from its nearest vertex (20, 21), beyond the tolerance of 8.
    EXPECT_EQ(5, polyline.HitTestHandle(&onVertex, 8));
    EXPECT_EQ(-1, polyline.HitTestHandle(&inside, 8)) << "inside the rectangle but on no vertex";

    FigureRecord drag;
    // The start point picks the vertex and the end point is where it goes. A start point near no
    // vertex answers -1.
    drag.m_StartPoint = CPoint(40, 40);
    drag.m_EndPoint = CPoint(60, 70);
    EXPECT_EQ(1, polyline.Resize(&drag, 0));
    EXPECT_EQ(CPoint(60, 70), polyline.RecordRef().m_EndPoint) << "the bounds follow the dragged vertex";
    FigureRecord missed = drag;
    missed.m_StartPoint = CPoint(200, 200);
    EXPECT_EQ(-1, polyline.Resize(&missed, 0));

    // The copy carries the polyline's point edit state, which the receiving polygon must not take
    // over along with the vertices.
    MultiPointFigureRecord editing(polyline.RecordRef());
    CPolygonFigure normal(CREATION_LOADED, Vertices({{0, 0}, {10, 10}, {0, 10}}));
    EXPECT_EQ(1, normal.SetRecord(&editing));
    EXPECT_EQ(POINT_EDIT_NORMAL, normal.RecordRef().m_PointEditState) << "SetRecord keeps the figure's state";
}

TEST(MultiPointFiguresTest, AVertexCountBeyondTheArrayDrawsOnlyTheArray)
{
    MultiPointFigureRecord damaged = Vertices({{5, 5}, {60, 10}, {30, 50}});
    // Only the stored count is damaged; the array still holds three points, and both figures must
    // go by the array.
    damaged.m_VertexCount = 100000;
    damaged.m_FillPattern = 2;
    CPolygonFigure polygon(CREATION_LOADED, damaged);
    CPolylineFigure polyline(CREATION_LOADED, damaged);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 80, 80);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    EditorViewOptions options;
    EXPECT_EQ(1, polygon.Draw(&dc, &options));
    EXPECT_EQ(1, polyline.Draw(&dc, &options));
    ObjectListsRecord lists;
    // The screen is larger than the figure's bounds, so nothing may be counted as outside.
    lists.ScreenWidth() = 100;
    lists.ScreenHeight() = 100;
    polyline.Notify(171, &lists);
    EXPECT_EQ(3u, lists.VertexTotal()) << "only the vertices the array holds are counted";
    EXPECT_EQ(0u, lists.OutsideCount());
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc, previous);
    DeleteObject(bitmap);

    MultiPointFigureRecord empty;
    empty.m_StartPoint = CPoint(1, 2);
    empty.m_EndPoint = CPoint(3, 4);
    CMultiPointFigure::RecalcBounds(empty);
    EXPECT_EQ(CPoint(3, 4), empty.m_EndPoint) << "no vertices leave the rectangle";

    MultiPointFigureRecord flat = Vertices({{10, 10}, {10, 30}});
    // Each axis scales as offset * new size / old size: y is (30 - 10) * 40 / 20 = 40. In x the
    // old width is 0, and dividing by 1 in its place gives 0.
    CMultiPointFigure::ScaleVerticesToRect(flat, RECT{10, 10, 10, 30}, RECT{0, 0, 20, 40});
    EXPECT_EQ(CPoint(0, 0), flat.m_Vertices[0]) << "a zero width divides by 1";
    EXPECT_EQ(CPoint(0, 40), flat.m_Vertices[1]);
}
