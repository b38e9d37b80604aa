// Every entry of the right-click menus of the open screen pressed once on the build's Seva sample, as a
// user opens them: the screen's own menu on an empty place of base screen 1, a part's and a figure's
// menus on the part or figure chosen first.
#include "CommandSweepTest.h"

#include <string>
#include <vector>

namespace
{
// An empty place of the sample's base screen 1, left of its figures.
constexpr POINT kEmptyPlace = {60, 40};

// Marks another program leaves over the open screen's view, as a window that drew on the screen and went
// without its area being drawn again would leave them, in an empty place away from the menu.
struct LeftMarks : CommandSweepTest
{
    static std::string Marked(HWND frame, const RECT& place)
    {
        const std::vector<HWND> frames = ChildFrames(frame);
        HWND view = frames.empty() ? nullptr : GetDlgItem(frames.front(), kScreenViewId);
        if (view == nullptr)
            return std::string();
        RECT onScreen = place;
        MapWindowPoints(view, nullptr, reinterpret_cast<POINT*>(&onScreen), 2);
        HDC dc = GetDC(nullptr);
        HBRUSH marks = CreateSolidBrush(RGB(255, 0, 255));
        FillRect(dc, &onScreen, marks);
        GdiFlush();
        DeleteObject(marks);
        ReleaseDC(nullptr, dc);
        return Shown(view, place);
    }

    static std::string Shown(HWND view, const RECT& place) { return Fingerprint(ShownPixels(view), place); }

    static std::string ShownAt(HWND frame, const RECT& place)
    {
        const std::vector<HWND> frames = ChildFrames(frame);
        HWND view = frames.empty() ? nullptr : GetDlgItem(frames.front(), kScreenViewId);
        return view != nullptr ? Shown(view, place) : std::string();
    }

    // Redraw draws the view again: the marks go.
    static CommandRow Redraw(const RECT& place)
    {
        return {"Redraw", Must::Work, "draws the screen again over the marks another window left on it",
                [place](HWND frame) { return Marked(frame, place); },
                [place](HWND frame) { return ShownAt(frame, place); }};
    }
};
// Below the sample's right figures, right of its second row of parts.
constexpr RECT kMarkedOnTheSample = {560, 420, 620, 470};

// The screen's menu of a model with a video display, with nothing selected; Select All last, as it
// selects.
const std::vector<CommandRow> kScreenMenu = {
    {"Edit States...", Must::Grey, "nothing selected has states to edit"},
    {"Paste", Must::Grey, "the clipboard holds no objects"},
    {"Select All", Must::Out, "pressed last"},
    {"Undo", Must::Grey, "nothing was done to undo"},
    {"Redo", Must::Grey, "nothing was undone to redo"},
    CommandSweepTest::ArmsTool("Video Display"),
    {"Screen Properties...", Must::Open, "Screen Properties"},
    {"Zoom...", Must::Open, "Zoom"},
    LeftMarks::Redraw(kMarkedOnTheSample),
};

// Select All alone, in its place of the menu.
const std::vector<CommandRow> kSelectAll = {
    {"Edit States...", Must::Out, ""},
    {"Paste", Must::Out, ""},
    CommandSweepTest::ShowsWork("Select All", "selects the screen's objects: their handles show"),
};
// The sample's first part, below the figures, and its rectangle.
constexpr POINT kPart = {70, 321};
constexpr POINT kFigure = {680, 131};

const CommandRow kNoStates = {"Edit States...", Must::Grey, "the object's states hold no pictures to edit"};
const CommandRow kOneObject[] = {{"Group", Must::Grey, "one object is selected: a group takes two or more"},
                                 {"Ungroup", Must::Grey, "the selection is no group"}};

// A part's menu, the part chosen first; Delete last, as the part then goes.
const std::vector<CommandRow> kPartMenu = {
    {"Properties...", Must::Open, "Properties - Bit button"},
    kNoStates,
    {"Cut", Must::Out, "pressed on the figure"},
    {"Copy", Must::Out, "keeps its copy for the editor's Paste alone: the next row's Paste shows it"},
    CommandSweepTest::ShowsWork("Paste", "pastes the copy Copy took"),
    CommandSweepTest::ShowsWork("Duplicate", "places a copy of the part beside it"),
    CommandSweepTest::ShowsWork("Delete", "deletes the part"),
};

// A figure's menu, the figure chosen first: every entry but Cut, which then goes alone.
const std::vector<CommandRow> kFigureMenu = {
    kNoStates,
    {"Properties...", Must::Open, "Properties - Rectangle"},
    CommandSweepTest::ShowsWork("Edit Vertices", "shows the rectangle's corners to drag"),
    {"Cut", Must::Out, "pressed last"},
    {"Copy", Must::Out, "keeps its copy for the editor's Paste alone: the next row's Paste shows it"},
    CommandSweepTest::ShowsWork("Paste", "pastes the copy Copy took"),
    CommandSweepTest::ShowsWork("Duplicate", "places a copy of the rectangle beside it"),
    {"Delete", Must::Out, "pressed on the part"},
    kOneObject[0],
    kOneObject[1],
    CommandSweepTest::ShowsWork("Bring to Front", "brings the rectangle over its copies"),
    CommandSweepTest::ShowsWork("Send to Back", "sends the rectangle below its copies"),
    CommandSweepTest::ShowsWork("Rotate Left", "turns the rectangle"),
    CommandSweepTest::ShowsWork("Rotate Right", "turns the rectangle back"),
};
const std::vector<CommandRow> kFigureCut = {
    {"Edit States...", Must::Out, ""}, {"Properties...", Must::Out, ""}, {"Edit Vertices", Must::Out, ""},
    CommandSweepTest::ShowsWork("Cut", "cuts the rectangle out"),
};

// The sample's pie and numeric display, chosen together by a frame dragged around them alone.
constexpr POINT kPie = {380, 210};
constexpr RECT kAroundPieAndDisplay = {270, 170, 447, 367};

// A selection that holds a part shows the parts' menu; Group last, as the two then are one.
const std::vector<CommandRow> kTwoObjectsMenu = {
    {"Properties...", Must::Grey, "a part and a figure are no family whose properties are edited as one"},
    {"Edit States...", Must::Grey, "two objects are selected: it edits one object's states"},
    {"Cut", Must::Out, "pressed on the figure alone"},
    {"Copy", Must::Out, "pressed on the figure alone"},
    {"Paste", Must::Grey, "the clipboard holds no objects"},
    CommandSweepTest::ShowsWork("Duplicate", "places a copy of both beside them"),
    {"Delete", Must::Out, "pressed on the part alone"},
    {"Group", Must::Out, "pressed last"},
    {"Ungroup", Must::Grey, "the selection is no group"},
    CommandSweepTest::ShowsWork("Bring to Front", "brings both over their copies"),
    CommandSweepTest::ShowsWork("Send to Back", "sends both below their copies"),
};
const std::vector<CommandRow> kGroupTheTwo = {
    {"Properties...", Must::Out, ""}, {"Edit States...", Must::Out, ""}, {"Cut", Must::Out, ""},
    {"Copy", Must::Out, ""},          {"Paste", Must::Out, ""},          {"Duplicate", Must::Out, ""},
    {"Delete", Must::Out, ""},        CommandSweepTest::ShowsWork("Group", "groups the part and the figure"),
};

// A new project of another series: its first base screen holds a bit switch and a numeric display,
// drawn at these places, the display last.
constexpr POINT kNewEmptyPlace = {200, 130};
constexpr POINT kNewPart = {70, 45};

// Below the new screen's parts, left of the menu.
constexpr RECT kMarkedOnTheNewScreen = {20, 200, 80, 250};

// The screen's menu of a model without a video display, nothing selected.
const std::vector<CommandRow> kPlainScreenMenu = {
    {"Edit States...", Must::Grey, "nothing selected has states to edit"},
    {"Paste", Must::Grey, "the clipboard holds no objects"},
    {"Select All", Must::Out, "pressed last"},
    CommandSweepTest::ShowsWork("Undo", "takes the numeric display drawn last away"),
    CommandSweepTest::ShowsWork("Redo", "draws the numeric display again"),
    {"Screen Properties...", Must::Open, "Screen Properties"},
    {"Zoom...", Must::Open, "Zoom"},
    LeftMarks::Redraw(kMarkedOnTheNewScreen),
};

// A rectangle drawn in a new project of another series, picked by a click inside it and one on its edge.
constexpr POINT kNewFigureFrom = {20, 120};
constexpr POINT kNewFigureTo = {120, 170};
constexpr POINT kInsideNewFigure = {70, 145};
constexpr POINT kOnNewFiguresEdge = {20, 145};
} // namespace

class ContextMenuSweepTest : public CommandSweepTest
{
protected:
    // The screen's and the part's menus of a new project of the series, its parts drawn with their tools.
    void SweepSeriesMenus(const char* model)
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, m_folder.Path(), model, frame, view));
        constexpr WPARAM kBitSwitchTool = 25618;
        constexpr WPARAM kNumericDisplayTool = 32852;
        DrawWithTool(frame, view, kBitSwitchTool, {20, 20}, {120, 70});
        DrawWithTool(frame, view, kNumericDisplayTool, {200, 20}, {300, 70});
        ASSERT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        SweepContextMenu(program, frame, kNewEmptyPlace, "the screen's menu", kPlainScreenMenu, true);
        SweepContextMenu(program, frame, kNewPart, "the part's menu", kPartMenu, true);
        // last, as every object then stays selected
        SweepContextMenu(program, frame, kNewEmptyPlace, "the screen's menu", kSelectAll);
        ExitWithoutSaving(program, frame);
    }

    // The figure's menu of a new project of the series, the rectangle drawn with its tool and picked by
    // a click inside it, then by one on its edge for Cut.
    void SweepSeriesFigureMenu(const char* model)
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, m_folder.Path(), model, frame, view));
        constexpr WPARAM kRectangleTool = 27004;
        DrawWithTool(frame, view, kRectangleTool, kNewFigureFrom, kNewFigureTo);
        ASSERT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        SweepContextMenu(program, frame, kInsideNewFigure, "the figure's menu", kFigureMenu, true);
        SweepContextMenu(program, frame, kOnNewFiguresEdge, "the figure's menu", kFigureCut, true);
        ExitWithoutSaving(program, frame);
    }
};

TEST_F(ContextMenuSweepTest, SevaScreensMenuWithNothingSelected)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSample(program, frame));
    SweepContextMenu(program, frame, kEmptyPlace, "the screen's menu", kScreenMenu);
    SweepContextMenu(program, frame, kEmptyPlace, "the screen's menu", kSelectAll);
    ExitWithoutSaving(program, frame);
}

TEST_F(ContextMenuSweepTest, SevaPartAndFigureMenus)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSample(program, frame));
    SweepContextMenu(program, frame, kFigure, "the figure's menu", kFigureMenu, true);
    SweepContextMenu(program, frame, kFigure, "the figure's menu", kFigureCut, true);
    SweepContextMenu(program, frame, kPart, "the part's menu", kPartMenu, true);
    ExitWithoutSaving(program, frame);
}

TEST_F(ContextMenuSweepTest, SevaPartAndFigureSelectedTogether)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSample(program, frame));
    SweepContextMenu(program, frame, kPie, "the menu of a figure and a part", kTwoObjectsMenu, true,
                     kAroundPieAndDisplay);
    SweepContextMenu(program, frame, kPie, "the menu of a figure and a part", kGroupTheTwo, true, kAroundPieAndDisplay);
    ExitWithoutSaving(program, frame);
}

TEST_F(ContextMenuSweepTest, RaskScreenAndPartMenus)
{
    SweepSeriesMenus("Rask 40");
}

TEST_F(ContextMenuSweepTest, LobiScreenAndPartMenus)
{
    SweepSeriesMenus("Lobi 21");
}

TEST_F(ContextMenuSweepTest, RaskFigureMenu)
{
    SweepSeriesFigureMenu("Rask 40");
}

TEST_F(ContextMenuSweepTest, LobiFigureMenu)
{
    SweepSeriesFigureMenu("Lobi 21");
}
