// The system page's and the memory card page's addresses as an engineer sets them on the real project
// settings sheet of the installed program: once the sheet is closed with OK, the device browser lists
// each address with a use, as it lists the addresses of the screens.
#include "SevaProjectTest.h"

#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "Contracts/ResourceLibrary/SevaUserProtocolIds.h"
#include "Contracts/DeviceManager/DeviceManagerTexts.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace SettingsAddressUsesProgramTests
{
constexpr WPARAM kProjectSettings = 25307;
// The sheet's button that shows the pages' details.
constexpr int kDetailsButton = 100;
// The menu's device address help, the browser's register button (which marks its window), its usage
// list and the expansion style showing every use.
constexpr WPARAM kDeviceBrowser = 25411;
constexpr int kBrowserRegister = 1130;
constexpr int kUsageList = 1280;
constexpr int kStyleUses = 1005;
constexpr int kBrowserClose = 1139;

std::vector<std::string> AddressColumn(HWND list)
{
    std::vector<std::string> texts;
    for (int row = 0; row < RemoteControls::ListViewRows(list); ++row)
        texts.push_back(RemoteControls::ListViewText(list, row, 0));
    return texts;
}

// Whether the list names an address of those digits with a use of the project settings in the row below.
bool ListsWithUse(const std::vector<std::string>& column, const std::string& digits, const std::string& area)
{
    for (size_t row = 0; row + 1 < column.size(); ++row)
        if (column[row].find(digits) != std::string::npos && column[row + 1] == area)
            return true;
    return false;
}

class SettingsAddressUsesProgramTest : public SevaProjectTest
{
protected:
    InstalledTexts m_texts;
};

TEST_F(SettingsAddressUsesProgramTest, ASystemPageAndAMemoryCardAddressAreListedWithTheirUses)
{
    const std::string projectFile = MakeSavedProject();
    ASSERT_FALSE(projectFile.empty());
    ProgramUnderTest program;
    HWND frame = OpenFromCommandLine(program, projectFile);
    ASSERT_NE(nullptr, frame) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());

    Choose(frame, kProjectSettings);
    HWND sheet = program.WaitForDialog(kDialogLimit);
    ASSERT_NE(nullptr, sheet);
    // The system page's switch 1015 with its address 1132, in the details the sheet's button shows.
    HWND system = RemoteControls::ShowPageWith(sheet, IDC_SYS_CHECK_1015);
    ASSERT_NE(nullptr, system);
    ASSERT_TRUE(DialogDriver::PressButton(sheet, kDetailsButton));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return IsWindowVisible(GetDlgItem(system, IDC_SYS_CHECK_1015)); },
                                            kDialogLimit));
    ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(system, IDC_SYS_CHECK_1015), kDialogLimit));
    ASSERT_TRUE(DialogDriver::SetControlText(system, IDC_SYS_ADDRESS_1132, "D310"));
    // The memory card's address, its four options ticked with it.
    HWND card = RemoteControls::ShowPageWith(sheet, IDC_CARD_ADDRESS_USED);
    ASSERT_NE(nullptr, card);
    ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(card, IDC_CARD_ADDRESS_USED), kDialogLimit));
    ASSERT_TRUE(DialogDriver::SetControlText(card, IDC_CARD_ADDRESS, "X0320"));
    ASSERT_TRUE(DialogDriver::PressButton(sheet, IDOK));
    ASSERT_TRUE(ProgramUnderTest::WaitUntil([&] { return !IsWindow(sheet); }, kDialogLimit))
        << MessageBoxAnswerer::TextOfWindow(program.FindDialog()) << " on the "
        << (reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)) == card ? "card" : "other")
        << " page";

    Choose(frame, kDeviceBrowser);
    HWND browser = NextDialog(program, kBrowserRegister);
    ASSERT_NE(nullptr, browser) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    EXPECT_TRUE(DialogDriver::PressButton(browser, kStyleUses));
    HWND list = GetDlgItem(browser, kUsageList);
    const std::string area = m_texts.UiText(TXT_UI_DM_LABEL_PROJECT_SETTINGS);
    ProgramUnderTest::WaitUntil(
        [&] { return ListsWithUse(AddressColumn(list), "310", area) && ListsWithUse(AddressColumn(list), "320", area); },
        kDialogLimit);
    const std::vector<std::string> column = AddressColumn(list);
    EXPECT_TRUE(ListsWithUse(column, "310", area)) << "the system page's address 1132 has its use";
    EXPECT_TRUE(ListsWithUse(column, "320", area)) << "the memory card's address has its use";
    EXPECT_TRUE(DialogDriver::PressButton(browser, kBrowserClose));
    ProgramUnderTest::WaitUntil([&] { return !IsWindowVisible(browser); }, kDialogLimit);
    ExitCleanly(program, frame, IDNO);
}
} // namespace SettingsAddressUsesProgramTests
