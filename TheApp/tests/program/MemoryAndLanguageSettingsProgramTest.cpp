// The project tree's Memory Allocation and Message Format windows in the installed program, as an
// engineer uses them: each number of the memory allocation stepped by its spin's arrow is a change the
// end of the program asks to save, and every one is kept for the new start (the log samples with the
// first trend channel on, which alone offers them; the older series' window has the alarm log and the
// two link areas alone); the number of languages is stepped by its spin's arrow; each in the series
// whose project tree offers the windows.
#include "TrendChannelProjectTest.h"

#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "RemoteControls.h"

#include <string>
#include <vector>

namespace MemoryAndLanguageSettingsProgramTests
{
const SeriesProject kSeries[] = {{"Seva 54", ".SVA"}, {"Rask 40", ".RSK"}};

// A click on a vertical spin's arrow, as the mouse gives it.
void ClickArrow(HWND spin, bool up)
{
    RECT area = {};
    GetClientRect(spin, &area);
    const LPARAM point = MAKELPARAM(area.right / 2, up ? area.bottom / 4 : area.bottom * 3 / 4);
    PostMessageA(spin, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageA(spin, WM_LBUTTONUP, 0, point);
}

// A number of the memory allocation: its edit, its spin, and the arrow that moves it from a new
// project's value (down where that is the top of its range).
struct MemoryNumber
{
    const char* name;
    int edit;
    int spin;
    bool up;
};
constexpr MemoryNumber kAlarmLog = {"alarm log entries", IDC_MEM_ALARM_LOG, IDC_MEM_ALARM_LOG_SPIN, true};
constexpr MemoryNumber kOperationLog = {"operation log entries", IDC_MEM_OPERATION_LOG,
                                        IDC_MEM_OPERATION_LOG_SPIN, true};
constexpr MemoryNumber kSamples = {"log samples", IDC_MEM_SAMPLES, IDC_MEM_SAMPLES_SPIN, true};
constexpr MemoryNumber kLkrArea = {"LKR words", IDC_MEM_LKR_SIZE, IDC_MEM_LKR_SIZE_SPIN, true};
constexpr MemoryNumber kLkArea = {"LK bits", IDC_MEM_LK_SIZE, IDC_MEM_LK_SIZE_SPIN, true};
// the older series' alarm records, 1024 in a new project and at most 1024
constexpr MemoryNumber kAlarmRecords = {"alarm records", IDC_MEM_ALARM_LOG, IDC_MEM_ALARM_LOG_SPIN, false};

// A series' memory allocation: the numbers it hands over, and whether the first trend channel is
// switched on first, so that the log samples are offered.
struct MemorySeries
{
    const char* model;
    const char* fileEnding;
    bool channelOn;
    std::vector<MemoryNumber> numbers;
};
const MemorySeries kMemorySeries[] = {
    {"Seva 54", ".SVA", true, {kAlarmLog, kOperationLog, kSamples, kLkrArea, kLkArea}},
    {"Rask 40", ".RSK", true, {kAlarmLog, kOperationLog, kSamples, kLkrArea, kLkArea}},
    {"Lobi 21", ".LBO", false, {kAlarmRecords, kLkrArea, kLkArea}},
};
} // namespace MemoryAndLanguageSettingsProgramTests

class MemoryAndLanguageSettingsProgramTest : public TrendChannelProjectTest
{
protected:
    // The tree's node of that text opened; its window once it holds the control.
    HWND OpenNode(ProgramUnderTest& program, const std::string& node, int controlId)
    {
        EXPECT_EQ(0, RunBuildProgram("TreeScreensDriver.exe", "\"node:" + node + "\"")) << node;
        return NextDialog(program, controlId);
    }

    static bool Close(HWND dialog, int button)
    {
        return DialogDriver::PressButton(dialog, button) &&
               ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit);
    }

    // The first trend channel switched on with its source address in its device log sheet.
    static void SwitchOnFirstChannel(ProgramUnderTest& program, HWND frame)
    {
        SetFirstChannel(program, frame,
                        [](HWND general)
                        {
                            EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(general, IDC_DEVLOG_IN_USE), kDialogLimit));
                            EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_DEVLOG_SOURCE, "D100"));
                        });
    }
};

// Each number the window hands over stepped by one click on its spin's arrow, OK: the end of the
// program asks to save, and the window shows every stepped number again after the new start.
TEST_F(MemoryAndLanguageSettingsProgramTest, EveryNumberSteppedIsAChangeTheEndOfTheProgramSavesOnItsQuestion)
{
    using namespace MemoryAndLanguageSettingsProgramTests;
    for (const MemorySeries& series : kMemorySeries)
    {
        SCOPED_TRACE(series.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + series.fileEnding);
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            HWND view = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), series.model, frame, view));
            if (series.channelOn)
            {
                ASSERT_NO_FATAL_FAILURE(SwitchOnFirstChannel(program, frame));
            }
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile));
            ExitCleanly(program, frame);
        }
        std::vector<std::string> stepped;
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
            HWND dialog = OpenNode(program, "Memory Allocation", IDC_MEM_ALARM_LOG);
            ASSERT_NE(nullptr, dialog) << "the memory allocation";
            for (const MemoryNumber& number : series.numbers)
            {
                HWND spin = GetDlgItem(dialog, number.spin);
                ASSERT_TRUE(IsWindowVisible(spin) && IsWindowEnabled(spin)) << number.name << "'s spin is offered";
                const std::string before = ProgramUnderTest::ControlText(dialog, number.edit);
                ClickArrow(spin, number.up);
                EXPECT_TRUE(ProgramUnderTest::WaitUntil(
                    [&] { return ProgramUnderTest::ControlText(dialog, number.edit) != before; }, kDialogLimit))
                    << "the spin steps the " << number.name << " from " << before;
                stepped.push_back(ProgramUnderTest::ControlText(dialog, number.edit));
            }
            ASSERT_TRUE(Close(dialog, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            ExitCleanly(program, frame, IDYES);
        }
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
        HWND dialog = OpenNode(program, "Memory Allocation", IDC_MEM_ALARM_LOG);
        ASSERT_NE(nullptr, dialog) << "the memory allocation after the new start";
        for (size_t i = 0; i < series.numbers.size(); ++i)
            EXPECT_EQ(stepped[i], ProgramUnderTest::ControlText(dialog, series.numbers[i].edit))
                << series.numbers[i].name;
        EXPECT_TRUE(Close(dialog, IDCANCEL));
        ExitCleanly(program, frame);
    }
}

TEST_F(MemoryAndLanguageSettingsProgramTest, TheLanguageCountSpinStepsTheCountWhichIsShownAgain)
{
    using namespace MemoryAndLanguageSettingsProgramTests;
    for (const SeriesProject& series : kSeries)
    {
        SCOPED_TRACE(series.model);
        TempFolder folder;
        ProgramUnderTest program;
        HWND frame = nullptr;
        HWND view = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), series.model, frame, view));
        HWND dialog = OpenNode(program, "Message Format", IDC_LANGUAGE_COUNT);
        ASSERT_NE(nullptr, dialog) << "the message languages";
        EXPECT_EQ("1", ProgramUnderTest::ControlText(dialog, IDC_LANGUAGE_COUNT));
        ClickArrow(GetDlgItem(dialog, IDC_LANGUAGE_COUNT_SPIN), true);
        EXPECT_TRUE(ProgramUnderTest::WaitUntil(
            [&] { return ProgramUnderTest::ControlText(dialog, IDC_LANGUAGE_COUNT) == "2"; }, kDialogLimit))
            << ProgramUnderTest::ControlText(dialog, IDC_LANGUAGE_COUNT);
        EXPECT_EQ(2, SendMessageA(GetDlgItem(dialog, IDC_LANGUAGE_DEFAULT), CB_GETCOUNT, 0, 0))
            << "a default to choose among both languages";
        ASSERT_TRUE(Close(dialog, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        dialog = OpenNode(program, "Message Format", IDC_LANGUAGE_COUNT);
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ("2", ProgramUnderTest::ControlText(dialog, IDC_LANGUAGE_COUNT));
        EXPECT_TRUE(Close(dialog, IDCANCEL));
        ExitCleanly(program, frame, IDNO);
    }
}
