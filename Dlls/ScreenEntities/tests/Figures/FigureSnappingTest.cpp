// Grid snapping of figure records against the project manager's screen extents and a grid-frame
// manager's grid: points strictly inside the screen snap, the origin moves the whole rectangle, and
// the no-snap flag holds unless a snap is pending.
#include <gtest/gtest.h>

#include "Figures/CFigureEntity.h"
#include "Figures/HeldScreenSizes.h"
#include "GridFrameDouble.h"
#include "ProjectManagerDouble.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "SlotTableProcess.h"

namespace FigureSnappingTests
{
constexpr uint32_t kScreen = 3;

class FigureSnappingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_projectManager.AddScreen(kScreen, {100, 80, 1.0f});
    }

    static FigureRecord Record(POINT start, POINT end, uint32_t flags, int32_t snapPending)
    {
        FigureRecord record;
        record.m_OwnerKey = kScreen;
        record.m_TypeCode = 9;
        record.m_StartPoint = start;
        record.m_EndPoint = end;
        record.m_Flags = flags;
        record.m_SnapPending = snapPending;
        return record;
    }

    SlotTableProcess m_process;
    ProjectManagerDouble m_projectManager{m_process.Table()};
    GridFrameDouble m_grid{m_process.Table(), 10, 10};
};

TEST_F(FigureSnappingTest, APointSnapsOnlyStrictlyInsideTheScreen)
{
    const struct
    {
        POINT point;
        uint32_t screen;
        int answer;
        POINT expected;
    } cases[] = {
        {{13, 27}, kScreen, 1, {10, 30}},
        {{99, 79}, kScreen, 1, {100, 80}}, // inside: the grid may put it on the edge
        {{100, 27}, kScreen, 1, {100, 27}}, // on the right edge: outside
        {{13, 80}, kScreen, 1, {13, 80}},
        {{13, 27}, kScreen + 1, 0, {13, 27}}, // no such screen
    };
    for (const auto& c : cases)
    {
        POINT point = c.point;
        EXPECT_EQ(c.answer, CFigureEntity::SnapPointInScreen(&point, c.screen, -1))
            << c.point.x << "," << c.point.y << " on screen " << c.screen;
        EXPECT_EQ(c.expected.x, point.x) << c.point.x << "," << c.point.y;
        EXPECT_EQ(c.expected.y, point.y) << c.point.x << "," << c.point.y;
    }
}

TEST_F(FigureSnappingTest, TheOriginSnapMovesTheRectangleUnlessTheFlagsForbidIt)
{
    const struct
    {
        uint32_t flags;
        int32_t snapPending;
        bool snapOn;
        POINT start;
        POINT end;
    } cases[] = {
        {0, -1, true, {10, 30}, {50, 70}},
        {2, -1, true, {13, 27}, {53, 67}}, // the no-snap flag
        {2, 1, true, {10, 30}, {50, 70}},  // a pending snap overrides it once
        {0, 0, false, {13, 27}, {53, 67}}, // the grid does not snap
    };
    for (const auto& c : cases)
    {
        m_grid.SetSnapOn(c.snapOn);
        FigureRecord record = Record({13, 27}, {53, 67}, c.flags, c.snapPending);
        EXPECT_EQ(0, CFigureEntity::SnapRecordOrigin(record, -1));
        EXPECT_EQ(CPoint(c.start), record.m_StartPoint) << "flags " << c.flags << " pending " << c.snapPending;
        EXPECT_EQ(CPoint(c.end), record.m_EndPoint) << "flags " << c.flags << " pending " << c.snapPending;
        EXPECT_EQ(0, record.m_SnapPending) << "the pending snap is used up";
    }
}

TEST_F(FigureSnappingTest, AnOriginOutsideTheScreenStaysWhereItIs)
{
    FigureRecord record = Record({105, 27}, {130, 60}, 0, -1);
    CFigureEntity::SnapRecordOrigin(record, -1);
    EXPECT_EQ(CPoint(105, 27), record.m_StartPoint);
    EXPECT_EQ(CPoint(130, 60), record.m_EndPoint);
}

TEST_F(FigureSnappingTest, AResizeSnapsTheMovingCornerOnTheGrid)
{
    FigureRecord record = Record({10, 10}, {40, 40}, 0, -1);
    FigureRecord target = Record({40, 40}, {57, 63}, 0, -1);
    EditorViewOptions options;
    CRect rect = CFigureEntity::ComputeTrackingRect(options, record, target, 5, 5, HANDLE_BOTTOM_RIGHT, TRUE, 8);
    EXPECT_EQ(CRect(10, 10, 60, 60), rect) << "the bottom-right corner on the nearest grid point";
}
// A held run keeps the size each screen had when first asked in it, through nested runs, until the
// outer run ends or the screen is forgotten; outside a run every snap sees the size the project
// manager has now.
TEST_F(FigureSnappingTest, AHeldRunSnapsAgainstTheSizeFirstAskedUntilItsOuterRunEnds)
{
    const POINT inOldOnly = {95, 27}; // inside the 100-wide screen, outside the 50-wide one
    const auto snaps = [&]
    {
        POINT point = inOldOnly;
        CFigureEntity::SnapPointInScreen(&point, kScreen, -1);
        return point.x != inOldOnly.x || point.y != inOldOnly.y;
    };
    HeldScreenSizes::Hold();
    EXPECT_TRUE(snaps());
    m_projectManager.AddScreen(kScreen, {50, 80, 1.0f});
    EXPECT_TRUE(snaps()) << "the held size";
    HeldScreenSizes::Hold();
    HeldScreenSizes::Release();
    EXPECT_TRUE(snaps()) << "an inner run's end keeps the outer run's size";
    HeldScreenSizes::Release();
    EXPECT_FALSE(snaps()) << "asked again after the run";
    HeldScreenSizes::Hold();
    EXPECT_FALSE(snaps());
    m_projectManager.AddScreen(kScreen, {100, 80, 1.0f});
    HeldScreenSizes::Forget(kScreen); // as after the library set the size itself
    EXPECT_TRUE(snaps()) << "a forgotten screen is asked again within the run";
    HeldScreenSizes::Release();
    m_projectManager.AddScreen(kScreen, {50, 80, 1.0f});
    EXPECT_FALSE(snaps()) << "outside a run each snap asks";
}
// A run serves only the thread that holds it: another thread, holding or not, asks the project manager
// each time, and its hold neither starts a run of its own nor counts in the holder's.
TEST_F(FigureSnappingTest, AHeldRunServesOnlyTheThreadThatHoldsIt)
{
    const POINT inOldOnly = {95, 27}; // inside the 100-wide screen, outside the 50-wide one
    struct Snapping
    {
        static bool Snaps(POINT start)
        {
            POINT point = start;
            CFigureEntity::SnapPointInScreen(&point, kScreen, -1);
            return point.x != start.x || point.y != start.y;
        }
        static DWORD WINAPI Elsewhere(LPVOID snapped)
        {
            HeldScreenSizes::Hold();
            *static_cast<bool*>(snapped) = Snaps({95, 27});
            HeldScreenSizes::Release();
            return 0;
        }
    };
    HeldScreenSizes::Hold();
    EXPECT_TRUE(Snapping::Snaps(inOldOnly));
    m_projectManager.AddScreen(kScreen, {50, 80, 1.0f});

    bool snappedElsewhere = true;
    HANDLE other = ::CreateThread(nullptr, 0, &Snapping::Elsewhere, &snappedElsewhere, 0, nullptr);
    ASSERT_NE(nullptr, other);
    // The other thread's questions reach the stand-ins' windows on this thread.
    while (::MsgWaitForMultipleObjects(1, &other, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1)
    {
        MSG message;
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&message);
    }
    ::CloseHandle(other);

    EXPECT_FALSE(snappedElsewhere) << "the other thread sees the size the project manager has now";
    EXPECT_TRUE(Snapping::Snaps(inOldOnly)) << "the holding thread keeps its held size";
    HeldScreenSizes::Release();
    EXPECT_FALSE(Snapping::Snaps(inOldOnly)) << "one release ends the run: the other hold did not count";
}

} // namespace FigureSnappingTests
