// The trend channel settings of the installed program, reached as an engineer reaches them: the
// window from the ribbon, the first channel's device log sheet by its row and the Edit button.
#pragma once
#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/SevaChannelDialogIds.h"
#include "Contracts/ResourceLibrary/SevaDeviceLogIds.h"
#include "RemoteControls.h"
#include "TrendChannelSheetSteps.h"

#include <functional>
#include <vector>

class TrendChannelProjectTest : public SevaProjectTest
{
protected:
    static constexpr WPARAM kTrendChannelSettings = 25309;

    // The trend channel settings from the ribbon; null when none came.
    static HWND OpenChannels(ProgramUnderTest& program, HWND frame)
    {
        Choose(frame, kTrendChannelSettings);
        return NextDialog(program, IDC_TREND_LIST);
    }

    // The first channel's device log sheet, opened by its row and the Edit button; null when none came.
    static HWND OpenFirstChannelSheet(ProgramUnderTest& program, HWND channels)
    {
        return TrendChannelSheetSteps::OpenChannelSheet(program, channels, 0);
    }

    // The dialog ended by the button; a question on the way (the list's sample count) is answered No,
    // which keeps the count. False when the dialog stays open.
    static bool EndAnsweringNo(ProgramUnderTest& program, HWND dialog, int button)
    {
        DialogDriver::PressButton(dialog, button);
        return ProgramUnderTest::WaitUntil(
            [&]
            {
                HWND box = program.FindDialog();
                if (box != nullptr && box != dialog && GetDlgItem(box, IDNO) != nullptr)
                    MessageBoxAnswerer::AnswerWindow(box, IDNO);
                return !IsWindow(dialog);
            },
            kDialogLimit);
    }

    // The first channel's device log sheet opened from the trend channel settings and its general page
    // given to the step (which switches the channel on and sets its addresses), then OK on the sheet and
    // on the list, whose question for a sample count is answered No.
    template <class Step> static void SetFirstChannel(ProgramUnderTest& program, HWND frame, Step step)
    {
        HWND channels = OpenChannels(program, frame);
        ASSERT_NE(nullptr, channels) << "the trend channel settings";
        HWND sheet = OpenFirstChannelSheet(program, channels);
        ASSERT_NE(nullptr, sheet) << "the device log sheet";
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_DEVLOG_SOURCE);
        ASSERT_NE(nullptr, general) << "the general page";
        step(general);
        ASSERT_TRUE(EndAnsweringNo(program, sheet, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_TRUE(EndAnsweringNo(program, channels, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // For each series: a new project given to `setAndRead` (which sets the values and reads them after
    // OK), the project saved and the program ended; then a new start opens the saved project from the
    // menu and gives it to `readAgain`. A fatal failure in a step ends the test there.
    using ProjectStep = std::function<void(ProgramUnderTest&, HWND frame)>;
    void SetSaveAndRestart(const std::vector<SeriesProject>& models, const ProjectStep& setAndRead,
                           const ProjectStep& readAgain)
    {
        for (const SeriesProject& series : models)
        {
            SCOPED_TRACE(series.model);
            TempFolder folder;
            const std::string projectFile = folder.Path() + kProjectName + series.fileEnding;
            {
                ProgramUnderTest program;
                HWND mainWindow = Start(program);
                ASSERT_NE(nullptr, mainWindow);
                HWND frame = NewProject(program, mainWindow, folder.Path(), series.model);
                ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
                ASSERT_NO_FATAL_FAILURE(setAndRead(program, frame));
                ASSERT_TRUE(SaveUntilWritten(program, frame, projectFile)) << projectFile;
                ExitCleanly(program, frame);
            }
            ProgramUnderTest program;
            HWND frame = nullptr;
            ASSERT_NO_FATAL_FAILURE(StartAndOpenFromMenu(program, projectFile, frame));
            ASSERT_NO_FATAL_FAILURE(readAgain(program, frame));
            ExitCleanly(program, frame);
        }
    }
};
