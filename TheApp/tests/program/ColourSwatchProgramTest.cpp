// A colour chosen for a part's text, or for the picture library's import colours, shows in its swatch
// at once, where it was met and in another series: the numeric display's and the calendar's Format
// page, the message display's and the message switch's Display page, the picture library's Colour 1
// and Colour 2.
#include "ColourButtonDriver.h"

#include <commctrl.h>

#include <cstdio>

#include "Contracts/ResourceLibrary/OlderPictureBrowserIds.h"
#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/ResourceLibrary/SevaFileDialogIds.h"
#include "RemoteControls.h"

namespace ColourSwatchProgramTests
{
struct Part
{
    const char* name;
    WPARAM tool;
    POINT from, to;
    int colourButton; // the page's text colour button
};

const Part kParts[] = {{"numeric display", 25633, {20, 20}, {150, 60}, IDC_FORMAT_COLOUR},
                       {"calendar", 25638, {170, 20}, {300, 60}, IDC_FORMAT_COLOUR},
                       {"message display", 25630, {20, 100}, {150, 140}, IDC_DISPLAY_COLOUR},
                       {"message switch", 25631, {170, 100}, {300, 140}, IDC_DISPLAY_COLOUR}};

// The ribbon's picture library command, and the colour the system colour dialog is given by its red,
// green and blue boxes.
constexpr WPARAM kPictureLibrary = 25410;
constexpr int kRedBox = 706;
constexpr int kGreenBox = 707;
constexpr int kBlueBox = 708;
constexpr uint32_t kTypedColour = 0x2080E0;

std::string Hex(uint32_t colour)
{
    char text[16];
    snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour));
    return text;
}
} // namespace ColourSwatchProgramTests

class ColourSwatchProgramTest : public ColourButtonDriver
{
protected:
    // The part drawn, its sheet opened on the page of its colour button, the button given the palette's
    // other colour: the swatch shows it. The sheet is left with Cancel.
    static void ChooseTextColour(OpenScreen& screen, const ColourSwatchProgramTests::Part& part)
    {
        using namespace ColourSwatchProgramTests;
        SCOPED_TRACE(part.name);
        DrawWithTool(screen.frame, screen.view, part.tool, part.from, part.to);
        HWND sheet = SheetOpenedAt(screen.program, screen.view, Between(part.from, part.to));
        ASSERT_NE(nullptr, sheet) << "the sheet";
        HWND page = RemoteControls::ShowPageWith(sheet, part.colourButton);
        ASSERT_NE(nullptr, page) << "the page of the text colour";
        HWND button = GetDlgItem(page, part.colourButton);
        ASSERT_TRUE(IsWindowEnabled(button));
        uint32_t chosen = 0;
        ASSERT_NO_FATAL_FAILURE(ChooseOtherColour(screen.program, sheet, button, &chosen));
        uint32_t shown = 0;
        ProgramUnderTest::WaitUntil([&] { return (shown = PaintedColour(button)) == chosen; }, kDialogLimit);
        EXPECT_EQ(Hex(chosen), Hex(shown)) << "the swatch shows the chosen colour";
        CloseSheet(screen.program, sheet, IDCANCEL);
    }

    // The import colour button clicked, the system colour dialog given the colour by its boxes, OK.
    static void TypeColour(ProgramUnderTest& program, HWND browser, HWND button)
    {
        using namespace ColourSwatchProgramTests;
        const std::vector<HWND> open = program.TopLevelWindows();
        PostMessageA(button, BM_CLICK, 0, 0);
        HWND dialog = NewWindowWith(program, open, kRedBox);
        ASSERT_NE(nullptr, dialog) << "the colour dialog";
        ASSERT_NE(browser, dialog);
        ProgramUnderTest::WaitUntil([&] { return IsWindowVisible(dialog) != FALSE; }, kDialogLimit);
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, kRedBox, std::to_string((kTypedColour >> 16) & 0xFF)));
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, kGreenBox, std::to_string((kTypedColour >> 8) & 0xFF)));
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, kBlueBox, std::to_string(kTypedColour & 0xFF)));
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit));
    }
};

// Each part's text colour chosen in the palette shows in its swatch (Seva 54, where it stayed blank, and
// Rask 40, where the calendar's did).
TEST_F(ColourSwatchProgramTest, ATextColourChosenShowsInItsSwatch)
{
    using namespace ColourSwatchProgramTests;
    OnNewScreen({"Seva 54", "Rask 40"},
                [&](OpenScreen& screen)
                {
                    for (const Part& part : kParts)
                        ASSERT_NO_FATAL_FAILURE(ChooseTextColour(screen, part));
                });
}

// The picture library's Colour 1 and Colour 2, switched on by the transparent colour option, each given a
// colour in the colour dialog, show it (Lobi 21, where they stayed blank, and Rask 40).
TEST_F(ColourSwatchProgramTest, ThePictureLibrarysImportColoursShowTheColourChosen)
{
    using namespace ColourSwatchProgramTests;
    OnNewScreen({"Lobi 21", "Rask 40"},
                [&](OpenScreen& screen)
                {
                    Choose(screen.frame, kPictureLibrary);
                    HWND browser = NextDialog(screen.program, IDC_OPICBROWSER_PICTURES);
                    ASSERT_NE(nullptr, browser) << "the picture library";
                    if (SendMessageA(GetDlgItem(browser, IDC_OPICBROWSER_OPTION_B), BM_GETCHECK, 0, 0) != BST_CHECKED)
                    {
                        ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(browser, IDC_OPICBROWSER_OPTION_B), kDialogLimit));
                    }
                    for (int id : {IDC_PICTURE_IMPORT_COLOUR_1, IDC_PICTURE_IMPORT_COLOUR_2})
                    {
                        SCOPED_TRACE(id);
                        HWND button = GetDlgItem(browser, id);
                        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(button) != FALSE; },
                                                                kDialogLimit));
                        ASSERT_NO_FATAL_FAILURE(TypeColour(screen.program, browser, button));
                        uint32_t shown = 0;
                        ProgramUnderTest::WaitUntil([&] { return (shown = PaintedColour(button)) == kTypedColour; },
                                                    kDialogLimit);
                        EXPECT_EQ(Hex(kTypedColour), Hex(shown)) << "the swatch shows the chosen colour";
                    }
                    EXPECT_TRUE(DialogDriver::PressButton(browser, IDC_OPICBROWSER_CLOSE));
                    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit));
                });
}
