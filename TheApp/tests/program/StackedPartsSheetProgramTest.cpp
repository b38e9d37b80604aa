// Parts of four kinds stacked onto one another with the Layout tab's align and same-size buttons, the
// project saved and opened again by a new start: where the mouse rests on the stack, the tip names the
// part whose sheet a double click and the right-click menu's Properties open there, and each part, sent
// to the back in turn with the Layout tab's Send to Back, brings the next one up, so that every part's
// sheet opens, the bit button drawn first among them.
#include "LayoutTabTest.h"

#include <string>

namespace StackedPartsSheetProgramTests
{
// A part drawn from its tool by a drag over its own place; the name its tip shows and its sheet's title.
struct StackedPart
{
    WPARAM tool;
    POINT from;
    POINT to;
    const char* tip;
    const char* sheet;
};
// In drawing order: the last one drawn lies on top.
const StackedPart kParts[] = {
    {25618, {60, 60}, {120, 100}, "[Bit Button1]", "Properties - Bit button"},
    {25628, {200, 60}, {250, 110}, "[Lamp1]", "Properties - Lamp"},
    {25633, {300, 60}, {400, 100}, "[Numeric Display1]", "Properties - Numeric display"},
    {25619, {60, 200}, {180, 260}, "[Word Button1]", "Properties - Word button"},
};
constexpr size_t kPartCount = sizeof kParts / sizeof kParts[0];
// The Layout tab's buttons pressed on the whole selection, by their tips.
const char* const kArrangeTips[] = {"Align Left", "Align Top", "Same Width", "Same Height"};
// A point of the stack: inside every part once they all start at the leftmost and topmost corner.
constexpr POINT kOnTheStack = {90, 80};
constexpr POINT kEmptyPlace = {500, 400};
} // namespace StackedPartsSheetProgramTests

class StackedPartsSheetProgramTest : public LayoutTabTest
{
protected:
    // The parts drawn, all selected with Ctrl+A and put onto one another by the Layout tab's buttons.
    static void DrawAndStackParts(OpenScreen& screen)
    {
        using namespace StackedPartsSheetProgramTests;
        for (const StackedPart& part : kParts)
            DrawWithTool(screen.frame, screen.view, part.tool, part.from, part.to);
        RealClick(screen.view, kEmptyPlace);
        RealKey(screen.view, 'A', true);
        ASSERT_TRUE(ShowLayoutTab(screen.frame)) << "the Layout tab";
        HWND ribbon = GetDlgItem(screen.frame, kRibbonBarId);
        for (const char* tip : kArrangeTips)
        {
            SCOPED_TRACE(tip);
            const POINT onButton = PointWithTip(screen.program, ribbon, tip);
            ASSERT_NE(-1, onButton.x) << ShownTips(screen.program);
            RealClick(ribbon, onButton);
            Settle(screen.view);
        }
    }

    // The title of the sheet the right-click menu's first entry, Properties, opens for the part
    // selected; empty when none shows.
    static std::string SheetFromTheMenu(OpenScreen& screen, POINT at)
    {
        const std::vector<HWND> open = screen.program.TopLevelWindows();
        RealRightClick(screen.view, at);
        if (!ProgramUnderTest::WaitUntil([&] { return !ShownWindowsOfClass(screen.program, kMenuClass).empty(); },
                                         kDialogLimit))
            return "";
        const HWND menu = ShownWindowsOfClass(screen.program, kMenuClass).front();
        RealKey(menu, VK_DOWN);
        RealKey(menu, VK_RETURN);
        HWND sheet = WindowShownBesides(screen.program, open);
        if (sheet == nullptr)
            return "";
        const std::string title = WindowTitle(sheet);
        CloseSheet(screen.program, sheet, IDCANCEL);
        return title;
    }

    // The top part's tip read at the point, its sheet opened by a double click and by the menu.
    static void ExpectTheTipsPartOpens(OpenScreen& screen, const StackedPartsSheetProgramTests::StackedPart& top)
    {
        using namespace StackedPartsSheetProgramTests;
        EXPECT_EQ(top.tip, TipAt(screen.program, screen.view, kOnTheStack));
        HWND sheet = SheetOpenedAt(screen.program, screen.view, kOnTheStack);
        ASSERT_NE(nullptr, sheet) << "a double click opened nothing; shown: "
                                  << MessageBoxAnswerer::TextOfWindow(screen.program.FindDialog());
        EXPECT_EQ(top.sheet, WindowTitle(sheet)) << "the double click";
        CloseSheet(screen.program, sheet, IDCANCEL);
        EXPECT_EQ(top.sheet, SheetFromTheMenu(screen, kOnTheStack)) << "the menu's Properties";
    }
};

TEST_F(StackedPartsSheetProgramTest, EveryStackedPartsTipNamesThePartWhoseSheetOpensThere)
{
    using namespace StackedPartsSheetProgramTests;
    TempFolder folder;
    const std::string projectFile = folder.File(std::string(kProjectName) + ".SVA");
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), "Seva 54", frame, view));
        OpenScreen screen{program, frame, view};
        ASSERT_NO_FATAL_FAILURE(DrawAndStackParts(screen));
        ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile));
        ExitCleanly(program, frame);
    }
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReopenedScreen(program, projectFile, frame, view));
    OpenScreen screen{program, frame, view};
    ASSERT_TRUE(ShowLayoutTab(frame));
    HWND ribbon = GetDlgItem(frame, kRibbonBarId);
    const POINT sendToBack = PointWithTip(program, ribbon, "Send to Back");
    ASSERT_NE(-1, sendToBack.x) << ShownTips(program);
    for (size_t below = 0; below < kPartCount; ++below)
    {
        const StackedPart& top = kParts[kPartCount - 1 - below];
        SCOPED_TRACE(top.tip);
        ASSERT_NO_FATAL_FAILURE(ExpectTheTipsPartOpens(screen, top));
        // The part the sheets were opened for is the one selected: sent to the back, it lets the next up.
        RealClick(ribbon, sendToBack);
        Settle(view);
    }
    ExitCleanly(program, frame, IDNO);
}
