// The trigger-condition page of the older libraries' part sheets, which hold one condition: the kinds
// and title each part kind is offered, the display choice, the record's second condition left as it
// came, the text kept across kind changes and the input parts' lock; and, in every build, Apply's
// conditions kept under numbers of their own that only OK hands to the record.
#include "TriggerConditionFixture.h"

#include <commctrl.h>

#include <functional>
#include <memory>

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaTriggerDialogIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SlotTable.h"

namespace OneConditionPageTests
{
constexpr const char* kPage = "CTriggerConditionPPage";
constexpr const char* kOlderLibraries[] = {"Lobi\\LobiDlg.dll", "Mivo\\MivoDlg.dll", "Brax\\BraxDlg.dll",
                                           "Cimo\\CimoDlg.dll", "Tavo\\TavoDlg.dll"};

class OneConditionPageTest : public TriggerConditionFixture
{
protected:
    // The buttons' and inputs' sheets hold the page in their detail view: the record opens in it.
    int OnPage(PartsRecord& record, const PageAction& action, int button = IDCANCEL)
    {
        record.m_CommentFlag = 1;
        return RunOnPage(record, kPage, action, button);
    }
    static std::unique_ptr<PartsRecord> KindRecord(int32_t typeCode)
    {
        if (typeCode == 531)
            return std::make_unique<ScriptCommandRecord>();
        std::unique_ptr<ScreenObjectRecord> made = KindRecordFactory::Create(typeCode);
        return std::unique_ptr<PartsRecord>(static_cast<PartsRecord*>(made.release()));
    }
    static std::string ActiveTabText(CPropertySheet& sheet)
    {
        HWND tab = ::FindWindowExA(sheet.GetSafeHwnd(), nullptr, "SysTabControl32", nullptr);
        char text[128] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        ::SendMessageA(tab, TCM_GETITEMA, static_cast<WPARAM>(sheet.GetActiveIndex()), reinterpret_cast<LPARAM>(&item));
        return text;
    }
    // Puts a window before the installed library that hands every request on to it and records it;
    // a store is refused while m_refuseStore is set.
    void RecordLibraryRequests()
    {
        m_libraryWindow = GetSlotWindow(SLOT_TRIGGER_CONDITIONS);
        ASSERT_NE(m_libraryWindow, nullptr);
        m_triggers.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (m_refuseStore && (message == WM_TRIG_STORE_CONDITION || message == WM_TRIG_STORE_CONDITION_2))
                return 0;
            return ::SendMessageA(m_libraryWindow, message, wParam, lParam);
        });
        RegisterSlot(SLOT_TRIGGER_CONDITIONS, m_triggers.Handle());
    }
    // A condition the library holds under its own number, as a part of an opened project has it.
    uint32_t StoredCondition(const char* text)
    {
        TriggerConditionSetting setting;
        FigureTextRecord request;
        request.m_FirstConditionText = text;
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION, reinterpret_cast<WPARAM>(&setting),
                   reinterpret_cast<LPARAM>(&request));
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_STORE_CONDITION, reinterpret_cast<WPARAM>(&setting),
                   reinterpret_cast<LPARAM>(&request));
        return setting.m_ConditionNumbers[0];
    }
    int SecondRequests() const
    {
        int count = 0;
        for (UINT message : {WM_TRIG_CHECK_CONDITION_2, WM_TRIG_STORE_CONDITION_2, WM_TRIG_GET_TEXT_2, WM_TRIG_PREPARE_CONDITION_2})
            count += m_triggers.Count(message);
        return count;
    }

    HWND m_libraryWindow = nullptr;
    bool m_refuseStore = false;
};

struct Offer
{
    int typeCode;
    std::vector<int> kinds;
    int title;
};

// Each part kind that lists the page: its kinds in order and the tab's title; the second condition is
// never shown, nor an option beside the condition (no screen record keeps one).
TEST_F(OneConditionPageTest, EachPartKindIsOfferedItsKindsUnderItsTitle)
{
    const std::vector<int> button = {0, 1, 2, 6};
    const std::vector<int> command = {4, 5, 3, 6};
    const int operation = TXT_UI_TRIGGER_OPERATION_PAGE_TITLE;
    const int trigger = TXT_UI_TRIGGER_PAGE_TITLE;
    const Offer offers[] = {
        {501, button, operation},        {502, button, operation}, {503, button, operation},
        {504, button, operation},        {505, button, operation}, {506, button, operation},
        {507, button, operation},        {508, button, operation}, {509, {1, 2, 6}, trigger},
        {510, button, trigger},          {511, button, trigger},   {515, button, trigger},
        {516, button, trigger},          {517, button, trigger},   {520, button, trigger},
        {521, command, trigger},         {522, command, trigger},  {523, command, trigger},
        {524, {1, 2, 6}, trigger},       {526, button, operation}, {530, command, trigger},
        {531, {4, 5, 3, 6, 7}, trigger}, {535, button, operation}, {536, command, trigger},
    };
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    for (const Offer& offer : offers)
    {
        std::unique_ptr<PartsRecord> part = KindRecord(offer.typeCode);
        ASSERT_NE(part, nullptr) << offer.typeCode;
        bool found = false;
        std::vector<int> kinds, second;
        std::string title, selected;
        bool secondShown = true;
        int choiceBoxes = -1;
        OnPage(*part, [&](CPropertySheet& sheet, HWND page) {
            found = true;
            kinds = ItemData(page, IDC_TRIG_FIRST_KIND);
            second = ItemData(page, IDC_TRIG_SECOND_KIND);
            title = ActiveTabText(sheet);
            selected = SelectedText(page, IDC_TRIG_FIRST_KIND);
            secondShown = Shown(page, IDC_TRIG_SECOND_KIND) || Shown(page, IDC_TRIG_SECOND_CONDITION) ||
                          Shown(page, IDC_TRIG_SECOND_NOTE);
            choiceBoxes = DialogDriver::ShownChoiceBoxes(page);
        });
        ASSERT_TRUE(found) << offer.typeCode;
        EXPECT_EQ(kinds, offer.kinds) << offer.typeCode;
        EXPECT_TRUE(second.empty()) << offer.typeCode;
        EXPECT_EQ(title, UiTextOf(offer.title)) << offer.typeCode;
        if (offer.kinds[0] == 0)
        {
            EXPECT_EQ(selected, UiTextOf(TXT_UI_TRIGGER_1_NONE)) << offer.typeCode << ": a new part has no trigger";
        }
        EXPECT_FALSE(secondShown) << offer.typeCode;
        EXPECT_EQ(choiceBoxes, 0) << offer.typeCode;
    }
}

// In every older library: OK writes the first condition and leaves the second as the record brought
// it, without a request about it.
TEST_F(OneConditionPageTest, OkLeavesTheSecondConditionAsItCame)
{
    RecordLibraryRequests();
    for (const char* library : kOlderLibraries)
    {
        UseSeriesLibrary(library);
        m_triggers.Clear();
        NumInputRecord part;
        TriggerConditionSetting& trigger = part.m_Trigger;
        trigger.m_SecondConditionKind = 6;
        trigger.m_SecondModeWord = 3;
        trigger.m_SecondNote = "from a newer project";
        trigger.m_SecondMarker = 66;
        trigger.m_ConditionNumbers[1] = 4321;
        EXPECT_EQ(OnPage(
                      part,
                      [&](CPropertySheet&, HWND page) {
                          SelectData(page, IDC_TRIG_FIRST_KIND, 1);
                          SetText(page, IDC_TRIG_FIRST_CONDITION, "D100");
                      },
                      IDOK),
                  IDOK)
            << library;
        EXPECT_EQ(trigger.m_ConditionKind, 1u) << library;
        ASSERT_NE(trigger.m_ConditionNumbers[0], 0u) << library;
        EXPECT_EQ(LibraryText(trigger.m_ConditionNumbers[0], 1), "D100") << library;
        EXPECT_EQ(trigger.m_SecondConditionKind, 6u) << library;
        EXPECT_EQ(trigger.m_SecondModeWord, 3) << library;
        EXPECT_STREQ(trigger.m_SecondNote, "from a newer project") << library;
        EXPECT_EQ(trigger.m_SecondMarker, 66) << library;
        EXPECT_EQ(trigger.m_ConditionNumbers[1], 4321u) << library;
        EXPECT_EQ(SecondRequests(), 0) << library;
    }
}

// With one condition a kind change keeps the text (the Seva build empties it between a bit and an
// expression); the interval still starts at 1.
TEST_F(OneConditionPageTest, AKindChangeKeepsTheText)
{
    UseSeriesLibrary("Cimo\\CimoDlg.dll");
    ScriptCommandRecord part;
    std::string afterExpression, afterInterval;
    OnPage(part, [&](CPropertySheet&, HWND page) {
        SelectData(page, IDC_TRIG_FIRST_KIND, 4);
        SetText(page, IDC_TRIG_FIRST_CONDITION, "D100");
        SelectData(page, IDC_TRIG_FIRST_KIND, 3);
        afterExpression = ControlText(page, IDC_TRIG_FIRST_CONDITION);
        SelectData(page, IDC_TRIG_FIRST_KIND, 7);
        afterInterval = ControlText(page, IDC_TRIG_FIRST_CONDITION);
    });
    EXPECT_EQ(afterExpression, "D100");
    EXPECT_EQ(afterInterval, "1");
}

// A numerical or character input whose input option is 1 has its condition controls disabled, and
// Apply stores nothing; with the option 0 the controls are enabled.
TEST_F(OneConditionPageTest, AnInputWithInputOptionOneHasItsConditionLocked)
{
    RecordLibraryRequests();
    UseSeriesLibrary("Brax\\BraxDlg.dll");
    for (int32_t type : {507, 508})
        for (uint32_t option : {0u, 1u})
        {
            std::unique_ptr<PartsRecord> part = KindRecord(type);
            part->m_InputFlag = option;
            part->m_Trigger.m_ConditionKind = 1;
            m_triggers.Clear();
            bool kindEnabled = false, browseEnabled = false;
            OnPage(*part, [&](CPropertySheet& sheet, HWND page) {
                kindEnabled = Enabled(page, IDC_TRIG_FIRST_KIND);
                browseEnabled = Enabled(page, IDC_TRIG_FIRST_BROWSE);
                ApplyNow(sheet);
                Pump();
            });
            EXPECT_EQ(kindEnabled, option == 0) << type << " option " << option;
            EXPECT_EQ(browseEnabled, option == 0) << type << " option " << option;
            if (option == 1)
            {
                EXPECT_EQ(m_triggers.Count(WM_TRIG_CHECK_CONDITION) + m_triggers.Count(WM_TRIG_STORE_CONDITION), 0) << type;
            }
        }
}

// Apply, in every build, keeps the condition under a new number: a cancelled sheet leaves the record
// and the library's condition of its number as they were and releases the new one; after OK the
// record holds the new number, and a Preview before OK releases the number it kept; an OK that
// changed nothing keeps the record's number and releases both copies.
TEST_F(OneConditionPageTest, OnlyOkHandsTheKeptConditionToTheRecord)
{
    RecordLibraryRequests();
    const struct
    {
        int button;
        const char* typed;
    } runs[] = {{IDCANCEL, "D200"}, {IDOK, "D200"}, {IDOK, "D100"}};
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll", "Tavo\\TavoDlg.dll"})
    {
        UseSeriesLibrary(library);
        const uint32_t before = StoredCondition("D100");
        ASSERT_NE(before, 0u);
        for (const auto& run : runs)
        {
            PrintCommandRecord part;
            part.m_Trigger.m_ConditionKind = 4;
            part.m_Trigger.m_ConditionNumbers[0] = before;
            m_triggers.Clear();
            uint32_t kept = 0;
            OnPage(
                part,
                [&](CPropertySheet& sheet, HWND page) {
                    SetText(page, IDC_TRIG_FIRST_CONDITION, run.typed);
                    ApplyNow(sheet);
                    Pump();
                    kept = part.m_Trigger.m_ConditionNumbers[0];
                },
                run.button);
            const std::string name = std::string(library) + " " + run.typed + (run.button == IDOK ? " OK" : " Cancel");
            EXPECT_EQ(kept, before) << name << ": Apply leaves the record's number";
            EXPECT_EQ(LibraryText(before, 1), "D100") << name;
            const std::vector<WPARAM> released = m_triggers.WParamsOf(WM_TRIG_RELEASE_CONDITION);
            const uint32_t after = part.m_Trigger.m_ConditionNumbers[0];
            if (run.button == IDCANCEL)
            {
                EXPECT_EQ(after, before) << name;
                ASSERT_EQ(released.size(), 1u) << name;
                EXPECT_NE(released[0], before) << name;
                EXPECT_EQ(LibraryText(static_cast<uint32_t>(released[0]), 1), "D200") << name;
            }
            else if (std::string(run.typed) == "D200")
            {
                EXPECT_NE(after, before) << name;
                EXPECT_EQ(LibraryText(after, 1), "D200") << name;
                ASSERT_EQ(released.size(), 1u) << name << ": the Preview's number, which OK's Apply replaced";
                EXPECT_NE(released[0], after) << name;
            }
            else
            {
                EXPECT_EQ(after, before) << name << ": nothing changed";
                ASSERT_EQ(released.size(), 2u) << name << ": the Preview's copy and OK's";
                EXPECT_NE(released[0], before) << name;
                EXPECT_NE(released[1], before) << name;
            }
        }
    }
}

// A condition the library does not keep, or a device operand that names no address, fails Apply with
// its message and the focus in the condition; the record keeps its number.
TEST_F(OneConditionPageTest, AnUnkeptConditionOrAnUnknownOperandFailsApply)
{
    RecordLibraryRequests();
    m_devices.SetScript([previous = m_devices.GetScript()](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_DM_FIND_TAG && reinterpret_cast<AddressTextRequest*>(wParam)->m_AddressText == "D999")
            return 0;
        return previous(message, wParam, lParam);
    });
    const struct
    {
        const char* library;
        bool refuseStore;
        const char* condition;
        int message;
    } cases[] = {
        {"Seva\\SevaDlg.dll", true, "D100 = 5", TXT_MSG_TRIGGER_CONDITION_NOT_KEPT},
        {"Lobi\\LobiDlg.dll", true, "D100 = 5", TXT_MSG_TRIGGER_CONDITION_NOT_KEPT},
        {"Seva\\SevaDlg.dll", false, "D999 = 5", TXT_MSG_ADDRESS_INVALID},
        {"Mivo\\MivoDlg.dll", false, "D100 = D999", TXT_MSG_ADDRESS_INVALID},
    };
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        m_refuseStore = c.refuseStore;
        PrintCommandRecord part;
        bool focused = false;
        size_t boxes = 0;
        OnPage(part, [&](CPropertySheet& sheet, HWND page) {
            SelectData(page, IDC_TRIG_FIRST_KIND, 3);
            SetText(page, IDC_TRIG_FIRST_CONDITION, c.condition);
            m_screenObjects.Clear();
            const size_t shown = m_boxes.Count();
            ApplyNow(sheet);
            Pump();
            boxes = m_boxes.Count() - shown;
            focused = ::GetFocus() == ::GetDlgItem(page, IDC_TRIG_FIRST_CONDITION);
        });
        ASSERT_EQ(boxes, 1u) << c.library << " " << c.condition;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message)) << c.library << " " << c.condition;
        EXPECT_TRUE(focused) << c.library << " " << c.condition;
        EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 0) << c.library << ": no preview";
        EXPECT_EQ(part.m_Trigger.m_ConditionNumbers[0], 0u) << c.library;
    }
    m_refuseStore = false;
}
} // namespace OneConditionPageTests
