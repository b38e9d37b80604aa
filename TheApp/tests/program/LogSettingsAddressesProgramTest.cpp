// The log settings' own addresses in the installed program, as an engineer sets and moves them in a new
// project: the word address of the alarm log's general page, the printing page's address and the memory
// card's trigger set in their pages are listed in the device browser under the alarm log settings;
// Change Addresses moves the word address and the page then shows where it went; the project saved, the
// program ended and started on it again lists all three again and the page keeps the moved address.
// The trend channels' shared bit address set in their dialog is listed and kept the same way.
#include "BrowserUsesProgramTest.h"

#include "Contracts/ResourceLibrary/SevaAlarmLogSettingIds.h"
#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "RemoteControls.h"

namespace LogSettingsAddressesProgramTests
{
constexpr WPARAM kAlarmLogSettings = 25308;
constexpr WPARAM kTrendChannelSettings = 25309;
constexpr char kTrendUseLabel[] = "Trend channel settings";
} // namespace LogSettingsAddressesProgramTests

class LogSettingsAddressesProgramTest : public BrowserUsesProgramTest
{
protected:
    // The alarm log settings sheet from the menu; null when none came.
    static HWND OpenSheet(ProgramUnderTest& program, HWND frame)
    {
        Choose(frame, LogSettingsAddressesProgramTests::kAlarmLogSettings);
        return NextDialog(program, IDOK);
    }

    static bool EndSheet(HWND sheet, int button)
    {
        DialogDriver::PressButton(sheet, button);
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit);
    }

    // The general page's word address as the page shows it.
    static std::string ShownWordAddress(ProgramUnderTest& program, HWND frame)
    {
        HWND sheet = OpenSheet(program, frame);
        if (sheet == nullptr)
            return "no sheet";
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_ALSG_WORD);
        const std::string shown = general != nullptr ? ProgramUnderTest::ControlText(general, IDC_ALSG_WORD) : "";
        EXPECT_TRUE(EndSheet(sheet, IDCANCEL));
        return shown;
    }

    // The addresses the device browser lists under the alarm log settings.
    static std::vector<std::string> ListedUses(ProgramUnderTest& program, HWND frame, size_t count)
    {
        return ListedUnder(program, frame, kAlarmLogUseLabel, count);
    }

    // The trend channel settings dialog from the menu; null when none came.
    static HWND OpenTrendChannels(ProgramUnderTest& program, HWND frame)
    {
        Choose(frame, LogSettingsAddressesProgramTests::kTrendChannelSettings);
        return NextDialog(program, IDC_TREND_SHARED_BIT);
    }

    // The shared bit address the trend channel dialog shows, empty while it is switched off.
    static std::string ShownSharedBit(ProgramUnderTest& program, HWND frame)
    {
        HWND dialog = OpenTrendChannels(program, frame);
        if (dialog == nullptr)
            return "no dialog";
        const bool on = SendMessageA(GetDlgItem(dialog, IDC_TREND_SHARED_BIT), BM_GETCHECK, 0, 0) == BST_CHECKED;
        const std::string shown = on ? ProgramUnderTest::ControlText(dialog, IDC_TREND_SHARED_ADDRESS) : "";
        EXPECT_TRUE(EndSheet(dialog, IDCANCEL));
        return shown;
    }
};

TEST_F(LogSettingsAddressesProgramTest, TheAddressesSetInThePagesAreListedMovedAndKeptWithTheProject)
{
    using namespace LogSettingsAddressesProgramTests;
    const std::string projectFile = m_folder.File(std::string(kProjectName) + kProjectFileEnding);
    std::vector<std::string> listed;
    std::string moved;
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, m_folder.Path(), kModel48, frame));

        HWND sheet = OpenSheet(program, frame);
        ASSERT_NE(nullptr, sheet) << "the alarm log settings";
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_ALSG_WORD);
        ASSERT_NE(nullptr, general) << "the general page";
        EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(general, IDC_ALSG_USE_WORD), kDialogLimit));
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_ALSG_WORD, "D100"));
        HWND printing = RemoteControls::ShowPageWith(sheet, IDC_ALSP_CHOICE_FRAME);
        ASSERT_NE(nullptr, printing) << "the printing page";
        EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(printing, IDC_ALSP_PRINT), kDialogLimit));
        EXPECT_TRUE(DialogDriver::SetControlText(printing, IDC_ALSP_ADDRESS, "X0100"));
        HWND card = RemoteControls::ShowPageWith(sheet, IDC_ALSC_TRIGGERED_FOLDER);
        ASSERT_NE(nullptr, card) << "the memory card page";
        EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(card, IDC_ALSC_TRIGGERED), kDialogLimit));
        EXPECT_TRUE(DialogDriver::SetControlText(card, IDC_ALSC_TRIGGER, "X0101"));
        ASSERT_TRUE(EndSheet(sheet, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

        const std::string word = ShownWordAddress(program, frame);
        ASSERT_FALSE(word.empty()) << "the page shows the word address it keeps";
        listed = ListedUses(program, frame, 3);
        EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), word)) << Described(listed);

        ASSERT_NO_FATAL_FAILURE(ChangeAddress(program, frame, "100", "200"));
        moved = ShownWordAddress(program, frame);
        EXPECT_NE(word, moved) << "the page shows the moved address";
        EXPECT_NE(std::string::npos, moved.find("200")) << moved;
        listed = ListedUses(program, frame, 3);
        EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), moved)) << Described(listed);
        EXPECT_EQ(listed.end(), std::find(listed.begin(), listed.end(), word)) << Described(listed);

        Choose(frame, kSaveProject);
        ExitCleanly(program, frame);
    }
    ASSERT_TRUE(WaitUntilWritten(projectFile)) << projectFile;
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(listed, ListedUses(program, frame, 3)) << "the reopened project lists them again";
    EXPECT_EQ(moved, ShownWordAddress(program, frame)) << "and keeps the moved address";
    ExitCleanly(program, frame);
}

TEST_F(LogSettingsAddressesProgramTest, TheTrendChannelsSharedBitAddressIsListedAndKeptWithTheProject)
{
    using namespace LogSettingsAddressesProgramTests;
    const std::string projectFile = m_folder.File(std::string(kProjectName) + kProjectFileEnding);
    std::string shown;
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, m_folder.Path(), kModel48, frame));
        HWND dialog = OpenTrendChannels(program, frame);
        ASSERT_NE(nullptr, dialog) << "the trend channel settings";
        EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(dialog, IDC_TREND_SHARED_BIT), kDialogLimit));
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_TREND_SHARED_ADDRESS, "X0102"));
        ASSERT_TRUE(EndSheet(dialog, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        shown = ShownSharedBit(program, frame);
        EXPECT_NE(std::string::npos, shown.find("102")) << shown;
        EXPECT_EQ(std::vector<std::string>{shown}, ListedUnder(program, frame, kTrendUseLabel, 1));
        Choose(frame, kSaveProject);
        ExitCleanly(program, frame);
    }
    ASSERT_TRUE(WaitUntilWritten(projectFile)) << projectFile;
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_EQ(shown, ShownSharedBit(program, frame)) << "the reopened project keeps it, switched on";
    EXPECT_EQ(std::vector<std::string>{shown}, ListedUnder(program, frame, kTrendUseLabel, 1));
    ExitCleanly(program, frame);
}
