// The older series' Scale page in the part sheets (code 22) of the installed "Lobi\LobiDlg.dll" on its
// own template, with the installed "Lobi\LobiMessageManager.dll": the groups each kind shows, what OK
// writes, the fixed value positions, the refused divisions and title numbers, and the titles taken from
// registered messages.
#include "PartSheetPageFixture.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ResourceLibrary/OlderScalePageIds.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "Contracts/ResourceLibrary/SevaScalePageIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SlotTable.h"
#include "WindowPicture.h"

namespace OlderScalePageTests
{
constexpr char kPage[] = "COlderScalePPage";
constexpr int kFirstFontNumber = 20;
constexpr uint32_t kMessageOwnColour = 0xC8D0D4;

// A part in the detail view, which shows the Scale page.
std::unique_ptr<DataPartsRecord> BarGraph(uint32_t direction)
{
    auto graph = std::make_unique<BarGraphRecord>();
    graph->Direction() = direction;
    graph->m_CommentFlag = 1;
    return graph;
}

std::unique_ptr<DataPartsRecord> TrendChart(uint32_t source)
{
    auto chart = std::make_unique<TrendChartRecord>();
    chart->DataSource() = source;
    chart->m_CommentFlag = 1;
    return chart;
}

std::unique_ptr<DataPartsRecord> Meter()
{
    auto meter = std::make_unique<MeterRecord>();
    meter->m_CommentFlag = 1;
    return meter;
}

class OlderScalePageTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        UseSeriesLibrary("Lobi\\LobiDlg.dll");
        // fourteen fonts, numbered apart from their places in the list: the pages keep the number
        m_fonts.SetScript([](UINT message, WPARAM, LPARAM lParam)
                          { return AnswerNumberedFonts(message, lParam, 14, kFirstFontNumber); });
        RegisterSlot(SLOT_FONT_MANAGER, m_fonts.Handle());
        // the series' installed message manager: message 1 of two lines, 2 to 10 the long one
        std::vector<std::pair<uint32_t, std::string>> messages = {{1, "First line\r\nsecond line"}};
        for (uint32_t number = 2; number <= 10; ++number)
            messages.emplace_back(number, m_longMessage);
        UseInstalledMessages("Lobi\\LobiMessageManager.dll", messages);
        m_boxes.SetDefaultAnswer(IDOK);
    }
    static bool Shown(HWND page, int id) { return ::IsWindowVisible(::GetDlgItem(page, id)) != FALSE; }
    static bool Enabled(HWND page, int id) { return ::IsWindowEnabled(::GetDlgItem(page, id)) != FALSE; }
    static void Choose(HWND page, int combo, int entry)
    {
        ::SendDlgItemMessageA(page, combo, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(page, combo)));
    }
    static std::string Entries(HWND page, int combo)
    {
        std::string entries;
        const int count = static_cast<int>(::SendDlgItemMessageA(page, combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
        {
            char text[64] = {};
            ::SendDlgItemMessageA(page, combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            entries += std::string(text) + ";";
        }
        return entries;
    }

    RecordingWindow m_fonts;
    // 45 characters without a line break: its preview keeps the first 40
    std::string m_longMessage = "0123456789012345678901234567890123456789ABCDE";
};

// Each kind shows its groups: a bar graph the scale of its direction with its values and title, a trend
// chart both (the first one's values only for device pens, its extra option never), a meter its first
// scale group alone without the headings and the titles' check.
TEST_F(OlderScalePageTest, EachKindShowsItsGroups)
{
    const struct
    {
        const char* label;
        std::unique_ptr<DataPartsRecord> (*make)(uint32_t);
        uint32_t setting;
        std::vector<int> shown;
        std::vector<int> hidden;
    } cases[] = {
        {"bar graph, direction 0",
         BarGraph,
         0,
         {IDC_SCALE_FIRST_FRAME, IDC_SCALE1_MAIN, IDC_OSCALE1_OPTION, IDC_OSCALE1_POSITION, IDC_GLABEL1_USED,
          IDC_GLABEL1_TEXT, IDC_GLABEL_NUMBER_MODE},
         {IDC_SCALE_SECOND_FRAME, IDC_SCALE2_MAIN, IDC_OSCALE2_POSITION, IDC_GLABEL2_USED, IDC_GLABEL2_TEXT}},
        {"bar graph, direction 3",
         BarGraph,
         3,
         {IDC_SCALE_SECOND_FRAME, IDC_SCALE2_MAIN, IDC_OSCALE2_OPTION, IDC_OSCALE2_FORMAT, IDC_GLABEL2_USED},
         {IDC_SCALE_FIRST_FRAME, IDC_SCALE1_MAIN, IDC_OSCALE1_VALUES, IDC_GLABEL1_USED}},
        {"trend chart on log channels",
         TrendChart,
         0,
         {IDC_SCALE_FIRST_FRAME, IDC_SCALE_SECOND_FRAME, IDC_SCALE1_MAIN, IDC_SCALE2_MAIN, IDC_OSCALE2_VALUES,
          IDC_GLABEL1_USED, IDC_GLABEL2_USED},
         {IDC_OSCALE1_OPTION, IDC_OSCALE1_VALUES, IDC_OSCALE1_POSITION}},
        {"trend chart on a device address",
         TrendChart,
         2,
         {IDC_OSCALE1_VALUES, IDC_OSCALE1_POSITION, IDC_OSCALE2_VALUES},
         {IDC_OSCALE1_OPTION}},
        {"meter",
         [](uint32_t) { return Meter(); },
         0,
         {IDC_SCALE1_VISIBLE, IDC_SCALE1_MAIN, IDC_SCALE1_SUB, IDC_SCALE1_COLOUR},
         {IDC_SCALE_FIRST_FRAME, IDC_SCALE_SECOND_FRAME, IDC_GLABEL_NUMBER_MODE, IDC_OSCALE1_VALUES,
          IDC_GLABEL1_USED, IDC_GLABEL1_TEXT, IDC_SCALE2_MAIN, IDC_GLABEL2_USED}},
    };
    for (const auto& c : cases)
    {
        auto part = c.make(c.setting);
        std::vector<int> wrong;
        ASSERT_EQ(RunOnPage(
                      *part, kPage,
                      [&](CPropertySheet& sheet, HWND page) {
                          WindowPicture::Save(sheet.GetSafeHwnd(), std::string("older-scale-") + c.label);
                          for (int id : c.shown)
                              if (!Shown(page, id))
                                  wrong.push_back(id);
                          for (int id : c.hidden)
                              if (Shown(page, id))
                                  wrong.push_back(-id);
                      },
                      IDCANCEL),
                  IDCANCEL)
            << c.label;
        EXPECT_TRUE(wrong.empty()) << c.label << ": first wrong control " << (wrong.empty() ? 0 : wrong[0])
                                   << " (negative: shown)";
    }
}

// OK writes the shown scale: its switches, divisions, colours, the second value position, the format
// index as its code and the typed title with its font; the lists offer value positions and number
// formats; a scale switched off offers and stores the
// second position; a trend chart on log channels stores its first values off.
TEST_F(OlderScalePageTest, OkWritesTheScaleItsValuesAndItsTitle)
{
    auto graph = BarGraph(0);
    DataLimitBlock& block = graph->m_LimitA;
    block.m_ScaleShown = 1;
    block.m_LinesShown = 1;
    block.m_ScaleColour = 0x00FF00;
    block.m_LineColour = 0x0000FF;
    std::string positions;
    std::string formats;
    EXPECT_EQ(RunOnPage(
                  *graph, kPage,
                  [&](CPropertySheet&, HWND page) {
                      positions = Entries(page, IDC_OSCALE1_POSITION);
                      formats = Entries(page, IDC_OSCALE1_FORMAT);
                      DialogDriver::SetControlText(page, IDC_SCALE1_MAIN, "7");
                      DialogDriver::SetControlText(page, IDC_SCALE1_SUB, "3");
                      Click(page, IDC_OSCALE1_OPTION);
                      Choose(page, IDC_OSCALE1_POSITION, 1);
                      Choose(page, IDC_OSCALE1_FORMAT, 4);
                      Click(page, IDC_GLABEL1_USED);
                      Choose(page, IDC_GLABEL1_FONT, 9);
                      DialogDriver::SetControlText(page, IDC_GLABEL1_TEXT, "Tank level");
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(positions, UiTextOf(TXT_UI_SCALE_VALUE_POSITION_SCALE) + ";" + UiTextOf(TXT_UI_SCALE_VALUE_POSITION_INSIDE) + ";");
    EXPECT_EQ(formats, "Whole numbers;1 decimal place;2 decimal places;3 decimal places;4 decimal places;"
                       "5 decimal places;")
        << "the value formats, not the line styles of the newer page";
    EXPECT_NE(positions.find("Beside the scale"), std::string::npos) << "a value position, not a line mode";
    EXPECT_EQ(block.m_MajorDivisionCount, 7);
    EXPECT_EQ(block.m_MinorDivisionCount, 3);
    EXPECT_EQ(block.m_NumbersShown, 1u) << "the extra option";
    EXPECT_EQ(block.m_LinesShown, 1u) << "the values";
    EXPECT_EQ(block.m_LineMode, 2u) << "the second position";
    EXPECT_EQ(block.m_LineStyle, 4u) << "the format";
    EXPECT_EQ(block.m_ScaleColour, 0x00FF00u);
    EXPECT_EQ(block.m_LineColour, 0x0000FFu);
    EXPECT_EQ(block.m_TitleShown, 1u);
    EXPECT_EQ(block.m_TitleFontNumber, static_cast<uint32_t>(kFirstFontNumber + 9))
        << "every panel font is listed, the number of the chosen one kept";
    EXPECT_EQ(std::string(block.m_TitleText), "Tank level");
    EXPECT_EQ(graph->MessageTextFlag(), 0u);

    // each run on a fresh part: the fixture gives a part's first bar only where it has none
    auto off = BarGraph(0);
    off->m_LimitA.m_ScaleShown = 1;
    off->m_LimitA.m_NumbersShown = 1;
    off->m_LimitA.m_LineMode = 1;
    EXPECT_EQ(RunOnPage(
                  *off, kPage,
                  [&](CPropertySheet&, HWND page) {
                      Click(page, IDC_SCALE1_VISIBLE);
                      positions = Entries(page, IDC_OSCALE1_POSITION);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(positions, UiTextOf(TXT_UI_SCALE_VALUE_POSITION_INSIDE) + ";");
    EXPECT_EQ(off->m_LimitA.m_ScaleShown, 0u);
    EXPECT_EQ(off->m_LimitA.m_NumbersShown, 0u) << "a scale switched off clears its option";
    EXPECT_EQ(off->m_LimitA.m_LineMode, 2u);

    auto chart = TrendChart(0);
    chart->m_LimitA.m_ScaleShown = 1;
    chart->m_LimitA.m_LinesShown = 1;
    EXPECT_EQ(RunOnPage(*chart, kPage, [](CPropertySheet&, HWND) {}, IDOK), IDOK);
    EXPECT_EQ(chart->m_LimitA.m_LinesShown, 0u) << "log pens draw no first values";
}

// The data-over mode and the bar graph's alternate mode keep both value positions at the first: the
// position list offers it alone and OK stores it whatever the record held; the alternate mode also
// clears and locks the extra option.
TEST_F(OlderScalePageTest, TheFixedModesKeepTheFirstValuePosition)
{
    for (bool alternate : {false, true})
    {
        auto graph = BarGraph(0);
        if (alternate)
            static_cast<BarGraphRecord&>(*graph).AlternateMode() = 1;
        else
            graph->DataOverOption() = 1;
        graph->m_LimitA.m_ScaleShown = 1;
        graph->m_LimitA.m_NumbersShown = 1;
        graph->m_LimitA.m_LineMode = 2;
        graph->m_LimitB.m_LineMode = 2;
        std::string positions;
        bool optionOn = false;
        EXPECT_EQ(RunOnPage(
                      *graph, kPage,
                      [&](CPropertySheet&, HWND page) {
                          positions = Entries(page, IDC_OSCALE1_POSITION);
                          optionOn = Enabled(page, IDC_OSCALE1_OPTION);
                      },
                      IDOK),
                  IDOK)
            << alternate;
        EXPECT_EQ(positions, UiTextOf(TXT_UI_SCALE_VALUE_POSITION_SCALE) + ";") << alternate;
        EXPECT_EQ(graph->m_LimitA.m_LineMode, 1u) << alternate;
        EXPECT_EQ(graph->m_LimitB.m_LineMode, alternate ? 2u : 1u) << alternate << ": the hidden scale, off";
        EXPECT_EQ(optionOn, !alternate) << alternate;
        EXPECT_EQ(graph->m_LimitA.m_NumbersShown, alternate ? 0u : 1u) << alternate;
    }
}

// Apply refuses a shown division outside 1 to 20 (main 280, sub 281) and, in message mode, a shown
// title's number outside 1 to 32000 (262), with the focus on the edit; the hidden scale's divisions
// and title number and the numbers outside message mode are not checked. A refusal applies nothing.
TEST_F(OlderScalePageTest, ApplyRefusesDivisionsAndTitleNumbersOutOfRange)
{
    const struct
    {
        int edit;
        const char* text;
        bool messages;
        UINT refusal; // 0: taken
    } cases[] = {
        {IDC_SCALE1_MAIN, "0", false, TXT_MSG_SCALE_MAIN_DIVISIONS_RANGE},
        {IDC_SCALE1_MAIN, "21", false, TXT_MSG_SCALE_MAIN_DIVISIONS_RANGE},
        {IDC_SCALE1_SUB, "21", false, TXT_MSG_SCALE_SUB_DIVISIONS_RANGE},
        {IDC_SCALE1_MAIN, "20", false, 0},
        {IDC_SCALE2_MAIN, "0", false, 0},
        {IDC_GLABEL1_NUMBER, "0", true, TXT_MSG_MESSAGE_NUMBER_RANGE},
        {IDC_GLABEL1_NUMBER, "32001", true, TXT_MSG_MESSAGE_NUMBER_RANGE},
        {IDC_GLABEL1_NUMBER, "32000", true, 0},
        {IDC_GLABEL1_NUMBER, "0", false, 0},
    };
    for (const auto& c : cases)
    {
        auto graph = BarGraph(0);
        graph->m_LimitA.m_ScaleShown = 1;
        graph->m_LimitA.m_TitleShown = 1;
        graph->m_LimitA.m_TitleMessageNumber = 5;
        graph->m_LimitB.m_TitleShown = 1; // hidden with its scale: its number 0 is not checked
        graph->MessageTextFlag() = c.messages ? 1 : 0;
        const size_t before = m_boxes.Count();
        int applied = -1;
        int focus = 0;
        RunOnPage(
            *graph, kPage,
            [&](CPropertySheet& sheet, HWND page) {
                DialogDriver::SetControlText(page, c.edit, c.text);
                const int sent = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES);
                ApplyNow(sheet);
                applied = m_screenObjects.Count(WM_SE_APPLY_DIALOG_CHANGES) - sent;
                focus = ::GetDlgCtrlID(::GetFocus());
            },
            IDCANCEL);
        const std::string label = std::to_string(c.edit) + " " + c.text + (c.messages ? " (messages)" : "");
        if (c.refusal == 0)
        {
            EXPECT_EQ(m_boxes.Count(), before) << label;
            EXPECT_EQ(applied, 1) << label;
            continue;
        }
        ASSERT_EQ(m_boxes.Count(), before + 1) << label;
        EXPECT_EQ(m_boxes.Last().text, MessageTextOf(c.refusal)) << label;
        EXPECT_EQ(focus, c.edit) << label;
        EXPECT_EQ(applied, 0) << label;
    }
}

// Leaving the page stores a division count only where Apply would take it: a count out of range keeps
// the record's, one in range is stored at once; OK then refuses the one out of range.
TEST_F(OlderScalePageTest, LeavingThePageStoresOnlyTheDivisionsApplyTakes)
{
    auto graph = BarGraph(0);
    DataLimitBlock& block = graph->m_LimitA;
    block.m_ScaleShown = 1;
    block.m_MajorDivisionCount = 4;
    block.m_MinorDivisionCount = 2;
    uint16_t main = 0, sub = 0;
    RunOnPage(
        *graph, kPage,
        [&](CPropertySheet& sheet, HWND page) {
            DialogDriver::SetControlText(page, IDC_SCALE1_MAIN, "0");
            DialogDriver::SetControlText(page, IDC_SCALE1_SUB, "9");
            DialogDriver::ShowPage(sheet, 0);
            main = block.m_MajorDivisionCount;
            sub = block.m_MinorDivisionCount;
        },
        IDCANCEL);
    EXPECT_EQ(main, 4) << "0 is refused by Apply: the stored count stays";
    EXPECT_EQ(sub, 9);
}

// Ticking the titles' check numbers both titles 1 and previews a shown one's first line; a message
// longer than 40 characters is cut to 40; clearing the check turns the message's own colour black.
TEST_F(OlderScalePageTest, TheTitlesFromRegisteredMessages)
{
    auto chart = TrendChart(0);
    chart->m_LimitA.m_TitleShown = 1;
    chart->m_LimitB.m_TitleShown = 1;
    std::string number1, number2, preview1, preview2;
    bool fontOn = true;
    EXPECT_EQ(RunOnPage(
                  *chart, kPage,
                  [&](CPropertySheet& sheet, HWND page) {
                      Click(page, IDC_GLABEL_NUMBER_MODE);
                      WindowPicture::Save(sheet.GetSafeHwnd(), "older-scale-titles-from-messages");
                      number1 = ControlText(page, IDC_GLABEL1_NUMBER);
                      number2 = ControlText(page, IDC_GLABEL2_NUMBER);
                      preview1 = ControlText(page, IDC_GLABEL1_TEXT);
                      fontOn = Enabled(page, IDC_GLABEL1_FONT);
                      DialogDriver::SetControlText(page, IDC_GLABEL2_NUMBER, "7");
                      ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_GLABEL2_NUMBER, EN_KILLFOCUS),
                                     reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_GLABEL2_NUMBER)));
                      preview2 = ControlText(page, IDC_GLABEL2_TEXT);
                  },
                  IDOK),
              IDOK);
    EXPECT_EQ(number1, "1");
    EXPECT_EQ(number2, "1");
    EXPECT_EQ(preview1, "First line");
    EXPECT_FALSE(fontOn) << "a message title has no font of its own";
    EXPECT_EQ(preview2, m_longMessage.substr(0, 40));
    EXPECT_EQ(chart->MessageTextFlag(), 1u);
    EXPECT_EQ(chart->m_LimitA.m_TitleMessageNumber, 1u);
    EXPECT_EQ(chart->m_LimitB.m_TitleMessageNumber, 7u);
    EXPECT_TRUE(chart->m_LimitA.m_TitleText.IsEmpty());

    auto back = TrendChart(0);
    back->MessageTextFlag() = 1;
    back->m_LimitA.m_TitleShown = 1;
    back->m_LimitA.m_TitleMessageNumber = 3;
    back->m_LimitA.m_TitleColour = kMessageOwnColour;
    back->m_LimitB.m_TitleColour = 0x123456;
    EXPECT_EQ(RunOnPage(*back, kPage, [](CPropertySheet&, HWND page) { Click(page, IDC_GLABEL_NUMBER_MODE); }, IDOK),
              IDOK);
    EXPECT_EQ(back->MessageTextFlag(), 0u);
    EXPECT_EQ(back->m_LimitA.m_TitleColour, 0u);
    EXPECT_EQ(back->m_LimitB.m_TitleColour, 0x123456u);
}
} // namespace OlderScalePageTests
