// The older series' picture library browser in the installed program as an engineer uses it: its two
// options for imported pictures, beside the pictures, each turned from what a new project's browser
// shows; a picture imported, ticked for the memory card and imported again from its file in its place.
// The browser opened again shows them so, and after a save and a restart. A picture display placed on
// a screen takes the library's own picture chosen in the browser from its View page, and the browser
// refuses, with its word, to delete the picture the display shows.
#include "SetAndReopenTest.h"

#include <commctrl.h>

#include "Contracts/ResourceLibrary/OlderPictureBrowserIds.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace OlderPictureBrowserProgramTests
{
// The ribbon's picture library command: the picture library browser.
constexpr WPARAM kPictureLibrary = 25410;
constexpr int kOptions[] = {IDC_OPICBROWSER_OPTION_A, IDC_OPICBROWSER_OPTION_B};
constexpr char kPictureName[] = "Logo";
// The picture display's tool, where it is drawn, and the library's own picture it is given.
constexpr WPARAM kPictureDisplayTool = 25629;
constexpr POINT kDisplayFrom = {20, 20};
constexpr POINT kDisplayTo = {120, 100};
constexpr char kLibraryPicture[] = "Arrow";
constexpr char kWord[] = "D00150";
} // namespace OlderPictureBrowserProgramTests

class OlderPictureBrowserProgramTest : public SetAndReopenTest
{
protected:
    static HWND OpenBrowser(ProgramUnderTest& program, HWND frame)
    {
        Choose(frame, OlderPictureBrowserProgramTests::kPictureLibrary);
        return NextDialog(program, IDC_OPICBROWSER_PICTURES);
    }

    // The row of the list showing the name; -1 when none does within the limit.
    static int RowOf(HWND browser, const std::string& name)
    {
        HWND list = GetDlgItem(browser, IDC_OPICBROWSER_PICTURES);
        int row = -1;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (int at = 0; at < RemoteControls::ListViewRows(list) && row < 0; ++at)
                    if (RemoteControls::ListViewText(list, at) == name)
                        row = at;
                return row >= 0;
            },
            kDialogLimit);
        return row;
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

    // The placed picture display's View page, as its sheet opens on it: the first slot's line.
    static std::string FirstSlot(HWND page)
    {
        const std::vector<std::string> lines = RemoteControls::ListBoxTexts(GetDlgItem(page, IDC_PICVIEW_LIST));
        return lines.empty() ? std::string("no slot") : lines.front();
    }
    static HWND ViewPage(ProgramUnderTest& program, HWND view, HWND& sheet)
    {
        using namespace OlderPictureBrowserProgramTests;
        sheet = SheetOpenedAt(program, view, Between(kDisplayFrom, kDisplayTo));
        // the General page before it shares some of its ids
        return sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_PICVIEW_UP) : nullptr;
    }
};

// A picture display drawn on a new screen: its View page's Choose opens the browser, the library's own
// picture is selected and Select clicked as a user clicks them (each enabled), and the sheet's OK takes
// it; the View page names it in its first slot when the sheet is opened again and after a save and a
// restart.
TEST_F(OlderPictureBrowserProgramTest, APictureDisplayTakesThePictureChosenInTheBrowser)
{
    using namespace OlderPictureBrowserProgramTests;
    const auto shownFirst = [](OpenScreen& screen, const char* when)
    {
        HWND sheet = nullptr;
        HWND page = ViewPage(screen.program, screen.view, sheet);
        ASSERT_NE(nullptr, page) << "the View page " << when;
        EXPECT_NE(std::string::npos, FirstSlot(page).find(kLibraryPicture)) << when << ": " << FirstSlot(page);
        CloseSheet(screen.program, sheet, IDCANCEL);
    };
    SetSaveAndReopen(
        {{"Rask 40", ".RSK"}, {"Mivo 19", ".MVO"}},
        [&](OpenScreen& screen)
        {
            DrawWithTool(screen.frame, screen.view, kPictureDisplayTool, kDisplayFrom, kDisplayTo);
            HWND sheet = nullptr;
            HWND page = ViewPage(screen.program, screen.view, sheet);
            ASSERT_NE(nullptr, page) << "the picture display's View page";
            const std::vector<HWND> open = screen.program.TopLevelWindows();
            ASSERT_TRUE(RemoteControls::ClickEnabled(page, IDC_PICVIEW_CHOOSE, kDialogLimit)) << "Choose";
            HWND browser = NewWindowWith(screen.program, open, IDC_OPICBROWSER_PICTURES);
            ASSERT_NE(nullptr, browser) << "the browser of the View page";
            const int row = RowOf(browser, kLibraryPicture);
            ASSERT_GE(row, 0) << "the library's own picture";
            RemoteControls::ClickListViewRow(GetDlgItem(browser, IDC_OPICBROWSER_PICTURES), row);
            const bool selected = RemoteControls::ClickEnabled(browser, IDC_OPICBROWSER_SELECT, kDialogLimit);
            if (!selected)
                DialogDriver::PressButton(browser, IDCANCEL);
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(browser); }, kDialogLimit));
            ASSERT_TRUE(selected) << "the browser's Select stays greyed";
            EXPECT_NE(std::string::npos, FirstSlot(page).find(kLibraryPicture)) << FirstSlot(page);
            // the General page's word address, which OK asks for
            HWND general = RemoteControls::ShowPageWith(sheet, IDC_PICDISP_ADDRESS);
            ASSERT_TRUE(general != nullptr && DialogDriver::SetControlText(general, IDC_PICDISP_ADDRESS, kWord));
            ASSERT_TRUE(RemoteControls::ClickEnabled(sheet, IDOK, kDialogLimit));
            ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
                << MessageBoxAnswerer::TextOfWindow(screen.program.FindDialog());
            shownFirst(screen, "after OK");
        },
        [&](OpenScreen& screen)
        {
            shownFirst(screen, "after the restart");
            // The picture the display shows cannot be deleted: the browser says so and keeps it.
            HWND browser = OpenBrowser(screen.program, screen.frame);
            ASSERT_NE(nullptr, browser) << "the picture library browser";
            const int row = RowOf(browser, kLibraryPicture);
            ASSERT_GE(row, 0) << "the library's own picture";
            RemoteControls::ClickListViewRow(GetDlgItem(browser, IDC_OPICBROWSER_PICTURES), row);
            std::vector<HWND> open = screen.program.TopLevelWindows();
            ASSERT_TRUE(RemoteControls::ClickEnabled(browser, IDC_OPICBROWSER_DELETE, kDialogLimit)) << "Delete";
            HWND question = NewWindowWith(screen.program, open, IDC_CONFIRM_YES);
            ASSERT_NE(nullptr, question) << "the question";
            ASSERT_TRUE(DialogDriver::PressButton(question, IDC_CONFIRM_YES));
            open.push_back(question);
            EXPECT_EQ(kLibraryPicture + InstalledTexts().MessageText(TXT_MSG_OLDER_PICBROWSER_IN_USE),
                      AnswerBoxOver(screen.program, open, IDOK));
            EXPECT_EQ(row, RowOf(browser, kLibraryPicture)) << "the picture in use is kept";
            CloseBrowser(browser);
            shownFirst(screen, "after the refused deletion");
        });
}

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
