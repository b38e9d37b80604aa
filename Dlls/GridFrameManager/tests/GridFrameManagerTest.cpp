// The grid-frame manager as the core and the screen-object library reach it: each series' library
// loaded from the installation folder and driven through SLOT_GRID_FRAME, with a recording project
// database (frame definitions, the project's grid settings, the model) and project manager (the
// panel orientation); drawings are checked by the primitives recorded in a metafile.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "FrameFixture.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "RecordedDrawing.h"
#include "RecordingWindow.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Editor/GridFrameSettings.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace GridFrameManagerTests
{
using Segment = RecordedDrawing::Segment;

// Plays the surroundings of a grid-frame library. The two recording windows stand in the slots of
// the project database and the project manager and answer from the fixture's fields, so a test
// sets the fields, calls Load and then talks to the library through Ask and the helpers built on
// it.
class GridFrameManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Checked first, since the slot registrations at the end of SetUp need a working table.
        ASSERT_TRUE(m_process.IsReady());
        m_definitions = WriteFrameDefinitions(m_folder);
        // The scripts capture this and read the fields when a message arrives, so a value changed
        // after SetUp, even between two loads, counts from the next request on.
        m_database.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerDatabase(m, w, l); });
        m_projectManager.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // Requests other than the orientation are recorded too but answered with 0.
                if (message != WM_PM_GET_ORIENTATION)
                    return 0;
                *reinterpret_cast<int32_t*>(lParam) = m_orientation;
                return 1;
            });
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
    }
    // Unloading here happens while the slot table and the recording windows still exist, as the
    // members are destroyed only after TearDown.
    void TearDown() override { Unload(); }

    // Replaces whatever library is loaded, so a test can go through several builds with one after
    // the other in the slot. False means that the library could not be loaded or refused to start,
    // which some tests expect.
    bool Load(const char* file = "Seva\\SevaGridFrameManager.dll")
    {
        Unload();
        m_library = AfxLoadLibrary(InstalledFile(file).c_str());
        return m_library != nullptr;
    }
    // Can be called at any time and more than once: the handle is reset, so a library is freed
    // once for each load.
    void Unload()
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
        m_library = nullptr;
    }

    // Answers as the project database would, out of the fixture's fields. Messages outside the
    // switch get 0, the same as a request that was not handled.
    LRESULT AnswerDatabase(UINT message, WPARAM, LPARAM lParam)
    {
        switch (message)
        {
        // Path and return value are set apart from each other, so that a test can combine a usable
        // or unusable file with either answer.
        case WM_PDB_GET_FRAME_DEFINITION_FILE:
            *reinterpret_cast<CString*>(lParam) = m_definitionPath.c_str();
            return m_definitionAnswer;
        case WM_PDB_LOAD_GRID_SETTINGS:
            if (!m_projectStored)
                return 0; // a new project's: the record is left as it came
            reinterpret_cast<GridFrameSettings*>(lParam)->CopyFrom(m_project);
            return 1;
        case WM_PDB_STORE_GRID_SETTINGS:
            // A store overwrites the project's record, so a later load request hands back what was
            // stored.
            m_project.CopyFrom(*reinterpret_cast<GridFrameSettings*>(lParam));
            return 1;
        case WM_PDB_GET_MODEL:
            *reinterpret_cast<int32_t*>(lParam) = m_model;
            return 1;
        }
        return 0;
    }

    // Sends a request to whichever window holds the grid-frame slot, with lParam as a typed
    // pointer that the manager reads or fills in place.
    template <class T> LRESULT Ask(UINT message, WPARAM wParam, T* lParam)
    {
        return SendToSlot(SLOT_GRID_FRAME, message, wParam, reinterpret_cast<LPARAM>(lParam));
    }
    LRESULT Ask(UINT message) { return SendToSlot(SLOT_GRID_FRAME, message, 0, 0); }
    int32_t Flag(UINT message)
    {
        // Starts at -1, so a flag that was never written cannot pass for 0 or 1.
        int32_t flag = -1;
        EXPECT_EQ(Ask(message, 0, &flag), 1);
        return flag;
    }
    // The edge code goes in wParam and the point is changed in place. The coordinates an edge
    // leaves alone come back as they were given.
    POINT Snap(int x, int y, WPARAM edge)
    {
        POINT point = {x, y};
        EXPECT_EQ(Ask(WM_GRID_SNAP_POINT, edge, &point), 1);
        return point;
    }
    // Applies one pitch for both directions. The defaults give kind 1, the pitch grid, with style
    // 0, solid lines; kind 0 is the frame-cell kind, for which the manager ignores the pitch. The
    // record's other fields are applied too, with their default values.
    void UsePitch(int32_t pitch, uint8_t kind = 1, int32_t style = 0)
    {
        GridFrameSettings settings;
        settings.m_PitchX = pitch;
        settings.m_PitchY = pitch;
        settings.m_GridKind = kind;
        settings.m_GridStyle = style;
        // A failed ASSERT in a helper leaves only the helper: the test is marked as failed but
        // goes on.
        ASSERT_EQ(Ask(WM_GRID_APPLY_SETTINGS, 0, &settings), 1);
    }
    // The request swaps records, so the manager's former options land in the local one and are
    // dropped here. All other view options therefore fall back to their defaults.
    void SetZoom(float zoom)
    {
        EditorViewOptions options;
        options.m_Zoom = zoom;
        ASSERT_EQ(Ask(WM_GRID_SWAP_VIEW_OPTIONS, 0, &options), 1);
    }
    // Draws the grid of a screen of this size and reads the primitives back.
    void DrawGrid(RecordedDrawing& drawing, int32_t width, int32_t height, LRESULT expected = 1)
    {
        // The manager takes the width and height as two consecutive 32-bit integers.
        int32_t size[2] = {width, height};
        EXPECT_EQ(Ask(WM_GRID_DRAW_GRID, reinterpret_cast<WPARAM>(drawing.Dc()), size), expected);
        // The vectors of the drawing are filled only by Finish, so a drawing can be examined after
        // this call but takes no further output.
        drawing.Finish();
    }

    // Declared first and therefore destroyed last, after the recording windows that were
    // registered in its table.
    SlotTableProcess m_process;
    TempFolder m_folder;
    std::string m_definitions;
    // Handed out when the library asks for its frame definitions. Tests that need a frame set it
    // to m_definitions before Load.
    std::string m_definitionPath = "";
    LRESULT m_definitionAnswer = 1;
    GridFrameSettings m_project;
    // When false, the load request is answered with 0 and the caller's record stays untouched, as
    // for a new project.
    bool m_projectStored = true;
    int32_t m_model = 52;
    int32_t m_orientation = 0;
    RecordingWindow m_database, m_projectManager;
    HINSTANCE m_library = nullptr;
};

// Drops the drawing order and duplicates, so that a grid can be compared by the lines it consists
// of.
std::set<Segment> SegmentsOf(const RecordedDrawing& drawing)
{
    return std::set<Segment>(drawing.m_Segments.begin(), drawing.m_Segments.end());
}

Segment S(int x1, int y1, int x2, int y2)
{
    return {{x1, y1}, {x2, y2}};
}

TEST_F(GridFrameManagerTest, EverySeriesBuildStartsWithItsFrameRule)
{
    struct Case
    {
        const char* file;
        int32_t model;
        int32_t frameShown;
    };
    // Set before the first load, because the library asks for the definitions while it starts.
    m_definitionPath = m_definitions;
    // The rule depends on build and model: Brax hides the frame for model 13 and shows it for 14,
    // Cimo hides it for 15 and shows it for 16. The other four builds are checked with one model
    // each, and start with it hidden.
    for (const Case& c :
         {Case{"Seva\\SevaGridFrameManager.dll", 16, 0}, Case{"Tavo\\TavoGridFrameManager.dll", 16, 0},
          Case{"Rask\\RaskGridFrameManager.dll", 14, 0}, Case{"Mivo\\MivoGridFrameManager.dll", 14, 0},
          Case{"Brax\\BraxGridFrameManager.dll", 13, 0}, Case{"Brax\\BraxGridFrameManager.dll", 14, 1},
          Case{"Cimo\\CimoGridFrameManager.dll", 15, 0}, Case{"Cimo\\CimoGridFrameManager.dll", 16, 1}})
    {
        m_model = c.model;
        ASSERT_TRUE(Load(c.file)) << c.file;
        EXPECT_NE(GetSlotWindow(SLOT_GRID_FRAME), nullptr) << c.file;
        EXPECT_EQ(Flag(WM_GRID_IS_FRAME_SHOWN), c.frameShown) << c.file << " model " << c.model;
        Unload();
        // The slot has to be empty again before the next build is loaded, otherwise the check
        // after that load could find the window of the previous one.
        EXPECT_EQ(GetSlotWindow(SLOT_GRID_FRAME), nullptr) << c.file;
    }
}

TEST_F(GridFrameManagerTest, WithoutFrameDefinitionsTheDatabasesAnswerDecidesTheLoad)
{
    // The same conditions are loaded with the answers 0 and 1, so the difference in the result
    // comes from the answer alone.
    m_definitionAnswer = 0;
    EXPECT_FALSE(Load()) << "no file and no 1 from the database";
    EXPECT_EQ(GetSlotWindow(SLOT_GRID_FRAME), nullptr) << "a refused load leaves no window in the slot";
    m_definitionAnswer = 1;
    ASSERT_TRUE(Load());

    // A file that cannot be read completely: the load goes on with the database's answer and no frame.
    DeleteFileA(m_folder.File("keys.frm").c_str());
    m_definitionPath = m_definitions;
    MessageBoxAnswerer boxes;
    m_definitionAnswer = 0;
    EXPECT_FALSE(Load());
    m_definitionAnswer = 1;
    ASSERT_TRUE(Load());
    // One message box for each of the two loads with the incomplete definitions, the refused one
    // and the accepted one.
    EXPECT_EQ(boxes.Count(), 2u);
    // Without a frame the frame-cell kind draws the pitch grid, reports the pitch as its unit and snaps
    // points to it, by the edges the code names.
    RecordedDrawing drawing;
    // At a pitch of 20, a 40 x 40 screen has lines at 0, 20 and 40 in both directions: 3 + 3 = 6
    // segments.
    DrawGrid(drawing, 40, 40);
    EXPECT_EQ(drawing.m_Segments.size(), 6u);
    int32_t unit[2] = {};
    // This request returns 0 even when it fills in the unit, so the array has to be checked and
    // not the return value.
    EXPECT_EQ(Ask(WM_GRID_GET_UNIT_SIZE, 0, unit), 0);
    EXPECT_EQ(unit[0], 20);
    const POINT left = Snap(13, 17, 4);
    EXPECT_EQ(left.x, 20) << "the frame-cell kind without a frame snaps to the pitch";
    EXPECT_EQ(left.y, 17) << "a left edge keeps its y";
    // A move snaps both coordinates, each to its nearer multiple of 20: 29 goes down to 20 and 31
    // up to 40.
    const POINT moved = Snap(29, 31, GRID_EDGE_MOVE);
    EXPECT_EQ(moved.x, 20);
    EXPECT_EQ(moved.y, 40);
}

TEST_F(GridFrameManagerTest, StartUpTakesTheProjectsSettingsWithItsSnapFlag)
{
    m_project.m_SnapOn = 0;
    m_project.m_GridKind = 1;
    m_project.m_PitchX = 8;
    // Only the low byte survives: 0x102 & 0xFF is 2.
    m_project.m_GridStyle = 0x102;
    ASSERT_TRUE(Load());
    EXPECT_EQ(Flag(WM_GRID_IS_SNAP_ON), 0);
    GridFrameSettings read;
    ASSERT_EQ(Ask(WM_GRID_READ_SETTINGS, 0, &read), 1);
    EXPECT_EQ(read.m_PitchX, 8);
    EXPECT_EQ(read.m_GridStyle, 2) << "the low byte of the style";

    // Later loads and stores never change the snap flag; applying does.
    m_project.m_SnapOn = 1;
    GridFrameSettings settings;
    EXPECT_EQ(Ask(WM_GRID_LOAD_SETTINGS, 0, &settings), 1);
    // The record now says on, while the manager still says off. Loading and storing it must not
    // carry the flag over; the apply request below must.
    settings.m_SnapOn = 1;
    EXPECT_EQ(Ask(WM_GRID_STORE_SETTINGS, 0, &settings), 1);
    EXPECT_EQ(Flag(WM_GRID_IS_SNAP_ON), 0);
    EXPECT_EQ(Ask(WM_GRID_APPLY_SETTINGS, 0, &settings), 1);
    EXPECT_EQ(Flag(WM_GRID_IS_SNAP_ON), 1);
    // The explicit store request is the only one that reaches the database; loading and applying
    // send none.
    EXPECT_EQ(m_database.Count(WM_PDB_STORE_GRID_SETTINGS), 1);
}

// A project with no grid settings stored keeps the manager's own: dots at a pitch of 20, which the
// caller's fresh record of solid lines does not replace, at the start, at each later load and at the
// pitch request of an arrow key's step.
TEST_F(GridFrameManagerTest, AProjectWithoutStoredSettingsKeepsTheManagersDots)
{
    m_projectStored = false;
    ASSERT_TRUE(Load());
    // Read before and after the load request, to show that a load which finds nothing stored does
    // not change the manager's own settings either.
    for (UINT message : {WM_GRID_READ_SETTINGS, WM_GRID_LOAD_SETTINGS, WM_GRID_READ_SETTINGS})
    {
        // A fresh record in each pass, so values left by the pass before cannot satisfy the
        // checks.
        GridFrameSettings settings;
        ASSERT_EQ(Ask(message, 0, &settings), 1) << message;
        EXPECT_EQ(settings.m_GridStyle, 1) << message;
        EXPECT_EQ(settings.m_GridKind, 0) << message;
        EXPECT_EQ(settings.m_PitchX, 20) << message;
    }
    int32_t pitch[2] = {};
    // This request takes over the project's record when there is one. With none stored, it must
    // not take the fresh record's style instead, which the last read checks.
    EXPECT_EQ(Ask(WM_GRID_GET_PITCH, GRID_PITCH_SELECTOR, pitch), 1);
    EXPECT_EQ(pitch[0], 20);
    EXPECT_EQ(pitch[1], 20);
    GridFrameSettings after;
    ASSERT_EQ(Ask(WM_GRID_READ_SETTINGS, 0, &after), 1);
    EXPECT_EQ(after.m_GridStyle, 1) << "the dots after the pitch request";
}

TEST_F(GridFrameManagerTest, NullPointersAnswerZeroAndChangeNothing)
{
    ASSERT_TRUE(Load());
    for (UINT message :
         {WM_GRID_SNAP_POINT, WM_GRID_DRAW_FRAME, WM_GRID_IS_FRAME_SHOWN, WM_GRID_DRAW_GRID,
          WM_GRID_SWAP_VIEW_OPTIONS, WM_GRID_IS_SNAP_SUSPENDED, WM_GRID_IS_SNAP_ON, WM_GRID_LOAD_SETTINGS,
          WM_GRID_STORE_SETTINGS, WM_GRID_READ_SETTINGS, WM_GRID_APPLY_SETTINGS, WM_GRID_GET_UNIT_SIZE})
        EXPECT_EQ(Ask(message), 0) << message;
    // Sent apart from the others because it needs its selector in wParam: without it the answer is
    // 0 anyway, and the null pointer would not be what is tested.
    EXPECT_EQ(SendToSlot(SLOT_GRID_FRAME, WM_GRID_GET_PITCH, GRID_PITCH_SELECTOR, 0), 0);
    EXPECT_EQ(m_database.Count(WM_PDB_STORE_GRID_SETTINGS), 0);
    EXPECT_EQ(Flag(WM_GRID_IS_SNAP_ON), 1);
}

TEST_F(GridFrameManagerTest, SuspensionAndTogglesOfSnappingAndTheFrame)
{
    ASSERT_TRUE(Load());
    // Snapping is switched off first, so that the state after the resume shows whether the earlier
    // one was restored or simply set to on.
    EXPECT_EQ(Ask(WM_GRID_TOGGLE_SNAP), 1);
    EXPECT_EQ(Flag(WM_GRID_IS_SNAP_ON), 0);
    EXPECT_EQ(Ask(WM_GRID_SUSPEND_SNAP), 1);
    EXPECT_EQ(Flag(WM_GRID_IS_SNAP_SUSPENDED), 1);
    EXPECT_EQ(Ask(WM_GRID_RESUME_SNAP), 1);
    EXPECT_EQ(Flag(WM_GRID_IS_SNAP_ON), 1) << "on after a suspension, also when it was off before";
    EXPECT_EQ(Flag(WM_GRID_IS_SNAP_SUSPENDED), 0);
    EXPECT_EQ(Ask(WM_GRID_TOGGLE_FRAME), 1);
    EXPECT_EQ(Flag(WM_GRID_IS_FRAME_SHOWN), 1);
}

TEST_F(GridFrameManagerTest, SettingsOfTheFrameCellKindKeepThePitch)
{
    ASSERT_TRUE(Load());
    UsePitch(30);
    // Kind 0 with a pitch of 50 follows kind 1 with 30: the kind is taken over, but the pitch of
    // 30 has to stay.
    UsePitch(50, 0);
    GridFrameSettings read;
    ASSERT_EQ(Ask(WM_GRID_READ_SETTINGS, 0, &read), 1);
    EXPECT_EQ(read.m_PitchX, 30) << "the pitch the grid is drawn at, which the grid setup shows";
    EXPECT_EQ(read.m_PitchY, 30);
    // Without a frame the unit is the pitch, which the record of the frame-cell kind left alone.
    int32_t unit[2] = {};
    EXPECT_EQ(Ask(WM_GRID_GET_UNIT_SIZE, 0, unit), 0);
    EXPECT_EQ(unit[0], 30);
    EXPECT_EQ(unit[1], 30);

    // The pitch request hands back the project's pitch, and takes the project's record over.
    m_project.m_GridKind = 1;
    m_project.m_PitchX = 12;
    m_project.m_PitchY = 14;
    int32_t pitch[2] = {};
    // Any number other than the selector would do here. The request is turned down and leaves the
    // array at its zeros.
    EXPECT_EQ(Ask(WM_GRID_GET_PITCH, 70, pitch), 0);
    EXPECT_EQ(pitch[0], 0);
    // The two directions get different values, 12 and 14, so that an exchange of x and y would
    // show.
    EXPECT_EQ(Ask(WM_GRID_GET_PITCH, GRID_PITCH_SELECTOR, pitch), 1);
    EXPECT_EQ(pitch[0], 12);
    EXPECT_EQ(pitch[1], 14);
}

TEST_F(GridFrameManagerTest, SwappingViewOptionsTwiceRestoresBoth)
{
    ASSERT_TRUE(Load());
    EditorViewOptions mine;
    mine.m_Zoom = 2.0f;
    mine.m_ShowNames = 5;
    ASSERT_EQ(Ask(WM_GRID_SWAP_VIEW_OPTIONS, 0, &mine), 1);
    EXPECT_EQ(mine.m_Zoom, 1.0f) << "the manager's own came back";
    UsePitch(20);
    // At zoom 2 the step is 20 * 2 = 40, and 21 lies just past the half of it, so it goes up to
    // 40. At zoom 1 the same point goes down to 20.
    EXPECT_EQ(Snap(21, 0, 4).x, 40) << "snapping at zoom 2";
    // The second swap gives the record its own values back and returns the manager to zoom 1.
    ASSERT_EQ(Ask(WM_GRID_SWAP_VIEW_OPTIONS, 0, &mine), 1);
    EXPECT_EQ(mine.m_Zoom, 2.0f);
    EXPECT_EQ(mine.m_ShowNames, 5);
    EXPECT_EQ(Snap(21, 0, 4).x, 20);
}

TEST_F(GridFrameManagerTest, PitchSnappingByEdgeCode)
{
    ASSERT_TRUE(Load());
    UsePitch(20);
    struct Case
    {
        int x, y;
        WPARAM edge;
        int snappedX, snappedY;
    };
    // Exactly half a step goes down (10 to 0) and one more goes up (11 to 20). Top and bottom
    // edges move only y, a left edge only x, code 9 both and code 3 neither. The negative -11
    // becomes 0, although -20 is nearer.
    for (const Case& c : {Case{10, 10, GRID_EDGE_MOVE, 0, 0}, Case{11, 11, GRID_EDGE_MOVE, 20, 20},
                          Case{11, 11, GRID_EDGE_TOP, 11, 20}, Case{11, 11, GRID_EDGE_BOTTOM, 11, 20},
                          Case{11, 11, GRID_EDGE_LEFT, 20, 11}, Case{31, 29, 9, 40, 20},
                          Case{11, 11, 3, 11, 11}, Case{-11, 45, GRID_EDGE_MOVE, 0, 40}})
    {
        POINT snapped = Snap(c.x, c.y, c.edge);
        EXPECT_EQ(snapped.x, c.snappedX) << c.x << "," << c.y << " edge " << static_cast<int>(c.edge);
        EXPECT_EQ(snapped.y, c.snappedY) << c.x << "," << c.y << " edge " << static_cast<int>(c.edge);
    }
    // 20 * 0.04 is 0.8 pixels, so there is no whole step to snap to and the point comes back
    // unchanged.
    SetZoom(0.04f);
    EXPECT_EQ(Snap(11, 11, GRID_EDGE_MOVE).x, 11) << "a step below one pixel snaps nothing";
    SetZoom(1.0f);
    EXPECT_EQ(Ask(WM_GRID_TOGGLE_SNAP), 1);
    EXPECT_EQ(Snap(11, 11, GRID_EDGE_MOVE).x, 11) << "snapping off";
}

TEST_F(GridFrameManagerTest, FrameCellSnappingAndUnitSize)
{
    m_definitionPath = m_definitions;
    ASSERT_TRUE(Load());
    struct Case
    {
        int x, y;
        WPARAM edge;
        int snappedX, snappedY;
    };
    // The touch cells meet at x 10, 50, 90 and y 10, 40, 70. A move takes the nearest top-left
    // corner: (44,47) goes to (50,40). A left edge at 31 is 21 from 10 and 19 from 50, so it goes
    // to 50. Code 10 reaches the bottom 70 and code 5 the right side 90. (95,75) lies outside
    // every inner rectangle and its top edge stays.
    for (const Case& c :
         {Case{44, 47, GRID_EDGE_MOVE, 50, 40}, Case{12, 12, GRID_EDGE_MOVE, 10, 10},
          Case{20, 20, GRID_EDGE_TOP, 20, 10}, Case{20, 30, GRID_EDGE_BOTTOM, 20, 40},
          Case{31, 20, GRID_EDGE_LEFT, 50, 20}, Case{60, 60, 10, 50, 70}, Case{80, 45, 5, 90, 40},
          Case{95, 75, GRID_EDGE_TOP, 95, 75}, Case{20, 20, 3, 20, 20}})
    {
        POINT snapped = Snap(c.x, c.y, c.edge);
        EXPECT_EQ(snapped.x, c.snappedX) << c.x << "," << c.y << " edge " << static_cast<int>(c.edge);
        EXPECT_EQ(snapped.y, c.snappedY) << c.x << "," << c.y << " edge " << static_cast<int>(c.edge);
    }
    int32_t unit[2] = {};
    EXPECT_EQ(Ask(WM_GRID_GET_UNIT_SIZE, 0, unit), 0);
    // The piece sorts first, and its inner rectangle {10,10,90,70} gives 80 x 60. A touch cell
    // would have given 40 x 30.
    EXPECT_EQ(unit[0], 80) << "the first cell's, here the frame piece";
    EXPECT_EQ(unit[1], 60);
}

TEST_F(GridFrameManagerTest, APointFarFromEveryCellStillLandsOnTheNearest)
{
    m_definitionPath = m_definitions;
    ASSERT_TRUE(Load());
    // The target is (50,40), the last cell's top-left corner, and not its far corner (90,70). The
    // squares of such distances are near 10,000,000,000 and exceed 32 bits, which matters to any
    // change in how the nearest cell is found.
    POINT distant = Snap(100000, 100000, GRID_EDGE_MOVE);
    EXPECT_EQ(distant.x, 50);
    EXPECT_EQ(distant.y, 40);
}

TEST_F(GridFrameManagerTest, PitchGridLinesDotsAndPens)
{
    ASSERT_TRUE(Load());
    UsePitch(20);
    {
        RecordedDrawing drawing;
        DrawGrid(drawing, 320, 240);
        // Counts only lines that reach x 320, so a horizontal line that stops short is missed and
        // the count fails.
        auto horizontal = std::count_if(drawing.m_Segments.begin(), drawing.m_Segments.end(),
                                        [](const Segment& s) { return s.from.y == s.to.y && s.to.x == 320; });
        EXPECT_EQ(horizontal, 13);
        // Both borders are included: 240 / 20 + 1 = 13 horizontal and 320 / 20 + 1 = 17 vertical
        // lines.
        EXPECT_EQ(drawing.m_Segments.size(), 13u + 17u);
        ASSERT_FALSE(drawing.m_Pens.empty());
        EXPECT_EQ(drawing.m_Pens[0].lopnWidth.x, 1);
        EXPECT_EQ(drawing.m_Pens[0].lopnStyle, static_cast<UINT>(PS_SOLID));
    }
    struct Zoom
    {
        float zoom;
        LONG width;
    };
    // The pen is two wide at exactly 4.0 and one wide just below and just above it, so the rule is
    // an equality and not a threshold.
    for (const Zoom& z : {Zoom{4.0f, 2}, Zoom{3.99f, 1}, Zoom{4.01f, 1}})
    {
        SetZoom(z.zoom);
        RecordedDrawing drawing;
        DrawGrid(drawing, 40, 20);
        ASSERT_FALSE(drawing.m_Pens.empty());
        EXPECT_EQ(drawing.m_Pens[0].lopnWidth.x, z.width) << z.zoom;
    }
    SetZoom(1.0f);
    UsePitch(20, 1, 1);
    RecordedDrawing dots;
    DrawGrid(dots, 40, 20);
    EXPECT_EQ(dots.m_Pixels.size(), 6u) << "3 columns by 2 rows";
    EXPECT_EQ(dots.m_Pens[0].lopnStyle, static_cast<UINT>(PS_DOT));
    // With a pitch of 0 the request still has to return 1 and draw no line.
    UsePitch(0);
    RecordedDrawing none;
    DrawGrid(none, 40, 20);
    EXPECT_TRUE(none.m_Segments.empty());
}

TEST_F(GridFrameManagerTest, PitchAreaIsRoundedExceptInTheCimoBuild)
{
    // The width 321 at zoom 1.5 is 481.5: the Tavo build rounds it to 482 and the Cimo build cuts
    // it to 481.
    for (auto [file, right] :
         {std::pair{"Tavo\\TavoGridFrameManager.dll", 482}, std::pair{"Cimo\\CimoGridFrameManager.dll", 481}})
    {
        ASSERT_TRUE(Load(file));
        UsePitch(20);
        SetZoom(1.5f);
        RecordedDrawing drawing;
        DrawGrid(drawing, 321, 241);
        LONG farthest = 0;
        for (const Segment& s : drawing.m_Segments)
            farthest = std::max(farthest, s.to.x);
        EXPECT_EQ(farthest, right) << file;
    }
}

TEST_F(GridFrameManagerTest, FrameCellGridIsTheMatrixOutlineAfterTheFramePicture)
{
    m_definitionPath = m_definitions;
    ASSERT_TRUE(Load());
    {
        RecordedDrawing drawing;
        DrawGrid(drawing, 320, 240);
        // Three horizontal lines at y 10, 40 and 70 run from 10 to 90, and three vertical ones at
        // x 10, 50 and 90 run from 10 to 70. Neighbouring cells share their borders.
        std::set<Segment> expected = {S(10, 10, 90, 10), S(10, 40, 90, 40), S(10, 10, 10, 70),
                                      S(10, 70, 90, 70), S(50, 10, 50, 70), S(90, 10, 90, 70)};
        std::set<Segment> drawn = SegmentsOf(drawing);
        // A line without length at the matrix corner is left out of the comparison; erasing it
        // does nothing if it was not drawn.
        drawn.erase(S(10, 10, 10, 10));
        EXPECT_EQ(drawn, expected);
        ASSERT_EQ(drawing.m_Transfers.size(), 1u) << "the frame picture";
        EXPECT_EQ(drawing.m_Transfers[0].dwRop, 0x00B8074Au);
        EXPECT_EQ(drawing.m_Transfers[0].xDest, 0);
        // The picture is as wide as the frame itself, 100, and not as the 320 of the screen.
        EXPECT_EQ(drawing.m_Transfers[0].cxDest, 100);
    }
    GridFrameSettings dots;
    // Still the frame-cell kind, so only the style changes: the corners of the cells are marked
    // with dots in place of the outline.
    dots.m_GridKind = 0;
    dots.m_GridStyle = 1;
    ASSERT_EQ(Ask(WM_GRID_APPLY_SETTINGS, 0, &dots), 1);
    RecordedDrawing drawing;
    DrawGrid(drawing, 320, 240);
    EXPECT_EQ(drawing.m_Pixels.size(), 11u);
    auto dotAt = [&](LONG x, LONG y)
    {
        return std::any_of(drawing.m_Pixels.begin(), drawing.m_Pixels.end(),
                           [&](POINT p) { return p.x == x && p.y == y; });
    };
    EXPECT_FALSE(dotAt(10, 10)) << "the first cell has no dots at its left corners";
    EXPECT_TRUE(dotAt(90, 10));
    EXPECT_TRUE(dotAt(90, 70));
}

TEST_F(GridFrameManagerTest, OrientationTransposesOnlyWhereTheSeriesSaysSo)
{
    m_definitionPath = m_definitions;
    struct Case
    {
        const char* file;
        int32_t orientation;
        LONG rightEdge; // of the matrix outline's top line
        int asked;
    };
    // Orientation 1 exchanges the axes, so the outline's top line ends at the former bottom, 70.
    // Orientation 3 leaves it at 90. The Mivo build does not ask for the orientation at all and
    // therefore stays at 90 even with 1.
    for (const Case& c :
         {Case{"Seva\\SevaGridFrameManager.dll", 1, 70, 1}, Case{"Seva\\SevaGridFrameManager.dll", 3, 90, 1},
          Case{"Tavo\\TavoGridFrameManager.dll", 1, 70, 1}, Case{"Mivo\\MivoGridFrameManager.dll", 1, 90, 0}})
    {
        m_orientation = c.orientation;
        // Forgets the messages of the previous case, so the count at the end belongs to this load
        // and drawing alone.
        m_projectManager.Clear();
        ASSERT_TRUE(Load(c.file));
        RecordedDrawing drawing;
        DrawGrid(drawing, 320, 240);
        ASSERT_FALSE(drawing.m_Segments.empty());
        // Relies on the top line of the outline being the first segment drawn.
        EXPECT_EQ(drawing.m_Segments[0].to.x, c.rightEdge) << c.file << " orientation " << c.orientation;
        EXPECT_EQ(m_projectManager.Count(WM_PM_GET_ORIENTATION), c.asked) << c.file;
    }
}

TEST_F(GridFrameManagerTest, RaskDrawsOnlyThePitchGridOnTheGridRequest)
{
    m_definitionPath = m_definitions;
    ASSERT_TRUE(Load("Rask\\RaskGridFrameManager.dll"));
    // The frame is switched on first, so its absence from the grid request comes from the build's
    // rule and not from the hidden state.
    EXPECT_EQ(Ask(WM_GRID_TOGGLE_FRAME), 1);
    RecordedDrawing drawing;
    DrawGrid(drawing, 40, 40);
    EXPECT_EQ(drawing.m_Segments.size(), 6u);
    EXPECT_TRUE(drawing.m_Transfers.empty());
    RecordedDrawing frame;
    int32_t size[2] = {40, 40};
    // The separate frame request still draws the picture in this build, which shows that the
    // definitions were loaded.
    EXPECT_EQ(Ask(WM_GRID_DRAW_FRAME, reinterpret_cast<WPARAM>(frame.Dc()), size), 1);
    frame.Finish();
    EXPECT_EQ(frame.m_Transfers.size(), 1u);
}

TEST_F(GridFrameManagerTest, ReadsTheInstalledFrameOfACimoPanel)
{
    // Uses a definitions file of the installation instead of the fixture's, together with model
    // 16, for which the Cimo build starts with the frame shown.
    m_definitionPath = InstalledFile("FRAMES\\CIMO16.INI");
    m_model = 16;
    ASSERT_TRUE(Load("Cimo\\CimoGridFrameManager.dll"));
    EXPECT_EQ(Flag(WM_GRID_IS_FRAME_SHOWN), 1);
    int32_t unit[2] = {};
    EXPECT_EQ(Ask(WM_GRID_GET_UNIT_SIZE, 0, unit), 0);
    EXPECT_EQ(unit[0], 18);
    EXPECT_EQ(unit[1], 18);
    RecordedDrawing drawing;
    DrawGrid(drawing, 320, 240);
    EXPECT_FALSE(drawing.m_Segments.empty()) << "the touch-cell matrix";
}
} // namespace GridFrameManagerTests
