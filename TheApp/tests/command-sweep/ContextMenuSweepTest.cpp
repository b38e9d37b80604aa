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
    {"Redraw", Must::Out, "a redraw shows the same screen"},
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
} // namespace

class ContextMenuSweepTest : public CommandSweepTest
{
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
