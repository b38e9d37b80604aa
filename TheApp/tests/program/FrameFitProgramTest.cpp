// The main frame on the screen as the engineer meets it: maximised, the frame without a project and a
// project's frame lie inside the screen with their caption buttons, and the Home tab's panels that do
// not fit the bar are reached by its scroll arrow.
#include "SevaProjectTest.h"

namespace
{
const char kTransferProjectTip[] = "Transfer Project";

bool InsideTheScreen(HWND window)
{
    RECT frame = {};
    GetWindowRect(window, &frame);
    return frame.left >= 0 && frame.top >= 0 && frame.right <= GetSystemMetrics(SM_CXSCREEN) &&
           frame.bottom <= GetSystemMetrics(SM_CYSCREEN);
}

std::string RectText(HWND window)
{
    RECT frame = {};
    GetWindowRect(window, &frame);
    return std::to_string(frame.left) + "," + std::to_string(frame.top) + " " + std::to_string(frame.right) + "," +
           std::to_string(frame.bottom);
}
} // namespace

class FrameFitProgramTest : public SevaProjectTest
{
protected:
    // The real mouse along the right end of the Home tab's panel rows until the tip names the element;
    // whether it did.
    static bool TipAtRightEnd(const ProgramUnderTest& program, HWND ribbon, const std::string& tip)
    {
        RECT client;
        GetClientRect(ribbon, &client);
        SetForegroundWindow(GetAncestor(ribbon, GA_ROOT));
        const int panelsTop = 26 + 24;
        for (int y = panelsTop + 12; y < panelsTop + 80; y += 10)
            for (int x = client.right - 260; x < client.right - 2; x += 10)
            {
                INPUT move = RealMouse(ribbon, {x, y}, 0);
                SendInput(1, &move, sizeof move);
                Sleep(30);
                SendMessageA(ribbon, WM_NULL, 0, 0);
                if (ShownTips(program) == "[" + tip + "]")
                    return true;
            }
        return false;
    }
};

TEST_F(FrameFitProgramTest, MaximisedFramesFitTheScreenAndTheHomeTabScrollsToItsEnd)
{
    const std::string projectFile = MakeSavedProject();
    ASSERT_FALSE(projectFile.empty());
    ProgramUnderTest program;
    HWND start = Start(program);
    ASSERT_NE(nullptr, start);
    EXPECT_TRUE(IsZoomed(start));
    EXPECT_TRUE(InsideTheScreen(start)) << "the frame without a project: " << RectText(start);

    OpenProject(program, start, projectFile);
    HWND frame = NextMainWindow(program, start);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_TRUE(InsideTheScreen(frame)) << "the project's frame: " << RectText(frame);

    // The Home tab's last panel reaches past the bar: its end shows once the bar's right arrow (at the
    // panels' right end) scrolled them.
    HWND ribbon = GetDlgItem(frame, kRibbonBarId);
    ASSERT_NE(nullptr, ribbon);
    RECT client;
    GetClientRect(ribbon, &client);
    EXPECT_FALSE(TipAtRightEnd(program, ribbon, kTransferProjectTip)) << "the panel's end is cut off at first";
    RealClick(ribbon, {client.right - 6, 26 + 24 + 40});
    EXPECT_TRUE(TipAtRightEnd(program, ribbon, kTransferProjectTip)) << ShownTips(program);
    ExitCleanly(program, frame);
}
