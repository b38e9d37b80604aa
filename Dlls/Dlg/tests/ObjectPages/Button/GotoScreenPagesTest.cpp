// The General pages of the go-to-screen button and command in the part sheet (code 22) of the
// installed "Seva\SevaDlg.dll": the actions and what each uses, the screen limits by screen kind, the
// position checks, the screen number and position from device words, the spin arrows and the record
// after OK and after a refused OK.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string>

#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "PartSheetPageFixture.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "UiText.h"
#include "fixtures/AddressBook.h"

namespace GotoScreenPagesTests
{
constexpr uint32_t kScreenWord = 40; // "D0040"
constexpr uint32_t kXWord = 41;      // "D0041"
constexpr uint32_t kYWord = 42;      // "D0042"

std::string Formatted(UINT number, int low, int high)
{
    CString text;
    FetchMessageText(number, text);
    CString filled;
    filled.Format(text, low, high);
    return static_cast<LPCSTR>(filled);
}

class GotoScreenPagesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_book.Register(kScreenWord, "D0040");
        m_book.Register(kXWord, "D0041");
        m_book.Register(kYWord, "D0042");
        // The panel of 640 x 480; the highest screen numbers keep the page's presets.
        m_database.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message == WM_PDB_GET_SCREEN_SIZE)
            {
                reinterpret_cast<int32_t*>(lParam)[0] = 640;
                reinterpret_cast<int32_t*>(lParam)[1] = 480;
                return 1;
            }
            if (message == WM_PDB_GET_MODEL)
            {
                *reinterpret_cast<int32_t*>(lParam) = m_model;
                return 1;
            }
            return 0;
        });
        RegisterSlot(SLOT_DEVICE_MANAGER, m_book.Handle());
        RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }

    int Run(PartsRecord& record, const std::function<void(CPropertySheet& sheet, HWND page)>& action, int button)
    {
        m_driver.QueueSheet([&, action, button](CPropertySheet& sheet) {
            ASSERT_TRUE(DialogDriver::ShowPage(sheet, 0));
            action(sheet, sheet.GetActivePage()->GetSafeHwnd());
            ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), button)));
            if (button != IDCANCEL)
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        record.m_EndPoint = CPoint(49, 29); // a part of 50 x 30, as the view page asks
        return PartSheetPageFixture::Run(record);
    }
    static void Choose(HWND page, int list, int item)
    {
        ::SendDlgItemMessageA(page, list, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(page, list)));
    }
    static void Type(HWND page, int id, const std::string& text) { DialogDriver::SetControlText(page, id, text); }
    static std::string Text(HWND page, int id) { return DialogDriver::WindowText(::GetDlgItem(page, id)); }
    // An arrow of a spin as the control reports it; answers whether the page kept the spin's own step.
    static LRESULT Arrow(HWND page, int spin, int delta)
    {
        NMUPDOWN notice = {};
        notice.hdr.hwndFrom = ::GetDlgItem(page, spin);
        notice.hdr.idFrom = static_cast<UINT_PTR>(spin);
        notice.hdr.code = UDN_DELTAPOS;
        notice.iDelta = delta;
        return ::SendMessageA(page, WM_NOTIFY, static_cast<WPARAM>(spin), reinterpret_cast<LPARAM>(&notice));
    }

    int32_t m_model = 40;
    AddressBook m_book;
    RecordingWindow m_database;
};

// A target screen of 7000 or more opens as 1, an action of -1 on the base-screen item; the Seva build
// offers the keypad actions only on panel model 54, the older builds never.
TEST_F(GotoScreenPagesTest, TheRecordOpensWithItsFallbacksAndTheModelsActions)
{
    const struct
    {
        const char* library;
        int32_t model;
        uint32_t action;
        uint16_t screen;
        int item;
        std::string shown;
        int items;
    } cases[] = {{"Seva\\SevaDlg.dll", 40, 0xFFFFFFFFu, 7000, 1, "1", 12},
                 {"Seva\\SevaDlg.dll", 40, 0, 6999, 0, "6999", 12},
                 {"Seva\\SevaDlg.dll", 54, 13, 12, 13, "12", 14},
                 {"Seva\\SevaDlg.dll", 40, 13, 12, -1, "12", 12},
                 {"Lobi\\LobiDlg.dll", 54, 13, 12, -1, "12", 12},
                 {"Lobi\\LobiDlg.dll", 54, 11, 12, 11, "12", 12},
                 {"Lobi\\LobiDlg.dll", 40, 0xFFFFFFFFu, 7000, 1, "1", 12}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        m_model = c.model;
        ScreenButtonRecord button;
        button.m_ScreenAction = c.action;
        button.m_ScreenNumber = c.screen;
        int item = -2;
        int items = 0;
        std::string shown;
        EXPECT_EQ(Run(button,
                      [&](CPropertySheet&, HWND page) {
                          item = static_cast<int>(::SendDlgItemMessageA(page, IDC_SCRBTN_ACTION, CB_GETCURSEL, 0, 0));
                          items = static_cast<int>(::SendDlgItemMessageA(page, IDC_SCRBTN_ACTION, CB_GETCOUNT, 0, 0));
                          shown = Text(page, IDC_SCRBTN_SCREEN);
                      },
                      IDOK),
                  IDOK);
        EXPECT_EQ(item, c.item) << "action " << c.action;
        EXPECT_EQ(items, c.items) << c.library << " model " << c.model;
        EXPECT_EQ(shown, c.shown) << "screen " << c.screen;
        EXPECT_EQ(button.m_ScreenAction, c.item >= 0 ? static_cast<uint32_t>(c.item) : c.action)
            << "an action without item is kept";
    }
}

// The screen number lies in 1 to the highest number of the action's screen kind (the presets 3000
// for base and 3015 for popup screens when the project database gives none); a refusal names the
// range and leaves the record's number.
TEST_F(GotoScreenPagesTest, TheScreenNumberIsCheckedAgainstItsKindsHighestNumber)
{
    const struct
    {
        uint32_t action;
        const char* typed;
        bool accepted;
        int highest;
    } cases[] = {{1, "3000", true, 3000}, {1, "3001", false, 3000}, {1, "0", false, 3000},
                 {2, "3015", true, 3015}, {2, "3016", false, 3015}, {3, "", false, 3015}};
    for (const auto& c : cases)
    {
        ScreenButtonRecord button;
        button.m_ScreenAction = c.action;
        button.m_ScreenNumber = 5;
        const size_t before = m_boxes.Count();
        const int result = Run(button, [&](CPropertySheet&, HWND page) { Type(page, IDC_SCRBTN_SCREEN, c.typed); }, IDOK);
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL) << c.action << ": " << c.typed;
        if (c.accepted)
        {
            EXPECT_EQ(button.m_ScreenNumber, std::stoi(c.typed));
            continue;
        }
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.typed;
        EXPECT_EQ(m_boxes.Last().text, Formatted(TXT_MSG_SCREEN_NUMBER_RANGE, 1, c.highest));
        EXPECT_EQ(button.m_ScreenNumber, 5) << c.typed;
    }
}

// The position is checked within the panel only for the actions that place a popup; the keypad's
// move keeps any position unchecked, and an action without position ignores the fields.
TEST_F(GotoScreenPagesTest, ThePositionIsCheckedOnlyWhereTheActionPlacesAPopup)
{
    const struct
    {
        int32_t model;
        uint32_t action;
        const char* x;
        const char* y;
        UINT message; // 0 accepted
        int high;
    } cases[] = {{40, 2, "640", "0", TXT_MSG_POSITION_X_RANGE, 639}, {40, 2, "639", "479", 0, 0},
                 {40, 2, "", "0", TXT_MSG_POSITION_X_RANGE, 639}, {40, 4, "0", "480", TXT_MSG_POSITION_Y_RANGE, 479},
                 {54, 12, "999", "999", 0, 0},  {40, 5, "999", "", 0, 0}};
    for (const auto& c : cases)
    {
        m_model = c.model;
        ScreenCommandRecord command;
        command.m_ScreenAction = c.action;
        const size_t before = m_boxes.Count();
        const int result = Run(command,
                               [&](CPropertySheet&, HWND page) {
                                   Type(page, IDC_SCRCMD_X, c.x);
                                   Type(page, IDC_SCRCMD_Y, c.y);
                               },
                               IDOK);
        EXPECT_EQ(result, c.message == 0 ? IDOK : IDCANCEL) << "action " << c.action << " at " << c.x << ", " << c.y;
        if (c.message == 0)
        {
            EXPECT_EQ(command.PositionX(), std::atoi(c.x)) << "stored for every action";
            continue;
        }
        ASSERT_EQ(m_boxes.Count(), before + 1);
        EXPECT_EQ(m_boxes.Last().text, Formatted(c.message, 0, c.high));
    }
}

// The command's position fields are offered only while the action places a popup, whose position its
// record keeps: they go with the base-screen change and come back with the popup actions.
TEST_F(GotoScreenPagesTest, TheCommandOffersThePositionOnlyForTheActionsThatPlaceAPopup)
{
    m_model = 54;
    ScreenCommandRecord command;
    command.m_ScreenAction = 2;
    std::vector<std::pair<int, bool>> enabled;
    Run(
        command,
        [&](CPropertySheet&, HWND page)
        {
            for (int action : {2, 1, 4, 5, 6, 8, 12, 13})
            {
                Choose(page, IDC_SCRCMD_ACTION, action);
                enabled.emplace_back(action,
                                     ::IsWindowEnabled(::GetDlgItem(page, IDC_SCRCMD_X)) != FALSE &&
                                         ::IsWindowEnabled(::GetDlgItem(page, IDC_SCRCMD_Y_SPIN)) != FALSE);
            }
        },
        IDCANCEL);
    EXPECT_EQ(
        enabled,
        (std::vector<std::pair<int, bool>>{
            {2, true}, {1, false}, {4, true}, {5, false}, {6, true}, {8, true}, {12, true}, {13, false}}));
}

// The position's rule by the series: any pixel of the panel in the Seva build; within the panel less
// 20 and on multiples of 20 in an older one, the range checked first (X, Y), then the grid (X, Y).
TEST_F(GotoScreenPagesTest, ThePositionKeepsToTheSeriesGrid)
{
    const struct
    {
        const char* library;
        const char* x;
        const char* y;
        UINT message; // 0 accepted
        int first;    // the message's numbers
        int second;
    } cases[] = {
        {"Seva\\SevaDlg.dll", "630", "470", 0, 0, 0},
        {"Seva\\SevaDlg.dll", "30", "31", 0, 0, 0},
        {"Lobi\\LobiDlg.dll", "620", "460", 0, 0, 0},
        {"Lobi\\LobiDlg.dll", "621", "0", TXT_MSG_POSITION_X_RANGE, 0, 620},
        {"Lobi\\LobiDlg.dll", "30", "470", TXT_MSG_POSITION_Y_RANGE, 0, 460},
        {"Lobi\\LobiDlg.dll", "", "0", TXT_MSG_POSITION_X_RANGE, 0, 620},
        {"Lobi\\LobiDlg.dll", "30", "20", TXT_MSG_POSITION_OFF_GRID, 20, 0},
        {"Lobi\\LobiDlg.dll", "40", "30", TXT_MSG_POSITION_OFF_GRID, 20, 0},
        {"Tavo\\TavoDlg.dll", "600", "10", TXT_MSG_POSITION_OFF_GRID, 20, 0},
    };
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        ScreenCommandRecord command;
        command.m_ScreenAction = 2;
        command.PopupX() = 7;
        const size_t before = m_boxes.Count();
        const int result = Run(command,
                               [&](CPropertySheet&, HWND page) {
                                   Type(page, IDC_SCRCMD_X, c.x);
                                   Type(page, IDC_SCRCMD_Y, c.y);
                               },
                               IDOK);
        const std::string where = std::string(c.library) + " at " + c.x + ", " + c.y;
        EXPECT_EQ(result, c.message == 0 ? IDOK : IDCANCEL) << where;
        if (c.message == 0)
        {
            EXPECT_EQ(command.PositionX(), std::atoi(c.x)) << where;
            continue;
        }
        EXPECT_EQ(command.PositionX(), 7) << where << ": nothing written";
        ASSERT_EQ(m_boxes.Count(), before + 1) << where;
        EXPECT_EQ(m_boxes.Last().text, Formatted(c.message, c.first, c.second)) << where;
    }
}

// The spin arrows step the position and stay within 0 to the panel's width less one; the spin's
// own step is kept back. An older build's arrows step from grid line to grid line of its popup
// positions (20 pixels), so that an arrow never gives a position OK refuses.
TEST_F(GotoScreenPagesTest, TheSpinArrowsStayWithinThePanel)
{
    const struct
    {
        const char* library;
        const char* before;
        int delta;
        const char* after;
    } cases[] = {{"Seva\\SevaDlg.dll", "639", 1, "639"}, {"Seva\\SevaDlg.dll", "0", -1, "0"},
                 {"Seva\\SevaDlg.dll", "5", 1, "6"},     {"Seva\\SevaDlg.dll", "700", -1, "639"},
                 {"Tavo\\TavoDlg.dll", "0", 1, "20"},    {"Tavo\\TavoDlg.dll", "30", 1, "40"},
                 {"Tavo\\TavoDlg.dll", "30", -1, "20"},  {"Tavo\\TavoDlg.dll", "40", -1, "20"},
                 {"Tavo\\TavoDlg.dll", "620", 1, "620"}, {"Lobi\\LobiDlg.dll", "20", 1, "40"}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        ScreenButtonRecord button;
        button.m_ScreenAction = 2;
        std::string shown = "no page";
        LRESULT kept = 0;
        EXPECT_EQ(Run(button,
                      [&](CPropertySheet&, HWND page) {
                          Type(page, IDC_SCRBTN_X, c.before);
                          kept = Arrow(page, IDC_SCRBTN_X_SPIN, c.delta);
                          shown = Text(page, IDC_SCRBTN_X);
                      },
                      IDCANCEL),
                  IDCANCEL);
        EXPECT_EQ(shown, c.after) << c.library << " " << c.before << " by " << c.delta;
        EXPECT_EQ(kept, 1) << c.before;
    }
}

// In the detail view the screen number and the position may come from device words: the fixed
// fields give way, and OK stores the words as word addresses (kind 6). An action without them
// clears the choice.
TEST_F(GotoScreenPagesTest, TheScreenAndThePositionComeFromDeviceWords)
{
    ScreenButtonRecord button;
    button.m_ScreenAction = 2;
    button.m_CommentFlag = 1;
    bool screenEnabled = true;
    bool positionEnabled = true;
    EXPECT_EQ(Run(button,
                  [&](CPropertySheet&, HWND page) {
                      Click(page, IDC_SCREEN_INDIRECT);
                      screenEnabled = Enabled(page, IDC_SCRBTN_SCREEN);
                      Type(page, IDC_SCREEN_INDIRECT_ADDRESS, "D0040");
                      Click(page, IDC_SCRBTN_POSITION_FROM_DEVICE);
                      positionEnabled = Enabled(page, IDC_SCRBTN_X);
                      Type(page, IDC_SCRBTN_X_ADDRESS, "D0041");
                      Type(page, IDC_SCRBTN_Y_ADDRESS, "D0042");
                  },
                  IDOK),
              IDOK);
    EXPECT_FALSE(screenEnabled);
    EXPECT_FALSE(positionEnabled);
    EXPECT_EQ(button.m_UseAddressA, 1u);
    EXPECT_EQ(button.m_AddressA, kScreenWord);
    EXPECT_EQ(button.m_UseAddressesB, 1u);
    EXPECT_EQ(button.m_AddressB1, kXWord);
    EXPECT_EQ(button.m_AddressB2, kYWord);
    ASSERT_FALSE(m_book.m_found.empty());
    for (const auto& found : m_book.m_found)
        EXPECT_EQ(found.kind, 6) << found.text;

    bool indirectChecked = true;
    bool screenEnabledAfter = true;
    EXPECT_EQ(Run(button,
                  [&](CPropertySheet&, HWND page) {
                      Choose(page, IDC_SCRBTN_ACTION, 4);
                      indirectChecked = ::IsDlgButtonChecked(page, IDC_SCREEN_INDIRECT) == BST_CHECKED;
                      screenEnabledAfter = Enabled(page, IDC_SCRBTN_SCREEN);
                  },
                  IDOK),
              IDOK);
    EXPECT_FALSE(indirectChecked);
    EXPECT_FALSE(screenEnabledAfter);
    EXPECT_EQ(button.m_ScreenAction, 4u);
    EXPECT_EQ(button.m_UseAddressA, 0u);
    EXPECT_EQ(button.m_AddressA, 0u);
    EXPECT_EQ(button.m_AddressB1, 0u);
}

// The command page checks its device-word boxes by whether the device manager knows the stored
// words; a command's sheet has no Apply, so the Apply command writes nothing.
TEST_F(GotoScreenPagesTest, TheCommandPageTakesItsBoxesFromTheDeviceManager)
{
    for (uint32_t stored : {kScreenWord, 99u})
    {
        ScreenCommandRecord command;
        command.m_ScreenAction = 2;
        command.m_CommentFlag = 1;
        command.m_UseAddressA = 1;
        command.m_AddressA = stored;
        bool checked = false;
        EXPECT_EQ(Run(command,
                      [&](CPropertySheet&, HWND page) {
                          checked = ::IsDlgButtonChecked(page, IDC_SCREEN_INDIRECT) == BST_CHECKED;
                          Type(page, IDC_SCRCMD_NAME, "Changed");
                      },
                      12321),
                  IDCANCEL);
        EXPECT_EQ(checked, stored == kScreenWord) << "stored " << stored;
        EXPECT_STRNE(command.m_KindName, "Changed");
    }
}

// Each browse button opens the device browser on its field's text with the field's kind and browse
// flag, and the chosen address comes back into the field.
TEST_F(GotoScreenPagesTest, TheBrowseButtonsAskWithTheirFieldsKindAndFlag)
{
    const struct
    {
        int browse;
        int edit;
        int kind;
        int flag;
    } cases[] = {{IDC_SCREEN_INDIRECT_BROWSE, IDC_SCREEN_INDIRECT_ADDRESS, 6, 0},
                 {IDC_SCRBTN_X_BROWSE, IDC_SCRBTN_X_ADDRESS, 6, 1},
                 {IDC_SCRBTN_LAMP_BROWSE, IDC_SCRBTN_LAMP_ADDRESS, 5, 1}};
    m_book.m_browsedTo = "D0100";
    for (const auto& c : cases)
    {
        ScreenButtonRecord button;
        button.m_ScreenAction = 2;
        button.m_CommentFlag = 1;
        button.m_CommonAddressMode = 2;
        std::string shown;
        EXPECT_EQ(Run(button,
                      [&](CPropertySheet&, HWND page) {
                          Click(page, IDC_SCREEN_INDIRECT);
                          Click(page, IDC_SCRBTN_POSITION_FROM_DEVICE);
                          Click(page, c.browse);
                          shown = Text(page, c.edit);
                      },
                      IDCANCEL),
                  IDCANCEL);
        EXPECT_EQ(m_book.m_browsedKind, c.kind) << "button " << c.browse;
        EXPECT_EQ(m_book.m_browseFlag, c.flag) << "button " << c.browse;
        EXPECT_EQ(shown, "D0100") << "button " << c.browse;
    }
}

// Back in the simple view after a switch, OK asks first: the button resets the lamp, the trigger
// condition, the options and the device words; the command only its first condition number and the
// device words.
TEST_F(GotoScreenPagesTest, TheSimpleViewResetsWhatEachTwinsDetailViewEdits)
{
    const auto toSimpleView = [](CPropertySheet& sheet, HWND) {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(100, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), 100)));
    };
    ScreenButtonRecord button;
    button.m_ScreenAction = 2;
    button.m_CommentFlag = 1;
    button.m_UseAddressA = 1;
    button.m_AddressA = kScreenWord;
    button.m_CheckOption = 1;
    button.m_SecondUserGroup = 4;
    button.m_Trigger.m_ConditionNumbers = {7, 8};
    button.m_CommonAddressMode = 1;
    EXPECT_EQ(Run(button, toSimpleView, IDOK), IDOK);
    EXPECT_EQ(m_boxes.Count(), 1u) << "the question";
    EXPECT_EQ(button.m_UseAddressA, 0u);
    EXPECT_EQ(button.m_AddressA, 0u);
    EXPECT_EQ(button.m_CheckOption, 0u);
    EXPECT_EQ(button.m_SecondUserGroup, 0u);
    EXPECT_EQ(button.m_Trigger.m_ConditionNumbers[1], 0u);
    EXPECT_EQ(button.m_CommonAddressMode, 0);
    EXPECT_EQ(button.m_CommentFlag, 0u);

    ScreenCommandRecord command;
    command.m_ScreenAction = 2;
    command.m_CommentFlag = 1;
    command.m_UseAddressA = 1;
    command.m_AddressA = kScreenWord;
    command.m_CheckOption = 1;
    command.m_Trigger.m_ConditionNumbers = {7, 8};
    EXPECT_EQ(Run(command, toSimpleView, IDOK), IDOK);
    EXPECT_EQ(m_boxes.Count(), 2u);
    EXPECT_EQ(command.m_UseAddressA, 0u);
    EXPECT_EQ(command.m_AddressA, 0u);
    EXPECT_NE(command.m_Trigger.m_ConditionNumbers[0], 7u) << "the detail view's condition is gone";
    EXPECT_EQ(command.m_Trigger.m_ConditionNumbers[1], 8u) << "the command keeps the rest";
    EXPECT_EQ(command.m_CheckOption, 1u);
    EXPECT_EQ(command.m_CommentFlag, 0u);
}
} // namespace GotoScreenPagesTests
