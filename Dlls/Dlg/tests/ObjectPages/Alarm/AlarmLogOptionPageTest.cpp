// The alarm log display's Options page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll":
// the screen mode from the project's alarm-log settings, the popup position's checks against the
// panel's size, the number list (its text and its parsing as tables) and the second group of a
// record of several parts.
#include "PartSheetPageFixture.h"

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/Project/AddressListSetting.h"
#include "ObjectPages/Alarm/SelectedNumberList.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "CustomControls/CDisabledItemComboBox.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace AlarmLogOptionPageTests
{
constexpr char kOptionPage[] = "CAlarmLogDisplayOptionPPage";

uint64_t Numbers(std::initializer_list<int> numbers)
{
    uint64_t set = 0;
    for (int n : numbers)
        set |= uint64_t{1} << (n - 1);
    return set;
}

class AlarmLogOptionPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_boxes.SetDefaultAnswer(IDOK);
        m_database.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_PDB_GET_SCREEN_SIZE)
                return 0;
            auto* size = reinterpret_cast<int32_t*>(lParam);
            size[0] = 320;
            size[1] = 240;
            return 1;
        });
        RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_project.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_PM_GET_DEVICE_RECORD)
                return 0;
            reinterpret_cast<CellTableSetting*>(lParam)->m_AlarmCode = m_screenMode;
            return 1;
        });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
    }
    // The project manager of a part on a library screen, whose alarm-log settings name no screen.
    void PartsOnALibraryScreen()
    {
        m_project.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message == WM_PM_IS_LIBRARY_SCREEN)
                return 1;
            if (message == WM_PM_GET_DEVICE_RECORD)
            {
                reinterpret_cast<CellTableSetting*>(lParam)->m_AlarmCode = 0;
                return 1;
            }
            return 0;
        });
    }
    // The user manager's group list: group 4 "Operators".
    static void ListOperators(LPARAM record)
    {
        auto* entry = reinterpret_cast<AddressListSetting*>(record)->m_Names.AddNew();
        entry->m_Index = 4;
        entry->m_Name = "Operators";
    }
    static AlarmLogRecord Detailed()
    {
        AlarmLogRecord log;
        log.m_CommentFlag = 1;
        return log;
    }

    RecordingWindow m_database;
    RecordingWindow m_project;
    uint32_t m_screenMode = 2;
};

TEST(SelectedNumberListTest, SetsAreWrittenAsAscendingRuns)
{
    const std::pair<uint64_t, const char*> cases[] = {
        {Numbers({1, 2, 3, 5, 7, 8, 9}), "1-3,5,7-9"}, {Numbers({64}), "64"}, {0, ""},
        {~uint64_t{0}, "1-64"},                          {Numbers({1, 3, 63, 64}), "1,3,63-64"}};
    for (const auto& c : cases)
        EXPECT_EQ(std::string(SelectedNumberList::ToText(c.first)), c.second);
}

TEST(SelectedNumberListTest, ListsAreParsedOrRefusedWithTheirMessage)
{
    const struct
    {
        const char* text;
        int refusal; // 0: accepted
        uint64_t numbers;
    } cases[] = {
        {"3-1, 7", 0, Numbers({1, 2, 3, 7})},
        {"1,", 0, Numbers({1})},
        {"1-3,5,7-9", 0, Numbers({1, 2, 3, 5, 7, 8, 9})},
        {"64", 0, Numbers({64})},
        {"65", TXT_MSG_ALOG_NUMBER_RANGE, 0},
        {"257,3", TXT_MSG_ALOG_NUMBER_RANGE, 0},
        {",1", TXT_MSG_ALOG_NUMBER_RANGE, 0},
        {"0", TXT_MSG_ALOG_NUMBER_RANGE, 0},
        {"1-", TXT_MSG_ALOG_LIST_EMPTY, 0},
        {"", TXT_MSG_ALOG_LIST_EMPTY, 0},
        {"   ", TXT_MSG_ALOG_LIST_EMPTY, 0},
        {"1a", TXT_MSG_ALOG_LIST_BAD_CHARACTER, 0},
        {"1,2,3,4,5,6,7,8,9,10,", TXT_MSG_ALOG_LIST_TOO_LONG, 0},
        {"99999999999999", TXT_MSG_ALOG_NUMBER_RANGE, 0},
    };
    for (const auto& c : cases)
    {
        const SelectedNumberList::Parsed parsed = SelectedNumberList::Parse(c.text);
        EXPECT_EQ(parsed.ok, c.refusal == 0) << c.text;
        EXPECT_EQ(parsed.messageText, c.refusal) << c.text;
        if (c.refusal == 0)
        {
            EXPECT_EQ(parsed.numbers, c.numbers) << c.text;
        }
    }
}

// A 320 x 240 panel gives 0..300 and 0..220 in steps of 20; each refusal names its bounds or step and
// stops OK; good values are written.
TEST_F(AlarmLogOptionPageTest, ThePopupPositionIsCheckedAgainstThePanel)
{
    const struct
    {
        const char* x;
        const char* y;
        std::string message; // empty: accepted
    } cases[] = {
        {"30", "0", MessageTextOf(TXT_MSG_ALOG_POPUP_X_STEP)},
        {"320", "0", "Enter a value of 0 to 300."},
        {"0", "240", "Enter a value of 0 to 220."},
        {"", "0", "Enter a value of 0 to 300."},
        {"20", "30", MessageTextOf(TXT_MSG_ALOG_POPUP_Y_STEP)},
        {"300", "220", ""},
    };
    CString range;
    range.Format(MessageTextOf(TXT_MSG_VALUE_RANGE_FORMAT).c_str(), 0, 300);
    ASSERT_EQ(std::string(range), "Enter a value of 0 to 300.") << "the range text the cases name";
    for (const auto& c : cases)
    {
        AlarmLogRecord log = Detailed();
        const size_t before = m_boxes.Count();
        bool enabled = false;
        const int result = RunOnPage(log, kOptionPage,
                                     [&](CPropertySheet&, HWND page) {
                                         enabled = Enabled(page, IDC_ALOG_POPUP_X);
                                         DialogDriver::SetControlText(page, IDC_ALOG_POPUP_X, c.x);
                                         DialogDriver::SetControlText(page, IDC_ALOG_POPUP_Y, c.y);
                                     },
                                     IDOK);
        EXPECT_TRUE(enabled) << "a popup screen offers the position";
        if (c.message.empty())
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(m_boxes.Count(), before);
            EXPECT_EQ(log.m_PopupX, 300u);
            EXPECT_EQ(log.m_PopupY, 220u);
            EXPECT_EQ(log.m_ScreenMode, 2u);
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << c.x << "," << c.y;
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.x << "," << c.y;
        EXPECT_EQ(m_boxes.Last().text, c.message) << c.x << "," << c.y;
    }
}

// Without a popup screen the position is written as 0 unchecked, and the static names the mode.
TEST_F(AlarmLogOptionPageTest, ABaseScreenWritesNoPosition)
{
    m_screenMode = 1;
    AlarmLogRecord log = Detailed();
    log.m_PopupX = 35;
    std::string mode;
    EXPECT_EQ(RunOnPage(log, kOptionPage,
                        [&](CPropertySheet&, HWND page) {
                            mode = ControlText(page, IDC_ALOG_SCREEN_MODE);
                            DialogDriver::SetControlText(page, IDC_ALOG_POPUP_X, "33");
                        },
                        IDOK),
              IDOK);
    EXPECT_EQ(mode, UiTextOf(TXT_UI_KIND_BASE_SCREEN));
    EXPECT_EQ(log.m_PopupX, 0u);
    EXPECT_EQ(log.m_ScreenMode, 1u);
}

// The listed numbers open as their text and OK writes the parsed list; an empty list is refused.
TEST_F(AlarmLogOptionPageTest, TheNumberListIsShownAndWritten)
{
    AlarmLogRecord log = Detailed();
    log.m_ChannelSelectionFlag = 1;
    log.m_ChannelMask = {static_cast<int32_t>(Numbers({1, 2, 3, 5, 7, 8, 9})), 0};
    std::string shown;
    EXPECT_EQ(RunOnPage(log, kOptionPage,
                        [&](CPropertySheet&, HWND page) {
                            shown = ControlText(page, IDC_ALOG_NUMBER_LIST);
                            DialogDriver::SetControlText(page, IDC_ALOG_POPUP_X, "0");
                            DialogDriver::SetControlText(page, IDC_ALOG_POPUP_Y, "0");
                            DialogDriver::SetControlText(page, IDC_ALOG_NUMBER_LIST, "3-1, 7,40-33");
                        },
                        IDOK),
              IDOK);
    EXPECT_EQ(shown, "1-3,5,7-9");
    EXPECT_EQ(log.m_ChannelSelectionFlag, 1u);
    const uint64_t expected = Numbers({1, 2, 3, 7, 33, 34, 35, 36, 37, 38, 39, 40});
    EXPECT_EQ(static_cast<uint32_t>(log.m_ChannelMask[0]), static_cast<uint32_t>(expected));
    EXPECT_EQ(static_cast<uint32_t>(log.m_ChannelMask[1]), static_cast<uint32_t>(expected >> 32));

    AlarmLogRecord empty = Detailed();
    EXPECT_EQ(RunOnPage(empty, kOptionPage,
                        [&](CPropertySheet&, HWND page) {
                            DialogDriver::SetControlText(page, IDC_ALOG_POPUP_X, "0");
                            DialogDriver::SetControlText(page, IDC_ALOG_POPUP_Y, "0");
                            Click(page, IDC_ALOG_LISTED_NUMBERS);
                        },
                        IDOK),
              IDCANCEL);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_ALOG_LIST_EMPTY));
    EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONHAND));
}

// The screen file keeps one security number of an alarm log: the second group is offered neither for
// one part nor for several, and OK leaves the record's word as it was.
TEST_F(AlarmLogOptionPageTest, TheSecondGroupIsNotOffered)
{
    for (uint32_t several : {0u, 1u})
    {
        AlarmLogRecord log = Detailed();
        log.m_MultiObjectFlag = several;
        log.m_SecondUserGroup = 9;
        bool shown = true;
        EXPECT_EQ(RunOnPage(log, kOptionPage,
                            [&](CPropertySheet&, HWND page) {
                                shown = Shown(page, IDC_ALOG_GROUP_2) || Shown(page, IDC_ALOG_GROUP_2_EDIT);
                                DialogDriver::SetControlText(page, IDC_ALOG_POPUP_X, "0");
                                DialogDriver::SetControlText(page, IDC_ALOG_POPUP_Y, "0");
                            },
                            IDOK),
                  IDOK);
        EXPECT_FALSE(shown) << "several parts " << several;
        EXPECT_EQ(log.m_SecondUserGroup, 9u) << "several parts " << several;
    }
}

// On a library screen a group of the screen's own (above the fixed ones) shows its library name while
// nothing is selected; the chosen name's number is asked inside the library bracket with the screen.
TEST_F(AlarmLogOptionPageTest, OnALibraryScreenTheChosenNameGivesTheNumber)
{
    constexpr uint32_t kScreen = 0x30009;
    PartsOnALibraryScreen();
    std::vector<std::string> asked;
    RecordingWindow users([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_SEC_GET_SECURITY_RECORD)
        {
            ListOperators(lParam);
            return 1;
        }
        if (message == WM_SEC_IS_ACTIVE)
            *reinterpret_cast<int32_t*>(lParam) = 1;
        if (message == WM_UM_GET_LIST_TEXT && wParam == ((20u << 16) | (kScreen & 0xFFFF)))
            *reinterpret_cast<CString*>(lParam) = "Line 20";
        if (message == WM_SEC_GET_GROUP_NUMBER)
        {
            const CString& name = *reinterpret_cast<CString*>(wParam);
            asked.push_back(std::string(name) + "@" + std::to_string(*reinterpret_cast<int32_t*>(lParam)));
            *reinterpret_cast<int32_t*>(lParam) = name == "Operators" ? 14 : 0;
            return 1;
        }
        return 0;
    });
    RegisterSlot(SLOT_USER_MANAGER, users.Handle());
    AlarmLogRecord log = Detailed();
    log.m_OwnerKey = kScreen;
    log.m_FirstUserGroup = 20;
    std::string shown;
    bool enabled = false;
    EXPECT_EQ(RunOnPage(log, kOptionPage,
                        [&](CPropertySheet&, HWND page) {
                            shown = ControlText(page, IDC_ALOG_GROUP_1);
                            enabled = Enabled(page, IDC_ALOG_GROUP_1);
                            ::SendDlgItemMessageA(page, IDC_ALOG_GROUP_1, CB_SETCURSEL, 1, 0);
                            ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_ALOG_GROUP_1, CBN_SELCHANGE),
                                           reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_ALOG_GROUP_1)));
                        },
                        IDOK),
              IDOK);
    EXPECT_EQ(shown, "") << "nothing is selected for the library's own group";
    const std::vector<WPARAM> names = users.WParamsOf(WM_UM_GET_LIST_TEXT);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), (20u << 16) | (kScreen & 0xFFFF)) << "its library name is asked for the display";
    EXPECT_TRUE(enabled);
    EXPECT_EQ(log.m_FirstUserGroup, 14u);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "Operators@" + std::to_string(kScreen));
    EXPECT_EQ(users.Count(WM_UM_BEGIN_LIBRARY_SCREEN), users.Count(WM_UM_END_LIBRARY_SCREEN));
    EXPECT_GT(users.Count(WM_UM_BEGIN_LIBRARY_SCREEN), 0);
}

// The alarm pages' own rule for the group lists on a library screen: a number no entry names selects
// nothing (0 alone is the none entry), and only a number above 15 is a library's own group, whose
// library name the list shows; the common pages' bound of 3 does not hold here.
TEST_F(AlarmLogOptionPageTest, OnALibraryScreenOnlyGroupsAbove15AreTheLibrarysOwn)
{
    constexpr uint32_t kScreen = 0x30009;
    PartsOnALibraryScreen();
    RecordingWindow users([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_SEC_GET_SECURITY_RECORD)
        {
            ListOperators(lParam);
            return 1;
        }
        if (message == WM_SEC_IS_ACTIVE)
            *reinterpret_cast<int32_t*>(lParam) = 1;
        if (message == WM_UM_GET_LIST_TEXT)
            *reinterpret_cast<CString*>(lParam) = ("Line " + std::to_string(wParam >> 16)).c_str();
        return 0;
    });
    RegisterSlot(SLOT_USER_MANAGER, users.Handle());
    const struct
    {
        uint32_t group;
        int selection;
        const char* displayText;
    } cases[] = {
        {0, 0, ""}, {2, -1, ""}, {4, 1, ""}, {10, -1, ""}, {15, -1, ""}, {16, -1, "Line 16"},
    };
    for (const auto& c : cases)
    {
        AlarmLogRecord log = Detailed();
        log.m_OwnerKey = kScreen;
        log.m_FirstUserGroup = c.group;
        int selection = -2;
        std::string displayText = "(no list)";
        const size_t asked = users.WParamsOf(WM_UM_GET_LIST_TEXT).size();
        RunOnPage(log, kOptionPage,
                  [&](CPropertySheet&, HWND page) {
                      selection = static_cast<int>(::SendDlgItemMessageA(page, IDC_ALOG_GROUP_1, CB_GETCURSEL, 0, 0));
                      auto* list = static_cast<CDisabledItemComboBox*>(
                          CWnd::FromHandlePermanent(::GetDlgItem(page, IDC_ALOG_GROUP_1)));
                      if (list != nullptr)
                          displayText = static_cast<LPCSTR>(list->GetDisplayText());
                  },
                  IDCANCEL);
        EXPECT_EQ(selection, c.selection) << "group " << c.group;
        EXPECT_EQ(displayText, c.displayText) << "group " << c.group;
        const std::vector<WPARAM> names = users.WParamsOf(WM_UM_GET_LIST_TEXT);
        EXPECT_EQ(names.size() > asked, c.group > 15) << "the library name is asked for group " << c.group;
    }
}

// With the installed user manager: a library screen's own group is named by the library through the
// bracket, and choosing no group there stores no group (the user manager knows no group of that name
// and leaves the screen in its answer, which is no group number).
TEST_F(AlarmLogOptionPageTest, OnALibraryScreenTheInstalledUserManagerNamesTheGroupAndNoneStoresNoGroup)
{
    constexpr uint32_t kScreen = 0x30009;
    // The user manager registers its window through the program's own hub; the fixture's comes back.
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    HINSTANCE users = AfxLoadLibrary(InstalledFile("PLUGINS\\Custel.dll").c_str());
    s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    ASSERT_NE(users, nullptr);
    PartsOnALibraryScreen();
    CString libraryName;
    {
        // the name as the user manager gives it inside its bracket
        SendToSlot(SLOT_USER_MANAGER, WM_UM_BEGIN_LIBRARY_SCREEN, 1, 0);
        SendToSlot(SLOT_USER_MANAGER, WM_UM_GET_LIST_TEXT, (20u << 16) | (kScreen & 0xFFFF),
                   reinterpret_cast<LPARAM>(&libraryName));
        SendToSlot(SLOT_USER_MANAGER, WM_UM_END_LIBRARY_SCREEN, 1, 0);
    }
    ASSERT_FALSE(libraryName.IsEmpty());
    for (bool chooseNone : {false, true})
    {
        AlarmLogRecord log = Detailed();
        log.m_OwnerKey = kScreen;
        log.m_FirstUserGroup = 20;
        std::string shown;
        EXPECT_EQ(RunOnPage(log, kOptionPage,
                            [&](CPropertySheet&, HWND page) {
                                auto* list = static_cast<CDisabledItemComboBox*>(
                                    CWnd::FromHandlePermanent(::GetDlgItem(page, IDC_ALOG_GROUP_1)));
                                shown = list != nullptr ? static_cast<LPCSTR>(list->GetDisplayText()) : "";
                                if (!chooseNone)
                                    return;
                                ::SendDlgItemMessageA(page, IDC_ALOG_GROUP_1, CB_SETCURSEL, 0, 0);
                                ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_ALOG_GROUP_1, CBN_SELCHANGE),
                                               reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_ALOG_GROUP_1)));
                            },
                            IDOK),
                  IDOK);
        EXPECT_EQ(shown, std::string(libraryName)) << "the library's name is shown while nothing is chosen";
        EXPECT_EQ(log.m_FirstUserGroup, chooseNone ? 0u : 20u) << "none chosen " << chooseNone;
    }
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    AfxFreeLibrary(users);
}
} // namespace AlarmLogOptionPageTests
