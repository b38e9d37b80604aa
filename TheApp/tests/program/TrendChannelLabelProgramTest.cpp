// A trend channel's items labelled by message numbers in the installed program, as an engineer sets
// them in a new project: the device log sheet opened from the trend channel settings offers no label
// for the channel while it is not in use (the project's file keeps nothing of such a channel); the
// channel switched on with its source address, its items labelled from a first message number, OK;
// after a save, an exit and a start on the project the Options page shows both again.
#include "TrendChannelProjectTest.h"

#include "Contracts/ResourceLibrary/SevaDeviceLogIds.h"

class TrendChannelLabelProgramTest : public TrendChannelProjectTest
{
protected:
    struct Label
    {
        bool offered = false;
        bool byMessage = false;
        std::string firstMessage;
    };

    static Label LabelOn(HWND options)
    {
        Label label;
        HWND box = GetDlgItem(options, IDC_DLOPT_BY_MESSAGE);
        label.offered = IsWindowEnabled(box) != 0;
        label.byMessage = SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
        if (label.byMessage)
            label.firstMessage = ProgramUnderTest::ControlText(options, IDC_DLOPT_FIRST_MESSAGE);
        return label;
    }

    // The first channel, not in use in a new project, looked at; then switched on with source D100 and
    // its items labelled from message 3, OK twice. What the Options page showed while the channel was
    // off.
    static Label SetFirstChannel(ProgramUnderTest& program, HWND frame)
    {
        Label whileOff;
        HWND channels = OpenChannels(program, frame);
        EXPECT_NE(nullptr, channels) << "the trend channel settings";
        HWND sheet = channels != nullptr ? OpenFirstChannelSheet(program, channels) : nullptr;
        EXPECT_NE(nullptr, sheet) << "the device log sheet";
        if (sheet == nullptr)
            return whileOff;
        if (HWND options = RemoteControls::ShowPageWith(sheet, IDC_DLOPT_BY_MESSAGE))
            whileOff = LabelOn(options);
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_DEVLOG_SOURCE);
        EXPECT_NE(nullptr, general) << "the general page";
        EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(general, IDC_DEVLOG_IN_USE), kDialogLimit));
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_DEVLOG_SOURCE, "D100"));
        HWND options = RemoteControls::ShowPageWith(sheet, IDC_DLOPT_BY_MESSAGE);
        EXPECT_NE(nullptr, options) << "the options page";
        EXPECT_TRUE(RemoteControls::Tick(GetDlgItem(options, IDC_DLOPT_BY_MESSAGE), kDialogLimit));
        EXPECT_TRUE(DialogDriver::SetControlText(options, IDC_DLOPT_FIRST_MESSAGE, "3"));
        EXPECT_TRUE(EndAnsweringNo(program, sheet, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_TRUE(EndAnsweringNo(program, channels, IDOK)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        return whileOff;
    }

    // What the first channel's Options page shows, the sheet and the list left with Cancel.
    static Label ShownLabel(ProgramUnderTest& program, HWND frame)
    {
        Label shown;
        HWND channels = OpenChannels(program, frame);
        if (channels == nullptr)
            return shown;
        if (HWND sheet = OpenFirstChannelSheet(program, channels))
        {
            if (HWND options = RemoteControls::ShowPageWith(sheet, IDC_DLOPT_BY_MESSAGE))
                shown = LabelOn(options);
            EXPECT_TRUE(EndAnsweringNo(program, sheet, IDCANCEL));
        }
        EXPECT_TRUE(EndAnsweringNo(program, channels, IDCANCEL));
        return shown;
    }
};

TEST_F(TrendChannelLabelProgramTest, TheLabelIsOfferedForAChannelInUseAndKeptByASaveAndARestart)
{
    SetSaveAndRestart(
        {{"Seva 54", ".SVA"}, {"Tavo 23", ".TVO"}},
        [](ProgramUnderTest& program, HWND frame)
        {
            const Label whileOff = SetFirstChannel(program, frame);
            EXPECT_FALSE(whileOff.offered) << "the label of a channel not in use";
            const Label afterOk = ShownLabel(program, frame);
            EXPECT_TRUE(afterOk.offered && afterOk.byMessage) << "after OK";
            EXPECT_EQ(afterOk.firstMessage, "3") << "after OK";
        },
        [](ProgramUnderTest& program, HWND frame)
        {
            const Label reopened = ShownLabel(program, frame);
            EXPECT_TRUE(reopened.offered && reopened.byMessage) << "after the restart";
            EXPECT_EQ(reopened.firstMessage, "3") << "after the restart";
        });
}
