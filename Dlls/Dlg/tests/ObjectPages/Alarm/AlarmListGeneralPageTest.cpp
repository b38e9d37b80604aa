// The alarm list display's General page in the part sheet (code 22) of the installed "Seva\SevaDlg.dll":
// what it opens with and what OK and Apply write, the content kinds each source offers, the device
// address and its checks, the alarms taken from the alarm-log settings and the detail view.
#include "PartSheetPageFixture.h"

#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaAlarmPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/Alarm/CAlarmListDisplayGeneralPPage.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "SlotTable.h"

namespace AlarmListGeneralPageTests
{
constexpr uint32_t kFirstHandle = 0x720;

std::vector<std::string> ComboItems(HWND page, int combo)
{
    std::vector<std::string> items;
    const int count = static_cast<int>(::SendDlgItemMessageA(page, combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
    {
        char text[128] = {};
        ::SendDlgItemMessageA(page, combo, CB_GETLBTEXT, static_cast<WPARAM>(i),
                              reinterpret_cast<LPARAM>(text));
        items.emplace_back(text);
    }
    return items;
}

class AlarmListGeneralPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        KeepStoredAddresses(kFirstHandle);
        m_boxes.SetDefaultAnswer(IDOK);
        RegisterSlot(SLOT_PROJECT_MANAGER, m_project.Handle());
    }

    std::vector<std::string> AllKinds() const
    {
        return {UiTextOf(TXT_UI_ALARM_CONTENT_ANY_FIRST), UiTextOf(TXT_UI_ALARM_CONTENT_ANY_SECOND),
                UiTextOf(TXT_UI_ALARM_CONTENT_LOG_FIRST), UiTextOf(TXT_UI_ALARM_CONTENT_LOG_SECOND)};
    }

    static void PressExtraButton(CPropertySheet& sheet)
    {
        ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(100, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(sheet.GetSafeHwnd(), 100)));
    }

    RecordingWindow m_project;
};

TEST_F(AlarmListGeneralPageTest, OpensWithTheRecordAndOkWritesTheControlsBack)
{
    AlarmListDisplayRecord alarms;
    alarms.m_KindName = "Alarms";
    alarms.m_ContentSelect = 1;
    alarms.m_ContentKind = 3;
    std::vector<std::string> kinds;
    std::string selected;
    bool linkEnabled = true;
    bool takeEnabled = false;
    EXPECT_EQ(RunOnFirstPage(
                  alarms,
                  [&](CPropertySheet&, HWND page)
                  {
                      kinds = ComboItems(page, IDC_ALARM_CONTENT_KIND);
                      selected = SelectedText(page, IDC_ALARM_CONTENT_KIND);
                      linkEnabled = Enabled(page, IDC_ALARM_LINK_ON);
                      takeEnabled = Enabled(page, IDC_ALARM_TAKE_SETTINGS);
                      DialogDriver::SetControlText(page, IDC_ALARM_NAME, "Line 2");
                      ::SendDlgItemMessageA(page, IDC_ALARM_CONTENT_KIND, CB_SETCURSEL, 1, 0);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(kinds, AllKinds()) << "the alarm-log settings offer four kinds";
    EXPECT_EQ(selected, UiTextOf(TXT_UI_ALARM_CONTENT_LOG_FIRST)) << "kind 3 is item 2";
    EXPECT_FALSE(linkEnabled) << "only the own list has a device address";
    EXPECT_TRUE(takeEnabled);
    EXPECT_EQ(alarms.m_KindName, CString("Line 2"));
    EXPECT_EQ(alarms.m_ContentKind, 2u);
    EXPECT_EQ(alarms.m_AlarmSource, 0u);
    EXPECT_EQ(alarms.m_LinkAddressOn, 0u);
    EXPECT_EQ(alarms.m_LinkAddress, 0u);
}

// The alarm-log settings' two kinds come and go with the source, each at most once; the fixed content
// holds the combo at its first item.
TEST_F(AlarmListGeneralPageTest, TheSourceDecidesTheKindsAndTheFixedContentHoldsTheFirst)
{
    AlarmListDisplayRecord alarms;
    std::vector<std::vector<std::string>> seen;
    bool comboEnabled = true;
    EXPECT_EQ(RunOnFirstPage(
                  alarms,
                  [&](CPropertySheet&, HWND page)
                  {
                      Click(page, IDC_ALARM_SOURCE_OWN_LIST);
                      seen.push_back(ComboItems(page, IDC_ALARM_CONTENT_KIND));
                      Click(page, IDC_ALARM_SOURCE_SETTINGS);
                      Click(page, IDC_ALARM_SOURCE_SETTINGS);
                      seen.push_back(ComboItems(page, IDC_ALARM_CONTENT_KIND));
                      Click(page, IDC_ALARM_SOURCE_OWN_LIST);
                      ::SendDlgItemMessageA(page, IDC_ALARM_CONTENT_KIND, CB_SETCURSEL, 1, 0);
                      Click(page, IDC_ALARM_CONTENT_FIXED);
                      comboEnabled = Enabled(page, IDC_ALARM_CONTENT_KIND);
                  },
                  IDOK),
              IDOK);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::vector<std::string>{UiTextOf(TXT_UI_ALARM_CONTENT_ANY_FIRST),
                                                 UiTextOf(TXT_UI_ALARM_CONTENT_ANY_SECOND)}));
    EXPECT_EQ(seen[1], AllKinds());
    EXPECT_FALSE(comboEnabled);
    EXPECT_EQ(alarms.m_AlarmSource, 1u);
    EXPECT_EQ(alarms.m_ContentSelect, 0u);
    EXPECT_EQ(alarms.m_ContentKind, 1u);
}

// With the own list the address is checked on OK: each refusal shows its message with the focus in
// the edit and writes nothing; a good one is stored as the device manager's handle of kind 2.
TEST_F(AlarmListGeneralPageTest, TheLinkAddressIsCheckedAndStoredAsItsHandle)
{
    struct Case
    {
        const char* text;
        LRESULT answer;
        std::string message; // empty: accepted
    };
    const Case cases[] = {
        {"", 1, MessageTextOf(TXT_MSG_ADDRESS_EMPTY)},
        {"D5", 0, MessageTextOf(TXT_MSG_ADDRESS_INVALID)},
        {"D5", 4, MessageTextOf(TXT_MSG_ADDRESS_STATION_INVALID)},
        {"D100", 2, ""},
    };
    for (const Case& c : cases)
    {
        m_stored.clear();
        m_devices.SetScript(
            [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_DM_VALIDATE_ADDRESS)
                    return c.answer;
                return AnswerStoredAddresses(message, wParam, lParam);
            });
        AlarmListDisplayRecord alarms;
        alarms.m_AlarmSource = 1;
        const size_t before = m_boxes.Count();
        HWND focus = nullptr;
        HWND edit = nullptr;
        const int result = RunOnFirstPage(
            alarms,
            [&](CPropertySheet& sheet, HWND page)
            {
                Click(page, IDC_ALARM_LINK_ON);
                DialogDriver::SetControlText(page, IDC_ALARM_LINK_ADDRESS, c.text);
                GiveAlarmListWords(sheet);
                DialogDriver::PressSheetButton(sheet, IDOK);
                Pump();
                focus = ::GetFocus();
                edit = ::GetDlgItem(page, IDC_ALARM_LINK_ADDRESS);
            },
            IDCANCEL);
        if (c.message.empty())
        {
            EXPECT_EQ(result, IDOK) << c.text;
            EXPECT_EQ(m_boxes.Count(), before) << c.text;
            EXPECT_EQ(alarms.m_LinkAddressOn, 1u);
            EXPECT_EQ(alarms.m_LinkAddress, kFirstHandle);
            ASSERT_FALSE(m_stored.empty());
            EXPECT_EQ(m_stored.front(), "2:D100") << "then the List page's words";
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << c.text;
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.text;
        EXPECT_EQ(m_boxes.Last().text, c.message) << c.text;
        EXPECT_EQ(focus, edit) << c.text;
        EXPECT_EQ(alarms.m_LinkAddressOn, 0u) << "nothing written for " << c.text;
    }
}

// The browsed address comes back into the edit, which writes in capitals unless the text names a tag.
TEST_F(AlarmListGeneralPageTest, TheBrowsedAddressTakesCapitalsUnlessItNamesATag)
{
    for (int32_t namesTag : {0, 1})
    {
        m_devices.SetScript(
            [&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message == WM_DM_SHOW_ADDRESS_HELP)
                {
                    reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText = "d20";
                    return 1;
                }
                if (message == WM_DM_TAG_NAME_EXISTS)
                {
                    *reinterpret_cast<int32_t*>(wParam) = namesTag;
                    return 1;
                }
                return AnswerStoredAddresses(message, wParam, lParam);
            });
        AlarmListDisplayRecord alarms;
        alarms.m_AlarmSource = 1;
        std::string shown;
        bool upperCase = false;
        EXPECT_EQ(RunOnFirstPage(
                      alarms,
                      [&](CPropertySheet&, HWND page)
                      {
                          Click(page, IDC_ALARM_LINK_ON);
                          Click(page, IDC_ALARM_LINK_BROWSE);
                          shown = ControlText(page, IDC_ALARM_LINK_ADDRESS);
                          upperCase =
                              (::GetWindowLongA(::GetDlgItem(page, IDC_ALARM_LINK_ADDRESS), GWL_STYLE) &
                               ES_UPPERCASE) != 0;
                      },
                      IDOK),
                  IDOK);
        EXPECT_EQ(shown, "d20");
        EXPECT_EQ(upperCase, namesTag == 0) << namesTag;
    }
}

// Three channels of the settings give three words whose bits mirror the alarms in use; a refused
// settings dialog leaves the record as it was.
TEST_F(AlarmListGeneralPageTest, TakesTheAlarmWordsFromTheAlarmLogSettings)
{
    bool dialogAccepted = false;
    m_project.SetScript(
        [&](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PM_ALARM_LOG_SETTINGS_DIALOG)
                return dialogAccepted ? 1 : 0;
            if (message != WM_PM_GET_DEVICE_RECORD)
                return 0;
            auto* settings = reinterpret_cast<CellTableSetting*>(lParam);
            settings->m_ChannelCount = 3;
            settings->m_AlarmCode = 2;
            for (uint32_t row = 0; row < 3; ++row)
                for (uint32_t column = 0; column < 16; ++column)
                {
                    DeviceAddressRef& cell = settings->m_Cells[static_cast<int>(row * 16 + column)];
                    cell.BitFlagA() = (column + row) % 3 == 0 ? 1 : 0;
                    cell.BitFlagB() = column == row ? 5 : 0;
                    cell.AddressHandle() = 0x900 + row * 16 + column;
                }
            return 1;
        });
    for (bool accepted : {false, true})
    {
        dialogAccepted = accepted;
        AlarmListDisplayRecord alarms;
        EXPECT_EQ(RunOnFirstPage(
                      alarms, [](CPropertySheet&, HWND page) { Click(page, IDC_ALARM_TAKE_SETTINGS); }, IDOK),
                  IDOK);
        if (!accepted)
        {
            EXPECT_EQ(alarms.m_AlarmWordCount, 1u);
            EXPECT_EQ(alarms.m_FlagTables.GetSize(), 0);
            continue;
        }
        EXPECT_EQ(alarms.m_AlarmWordCount, 3u);
        EXPECT_EQ(alarms.m_ScreenMode, 2u);
        ASSERT_EQ(alarms.m_FlagTables.GetSize(), 3);
        for (uint32_t row = 0; row < 3; ++row)
        {
            const FlagTable& word = alarms.m_FlagTables[static_cast<int>(row)];
            for (uint32_t bit = 0; bit < 16; ++bit)
            {
                EXPECT_EQ(word.m_BitInUse[bit], (bit + row) % 3 == 0 ? 0 : 1) << row << "/" << bit;
                EXPECT_EQ(word.m_BitOptionB[bit], bit == row ? 1 : 0) << row << "/" << bit;
            }
            EXPECT_EQ(word.m_WordAddress, 0x900 + row * 16 + 15) << "the row's last item";
        }
    }
}

// A detailed record opens in the detail view; back in the simple view OK asks first: Cancel keeps the
// sheet on the General page, OK clears the detail settings.
TEST_F(AlarmListGeneralPageTest, ReturningToTheSimpleViewAsksAndClearsTheDetailSettings)
{
    AlarmListDisplayRecord alarms;
    alarms.m_CommentFlag = 1;
    alarms.m_ScreenMode = 2;
    alarms.m_PopupX = 40;
    alarms.m_RowHeight = 30;
    alarms.m_LineHeightMode = 1;
    alarms.m_FirstUserGroup = 3;
    std::string caption;
    std::string afterToggle;
    bool stayedOnGeneral = false;
    m_boxes.Queue(IDCANCEL);
    m_boxes.Queue(IDOK);
    EXPECT_EQ(RunOnFirstPage(
                  alarms,
                  [&](CPropertySheet& sheet, HWND page)
                  {
                      caption = DialogDriver::WindowText(::GetDlgItem(sheet.GetSafeHwnd(), 100));
                      PressExtraButton(sheet);
                      afterToggle = DialogDriver::WindowText(::GetDlgItem(sheet.GetSafeHwnd(), 100));
                      DialogDriver::PressSheetButton(sheet, IDOK);
                      stayedOnGeneral =
                          sheet.GetActivePage() != nullptr && sheet.GetActivePage()->GetSafeHwnd() == page;
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(caption, UiTextOf(TXT_UI_SHOW_SIMPLE_VIEW));
    EXPECT_EQ(afterToggle, UiTextOf(TXT_UI_SHOW_DETAIL_VIEW));
    EXPECT_TRUE(stayedOnGeneral);
    ASSERT_EQ(m_boxes.Count(), 2u);
    EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
    EXPECT_EQ(alarms.m_CommentFlag, 0u);
    EXPECT_EQ(alarms.m_ScreenMode, 0u);
    EXPECT_EQ(alarms.m_PopupX, 0u);
    EXPECT_EQ(alarms.m_RowHeight, 16u);
    EXPECT_EQ(alarms.m_LineHeightMode, 0u);
    EXPECT_EQ(alarms.m_FirstUserGroup, 0u);
}

// Apply previews the part with update code 169, or 0 for the folded record of several parts.
TEST_F(AlarmListGeneralPageTest, ApplyPreviewsWithTheUpdateCodeOfTheRecord)
{
    for (uint32_t multi : {0u, 1u})
    {
        AlarmListDisplayRecord alarms;
        alarms.m_MultiObjectFlag = multi;
        const int before = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES);
        EXPECT_EQ(RunOnFirstPage(
                      alarms,
                      [](CPropertySheet& sheet, HWND page)
                      {
                          DialogDriver::SetControlText(page, IDC_ALARM_NAME, "Applied");
                          ApplyNow(sheet);
                      },
                      IDCANCEL),
                  IDCANCEL);
        ASSERT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), before + 1);
        EXPECT_EQ(m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES).back(), multi == 1 ? 0u : 169u);
        EXPECT_EQ(alarms.m_KindName, CString("Applied"));
    }
}

TEST(AlarmListContentKinds, ItemsAndKindsMapBothWays)
{
    struct Case
    {
        uint32_t kind;
        int item;
    } cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {0, 0}, {5, 0}, {0xFFFFFFFF, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CAlarmListDisplayGeneralPPage::ItemOfContentKind(c.kind), c.item) << c.kind;
    struct Back
    {
        int item;
        uint32_t kind;
    } back[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {-1, 1}, {4, 1}};
    for (const Back& b : back)
        EXPECT_EQ(CAlarmListDisplayGeneralPPage::ContentKindOfItem(b.item), b.kind) << b.item;
}
} // namespace AlarmListGeneralPageTests
