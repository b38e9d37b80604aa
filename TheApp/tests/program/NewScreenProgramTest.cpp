// A screen added to a new project as a user adds it: the ribbon's New Screen button found by its tip
// with the real mouse, its menu's first entry chosen with the keys, the screen properties confirmed;
// the project tree shows the new screen, no tip is left over what the command opened, and the project
// saved by the exit's question reads back, every file, through the installed libraries.
#include "SevaProjectTest.h"

namespace
{
constexpr int kRibbonBarId = 59398;
const char kTipClass[] = "tooltips_class32";
const char kMenuClass[] = "#32768";
const char kNewScreenTip[] = "New Screen";

struct Search
{
    DWORD process;
    const char* className;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectShown(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->process && IsWindowVisible(window) && lstrcmpiA(name, search->className) == 0)
        search->found.push_back(window);
    return TRUE;
}

// The program's shown top-level windows of a class: its tips, its open menus.
std::vector<HWND> ShownWindowsOfClass(const ProgramUnderTest& program, const char* className)
{
    Search search = {program.ProcessId(), className, {}};
    EnumWindows(CollectShown, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string ShownTips(const ProgramUnderTest& program)
{
    std::string texts;
    for (HWND tip : ShownWindowsOfClass(program, kTipClass))
        texts += "[" + DialogDriver::WindowText(tip) + "]";
    return texts;
}
} // namespace

class NewScreenProgramTest : public SevaProjectTest
{
protected:
    // The real mouse moved over the ribbon's panels until the tip names the button; the point in the
    // ribbon's client area, or (-1, -1) when no element shows that tip.
    static POINT PointWithTip(const ProgramUnderTest& program, HWND ribbon, const std::string& tip)
    {
        RECT client;
        GetClientRect(ribbon, &client);
        SetForegroundWindow(GetAncestor(ribbon, GA_ROOT));
        for (int y = 40; y < client.bottom - 10; y += 20)
            for (int x = 10; x < client.right - 10; x += 12)
            {
                INPUT move = RealMouse(ribbon, {x, y}, 0);
                SendInput(1, &move, sizeof move);
                Sleep(30);
                SendMessageA(ribbon, WM_NULL, 0, 0);
                if (ShownTips(program) == "[" + tip + "]")
                    return {x, y};
            }
        return {-1, -1};
    }
};

TEST_F(NewScreenProgramTest, ANewScreenShowsInTheTreeLeavesNoTipAndIsSavedAndReadBack)
{
    ProgramUnderTest program;
    HWND mainWindow = Start(program);
    ASSERT_NE(nullptr, mainWindow);
    HWND sevaFrame = NewProject(program, mainWindow, m_folder.Path());
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    const std::string emptyTree = OutputOfBuildProgram("TreeScreensDriver.exe", "--list");
    EXPECT_EQ(std::string::npos, emptyTree.find("base: [")) << "a new project has no screen: " << emptyTree;
    HWND ribbon = GetDlgItem(sevaFrame, kRibbonBarId);
    ASSERT_NE(nullptr, ribbon);

    const POINT onButton = PointWithTip(program, ribbon, kNewScreenTip);
    ASSERT_NE(-1, onButton.x) << "no element shows the tip " << kNewScreenTip;
    RealClick(ribbon, onButton);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !ShownWindowsOfClass(program, kMenuClass).empty(); },
                                            kDialogLimit))
        << "the button's menu";
    const HWND menu = ShownWindowsOfClass(program, kMenuClass).front();
    RealKey(menu, VK_DOWN);
    RealKey(menu, VK_RETURN);
    HWND sheet = program.WaitForDialog(kDialogLimit);
    ASSERT_NE(nullptr, sheet) << "the new screen's properties";
    EXPECT_EQ("", ShownTips(program)) << "no tip over the screen's properties";
    ASSERT_TRUE(DialogDriver::PressButton(sheet, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !ChildFrames(sevaFrame).empty(); }, kStartLimit))
        << "the new screen's window; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ("", ShownTips(program));

    const std::string tree = OutputOfBuildProgram("TreeScreensDriver.exe", "--list");
    EXPECT_NE(std::string::npos, tree.find("base: [1")) << "the tree's node of base screen 1: " << tree;
    const std::string projectFile = m_folder.File(std::string(kProjectName) + kProjectFileEnding);
    ExitCleanly(program, sevaFrame, IDYES);
    ASSERT_TRUE(Exists(projectFile));
    const SavedProject read = ReadSavedProject(projectFile);
    EXPECT_EQ(0, read.exitCode) << "every file read back: " << read.output;
    EXPECT_NE(std::string::npos, read.output.find("screen base 1 ")) << read.output;
}
