// The memory option of the older series' trend channel settings in the installed program, as an
// engineer sets it: ticked in a new project's trend channel settings, OK, the project saved, the
// program ended, started again and the project opened: the option is ticked again.
#include "TrendChannelProjectTest.h"

class TrendMemoryOptionProgramTest : public TrendChannelProjectTest
{
protected:
    static bool Ticked(HWND channels)
    {
        return SendMessageA(GetDlgItem(channels, IDC_TREND_MEMORY_OPTION), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    // Whether the project's trend channel settings show the option ticked; the window left with Cancel.
    static bool OptionShown(ProgramUnderTest& program, HWND frame)
    {
        HWND channels = OpenChannels(program, frame);
        EXPECT_NE(nullptr, channels) << "the trend channel settings";
        if (channels == nullptr)
            return false;
        const bool ticked = Ticked(channels);
        EXPECT_TRUE(EndAnsweringNo(program, channels, IDCANCEL));
        return ticked;
    }
};

TEST_F(TrendMemoryOptionProgramTest, TheOlderSeriesMemoryOptionIsKeptByOkASaveAndARestart)
{
    SetSaveAndRestart(
        {{"Tavo 23", ".TVO"}, {"Lobi 21", ".LBO"}},
        [](ProgramUnderTest& program, HWND frame)
        {
            HWND channels = OpenChannels(program, frame);
            ASSERT_NE(nullptr, channels) << "the trend channel settings";
            ASSERT_FALSE(Ticked(channels)) << "a new project's option";
            EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(channels, IDC_TREND_MEMORY_OPTION), kDialogLimit));
            ASSERT_TRUE(EndAnsweringNo(program, channels, IDOK))
                << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
            EXPECT_TRUE(OptionShown(program, frame)) << "after OK";
        },
        [](ProgramUnderTest& program, HWND frame)
        { EXPECT_TRUE(OptionShown(program, frame)) << "after the restart"; });
}
