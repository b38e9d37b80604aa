// The options page of the inputs, displays and lamps in the part sheet (code 22) of the installed
// "Seva\SevaDlg.dll", on its template of "Seva\LexiroEn.dll", with the installed script manager
// checking the conditions; the user, project and device managers and the screen-object library are
// recording windows. The controls by kind, the groups (an item's group number, never its place), the
// conditions with their check, tag handles and stored text; OK, Apply and a refused OK.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommonPages/COptionsPPage.h"
#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "PartSheetPageFixture.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace PartOptionPageTests
{
constexpr int kApplyNow = kSheetApplyNow;
constexpr uint32_t kScreen = 0x20007;
constexpr uint32_t kFirstTagHandle = 0x700;

class PartOptionPageTest : public PartSheetPageFixture
{
protected:
    static void SetUpTestSuite()
    {
        PartSheetPageFixture::SetUpTestSuite();
        s_scripts = AfxLoadLibrary(InstalledFile("Seva\\SevaScriptManager.dll").c_str());
    }
    static void TearDownTestSuite()
    {
        if (s_scripts != nullptr)
            AfxFreeLibrary(s_scripts);
        s_scripts = nullptr;
        PartSheetPageFixture::TearDownTestSuite();
    }
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        ASSERT_NE(s_scripts, nullptr);
        ASSERT_NE(GetSlotWindow(SLOT_SCRIPT_MANAGER), nullptr);
        m_users.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerUsers(message, wParam, lParam); });
        m_project.SetScript([this](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message == WM_PM_GET_PROJECT_SETTINGS)
            {
                auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
                settings->m_TagProtocolKind = m_tagProtocolKind;
                settings->m_ProtocolName = m_protocolName.c_str();
                return 1;
            }
            return 0;
        });
        m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerDevices(message, wParam, lParam); });
        RegisterSlot(SLOT_USER_MANAGER, m_users.Handle());
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
    }

    // Groups 4 "Operators", 5 "Engineers", 9 "Service": the list's places differ from the numbers.
    LRESULT AnswerUsers(UINT message, WPARAM, LPARAM lParam)
    {
        if (message == WM_SEC_GET_SECURITY_RECORD)
        {
            auto* record = reinterpret_cast<AddressListSetting*>(lParam);
            for (const auto& group : m_groups)
            {
                auto* entry = new IndexedNameSetting;
                entry->m_Index = group.first;
                entry->m_Name = group.second.c_str();
                record->m_Names.Add(TakeOwnership(entry));
            }
            return 1;
        }
        if (message == WM_SEC_IS_ACTIVE)
            *reinterpret_cast<int32_t*>(lParam) = 1;
        return 0;
    }

    // Every looked-up tag gets the next handle; a bracketed text with "tag" in it reads as a tag.
    LRESULT AnswerDevices(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_DM_FIND_TAG)
        {
            auto* request = reinterpret_cast<AddressTextRequest*>(wParam);
            m_lookups.push_back(std::to_string(request->m_Usage) + ":" + std::string(request->m_AddressText));
            *reinterpret_cast<uint32_t*>(lParam) = kFirstTagHandle + static_cast<uint32_t>(m_lookups.size()) - 1;
            return 1;
        }
        if (message == WM_DM_VALIDATE_ADDRESS)
        {
            auto* request = reinterpret_cast<AddressTextRequest*>(lParam);
            request->m_TextKind = std::string(request->m_AddressText).find("tag") != std::string::npos ? DM_TEXT_ROC_TAG
                                                                                                    : DM_TEXT_DEVICE_ADDRESS;
            return 1;
        }
        return 0;
    }

    // Runs the sheet on the options page with the action, then presses the button (and Cancel after
    // anything but OK and Cancel).
    int RunOnOptions(PartsRecord& record, const std::function<void(HWND page)>& action, int button)
    {
        m_driver.QueueSheet([&, action, button](CPropertySheet& sheet) {
            ASSERT_TRUE(DialogDriver::ShowPageWith(sheet, IDC_OPTION_DISPLAY_GROUP));
            action(sheet.GetActivePage()->GetSafeHwnd());
            PartSheetPageFixture::GiveFirstPageAnAddress(sheet);
            DialogDriver::PressSheetButton(sheet, button);
            if (button != IDCANCEL && button != IDOK)
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        record.m_OwnerKey = kScreen;
        // a numerical or character input's or a pilot lamp's sheet holds the options page only in the
        // detail view
        if (dynamic_cast<NumInputRecord*>(&record) != nullptr || dynamic_cast<ChrInputRecord*>(&record) != nullptr ||
            dynamic_cast<LampRecord*>(&record) != nullptr)
            record.m_CommentFlag = 1;
        return Run(record);
    }

    int TagModeSwitches(LPARAM state) const
    {
        int count = 0;
        for (const auto& message : m_devices.Received())
            if (message.message == WM_DM_TAG_ADDRESS_MODE && message.lParam == state)
                ++count;
        return count;
    }

    static HINSTANCE s_scripts;
    std::vector<std::pair<int16_t, std::string>> m_groups = {{4, "Operators"}, {5, "Engineers"}, {9, "Service"}};
    uint32_t m_tagProtocolKind = 1;
    std::string m_protocolName = "Serial";
    std::vector<std::string> m_lookups;
    RecordingWindow m_users;
    RecordingWindow m_project;
};

HINSTANCE PartOptionPageTest::s_scripts = nullptr;

// Which rows each kind shows and which it lets the user change: a numerical input in input mode 2 or 3
// (or a damaged mode, read as 0) locks its conditions and option, a character input keeps its option
// and has no conditions, a lamp and a calendar show only the display group, a numerical display the
// display group and the display condition.
TEST_F(PartOptionPageTest, EachKindShowsItsRowsAndTheInputModeLocksTheConditions)
{
    struct Rows
    {
        bool operation, input, display, option;
        bool inputEnabled, displayEnabled, optionEnabled;
    };
    const struct
    {
        const char* name;
        std::function<PartsRecord*()> make;
        Rows expected;
    } cases[] = {
        {"numerical input, mode 0", [] { return new NumInputRecord; }, {true, true, true, true, true, true, true}},
        {"numerical input, mode 2",
         [] {
             auto* input = new NumInputRecord;
             input->InputMode() = 2;
             return input;
         },
         {true, true, true, true, false, false, false}},
        {"numerical input, mode 3",
         [] {
             auto* input = new NumInputRecord;
             input->InputMode() = 3;
             return input;
         },
         {true, true, true, true, false, false, false}},
        {"numerical input, damaged mode",
         [] {
             auto* input = new NumInputRecord;
             input->InputMode() = 77;
             return input;
         },
         {true, true, true, true, true, true, true}},
        {"character input", [] { return new ChrInputRecord; }, {true, false, false, true, true, true, true}},
        {"pilot lamp", [] { return new LampRecord; }, {false, false, false, false, true, true, false}},
        {"calendar",
         [] {
             auto* calendar = new CalendarRecord;
             calendar->m_CommentFlag = 1; // the detail view, which shows the Option page
             return calendar;
         },
         {false, false, false, false, true, true, false}},
        {"numerical display",
         [] {
             auto* display = new NumDisplayRecord;
             display->m_CommentFlag = 1; // the detail view, which shows the Option page
             return display;
         },
         {false, false, true, false, true, true, false}},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<PartsRecord> part(c.make());
        Rows seen = {};
        EXPECT_EQ(RunOnOptions(
                      *part,
                      [&](HWND page) {
                          seen = {Shown(page, IDC_OPTION_OPERATION_GROUP), Shown(page, IDC_OPTION_CONDITION1),
                                  Shown(page, IDC_OPTION_CONDITION2), Shown(page, IDC_OPTION_CHECK),
                                  Enabled(page, IDC_OPTION_CONDITION1), Enabled(page, IDC_OPTION_CONDITION2),
                                  Enabled(page, IDC_OPTION_CHECK)};
                          EXPECT_TRUE(Shown(page, IDC_OPTION_DISPLAY_GROUP)) << c.name;
                          EXPECT_FALSE(Enabled(page, IDC_OPTION_CONDITION1_TEXT)) << c.name << ": unchecked";
                      },
                      IDCANCEL),
                  IDCANCEL);
        EXPECT_EQ(seen.operation, c.expected.operation) << c.name;
        EXPECT_EQ(seen.input, c.expected.input) << c.name;
        EXPECT_EQ(seen.display, c.expected.display) << c.name;
        EXPECT_EQ(seen.option, c.expected.option) << c.name;
        if (c.expected.input || c.expected.display)
        {
            EXPECT_EQ(seen.inputEnabled, c.expected.inputEnabled) << c.name;
            EXPECT_EQ(seen.displayEnabled, c.expected.displayEnabled) << c.name;
        }
        if (c.expected.option)
        {
            EXPECT_EQ(seen.optionEnabled, c.expected.optionEnabled) << c.name;
        }
    }
}

// Choosing a group writes the item's group number into the record at once, so that an Apply from
// another page shows the part with that group; a stored group the list no longer holds shows blank and
// stays, a fixed group without a name shows the none entry.
TEST_F(PartOptionPageTest, AChosenGroupIsTheItemsNumberEvenWhenAnotherPageApplies)
{
    NumInputRecord part;
    part.m_FirstUserGroup = 12;
    part.m_SecondUserGroup = 2;
    std::string display, operation;
    uint32_t appliedDisplay = 0, appliedOperation = 0;
    m_screenObjects.SetScript([&](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_SE_APPLY_DIALOG_CHANGES)
        {
            auto* applied = reinterpret_cast<PartsRecord*>(lParam);
            appliedDisplay = applied->m_FirstUserGroup;
            appliedOperation = applied->m_SecondUserGroup;
        }
        return 1;
    });
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        ASSERT_TRUE(DialogDriver::ShowPageWith(sheet, IDC_OPTION_DISPLAY_GROUP));
        HWND page = sheet.GetActivePage()->GetSafeHwnd();
        display = SelectedText(page, IDC_OPTION_DISPLAY_GROUP);
        operation = SelectedText(page, IDC_OPTION_OPERATION_GROUP);
        EXPECT_TRUE(DialogDriver::ChooseListItem(page, IDC_OPTION_DISPLAY_GROUP, "Service"));
        EXPECT_TRUE(DialogDriver::ChooseListItem(page, IDC_OPTION_OPERATION_GROUP, "Engineers"));
        ASSERT_TRUE(DialogDriver::ShowPage(sheet, 0));
        PartSheetPageFixture::GiveFirstPageAnAddress(sheet);
        DialogDriver::PressSheetButton(sheet, kApplyNow);
        DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    part.m_OwnerKey = kScreen;
    part.m_EndPoint = CPoint(49, 29);
    part.m_CommentFlag = 1; // the detail view, which holds the options page
    EXPECT_EQ(m_createDialog(DLG_PARTS_OBJECT_PSHEET, &part), IDCANCEL);
    EXPECT_EQ(display, "<none>") << "group 12 is gone";
    EXPECT_EQ(operation, UiTextOf(TXT_UI_NO_USER_GROUP));
    EXPECT_EQ(appliedDisplay, 9u) << "the item's number, not its place 3";
    EXPECT_EQ(appliedOperation, 5u) << "the item's number, not its place 2";
}

// With no user manager the page opens with the none entries and disabled rows, and OK writes 0 for
// both groups.
TEST_F(PartOptionPageTest, WithoutAUserManagerBothGroupsBecomeNone)
{
    s_process->Table().RegisterSlot(SLOT_USER_MANAGER, nullptr);
    NumInputRecord part;
    part.m_FirstUserGroup = 2;
    part.m_SecondUserGroup = 3;
    int items = -1;
    bool rowEnabled = true;
    EXPECT_EQ(RunOnOptions(
                  part,
                  [&](HWND page) {
                      items = static_cast<int>(::SendDlgItemMessageA(page, IDC_OPTION_DISPLAY_GROUP, CB_GETCOUNT, 0, 0));
                      rowEnabled = Enabled(page, IDC_OPTION_DISPLAY_GROUP);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(items, 1);
    EXPECT_FALSE(rowEnabled);
    EXPECT_EQ(part.m_FirstUserGroup, 0u);
    EXPECT_EQ(part.m_SecondUserGroup, 0u);
}

// An enabled condition without text is refused with message 338 and the focus in its edit; the text
// entered then passes the script manager's check, its tag references become handles (kind 6), and the
// record keeps the user's expression, never the check's wrapped text: a second OK checks it again as it
// stands.
TEST_F(PartOptionPageTest, ConditionsAreCheckedAndStoredAsTheUserWroteThem)
{
    NumInputRecord part;
    m_boxes.SetDefaultAnswer(IDOK);
    EXPECT_EQ(RunOnOptions(
                  part,
                  [&](HWND page) {
                      Click(page, IDC_OPTION_CONDITION1);
                      EXPECT_TRUE(Enabled(page, IDC_OPTION_CONDITION1_TEXT));
                  },
                  IDOK),
              IDCANCEL)
        << "the refused OK leaves the sheet open";
    ASSERT_GE(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_OBJLIST_CONDITION_EMPTY));

    part.m_Condition1Enabled = 0;
    EXPECT_EQ(RunOnOptions(
                  part,
                  [&](HWND page) {
                      Click(page, IDC_OPTION_CONDITION1);
                      DialogDriver::SetControlText(page, IDC_OPTION_CONDITION1_TEXT, "  @ + [PLC1: D 100] ");
                      Click(page, IDC_OPTION_CONDITION2);
                      DialogDriver::SetControlText(page, IDC_OPTION_CONDITION2_TEXT, "@*2");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(part.m_Condition1Enabled, 1u);
    EXPECT_STREQ(part.m_ConditionTexts[0], "@ + [PLC1:D100]");
    EXPECT_EQ(part.m_Condition2Enabled, 1u);
    EXPECT_STREQ(part.m_ConditionTexts[1], "@*2");
    // The sheet's OK checks every page and the page's OK checks once more, on the text the first check
    // left in the edit: each check looks the references up anew and the last lookup's handle stays.
    ASSERT_FALSE(m_lookups.empty());
    // (the General page stores the input address "D1" under kind 2 besides, and the compiler, which
    // the check runs, finds each new reference's text as an address field's text, under kind 0)
    for (const std::string& lookup : m_lookups)
        if (lookup != "2:D1" && lookup.substr(0, 2) != "0:")
        {
            EXPECT_EQ(lookup.substr(0, 2), "6:") << lookup;
        }
    for (const std::string& lookup : m_lookups)
        if (lookup.substr(0, 2) == "0:")
        {
            EXPECT_TRUE(lookup == "0:PLC1: D 100" || lookup == "0:PLC1:D100") << lookup;
        }
    EXPECT_EQ(m_lookups.back(), "6:PLC1:D100");
    ASSERT_EQ(part.m_ConditionTagHandles[0].GetSize(), 1);
    EXPECT_EQ(part.m_ConditionTagHandles[0][0], kFirstTagHandle + m_lookups.size() - 1);
    EXPECT_EQ(part.m_ConditionTagHandles[1].GetSize(), 0);

    // Opened again, the stored text passes as it stands and stays the same.
    EXPECT_EQ(RunOnOptions(part, [](HWND) {}, IDOK), IDOK);
    EXPECT_STREQ(part.m_ConditionTexts[0], "@ + [PLC1:D100]");
    EXPECT_STREQ(part.m_ConditionTexts[1], "@*2");
}

// A rejected expression: the script manager's report is shown and the focus goes to the edit that had
// the error; OK and Apply are refused, Apply previews nothing and clears the sheet's flag, and the tag
// mode a tag-name project switched on is off again.
TEST_F(PartOptionPageTest, ARejectedConditionKeepsThePageAndSwitchesTheTagModeOff)
{
    m_tagProtocolKind = 2;
    NumDisplayRecord part;
    part.m_CommentFlag = 1; // the detail view, which shows the detail pages
    part.m_Condition2Enabled = 1;
    part.m_ConditionTexts[1] = "@ = 5";
    m_boxes.SetDefaultAnswer(IDOK);
    HWND focused = nullptr, edit = nullptr;
    EXPECT_EQ(RunOnOptions(
                  part,
                  [&](HWND page) {
                      edit = ::GetDlgItem(page, IDC_OPTION_CONDITION2_TEXT);
                      ::SendMessageA(page, WM_COMMAND, kApplyNow, 0);
                      focused = ::GetFocus();
                  },
                  IDOK),
              IDCANCEL);
    EXPECT_EQ(focused, edit);
    EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 0);
    ASSERT_GE(m_boxes.Count(), 2u) << "the report at Apply and again at OK";
    EXPECT_EQ(m_boxes.Last().helpId, 16u);
    EXPECT_GE(TagModeSwitches(1), 2);
    EXPECT_EQ(TagModeSwitches(1), TagModeSwitches(0));
    EXPECT_STREQ(part.m_ConditionTexts[1], "@ = 5") << "the refused text is not stored";
}

// The text back from the check: the wrapper goes, blanks around and inside bracketed device addresses
// go, a tag keeps its blanks; a text without the wrapper is kept as it stands.
TEST_F(PartOptionPageTest, TheCheckedTextIsUnwrappedAndItsAddressesPacked)
{
    const struct
    {
        const char* checked;
        const char* stored;
    } cases[] = {
        {"RETURN = @*2;", "@*2"},
        {"RETURN =  @ + [PLC1: D 100] ;", "@ + [PLC1:D100]"},
        {"RETURN = @ + [my tag 1] + [ D 2 ];", "@ + [my tag 1] + [D2]"},
        {"RETURN = @ + [D[ 1 ]];", "@ + [D[1]]"},
        {"@ & 3", "@ & 3"},
        {"RETURN = @ + [D 1;", "@ + [D 1"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(COptionsPPage::NormalisedExpression(c.checked, false), c.stored) << c.checked;
}
} // namespace PartOptionPageTests
