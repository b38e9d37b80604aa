// The status bar's Preview button as a user presses it with the real mouse: every click opens the
// preview of the active screen, a second one straight after the first preview closed too (the system
// then reports a double click), and after the project was saved, closed and opened again.
#include "SevaProjectTest.h"

#include "InstalledTexts.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{
constexpr int kStatusBarId = 59393;
constexpr WPARAM kCloseProject = 25314;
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
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return IsWindowEnabled(sevaFrame) != FALSE; }, kDialogLimit));
    }

    // Clicks the Preview button three times, each preview closed straight away with the mouse left where
    // it is: each opens the preview of the active screen, base screen 1 (" 1 " and its name).
    static void ExpectEachClickPreviews(const ProgramUnderTest& program, HWND sevaFrame)
    {
        HWND statusBar = GetDlgItem(sevaFrame, kStatusBarId);
        ASSERT_NE(nullptr, statusBar);
        const POINT button = StatusButtonWithTip(program, statusBar, InstalledTexts().UiText(TXT_UI_PREVIEW_TITLE));
        ASSERT_NE(-1, button.x) << "the Preview button: " << ShownTips(program);
        for (int click = 1; click <= 3; ++click)
        {
            SCOPED_TRACE("click " + std::to_string(click));
            RealClick(statusBar, button);
            HWND preview = ShownPreview(sevaFrame);
            ASSERT_NE(nullptr, preview) << "no preview window";
            const std::string title = WindowTitle(preview);
            EXPECT_EQ(0u, title.find(InstalledTexts().UiText(TXT_UI_PREVIEW_TITLE) + " - ")) << title;
            EXPECT_NE(std::string::npos, title.find(" 1 Overview Base Screen")) << title;
            ASSERT_NO_FATAL_FAILURE(ClosePreview(preview, sevaFrame));
        }
    }
};

TEST_F(PreviewProgramTest, EachClickOnThePreviewButtonOpensThePreviewOfTheActiveScreen)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return OnlyScreenTakesInput(sevaFrame); }, kStartLimit));
    ASSERT_NO_FATAL_FAILURE(ExpectEachClickPreviews(program, sevaFrame));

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
