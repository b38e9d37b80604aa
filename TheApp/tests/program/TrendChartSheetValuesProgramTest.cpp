// A trend chart's sheet in the installed program: the Data over page's two limits and the date and time
// cursor page's address, set, OK, saved: after a restart the sheet shows them again. The General page
// offers no log source flag, which no series' screen file keeps, and the series without the cursor
// page (Rask) offer no cursor address.
#include "SetAndReopenTest.h"

#include <string>

#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/ResourceLibrary/SevaGraphInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaTrendChartPageIds.h"
#include "RemoteControls.h"

namespace TrendChartSheetValuesProgramTests
{
constexpr WPARAM kTrendChartTool = 25635;
constexpr POINT kFrom = {20, 20}, kTo = {300, 200};
constexpr char kCursorAddress[] = "D00267";
constexpr char kCursorAddressName[] = "D 00267"; // as the page shows it again

// What the sheet shows of the Data over page's limits and of the cursor page's address.
struct TrendChartValues
{
    bool lowerOn = false;
    bool upperOn = false;
    std::string lower;
    std::string upper;
    std::string cursorAddress;
};
} // namespace TrendChartSheetValuesProgramTests

class TrendChartSheetValuesProgramTest : public SetAndReopenTest
{
protected:
    using Values = TrendChartSheetValuesProgramTests::TrendChartValues;

    static POINT Inside() { return Between(TrendChartSheetValuesProgramTests::kFrom, TrendChartSheetValuesProgramTests::kTo); }

    // The placed chart's sheet in its detail view, with the pages only that view has.
    static HWND DetailSheet(ProgramUnderTest& program, HWND view)
    {
        return DetailSheetAt(program, view, Inside(), IDC_DATAOVER_LOWER_ON);
    }

    static Values Shown(HWND sheet)
    {
        Values shown;
        if (HWND dataOver = RemoteControls::ShowPageWith(sheet, IDC_DATAOVER_LOWER_ON))
        {
            shown.lowerOn = Checked(dataOver, IDC_DATAOVER_LOWER_ON);
            shown.upperOn = Checked(dataOver, IDC_DATAOVER_UPPER_ON);
            shown.lower = DialogDriver::WindowText(GetDlgItem(dataOver, IDC_DATAOVER_LOWER));
            shown.upper = DialogDriver::WindowText(GetDlgItem(dataOver, IDC_DATAOVER_UPPER));
        }
        if (HWND cursor = RemoteControls::ShowPageWith(sheet, IDC_DTCURSOR_ADDRESS))
            shown.cursorAddress = DialogDriver::WindowText(GetDlgItem(cursor, IDC_DTCURSOR_ADDRESS));
        return shown;
    }

    // The chart's sheet: no log source box on the General page; the limits 10 and 250 switched on,
    // and where the series has the cursor page, that page taken in and its address typed; OK.
    static void SetValues(ProgramUnderTest& program, HWND view, bool cursorPage)
    {
        HWND sheet = DetailSheet(program, view);
        ASSERT_NE(nullptr, sheet) << "the trend chart's sheet";
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_TRENDGEN_SOURCE);
        ASSERT_NE(nullptr, general);
        EXPECT_FALSE(Offered(general, IDC_TRENDGEN_LOG_SOURCE)) << "the log source flag";
        EXPECT_EQ(cursorPage, Offered(general, IDC_TRENDGEN_CURSOR)) << "the date and time cursor box";
        if (cursorPage)
        {
            // the cursor box belongs to the control bits' group, which OK wants complete
            Tick(general, IDC_TRENDGEN_CONTROL);
            EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_TRENDGEN_CONTROL_1, "Y0100"));
            EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_TRENDGEN_CONTROL_2, "Y0101"));
            EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_TRENDGEN_CONTROL_3, "Y0102"));
            Tick(general, IDC_TRENDGEN_CURSOR);
        }
        // a chart of logged data draws at least one pen: the first row takes channel 1
        HWND pens = RemoteControls::ShowPageWith(sheet, IDC_TRENDLOG_SET, "Button");
        ASSERT_NE(nullptr, pens) << "the Pen (log) page";
        EXPECT_TRUE(DialogDriver::SetControlText(pens, IDC_TRENDLOG_CHANNEL, "1"));
        PostMessageA(GetDlgItem(pens, IDC_TRENDLOG_SET), BM_CLICK, 0, 0);
        Settle(pens);
        HWND dataOver = RemoteControls::ShowPageWith(sheet, IDC_DATAOVER_LOWER_ON);
        ASSERT_NE(nullptr, dataOver) << "the Data over page";
        Tick(dataOver, IDC_DATAOVER_LOWER_ON);
        Tick(dataOver, IDC_DATAOVER_UPPER_ON);
        EXPECT_TRUE(DialogDriver::SetControlText(dataOver, IDC_DATAOVER_LOWER, "10"));
        EXPECT_TRUE(DialogDriver::SetControlText(dataOver, IDC_DATAOVER_UPPER, "250"));
        HWND cursor = RemoteControls::ShowPageWith(sheet, IDC_DTCURSOR_ADDRESS);
        EXPECT_EQ(cursorPage, cursor != nullptr) << "the date and time cursor page";
        if (cursor != nullptr)
        {
            EXPECT_TRUE(DialogDriver::SetControlText(cursor, IDC_DTCURSOR_ADDRESS,
                                                     TrendChartSheetValuesProgramTests::kCursorAddress));
        }
        CloseSheet(program, sheet, IDOK);
    }

    static Values ShownAndCancelled(ProgramUnderTest& program, HWND view)
    {
        return SevaProjectTest::ShownAndCancelled<Values>(program, view, Inside(), IDC_DATAOVER_LOWER_ON, "the trend chart", Shown);
    }
};

TEST_F(TrendChartSheetValuesProgramTest, TheLimitsAndTheCursorAddressSetOnTheSheetShowAgainAfterARestart)
{
    using namespace TrendChartSheetValuesProgramTests;
    const struct Model
    {
        const char* model;
        const char* fileEnding;
        bool cursorPage;
    } models[] = {{"Seva 52", ".SVA", true}, {"Rask 40", ".RSK", false}};
    Values afterOk;
    SetSaveAndReopenRows(
        models,
        [&](OpenScreen& screen, const Model& model)
        {
            DrawWithTool(screen.frame, screen.view, kTrendChartTool, kFrom, kTo);
            ASSERT_NO_FATAL_FAILURE(SetValues(screen.program, screen.view, model.cursorPage));
            afterOk = ShownAndCancelled(screen.program, screen.view);
            EXPECT_TRUE(afterOk.lowerOn && afterOk.upperOn);
            EXPECT_EQ("10", afterOk.lower);
            EXPECT_EQ("250", afterOk.upper);
            EXPECT_EQ(model.cursorPage ? kCursorAddressName : "", afterOk.cursorAddress);
        },
        [&](OpenScreen& screen, const Model&)
        {
            const Values reopened = ShownAndCancelled(screen.program, screen.view);
            EXPECT_EQ(afterOk.lowerOn, reopened.lowerOn);
            EXPECT_EQ(afterOk.upperOn, reopened.upperOn);
            EXPECT_EQ(afterOk.lower, reopened.lower);
            EXPECT_EQ(afterOk.upper, reopened.upper);
            EXPECT_EQ(afterOk.cursorAddress, reopened.cursorAddress);
        });
}
