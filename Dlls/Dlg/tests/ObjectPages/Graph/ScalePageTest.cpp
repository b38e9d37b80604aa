// The Scale page in the part sheets (code 22) of the installed "Seva\SevaDlg.dll": the controls each
// kind shows, what OK writes, the refused divisions, digits and decimals with the integer-digit
// warning, the trend chart's label font, and the meter leaving its detail view from the Scale page;
// and the titles the page of "Rask\RaskDlg.dll" has in place of the value labels' settings.
#include "PartSheetPageFixture.h"

#include <commctrl.h>

#include <memory>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "Contracts/ResourceLibrary/SevaScalePageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SlotTable.h"

namespace ScalePageTests
{
constexpr char kScalePage[] = "CScalePPage";
constexpr int kReal = 6;

enum class Kind
{
    kMeter,
    kBarGraph,
    kTrendChart
};

// A part of the kind in the detail view; for a bar graph the direction, for a trend chart the data
// source, as the setting.
std::unique_ptr<DataPartsRecord> Part(Kind kind, uint32_t setting = 0, uint32_t type = 0)
{
    if (kind == Kind::kMeter)
    {
        auto meter = std::make_unique<MeterRecord>();
        meter->m_DataType = type;
        meter->m_CommentFlag = 1;
        return meter;
    }
    if (kind == Kind::kBarGraph)
    {
        auto graph = std::make_unique<BarGraphRecord>();
        graph->Direction() = setting;
        graph->DataType() = type;
        graph->m_CommentFlag = 1;
        return graph;
    }
    auto chart = std::make_unique<TrendChartRecord>();
    chart->m_ChartKind = setting;
    chart->DataType() = type;
    chart->m_CommentFlag = 1; // the detail view, which shows the Scale page
    return chart;
}

// The trend chart's switch of a label font sized in points.
uint32_t& SizedInPoints(DataPartsRecord& chart)
{
    return static_cast<TrendChartRecord&>(chart).m_ScaleFontSizedInPoints;
}

class ScalePageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        m_fonts.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_FONT_LIST_NAMES)
                {
                    for (const auto& font : m_fontList)
                        reinterpret_cast<CStringArray*>(lParam)->Add(font.first.c_str());
                    return 1;
                }
                if (message != WM_FONT_GET_FONT_LIST)
                    return 0;
                for (const auto& font : m_fontList)
                {
                    auto* entry = new FontEntry;
                    entry->m_FirstText = font.first.c_str();
                    entry->m_FontNumber = font.second;
                    reinterpret_cast<CFontEntryList*>(lParam)->m_Entries.Add(entry);
                }
                return 1;
            });
        RegisterSlot(SLOT_FONT_MANAGER, m_fonts.Handle());
        m_messages.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_MSGM_GET_MESSAGE)
                    return 0;
                reinterpret_cast<TextFontRecord*>(lParam)->m_Text =
                    ("Message " + std::to_string(wParam) + " " + m_messageTail).c_str();
                return 1;
            });
        RegisterSlot(SLOT_MESSAGE_MANAGER, m_messages.Handle());
    }

    static void Type(HWND page, int edit, const char* text)
    {
        DialogDriver::SetControlText(page, edit, text);
    }
    static void Choose(HWND page, int combo, int entry)
    {
        ::SendDlgItemMessageA(page, combo, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, combo)));
    }
    static std::string ComboEntries(HWND page, int combo)
    {
        std::string entries;
        const int count = static_cast<int>(::SendDlgItemMessageA(page, combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
        {
            char text[64] = {};
            ::SendDlgItemMessageA(page, combo, CB_GETLBTEXT, static_cast<WPARAM>(i),
                                  reinterpret_cast<LPARAM>(text));
            entries += std::string(text) + ";";
        }
        return entries;
    }
    std::string LastBoxText(size_t before) const
    {
        return m_boxes.Count() > before ? m_boxes.Boxes().back().text : std::string("<no box>");
    }

    RecordingWindow m_fonts;
    RecordingWindow m_messages;
    // every message is "Message <number> " and this: 50 characters in all for a one-digit number
    std::string m_messageTail = "0123456789012345678901234567890123456789";
    // twelve fonts of other kinds, then the standard font whose name kind 1 shows, then the others
    std::vector<std::pair<std::string, uint8_t>> m_fontList = {
        {"F0", 2},  {"F1", 2},    {"F2", 6},       {"F3", 6},      {"F4", 7},
        {"F5", 7},  {"F6", 8},    {"F7", 8},       {"F8", 2},      {"F9", 2},
        {"F10", 6}, {"Small", 1}, {"Standard", 1}, {"Medium", 34}, {"Large", 66}};
};

// What each kind shows at activation: a meter its one scale (with the float32 label format), a bar
// graph the scale of its direction, a trend chart both scales with its label font, the first line
// block only on device data.
TEST_F(ScalePageTest, EachKindShowsItsScales)
{
    const struct
    {
        const char* label;
        Kind kind;
        uint32_t setting;
        uint32_t type;
        std::vector<int> shown;
        std::vector<int> hidden;
    } cases[] = {
        {"float32 meter",
         Kind::kMeter,
         0,
         kReal,
         {IDC_SCALE1_VISIBLE, IDC_SCALE1_MAIN, IDC_SCALE1_DIGITS, IDC_SCALE1_DECIMALS},
         {IDC_SCALE_FIRST_FRAME, IDC_SCALE1_LINE, IDC_SCALE2_VISIBLE, IDC_SCALE2_MAIN, IDC_SCALE_FONT,
          IDC_SCALE2_LINE}},
        {"16-bit meter",
         Kind::kMeter,
         0,
         0,
         {IDC_SCALE1_VISIBLE, IDC_SCALE1_LABELS, IDC_SCALE1_FORMAT_FRAME},
         {IDC_SCALE1_DIGITS, IDC_SCALE1_DECIMALS_SET, IDC_SCALE2_VISIBLE}},
        {"bar graph direction 2",
         Kind::kBarGraph,
         2,
         0,
         {IDC_SCALE_FIRST_FRAME, IDC_SCALE1_VISIBLE, IDC_SCALE1_LINE},
         {IDC_SCALE_SECOND_FRAME, IDC_SCALE2_VISIBLE, IDC_SCALE2_LINE, IDC_SCALE1_DIGITS}},
        {"bar graph direction 1",
         Kind::kBarGraph,
         1,
         kReal,
         {IDC_SCALE_SECOND_FRAME, IDC_SCALE2_VISIBLE, IDC_SCALE2_LINE, IDC_SCALE2_LABEL_COLOUR,
          IDC_SCALE2_DIGITS},
         {IDC_SCALE_FIRST_FRAME, IDC_SCALE1_VISIBLE, IDC_SCALE1_LINE, IDC_SCALE1_DIGITS, IDC_SCALE_FONT}},
        {"trend chart on logged data",
         Kind::kTrendChart,
         0,
         0,
         {IDC_SCALE1_VISIBLE, IDC_SCALE2_VISIBLE, IDC_SCALE2_LINE, IDC_SCALE_FONT, IDC_SCALE2_LABEL_COLOUR},
         {IDC_SCALE1_LINE, IDC_SCALE1_LABELS, IDC_SCALE1_LABEL_COLOUR, IDC_SCALE1_DIGITS, IDC_SCALE2_DIGITS}},
        // no screen file keeps a trend chart's value format
        {"float32 trend chart on device data",
         Kind::kTrendChart,
         2,
         kReal,
         {IDC_SCALE1_LINE},
         {IDC_SCALE1_DIGITS, IDC_SCALE2_DIGITS}},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<DataPartsRecord> part = Part(c.kind, c.setting, c.type);
        std::string wrong;
        RunOnPage(
            *part, kScalePage,
            [&](CPropertySheet&, HWND page)
            {
                for (int id : c.shown)
                    if (!Shown(page, id))
                        wrong += std::to_string(id) + " hidden; ";
                for (int id : c.hidden)
                    if (Shown(page, id))
                        wrong += std::to_string(id) + " shown; ";
            },
            IDCANCEL);
        EXPECT_EQ(wrong, "") << c.label;
    }
}

// OK writes the page: divisions, the label format, the line block; a scale switched off keeps limit
// lines (code 2), or grid lines (1) under the data-over mode, in the Rask build as in the Seva one.
TEST_F(ScalePageTest, OkWritesTheScalesAndASwitchedOffScaleItsLineMode)
{
    auto meter = Part(Kind::kMeter, 0, kReal);
    meter->m_LimitA.m_ScaleShown = 1;
    meter->m_LimitA.m_NumbersShown = 1;
    EXPECT_EQ(RunOnPage(
                  *meter, kScalePage,
                  [](CPropertySheet&, HWND page)
                  {
                      Type(page, IDC_SCALE1_MAIN, "7");
                      Type(page, IDC_SCALE1_SUB, "12");
                      Type(page, IDC_SCALE1_DIGITS, "8");
                      Type(page, IDC_SCALE1_DECIMALS, "2");
                  },
                  IDOK),
              IDOK);
    const DataLimitBlock& scale = meter->m_LimitA;
    EXPECT_EQ(scale.m_ScaleShown, 1u);
    EXPECT_EQ(scale.m_NumbersShown, 1u);
    EXPECT_EQ(scale.m_MajorDivisionCount, 7);
    EXPECT_EQ(scale.m_MinorDivisionCount, 12);
    EXPECT_EQ(scale.m_TotalDigits, 8);
    EXPECT_EQ(scale.m_DecimalDigits, 2);
    EXPECT_EQ(scale.m_FixedDecimalsFlag, 1u);

    for (const char* library : {"Seva\\SevaDlg.dll", "Rask\\RaskDlg.dll"})
    {
        UseSeriesLibrary(library);
        for (uint32_t dataOver : {0u, 1u})
        {
            auto graph = Part(Kind::kBarGraph, 0);
            graph->m_LimitA.m_ScaleShown = 1;
            graph->m_LimitA.m_LinesShown = 1;
            graph->m_LimitA.m_LineStyle = 3;
            graph->DataOverOption() = dataOver;
            EXPECT_EQ(RunOnPage(
                          *graph, kScalePage,
                          [](CPropertySheet&, HWND page) { Click(page, IDC_SCALE1_VISIBLE); }, IDOK),
                      IDOK);
            EXPECT_EQ(graph->m_LimitA.m_ScaleShown, 0u) << library << dataOver;
            EXPECT_EQ(graph->m_LimitA.m_LineMode, dataOver == 1 ? 1u : 2u) << library << dataOver;
            EXPECT_EQ(graph->m_LimitA.m_LinesShown, dataOver == 1 ? 0u : 1u) << library << dataOver;
            EXPECT_EQ(graph->m_LimitA.m_LineStyle, 3u) << library << dataOver;
        }
    }
}

// A meter whose dial has no scale (appearance 1) shows the scale switch off and disabled and stores
// it off; a trend chart on logged data stores no first line block whatever the record said.
TEST_F(ScalePageTest, WhatTheKindForbidsIsStoredOff)
{
    auto meter = Part(Kind::kMeter);
    meter->m_AppearanceMode = 1;
    meter->m_LimitA.m_ScaleShown = 1;
    bool checked = true, enabled = true;
    uint32_t stored = 1;
    RunOnPage(
        *meter, kScalePage,
        [&](CPropertySheet& sheet, HWND page)
        {
            checked = Checked(page, IDC_SCALE1_VISIBLE);
            enabled = Enabled(page, IDC_SCALE1_VISIBLE);
            DialogDriver::ShowPage(sheet, 0);
            stored = meter->m_LimitA.m_ScaleShown;
        },
        IDCANCEL);
    EXPECT_FALSE(checked);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(stored, 0u) << "stored as the page is left";

    auto chart = Part(Kind::kTrendChart, 0);
    chart->m_LimitA.m_ScaleShown = 1;
    chart->m_LimitA.m_LinesShown = 1;
    EXPECT_EQ(RunOnPage(
                  *chart, kScalePage, [](CPropertySheet&, HWND) {}, IDOK),
              IDOK);
    EXPECT_EQ(chart->m_LimitA.m_LinesShown, 0u);
}

// The checks of OK, each with its message and the focus on the edit; nothing refused is written, not
// even when the page was left before. A hidden division edit is not checked.
TEST_F(ScalePageTest, RefusedDivisionsDigitsAndDecimals)
{
    const struct
    {
        const char* label;
        Kind kind;
        uint32_t type;
        int edit;
        const char* text;
        UINT message; // 0: accepted
    } cases[] = {
        {"main divisions 0", Kind::kBarGraph, 0, IDC_SCALE1_MAIN, "0", TXT_MSG_SCALE_MAIN_DIVISIONS_RANGE},
        {"main divisions empty", Kind::kBarGraph, 0, IDC_SCALE1_MAIN, "", TXT_MSG_SCALE_MAIN_DIVISIONS_RANGE},
        {"sub-divisions 21", Kind::kBarGraph, 0, IDC_SCALE1_SUB, "21", TXT_MSG_SCALE_SUB_DIVISIONS_RANGE},
        {"hidden second scale's 0", Kind::kBarGraph, 0, IDC_SCALE2_MAIN, "0", 0},
        {"digits 11", Kind::kMeter, kReal, IDC_SCALE1_DIGITS, "11", TXT_MSG_DIGIT_COUNT_INVALID},
        {"decimals above the digits", Kind::kMeter, kReal, IDC_SCALE1_DECIMALS, "7",
         TXT_MSG_DECIMAL_PLACES_INVALID},
        {"decimals 0", Kind::kMeter, kReal, IDC_SCALE1_DECIMALS, "0", TXT_MSG_DECIMAL_PLACES_INVALID},
    };
    for (const auto& c : cases)
    {
        auto part = Part(c.kind, 0, c.type);
        part->m_LimitA.m_ScaleShown = 1;
        part->m_LimitA.m_NumbersShown = 1;
        part->m_LimitA.m_MajorDivisionCount = 4;
        part->m_LimitA.m_MinorDivisionCount = 5;
        const size_t before = m_boxes.Count();
        int focus = 0;
        const int result = RunOnPage(
            *part, kScalePage,
            [&](CPropertySheet& sheet, HWND page)
            {
                Type(page, c.edit, c.text);
                GiveFirstPageAnAddress(sheet);
                GiveBarGraphABar(sheet);
                DialogDriver::ShowPage(sheet, 0); // left: the page writes what passes
                DialogDriver::PressSheetButton(sheet, IDOK);
                Pump();
                focus = ::GetDlgCtrlID(::GetFocus());
            },
            IDCANCEL);
        if (c.message == 0)
        {
            EXPECT_EQ(result, IDOK) << c.label;
            continue;
        }
        EXPECT_EQ(result, IDCANCEL) << c.label;
        EXPECT_EQ(LastBoxText(before), MessageTextOf(c.message)) << c.label;
        EXPECT_EQ(focus, c.edit) << c.label;
        EXPECT_EQ(part->m_LimitA.m_MajorDivisionCount, 4) << c.label;
        EXPECT_EQ(part->m_LimitA.m_MinorDivisionCount, 5) << c.label;
        EXPECT_EQ(part->m_LimitA.m_TotalDigits, 6) << c.label;
        EXPECT_EQ(part->m_LimitA.m_DecimalDigits, 3) << c.label;
    }
}

// A float32 meter from -12345 to 100 needs five integer digits: six digits with three decimals
// leave three and warn (Cancel refuses, OK goes on), eight digits pass without a question.
TEST_F(ScalePageTest, LabelDigitsThatLeaveTooFewIntegerDigitsAreQuestioned)
{
    const struct
    {
        const char* label;
        const char* digits;
        int answer;
        bool asked;
        int result;
        uint8_t stored;
    } cases[] = {
        {"6 digits, cancelled", "6", IDCANCEL, true, IDCANCEL, 0},
        {"6 digits, confirmed", "6", IDOK, true, IDOK, 6},
        {"8 digits", "8", IDOK, false, IDOK, 8},
    };
    for (const auto& c : cases)
    {
        auto part = Part(Kind::kMeter, 0, kReal);
        auto& meter = static_cast<MeterRecord&>(*part);
        meter.SetScaleMinimum(-12345.0);
        meter.m_ScaleMaximum = 100.0;
        meter.m_LimitA.m_ScaleShown = 1;
        meter.m_LimitA.m_NumbersShown = 1;
        m_boxes.SetDefaultAnswer(c.answer);
        const size_t before = m_boxes.Count();
        const int result = RunOnPage(
            meter, kScalePage,
            [&](CPropertySheet&, HWND page)
            {
                Type(page, IDC_SCALE1_DIGITS, c.digits);
                Type(page, IDC_SCALE1_DECIMALS, "3");
            },
            IDOK);
        EXPECT_EQ(result, c.result) << c.label;
        if (c.result == IDOK)
        {
            EXPECT_EQ(meter.m_LimitA.m_TotalDigits, c.stored) << c.label;
        }
        ASSERT_EQ(m_boxes.Count() - before, c.asked ? 1u : 0u) << c.label;
        if (!c.asked)
            continue;
        EXPECT_EQ(m_boxes.Boxes().back().text, MessageTextOf(TXT_MSG_DIGIT_COUNT_INVALID)) << c.label;
        EXPECT_EQ(m_boxes.Boxes().back().type & MB_TYPEMASK, static_cast<UINT>(MB_OKCANCEL)) << c.label;
    }
}

// A bar graph in its alternate mode draws grid lines alone: the line-mode list of the direction's
// scale holds grid lines only, on, off and on again, and the mode is stored as grid lines; the
// ordinary mode offers limit lines too and keeps them.
TEST_F(ScalePageTest, ABarGraphsAlternateModeOffersGridLinesAlone)
{
    const std::string both = UiTextOf(TXT_UI_SCALE_LINE_MODE_GRID) + ";" + UiTextOf(TXT_UI_SCALE_LINE_MODE_LIMITS) + ";";
    const std::string grid = UiTextOf(TXT_UI_SCALE_LINE_MODE_GRID) + ";";
    const std::string limits = UiTextOf(TXT_UI_SCALE_LINE_MODE_LIMITS) + ";";
    const struct
    {
        uint32_t direction;
        uint32_t alternate;
        std::vector<std::string> entries; // at activation, switched off, switched on again
        uint32_t storedMode;
    } cases[] = {
        {0, 1, {grid, grid, grid}, 1},
        {1, 1, {grid, grid, grid}, 1},
        {0, 0, {both, limits, both}, 2},
    };
    for (const auto& c : cases)
    {
        auto part = Part(Kind::kBarGraph, c.direction);
        auto& graph = static_cast<BarGraphRecord&>(*part);
        graph.AlternateMode() = c.alternate;
        DataLimitBlock& block = c.direction == 0 ? graph.m_LimitA : graph.m_LimitB;
        block.m_ScaleShown = 1;
        block.m_LinesShown = 1;
        block.m_LineMode = 2;
        const int visible = c.direction == 0 ? IDC_SCALE1_VISIBLE : IDC_SCALE2_VISIBLE;
        const int combo = c.direction == 0 ? IDC_SCALE1_LINE_MODE : IDC_SCALE2_LINE_MODE;
        std::vector<std::string> entries;
        EXPECT_EQ(RunOnPage(
                      graph, kScalePage,
                      [&](CPropertySheet&, HWND page)
                      {
                          entries.push_back(ComboEntries(page, combo));
                          Click(page, visible);
                          entries.push_back(ComboEntries(page, combo));
                          Click(page, visible);
                          entries.push_back(ComboEntries(page, combo));
                          Choose(page, combo, 1); // limit lines, where they are offered
                      },
                      IDOK),
                  IDOK)
            << c.direction << " " << c.alternate;
        EXPECT_EQ(entries, c.entries) << c.direction << " " << c.alternate;
        EXPECT_EQ(block.m_LineMode, c.storedMode) << c.direction << " " << c.alternate;
    }
}

// The alternate mode asks the General page for no integer digits: a float32 bar graph from -12345 to
// 100 questions six label digits with three decimals in the ordinary mode only.
TEST_F(ScalePageTest, ABarGraphsAlternateModeAsksNoIntegerDigits)
{
    for (uint32_t alternate : {0u, 1u})
    {
        auto part = Part(Kind::kBarGraph, 0, kReal);
        auto& graph = static_cast<BarGraphRecord&>(*part);
        graph.AlternateMode() = alternate;
        graph.SetRange(-12345.0, 100.0, 0.0);
        graph.m_LimitA.m_ScaleShown = 1;
        graph.m_LimitA.m_NumbersShown = 1;
        m_boxes.SetDefaultAnswer(IDCANCEL);
        const size_t before = m_boxes.Count();
        const int result = RunOnPage(
            graph, kScalePage,
            [&](CPropertySheet&, HWND page)
            {
                Type(page, IDC_SCALE1_DIGITS, "6");
                Type(page, IDC_SCALE1_DECIMALS, "3");
            },
            IDOK);
        EXPECT_EQ(result, alternate == 1 ? IDOK : IDCANCEL) << alternate;
        ASSERT_EQ(m_boxes.Count() - before, alternate == 1 ? 0u : 1u) << alternate;
        if (alternate == 0)
        {
            EXPECT_EQ(m_boxes.Boxes().back().text, MessageTextOf(TXT_MSG_DIGIT_COUNT_INVALID));
        }
    }
}

// The trend chart's label font: three names (the last of kinds 1, 34 and 66; an empty one for a
// missing kind); kind 1 keeps its two size codes and leaves the point size, another kind takes the
// typed point size; 200 is refused as it is typed, 5 only by OK.
TEST_F(ScalePageTest, TheTrendChartsLabelFont)
{
    // a magnified font offers no size at all: its option and two size codes are the frame font's in the
    // chart's screen file, so the page leaves the record's words as they came
    auto magnified = Part(Kind::kTrendChart);
    magnified->m_LimitB.m_ScaleShown = magnified->m_LimitB.m_NumbersShown = 1;
    magnified->m_ScaleFontKind = 34;
    magnified->m_ScaleFontPointSize = 20;
    SizedInPoints(*magnified) = 1;
    magnified->ScaleFontOption() = 2;
    magnified->ScaleFontSizeCode1() = 5;
    magnified->ScaleFontSizeCode2() = 6;
    std::string names;
    int selected = -1;
    std::string offered;
    EXPECT_EQ(RunOnPage(
                  *magnified, kScalePage,
                  [&](CPropertySheet&, HWND page)
                  {
                      names = ComboEntries(page, IDC_SCALE_FONT);
                      for (int entry : {1, 0})
                      {
                          Choose(page, IDC_SCALE_FONT, entry);
                          for (int id :
                               {IDC_SCALE_FONT_OPTION, IDC_SCALE_FONT_OPTION_CAPTION, IDC_SCALE_SIZE_CODE_1,
                                IDC_SCALE_SIZE_CODE_2, IDC_SCALE_SIZE_TIMES_CAPTION})
                              if (Shown(page, id))
                                  offered +=
                                      std::to_string(id) + " with entry " + std::to_string(entry) + "; ";
                          if (entry == 0 &&
                              (Shown(page, IDC_SCALE_POINT_SIZE) || Shown(page, IDC_SCALE_SIZE_CAPTION)))
                              offered += "a point size for the magnified font; ";
                      }
                      selected =
                          static_cast<int>(::SendDlgItemMessageA(page, IDC_SCALE_FONT, CB_GETCURSEL, 0, 0));
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(names, "Standard;Medium;Large;");
    EXPECT_EQ(offered, "");
    EXPECT_EQ(selected, 0) << "kind 1 is named by the thirteenth entry";
    EXPECT_EQ(magnified->m_ScaleFontKind, 1);
    EXPECT_EQ(SizedInPoints(*magnified), 0u) << "a magnified font keeps no point size";
    EXPECT_EQ(magnified->ScaleFontOption(), 2u);
    EXPECT_EQ(magnified->ScaleFontSizeCode1(), 5u);
    EXPECT_EQ(magnified->ScaleFontSizeCode2(), 6u);

    const struct
    {
        const char* typed;
        bool refusedAtOnce;
        int result;
        uint8_t stored;
    } cases[] = {{"40", false, IDOK, 40}, {"200", true, IDCANCEL, 8}, {"5", false, IDCANCEL, 8}};
    for (const auto& c : cases)
    {
        auto chart = Part(Kind::kTrendChart);
        chart->m_LimitB.m_ScaleShown = chart->m_LimitB.m_NumbersShown = 1;
        const size_t before = m_boxes.Count();
        size_t atOnce = 0;
        bool pointsShown = false;
        const int result = RunOnPage(
            *chart, kScalePage,
            [&](CPropertySheet&, HWND page)
            {
                Choose(page, IDC_SCALE_FONT, 1);
                pointsShown = Shown(page, IDC_SCALE_POINT_SIZE) && !Shown(page, IDC_SCALE_SIZE_CODE_1);
                Type(page, IDC_SCALE_POINT_SIZE, c.typed);
                atOnce = m_boxes.Count() - before;
            },
            IDOK);
        CString range;
        range.Format(MessageTextOf(TXT_MSG_VALUE_RANGE_FORMAT).c_str(), 8, 128);
        EXPECT_TRUE(pointsShown) << c.typed;
        EXPECT_EQ(atOnce, c.refusedAtOnce ? 1u : 0u) << c.typed;
        EXPECT_EQ(result, c.result) << c.typed;
        if (c.result != IDOK)
        {
            EXPECT_EQ(LastBoxText(before), std::string(range)) << c.typed;
        }
        EXPECT_EQ(chart->m_ScaleFontPointSize, c.stored) << c.typed;
        if (c.result == IDOK)
        {
            EXPECT_EQ(chart->m_ScaleFontKind, 34) << c.typed;
            EXPECT_EQ(chart->m_ScaleFontIndex, 1u) << c.typed;
            EXPECT_EQ(SizedInPoints(*chart), 1u) << c.typed << ": the file keeps its point size";
        }
    }

    m_fontList = {{"Standard", 1}, {"Large", 66}};
    auto chart = Part(Kind::kTrendChart);
    RunOnPage(
        *chart, kScalePage, [&](CPropertySheet&, HWND page) { names = ComboEntries(page, IDC_SCALE_FONT); },
        IDCANCEL);
    EXPECT_EQ(names, "Standard;;Large;");
}

// Leaving the meter's detail view from its Scale page writes what the page shows first, in the Seva
// build and in an older one.
TEST_F(ScalePageTest, TheMeterLeavingItsDetailViewTakesTheScalePagesValues)
{
    const struct
    {
        const char* library;
        const char* pageClass;
    } builds[] = {{"Seva\\SevaDlg.dll", kScalePage}, {"Tavo\\TavoDlg.dll", "COlderScalePPage"}};
    for (const auto& [library, pageClass] : builds)
    {
        UseSeriesLibrary(library);
        auto meter = Part(Kind::kMeter);
        meter->m_LimitA.m_ScaleShown = 1;
        int pagesAfter = 0;
        int divisions = 0;
        m_boxes.SetDefaultAnswer(IDCANCEL);
        RunOnPage(
            *meter, pageClass,
            [&](CPropertySheet& sheet, HWND page)
            {
                Type(page, IDC_SCALE1_MAIN, "9");
                ::SendMessageA(sheet.GetSafeHwnd(), WM_COMMAND, 100, 0);
                pagesAfter = sheet.GetPageCount();
                divisions = meter->m_LimitA.m_MajorDivisionCount;
            },
            IDCANCEL);
        EXPECT_EQ(pagesAfter, 3) << library << ": General, View, Comment";
        EXPECT_EQ(divisions, 9) << library;
    }
}

// Apply on the Scale page checks it first: a refused division applies nothing and clears the sheet's
// applied flag; a good one writes the record and hands it to the screen objects.
TEST_F(ScalePageTest, ApplyChecksWritesAndTellsTheScreenObjects)
{
    for (const char* divisions : {"30", "9"})
    {
        auto graph = Part(Kind::kBarGraph, 0);
        graph->m_LimitA.m_ScaleShown = 1;
        int applied = -1;
        int flag = -1;
        int stored = 0;
        RunOnPage(
            *graph, kScalePage,
            [&](CPropertySheet& sheet, HWND page)
            {
                Type(page, IDC_SCALE1_MAIN, divisions);
                const int before = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES);
                ApplyNow(sheet);
                applied = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES) - before;
                flag = static_cast<CPartsObjectPSheet&>(sheet).m_ApplyResult;
                stored = graph->m_LimitA.m_MajorDivisionCount;
            },
            IDCANCEL);
        const bool good = std::string(divisions) == "9";
        EXPECT_EQ(applied, good ? 1 : 0) << divisions;
        EXPECT_EQ(flag, good ? 1 : 0) << divisions;
        EXPECT_EQ(stored, good ? 9 : 1) << divisions;
    }
}

// A damaged record opens with the page's fallbacks and is written back sound: an unknown line style
// and size code, a font kind the list lacks, a point size of 0 where no point size is shown, and a
// division count of 0 on the scale the bar's direction hides.
TEST_F(ScalePageTest, ADamagedRecordOpensWithTheFallbacks)
{
    auto graph = Part(Kind::kBarGraph, 0);
    graph->m_LimitA.m_ScaleShown = 1;
    graph->m_LimitA.m_LineStyle = 9;
    graph->m_LimitA.m_LineMode = 7;
    graph->m_LimitB.m_MajorDivisionCount = 0;
    graph->m_ScaleFontKind = 200;
    graph->m_ScaleFontPointSize = 0;
    std::string style;
    EXPECT_EQ(RunOnPage(
                  *graph, kScalePage,
                  [&](CPropertySheet&, HWND page) { style = SelectedText(page, IDC_SCALE1_LINE_STYLE); },
                  IDOK),
              IDOK);
    EXPECT_EQ(style, UiTextOf(TXT_UI_SCALE_LINE_STYLE_0));
    EXPECT_EQ(graph->m_LimitA.m_LineStyle, 0u);
    EXPECT_EQ(graph->m_LimitA.m_LineMode, 1u) << "grid lines: the first entry";
    EXPECT_EQ(graph->m_LimitB.m_MajorDivisionCount, 0) << "the hidden scale is neither checked nor rewritten";
    EXPECT_EQ(graph->m_ScaleFontIndex, 0u);
}

// Each build labels its scales with its own controls: the Seva page with its value labels' colours,
// formats and font, the Rask page with a title per scale and the check of registered messages, its
// 5034 and 5035 the second title's check and font list. Neither page offers the trend chart's value
// format, and both leave the record's as it came.
TEST_F(ScalePageTest, EachBuildLabelsItsScalesWithItsOwnControls)
{
    const struct
    {
        const char* library;
        bool titles;
        std::vector<int> shown;
        std::vector<int> hidden;
        uint32_t labelColour; // the Seva page clears it with the second scale's labels off
    } builds[] = {{"Seva\\SevaDlg.dll",
                   false,
                   {IDC_SCALE_FONT, IDC_SCALE2_LABEL_COLOUR},
                   {IDC_GLABEL1_USED, IDC_GLABEL_NUMBER_MODE, IDC_SCALE2_DIGITS},
                   0},
                  {"Rask\\RaskDlg.dll",
                   true,
                   {IDC_GLABEL1_USED, IDC_GLABEL1_FONT, IDC_GLABEL1_TEXT, IDC_GLABEL2_USED, IDC_GLABEL2_FONT,
                    IDC_GLABEL2_TEXT, IDC_GLABEL_NUMBER_MODE},
                   {IDC_SCALE_FONT, IDC_SCALE2_DIGITS, IDC_SCALE1_DIGITS},
                   0x123456}};
    for (const auto& build : builds)
    {
        UseSeriesLibrary(build.library);
        auto chart = Part(Kind::kTrendChart, 2, kReal);
        chart->m_LimitB.m_ScaleShown = 1;
        chart->m_LimitB.m_TotalDigits = 9;
        chart->m_LimitB.m_DecimalDigits = 4;
        chart->m_LimitB.m_FixedDecimalsFlag = 0;
        chart->m_Scale2LabelColor = 0x123456;
        chart->ScaleFontOption() = 2;
        chart->m_ScaleFontKind = 34;
        std::string wrong;
        char secondFontClass[32] = {};
        RunOnPage(
            *chart, kScalePage,
            [&](CPropertySheet&, HWND page)
            {
                for (int id : build.shown)
                    if (!Shown(page, id))
                        wrong += std::to_string(id) + " hidden; ";
                for (int id : build.hidden)
                    if (Shown(page, id))
                        wrong += std::to_string(id) + " shown; ";
                ::GetClassNameA(::GetDlgItem(page, IDC_GLABEL2_FONT), secondFontClass, sizeof secondFontClass);
            },
            IDOK);
        EXPECT_EQ(wrong, "") << build.library;
        if (build.titles)
        {
            EXPECT_STREQ(secondFontClass, "ComboBox") << "5035 is the second title's font list";
        }
        EXPECT_EQ(chart->ScaleFontOption(), 2u)
            << build.library << ": no build offers the scale font's option";
        EXPECT_EQ(chart->m_Scale2LabelColor, build.labelColour) << build.library;
        // neither build offers a trend chart's value format, which no screen file keeps
        EXPECT_EQ(chart->m_LimitB.m_TotalDigits, 9) << build.library;
        EXPECT_EQ(chart->m_LimitB.m_DecimalDigits, 4) << build.library;
        EXPECT_EQ(chart->m_LimitB.m_FixedDecimalsFlag, 0u) << build.library;
        if (build.titles)
        {
            EXPECT_EQ(chart->m_ScaleFontKind, 34);
        }
    }
}

// The Rask titles: typed, each in its panel font from the whole list, kept by its number; from registered messages, each
// shown scale's number with its message cut to 40 characters, and OK storing both texts empty, both
// font numbers 0 and a title that is off as message 0; the check of registered messages is the
// record's text source. A used title's number outside 1 to 32000 is refused and nothing applied.
TEST_F(ScalePageTest, TheRaskTitlesAreTypedOrRegisteredMessages)
{
    UseSeriesLibrary("Rask\\RaskDlg.dll");
    auto typed = Part(Kind::kTrendChart, 0);
    typed->m_LimitA.m_TitleShown = 1;
    typed->m_LimitA.m_TitleFontNumber = 7; // the font manager's number of "F4"
    typed->m_LimitA.m_TitleMessageNumber = 8;
    typed->m_LimitB.m_TitleShown = 1;
    int fonts = 0;
    std::string firstFont;
    EXPECT_EQ(RunOnPage(
                  *typed, kScalePage,
                  [&](CPropertySheet&, HWND page)
                  {
                      fonts = static_cast<int>(::SendDlgItemMessageA(page, IDC_GLABEL2_FONT, CB_GETCOUNT, 0, 0));
                      firstFont = SelectedText(page, IDC_GLABEL1_FONT);
                      Type(page, IDC_GLABEL1_TEXT, "Level");
                      Choose(page, IDC_GLABEL2_FONT, 13);
                      Type(page, IDC_GLABEL2_TEXT, "Flow");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(fonts, static_cast<int>(m_fontList.size()));
    EXPECT_EQ(firstFont, "F4") << "the first font of the stored number";
    EXPECT_EQ(typed->MessageTextFlag(), 0u);
    EXPECT_EQ(std::string(typed->m_LimitA.m_TitleText), "Level");
    EXPECT_EQ(typed->m_LimitA.m_TitleFontNumber, 7u);
    EXPECT_EQ(typed->m_LimitA.m_TitleMessageNumber, 8u) << "a typed title keeps its number";
    EXPECT_EQ(std::string(typed->m_LimitB.m_TitleText), "Flow");
    EXPECT_EQ(typed->m_LimitB.m_TitleFontNumber, 34u) << "the number of the fourteenth font, \"Medium\"";

    auto numbered = Part(Kind::kTrendChart, 0);
    numbered->MessageTextFlag() = 1;
    numbered->m_LimitA.m_TitleShown = 1;
    numbered->m_LimitA.m_TitleMessageNumber = 2;
    numbered->m_LimitA.m_TitleText = "left from a typed title";
    numbered->m_LimitA.m_TitleFontNumber = 5;
    numbered->m_LimitB.m_TitleMessageNumber = 7; // its title is off
    std::string number, preview;
    bool modeChecked = false;
    EXPECT_EQ(RunOnPage(
                  *numbered, kScalePage,
                  [&](CPropertySheet&, HWND page)
                  {
                      modeChecked = Checked(page, IDC_GLABEL_NUMBER_MODE);
                      number = ControlText(page, IDC_GLABEL1_NUMBER);
                      preview = ControlText(page, IDC_GLABEL1_TEXT);
                  },
                  IDOK),
              IDOK);
    EXPECT_TRUE(modeChecked);
    EXPECT_EQ(number, "2");
    EXPECT_EQ(preview, ("Message 2 " + m_messageTail).substr(0, 40));
    EXPECT_EQ(numbered->MessageTextFlag(), 1u);
    EXPECT_EQ(numbered->m_LimitA.m_TitleMessageNumber, 2u);
    EXPECT_TRUE(numbered->m_LimitA.m_TitleText.IsEmpty());
    EXPECT_EQ(numbered->m_LimitA.m_TitleFontNumber, 0u);
    EXPECT_EQ(numbered->m_LimitB.m_TitleMessageNumber, 0u) << "a title that is off stores message 0";

    auto switched = Part(Kind::kTrendChart, 0);
    switched->m_LimitA.m_TitleShown = 1;
    EXPECT_EQ(RunOnPage(
                  *switched, kScalePage, [](CPropertySheet&, HWND page) { Click(page, IDC_GLABEL_NUMBER_MODE); },
                  IDOK),
              IDOK);
    EXPECT_EQ(switched->MessageTextFlag(), 1u);
    EXPECT_EQ(switched->m_LimitA.m_TitleMessageNumber, 1u) << "the check numbers the titles 1";

    for (const char* text : {"0", "32001", "32000"})
    {
        auto refused = Part(Kind::kBarGraph, 0);
        refused->MessageTextFlag() = 1;
        refused->m_LimitA.m_TitleShown = 1;
        refused->m_LimitA.m_TitleMessageNumber = 5;
        const size_t before = m_boxes.Count();
        int applied = -1;
        int focus = 0;
        RunOnPage(
            *refused, kScalePage,
            [&](CPropertySheet& sheet, HWND page)
            {
                Type(page, IDC_GLABEL1_NUMBER, text);
                const int sent = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES);
                ApplyNow(sheet);
                applied = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES) - sent;
                focus = ::GetDlgCtrlID(::GetFocus());
            },
            IDCANCEL);
        const bool good = std::string(text) == "32000";
        EXPECT_EQ(applied, good ? 1 : 0) << text;
        EXPECT_EQ(LastBoxText(before), good ? std::string("<no box>") : MessageTextOf(TXT_MSG_MESSAGE_NUMBER_RANGE))
            << text;
        if (!good)
        {
            EXPECT_EQ(focus, IDC_GLABEL1_NUMBER) << text;
        }
        EXPECT_EQ(refused->m_LimitA.m_TitleMessageNumber, good ? 32000u : 5u) << text;
    }
}

// The Rask page shows or hides the second scale's eleven controls together, with its line block and
// its title; a bar graph shows the scale of its direction, a meter no title and no check of
// registered messages.
TEST_F(ScalePageTest, TheRaskLayoutShowsTheSecondScaleByTheKind)
{
    UseSeriesLibrary("Rask\\RaskDlg.dll");
    const std::vector<int> second = {IDC_SCALE2_CAPTION,      IDC_SCALE2_VISIBLE,  IDC_SCALE2_MAIN_CAPTION,
                                     IDC_SCALE2_SUB_CAPTION,  IDC_SCALE2_MAIN,     IDC_SCALE2_SUB,
                                     IDC_SCALE2_MAIN_SPIN,    IDC_SCALE2_SUB_SPIN, IDC_SCALE2_COLOUR_CAPTION,
                                     IDC_SCALE2_COLOUR,       IDC_SCALE2_LABELS};
    const struct
    {
        const char* label;
        Kind kind;
        uint32_t setting;
        bool secondShown;
        std::vector<int> shown;
        std::vector<int> hidden;
    } cases[] = {
        {"bar graph direction 0", Kind::kBarGraph, 0, false,
         {IDC_SCALE1_VISIBLE, IDC_SCALE1_LINE, IDC_GLABEL1_USED, IDC_GLABEL1_FONT, IDC_GLABEL_NUMBER_MODE},
         {IDC_SCALE2_LINE, IDC_GLABEL2_USED, IDC_GLABEL2_FONT}},
        {"bar graph direction 1", Kind::kBarGraph, 1, true, {IDC_SCALE2_LINE, IDC_GLABEL2_USED, IDC_GLABEL2_TEXT},
         {IDC_SCALE1_VISIBLE, IDC_GLABEL1_USED, IDC_GLABEL1_TEXT}},
        {"trend chart", Kind::kTrendChart, 0, true, {IDC_GLABEL1_TEXT, IDC_GLABEL2_TEXT}, {IDC_SCALE1_LABELS}},
        {"meter", Kind::kMeter, 0, false, {IDC_SCALE1_VISIBLE, IDC_SCALE1_LABELS},
         {IDC_GLABEL1_USED, IDC_GLABEL1_TEXT, IDC_GLABEL_NUMBER_MODE}},
    };
    for (const auto& c : cases)
    {
        auto part = Part(c.kind, c.setting);
        std::string wrong;
        RunOnPage(
            *part, kScalePage,
            [&](CPropertySheet&, HWND page)
            {
                for (int id : second)
                    if (Shown(page, id) != c.secondShown)
                        wrong += std::to_string(id) + (c.secondShown ? " hidden; " : " shown; ");
                for (int id : c.shown)
                    if (!Shown(page, id))
                        wrong += std::to_string(id) + " hidden; ";
                for (int id : c.hidden)
                    if (Shown(page, id))
                        wrong += std::to_string(id) + " shown; ";
            },
            IDCANCEL);
        EXPECT_EQ(wrong, "") << c.label;
    }
}
} // namespace ScalePageTests
