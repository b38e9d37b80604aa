// A numeric display and a lamp placed on a new screen of each monochrome model, as the user places them:
// the screen shows them in the model's two colours, black and white, and the display its digits; an
// alarm log too (it drew its sample rows red in a blue dashed outline, while its pages offer the two).
#include "SevaProjectTest.h"

#include <cstdio>

namespace MonochromeDrawingProgramTests
{
constexpr WPARAM kNumericDisplayTool = 32853;
constexpr WPARAM kLampTool = 25628;
constexpr WPARAM kAlarmLogTool = 32826;
constexpr RECT kDisplay = {20, 20, 160, 80};
constexpr RECT kLamp = {200, 20, 300, 80};
constexpr POINT kEmptyPlace = {300, 200};
constexpr uint32_t kGridColour = 0x00FFFF;
// The rows of the display's text area that its digits fill, clear of the text area's dotted frame, of the
// face's bevel and of the grid's dots; black digits on a white face change colour this often there.
constexpr RECT kDigitRows = {38, 44, 150, 58};
constexpr int kDigitEdges = 50;

const char* const kModels[] = {"Cimo 15", "Brax 13", "Tavo 23"};
} // namespace MonochromeDrawingProgramTests

class MonochromeDrawingProgramTest : public SevaProjectTest, public testing::WithParamInterface<const char*>
{
protected:
    // The dots of the area that are neither black, white nor the grid's, a few named.
    static std::string ColouredDots(const Pixels& shown, const RECT& area)
    {
        std::string coloured;
        for (int y = area.top; y <= area.bottom && y < shown.height; ++y)
            for (int x = area.left; x <= area.right && x < shown.width; ++x)
            {
                const uint32_t dot = shown.At(x, y);
                if (dot != 0 && dot != 0xFFFFFF && dot != MonochromeDrawingProgramTests::kGridColour &&
                    coloured.size() < 200)
                {
                    char text[40];
                    snprintf(text, sizeof text, " %06X at %d,%d", static_cast<unsigned>(dot), x, y);
                    coloured += text;
                }
            }
        return coloured;
    }

    static void Place(HWND frame, HWND view, WPARAM tool, const RECT& place)
    {
        Choose(frame, tool);
        Settle(view);
        Drag(view, {place.left, place.top}, {place.right, place.bottom});
    }
};

TEST_P(MonochromeDrawingProgramTest, PartsShowInTheModelsTwoColoursAndTheDisplayItsDigits)
{
    using namespace MonochromeDrawingProgramTests;
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), GetParam(), frame));
    ASSERT_TRUE(NewBaseScreen(program, frame));
    HWND view = OnlyScreenView(frame);
    ASSERT_NE(nullptr, view);
    Place(frame, view, kNumericDisplayTool, kDisplay);
    Place(frame, view, kLampTool, kLamp);
    Click(view, kEmptyPlace.x, kEmptyPlace.y);
    InvalidateRect(view, nullptr, FALSE);
    UpdateWindow(view);
    Settle(view);
    const Pixels shown = ShownPixels(view);
    EXPECT_EQ("", ColouredDots(shown, kDisplay) + ColouredDots(shown, kLamp)) << "dots other than black and white";
    int edges = 0;
    for (int y = kDigitRows.top; y <= kDigitRows.bottom; ++y)
        for (int x = kDigitRows.left; x < kDigitRows.right; ++x)
        {
            const uint32_t dot = shown.At(x, y);
            const uint32_t next = shown.At(x + 1, y);
            edges += (dot == 0 && next == 0xFFFFFF) || (dot == 0xFFFFFF && next == 0) ? 1 : 0;
        }
    EXPECT_GT(edges, kDigitEdges) << "black digits on the display's white face";
    ExitCleanly(program, frame, IDNO);
}

// The alarm log placed with a click in the screen's corner, where it meets (Tavo 23) and in another
// monochrome series: the screen's panel area shows black and white alone.
class MonochromeAlarmLogProgramTest : public MonochromeDrawingProgramTest
{
};

TEST_F(MonochromeAlarmLogProgramTest, AnAlarmLogShowsInTheModelsTwoColours)
{
    using namespace MonochromeDrawingProgramTests;
    const struct
    {
        const char* model;
        RECT panel;
    } models[] = {{"Tavo 23", {0, 0, 299, 99}}, {"Cimo 15", {0, 0, 319, 239}}};
    for (const auto& c : models)
    {
        SCOPED_TRACE(c.model);
        TempFolder folder;
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), c.model, frame));
        ASSERT_TRUE(NewBaseScreen(program, frame));
        HWND view = OnlyScreenView(frame);
        ASSERT_NE(nullptr, view);
        Choose(frame, kAlarmLogTool);
        Settle(view);
        Click(view, 4, 4);
        Settle(view);
        Click(view, kEmptyPlace.x, kEmptyPlace.y);
        InvalidateRect(view, nullptr, FALSE);
        UpdateWindow(view);
        Settle(view);
        EXPECT_EQ("", ColouredDots(ShownPixels(view), c.panel)) << "dots other than black and white";
        ExitCleanly(program, frame, IDNO);
    }
}

INSTANTIATE_TEST_SUITE_P(EachModel, MonochromeDrawingProgramTest, testing::ValuesIn(MonochromeDrawingProgramTests::kModels),
                         [](const testing::TestParamInfo<const char*>& info)
                         {
                             std::string name = info.param;
                             name.erase(name.find(' '), 1);
                             return name;
                         });
