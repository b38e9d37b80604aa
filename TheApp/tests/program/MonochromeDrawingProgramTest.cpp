// A numeric display and a lamp placed on a new screen of each monochrome model, as the user places them:
// the screen shows them in the model's two colours, black and white, and the display its digits.
#include "SevaProjectTest.h"

#include <cstdio>

namespace MonochromeDrawingProgramTests
{
constexpr WPARAM kNumericDisplayTool = 32853;
constexpr WPARAM kLampTool = 25628;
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
    std::string coloured;
    for (const RECT& r : {kDisplay, kLamp})
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x)
            {
                const uint32_t dot = shown.At(x, y);
                if (dot != 0 && dot != 0xFFFFFF && dot != kGridColour && coloured.size() < 200)
                {
                    char text[40];
                    snprintf(text, sizeof text, " %06X at %d,%d", static_cast<unsigned>(dot), x, y);
                    coloured += text;
                }
            }
    EXPECT_EQ("", coloured) << "dots other than black and white";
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

INSTANTIATE_TEST_SUITE_P(EachModel, MonochromeDrawingProgramTest, testing::ValuesIn(MonochromeDrawingProgramTests::kModels),
                         [](const testing::TestParamInfo<const char*>& info)
                         {
                             std::string name = info.param;
                             name.erase(name.find(' '), 1);
                             return name;
                         });
