// Ending the program while a part's property sheet is still open: the exit the user (or a launching
// program) asks for comes while the sheet's own loop runs, inside the screen-object library and the
// dialog library that the exit frees.
#include "SevaProjectTest.h"

#include <commctrl.h>

namespace
{
// The lamp of the sample's base screen 1, in the view's client area, and a control of its sheet.
constexpr POINT kLampInView = {200, 320};
constexpr int kLampBitAddress = 2254;
// The menu's command that closes every screen.
constexpr WPARAM kCloseAllScreens = 26001;

BOOL CALLBACK TakeWithId(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<std::pair<int, HWND>*>(data);
    if (GetDlgCtrlID(window) != search->first)
        return TRUE;
    search->second = window;
    return FALSE;
}

// The visible window of the program that holds the control at any depth, once it shows.
HWND SheetWith(ProgramUnderTest& program, int controlId, DWORD limit)
{
    HWND sheet = nullptr;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            for (HWND window : program.TopLevelWindows())
            {
                std::pair<int, HWND> search{controlId, nullptr};
                EnumChildWindows(window, TakeWithId, reinterpret_cast<LPARAM>(&search));
                if (IsWindowVisible(window) && search.second != nullptr)
                    sheet = window;
            }
            return sheet != nullptr;
        },
        limit);
    return sheet;
}
} // namespace

class ExitWithOpenSheetTest : public SevaProjectTest
{
protected:
    // The sample's base screen 1 opened and its lamp's sheet opened with a double click, left open.
    HWND OpenLampSheet(ProgramUnderTest& program, HWND sevaFrame)
    {
        if (!OpenScreensWithDriver("base:1") || ChildFrames(sevaFrame).size() != 1)
            return nullptr;
        HWND view = GetDlgItem(ChildFrames(sevaFrame).front(), kScreenViewId);
        if (view == nullptr)
            return nullptr;
        Click(view, kLampInView.x, kLampInView.y);
        PostMessageA(view, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(kLampInView.x, kLampInView.y));
        PostMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(kLampInView.x, kLampInView.y));
        return SheetWith(program, kLampBitAddress, kDialogLimit);
    }
};

// Exit with the sheet open (the screens closed first): the sheet goes as a Cancel does, the
// program ends cleanly, and nothing of the project changed.
TEST_F(ExitWithOpenSheetTest, ExitWithALampsSheetOpenClosesTheSheetAndEndsCleanly)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    const auto before = TreeOf(m_folder.Path() + "sample\\Sample\\");
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    HWND sheet = OpenLampSheet(program, sevaFrame);
    ASSERT_NE(nullptr, sheet) << "the lamp's property sheet";
    Choose(sevaFrame, kCloseAllScreens);
    ExitCleanly(program, sevaFrame);
    EXPECT_TRUE(before == TreeOf(m_folder.Path() + "sample\\Sample\\")) << "the project's files are unchanged";
}
