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

    // A visible window of the program other than the browser that holds the control, once it shows.
    static HWND DialogBeside(ProgramUnderTest& program, HWND browser, int controlId)
    {
        HWND found = nullptr;
        ProgramUnderTest::WaitUntil(
            [&]
            {
                for (HWND window : program.TopLevelWindows())
                {
                    if (window != browser && IsWindowVisible(window) && GetDlgItem(window, controlId) != nullptr)
                        found = window;
                }
                return found != nullptr;
            },
            kDialogLimit);
        return found;
    }

    // The system's file dialog that the browser's command opened, given the path and confirmed.
    static void ChooseFile(ProgramUnderTest& program, HWND browser, const std::string& path)
    {
        HWND dialog = DialogBeside(program, browser, kFileNameCombo);
        if (dialog == nullptr)
            dialog = DialogBeside(program, browser, kFileNameEdit);
        ASSERT_NE(nullptr, dialog) << "the file dialog";
        const int field = GetDlgItem(dialog, kFileNameCombo) != nullptr ? kFileNameCombo : kFileNameEdit;
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, field, path));
        EXPECT_TRUE(DialogDriver::PressButton(dialog, IDOK));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(dialog); }, kDialogLimit));
    }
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

// The listed addresses exported to an address list file; a comment changed in that file comes back
// over the registered one with the comment import, once the question is answered Yes, and is saved.
TEST_F(DeviceBrowserProgramTest, TheExportedListGivesItsCommentsBackThroughTheCommentImport)
{
    const std::string projectFile = MakeSampleProject();
    ASSERT_FALSE(projectFile.empty()) << "the build's sample generator";
    const std::string listFile = m_folder.File("Addresses.dev");
    {
        ProgramUnderTest program;
        HWND sevaFrame = OpenFromCommandLine(program, projectFile);
        ASSERT_NE(nullptr, sevaFrame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
        HWND browser = OpenBrowser(program, sevaFrame);
        ASSERT_NE(nullptr, browser);
        Register(browser, "100", "Pump running");
        Register(browser, "101", "Valve open");
        ASSERT_EQ(2u, RowsOnceThere(browser, 2).size());

        EXPECT_TRUE(DialogDriver::PressButton(browser, kExport));
        ASSERT_NO_FATAL_FAILURE(ChooseFile(program, browser, m_folder.File("Addresses")));
        ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return Exists(listFile); }, kDialogLimit)) << listFile;
        std::string list = TempFolder::Read(listFile);
        for (const char* text : {"X 0100", "Pump running", "X 0101", "Valve open"})
            EXPECT_NE(std::string::npos, list.find(text)) << text << " in\n" << list;

        // The engineer edits one comment in the file.
        const size_t at = list.find("Pump running");
        ASSERT_NE(std::string::npos, at);
        list.replace(at, std::string("Pump running").size(), "Pump stopped");
        std::ofstream(listFile, std::ios::binary | std::ios::trunc) << list;

        EXPECT_TRUE(DialogDriver::PressButton(browser, kImportComments));
        ASSERT_NO_FATAL_FAILURE(ChooseFile(program, browser, listFile));
        // Each registered address read asks before its comment is replaced.
        for (int question = 0; question < 2; ++question)
        {
            HWND box = DialogBeside(program, browser, IDYES);
            ASSERT_NE(nullptr, box) << "the question for the registered address " << question;
            Picture(box, "import-question");
            EXPECT_TRUE(DialogDriver::PressButton(box, IDYES));
            ProgramUnderTest::WaitUntil([&] { return !IsWindow(box); }, kDialogLimit);
        }
        const auto rows = RowsOnceThere(browser, 2);
        Picture(browser, "imported");
        EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"X 0100", "Pump stopped"},
                                                                   {"X 0101", "Valve open"}}),
                  rows);
        CloseBrowser(browser);
        Choose(sevaFrame, kSaveProject);
        ExitCleanly(program, sevaFrame);
    }
    ProgramUnderTest program;
    HWND sevaFrame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, sevaFrame);
    HWND browser = OpenBrowser(program, sevaFrame);
    ASSERT_NE(nullptr, browser);
    const auto rows = RowsOnceThere(browser, 2);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("Pump stopped", rows[0].second);
    CloseBrowser(browser);
    ExitCleanly(program, sevaFrame);
}
