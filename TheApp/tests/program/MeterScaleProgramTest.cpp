// A meter's Scale page in the installed program: the scale switched on with its divisions and its
// numbers, set, OK, saved: after a restart the page shows them again. The page offers no scale lines,
// which no series' meter file keeps. The colour of the numbers chosen on the Seva page comes back too.
#include "SetAndReopenTest.h"
#include "ColourButtonDriver.h"

#include <ostream>
#include <string>

#include "Contracts/ResourceLibrary/SevaMeterPageIds.h"
#include "Contracts/ResourceLibrary/SevaScalePageIds.h"
#include "RemoteControls.h"

namespace MeterScaleProgramTests
{
constexpr WPARAM kMeterTool = 25637;
constexpr POINT kFrom = {10, 10}, kTo = {120, 120};

// What the Scale page shows of the meter's scale.
struct ScaleValues
{
    bool shown = false;
    std::string main;
    std::string sub;
    bool numbers = false;
    bool operator==(const ScaleValues& other) const
    {
        return shown == other.shown && main == other.main && sub == other.sub && numbers == other.numbers;
    }
};

inline std::ostream& operator<<(std::ostream& out, const ScaleValues& values)
{
    return out << values.shown << " " << values.main << "/" << values.sub << " " << values.numbers;
}
} // namespace MeterScaleProgramTests

class MeterScaleProgramTest : public ColourButtonDriver
{
protected:
    using Values = MeterScaleProgramTests::ScaleValues;

    static POINT Inside() { return Between(MeterScaleProgramTests::kFrom, MeterScaleProgramTests::kTo); }

    // The Scale page, found by its sub-division box and its numbers switch, which other pages lack.
    static HWND ScalePage(HWND sheet)
    {
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_SCALE1_SUB, "Edit");
        return page != nullptr && GetDlgItem(page, IDC_SCALE1_LABELS) != nullptr ? page : nullptr;
    }

    static Values Shown(HWND sheet)
    {
        Values shown;
        HWND page = ScalePage(sheet);
        if (page == nullptr)
        {
            ADD_FAILURE() << "the Scale page";
            return shown;
        }
        shown.shown = Checked(page, IDC_SCALE1_VISIBLE);
        shown.main = DialogDriver::WindowText(GetDlgItem(page, IDC_SCALE1_MAIN));
        shown.sub = DialogDriver::WindowText(GetDlgItem(page, IDC_SCALE1_SUB));
        shown.numbers = Checked(page, IDC_SCALE1_LABELS);
        return shown;
    }

    // The meter's sheet in its detail view, given the address OK wants, on its Scale page.
    static void OpenScalePageWithAddress(ProgramUnderTest& program, HWND view, HWND& sheet, HWND& page)
    {
        sheet = DetailSheetAt(program, view, Inside(), IDC_SCALE1_SUB);
        ASSERT_NE(nullptr, sheet) << "the meter's sheet";
        HWND general = RemoteControls::ShowPageWith(sheet, IDC_METERGEN_ADDRESS);
        ASSERT_NE(nullptr, general);
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_METERGEN_ADDRESS, "D00200"));
        page = ScalePage(sheet);
        ASSERT_NE(nullptr, page) << "the Scale page";
    }

    // The meter's address, which OK wants, then its scale on with 5 divisions of 3 and its numbers; OK.
    static void SetValues(ProgramUnderTest& program, HWND view)
    {
        HWND sheet = nullptr;
        HWND page = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenScalePageWithAddress(program, view, sheet, page));
        EXPECT_FALSE(Offered(page, IDC_SCALE1_LINE)) << "the scale lines";
        Tick(page, IDC_SCALE1_VISIBLE);
        EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_SCALE1_MAIN, "5"));
        EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_SCALE1_SUB, "3"));
        Tick(page, IDC_SCALE1_LABELS);
        CloseSheet(program, sheet, IDOK);
    }

    static Values ShownAndCancelled(ProgramUnderTest& program, HWND view)
    {
        return SevaProjectTest::ShownAndCancelled<Values>(program, view, Inside(), IDC_SCALE1_SUB, "the meter", Shown);
    }

    // The meter's address, its scale and numbers on, and a colour other than the numbers' own chosen for
    // them with a click on their colour button (kept in `chosen`); OK.
    static void ChooseNumberColour(ProgramUnderTest& program, HWND view, uint32_t& chosen)
    {
        HWND sheet = nullptr;
        HWND page = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenScalePageWithAddress(program, view, sheet, page));
        Tick(page, IDC_SCALE1_VISIBLE);
        Tick(page, IDC_SCALE1_LABELS);
        ASSERT_NO_FATAL_FAILURE(ClickAndChooseOtherColour(program, sheet, page, IDC_SCALE1_LABEL_COLOUR, &chosen));
        EXPECT_EQ(chosen, PaintedColour(GetDlgItem(page, IDC_SCALE1_LABEL_COLOUR))) << "the button shows the choice";
        CloseSheet(program, sheet, IDOK);
    }

    // The colour the Scale page's numbers colour button shows; the sheet left with Cancel.
    static uint32_t NumberColourShown(ProgramUnderTest& program, HWND view)
    {
        return SevaProjectTest::ShownAndCancelled<uint32_t>(
            program, view, Inside(), IDC_SCALE1_SUB, "the meter",
            [](HWND sheet)
            {
                HWND page = ScalePage(sheet);
                EXPECT_NE(nullptr, page) << "the Scale page";
                return page != nullptr ? PaintedColour(GetDlgItem(page, IDC_SCALE1_LABEL_COLOUR)) : 0u;
            });
    }
};

TEST_F(MeterScaleProgramTest, TheScaleItsDivisionsAndItsNumbersSetOnTheSheetShowAgainAfterARestart)
{
    using namespace MeterScaleProgramTests;
    Values afterOk;
    SetSaveAndReopen(
        {{"Seva 52", ".SVA"}, {"Rask 40", ".RSK"}},
        [&](OpenScreen& screen)
        {
            DrawWithTool(screen.frame, screen.view, kMeterTool, kFrom, kTo);
            ASSERT_NO_FATAL_FAILURE(SetValues(screen.program, screen.view));
            afterOk = ShownAndCancelled(screen.program, screen.view);
            EXPECT_TRUE(afterOk.shown && afterOk.numbers) << afterOk;
            EXPECT_EQ("5", afterOk.main);
            EXPECT_EQ("3", afterOk.sub);
        },
        [&](OpenScreen& screen) { EXPECT_EQ(afterOk, ShownAndCancelled(screen.program, screen.view)); });
}

// The numbers' colour chosen on the Seva page, OK: the page shows it after OK and, once saved, after a
// restart (the dial draws the numbers in it).
TEST_F(MeterScaleProgramTest, TheNumbersColourChosenOnTheScalePageShowsAgainAfterARestart)
{
    uint32_t chosen = 0;
    SetSaveAndReopen(
        {{"Seva 52", ".SVA"}},
        [&](OpenScreen& screen)
        {
            using namespace MeterScaleProgramTests;
            DrawWithTool(screen.frame, screen.view, kMeterTool, kFrom, kTo);
            ASSERT_NO_FATAL_FAILURE(ChooseNumberColour(screen.program, screen.view, chosen));
            EXPECT_EQ(chosen, NumberColourShown(screen.program, screen.view)) << "after OK";
        },
        [&](OpenScreen& screen)
        { EXPECT_EQ(chosen, NumberColourShown(screen.program, screen.view)) << "after a restart"; });
}
