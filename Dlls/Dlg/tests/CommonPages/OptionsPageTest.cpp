// The options page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll", on its template of
// "Seva\LexiroEn.dll": the user groups from the user manager (a recording window in its slot), the
// timed option with its check, the input option; OK, Apply, a refused OK and Cancel.
#include "PartSheetPageFixture.h"

#include <string>
#include <vector>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "SlotTable.h"

namespace OptionsPageTests
{
constexpr uint32_t kScreen = 0x20007;

class OptionsPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_users.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return AnswerUsers(message, wParam, lParam); });
        m_project.SetScript([this](UINT message, WPARAM, LPARAM) -> LRESULT {
            return message == WM_PM_IS_LIBRARY_SCREEN && m_libraryScreen ? 1 : 0;
        });
        RegisterSlot(SLOT_USER_MANAGER, m_users.Handle());
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
    }

    // The user manager: groups 4 "Operators", 5 "Engineers", 6 without a name, 5 again as "Engineers B";
    // a library screen names group 9 "Line 9" and gives "Operators" the number 14 there.
    LRESULT AnswerUsers(UINT message, WPARAM wParam, LPARAM lParam)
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
        if (message == WM_UM_GET_LIST_TEXT && wParam == ((9u << 16) | (kScreen & 0xFFFF)))
            *reinterpret_cast<CString*>(lParam) = "Line 9";
        if (message == WM_SEC_GET_GROUP_NUMBER)
        {
            const CString& name = *reinterpret_cast<CString*>(wParam);
            m_askedNumbers.push_back(std::string(name) + "@" + std::to_string(*reinterpret_cast<int32_t*>(lParam)));
            *reinterpret_cast<int32_t*>(lParam) = name == "Operators" ? 14 : 0;
            return 1;
        }
        if (message == WM_UM_EDIT_GROUPS)
        {
            auto* request = reinterpret_cast<AddressListSetting*>(lParam);
            m_editRequests.push_back(std::to_string(request->m_ListFlag5) + ":" + std::string(request->m_GroupChoiceName));
            request->m_GroupChoiceNumber = m_editAnswerNumber;
            return m_editAnswer;
        }
        return 0;
    }

    int Run(PartsRecord* record) { return PartSheetPageFixture::Run(*record); }
    // Runs the sheet on the options page with the action, then presses the button.
    int RunOnOptions(PartsRecord& record, const std::function<void(HWND page)>& action, int button)
    {
        record.m_OwnerKey = kScreen;
        // the multi button's General page shows the options page only in the detail view
        if (auto* button = dynamic_cast<MultiButtonRecord*>(&record))
            button->m_CommentFlag = 1;
        return RunOnPage(record, "CCommonOptionsPPage", [action](CPropertySheet&, HWND page) { action(page); },
                         button);
    }

    std::vector<std::pair<int16_t, std::string>> m_groups = {{4, "Operators"}, {5, "Engineers"}, {6, ""}, {5, "Engineers B"}};
    bool m_libraryScreen = false;
    LRESULT m_editAnswer = 0;
    uint32_t m_editAnswerNumber = 0;
    std::vector<std::string> m_editRequests;
    std::vector<std::string> m_askedNumbers;
    RecordingWindow m_users;
    RecordingWindow m_project;
};

// Each group number opens with its entry: none and the fixed groups without a name of their own on the
// first entry (UI text 7), a named group by its name (the last entry of that number), a number no entry
// holds with nothing selected; OK keeps that number rather than writing -1. The Seva and an older build
// alike, on the owner-drawn list that shows its display text without a selection.
TEST_F(OptionsPageTest, GroupNumbersOpenOnTheirEntriesAndAnUnlistedNumberIsKept)
{
    const std::string none = UiTextOf(TXT_UI_NO_USER_GROUP);
    const struct
    {
        uint32_t number;
        std::string shown;
    } cases[] = {{0, none}, {2, none}, {4, "Operators"}, {5, "Engineers B"}, {6, "<none>"}, {9, "<none>"}};
    for (const char* library : {"Seva\\SevaDlg.dll", "Cimo\\CimoDlg.dll"})
    {
        UseSeriesLibrary(library);
        for (const auto& c : cases)
        {
            MultiButtonRecord part;
            part.m_FirstUserGroup = c.number;
            part.m_SecondUserGroup = c.number;
            std::string first, second;
            std::vector<std::string> items;
            EXPECT_EQ(RunOnOptions(
                          part,
                          [&](HWND page)
                          {
                              first = SelectedText(page, IDC_OPTIONS_FIRST_GROUP);
                              second = SelectedText(page, IDC_OPTIONS_SECOND_GROUP);
                              const LRESULT count =
                                  ::SendDlgItemMessageA(page, IDC_OPTIONS_FIRST_GROUP, CB_GETCOUNT, 0, 0);
                              items.assign(static_cast<size_t>(count), std::string());
                          },
                          IDOK),
                      IDOK);
            EXPECT_EQ(first, c.shown) << library << " group " << c.number;
            EXPECT_EQ(second, c.shown) << library << " group " << c.number;
            EXPECT_EQ(items.size(), 4u) << "the first entry and the three named groups";
            const uint32_t kept = c.shown == none ? 0 : c.number;
            EXPECT_EQ(part.m_FirstUserGroup, kept) << library << " group " << c.number;
            EXPECT_EQ(part.m_SecondUserGroup, kept) << library << " group " << c.number;
        }
    }
}

// A chosen group, the timed option with its value and the input option reach the record at OK; Cancel
// after a change in the page leaves the record as the last kill-active left it, and the caller keeps
// nothing then.
TEST_F(OptionsPageTest, OkWritesTheGroupsTheTimedValueAndTheInputOption)
{
    PrintButtonRecord part;
    part.m_CommentFlag = 1; // the detail view, where the sheet shows this page
    part.m_FirstUserGroup = 5;
    bool inputShown = false;
    EXPECT_EQ(RunOnOptions(
                  part,
                  [&](HWND page) {
                      EXPECT_TRUE(DialogDriver::ChooseListItem(page, IDC_OPTIONS_FIRST_GROUP, "Operators"));
                      EXPECT_TRUE(DialogDriver::ChooseListItem(page, IDC_OPTIONS_SECOND_GROUP, "Engineers B"));
                      EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page, IDC_OPTIONS_TIMED_VALUE)));
                      Click(page, IDC_OPTIONS_TIMED);
                      EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, IDC_OPTIONS_TIMED_VALUE)));
                      DialogDriver::SetControlText(page, IDC_OPTIONS_TIMED_VALUE, "120");
                      inputShown = ::IsWindowVisible(::GetDlgItem(page, IDC_OPTIONS_INPUT)) != FALSE;
                      Click(page, IDC_OPTIONS_INPUT);
                  },
                  IDOK),
              IDOK);
    EXPECT_TRUE(inputShown);
    EXPECT_EQ(part.m_FirstUserGroup, 4u);
    EXPECT_EQ(part.m_SecondUserGroup, 5u);
    EXPECT_EQ(part.m_NumberEnabled, 1u);
    EXPECT_EQ(static_cast<int16_t>(part.m_Number), 120);
    EXPECT_EQ(part.m_field9[0], 1u);
    EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 0) << "OK previews nothing";

    // The timed option switched off writes the value 0; checked again it shows the record's value.
    std::string shownAgain;
    EXPECT_EQ(RunOnOptions(
                  part,
                  [&](HWND page) {
                      EXPECT_TRUE(Checked(page, IDC_OPTIONS_TIMED));
                      Click(page, IDC_OPTIONS_TIMED);
                      Click(page, IDC_OPTIONS_TIMED);
                      shownAgain = DialogDriver::WindowText(::GetDlgItem(page, IDC_OPTIONS_TIMED_VALUE));
                      Click(page, IDC_OPTIONS_TIMED);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(shownAgain, "120");
    EXPECT_EQ(part.m_NumberEnabled, 0u);
    EXPECT_EQ(part.m_Number, 0u);
}

// The timed value must lie within 0 to 600: 601 and an empty value are refused with message 5101, the
// focus in the value with its text selected, and Apply sends nothing and clears the sheet's flag; 0 and
// 600 pass and Apply hands the record to the screen-object library with update code 0.
TEST_F(OptionsPageTest, TheTimedValueIsCheckedAtApplyAndOk)
{
    const struct
    {
        std::string value;
        bool accepted;
    } cases[] = {{"601", false}, {"", false}, {"abc", true}, {"0", true}, {"600", true}};
    for (const auto& c : cases)
    {
        MultiButtonRecord part;
        part.m_NumberEnabled = 1;
        part.m_Number = 30;
        m_screenObjects.Clear();
        m_boxes.SetDefaultAnswer(IDOK);
        const size_t boxesBefore = m_boxes.Count();
        HWND focus = nullptr, edit = nullptr;
        DWORD selection = 0;
        EXPECT_EQ(RunOnOptions(
                      part,
                      [&](HWND page) {
                          edit = ::GetDlgItem(page, IDC_OPTIONS_TIMED_VALUE);
                          DialogDriver::SetControlText(page, IDC_OPTIONS_TIMED_VALUE, c.value);
                          ::SendMessageA(::GetParent(page), WM_COMMAND, kSheetApplyNow, 0);
                          focus = ::GetFocus();
                          selection = static_cast<DWORD>(::SendMessageA(edit, EM_GETSEL, 0, 0));
                      },
                      IDCANCEL),
                  IDCANCEL);
        EXPECT_EQ(m_boxes.Count() - boxesBefore, c.accepted ? 0u : 1u) << "value '" << c.value << "'";
        EXPECT_EQ(m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES),
                  c.accepted ? std::vector<WPARAM>{0} : std::vector<WPARAM>{})
            << "value '" << c.value << "'";
        if (!c.accepted)
        {
            EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_TIMED_VALUE_RANGE));
            EXPECT_EQ(focus, edit);
            EXPECT_EQ(HIWORD(selection), c.value.size());
        }
    }

    // OK refused: the sheet stays open until the driver cancels it.
    MultiButtonRecord refused;
    refused.m_NumberEnabled = 1;
    refused.m_CommentFlag = 1; // the detail view, where the button shows its options page
    const int before = m_driver.Refused();
    m_boxes.SetDefaultAnswer(IDOK);
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        ASSERT_TRUE(ShowPageOfClass(sheet, "CCommonOptionsPPage"));
        DialogDriver::SetControlText(sheet.GetActivePage()->GetSafeHwnd(), IDC_OPTIONS_TIMED_VALUE, "700");
        DialogDriver::PressSheetButton(sheet, IDOK);
    });
    EXPECT_EQ(Run(&refused), IDCANCEL);
    EXPECT_EQ(m_driver.Refused(), before + 1);
}

// On a library screen the groups go by the screen's own names: a group of its own shows its name
// while nothing is selected, Apply and OK ask the numbers of the chosen names with the screen key,
// every request inside the library bracket; the group dialog gets request 163 with the selected name.
TEST_F(OptionsPageTest, OnALibraryScreenTheGroupsGoByTheirNames)
{
    m_libraryScreen = true;
    MultiButtonRecord part;
    part.m_FirstUserGroup = 9;
    part.m_SecondUserGroup = 4;
    m_editAnswer = 1;
    m_editAnswerNumber = 0;
    std::string firstShown, afterEdit;
    EXPECT_EQ(RunOnOptions(
                  part,
                  [&](HWND page) {
                      firstShown = SelectedText(page, IDC_OPTIONS_FIRST_GROUP);
                      Click(page, IDC_OPTIONS_SECOND_GROUP_EDIT);
                      afterEdit = SelectedText(page, IDC_OPTIONS_SECOND_GROUP);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(firstShown, "<none>");
    EXPECT_EQ(m_editRequests, std::vector<std::string>{"163:Operators"});
    EXPECT_EQ(afterEdit, UiTextOf(TXT_UI_NO_USER_GROUP)) << "answer 1 with number 0: no group";
    EXPECT_EQ(part.m_FirstUserGroup, 9u) << "nothing selected keeps the number";
    EXPECT_EQ(part.m_SecondUserGroup, 0u) << "the first entry's name has no number";
    EXPECT_FALSE(m_askedNumbers.empty());
    for (const std::string& asked : m_askedNumbers)
        EXPECT_EQ(asked.substr(asked.find('@')), "@" + std::to_string(kScreen));
    EXPECT_EQ(m_users.Count(WM_UM_BEGIN_LIBRARY_SCREEN), m_users.Count(WM_UM_END_LIBRARY_SCREEN));
    EXPECT_GT(m_users.Count(WM_UM_GET_LIST_TEXT), 0);
    std::vector<WPARAM> texts = m_users.WParamsOf(WM_UM_GET_LIST_TEXT);
    EXPECT_EQ(texts.front(), (9u << 16) | (kScreen & 0xFFFF));

    // Without a user manager the lists hold the first entry only and the group controls are off.
    RegisterSlot(SLOT_USER_MANAGER, nullptr);
    m_libraryScreen = false;
    MultiButtonRecord alone;
    LRESULT count = 0;
    bool enabled = true;
    EXPECT_EQ(RunOnOptions(
                  alone,
                  [&](HWND page) {
                      count = ::SendDlgItemMessageA(page, IDC_OPTIONS_FIRST_GROUP, CB_GETCOUNT, 0, 0);
                      enabled = ::IsWindowEnabled(::GetDlgItem(page, IDC_OPTIONS_FIRST_GROUP)) != FALSE;
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(alone.m_FirstUserGroup, 0u);
}
} // namespace OptionsPageTests
