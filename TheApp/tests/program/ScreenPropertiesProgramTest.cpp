// The screen properties as a user sets them in the installed program: a base screen's choice among the
// screens laid over it, kept by OK and by a save and a restart.
#include "SetAndReopenTest.h"

#include "Contracts/ResourceLibrary/SevaScreenPropertyIds.h"
#include "RemoteControls.h"

namespace ScreenPropertiesProgramTests
{
// An empty spot of a new screen: a double click there opens the screen's properties.
constexpr POINT kEmptySpot = {300, 200};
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
