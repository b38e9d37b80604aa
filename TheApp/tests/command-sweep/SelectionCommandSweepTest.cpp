// The commands that act on a selection pressed once with objects chosen first, as a user chooses them
// (a click, or a frame dragged around several): the layout tab's commands and the view tab's value
// commands on the build's Seva sample, base screen 1 open, and the layout tab's in a new Lobi project
// on objects drawn with their tools. Each row checks the work
// the press did where the program shows it: the selection's place and size in the layout tab's boxes,
// the order in which Tab steps through the objects, the style a button shows checked for the
// selection, the screen's pixels; a row whose work moves objects is taken back by Undo, so that the
// next row finds the objects where they were.
#include "CommandSweepTest.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Contracts/ResourceLibrary/SevaScreenPropertyIds.h"
#include "Contracts/ResourceLibrary/SevaTextFigureIds.h"
#include "Contracts/ResourceLibrary/SevaUserAccountIds.h"
#include "MultiLampStateSteps.h"
#include "RemoteControls.h"
#include "RibbonEdits.h"

namespace
{
constexpr size_t kViewTab = 3;
constexpr size_t kLayoutTab = 4;

// The sample's base screen 1 (at 100 %): its line from (20, 20) to (140, 80); the rectangle at
// (620, 100), the pie at (320, 180) and the text at (470, 180), each of 120 x 60; the bit button at
// (20, 280) and the numeric display at (280, 280), each of 100 x 80; a place between the first two
// figures where nothing lies; and a frame around the pie and the numeric display alone.
constexpr POINT kLine = {80, 50};
constexpr POINT kRectangle = {680, 131};
constexpr POINT kPie = {380, 210};
constexpr POINT kText = {500, 210};
constexpr POINT kBitButton = {70, 321};
constexpr POINT kNumericDisplay = {360, 321};
constexpr POINT kEmptyPlace = {155, 50};
constexpr RECT kAroundPieAndDisplay = {270, 170, 447, 367};
// Rectangles drawn where the sample's screen is empty, unevenly spaced: a row of three from x 540 to
// 780 and a column of three from y 280 to 480, sharing the first; each chosen at a point that its place
// after distributing covers too, and each set by a frame around it alone.
const std::vector<RECT> kDrawnRectangles = {{540, 280, 580, 320},
                                            {600, 280, 640, 320},
                                            {700, 280, 780, 320},
                                            {540, 340, 580, 380},
                                            {540, 440, 580, 480}};
const std::vector<POINT> kLeftMiddleAndRight = {{560, 300}, {630, 300}, {740, 300}};
const std::vector<POINT> kTopMiddleAndBottom = {{560, 300}, {560, 370}, {560, 460}};
constexpr RECT kAroundTheRow = {530, 270, 790, 330};
constexpr RECT kAroundTheColumn = {530, 270, 590, 490};

constexpr WPARAM kRectangleTool = 27004;

// A multi-state lamp placed with a click where the sample's screen is empty, at its kind's size of 40 x
// 40; a point of it and its face with the handles around it.
constexpr WPARAM kMultiLampTool = 32947;
constexpr POINT kMultiLampAt = {600, 300};
constexpr POINT kMultiLamp = {620, 320};
constexpr RECT kMultiLampFace = {594, 294, 646, 346};

// The state number box of the view tab's state commands.
constexpr int kStateNumberEdit = 35104;
} // namespace

// A row of the sweep: the objects chosen before the press, the first by a click and the others with
// Control; whether Undo takes its work back after the check.
struct SelectionRow
{
    std::vector<POINT> picks;
    CommandRow row;
    bool undone = false;
    // several objects are chosen by dragging a frame around them from an empty place (the picks then
    // name each of them)
    RECT band = {0, 0, 0, 0};
    // the reading the work must come to, where the row knows it
    std::string endsAt;
};

class SelectionCommandSweepTest : public CommandSweepTest
{
public:
    static HWND View(HWND frame)
    {
        const std::vector<HWND> frames = ChildFrames(frame);
        return frames.empty() ? nullptr : GetDlgItem(frames.front(), kScreenViewId);
    }

    // An object chosen as a user chooses it: a click on an empty place, then on the object.
    static void Pick(HWND frame, POINT object)
    {
        HWND view = View(frame);
        RealClick(view, s_emptyPlace);
        RealClick(view, object);
    }

    // The row's objects chosen: its frame dragged around them, or its one object clicked.
    static void ChooseRowsObjects(HWND frame)
    {
        HWND view = View(frame);
        if (s_band.right > s_band.left)
        {
            RealClick(view, s_emptyPlace);
            RealDrag(view, {s_band.left, s_band.top}, {s_band.right, s_band.bottom});
        }
        else if (!s_picks.empty())
            Pick(frame, s_picks.front());
    }

    // The selection's place and size as the layout tab's boxes show them.
    static std::string Boxes(HWND frame)
    {
        std::string shown;
        for (int id : {RibbonEdits::kXEdit, RibbonEdits::kYEdit, RibbonEdits::kWidthEdit, RibbonEdits::kHeightEdit})
            shown += DialogDriver::WindowText(RibbonEdits::Find(frame, id)) + ",";
        return shown;
    }

    // Each chosen object's place and size, the object chosen alone; the row's selection chosen again.
    static std::string PlacesOfEach(HWND frame)
    {
        std::string shown;
        for (POINT pick : s_picks)
        {
            Pick(frame, pick);
            shown += Boxes(frame) + "|";
        }
        ChooseRowsObjects(frame);
        return shown;
    }

    // The object Tab steps to from the chosen one: its place, the chosen one chosen again.
    static std::string NextInOrder(HWND frame)
    {
        ChooseRowsObjects(frame);
        RealKeys(View(frame), VK_TAB, 1);
        const std::string next = Boxes(frame);
        ChooseRowsObjects(frame);
        return next;
    }

    // The number typed into the box the press focused, its old number replaced and sent with Enter,
    // once a press; then the selection's place and size, the object chosen again at the point given.
    static std::string BoxesOnceTyped(HWND frame, const std::string& number, POINT chosenAgainAt)
    {
        TypeOnce(frame, number);
        Pick(frame, chosenAgainAt);
        return Boxes(frame);
    }

    // Whether the tab's element of the tip shows enabled.
    static std::string ElementEnabled(HWND frame, const std::string& tip)
    {
        HWND ribbon = GetDlgItem(frame, kRibbonBarId);
        for (const RibbonElement& element : s_shown)
            if (element.tip == tip)
                return ShowsEnabled(ribbon, element) ? tip + " enabled" : tip + " greyed";
        return "no " + tip;
    }

    // The multi-state lamp's look, and the state it shows in: the first, as it was placed, or another.
    static std::string MultiLampLook(HWND frame)
    {
        return Fingerprint(ShownPixels(View(frame)), kMultiLampFace);
    }
    static std::string MultiLampsState(HWND frame)
    {
        return MultiLampLook(frame) == s_firstLampLook ? "its first state" : "another state";
    }
    // The lamp's look, kept as its first.
    static std::string MultiLampLookKeptAsFirst(HWND frame) { return s_firstLampLook = MultiLampLook(frame); }
    static inline std::string s_firstLampLook;

    // A multi-state lamp placed with its tool and given three states on its State page, each of its own
    // design from the design chooser: its first, a new lamp's, and two the count's spin adds; its
    // address given, OK.
    static void PlaceLampOfThreeStates(ProgramUnderTest& program, HWND frame)
    {
        HWND view = View(frame);
        Choose(frame, kMultiLampTool);
        Settle(view);
        RealClick(view, kMultiLampAt);
        Settle(view);
        HWND sheet = SheetOpenedAt(program, view, kMultiLamp);
        ASSERT_NE(nullptr, sheet) << "the lamp's sheet";
        // the Text page has a label of the State list's id
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_MLSTATE_LIST, WC_LISTVIEWA);
        ASSERT_NE(nullptr, page) << "the State page";
        HWND list = GetDlgItem(page, IDC_MLSTATE_LIST);
        for (int rows = 3; rows <= 4; ++rows)
        {
            MultiLampStateSteps::StepCountUp(page);
            ASSERT_TRUE(ProgramUnderTest::WaitUntil(
                [&] { return RemoteControls::ListViewRows(list) == rows; }, kDialogLimit))
                << "a row for the new state";
        }
        // rows 2 and 3 below the default state's and the first state's
        EXPECT_TRUE(MultiLampStateSteps::GiveStateALook(program, page, 2, 1)) << "the second state's look";
        EXPECT_TRUE(MultiLampStateSteps::GiveStateALook(program, page, 3, 2)) << "the third state's look";
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_MLAMP_ADDRESS);
        ASSERT_NE(nullptr, general) << "the lamp's address";
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_MLAMP_ADDRESS, "D00100"));
        CloseSheet(program, sheet, IDOK);
        Settle(view);
    }

    // The mode button's image and the screen.
    static std::string ModeShown(HWND frame) { return CheckedLook(frame) + "|" + Shown(frame); }

    // The number typed into the box the press focused, its old number replaced and sent with Enter,
    // once a press.
    static void TypeOnce(HWND frame, const std::string& number)
    {
        if (s_typed)
            return;
        s_typed = true;
        RealKeys(frame, VK_END, 1);
        RealKeys(frame, VK_BACK, 4);
        for (char digit : number)
            RealKeys(frame, static_cast<WORD>(digit), 1);
        RealKeys(frame, VK_RETURN, 1);
    }

    // An edit's element as a user clicks it: in its box, right of its label.
    static RibbonElement IntoItsBox(HWND frame, RibbonElement element)
    {
        static const std::vector<std::string> kEdits = {"X: ", "Y: ", "Width", "Height", "State Number"};
        if (std::find(kEdits.begin(), kEdits.end(), element.tip) == kEdits.end())
            return element;
        HWND ribbon = GetDlgItem(frame, kRibbonBarId);
        for (int id : {RibbonEdits::kXEdit, RibbonEdits::kYEdit, RibbonEdits::kWidthEdit, RibbonEdits::kHeightEdit,
                       kStateNumberEdit})
        {
            HWND box = RibbonEdits::Find(frame, id);
            RECT place;
            if (box == nullptr || !GetWindowRect(box, &place))
                continue;
            MapWindowPoints(nullptr, ribbon, reinterpret_cast<POINT*>(&place), 2);
            const bool onItsRow = element.point.y >= place.top && element.point.y < place.bottom;
            if (onItsRow && element.point.x < place.right && place.left - element.point.x < 60)
                element.point = {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
        }
        return element;
    }

    // The row's chosen objects, the frame that chooses them, and whether its number is typed yet.
    static inline std::vector<POINT> s_picks;
    static inline RECT s_band = {0, 0, 0, 0};
    // A place of the open screen where nothing lies.
    static inline POINT s_emptyPlace = kEmptyPlace;
    static inline bool s_typed = false;

protected:
    // The build's sample open, the rectangles given drawn with their tool where it is empty, the tab
    // shown and surveyed; each row pressed with its objects chosen.
    void SweepSelection(size_t tab, const std::vector<SelectionRow>& rows,
                        const std::vector<RECT>& drawn = {},
                        const std::function<void(ProgramUnderTest&, HWND)>& placeFirst = nullptr)
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartOnSample(program, frame));
        for (const RECT& rectangle : drawn)
            DrawWithTool(frame, View(frame), kRectangleTool, {rectangle.left, rectangle.top},
                         {rectangle.right, rectangle.bottom});
        if (placeFirst)
        {
            ASSERT_NO_FATAL_FAILURE(placeFirst(program, frame));
        }
        ASSERT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        s_emptyPlace = kEmptyPlace;
        SweepShownTab(program, frame, tab, rows);
    }

    // A new project of the model whose first screen holds, drawn with their tools, a bit switch, a
    // numeric display, a rectangle, a pie, two more rectangles and a text (at the places of the rows of
    // its series), the tab's rows pressed there.
    void SweepNewProject(const char* model, size_t tab, const std::vector<SelectionRow>& rows)
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, m_folder.Path(), model, frame, view));
        constexpr WPARAM kBitSwitchTool = 25618;
        constexpr WPARAM kNumericDisplayTool = 32852;
        constexpr WPARAM kPieTool = 27007;
        DrawWithTool(frame, view, kBitSwitchTool, {20, 20}, {120, 70});
        DrawWithTool(frame, view, kNumericDisplayTool, {200, 40}, {320, 100});
        DrawWithTool(frame, view, kRectangleTool, {20, 120}, {120, 170});
        DrawWithTool(frame, view, kPieTool, {200, 120}, {320, 180});
        DrawWithTool(frame, view, kRectangleTool, {520, 20}, {580, 60});
        DrawWithTool(frame, view, kRectangleTool, {20, 260}, {120, 300});
        ASSERT_NO_FATAL_FAILURE(PlaceText(program, frame, view, {420, 220}, "Tank"));
        ASSERT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        s_emptyPlace = {160, 100};
        SweepShownTab(program, frame, tab, rows);
    }

    // A text placed with its tool as a user places one: a click, the text typed into its dialog, OK.
    static void PlaceText(ProgramUnderTest& program, HWND frame, HWND view, POINT at, const char* text)
    {
        constexpr WPARAM kTextTool = 25617;
        Choose(frame, kTextTool);
        Settle(view);
        RealClick(view, at);
        HWND dialog = NextDialog(program, IDC_TXFIG_TEXT);
        ASSERT_NE(nullptr, dialog) << "the text dialog";
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_TXFIG_TEXT, text));
        RemoteControls::Notify(dialog, IDC_TXFIG_TEXT, EN_CHANGE); // as typing tells the dialog
        ASSERT_NO_FATAL_FAILURE(ConfirmWithOk(program, dialog));
        Settle(view);
    }

    void SweepShownTab(ProgramUnderTest& program, HWND frame, size_t tab, const std::vector<SelectionRow>& rows)
    {
        HWND ribbon = GetDlgItem(frame, kRibbonBarId);
        ASSERT_TRUE(ShowTab(ribbon, tab)) << "tab " << tab;
        s_shown = SurveyTab(program, ribbon);
        for (const SelectionRow& row : rows)
        {
            const auto element = std::find_if(s_shown.begin(), s_shown.end(),
                                              [&](const RibbonElement& e) { return e.tip == row.row.tip; });
            if (element == s_shown.end())
            {
                ADD_FAILURE() << "tab " << tab << " shows no [" << row.row.tip << "]";
                continue;
            }
            SCOPED_TRACE("tab " + std::to_string(tab) + " [" + row.row.tip + "]");
            const RibbonElement pressedElement = IntoItsBox(frame, *element);
            s_picks = row.picks;
            s_band = row.band;
            s_typed = false;
            ChooseRowsObjects(frame);
            std::string reading;
            CommandRow pressed = row.row;
            if (pressed.before)
                pressed.before = [&](HWND shown) { return reading = row.row.before(shown); };
            PressElement(program, frame, tab, pressedElement, pressed, {});
            if (!program.IsRunning())
                return;
            if (!row.endsAt.empty())
            {
                EXPECT_EQ(row.endsAt, row.row.after(frame))
                    << "[" << row.row.tip << "]: " << row.row.what << ", from " << reading;
            }
            if (row.undone)
                ExpectUndone(frame, row, reading);
        }
        ExitWithoutSaving(program, frame);
    }

    // Ctrl+Z on the screen, as a user takes a change back: the objects are where they were.
    static void ExpectUndone(HWND frame, const SelectionRow& row, const std::string& reading)
    {
        RealKey(View(frame), 'Z', true);
        Settle(frame);
        ChooseRowsObjects(frame);
        EXPECT_EQ(reading, row.row.before(frame)) << "[" << row.row.tip << "]: Undo did not take its work back";
    }
};

namespace
{
using Sweep = SelectionCommandSweepTest;

// A command whose work each chosen object's own place and size show.
CommandRow ChangesEachObject(const std::string& tip, const std::string& what)
{
    return {tip, Must::Work, what, Sweep::PlacesOfEach, Sweep::PlacesOfEach};
}

// A box of the layout tab: the number typed and Enter move or size the bit button, which then shows it.
CommandRow TypedInto(const std::string& tip, const std::string& number, POINT chosenAgainAt, const std::string& what)
{
    return {tip, Must::Work, what, Sweep::Boxes,
            [number, chosenAgainAt](HWND frame) { return Sweep::BoxesOnceTyped(frame, number, chosenAgainAt); }};
}

// A command whose work the screen shows.
CommandRow ScreenShows(const std::string& tip, const std::string& what)
{
    return CommandSweepTest::ShowsWork(tip, what);
}

// A command that opens its window on the selection's colour or pattern, closed by Cancel.
CommandRow OpensOn(const std::string& tip, const std::string& title)
{
    return {tip, Must::Open, title};
}

// The colour palette, closed by a click on its Cancel, which shows while the palette is folded.
CommandRow OpensThePalette(const std::string& tip)
{
    return {tip, Must::Open, "Color"};
}

// A command on the selection's order: Tab steps from the object to another one.
CommandRow Reorders(const std::string& tip, const std::string& what)
{
    return {tip, Must::Work, what, Sweep::NextInOrder, Sweep::NextInOrder};
}

const std::vector<POINT> kPartAndFigure = {kPie, kNumericDisplay};
// A row on the pie and the numeric display, chosen together by a frame around them.
SelectionRow OnPieAndDisplay(const CommandRow& row, bool undone = true)
{
    return {kPartAndFigure, row, undone, kAroundPieAndDisplay};
}

// The text styles and the text's colour windows on the text at the point; the text ends shadowed, so
// that its shadow's colour is offered.
std::vector<SelectionRow> TextRows(POINT text)
{
    return {
        {{text},
         {"Shadow Colour", Must::Grey, "the text is not shadowed: the shadow's colour is a shadowed text's"}},
        {{text}, CommandSweepTest::Toggles("Bold Text", "gives the text the bold style")},
        {{text}, CommandSweepTest::Toggles("Normal Text", "gives the text its plain style again")},
        {{text}, CommandSweepTest::Toggles("Shadowed Text", "gives the text a shadow")},
        {{text}, OpensThePalette("Text Colour")},
        {{text}, OpensThePalette("Text Background Colour")},
        {{text}, OpensThePalette("Shadow Colour")},
    };
}

std::vector<SelectionRow> Joined(std::vector<SelectionRow> rows, const std::vector<SelectionRow>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// The text styles, the boxes and the colour and pattern windows.
const std::vector<SelectionRow> kStyleAndBoxRows =
    Joined(TextRows(kText),
           {
               {{kBitButton}, TypedInto("X: ", "40", {90, 321}, "moves the bit button to x 40"), true},
               {{kBitButton}, TypedInto("Y: ", "300", {70, 341}, "moves the bit button to y 300"), true},
               {{kBitButton}, TypedInto("Width", "130", {70, 321}, "widens the bit button to 130"), true},
               {{kBitButton}, TypedInto("Height", "90", {70, 321}, "makes the bit button 90 high"), true},
               {{kRectangle}, OpensThePalette("Line Colour")},
               {{kRectangle}, OpensThePalette("Fill Colour")},
               {{kRectangle}, OpensOn("Fill Pattern", "Fill Pattern")},
           });

// The aligns, the same sizes, distributing and grouping on the pie and the numeric display: each
// object's own place, the object chosen alone at a point that both its places cover, or, where an
// object moves off that point, the screen.
const std::vector<SelectionRow> kArrangeRows = {
    OnPieAndDisplay(ChangesEachObject("Align Left", "moves the pie to the numeric display's left edge")),
    OnPieAndDisplay(ChangesEachObject("Center Horizontally", "centres the two on one vertical line")),
    OnPieAndDisplay(ChangesEachObject("Align Right", "moves the numeric display to the pie's right edge")),
    OnPieAndDisplay(ScreenShows("Align Top", "moves the numeric display up to the pie's top")),
    OnPieAndDisplay(ScreenShows("Center Vertically", "centres the two on one horizontal line")),
    OnPieAndDisplay(ScreenShows("Align Bottom", "moves the pie down to the numeric display's bottom")),
    OnPieAndDisplay(ChangesEachObject("Same Width", "gives the two one width")),
    OnPieAndDisplay(ChangesEachObject("Same Height", "gives the two one height")),
    OnPieAndDisplay(
        {"Distribute Horizontally", Must::Grey, "two objects are selected: distributing takes three"}, false),
    OnPieAndDisplay(
        {"Distribute Vertically", Must::Grey, "two objects are selected: distributing takes three"}, false),
    // three of the drawn rectangles, 160 wide in all over 240, with gaps of 20 and 60: the middle one
    // moves 20 to the right, so that each gap is 40, the outer ones staying (a box shows a width one
    // more than the right edge less the left)
    {kLeftMiddleAndRight,
     ChangesEachObject("Distribute Horizontally", "spaces the three rectangles evenly from left to right"),
     true, kAroundTheRow, "540,280,41,41,|620,280,41,41,|700,280,81,41,|"},
    // and three of them in a column, 120 high in all over 200, with gaps of 20 and 60: the middle one
    // moves 20 down
    {kTopMiddleAndBottom,
     ChangesEachObject("Distribute Vertically", "spaces the three rectangles evenly from top to bottom"),
     true, kAroundTheColumn, "540,280,41,41,|540,360,41,41,|540,440,41,41,|"},
    {{kRectangle}, {"Ungroup", Must::Grey, "the selection is no group"}},
    // a click on a member of a group chooses the whole group, whose place the boxes then show
    {{kPie},
     ChangesEachObject("Group", "makes the pie and the numeric display one group"),
     false,
     kAroundPieAndDisplay},
    {{kPie}, ChangesEachObject("Ungroup", "makes the group two objects again")},
};

// The order, the line styles and widths, rotating and flipping.
const std::vector<SelectionRow> kLineAndTurnRows = {
    {{kRectangle}, Reorders("Send to Back", "puts the rectangle first in the screen's order")},
    {{kRectangle}, Reorders("Bring to Front", "puts the rectangle last in the screen's order")},
    {{kRectangle}, {"Dashed Line", Must::Grey, "a rectangle takes no dashed line: lines and polygons do"}},
    {{kLine}, CommandSweepTest::Toggles("Dotted Line", "gives the line a dotted line")},
    {{kLine}, CommandSweepTest::Toggles("Dashed Line", "gives the line a dashed line")},
    {{kRectangle}, CommandSweepTest::Toggles("Dotted Line", "gives the rectangle a dotted line")},
    {{kRectangle}, CommandSweepTest::Toggles("Dash-Dot Line", "gives the rectangle a dash-dot line")},
    {{kRectangle}, CommandSweepTest::Toggles("Solid Line", "gives the rectangle a solid line again")},
    {{kRectangle}, CommandSweepTest::Toggles("Line Width 1", "widens the rectangle's line to 1")},
    {{kRectangle}, CommandSweepTest::Toggles("Line Width 2", "widens the line to 2")},
    {{kRectangle}, CommandSweepTest::Toggles("Line Width 3", "widens the line to 3")},
    {{kRectangle}, CommandSweepTest::Toggles("Line Width 4", "widens the line to 4")},
    {{kRectangle}, CommandSweepTest::Toggles("Line Width 5", "widens the line to 5")},
    {{kRectangle}, CommandSweepTest::Toggles("Line Width 0", "gives the rectangle its thinnest line again")},
    {{kPie}, ScreenShows("Rotate Right 90 Degrees", "turns the pie a quarter to the right")},
    {{kPie}, ScreenShows("Rotate Left 90 Degrees", "turns the pie back")},
    {{kPie}, ScreenShows("Flip Vertical", "turns the pie upside down"), true},
    {{kPie}, ScreenShows("Flip Horizontal", "mirrors the pie"), true},
};

// The view tab's state commands on the bit button and on a multi-state lamp drawn beside the sample's
// parts: the state each shows on the screen.
const std::vector<SelectionRow> kStateCommandRows = []
{
    // the bit button has two states, which Off or On State shows
    const std::string twoStates =
        "a bit button has two states: the numbered states are the multi-state parts'";
    return std::vector<SelectionRow>{
        {{kBitButton}, {"Previous State", Must::Grey, twoStates}},
        {{kBitButton}, {"State Number", Must::Grey, twoStates}},
        {{kBitButton}, {"Next State", Must::Grey, twoStates}},
        {{kBitButton},
         {"Off or On State", Must::Work,
          "shows the bit button off: its button's image and the bit button's look", Sweep::ModeShown,
          Sweep::ModeShown}},
        // the multi-state lamp of three states, each of its own design, from the state number 0
        {{kMultiLamp}, {"Previous State", Must::Grey, "the state number shows 0: none lies before it"}},
        {{kMultiLamp},
         {"Next State", Must::Work, "raises the state number to 1 and shows the lamp in its second state",
          Sweep::MultiLampLookKeptAsFirst, Sweep::MultiLampLook}},
        {{kMultiLamp},
         {"Next State", Must::Work, "raises the state number to 2 and shows the lamp in its third state",
          Sweep::MultiLampLook, Sweep::MultiLampLook}},
        {{kMultiLamp},
         {"Previous State", Must::Work, "lowers the state number to 1 and shows the lamp in its second state",
          Sweep::MultiLampLook, Sweep::MultiLampLook}},
        {{kMultiLamp},
         {"State Number", Must::Work, "shows the lamp in the state typed, 2: its third", Sweep::MultiLampLook,
          [](HWND frame)
          {
              Sweep::TypeOnce(frame, "2");
              return Sweep::MultiLampLook(frame);
          }}},
        {{kMultiLamp},
         {"First States", Must::Work, "shows the lamp in its first state again", Sweep::MultiLampsState,
          Sweep::MultiLampsState},
         false,
         {},
         "its first state"},
    };
}();

// A new project's first screen, as the series sweep draws it: the bit switch at (20, 20) of 100 x 50,
// the numeric display at (200, 40) of 120 x 60, the rectangle at (20, 120) of 100 x 50 and the pie at
// (200, 120) of 120 x 60, drawn in that order, their places on the project's grid of 20 (the switch
// and the rectangle are 40 high); a frame around the switch and the display alone. Then a rectangle
// at (520, 20) of 60 x 40 and one at (20, 260) of 100 x 40, each with a frame around it, the switch and
// the display or the first rectangle; and the text placed at (420, 220).
constexpr POINT kNewSwitch = {70, 45};
constexpr POINT kNewDisplay = {260, 70};
constexpr POINT kNewRectangle = {70, 145};
constexpr POINT kNewPie = {260, 150};
constexpr RECT kAroundSwitchAndDisplay = {10, 10, 340, 110};
constexpr POINT kRightRectangle = {550, 40};
constexpr RECT kAroundSwitchDisplayAndRight = {10, 10, 600, 110};
constexpr POINT kLowRectangle = {70, 280};
constexpr RECT kAroundSwitchAndRectangles = {10, 10, 130, 310};
constexpr POINT kNewText = {430, 228};
// a point of the display that its place 50 to the right covers too, and one of the rectangle that its
// place 20 lower covers too
constexpr POINT kNewDisplayMovedRight = {300, 70};
constexpr POINT kNewRectangleMovedDown = {70, 150};
SelectionRow OnSwitchAndDisplay(const CommandRow& row, bool undone = true)
{
    return {{kNewSwitch, kNewDisplay}, row, undone, kAroundSwitchAndDisplay};
}

// Every layout command on the drawn objects, in four shards: the boxes, the order and the aligns;
// distributing and groups; the lines, colours and turns; the text styles and colours.
const std::vector<SelectionRow> kNewProjectArrangeRows = {
    {{kNewSwitch}, TypedInto("X: ", "40", {90, 45}, "moves the bit switch to x 40"), true},
    {{kNewSwitch}, TypedInto("Y: ", "40", {70, 65}, "moves the bit switch to y 40"), true},
    {{kNewSwitch}, TypedInto("Width", "130", {70, 45}, "widens the bit switch to 130"), true},
    {{kNewSwitch}, TypedInto("Height", "60", {70, 45}, "makes the bit switch 60 high"), true},
    // the parts keep their order among themselves, the display in front of the switch: Tab steps from
    // each to another object once it changes places
    {{kNewDisplay}, Reorders("Send to Back", "puts the numeric display behind the bit switch"), true},
    {{kNewSwitch}, Reorders("Bring to Front", "puts the bit switch in front of the numeric display"), true},
    OnSwitchAndDisplay(ScreenShows("Align Left", "moves the display to the switch's left edge")),
    OnSwitchAndDisplay(ScreenShows("Center Horizontally", "centres the two on one vertical line")),
    OnSwitchAndDisplay(ScreenShows("Align Right", "moves the switch to the display's right edge")),
    OnSwitchAndDisplay(ScreenShows("Align Top", "moves the display up to the switch's top")),
    OnSwitchAndDisplay(ScreenShows("Center Vertically", "centres the two on one horizontal line")),
    OnSwitchAndDisplay(ScreenShows("Align Bottom", "moves the switch down to the display's bottom")),
    OnSwitchAndDisplay(ChangesEachObject("Same Width", "gives the two one width")),
    OnSwitchAndDisplay(ChangesEachObject("Same Height", "gives the two one height")),
};
const std::vector<SelectionRow> kNewProjectDistributeAndGroupRows = {
    OnSwitchAndDisplay(
        {"Distribute Horizontally", Must::Grey, "two objects are selected: distributing takes three"}, false),
    OnSwitchAndDisplay(
        {"Distribute Vertically", Must::Grey, "two objects are selected: distributing takes three"}, false),
    // the switch, the display and the right rectangle, 280 wide in all over 560, with gaps of 80 and
    // 200: the display moves 60 to the right, so that each gap is 140 (a box shows a width one more
    // than the right edge less the left; the places stay on the project's grid of 20)
    {{kNewSwitch, kNewDisplayMovedRight, kRightRectangle},
     ChangesEachObject("Distribute Horizontally", "spaces the switch, the display and the rectangle evenly"),
     true,
     kAroundSwitchDisplayAndRight,
     "20,20,101,41,|260,40,121,61,|520,20,61,41,|"},
    // the switch and the two rectangles below it, 120 high in all over 280, with gaps of 60 and 100: the
    // first rectangle moves 20 down, so that each gap is 80
    {{kNewSwitch, kNewRectangleMovedDown, kLowRectangle},
     ChangesEachObject("Distribute Vertically", "spaces the switch and the two rectangles evenly"),
     true,
     kAroundSwitchAndRectangles,
     "20,20,101,41,|20,140,101,41,|20,260,101,41,|"},
    {{kNewRectangle}, {"Ungroup", Must::Grey, "the selection is no group"}},
    {{kNewSwitch},
     ChangesEachObject("Group", "makes the switch and the display one group"),
     false,
     kAroundSwitchAndDisplay},
    {{kNewSwitch}, ChangesEachObject("Ungroup", "makes the group two objects again")},
};
const std::vector<SelectionRow> kNewProjectLineAndTurnRows = {
    {{kNewRectangle}, {"Dashed Line", Must::Grey, "a rectangle takes no dashed line: lines and polygons do"}},
    {{kNewRectangle}, CommandSweepTest::Toggles("Dotted Line", "gives the rectangle a dotted line")},
    {{kNewRectangle}, CommandSweepTest::Toggles("Dash-Dot Line", "gives the rectangle a dash-dot line")},
    {{kNewRectangle}, CommandSweepTest::Toggles("Solid Line", "gives the rectangle a solid line again")},
    {{kNewRectangle}, CommandSweepTest::Toggles("Line Width 1", "widens the rectangle's line to 1")},
    {{kNewRectangle}, CommandSweepTest::Toggles("Line Width 2", "widens the line to 2")},
    {{kNewRectangle}, CommandSweepTest::Toggles("Line Width 3", "widens the line to 3")},
    {{kNewRectangle}, CommandSweepTest::Toggles("Line Width 4", "widens the line to 4")},
    {{kNewRectangle}, CommandSweepTest::Toggles("Line Width 5", "widens the line to 5")},
    {{kNewRectangle}, CommandSweepTest::Toggles("Line Width 0", "gives the rectangle its thinnest line again")},
    {{kNewRectangle}, OpensThePalette("Line Colour")},
    {{kNewRectangle}, OpensThePalette("Fill Colour")},
    {{kNewRectangle}, OpensOn("Fill Pattern", "Fill Pattern")},
    {{kNewPie}, ScreenShows("Rotate Right 90 Degrees", "turns the pie a quarter to the right")},
    {{kNewPie}, ScreenShows("Rotate Left 90 Degrees", "turns the pie back")},
    {{kNewPie}, ScreenShows("Flip Vertical", "turns the pie upside down"), true},
    {{kNewPie}, ScreenShows("Flip Horizontal", "mirrors the pie"), true},
};
} // namespace

TEST_F(SelectionCommandSweepTest, SevaLayoutTabTextStylesBoxesAndColourWindows)
{
    SweepSelection(kLayoutTab, kStyleAndBoxRows);
}

TEST_F(SelectionCommandSweepTest, SevaLayoutTabAlignSizeDistributeAndGroup)
{
    SweepSelection(kLayoutTab, kArrangeRows, kDrawnRectangles);
}

TEST_F(SelectionCommandSweepTest, SevaLayoutTabOrderLinesAndTurns)
{
    SweepSelection(kLayoutTab, kLineAndTurnRows);
}

TEST_F(SelectionCommandSweepTest, SevaViewTabValueCommandsOnAPart)
{
    SweepSelection(kViewTab, kStateCommandRows, {}, PlaceLampOfThreeStates);
}

TEST_F(SelectionCommandSweepTest, LobiLayoutTabBoxesOrderAndAlign)
{
    SweepNewProject("Lobi 21", kLayoutTab, kNewProjectArrangeRows);
}

TEST_F(SelectionCommandSweepTest, LobiLayoutTabDistributeAndGroup)
{
    SweepNewProject("Lobi 21", kLayoutTab, kNewProjectDistributeAndGroupRows);
}

TEST_F(SelectionCommandSweepTest, LobiLayoutTabLinesColoursAndTurns)
{
    SweepNewProject("Lobi 21", kLayoutTab, kNewProjectLineAndTurnRows);
}

TEST_F(SelectionCommandSweepTest, LobiLayoutTabTextStylesAndColourWindows)
{
    SweepNewProject("Lobi 21", kLayoutTab, TextRows(kNewText));
}

// Base screen 1 of the sample given base screen 2 as the screen laid over it (its properties' Options
// page, OK), then brought to the front again after screen 2 opened: the view tab's Overlay Screens
// lists the screen laid over it beside the entry for all of them, and each entry shows or hides them.
TEST_F(SelectionCommandSweepTest, SevaViewTabOverlayScreensOfAScreenWithOne)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSample(program, frame));
    HWND sheet = SheetOpenedAt(program, View(frame), kEmptyPlace);
    ASSERT_NE(nullptr, sheet) << "the screen's properties";
    HWND options = RemoteControls::ShowPageWith(sheet, IDC_OVERLAY_SELECTION);
    ASSERT_NE(nullptr, options) << "the Options page";
    ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(options, IDC_OVERLAY_ROW_1), kDialogLimit));
    EXPECT_TRUE(DialogDriver::SetControlText(options, IDC_OVERLAY_NUMBER_1, "2"));
    DialogDriver::PressButton(sheet, IDOK);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(OpenScreensWithDriver("base:2"));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return ChildFrames(frame).size() == 2; }, kStartLimit));
    EditorScreensFirstInFront(frame);
    HWND ribbon = GetDlgItem(frame, kRibbonBarId);
    ASSERT_TRUE(ShowTab(ribbon, kViewTab));
    s_shown = SurveyTab(program, ribbon);
    const auto element = std::find_if(s_shown.begin(), s_shown.end(),
                                      [](const RibbonElement& e) { return e.tip == "Overlay Screens"; });
    ASSERT_NE(s_shown.end(), element) << "the view tab shows no Overlay Screens";
    const std::vector<MenuRows> entries = {
        {"Overlay Screens",
         {CommandSweepTest::ShowsWork("all overlay screens", "turns the display of every overlay screen over"),
          CommandSweepTest::ShowsWork("1: base screen 2", "turns the display of base screen 2 over screen 1")}}};
    PressElement(program, frame, kViewTab, *element, {"Overlay Screens", Must::Drop}, entries);
    ExitWithoutSaving(program, frame);
}

// The sample given its security groups as a user gives them: Project Settings > User Security, one
// account named on the accounts page, OK. The view tab's two group labels then show, and the status
// bar's Security Group list chooses a group.
TEST_F(SelectionCommandSweepTest, SevaSecurityGroupsShownAndChosen)
{
    constexpr size_t kProjectSettingsTab = 1;
    constexpr int kStatusBarId = 59393;
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartOnSample(program, frame));
    HWND ribbon = GetDlgItem(frame, kRibbonBarId);
    ASSERT_TRUE(ShowTab(ribbon, kProjectSettingsTab));
    s_shown = SurveyTab(program, ribbon);
    const auto security = std::find_if(s_shown.begin(), s_shown.end(),
                                       [](const RibbonElement& e) { return e.tip == "User Security"; });
    ASSERT_NE(s_shown.end(), security);
    const std::vector<HWND> before = VisibleWindows(program);
    RealClick(ribbon, security->point);
    HWND sheet = NextNewWindow(program, before, kOutcomeLimit);
    ASSERT_NE(nullptr, sheet) << "the accounts sheet";
    HWND page = RemoteControls::ShowPageWith(sheet, IDC_UACC_NAME);
    ASSERT_NE(nullptr, page) << "the accounts page";
    EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_UACC_NAME, "KIM"));
    EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_UACC_PASSWORD, "4711"));
    DialogDriver::PressButton(sheet, IDOK);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    ASSERT_TRUE(ShowTab(ribbon, kViewTab));
    s_shown = SurveyTab(program, ribbon);
    for (const CommandRow& row : {CommandSweepTest::Toggles("Show Display Group", "labels the parts with their display group"),
                                  CommandSweepTest::Toggles("Show Input Group", "labels the parts with their input group")})
    {
        SCOPED_TRACE(row.tip);
        const auto element = std::find_if(s_shown.begin(), s_shown.end(),
                                          [&](const RibbonElement& e) { return e.tip == row.tip; });
        ASSERT_NE(s_shown.end(), element);
        PressElement(program, frame, kViewTab, *element, row, {});
    }

    HWND statusBar = GetDlgItem(frame, kStatusBarId);
    RECT client;
    GetClientRect(statusBar, &client);
    const std::vector<RibbonElement> bar = SurveyRow(program, statusBar, client.bottom / 2, 2, client.right - 2);
    const auto list = std::find_if(bar.begin(), bar.end(), [](const RibbonElement& e) { return e.tip == "Security Group"; });
    ASSERT_NE(bar.end(), list);
    // the list drops its entries (a greyed one drops nothing): "none", then the project's groups; the
    // first group chosen, the screen shows that group's objects and the list the group
    const auto listFace = [&] { return Shown(frame) + "|" + Fingerprint(ShownPixels(statusBar), BarFace(statusBar, *list)); };
    const std::string listBefore = listFace();
    const std::vector<HWND> open = VisibleWindows(program);
    RealClick(statusBar, list->point);
    const Pressed dropped = Observe(program, open, kOutcomeLimit);
    ASSERT_EQ("#32768", dropped.cls) << "the Security Group list drops nothing: " << Describe(dropped.window);
    RealKeys(dropped.window, VK_DOWN, 2);
    RealKey(dropped.window, VK_RETURN);
    std::string after;
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return (after = listFace()) != listBefore; }, kDialogLimit))
        << "choosing the first group changed nothing";
    CloseLeftovers(program, open);
    ExitWithoutSaving(program, frame);
}
