// Every kind of part and the figures placed from the ribbon on a new Seva 54 screen, as a user places
// them, and the screen looked at: each object's pixels show inside its own rectangle at zoom 50 %,
// 100 % and 200 %, after grouping them all, ungrouping, undoing both and redoing both, and once the
// project is saved and opened again.
#include "SevaProjectTest.h"

#include <map>
#include <sstream>

#include "Contracts/ResourceLibrary/SevaSettingsDialogIds.h"

namespace PartDrawingProgramTests
{
// A ribbon command that arms a tool, and where on the screen (dots at zoom 100 %) its object goes: a
// drag from the first corner to the second, or a click at the first for the parts a design sizes.
struct Placement
{
    WPARAM command;
    RECT place;
    bool click;
};

constexpr WPARAM kLineTool = 27001;
constexpr WPARAM kSnapToGrid = 35126;

// Four columns of parts dragged 100 x 45, then the parts placed as a whole design beside a dragged
// potentiometer, the figures and the text at the bottom, and a level line one dot thick on a row that a
// halved view's plain stretch drops (it keeps the odd rows of the 601 it maps onto 301), which stays only
// when the view averages its rows. Command parts are left out: the editor shows them
// only on request.
const Placement kPlacements[] = {
    {25618, {10, 10, 110, 55}, false},    {25619, {210, 10, 310, 55}, false},
    {25620, {410, 10, 510, 55}, false},   {25621, {610, 10, 710, 55}, false},
    {32827, {10, 70, 110, 115}, false},   {33022, {210, 70, 310, 115}, false},
    {25623, {410, 70, 510, 115}, false},  {25628, {610, 70, 710, 115}, false},
    {32947, {10, 130, 110, 175}, false},  {32852, {210, 130, 310, 175}, false},
    {32853, {410, 130, 510, 175}, false}, {25629, {610, 130, 710, 175}, false},
    {25630, {10, 190, 110, 235}, false},  {25631, {210, 190, 310, 235}, false},
    {25633, {410, 190, 510, 235}, false}, {25638, {610, 190, 710, 235}, false},
    {25634, {10, 250, 110, 295}, false},  {25635, {210, 250, 310, 295}, false},
    {25636, {410, 250, 510, 295}, false}, {25637, {610, 250, 710, 295}, false},
    {32825, {10, 310, 0, 0}, true},       {32826, {410, 310, 0, 0}, true},
    {32777, {630, 310, 730, 355}, false}, {32829, {10, 430, 0, 0}, true},
    {27004, {410, 450, 480, 490}, false}, {27005, {510, 450, 580, 490}, false},
    {25617, {610, 450, 700, 480}, false}, {kLineTool, {610, 542, 710, 542}, false},
};
constexpr WPARAM kTextTool = 25617;
constexpr int kTextEdit = 4008;

// The commands a user gives the screen: the zoom dialog, select all, group, ungroup, undo and redo.
constexpr WPARAM kZoomCommand = 32971;
constexpr WPARAM kSelectAll = 33039;
constexpr WPARAM kGroup = 25406;
constexpr WPARAM kUngroup = 25407;
constexpr WPARAM kUndo = 25401;
constexpr WPARAM kRedo = 25415;

// The Seva 54 screen of 800 x 600 dots at zoom 200 %.
constexpr SIZE kScreenAtDouble = {1600, 1200};

// A place of the screen that no object covers: a click there clears the selection.
constexpr POINT kEmptyPlace = {790, 590};

// A keypad's keys begin this far inside the point it is placed at (its design's margin).
constexpr LONG kKeypadMargin = 5;

// How many of an object's pixels must differ from the empty screen's for it to count as drawn.
constexpr int kDrawnPixels = 8;
} // namespace PartDrawingProgramTests

class PartDrawingProgramTest : public SevaProjectTest
{
protected:
    struct PlacedObject
    {
        std::string line; // as the reader of saved projects lists it
        RECT rect;
    };

    // View > Zoom with the percentage typed into its dialog.
    static bool SetZoom(ProgramUnderTest& program, HWND frame, int percent)
    {
        Choose(frame, PartDrawingProgramTests::kZoomCommand);
        HWND dialog = NextDialog(program, IDC_ZOOM_PERCENT);
        if (dialog == nullptr ||
            !DialogDriver::SetControlText(dialog, IDC_ZOOM_PERCENT, std::to_string(percent)) ||
            !DialogDriver::PressButton(dialog, IDOK))
            return false;
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit);
    }

    // A press, a move and a release posted to the view: the release of a text placement opens the text
    // dialog, which this test then fills in.
    static void PostedDrag(HWND view, POINT from, POINT to)
    {
        PostMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        PostMessageA(view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((from.x + to.x) / 2, (from.y + to.y) / 2));
        PostMessageA(view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        PostMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        Settle(view);
    }

    static void PlaceEverything(ProgramUnderTest& program, HWND frame, HWND view)
    {
        using namespace PartDrawingProgramTests;
        for (const Placement& p : kPlacements)
        {
            Choose(frame, p.command);
            Settle(view);
            const POINT from = {p.place.left, p.place.top};
            PostedDrag(view, from, p.click ? from : POINT{p.place.right, p.place.bottom});
            if (p.command == kTextTool)
            {
                HWND dialog = NextDialog(program, kTextEdit);
                ASSERT_NE(nullptr, dialog) << "the text dialog";
                EXPECT_TRUE(DialogDriver::SetControlText(dialog, kTextEdit, "Text"));
                EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
                ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit);
            }
            EXPECT_EQ(nullptr, program.FindDialog())
                << p.command << ": " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        }
    }

    // The objects of base screen 1 in the saved project, with their rectangles (a level line's of one
    // row); the empty ones (a part whose record keeps no size) are left out.
    std::vector<PlacedObject> SavedObjects(const std::string& projectFile)
    {
        std::vector<PlacedObject> objects;
        const SavedProject read = ReadSavedProject(projectFile);
        EXPECT_EQ(0, read.exitCode) << read.output;
        for (const std::string& line : ObjectsRead(read, "base 1"))
        {
            long type = 0;
            RECT r = {};
            if (sscanf(line.c_str(), "%ld (%ld,%ld)-(%ld,%ld)", &type, &r.left, &r.top, &r.right,
                       &r.bottom) == 5 &&
                (r.right > r.left || r.bottom > r.top))
                objects.push_back({line, r});
        }
        return objects;
    }

    // The rectangles of the saved objects of a type, in their order; the key buttons ("504 ") of a keypad
    // as one, their union.
    static std::vector<RECT> SavedRects(const std::vector<std::string>& lines, const std::string& type)
    {
        std::vector<RECT> rects;
        for (const std::string& line : lines)
        {
            RECT r = {};
            if (line.rfind(type, 0) != 0 ||
                sscanf(line.c_str(), "%*d (%ld,%ld)-(%ld,%ld)", &r.left, &r.top, &r.right, &r.bottom) != 4)
                continue;
            if (type == "504 " && !rects.empty())
                UnionRect(&rects[0], &rects[0], &r);
            else
                rects.push_back(r);
        }
        return rects;
    }

    // File > Save, the save's questions (parts at the screen's edge, two alarm displays) answered OK.
    static void Save(ProgramUnderTest& program, HWND frame, const std::string& projectFile)
    {
        const std::string before = TempFolder::Read(projectFile);
        Choose(frame, kSaveProject);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&]
            {
                if (HWND box = program.FindDialog())
                    MessageBoxAnswerer::AnswerWindow(box, IDOK);
                return TempFolder::Read(projectFile) != before;
            },
            kStartLimit))
            << "the project file is written";
    }

    static void ClearSelection(HWND view)
    {
        Click(view, PartDrawingProgramTests::kEmptyPlace.x, PartDrawingProgramTests::kEmptyPlace.y);
        Settle(view);
    }

    // What the view shows, with its scroll position (the view is unscrolled unless it says otherwise).
    struct Look
    {
        Pixels pixels;
        POINT scroll;
    };

    static Look LookAt(HWND view)
    {
        InvalidateRect(view, nullptr, FALSE);
        UpdateWindow(view);
        Settle(view);
        return {ShownPixels(view), {0, 0}};
    }

    // The view scrolled to each of its four corners: the looks between them show every object at zoom
    // 200 %. (The bars' positions are the program's own under Wine: a far corner's is worked out from
    // the screen's size at the zoom and the view's client area.)
    static std::vector<Look> LooksAround(HWND view)
    {
        std::vector<Look> looks;
        for (bool right : {false, true})
            for (bool down : {false, true})
            {
                SendMessageA(view, WM_HSCROLL, right ? SB_BOTTOM : SB_TOP, 0);
                SendMessageA(view, WM_VSCROLL, down ? SB_BOTTOM : SB_TOP, 0);
                Look look = LookAt(view);
                RECT client;
                GetClientRect(view, &client);
                const SIZE extent = PartDrawingProgramTests::kScreenAtDouble;
                look.scroll = {right ? std::max<LONG>(0, extent.cx - client.right) : 0,
                               down ? std::max<LONG>(0, extent.cy - client.bottom) : 0};
                looks.push_back(look);
            }
        SendMessageA(view, WM_HSCROLL, SB_TOP, 0);
        SendMessageA(view, WM_VSCROLL, SB_TOP, 0);
        return looks;
    }

    // The objects whose rectangle shows nothing but the empty screen (at the same zoom and scroll), in
    // the look that shows the whole rectangle; empty when each shows its pixels.
    static std::string Undrawn(const std::vector<PlacedObject>& objects, const std::vector<Look>& looks,
                               const std::vector<Look>& empty, float zoom)
    {
        std::ostringstream undrawn;
        for (const PlacedObject& object : objects)
        {
            bool seen = false;
            bool drawn = false;
            for (size_t i = 0; i < looks.size() && !seen; ++i)
            {
                const Pixels& shown = looks[i].pixels;
                const Pixels& blank = empty[i].pixels;
                RECT r = {static_cast<LONG>(object.rect.left * zoom) - looks[i].scroll.x,
                          static_cast<LONG>(object.rect.top * zoom) - looks[i].scroll.y,
                          static_cast<LONG>(object.rect.right * zoom) - looks[i].scroll.x,
                          static_cast<LONG>(object.rect.bottom * zoom) - looks[i].scroll.y};
                // A level line's one row may land on the next row of a shrunk view, which maps one dot
                // more than the screen's size onto one more than the zoomed size.
                r.bottom = std::max(r.bottom, r.top + 1);
                if (r.left < 0 || r.top < 0 || r.right >= shown.width || r.bottom >= shown.height ||
                    blank.width != shown.width || blank.height != shown.height)
                    continue;
                seen = true;
                int differing = 0;
                for (int y = r.top; y <= r.bottom; ++y)
                    for (int x = r.left; x <= r.right; ++x)
                        differing += shown.At(x, y) != blank.At(x, y) ? 1 : 0;
                drawn = differing >= PartDrawingProgramTests::kDrawnPixels;
            }
            if (!seen)
                undrawn << " [" << object.line << ": not in view]";
            else if (!drawn)
                undrawn << " [" << object.line << "]";
        }
        return undrawn.str();
    }

    // Each object drawn at each zoom, the view then back at 100 %.
    void ExpectEachDrawnAtEveryZoom(ProgramUnderTest& program, HWND frame, HWND view,
                                    const std::vector<PlacedObject>& objects, const char* when)
    {
        ClearSelection(view);
        for (int percent : {50, 200, 100})
        {
            ASSERT_TRUE(SetZoom(program, frame, percent)) << when;
            const std::vector<Look> looks =
                percent == 200 ? LooksAround(view) : std::vector<Look>{LookAt(view)};
            EXPECT_EQ("", Undrawn(objects, looks, m_empty[percent], percent / 100.0f))
                << when << ", at zoom " << percent << " %";
        }
    }

    // The empty screen's looks at each zoom, the view then back at 100 %.
    void LookAtTheEmptyScreen(ProgramUnderTest& program, HWND frame, HWND view)
    {
        for (int percent : {50, 200, 100})
        {
            ASSERT_TRUE(SetZoom(program, frame, percent));
            m_empty[percent] = percent == 200 ? LooksAround(view) : std::vector<Look>{LookAt(view)};
        }
    }

    // The frame and the screen's window maximised: at 100 % the whole screen is in view.
    static void Maximise(HWND frame, HWND view)
    {
        ShowWindow(frame, SW_MAXIMIZE);
        HWND child = GetParent(view);
        SendMessageA(GetParent(child), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child), 0);
        Settle(view);
    }

    // A new Seva 54 project in the folder with one base screen, whose window is maximised.
    void OpenANewScreen(ProgramUnderTest& program, TempFolder& folder, HWND& frame, HWND& view)
    {
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), "Seva 54", frame, view));
        Maximise(frame, view);
    }

    std::map<int, std::vector<Look>> m_empty;
};

TEST_F(PartDrawingProgramTest, EveryPartShowsInsideItsRectangleAtEveryZoomThroughGroupingUndoAndReopening)
{
    using namespace PartDrawingProgramTests;
    TempFolder folder;
    const std::string projectFile = folder.File(std::string(kProjectName) + kProjectFileEnding);
    std::vector<PlacedObject> objects;
    {
        ProgramUnderTest program;
        HWND frame = nullptr, view = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenANewScreen(program, folder, frame, view));
        ASSERT_NO_FATAL_FAILURE(LookAtTheEmptyScreen(program, frame, view));

        ASSERT_NO_FATAL_FAILURE(PlaceEverything(program, frame, view));
        ASSERT_NO_FATAL_FAILURE(Save(program, frame, projectFile));
        objects = SavedObjects(projectFile);
        ASSERT_GE(objects.size(), std::size(kPlacements) - 1) << "the placed objects, read back";
        ASSERT_NO_FATAL_FAILURE(ExpectEachDrawnAtEveryZoom(program, frame, view, objects, "placed"));

        const struct
        {
            WPARAM command;
            const char* when;
        } steps[] = {{kGroup, "grouped"},        {kUngroup, "ungrouped"},    {kUndo, "ungrouping undone"},
                     {kUndo, "grouping undone"}, {kRedo, "grouping redone"}, {kRedo, "ungrouping redone"}};
        for (const auto& step : steps)
        {
            if (step.command == kGroup)
                Choose(frame, kSelectAll);
            Choose(frame, step.command);
            Settle(view);
            ASSERT_NO_FATAL_FAILURE(ExpectEachDrawnAtEveryZoom(program, frame, view, objects, step.when));
        }
        // Grouped, ungrouped, undone and redone, the screen holds edits made since the save: the exit
        // asks, and No keeps the saved file for the reopen.
        ExitCleanly(program, frame, IDNO);
    }
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReopenedScreen(program, projectFile, frame, view));
    Maximise(frame, view);
    ASSERT_NO_FATAL_FAILURE(ExpectEachDrawnAtEveryZoom(program, frame, view, objects, "reopened"));
    ExitCleanly(program, frame);
}

// A part placed by a drag takes the rectangle the drag spans, from the press to the release: a single
// part (the potentiometer, which kept no size) as the parts built from their design's objects (the
// alarm list display, the video display and the keypad, which landed a drag's length away); a click
// places a part at the point in a size of its own. Snap to Grid is off, so that the points are the
// drag's own. Read back from the saved project.
TEST_F(PartDrawingProgramTest, APartPlacedByADragTakesTheRectangleTheDragSpans)
{
    using namespace PartDrawingProgramTests;
    const struct
    {
        const char* type;
        Placement placement;
    } rows[] = {
        {"506 ", {32777, {10, 10, 110, 55}, false}},    {"513 ", {32825, {210, 20, 500, 160}, false}},
        {"514 ", {32826, {10, 300, 0, 0}, true}},       {"543 ", {32829, {300, 250, 500, 400}, false}},
        {"504 ", {32828, {550, 250, 700, 400}, false}}, // a keypad: its keys from its design's margin on
        {"506 ", {32777, {200, 450, 200, 450}, true}},
    };
    TempFolder folder;
    const std::string projectFile = folder.File(std::string(kProjectName) + kProjectFileEnding);
    ProgramUnderTest program;
    HWND frame = nullptr, view = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenANewScreen(program, folder, frame, view));
    Choose(frame, kSnapToGrid);
    for (const auto& row : rows)
    {
        Choose(frame, row.placement.command);
        Settle(view);
        const RECT& r = row.placement.place;
        PostedDrag(view, {r.left, r.top},
                   row.placement.click ? POINT{r.left, r.top} : POINT{r.right, r.bottom});
    }
    ASSERT_NO_FATAL_FAILURE(Save(program, frame, projectFile));
    const std::vector<std::string> lines = ObjectsRead(ReadSavedProject(projectFile), "base 1");
    std::map<std::string, size_t> taken; // the rows of one type take its objects in their order
    for (const auto& row : rows)
    {
        const std::vector<RECT> objects = SavedRects(lines, row.type);
        const size_t index = taken[row.type]++;
        ASSERT_LT(index, objects.size()) << row.type;
        const RECT& saved = objects[index];
        const RECT& r = row.placement.place;
        const LONG margin = std::string(row.type) == "504 " ? kKeypadMargin : 0;
        EXPECT_EQ(r.left + margin, saved.left) << row.type;
        EXPECT_EQ(r.top + margin, saved.top) << row.type;
        if (!row.placement.click)
        {
            EXPECT_EQ(r.right, saved.right) << row.type;
            EXPECT_EQ(r.bottom, saved.bottom) << row.type;
        }
        else
            EXPECT_TRUE(saved.right > saved.left && saved.bottom > saved.top)
                << row.type << " in its design's size";
    }
    ExitCleanly(program, frame);
}
