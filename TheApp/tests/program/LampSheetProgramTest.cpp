// The pilot lamps' property sheets in the installed program on the build's sample project: a sample
// lamp's sheet takes OK as it comes, and ending the program while a lamp's sheet is still open (the
// exit the user or a launching program asks for comes while the sheet's own loop runs, inside the
// screen-object library and the dialog library that the exit frees) ends cleanly.
#include "SevaProjectTest.h"

#include <commctrl.h>

namespace
{
// The lamps of the sample's base screen 1 and popup screen 3, in the view's client area, and a control
// of their sheet.
constexpr POINT kLampInView = {200, 320};
constexpr POINT kPopupLampInView = {255, 65};
constexpr int kLampBitAddress = 2254;
// The sheet's bit-mode button, and its trigger page with the condition's address.
constexpr int kLampBitMode = 2253;
constexpr int kTriggerPage = 3;
constexpr int kTriggerAddress = 1005;
// The menu's command that closes every screen.
constexpr WPARAM kCloseAllScreens = 26001;

BOOL CALLBACK TakeVisibleWithId(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<std::pair<int, HWND>*>(data);
    if (GetDlgCtrlID(window) != search->first || !IsWindowVisible(window))
        return TRUE;
    search->second = window;
    return FALSE;
}

// The visible window below root, at any depth, with the control id: a property sheet's page control.
HWND VisibleDescendant(HWND root, int id)
{
    std::pair<int, HWND> search{id, nullptr};
    EnumChildWindows(root, TakeVisibleWithId, reinterpret_cast<LPARAM>(&search));
    return search.second;
}

// The visible window of the program that holds the control at any depth, once it shows.
HWND SheetWith(ProgramUnderTest& program, int controlId, DWORD limit)
{
    HWND sheet = nullptr;
    ProgramUnderTest::WaitUntil(
        [&]
        {
            for (HWND window : program.TopLevelWindows())
                if (IsWindowVisible(window) && VisibleDescendant(window, controlId) != nullptr)
                    sheet = window;
            return sheet != nullptr;
        },
        limit);
    return sheet;
}
} // namespace

class LampSheetProgramTest : public SevaProjectTest
{
protected:
    // A sample screen opened (base screen 1 unless told) and its lamp's sheet opened with a double
    // click, left open.
    HWND OpenLampSheet(ProgramUnderTest& program, HWND sevaFrame, const char* screen = "base:1",
                       POINT lamp = kLampInView)
    {
        if (!OpenScreensWithDriver(screen))
            return nullptr;
        HWND view = GetDlgItem(ActiveChild(sevaFrame), kScreenViewId);
        if (view == nullptr)
            return nullptr;
        Click(view, lamp.x, lamp.y);
        PostMessageA(view, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(lamp.x, lamp.y));
        PostMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(lamp.x, lamp.y));
        return SheetWith(program, kLampBitAddress, kDialogLimit);
    }

    static HWND ActiveChild(HWND frame)
    {
        HWND client = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
        return reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0));
    }
};

// Every lamp of the sample opens with the bit its trigger condition watches, as the trigger page shows
// an address, and its sheet takes OK unchanged.
TEST_F(LampSheetProgramTest, TheSampleLampsWatchABitAndTheirSheetsTakeOkUnchanged)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    const struct
    {
        const char* screen;
        POINT lamp;
        const char* watched;
    } lamps[] = {{"base:1", kLampInView, "X 0101"}, {"popup:3", kPopupLampInView, "X 0102"}};
    for (const auto& lamp : lamps)
    {
        HWND sheet = OpenLampSheet(program, sevaFrame, lamp.screen, lamp.lamp);
        ASSERT_NE(nullptr, sheet) << "the lamp's sheet in " << lamp.screen;
        SendMessageA(sheet, PSM_SETCURSEL, kTriggerPage, 0);
        HWND trigger = nullptr;
        ProgramUnderTest::WaitUntil(
            [&] { return (trigger = VisibleDescendant(sheet, kTriggerAddress)) != nullptr; }, kDialogLimit);
        ASSERT_NE(nullptr, trigger) << "the trigger condition page";
        EXPECT_EQ(lamp.watched, ProgramUnderTest::ControlText(GetParent(trigger), kTriggerAddress))
            << lamp.screen;
        EXPECT_TRUE(DialogDriver::PressButton(sheet, IDOK));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(sheet); }, kDialogLimit))
            << lamp.screen << ": " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_EQ(nullptr, program.FindDialog()) << lamp.screen << ": no message";
    }
    // A sheet's OK applies its record to the screen, a change of the open screen that the exit asks about.
    ExitCleanly(program, sevaFrame, IDNO);
}

// Exit with the sheet open (the screens closed first): the sheet goes as a Cancel does, the
// program ends cleanly, and nothing of the project changed.
TEST_F(LampSheetProgramTest, ExitWithALampsSheetOpenClosesTheSheetAndEndsCleanly)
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
    EXPECT_TRUE(before == TreeOf(m_folder.Path() + "sample\\Sample\\"))
        << "the project's files are unchanged";
}

// Exit with the sheet open over a changed screen (the lamp given a bit and a trigger address in its
// sheet, the trigger's as the address edits show it, "X 0101"): the sheet goes first, then the exit
// asks whether to save as it always does, and Yes saves the change.
TEST_F(LampSheetProgramTest, ExitWithASheetOpenOverAChangedProjectStillAsksToSave)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    const std::string before = TempFolder::Read(projectFile);
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    HWND sheet = OpenLampSheet(program, sevaFrame);
    ASSERT_NE(nullptr, sheet) << "the lamp's property sheet";
    PostMessageA(VisibleDescendant(sheet, kLampBitMode), BM_CLICK, 0, 0);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil(
        [&] { return IsWindowEnabled(VisibleDescendant(sheet, kLampBitAddress)) != FALSE; }, kDialogLimit));
    EXPECT_TRUE(DialogDriver::SetControlText(GetParent(VisibleDescendant(sheet, kLampBitAddress)),
                                             kLampBitAddress, "X 0100"));
    SendMessageA(sheet, PSM_SETCURSEL, kTriggerPage, 0);
    HWND trigger = nullptr;
    ProgramUnderTest::WaitUntil(
        [&] { return (trigger = VisibleDescendant(sheet, kTriggerAddress)) != nullptr; }, kDialogLimit);
    ASSERT_NE(nullptr, trigger) << "the trigger condition page";
    EXPECT_TRUE(DialogDriver::SetControlText(GetParent(trigger), kTriggerAddress, "X 0101"));
    EXPECT_TRUE(DialogDriver::PressButton(sheet, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(sheet); }, kDialogLimit))
        << "the sheet takes the addresses: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    HWND again = OpenLampSheet(program, sevaFrame);
    ASSERT_NE(nullptr, again) << "the sheet again";
    HWND tagEditorWindow = program.WaitForSlot(SLOT_TAG_EDITOR, kStartLimit);
    ProgramUnderTest tagEditor;
    ASSERT_TRUE(tagEditor.Attach(ProgramUnderTest::OwnerProcess(tagEditorWindow)));
    std::vector<HWND> windows = program.TopLevelWindows();
    windows.push_back(program.SlotWindow(SLOT_HUB));
    Choose(sevaFrame, kExit);
    EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(again); }, kDialogLimit))
        << "the sheet goes first";
    EXPECT_FALSE(AnswerBox(program, IDYES).empty()) << "the save question";
    ExpectCleanExit(program, windows, tagEditor);
    EXPECT_TRUE(before != TempFolder::Read(projectFile)) << "the lamp's addresses were saved";
}
