// The project's panel font, as an engineer chooses it in the installed program: on the project settings
// sheet's file details page a font other than the one shown chosen, OK; the sheet opened again shows it,
// and so does the sheet of the saved project after the program was ended and started again.
#include "SetAndReopenTest.h"

#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "RemoteControls.h"

namespace ProjectFontProgramTests
{
constexpr WPARAM kProjectSettings = 25307;
constexpr int kDetailViewButton = 100;

class ProjectFontProgramTest : public SetAndReopenTest
{
protected:
    // The sheet opened from the ribbon, on its file details page (in the detail view when the simple
    // view lacks it); null when either is not there.
    static HWND OpenDetailsPage(ProgramUnderTest& program, HWND frame, HWND& sheet)
    {
        Choose(frame, kProjectSettings);
        sheet = program.WaitForDialog(kDialogLimit);
        if (sheet == nullptr)
            return nullptr;
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_FDET_FONT);
        if (page == nullptr && DialogDriver::PressButton(sheet, kDetailViewButton))
        {
            Settle(sheet);
            page = RemoteControls::ShowPageWith(sheet, IDC_FDET_FONT);
        }
        return page;
    }

    // The font the page shows, the sheet left with Cancel.
    static std::string ShownFont(ProgramUnderTest& program, HWND frame)
    {
        HWND sheet = nullptr;
        HWND page = OpenDetailsPage(program, frame, sheet);
        EXPECT_NE(nullptr, page) << "the file details page";
        const std::string shown = page != nullptr ? ProgramUnderTest::ControlText(page, IDC_FDET_FONT) : "";
        if (sheet != nullptr)
            CloseSheet(program, sheet, IDCANCEL);
        return shown;
    }
};

TEST_F(ProjectFontProgramTest, TheFontChosenOnTheFileDetailsPageShowsAgainAfterOkAndAfterARestart)
{
    std::string chosen;
    SetSaveAndReopen(
        {{"Seva 52", ".SVA"}, {"Tavo 23", ".TVO"}},
        [&](OpenScreen& screen)
        {
            HWND sheet = nullptr;
            HWND page = OpenDetailsPage(screen.program, screen.frame, sheet);
            ASSERT_NE(nullptr, page) << "the file details page";
            HWND fonts = GetDlgItem(page, IDC_FDET_FONT);
            const LRESULT count = SendMessageA(fonts, CB_GETCOUNT, 0, 0);
            ASSERT_GE(count, 2) << "the page lists more than one font";
            const std::string before = ProgramUnderTest::ControlText(page, IDC_FDET_FONT);
            const LRESULT shown = SendMessageA(fonts, CB_GETCURSEL, 0, 0);
            SendMessageA(fonts, CB_SETCURSEL, static_cast<WPARAM>(shown == count - 1 ? 0 : count - 1), 0);
            RemoteControls::Notify(page, IDC_FDET_FONT, CBN_SELCHANGE);
            chosen = ProgramUnderTest::ControlText(page, IDC_FDET_FONT);
            ASSERT_NE(before, chosen) << "another font chosen";
            CloseSheet(screen.program, sheet, IDOK);
            EXPECT_EQ(chosen, ShownFont(screen.program, screen.frame)) << "after OK";
        },
        [&](OpenScreen& screen) { EXPECT_EQ(chosen, ShownFont(screen.program, screen.frame)) << "after a restart"; });
}
} // namespace ProjectFontProgramTests
