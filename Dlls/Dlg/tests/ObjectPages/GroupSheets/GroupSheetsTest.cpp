// The group property sheets (codes 89, 90, 91, 92 and 114) of the installed "Seva\SevaDlg.dll" on
// merged records, in which a field the selected parts do not share holds -1: titles, the Apply
// button, the extra button and the button row, and the group options page with its user groups from
// a user manager (a recording window in its slot), its timed and input options and Apply Now.
#include "PartSheetPageFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ObjectPages/GroupSheets/CGroupPropertiesPSheet.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "SlotTable.h"

namespace GroupSheetsTests
{
constexpr uint32_t kDiffers = 0xFFFFFFFFu;

RECT ButtonRect(CPropertySheet& sheet, int id)
{
    RECT rect = {};
    ::GetWindowRect(::GetDlgItem(sheet.GetSafeHwnd(), id), &rect);
    return rect;
}

// The sheet as the library built it: its classes live in the library, so it is reached by its name.
std::string ClassOf(CPropertySheet& sheet)
{
    return sheet.GetRuntimeClass()->m_lpszClassName;
}

class GroupSheetsTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_users.SetScript([this](UINT message, WPARAM, LPARAM lParam) { return AnswerUsers(message, lParam); });
        RegisterSlot(SLOT_USER_MANAGER, m_users.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // The user manager: groups 4 "Operators" and 5 "Engineers", active.
    LRESULT AnswerUsers(UINT message, LPARAM lParam)
    {
        if (message == WM_SEC_GET_SECURITY_RECORD)
        {
            auto* record = reinterpret_cast<AddressListSetting*>(lParam);
            for (const auto& group : {std::make_pair(4, "Operators"), std::make_pair(5, "Engineers")})
            {
                auto* entry = new IndexedNameSetting;
                entry->m_Index = group.first;
                entry->m_Name = group.second;
                record->m_Names.Add(TakeOwnership(entry));
            }
            return 1;
        }
        if (message == WM_SEC_IS_ACTIVE)
            *reinterpret_cast<int32_t*>(lParam) = 1;
        return 0;
    }

    // Opens the group sheet of the code on the merged record and runs the action on it.
    int RunSheet(int code, PartsRecord& record, const std::function<void(CPropertySheet&)>& action)
    {
        m_sheetCode = code;
        m_driver.QueueSheet([action](CPropertySheet& sheet) {
            action(sheet);
            if (sheet.GetSafeHwnd() != nullptr && ::IsWindow(sheet.GetSafeHwnd()))
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        return Run(record);
    }
    int RunOnGroupOptions(PartsRecord& record, const std::function<void(HWND page)>& action, int button)
    {
        m_sheetCode = DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET;
        return RunOnPage(record, "CGroupCommonOptionsPPage", [action](CPropertySheet&, HWND page) { action(page); },
                         button);
    }

    RecordingWindow m_users;
};

TEST(GroupSheetConversions, MagnificationCodesAndListPositions)
{
    const struct
    {
        int value, position, code;
    } cases[] = {{-1, 1, 1}, {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4},
                 {5, 1, 8}, {6, 1, 1}, {7, 1, 1}, {8, 5, 1}, {9, 1, 1}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(CGroupPropertiesPSheet::MagnificationCodeToPosition(c.value), c.position) << "code " << c.value;
        EXPECT_EQ(CGroupPropertiesPSheet::MagnificationPositionToCode(c.value), c.code) << "position " << c.value;
    }
}

// Each code builds its sheet on the merged record, in the Seva build and in an older one: the title by
// the record's kind, the Apply button with its preview caption, and the group pages of the kind's list
// that this build has.
TEST_F(GroupSheetsTest, EachCodeOpensItsSheetWithItsTitleAndTheApplyButton)
{
    BitButtonRecord bits;
    LampRecord lamps;
    KeyButtonRecord keys;
    NumInputRecord numbers;
    ChrInputRecord characters;
    NumDisplayRecord displays;
    MessageDisplayRecord messages;
    MessageSwitchRecord switches;
    const struct
    {
        int code;
        PartsRecord* record;
        const char* sheetClass;
        UINT kindText;
    } cases[] = {
        {DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET, &bits, "CGroupPropertiesButtonsPilotLampPSheet", TXT_UI_GROUP_SHEET_BUTTONS},
        {DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET, &lamps, "CGroupPropertiesButtonsPilotLampPSheet", TXT_UI_KIND_TEXT_LAMP},
        {DLG_GROUP_PROPERTIES_KEYPAD_PSHEET, &keys, "CGroupPropertiesKeyPadPSheet", TXT_UI_GROUP_SHEET_BUTTONS},
        {DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET, &numbers, "CGroupPropertiesNumCharInputPSheet", TXT_UI_KIND_TEXT_NUM_INPUT},
        {DLG_GROUP_PROPERTIES_NUM_CHAR_INPUT_PSHEET, &characters, "CGroupPropertiesNumCharInputPSheet", TXT_UI_KIND_TEXT_CHR_INPUT},
        {DLG_GROUP_PROPERTIES_NUM_DISPLAY_PSHEET, &displays, "CGroupPropertiesNumDisplayPSheet", TXT_UI_KIND_TEXT_NUM_DISPLAY},
        {DLG_GROUP_PROPERTIES_MSG_DISP_PSHEET, &messages, "CGroupPropertiesMsgDispPSheet", TXT_UI_KIND_TEXT_MESSAGE_DISPLAY},
        {DLG_GROUP_PROPERTIES_MSG_DISP_PSHEET, &switches, "CGroupPropertiesMsgDispPSheet", TXT_UI_KIND_TEXT_MESSAGE_SWITCH},
    };
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        for (const auto& c : cases)
        {
            std::string title, sheetClass, applyCaption;
            bool applyShown = false;
            std::vector<std::string> pages;
            EXPECT_EQ(RunSheet(c.code, *c.record,
                               [&](CPropertySheet& sheet)
                               {
                                   sheetClass = ClassOf(sheet);
                                   title = DialogDriver::WindowText(sheet.GetSafeHwnd());
                                   HWND apply = ::GetDlgItem(sheet.GetSafeHwnd(), kSheetApplyNow);
                                   applyShown = apply != nullptr && ::IsWindowVisible(apply);
                                   applyCaption = DialogDriver::WindowText(apply);
                                   for (int i = 0; i < sheet.GetPageCount(); ++i)
                                       pages.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
                               }),
                      IDCANCEL);
            EXPECT_EQ(sheetClass, c.sheetClass) << library << " code " << c.code;
            EXPECT_NE(title.find(UiTextOf(TXT_UI_SHEET_TITLE_PREFIX) + UiTextOf(c.kindText)),
                      std::string::npos)
                << library << " code " << c.code << " title " << title;
            EXPECT_TRUE(applyShown) << library << " code " << c.code;
            EXPECT_EQ(applyCaption, UiTextOf(TXT_UI_SHEET_APPLY_CAPTION)) << library << " code " << c.code;
            ASSERT_FALSE(pages.empty()) << library << " code " << c.code;
            EXPECT_EQ(pages.front(), "CGroupCommonViewPPage") << library << " code " << c.code;
            for (const std::string& page : pages)
                EXPECT_EQ(page.rfind("CGroup", 0), 0u)
                    << library << " code " << c.code << " has page " << page;
            // the keypad's simple view goes without the list's last page
            const bool hasOptions =
                std::find(pages.begin(), pages.end(), "CGroupCommonOptionsPPage") != pages.end();
            EXPECT_EQ(hasOptions, c.code == DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET)
                << library << " code " << c.code;
        }
    }
}

// Every group sheet makes room for its extra button left of Help, 5 pixels apart, but only the keypad
// sheet shows it; the keypad's caption setter shows it enabled or not with a new caption.
TEST_F(GroupSheetsTest, OnlyTheKeypadSheetShowsItsExtraButtonWhileEveryOneMakesRoomForIt)
{
    BitButtonRecord bits;
    KeyButtonRecord keys;
    NumDisplayRecord displays;
    const struct
    {
        int code;
        PartsRecord* record;
        bool shown;
    } cases[] = {{DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET, &bits, false},
                 {DLG_GROUP_PROPERTIES_NUM_DISPLAY_PSHEET, &displays, false},
                 {DLG_GROUP_PROPERTIES_KEYPAD_PSHEET, &keys, true}};
    for (const auto& c : cases)
    {
        bool created = false, shown = false;
        RECT ok = {}, cancel = {}, extra = {}, help = {};
        EXPECT_EQ(RunSheet(c.code, *c.record,
                           [&](CPropertySheet& sheet) {
                               auto& group = static_cast<CPartsObjectPSheet&>(sheet);
                               created = group.CreateExtraButton() != FALSE;
                               shown = ::IsWindowVisible(::GetDlgItem(sheet.GetSafeHwnd(), CPartsObjectPSheet::ID_EXTRA_BUTTON)) != FALSE;
                               ok = ButtonRect(sheet, IDOK);
                               cancel = ButtonRect(sheet, IDCANCEL);
                               extra = ButtonRect(sheet, CPartsObjectPSheet::ID_EXTRA_BUTTON);
                               help = ButtonRect(sheet, IDHELP);
                           }),
                  IDCANCEL);
        EXPECT_TRUE(created) << "code " << c.code;
        EXPECT_EQ(shown, c.shown) << "code " << c.code;
        EXPECT_EQ(extra.right + 5, help.left) << "code " << c.code;
        EXPECT_EQ(cancel.right + 5, extra.left) << "code " << c.code;
        EXPECT_EQ(ok.right + 5, cancel.left) << "code " << c.code;
    }
}

// A group whose parts do not share a user group (-1), or share one no named entry holds, opens with
// nothing chosen and keeps the number at OK; a group the engineer picks reaches every part.
TEST_F(GroupSheetsTest, OptionsPageKeepsDifferingAndUnlistedGroupsAndWritesAChosenOne)
{
    const std::string none = UiTextOf(TXT_UI_NO_USER_GROUP);
    const struct
    {
        uint32_t number;
        std::string shown;
        const char* choose; // nullptr: leave the list alone
        uint32_t saved;
    } cases[] = {{kDiffers, "<none>", nullptr, kDiffers}, {9, "<none>", nullptr, 9},     {4, "Operators", nullptr, 4},
                 {0, none, nullptr, 0},                   {kDiffers, "<none>", "Engineers", 5}, {5, "Engineers", "", 0}};
    for (const auto& c : cases)
    {
        BitButtonRecord group;
        group.m_FirstUserGroup = c.number;
        group.m_SecondUserGroup = c.number;
        std::string first, second;
        EXPECT_EQ(RunOnGroupOptions(
                      group,
                      [&](HWND page) {
                          first = SelectedText(page, IDC_OPTIONS_FIRST_GROUP);
                          second = SelectedText(page, IDC_OPTIONS_SECOND_GROUP);
                          if (c.choose != nullptr)
                              DialogDriver::ChooseListItem(page, IDC_OPTIONS_FIRST_GROUP, *c.choose != '\0' ? c.choose : none);
                      },
                      IDOK),
                  IDOK);
        EXPECT_EQ(first, c.shown) << "group " << c.number;
        EXPECT_EQ(second, c.shown) << "group " << c.number;
        EXPECT_EQ(group.m_FirstUserGroup, c.saved) << "group " << c.number;
        EXPECT_EQ(group.m_SecondUserGroup, c.number) << "group " << c.number;
    }
}

// The timed option and the input option of parts that differ (-1) stay -1 unless the boxes are
// checked; a checked timed option brings its value. Apply Now previews with the group update code.
TEST_F(GroupSheetsTest, OptionsPageKeepsDifferingOptionsAndPreviewsWithTheGroupCode)
{
    BitButtonRecord kept;
    kept.m_NumberEnabled = kDiffers;
    kept.m_Number = 0xFFFF;
    kept.OptionsCheckFlag() = kDiffers;
    EXPECT_EQ(RunOnGroupOptions(kept, [](HWND page) {
                  EXPECT_FALSE(Checked(page, IDC_OPTIONS_TIMED));
                  EXPECT_FALSE(Checked(page, IDC_OPTIONS_INPUT));
                  EXPECT_FALSE(Enabled(page, IDC_OPTIONS_TIMED_VALUE));
              }, IDOK),
              IDOK);
    EXPECT_EQ(kept.m_NumberEnabled, kDiffers);
    EXPECT_EQ(kept.m_Number, 0xFFFF);
    EXPECT_EQ(kept.OptionsCheckFlag(), kDiffers);

    BitButtonRecord set;
    set.m_NumberEnabled = kDiffers;
    set.OptionsCheckFlag() = 1;
    EXPECT_EQ(RunOnGroupOptions(set, [this](HWND page) {
                  Click(page, IDC_OPTIONS_TIMED);
                  DialogDriver::SetControlText(page, IDC_OPTIONS_TIMED_VALUE, "120");
                  Click(page, IDC_OPTIONS_INPUT);
                  m_screenObjects.Clear();
                  ::SendMessageA(::GetParent(page), WM_COMMAND, kSheetApplyNow, 0);
              }, IDOK),
              IDOK);
    EXPECT_EQ(m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES), std::vector<WPARAM>{CGroupPropertiesPSheet::kGroupUpdateCode});
    EXPECT_EQ(set.m_NumberEnabled, 1u);
    EXPECT_EQ(set.m_Number, 120);
    EXPECT_EQ(set.OptionsCheckFlag(), 0u) << "unchecked by the engineer, the 1 becomes 0";
}

// A timed value out of 0 to 600 is refused with its message, and the sheet stays open on the page.
TEST_F(GroupSheetsTest, OptionsPageRefusesATimedValueOutOfRange)
{
    BitButtonRecord group;
    group.m_NumberEnabled = kDiffers;
    m_boxes.SetDefaultAnswer(IDOK);
    EXPECT_EQ(RunOnGroupOptions(group, [](HWND page) {
                  Click(page, IDC_OPTIONS_TIMED);
                  DialogDriver::SetControlText(page, IDC_OPTIONS_TIMED_VALUE, "601");
              }, IDOK),
              IDCANCEL);
    EXPECT_EQ(group.m_NumberEnabled, kDiffers);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_TIMED_VALUE_RANGE));
}

constexpr LONG kDiffersHere = -1;

class GroupViewPageTest : public GroupSheetsTest
{
protected:
    int RunOnGroupView(int code, PartsRecord& record, const std::function<void(CPropertySheet&, HWND)>& action, int button)
    {
        m_sheetCode = code;
        return RunOnPage(record, "CGroupCommonViewPPage", action, button);
    }
    // A merged record whose parts share the size 60 x 40 and differ in their position.
    template <class Record> static void ShareSizeOnly(Record& record)
    {
        record.m_StartPoint = CPoint(kDiffersHere, kDiffersHere);
        record.m_EndPoint = CPoint(59, 39);
    }
};

// The merged geometry: X and Y the shared position, width and height one more than the record's
// right and bottom; a differing field shows empty and stays -1 unless typed, a typed one reaches the
// record (a width as width - 1).
TEST_F(GroupViewPageTest, MergedGeometryShowsSharedValuesAndKeepsDifferingOnes)
{
    const struct
    {
        const char* x;     // nullptr: left alone
        const char* width;
        CPoint start, end;
    } cases[] = {{nullptr, nullptr, {-1, -1}, {59, 39}},
                 {"10", nullptr, {10, -1}, {59, 39}},
                 {nullptr, "80", {-1, -1}, {79, 39}}};
    for (const auto& c : cases)
    {
        BitButtonRecord group;
        group.m_AppearanceMode = -1;
        ShareSizeOnly(group);
        std::vector<std::string> shown;
        EXPECT_EQ(RunOnGroupView(DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET, group,
                                 [&](CPropertySheet&, HWND page) {
                                     for (int id : {IDC_VIEW_X, IDC_VIEW_Y, IDC_VIEW_WIDTH, IDC_VIEW_HEIGHT})
                                         shown.push_back(ControlText(page, id));
                                     if (c.x != nullptr)
                                         DialogDriver::SetControlText(page, IDC_VIEW_X, c.x);
                                     if (c.width != nullptr)
                                         DialogDriver::SetControlText(page, IDC_VIEW_WIDTH, c.width);
                                 },
                                 IDOK),
                  IDOK);
        EXPECT_EQ(shown, (std::vector<std::string>{"", "", "60", "40"}));
        EXPECT_EQ(group.m_StartPoint, c.start) << (c.x ? c.x : "-") << " " << (c.width ? c.width : "-");
        EXPECT_EQ(group.m_EndPoint, c.end) << (c.x ? c.x : "-") << " " << (c.width ? c.width : "-");
    }
}

// A shared field emptied by the engineer fails with its range message, and the sheet stays open.
TEST_F(GroupViewPageTest, AnEmptiedSharedFieldIsRefused)
{
    BitButtonRecord group;
    ShareSizeOnly(group);
    EXPECT_EQ(RunOnGroupView(DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET, group,
                             [](CPropertySheet&, HWND page) { DialogDriver::SetControlText(page, IDC_VIEW_WIDTH, ""); },
                             IDOK),
              IDCANCEL);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text.rfind(UiTextOf(TXT_UI_VIEW_WIDTH), 0), 0u) << m_boxes.Last().text;
    EXPECT_EQ(group.m_EndPoint, CPoint(59, 39));
}

// Buttons that differ in their view kind open with neither radio checked, the colours disabled and
// no "no design" radio; OK keeps -1. The design lock keeps the design controls and the button
// option off.
TEST_F(GroupViewPageTest, DifferingViewKindAndTheDesignLock)
{
    BitButtonRecord differs;
    differs.m_AppearanceMode = -1;
    ShareSizeOnly(differs);
    EXPECT_EQ(RunOnGroupView(DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET, differs,
                             [](CPropertySheet&, HWND page) {
                                 EXPECT_FALSE(Checked(page, IDC_VIEW_KIND_DESIGN));
                                 EXPECT_FALSE(Checked(page, IDC_VIEW_KIND_PICTURES));
                                 EXPECT_FALSE(Shown(page, IDC_VIEW_KIND_NONE));
                                 EXPECT_FALSE(Enabled(page, IDC_VIEW_OFF_COLOUR1));
                                 EXPECT_TRUE(Enabled(page, IDC_VIEW_KIND_DESIGN));
                             },
                             IDOK),
              IDOK);
    EXPECT_EQ(differs.m_AppearanceMode, -1);

    BitButtonRecord locked;
    locked.m_AppearanceMode = 0;
    locked.m_DesignLock = 1;
    locked.ButtonOption() = 1;
    ShareSizeOnly(locked);
    EXPECT_EQ(RunOnGroupView(DLG_GROUP_PROPERTIES_BUTTONS_PILOT_LAMP_PSHEET, locked,
                             [](CPropertySheet&, HWND page) {
                                 for (int id : {IDC_VIEW_KIND_DESIGN, IDC_VIEW_KIND_PICTURES, IDC_VIEW_STATE_OFF,
                                                IDC_VIEW_STATE_ON, IDC_VIEW_CHOOSE, IDC_VIEW_BUTTON_OPTION})
                                     EXPECT_FALSE(Enabled(page, id)) << "control " << id;
                                 EXPECT_FALSE(Checked(page, IDC_VIEW_BUTTON_OPTION));
                             },
                             IDOK),
              IDOK);
    EXPECT_EQ(locked.m_AppearanceMode, 0);
    EXPECT_EQ(locked.ButtonOption(), 0u);
}

// A group of numeric displays offers the design and picture radios in every build, as the part's own
// view page does; OK without a choice keeps the kind the parts share or the -1 of parts that differ.
TEST_F(GroupViewPageTest, EachBuildsValuePartsGroupKeepsItsViewKind)
{
    const struct
    {
        const char* library;
        int32_t kind;
    } cases[] = {{"Seva\\SevaDlg.dll", -1}, {"Lobi\\LobiDlg.dll", -1}, {"Lobi\\LobiDlg.dll", 1}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        NumDisplayRecord group;
        group.m_AppearanceMode = c.kind;
        group.SecondDesignNumber() = group.FirstDesignNumber() = 3;
        ShareSizeOnly(group);
        bool radios = false;
        EXPECT_EQ(RunOnGroupView(
                      DLG_GROUP_PROPERTIES_NUM_DISPLAY_PSHEET, group,
                      [&](CPropertySheet&, HWND page)
                      { radios = Shown(page, IDC_VIEW_KIND_DESIGN) && Shown(page, IDC_VIEW_KIND_PICTURES); },
                      IDOK),
                  IDOK)
            << c.library << " " << c.kind;
        EXPECT_TRUE(radios) << c.library << " " << c.kind;
        EXPECT_EQ(group.m_AppearanceMode, c.kind) << c.library;
        EXPECT_EQ(group.SecondDesignNumber(), 3u) << c.library;
    }
}

// Apply Now previews the merged record with the group update code, in the Seva build and in an older
// one.
TEST_F(GroupViewPageTest, ApplyNowPreviewsWithTheGroupCode)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        NumDisplayRecord group;
        ShareSizeOnly(group);
        EXPECT_EQ(RunOnGroupView(
                      DLG_GROUP_PROPERTIES_NUM_DISPLAY_PSHEET, group,
                      [this](CPropertySheet& sheet, HWND page)
                      {
                          DialogDriver::SetControlText(page, IDC_VIEW_Y, "12");
                          m_screenObjects.Clear();
                          ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, kSheetApplyNow, 0);
                      },
                      IDCANCEL),
                  IDCANCEL)
            << library;
        EXPECT_EQ(m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES),
                  std::vector<WPARAM>{CGroupPropertiesPSheet::kGroupUpdateCode})
            << library;
        EXPECT_EQ(group.m_StartPoint, CPoint(-1, 12)) << library;
    }
}

// A keypad group in the simple view has no last page; the extra button brings it and takes it away
// again. Switching the extended settings off asks at OK: Cancel stays on the page with the detail
// caption, OK clears the keypad's extended fields.
TEST_F(GroupViewPageTest, TheKeypadsExtraButtonSwitchesTheLastPageAndIsConfirmed)
{
    for (int answer : {IDCANCEL, IDOK})
    {
        KeyButtonRecord group;
        ShareSizeOnly(group);
        group.ExtendedOptionFlag() = 1;
        group.m_NumberEnabled = 1;
        group.m_Number = 30;
        std::vector<int> pageCounts;
        std::string captionAfterCancel;
        bool shown = false;
        m_boxes.Queue(answer);
        const int result = RunSheet(
            DLG_GROUP_PROPERTIES_KEYPAD_PSHEET, group,
            [&](CPropertySheet& sheet) {
                HWND button = ::GetDlgItem(sheet.GetSafeHwnd(), CPartsObjectPSheet::ID_EXTRA_BUTTON);
                shown = button != nullptr && ::IsWindowVisible(button);
                pageCounts.push_back(sheet.GetPageCount());
                ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, CPartsObjectPSheet::ID_EXTRA_BUTTON, 0);
                pageCounts.push_back(sheet.GetPageCount());
                ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
                if (::IsWindow(sheet.GetSafeHwnd()))
                    captionAfterCancel = DialogDriver::WindowText(button);
            });
        EXPECT_TRUE(shown);
        EXPECT_EQ(pageCounts, (std::vector<int>{3, 2})) << "the view, text and options pages, then without the options";
        std::vector<std::string> boxes;
        for (const auto& box : m_boxes.Boxes())
            boxes.push_back(box.text);
        EXPECT_EQ(boxes, std::vector<std::string>(answer == IDCANCEL ? 1 : 2, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE)));
        if (answer == IDCANCEL)
        {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(captionAfterCancel, UiTextOf(TXT_UI_SHOW_DETAIL_VIEW));
            EXPECT_EQ(group.m_Number, 30);
        }
        else
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(group.m_NumberEnabled, 0u);
            EXPECT_EQ(group.m_Number, 0);
            EXPECT_EQ(group.ExtendedOptionFlag(), 0u);
        }
    }
}
} // namespace GroupSheetsTests
