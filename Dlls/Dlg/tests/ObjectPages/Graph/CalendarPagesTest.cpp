// The calendar's General and Alarm pages: the alarm time's value checks as a table in-process, and
// both pages in the part sheet (code 22) of the installed "Seva\SevaDlg.dll" on a CalendarRecord: the
// enabling rules, the view kind the alarm-only kind forces and gives back, the simple and detail views,
// the alarm's refusals with their messages and focus, and what OK and Apply write. The device manager
// and the screen-object library are recording windows.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "ObjectPages/Graph/CCalendarAlarmPPage.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "ObjectPages/Graph/CalendarAlarmChecks.h"
#include "Contracts/ResourceLibrary/SevaGraphInputPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogDriver.h"
#include "PartSheetPageFixture.h"
#include "Records/ScreenObjects/CalendarRecord.h"

namespace CalendarPagesTests
{
constexpr uint32_t kFirstHandle = 0x900;
constexpr const char* kGeneral = "CCalendarGeneralPPage";
constexpr const char* kAlarm = "CCalendarAlarmPPage";

void Choose(HWND page, int combo, int item)
{
    ::SendDlgItemMessageA(page, combo, CB_SETCURSEL, item, 0);
    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(page, combo)));
}

int Selected(HWND page, int combo)
{
    return static_cast<int>(::SendDlgItemMessageA(page, combo, CB_GETCURSEL, 0, 0));
}

void Type(HWND page, int edit, const char* text)
{
    ::SetDlgItemTextA(page, edit, text);
}

// A calendar whose alarm is in use, with every start and end value the first of its range.
CalendarRecord AlarmCalendar()
{
    CalendarRecord calendar;
    calendar.m_CalendarKind = 2;
    calendar.m_AlarmYear = 24;
    calendar.m_AlarmMonth = 5;
    calendar.m_AlarmDay = 1;
    calendar.m_AlarmHour = calendar.m_AlarmMinute = calendar.m_AlarmSecond = 0;
    calendar.m_AlarmEndDate = {24, 5, 1};
    calendar.m_AlarmEndTime = {0, 0, 0};
    return calendar;
}

// The Alarm page of a calendar whose kind uses the alarm accepts OK with an output and the hour.
void FillAlarm(CPropertySheet& sheet)
{
    ASSERT_TRUE(DialogDriver::ShowPageOfClass(sheet, kAlarm));
    HWND page = sheet.GetActivePage()->GetSafeHwnd();
    if (::IsDlgButtonChecked(page, IDC_CALALARM_HOUR) != BST_CHECKED)
        ::SendMessageA(::GetDlgItem(page, IDC_CALALARM_HOUR), BM_CLICK, 0, 0);
    ::SetDlgItemTextA(page, IDC_CALALARM_OUTPUT, "M1");
}

class CalendarPagesTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        KeepStoredAddresses(kFirstHandle);
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // The page of the class shown, the action, then OK; the focus and the active page after OK are
    // kept for a refused OK, which is then cancelled.
    int RunAndPress(CalendarRecord& calendar, const char* pageClass, const PageAction& action)
    {
        m_focus = 0;
        m_active.clear();
        const std::string name = pageClass;
        m_driver.QueueSheet([this, name, action](CPropertySheet& sheet) {
            ASSERT_TRUE(ShowPageOfClass(sheet, name.c_str())) << name;
            action(sheet, sheet.GetActivePage()->GetSafeHwnd());
            DialogDriver::PressSheetButton(sheet, IDOK);
            Pump();
            if (::IsWindow(sheet.GetSafeHwnd()) && sheet.GetActivePage() != nullptr)
            {
                m_focus = ::GetDlgCtrlID(::GetFocus());
                m_active = sheet.GetActivePage()->GetRuntimeClass()->m_lpszClassName;
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
            }
        });
        return Run(calendar);
    }

    int m_focus = 0;
    std::string m_active;
};

// The start values in their ranges where chosen, the end ones too while the end time is used, an
// empty text always refused; the end not before the start, compared from the year down as far as the
// chosen components reach.
TEST(CalendarAlarmChecksTest, ValuesInRangeAndTheEndNotBeforeTheStart)
{
    using Checks = CalendarAlarmChecks;
    // y m d w h mi s
    const struct
    {
        const char* label;
        std::array<bool, 7> used;
        bool endUsed;
        std::array<const char*, 6> start, end;
        int time, value; // the refused edit; -1 passes
    } cases[] = {
        {"nothing chosen", {}, false, {"0", "1", "1", "0", "0", "0"}, {"0", "1", "1", "0", "0", "0"}, -1, -1},
        {"an empty start text", {}, false, {"0", "", "1", "0", "0", "0"}, {"0", "1", "1", "0", "0", "0"}, 0, 1},
        {"an empty end text", {}, false, {"0", "1", "1", "0", "0", "0"}, {"0", "1", "1", "", "0", "0"}, 1, 3},
        {"month 13", {0, 1}, false, {"0", "13", "1", "0", "0", "0"}, {"0", "1", "1", "0", "0", "0"}, 0, 1},
        {"month 0 not chosen", {}, false, {"0", "0", "1", "0", "0", "0"}, {"0", "1", "1", "0", "0", "0"}, -1, -1},
        {"day 32", {0, 0, 1}, false, {"0", "1", "32", "0", "0", "0"}, {"0", "1", "1", "0", "0", "0"}, 0, 2},
        {"hour 24", {0, 0, 0, 0, 1}, false, {"0", "1", "1", "24", "0", "0"}, {"0", "1", "1", "0", "0", "0"}, 0, 3},
        {"second 60", {0, 0, 0, 0, 0, 0, 1}, false, {"0", "1", "1", "0", "0", "60"}, {"0", "1", "1", "0", "0", "0"}, 0, 5},
        {"an end minute 60 without the end time", {0, 0, 0, 0, 0, 1}, false, {"0", "1", "1", "0", "0", "0"}, {"0", "1", "1", "0", "60", "0"}, -1, -1},
        {"an end minute 60", {0, 0, 0, 0, 0, 1}, true, {"0", "1", "1", "0", "0", "0"}, {"0", "1", "1", "0", "60", "0"}, 1, 4},
        {"year 24 to 23", {1}, true, {"24", "1", "1", "0", "0", "0"}, {"23", "1", "1", "0", "0", "0"}, 1, 0},
        {"24-05 to 24-04", {1, 1}, true, {"24", "5", "1", "0", "0", "0"}, {"24", "4", "1", "0", "0", "0"}, 1, 1},
        {"24-05 to 25-01", {1, 1}, true, {"24", "5", "1", "0", "0", "0"}, {"25", "1", "1", "0", "0", "0"}, -1, -1},
        {"equal to the hour, minute not chosen", {1, 1, 1, 0, 1}, true, {"24", "5", "3", "7", "30", "0"}, {"24", "5", "3", "7", "10", "0"}, -1, -1},
        {"22:00 to 06:00 without a year", {0, 0, 0, 0, 1, 1}, true, {"0", "1", "1", "22", "0", "0"}, {"0", "1", "1", "6", "0", "0"}, -1, -1},
        {"equal everywhere", {1, 1, 1, 0, 1, 1, 1}, true, {"24", "5", "3", "7", "30", "9"}, {"24", "5", "3", "7", "30", "9"}, -1, -1},
        {"the second before", {1, 1, 1, 0, 1, 1, 1}, true, {"24", "5", "3", "7", "30", "9"}, {"24", "5", "3", "7", "30", "8"}, 1, 5},
    };
    for (const auto& c : cases)
    {
        Checks::Input input;
        input.used = c.used;
        input.endUsed = c.endUsed;
        for (int i = 0; i < Checks::kValueCount; ++i)
        {
            input.start[i] = c.start[i];
            input.end[i] = c.end[i];
        }
        const Checks::Refusal refusal = Checks::Check(input);
        EXPECT_EQ(refusal.time, c.time) << c.label;
        EXPECT_EQ(refusal.value, c.value) << c.label;
    }
}

// A new calendar: kind 0, the time only with its date controls off, the simple view (the Option and
// Trigger condition pages out); OK writes the lists and clears the alarm's selections.
TEST_F(CalendarPagesTest, ANewCalendarOpensInTheSimpleViewAndOkClearsTheAlarm)
{
    CalendarRecord calendar;
    calendar.m_AlarmHourUsed = 1;
    int pages = 0;
    bool dateOrder = true, yearForm = true, content = false, optionShown = true;
    ASSERT_EQ(RunOnFirstPage(calendar,
                             [&](CPropertySheet& sheet, HWND page) {
                                 pages = sheet.GetPageCount();
                                 for (int i = 0; i < sheet.GetPageCount(); ++i)
                                     if (std::string(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName) == "COptionsPPage")
                                         optionShown = sheet.GetPageIndex(sheet.GetPage(i)) >= 0;
                                 optionShown = optionShown && pages > 5;
                                 dateOrder = Enabled(page, IDC_CALGEN_DATE_ORDER);
                                 yearForm = Enabled(page, IDC_CALGEN_YEAR_FORM);
                                 content = Enabled(page, IDC_CALGEN_CONTENT);
                                 Type(page, IDC_CALGEN_NAME, "Clock");
                                 Choose(page, IDC_CALGEN_TIME_FORM, 1);
                             },
                             IDOK),
              IDOK);
    EXPECT_EQ(pages, 5) << "General, Alarm, View, Format, Comment";
    EXPECT_FALSE(optionShown);
    EXPECT_FALSE(dateOrder);
    EXPECT_FALSE(yearForm);
    EXPECT_TRUE(content);
    EXPECT_STREQ(calendar.m_KindName, "Clock");
    EXPECT_EQ(calendar.m_CalendarKind, 0u);
    EXPECT_EQ(calendar.m_ShowSeconds, 1u);
    EXPECT_EQ(calendar.m_AlarmHourUsed, 0u) << "kind 0 uses no alarm";
    EXPECT_EQ(calendar.m_CommentFlag, 0u);
}

// The date controls follow the content (2 and 3 show a date), the year's form the date order (0 to
// 2 show a year); the alarm-only kind takes the content and time forms away and resets them.
TEST_F(CalendarPagesTest, TheDateAndYearControlsFollowTheContentTheOrderAndTheKind)
{
    CalendarRecord calendar;
    calendar.m_DisplayContent = 2;
    calendar.m_DateOrder = 1;
    calendar.m_FourDigitYear = 1;
    calendar.m_MonthAsName = 1;
    calendar.m_ShowSeconds = 1;
    struct
    {
        bool dateOrder, year, yearAfterOrder3, contentAfterKind1, timeAfterKind1;
        int order, year4, contentItem, timeItem;
    } seen = {};
    ASSERT_EQ(RunOnFirstPage(calendar,
                             [&](CPropertySheet& sheet, HWND page) {
                                 seen.dateOrder = Enabled(page, IDC_CALGEN_DATE_ORDER);
                                 seen.year = Enabled(page, IDC_CALGEN_YEAR_FORM);
                                 seen.order = Selected(page, IDC_CALGEN_DATE_ORDER);
                                 seen.year4 = Selected(page, IDC_CALGEN_YEAR_FORM);
                                 Choose(page, IDC_CALGEN_DATE_ORDER, 3);
                                 seen.yearAfterOrder3 = Enabled(page, IDC_CALGEN_YEAR_FORM);
                                 Choose(page, IDC_CALGEN_KIND, 1);
                                 seen.contentAfterKind1 = Enabled(page, IDC_CALGEN_CONTENT);
                                 seen.timeAfterKind1 = Enabled(page, IDC_CALGEN_TIME_FORM);
                                 seen.contentItem = Selected(page, IDC_CALGEN_CONTENT);
                                 seen.timeItem = Selected(page, IDC_CALGEN_TIME_FORM);
                                 FillAlarm(sheet);
                             },
                             IDOK),
              IDOK);
    EXPECT_TRUE(seen.dateOrder);
    EXPECT_TRUE(seen.year);
    EXPECT_EQ(seen.order, 1);
    EXPECT_EQ(seen.year4, 1);
    EXPECT_FALSE(seen.yearAfterOrder3) << "month/day shows no year";
    EXPECT_FALSE(seen.contentAfterKind1);
    EXPECT_FALSE(seen.timeAfterKind1);
    EXPECT_EQ(seen.contentItem, 0);
    EXPECT_EQ(seen.timeItem, 0);
    EXPECT_EQ(calendar.m_CalendarKind, 1u);
    EXPECT_EQ(calendar.m_DisplayContent, 0u);
    EXPECT_EQ(calendar.m_DateOrder, 0u);
    EXPECT_EQ(calendar.m_FourDigitYear, 0u);
    EXPECT_EQ(calendar.m_MonthAsName, 0u);
    EXPECT_EQ(calendar.m_ShowSeconds, 0u);
    EXPECT_EQ(calendar.m_AppearanceMode, 2) << "the alarm-only kind shows view kind 2";
}

// Kind 1 forces view kind 2 while the page is left; back to kind 0 the part's own view kind returns,
// not the forced 2.
TEST_F(CalendarPagesTest, TheAlarmOnlyKindForcesViewKindTwoAndGivesThePartsOwnBack)
{
    CalendarRecord calendar;
    calendar.m_AppearanceMode = 0;
    int whileAlarmOnly = -1;
    ASSERT_EQ(RunOnFirstPage(calendar,
                             [&](CPropertySheet& sheet, HWND page) {
                                 Choose(page, IDC_CALGEN_KIND, 1);
                                 DialogDriver::ShowPage(sheet, 1);
                                 whileAlarmOnly = calendar.m_AppearanceMode;
                                 DialogDriver::ShowPage(sheet, 0);
                                 Choose(sheet.GetActivePage()->GetSafeHwnd(), IDC_CALGEN_KIND, 0);
                                 DialogDriver::ShowPage(sheet, 1);
                             },
                             IDOK),
              IDOK);
    EXPECT_EQ(whileAlarmOnly, 2);
    EXPECT_EQ(calendar.m_AppearanceMode, 0) << "the part's own view kind, not the forced 2";
    EXPECT_EQ(calendar.m_CalendarKind, 0u);
}

// A part stored in the detail view opens with the Option page before the Comment page and the button
// showing text 37; back to the simple view OK asks 5015: Cancel keeps the sheet open with caption 38,
// OK resets the trigger condition and the option settings.
TEST_F(CalendarPagesTest, BackToTheSimpleViewOkAsksAndResetsTheDetailSettings)
{
    for (int answer : {IDCANCEL, IDOK})
    {
        CalendarRecord calendar;
        calendar.m_CommentFlag = 1;
        calendar.m_FirstUserGroup = 3;
        calendar.m_Trigger.m_ConditionKind = 4;
        calendar.m_Trigger.m_ConditionNumbers[0] = 9;
        std::string captionOpen, captionAfter;
        int detailPages = 0, simplePages = 0;
        std::string beforeComment;
        m_boxes.Queue(answer);
        const size_t before = m_boxes.Count();
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            DialogDriver::ShowPage(sheet, 0);
            HWND button = ::GetDlgItem(sheet.GetSafeHwnd(), CPartsObjectPSheet::ID_EXTRA_BUTTON);
            captionOpen = DialogDriver::WindowText(button);
            detailPages = sheet.GetPageCount();
            beforeComment = sheet.GetPage(sheet.GetPageCount() - 2)->GetRuntimeClass()->m_lpszClassName;
            ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(CPartsObjectPSheet::ID_EXTRA_BUTTON, BN_CLICKED),
                           reinterpret_cast<LPARAM>(button));
            simplePages = sheet.GetPageCount();
            DialogDriver::PressSheetButton(sheet, IDOK);
            Pump();
            if (::IsWindow(sheet.GetSafeHwnd()))
            {
                captionAfter = DialogDriver::WindowText(button);
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
            }
        });
        const int result = Run(calendar);
        EXPECT_EQ(captionOpen, UiTextOf(TXT_UI_SHOW_SIMPLE_VIEW));
        EXPECT_EQ(detailPages, simplePages + 2) << "the Option and Trigger condition pages";
        EXPECT_EQ(beforeComment, "COptionsPPage");
        ASSERT_EQ(m_boxes.Count(), before + 1);
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE));
        if (answer == IDCANCEL)
        {
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(captionAfter, UiTextOf(TXT_UI_SHOW_DETAIL_VIEW));
            continue;
        }
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(calendar.m_CommentFlag, 0u);
        EXPECT_EQ(calendar.m_FirstUserGroup, 0u);
        EXPECT_EQ(calendar.m_Trigger.m_ConditionKind, 0u);
        EXPECT_EQ(calendar.m_Trigger.m_ModeWord, -1);
        EXPECT_EQ(calendar.m_Trigger.m_ConditionNumbers[0], 0u);
    }
}

// Kind 0 leaves the whole Alarm page disabled, the spins too, and OK accepts and clears every handle.
TEST_F(CalendarPagesTest, TheAlarmPageOfKindZeroIsDisabledAndOkClearsItsAddresses)
{
    CalendarRecord calendar;
    calendar.m_AlarmYearUsed = 1;
    calendar.m_AlarmOutputAddress = 77;
    calendar.m_AlarmStartSources[0] = 78;
    bool anyEnabled = false;
    ASSERT_EQ(RunAndPress(calendar, kAlarm,
                          [&](CPropertySheet&, HWND page) {
                              for (int id : {IDC_CALALARM_OUTPUT, IDC_CALALARM_OUTPUT_BROWSE, IDC_CALALARM_YEAR,
                                             IDC_CALALARM_START_YEAR, IDC_CALALARM_START_YEAR_SPIN, IDC_CALALARM_END_USED,
                                             IDC_CALALARM_FROM_CONSTANTS, IDC_CALALARM_START_SOURCE_FIRST})
                                  anyEnabled = anyEnabled || Enabled(page, id);
                          }),
              IDOK);
    EXPECT_FALSE(anyEnabled);
    EXPECT_EQ(calendar.m_AlarmYearUsed, 0u);
    EXPECT_EQ(calendar.m_AlarmOutputAddress, 0u);
    EXPECT_EQ(calendar.m_AlarmStartSources[0], 0u);
}

// The refusals of OK, each with its message and the focus in its edit: an end before the start (166),
// an empty output address (122), an empty source in address mode (122), no component (5019).
TEST_F(CalendarPagesTest, TheAlarmRefusesWithItsMessagesAndFocus)
{
    const struct
    {
        const char* label;
        bool addresses;
        int component; // checked, or -1
        bool end;
        const char* output;
        int edit;
        const char* text;
        int message;
        int focus; // 0: not looked at
    } cases[] = {
        {"year 24 to 23", false, CalendarAlarmChecks::kYear, true, "D1", IDC_CALALARM_END_YEAR, "23", TXT_MSG_CALENDAR_VALUE_INVALID, IDC_CALALARM_END_YEAR},
        {"month 24-05 to 24-04", false, CalendarAlarmChecks::kMonth, true, "D1", IDC_CALALARM_END_MONTH, "4", TXT_MSG_CALENDAR_VALUE_INVALID, IDC_CALALARM_END_MONTH},
        {"an empty output", false, CalendarAlarmChecks::kHour, false, "", 0, "", TXT_MSG_ADDRESS_EMPTY, IDC_CALALARM_OUTPUT},
        {"an empty minute source", true, CalendarAlarmChecks::kMinute, false, "D1", 0, "", TXT_MSG_ADDRESS_EMPTY, 1547},
        {"a refused output", false, CalendarAlarmChecks::kHour, false, "BAD", 0, "", TXT_MSG_ADDRESS_INVALID, IDC_CALALARM_OUTPUT},
        {"no component", false, -1, false, "D1", 0, "", TXT_MSG_CALENDAR_NO_COMPONENT, 0},
    };
    for (const auto& c : cases)
    {
        CalendarRecord calendar = AlarmCalendar();
        if (c.component == CalendarAlarmChecks::kYear)
            calendar.m_AlarmYearUsed = 1;
        if (c.component == CalendarAlarmChecks::kMonth)
            calendar.m_AlarmYearUsed = calendar.m_AlarmMonthUsed = 1;
        const size_t before = m_boxes.Count();
        ASSERT_EQ(RunAndPress(calendar, kAlarm,
                              [&](CPropertySheet&, HWND page) {
                                  Click(page, c.addresses ? IDC_CALALARM_FROM_ADDRESSES : IDC_CALALARM_FROM_CONSTANTS);
                                  if (c.component > CalendarAlarmChecks::kMonth)
                                      Click(page, CCalendarAlarmPPage::kControls[c.component].check);
                                  if (c.end)
                                      Click(page, IDC_CALALARM_END_USED);
                                  Type(page, IDC_CALALARM_OUTPUT, c.output);
                                  if (c.edit != 0)
                                      Type(page, c.edit, c.text);
                              }),
                  IDCANCEL)
            << c.label;
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.label;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.message)) << c.label;
        EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONHAND)) << c.label;
        EXPECT_EQ(m_active, kAlarm) << c.label;
        if (c.focus != 0)
        {
            EXPECT_EQ(m_focus, c.focus) << c.label;
        }
        EXPECT_EQ(calendar.m_AlarmOutputAddress, 0u) << c.label << ": nothing written";
    }
}

// Constant mode: OK writes the chosen components, the values, the end time and the output address,
// and sets every source to 0 even where the record held one; address mode stores the sources of the
// chosen components only, under kind 6, the output under kind 4.
TEST_F(CalendarPagesTest, OkWritesTheAlarmAndOnlyTheSourcesInUse)
{
    CalendarRecord constants = AlarmCalendar();
    constants.m_AlarmStartSources = {5, 5, 5, 5, 5, 5, 5};
    ASSERT_EQ(RunAndPress(constants, kAlarm,
                          [&](CPropertySheet&, HWND page) {
                              Click(page, IDC_CALALARM_FROM_CONSTANTS);
                              Click(page, IDC_CALALARM_HOUR);
                              Click(page, IDC_CALALARM_MINUTE);
                              Click(page, IDC_CALALARM_END_USED);
                              Type(page, IDC_CALALARM_START_HOUR, "7");
                              Type(page, IDC_CALALARM_START_MINUTE, "30");
                              Type(page, IDC_CALALARM_END_HOUR, "8");
                              Type(page, IDC_CALALARM_OUTPUT, "M10");
                          }),
              IDOK);
    EXPECT_EQ(constants.m_AlarmHourUsed, 1u);
    EXPECT_EQ(constants.m_AlarmMinuteUsed, 1u);
    EXPECT_EQ(constants.m_AlarmYearUsed, 0u);
    EXPECT_EQ(constants.m_AlarmHour, 7);
    EXPECT_EQ(constants.m_AlarmMinute, 30);
    EXPECT_EQ(constants.m_AlarmEndTime[0], 8);
    EXPECT_EQ(constants.m_AlarmEndUsed, 1u);
    EXPECT_EQ(constants.AlarmSourceMode(), 0u);
    EXPECT_EQ(constants.m_AlarmOutputAddress, kFirstHandle);
    for (uint32_t source : constants.m_AlarmStartSources)
        EXPECT_EQ(source, 0u);
    ASSERT_EQ(m_stored.size(), 1u);
    EXPECT_EQ(m_stored[0], "4:M10");

    m_stored.clear();
    CalendarRecord addresses = AlarmCalendar();
    ASSERT_EQ(RunAndPress(addresses, kAlarm,
                          [&](CPropertySheet&, HWND page) {
                              Click(page, IDC_CALALARM_FROM_ADDRESSES);
                              Click(page, IDC_CALALARM_SECOND);
                              Type(page, IDC_CALALARM_OUTPUT, "M11");
                              Type(page, 1549, "D20");
                          }),
              IDOK);
    EXPECT_EQ(addresses.AlarmSourceMode(), 1u);
    ASSERT_EQ(m_stored.size(), 2u);
    EXPECT_EQ(m_stored[0], "4:M11");
    EXPECT_EQ(m_stored[1], "6:D20");
    EXPECT_EQ(addresses.m_AlarmStartSources[CalendarAlarmChecks::kSecond], kFirstHandle + 1);
    EXPECT_EQ(addresses.m_AlarmStartSources[CalendarAlarmChecks::kHour], 0u);
    EXPECT_EQ(addresses.m_AlarmEndSources[CalendarAlarmChecks::kSecond], 0u) << "no end time";
}

// The Seva build refuses the device manager's station answer with its message and the focus on the
// output; an older build takes every positive answer and stores the address.
TEST_F(CalendarPagesTest, AnOlderBuildTakesEveryPositiveAnswer)
{
    for (const StationRule& rule : kStationRules)
    {
        UseSeriesLibrary(rule.library);
        m_stored.clear();
        CalendarRecord calendar = AlarmCalendar();
        const size_t before = m_boxes.Count();
        EXPECT_EQ(RunAndPress(calendar, kAlarm,
                              [&](CPropertySheet&, HWND page)
                              {
                                  Click(page, IDC_CALALARM_FROM_CONSTANTS);
                                  Click(page, IDC_CALALARM_HOUR);
                                  Type(page, IDC_CALALARM_START_HOUR, "7");
                                  Type(page, IDC_CALALARM_OUTPUT, kStationAnswerText);
                              }),
                  rule.refused ? IDCANCEL : IDOK)
            << rule.library;
        ExpectStationRule(rule, before, m_focus, IDC_CALALARM_OUTPUT, 4);
        EXPECT_EQ(calendar.m_AlarmOutputAddress, rule.refused ? 0u : kFirstHandle) << rule.library;
    }
}

// Apply on a refused page sets the sheet's apply result to 0 and writes nothing; on a page that passes
// it writes the record, hands it to the screen-object library and sets the result to 1.
TEST_F(CalendarPagesTest, ApplyWritesOnlyWhatPasses)
{
    CalendarRecord calendar = AlarmCalendar();
    int refusedResult = -1, appliedResult = -1;
    uint32_t hourAfterRefusal = 9;
    m_driver.QueueSheet([&](CPropertySheet& sheet) {
        ASSERT_TRUE(ShowPageOfClass(sheet, kAlarm));
        HWND page = sheet.GetActivePage()->GetSafeHwnd();
        auto* parts = static_cast<CPartsObjectPSheet*>(&sheet);
        Click(page, IDC_CALALARM_HOUR);
        Type(page, IDC_CALALARM_OUTPUT, "");
        ApplyNow(sheet);
        refusedResult = parts->m_ApplyResult;
        hourAfterRefusal = calendar.m_AlarmHourUsed;
        Type(page, IDC_CALALARM_OUTPUT, "M1");
        ApplyNow(sheet);
        appliedResult = parts->m_ApplyResult;
        DialogDriver::PressSheetButton(sheet, IDCANCEL);
    });
    Run(calendar);
    EXPECT_EQ(refusedResult, 0);
    EXPECT_EQ(hourAfterRefusal, 0u);
    EXPECT_EQ(appliedResult, 1);
    EXPECT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), 1);
}

// The alarm's weekday has no place beside a year, nor beside a month or day with an end time; a
// value edit emptied gets its minimum; a spin step over a too-high minute puts 59 in.
TEST_F(CalendarPagesTest, TheWeekdayRuleTheMinimumAndTheClampOfTheValueEdits)
{
    CalendarRecord calendar = AlarmCalendar();
    calendar.m_AlarmWeekdayUsed = 1;
    struct
    {
        bool weekdayAtStart, weekdayWithYear, weekdayCheckedWithYear, weekdayAgain, weekdayWithEndAndDay;
        std::string emptiedMonth, emptiedHour, clampedMinute;
    } seen = {};
    ASSERT_EQ(RunAndPress(calendar, kAlarm,
                          [&](CPropertySheet&, HWND page) {
                              seen.weekdayAtStart = Enabled(page, IDC_CALALARM_WEEKDAY);
                              Click(page, IDC_CALALARM_YEAR);
                              seen.weekdayWithYear = Enabled(page, IDC_CALALARM_WEEKDAY);
                              seen.weekdayCheckedWithYear = Checked(page, IDC_CALALARM_WEEKDAY);
                              Click(page, IDC_CALALARM_YEAR);
                              seen.weekdayAgain = Enabled(page, IDC_CALALARM_WEEKDAY);
                              Click(page, IDC_CALALARM_END_USED);
                              Click(page, IDC_CALALARM_DAY);
                              seen.weekdayWithEndAndDay = Enabled(page, IDC_CALALARM_WEEKDAY);
                              Click(page, IDC_CALALARM_MONTH);
                              Type(page, IDC_CALALARM_START_MONTH, "");
                              seen.emptiedMonth = ControlText(page, IDC_CALALARM_START_MONTH);
                              Click(page, IDC_CALALARM_HOUR);
                              Type(page, IDC_CALALARM_START_HOUR, "");
                              seen.emptiedHour = ControlText(page, IDC_CALALARM_START_HOUR);
                              Click(page, IDC_CALALARM_MINUTE);
                              Type(page, IDC_CALALARM_START_MINUTE, "75");
                              ::SendDlgItemMessageA(page, IDC_CALALARM_START_MINUTE, WM_KEYDOWN, VK_UP, 0);
                              ::SendDlgItemMessageA(page, IDC_CALALARM_START_MINUTE, WM_KEYUP, VK_UP, 0);
                              seen.clampedMinute = ControlText(page, IDC_CALALARM_START_MINUTE);
                              Type(page, IDC_CALALARM_OUTPUT, "M1");
                          }),
              IDOK)
        << (m_boxes.Count() > 0 ? m_boxes.Last().text : "");
    EXPECT_TRUE(seen.weekdayAtStart);
    EXPECT_FALSE(seen.weekdayWithYear);
    EXPECT_FALSE(seen.weekdayCheckedWithYear);
    EXPECT_TRUE(seen.weekdayAgain);
    EXPECT_FALSE(seen.weekdayWithEndAndDay);
    EXPECT_EQ(seen.emptiedMonth, "1");
    EXPECT_EQ(seen.emptiedHour, "0");
    EXPECT_EQ(seen.clampedMinute, "59");
    EXPECT_EQ(calendar.m_AlarmWeekdayUsed, 0u);
    EXPECT_EQ(calendar.m_AlarmMinute, 59);
}
} // namespace CalendarPagesTests
