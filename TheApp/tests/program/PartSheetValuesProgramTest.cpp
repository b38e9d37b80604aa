// Values set on a part's sheet that OK or a save lost, each tried where it was met and in one other
// series: a multi-state lamp's state count stepped with the State page's spin shows in its box and
// its states are kept by OK and a restart; the input operation of a screen button and of a
// potentiometer comes back after a restart; the numeric input's Format page offers no own
// address, which its screen file record cannot keep; a hexadecimal numeric display keeps its leading
// zeros unticked, and an alarm-only calendar's View page offers no view kind.
#include "SetAndReopenTest.h"
#include "MultiLampStateSteps.h"

#include <commctrl.h>

#include "Contracts/ResourceLibrary/SevaActionPageIds.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ResourceLibrary/SevaDisplayPartPageIds.h"
#include "Contracts/ResourceLibrary/SevaGraphInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaInputPageIds.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/ResourceLibrary/SevaTriggerDialogIds.h"
#include "RemoteControls.h"

namespace PartSheetValuesProgramTests
{
constexpr WPARAM kMultiLampTool = 32947;
constexpr WPARAM kScreenButtonTool = 25620;
constexpr WPARAM kNumericInputTool = 32852;
constexpr WPARAM kCharacterInputTool = 32853;
constexpr WPARAM kBarGraphTool = 25634;
constexpr WPARAM kPictureDisplayTool = 25629;
constexpr WPARAM kPotentiometerTool = 32777;
constexpr WPARAM kNumericDisplayTool = 25633;
constexpr WPARAM kCalendarTool = 25638;
constexpr int kExtraButton = 100;

struct Part
{
    WPARAM tool;
    POINT from, to;
    int pageControl; // a control that only the page of the value has
    int addressEdit = 0; // the address the sheet's OK asks for, typed on its page first
    const char* address = nullptr;
};

// placed with a click, at its kind's size from the point; the State page's list is found by its class
const Part kMultiLamp = {kMultiLampTool, {40, 70}, {70, 100}, IDC_MLSTATE_LIST};
const Part kScreenButton = {kScreenButtonTool, {240, 70}, {340, 115}, IDC_OPTIONS_INPUT};
const Part kNumericInput = {kNumericInputTool, {40, 170}, {140, 215}, IDC_INFMT_SECOND_COLOUR};
const Part kPotentiometer = {kPotentiometerTool, {200, 120}, {290, 210}, IDC_OPTIONS_INPUT, IDC_POT_ADDRESS, "D00202"};
// the inputs' Options page is found by its condition text: the Format page has a control 5122 too
const Part kNumericInputOption = {kNumericInputTool, {40, 170}, {140, 215}, IDC_OPTION_CONDITION1_TEXT, IDC_NUMIN_ADDRESS, "D00204"};
const Part kCharacterInputOption = {kCharacterInputTool, {200, 120}, {300, 165}, IDC_OPTION_CONDITION1_TEXT, IDC_CHRIN_ADDRESS, "D00206"};

} // namespace PartSheetValuesProgramTests

class PartSheetValuesProgramTest : public SetAndReopenTest
{
protected:
    using Part = PartSheetValuesProgramTests::Part;

    static void Place(HWND frame, HWND view, const Part& part)
    {
        DrawWithTool(frame, view, part.tool, part.from, part.to);
    }
    static void PlaceWithAClick(HWND frame, HWND view, const Part& part)
    {
        Choose(frame, part.tool);
        Settle(view);
        Click(view, part.from.x, part.from.y);
        Settle(view);
    }

    // The part's sheet on the page of the value (in the detail view where the simple one lacks it), the
    // step done there and the sheet closed with the button; a question OK asks is answered No.
    template <typename Step>
    static void OnPage(ProgramUnderTest& program, HWND view, const Part& part, int closeWith, Step step)
    {
        const POINT inside = {(part.from.x + part.to.x) / 2, (part.from.y + part.to.y) / 2};
        HWND sheet = SheetOpenedAt(program, view, inside);
        ASSERT_NE(nullptr, sheet) << part.tool;
        // the Text page has a label of the State list's id
        HWND page = RemoteControls::ShowPageWith(sheet, part.pageControl,
                                                 part.pageControl == IDC_MLSTATE_LIST ? WC_LISTVIEWA : nullptr);
        if (page == nullptr)
        {
            EXPECT_TRUE(DialogDriver::PressButton(sheet, PartSheetValuesProgramTests::kExtraButton));
            ProgramUnderTest::WaitUntil(
                [&] { return (page = RemoteControls::ShowPageWith(sheet, part.pageControl)) != nullptr; },
                kDialogLimit);
        }
        ASSERT_NE(nullptr, page) << part.tool;
        step(page);
        CloseSheet(program, sheet, closeWith);
    }

    // The State page's count box and its rows (the default state's and one a state).
    struct States
    {
        std::string count;
        int rows = 0;
    };
    static States ShownStates(HWND page)
    {
        return {DialogDriver::WindowText(GetDlgItem(page, IDC_MLSTATE_COUNT)),
                RemoteControls::ListViewRows(GetDlgItem(page, IDC_MLSTATE_LIST))};
    }

    static bool IsChecked(HWND page, int control)
    {
        return SendMessageA(GetDlgItem(page, control), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    // The State page's spin stepped up once (the count it shows and the row it adds kept in `stepped`),
    // the new state given a look, and the address OK asks for.
    static void StepAStateInAndGiveItALook(ProgramUnderTest& program, HWND page, States& stepped)
    {
        const States before = ShownStates(page);
        ASSERT_EQ("1", before.count) << "a new lamp's one state";
        MultiLampStateSteps::StepCountUp(page);
        ProgramUnderTest::WaitUntil([&] { return ShownStates(page).rows > before.rows; }, kDialogLimit);
        stepped = ShownStates(page);
        EXPECT_EQ(before.rows + 1, stepped.rows) << "a row for the new state";
        EXPECT_EQ("2", stepped.count) << "the box shows the count";
        for (int row = 1; row < stepped.rows; ++row)
            EXPECT_TRUE(MultiLampStateSteps::GiveStateALook(program, page, row)) << "state row " << row;
        HWND general = RemoteControls::ShowPageWith(GetParent(page), IDC_MLAMP_ADDRESS);
        ASSERT_NE(nullptr, general) << "the lamp's address";
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_MLAMP_ADDRESS, "D00100"));
    }

    // The Options page's input operation ticked on a new part, OK, the project saved: after a restart
    // the page shows it ticked.
    void InputOperationKeptByARestart(const SeriesProject& series, const Part& part)
    {
        SCOPED_TRACE(part.tool);
        SetSaveAndReopen(
            {series},
            [&](OpenScreen& screen)
            {
                Place(screen.frame, screen.view, part);
                OnPage(screen.program, screen.view, part, IDOK,
                       [&part](HWND page) { TickInputOperation(page, part); });
            },
            [&](OpenScreen& screen)
            {
                OnPage(screen.program, screen.view, part, IDCANCEL,
                       [](HWND page)
                       { EXPECT_TRUE(IsChecked(page, IDC_OPTIONS_INPUT)) << "the input operation"; });
            });
    }

    // The Options page's input operation ticked on a new part, and the address OK asks for.
    static void TickInputOperation(HWND page, const Part& part)
    {
        ASSERT_FALSE(IsChecked(page, IDC_OPTIONS_INPUT)) << "a new part's input operation";
        ASSERT_TRUE(RemoteControls::Tick(GetDlgItem(page, IDC_OPTIONS_INPUT), kDialogLimit));
        if (part.addressEdit == 0)
            return;
        HWND withAddress = RemoteControls::ShowPageWith(GetParent(page), part.addressEdit);
        ASSERT_NE(nullptr, withAddress) << "the page of the address";
        EXPECT_TRUE(DialogDriver::SetControlText(withAddress, part.addressEdit, part.address));
    }
};

// The spin's up arrow steps the count its box shows and adds a row; each state given a look, OK keeps
// the count and the rows, which the sheet shows again, and a save and a restart keep them too.
TEST_F(PartSheetValuesProgramTest, TheMultiStateLampsStateCountFollowsItsSpinAndOkKeepsTheStates)
{
    using namespace PartSheetValuesProgramTests;
    States stepped;
    SetSaveAndReopen(
        {{"Brax 14", ".BRX"}, {"Seva 54", ".SVA"}},
        [&](OpenScreen& screen)
        {
            PlaceWithAClick(screen.frame, screen.view, kMultiLamp);
            OnPage(screen.program, screen.view, kMultiLamp, IDOK,
                   [&](HWND page) { StepAStateInAndGiveItALook(screen.program, page, stepped); });
            OnPage(screen.program, screen.view, kMultiLamp, IDCANCEL,
                   [&](HWND page)
                   {
                       const States shown = ShownStates(page);
                       EXPECT_EQ(stepped.count, shown.count) << "after OK";
                       EXPECT_EQ(stepped.rows, shown.rows) << "after OK";
                   });
        },
        [&](OpenScreen& screen)
        {
            OnPage(screen.program, screen.view, kMultiLamp, IDCANCEL,
                   [&](HWND page)
                   {
                       const States shown = ShownStates(page);
                       EXPECT_EQ(stepped.count, shown.count) << "after a restart";
                       EXPECT_EQ(stepped.rows, shown.rows) << "after a restart";
                   });
            // a sheet left with Cancel leaves the project unchanged: the exit asks no save question
        });
}

// The screen button's input operation ticked on its Options page, OK, saved: after a restart the box is
// ticked again.
TEST_F(PartSheetValuesProgramTest, TheScreenButtonsInputOperationShowsAgainAfterARestart)
{
    using namespace PartSheetValuesProgramTests;
    for (const SeriesProject& series : {SeriesProject{"Cimo 16", ".CMO"}, SeriesProject{"Seva 54", ".SVA"}})
        InputOperationKeptByARestart(series, kScreenButton);
}

// The inputs' option byte kept the Format page's masking flag where its layout keeps the object option
// flag, so a save lost the Options page's input operation.
TEST_F(PartSheetValuesProgramTest, TheInputsInputOperationShowsAgainAfterARestart)
{
    using namespace PartSheetValuesProgramTests;
    for (const SeriesProject& series : {SeriesProject{"Seva 52", ".SVA"}, SeriesProject{"Lobi 21", ".LBO"}})
        for (const Part& part : {kNumericInputOption, kCharacterInputOption})
            InputOperationKeptByARestart(series, part);
}

// No screen record keeps the displays' trigger option: the Trigger page of the bar graph and of the
// picture display offers no option box beside the condition, in the two-condition page of Seva and the
// one-condition page of Lobi.
TEST_F(PartSheetValuesProgramTest, TheDisplaysTriggerPageOffersNoOption)
{
    using namespace PartSheetValuesProgramTests;
    // the Trigger page is found by its group caption, which no other page of theirs has
    const Part displays[] = {{kBarGraphTool, {20, 20}, {100, 100}, IDC_TRIG_GROUP_CAPTION},
                             {kPictureDisplayTool, {160, 20}, {240, 100}, IDC_TRIG_GROUP_CAPTION}};
    OnNewScreen({"Lobi 21", "Seva 54"},
                [&](OpenScreen& screen)
                {
                    for (const Part& part : displays)
                    {
                        SCOPED_TRACE(part.tool);
                        Place(screen.frame, screen.view, part);
                        OnPage(screen.program, screen.view, part, IDCANCEL,
                               [](HWND page)
                               {
                                   EXPECT_TRUE(Offered(page, IDC_TRIG_FIRST_KIND)) << "the Trigger page";
                                   EXPECT_EQ(0, DialogDriver::ShownChoiceBoxes(page))
                                       << "an option beside the condition";
                               });
                    }
                });
}

// The potentiometer's screen file kept the option in the knob colour's word, so a save lost it.
TEST_F(PartSheetValuesProgramTest, ThePotentiometersInputOperationShowsAgainAfterARestart)
{
    using namespace PartSheetValuesProgramTests;
    for (const SeriesProject& series : {SeriesProject{"Seva 52", ".SVA"}, SeriesProject{"Lobi 21", ".LBO"}})
        InputOperationKeptByARestart(series, kPotentiometer);
}

TEST_F(PartSheetValuesProgramTest, TheNumericInputsFormatPageOffersNoOwnAddress)
{
    using namespace PartSheetValuesProgramTests;
    OnNewScreen({"Lobi 21", "Seva 54"},
                [](OpenScreen& screen)
                {
                    Place(screen.frame, screen.view, kNumericInput);
                    OnPage(screen.program, screen.view, kNumericInput, IDCANCEL,
                           [](HWND page)
                           {
                               HWND sheet = GetParent(page);
                               EXPECT_TRUE(DialogDriver::PressButton(sheet, kExtraButton))
                                   << "the detail view";
                               EXPECT_TRUE(ProgramUnderTest::WaitUntil(
                                   [&] { return Offered(page, IDC_INFMT_SHOW_MESSAGE); }, kDialogLimit))
                                   << "the detail view's message";
                               for (int control : {IDC_INFMT_OWN_ADDRESS_USED, IDC_INFMT_OWN_ADDRESS,
                                                   IDC_INFMT_OWN_ADDRESS_BROWSE})
                                   EXPECT_FALSE(Offered(page, control)) << control;
                           });
                });
}

// A hexadecimal numeric display with its leading zeros unticked opened with them ticked again, after
// OK and after a restart alike: the page took its opening for a choice of another data type.
TEST_F(PartSheetValuesProgramTest, AHexadecimalNumericDisplayKeepsItsLeadingZerosUnticked)
{
    using namespace PartSheetValuesProgramTests;
    const Part display = {kNumericDisplayTool, {40, 20}, {160, 60}, IDC_NUMDISP_HEXADECIMAL,
                          IDC_NUMDISP_ADDRESS, "D00210"};
    auto unticked = [](HWND page)
    {
        EXPECT_TRUE(IsChecked(page, IDC_NUMDISP_HEXADECIMAL)) << "hexadecimal";
        EXPECT_FALSE(IsChecked(page, IDC_NUMDISP_OPTION_1)) << "the leading zeros";
    };
    SetSaveAndReopen(
        {{"Seva 52", ".SVA"}, {"Lobi 21", ".LBO"}},
        [&](OpenScreen& screen)
        {
            Place(screen.frame, screen.view, display);
            OnPage(screen.program, screen.view, display, IDOK,
                   [&](HWND page)
                   {
                       ASSERT_TRUE(
                           RemoteControls::Tick(GetDlgItem(page, IDC_NUMDISP_HEXADECIMAL), kDialogLimit));
                       if (IsChecked(page, IDC_NUMDISP_OPTION_1))
                           PostMessageA(GetDlgItem(page, IDC_NUMDISP_OPTION_1), BM_CLICK, 0, 0);
                       ASSERT_TRUE(ProgramUnderTest::WaitUntil(
                           [&] { return !IsChecked(page, IDC_NUMDISP_OPTION_1); }, kDialogLimit));
                       EXPECT_TRUE(DialogDriver::SetControlText(page, IDC_NUMDISP_ADDRESS, display.address));
                   });
            OnPage(screen.program, screen.view, display, IDCANCEL, unticked);
        },
        [&](OpenScreen& screen) { OnPage(screen.program, screen.view, display, IDCANCEL, unticked); });
}

// An alarm-only calendar shows nothing: its View page shows the plain view and offers no other kind,
// which OK would drop.
TEST_F(PartSheetValuesProgramTest, AnAlarmOnlyCalendarsViewPageOffersNoViewKind)
{
    using namespace PartSheetValuesProgramTests;
    const Part calendar = {kCalendarTool, {40, 20}, {200, 60}, IDC_CALGEN_KIND};
    OnNewScreen({"Seva 52", "Lobi 21"},
                [&](OpenScreen& screen)
                {
                    Place(screen.frame, screen.view, calendar);
                    OnPage(screen.program, screen.view, calendar, IDCANCEL,
                           [](HWND page)
                           {
                               // the second kind: the alarm settings alone
                               SendMessageA(GetDlgItem(page, IDC_CALGEN_KIND), CB_SETCURSEL, 1, 0);
                               RemoteControls::Notify(page, IDC_CALGEN_KIND, CBN_SELCHANGE);
                               HWND viewPage =
                                   RemoteControls::ShowPageWith(GetParent(page), IDC_VIEW_KIND_NONE);
                               ASSERT_NE(nullptr, viewPage) << "the View page";
                               EXPECT_TRUE(IsChecked(viewPage, IDC_VIEW_KIND_NONE)) << "the plain view";
                               EXPECT_FALSE(IsWindowEnabled(GetDlgItem(viewPage, IDC_VIEW_KIND_DESIGN)))
                                   << "the library design";
                               EXPECT_FALSE(IsWindowEnabled(GetDlgItem(viewPage, IDC_VIEW_KIND_PICTURES)))
                                   << "the state pictures";
                           });
                });
}
