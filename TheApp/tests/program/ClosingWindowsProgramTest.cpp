// Windows that a user closes as every other: Escape on the keyboard closes a screen's properties, the
// zoom and the delete question (which names the screen by its number and name), and the tag browser
// closes with its project.
#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/ResourceLibrary/SevaScreenPropertyIds.h"
#include "Contracts/ResourceLibrary/SevaSettingsDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"

namespace ClosingWindowsProgramTests
{
// An empty spot of a new screen: a double click there opens the screen's properties.
constexpr POINT kEmptySpot = {300, 200};
constexpr UINT kZoomText = 40256;
constexpr UINT kDeleteScreensText = 40171;
// The View tab: the fourth, after Home, the project settings and communication.
constexpr size_t kViewTab = 3;
constexpr char kScreenName[] = "Target";
constexpr WPARAM kCloseProject = 25314;
} // namespace ClosingWindowsProgramTests

class ClosingWindowsProgramTest : public SevaProjectTest
{
protected:
    // A double click of the real mouse at a point of the window's client area.
    static void RealDoubleClick(HWND window, POINT point)
    {
        SetForegroundWindow(GetAncestor(window, GA_ROOT));
        std::vector<INPUT> input = {RealMouse(window, point, 0)};
        for (int press = 0; press < 2; ++press)
        {
            input.push_back(RealMouse(window, point, MOUSEEVENTF_LEFTDOWN));
            input.push_back(RealMouse(window, point, MOUSEEVENTF_LEFTUP));
        }
        for (INPUT& one : input)
        {
            SendInput(1, &one, sizeof one);
            Sleep(20);
        }
    }

    void EscapeClosesTheScreensWindows(const char* model);

    struct ShownSearch
    {
        DWORD process;
        HWND found;
    };

    static BOOL CALLBACK TakeShownTitled(HWND window, LPARAM data)
    {
        auto* search = reinterpret_cast<ShownSearch*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == search->process && IsWindowVisible(window) && GetWindowTextLengthA(window) > 0)
            search->found = window;
        return TRUE;
    }

    // A shown top-level window with a title of the process; null when none.
    static HWND ShownTitledWindowOf(DWORD process)
    {
        ShownSearch search = {process, nullptr};
        EnumWindows(TakeShownTitled, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    // The window that came besides those open, closed with Escape on the real keyboard: false when it
    // stays.
    static bool ClosesOnEscape(HWND window)
    {
        RealKey(window, VK_ESCAPE);
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(window); }, kDialogLimit);
    }
};

// A screen named in its properties: Escape closes its properties again, the zoom and the delete
// question, which names the screen; the screen stays.
void ClosingWindowsProgramTest::EscapeClosesTheScreensWindows(const char* model)
{
    using namespace ClosingWindowsProgramTests;
    SCOPED_TRACE(model);
    const InstalledTexts texts;
    TempFolder folder;
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), model, frame, view));
    std::vector<HWND> open = program.TopLevelWindows();
    RealDoubleClick(view, kEmptySpot);
    HWND sheet = WindowShownBesides(program, open);
    ASSERT_NE(nullptr, sheet) << "the screen's properties";
    HWND general = RemoteControls::ShowPageWith(sheet, IDC_SCREEN_NAME);
    ASSERT_NE(nullptr, general);
    EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_SCREEN_NAME, kScreenName));
    ASSERT_NO_FATAL_FAILURE(ConfirmWithOk(program, sheet));
    open = program.TopLevelWindows();
    RealDoubleClick(view, kEmptySpot);
    sheet = WindowShownBesides(program, open);
    ASSERT_NE(nullptr, sheet) << "the screen's properties again";
    EXPECT_EQ(texts.UiText(TXT_UI_SCREEN_PROPERTIES_TITLE), WindowTitle(sheet));
    EXPECT_TRUE(ClosesOnEscape(sheet)) << WindowTitle(sheet);

    HWND ribbon = GetDlgItem(frame, kRibbonBarId);
    const std::vector<POINT> tabs = TabTitles(ribbon);
    ASSERT_GT(tabs.size(), kViewTab) << "the tabs' titles";
    RealClick(ribbon, tabs[kViewTab]);
    const POINT onZoom = PointWithTip(program, ribbon, texts.UiText(kZoomText));
    ASSERT_NE(-1, onZoom.x) << "the View tab's Zoom";
    RealClick(ribbon, onZoom);
    HWND zoom = NextDialog(program, IDC_ZOOM_PERCENT);
    ASSERT_NE(nullptr, zoom) << "the zoom";
    EXPECT_TRUE(ClosesOnEscape(zoom)) << WindowTitle(zoom);

    RealClick(ribbon, tabs[0]);
    const POINT onDelete = PointWithTip(program, ribbon, texts.UiText(kDeleteScreensText));
    ASSERT_NE(-1, onDelete.x) << "the Home tab's Delete Screens";
    RealClick(ribbon, onDelete);
    HWND dialog = NextDialog(program, IDC_DELETE_SCREENS_LIST);
    ASSERT_NE(nullptr, dialog) << "the screens to delete";
    HWND list = GetDlgItem(dialog, IDC_DELETE_SCREENS_LIST);
    ASSERT_TRUE(
        ProgramUnderTest::WaitUntil([&] { return RemoteControls::ListViewRows(list) == 1; }, kDialogLimit));
    RemoteControls::ClickListViewRow(list, 0);
    ASSERT_NO_FATAL_FAILURE(ConfirmWithOk(program, dialog));
    HWND question = NextDialog(program, IDC_CONFIRM_YES);
    ASSERT_NE(nullptr, question) << "the delete question";
    const std::string text = ProgramUnderTest::ControlText(question, IDC_CONFIRM_MESSAGE);
    EXPECT_EQ(0u, text.find("Delete the screen 1 " + std::string(kScreenName) + " ")) << text;
    EXPECT_TRUE(ClosesOnEscape(question)) << text;
    EXPECT_EQ(1u, ChildFrames(frame).size()) << "the screen is kept";
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, frame, IDNO);
}

TEST_F(ClosingWindowsProgramTest, SevaEscapeClosesScreenPropertiesTheZoomAndTheDeleteQuestion)
{
    EscapeClosesTheScreensWindows("Seva 54");
}

TEST_F(ClosingWindowsProgramTest, LobiEscapeClosesScreenPropertiesTheZoomAndTheDeleteQuestion)
{
    EscapeClosesTheScreensWindows("Lobi 21");
}

// The tag browser, opened from its project tree node, goes when the project is closed: it showed that
// project's tags, and would stay over the next one.
TEST_F(ClosingWindowsProgramTest, TheTagBrowserClosesWithItsProject)
{
    const InstalledTexts texts;
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    const std::string tagBrowser = texts.UiText(TXT_UI_TREE_TAG_BROWSER);
    ASSERT_EQ(0, RunBuildProgram("TreeScreensDriver.exe", "\"node:" + tagBrowser + "\""));
    const DWORD editorProcess =
        ProgramUnderTest::OwnerProcess(program.WaitForSlot(SLOT_TAG_EDITOR, kStartLimit));
    HWND editor = nullptr;
    ASSERT_TRUE(ProgramUnderTest::WaitUntil(
        [&] { return (editor = ShownTitledWindowOf(editorProcess)) != nullptr; }, kDialogLimit))
        << "the tag browser shows";
    EXPECT_EQ(tagBrowser, WindowTitle(editor));
    Choose(frame, ClosingWindowsProgramTests::kCloseProject);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return IsWindowVisible(editor) == FALSE; }, kStartLimit))
        << "the tag browser closed with its project";
    HWND independent = NextMainWindow(program, frame);
    ASSERT_NE(nullptr, independent) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, independent);
}
