// The project's security groups given to a part, as an engineer gives them in a new project: the
// operator accounts sheet's OK, a group of the project's own added under the project tree's "Security
// Options", and that group chosen on a bit button's Options page; the page offered the groups greyed at
// None and the tree's node did nothing, so no part could be given a group.
#include "ButtonSheetValuesProgramTest.h"

#include <algorithm>

#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "Contracts/ResourceLibrary/SevaSmallDialogIds.h"
#include "Contracts/ResourceLibrary/SevaUserAccountIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"

namespace SecurityGroupsProgramTests
{
// The editor's security command, which opens the operator accounts sheet.
constexpr WPARAM kSecurityCommand = 32996;
constexpr WPARAM kMessageDisplayTool = 25630;
const char kOwnGroup[] = "Night";
} // namespace SecurityGroupsProgramTests

class SecurityGroupsProgramTest : public ButtonSheetValuesProgramTest
{
protected:
    static bool Gone(HWND window)
    {
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(window); }, kDialogLimit);
    }

    // The accounts sheet opened by the security command, its single account named and left with OK:
    // the project then has its built-in groups.
    static void AccountsConfirmed(ProgramUnderTest& program, HWND frame)
    {
        const std::vector<HWND> before = program.TopLevelWindows();
        Choose(frame, SecurityGroupsProgramTests::kSecurityCommand);
        HWND sheet = NewWindowWith(program, before, IDOK);
        ASSERT_NE(nullptr, sheet) << "the accounts sheet";
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_UACC_NAME);
        ASSERT_NE(nullptr, page) << "the accounts page";
        EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_UACC_NAME, "KIM"));
        EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_UACC_PASSWORD, "4711"));
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(sheet, IDOK));
        ASSERT_TRUE(Gone(sheet)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }

    // The bit button's sheet on its Options page (the detail view's where the simple one lacks it), the
    // step done there and the sheet closed with the button.
    template <typename Step> static void OnOptionsPage(ProgramUnderTest& program, HWND view, int closeWith, Step step)
    {
        using namespace ButtonSheetValuesProgramTests;
        HWND sheet = SheetOpenedAt(program, view, Between(kFrom, kTo));
        ASSERT_NE(nullptr, sheet);
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_OPTIONS_FIRST_GROUP, "ComboBox");
        if (page == nullptr)
        {
            EXPECT_TRUE(DialogDriver::PressButton(sheet, kExtraButton)) << "the detail view";
            Settle(sheet);
            page = RemoteControls::ShowPageWith(sheet, IDC_OPTIONS_FIRST_GROUP, "ComboBox");
        }
        ASSERT_NE(nullptr, page) << "the Options page";
        step(page);
        CloseSheet(program, sheet, closeWith);
    }

    // The tree's "Security Options" node's group dialog, a group added there and the dialog left with OK.
    static void GroupAdded(ProgramUnderTest& program, const std::string& node, const char* group)
    {
        const std::vector<HWND> before = program.TopLevelWindows();
        EXPECT_EQ(0, RunBuildProgram("TreeScreensDriver.exe", "\"node:" + node + "\"")) << node;
        HWND dialog = NewWindowWith(program, before, IDC_SECGROUP_NAME);
        ASSERT_NE(nullptr, dialog) << "the group dialog of " << node;
        EXPECT_TRUE(DialogDriver::SetControlText(dialog, IDC_SECGROUP_NAME, group));
        RemoteControls::Notify(dialog, IDC_SECGROUP_NAME, EN_CHANGE);
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDC_SECGROUP_ADD));
        EXPECT_TRUE(ProgramUnderTest::WaitUntil(
            [&]
            {
                const auto names = RemoteControls::ListBoxTexts(GetDlgItem(dialog, IDC_SECGROUP_LIST));
                return std::find(names.begin(), names.end(), group) != names.end();
            },
            kDialogLimit))
            << "the group is listed";
        ASSERT_NO_FATAL_FAILURE(ClickEnabled(dialog, IDOK));
        ASSERT_TRUE(Gone(dialog)) << MessageBoxAnswerer::TextOfWindow(program.FindDialog());
    }
};

TEST_F(SecurityGroupsProgramTest, AGroupAddedUnderTheSecurityOptionsIsGivenToABitButton)
{
    using namespace SecurityGroupsProgramTests;
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::string node = texts.UiText(TXT_UI_TREE_SECURITY_OPTION);
    OnNewScreen(
        {"Seva 54", "Rask 40"},
        [&](OpenScreen& screen)
        {
            ASSERT_NO_FATAL_FAILURE(AccountsConfirmed(screen.program, screen.frame));
            ASSERT_NO_FATAL_FAILURE(GroupAdded(screen.program, node, kOwnGroup));
            Place(screen.program, screen.frame, screen.view, ButtonSheetValuesProgramTests::kBitButtonTool);
            OnOptionsPage(screen.program, screen.view, IDOK,
                   [&](HWND page)
                   {
                       HWND list = GetDlgItem(page, IDC_OPTIONS_FIRST_GROUP);
                       ASSERT_TRUE(IsWindowEnabled(list)) << "the first user group";
                       EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_OPTIONS_FIRST_GROUP_EDIT)));
                       EXPECT_TRUE(DialogDriver::ChooseListItem(page, IDC_OPTIONS_FIRST_GROUP, kOwnGroup))
                           << "the project's group is offered";
                       // OK keeps the sheet open without the button's address
                       HWND general = RemoteControls::ShowPageWith(GetParent(page), IDC_BITBTN_ADDRESS);
                       ASSERT_NE(nullptr, general);
                       EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_BITBTN_ADDRESS, "Y0501"));
                   });
            OnOptionsPage(screen.program, screen.view, IDCANCEL,
                   [&](HWND page) { EXPECT_EQ(kOwnGroup, Text(page, IDC_OPTIONS_FIRST_GROUP)) << "after OK"; });
        });
}

// The message display's Options page gives it its group (it showed it greyed at None).
TEST_F(SecurityGroupsProgramTest, ADisplaysOptionPageGivesItAGroup)
{
    using namespace SecurityGroupsProgramTests;
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    const std::string node = texts.UiText(TXT_UI_TREE_SECURITY_OPTION);
    const struct
    {
        const char* model;
        WPARAM tool;
        POINT from, to, inside;
        int list;
        int label;
    } displays[] = {
        {"Rask 40", kMessageDisplayTool, {20, 20}, {140, 60}, {60, 40}, IDC_MSGOPT_GROUP, IDC_MSGOPT_GROUP_CAPTION},
    };
    for (const auto& display : displays)
        OnNewScreen(
            {display.model},
            [&](OpenScreen& screen)
            {
                ASSERT_NO_FATAL_FAILURE(AccountsConfirmed(screen.program, screen.frame));
                ASSERT_NO_FATAL_FAILURE(GroupAdded(screen.program, node, kOwnGroup));
                DrawWithTool(screen.frame, screen.view, display.tool, display.from, display.to);
                for (int pass = 0; pass < 2; ++pass)
                {
                    HWND sheet = SheetOpenedAt(screen.program, screen.view, display.inside);
                    ASSERT_NE(nullptr, sheet) << "the display's sheet";
                    HWND page = RemoteControls::ShowPageWith(sheet, display.list, "ComboBox");
                    if (page == nullptr)
                    {
                        EXPECT_TRUE(DialogDriver::PressButton(sheet, ButtonSheetValuesProgramTests::kExtraButton));
                        Settle(sheet);
                        page = RemoteControls::ShowPageWith(sheet, display.list, "ComboBox");
                    }
                    ASSERT_NE(nullptr, page) << "the Option page";
                    if (pass == 0)
                    {
                        const std::string label = Text(page, display.label);
                        EXPECT_NE(std::string::npos, label.find("roup")) << label;
                        ASSERT_TRUE(IsWindowEnabled(GetDlgItem(page, display.list))) << "the group";
                        EXPECT_TRUE(DialogDriver::ChooseListItem(page, display.list, kOwnGroup));
                    }
                    else
                        EXPECT_EQ(kOwnGroup, Text(page, display.list)) << "after OK";
                    CloseSheet(screen.program, sheet, pass == 0 ? IDOK : IDCANCEL);
                }
            });
}
