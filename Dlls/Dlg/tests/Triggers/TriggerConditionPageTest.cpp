// The trigger-condition page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll", with the
// installed trigger-condition library: what each of the 26 part kinds is offered, the kind changes,
// Apply's checks and commits (and OK's in a project with controller-native tags), the library's
// refusal, the second condition of the kinds without one, the condition editor and the device browser.
#include "TriggerConditionFixture.h"

#include <functional>
#include <memory>

#include "CDialog.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaTriggerDialogIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TimerRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace TriggerConditionPageTests
{
constexpr const char* kPage = "CTriggerConditionPPage";
constexpr int CPartsObjectPSheet_ExtraButton = 100;

class TriggerConditionPageTest : public TriggerConditionFixture
{
protected:
    // Runs the sheet on the page with the action, then the button.
    // The buttons' and inputs' sheets hold the page in their detail view: the record opens in it.
    int OnPage(PartsRecord& record, const PageAction& action, int button = IDCANCEL)
    {
        record.m_CommentFlag = 1;
        return RunOnPage(record, kPage, action, button);
    }
};

struct Offer
{
    std::vector<int> firstKinds;
    int noneText; // the text of item 0; 0 without one
    bool second;
    bool firstGroup;
};

// Every kind that lists the page: the items of the kind combos, the item 0's text, which groups show;
// none is offered an option beside its condition (no screen record keeps one).
TEST_F(TriggerConditionPageTest, EachPartKindIsOfferedItsKindsGroupsAndOptions)
{
    const std::vector<int> button = {0, 1, 2, 6};
    const std::vector<int> command = {4, 5, 3, 6};
    const Offer buttonOffer = {button, TXT_UI_TRIGGER_1_NONE, true, true};
    const Offer commandOffer = {command, 0, false, true};
    const struct
    {
        const char* name;
        std::function<PartsRecord*()> make;
        Offer offer;
    } cases[] = {
        {"bit button", [] { return new BitButtonRecord; }, buttonOffer},
        {"word button", [] { return new WordButtonRecord; }, buttonOffer},
        {"screen button", [] { return new ScreenButtonRecord; }, buttonOffer},
        {"key button", [] { return new KeyButtonRecord; }, buttonOffer},
        {"selector switch", [] { return new SelectorSwitchRecord; }, buttonOffer},
        {"potentiometer", [] { return new PotentioMeterRecord; }, buttonOffer},
        {"numerical input", [] { return new NumInputRecord; }, buttonOffer},
        {"character input", [] { return new ChrInputRecord; }, buttonOffer},
        {"print button", [] { return new PrintButtonRecord; }, buttonOffer},
        {"multi button", [] { return new MultiButtonRecord; }, buttonOffer},
        {"lamp", [] { return new LampRecord; }, {{1, 2, 6}, 0, true, true}},
        {"message switch", [] { return new MessageSwitchRecord; }, {button, TXT_UI_TRIGGER_1_NONE, true, false}},
        {"multi lamp", [] { return new MultiLampRecord; }, {button, TXT_UI_TRIGGER_1_NONE, true, false}},
        {"picture display", [] { return new PictureDisplayRecord; }, {button, TXT_UI_TRIGGER_2_NONE, false, true}},
        {"message display", [] { return new MessageDisplayRecord; }, {button, TXT_UI_TRIGGER_2_NONE, false, true}},
        {"numerical display", [] { return new NumDisplayRecord; }, {button, TXT_UI_TRIGGER_2_NONE, false, true}},
        {"bar graph", [] { return new BarGraphRecord; }, {button, TXT_UI_TRIGGER_NOT_TRIGGERED, false, true}},
        {"trend chart", [] { return new TrendChartRecord; }, {button, TXT_UI_TRIGGER_NOT_TRIGGERED, false, true}},
        {"calendar", [] { return new CalendarRecord; }, {button, TXT_UI_TRIGGER_2_NONE, false, true}},
        {"bit command", [] { return new BitCommandRecord; }, commandOffer},
        {"word command", [] { return new WordCommandRecord; }, commandOffer},
        {"screen command", [] { return new ScreenCommandRecord; }, commandOffer},
        {"print command", [] { return new PrintCommandRecord; }, commandOffer},
        {"multi-function command", [] { return new MultiFunctionCommandRecord; }, commandOffer},
        {"timer", [] { return new TimerRecord; }, {{1, 2, 6}, 0, false, true}},
        {"script command", [] { return new ScriptCommandRecord; }, {{4, 5, 3, 6, 7}, 0, false, true}},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<PartsRecord> part(c.make());
        Offer seen = {};
        std::string none;
        std::vector<int> second;
        bool found = false;
        int choiceBoxes = -1;
        OnPage(*part, [&](CPropertySheet&, HWND page) {
            found = true;
            seen.firstKinds = ItemData(page, IDC_TRIG_FIRST_KIND);
            second = ItemData(page, IDC_TRIG_SECOND_KIND);
            seen.second = Shown(page, IDC_TRIG_SECOND_KIND);
            seen.firstGroup = Shown(page, IDC_TRIG_FIRST_KIND);
            choiceBoxes = DialogDriver::ShownChoiceBoxes(page);
            none = SelectedText(page, IDC_TRIG_FIRST_KIND);
        });
        EXPECT_TRUE(found) << c.name;
        if (!found)
            continue;
        EXPECT_EQ(seen.firstKinds, c.offer.firstKinds) << c.name;
        EXPECT_EQ(seen.second, c.offer.second) << c.name;
        const std::vector<int> secondKinds = c.offer.second ? std::vector<int>{65, 1, 2, 6} : std::vector<int>();
        EXPECT_EQ(second, secondKinds) << c.name;
        EXPECT_EQ(seen.firstGroup, c.offer.firstGroup) << c.name;
        EXPECT_EQ(choiceBoxes, 0) << c.name;
        if (c.offer.noneText != 0)
        {
            EXPECT_EQ(none, UiTextOf(c.offer.noneText)) << c.name << ": a new part has no trigger";
        }
    }
}

// A new button opens with no trigger: the field disabled, no browse button, the second kind none.
// Changing between a bit kind and an expression kind empties the field; other changes keep it.
TEST_F(TriggerConditionPageTest, KindChangesShowTheirControlsAndEmptyTheTextBetweenBitsAndExpressions)
{
    BitButtonRecord part;
    struct
    {
        bool fieldEnabled, browseShown;
        std::string second, afterRise, afterExpression, afterChange, caption;
        bool typeEnabled;
    } seen;
    OnPage(part, [&](CPropertySheet&, HWND page) {
        seen.fieldEnabled = Enabled(page, IDC_TRIG_FIRST_CONDITION);
        seen.browseShown = Shown(page, IDC_TRIG_FIRST_BROWSE);
        seen.second = SelectedText(page, IDC_TRIG_SECOND_KIND);
        SelectData(page, IDC_TRIG_FIRST_KIND, 1);
        SetText(page, IDC_TRIG_FIRST_CONDITION, "D100");
        SelectData(page, IDC_TRIG_FIRST_KIND, 2);
        seen.afterRise = ControlText(page, IDC_TRIG_FIRST_CONDITION);
        SelectData(page, IDC_TRIG_FIRST_KIND, 6);
        seen.afterExpression = ControlText(page, IDC_TRIG_FIRST_CONDITION);
        seen.typeEnabled = Enabled(page, IDC_TRIG_FIRST_TYPE);
        seen.caption = ControlText(page, IDC_TRIG_FIRST_TEXT_CAPTION);
        SetText(page, IDC_TRIG_FIRST_CONDITION, "D100 = 1");
        SelectData(page, IDC_TRIG_FIRST_KIND, 0);
        SelectData(page, IDC_TRIG_FIRST_KIND, 6);
        seen.afterChange = ControlText(page, IDC_TRIG_FIRST_CONDITION);
    });
    EXPECT_FALSE(seen.fieldEnabled);
    EXPECT_FALSE(seen.browseShown);
    EXPECT_EQ(seen.second, UiTextOf(TXT_UI_TRIGGER_2_NONE));
    EXPECT_EQ(seen.afterRise, "D100");
    EXPECT_EQ(seen.afterExpression, "");
    EXPECT_TRUE(seen.typeEnabled);
    EXPECT_EQ(seen.caption, UiTextOf(TXT_UI_TRIGGER_CONDITION_CAPTION));
    EXPECT_EQ(seen.afterChange, "D100 = 1") << "through kind 0 nothing is emptied";
}

// The interval of a script command starts at 1, takes four characters and steps within 1 to 3600.
TEST_F(TriggerConditionPageTest, TheIntervalStartsAtOneAndStepsWithinItsRange)
{
    ScriptCommandRecord part;
    std::string start, top, bottom;
    LRESULT limit = 0;
    OnPage(part, [&](CPropertySheet&, HWND page) {
        SelectData(page, IDC_TRIG_FIRST_KIND, 7);
        start = ControlText(page, IDC_TRIG_FIRST_CONDITION);
        limit = ::SendDlgItemMessageA(page, IDC_TRIG_FIRST_CONDITION, EM_GETLIMITTEXT, 0, 0);
        SetText(page, IDC_TRIG_FIRST_CONDITION, "3600");
        NMUPDOWN step = {};
        step.hdr.hwndFrom = ::GetDlgItem(page, IDC_TRIG_FIRST_SPIN);
        step.hdr.idFrom = IDC_TRIG_FIRST_SPIN;
        step.hdr.code = static_cast<UINT>(UDN_DELTAPOS);
        step.iDelta = -1;
        ::SendMessageA(page, WM_NOTIFY, IDC_TRIG_FIRST_SPIN, reinterpret_cast<LPARAM>(&step));
        top = ControlText(page, IDC_TRIG_FIRST_CONDITION);
        SetText(page, IDC_TRIG_FIRST_CONDITION, "1");
        step.iDelta = 1;
        ::SendMessageA(page, WM_NOTIFY, IDC_TRIG_FIRST_SPIN, reinterpret_cast<LPARAM>(&step));
        bottom = ControlText(page, IDC_TRIG_FIRST_CONDITION);
    });
    EXPECT_EQ(start, "1");
    EXPECT_EQ(limit, 4);
    EXPECT_EQ(top, "3600");
    EXPECT_EQ(bottom, "1");
}

// Apply checks the condition with the library, commits it (the record takes the library's handle) and
// hands the record to the screen-object library. A kind without a second condition keeps "none" (65)
// and sends neither check nor commit for it, even when the record came with another value.
TEST_F(TriggerConditionPageTest, ApplyCommitsTheConditionAndKeepsNoneForTheKindsWithoutASecond)
{
    const struct
    {
        const char* name;
        std::function<PartsRecord*()> make;
    } cases[] = {
        {"print command", [] { return new PrintCommandRecord; }},
        {"multi-function command",
         [] {
             auto* command = new MultiFunctionCommandRecord; // its General page takes OK with an action
             command->m_SubOperations.Add(new BitCommandRecord);
             return command;
         }},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<PartsRecord> part(c.make());
        part->m_Trigger.m_SecondConditionKind = static_cast<uint32_t>(-1);
        m_screenObjects.Clear();
        OnPage(
            *part,
            [&](CPropertySheet& sheet, HWND page) {
                SelectData(page, IDC_TRIG_FIRST_KIND, 4);
                SetText(page, IDC_TRIG_FIRST_CONDITION, "D100");
                SetText(page, IDC_TRIG_FIRST_NOTE, "pump on");
                ApplyNow(sheet);
                Pump();
            },
            IDOK);
        const TriggerConditionSetting& trigger = part->m_Trigger;
        EXPECT_EQ(trigger.m_ConditionKind, 4u) << c.name;
        ASSERT_NE(trigger.m_ConditionNumbers[0], 0u) << c.name;
        EXPECT_EQ(LibraryText(trigger.m_ConditionNumbers[0], 1), "D100") << c.name;
        EXPECT_STREQ(trigger.m_Note, "pump on") << c.name;
        EXPECT_EQ(trigger.m_SecondConditionKind, 65u) << c.name;
        EXPECT_EQ(trigger.m_ConditionNumbers[1], 0u) << c.name << ": nothing stored for the second";
        EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 1) << c.name;
    }
}

// An input's second condition is checked and committed with the second requests.
TEST_F(TriggerConditionPageTest, ApplyCommitsTheSecondConditionOfAnInput)
{
    NumInputRecord part;
    OnPage(
        part,
        [&](CPropertySheet& sheet, HWND page) {
            SelectData(page, IDC_TRIG_SECOND_KIND, 6);
            SelectData(page, IDC_TRIG_SECOND_TYPE, 3);
            SetText(page, IDC_TRIG_SECOND_CONDITION, "Level > 5");
            ApplyNow(sheet);
            Pump();
        },
        IDOK);
    EXPECT_EQ(part.m_Trigger.m_SecondConditionKind, 6u);
    EXPECT_EQ(part.m_Trigger.m_SecondModeWord, 3);
    EXPECT_EQ(part.m_Trigger.m_SecondMarker, 66) << "the second marker of an expression";
    ASSERT_NE(part.m_Trigger.m_ConditionNumbers[1], 0u);
    EXPECT_EQ(LibraryText(part.m_Trigger.m_ConditionNumbers[1], 2), "Level > 5");
    EXPECT_EQ(part.m_Trigger.m_ConditionNumbers[0], 0u) << "the first condition is none";
}

// A condition the library refuses keeps the page with the focus in its field, shows the library's
// reason, and commits and applies nothing.
TEST_F(TriggerConditionPageTest, ARefusedConditionShowsTheLibrarysReasonAndKeepsThePage)
{
    PrintCommandRecord part;
    bool focused = false;
    OnPage(part, [&](CPropertySheet& sheet, HWND page) {
        SelectData(page, IDC_TRIG_FIRST_KIND, 3);
        SetText(page, IDC_TRIG_FIRST_CONDITION, "D100 =");
        ApplyNow(sheet);
        Pump();
        focused = ::GetFocus() == ::GetDlgItem(page, IDC_TRIG_FIRST_CONDITION);
    });
    ASSERT_GE(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "The condition ends without its last operand.");
    EXPECT_TRUE(focused);
    EXPECT_EQ(part.m_Trigger.m_ConditionNumbers[0], 0u);
    EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 0);
}

// With controller-native tags (tag protocol kind 2) Apply checks with the tag-name mode around it
// but commits nothing; OK commits.
TEST_F(TriggerConditionPageTest, WithControllerTagsApplyChecksAndOkCommits)
{
    m_protocolKind = 2;
    PrintCommandRecord part;
    uint32_t afterApply = 1;
    OnPage(
        part,
        [&](CPropertySheet& sheet, HWND page) {
            SelectData(page, IDC_TRIG_FIRST_KIND, 5);
            SetText(page, IDC_TRIG_FIRST_CONDITION, "Level");
            ApplyNow(sheet);
            Pump();
            afterApply = part.m_Trigger.m_ConditionNumbers[0];
        },
        IDOK);
    EXPECT_EQ(afterApply, 0u);
    EXPECT_GE(m_devices.Count(WM_DM_TAG_ADDRESS_MODE), 2) << "switched on and off around the check";
    ASSERT_NE(part.m_Trigger.m_ConditionNumbers[0], 0u);
    EXPECT_EQ(LibraryText(part.m_Trigger.m_ConditionNumbers[0], 1), "Level");
}

// An expression's button opens the condition editor (code 40); its text comes back into the field and
// is what Apply commits. A bit kind's button opens the device browser.
TEST_F(TriggerConditionPageTest, TheButtonsOpenTheConditionEditorOrTheDeviceBrowser)
{
    PrintCommandRecord part;
    std::string edited, browsed;
    m_driver.Queue([](CDialog& dialog) {
        const HWND editor = dialog.GetSafeHwnd();
        Click(editor, IDC_COND_DEVICE_1);
        SetText(editor, IDC_COND_TEXT_1, "D100");
        SelectData(editor, IDC_COND_OPERATOR_1, 0);
        SetText(editor, IDC_COND_TEXT_2, "5");
        SelectData(editor, IDC_COND_OPERATOR_2, TRIG_OPERATOR_END);
        Click(editor, IDOK);
    });
    OnPage(part, [&](CPropertySheet& sheet, HWND page) {
        SelectData(page, IDC_TRIG_FIRST_KIND, 4);
        Click(page, IDC_TRIG_FIRST_BROWSE);
        browsed = ControlText(page, IDC_TRIG_FIRST_CONDITION);
        SelectData(page, IDC_TRIG_FIRST_KIND, 3);
        Click(page, IDC_TRIG_FIRST_BROWSE);
        edited = ControlText(page, IDC_TRIG_FIRST_CONDITION);
        ApplyNow(sheet);
        Pump();
    }, IDOK);
    EXPECT_EQ(browsed, "D300");
    EXPECT_EQ(m_editorRuns, 1);
    EXPECT_EQ(edited, "D100 = 5");
    ASSERT_NE(part.m_Trigger.m_ConditionNumbers[0], 0u);
    EXPECT_EQ(LibraryText(part.m_Trigger.m_ConditionNumbers[0], 1), "D100 = 5");
}

// An expression the editor cannot show (brackets, or more operands than its rows) opens only after
// question 342 is answered yes.
TEST_F(TriggerConditionPageTest, AnExpressionTooInvolvedForTheEditorOpensOnlyAfterYes)
{
    for (int answer : {IDNO, IDYES})
    {
        PrintCommandRecord part;
        m_editorRuns = 0;
        m_boxes.Queue(answer);
        if (answer == IDYES)
            m_driver.Queue([](CDialog& dialog) { Click(dialog.GetSafeHwnd(), IDCANCEL); });
        const size_t boxes = m_boxes.Count();
        std::string kept;
        OnPage(part, [&](CPropertySheet&, HWND page) {
            SelectData(page, IDC_TRIG_FIRST_KIND, 3);
            SetText(page, IDC_TRIG_FIRST_CONDITION, "(D100 + 1) = 2");
            Click(page, IDC_TRIG_FIRST_BROWSE);
            kept = ControlText(page, IDC_TRIG_FIRST_CONDITION);
        });
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << answer;
        EXPECT_EQ(m_boxes.Boxes()[boxes].text, MessageTextOf(TXT_MSG_CONDITION_TOO_INVOLVED));
        EXPECT_EQ(m_editorRuns, answer == IDYES ? 1 : 0);
        EXPECT_EQ(kept, "(D100 + 1) = 2") << "a cancelled editor changes nothing";
    }
}

// A numerical input that takes no input (modes 1 to 3) has no first condition, whatever the combo
// shows: its kind, data type, handle and both addresses are 0 after Apply; the controls are disabled.
TEST_F(TriggerConditionPageTest, ANumericalInputWithoutInputHasNoFirstCondition)
{
    for (uint32_t mode : {0u, 2u})
    {
        NumInputRecord part;
        part.InputMode() = mode;
        part.m_ReferenceHandle = 77;
        part.Address3004() = 55;
        bool enabled = false;
        OnPage(part, [&](CPropertySheet& sheet, HWND page) {
            enabled = Enabled(page, IDC_TRIG_FIRST_KIND);
            ::SendDlgItemMessageA(page, IDC_TRIG_FIRST_KIND, CB_SETCURSEL, 1, 0); // the rise of a bit
            SetText(page, IDC_TRIG_FIRST_CONDITION, "D100");
            ApplyNow(sheet);
            Pump();
        });
        EXPECT_EQ(enabled, mode == 0) << mode;
        EXPECT_EQ(part.m_Trigger.m_ConditionKind, mode == 0 ? 1u : 0u) << mode;
        EXPECT_EQ(part.m_Trigger.m_ConditionNumbers[0], 0u) << mode << ": a cancelled sheet hands the record no number";
        EXPECT_EQ(part.m_ReferenceHandle, mode == 0 ? 77u : 0u) << mode;
        EXPECT_EQ(part.Address3004(), mode == 0 ? 55u : 0u) << "the numeric input's own address, mode " << mode;
    }
    NumInputRecord taking;
    OnPage(
        taking,
        [&](CPropertySheet&, HWND page) {
            SelectData(page, IDC_TRIG_FIRST_KIND, 1);
            SetText(page, IDC_TRIG_FIRST_CONDITION, "D100");
        },
        IDOK);
    ASSERT_NE(taking.m_Trigger.m_ConditionNumbers[0], 0u) << "OK hands the record its condition";
    EXPECT_EQ(LibraryText(taking.m_Trigger.m_ConditionNumbers[0], 1), "D100");
}

// The device browser of the second condition puts its address into the second field, and the page's
// title is the trigger-condition text.
TEST_F(TriggerConditionPageTest, TheSecondBrowseFillsTheSecondFieldUnderThePagesTitle)
{
    LampRecord part;
    std::string browsed, title;
    m_browsed = "D400";
    OnPage(part, [&](CPropertySheet& sheet, HWND page) {
        SelectData(page, IDC_TRIG_SECOND_KIND, 2);
        Click(page, IDC_TRIG_SECOND_BROWSE);
        browsed = ControlText(page, IDC_TRIG_SECOND_CONDITION);
        TCITEMA item = {};
        char text[64] = "";
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        const HWND tabs = reinterpret_cast<HWND>(::SendMessageA(sheet.GetSafeHwnd(), PSM_GETTABCONTROL, 0, 0));
        const int index = static_cast<int>(::SendMessageA(tabs, TCM_GETCURSEL, 0, 0));
        ::SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        title = text;
    });
    EXPECT_EQ(browsed, "D400");
    EXPECT_EQ(title, UiTextOf(TXT_UI_TRIGGER_PAGE_TITLE));
}

// A damaged record opens with the fallbacks, in the Seva build and an older one: a kind or data type
// outside the lists shows the first item, an unknown handle an empty text; the library's texts of
// known handles are shown.
TEST_F(TriggerConditionPageTest, ADamagedRecordOpensWithTheFirstItemsAndTheLibrarysTexts)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Brax\\BraxDlg.dll"})
    {
        UseSeriesLibrary(library);
        TriggerConditionSetting stored;
        FigureTextRecord request;
        request.m_FirstConditionText = "D100 = 4";
        ASSERT_EQ(SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION, reinterpret_cast<WPARAM>(&stored),
                             reinterpret_cast<LPARAM>(&request)),
                  1);
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_STORE_CONDITION, reinterpret_cast<WPARAM>(&stored), reinterpret_cast<LPARAM>(&request));
        ASSERT_NE(stored.m_ConditionNumbers[0], 0u);
        const struct
        {
            uint32_t kind;
            int32_t type;
            uint32_t handle;
            int shownKind;
            int shownType;
            std::string text;
        } cases[] = {
            {3, 2, stored.m_ConditionNumbers[0], 3, 2, "D100 = 4"},
            {99, 42, stored.m_ConditionNumbers[0], 4, 0, "D100 = 4"},
            {6, -1, 999, 6, 0, ""},
        };
        for (const auto& c : cases)
        {
            ScreenCommandRecord part;
            part.m_Trigger.m_ConditionKind = c.kind;
            part.m_Trigger.m_ModeWord = c.type;
            part.m_Trigger.m_ConditionNumbers[0] = c.handle;
            int kind = -1, type = -1;
            std::string text;
            OnPage(part, [&](CPropertySheet&, HWND page) {
                const std::vector<int> kinds = ItemData(page, IDC_TRIG_FIRST_KIND);
                const LRESULT index = ::SendDlgItemMessageA(page, IDC_TRIG_FIRST_KIND, CB_GETCURSEL, 0, 0);
                kind = index >= 0 ? kinds[static_cast<size_t>(index)] : -1;
                type = static_cast<int>(::SendDlgItemMessageA(page, IDC_TRIG_FIRST_TYPE, CB_GETCURSEL, 0, 0));
                text = ControlText(page, IDC_TRIG_FIRST_CONDITION);
            });
            EXPECT_EQ(kind, c.shownKind) << library << " " << c.kind;
            EXPECT_EQ(type, c.shownType) << library << " " << c.type;
            EXPECT_EQ(text, c.text) << library << " " << c.handle;
        }
    }
}

// The sheet's extra button on the page toggles its caption (37 while the detail view shows, 38
// while not); leaving the page writes the state into the record.
TEST_F(TriggerConditionPageTest, TheExtraButtonTogglesItsCaptionAndLeavingThePageStoresIt)
{
    BitButtonRecord part;
    std::string opened, toggled;
    OnPage(part, [&](CPropertySheet& sheet, HWND page) {
        opened = ControlText(sheet.GetSafeHwnd(), CPartsObjectPSheet_ExtraButton);
        ::SendMessageA(page, WM_COMMAND, CPartsObjectPSheet_ExtraButton, 0);
        toggled = ControlText(sheet.GetSafeHwnd(), CPartsObjectPSheet_ExtraButton);
        DialogDriver::ShowPage(sheet, 0);
    });
    EXPECT_EQ(opened, UiTextOf(TXT_UI_SHOW_SIMPLE_VIEW)) << "the record opened in the detail view";
    EXPECT_EQ(toggled, UiTextOf(TXT_UI_SHOW_DETAIL_VIEW));
    EXPECT_EQ(part.m_CommentFlag, 0u);
}

// Neither build offers a display or calendar part an option beside its condition (no screen record of
// any series keeps it), whatever option the record brought; no Rask kind shows the second condition.
TEST_F(TriggerConditionPageTest, NoBuildOffersAnOptionBesideTheCondition)
{
    const struct
    {
        const char* name;
        std::function<PartsRecord*()> make;
    } cases[] = {
        {"numerical display", [] { return new NumDisplayRecord; }},
        {"bar graph", [] { return new BarGraphRecord; }},
        {"message display", [] { return new MessageDisplayRecord; }},
        {"picture display", [] { return new PictureDisplayRecord; }},
        {"calendar", [] { return new CalendarRecord; }},
        {"bit button", [] { return new BitButtonRecord; }},
    };
    for (const char* library : {"Seva\\SevaDlg.dll", "Rask\\RaskDlg.dll"})
    {
        UseSeriesLibrary(library);
        const bool rask = std::string(library).find("Rask") == 0;
        for (const auto& c : cases)
        {
            std::unique_ptr<PartsRecord> part(c.make());
            part->m_Trigger.m_KindMarker = 2;
            int choiceBoxes = -1;
            bool second = true;
            OnPage(*part, [&](CPropertySheet&, HWND page) {
                choiceBoxes = DialogDriver::ShownChoiceBoxes(page);
                second = Shown(page, IDC_TRIG_SECOND_KIND);
            });
            EXPECT_EQ(choiceBoxes, 0) << library << " " << c.name;
            if (rask)
            {
                EXPECT_FALSE(second) << c.name;
            }
        }
    }
}

// A Rask page edits one condition: Apply checks and commits the first, and the record's second
// condition stays as it was (kind, handle and text).
TEST_F(TriggerConditionPageTest, TheRaskPageLeavesTheSecondConditionAlone)
{
    UseSeriesLibrary("Rask\\RaskDlg.dll");
    BitButtonRecord part;
    part.m_Trigger.m_ConditionKind = 6;
    part.m_Trigger.m_SecondConditionKind = 6;
    part.m_Trigger.m_SecondModeWord = 3;
    part.m_Trigger.m_ConditionNumbers[1] = 4242;
    part.m_Trigger.m_SecondNote = "kept";
    OnPage(
        part,
        [&](CPropertySheet& sheet, HWND page) {
            SelectData(page, IDC_TRIG_FIRST_KIND, 0);
            ApplyNow(sheet);
            Pump();
        },
        IDOK);
    EXPECT_EQ(part.m_Trigger.m_ConditionKind, 0u) << (m_boxes.Count() ? m_boxes.Last().text : "no box");
    EXPECT_EQ(part.m_Trigger.m_SecondConditionKind, 6u);
    EXPECT_EQ(part.m_Trigger.m_SecondModeWord, 3);
    EXPECT_EQ(part.m_Trigger.m_ConditionNumbers[1], 4242u);
    EXPECT_STREQ(part.m_Trigger.m_SecondNote, "kept");
    EXPECT_GE(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 1);
}

// The no-trigger flag: the Seva build skips the check for every kind, the Rask build for the inputs
// only, so a Rask bit button's faulty condition is still refused (focus on the condition).
TEST_F(TriggerConditionPageTest, TheNoTriggerFlagSkipsTheCheckByTheRow)
{
    const struct
    {
        const char* library;
        std::function<PartsRecord*()> make;
        const char* name;
        bool checked;
    } cases[] = {
        {"Seva\\SevaDlg.dll", [] { return new BitButtonRecord; }, "bit button", false},
        {"Rask\\RaskDlg.dll", [] { return new BitButtonRecord; }, "bit button", true},
        {"Rask\\RaskDlg.dll", [] { return new ChrInputRecord; }, "character input", false},
    };
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        std::unique_ptr<PartsRecord> part(c.make());
        part->m_InputFlag = 1;
        part->m_Trigger.m_ConditionKind = 6;
        const size_t before = m_boxes.Count();
        bool focused = false;
        const int applied = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES);
        OnPage(*part, [&](CPropertySheet& sheet, HWND page) {
            SetText(page, IDC_TRIG_FIRST_CONDITION, "D100 =");
            ApplyNow(sheet);
            Pump();
            focused = ::GetFocus() == ::GetDlgItem(page, IDC_TRIG_FIRST_CONDITION);
        });
        const std::string label = std::string(c.library) + " " + c.name;
        EXPECT_EQ(m_boxes.Count() > before, c.checked) << label;
        EXPECT_EQ(focused, c.checked) << label;
        EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES) - applied, c.checked ? 0 : 1) << label;
        EXPECT_EQ(part->m_Trigger.m_ConditionNumbers[0], 0u) << label;
    }
}
} // namespace TriggerConditionPageTests
