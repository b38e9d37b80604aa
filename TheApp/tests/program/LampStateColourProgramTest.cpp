// A multi-state lamp's state colour set on its State page: Value0's colour 1 chosen in the state
// dialog's palette, OK, saved; after an exit and a new start the page shows the same colour, in a
// project of each series where it was lost. Its Text page offers no weight, with any font.
#include "SetAndReopenTest.h"
#include "ColourButtonDriver.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/ResourceLibrary/SevaPartDesignDialogIds.h"
#include "RemoteControls.h"

namespace LampStateColourProgramTests
{
constexpr WPARAM kMultiLampTool = 32947;
// placed with a click, at its kind's size from the point
constexpr POINT kPlace = {40, 70};
constexpr POINT kInside = {55, 85};
// the grid's Value0 row (below the default state's) and its colour 1 column
constexpr int kValue0Row = 1;
constexpr int kColour1Column = 3;
// the palette's colour 009, neither a new state's colour nor its design's default
constexpr int kChosenColour = 9;
// the multi lamp library's first category's third design, the cell, whose shapes take no colour
constexpr int kCellDesignRow = 2;
// the state dialog's colour 1, colour 2, pattern and text colour buttons
constexpr int kStateColourButtons[] = {IDC_STATEDLG_COLOUR1, IDC_STATEDLG_COLOUR2, IDC_STATEDLG_PATTERN,
                                       IDC_STATEDLG_COLOUR3};

} // namespace LampStateColourProgramTests

class LampStateColourProgramTest : public SetAndReopenTest
{
protected:
    static std::string ShownColour1(HWND page)
    {
        using namespace LampStateColourProgramTests;
        return RemoteControls::ListViewText(GetDlgItem(page, IDC_MLSTATE_LIST), kValue0Row, kColour1Column);
    }

    // Value0's state dialog opened from the State page; null when it does not show.
    static HWND OpenValue0(ProgramUnderTest& program, HWND page)
    {
        RemoteControls::ClickListViewRow(GetDlgItem(page, IDC_MLSTATE_LIST), LampStateColourProgramTests::kValue0Row);
        const std::vector<HWND> open = program.TopLevelWindows();
        PostMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_MLSTATE_EDIT, BN_CLICKED), 0);
        return NewWindowWith(program, open, IDC_STATEDLG_COLOUR1);
    }

    // Which of the state dialog's colour and pattern buttons are enabled, one character each.
    static std::string Offered(HWND state)
    {
        std::string offered;
        for (int id : LampStateColourProgramTests::kStateColourButtons)
            offered += IsWindowEnabled(GetDlgItem(state, id)) ? "1" : "0";
        return offered;
    }

    // The design chooser opened from the state dialog, the row's design chosen with OK; false when the
    // chooser did not show or close.
    static bool ChooseDesign(ProgramUnderTest& program, HWND state, int row)
    {
        const std::vector<HWND> open = program.TopLevelWindows();
        PostMessageA(GetDlgItem(state, IDC_STATEDLG_LOOK), BM_CLICK, 0, 0);
        HWND chooser = NewWindowWith(program, open, IDC_PARTDESIGN_LIST);
        if (chooser == nullptr)
            return false;
        HWND list = GetDlgItem(chooser, IDC_PARTDESIGN_LIST);
        if (!ProgramUnderTest::WaitUntil([&] { return RemoteControls::ListViewRows(list) > row; }, kDialogLimit) ||
            !RemoteControls::SelectListViewRow(list, row) || !DialogDriver::PressButton(chooser, IDOK) ||
            !ProgramUnderTest::WaitUntil([&] { return !IsWindow(chooser); }, kDialogLimit))
            return false;
        // answered once the dialog has taken the chosen design
        SendMessageA(state, WM_NULL, 0, 0);
        return true;
    }

    // The state dialog's button given the palette's chosen cell; false when the palette did not show or
    // close.
    static bool ChooseColour(ProgramUnderTest& program, HWND state, int button)
    {
        const int cell = IDC_PALETTE_FIRST_CELL + LampStateColourProgramTests::kChosenColour;
        const std::vector<HWND> open = program.TopLevelWindows();
        PostMessageA(GetDlgItem(state, button), BM_CLICK, 0, 0);
        HWND palette = NewWindowWith(program, open, cell);
        if (palette == nullptr)
            return false;
        PostMessageA(GetDlgItem(palette, cell), BM_CLICK, 0, 0);
        return ProgramUnderTest::WaitUntil([&] { return !IsWindow(palette); }, kDialogLimit);
    }

    // The state dialog closed with the button; false when it stays.
    static bool CloseState(HWND state, int button)
    {
        return DialogDriver::PressButton(state, button) &&
               ProgramUnderTest::WaitUntil([&] { return !IsWindow(state); }, kDialogLimit);
    }

    // Value0's row edited in the state dialog: its colour 1 given the palette's cell, the dialog left
    // with OK. False when a dialog does not show or close.
    static bool ChooseValue0Colour1(ProgramUnderTest& program, HWND page)
    {
        HWND state = OpenValue0(program, page);
        return state != nullptr && ChooseColour(program, state, IDC_STATEDLG_COLOUR1) && CloseState(state, IDOK);
    }

    // A multi-state lamp placed with the tool.
    static void PlaceLamp(OpenScreen& screen)
    {
        Choose(screen.frame, LampStateColourProgramTests::kMultiLampTool);
        Settle(screen.view);
        Click(screen.view, LampStateColourProgramTests::kPlace.x, LampStateColourProgramTests::kPlace.y);
        Settle(screen.view);
    }

    // The lamp's sheet on its State page, the step done there, the sheet closed with the button; a
    // question OK asks is answered No.
    template <typename Step>
    static void OnStatePage(ProgramUnderTest& program, HWND view, int closeWith, Step step)
    {
        HWND sheet = SheetOpenedAt(program, view, LampStateColourProgramTests::kInside);
        ASSERT_NE(nullptr, sheet) << "the lamp's sheet";
        // the Text page has a label of the State list's id
        HWND page = RemoteControls::ShowPageWith(sheet, IDC_MLSTATE_LIST, WC_LISTVIEWA);
        ASSERT_NE(nullptr, page) << "the State page";
        step(page);
        CloseSheet(program, sheet, closeWith);
    }

    // Value0's colour 1 chosen on the State page (kept in `chosen`), and the address OK asks for.
    static void ChooseColourAndAddress(ProgramUnderTest& program, HWND page, std::string& chosen)
    {
        const std::string before = ShownColour1(page);
        ASSERT_TRUE(ChooseValue0Colour1(program, page)) << "the state and palette dialogs";
        chosen = ShownColour1(page);
        EXPECT_NE(before, chosen) << "the chosen colour differs from a new state's";
        HWND general = RemoteControls::ShowPageWith(GetParent(page), IDC_MLAMP_ADDRESS);
        ASSERT_NE(nullptr, general) << "the lamp's address";
        EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_MLAMP_ADDRESS, "D00100"));
    }
};

// Value0's colour 1 chosen, OK: the page shows it after OK and, once saved, after a restart.
TEST_F(LampStateColourProgramTest, AStatesColourChosenOnTheStatePageShowsAgainAfterARestart)
{
    using namespace LampStateColourProgramTests;
    std::string chosen;
    SetSaveAndReopen(
        {{"Seva 52", ".SVA"}, {"Mivo 19", ".MVO"}},
        [&](OpenScreen& screen)
        {
            PlaceLamp(screen);
            OnStatePage(screen.program, screen.view, IDOK,
                        [&](HWND page) { ChooseColourAndAddress(screen.program, page, chosen); });
            OnStatePage(screen.program, screen.view, IDCANCEL,
                        [&](HWND page) { EXPECT_EQ(chosen, ShownColour1(page)) << "after OK"; });
        },
        [&](OpenScreen& screen)
        {
            OnStatePage(screen.program, screen.view, IDCANCEL,
                        [&](HWND page) { EXPECT_EQ(chosen, ShownColour1(page)) << "after a restart"; });
        });
}

// Value0 in the library's cell design, whose shapes take no colour of the state: once chosen, its
// dialog offers the text colour alone, and the text colour chosen then comes back after a restart with
// the same offer.
TEST_F(LampStateColourProgramTest, AStateInTheCellDesignOffersOnlyItsTextColour)
{
    using namespace LampStateColourProgramTests;
    uint32_t chosen = 0;
    SetSaveAndReopen(
        {{"Seva 52", ".SVA"}, {"Mivo 19", ".MVO"}},
        [&](OpenScreen& screen)
        {
            PlaceLamp(screen);
            OnStatePage(screen.program, screen.view, IDOK,
                        [&](HWND page)
                        {
                            HWND state = OpenValue0(screen.program, page);
                            ASSERT_NE(nullptr, state) << "the state dialog";
                            EXPECT_EQ("1111", Offered(state)) << "a new state's own design";
                            ASSERT_TRUE(ChooseDesign(screen.program, state, kCellDesignRow)) << "the design chooser";
                            EXPECT_EQ("0001", Offered(state)) << "the cell design";
                            ASSERT_TRUE(ChooseColour(screen.program, state, IDC_STATEDLG_COLOUR3)) << "the palette";
                            chosen = ColourButtonDriver::PaintedColour(GetDlgItem(state, IDC_STATEDLG_COLOUR3));
                            ASSERT_TRUE(CloseState(state, IDOK)) << "the state dialog's OK";
                            HWND general = RemoteControls::ShowPageWith(GetParent(page), IDC_MLAMP_ADDRESS);
                            ASSERT_NE(nullptr, general) << "the lamp's address";
                            EXPECT_TRUE(DialogDriver::SetControlText(general, IDC_MLAMP_ADDRESS, "D00100"));
                        });
        },
        [&](OpenScreen& screen)
        {
            OnStatePage(screen.program, screen.view, IDCANCEL,
                        [&](HWND page)
                        {
                            HWND state = OpenValue0(screen.program, page);
                            ASSERT_NE(nullptr, state) << "the state dialog after a restart";
                            EXPECT_EQ("0001", Offered(state)) << "after a restart";
                            EXPECT_EQ(chosen, ColourButtonDriver::PaintedColour(GetDlgItem(state, IDC_STATEDLG_COLOUR3)))
                                << "the text colour after a restart";
                            EXPECT_TRUE(CloseState(state, IDCANCEL));
                        });
        });
}

// The Text page of a new lamp offers no weight for its texts' panel font, whichever panel font its list
// gives them: the lamp's screen file record keeps none, so a weight chosen would be lost at the save.
TEST_F(LampStateColourProgramTest, TheTextPageOffersNoWeightWithAnyPanelFont)
{
    using namespace LampStateColourProgramTests;
    OnNewScreen({"Seva 52", "Mivo 19"},
                [&](OpenScreen& screen)
                {
                    PlaceLamp(screen);
                    HWND sheet = SheetOpenedAt(screen.program, screen.view, kInside);
                    ASSERT_NE(nullptr, sheet) << "the lamp's sheet";
                    HWND page = RemoteControls::ShowPageWith(sheet, IDC_REGTEXT_FONT);
                    ASSERT_NE(nullptr, page) << "the Text page";
                    HWND fonts = GetDlgItem(page, IDC_REGTEXT_FONT);
                    ASSERT_TRUE(IsWindowVisible(fonts)) << "the font list is offered";
                    const int count = static_cast<int>(SendMessageA(fonts, CB_GETCOUNT, 0, 0));
                    EXPECT_GT(count, 1) << "panel fonts to choose";
                    // the Windows font's entry is no panel font (it takes the font dialog's weight)
                    const LRESULT windows = SendMessageA(fonts, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                         reinterpret_cast<LPARAM>(FONT_TYPE_NAME_WINDOWS));
                    for (int item = 0; item < count; ++item)
                    {
                        if (item == windows)
                            continue;
                        SendMessageA(fonts, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
                        RemoteControls::NotifyHandled(page, IDC_REGTEXT_FONT, CBN_SELCHANGE);
                        EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, IDC_REGTEXT_WEIGHT)))
                            << "a weight offered with the font list's entry " << item;
                    }
                    CloseSheet(screen.program, sheet, IDCANCEL);
                });
}
