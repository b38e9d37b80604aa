// The trend chart's General, Pen (log) and Pen (device) pages in the part sheet (code 22) of the
// installed "Seva\SevaDlg.dll": the page set of the source, the view and the cursor box, the record
// after OK and refused OK, the count and bound rules, the pens' rows and their checks against the
// project's channels, and the device pen's line lists.
#include "PartSheetPageFixture.h"

#include <cstdio>
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/ResourceLibrary/SevaTrendChartPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/Graph/CTrendChartGeneralPPage.h"
#include "ObjectPages/Graph/CTrendChartPenLogPPage.h"
#include "PageListStrings.h"
#include "Records/Project/LogSettingsTable.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SlotTable.h"

namespace TrendChartPagesTests
{
constexpr uint32_t kFirstHandle = 0xC00;
constexpr int32_t kPanelLimit = 320;
constexpr const char* kGeneral = "CTrendChartGeneralPPage";
constexpr const char* kPenLog = "CTrendChartPenLogPPage";
constexpr const char* kPenDevice = "CTrendChartPenDevicePPage";

std::vector<std::string> PageClasses(CPropertySheet& sheet)
{
    std::vector<std::string> classes;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        classes.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
    return classes;
}

void Choose(HWND page, int combo, int item)
{
    ::SendDlgItemMessageA(page, combo, CB_SETCURSEL, item, 0);
    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(page, combo)));
}

int ComboCount(HWND page, int combo)
{
    return static_cast<int>(::SendDlgItemMessageA(page, combo, CB_GETCOUNT, 0, 0));
}

void Command(HWND page, int id, int code = BN_CLICKED)
{
    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(::GetDlgItem(page, id)));
}

// A spin's notice of a step by the delta (the up arrow's is negative).
void StepSpin(HWND page, int spin, int delta)
{
    NMUPDOWN step = {};
    step.hdr.idFrom = static_cast<UINT_PTR>(spin);
    step.hdr.hwndFrom = ::GetDlgItem(page, spin);
    step.hdr.code = UDN_DELTAPOS;
    step.iDelta = delta;
    ::SendMessageA(page, WM_NOTIFY, static_cast<WPARAM>(spin), reinterpret_cast<LPARAM>(&step));
}

// A click on a box: its state flipped, then the notice.
void Toggle(HWND page, int box)
{
    ::CheckDlgButton(page, box, ::IsDlgButtonChecked(page, box) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    Command(page, box);
}

TrendPenEntry Pen(uint32_t channel, uint32_t colour, uint32_t style, uint32_t width, uint32_t item)
{
    TrendPenEntry pen;
    pen.m_field1 = {channel, colour, style, width, item};
    return pen;
}

class TrendChartPagesTest : public PartSheetPageFixture
{
protected:
    // The refusal of a sample count outside 2 to the panel's limit, which says what the page takes.
    static std::string SampleCountWanted(int limit)
    {
        char text[256];
        std::snprintf(text, sizeof text, MessageTextOf(TXT_MSG_TREND_SAMPLE_COUNT_WANTED).c_str(), 2, limit);
        return text;
    }

    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        KeepStoredAddresses(kFirstHandle);
        m_database.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
            if (message != WM_PDB_GET_SCREEN_SIZE)
                return 0;
            auto* size = reinterpret_cast<int32_t*>(lParam);
            size[0] = kPanelLimit;
            size[1] = 240;
            return 1;
        });
        RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_projects.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_PM_GET_PROJECT_INFO)
            {
                reinterpret_cast<ProjectSettingsBundle*>(lParam)->m_LoggingSettings.CopyFrom(m_channels);
                return 1;
            }
            if (message == WM_PM_GET_TREND_CHANNEL_SETTINGS)
            {
                reinterpret_cast<LogSettingsTable*>(lParam)->CopyFrom(m_channels);
                return 1;
            }
            if (message == WM_PM_TREND_CHANNEL_SETTINGS_DIALOG && wParam == PM_TREND_CHANNEL_CHOSEN_MODE)
            {
                *reinterpret_cast<uint16_t*>(lParam) = 7;
                return 1;
            }
            return 0;
        });
        RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // The sheet on the page of the class, the action, then OK; a refused OK is cancelled. Answers how
    // the sheet ended.
    int RunAndOk(TrendChartRecord& chart, const char* pageClass, const PageAction& action)
    {
        m_driver.QueueSheet([pageClass, action](CPropertySheet& sheet) {
            ASSERT_TRUE(ShowPageOfClass(sheet, pageClass)) << pageClass;
            action(sheet, sheet.GetActivePage()->GetSafeHwnd());
            Pump();
            DialogDriver::PressSheetButton(sheet, IDOK);
            Pump();
            if (::IsWindow(sheet.GetSafeHwnd()))
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        return Run(chart);
    }

    std::vector<std::string> BoxTextsSince(size_t before) const
    {
        std::vector<std::string> texts;
        const auto boxes = m_boxes.Boxes();
        for (size_t i = before; i < boxes.size(); ++i)
            texts.push_back(boxes[i].text);
        return texts;
    }

    // Channels 1 to 4 in use, sampled every second; channel 3 logs two-word values.
    void MakeChannels()
    {
        m_channels = LogSettingsTable(4);
        for (int i = 0; i < 4; ++i)
        {
            LogSettings& channel = m_channels.m_Entries[i];
            channel.m_LoggingNumber = static_cast<uint32_t>(i + 1);
            channel.m_LoggingCode = 0;
            channel.m_SamplingMethod = 0;
            channel.m_SamplingPeriod = 10;
        }
        m_channels.m_Entries[2].m_SourceOption = 1;
    }

    static int SelectedRow(HWND page)
    {
        return static_cast<int>(::SendDlgItemMessageA(page, IDC_TRENDLOG_LIST, LVM_GETNEXTITEM,
                                                      static_cast<WPARAM>(-1), LVNI_SELECTED | LVNI_FOCUSED));
    }

    static void ClickRow(HWND page, int row)
    {
        HWND list = ::GetDlgItem(page, IDC_TRENDLOG_LIST);
        LVITEMA item = {};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        NMITEMACTIVATE click = {};
        click.hdr.hwndFrom = list;
        click.hdr.idFrom = IDC_TRENDLOG_LIST;
        click.hdr.code = static_cast<UINT>(NM_CLICK);
        click.iItem = row;
        ::SendMessageA(page, WM_NOTIFY, IDC_TRENDLOG_LIST, reinterpret_cast<LPARAM>(&click));
    }

    static void SetPen(HWND page, const char* channel, const char* item)
    {
        DialogDriver::SetControlText(page, IDC_TRENDLOG_CHANNEL, channel);
        DialogDriver::SetControlText(page, IDC_TRENDLOG_ITEM, item);
        Command(page, IDC_TRENDLOG_SET);
    }

    RecordingWindow m_database;
    RecordingWindow m_projects;
    LogSettingsTable m_channels{0};
};

// The bounds' constants: the real type within the 32-bit real's limits, the integer types whole
// numbers within their ranges (an exponent is no whole number).
TEST(TrendChartBoundRulesTest, ConstantsOfEachType)
{
    const struct
    {
        int type;
        const char* text;
        bool valid;
    } cases[] = {
        {6, "1e-39", false}, {6, "0", true},     {6, "1.5e+003", true}, {6, "1e5", false},
        {6, "", false},      {6, "-3.4e+038", true}, {6, "3.5e+038", false}, {0, "12.5", false},
        {0, "65535", true},  {0, "65536", false}, {0, "-1", false},     {0, "1e+5", false},
        {2, "4294967295", true}, {2, "4294967296", false}, {3, "-2147483648", true}, {4, "-999", true},
        {4, "-1000", false}, {5, "99999999", true}, {1, "-", false},    {1, "99999999999999999999", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTrendChartGeneralPPage::IsValidBound(c.text, c.type), c.valid) << c.type << " " << c.text;
}

// The pens' channels against the project's: one value size among the channels in use, one sampling.
TEST(TrendChartPenChecksTest, ValueSizesAndSampling)
{
    LogSettingsTable channels(4);
    for (int i = 0; i < 4; ++i)
    {
        channels.m_Entries[i].m_LoggingCode = 0;
        channels.m_Entries[i].m_SamplingMethod = 0;
        channels.m_Entries[i].m_SamplingPeriod = 10;
    }
    using Rows = std::array<CTrendChartPenLogPPage::PenRow, CTrendChartPenLogPPage::kRowCount>;
    auto rows = [](std::initializer_list<uint32_t> numbers) {
        Rows result = {};
        size_t i = 0;
        for (uint32_t number : numbers)
            result[i++].channel = number;
        return result;
    };
    EXPECT_TRUE(CTrendChartPenLogPPage::ValueSizesAgree(channels, rows({1, 2, 4})));
    channels.m_Entries[2].m_SourceOption = 1; // channel 3 logs two words
    EXPECT_FALSE(CTrendChartPenLogPPage::ValueSizesAgree(channels, rows({1, 3})));
    EXPECT_TRUE(CTrendChartPenLogPPage::ValueSizesAgree(channels, rows({1, 9, 2}))) << "no channel 9: left out";
    channels.m_Entries[2].m_LoggingCode = 1;
    EXPECT_TRUE(CTrendChartPenLogPPage::ValueSizesAgree(channels, rows({1, 3}))) << "a channel off is left out";

    EXPECT_TRUE(CTrendChartPenLogPPage::SamplingAgrees(channels, rows({1, 2, 3, 4})));
    channels.m_Entries[1].m_SamplingPeriod = 20;
    EXPECT_FALSE(CTrendChartPenLogPPage::SamplingAgrees(channels, rows({1, 2}))) << "another period";
    channels.m_Entries[1].m_SamplingMethod = 1;
    channels.m_Entries[3].m_SamplingMethod = 1;
    channels.m_Entries[1].m_EventTag = 0x55;
    channels.m_Entries[3].m_EventTag = 0x55;
    EXPECT_TRUE(CTrendChartPenLogPPage::SamplingAgrees(channels, rows({2, 4}))) << "one trigger";
    channels.m_Entries[3].m_EventTag = 0x56;
    EXPECT_FALSE(CTrendChartPenLogPPage::SamplingAgrees(channels, rows({2, 4}))) << "two triggers";
    EXPECT_FALSE(CTrendChartPenLogPPage::SamplingAgrees(channels, rows({1, 2}))) << "two methods";
    channels.m_Entries[0].m_SamplingMethod = 0xFFFFFFFF;
    channels.m_Entries[0].m_SamplingPeriod = 0;
    EXPECT_TRUE(CTrendChartPenLogPPage::SamplingAgrees(channels, rows({1, 2})));
    channels.m_Entries[0].m_SamplingPeriod = 5;
    EXPECT_FALSE(CTrendChartPenLogPPage::SamplingAgrees(channels, rows({1, 2}))) << "unsampled with a period";
}

// The page set follows the view, the cursor box and the source; switching the source exchanges the pen
// pages in place.
TEST_F(TrendChartPagesTest, ThePageSetOfTheViewTheCursorAndTheSource)
{
    const struct
    {
        uint32_t detail;
        uint32_t cursor;
        std::vector<std::string> pages;
    } cases[] = {
        {0, 0, {kGeneral, "CCommonViewPPage", kPenLog, "CCommonCommentPPage"}},
        {1, 0, {kGeneral, "CCommonViewPPage", kPenLog, "CCommonDataOverPPage", "CLabelPPage", "CTriggerConditionPPage",
                "COptionsPPage", "CCommonCommentPPage"}},
        {1, 1, {kGeneral, "CCommonViewPPage", kPenLog, "CCommonDataOverPPage", "CLabelPPage", "CDateAndTimeCursorPPage",
                "CTriggerConditionPPage", "COptionsPPage", "CCommonCommentPPage"}},
    };
    for (const auto& c : cases)
    {
        TrendChartRecord chart;
        chart.m_CommentFlag = c.detail;
        chart.ControlAddressesEnabled() = c.cursor;
        chart.DateTimeCursorPageShown() = c.cursor;
        std::vector<std::string> opened;
        std::vector<std::string> device;
        std::vector<std::string> back;
        std::string scale;
        m_driver.QueueSheet([&](CPropertySheet& sheet) {
            opened = PageClasses(sheet);
            if (CPropertyPage* page = static_cast<CPartsObjectPSheet&>(sheet).GetPageAtListPlace(6))
                scale = page->GetRuntimeClass()->m_lpszClassName;
            HWND page = sheet.GetPage(0)->GetSafeHwnd();
            Choose(page, IDC_TRENDGEN_SOURCE, 2);
            device = PageClasses(sheet);
            Choose(page, IDC_TRENDGEN_SOURCE, 1);
            back = PageClasses(sheet);
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
        Run(chart);
        // the detail view's Scale page follows the Data over page where the build has it
        std::vector<std::string> pages = c.pages;
        if (c.detail == 1 && !scale.empty())
            pages.insert(pages.begin() + 4, scale);
        EXPECT_EQ(opened, pages) << c.detail << c.cursor;
        std::vector<std::string> expectedDevice = pages;
        expectedDevice[2] = kPenDevice;
        // the device chart has no cursor page
        expectedDevice.erase(std::remove(expectedDevice.begin(), expectedDevice.end(), "CDateAndTimeCursorPPage"),
                             expectedDevice.end());
        EXPECT_EQ(device, expectedDevice) << c.detail << c.cursor;
        EXPECT_EQ(back[2], kPenLog);
        EXPECT_EQ(back.size(), expectedDevice.size());
    }
}

// A new chart's defaults, what OK writes of the typed values, and the log source's pen page required.
TEST_F(TrendChartPagesTest, OkWritesTheGeneralPage)
{
    TrendChartRecord chart;
    std::vector<std::string> shown;
    bool logSourceOffered = true;
    chart.m_Pens.Add(Pen(1, 3, 0, 1, 1));
    chart.MainAddressHandle() = 0x44;
    chart.LogSourceFlag() = 1;
    EXPECT_EQ(RunAndOk(chart, kGeneral,
                       [&](CPropertySheet&, HWND page) {
                           shown = {ControlText(page, IDC_TRENDGEN_NAME), SelectedText(page, IDC_TRENDGEN_SOURCE),
                                    ControlText(page, IDC_TRENDGEN_MINIMUM), ControlText(page, IDC_TRENDGEN_MAXIMUM),
                                    ControlText(page, IDC_TRENDGEN_FIRST_COUNT)};
                           DialogDriver::SetControlText(page, IDC_TRENDGEN_NAME, "Level");
                           Choose(page, IDC_TRENDGEN_SOURCE, 1);
                           Choose(page, IDC_TRENDGEN_DATA_TYPE, 3);
                           DialogDriver::SetControlText(page, IDC_TRENDGEN_MINIMUM, "-2147483648");
                           DialogDriver::SetControlText(page, IDC_TRENDGEN_MAXIMUM, "2147483647");
                           DialogDriver::SetControlText(page, IDC_TRENDGEN_FIRST_COUNT, "300");
                           logSourceOffered = Shown(page, IDC_TRENDGEN_LOG_SOURCE);
                       }),
              IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"TrendChart", UiTextOf(TXT_UI_TREND_SOURCE_LOG), "0", "100",
                                               "100 " + UiTextOf(TXT_UI_TREND_COUNT_UNIT)}));
    EXPECT_STREQ(chart.m_KindName, "Level");
    EXPECT_EQ(chart.DataSource(), 1u);
    EXPECT_EQ(chart.DataType(), 3u);
    EXPECT_EQ(chart.ScaleMinimum(), -2147483648.0);
    EXPECT_EQ(chart.m_ScaleMaximum, 2147483647.0);
    EXPECT_EQ(chart.PrimaryCount(), 300);
    EXPECT_EQ(chart.SecondaryCount(), 40);
    // no screen file keeps the log source flag: the box is not offered and the record keeps its flag
    EXPECT_FALSE(logSourceOffered);
    EXPECT_EQ(chart.LogSourceFlag(), 1u);
    EXPECT_EQ(chart.MainAddressHandle(), 0u) << "a log chart has no device address";
    EXPECT_EQ(chart.m_CommentFlag, 0u);
    ASSERT_EQ(chart.m_Pens.GetSize(), 1);
}

// The count and bound refusals: each shows its message and writes nothing; an invalid maximum fails by
// itself, without the order check passing it.
TEST_F(TrendChartPagesTest, RefusedCountsAndBoundsWriteNothing)
{
    const struct
    {
        int type;
        const char* minimum;
        const char* maximum;
        const char* first;
        const char* second;
        int message;
        bool uiText;
    } cases[] = {
        {0, "0", "100", "1", "1", TXT_MSG_TREND_SAMPLE_COUNT_WANTED, false},
        {0, "0", "100", "999", "40", TXT_MSG_TREND_SAMPLE_COUNT_WANTED, false},
        {0, "0", "100", "100", "0", TXT_UI_TREND_SECOND_COUNT_RANGE, true},
        {0, "0", "100", "100", "101", TXT_MSG_TREND_SECOND_ABOVE_FIRST, false},
        {0, "0", "12.5", "100", "40", TXT_MSG_UPPER_LIMIT_INVALID, false},
        {0, "-1", "100", "100", "40", TXT_MSG_LOWER_LIMIT_INVALID, false},
        {0, "100", "100", "100", "40", TXT_MSG_UPPER_LIMIT_NOT_ABOVE_LOWER, false},
        {6, "1e-39", "100.0", "100", "40", TXT_MSG_LOWER_LIMIT_INVALID, false},
        {6, "0", "1e5", "100", "40", TXT_MSG_UPPER_LIMIT_INVALID, false},
    };
    for (const auto& c : cases)
    {
        TrendChartRecord chart;
        chart.m_Pens.Add(Pen(1, 0, 0, 1, 1));
        const size_t before = m_boxes.Count();
        EXPECT_EQ(RunAndOk(chart, kGeneral,
                           [&](CPropertySheet&, HWND page) {
                               Choose(page, IDC_TRENDGEN_DATA_TYPE, c.type);
                               DialogDriver::SetControlText(page, IDC_TRENDGEN_NAME, "Changed");
                               DialogDriver::SetControlText(page, IDC_TRENDGEN_MINIMUM, c.minimum);
                               DialogDriver::SetControlText(page, IDC_TRENDGEN_MAXIMUM, c.maximum);
                               DialogDriver::SetControlText(page, IDC_TRENDGEN_FIRST_COUNT, c.first);
                               DialogDriver::SetControlText(page, IDC_TRENDGEN_SECOND_COUNT, c.second);
                           }),
                  IDCANCEL)
            << c.minimum << " " << c.maximum << " " << c.first << " " << c.second;
        std::string expected = c.uiText ? UiTextOf(static_cast<UINT>(c.message)) : MessageTextOf(static_cast<UINT>(c.message));
        if (c.message == TXT_MSG_TREND_SAMPLE_COUNT_WANTED)
            expected = SampleCountWanted(kPanelLimit);
        EXPECT_EQ(BoxTextsSince(before), std::vector<std::string>{expected}) << c.maximum << " " << c.first;
        EXPECT_STREQ(chart.m_KindName, "TrendChart");
        EXPECT_EQ(chart.m_ScaleMaximum, 100.0);
        EXPECT_EQ(chart.PrimaryCount(), 100);
    }
}

// Each build lists its data types: the Seva build its seven, an older build unsigned and signed 16-bit
// values and four BCD digits (codes 0, 1 and 4). A stored type the list lacks opens as the first entry
// and is written back as its type, and the bounds are checked in the range of the type shown: 70000
// passes only as a 32-bit value, -5 not as an unsigned one; each build refuses a bound with its own
// message.
TEST_F(TrendChartPagesTest, EachBuildListsItsDataTypes)
{
    const std::vector<std::string> olderTypes = {UiTextOf(TXT_UI_MONITOR_TYPE_UINT16), UiTextOf(TXT_UI_MONITOR_TYPE_INT16),
                                                 UiTextOf(TXT_UI_MONITOR_TYPE_BCD4)};
    const struct
    {
        const char* library;
        uint32_t stored;
        int choose; // the entry chosen, -1 none
        const char* maximum;
        const char* minimum;
        int entries;
        std::string shown;
        uint32_t written;
        int refusal; // 0: OK passes
    } cases[] = {
        {"Seva\\SevaDlg.dll", 4, 2, "70000", "0", 7, UiTextOf(TXT_UI_MONITOR_TYPE_BCD4), 2, 0},
        {"Lobi\\LobiDlg.dll", 4, 1, "100", "-5", 3, UiTextOf(TXT_UI_MONITOR_TYPE_BCD4), 1, 0},
        {"Lobi\\LobiDlg.dll", 4, -1, "9999", "-999", 3, UiTextOf(TXT_UI_MONITOR_TYPE_BCD4), 4, 0},
        {"Lobi\\LobiDlg.dll", 9, -1, "100", "0", 3, UiTextOf(TXT_UI_MONITOR_TYPE_UINT16), 0, 0},
        // the type the page shows is the record's once the page is left, also on a refusal
        {"Lobi\\LobiDlg.dll", 9, -1, "100", "-5", 3, UiTextOf(TXT_UI_MONITOR_TYPE_UINT16), 0,
         TXT_MSG_TREND_OLDER_MINIMUM_INVALID},
        {"Lobi\\LobiDlg.dll", 0, -1, "70000", "0", 3, UiTextOf(TXT_UI_MONITOR_TYPE_UINT16), 0,
         TXT_MSG_TREND_OLDER_MAXIMUM_INVALID},
        {"Seva\\SevaDlg.dll", 0, -1, "70000", "0", 7, UiTextOf(TXT_UI_MONITOR_TYPE_UINT16), 0, TXT_MSG_UPPER_LIMIT_INVALID},
        // the older bounds may meet; only a maximum below the minimum is out of order
        {"Lobi\\LobiDlg.dll", 0, -1, "50", "50", 3, UiTextOf(TXT_UI_MONITOR_TYPE_UINT16), 0, 0},
        {"Lobi\\LobiDlg.dll", 0, -1, "49", "50", 3, UiTextOf(TXT_UI_MONITOR_TYPE_UINT16), 0, TXT_MSG_UPPER_LIMIT_NOT_ABOVE_LOWER},
        {"Seva\\SevaDlg.dll", 0, -1, "50", "50", 7, UiTextOf(TXT_UI_MONITOR_TYPE_UINT16), 0, TXT_MSG_UPPER_LIMIT_NOT_ABOVE_LOWER},
    };
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        TrendChartRecord chart;
        chart.m_Pens.Add(Pen(1, 0, 0, 1, 1));
        chart.DataType() = c.stored;
        std::vector<std::string> entries;
        std::string shown;
        const size_t before = m_boxes.Count();
        const int result = RunAndOk(chart, kGeneral, [&](CPropertySheet&, HWND page) {
            shown = SelectedText(page, IDC_TRENDGEN_DATA_TYPE);
            for (int i = 0; i < ComboCount(page, IDC_TRENDGEN_DATA_TYPE); ++i)
            {
                char text[64] = {};
                ::SendDlgItemMessageA(page, IDC_TRENDGEN_DATA_TYPE, CB_GETLBTEXT, static_cast<WPARAM>(i),
                                      reinterpret_cast<LPARAM>(text));
                entries.push_back(text);
            }
            if (c.choose >= 0)
                Choose(page, IDC_TRENDGEN_DATA_TYPE, c.choose);
            DialogDriver::SetControlText(page, IDC_TRENDGEN_MAXIMUM, c.maximum);
            DialogDriver::SetControlText(page, IDC_TRENDGEN_MINIMUM, c.minimum);
        });
        const std::string label = std::string(c.library) + " stored " + std::to_string(c.stored) + " max " + c.maximum +
                                  " min " + c.minimum;
        EXPECT_EQ(static_cast<int>(entries.size()), c.entries) << label;
        if (c.entries == 3)
        {
            EXPECT_EQ(entries, olderTypes) << label;
        }
        EXPECT_EQ(shown, c.shown) << label;
        EXPECT_EQ(result, c.refusal == 0 ? IDOK : IDCANCEL) << label;
        EXPECT_EQ(chart.DataType(), c.written) << label;
        if (c.refusal != 0)
        {
            EXPECT_EQ(BoxTextsSince(before), std::vector<std::string>{MessageTextOf(static_cast<UINT>(c.refusal))})
                << label;
        }
    }
}

// The real type's bound texts as they open and as activation normalises them, and the digits the scale
// page asks for: an unsigned 32-bit bound counts all ten of its digits, a bound from the device none.
TEST_F(TrendChartPagesTest, RealTextsAndTheDigitsOfTheBounds)
{
    TrendChartRecord real;
    real.DataType() = 6;
    std::vector<std::string> texts;
    RunOnFirstPage(
        real,
        [&](CPropertySheet& sheet, HWND page) {
            texts = {ControlText(page, IDC_TRENDGEN_MINIMUM), ControlText(page, IDC_TRENDGEN_MAXIMUM)};
            DialogDriver::SetControlText(page, IDC_TRENDGEN_MINIMUM, "0");
            DialogDriver::SetControlText(page, IDC_TRENDGEN_MAXIMUM, "1.2500");
            sheet.SetActivePage(1);
            sheet.SetActivePage(0);
            texts.push_back(ControlText(page, IDC_TRENDGEN_MINIMUM));
            texts.push_back(ControlText(page, IDC_TRENDGEN_MAXIMUM));
            DialogDriver::SetControlText(page, IDC_TRENDGEN_MAXIMUM, "12345678");
            Command(page, IDC_TRENDGEN_MAXIMUM, EN_KILLFOCUS);
            texts.push_back(ControlText(page, IDC_TRENDGEN_MAXIMUM));
        },
        IDCANCEL);
    EXPECT_EQ(texts, (std::vector<std::string>{"0.0000e+000", "100.0", "0.0000e+000", "1.25", "1.2346e+007"}));

    const struct
    {
        int type;
        const char* minimum;
        const char* maximum;
        uint32_t maximumSource;
        int digits;
    } cases[] = {
        {2, "0", "4294967295", 0, 10},
        {3, "-2147483648", "100", 0, 10},
        {0, "12345", "100", 1, 5},
        {1, "-5", "99", 0, 2},
    };
    for (const auto& c : cases)
    {
        TrendChartRecord chart;
        chart.DataType() = static_cast<uint32_t>(c.type);
        chart.m_CommentFlag = 1;
        chart.MaximumSource() = c.maximumSource;
        int digits = -1;
        RunOnFirstPage(
            chart,
            [&](CPropertySheet& sheet, HWND page) {
                DialogDriver::SetControlText(page, IDC_TRENDGEN_MINIMUM, c.minimum);
                DialogDriver::SetControlText(page, IDC_TRENDGEN_MAXIMUM, c.maximum);
                digits = static_cast<CTrendChartGeneralPPage*>(sheet.GetPage(0))->GetRequiredIntegerDigits();
            },
            IDCANCEL);
        EXPECT_EQ(digits, c.digits) << c.minimum << " " << c.maximum;
    }
}

// The spins stop at the panel's limit; a count typed out of range is not stored when the page is left,
// so another page's Apply cannot ship it.
TEST_F(TrendChartPagesTest, CountsStayWithinThePanelLimit)
{
    TrendChartRecord chart;
    std::string top;
    std::string bottom;
    uint16_t leftWith = 0;
    RunOnFirstPage(
        chart,
        [&](CPropertySheet& sheet, HWND page) {
            DialogDriver::SetControlText(page, IDC_TRENDGEN_FIRST_COUNT, "319");
            StepSpin(page, IDC_TRENDGEN_FIRST_COUNT_SPIN, -5);
            top = ControlText(page, IDC_TRENDGEN_FIRST_COUNT);
            DialogDriver::SetControlText(page, IDC_TRENDGEN_FIRST_COUNT, "3");
            StepSpin(page, IDC_TRENDGEN_FIRST_COUNT_SPIN, 4);
            bottom = ControlText(page, IDC_TRENDGEN_FIRST_COUNT);
            DialogDriver::SetControlText(page, IDC_TRENDGEN_FIRST_COUNT, "999");
            Command(page, IDC_TRENDGEN_FIRST_COUNT, EN_KILLFOCUS);
            sheet.SetActivePage(1);
            leftWith = chart.m_CountValues[0];
        },
        IDCANCEL);
    const std::string unit = " " + UiTextOf(TXT_UI_TREND_COUNT_UNIT);
    EXPECT_EQ(top, "320" + unit);
    EXPECT_EQ(bottom, "2" + unit);
    EXPECT_EQ(leftWith, 2) << "the last count within the range";
}

// The detail view's switch: No to the cursor question keeps the detail pages and caption; Yes goes to
// the simple view, and OK then asks 5015: Cancel keeps the sheet open, OK resets the detail settings.
TEST_F(TrendChartPagesTest, LeavingTheDetailViewAsksAndResets)
{
    for (int answer : {IDCANCEL, IDOK})
    {
        TrendChartRecord chart;
        chart.m_Pens.Add(Pen(1, 0, 0, 1, 1));
        chart.m_CommentFlag = 1;
        chart.ControlAddressesEnabled() = 1;
        chart.DateTimeCursorPageShown() = 1;
        chart.m_FirstUserGroup = 4;
        chart.DataOverOption() = 2;
        chart.m_LimitA.m_ScaleShown = 1;
        chart.m_LimitA.m_TitleMessageNumber = 7;
        chart.m_CursorColor = 5;
        chart.m_FontSize = 20;
        std::vector<std::string> afterNo;
        std::string captionAfterNo;
        size_t afterYes = 0;
        size_t opened = 0;
        m_boxes.Queue(IDNO);
        m_boxes.Queue(IDYES);
        m_boxes.Queue(answer);
        const size_t before = m_boxes.Count();
        const int ended = RunAndOk(chart, kGeneral, [&](CPropertySheet& sheet, HWND page) {
            opened = PageClasses(sheet).size();
            Command(page, CPartsObjectPSheet::ID_EXTRA_BUTTON);
            afterNo = PageClasses(sheet);
            captionAfterNo = DialogDriver::WindowText(::GetDlgItem(sheet.GetSafeHwnd(), CPartsObjectPSheet::ID_EXTRA_BUTTON));
            Command(page, CPartsObjectPSheet::ID_EXTRA_BUTTON);
            afterYes = PageClasses(sheet).size();
        });
        EXPECT_GE(opened, 9u);
        EXPECT_EQ(afterNo.size(), opened) << "the detail pages stay";
        EXPECT_EQ(captionAfterNo, UiTextOf(TXT_UI_SHOW_SIMPLE_VIEW));
        EXPECT_EQ(afterYes, 4u);
        const std::string drop = MessageTextOf(TXT_MSG_TREND_DROP_CURSOR_PAGE);
        EXPECT_EQ(BoxTextsSince(before),
                  (std::vector<std::string>{drop, drop, MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE)}));
        EXPECT_EQ(chart.m_CursorColor, 0xFF00FFu) << "Yes reset the cursor settings";
        EXPECT_EQ(chart.m_FontSize, 8);
        if (answer == IDCANCEL)
        {
            EXPECT_EQ(ended, IDCANCEL);
            EXPECT_EQ(chart.m_FirstUserGroup, 4u);
            EXPECT_EQ(chart.m_CommentFlag, 1u);
        }
        else
        {
            EXPECT_EQ(ended, IDOK);
            EXPECT_EQ(chart.m_FirstUserGroup, 0u);
            EXPECT_EQ(chart.DataOverOption(), 0u);
            EXPECT_EQ(chart.m_LimitA.m_ScaleShown, 0u);
            EXPECT_EQ(chart.m_LimitA.m_TitleMessageNumber, 0u);
            EXPECT_EQ(chart.ControlAddressesEnabled(), 0u);
            EXPECT_EQ(chart.DateTimeCursorPageShown(), 0u);
            EXPECT_EQ(chart.m_CommentFlag, 0u);
        }
    }
}

// The Rask build's chart has no date and time cursor page: check box 5294 is hidden, the detail view
// shows the Rask list's pages, and leaving it asks nothing about the cursor page (only OK's question
// of the simple view) and takes the detail pages out at once.
TEST_F(TrendChartPagesTest, TheRaskBuildSwitchesItsPageSetWithoutTheCursorQuestion)
{
    UseSeriesLibrary("Rask\\RaskDlg.dll");
    TrendChartRecord chart;
    chart.m_Pens.Add(Pen(1, 0, 0, 1, 1));
    chart.m_CommentFlag = 1;
    chart.DateTimeCursorPageShown() = 1;
    std::vector<std::string> opened;
    std::vector<std::string> simple;
    bool cursorBox = true;
    m_boxes.SetDefaultAnswer(IDOK);
    const size_t before = m_boxes.Count();
    EXPECT_EQ(RunAndOk(chart, kGeneral, [&](CPropertySheet& sheet, HWND page) {
                  opened = PageClasses(sheet);
                  cursorBox = Shown(page, IDC_TRENDGEN_CURSOR);
                  Command(page, CPartsObjectPSheet::ID_EXTRA_BUTTON);
                  simple = PageClasses(sheet);
              }),
              IDOK);
    EXPECT_EQ(opened, (std::vector<std::string>{kGeneral, "CCommonViewPPage", kPenLog, "CCommonDataOverPPage",
                                                "CScalePPage", "CTriggerConditionPPage", "COptionsPPage",
                                                "CCommonCommentPPage"}));
    EXPECT_FALSE(cursorBox);
    EXPECT_EQ(simple, (std::vector<std::string>{kGeneral, "CCommonViewPPage", kPenLog, "CCommonCommentPPage"}));
    EXPECT_EQ(BoxTextsSince(before), (std::vector<std::string>{MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE)}));
    EXPECT_EQ(chart.m_CommentFlag, 0u);
}

// The four settings a device may give (the two bounds and the two counts), in both builds: an empty
// address is refused with its message, and every refusing answer of the device manager with its own,
// the focus on the edit with its text selected and the setting left a constant. Leaving the detail
// view makes each a constant again, the counts 100 and 40.
TEST_F(TrendChartPagesTest, EachDeviceSettingRefusesTheDeviceManagersAnswers)
{
    struct Setting
    {
        int device;
        int edit;
    };
    const Setting settings[] = {{IDC_TRENDGEN_MINIMUM_DEVICE, IDC_TRENDGEN_MINIMUM_ADDRESS},
                                {IDC_TRENDGEN_MAXIMUM_DEVICE, IDC_TRENDGEN_MAXIMUM_ADDRESS},
                                {IDC_TRENDGEN_FIRST_COUNT_DEVICE, IDC_TRENDGEN_FIRST_COUNT_ADDRESS},
                                {IDC_TRENDGEN_SECOND_COUNT_DEVICE, IDC_TRENDGEN_SECOND_COUNT_ADDRESS}};
    CString range;
    range.Format(MessageTextOf(TXT_MSG_ADDRESS_RANGE_0_255).c_str(), 0, 255);
    const struct
    {
        const char* text;
        LRESULT answer;
        std::string message;
    } answers[] = {{"A0", 0, MessageTextOf(TXT_MSG_ADDRESS_INVALID)},
                   {"A-", -static_cast<LRESULT>(TXT_MSG_TREND_FIRST_COUNT_RANGE), MessageTextOf(TXT_MSG_TREND_FIRST_COUNT_RANGE)},
                   {"A3", 3, LibraryString(s_resources, IDS_SEVA_FIRST_ADDRESS_TAG_REFUSED)},
                   {"A4", 4, MessageTextOf(TXT_MSG_ADDRESS_STATION_INVALID)},
                   {"A5", 5, std::string(range)}};
    m_devices.SetScript([&](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_DM_VALIDATE_ADDRESS)
            for (const auto& a : answers)
                if (reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText == a.text)
                    return a.answer;
        return AnswerStoredAddresses(message, wParam, lParam);
    });
    // Runs the detail view with the setting's address typed, then OK: whether the sheet closed, the
    // last message, and whether the focus ended on the whole text of the edit.
    const auto refusal = [&](const Setting& setting, const char* text, TrendChartRecord& chart) {
        chart.m_Pens.Add(Pen(1, 0, 0, 1, 1));
        chart.m_CommentFlag = 1;
        bool focused = false;
        const size_t before = m_boxes.Count();
        const int ended = RunAndOk(chart, kGeneral, [&](CPropertySheet& sheet, HWND page) {
            Command(page, setting.device);
            DialogDriver::SetControlText(page, setting.edit, text);
            DialogDriver::PressSheetButton(sheet, IDOK);
            Pump();
            HWND edit = ::GetDlgItem(page, setting.edit);
            focused = ::GetFocus() == edit &&
                      ::SendMessageA(edit, EM_GETSEL, 0, 0) == MAKELONG(0, std::string(text).size());
        });
        const std::vector<std::string> texts = BoxTextsSince(before);
        return std::make_tuple(ended, texts.empty() ? std::string() : texts.back(), focused);
    };
    for (const char* library : {"Seva\\SevaDlg.dll", "Rask\\RaskDlg.dll"})
    {
        UseSeriesLibrary(library);
        for (const Setting& setting : settings)
        {
            TrendChartRecord chart;
            EXPECT_EQ(refusal(setting, "", chart),
                      std::make_tuple(IDCANCEL, MessageTextOf(TXT_MSG_ADDRESS_EMPTY), true))
                << library << " " << setting.edit;
        }
        for (const auto& a : answers)
        {
            TrendChartRecord chart;
            EXPECT_EQ(refusal(settings[3], a.text, chart), std::make_tuple(IDCANCEL, a.message, true))
                << library << " " << a.text;
            EXPECT_EQ(chart.SecondaryCountSource(), 0u) << library << " " << a.text;
            EXPECT_TRUE(m_stored.empty()) << library << " " << a.text;
        }

        TrendChartRecord chart;
        chart.m_Pens.Add(Pen(1, 0, 0, 1, 1));
        chart.m_CommentFlag = 1;
        chart.m_CountValues = {200, 50};
        m_boxes.SetDefaultAnswer(IDYES);
        std::vector<int> counts;
        std::vector<bool> constants, addressesShown;
        RunAndOk(chart, kGeneral, [&](CPropertySheet&, HWND page) {
            for (const Setting& setting : settings)
            {
                Command(page, setting.device);
                DialogDriver::SetControlText(page, setting.edit, "D5");
            }
            Command(page, CPartsObjectPSheet::ID_EXTRA_BUTTON);
            counts = {std::atoi(ControlText(page, IDC_TRENDGEN_FIRST_COUNT).c_str()),
                      std::atoi(ControlText(page, IDC_TRENDGEN_SECOND_COUNT).c_str())};
            for (int box : {IDC_TRENDGEN_MINIMUM_CONSTANT, IDC_TRENDGEN_MAXIMUM_CONSTANT,
                            IDC_TRENDGEN_FIRST_COUNT_CONSTANT, IDC_TRENDGEN_SECOND_COUNT_CONSTANT})
                constants.push_back(Checked(page, box));
            for (const Setting& setting : settings)
                addressesShown.push_back(Shown(page, setting.edit));
        });
        m_boxes.SetDefaultAnswer(IDOK);
        EXPECT_EQ(counts, (std::vector<int>{100, 40})) << library;
        EXPECT_EQ(constants, std::vector<bool>(4, true)) << library;
        EXPECT_EQ(addressesShown, std::vector<bool>(4, false)) << library;
    }
}

// The detail view with addresses: a bound and a count from the device are stored under kind 6, the
// control addresses under kind 5; the device source forces the counts to 100 and 40.
TEST_F(TrendChartPagesTest, DetailAddressesAndTheDeviceCounts)
{
    TrendChartRecord chart;
    chart.m_Pens.Add(Pen(1, 0, 0, 1, 1));
    chart.m_CommentFlag = 1;
    chart.m_CountValues = {200, 50};
    EXPECT_EQ(RunAndOk(chart, kGeneral,
                       [&](CPropertySheet&, HWND page) {
                           Command(page, IDC_TRENDGEN_MAXIMUM_DEVICE);
                           DialogDriver::SetControlText(page, IDC_TRENDGEN_MAXIMUM_ADDRESS, "D20");
                           Command(page, IDC_TRENDGEN_FIRST_COUNT_DEVICE);
                           DialogDriver::SetControlText(page, IDC_TRENDGEN_FIRST_COUNT_ADDRESS, "D21");
                           Toggle(page, IDC_TRENDGEN_CONTROL);
                           for (int edit : {IDC_TRENDGEN_CONTROL_1, IDC_TRENDGEN_CONTROL_2, IDC_TRENDGEN_CONTROL_3})
                               DialogDriver::SetControlText(page, edit, "D3" + std::to_string(edit - IDC_TRENDGEN_CONTROL_1));
                       }),
              IDOK);
    EXPECT_EQ(m_stored, (std::vector<std::string>{"5:D30", "5:D32", "5:D34", "6:D20", "6:D21"}));
    EXPECT_EQ(chart.MaximumSource(), 1u);
    EXPECT_EQ(chart.MaximumAddress(), kFirstHandle + 3);
    EXPECT_EQ(chart.PrimaryCountSource(), 1u);
    EXPECT_EQ(chart.PrimaryCount(), 100) << "a count from the device keeps the constant 100";
    EXPECT_EQ(chart.SecondaryCount(), 50);
    EXPECT_EQ(chart.ControlAddress(2), kFirstHandle + 2);
    EXPECT_EQ(chart.m_CommentFlag, 1u);

    TrendChartRecord device;
    device.m_CommentFlag = 1;
    device.m_CountValues = {200, 50};
    std::vector<bool> enabled;
    EXPECT_EQ(RunAndOk(device, kGeneral,
                       [&](CPropertySheet& sheet, HWND page) {
                           Choose(page, IDC_TRENDGEN_SOURCE, 2);
                           enabled = {Enabled(page, IDC_TRENDGEN_FIRST_COUNT), Shown(page, IDC_TRENDGEN_LOG_SOURCE),
                                      Shown(page, IDC_TRENDGEN_CONTROL)};
                           ASSERT_TRUE(ShowPageOfClass(sheet, kPenDevice));
                           DialogDriver::SetControlText(sheet.GetActivePage()->GetSafeHwnd(), IDC_TRENDDEV_ADDRESS, "D40");
                       }),
              IDOK);
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(device.PrimaryCount(), 100);
    EXPECT_EQ(device.SecondaryCount(), 40);
    EXPECT_EQ(device.DataSource(), 2u);
}

// An older build's detail view has constant bounds and counts only: no source radios, no address
// edits, a bound the record marks for a device shown and written as a constant, and the record's source
// words and addresses left as they came. The Seva build offers both.
TEST_F(TrendChartPagesTest, AnOlderBuildTakesConstantBoundsAndCountsOnly)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        const bool older = std::string(library) != "Seva\\SevaDlg.dll";
        TrendChartRecord chart;
        chart.m_Pens.Add(Pen(1, 0, 0, 1, 1));
        chart.m_CommentFlag = 1;
        chart.MinimumSource() = 1;
        chart.MinimumAddress() = 0x55;
        std::vector<bool> shown;
        const int result = RunAndOk(chart, kGeneral, [&](CPropertySheet&, HWND page) {
            shown = {Shown(page, IDC_TRENDGEN_MINIMUM_CONSTANT), Shown(page, IDC_TRENDGEN_MAXIMUM_DEVICE),
                     Shown(page, IDC_TRENDGEN_FIRST_COUNT_DEVICE), Shown(page, IDC_TRENDGEN_MINIMUM_ADDRESS),
                     Shown(page, IDC_TRENDGEN_MINIMUM)};
            if (older)
                DialogDriver::SetControlText(page, IDC_TRENDGEN_MINIMUM, "5");
            else
                Command(page, IDC_TRENDGEN_MINIMUM_CONSTANT);
        });
        EXPECT_EQ(result, IDOK) << library;
        const std::vector<bool> expected =
            older ? std::vector<bool>{false, false, false, false, true} : std::vector<bool>{true, true, true, true, false};
        EXPECT_EQ(shown, expected) << library;
        if (older)
        {
            EXPECT_EQ(chart.ScaleMinimum(), 5.0) << library;
            EXPECT_EQ(chart.MinimumSource(), 1u) << library << ": left as it came";
            EXPECT_EQ(chart.MinimumAddress(), 0x55u) << library;
        }
        else
        {
            EXPECT_EQ(chart.MinimumSource(), 0u) << library << ": the constant chosen";
            EXPECT_EQ(chart.MinimumAddress(), 0u) << library;
        }
    }
}

// An older chart's page set over its kind and view: the pen page of the kind, the detail pages only in
// the detail view, no label or cursor page, and the extra button's caption of the view. The button
// switches the view without a question. The device chart's display flag (5063) is off and cleared.
TEST_F(TrendChartPagesTest, AnOlderChartsPagesFollowItsKindAndView)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    const std::vector<std::string> detailPages = {"CCommonDataOverPPage", "COlderScalePPage", "CTriggerConditionPPage",
                                                  "COptionsPPage"};
    for (uint32_t kind : {0u, 1u, 2u})
        for (uint32_t detail : {0u, 1u})
        {
            TrendChartRecord chart;
            chart.m_Pens.Add(Pen(1, 0, 0, 1, 1));
            chart.DataSource() = kind;
            chart.m_CommentFlag = detail;
            chart.LogSourceFlag() = 1;
            std::vector<std::string> opened;
            std::vector<std::string> switched;
            std::string caption;
            std::string switchedCaption;
            bool cursorBox = true;
            std::vector<bool> flagBox;
            const size_t before = m_boxes.Count();
            m_driver.QueueSheet([&](CPropertySheet& sheet) {
                HWND button = ::GetDlgItem(sheet.GetSafeHwnd(), CPartsObjectPSheet::ID_EXTRA_BUTTON);
                opened = PageClasses(sheet);
                caption = DialogDriver::WindowText(button);
                HWND page = sheet.GetPage(0)->GetSafeHwnd();
                cursorBox = Shown(page, IDC_TRENDGEN_CURSOR);
                flagBox = {Shown(page, IDC_TRENDGEN_LOG_SOURCE)};
                Command(page, CPartsObjectPSheet::ID_EXTRA_BUTTON);
                switched = PageClasses(sheet);
                switchedCaption = DialogDriver::WindowText(button);
                DialogDriver::PressSheetButton(sheet, IDCANCEL);
            });
            Run(chart);
            const std::string at = "kind " + std::to_string(kind) + " detail " + std::to_string(detail);
            std::vector<std::string> simple = {kGeneral, "CCommonViewPPage", kind == 2 ? kPenDevice : kPenLog};
            std::vector<std::string> full = simple;
            full.insert(full.end(), detailPages.begin(), detailPages.end());
            simple.push_back("CCommonCommentPPage");
            full.push_back("CCommonCommentPPage");
            EXPECT_EQ(opened, detail == 1 ? full : simple) << at;
            EXPECT_EQ(switched, detail == 1 ? simple : full) << at;
            EXPECT_EQ(caption, UiTextOf(detail == 1 ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW)) << at;
            EXPECT_EQ(switchedCaption, UiTextOf(detail == 1 ? TXT_UI_SHOW_DETAIL_VIEW : TXT_UI_SHOW_SIMPLE_VIEW)) << at;
            EXPECT_FALSE(cursorBox) << at;
            EXPECT_EQ(flagBox, (std::vector<bool>{false})) << at << ": no log source flag is offered";
            EXPECT_EQ(m_boxes.Count(), before) << at << ": no question";
        }
}

// Where the builds differ on the General page: an older one writes a chosen data type at once, starts
// the bounds again at 0 and 100 when the data source changes, and registers the control addresses in
// the order first, third, second.
TEST_F(TrendChartPagesTest, EachBuildsTypeSourceAndControlAddressRules)
{
    const struct
    {
        const char* library;
        uint32_t typeAtOnce; // the record's data type right after the choice of entry 1
        std::vector<std::string> bounds; // minimum and maximum after the source change
        std::vector<std::string> stored;
        std::vector<uint32_t> handles; // of control addresses 1, 2, 3
    } cases[] = {
        {"Seva\\SevaDlg.dll", 0, {"-5", "500"}, {"5:A1", "5:A2", "5:A3"}, {kFirstHandle, kFirstHandle + 1, kFirstHandle + 2}},
        {"Lobi\\LobiDlg.dll", 1, {"0", "100"}, {"5:A1", "5:A3", "5:A2"}, {kFirstHandle, kFirstHandle + 2, kFirstHandle + 1}},
    };
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        m_stored.clear();
        TrendChartRecord chart;
        chart.m_Pens.Add(Pen(1, 0, 0, 1, 1));
        chart.m_CommentFlag = 1;
        uint32_t typeAtOnce = 99;
        std::vector<std::string> bounds;
        EXPECT_EQ(RunAndOk(chart, kGeneral,
                           [&](CPropertySheet&, HWND page) {
                               Choose(page, IDC_TRENDGEN_DATA_TYPE, 1);
                               typeAtOnce = chart.DataType();
                               DialogDriver::SetControlText(page, IDC_TRENDGEN_MINIMUM, "-5");
                               DialogDriver::SetControlText(page, IDC_TRENDGEN_MAXIMUM, "500");
                               Choose(page, IDC_TRENDGEN_SOURCE, 1);
                               bounds = {ControlText(page, IDC_TRENDGEN_MINIMUM), ControlText(page, IDC_TRENDGEN_MAXIMUM)};
                               Choose(page, IDC_TRENDGEN_SOURCE, 0);
                               Toggle(page, IDC_TRENDGEN_CONTROL);
                               DialogDriver::SetControlText(page, IDC_TRENDGEN_CONTROL_1, "A1");
                               DialogDriver::SetControlText(page, IDC_TRENDGEN_CONTROL_2, "A2");
                               DialogDriver::SetControlText(page, IDC_TRENDGEN_CONTROL_3, "A3");
                           }),
                  IDOK)
            << c.library;
        EXPECT_EQ(typeAtOnce, c.typeAtOnce) << c.library;
        EXPECT_EQ(chart.DataType(), 1u) << c.library;
        EXPECT_EQ(bounds, c.bounds) << c.library;
        EXPECT_EQ(m_stored, c.stored) << c.library;
        EXPECT_EQ((std::vector<uint32_t>{chart.ControlAddress(0), chart.ControlAddress(1), chart.ControlAddress(2)}),
                  c.handles)
            << c.library;
    }
}

// OK in the simple view drops the control addresses and leaves their check, which the view does not
// show, as it came, in each build.
TEST_F(TrendChartPagesTest, EachBuildsSimpleViewLeavesTheControlCheck)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        TrendChartRecord chart;
        chart.m_Pens.Add(Pen(1, 0, 0, 1, 1));
        chart.ControlAddressesEnabled() = 1;
        chart.ControlAddress(0) = 0x55;
        EXPECT_EQ(RunAndOk(chart, kGeneral, [](CPropertySheet&, HWND) {}), IDOK) << library;
        EXPECT_EQ(chart.ControlAddressesEnabled(), 1u) << library;
        EXPECT_EQ(chart.ControlAddress(0), 0u) << library;
    }
}

// An older chart leaving the detail view resets what only the detail pages set but the scales' title
// message numbers, and leaves the cursor settings it has no page for as they came.
TEST_F(TrendChartPagesTest, AnOlderChartsResetKeepsTheTitleMessagesAndTheCursorSettings)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    TrendChartRecord chart;
    chart.m_Pens.Add(Pen(1, 0, 0, 1, 1));
    chart.m_CommentFlag = 1;
    chart.ControlAddressesEnabled() = 1;
    chart.DateTimeCursorPageShown() = 1;
    chart.m_CursorColor = 5;
    chart.m_LimitA.m_ScaleShown = 1;
    chart.m_LimitA.m_TitleText = "Level";
    chart.m_LimitA.m_TitleMessageNumber = 7;
    chart.m_LimitB.m_TitleMessageNumber = 9;
    chart.m_FirstUserGroup = 4;
    m_boxes.Queue(IDOK);
    const size_t before = m_boxes.Count();
    EXPECT_EQ(RunAndOk(chart, kGeneral,
                       [&](CPropertySheet&, HWND page) { Command(page, CPartsObjectPSheet::ID_EXTRA_BUTTON); }),
              IDOK);
    EXPECT_EQ(BoxTextsSince(before), std::vector<std::string>{MessageTextOf(TXT_MSG_CONFIRM_SIMPLE_MODE)});
    EXPECT_EQ(chart.m_CommentFlag, 0u);
    EXPECT_EQ(chart.ControlAddressesEnabled(), 0u);
    EXPECT_EQ(chart.m_LimitA.m_ScaleShown, 0u);
    EXPECT_STREQ(chart.m_LimitA.m_TitleText, "");
    EXPECT_EQ(chart.m_FirstUserGroup, 0u);
    EXPECT_EQ(chart.m_LimitA.m_TitleMessageNumber, 7u);
    EXPECT_EQ(chart.m_LimitB.m_TitleMessageNumber, 9u);
    EXPECT_EQ(chart.DateTimeCursorPageShown(), 1u);
    EXPECT_EQ(chart.m_CursorColor, 5u);
}

// A base screen one dot wide is the count limit of every build: the point count's spin stops at 2 and
// Apply refuses every count, but for the device chart, which takes none.
TEST_F(TrendChartPagesTest, EachBuildTakesACountLimitOfOne)
{
    m_database.SetScript([](UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message != WM_PDB_GET_SCREEN_SIZE)
            return 0;
        reinterpret_cast<int32_t*>(lParam)[0] = 1;
        reinterpret_cast<int32_t*>(lParam)[1] = 240;
        return 1;
    });
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
        for (uint32_t kind : {0u, 2u})
        {
            UseSeriesLibrary(library);
            TrendChartRecord chart;
            chart.m_Pens.Add(Pen(1, 0, 0, 1, 1));
            chart.DataSource() = kind;
            std::string stepped;
            const size_t before = m_boxes.Count();
            const int result = RunAndOk(chart, kGeneral, [&](CPropertySheet& sheet, HWND page) {
                StepSpin(page, IDC_TRENDGEN_FIRST_COUNT_SPIN, -1);
                stepped = ControlText(page, IDC_TRENDGEN_FIRST_COUNT);
                if (kind == 2)
                {
                    ASSERT_TRUE(ShowPageOfClass(sheet, kPenDevice));
                    DialogDriver::SetControlText(sheet.GetActivePage()->GetSafeHwnd(), IDC_TRENDDEV_ADDRESS, "D1");
                }
            });
            const std::string at = std::string(library) + " kind " + std::to_string(kind);
            EXPECT_EQ(stepped, "2 " + UiTextOf(TXT_UI_TREND_COUNT_UNIT)) << at;
            if (kind == 2)
            {
                EXPECT_EQ(result, IDOK) << at;
            }
            else
            {
                EXPECT_EQ(result, IDCANCEL) << at;
                EXPECT_EQ(BoxTextsSince(before), std::vector<std::string>{SampleCountWanted(1)})
                    << at;
            }
        }
}

// The device pen: a chart switched from log pens opens with the first pen's line; the lists restrict
// each other; an empty address is refused; OK leaves exactly one pen without channel and item.
TEST_F(TrendChartPagesTest, EachBuildsDevicePenPage)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        m_stored.clear();
        TrendChartRecord chart;
        chart.m_Pens.Add(Pen(4, 9, 2, 2, 5));
        chart.m_Pens.Add(Pen(5, 1, 0, 1, 1));
        std::vector<int> counts;
        std::vector<std::string> opened;
        std::string refusal;
        EXPECT_EQ(RunAndOk(chart, kGeneral,
                           [&](CPropertySheet& sheet, HWND general) {
                               Choose(general, IDC_TRENDGEN_SOURCE, 2);
                               ASSERT_TRUE(ShowPageOfClass(sheet, kPenDevice));
                               HWND page = sheet.GetActivePage()->GetSafeHwnd();
                               opened = {SelectedText(page, IDC_TRENDDEV_STYLE), SelectedText(page, IDC_TRENDDEV_WIDTH)};
                               counts.push_back(ComboCount(page, IDC_TRENDDEV_WIDTH)); // a dashed style: 1 and 2
                               Choose(page, IDC_TRENDDEV_STYLE, 0);
                               counts.push_back(ComboCount(page, IDC_TRENDDEV_WIDTH));
                               Choose(page, IDC_TRENDDEV_WIDTH, 3); // 5 pixels: the solid style alone
                               counts.push_back(ComboCount(page, IDC_TRENDDEV_STYLE));
                               const size_t before = m_boxes.Count();
                               DialogDriver::PressSheetButton(sheet, kSheetApplyNow);
                               Pump();
                               refusal = m_boxes.Count() > before ? m_boxes.Last().text : "<none>";
                               DialogDriver::SetControlText(page, IDC_TRENDDEV_ADDRESS, "D50");
                           }),
                  IDOK);
        EXPECT_EQ(opened, (std::vector<std::string>{UiTextOf(TXT_UI_PEN_STYLE_2), UiTextOf(TXT_UI_PEN_WIDTH_2)}));
        EXPECT_EQ(counts, (std::vector<int>{2, 4, 1}));
        EXPECT_EQ(refusal, MessageTextOf(TXT_MSG_ADDRESS_EMPTY));
        ASSERT_EQ(chart.m_Pens.GetSize(), 1);
        EXPECT_EQ(chart.m_Pens[0].m_field1, (std::array<uint32_t, 5>{0, 9, 0, 5, 0}));
        EXPECT_EQ(chart.MainAddressHandle(), kFirstHandle);
        EXPECT_EQ(m_stored, std::vector<std::string>{"6:D50"});
    }
}

// A new chart's pen list: twenty empty rows, the first selected with "1" in the edits; Set fills rows
// from the top, a click below them selects the first free one, the channel dialog's choice comes into
// the channel edit, Delete moves the rows up; OK writes the filled rows at their places.
TEST_F(TrendChartPagesTest, ThePenRowsAndWhatOkWrites)
{
    MakeChannels();
    TrendChartRecord chart;
    std::vector<std::string> opened;
    std::vector<bool> buttons;
    int afterClick = -1;
    std::string chosenChannel;
    std::vector<std::string> afterDelete;
    EXPECT_EQ(RunAndOk(chart, kPenLog,
                       [&](CPropertySheet&, HWND page) {
                           opened = {ListCellText(page, IDC_TRENDLOG_LIST, 0, 1), ListCellText(page, IDC_TRENDLOG_LIST, 19, 2),
                                     ControlText(page, IDC_TRENDLOG_CHANNEL), ControlText(page, IDC_TRENDLOG_ITEM),
                                     std::to_string(SelectedRow(page))};
                           buttons = {Enabled(page, IDC_TRENDLOG_SET), Enabled(page, IDC_TRENDLOG_DELETE)};
                           SetPen(page, "1", "2");
                           SetPen(page, "2", "1");
                           SetPen(page, "4", "3");
                           ClickRow(page, 7);
                           afterClick = SelectedRow(page);
                           Command(page, IDC_TRENDLOG_CHANNELS);
                           chosenChannel = ControlText(page, IDC_TRENDLOG_CHANNEL);
                           ClickRow(page, 1);
                           Command(page, IDC_TRENDLOG_DELETE);
                           afterDelete = {ListCellText(page, IDC_TRENDLOG_LIST, 0, 1), ListCellText(page, IDC_TRENDLOG_LIST, 1, 1),
                                          ListCellText(page, IDC_TRENDLOG_LIST, 2, 1)};
                       }),
              IDOK);
    const std::string marker = UiTextOf(TXT_UI_BAR_NOT_SET);
    EXPECT_EQ(opened, (std::vector<std::string>{marker, marker, "1", "1", "0"}));
    EXPECT_EQ(buttons, (std::vector<bool>{true, false}));
    EXPECT_EQ(afterClick, 3) << "the first free row";
    EXPECT_EQ(chosenChannel, "7");
    EXPECT_EQ(afterDelete, (std::vector<std::string>{"1", "4", marker}));
    ASSERT_EQ(chart.m_Pens.GetSize(), 2);
    EXPECT_EQ(chart.m_Pens[0].m_field1, (std::array<uint32_t, 5>{1, 0, 0, 1, 2}));
    EXPECT_EQ(chart.m_Pens[1].ChannelNumber(), 4u);
    EXPECT_EQ(chart.m_Pens[1].ItemNumber(), 3u);
}

// A pen's item out of range refuses OK with its row selected; a channel out of range in a damaged record
// too, also after a gap, which keeps the places of the pens after it; channels of two value sizes ask
// 555, and Cancel keeps the page.
TEST_F(TrendChartPagesTest, PenRefusalsAndTheChannelComparisons)
{
    MakeChannels();
    const struct
    {
        const char* channel;
        const char* item;
        int message;
    } cases[] = {{"2", "129", TXT_MSG_TREND_ITEM_RANGE}};
    for (const auto& c : cases)
    {
        TrendChartRecord chart;
        chart.m_Pens.Add(Pen(1, 0, 0, 1, 1));
        int selected = -1;
        const size_t before = m_boxes.Count();
        EXPECT_EQ(RunAndOk(chart, kPenLog,
                           [&](CPropertySheet& sheet, HWND page) {
                               SetPen(page, c.channel, c.item);
                               DialogDriver::PressSheetButton(sheet, kSheetApplyNow);
                               Pump();
                               selected = SelectedRow(page);
                           }),
                  IDCANCEL);
        EXPECT_EQ(BoxTextsSince(before).front(), MessageTextOf(static_cast<UINT>(c.message)));
        EXPECT_EQ(selected, 1);
        ASSERT_EQ(chart.m_Pens.GetSize(), 1);
    }

    // a pen after an empty row is checked too, as OK writes it
    TrendChartRecord gap;
    gap.m_Pens.Add(Pen(1, 0, 0, 1, 1));
    gap.m_Pens.Add(Pen(0, 0, 0, 1, 0));
    gap.m_Pens.Add(Pen(25, 0, 0, 1, 1));
    int gapSelected = -1;
    const size_t beforeGap = m_boxes.Count();
    EXPECT_EQ(RunAndOk(gap, kPenLog,
                       [&](CPropertySheet& sheet, HWND page) {
                           DialogDriver::PressSheetButton(sheet, kSheetApplyNow);
                           Pump();
                           gapSelected = SelectedRow(page);
                       }),
              IDCANCEL);
    EXPECT_EQ(BoxTextsSince(beforeGap).front(), MessageTextOf(TXT_MSG_TREND_CHANNEL_RANGE));
    EXPECT_EQ(gapSelected, 2);

    TrendChartRecord mixed;
    mixed.m_Pens.Add(Pen(1, 0, 0, 1, 1));
    mixed.m_Pens.Add(Pen(0, 0, 0, 1, 0));
    mixed.m_Pens.Add(Pen(3, 6, 0, 1, 2));
    for (int answer : {IDCANCEL, IDOK})
    {
        TrendChartRecord chart = mixed;
        m_boxes.Queue(answer);
        const size_t before = m_boxes.Count();
        EXPECT_EQ(RunAndOk(chart, kPenLog, [](CPropertySheet&, HWND) {}), answer);
        EXPECT_EQ(BoxTextsSince(before), std::vector<std::string>{MessageTextOf(TXT_MSG_TREND_VALUE_SIZES_DIFFER)});
        ASSERT_EQ(chart.m_Pens.GetSize(), 3);
        const std::array<uint32_t, 5> gap = answer == IDOK ? std::array<uint32_t, 5>{} : mixed.m_Pens[1].m_field1;
        EXPECT_EQ(chart.m_Pens[1].m_field1, gap) << "written as an empty entry at its place";
        EXPECT_EQ(chart.m_Pens[2].ChannelNumber(), 3u);
    }
}

// The pen rows of each build: the Seva build's pens have items (a sixth column and an edit) and OK
// compares the channels' value sizes; the Rask build's have items and no value-size comparison; an
// older build's have none, a row keeping the item it had and a new row none, and compare only the
// sampling. All refuse to set or insert a channel outside 1 to 20 (a free row would then count as
// used), with the row left as it was.
TEST_F(TrendChartPagesTest, EachBuildsPenRowsItemsAndChannelChecks)
{
    MakeChannels(); // channel 3 logs two-word values
    const struct
    {
        const char* library;
        int columns;
        bool itemEdit;
        std::vector<std::string> boxes; // at OK, answered OK
        uint32_t keptItem;              // of row 0 after Set
        uint32_t newItem;               // of row 1, set anew
    } cases[] = {
        {"Seva\\SevaDlg.dll", 6, true, {MessageTextOf(TXT_MSG_TREND_VALUE_SIZES_DIFFER)}, 5, 1},
        {"Lobi\\LobiDlg.dll", 5, false, {}, 5, 0},
        {"Rask\\RaskDlg.dll", 6, true, {}, 5, 1},
    };
    for (const auto& c : cases)
    {
        UseSeriesLibrary(c.library);
        TrendChartRecord chart;
        chart.m_Pens.Add(Pen(1, 4, 0, 1, 5));
        int columns = 0;
        bool itemEdit = false;
        std::vector<std::string> refusals;
        std::vector<std::string> refusedRow;
        int focus = 0;
        const size_t before = m_boxes.Count();
        EXPECT_EQ(RunAndOk(chart, kPenLog,
                           [&](CPropertySheet&, HWND page) {
                               HWND header = ListView_GetHeader(::GetDlgItem(page, IDC_TRENDLOG_LIST));
                               columns = static_cast<int>(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
                               itemEdit = ::GetDlgItem(page, IDC_TRENDLOG_ITEM) != nullptr;
                               for (const char* channel : {"0", "21"})
                               {
                                   DialogDriver::SetControlText(page, IDC_TRENDLOG_CHANNEL, channel);
                                   Command(page, IDC_TRENDLOG_SET);
                                   focus = ::GetDlgCtrlID(::GetFocus());
                                   Command(page, IDC_TRENDLOG_INSERT);
                               }
                               refusals = BoxTextsSince(before);
                               refusedRow = {ListCellText(page, IDC_TRENDLOG_LIST, 1, 1),
                                             ListCellText(page, IDC_TRENDLOG_LIST, 2, 1)};
                               ClickRow(page, 0);
                               DialogDriver::SetControlText(page, IDC_TRENDLOG_CHANNEL, "2");
                               Command(page, IDC_TRENDLOG_SET); // row 0 again, then row 1 anew
                               DialogDriver::SetControlText(page, IDC_TRENDLOG_CHANNEL, "3");
                               Command(page, IDC_TRENDLOG_SET);
                           }),
                  IDOK)
            << c.library;
        const std::string refusal = MessageTextOf(TXT_MSG_TREND_CHANNEL_RANGE);
        const std::string marker = UiTextOf(TXT_UI_BAR_NOT_SET);
        EXPECT_EQ(columns, c.columns) << c.library;
        EXPECT_EQ(itemEdit, c.itemEdit) << c.library;
        EXPECT_EQ(refusals, (std::vector<std::string>{refusal, refusal, refusal, refusal})) << c.library;
        EXPECT_EQ(focus, IDC_TRENDLOG_CHANNEL) << c.library;
        EXPECT_EQ(refusedRow, (std::vector<std::string>{marker, marker})) << c.library;
        std::vector<std::string> atOk = BoxTextsSince(before);
        atOk.erase(atOk.begin(), atOk.begin() + 4);
        EXPECT_EQ(atOk, c.boxes) << c.library;
        ASSERT_EQ(chart.m_Pens.GetSize(), 2) << c.library;
        TrendPenEntry first = chart.m_Pens[0];
        EXPECT_EQ((std::vector<uint32_t>{first.ChannelNumber(), first.Color(), first.LineStyle(), first.LineWidth(),
                                         first.ItemNumber()}),
                  (std::vector<uint32_t>{2, 4, 0, 1, c.keptItem}))
            << c.library;
        EXPECT_EQ(chart.m_Pens[1].ChannelNumber(), 3u) << c.library;
        EXPECT_EQ(chart.m_Pens[1].ItemNumber(), c.newItem) << c.library;
    }
}

// An older chart's pens on channels sampled by different methods: OK asks 322, and Cancel keeps the
// page with the pens as they were.
TEST_F(TrendChartPagesTest, AnOlderChartAsksBeforeTakingChannelsSampledDifferently)
{
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    MakeChannels();
    m_channels.m_Entries[1].m_SamplingMethod = 1;
    for (int answer : {IDCANCEL, IDOK})
    {
        TrendChartRecord chart;
        chart.m_Pens.Add(Pen(1, 0, 0, 1, 0));
        chart.m_Pens.Add(Pen(2, 0, 0, 1, 0));
        chart.m_Pens.Add(Pen(4, 0, 0, 1, 0));
        m_boxes.Queue(answer);
        const size_t before = m_boxes.Count();
        EXPECT_EQ(RunAndOk(chart, kPenLog,
                           [](CPropertySheet&, HWND page) {
                               ClickRow(page, 2);
                               Command(page, IDC_TRENDLOG_DELETE);
                           }),
                  answer);
        EXPECT_EQ(BoxTextsSince(before), std::vector<std::string>{UiTextOf(TXT_UI_PEN_SAMPLING_DIFFERS)});
        EXPECT_EQ(chart.m_Pens.GetSize(), answer == IDOK ? 2 : 3);
    }
}

// Twenty pens take no twenty-first: Insert stays off even with a typed channel, and Delete leaves the
// last row empty; a damaged record's pens past twenty are not shown.
TEST_F(TrendChartPagesTest, TwentyPensAndADamagedRecord)
{
    TrendChartRecord chart;
    for (uint32_t i = 0; i < 22; ++i)
        chart.m_Pens.Add(Pen(1 + i % 20, 0, 7, 9, 1));
    bool insertTyped = true;
    std::string lastAfterDelete;
    std::string style;
    EXPECT_EQ(RunAndOk(chart, kPenLog,
                       [&](CPropertySheet&, HWND page) {
                           style = ListCellText(page, IDC_TRENDLOG_LIST, 0, 3);
                           ClickRow(page, 4);
                           DialogDriver::SetControlText(page, IDC_TRENDLOG_CHANNEL, "3");
                           insertTyped = Enabled(page, IDC_TRENDLOG_INSERT);
                           Command(page, IDC_TRENDLOG_DELETE);
                           lastAfterDelete = ListCellText(page, IDC_TRENDLOG_LIST, 19, 1);
                       }),
              IDOK);
    EXPECT_FALSE(insertTyped);
    EXPECT_EQ(lastAfterDelete, UiTextOf(TXT_UI_BAR_NOT_SET));
    EXPECT_EQ(style, "") << "a style outside the six has no text";
    EXPECT_EQ(chart.m_Pens.GetSize(), 19);
}
} // namespace TrendChartPagesTests
