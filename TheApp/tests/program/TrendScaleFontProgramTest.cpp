// A trend chart's second-scale labels in a font sized in points, its size typed on the Scale page: the
// font and the size come back after OK and after a save and a restart (the size came back as 8), in two
// Seva models, the one series whose Scale page lists the labels' fonts. The page offers no option or
// size codes for the font, which the chart's screen file does not keep.
#include "SetAndReopenTest.h"

#include <string>

#include "Contracts/ResourceLibrary/SevaScalePageIds.h"
#include "Contracts/ResourceLibrary/SevaTrendChartPageIds.h"
#include "RemoteControls.h"

namespace TrendScaleFontProgramTests
{
constexpr WPARAM kTrendChartTool = 25635;
constexpr POINT kFrom = {20, 20}, kTo = {300, 200};
// the list's second entry, its font sized in points, and a size other than the page's first 8
constexpr int kPointSizedEntry = 1;
constexpr char kPointSize[] = "20";

// What the Scale page shows of the labels' font.
struct ScaleFont
{
    std::string font;
    bool sizeShown = false;
    std::string size;
};
} // namespace TrendScaleFontProgramTests

class TrendScaleFontProgramTest : public SetAndReopenTest
{
protected:
    using ScaleFont = TrendScaleFontProgramTests::ScaleFont;

    static POINT Inside() { return Between(TrendScaleFontProgramTests::kFrom, TrendScaleFontProgramTests::kTo); }

    // the Scale page by its second labels' box, an id no other page of the sheet has
    static HWND ScalePage(HWND sheet) { return RemoteControls::ShowPageWith(sheet, IDC_SCALE2_LABELS, "Button"); }

    static ScaleFont ShownFont(HWND sheet)
    {
        ScaleFont shown;
        if (HWND scale = ScalePage(sheet))
        {
            shown.font = DialogDriver::WindowText(GetDlgItem(scale, IDC_SCALE_FONT));
            shown.sizeShown = Offered(scale, IDC_SCALE_POINT_SIZE);
            shown.size = DialogDriver::WindowText(GetDlgItem(scale, IDC_SCALE_POINT_SIZE));
        }
        return shown;
    }

    // The chart given the pen its OK asks for; on the Scale page the second scale and its labels ticked,
    // the list's font sized in points chosen and its size typed; OK.
    static void SetFont(ProgramUnderTest& program, HWND view)
    {
        using namespace TrendScaleFontProgramTests;
        HWND sheet = DetailSheetAt(program, view, Inside(), IDC_SCALE2_LABELS);
        ASSERT_NE(nullptr, sheet) << "the trend chart's sheet";
        // a chart of logged data draws at least one pen: the first row takes channel 1
        HWND pens = RemoteControls::ShowPageWith(sheet, IDC_TRENDLOG_SET, "Button");
        ASSERT_NE(nullptr, pens) << "the Pen (log) page";
        EXPECT_TRUE(DialogDriver::SetControlText(pens, IDC_TRENDLOG_CHANNEL, "1"));
        PostMessageA(GetDlgItem(pens, IDC_TRENDLOG_SET), BM_CLICK, 0, 0);
        Settle(pens);
        HWND scale = ScalePage(sheet);
        ASSERT_NE(nullptr, scale) << "the Scale page";
        Tick(scale, IDC_SCALE2_VISIBLE);
        Tick(scale, IDC_SCALE2_LABELS);
        SendDlgItemMessageA(scale, IDC_SCALE_FONT, CB_SETCURSEL, kPointSizedEntry, 0);
        RemoteControls::Notify(scale, IDC_SCALE_FONT, CBN_SELCHANGE);
        ASSERT_TRUE(
            ProgramUnderTest::WaitUntil([&] { return Offered(scale, IDC_SCALE_POINT_SIZE); }, kDialogLimit))
            << "the point size is offered for the font";
        for (int unkept : {IDC_SCALE_FONT_OPTION, IDC_SCALE_SIZE_CODE_1, IDC_SCALE_SIZE_CODE_2})
            EXPECT_FALSE(Offered(scale, unkept)) << unkept << " is offered";
        EXPECT_TRUE(DialogDriver::SetControlText(scale, IDC_SCALE_POINT_SIZE, kPointSize));
        CloseSheet(program, sheet, IDOK);
    }

    static ScaleFont ShownAndCancelled(ProgramUnderTest& program, HWND view)
    {
        return SevaProjectTest::ShownAndCancelled<ScaleFont>(program, view, Inside(), IDC_SCALE2_LABELS,
                                                             "the trend chart", ShownFont);
    }
};

TEST_F(TrendScaleFontProgramTest, TheScaleLabelsPointSizeShowsAgainAfterARestart)
{
    using namespace TrendScaleFontProgramTests;
    ScaleFont afterOk;
    SetSaveAndReopen(
        {{"Seva 52", ".SVA"}, {"Seva 54", ".SVA"}},
        [&](OpenScreen& screen)
        {
            DrawWithTool(screen.frame, screen.view, kTrendChartTool, kFrom, kTo);
            ASSERT_NO_FATAL_FAILURE(SetFont(screen.program, screen.view));
            afterOk = ShownAndCancelled(screen.program, screen.view);
            EXPECT_FALSE(afterOk.font.empty()) << "a font is chosen";
            EXPECT_TRUE(afterOk.sizeShown);
            EXPECT_EQ(kPointSize, afterOk.size);
        },
        [&](OpenScreen& screen)
        {
            const ScaleFont reopened = ShownAndCancelled(screen.program, screen.view);
            EXPECT_EQ(afterOk.font, reopened.font);
            EXPECT_TRUE(reopened.sizeShown);
            EXPECT_EQ(kPointSize, reopened.size);
        });
}
