// A pilot lamp's View page in the installed program, on a new project's first screen: a monochrome
// model's colour buttons, preview and colour palette show black and white only, as its screen does;
// a colour model of the same series keeps its colours.
#include "SevaProjectTest.h"

#include "RemoteControls.h"

namespace MonochromeColourProgramTests
{
// The tool box's lamps page and its lamp tool; the lamp's rectangle on the screen.
constexpr int kLampsPage = 3;
constexpr int kLampRow = 0;
constexpr POINT kDragFrom = {20, 20};
constexpr POINT kDragTo = {100, 80};
constexpr POINT kLampMiddle = {60, 50};
// The View page's preview, its OFF colour 1 button, and the swatch palette's sixteen swatches.
constexpr int kViewPreview = 1129;
constexpr int kViewOffColour1 = 1074;
constexpr int kFirstSwatch = 7247;
constexpr int kSwatches = 16;

struct ModelCase
{
    const char* model;
    const char* fileEnding;
    bool monochrome;
};

const ModelCase kCases[] = {{"Cimo 15", ".CMO", true},
                            {"Brax 13", ".BRX", true},
                            {"Rask 40", ".RSK", true},
                            {"Cimo 16", ".CMO", false}};
} // namespace MonochromeColourProgramTests

class MonochromeColourProgramTest
    : public SevaProjectTest,
      public testing::WithParamInterface<MonochromeColourProgramTests::ModelCase>
{
protected:
    // The pixels of a window whose red, green and blue differ: a colour other than black, white or grey.
    static int ColouredPixels(HWND window)
    {
        const Pixels shown = ShownPixels(window);
        int coloured = 0;
        for (uint32_t pixel : shown.rgb)
        {
            const uint32_t red = pixel >> 16, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
            coloured += red != green || green != blue ? 1 : 0;
        }
        return coloured;
    }

    static int PixelsOf(HWND window, uint32_t colour)
    {
        const Pixels shown = ShownPixels(window);
        return static_cast<int>(std::count(shown.rgb.begin(), shown.rgb.end(), colour));
    }

    // The lamp placed with its tool and its sheet opened on the View page by a double click.
    static HWND LampViewPage(ProgramUnderTest& program, HWND frame)
    {
        using namespace MonochromeColourProgramTests;
        HWND view = OnlyScreenView(frame);
        if (view == nullptr || !ArmTool(frame, kLampsPage, kLampRow))
            return nullptr;
        Drag(view, kDragFrom, kDragTo);
        Click(view, kLampMiddle.x, kLampMiddle.y);
        PostMessageA(view, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(kLampMiddle.x, kLampMiddle.y));
        PostMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(kLampMiddle.x, kLampMiddle.y));
        HWND sheet = program.WaitForDialog(kDialogLimit);
        return sheet != nullptr ? RemoteControls::ShowPageWith(sheet, kViewPreview) : nullptr;
    }
};

// The lamp's colour buttons and preview, the palette its OFF colour button opens, and the button after
// the palette's black swatch is chosen.
TEST_P(MonochromeColourProgramTest, TheViewPageOffersTheColoursTheModelShows)
{
    using namespace MonochromeColourProgramTests;
    const ModelCase& c = GetParam();
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), c.model, frame));
    ASSERT_TRUE(NewBaseScreen(program, frame));
    HWND page = LampViewPage(program, frame);
    ASSERT_NE(nullptr, page) << "the lamp's View page";
    HWND sheet = GetParent(page);
    HWND preview = GetDlgItem(page, kViewPreview);
    HWND offColour = GetDlgItem(page, kViewOffColour1);
    // the lamp's preview draws a while after the page shows
    ProgramUnderTest::WaitUntil([&] { return PixelsOf(preview, 0x000000) > 0; }, kDialogLimit);
    if (c.monochrome)
    {
        EXPECT_EQ(0, ColouredPixels(offColour)) << "the OFF colour 1 button shows black or white";
        EXPECT_EQ(0, ColouredPixels(preview)) << "the preview draws black and white";
    }
    else
    {
        // the button may paint after the preview under load: waited for, as the preview is
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return ColouredPixels(offColour) > 0; }, kDialogLimit))
            << "a colour model's button shows its colour";
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return ColouredPixels(preview) > 0; }, kDialogLimit))
            << "a colour model's preview draws its colours";
    }

    PostMessageA(offColour, BM_CLICK, 0, 0);
    HWND palette = nullptr;
    ASSERT_TRUE(ProgramUnderTest::WaitUntil(
        [&] { return (palette = program.FindDialog()) != nullptr && palette != sheet; }, kDialogLimit))
        << "the colour palette";
    const auto shownSwatches = [&]
    {
        int shown = 0;
        for (int id = kFirstSwatch; id < kFirstSwatch + kSwatches; ++id)
            shown += IsWindowVisible(GetDlgItem(palette, id)) ? 1 : 0;
        return shown;
    };
    // the palette shows once it has laid itself out
    ProgramUnderTest::WaitUntil([&] { return IsWindowVisible(palette) != FALSE; }, kDialogLimit);
    SendMessageA(palette, WM_NULL, 0, 0);
    if (!c.monochrome)
    {
        // a colour model's button opens the full colour palette
        EXPECT_EQ(0, shownSwatches());
        EXPECT_LT(0, ColouredPixels(palette));
        EXPECT_TRUE(DialogDriver::PressButton(palette, IDCANCEL));
    }
    else
    {
        EXPECT_EQ(2, shownSwatches()) << "black and white";
        EXPECT_EQ(0, ColouredPixels(palette));
        // a busy machine paints the swatches a moment after the palette shows
        const auto swatchShows = [&](int swatch, uint32_t colour)
        {
            return ProgramUnderTest::WaitUntil(
                [&] { return PixelsOf(GetDlgItem(palette, kFirstSwatch + swatch), colour) > 0; }, kDialogLimit);
        };
        EXPECT_TRUE(swatchShows(0, 0x000000)) << "the first swatch is black";
        EXPECT_TRUE(swatchShows(1, 0xFFFFFF)) << "the second is white";
        PostMessageA(GetDlgItem(palette, kFirstSwatch), BM_CLICK, 0, 0);
    }
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(palette); }, kDialogLimit));
    if (c.monochrome)
    {
        RECT button;
        GetClientRect(offColour, &button);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return PixelsOf(offColour, 0x000000) > button.right * button.bottom / 2; }, kDialogLimit))
            << "the chosen black fills the button";
    }
    EXPECT_TRUE(DialogDriver::PressButton(sheet, IDCANCEL));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit));
    Choose(frame, kSaveProject);
    const std::string projectFile = folder.File(std::string(kProjectName) + c.fileEnding);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return Exists(projectFile); }, kStartLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, frame);
}

INSTANTIATE_TEST_SUITE_P(EachModel, MonochromeColourProgramTest,
                         testing::ValuesIn(MonochromeColourProgramTests::kCases),
                         [](const testing::TestParamInfo<MonochromeColourProgramTests::ModelCase>& info)
                         {
                             std::string name = info.param.model;
                             name.erase(name.find(' '), 1);
                             return name;
                         });
