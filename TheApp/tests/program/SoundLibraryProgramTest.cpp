// The sound library of a Seva 54 project in the installed program as an engineer uses it: a WAVE file
// added through the sound manager, its trigger, its address (through the device browser) and its play
// mode set in the table, OK, the project saved; the program started again shows the sound as it was set.
#include "SevaProjectTest.h"

#include <commctrl.h>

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
