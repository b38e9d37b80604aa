// The sound library of a Seva 54 project in the installed program as an engineer uses it: a WAVE file
// added through the sound manager, its trigger, its address (through the device browser) and its play
// mode set in the table, OK, the project saved; the program started again shows the sound as it was set.
// A video display's two sounds chosen from the sounds added there, on its Option page, come back too.
#include "SevaProjectTest.h"

#include <commctrl.h>

#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/ResourceLibrary/SevaSoundManagerIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "PcmWaveFile.h"
#include "RemoteBlock.h"
#include "RemoteControls.h"

namespace SoundLibraryProgramTests
{
// The ribbon's media command: the sound manager.
constexpr WPARAM kMedia = 59418;
// The table's columns: the name, the trigger, the address and the play mode.
constexpr int kNameColumn = 1;
constexpr int kTriggerColumn = 5;
constexpr int kAddressColumn = 6;
constexpr int kPlayModeColumn = 8;
// The device browser's address field and select button.
constexpr int kBrowserAddress = 1126;
constexpr int kBrowserSelect = 1138;
constexpr WPARAM kVideoDisplayTool = 32829;
constexpr POINT kVideoFrom = {20, 20}, kVideoTo = {200, 90};
} // namespace SoundLibraryProgramTests

class SoundLibraryProgramTest : public SevaProjectTest
{
protected:
    struct ShownSound
    {
        std::string name;
        std::string trigger;
        std::string address;
        std::string playMode;
        bool operator==(const ShownSound& other) const
        {
            return name == other.name && trigger == other.trigger && address == other.address &&
                   playMode == other.playMode;
        }
    };

    static HWND OpenSoundManager(ProgramUnderTest& program, HWND frame)
    {
        Choose(frame, SoundLibraryProgramTests::kMedia);
        return NextDialog(program, IDC_SOUND_TABLE);
    }

    static ShownSound FirstRow(HWND manager)
    {
        using namespace SoundLibraryProgramTests;
        HWND table = GetDlgItem(manager, IDC_SOUND_TABLE);
        return {RemoteControls::ListViewText(table, 0, kNameColumn),
                RemoteControls::ListViewText(table, 0, kTriggerColumn),
                RemoteControls::ListViewText(table, 0, kAddressColumn),
                RemoteControls::ListViewText(table, 0, kPlayModeColumn)};
    }

    // A double click on the first row's cell, as the table tells its dialog (posted: it may open a dialog).
    static void DoubleClickCell(HWND manager, int column, RemoteBlock& block)
    {
        NMITEMACTIVATE notice = {};
        notice.hdr.hwndFrom = GetDlgItem(manager, IDC_SOUND_TABLE);
        notice.hdr.idFrom = IDC_SOUND_TABLE;
        notice.hdr.code = NM_DBLCLK;
        notice.iItem = 0;
        notice.iSubItem = column;
        block.Write(notice);
        PostMessageA(manager, WM_NOTIFY, IDC_SOUND_TABLE, block.Record());
    }

    // The cell double clicked until it shows the text (a toggle).
    static bool ToggleUntil(HWND manager, int column, const std::string& text)
    {
        RemoteBlock block(manager);
        HWND table = GetDlgItem(manager, IDC_SOUND_TABLE);
        if (RemoteControls::ListViewText(table, 0, column) == text)
            return true;
        DoubleClickCell(manager, column, block);
        return ProgramUnderTest::WaitUntil([&] { return RemoteControls::ListViewText(table, 0, column) == text; },
                                           kDialogLimit);
    }

    // The address browsed for the first row: the number typed into the first area, Select.
    static void BrowseAddress(ProgramUnderTest& program, HWND manager, const char* number)
    {
        using namespace SoundLibraryProgramTests;
        RemoteBlock block(manager);
        DoubleClickCell(manager, kAddressColumn, block);
        HWND browser = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                browser = program.FindDialog();
                return browser != nullptr && browser != manager && GetDlgItem(browser, kBrowserSelect) != nullptr;
            },
            kDialogLimit);
        ASSERT_NE(nullptr, browser) << "the device browser";
        EXPECT_TRUE(DialogDriver::SetControlText(browser, kBrowserAddress, number));
        EXPECT_TRUE(DialogDriver::PressButton(browser, kBrowserSelect));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // A WAVE file added to the sound manager through its Add button, on its current row.
    static void Added(ProgramUnderTest& program, HWND manager, int row, const std::string& wave, const std::string& name)
    {
        PostMessageA(manager, WM_COMMAND, ID_SOUND_ADD, 0);
        ASSERT_TRUE(AnswerFileDialog(program, manager, wave)) << "the sound file dialog";
        HWND table = GetDlgItem(manager, IDC_SOUND_TABLE);
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return RemoteControls::ListViewText(table, row, SoundLibraryProgramTests::kNameColumn) == name; },
            kDialogLimit))
            << "the added sound; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The video display's sheet on its Option page (the detail view's).
    static HWND VideoOptionPage(ProgramUnderTest& program, HWND view, HWND& sheet)
    {
        using namespace SoundLibraryProgramTests;
        sheet = DetailSheetAt(program, view, Between(kVideoFrom, kVideoTo), IDC_VIDEOOPT_FIRST);
        return sheet != nullptr ? RemoteControls::ShowPageWith(sheet, IDC_VIDEOOPT_FIRST, "ComboBox") : nullptr;
    }

    static std::string Shown(HWND page, int list) { return DialogDriver::WindowText(GetDlgItem(page, list)); }

    static void PressOk(ProgramUnderTest& program, HWND manager)
    {
        EXPECT_TRUE(DialogDriver::PressButton(manager, IDOK));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(manager); }, kDialogLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }
};

TEST_F(SoundLibraryProgramTest, ASoundsTriggerAddressAndPlayModeAreKeptThroughASaveAndARestart)
{
    using namespace SoundLibraryProgramTests;
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    TempFolder folder;
    const std::string wave = folder.File("Tone.wav");
    folder.Write("Tone.wav", PcmWaveFile());
    const std::string projectFile = folder.File(std::string(kProjectName) + kProjectFileEnding);
    const ShownSound set = {"Tone", texts.UiText(TXT_UI_SOUND_WITH_ADDRESS), "X 0012",
                            texts.UiText(TXT_UI_SOUND_OPTION_C_ON)};
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, folder.Path(), "Seva 54", frame));
        HWND manager = OpenSoundManager(program, frame);
        ASSERT_NE(nullptr, manager) << "the sound manager";
        PostMessageA(manager, WM_COMMAND, ID_SOUND_ADD, 0);
        ASSERT_TRUE(AnswerFileDialog(program, manager, wave)) << "the sound file dialog";
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return FirstRow(manager).name == set.name; }, kDialogLimit))
            << "the added sound; open: " << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_TRUE(ToggleUntil(manager, kTriggerColumn, set.trigger));
        ASSERT_NO_FATAL_FAILURE(BrowseAddress(program, manager, "0012"));
        ASSERT_TRUE(ToggleUntil(manager, kPlayModeColumn, set.playMode));
        EXPECT_EQ(set, FirstRow(manager));
        PressOk(program, manager);
        Choose(frame, kSaveProject);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return Exists(projectFile); }, kStartLimit))
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ExitCleanly(program, frame);
    }
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
    HWND manager = OpenSoundManager(program, frame);
    ASSERT_NE(nullptr, manager) << "the sound manager again";
    ShownSound shown;
    ProgramUnderTest::WaitUntil([&] { return (shown = FirstRow(manager)).name == set.name; }, kDialogLimit);
    EXPECT_EQ(set.name, shown.name);
    EXPECT_EQ(set.trigger, shown.trigger);
    EXPECT_EQ(set.address, shown.address);
    EXPECT_EQ(set.playMode, shown.playMode);
    EXPECT_TRUE(DialogDriver::PressButton(manager, IDCANCEL));
    ProgramUnderTest::WaitUntil([&] { return !IsWindow(manager); }, kDialogLimit);
    ExitCleanly(program, frame);
}

// The user's path: a sound added in the sound manager (the ribbon's media command); on a new video
// display's Option page it is chosen from the first list, and the second list's Sounds... button opens
// the sound manager, whose OK on the sound it opens on chooses it for the second; OK, save, a new start:
// the page shows both. The page showed the security groups, greyed.
TEST_F(SoundLibraryProgramTest, AVideoDisplaysSoundsChosenOnItsOptionPageAreKeptThroughARestart)
{
    using namespace SoundLibraryProgramTests;
    TempFolder folder;
    folder.Write("Tone.wav", PcmWaveFile());
    const std::string projectFile = folder.File(std::string(kProjectName) + kProjectFileEnding);
    {
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), "Seva 54", frame, view));
        HWND manager = OpenSoundManager(program, frame);
        ASSERT_NE(nullptr, manager) << "the sound manager";
        ASSERT_NO_FATAL_FAILURE(Added(program, manager, 0, folder.File("Tone.wav"), "Tone"));
        // a sound played by an address needs one
        ASSERT_NO_FATAL_FAILURE(BrowseAddress(program, manager, "0012"));
        PressOk(program, manager);
        DrawWithTool(frame, view, kVideoDisplayTool, kVideoFrom, kVideoTo);
        HWND sheet = nullptr;
        HWND page = VideoOptionPage(program, view, sheet);
        ASSERT_NE(nullptr, page) << "the Option page";
        ASSERT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_VIDEOOPT_FIRST))) << "the first sound";
        EXPECT_EQ(2, SendMessageA(GetDlgItem(page, IDC_VIDEOOPT_SECOND), CB_GETCOUNT, 0, 0)) << "none and the sound";
        EXPECT_TRUE(DialogDriver::ChooseListItem(page, IDC_VIDEOOPT_FIRST, "Tone")) << "the added sound is offered";
        ASSERT_TRUE(DialogDriver::PressButton(page, IDC_VIDEOOPT_SECOND_CHOOSE));
        manager = NextDialog(program, IDC_SOUND_TABLE);
        ASSERT_NE(nullptr, manager) << "the second sound's sound manager";
        PressOk(program, manager);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return Shown(page, IDC_VIDEOOPT_SECOND) == "Tone"; }, kDialogLimit))
            << Shown(page, IDC_VIDEOOPT_SECOND);
        EXPECT_EQ("Tone", Shown(page, IDC_VIDEOOPT_FIRST)) << "the first sound stays";
        CloseSheet(program, sheet, IDOK);
        EXPECT_TRUE(SaveUntilWritten(program, frame, projectFile)) << "the project file is written";
        ExitCleanly(program, frame);
    }
    ProgramUnderTest program;
    HWND frame = nullptr;
    HWND view = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReopenedScreen(program, projectFile, frame, view));
    HWND sheet = nullptr;
    HWND page = VideoOptionPage(program, view, sheet);
    ASSERT_NE(nullptr, page) << "the Option page after a restart";
    EXPECT_EQ("Tone", Shown(page, IDC_VIDEOOPT_FIRST));
    EXPECT_EQ("Tone", Shown(page, IDC_VIDEOOPT_SECOND));
    CloseSheet(program, sheet, IDCANCEL);
    ExitCleanly(program, frame);
}
