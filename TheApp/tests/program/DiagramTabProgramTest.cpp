// The structure diagram's tab in the installed program, clicked with the real mouse after a click on a
// screen hid the diagram, or a part's sheet opened there was closed: the diagram shows again in front
// as the active window.
#include "SevaProjectTest.h"

#include "RemoteControls.h"

namespace
{
constexpr WPARAM kStructureDiagram = 33028;
constexpr int kCallersTree = 4101;
// The sample's lamp on base screen 1, in the view's client area.
constexpr POINT kLampInView = {200, 320};
// The frame's strip of document tabs above the MDI client.
constexpr int kTabStripHeight = 24;
} // namespace

class DiagramTabProgramTest : public SevaProjectTest
{
protected:
    static HWND ClientOf(HWND frame) { return FindWindowExA(frame, nullptr, "MDIClient", nullptr); }

    static HWND ActiveChild(HWND frame)
    {
        return reinterpret_cast<HWND>(SendMessageA(ClientOf(frame), WM_MDIGETACTIVE, 0, 0));
    }

    static HWND TopChild(HWND frame) { return GetWindow(ClientOf(frame), GW_CHILD); }

    // The diagram's window among the screen windows, once it shows.
    static HWND DiagramOf(HWND frame)
    {
        HWND diagram = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND child : ChildFrames(frame))
                    if (RemoteControls::FindDescendant(child, kCallersTree) != nullptr)
                        diagram = child;
                return diagram != nullptr;
            },
            kDialogLimit);
        return diagram;
    }

    // A point of the strip's last tab (the window opened last), in the frame's client area: the tabs
    // stand side by side from the left, and the strip is plain to the right of the last. The frame is
    // painted first: a busy machine may not yet have painted the tab of the window opened last.
    static POINT LastTabPoint(HWND frame)
    {
        RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Settle(frame);
        RECT client;
        GetWindowRect(ClientOf(frame), &client);
        MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&client), 2);
        const int y = client.top - kTabStripHeight / 2;
        const Pixels shown = ShownPixels(frame);
        if (y < 0 || y >= shown.height)
            return {-1, -1};
        const uint32_t plain = shown.At(client.right - 3, y);
        for (int x = client.right - 3; x > client.left; --x)
            if (shown.At(x, y) != plain)
                return {x - 10, y};
        return {-1, -1};
    }
};

TEST_F(DiagramTabProgramTest, TheDiagramsTabShowsItInFrontAfterAClickOrAPartsSheetOnAScreen)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ASSERT_TRUE(OpenScreensWithDriver("base:1"));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return OnlyScreenTakesInput(sevaFrame); }, kStartLimit));
    HWND screen = ChildFrames(sevaFrame).front();
    HWND view = GetDlgItem(screen, kScreenViewId);
    Choose(sevaFrame, kStructureDiagram);
    HWND diagram = DiagramOf(sevaFrame);
    ASSERT_NE(nullptr, diagram);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return ActiveChild(sevaFrame) == diagram; }, kDialogLimit));
    const POINT diagramTab = LastTabPoint(sevaFrame);
    ASSERT_NE(-1, diagramTab.x);

    // A click on the screen, and OK on its lamp's sheet (by the button and by Enter): the diagram's
    // tab brings it forward after each.
    enum Step
    {
        ClickOnly,
        SheetOk,
        SheetEnter,
    };
    for (Step step : {ClickOnly, SheetOk, SheetEnter})
    {
        SCOPED_TRACE("step " + std::to_string(step));
        RealClick(view, {5, 5});
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return ActiveChild(sevaFrame) == screen; }, kDialogLimit));
        if (step != ClickOnly)
        {
            HWND sheet = SheetOpenedAt(program, view, kLampInView);
            ASSERT_NE(nullptr, sheet) << "the lamp's sheet";
            if (step == SheetOk)
                EXPECT_TRUE(DialogDriver::PressButton(sheet, IDOK));
            else
                RealKey(sheet, VK_RETURN);
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
                << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        }
        RealClick(sevaFrame, diagramTab);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return ActiveChild(sevaFrame) == diagram; }, kDialogLimit))
            << "the diagram is the active window";
        EXPECT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return TopChild(sevaFrame) == diagram && IsWindowVisible(diagram) != FALSE; }, kDialogLimit))
            << "the diagram shows in front";
    }
    PostMessageA(diagram, WM_CLOSE, 0, 0);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(diagram); }, kDialogLimit));
    ExitCleanly(program, sevaFrame, IDNO);
}
