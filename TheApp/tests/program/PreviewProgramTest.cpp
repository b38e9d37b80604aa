// The status bar's Preview and Grid Settings buttons as a user presses them with the real mouse, on the
// icon and on the first letter of the label, where the buttons' tips once lay over them: every click on
// Preview opens the preview of the active screen, a second one straight after the first preview closed
// too (the system then reports a double click), and after the project was saved, closed and opened again;
// every click on Grid Settings opens the grid setup.
#include "SevaProjectTest.h"

#include "InstalledTexts.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{
constexpr int kStatusBarId = 59393;
constexpr WPARAM kCloseProject = 25314;
constexpr UINT kGridSettingsText = 40337;
constexpr int kIconSize = 16; // the status bar's icons are 16 by 16

// The points of a status bar button a user aims at: the middle of its icon and its label's first letter.
struct StatusButton
{
    POINT icon = {-1, -1};
    POINT label = {-1, -1};
};
} // namespace

class PreviewProgramTest : public SevaProjectTest
{
protected:
    // The status bar's point whose tip names the button; (-1, -1) when none does. The extended area's
    // buttons stand at the bar's right end.
    static POINT StatusButtonWithTip(const ProgramUnderTest& program, HWND statusBar, const std::string& tip)
    {
        RECT client;
        GetClientRect(statusBar, &client);
        SetForegroundWindow(GetAncestor(statusBar, GA_ROOT));
        for (int x = client.right - 10; x > client.right / 3; x -= 6)
        {
            INPUT move = RealMouse(statusBar, {x, client.bottom / 2}, 0);
            SendInput(1, &move, sizeof move);
            Sleep(30);
            SendMessageA(statusBar, WM_NULL, 0, 0);
            if (ShownTips(program) == "[" + tip + "]")
                return {x, client.bottom / 2};
        }
        return {-1, -1};
    }

    // Whether column x of one picture of the bar shows other pixels than column otherX of another.
    static bool ColumnDiffers(const Pixels& one, const Pixels& other, int x, int otherX)
    {
        for (int y = 0; y < one.height; ++y)
            if (one.At(x, y) != other.At(otherX, y))
                return true;
        return false;
    }

    // The button as it shows: the mouse resting on it lights the button's whole rectangle, whose left
    // edge is found against the bar with the mouse away; from there, with the mouse away, the icon begins
    // at the first column unlike the edge's, and the label at the first such column after the icon.
    static StatusButton ShownStatusButton(const ProgramUnderTest& program, HWND statusBar,
                                          const std::string& tip)
    {
        StatusButton button;
        const POINT inside = StatusButtonWithTip(program, statusBar, tip);
        if (inside.x < 0)
            return button;
        HWND top = GetAncestor(statusBar, GA_ROOT);
        RECT frame;
        GetClientRect(top, &frame);
        INPUT away = RealMouse(top, {frame.right / 2, frame.bottom / 2}, 0);
        SendInput(1, &away, sizeof away);
        ProgramUnderTest::WaitUntil([&] { return ShownTips(program).empty(); }, kDialogLimit);
        Settle(statusBar);
        const Pixels plain = ShownPixels(statusBar);
        INPUT over = RealMouse(statusBar, inside, 0);
        SendInput(1, &over, sizeof over);
        Pixels lit;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                lit = ShownPixels(statusBar);
                return lit.width == plain.width && ColumnDiffers(lit, plain, inside.x, inside.x);
            },
            kDialogLimit);
        if (plain.width == 0 || lit.width != plain.width)
            return button;
        int left = inside.x;
        while (left > 0 && ColumnDiffers(lit, plain, left - 1, left - 1))
            --left;
        const auto firstInkFrom = [&](int x)
        {
            while (x < plain.width && !ColumnDiffers(plain, plain, x, left))
                ++x;
            return x;
        };
        const int icon = firstInkFrom(left);
        const int label = firstInkFrom(icon + kIconSize);
        if (icon >= inside.x || label >= plain.width)
            return button;
        button.icon = {icon + kIconSize / 2, plain.height / 2};
        button.label = {label, plain.height / 2};
        return button;
    }

    // The preview window once it is complete: its view there and the main window disabled behind it.
    static HWND ShownPreview(HWND sevaFrame)
    {
        HWND preview = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                preview = FindWindowA(kPreviewWindowClass, nullptr);
                return preview != nullptr && IsWindowVisible(preview) &&
                       GetDlgItem(preview, kPreviewViewId) != nullptr && !IsWindowEnabled(sevaFrame);
            },
            kDialogLimit);
        return preview != nullptr && IsWindowVisible(preview) ? preview : nullptr;
    }

    // The preview closed from its system menu, as its cross does; the main window is enabled again.
    static void ClosePreview(HWND preview, HWND sevaFrame)
    {
        PostMessageA(preview, WM_SYSCOMMAND, SC_CLOSE, 0);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(preview); }, kDialogLimit));
        ASSERT_TRUE(
            ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(sevaFrame) != FALSE; }, kDialogLimit));
    }

    // Clicks the Preview button on its icon twice and on its label's first letter, each preview closed
    // straight away with the mouse left where it is: each opens the preview of the active screen, base
    // screen 1 (" 1 " and its name).
    static void ExpectEachClickPreviews(const ProgramUnderTest& program, HWND sevaFrame)
    {
        HWND statusBar = GetDlgItem(sevaFrame, kStatusBarId);
        ASSERT_NE(nullptr, statusBar);
        const StatusButton button =
            ShownStatusButton(program, statusBar, InstalledTexts().UiText(TXT_UI_PREVIEW_TITLE));
        ASSERT_NE(-1, button.icon.x) << "the Preview button's icon and label: " << ShownTips(program);
        const struct
        {
            const char* where;
            POINT point;
        } clicks[] = {
            {"on the icon", button.icon}, {"on the icon again", button.icon}, {"on the label", button.label}};
        for (const auto& click : clicks)
        {
            SCOPED_TRACE(std::string(click.where) + " at " + std::to_string(click.point.x));
            RealClick(statusBar, click.point);
            HWND preview = ShownPreview(sevaFrame);
            ASSERT_NE(nullptr, preview) << "no preview window";
            const std::string title = WindowTitle(preview);
            EXPECT_EQ(0u, title.find(InstalledTexts().UiText(TXT_UI_PREVIEW_TITLE) + " - ")) << title;
            EXPECT_NE(std::string::npos, title.find(" 1 Overview Base Screen")) << title;
            ASSERT_NO_FATAL_FAILURE(ClosePreview(preview, sevaFrame));
        }
    }

    // Clicks the Grid Settings button on its icon and on its label's first letter: each opens the grid
    // setup, left with Cancel.
    static void ExpectEachClickOpensTheGridSetup(ProgramUnderTest& program, HWND sevaFrame)
    {
        HWND statusBar = GetDlgItem(sevaFrame, kStatusBarId);
        ASSERT_NE(nullptr, statusBar);
        const StatusButton button =
            ShownStatusButton(program, statusBar, InstalledTexts().UiText(kGridSettingsText));
        ASSERT_NE(-1, button.icon.x) << "the Grid Settings button's icon and label: " << ShownTips(program);
        for (const POINT point : {button.icon, button.label})
        {
            SCOPED_TRACE("at " + std::to_string(point.x));
            RealClick(statusBar, point);
            HWND dialog = NextDialog(program, IDC_GRID_PITCH_X);
            ASSERT_NE(nullptr, dialog) << "the grid setup";
            EXPECT_TRUE(DialogDriver::PressButton(dialog, IDCANCEL));
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit));
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(sevaFrame) != FALSE; },
                                                    kDialogLimit));
        }
    }
};

TEST_F(PreviewProgramTest, EachClickOnTheIconOrLabelOfPreviewOrGridSettingsOpensItsWindow)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return OnlyScreenTakesInput(sevaFrame); }, kStartLimit));
    ASSERT_NO_FATAL_FAILURE(ExpectEachClickPreviews(program, sevaFrame));
    ASSERT_NO_FATAL_FAILURE(ExpectEachClickOpensTheGridSetup(program, sevaFrame));

    // Saved, closed and opened again from the menu; the screen opened and clicked.
    ASSERT_TRUE(SaveUntilWritten(program, sevaFrame, projectFile));
    Choose(sevaFrame, kCloseProject);
    HWND noProject = NextMainWindow(program, sevaFrame);
    ASSERT_NE(nullptr, noProject) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_NO_FATAL_FAILURE(OpenProject(program, noProject, projectFile));
    sevaFrame = NextMainWindow(program, noProject);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    if (ChildFrames(sevaFrame).empty())
    {
        ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    }
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return OnlyScreenTakesInput(sevaFrame); }, kStartLimit));
    RealClick(OnlyScreenView(sevaFrame), {5, 5});
    ASSERT_NO_FATAL_FAILURE(ExpectEachClickPreviews(program, sevaFrame));
    ExitCleanly(program, sevaFrame);
}
