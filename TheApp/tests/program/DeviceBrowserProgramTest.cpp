// The device browser in the installed program, used as an engineer uses it on the build's sample
// project: opened from the menu, an address registered with a comment, the list exported and comments
// imported back, the project saved and opened again.
#include "SevaProjectTest.h"

#include <commctrl.h>

#include "RemoteBlock.h"
#include "WindowPicture.h"

namespace
{
// The menu's device address help: the browser on the whole project.
constexpr WPARAM kDeviceBrowser = 25411;
// The browser's controls.
constexpr int kUsageList = 1280;
constexpr int kAddress = 1126;
constexpr int kComment = 1128;
constexpr int kRegister = 1130;
constexpr int kExport = 1136;
constexpr int kImportComments = 1141;
constexpr int kClose = 1139;
// The usage list's columns.
constexpr int kAddressColumn = 0;
constexpr int kCommentColumn = 2;

// The address and comment cells of the usage list's rows, in order.
std::vector<std::pair<std::string, std::string>> Rows(HWND list)
{
    std::vector<std::pair<std::string, std::string>> rows;
    const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row)
        rows.emplace_back(RemoteBlock::ListItemText(list, row, kAddressColumn),
                          RemoteBlock::ListItemText(list, row, kCommentColumn));
    return rows;
}
} // namespace

class DeviceBrowserProgramTest : public SevaProjectTest
{
protected:
    // The browser the menu's command opened, once its list is there; null when none came.
    static HWND OpenBrowser(ProgramUnderTest& program, HWND sevaFrame)
    {
        Choose(sevaFrame, kDeviceBrowser);
        HWND browser = NextDialog(program, kRegister);
        if (browser == nullptr || GetDlgItem(browser, kUsageList) == nullptr)
            return nullptr;
        EXPECT_TRUE(IsWindowEnabled(sevaFrame)) << "the editor stays usable beside the browser";
        return browser;
    }

    // Types the address digits and the comment into the browser's fields and presses Register.
    static void Register(HWND browser, const std::string& digits, const std::string& comment)
    {
        EXPECT_TRUE(DialogDriver::SetControlText(browser, kAddress, digits));
        EXPECT_TRUE(DialogDriver::SetControlText(browser, kComment, comment));
        EXPECT_TRUE(DialogDriver::PressButton(browser, kRegister));
    }

    // Rows of the list once it holds that many, as they are then.
    static std::vector<std::pair<std::string, std::string>> RowsOnceThere(HWND browser, size_t count)
    {
        HWND list = GetDlgItem(browser, kUsageList);
        ProgramUnderTest::WaitUntil([&] { return Rows(list).size() >= count; }, kSettleLimit);
        return Rows(list);
    }

    // The close button hides the browser (the window stays for the next open).
    static void CloseBrowser(HWND browser)
    {
        EXPECT_TRUE(DialogDriver::PressButton(browser, kClose));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit));
    }

    static void Picture(HWND window, const std::string& name) { WindowPicture::Save(window, name); }
};

// An address registered with a comment in the browser is written with the saved project: the
// program started again on it lists the address with its comment.
TEST_F(DeviceBrowserProgramTest, ARegisteredAddressAndItsCommentAreSavedWithTheProject)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    std::vector<std::pair<std::string, std::string>> registered;
    {
        ProgramUnderTest program;
        HWND sevaFrame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        HWND browser = OpenBrowser(program, sevaFrame);
        ASSERT_NE(nullptr, browser) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        EXPECT_EQ("Device Browser", DialogDriver::WindowText(browser));
        const size_t before = Rows(GetDlgItem(browser, kUsageList)).size();
        Register(browser, "100", "Pump running");
        registered = RowsOnceThere(browser, before + 1);
        Picture(browser, "registered");
        EXPECT_EQ(nullptr, program.FindDialog() == browser ? nullptr : program.FindDialog())
            << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        ASSERT_EQ(before + 1, registered.size());
        CloseBrowser(browser);
        Choose(sevaFrame, kSaveProject);
        ExitCleanly(program, sevaFrame);
    }
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    HWND browser = OpenBrowser(program, sevaFrame);
    ASSERT_NE(nullptr, browser);
    EXPECT_EQ(registered, RowsOnceThere(browser, registered.size()));
    Picture(browser, "reopened");
    CloseBrowser(browser);
    ExitCleanly(program, sevaFrame);
}
