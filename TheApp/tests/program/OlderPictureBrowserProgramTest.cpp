// The older series' picture library browser in the installed program as an engineer uses it: its two
// options for imported pictures, beside the pictures, each turned from what a new project's browser
// shows; a picture imported, ticked for the memory card and imported again from its file in its place.
// The browser opened again shows them so, and after a save and a restart.
#include "SetAndReopenTest.h"

#include <commctrl.h>

#include "Contracts/ResourceLibrary/OlderPictureBrowserIds.h"
#include "RemoteControls.h"

namespace OlderPictureBrowserProgramTests
{
// The ribbon's picture library command: the picture library browser.
constexpr WPARAM kPictureLibrary = 25410;
constexpr int kOptions[] = {IDC_OPICBROWSER_OPTION_A, IDC_OPICBROWSER_OPTION_B};
constexpr char kPictureName[] = "Logo";
} // namespace OlderPictureBrowserProgramTests

class OlderPictureBrowserProgramTest : public SetAndReopenTest
{
protected:
    static HWND OpenBrowser(ProgramUnderTest& program, HWND frame)
    {
        Choose(frame, OlderPictureBrowserProgramTests::kPictureLibrary);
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
        for (int option : OlderPictureBrowserProgramTests::kOptions)
            shown.push_back(Ticked(browser, option) ? "ticked" : "not ticked");
        CloseBrowser(browser);
        return shown;
    }

    // The picture's rows of the list, each "ticked" or "not ticked" for the memory card.
    static std::vector<std::string> PictureRows(HWND browser)
    {
        std::vector<std::string> rows;
        HWND list = GetDlgItem(browser, IDC_OPICBROWSER_PICTURES);
        for (int row = 0; row < RemoteControls::ListViewRows(list); ++row)
            if (RemoteControls::ListViewText(list, row) == OlderPictureBrowserProgramTests::kPictureName)
                rows.push_back(CardTick(list, row) ? "ticked" : "not ticked");
        return rows;
    }
    static bool CardTick(HWND list, int row)
    {
        const LRESULT state = SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK);
        return (state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
    }
    static std::vector<std::string> PictureRows(ProgramUnderTest& program, HWND frame)
    {
        HWND browser = OpenBrowser(program, frame);
        if (browser == nullptr)
            return {"no browser"};
        std::vector<std::string> rows;
        ProgramUnderTest::WaitUntil([&] { return !(rows = PictureRows(browser)).empty(); }, kDialogLimit);
        CloseBrowser(browser);
        return rows;
    }

    // The bitmap file imported through the browser's Import; a question whether to replace the picture
    // of its name answered OK.
    static void Import(ProgramUnderTest& program, HWND browser, const std::string& bitmap)
    {
        PostMessageA(browser, WM_COMMAND, MAKEWPARAM(IDC_OPICBROWSER_IMPORT, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(browser, IDC_OPICBROWSER_IMPORT)));
        ASSERT_TRUE(AnswerFileDialog(program, browser, bitmap)) << "the picture file dialog";
        ProgramUnderTest::WaitUntil(
            [&]
            {
                HWND box = program.FindDialog();
                if (box != nullptr && box != browser)
                    MessageBoxAnswerer::AnswerWindow(box, IDOK);
                return !PictureRows(browser).empty() && program.FindDialog() == browser;
            },
            kDialogLimit);
    }
};

TEST_F(OlderPictureBrowserProgramTest, TheBrowsersImportOptionsAreKeptWhenItIsClosedAndAfterARestart)
{
    std::vector<std::string> turned;
    SetSaveAndReopen(
        {{"Rask 40", ".RSK"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            HWND browser = OpenBrowser(screen.program, screen.frame);
            ASSERT_NE(nullptr, browser) << "the picture library browser";
            turned.clear();
            for (int option : OlderPictureBrowserProgramTests::kOptions)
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

// A picture imported, ticked for the memory card as a user ticks it (a click on its row, the space bar)
// and imported again from its file in its place: the browser lists it once, ticked, when it is opened
// again and after a save and a restart.
TEST_F(OlderPictureBrowserProgramTest, APictureImportedAgainInItsPlaceKeepsItsCardTick)
{
    TempFolder pictures;
    const std::string bitmap = pictures.Write(std::string(OlderPictureBrowserProgramTests::kPictureName) + ".bmp",
                                              TempFolder::Read(Installation() + "Seva\\Pictures\\Tank.bmp"));
    const std::vector<std::string> once = {"ticked"};
    SetSaveAndReopen(
        {{"Rask 40", ".RSK"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            HWND browser = OpenBrowser(screen.program, screen.frame);
            ASSERT_NE(nullptr, browser) << "the picture library browser";
            ASSERT_NO_FATAL_FAILURE(Import(screen.program, browser, bitmap));
            HWND list = GetDlgItem(browser, IDC_OPICBROWSER_PICTURES);
            int row = 0;
            while (row < RemoteControls::ListViewRows(list) &&
                   RemoteControls::ListViewText(list, row) != OlderPictureBrowserProgramTests::kPictureName)
                ++row;
            RemoteControls::ClickListViewRow(list, row);
            PostMessageA(list, WM_KEYDOWN, VK_SPACE, 0);
            PostMessageA(list, WM_KEYUP, VK_SPACE, 0);
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return PictureRows(browser) == once; }, kDialogLimit))
                << "the tick";
            ASSERT_NO_FATAL_FAILURE(Import(screen.program, browser, bitmap));
            CloseBrowser(browser);
            EXPECT_EQ(once, PictureRows(screen.program, screen.frame)) << "once the browser was closed";
        },
        [&](OpenScreen& screen) { EXPECT_EQ(once, PictureRows(screen.program, screen.frame)) << "after the restart"; });
}
