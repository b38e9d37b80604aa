// The project tree's Memory Allocation and Message Format windows in the installed program, as an
// engineer uses them: the operation log's entry count changed alone is a change the end of the program
// asks to save, and is kept for the new start; the number of languages is stepped by its spin's arrow;
// each in both series whose project tree offers the windows.
#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "RemoteControls.h"

namespace
{
const SeriesProject kSeries[] = {{"Seva 54", ".SVA"}, {"Rask 40", ".RSK"}};

// A click on a vertical spin's up arrow, as the mouse gives it.
void ClickUpArrow(HWND spin)
{
    RECT area = {};
    GetClientRect(spin, &area);
    const LPARAM point = MAKELPARAM(area.right / 2, area.bottom / 4);
    PostMessageA(spin, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageA(spin, WM_LBUTTONUP, 0, point);
}
} // namespace

class MemoryAndLanguageSettingsProgramTest : public SevaProjectTest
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
};

TEST_F(MemoryAndLanguageSettingsProgramTest, TheOperationLogCountAloneIsAChangeTheEndOfTheProgramSavesOnItsQuestion)
{
    for (const SeriesProject& series : kSeries)
    {
        SCOPED_TRACE(series.model);
        TempFolder folder;
        const std::string projectFile = folder.File(std::string(kProjectName) + series.fileEnding);
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            HWND view = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartWithNewScreen(program, folder.Path(), series.model, frame, view));
            ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile));
            ExitCleanly(program, frame);
        }
        std::string stepped;
        {
            ProgramUnderTest program;
            HWND frame = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
            HWND dialog = OpenNode(program, "Memory Allocation", IDC_MEM_OPERATION_LOG);
            ASSERT_NE(nullptr, dialog) << "the memory allocation";
            const std::string before = ProgramUnderTest::ControlText(dialog, IDC_MEM_OPERATION_LOG);
            ClickUpArrow(GetDlgItem(dialog, IDC_MEM_OPERATION_LOG_SPIN));
            EXPECT_TRUE(ProgramUnderTest::WaitUntil(
                [&] { return ProgramUnderTest::ControlText(dialog, IDC_MEM_OPERATION_LOG) != before; },
                kDialogLimit))
                << "the spin steps the count from " << before;
            stepped = ProgramUnderTest::ControlText(dialog, IDC_MEM_OPERATION_LOG);
            ASSERT_TRUE(Close(dialog, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            ExitCleanly(program, frame, IDYES);
        }
        ProgramUnderTest program;
        HWND frame = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
        HWND dialog = OpenNode(program, "Memory Allocation", IDC_MEM_OPERATION_LOG);
        ASSERT_NE(nullptr, dialog) << "the memory allocation after the new start";
        EXPECT_EQ(stepped, ProgramUnderTest::ControlText(dialog, IDC_MEM_OPERATION_LOG));
        EXPECT_TRUE(Close(dialog, IDCANCEL));
        ExitCleanly(program, frame);
    }
}

TEST_F(MemoryAndLanguageSettingsProgramTest, TheLanguageCountSpinStepsTheCountWhichIsShownAgain)
{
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
        ClickUpArrow(GetDlgItem(dialog, IDC_LANGUAGE_COUNT_SPIN));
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
