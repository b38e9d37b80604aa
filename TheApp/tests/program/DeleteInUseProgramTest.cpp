// The destructive commands of a Seva 54 project as an engineer presses them on the build's sample: once
// on an object the project uses, which stays with the command's word, and once on an unused one, which
// goes. One program start takes every case.
#include "SevaProjectTest.h"

#include <commctrl.h>

#include "Contracts/ResourceLibrary/SevaScreenDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace DeleteInUseProgramTests
{
// The menu's device address help: the device browser on the whole project.
constexpr WPARAM kDeviceBrowser = 25411;
// The device browser's usage list, address and comment fields and its commands.
constexpr int kUsageList = 1280;
constexpr int kAddress = 1126;
constexpr int kComment = 1128;
constexpr int kRegister = 1130;
constexpr int kDeleteNotInUse = 1131;
constexpr int kDeleteAddresses = 1132;
constexpr int kCloseBrowser = 1139;
// The address the sample's popup lamp watches, and one nothing uses.
constexpr char kUsedAddress[] = "X 0102";
constexpr char kSpareAddress[] = "X 0200";

std::vector<std::string> AddressColumn(HWND list)
{
    std::vector<std::string> texts;
    for (int row = 0; row < RemoteControls::ListViewRows(list); ++row)
        texts.push_back(RemoteControls::ListViewText(list, row, 0));
    return texts;
}

int RowOf(HWND list, const std::string& address)
{
    const std::vector<std::string> column = AddressColumn(list);
    const auto found = std::find(column.begin(), column.end(), address);
    return found == column.end() ? -1 : static_cast<int>(found - column.begin());
}
} // namespace DeleteInUseProgramTests

class DeleteInUseProgramTest : public SevaProjectTest
{
protected:
    // The device browser: an address registered that nothing uses, Delete on the sample's used one
    // (the question answered Yes), then Delete Not In Use answered Yes: the used one stays with the
    // browser's word, the unused one goes.
    void UnusedAddressesGoAndAUsedOneStays(ProgramUnderTest& program, HWND frame)
    {
        using namespace DeleteInUseProgramTests;
        SCOPED_TRACE("addresses");
        const InstalledTexts texts;
        Choose(frame, kDeviceBrowser);
        HWND browser = NextDialog(program, kRegister);
        ASSERT_NE(nullptr, browser) << "the device browser";
        HWND list = GetDlgItem(browser, kUsageList);
        EXPECT_TRUE(DialogDriver::SetControlText(browser, kAddress, "200"));
        EXPECT_TRUE(DialogDriver::SetControlText(browser, kComment, "spare"));
        EXPECT_TRUE(DialogDriver::PressButton(browser, kRegister));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return RowOf(list, kSpareAddress) >= 0; }, kDialogLimit))
            << testing::PrintToString(AddressColumn(list));
        const int used = RowOf(list, kUsedAddress);
        ASSERT_GE(used, 0) << testing::PrintToString(AddressColumn(list));

        std::vector<HWND> open = program.TopLevelWindows();
        RemoteControls::ClickListViewRow(list, used);
        Settle(browser);
        EXPECT_TRUE(DialogDriver::PressButton(browser, kDeleteAddresses));
        HWND question = NewWindowWith(program, open, IDC_CONFIRM_YES);
        ASSERT_NE(nullptr, question) << "the delete question";
        std::string asked = texts.MessageText(TXT_MSG_BROWSER_DELETE_QUESTION);
        asked.replace(asked.find("%s"), 2, kUsedAddress);
        EXPECT_EQ(asked, ProgramUnderTest::ControlText(question, IDC_CONFIRM_MESSAGE));
        EXPECT_TRUE(DialogDriver::PressButton(question, IDC_CONFIRM_YES));
        open.push_back(question);
        EXPECT_EQ(texts.MessageText(TXT_MSG_BROWSER_IN_USE), AnswerBoxOver(program, open, IDOK));
        EXPECT_GE(RowOf(list, kUsedAddress), 0) << "the used address stays";

        open = program.TopLevelWindows();
        EXPECT_TRUE(DialogDriver::PressButton(browser, kDeleteNotInUse));
        EXPECT_EQ(texts.MessageText(TXT_MSG_BROWSER_DELETE_UNUSED), AnswerBoxOver(program, open, IDYES));
        // The browser lists the project's addresses afresh once the deletion is handed over.
        Sleep(kSettleLimit / 2);
        Settle(browser);
        const std::vector<std::string> left = AddressColumn(list);
        EXPECT_NE(left.end(), std::find(left.begin(), left.end(), kUsedAddress)) << "the used address stays";
        EXPECT_EQ(left.end(), std::find(left.begin(), left.end(), kSpareAddress))
            << "the unused one goes: " << testing::PrintToString(left);
        EXPECT_TRUE(DialogDriver::PressButton(browser, kCloseBrowser));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit));
    }
};

// One start of the program on the sample takes every command in turn.
TEST_F(DeleteInUseProgramTest, EachCommandKeepsWhatTheProjectUsesWithItsWordAndTakesWhatItDoesNot)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_NO_FATAL_FAILURE(UnusedAddressesGoAndAUsedOneStays(program, frame));
    EXPECT_EQ(nullptr, program.FindDialog()) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    ExitCleanly(program, frame, IDNO);
}
