// The alarm log and operation log settings sheets of a new project in the installed program, as an
// engineer meets their refusals and fields: the alarm log sheet opens on its channels, a channel
// without its address is refused with the message that asks for one while the alarm's row is selected,
// and the operation log's size is a field that only shows the size; the alarm setting dialogs name what
// their switches set.
#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogSettingIds.h"
#include "Contracts/ResourceLibrary/SevaOperationLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace LogSheetsProgramTests
{
constexpr WPARAM kAlarmLogSettings = 25308;
constexpr WPARAM kOperationLogSettings = 33060;

} // namespace LogSheetsProgramTests

class LogSheetsProgramTest : public SevaProjectTest
{
};

TEST_F(LogSheetsProgramTest, TheLogSheetsRefuseWhereTheAddressIsMissingAndShowTheSizeAsShownOnly)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, m_folder.Path(), "Seva 54", frame));
    const InstalledTexts texts;

    Choose(frame, LogSheetsProgramTests::kAlarmLogSettings);
    HWND sheet = program.WaitForDialog(kDialogLimit);
    ASSERT_NE(nullptr, sheet);
    HWND channels = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    ASSERT_NE(nullptr, channels);
    ASSERT_NE(nullptr, GetDlgItem(channels, IDC_ALSH_GRID)) << "the sheet opens on its channels";
    EXPECT_TRUE(DialogDriver::SetControlText(channels, IDC_ALSH_COUNT, "2"));
    const std::vector<HWND> open = program.TopLevelWindows();
    RealClick(GetDlgItem(sheet, IDOK), {10, 10});
    HWND grid = GetDlgItem(channels, IDC_ALSH_GRID);
    int selectedBehindTheBox = -2;
    ASSERT_TRUE(ProgramUnderTest::WaitUntil(
        [&]
        {
            for (HWND window : program.TopLevelWindows())
                if (IsWindowVisible(window) && std::find(open.begin(), open.end(), window) == open.end())
                {
                    selectedBehindTheBox = static_cast<int>(
                        SendMessageA(grid, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
                    return true;
                }
            return false;
        },
        kDialogLimit));
    EXPECT_EQ(0, selectedBehindTheBox) << "the first alarm of the first channel, which has no address, is "
                                          "selected while its message shows";
    EXPECT_EQ(texts.MessageText(TXT_MSG_ADDRESS_EMPTY), AnswerBoxOver(program, open, IDOK));
    ASSERT_TRUE(IsWindow(sheet)) << "the sheet stays";
    EXPECT_EQ(0, SendMessageA(grid, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)) << "and stays so";
    EXPECT_TRUE(DialogDriver::PressButton(sheet, IDCANCEL));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit));

    Choose(frame, LogSheetsProgramTests::kOperationLogSettings);
    sheet = program.WaitForDialog(kDialogLimit);
    ASSERT_NE(nullptr, sheet);
    HWND page = RemoteControls::ShowPageWith(sheet, IDC_OPLOG_SIZE);
    ASSERT_NE(nullptr, page);
    HWND size = GetDlgItem(page, IDC_OPLOG_SIZE);
    EXPECT_NE(0, GetWindowLongA(size, GWL_STYLE) & ES_READONLY) << "the size is changed through Memory... only";
    EXPECT_TRUE(DialogDriver::PressButton(sheet, IDCANCEL));
    ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit);
    ExitCleanly(program, frame, IDNO);
}

// Edit... on a selected alarm and Set All... of the channels page open the alarm setting dialogs, whose
// switches read as the alarm's kind, the level it is raised at and whether it is recorded, the words
// the channel grid and the report give them.
TEST_F(LogSheetsProgramTest, TheAlarmSettingDialogsNameWhatTheirSwitchesSet)
{
    ProgramUnderTest program;
    HWND frame = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartWithNewProject(program, m_folder.Path(), "Seva 54", frame));
    Choose(frame, LogSheetsProgramTests::kAlarmLogSettings);
    HWND sheet = program.WaitForDialog(kDialogLimit);
    ASSERT_NE(nullptr, sheet);
    HWND channels = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    ASSERT_NE(nullptr, channels);
    EXPECT_TRUE(DialogDriver::SetControlText(channels, IDC_ALSH_COUNT, "1"));
    RemoteControls::Notify(channels, IDC_ALSH_COUNT, EN_KILLFOCUS);
    ASSERT_TRUE(ProgramUnderTest::WaitUntil(
        [&] { return RemoteControls::ListViewRows(GetDlgItem(channels, IDC_ALSH_GRID)) > 0; }, kDialogLimit));
    ASSERT_TRUE(RemoteControls::SelectListViewRow(GetDlgItem(channels, IDC_ALSH_GRID), 0));

    const struct
    {
        int button;
        int marker;
        std::vector<std::pair<int, std::string>> labels;
    } dialogs[] = {
        {IDC_ALSH_EDIT, IDC_ALITEM_OPTION_A_1,
         {{IDC_ALITEM_OPTION_A_1, "Alarm"}, {IDC_ALITEM_OPTION_A_0, "Event"}, {IDC_ALITEM_OPTION_B_FRAME, "Level"},
          {IDC_ALITEM_OPTION_B_0, "Low"}, {IDC_ALITEM_OPTION_B_1, "High"}, {IDC_ALITEM_OPTION_C_FRAME, "Record"},
          {IDC_ALITEM_OPTION_C_0, "No"}, {IDC_ALITEM_OPTION_C_1, "Yes"}}},
        {IDC_ALSH_BATCH, IDC_ALBATCH_OPTION_A,
         {{IDC_ALBATCH_OPTION_A, "Alarms, not events"}, {IDC_ALBATCH_OPTIONS_FRAME, "Level"},
          {IDC_ALBATCH_OPTION_B_0, "Low"}, {IDC_ALBATCH_OPTION_B_1, "High"}, {IDC_ALBATCH_OPTION_C_FRAME, "Record"},
          {IDC_ALBATCH_OPTION_C_0, "No"}, {IDC_ALBATCH_OPTION_C_1, "Yes"}}},
    };
    for (const auto& d : dialogs)
    {
        PostMessageA(channels, WM_COMMAND, MAKEWPARAM(d.button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(channels, d.button)));
        HWND dialog = nullptr;
        ASSERT_TRUE(ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                    if (IsWindowVisible(window) && GetDlgItem(window, d.marker) != nullptr)
                        dialog = window;
                return dialog != nullptr;
            },
            kDialogLimit))
            << "the dialog of button " << d.button;
        for (const auto& label : d.labels)
            EXPECT_EQ(label.second, DialogDriver::WindowText(GetDlgItem(dialog, label.first))) << label.first;
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDCANCEL));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit));
    }
    EXPECT_TRUE(DialogDriver::PressButton(sheet, IDCANCEL));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit));
    ExitCleanly(program, frame, IDNO);
}
