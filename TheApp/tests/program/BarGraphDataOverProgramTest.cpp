// A bar graph's Data over page in the installed program: both limits switched on with their constants,
// the over bit's address and the option, set, OK, saved: after a restart the page shows them again.
#include "SetAndReopenTest.h"

#include <ostream>
#include <string>

#include "Contracts/ResourceLibrary/SevaBarGraphPageIds.h"
#include "Contracts/ResourceLibrary/SevaDataPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstalledTexts.h"
#include "RemoteControls.h"

namespace BarGraphDataOverProgramTests
{
constexpr WPARAM kBarGraphTool = 25634;
constexpr POINT kFrom = {20, 20}, kTo = {160, 160};
constexpr char kBarAddress[] = "D00210";
constexpr char kOverAddress[] = "Y0126";

// What the Data over page shows.
struct DataOverValues
{
    bool lowerOn = false;
    bool upperOn = false;
    std::string lower;
    std::string upper;
    bool addressOn = false;
    std::string address;
    bool option = false;
    bool operator==(const DataOverValues& other) const
    {
        return lowerOn == other.lowerOn && upperOn == other.upperOn && lower == other.lower &&
               upper == other.upper && addressOn == other.addressOn && address == other.address &&
               option == other.option;
    }
};

inline std::ostream& operator<<(std::ostream& out, const DataOverValues& values)
{
    return out << values.lowerOn << values.upperOn << " " << values.lower << ".." << values.upper << " "
               << values.addressOn << " " << values.address << " " << values.option;
}
} // namespace BarGraphDataOverProgramTests

class BarGraphDataOverProgramTest : public SetAndReopenTest
{
protected:
    using Values = BarGraphDataOverProgramTests::DataOverValues;

    static POINT Inside() { return Between(BarGraphDataOverProgramTests::kFrom, BarGraphDataOverProgramTests::kTo); }

    // The placed graph's sheet in its detail view, which has the Data over page.
    static HWND DetailSheet(ProgramUnderTest& program, HWND view)
    {
        return DetailSheetAt(program, view, Inside(), IDC_DATAOVER_LOWER_ON);
    }

    // The graph's sheet in its detail view, its first bar given the address that OK wants; page is its
    // Data over page.
    static void OpenWithFirstBarSet(ProgramUnderTest& program, HWND view, HWND& sheet, HWND& page)
    {
        sheet = DetailSheet(program, view);
        ASSERT_NE(nullptr, sheet) << "the bar graph's sheet";
        HWND bars = RemoteControls::ShowPageWith(sheet, IDC_BARS_LIST);
        ASSERT_NE(nullptr, bars) << "the Bars page";
        RemoteControls::ClickListViewRow(GetDlgItem(bars, IDC_BARS_LIST), 0);
        Settle(bars);
        EXPECT_TRUE(
            DialogDriver::SetControlText(bars, IDC_BARS_ADDRESS, BarGraphDataOverProgramTests::kBarAddress));
        PostMessageA(GetDlgItem(bars, IDC_BARS_SET), BM_CLICK, 0, 0);
        Settle(bars);
        page = RemoteControls::ShowPageWith(sheet, IDC_DATAOVER_LOWER_ON);
        ASSERT_NE(nullptr, page) << "the Data over page";
    }

    static Values Shown(HWND sheet)
    {
        Values shown;
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_DATAOVER_LOWER_ON);
        if (page == nullptr)
        {
            ADD_FAILURE() << "the Data over page";
            return shown;
        }
        shown.lowerOn = Checked(page, IDC_DATAOVER_LOWER_ON);
        shown.upperOn = Checked(page, IDC_DATAOVER_UPPER_ON);
        shown.lower = DialogDriver::WindowText(GetDlgItem(page, IDC_DATAOVER_LOWER));
        shown.upper = DialogDriver::WindowText(GetDlgItem(page, IDC_DATAOVER_UPPER));
        shown.addressOn = Checked(page, IDC_DATAOVER_ADDRESS_ON);
        shown.address = DialogDriver::WindowText(GetDlgItem(page, IDC_DATAOVER_ADDRESS));
        shown.option = Checked(page, IDC_DATAOVER_OPTION);
        return shown;
    }

    // The first bar's address, which OK wants, then the Data over page's limits 10 and 250, the over
    // bit's address and the option; OK.
    static void SetValues(ProgramUnderTest& program, HWND view)
    {
        using namespace BarGraphDataOverProgramTests;
        HWND sheet = nullptr;
        HWND page = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenWithFirstBarSet(program, view, sheet, page));
        Tick(page, IDC_DATAOVER_LOWER_ON);
        Tick(page, IDC_DATAOVER_UPPER_ON);
        EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_DATAOVER_LOWER, "10"));
        EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_DATAOVER_UPPER, "250"));
        Tick(page, IDC_DATAOVER_ADDRESS_ON);
        EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_DATAOVER_ADDRESS, kOverAddress));
        Tick(page, IDC_DATAOVER_OPTION);
        CloseSheet(program, sheet, IDOK);
    }

    static Values ShownAndCancelled(ProgramUnderTest& program, HWND view)
    {
        return SevaProjectTest::ShownAndCancelled<Values>(program, view, Inside(), IDC_DATAOVER_LOWER_ON, "the bar graph", Shown);
    }
};

TEST_F(BarGraphDataOverProgramTest, TheLimitsTheOverAddressAndTheOptionSetOnTheSheetShowAgainAfterARestart)
{
    using namespace BarGraphDataOverProgramTests;
    Values afterOk;
    SetSaveAndReopen(
        {{"Seva 52", ".SVA"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            DrawWithTool(screen.frame, screen.view, kBarGraphTool, kFrom, kTo);
            ASSERT_NO_FATAL_FAILURE(SetValues(screen.program, screen.view));
            afterOk = ShownAndCancelled(screen.program, screen.view);
            EXPECT_TRUE(afterOk.lowerOn && afterOk.upperOn && afterOk.addressOn && afterOk.option) << afterOk;
            EXPECT_EQ("10", afterOk.lower);
            EXPECT_EQ("250", afterOk.upper);
            EXPECT_NE("", afterOk.address);
        },
        [&](OpenScreen& screen) { EXPECT_EQ(afterOk, ShownAndCancelled(screen.program, screen.view)); });
}

// The over bit's field given a word address: OK says that the field takes a bit address, with the
// page kept open on the field.
TEST_F(BarGraphDataOverProgramTest, AWordAddressForTheOverBitIsRefusedBySayingThatABitAddressIsWanted)
{
    using namespace BarGraphDataOverProgramTests;
    InstalledTexts texts;
    ASSERT_TRUE(texts.IsLoaded());
    OnNewScreen({"Seva 54", "Lobi 21"},
                [&](OpenScreen& screen)
                {
                    DrawWithTool(screen.frame, screen.view, kBarGraphTool, kFrom, kTo);
                    HWND sheet = nullptr;
                    HWND page = nullptr;
                    ASSERT_NO_FATAL_FAILURE(OpenWithFirstBarSet(screen.program, screen.view, sheet, page));
                    // the over bit is offered once a limit is on
                    Tick(page, IDC_DATAOVER_LOWER_ON);
                    Tick(page, IDC_DATAOVER_ADDRESS_ON);
                    EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_DATAOVER_ADDRESS, "D00300"));
                    HWND ok = GetDlgItem(sheet, IDOK);
                    ASSERT_TRUE(IsWindowEnabled(ok));
                    PostMessageA(ok, BM_CLICK, 0, 0);
                    EXPECT_EQ(texts.MessageText(TXT_MSG_BROWSER_BIT_REQUIRED),
                              AnswerBoxOver(screen.program, {screen.frame, sheet}, IDOK));
                    ASSERT_TRUE(IsWindow(sheet)) << "the sheet stays open";
                    CloseSheet(screen.program, sheet, IDCANCEL);
                });
}
