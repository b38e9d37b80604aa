// The older series' picture library browser in the installed program as an engineer uses it: its two
// options for imported pictures, beside the pictures, each turned from what a new project's browser
// shows, the browser closed; the browser opened again shows them so, and after a save and a restart.
#include "SetAndReopenTest.h"

#include "Contracts/ResourceLibrary/OlderPictureBrowserIds.h"
#include "RemoteControls.h"

namespace PictureImportOptionsProgramTests
{
// The ribbon's picture library command: the picture library browser.
constexpr WPARAM kPictureLibrary = 25410;
constexpr int kOptions[] = {IDC_OPICBROWSER_OPTION_A, IDC_OPICBROWSER_OPTION_B};
} // namespace PictureImportOptionsProgramTests

class PictureImportOptionsProgramTest : public SetAndReopenTest
{
protected:
    static HWND OpenBrowser(ProgramUnderTest& program, HWND frame)
    {
        Choose(frame, PictureImportOptionsProgramTests::kPictureLibrary);
        return NextDialog(program, IDC_OPICBROWSER_PICTURES);
    }

    static void CloseBrowser(HWND browser)
    {
        EXPECT_TRUE(DialogDriver::PressButton(browser, IDC_OPICBROWSER_CLOSE));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit));
    }

    static bool Ticked(HWND browser, int option)
    {
        return SendMessageA(GetDlgItem(browser, option), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    // Each option as the browser shows it: "ticked" or "not ticked", in the options' order.
    static std::vector<std::string> Options(ProgramUnderTest& program, HWND frame)
    {
        std::vector<std::string> shown;
        HWND browser = OpenBrowser(program, frame);
        if (browser == nullptr)
        {
            ADD_FAILURE() << "the picture library browser";
            return shown;
        }
        for (int option : PictureImportOptionsProgramTests::kOptions)
            shown.push_back(Ticked(browser, option) ? "ticked" : "not ticked");
        CloseBrowser(browser);
        return shown;
    }
};

TEST_F(PictureImportOptionsProgramTest, TheBrowsersImportOptionsAreKeptWhenItIsClosedAndAfterARestart)
{
    std::vector<std::string> turned;
    SetSaveAndReopen(
        {{"Rask 40", ".RSK"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            HWND browser = OpenBrowser(screen.program, screen.frame);
            ASSERT_NE(nullptr, browser) << "the picture library browser";
            turned.clear();
            for (int option : PictureImportOptionsProgramTests::kOptions)
            {
                const bool before = Ticked(browser, option);
                PostMessageA(GetDlgItem(browser, option), BM_CLICK, 0, 0);
                ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return Ticked(browser, option) != before; },
                                                        kDialogLimit))
                    << "option " << option;
                turned.push_back(before ? "not ticked" : "ticked");
            }
            CloseBrowser(browser);
            EXPECT_EQ(turned, Options(screen.program, screen.frame)) << "once the browser was closed";
        },
        [&](OpenScreen& screen)
        { EXPECT_EQ(turned, Options(screen.program, screen.frame)) << "after the restart"; });
}
