// The alarm list display's Format page in the part sheet (code 22) of the installed
// "Seva\SevaDlg.dll": the row height in both modes and its checks, what the simple view leaves, the
// option that a fixed content holds at its default, and Apply's update code.
#include "PartSheetPageFixture.h"

#include "Contracts/ResourceLibrary/SevaAlarmListPageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/Alarm/CAlarmListDisplayFormatPPage.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"

namespace AlarmListFormatPageTests
{
constexpr const char* kFormatPage = "CAlarmListDisplayFormatPPage";

class AlarmListFormatPageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // A record in the detail view, whose General page puts the detail controls on.
    static AlarmListDisplayRecord DetailRecord(uint16_t rowHeight, uint32_t heightCode, uint32_t mode)
    {
        AlarmListDisplayRecord alarms;
        alarms.m_CommentFlag = 1;
        alarms.m_RowHeight = rowHeight;
        alarms.m_VerticalMagnification = heightCode;
        alarms.m_LineHeightMode = mode;
        return alarms;
    }

    static void SelectHeight(HWND page, int item)
    {
        ::SendDlgItemMessageA(page, IDC_ALFMT_HEIGHT, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_ALFMT_HEIGHT, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_ALFMT_HEIGHT)));
    }

    static void LeaveMultiple(HWND page, const char* text)
    {
        DialogDriver::SetControlText(page, IDC_ALFMT_MULTIPLE, text);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_ALFMT_MULTIPLE, EN_KILLFOCUS),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_ALFMT_MULTIPLE)));
    }
};

// The stored height opens as a multiple (at least 1) of the height code's rows; a typed multiple
// gives the dots that OK writes.
TEST_F(AlarmListFormatPageTest, TheMultipleOpensFromTheHeightAndGivesTheDots)
{
    struct Case
    {
        uint16_t stored;
        uint32_t heightCode;
        const char* openMultiple;
        const char* typed; // nullptr: keep
        uint16_t written;
    } cases[] = {
        {40, 1, "2", nullptr, 32}, // 40 / 16 truncated, then 2 x 16
        {8, 1, "1", nullptr, 16},  // the quotient 0.5 is raised to 1
        {48, 0, "6", "3", 24},     // code 0 is half a row of 16 dots
        {64, 2, "2", "5", 160},
    };
    for (const Case& c : cases)
    {
        AlarmListDisplayRecord alarms = DetailRecord(c.stored, c.heightCode, 0);
        std::string multiple;
        std::string dots;
        EXPECT_EQ(RunOnPage(
                      alarms, kFormatPage,
                      [&](CPropertySheet&, HWND page)
                      {
                          multiple = ControlText(page, IDC_ALFMT_MULTIPLE);
                          if (c.typed != nullptr)
                              LeaveMultiple(page, c.typed);
                          dots = ControlText(page, IDC_ALFMT_DOTS);
                      },
                      IDOK),
                  IDOK)
            << c.stored;
        EXPECT_EQ(multiple, c.openMultiple) << c.stored;
        EXPECT_EQ(dots, std::to_string(c.written)) << c.stored;
        EXPECT_EQ(alarms.m_RowHeight, c.written) << c.stored;
        EXPECT_EQ(alarms.m_LineHeightMode, 0u);
    }
}

// The size lists hold the series' scales: nine in the Seva build, six in the older ones, where a code
// the list lacks opens as the second entry and is written back as 1.
TEST_F(AlarmListFormatPageTest, TheSizeListsHoldTheSeriesScales)
{
    const struct
    {
        const char* library;
        uint32_t stored;
        LRESULT entries;
        LRESULT place;
        uint32_t written;
    } cases[] = {
        {"Seva\\SevaDlg.dll", 5, 9, 5, 5},   {"Lobi\\LobiDlg.dll", 8, 6, 5, 8},
        {"Lobi\\LobiDlg.dll", 4, 6, 4, 4},   {"Lobi\\LobiDlg.dll", 5, 6, 1, 1},
        {"Lobi\\LobiDlg.dll", 200, 6, 1, 1},
    };
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        AlarmListDisplayRecord alarms = DetailRecord(16, 1, 0);
        alarms.m_HorizontalMagnification = c.stored;
        LRESULT entries[2] = {};
        LRESULT place = -1;
        EXPECT_EQ(RunOnPage(
                      alarms, kFormatPage,
                      [&](CPropertySheet&, HWND page)
                      {
                          entries[0] = ::SendDlgItemMessageA(page, IDC_ALFMT_WIDTH, CB_GETCOUNT, 0, 0);
                          entries[1] = ::SendDlgItemMessageA(page, IDC_ALFMT_HEIGHT, CB_GETCOUNT, 0, 0);
                          place = ::SendDlgItemMessageA(page, IDC_ALFMT_WIDTH, CB_GETCURSEL, 0, 0);
                      },
                      IDOK),
                  IDOK)
            << c.library << " " << c.stored;
        EXPECT_EQ(entries[0], c.entries) << c.library;
        EXPECT_EQ(entries[1], c.entries) << c.library;
        EXPECT_EQ(place, c.place) << c.library << " " << c.stored;
        EXPECT_EQ(alarms.m_HorizontalMagnification, c.written) << c.library << " " << c.stored;
    }
}

// Each check refuses with its message and writes nothing; the dots mode takes the typed dots.
TEST_F(AlarmListFormatPageTest, OkRefusesAMultipleARowHeightAndAnOptionOutsideTheirRanges)
{
    struct Case
    {
        uint32_t mode;
        uint32_t heightCode;
        const char* multiple;
        const char* dots;
        const char* option;
        std::string message; // empty: accepted
    } cases[] = {
        {0, 8, "10", nullptr, nullptr, MessageTextOf(TXT_MSG_ALOG_ROW_HEIGHT_RANGE)}, // 1280 dots
        {0, 1, "11", nullptr, nullptr, MessageTextOf(TXT_MSG_ALOG_LINE_COUNT_RANGE)},
        {1, 1, nullptr, "7", nullptr, MessageTextOf(TXT_MSG_ALOG_ROW_HEIGHT_RANGE)},
        {1, 1, nullptr, "161", nullptr, MessageTextOf(TXT_MSG_ALOG_ROW_HEIGHT_RANGE)},
        {1, 1, nullptr, "160", "11", "Enter a value of 1 to 10."},
        {1, 1, nullptr, "160", "10", ""},
    };
    for (const Case& c : cases)
    {
        AlarmListDisplayRecord alarms = DetailRecord(16, c.heightCode, c.mode);
        alarms.m_ContentSelect = 0;
        const size_t before = m_boxes.Count();
        HWND focused = nullptr;
        HWND expected = nullptr;
        const int edit = c.option != nullptr     ? IDC_ALFMT_OPTION
                         : c.multiple != nullptr ? IDC_ALFMT_MULTIPLE
                                                 : IDC_ALFMT_DOTS;
        RunOnPage(
            alarms, kFormatPage,
            [&](CPropertySheet& sheet, HWND active)
            {
                expected = ::GetDlgItem(active, edit);
                if (c.multiple != nullptr)
                    LeaveMultiple(active, c.multiple);
                if (c.dots != nullptr)
                    DialogDriver::SetControlText(active, IDC_ALFMT_DOTS, c.dots);
                if (c.option != nullptr)
                {
                    Click(active, IDC_ALFMT_OPTION_ON);
                    DialogDriver::SetControlText(active, IDC_ALFMT_OPTION, c.option);
                }
                DialogDriver::PressSheetButton(sheet, IDOK);
                Pump();
                focused = ::GetFocus();
            },
            IDCANCEL);
        if (c.message.empty())
        {
            EXPECT_EQ(m_boxes.Count(), before) << c.dots;
            EXPECT_EQ(alarms.m_RowHeight, 160u);
            EXPECT_EQ(alarms.m_LineHeightMode, 1u);
            EXPECT_EQ(alarms.m_MessageOption, 1u);
            EXPECT_EQ(alarms.m_MessageOptionValue, 10u);
            continue;
        }
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.message;
        EXPECT_EQ(m_boxes.Last().text, c.message);
        if (c.option == nullptr)
        {
            EXPECT_EQ(alarms.m_RowHeight, 16u) << c.message << ": no refused height is written";
        }
        EXPECT_EQ(focused, expected) << c.message;
    }
}

// Without the detail view the detail controls are hidden, OK checks nothing, and leaving the page
// stores one character row of the height code's size.
TEST_F(AlarmListFormatPageTest, TheSimpleViewStoresOneCharacterRow)
{
    struct Case
    {
        int item;
        uint16_t rowHeight;
    } cases[] = {{0, 8}, {3, 48}, {1, 16}};
    for (const Case& c : cases)
    {
        AlarmListDisplayRecord alarms;
        alarms.m_RowHeight = 100;
        bool dotsShown = true;
        EXPECT_EQ(RunOnPage(
                      alarms, kFormatPage,
                      [&](CPropertySheet& sheet, HWND page)
                      {
                          dotsShown = Shown(page, IDC_ALFMT_DOTS);
                          SelectHeight(page, c.item);
                          DialogDriver::ShowPage(sheet, 0);
                      },
                      IDOK),
                  IDOK);
        EXPECT_FALSE(dotsShown);
        EXPECT_EQ(alarms.m_RowHeight, c.rowHeight) << c.item;
        EXPECT_EQ(alarms.m_VerticalMagnification, static_cast<uint32_t>(c.item));
    }
}

// A fixed content list keeps the option off at its default value whatever the controls show; the
// style and sizes and the colour go in as codes.
TEST_F(AlarmListFormatPageTest, AChosenContentHoldsTheOptionAtItsDefault)
{
    AlarmListDisplayRecord alarms = DetailRecord(16, 1, 1);
    alarms.m_ContentSelect = 1;
    alarms.m_MessageOption = 1;
    alarms.m_MessageOptionValue = 7;
    alarms.m_FormatColorOn = 1;
    alarms.m_FormatColor = 5;
    bool optionEnabled = true;
    EXPECT_EQ(RunOnPage(
                  alarms, kFormatPage,
                  [&](CPropertySheet&, HWND page)
                  {
                      optionEnabled = Enabled(page, IDC_ALFMT_OPTION_ON);
                      ::SendDlgItemMessageA(page, IDC_ALFMT_STYLE, CB_SETCURSEL, 1, 0);
                      ::SendDlgItemMessageA(page, IDC_ALFMT_WIDTH, CB_SETCURSEL, 4, 0);
                      Click(page, IDC_ALFMT_COLOUR_ON);
                  },
                  IDOK),
              IDOK);
    EXPECT_FALSE(optionEnabled);
    EXPECT_EQ(alarms.m_MessageOption, 0u);
    EXPECT_EQ(alarms.m_MessageOptionValue, 3u);
    EXPECT_EQ(alarms.m_StyleWord, 2u);
    EXPECT_EQ(alarms.m_HorizontalMagnification, 4u);
    EXPECT_EQ(alarms.m_FormatColorOn, 0u);
    EXPECT_EQ(alarms.m_FormatColor, 0u) << "no colour while the check is off";
}

TEST_F(AlarmListFormatPageTest, ApplyWritesThePageAndNamesTheUpdateCode)
{
    for (uint32_t multi : {0u, 1u})
    {
        AlarmListDisplayRecord alarms = DetailRecord(16, 1, 1);
        alarms.m_MultiObjectFlag = multi;
        const int before = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES);
        RunOnPage(
            alarms, kFormatPage,
            [](CPropertySheet& sheet, HWND page)
            {
                DialogDriver::SetControlText(page, IDC_ALFMT_DOTS, "40");
                ApplyNow(sheet);
            },
            IDCANCEL);
        ASSERT_EQ(m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES), before + 1);
        EXPECT_EQ(m_screenObjects.WParamsOf(WM_SE_APPLY_DIALOG_CHANGES).back(), multi == 1 ? 0u : 169u);
        EXPECT_EQ(alarms.m_RowHeight, 40u);
    }
}

// Each build's magnification lists hold its own scales: the Seva build's nine, the older builds' six,
// whose last entry shows and stores code 8.
TEST_F(AlarmListFormatPageTest, TheMagnificationListsHoldTheSeriesScales)
{
    const struct
    {
        const char* library;
        LRESULT entries;
        LRESULT shownOfEight;
    } cases[] = {{"Seva\\SevaDlg.dll", 9, 8}, {"Lobi\\LobiDlg.dll", 6, 5}, {"Tavo\\TavoDlg.dll", 6, 5}};
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        AlarmListDisplayRecord alarms = DetailRecord(16, 1, 0);
        alarms.m_HorizontalMagnification = 8;
        alarms.m_VerticalMagnification = 1;
        LRESULT entries = 0, shown = -1;
        const int result = RunOnPage(
            alarms, kFormatPage,
            [&](CPropertySheet&, HWND page)
            {
                entries = ::SendDlgItemMessageA(page, IDC_ALFMT_WIDTH, CB_GETCOUNT, 0, 0);
                shown = ::SendDlgItemMessageA(page, IDC_ALFMT_WIDTH, CB_GETCURSEL, 0, 0);
                // the height's last entry: the factor 8 of the older lists, 8 of the Seva one too
                ::SendDlgItemMessageA(page, IDC_ALFMT_HEIGHT, CB_SETCURSEL, static_cast<WPARAM>(entries - 1), 0);
            },
            IDOK);
        EXPECT_EQ(result, IDOK) << c.library;
        EXPECT_EQ(entries, c.entries) << c.library;
        EXPECT_EQ(shown, c.shownOfEight) << c.library;
        EXPECT_EQ(alarms.m_HorizontalMagnification, 8u) << c.library;
        EXPECT_EQ(alarms.m_VerticalMagnification, 8u) << c.library << ": the last entry stores 8";
    }
}

TEST(AlarmListFormatSteps, TheOptionSpinStepsWithinItsBounds)
{
    struct Case
    {
        int value;
        int delta;
        int next;
    } cases[] = {{1, -1, 1}, {15, -1, 9}, {10, 1, 10}, {10, -1, 9}, {5, 1, 6}, {0, -1, -1}, {-3, 1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(CAlarmListDisplayFormatPPage::OptionStep(c.value, c.delta), c.next)
            << c.value << " " << c.delta;
}
} // namespace AlarmListFormatPageTests
