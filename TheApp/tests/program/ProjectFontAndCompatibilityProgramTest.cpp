// The project's panel font and its compatibility switches, as an engineer sets them in the installed
// program: on the project settings sheet's file details page a font other than the one shown chosen, on
// its compatibility page (shown once both compatibility settings of the user settings are on) two
// switches ticked, OK; the sheet opened again shows them, and so does the sheet of the saved project
// after the program was ended and started again.
#include "SetAndReopenTest.h"

#include <windows.h>

#include "Contracts/ResourceLibrary/SevaProjectSettingsPageIds.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "RemoteControls.h"

namespace ProjectFontAndCompatibilityProgramTests
{
constexpr WPARAM kProjectSettings = 25307;
constexpr int kDetailViewButton = 100;
// The compatibility page's first and seventh switches, each shown by one of the two user settings.
const int kTickedSwitches[] = {IDC_PINO_SWITCH_1, IDC_PINO_SWITCH_7};

class ProjectFontAndCompatibilityProgramTest : public SetAndReopenTest
{
protected:
    // The sheet opened from the ribbon, on the page with the control (in the detail view when the simple
    // view lacks it); null when either is not there.
    static HWND OpenPageWith(ProgramUnderTest& program, HWND frame, int control, HWND& sheet)
    {
        Choose(frame, kProjectSettings);
        sheet = program.WaitForDialog(kDialogLimit);
        if (sheet == nullptr)
            return nullptr;
        HWND page = RemoteControls::ShowPageWith(sheet, control);
        if (page == nullptr && DialogDriver::PressButton(sheet, kDetailViewButton))
        {
            Settle(sheet);
            page = RemoteControls::ShowPageWith(sheet, control);
        }
        return page;
    }
    static HWND OpenDetailsPage(ProgramUnderTest& program, HWND frame, HWND& sheet)
    {
        return OpenPageWith(program, frame, IDC_FDET_FONT, sheet);
    }

    // What the page with the control shows, read by the reader (given null without the page), the sheet
    // left with Cancel.
    template <class Read> static std::string ShownOnPageWith(ProgramUnderTest& program, HWND frame, int control, Read read)
    {
        HWND sheet = nullptr;
        HWND page = OpenPageWith(program, frame, control, sheet);
        EXPECT_NE(nullptr, page) << "the page with control " << control;
        const std::string shown = read(page);
        if (sheet != nullptr)
            CloseSheet(program, sheet, IDCANCEL);
        return shown;
    }
    static std::string ShownFont(ProgramUnderTest& program, HWND frame)
    {
        return ShownOnPageWith(program, frame, IDC_FDET_FONT, [](HWND page)
                               { return page != nullptr ? ProgramUnderTest::ControlText(page, IDC_FDET_FONT) : ""; });
    }
    // Which of the two switches the compatibility page shows ticked.
    static std::string TickedSwitches(ProgramUnderTest& program, HWND frame)
    {
        return ShownOnPageWith(program, frame, IDC_PINO_SWITCH_1,
                               [](HWND page)
                               {
                                   std::string ticked;
                                   for (int box : kTickedSwitches)
                                       ticked += page != nullptr && SendDlgItemMessageA(page, box, BM_GETCHECK, 0, 0) ==
                                                                        BST_CHECKED
                                                     ? "1"
                                                     : "0";
                                   return ticked;
                               });
    }
};

TEST_F(ProjectFontAndCompatibilityProgramTest, TheFontChosenOnTheFileDetailsPageShowsAgainAfterOkAndAfterARestart)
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

TEST_F(ProjectFontAndCompatibilityProgramTest, TheCompatibilitySwitchesTickedShowAgainAfterOkAndAfterARestart)
{
    ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "PinoCompatible", "1", m_settingsFile.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("UserSettings", "PreviousVersionFnsCompatible", "1", m_settingsFile.c_str()));
    SetSaveAndReopen(
        {{"Seva 52", ".SVA"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            EXPECT_EQ("00", TickedSwitches(screen.program, screen.frame)) << "a new project's";
            HWND sheet = nullptr;
            HWND page = OpenPageWith(screen.program, screen.frame, IDC_PINO_SWITCH_1, sheet);
            ASSERT_NE(nullptr, page) << "the compatibility page";
            for (int box : kTickedSwitches)
                EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(page, box), kDialogLimit)) << box;
            CloseSheet(screen.program, sheet, IDOK);
            EXPECT_EQ("11", TickedSwitches(screen.program, screen.frame)) << "after OK";
        },
        [&](OpenScreen& screen) { EXPECT_EQ("11", TickedSwitches(screen.program, screen.frame)) << "after a restart"; });
}
} // namespace ProjectFontAndCompatibilityProgramTests
