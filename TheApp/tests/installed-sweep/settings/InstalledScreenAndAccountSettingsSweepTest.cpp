// The screen properties sheet and the operator account list, swept as a new user tries them (the
// sweep's steps: SettingsSweep.h).
// - The screen properties sheet, run by the screen list's command on a screen of the new project: a
//   base screen (beside another base screen its rows of laid-over screens can name) and a popup screen.
//   The screen is found again by its kind: its number and a popup's title are among what the sweep
//   changes.
// - The account list sheet, run by the security command: in the series whose new project's sheet offers
//   a value as it is (below), and in the older series once an account is added, as their options show
//   only while the accounts form a list. An account's own sheet (opened from the list by its Add or Edit
//   button) is not swept: adding an account, it offers none of the controls the sweep changes (its name
//   and password are typed, its groups chosen from lists by buttons); the program row that adds an
//   account with a group of its own keeps them.
// The print settings sheet is not swept either: each print command runs it on a new record and keeps
// only the printer, the document file and the report font for the next print (the first two in the
// program, the font in the project), so that the sections, the copies and the section pages' choices
// start again as a new print's; and its OK prints the report.
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenPropertyIds.h"
#include "Contracts/ResourceLibrary/SevaUserAccountIds.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "EditorCommandIds.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "Records/Screens/ScreenListRecord.h"
#include "Records/Values/QuadWordRecord.h"
#include "ReopenedScreen.h"
#include "SettingsSweep.h"

namespace InstalledScreenAndAccountSettingsSweepTests
{
using SettingsSweep::Exceptions;
using SettingsSweep::SweptWindow;

constexpr WPARAM kBaseScreen = 0;
constexpr WPARAM kPopupScreen = 1;

// clang-format off
const Exceptions kScreenRefusals = {
    {"base screen properties", nullptr, "CScreenPropOptionsPPage", IDC_OVERLAY_ROW_2, "each row names another base screen, and only once: the project's other one is the first row's"},
    {"base screen properties", nullptr, "CScreenPropOptionsPPage", IDC_OVERLAY_ROW_3, "each row names another base screen, and only once: the project's other one is the first row's"},
    {"base screen properties", nullptr, "CScreenPropOptionsPPage", IDC_OVERLAY_ROW_4, "each row names another base screen, and only once: the project's other one is the first row's"},
    {"base screen properties", nullptr, "CScreenPropOptionsPPage", IDC_OVERLAY_ROW_5, "each row names another base screen, and only once: the project's other one is the first row's"},
    {"popup screen properties", nullptr, "CScreenPropGeneralPPage", IDC_SCREEN_WIDTH, "an older panel's popup sizes keep to its grid of 20, which one step of the spin leaves"},
    {"popup screen properties", nullptr, "CScreenPropGeneralPPage", IDC_SCREEN_HEIGHT, "an older panel's popup sizes keep to its grid of 20, which one step of the spin leaves"},
};
// clang-format on

// The row's wParam is the kind of screen the new project is given: the sheet's command names the
// screen by its key.
const SweptWindow kScreenWindows[] = {
    {"base screen properties",
     WM_PM_SCREEN_LIST_COMMAND,
     true,
     nullptr,
     &kScreenRefusals,
     {},
     8,
     SLOT_PROJECT_MANAGER,
     kBaseScreen},
    {"popup screen properties",
     WM_PM_SCREEN_LIST_COMMAND,
     true,
     nullptr,
     &kScreenRefusals,
     {},
     6,
     SLOT_PROJECT_MANAGER,
     kPopupScreen},
};

class ScreenPropertiesSweep : public SettingsSweep::Fixture
{
protected:
    static constexpr int32_t kNumber = 3;
    static constexpr int32_t kOtherNumber = 2;
    static constexpr const char* kOtherTitle = "OTHER";
    static constexpr uint32_t kFileKey = 30;
    static constexpr const char* kTitle = "SWEEP";
    static constexpr int32_t kPopupGrid = 20;

    // The new project with its screen of the row's kind and, beside a base screen, another base screen
    // the rows of screens laid over it can name; each written by the series' serializer and listed with
    // the project manager as a project's load lists its screens. (The new-screen command opens the
    // screen's editor, which needs the program's main window.)
    bool NewProject() override
    {
        const int32_t kind = static_cast<int32_t>(Window().wParam);
        return Fixture::NewProject() &&
               (kind != kBaseScreen || AddScreen(kBaseScreen, kOtherNumber, kOtherTitle)) &&
               AddScreen(kind, kNumber, kTitle);
    }

    bool AddScreen(int32_t kind, int32_t number, const char* title)
    {
        CString prefix;
        CString extension;
        int32_t size[2] = {0, 0};
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_KIND_TEXT, static_cast<WPARAM>(kind),
                   reinterpret_cast<LPARAM>(&prefix));
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, static_cast<WPARAM>(kind),
                   reinterpret_cast<LPARAM>(size));
        CString fileName;
        fileName.Format("%s%04d.%s", static_cast<LPCSTR>(prefix), number, static_cast<LPCSTR>(extension));

        ScreenFileRequest file;
        file.m_ScreenKind = kind;
        file.m_FilePath = ReopenedScreen::WithSlash(m_created.m_ProjectFolder) + fileName;
        file.OwnerScreenKey() = kFileKey;
        file.ScreenName() = title;
        file.m_ScreenNumber = number;
        // a popup smaller than the panel, which its size spins can step either way, on the older
        // panels' grid of popup sizes
        file.m_Width = kind == kPopupScreen ? size[0] / 2 / kPopupGrid * kPopupGrid : size[0];
        file.m_Height = kind == kPopupScreen ? size[1] / 2 / kPopupGrid * kPopupGrid : size[1];
        file.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        if (SendToSlot(SLOT_CURRENT_SERIALIZER, Build().SerializerNumber(WM_SER_SAVE_SCREEN), 0,
                       reinterpret_cast<LPARAM>(&file)) != 1)
            return false;

        CScreenIndexRecord index;
        auto* listed = new ScreenFileRequest;
        listed->m_ScreenKind = kind;
        listed->m_ScreenNumber = number;
        listed->m_Title = title;
        listed->m_FileName = fileName;
        listed->m_Width = file.m_Width;
        listed->m_Height = file.m_Height;
        index.AddScreen(listed);
        return SendToSlot(SLOT_PROJECT_MANAGER, Build().ProjectManagerNumber(WM_PM_ADD_SCREENS), 0,
                          reinterpret_cast<LPARAM>(&index)) == 1;
    }

    LRESULT Command() override
    {
        return SendToSlot(SLOT_PROJECT_MANAGER, Build().ProjectManagerNumber(Window().request), 0,
                          static_cast<LPARAM>(ScreenKey()));
    }

    // The key of the swept screen, found by its kind (its title may come from a message); 0 without one.
    uint32_t ScreenKey()
    {
        ScreenListRecord list;
        SendToSlot(SLOT_PROJECT_MANAGER, Build().ProjectManagerNumber(WM_PM_LIST_ALL_SCREENS), 0,
                   reinterpret_cast<LPARAM>(&list));
        for (int i = 0; i < list.Entries().GetSize(); ++i)
        {
            const auto* screen = reinterpret_cast<const ScreenViewInfo*>(list.Entries().GetAt(i));
            if (screen != nullptr && screen->m_ScreenKind == Window().wParam &&
                screen->m_Title != kOtherTitle)
                return screen->m_ScreenKey;
        }
        ADD_FAILURE() << Label() << ": the project has no screen of the kind";
        return 0;
    }
};

SETTINGS_SWEEP_TESTS_ON(InstalledScreenPropertiesSweepTest, ScreenPropertiesSweep, kScreenWindows);

// A routed command goes to the core as the frame routes the ribbon's command. The user manager stays
// loaded here from one project to the next, where the program loads it again with each project: each
// try of the sweep starts from the accounts the first found.
class SecurityCommand : public SettingsSweep::Fixture
{
protected:
    bool NewProject() override
    {
        if (!Fixture::NewProject())
            return false;
        if (m_kept)
            return SendToSlot(SLOT_USER_MANAGER, WM_SEC_SET_SECURITY_RECORD, 0,
                              reinterpret_cast<LPARAM>(&m_first)) == 1;
        return m_kept = SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_SECURITY_RECORD, 0,
                                   reinterpret_cast<LPARAM>(&m_first)) == 1;
    }

    LRESULT Command() override
    {
        QuadWordRecord command;
        command.m_CommandId = static_cast<UINT>(Window().wParam);
        return m_host.AskCore(WM_CORE_ROUTE_COMMAND, 0, &command);
    }

    AddressListSetting m_first;
    bool m_kept = false;
};

// clang-format off
const Exceptions kAccountListRefusals = {
    {"accounts", nullptr, "CUserPasswordGeneralPPage", IDC_UACC_LIST_MODE, "a list of accounts needs one, which the account's own sheet adds"},
};
// clang-format on

// The series whose list offers a value before the project has an account: their options page's
// password protection. In the others the options show only while the accounts form a list, which needs
// an account first, so that the list's switch is all a new project's sheet offers.
// The account list of the one series given, run by the routed security command.
SweptWindow AccountList(const char* series)
{
    SweptWindow window = {"accounts", WM_CORE_ROUTE_COMMAND, true, nullptr, &kAccountListRefusals};
    window.slot = SLOT_CORE;
    window.wParam = CMD_SECURITY_EDIT;
    window.onlySeries = series;
    return window;
}
const SweptWindow kAccountListWindows[] = {AccountList("Seva"), AccountList("Rask")};

SETTINGS_SWEEP_TESTS_ON(InstalledAccountListSweepTest, SecurityCommand, kAccountListWindows);

// The older series' account list with an account added first, as a user makes one: the list switched
// on, and in the account's own sheet, opened by the Add button, its name and password typed and the
// administrators' group given to it. The list's switch is left on, so that the options page's
// controls show to the sweep.
constexpr char kAdministrators[] = "Administrator";
class AccountAddedFirst : public SecurityCommand
{
protected:
    void SetUp() override
    {
        SecurityCommand::SetUp();
        m_leftAsOpened.insert(PageSweep::ControlKey("CUserPasswordGeneralPPage", IDC_UACC_LIST_MODE));
    }

    void AddEntries(const PageSweep::Pages& pages) override
    {
        CPropertySheet& sheet = *pages.Sheet();
        ASSERT_TRUE(DialogDriver::ShowPageWith(sheet, IDC_UACC_LIST)) << Label() << ": the account list page";
        HWND list = sheet.GetActivePage()->GetSafeHwnd();
        HWND listMode = ::GetDlgItem(list, IDC_UACC_LIST_MODE);
        if (::SendMessageA(listMode, BM_GETCHECK, 0, 0) != BST_CHECKED)
            ::SendMessageA(listMode, BM_CLICK, 0, 0);
        DialogDriver maker;
        maker.QueueSheet(
            [](CPropertySheet& account)
            {
                ::ShowWindow(account.GetSafeHwnd(), SW_SHOW);
                DialogDriver::ShowPageWith(account, IDC_USET_NAME);
                DialogDriver::FillActivePage(account, IDC_USET_NAME, "KIM");
                DialogDriver::FillActivePage(account, IDC_USET_PASSWORD, "2468");
                // the list keeps an account of the administrators
                DialogDriver::ShowPageWith(account, IDC_UGRP_ALL);
                HWND groups = account.GetActivePage()->GetSafeHwnd();
                HWND all = ::GetDlgItem(groups, IDC_UGRP_ALL);
                const LRESULT administrators =
                    ::SendMessageA(all, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(kAdministrators));
                ::SendMessageA(all, LB_SETSEL, TRUE, administrators);
                ::SendMessageA(groups, WM_COMMAND, MAKEWPARAM(IDC_UGRP_ALL, LBN_SELCHANGE), reinterpret_cast<LPARAM>(all));
                ::SendMessageA(groups, WM_COMMAND, MAKEWPARAM(IDC_UGRP_ADD, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(groups, IDC_UGRP_ADD)));
                EXPECT_EQ(::SendDlgItemMessageA(groups, IDC_UGRP_MEMBERS, LB_GETCOUNT, 0, 0), 1)
                    << "the account in the administrators' group";
                DialogDriver::PressSheetButton(account, IDOK);
            });
        ::SendMessageA(list, WM_COMMAND, MAKEWPARAM(IDC_UACC_ADD, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(list, IDC_UACC_ADD)));
        EXPECT_EQ(maker.SheetsOpened(), 1) << Label() << ": the account's sheet";
        EXPECT_EQ(::SendDlgItemMessageA(list, IDC_UACC_LIST, LVM_GETITEMCOUNT, 0, 0), 1)
            << Label() << ": the account added";
    }
};

const SweptWindow kOlderAccountListWindows[] = {AccountList("Tavo"), AccountList("Lobi"), AccountList("Mivo"),
                                                AccountList("Cimo"), AccountList("Brax")};

SETTINGS_SWEEP_TESTS_ON(InstalledOlderAccountListSweepTest, AccountAddedFirst, kOlderAccountListWindows);
} // namespace InstalledScreenAndAccountSettingsSweepTests
