// The screen properties as a user sets them in the installed program: a base screen's choice among the
// screens laid over it and a new popup's title font, kept by OK and by a save and a restart.
#include "SetAndReopenTest.h"

#include "Contracts/ResourceLibrary/SevaScreenPropertyIds.h"
#include "RemoteControls.h"

namespace ScreenPropertiesProgramTests
{
// An empty spot of a new screen: a double click there opens the screen's properties.
constexpr POINT kEmptySpot = {300, 200};
constexpr WPARAM kNewPopupScreen = 59402;
} // namespace ScreenPropertiesProgramTests

class ScreenPropertiesProgramTest : public SetAndReopenTest
{
protected:
    static bool EndSheet(HWND sheet, int button)
    {
        DialogDriver::PressButton(sheet, button);
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit);
    }

    // The screen's properties, opened by a double click on an empty spot of its view, on the Options
    // page: the step, then the sheet ended with the button.
    static void OnOptionsPage(ProgramUnderTest& program, HWND view, int button,
                              const std::function<void(HWND)>& step)
    {
        HWND sheet = SheetOpenedAt(program, view, ScreenPropertiesProgramTests::kEmptySpot);
        ASSERT_NE(nullptr, sheet) << "the screen's properties";
        HWND options = RemoteControls::ShowPageWith(sheet, IDC_OVERLAY_SELECTION);
        ASSERT_NE(nullptr, options) << "the Options page";
        step(options);
        ASSERT_TRUE(EndSheet(sheet, button)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The properties of the screen in the view, opened by a double click: the title font box's text,
    // the sheet then cancelled.
    static std::string TitleFontShown(ProgramUnderTest& program, HWND view)
    {
        HWND sheet = SheetOpenedAt(program, view, ScreenPropertiesProgramTests::kEmptySpot);
        if (sheet == nullptr)
            return "no properties";
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_SCREEN_TITLE_FONT);
        const std::string shown =
            general != nullptr ? ProgramUnderTest::ControlText(general, IDC_SCREEN_TITLE_FONT) : "no title font box";
        EXPECT_TRUE(EndSheet(sheet, IDCANCEL));
        return shown;
    }

    // The view of the one screen frame whose title holds the text; null when none shows.
    static HWND ViewOfFrameTitled(HWND frame, const std::string& text)
    {
        HWND found = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND child : ChildFrames(frame))
                    if (WindowTitle(child).find(text) != std::string::npos)
                        found = GetDlgItem(child, kScreenViewId);
                return found != nullptr;
            },
            kStartLimit);
        return found;
    }

    static void ExpectSecondScreenChosen(HWND options, const char* when)
    {
        EXPECT_EQ(BST_CHECKED, SendMessageA(GetDlgItem(options, IDC_OVERLAY_ROW_1), BM_GETCHECK, 0, 0))
            << when;
        EXPECT_EQ("2", ProgramUnderTest::ControlText(options, IDC_OVERLAY_NUMBER_1)) << when;
        EXPECT_EQ(1, SendMessageA(GetDlgItem(options, IDC_OVERLAY_SELECTION), CB_GETCURSEL, 0, 0))
            << "the laid-over screen chosen, " << when;
    }
};

// Base screen 1 given base screen 2 in its first row and that screen chosen in the box beside the
// rows: the page's load chose the first entry again, after OK and after a restart.
TEST_F(ScreenPropertiesProgramTest, ABaseScreensChoiceAmongTheScreensLaidOverItComesBack)
{
    SetSaveAndReopen(
        {{"Seva 54", ".SVA"}, {"Rask 40", ".RSK"}},
        [&](OpenScreen& screen)
        {
            ASSERT_TRUE(NewBaseScreen(screen.program, screen.frame, 2)) << "base screen 2";
            OnOptionsPage(screen.program, screen.view, IDOK,
                          [](HWND options)
                          {
                              ASSERT_TRUE(
                                  RemoteControls::Tick(GetDlgItem(options, IDC_OVERLAY_ROW_1), kDialogLimit));
                              EXPECT_TRUE(DialogDriver::SetControlText(options, IDC_OVERLAY_NUMBER_1, "2"));
                              SendMessageA(GetDlgItem(options, IDC_OVERLAY_SELECTION), CB_SETCURSEL, 1, 0);
                              RemoteControls::Notify(options, IDC_OVERLAY_SELECTION, CBN_SELCHANGE);
                          });
            OnOptionsPage(screen.program, screen.view, IDCANCEL,
                          [](HWND options) { ExpectSecondScreenChosen(options, "after OK"); });
        },
        [&](OpenScreen& screen)
        {
            OnOptionsPage(screen.program, screen.view, IDCANCEL,
                          [](HWND options) { ExpectSecondScreenChosen(options, "after a restart"); });
        });
}

// Home > New Screen > Popup Screen given the title font list's first font and a name, OK: its properties
// show that font, and so they do after a save and a restart, where they showed the font after it.
TEST_F(ScreenPropertiesProgramTest, ANewPopupsTitleFontIsTheOneChosenWhenItWasMade)
{
    using namespace ScreenPropertiesProgramTests;
    std::string chosen;
    std::string number;
    SetSaveAndReopen(
        {{"Seva 54", ".SVA"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            Choose(screen.frame, kNewPopupScreen);
            HWND sheet = NextDialog(screen.program, IDC_SCREEN_TITLE_FONT);
            ASSERT_NE(nullptr, sheet) << "the new popup's properties";
            HWND general = RemoteControls::ShowPageWith(sheet, IDC_SCREEN_TITLE_FONT);
            ASSERT_NE(nullptr, general);
            HWND fonts = GetDlgItem(general, IDC_SCREEN_TITLE_FONT);
            ASSERT_TRUE(IsWindowVisible(fonts) && IsWindowEnabled(fonts)) << "a popup's title font box";
            ASSERT_GT(SendMessageA(fonts, CB_GETCOUNT, 0, 0), 1);
            SendMessageA(fonts, CB_SETCURSEL, 0, 0);
            RemoteControls::Notify(general, IDC_SCREEN_TITLE_FONT, CBN_SELCHANGE);
            chosen = ProgramUnderTest::ControlText(general, IDC_SCREEN_TITLE_FONT);
            number = ProgramUnderTest::ControlText(general, IDC_SCREEN_NUMBER);
            EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_SCREEN_NAME, "Valves"));
            ASSERT_TRUE(EndSheet(sheet, IDOK)) << MessageBoxAnswerer::TextOfWindow(screen.program.FindDialog());
            HWND popup = ViewOfFrameTitled(screen.frame, "Valves");
            ASSERT_NE(nullptr, popup) << "the new popup's window";
            EXPECT_EQ(chosen, TitleFontShown(screen.program, popup)) << "after OK";
        },
        [&](OpenScreen& screen)
        {
            ASSERT_TRUE(OpenScreensWithDriver("popup:" + number));
            HWND popup = ViewOfFrameTitled(screen.frame, "Valves");
            ASSERT_NE(nullptr, popup) << "popup " << number;
            EXPECT_EQ(chosen, TitleFontShown(screen.program, popup)) << "after a restart";
        });
}
